{ The base of every generated data-entry form: modes (new, edit, change, browse), the save and
  close flow, files kept in blob fields, temporary files and the export of a grid. The decisions
  of the flow are unit routines below the class, so they can be checked without a screen. }
unit untInputBase;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  {$IFDEF FPC}LCLIntf, LCLType,{$ELSE}Windows, Messages,{$ENDIF}
  SysUtils, Variants, Classes, Graphics, Controls, Forms, Dialogs, StdCtrls, ExtCtrls, Buttons,
  Grids, DBGrids, TypInfo, uFileStreamStore;

const
  sConfirmToSaveNew = '是否保存添加的数据?';
  sConfirmToSave = '是否保存修改的数据?';
  sConfirmDelete = '确实要删除数据吗?';
  sDataSaveSucc = '数据保存成功.';
  sDataSaveFail = '数据保存失败.';
  sDataSaveFailFmt = '数据保存失败.错误信息:%s';
  sAskForNew = '数据保存成功,是否继续添加?';
  sEntryValue = '请输入 %s.';
  sChange = '变更 ';
  sEdit = '修改 ';
  sAdd = '添加 ';
  sBrowse = '查看';
  sReportTitleSuffix = '结果';
  sMustInputIdentifier = '*';
  sSavingData = '正在保存数据,请稍等...';
  sNotShortFileName = '不是有效的短文件名(8+3格式)!';
  sDefaultTitleHelp = '　　在这里写上关于本对话框功能或帮助的提示信息。';
  ButtonSpace = 6;
  K_Byte = uFileStreamStore.K_Byte;
  M_Byte = uFileStreamStore.M_Byte;
  G_Byte = uFileStreamStore.G_Byte;

