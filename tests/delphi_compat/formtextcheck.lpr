{ Part of the compile check of generated projects: converts each form text named on the command line
  to its binary form, as the Delphi IDE does when it loads a form, and prints one line per file that
  fails. Exit code 1 when any failed. }
program formtextcheck;

{$mode delphi}{$H+}

uses
  Classes, SysUtils;

var
  i: Integer;
  Failed: Boolean;
  Source: TFileStream;
  Binary: TMemoryStream;

begin
  Failed := False;
  for i := 1 to ParamCount do
  begin
    Source := TFileStream.Create(ParamStr(i), fmOpenRead or fmShareDenyNone);
    Binary := TMemoryStream.Create;
    try
      try
        ObjectTextToBinary(Source, Binary);
      except
        on E: Exception do
        begin
          WriteLn(ParamStr(i), ': ', E.Message);
          Failed := True;
        end;
      end;
    finally
      Binary.Free;
      Source.Free;
    end;
  end;
  if Failed then
    Halt(1);
end.
