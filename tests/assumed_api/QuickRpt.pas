{ assumed API: a minimal stand-in for the report pack's QuickRpt unit, with only the names our
  grid report and page setup use, so that they compile under Free Pascal. Never shipped. }
unit QuickRpt;

{$mode delphi}{$H+}

interface

uses
  Classes, Graphics, Controls, ExtCtrls, DB, Printers;

type
  TQRPaperSize = (Default, Letter, LetterSmall, Tabloid, Ledger, Legal, Statement, Executive,
    A3, A4, A4Small, A5, B4, B5, Folio, Quarto, qr10X14, qr11X17, Note, Custom);
  TQRUnit = (MM, Inches, Pixels, Characters, Native);
  TQRBandType = (rbTitle, rbPageHeader, rbDetail, rbPageFooter, rbSummary, rbGroupHeader,
    rbGroupFooter, rbSubDetail, rbColumnHeader, rbOverlay, rbChild);

  TQROnNeedDataEvent = procedure(Sender: TObject; var MoreData: Boolean) of object;

  TQRPage = class(TPersistent)
  private
    FPaperSize: TQRPaperSize;
    FOrientation: TPrinterOrientation;
    FWidth, FLength, FTopMargin, FBottomMargin, FLeftMargin, FRightMargin: Extended;
  published
    property PaperSize: TQRPaperSize read FPaperSize write FPaperSize;
    property Orientation: TPrinterOrientation read FOrientation write FOrientation;
    property Width: Extended read FWidth write FWidth;
    property Length: Extended read FLength write FLength;
    property TopMargin: Extended read FTopMargin write FTopMargin;
    property BottomMargin: Extended read FBottomMargin write FBottomMargin;
    property LeftMargin: Extended read FLeftMargin write FLeftMargin;
    property RightMargin: Extended read FRightMargin write FRightMargin;
  end;

  TQRBand = class(TCustomPanel)
  private
    FBandType: TQRBandType;
  published
    property BandType: TQRBandType read FBandType write FBandType;
  end;

  TQuickRep = class;

  TQRBands = class(TPersistent)
  private
    FReport: TQuickRep;
    FBands: array[TQRBandType] of TQRBand;
    function GetHas(AType: TQRBandType): Boolean;
    procedure SetHas(AType: TQRBandType; Value: Boolean);
  public
    constructor Create(AReport: TQuickRep);
    function GetBand(AType: TQRBandType): TQRBand;
    property TitleBand: TQRBand index rbTitle read GetBand;
    property ColumnHeaderBand: TQRBand index rbColumnHeader read GetBand;
    property DetailBand: TQRBand index rbDetail read GetBand;
    property PageFooterBand: TQRBand index rbPageFooter read GetBand;
  published
    property HasTitle: Boolean index rbTitle read GetHas write SetHas;
    property HasColumnHeader: Boolean index rbColumnHeader read GetHas write SetHas;
    property HasDetail: Boolean index rbDetail read GetHas write SetHas;
    property HasPageFooter: Boolean index rbPageFooter read GetHas write SetHas;
  end;

  TQuickRep = class(TCustomPanel)
  private
    FPage: TQRPage;
    FBands: TQRBands;
    FUnits: TQRUnit;
    FDataSet: TDataSet;
    FOnNeedData: TQROnNeedDataEvent;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
    procedure Preview;
    property Bands: TQRBands read FBands;
  published
    property Page: TQRPage read FPage;
    property Units: TQRUnit read FUnits write FUnits;
    property DataSet: TDataSet read FDataSet write FDataSet;
    { Without a data set, asked before every detail band whether there is another row. }
    property OnNeedData: TQROnNeedDataEvent read FOnNeedData write FOnNeedData;
    property Font;
  end;

implementation

constructor TQRBands.Create(AReport: TQuickRep);
begin
  inherited Create;
  FReport := AReport;
end;

function TQRBands.GetBand(AType: TQRBandType): TQRBand;
begin
  Result := FBands[AType];
end;

function TQRBands.GetHas(AType: TQRBandType): Boolean;
begin
  Result := FBands[AType] <> nil;
end;

procedure TQRBands.SetHas(AType: TQRBandType; Value: Boolean);
begin
  if Value and (FBands[AType] = nil) then
  begin
    FBands[AType] := TQRBand.Create(FReport);
    FBands[AType].BandType := AType;
  end
  else if not Value and (FBands[AType] <> nil) then
  begin
    FBands[AType].Free;
    FBands[AType] := nil;
  end;
end;

constructor TQuickRep.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FPage := TQRPage.Create;
  FBands := TQRBands.Create(Self);
end;

destructor TQuickRep.Destroy;
begin
  FBands.Free;
  FPage.Free;
  inherited Destroy;
end;

procedure TQuickRep.Preview;
begin
end;

end.
