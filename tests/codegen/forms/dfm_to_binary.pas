{ Converts each form text file named on the command line to the binary component stream with the
  platform's own converter; prints "ok" or the converter's message per file, exit code 1 on any
  failure. The form-text tests run it over every form the generators write. }
program dfm_to_binary;

{$mode delphi}

uses
  Classes, SysUtils;

var
  i: Integer;
  Input: TFileStream;
  Output: TMemoryStream;
begin
  for i := 1 to ParamCount do
  begin
    Input := TFileStream.Create(ParamStr(i), fmOpenRead);
    Output := TMemoryStream.Create;
    try
      try
        ObjectTextToBinary(Input, Output);
        WriteLn('ok ', ParamStr(i));
      except
        on E: Exception do
        begin
          WriteLn('FAIL ', ParamStr(i), ': ', E.Message);
          ExitCode := 1;
        end;
      end;
    finally
      Input.Free;
      Output.Free;
    end;
  end;
end.