type
  TEditState = (esNew, esEdit, esChange, esBrowse);

  { What follows a successful save. }
  TAfterSaveStep = (assNewData, assAskThenNewData, assShowSucc, assNothing, assCloseOk);

  TfrmInputBase = class(TForm)
    imgMain: TImage;
    pnlTop: TPanel;
    imgTop: TImage;
    pnlTitle: TPanel;
    lblTitle: TLabel;
    bvl1: TBevel;
    bvl2: TBevel;
    pnlBottom: TPanel;
    chkNewDataAfterSave: TCheckBox;
    chkDataCarry: TCheckBox;
    btnNew: TBitBtn;
    btnSave: TBitBtn;
    btnCancel: TBitBtn;
    btnClose: TBitBtn;
    procedure FormCreate(Sender: TObject);
    procedure FormShow(Sender: TObject);
    procedure FormCloseQuery(Sender: TObject; var CanClose: Boolean);
    procedure FormClose(Sender: TObject; var Action: TCloseAction);
    procedure FormDestroy(Sender: TObject);
    procedure FormKeyDown(Sender: TObject; var Key: Word; Shift: TShiftState);
    procedure FormKeyPress(Sender: TObject; var Key: Char);
    procedure btnNewClick(Sender: TObject);
    procedure btnSaveClick(Sender: TObject);
    procedure btnCancelClick(Sender: TObject);
    procedure btnCloseClick(Sender: TObject);
    procedure chkDataCarryClick(Sender: TObject);
  private
    FEditState: TEditState;
    FDataChanged: Boolean;
    FAskForNewData: Boolean;
    FDataCarryOpened: Boolean;
    FOriginalCaption: string;
    FShowSaveSucc: Boolean;
    FShowSaveFail: Boolean;
    FShowMustInputIdentifier: Boolean;
    FOnAfterClose: TNotifyEvent;
    FOnAfterSave: TNotifyEvent;
    FAutoLoadFormPos: Boolean;
    FAutoSaveFormPos: Boolean;
    FMainImageFileName: string;
    FTopImageFileName: string;
    procedure SetEditState(const Value: TEditState);
    function GetIsModifyState: Boolean;
    procedure SetMainImageFileName(const Value: string);
    procedure SetTopImageFileName(const Value: string);
    function GetMainImage: TPicture;
    function GetTopImage: TPicture;
    function GetTitleHelp: string;
    procedure SetTitleHelp(const Value: string);
    function GetNewDataAfterSave: Boolean;
    procedure SetNewDataAfterSave(const Value: Boolean);
    procedure SetAutoLoadFormPos(const Value: Boolean);
    { CheckValid and SaveData with the wait window and the hourglass; False on failure. }
    function RunSave: Boolean;
    procedure ShowSaveFailure;
    procedure SetReadOnlyEverywhere;
  protected
    FLastError: string;
    FSuccStr: string;
    procedure SetValueList; virtual;
    procedure SetMaxEditWidth; virtual;
    procedure SetEditCaption; virtual; abstract;
    procedure SetControlState; virtual;
    procedure SetBrowseState; virtual;
  public
    procedure SetData; virtual; abstract;
    function GetData: Boolean; virtual; abstract;
    function FileExtFilter: string; virtual;
    function AskToSave: Integer; virtual;
    function DataModified: Boolean; virtual;
    procedure NewData; virtual; abstract;
    function SaveData: Boolean; virtual; abstract;
    procedure CancelData; virtual; abstract;
    function CheckValid: Boolean; virtual;

    function EditIt: Boolean;
    function NewIt: Boolean;
    function ChangeIt: Boolean;
    procedure BrowseIt;
    procedure AutoChangeFocus;
    procedure ZoomWin;
    procedure CenterWin;
    procedure LoadFormPos;
    procedure SaveFormPos;
    function ConversionFileSize(AFileSize: Int64): string;
    function LoadStreamFromFile(AStream: TMemoryStream; AFullFileName: string): Boolean;
    function SaveStreamToFile(AStream: TMemoryStream; AFullFileName: string;
      AFailIfExist: Boolean = False): Boolean;
    function ExtractExtNameFromStream(AStream: TMemoryStream): string;
    procedure TMemoChange(Sender: TObject);
    class procedure ChangeDateTime(Sender: TObject);
    class function MemoLinesShowingLong(AMemo: TMemo): Integer;
    class function GetTempFilePath(const bCreateIfNotExist: Boolean = True): string;
    class function GetTempFileName(const AExt: string; const APath: string = '';
      const APrefix: string = ''): string;
    class function ExportToExcel(const ADBGrid: TDBGrid; bShowOpenIfTrue: Boolean = True): Boolean;

    property EditState: TEditState read FEditState write SetEditState;
    property IsModifyState: Boolean read GetIsModifyState;
    property MainImageFileName: string read FMainImageFileName write SetMainImageFileName;
    property MainImage: TPicture read GetMainImage;
    property TopImageFileName: string read FTopImageFileName write SetTopImageFileName;
    property TopImage: TPicture read GetTopImage;
    property TitleHelp: string read GetTitleHelp write SetTitleHelp;
    property DataChanged: Boolean read FDataChanged write FDataChanged;
    property NewDataAfterSave: Boolean read GetNewDataAfterSave write SetNewDataAfterSave;
    property AskForNewData: Boolean read FAskForNewData write FAskForNewData;
    property DataCarryOpened: Boolean read FDataCarryOpened write FDataCarryOpened;
    property ShowSaveSucc: Boolean read FShowSaveSucc write FShowSaveSucc;
    property ShowSaveFail: Boolean read FShowSaveFail write FShowSaveFail;
    property ShowMustInputIdentifier: Boolean read FShowMustInputIdentifier
      write FShowMustInputIdentifier;
    property LastError: string read FLastError;
    property OnAfterClose: TNotifyEvent read FOnAfterClose write FOnAfterClose;
    property OnAfterSave: TNotifyEvent read FOnAfterSave write FOnAfterSave;
    property AutoLoadFormPos: Boolean read FAutoLoadFormPos write SetAutoLoadFormPos;
    property AutoSaveFormPos: Boolean read FAutoSaveFormPos write FAutoSaveFormPos;
  end;

  TfrmInputFormClass = class of TfrmInputBase;

{ The caption of a form in a mode: the mode's prefix and the original caption ("查看" alone
  replaces it in browse mode). }
function EditStateCaption(AState: TEditState; const AOriginal: string): string;
{ Whether the new button and the new-after-save box are shown (and enabled) in a mode. }
function EditStateOffersNew(AState: TEditState): Boolean;
{ The step after a successful save. }
function AfterSaveStep(AState: TEditState; ANewAfterSave, AAskForNew,
  AShowSucc: Boolean): TAfterSaveStep;
{ The question closing a form asks; empty when it closes without one. }
function CloseQuestion(AState: TEditState; AModified: Boolean): string;
{ The modal result of a closed form: OK once a save succeeded. }
function CloseModalResult(ADataChanged: Boolean): TModalResult;
{ A date-time text with the Chinese unit words ("2024年3月5日 8时5分") in the standard form
  "2024-03-05 08:05:00"; the text unchanged when it holds no such words. }
