{ The connection-string editor of a generated application: EditConnectionString shows the string
  in an editor with a connection test and hands back the edited string on OK. The generated
  entity unit opens it when its data source is missing or cannot be reached. }
unit untAdoConEd;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Variants, Classes, Graphics, Controls, Forms, Dialogs, StdCtrls, ExtCtrls, ADODB;

const
  sConnStrEditorCaption = '设置数据库链接';
  sConnectOk = '连接数据库成功.';
  sConnectFailFmt = '连接数据库失败:%s';
  sEmptyConnStr = '请输入数据库链接字符串.';

type
  TfrmAdoConEd = class(TForm)
    lblConnStr: TLabel;
    mmoConnStr: TMemo;
    bvl1: TBevel;
    btnTest: TButton;
    btnOK: TButton;
    btnCancel: TButton;
    procedure btnTestClick(Sender: TObject);
    procedure btnOKClick(Sender: TObject);
  end;

{ Edits ConnStr in the dialog titled ACaption; True, with the new string, on OK. }
function EditConnectionString(var ConnStr: WideString; const ACaption: string = ''): Boolean;
{ Opens and closes a connection on AConnStr; empty when it worked, else the reason. }
function TestConnectionString(const AConnStr: string): string;
{ The string as one line: the editor lets it wrap, and line breaks are no part of it. }
function JoinConnStrLines(const AText: string): string;

var
  frmAdoConEd: TfrmAdoConEd;

implementation

{$R *.dfm}

function JoinConnStrLines(const AText: string): string;
begin
  Result := Trim(StringReplace(StringReplace(AText, #13, '', [rfReplaceAll]), #10, '',
    [rfReplaceAll]));
end;

function TestConnectionString(const AConnStr: string): string;
var
  Con: TADOConnection;
begin
  Result := '';
  if Trim(AConnStr) = '' then
  begin
    Result := sEmptyConnStr;
    Exit;
  end;
  Con := TADOConnection.Create(nil);
  try
    try
      Con.LoginPrompt := False;
      Con.ConnectionString := AConnStr;
      Con.Open;
      Con.Close;
    except
      on E: Exception do
        Result := E.Message;
    end;
  finally
    Con.Free;
  end;
end;

procedure TfrmAdoConEd.btnTestClick(Sender: TObject);
var
  Error: string;
begin
  Screen.Cursor := crHourGlass;
  try
    Error := TestConnectionString(JoinConnStrLines(mmoConnStr.Text));
  finally
    Screen.Cursor := crDefault;
  end;
  if Error = '' then
    MessageDlg(sConnectOk, mtInformation, [mbOK], 0)
  else
    MessageDlg(Format(sConnectFailFmt, [Error]), mtError, [mbOK], 0);
end;

procedure TfrmAdoConEd.btnOKClick(Sender: TObject);
begin
  if JoinConnStrLines(mmoConnStr.Text) = '' then
  begin
    MessageDlg(sEmptyConnStr, mtWarning, [mbOK], 0);
    mmoConnStr.SetFocus;
    Exit;
  end;
  ModalResult := mrOk;
end;

function EditConnectionString(var ConnStr: WideString; const ACaption: string): Boolean;
begin
  frmAdoConEd := TfrmAdoConEd.Create(nil);
  try
    if ACaption <> '' then
      frmAdoConEd.Caption := ACaption;
    frmAdoConEd.mmoConnStr.Text := ConnStr;
    Result := frmAdoConEd.ShowModal = mrOk;
    if Result then
      ConnStr := JoinConnStrLines(frmAdoConEd.mmoConnStr.Text);
  finally
    FreeAndNil(frmAdoConEd);
  end;
end;

end.
