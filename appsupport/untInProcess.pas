{ The wait window, the progress window and the message boxes of a generated application. At most
  one wait window and one progress window exist at a time. }
unit untInProcess;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  {$IFDEF FPC}LCLIntf, LCLType,{$ELSE}Windows, Messages,{$ENDIF}
  SysUtils, Variants, Classes, Graphics, Controls, Forms, Dialogs, StdCtrls, ExtCtrls, Buttons,
  ImgList, RzPrgres, RzAnimtr;

const
  sInProcessDefault = '正在执行您所请求的操作，请稍候……';
  sConfirmCancel = '确实要取消操作吗?';
  sTitleMsg = '信息:';
  sTitleErr = '错误:';
  sTitleWarn = '警告:';
  sTitleOkCancel = '请确认:';
  sTitleYesNoCancel = '请选择:';

type
  TGifType = (gtNone, gtBlue, gtGreen, gtPic, gtSmile);
  TMsgType = (mtMsg, mtErr, mtWarn, mtOkCancel, mtYesNoCancel);
  TCancelEvent = procedure of object;

  TfrmInProcess = class(TForm)
    pnlMain: TPanel;
    lbInfo: TLabel;
    rzprgrsbrBlue: TRzProgressBar;
    btnCancel: TBitBtn;
    rznmtr1: TRzAnimator;
    ilBlue: TImageList;
    ilGreen: TImageList;
    ilPic: TImageList;
    ilSmile: TImageList;
    procedure btnCancelClick(Sender: TObject);
    procedure FormCreate(Sender: TObject);
  private
    FCanceled: Boolean;
    FOnCancel: TCancelEvent;
    FGifType: TGifType;
    function GetInfo: string;
    procedure SetInfo(const Value: string);
    function GetMin: Integer;
    function GetMax: Integer;
    procedure SetMax(const Value: Integer);
    function GetPosition: Integer;
    procedure SetPosition(const Value: Integer);
    function GetProgressVisible: Boolean;
    procedure SetProgressVisible(const Value: Boolean);
    procedure SetGifType(const Value: TGifType);
    function FramesOf(AGifType: TGifType): TImageList;
  public
    { Shows the cancel button, or widens the bar over its place. }
    procedure AllowCancel(ACanCancel: Boolean);
    property Info: string read GetInfo write SetInfo;
    property Min: Integer read GetMin;
    property Max: Integer read GetMax write SetMax;
    property Position: Integer read GetPosition write SetPosition;
    property Canceled: Boolean read FCanceled write FCanceled;
    property ProgressVisible: Boolean read GetProgressVisible write SetProgressVisible;
    property OnCancel: TCancelEvent read FOnCancel write FOnCancel;
    property GifType: TGifType read FGifType write SetGifType;
  end;

procedure ShowInfoNoWait(sInfo: string; AGifType: TGifType = gtBlue); overload;
procedure ShowInfoNoWait(sInfo: string; bCanCanceled: Boolean; var bCanceled: Boolean;
  AGifType: TGifType = gtBlue); overload;
procedure HideInfoNoWait;
procedure ShowInfo(sInfo: string);
procedure BeginProcess(sInfo: string; iMin, iMax, iPosition: Integer; bCanCanceled: Boolean);
procedure OnProcess(sInfo: string; iPosition: Integer; var bCanceled: Boolean;
  bShowScale: Boolean = False);
procedure EndProcess;
function ShowMsgDlg(const sInfo: string; MsgType: TMsgType = mtMsg; frmParent: TForm = nil): Integer;
function MsgDlg(sInfo: string; frmParent: TForm = nil): Integer;
function ErrorDlg(sInfo: string; frmParent: TForm = nil): Integer;
function WarnDlg(sInfo: string; frmParent: TForm = nil): Integer;

{ The text OnProcess shows: with the scale, " (done/total)" appended. }
function ProgressInfoText(const sInfo: string; iPosition, iMax: Integer; bShowScale: Boolean): string;
{ The bar position OnProcess sets: -1 advances by one part. }
function NextProgressPosition(ACurrent, ARequested: Integer): Integer;
{ The bar total BeginProcess sets: never below the minimum. }
function ProgressMax(AMin, AMax: Integer): Integer;

var
  frmInProcess: TfrmInProcess;

implementation

{$R *.dfm}

const
  NoFramesLabelLeft = 27;
  NoFramesLabelWidth = 401;
  LabelGap = 2;

var
  WaitWindow: TfrmInProcess = nil;
  ProgressWindow: TfrmInProcess = nil;

