{ Printing: the page model and its stored forms, "RptLayout.ini", the grid report layout against a
  builder that records what was placed, suppressed fields, and the sort and fit rules. }
unit report_test;

{$mode delphi}{$H+}

interface

uses
  SysUtils, Classes, DB, BufDataset, fpcunit, testregistry, test_support, uReportSetup,
  uRptLayout, uGridReportLayout, GridUtils;

type
  TReportTest = class(TTestCase)
  published
    procedure PaperAndOrientation;
    procedure StoredForms;
    procedure RptLayoutRoundTrip;
    procedure NarrowColumnsPrintOnlyLinesAndTitles;
    procedure WideGridWrapsIntoLines;
    procedure PageNumberPlaces;
    procedure SuppressedFieldPrintsChangesOnly;
    procedure SortMarkers;
    procedure SortsADataSet;
  end;

  { Records what the layout placed, one line per item. }
  TRecordingBuilder = class(TGridReportBuilder)
  public
    Items: TStringList;
    Heights: array[TReportBand] of Integer;
    Width: Integer;
    FooterRemoved: Boolean;
    constructor Create(AWidth: Integer);
    destructor Destroy; override;
    function Count(const APrefix: string): Integer;
    function BandWidth: Integer; override;
    function TextHeight(const AText: string; ASize: Integer; ABold: Boolean): Integer; override;
    procedure SetBandHeight(ABand: TReportBand; AHeight: Integer); override;
    function BandHeight(ABand: TReportBand): Integer; override;
    procedure AddLabel(ABand: TReportBand; const AName, ACaption: string; X, Y, AWidth: Integer;
      AAlign: TReportAlign; ASize: Integer; ABold: Boolean); override;
    procedure AddDataField(const AFieldName: string; X, Y, AWidth: Integer; AAlign: TReportAlign;
      AKind: TReportFieldKind; const AMask: string); override;
    procedure AddLine(ABand: TReportBand; X, Y, AWidth, AHeight: Integer); override;
    procedure AddSystemField(ABand: TReportBand; APageNumber: Boolean; const AText: string;
      X, Y, AWidth: Integer; AAlign: TReportAlign); override;
    procedure RemovePageFooter; override;
  end;

implementation

const
  BandNames: array[TReportBand] of string = ('title', 'header', 'detail', 'footer');
  AlignNames: array[TReportAlign] of string = ('left', 'right', 'center');

constructor TRecordingBuilder.Create(AWidth: Integer);
begin
  inherited Create;
  Items := TStringList.Create;
  Width := AWidth;
end;

destructor TRecordingBuilder.Destroy;
begin
  Items.Free;
  inherited Destroy;
end;

function TRecordingBuilder.Count(const APrefix: string): Integer;
var
  I: Integer;
begin
  Result := 0;
  for I := 0 to Items.Count - 1 do
    if Copy(Items[I], 1, Length(APrefix)) = APrefix then
      Inc(Result);
end;

function TRecordingBuilder.BandWidth: Integer;
begin
  Result := Width;
end;

function TRecordingBuilder.TextHeight(const AText: string; ASize: Integer; ABold: Boolean): Integer;
begin
  if ASize = 0 then
    ASize := 9;
  Result := ASize + 3;
end;

procedure TRecordingBuilder.SetBandHeight(ABand: TReportBand; AHeight: Integer);
begin
  Heights[ABand] := AHeight;
end;

function TRecordingBuilder.BandHeight(ABand: TReportBand): Integer;
begin
  Result := Heights[ABand];
end;

procedure TRecordingBuilder.AddLabel(ABand: TReportBand; const AName, ACaption: string;
  X, Y, AWidth: Integer; AAlign: TReportAlign; ASize: Integer; ABold: Boolean);
begin
  Items.Add(Format('label %s %s %s %d,%d w%d %s', [BandNames[ABand], AName, ACaption, X, Y, AWidth,
    AlignNames[AAlign]]));
end;

procedure TRecordingBuilder.AddDataField(const AFieldName: string; X, Y, AWidth: Integer;
  AAlign: TReportAlign; AKind: TReportFieldKind; const AMask: string);
begin
  Items.Add(Format('field %s %d,%d w%d %s %s', [AFieldName, X, Y, AWidth, AlignNames[AAlign], AMask]));
end;

procedure TRecordingBuilder.AddLine(ABand: TReportBand; X, Y, AWidth, AHeight: Integer);
begin
  Items.Add(Format('line %s %d,%d %dx%d', [BandNames[ABand], X, Y, AWidth, AHeight]));
end;

procedure TRecordingBuilder.AddSystemField(ABand: TReportBand; APageNumber: Boolean;
  const AText: string; X, Y, AWidth: Integer; AAlign: TReportAlign);
begin
  if APageNumber then
    Items.Add(Format('page %s %s', [BandNames[ABand], AlignNames[AAlign]]))
  else
    Items.Add(Format('date %s %s %d', [BandNames[ABand], AText, Y]));
end;

procedure TRecordingBuilder.RemovePageFooter;
begin
  FooterRemoved := True;
end;

function Columns(ACount, AWidth: Integer): TGridReportColumns;
var
  I: Integer;