function ChineseDateTimeToStd(const AText: string): string;
{ Schedules a file for deletion at the next restart (Windows only; False elsewhere). }
function DeleteRenameFileAfterBoot(lpExistingFileName, lpNewFileName: PChar): Boolean;

var
  frmInputBase: TfrmInputBase;

implementation

uses
  uGuiIni, untInProcess, uExportToExcel;

{$R *.dfm}

function EditStateCaption(AState: TEditState; const AOriginal: string): string;
begin
  case AState of
    esNew: Result := sAdd + AOriginal;
    esEdit: Result := sEdit + AOriginal;
    esChange: Result := sChange + AOriginal;
  else
    Result := sBrowse;
  end;
end;

function EditStateOffersNew(AState: TEditState): Boolean;
begin
  Result := AState = esNew;
end;

function AfterSaveStep(AState: TEditState; ANewAfterSave, AAskForNew,
  AShowSucc: Boolean): TAfterSaveStep;
begin
  if AState <> esNew then
    Result := assCloseOk
  else if ANewAfterSave and AAskForNew then
    Result := assAskThenNewData
  else if ANewAfterSave then
    Result := assNewData
  else if AShowSucc then
    Result := assShowSucc
  else
    Result := assNothing;
end;

function CloseQuestion(AState: TEditState; AModified: Boolean): string;
begin
  Result := '';
  if (AState = esBrowse) or not AModified then
    Exit;
  if AState = esNew then
    Result := sConfirmToSaveNew
  else
    Result := sConfirmToSave;
end;

function CloseModalResult(ADataChanged: Boolean): TModalResult;
begin
  if ADataChanged then
    Result := mrOk
  else
    Result := mrCancel;
end;

function ChineseDateTimeToStd(const AText: string): string;
const
  Words: array[0..8] of string = ('年', '月', '日', '小时', '时', '分钟', '分', '秒', '号');
var
  Parts: array[0..5] of Integer;
  S, Digits: string;
  I, N, W, Count: Integer;
  Found: Boolean;
begin
  Result := AText;
  if (Pos('年', AText) = 0) and (Pos('时', AText) = 0) and (Pos('分', AText) = 0) then
    Exit;
  for I := 0 to 5 do
    Parts[I] := 0;
  S := AText;
  Count := 0;
  Digits := '';
  I := 1;
  while I <= Length(S) do
  begin
    if S[I] in ['0'..'9'] then
    begin
      Digits := Digits + S[I];
      Inc(I);
      Continue;
    end;
    Found := False;
    for W := 0 to High(Words) do
      if Copy(S, I, Length(Words[W])) = Words[W] then
      begin
        Found := True;
        if Digits <> '' then
        begin
          case W of
            0: N := 0;
            1: N := 1;
            2, 8: N := 2;
            3, 4: N := 3;
            5, 6: N := 4;
          else
            N := 5;
          end;
          Parts[N] := StrToInt(Digits);
          Inc(Count);
        end;
        Digits := '';
        Inc(I, Length(Words[W]));
        Break;
      end;
    if not Found then
    begin
      Digits := '';
      Inc(I);
    end;
  end;
  if Count = 0 then
    Exit;
  Result := Format('%.4d-%.2d-%.2d %.2d:%.2d:%.2d',
    [Parts[0], Parts[1], Parts[2], Parts[3], Parts[4], Parts[5]]);
end;

