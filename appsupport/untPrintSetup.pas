{ The page-setup dialog of the grid report: titles, paper, orientation, margins and the place of
  the page number, with a drawn preview of the page. }
unit untPrintSetup;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Variants, Classes, Graphics, Controls, Forms, Dialogs, StdCtrls, ExtCtrls, Spin,
  QuickRpt, uReportSetup;

type
  TfrmPrintSetup = class(TForm)
    lblMainTitle: TLabel;
    edtMainTitle: TEdit;
    lblSubTitle: TLabel;
    edtSubTitle: TEdit;
    grpPaper: TGroupBox;
    lblPaperSize: TLabel;
    cbbPaperSize: TComboBox;
    lblWidth: TLabel;
    sedtWidth: TSpinEdit;
    lblWidthUnit: TLabel;
    lblLength: TLabel;
    sedtLength: TSpinEdit;
    lblLengthUnit: TLabel;
    grpMargins: TGroupBox;
    lblTop: TLabel;
    sedtTop: TSpinEdit;
    lblBottom: TLabel;
    sedtBottom: TSpinEdit;
    lblLeft: TLabel;
    sedtLeft: TSpinEdit;
    lblRight: TLabel;
    sedtRight: TSpinEdit;
    lblMarginUnit: TLabel;
    grpOrientation: TGroupBox;
    rbPortrait: TRadioButton;
    rbLandscape: TRadioButton;
    imgPortrait: TImage;
    imgLandscape: TImage;
    chkPageNumber: TCheckBox;
    cbbPageNumberPos: TComboBox;
    grpPreview: TGroupBox;
    pbPreview: TPaintBox;
    btnOK: TButton;
    btnCancel: TButton;
    btnDefault: TButton;
    procedure FormCreate(Sender: TObject);
    procedure cbbPaperSizeChange(Sender: TObject);
    procedure cbbPaperSizeDropDown(Sender: TObject);
    procedure rbOrientationClick(Sender: TObject);
    procedure MarginChange(Sender: TObject);
    procedure chkPageNumberClick(Sender: TObject);
    procedure btnDefaultClick(Sender: TObject);
    procedure pbPreviewPaint(Sender: TObject);
  private
    FCustomWidth: Integer;
    FCustomLength: Integer;
    function GetMainTitle: string;
    procedure SetMainTitle(const Value: string);
    function GetSubTitle: string;
    procedure SetSubTitle(const Value: string);
    function GetPaperSize: TPaperSize;
    procedure SetPaperSize(const Value: TPaperSize);
    function GetPaperWidth: Integer;
    procedure SetPaperWidth(const Value: Integer);
    function GetPaperLength: Integer;
    procedure SetPaperLength(const Value: Integer);
    function GetOrientation: TReportOrientation;
    procedure SetOrientation(const Value: TReportOrientation);
    function GetMargin(const Index: Integer): Integer;
    procedure SetMargin(const Index: Integer; const Value: Integer);
    function GetPageNumberPos: TPageNumberPos;
    procedure SetPageNumberPos(const Value: TPageNumberPos);
    procedure ShowPaperDimensions;
  public
    procedure ApplyDefaults;
    function GetChnPaperSize: string;
    class function PaperSizeToString(APaperSize: TPaperSize): string;
    class function StringToPaperSize(const AText: string): TPaperSize;
    class function OrientationToString(AOrientation: TReportOrientation): string;
    class function StringToOrientation(const AText: string): TReportOrientation;
    class function UnitToString(AUnit: TReportUnit): string;
    class function StringToUnit(const AText: string): TReportUnit;
    class function PaperSizeToQRPaperSize(APaperSize: TPaperSize): TQRPaperSize;
    class function QRPaperSizeToPaperSize(AQRPaperSize: TQRPaperSize): TPaperSize;
    property MainTitle: string read GetMainTitle write SetMainTitle;
    property SubTitle: string read GetSubTitle write SetSubTitle;
    property PaperSize: TPaperSize read GetPaperSize write SetPaperSize;
    property PaperWidth: Integer read GetPaperWidth write SetPaperWidth;
    property PaperLength: Integer read GetPaperLength write SetPaperLength;
    property PrinterOrientation: TReportOrientation read GetOrientation write SetOrientation;
    property PageTopMargin: Integer index 0 read GetMargin write SetMargin;
    property PageBottomMargin: Integer index 1 read GetMargin write SetMargin;
    property PageLeftMargin: Integer index 2 read GetMargin write SetMargin;
    property PageRightMargin: Integer index 3 read GetMargin write SetMargin;
    property PageNumberPos: TPageNumberPos read GetPageNumberPos write SetPageNumberPos;
  end;