function ProgressInfoText(const sInfo: string; iPosition, iMax: Integer; bShowScale: Boolean): string;
begin
  Result := sInfo;
  if bShowScale then
    Result := Result + Format(' (%d/%d)', [iPosition, iMax]);
end;

function NextProgressPosition(ACurrent, ARequested: Integer): Integer;
begin
  if ARequested = -1 then
    Result := ACurrent + 1
  else
    Result := ARequested;
end;

function ProgressMax(AMin, AMax: Integer): Integer;
begin
  if AMax < AMin then
    Result := AMin
  else
    Result := AMax;
end;

{ TfrmInProcess }

procedure TfrmInProcess.FormCreate(Sender: TObject);
begin
  FGifType := gtNone;
  GifType := gtBlue;
end;

procedure TfrmInProcess.btnCancelClick(Sender: TObject);
begin
  FCanceled := True;
  if Assigned(FOnCancel) then
    FOnCancel;
end;

function TfrmInProcess.GetInfo: string;
begin
  Result := lbInfo.Caption;
end;

procedure TfrmInProcess.SetInfo(const Value: string);
begin
  if lbInfo.Caption = Value then
    Exit;
  lbInfo.Caption := Value;
  Application.ProcessMessages;
end;

function TfrmInProcess.GetMin: Integer;
begin
  Result := 0;
end;

function TfrmInProcess.GetMax: Integer;
begin
  Result := rzprgrsbrBlue.TotalParts;
end;

procedure TfrmInProcess.SetMax(const Value: Integer);
begin
  rzprgrsbrBlue.TotalParts := ProgressMax(Min, Value);
end;

function TfrmInProcess.GetPosition: Integer;
begin
  Result := rzprgrsbrBlue.PartsComplete;
end;

procedure TfrmInProcess.SetPosition(const Value: Integer);
begin
  rzprgrsbrBlue.PartsComplete := Value;
end;

function TfrmInProcess.GetProgressVisible: Boolean;
begin
  Result := rzprgrsbrBlue.Visible;
end;

procedure TfrmInProcess.SetProgressVisible(const Value: Boolean);
begin
  rzprgrsbrBlue.Visible := Value;
end;

function TfrmInProcess.FramesOf(AGifType: TGifType): TImageList;
begin
  case AGifType of
    gtBlue: Result := ilBlue;
    gtGreen: Result := ilGreen;
    gtPic: Result := ilPic;
    gtSmile: Result := ilSmile;
  else
    Result := nil;
  end;
end;

procedure TfrmInProcess.SetGifType(const Value: TGifType);
var
  Frames: TImageList;
begin
  FGifType := Value;
  Frames := FramesOf(Value);
  rznmtr1.Active := False;
  if (Frames = nil) or (Frames.Count = 0) then
  begin
    rznmtr1.Visible := False;
    lbInfo.Left := NoFramesLabelLeft;
    lbInfo.Width := NoFramesLabelWidth;
    Exit;
  end;
  lbInfo.Left := rznmtr1.Left + rznmtr1.Width + LabelGap;
  lbInfo.Width := NoFramesLabelWidth - rznmtr1.Width - LabelGap;
  rznmtr1.ImageList := Frames;
  rznmtr1.ImageIndex := 0;
  rznmtr1.Visible := False;
  rznmtr1.Active := True;
end;

procedure TfrmInProcess.AllowCancel(ACanCancel: Boolean);
begin
  btnCancel.Visible := ACanCancel;
  btnCancel.Enabled := ACanCancel;
  if not ACanCancel then
    rzprgrsbrBlue.Width := pnlMain.Width - 2 * rzprgrsbrBlue.Left;
end;

{ Routines }

procedure EnableMainForm(AEnabled: Boolean);
begin
  if (Application.MainForm <> nil) and Application.MainForm.HandleAllocated then
    Application.MainForm.Enabled := AEnabled;
end;

{ Asks whether a pressed cancel button is meant; No resets it. }
procedure ConfirmCancel(AWindow: TfrmInProcess; var bCanceled: Boolean);
begin
  bCanceled := False;
  if not AWindow.Canceled then
    Exit;
  if ShowMsgDlg(sConfirmCancel, mtOkCancel, AWindow) = IDOK then
    bCanceled := True
  else
    AWindow.Canceled := False;
end;

function CreateWaitWindow(AGifType: TGifType): TfrmInProcess;
begin
  if WaitWindow = nil then
  begin
    WaitWindow := TfrmInProcess.Create(Application);
    WaitWindow.ProgressVisible := False;
    WaitWindow.AllowCancel(False);
    EnableMainForm(False);
  end;
  WaitWindow.GifType := AGifType;
  Result := WaitWindow;
