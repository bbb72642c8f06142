{ The "check for a new version" window of a generated application. It asks the version check
  (uAutoCheckNewVersion) and shows its answer; without an upgrade server that answer is that no
  check is possible. It never downloads or runs anything. }
unit untCheckUpdate;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Variants, Classes, Graphics, Controls, Forms, Dialogs, StdCtrls, ExtCtrls;

const
  sNoNewVersion = '当前没有可用的新版本.';

type
  TfrmCheckUpdate = class(TForm)
    lblInfo: TLabel;
    bvl1: TBevel;
    btnClose: TButton;
    procedure FormShow(Sender: TObject);
  end;

{ The text the window shows. }
function CheckUpdateText: string;

var
  frmCheckUpdate: TfrmCheckUpdate;

implementation

uses
  uAutoCheckNewVersion;

{$R *.dfm}

function CheckUpdateText: string;
begin
  with TAutoCheckNewVersionDB.Create(nil) do
  try
    if AutoCheckNewVersion then
      Result := ''
    else if LastMessage <> '' then
      Result := LastMessage
    else
      Result := sNoNewVersion;
  finally
    Free;
  end;
end;

procedure TfrmCheckUpdate.FormShow(Sender: TObject);
begin
  lblInfo.Caption := CheckUpdateText;
end;

end.