{ Shows the single page-setup dialog with ASetup; on OK takes back title, paper, orientation,
  margins and page-number place. }
function EditReportSetup(var ASetup: TReportSetup): Boolean;

var
  frmPrintSetup: TfrmPrintSetup;

implementation

uses
  p_DBGrd;

{$R *.dfm}

procedure TfrmPrintSetup.FormCreate(Sender: TObject);
var
  P: TPaperSize;
  N: TPageNumberPos;
begin
  FCustomWidth := PaperWidths[psA4];
  FCustomLength := PaperLengths[psA4];
  cbbPaperSize.Items.Clear;
  for P := Low(TPaperSize) to High(TPaperSize) do
    cbbPaperSize.Items.Add(ChnPaperSize[P]);
  cbbPageNumberPos.Items.Clear;
  for N := ppTopLeft to ppBottomRight do
    cbbPageNumberPos.Items.Add(ChnPageNumberPos[N]);
  ApplyDefaults;
end;

procedure TfrmPrintSetup.ApplyDefaults;
begin
  MainTitle := sDefaultMainTitle;
  PaperSize := psA4;
  PrinterOrientation := roPortrait;
  ShowPaperDimensions;
  PageTopMargin := DefaultMargin;
  PageBottomMargin := DefaultMargin;
  PageLeftMargin := DefaultMargin;
  PageRightMargin := DefaultMargin;
  PageNumberPos := ppBottomMiddle;
  pbPreview.Invalidate;
end;

procedure TfrmPrintSetup.ShowPaperDimensions;
var
  W, L: Integer;
begin
  PaperDimensions(PaperSize, PrinterOrientation, FCustomWidth, FCustomLength, W, L);
  sedtWidth.Value := W;
  sedtLength.Value := L;
  pbPreview.Invalidate;
end;

procedure TfrmPrintSetup.cbbPaperSizeChange(Sender: TObject);
begin
  ShowPaperDimensions;
end;

procedure TfrmPrintSetup.cbbPaperSizeDropDown(Sender: TObject);
begin
  if PaperSize = psCustom then
  begin
    FCustomWidth := sedtWidth.Value;
    FCustomLength := sedtLength.Value;
  end;
end;

procedure TfrmPrintSetup.rbOrientationClick(Sender: TObject);
begin
  imgPortrait.Visible := rbPortrait.Checked;
  imgLandscape.Visible := rbLandscape.Checked;
  ShowPaperDimensions;
end;

procedure TfrmPrintSetup.MarginChange(Sender: TObject);
begin
  pbPreview.Invalidate;
end;

procedure TfrmPrintSetup.chkPageNumberClick(Sender: TObject);
begin
  cbbPageNumberPos.Enabled := chkPageNumber.Checked;
  pbPreview.Invalidate;
end;

procedure TfrmPrintSetup.btnDefaultClick(Sender: TObject);
begin
  ApplyDefaults;
end;

procedure TfrmPrintSetup.pbPreviewPaint(Sender: TObject);
var
  Scale: Double;
  PageRect, Printed: TRect;
  W, L, X, Y: Integer;