end;

procedure ShowInfoNoWait(sInfo: string; AGifType: TGifType);
begin
  Screen.Cursor := crHourGlass;
  with CreateWaitWindow(AGifType) do
  begin
    Info := sInfo;
    Show;
    Repaint;
  end;
  Application.ProcessMessages;
end;

procedure ShowInfoNoWait(sInfo: string; bCanCanceled: Boolean; var bCanceled: Boolean;
  AGifType: TGifType);
begin
  with CreateWaitWindow(AGifType) do
  begin
    AllowCancel(bCanCanceled);
    Info := sInfo;
    Show;
    Repaint;
  end;
  Application.ProcessMessages;
  ConfirmCancel(WaitWindow, bCanceled);
end;

procedure HideInfoNoWait;
begin
  if WaitWindow = nil then
    Exit;
  FreeAndNil(WaitWindow);
  EnableMainForm(True);
  Screen.Cursor := crDefault;
end;

procedure ShowInfo(sInfo: string);
var
  Window: TfrmInProcess;
begin
  Window := TfrmInProcess.Create(nil);
  try
    Window.GifType := gtNone;
    Window.ProgressVisible := False;
    Window.Info := sInfo;
    Window.btnCancel.Caption := '确定(&O)';
    Window.btnCancel.Visible := True;
    Window.btnCancel.Enabled := True;
    Window.btnCancel.ModalResult := mrOk;
    Window.ShowModal;
  finally
    Window.Free;
  end;
end;

procedure BeginProcess(sInfo: string; iMin, iMax, iPosition: Integer; bCanCanceled: Boolean);
begin
  if ProgressWindow = nil then
    ProgressWindow := TfrmInProcess.Create(Application);
  with ProgressWindow do
  begin
    Info := sInfo;
    Max := ProgressMax(iMin, iMax);
    Position := iPosition;
    AllowCancel(bCanCanceled);
    Canceled := False;
    Show;
  end;
  Application.ProcessMessages;
end;

procedure OnProcess(sInfo: string; iPosition: Integer; var bCanceled: Boolean;
  bShowScale: Boolean);
begin
  if ProgressWindow = nil then
    Exit;
  with ProgressWindow do
  begin
    Position := NextProgressPosition(Position, iPosition);
    Info := ProgressInfoText(sInfo, Position, Max, bShowScale);
  end;
  Application.ProcessMessages;
  ConfirmCancel(ProgressWindow, bCanceled);
end;

procedure EndProcess;
begin
  FreeAndNil(ProgressWindow);
end;

function ShowMsgDlg(const sInfo: string; MsgType: TMsgType; frmParent: TForm): Integer;
var
  Flags: LongInt;
  Title: string;
begin
  case MsgType of
    mtErr:
      begin
        Flags := MB_OK or MB_ICONERROR;
        Title := sTitleErr;
      end;
    mtWarn:
      begin
        Flags := MB_OK or MB_ICONWARNING;
        Title := sTitleWarn;
      end;
    mtOkCancel:
      begin
        Flags := MB_OKCANCEL or MB_ICONQUESTION;
        Title := sTitleOkCancel;
      end;
    mtYesNoCancel:
      begin
        Flags := MB_YESNOCANCEL or MB_ICONQUESTION;
        Title := sTitleYesNoCancel;
      end;
  else
    Flags := MB_OK or MB_ICONINFORMATION;
    Title := sTitleMsg;
  end;
  {$IFDEF FPC}
  Result := Application.MessageBox(PChar(sInfo), PChar(Title), Flags);
  {$ELSE}
  if frmParent <> nil then
    Result := MessageBox(frmParent.Handle, PChar(sInfo), PChar(Title), Flags or MB_TOPMOST)
  else
    Result := MessageBox(Application.Handle, PChar(sInfo), PChar(Title), Flags or MB_TOPMOST);
  {$ENDIF}
end;

function MsgDlg(sInfo: string; frmParent: TForm): Integer;
begin
  Result := ShowMsgDlg(sInfo, mtMsg, frmParent);
end;

function ErrorDlg(sInfo: string; frmParent: TForm): Integer;
begin
  Result := ShowMsgDlg(sInfo, mtErr, frmParent);
end;

function WarnDlg(sInfo: string; frmParent: TForm): Integer;
begin
  Result := ShowMsgDlg(sInfo, mtWarn, frmParent);
end;

end.