begin
  Result := nil;
  SetLength(Result, ACount);
  for I := 0 to ACount - 1 do
  begin
    Result[I].Caption := '列 ' + IntToStr(I);
    Result[I].FieldName := 'F' + IntToStr(I);
    Result[I].Width := AWidth;
    Result[I].Visible := True;
    Result[I].TitleAlignment := raLeft;
    Result[I].Alignment := raLeft;
    Result[I].Kind := rfText;
  end;
end;

procedure TReportTest.PaperAndOrientation;
var
  W, L: Integer;
begin
  PaperDimensions(psA4, roLandscape, 0, 0, W, L);
  AssertEquals(297, W);
  AssertEquals(210, L);
  PaperDimensions(psA4, roPortrait, 0, 0, W, L);
  AssertEquals(210, W);
  AssertEquals(297, L);
  PaperDimensions(psCustom, roLandscape, 100, 150, W, L);
  AssertEquals(100, W);
  AssertTrue('unknown caption reads as A4', CaptionToPaperSize('Letter') = psA4);
  AssertTrue(CaptionToPaperSize('自定义') = psCustom);
  AssertTrue(DefaultReportSetup('t').PageNumberPos = ppBottomMiddle);
end;

procedure TReportTest.StoredForms;
var
  U: TReportUnit;
  P: TPaperSize;
begin
  AssertTrue(StringToPaperSize('Letter') = psCustom);
  AssertTrue(StringToOrientation('landscape') = roPortrait);
  AssertTrue(StringToOrientation('Landscape') = roLandscape);
  AssertTrue(StringToUnit('cm') = ruNative);
  for U := Low(TReportUnit) to High(TReportUnit) do
    AssertTrue(StringToUnit(UnitToString(U)) = U);
  for P := Low(TPaperSize) to High(TPaperSize) do
    AssertTrue(StringToPaperSize(PaperSizeToString(P)) = P);
end;

procedure TReportTest.RptLayoutRoundTrip;
var
  Dir: TTempDir;
  Cols, Widths: TStringList;
  S, R: TReportSetup;
  Loaded: Boolean;
  FileName: string;
begin
  Dir := TTempDir.Create;
  Cols := TStringList.Create;
  Widths := TStringList.Create;
  try
    FileName := Dir.FileName(cnstRptLayoutFileName);
    Cols.Add('客户 名称=120');
    Cols.Add('Order=45');
    S := DefaultReportSetup('客户查询结果');
    S.PaperSize := psB5;
    S.PrintOrientation := roLandscape;
    S.LeftMargin := 15;
    S.PageNumberPos := ppTopRight;
    WriteRptLayout(FileName, ColumnSectionName('frmCustomer_Browse', 'grp2'),
      ReportSectionName('frmCustomer_Browse'), Cols, S);
    ReadColumnWidths(FileName, 'frmCustomer_Browse.grp2', Widths);
    AssertEquals(2, Widths.Count);
    AssertEquals('120', Widths.Values['客户 名称']);
    R := DefaultReportSetup('x');
    ReadReportSetup(FileName, 'frmCustomer_BrowseRpt', 'default', R, Loaded);
    AssertTrue(Loaded);
    AssertEquals('客户查询结果', R.ReportTitle);
    AssertTrue(R.PaperSize = psB5);
    AssertTrue(R.PrintOrientation = roLandscape);
    AssertEquals(15, R.LeftMargin);
    AssertTrue(R.PageNumberPos = ppTopRight);
    AssertTrue(Pos('PaperSize=B5', ReadBytes(FileName)) > 0);
    { Saving again erases the old keys of both sections. }
    Cols.Clear;
    Cols.Add('Order=50');
    WriteRptLayout(FileName, 'frmCustomer_Browse.grp2', 'frmCustomer_BrowseRpt', Cols, S);
    ReadColumnWidths(FileName, 'frmCustomer_Browse.grp2', Widths);
    AssertEquals(1, Widths.Count);
    ReadReportSetup(FileName, 'frmOther_BrowseRpt', '其他结果', R, Loaded);
    AssertFalse(Loaded);
    AssertEquals('其他结果', R.ReportTitle);
    AssertTrue(R.PaperSize = psA4);
    AssertEquals(10, R.TopMargin);
    AssertTrue(R.Units = ruMM);
  finally
    Widths.Free;
    Cols.Free;
    Dir.Free;
  end;
end;

procedure TReportTest.NarrowColumnsPrintOnlyLinesAndTitles;
var
  B: TRecordingBuilder;
begin
  B := TRecordingBuilder.Create(700);
  try
    LayoutGridReport(B, Columns(3, 9), '标题', '', ppNone, True, True);
    AssertEquals(0, B.Count('field'));
    AssertEquals(0, B.Count('label header'));
    AssertEquals(1, B.Count('label title'));
    AssertTrue(B.Count('line') > 0);
    AssertTrue(B.FooterRemoved);
  finally
    B.Free;
  end;
end;

procedure TReportTest.WideGridWrapsIntoLines;
var
  B: TRecordingBuilder;
  Cols: TGridReportColumns;
  Right: Integer;