begin
  W := sedtWidth.Value;
  L := sedtLength.Value;
  if (W <= 0) or (L <= 0) then
    Exit;
  Scale := (pbPreview.Height - 8) / L;
  if W * Scale > pbPreview.Width - 8 then
    Scale := (pbPreview.Width - 8) / W;
  X := (pbPreview.Width - Round(W * Scale)) div 2;
  Y := (pbPreview.Height - Round(L * Scale)) div 2;
  PageRect := Rect(X, Y, X + Round(W * Scale), Y + Round(L * Scale));
  with pbPreview.Canvas do
  begin
    Brush.Color := clWhite;
    Pen.Color := clBlack;
    Rectangle(PageRect);
    Printed := Rect(PageRect.Left + Round(PageLeftMargin * Scale),
      PageRect.Top + Round(PageTopMargin * Scale),
      PageRect.Right - Round(PageRightMargin * Scale),
      PageRect.Bottom - Round(PageBottomMargin * Scale));
    Pen.Style := psDot;
    Rectangle(Printed);
    Pen.Style := psSolid;
    if PageNumberPos <> ppNone then
    begin
      case PageNumberPos of
        ppTopLeft, ppBottomLeft: X := Printed.Left + 2;
        ppTopRight, ppBottomRight: X := Printed.Right - 6;
      else
        X := (Printed.Left + Printed.Right) div 2 - 2;
      end;
      if PageNumberPos in [ppTopLeft, ppTopMiddle, ppTopRight] then
        Y := Printed.Top + 2
      else
        Y := Printed.Bottom - 6;
      Brush.Color := clBlack;
      Rectangle(X, Y, X + 4, Y + 4);
    end;
  end;
end;

function TfrmPrintSetup.GetMainTitle: string;
begin
  Result := edtMainTitle.Text;
end;

procedure TfrmPrintSetup.SetMainTitle(const Value: string);
begin
  edtMainTitle.Text := Value;
end;

function TfrmPrintSetup.GetSubTitle: string;
begin
  Result := edtSubTitle.Text;
end;

procedure TfrmPrintSetup.SetSubTitle(const Value: string);
begin
  edtSubTitle.Text := Value;
end;

function TfrmPrintSetup.GetPaperSize: TPaperSize;
begin
  Result := CaptionToPaperSize(cbbPaperSize.Text);
end;

procedure TfrmPrintSetup.SetPaperSize(const Value: TPaperSize);
var
  I: Integer;
begin
  I := cbbPaperSize.Items.IndexOf(ChnPaperSize[Value]);
  if I < 0 then
    I := 0;
  cbbPaperSize.ItemIndex := I;
  ShowPaperDimensions;
end;

function TfrmPrintSetup.GetPaperWidth: Integer;
begin
  Result := sedtWidth.Value;
end;

procedure TfrmPrintSetup.SetPaperWidth(const Value: Integer);
begin
  sedtWidth.Value := Value;
  if PaperSize = psCustom then
    FCustomWidth := Value;
end;

function TfrmPrintSetup.GetPaperLength: Integer;
begin
  Result := sedtLength.Value;
end;

procedure TfrmPrintSetup.SetPaperLength(const Value: Integer);
begin
  sedtLength.Value := Value;
  if PaperSize = psCustom then
    FCustomLength := Value;
end;

function TfrmPrintSetup.GetOrientation: TReportOrientation;
begin
  if rbLandscape.Checked then
    Result := roLandscape
  else
    Result := roPortrait;
end;

procedure TfrmPrintSetup.SetOrientation(const Value: TReportOrientation);
begin
  rbPortrait.Checked := Value = roPortrait;
  rbLandscape.Checked := Value = roLandscape;
  imgPortrait.Visible := rbPortrait.Checked;
  imgLandscape.Visible := rbLandscape.Checked;
end;

function TfrmPrintSetup.GetMargin(const Index: Integer): Integer;
begin
  case Index of
    0: Result := sedtTop.Value;
    1: Result := sedtBottom.Value;
    2: Result := sedtLeft.Value;
  else
    Result := sedtRight.Value;
  end;
end;