function DeleteRenameFileAfterBoot(lpExistingFileName, lpNewFileName: PChar): Boolean;
{$IFDEF MSWINDOWS}
var
  ShortName: array[0..MAX_PATH] of Char;
  Ini: string;
  Lines: TStringList;
  Section: Integer;
{$ENDIF}
begin
  Result := False;
{$IFDEF MSWINDOWS}
  if Win32Platform = VER_PLATFORM_WIN32_NT then
  begin
    Result := MoveFileEx(lpExistingFileName, lpNewFileName, MOVEFILE_DELAY_UNTIL_REBOOT);
    Exit;
  end;
  if (lpNewFileName <> nil) and (StrLen(lpNewFileName) > 0) and
    (ExtractShortPathName(lpNewFileName) <> lpNewFileName) then
    raise Exception.Create(sNotShortFileName);
  if GetShortPathName(lpExistingFileName, ShortName, SizeOf(ShortName)) = 0 then
    Exit;
  Ini := IncludeTrailingPathDelimiter(GetEnvironmentVariable('windir')) + 'wininit.ini';
  Lines := TStringList.Create;
  try
    if FileExists(Ini) then
      Lines.LoadFromFile(Ini);
    Section := Lines.IndexOf('[rename]');
    if Section < 0 then
      Section := Lines.Add('[rename]');
    Lines.Insert(Section + 1, 'NUL=' + ExtractShortPathName(lpExistingFileName));
    Lines.SaveToFile(Ini);
    Result := True;
  finally
    Lines.Free;
  end;
{$ENDIF}
end;

{ TfrmInputBase }

procedure TfrmInputBase.FormCreate(Sender: TObject);
begin
  FAutoSaveFormPos := True;
  AutoLoadFormPos := True;
  FShowMustInputIdentifier := False;
  FShowSaveSucc := True;
  FShowSaveFail := True;
  FOriginalCaption := Caption;
  EditState := esNew;
  Caption := EditStateCaption(esNew, FOriginalCaption);
  SetValueList;
end;

procedure TfrmInputBase.FormShow(Sender: TObject);
begin
  if FAutoLoadFormPos then
    LoadFormPos;
  SetMaxEditWidth;
  SetControlState;
  SelectFirst;
end;

procedure TfrmInputBase.FormCloseQuery(Sender: TObject; var CanClose: Boolean);
var
  Question: string;
begin
  Question := CloseQuestion(FEditState, DataModified);
  if Question = '' then
    Exit;
  case MessageDlg(Question, mtConfirmation, [mbYes, mbNo, mbCancel], 0) of
    mrYes:
      if not RunSave then
      begin
        ShowSaveFailure;
        CanClose := False;
      end
      else
        FDataChanged := True;
    mrNo: ;
  else
    CanClose := False;
  end;
end;

procedure TfrmInputBase.FormClose(Sender: TObject; var Action: TCloseAction);
begin
  ModalResult := CloseModalResult(FDataChanged);
  Action := caFree;
end;

procedure TfrmInputBase.FormDestroy(Sender: TObject);
begin
  if Assigned(FOnAfterClose) then
    FOnAfterClose(Self);
  if FAutoSaveFormPos then
    SaveFormPos;
  if frmInputBase = Self then
    frmInputBase := nil;
end;

procedure TfrmInputBase.FormKeyDown(Sender: TObject; var Key: Word; Shift: TShiftState);
begin
  if (Key = Ord('B')) and (ssCtrl in Shift) then
  begin
    SelectNext(ActiveControl, False, True);
    Key := 0;
  end;
end;

