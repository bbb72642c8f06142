{ The base of the MDI child windows of a generated application. }
unit untMDIChildBase;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Variants, Classes, Graphics, Controls, Forms, Dialogs;

type
  TfrmMDIChildBase = class(TForm)
    procedure FormCreate(Sender: TObject);
    procedure FormClose(Sender: TObject; var Action: TCloseAction);
  public
    { Maximises a sizeable window. }
    procedure ZoomWin;
    { Centres the window in the main form's client area. }
    procedure CenterWin;
  end;

var
  frmMDIChildBase: TfrmMDIChildBase;

implementation

{$R *.dfm}

procedure TfrmMDIChildBase.FormCreate(Sender: TObject);
begin
  ZoomWin;
end;

procedure TfrmMDIChildBase.FormClose(Sender: TObject; var Action: TCloseAction);
begin
  Action := caFree;
end;

procedure TfrmMDIChildBase.ZoomWin;
begin
  if BorderStyle = bsSizeable then
    WindowState := wsMaximized;
end;

procedure TfrmMDIChildBase.CenterWin;
var
  Main: TForm;
begin
  Main := Application.MainForm;
  if Main = nil then
    Exit;
  Left := (Main.ClientWidth - Width) div 2;
  Top := (Main.ClientHeight - Height) div 2;
  if Left < 0 then
    Left := 0;
  if Top < 0 then
    Top := 0;
end;

end.
