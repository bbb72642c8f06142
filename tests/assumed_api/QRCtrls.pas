{ assumed API: a minimal stand-in for the report pack's QRCtrls unit (labels, data fields, rich
  text fields, shapes and system data), only what our grid report places. Never shipped. }
unit QRCtrls;

{$mode delphi}{$H+}

interface

uses
  Classes, Graphics, Controls, StdCtrls, DB;

type
  TQRShapeType = (qrsRectangle, qrsCircle, qrsVertLine, qrsHorLine, qrsTopAndBottom,
    qrsRightAndLeft);
  TQRSysDataType = (qrsTime, qrsDate, qrsDateTime, qrsPageNumber, qrsReportTitle,
    qrsDetailCount, qrsDetailNo);
  TQRLabelOnPrintEvent = procedure(Sender: TObject; var Value: string) of object;

  TQRPrintable = class(TGraphicControl)
  private
    FAlignment: TAlignment;
    FOnPrint: TQRLabelOnPrintEvent;
  published
    property Alignment: TAlignment read FAlignment write FAlignment;
    property Font;
    property OnPrint: TQRLabelOnPrintEvent read FOnPrint write FOnPrint;
  end;

  TQRLabel = class(TQRPrintable)
  published
    property Caption;
    property AutoSize;
  end;

  TQRDBText = class(TQRPrintable)
  private
    FDataSet: TDataSet;
    FDataField: string;
    FMask: string;
  published
    property DataSet: TDataSet read FDataSet write FDataSet;
    property DataField: string read FDataField write FDataField;
    property Mask: string read FMask write FMask;
  end;

  TQRDBRichText = class(TQRPrintable)
  private
    FDataSet: TDataSet;
    FDataField: string;
  published
    property DataSet: TDataSet read FDataSet write FDataSet;
    property DataField: string read FDataField write FDataField;
  end;

  TQRShape = class(TQRPrintable)
  private
    FShape: TQRShapeType;
  published
    property Shape: TQRShapeType read FShape write FShape;
  end;

  TQRSysData = class(TQRPrintable)
  private
    FData: TQRSysDataType;
    FText: string;
  published
    property Data: TQRSysDataType read FData write FData;
    property Text: string read FText write FText;
  end;

implementation

end.