begin
  B := TRecordingBuilder.Create(718);
  try
    Cols := Columns(30, 100);
    Cols[1].Kind := rfInteger;
    Cols[2].Kind := rfFloat;
    Right := LayoutGridReport(B, Cols, '主标题', '副标题', ppBottomMiddle, True, True);
    AssertEquals(30, B.Count('field'));
    AssertTrue(B.Items.IndexOf('label header Col0 列 0 10,2 w100 left') >= 0);
    AssertTrue(B.Items.IndexOf('label header Col1 列 1 115,2 w100 left') >= 0);
    AssertTrue('integers right aligned', B.Items.IndexOf('field F1 115,2 w100 right ') >= 0);
    AssertTrue(B.Items.IndexOf('field F2 220,2 w100 left #,##0.####') >= 0);
    { Six columns fit into 718 pixels; the seventh starts a new line 16 pixels lower. }
    AssertTrue(B.Items.IndexOf('label header Col6 列 6 10,18 w100 left') >= 0);
    AssertEquals(5 * 16 + 2, B.Heights[bandDetail]);
    AssertEquals(B.Heights[bandDetail], B.Heights[bandColumnHeader]);
    AssertEquals(10 + 6 * 105 - 5 + 3, Right);
    AssertTrue(B.Items.IndexOf(Format('line detail 0,%d %dx1', [B.Heights[bandDetail] - 1, Right])) >= 0);
    AssertTrue(B.Items.IndexOf('date title 打印日期:  42') >= 0);
    AssertEquals(18 + 12 + 12 + 12 + 10, B.Heights[bandTitle]);
    AssertTrue(B.Items.IndexOf('page footer center') >= 0);
  finally
    B.Free;
  end;
end;

procedure TReportTest.PageNumberPlaces;
const
  Places: array[ppTopLeft..ppBottomRight] of string = ('page title left', 'page title center',
    'page title right', 'page footer left', 'page footer center', 'page footer right');
var
  P: TPageNumberPos;
  B: TRecordingBuilder;
begin
  for P := ppTopLeft to ppBottomRight do
  begin
    B := TRecordingBuilder.Create(500);
    try
      LayoutGridReport(B, Columns(2, 50), '', '', P, False, False);
      AssertTrue(Places[P], B.Items.IndexOf(Places[P]) >= 0);
      AssertFalse(B.FooterRemoved);
      AssertEquals('no grid lines but the header rule', 1, B.Count('line'));
    finally
      B.Free;
    end;
  end;
end;

procedure TReportTest.SuppressedFieldPrintsChangesOnly;
const
  Values: array[0..4] of string = ('a', 'a', 'b', 'b', 'a');
  Printed: array[0..4] of string = ('a', '', 'b', '', 'a');
var
  S: TSuppressedFields;
  I: Integer;
begin
  S := TSuppressedFields.Create;
  try
    S.Add('Name');
    for I := 0 to High(Values) do
    begin
      AssertEquals(Printed[I], S.TextToPrint('NAME', Values[I]));
      AssertEquals('other fields print always', Values[I], S.TextToPrint('City', Values[I]));
    end;
  finally
    S.Free;
  end;
end;

procedure TReportTest.SortMarkers;
begin
  AssertTrue(NextSortDirection('姓名') = sdAscending);
  AssertTrue(NextSortDirection('姓名  △') = sdDescending);
  AssertTrue(NextSortDirection('姓名  ▽') = sdAscending);
  AssertEquals('姓名  ▽', TitleWithMarker('姓名  △', sdDescending));
  AssertEquals('姓名', StripSortMarker('姓名  ▽'));
  AssertEquals('[Order Date] DESC', SortText('Order Date', sdDescending));
  AssertEquals('Name ASC', SortText('Name', sdAscending));
  AssertFalse(CanSortFieldType(ftMemo));
  AssertFalse(CanSortFieldType(ftBoolean));
  AssertTrue(CanSortFieldType(ftDateTime));
  AssertTrue(CompareCellTexts('10', '9', True) > 0);
  AssertTrue(CompareCellTexts('10', '9', False) < 0);
end;

procedure TReportTest.SortsADataSet;
var
  D: TBufDataset;
  Order: string;
  I: Integer;
begin
  D := TBufDataset.Create(nil);
  try
    D.FieldDefs.Add('Name', ftString, 20);
    D.CreateDataset;
    for I := 0 to 3 do
    begin
      D.Append;
      D.FieldByName('Name').AsString := Chr(Ord('b') + (I * 2) mod 4) + IntToStr(I);
      D.Post;
    end;
    AssertTrue(ApplyDataSetSort(D, 'Name', sdDescending));
    Order := '';
    D.First;
    while not D.Eof do
    begin
      Order := Order + D.FieldByName('Name').AsString + ' ';
      D.Next;
    end;
    AssertEquals('d3 d1 b2 b0 ', Order);
    AssertTrue(ApplyDataSetSort(D, 'Name', sdAscending));
    D.First;
    AssertEquals('b0', D.FieldByName('Name').AsString);
  finally
    D.Free;
  end;
end;

initialization
  RegisterTest(TReportTest);
end.