procedure TfrmInputBase.FormKeyPress(Sender: TObject; var Key: Char);
begin
  if (Key = #13) and not (ActiveControl is TCustomMemo) then
  begin
    SelectNext(ActiveControl, True, True);
    Key := #0;
  end;
end;

procedure TfrmInputBase.SetEditState(const Value: TEditState);
var
  Offers: Boolean;
begin
  FEditState := Value;
  if Value = esBrowse then
    Exit;
  Offers := EditStateOffersNew(Value);
  btnNew.Visible := Offers;
  btnNew.Enabled := Offers;
  chkNewDataAfterSave.Visible := Offers;
  chkNewDataAfterSave.Enabled := Offers;
  chkDataCarry.Visible := chkNewDataAfterSave.Visible;
  chkDataCarry.Enabled := chkNewDataAfterSave.Enabled;
end;

function TfrmInputBase.GetIsModifyState: Boolean;
begin
  Result := FEditState in [esEdit, esChange];
end;

procedure TfrmInputBase.SetMainImageFileName(const Value: string);
begin
  FMainImageFileName := Value;
  if FileExists(Value) then
    imgMain.Picture.LoadFromFile(Value);
end;

procedure TfrmInputBase.SetTopImageFileName(const Value: string);
begin
  FTopImageFileName := Value;
  if FileExists(Value) then
    imgTop.Picture.LoadFromFile(Value);
end;

function TfrmInputBase.GetMainImage: TPicture;
begin
  Result := imgMain.Picture;
end;

function TfrmInputBase.GetTopImage: TPicture;
begin
  Result := imgTop.Picture;
end;

function TfrmInputBase.GetTitleHelp: string;
begin
  Result := lblTitle.Caption;
end;

procedure TfrmInputBase.SetTitleHelp(const Value: string);
begin
  lblTitle.Caption := Value;
end;

function TfrmInputBase.GetNewDataAfterSave: Boolean;
begin
  Result := chkNewDataAfterSave.Checked;
end;

procedure TfrmInputBase.SetNewDataAfterSave(const Value: Boolean);
begin
  chkNewDataAfterSave.Checked := Value;
end;

procedure TfrmInputBase.SetAutoLoadFormPos(const Value: Boolean);
begin
  FAutoLoadFormPos := Value;
  if Value then
    LoadFormPos;
end;

procedure TfrmInputBase.SetValueList;
begin
end;

procedure TfrmInputBase.SetMaxEditWidth;
begin
end;

procedure TfrmInputBase.SetControlState;
begin
end;

procedure TfrmInputBase.SetBrowseState;
begin
end;

function TfrmInputBase.FileExtFilter: string;
begin
  Result :=
    '图像文件(*.jpg;*.jpeg;*.bmp;*.gif;*.png;*.ico;*.tif)|*.jpg;*.jpeg;*.bmp;*.gif;*.png;*.ico;*.tif' +
    '|视频文件(rm;*.rmvb;*.avi;*.mpg;*.mpeg;*.dat;*.asf;*.wma;*.flv;*.mkv;*.mov;*.qt;*.dv)' +
    '|rm;*.rmvb;*.avi;*.mpg;*.mpeg;*.dat;*.asf;*.wma;*.flv;*.mkv;*.mov;*.qt;*.dv' +
    '|音频文件(*.mp3;*.mp4;*.3gp;*.wav;*.mid;*.aac;*.ape)|*.mp3;*.mp4;*.3gp;*.wav;*.mid;*.aac;*.ape' +
    '|压缩文件(*.rar;*.zip;*.cab;*.tgz;arc;arj;*.gz)|*.rar;*.zip;*.cab;*.tgz;arc;arj;*.gz' +
    '|文本文件(*.txt)|*.txt' +
    '|网页文件(*.htm;*.html;*.mht)|*.htm;*.html;*.mht' +
    '|MS Office文件(*.doc;*.xls;*.ppt;*.docx;*.xlsx;*.pptx)|*.doc;*.xls;*.ppt;*.docx;*.xlsx;*.pptx' +
    '|WPS Office文件(*.wps;*.dps;*.et)|*.wps;*.dps;*.et' +
    '|所有文件(*.*)|*.*';
end;

function TfrmInputBase.RunSave: Boolean;
var
  OldCursor: TCursor;
begin
  OldCursor := Screen.Cursor;
  Screen.Cursor := crHourGlass;
  ShowInfoNoWait(sSavingData);
  try
    try
      Result := CheckValid and SaveData;
    except
      on E: Exception do
      begin
        FLastError := E.Message;
        Result := False;
      end;
    end;
  finally
    HideInfoNoWait;
    Screen.Cursor := OldCursor;
  end;
  if Result then
  begin
    FDataChanged := True;
    if Assigned(FOnAfterSave) then
      FOnAfterSave(Self);
  end;
end;

procedure TfrmInputBase.ShowSaveFailure;
begin
  if not FShowSaveFail then
    Exit;
  if FLastError <> '' then
    ErrorDlg(FLastError, Self)
  else
    ErrorDlg(sDataSaveFail, Self);
end;

procedure TfrmInputBase.SetReadOnlyEverywhere;
var
  I: Integer;
begin
  for I := 0 to ComponentCount - 1 do
    if IsPublishedProp(Components[I], 'ReadOnly') and
      (PropType(Components[I], 'ReadOnly') = tkEnumeration) then
      SetOrdProp(Components[I], 'ReadOnly', Ord(True));
end;

function TfrmInputBase.AskToSave: Integer;
begin
  AutoChangeFocus;
  Result := mrYes;
  if not DataModified then
    Exit;
  Result := MessageDlg(sConfirmToSave, mtConfirmation, [mbYes, mbNo, mbCancel], 0);
  if (Result = mrYes) and not RunSave then
    Result := mrCancel;
end;

function TfrmInputBase.DataModified: Boolean;
begin
  Result := False;
end;

function TfrmInputBase.CheckValid: Boolean;
begin
  Result := True;
end;

function TfrmInputBase.EditIt: Boolean;
begin
  EditState := esEdit;
  Caption := EditStateCaption(esEdit, FOriginalCaption);
  try
    SetData;
  except
  end;
  chkNewDataAfterSave.Visible := False;
  Result := ShowModal = mrOk;
end;

function TfrmInputBase.NewIt: Boolean;
begin
  EditState := esNew;
  Caption := EditStateCaption(esNew, FOriginalCaption);
  try
    NewData;
  except
  end;
  chkNewDataAfterSave.Visible := True;
  Result := ShowModal = mrOk;
end;

function TfrmInputBase.ChangeIt: Boolean;
begin
  EditState := esChange;
  Caption := EditStateCaption(esChange, FOriginalCaption);
  try
    SetData;
  except
  end;
  Result := ShowModal = mrOk;
end;

procedure TfrmInputBase.BrowseIt;
begin
  EditState := esBrowse;
  Caption := EditStateCaption(esBrowse, FOriginalCaption);
  btnNew.Visible := False;
  btnSave.Visible := False;
  btnCancel.Visible := False;
  chkNewDataAfterSave.Visible := False;
  chkDataCarry.Visible := False;
  SetBrowseState;
  SetReadOnlyEverywhere;
  try
    SetData;
  except
  end;
  ShowModal;
end;

procedure TfrmInputBase.AutoChangeFocus;
var
  Current: TWinControl;
  Grid: TCustomGrid;
begin
  Current := ActiveControl;
  if Current = nil then
    Exit;
  { Leaving the control commits its pending edit. }
  if Current is TCustomDBGrid then
  begin
    Grid := TCustomGrid(Current);
    if TDBGrid(Grid).SelectedIndex < TDBGrid(Grid).Columns.Count - 1 then
    begin
      TDBGrid(Grid).SelectedIndex := TDBGrid(Grid).SelectedIndex + 1;
      TDBGrid(Grid).SelectedIndex := TDBGrid(Grid).SelectedIndex - 1;
    end
    else if TDBGrid(Grid).SelectedIndex > 0 then
    begin
      TDBGrid(Grid).SelectedIndex := TDBGrid(Grid).SelectedIndex - 1;
      TDBGrid(Grid).SelectedIndex := TDBGrid(Grid).SelectedIndex + 1;
    end;
    Exit;
  end;
  SelectNext(Current, True, True);
  if Current.CanFocus then
    Current.SetFocus;
end;

procedure TfrmInputBase.ZoomWin;
begin
  if BorderStyle = bsSizeable then
    WindowState := wsMaximized;
end;

procedure TfrmInputBase.CenterWin;
begin
  Left := (Screen.Width - Width) div 2;
  Top := (Screen.Height - Height) div 2;
end;

procedure TfrmInputBase.LoadFormPos;
begin
  gGuiIni.ReadFormState(Self);
end;

procedure TfrmInputBase.SaveFormPos;
begin
  try
    gGuiIni.WriteFormState(Self);
  except
    { A settings file that cannot be written must not keep the form from closing. }
  end;
end;

function TfrmInputBase.ConversionFileSize(AFileSize: Int64): string;
begin
  Result := uFileStreamStore.ConversionFileSize(AFileSize);
end;

function TfrmInputBase.LoadStreamFromFile(AStream: TMemoryStream; AFullFileName: string): Boolean;
begin
  Result := uFileStreamStore.LoadStreamFromFile(AStream, AFullFileName);
end;

function TfrmInputBase.SaveStreamToFile(AStream: TMemoryStream; AFullFileName: string;
  AFailIfExist: Boolean): Boolean;
begin
  Result := uFileStreamStore.SaveStreamToFile(AStream, AFullFileName, AFailIfExist);
end;

function TfrmInputBase.ExtractExtNameFromStream(AStream: TMemoryStream): string;
begin
  Result := uFileStreamStore.ExtractExtNameFromStream(AStream);
end;

procedure TfrmInputBase.TMemoChange(Sender: TObject);
var
  Memo: TMemo;
begin
  if not (Sender is TMemo) then
    Exit;
  Memo := TMemo(Sender);
  if Memo.Lines.Count > MemoLinesShowingLong(Memo) then
  begin
    Memo.ScrollBars := ssBoth;
    Memo.SelStart := Length(Memo.Text);
  end;
end;

class procedure TfrmInputBase.ChangeDateTime(Sender: TObject);
var
  Buffer: array[0..255] of Char;
  Text: string;
begin
  if not (Sender is TControl) or not IsPublishedProp(Sender, 'DateTime') then
    Exit;
  TControl(Sender).GetTextBuf(Buffer, SizeOf(Buffer));
  Text := ChineseDateTimeToStd(StrPas(Buffer));
  if Text = StrPas(Buffer) then
    Exit;
  try
    SetFloatProp(Sender, 'DateTime', EncodeDate(StrToInt(Copy(Text, 1, 4)),
      StrToInt(Copy(Text, 6, 2)), StrToInt(Copy(Text, 9, 2))) +
      EncodeTime(StrToInt(Copy(Text, 12, 2)), StrToInt(Copy(Text, 15, 2)),
      StrToInt(Copy(Text, 18, 2)), 0));
  except
    { A text that names no valid date leaves the picker as it is. }
  end;
end;

class function TfrmInputBase.MemoLinesShowingLong(AMemo: TMemo): Integer;
var
  Form: TCustomForm;
  LineHeight: Integer;
  Metrics: TTextMetric;
  DC: HDC;
  OldFont: HFONT;
begin
  Form := GetParentForm(AMemo);
  if AMemo.ParentFont and (Form <> nil) then
    LineHeight := TForm(Form).Canvas.TextHeight('Hg')
  else
  begin
    DC := GetDC(0);
    try
      OldFont := SelectObject(DC, AMemo.Font.Handle);
      GetTextMetrics(DC, Metrics);
      SelectObject(DC, OldFont);
    finally
      ReleaseDC(0, DC);
    end;
    LineHeight := Metrics.tmHeight + Metrics.tmExternalLeading;
  end;
  if LineHeight <= 0 then
    LineHeight := 1;
  Result := AMemo.ClientHeight div LineHeight;
end;

class function TfrmInputBase.GetTempFilePath(const bCreateIfNotExist: Boolean): string;
begin
  Result := uFileStreamStore.GetTempFilePath(bCreateIfNotExist);
end;

class function TfrmInputBase.GetTempFileName(const AExt: string; const APath: string;
  const APrefix: string): string;
begin
  Result := uFileStreamStore.GetTempFileName(AExt, APath, APrefix);
end;

class function TfrmInputBase.ExportToExcel(const ADBGrid: TDBGrid;
  bShowOpenIfTrue: Boolean): Boolean;
begin
  Result := ExportGridWithDialog(ADBGrid, bShowOpenIfTrue);
end;

procedure TfrmInputBase.btnNewClick(Sender: TObject);
begin
  if AskToSave = mrCancel then
  begin
    ShowSaveFailure;
    Exit;
  end;
  try
    NewData;
  except
  end;
end;

procedure TfrmInputBase.btnSaveClick(Sender: TObject);
begin
  if not DataModified then
    Exit;
  if not RunSave then
  begin
    ShowSaveFailure;
    Exit;
  end;
  case AfterSaveStep(FEditState, chkNewDataAfterSave.Checked, FAskForNewData, FShowSaveSucc) of
    assAskThenNewData:
      if MessageDlg(sAskForNew, mtConfirmation, [mbOK, mbCancel], 0) = mrOk then
        NewData;
    assNewData:
      NewData;
    assShowSucc:
      if FSuccStr <> '' then
        MsgDlg(FSuccStr, Self)
      else
        MsgDlg(sDataSaveSucc, Self);
    assCloseOk:
      begin
        if FShowSaveSucc then
          if FSuccStr <> '' then
            MsgDlg(FSuccStr, Self)
          else
            MsgDlg(sDataSaveSucc, Self);
        ModalResult := mrOk;
      end;
  end;
end;

procedure TfrmInputBase.btnCancelClick(Sender: TObject);
begin
  try
    CancelData;
  except
  end;
end;

procedure TfrmInputBase.btnCloseClick(Sender: TObject);
begin
  Close;
end;

procedure TfrmInputBase.chkDataCarryClick(Sender: TObject);
begin
  FDataCarryOpened := chkDataCarry.Checked;
end;

end.