procedure TfrmPrintSetup.SetMargin(const Index: Integer; const Value: Integer);
begin
  case Index of
    0: sedtTop.Value := Value;
    1: sedtBottom.Value := Value;
    2: sedtLeft.Value := Value;
  else
    sedtRight.Value := Value;
  end;
end;

function TfrmPrintSetup.GetPageNumberPos: TPageNumberPos;
begin
  if not chkPageNumber.Checked or (cbbPageNumberPos.ItemIndex < 0) then
    Result := ppNone
  else
    Result := TPageNumberPos(cbbPageNumberPos.ItemIndex + 1);
end;

procedure TfrmPrintSetup.SetPageNumberPos(const Value: TPageNumberPos);
begin
  chkPageNumber.Checked := Value <> ppNone;
  cbbPageNumberPos.Enabled := Value <> ppNone;
  if Value <> ppNone then
    cbbPageNumberPos.ItemIndex := Ord(Value) - 1;
end;

function TfrmPrintSetup.GetChnPaperSize: string;
begin
  Result := ChnPaperSize[PaperSize];
end;

class function TfrmPrintSetup.PaperSizeToString(APaperSize: TPaperSize): string;
begin
  Result := uReportSetup.PaperSizeToString(APaperSize);
end;

class function TfrmPrintSetup.StringToPaperSize(const AText: string): TPaperSize;
begin
  Result := uReportSetup.StringToPaperSize(AText);
end;

class function TfrmPrintSetup.OrientationToString(AOrientation: TReportOrientation): string;
begin
  Result := uReportSetup.OrientationToString(AOrientation);
end;

class function TfrmPrintSetup.StringToOrientation(const AText: string): TReportOrientation;
begin
  Result := uReportSetup.StringToOrientation(AText);
end;

class function TfrmPrintSetup.UnitToString(AUnit: TReportUnit): string;
begin
  Result := uReportSetup.UnitToString(AUnit);
end;

class function TfrmPrintSetup.StringToUnit(const AText: string): TReportUnit;
begin
  Result := uReportSetup.StringToUnit(AText);
end;

class function TfrmPrintSetup.PaperSizeToQRPaperSize(APaperSize: TPaperSize): TQRPaperSize;
begin
  Result := p_DBGrd.PaperSizeToQRPaperSize(APaperSize);
end;

class function TfrmPrintSetup.QRPaperSizeToPaperSize(AQRPaperSize: TQRPaperSize): TPaperSize;
begin
  Result := p_DBGrd.QRPaperSizeToPaperSize(AQRPaperSize);
end;

function EditReportSetup(var ASetup: TReportSetup): Boolean;
begin
  if frmPrintSetup = nil then
    frmPrintSetup := TfrmPrintSetup.Create(Application);
  with frmPrintSetup do
  begin
    MainTitle := ASetup.ReportTitle;
    PaperSize := ASetup.PaperSize;
    PrinterOrientation := ASetup.PrintOrientation;
    PaperWidth := ASetup.PaperWidth;
    PaperLength := ASetup.PaperLength;
    PageTopMargin := ASetup.TopMargin;
    PageBottomMargin := ASetup.BottomMargin;
    PageLeftMargin := ASetup.LeftMargin;
    PageRightMargin := ASetup.RightMargin;
    PageNumberPos := ASetup.PageNumberPos;
    Result := ShowModal = mrOk;
    if not Result then
      Exit;
    ASetup.ReportTitle := MainTitle;
    ASetup.PaperSize := PaperSize;
    ASetup.PaperWidth := PaperWidth;
    ASetup.PaperLength := PaperLength;
    ASetup.PrintOrientation := PrinterOrientation;
    ASetup.TopMargin := PageTopMargin;
    ASetup.BottomMargin := PageBottomMargin;
    ASetup.LeftMargin := PageLeftMargin;
    ASetup.RightMargin := PageRightMargin;
    ASetup.PageNumberPos := PageNumberPos;
  end;
end;

end.
