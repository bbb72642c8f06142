{ Parses each form file named on the command line as Delphi form text (ObjectTextToBinary) and
  prints "ok <file>" or "FAIL <file>: <reason>"; exits non-zero when any fails. }
program dfm_check;

{$mode delphi}{$H+}

uses
  SysUtils, Classes;

var
  I: Integer;
  Text: TFileStream;
  Bin: TMemoryStream;
  Failed: Boolean;
begin
  Failed := ParamCount = 0;
  for I := 1 to ParamCount do
  begin
    Bin := TMemoryStream.Create;
    try
      try
        Text := TFileStream.Create(ParamStr(I), fmOpenRead or fmShareDenyNone);
        try
          ObjectTextToBinary(Text, Bin);
        finally
          Text.Free;
        end;
        WriteLn('ok ', ParamStr(I));
      except
        on E: Exception do
        begin
          WriteLn('FAIL ', ParamStr(I), ': ', E.Message);
          Failed := True;
        end;
      end;
    finally
      Bin.Free;
    end;
  end;
  if Failed then
    Halt(1);
end.
