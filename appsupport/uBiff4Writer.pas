{ A worksheet in the BIFF4 format of Excel 4, written record by record from a data set: code page
  (GB2312, 936), palette, fonts, number formats, cell formats, one column width per exported
  field, a header row of display labels and one row per record. A worksheet holds at most 16384
  rows, so the header and 16383 records. }
unit uBiff4Writer;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes, DB;

const
  Biff4MaxRows = 16384;
  Biff4MaxTextBytes = 255;
  Biff4CodePageGB2312 = 936;
  sTooManyRows = '数据共有 %d 行,超出了 Excel 工作表的 %d 行上限.';
  sExportCanceled = '数据导出已取消.';

type
  TBiff4Font = record
    Name: string;
    Size: Integer;
    Bold, Italic, Underline, StrikeOut: Boolean;
  end;

  { Called after each record; setting ACancel stops the export after that record. }
  TBiff4ProgressEvent = procedure(ADone, ATotal: Integer; var ACancel: Boolean) of object;

  TBiff4Writer = class(TObject)
  private
    FStream: TStream;
    FTitleFont, FHeaderFont, FDataFont: TBiff4Font;
    FPalette: array of LongWord;
    FLastError: string;
    FOnProgress: TBiff4ProgressEvent;
    procedure WriteRecord(AId: Word; const AData: string);
    procedure WriteFont(const AFont: TBiff4Font);
    procedure WriteFormat(AIndex: Word; const AText: string);
    procedure WriteXF(AFont, AFormat: Byte; AStyle: Boolean);
    procedure WriteText(ARow, ACol: Word; const AText: string; AXF: Word);
    procedure WriteNumber(ARow, ACol: Word; AValue: Double);
    procedure WriteInteger(ARow, ACol: Word; AValue: Int64);
  public
    constructor Create;
    procedure SetPalette(const AColours: array of LongWord);
    { Writes the visible fields of AFields (all fields of the data set when nil) of every record
      from the first. False with LastError when the rows do not fit, the export was cancelled or
      the stream failed. The data set's position is restored. }
    function WriteDataSet(AStream: TStream; ADataSet: TDataSet; AFields: TList = nil): Boolean;
    { Writes to a file through a temporary file, so that a failed export leaves no partial file
      and an existing one whole. }
    function WriteFile(const AFileName: string; ADataSet: TDataSet; AFields: TList = nil): Boolean;
    property TitleFont: TBiff4Font read FTitleFont write FTitleFont;
    property HeaderFont: TBiff4Font read FHeaderFont write FHeaderFont;
    property DataFont: TBiff4Font read FDataFont write FDataFont;
    property LastError: string read FLastError;
    property OnProgress: TBiff4ProgressEvent read FOnProgress write FOnProgress;
  end;

{ At most AMaxBytes bytes of a GB2312 text, never ending inside a two-byte character. }
function CutGB2312(const AText: string; AMaxBytes: Integer): string;
function DefaultBiff4Font: TBiff4Font;

implementation

const
  RecBOF = $0409;
  RecEOF = $000A;
  RecCodePage = $0042;
  RecPalette = $0092;
  RecFont = $0231;
  RecFormat = $041E;
  RecXF = $0443;
  RecColInfo = $007D;
  RecDimensions = $0200;
  RecLabel = $0204;
  RecNumber = $0203;
  RecRK = $027E;
  { Cell formats written below: 0 style, 1 data, 2 header, 3 numbers with places. }
  XFData = 1;
  XFHeader = 2;
  XFNumber = 3;

function W16(V: Word): string;
begin
  Result := Chr(V and $FF) + Chr(V shr 8);
end;

function W32(V: LongWord): string;
begin
  Result := W16(V and $FFFF) + W16(V shr 16);
end;

function CutGB2312(const AText: string; AMaxBytes: Integer): string;
var
  I: Integer;
begin
  if Length(AText) <= AMaxBytes then
  begin
    Result := AText;
    Exit;
  end;
  I := 1;
  while I <= AMaxBytes do
  begin
    if (Ord(AText[I]) >= $81) and (I < Length(AText)) then
    begin
      if I + 1 > AMaxBytes then
        Break;
      Inc(I, 2);
    end
    else
      Inc(I);
  end;
  Result := Copy(AText, 1, I - 1);
end;

function DefaultBiff4Font: TBiff4Font;
begin
  Result.Name := '宋体';
  Result.Size := 9;
  Result.Bold := False;
  Result.Italic := False;
  Result.Underline := False;
  Result.StrikeOut := False;
end;

constructor TBiff4Writer.Create;
begin
  inherited Create;
  FTitleFont := DefaultBiff4Font;
  FTitleFont.Bold := True;
  FHeaderFont := DefaultBiff4Font;
  FHeaderFont.Bold := True;
  FDataFont := DefaultBiff4Font;
  { Button face, window, frame and text, as Windows draws them by default. }
  SetPalette([$C0C0C0, $FFFFFF, $000000, $000000]);
end;

procedure TBiff4Writer.SetPalette(const AColours: array of LongWord);
var
  I: Integer;
begin
  SetLength(FPalette, Length(AColours));
  for I := 0 to High(AColours) do
    FPalette[I] := AColours[I];
end;

procedure TBiff4Writer.WriteRecord(AId: Word; const AData: string);
var
  Head: string;
begin
  Head := W16(AId) + W16(Length(AData));
  FStream.WriteBuffer(Head[1], Length(Head));
  if AData <> '' then
    FStream.WriteBuffer(AData[1], Length(AData));
end;

procedure TBiff4Writer.WriteFont(const AFont: TBiff4Font);
var
  Flags: Word;
  Name: string;
begin
  Flags := 0;
  if AFont.Bold then
    Flags := Flags or 1;
  if AFont.Italic then
    Flags := Flags or 2;
  if AFont.Underline then
    Flags := Flags or 4;
  if AFont.StrikeOut then
    Flags := Flags or 8;
  Name := CutGB2312(AFont.Name, 255);
  WriteRecord(RecFont, W16(AFont.Size * 20) + W16(Flags) + W16($7FFF) + Chr(Length(Name)) + Name);
end;

procedure TBiff4Writer.WriteFormat(AIndex: Word; const AText: string);
begin
  WriteRecord(RecFormat, W16(AIndex) + Chr(Length(AText)) + AText);
end;

procedure TBiff4Writer.WriteXF(AFont, AFormat: Byte; AStyle: Boolean);
var
  TypeProt: Word;
begin
  { Font, format, type and protection, parent, alignment, colours, borders. }
  if AStyle then
    TypeProt := $FFF5
  else
    TypeProt := $0001;
  WriteRecord(RecXF, Chr(AFont) + Chr(AFormat) + W16(TypeProt) + W16($0000) + W16($20C0) +
    W16($0000) + W16($0000));
end;

procedure TBiff4Writer.WriteText(ARow, ACol: Word; const AText: string; AXF: Word);
var
  Text: string;
begin
  Text := CutGB2312(AText, Biff4MaxTextBytes);
  WriteRecord(RecLabel, W16(ARow) + W16(ACol) + W16(AXF) + W16(Length(Text)) + Text);
end;

procedure TBiff4Writer.WriteNumber(ARow, ACol: Word; AValue: Double);
var
  Bytes: string;
begin
  SetLength(Bytes, 8);
  Move(AValue, Bytes[1], 8);
  WriteRecord(RecNumber, W16(ARow) + W16(ACol) + W16(XFNumber) + Bytes);
end;

procedure TBiff4Writer.WriteInteger(ARow, ACol: Word; AValue: Int64);
begin
  { An RK value holds a 30-bit integer; larger ones go as doubles. }
  if (AValue >= -536870912) and (AValue <= 536870911) then
    WriteRecord(RecRK, W16(ARow) + W16(ACol) + W16(XFData) +
      W32((LongWord(AValue) shl 2) or 2))
  else
    WriteNumber(ARow, ACol, AValue);
end;

function IsExported(AField: TField): Boolean;
begin
  Result := AField.Visible;
end;

function TBiff4Writer.WriteDataSet(AStream: TStream; ADataSet: TDataSet; AFields: TList): Boolean;
var
  Fields: TList;
  I, Width, Row, Total: Integer;
  Field: TField;
  Mark: TBookmark;
  Cancel: Boolean;
  S: string;
begin
  Result := False;
  FLastError := '';
  FStream := AStream;
  Fields := TList.Create;
  try
    if AFields <> nil then
      Fields.Assign(AFields)
    else
      for I := 0 to ADataSet.FieldCount - 1 do
        if IsExported(ADataSet.Fields[I]) then
          Fields.Add(ADataSet.Fields[I]);
    Total := ADataSet.RecordCount;
    if Total + 1 > Biff4MaxRows then
    begin
      FLastError := Format(sTooManyRows, [Total, Biff4MaxRows - 1]);
      Exit;
    end;
    WriteRecord(RecBOF, W16(0) + W16($0010) + W16(0));
    WriteRecord(RecCodePage, W16(Biff4CodePageGB2312));
    if Length(FPalette) > 0 then
    begin
      S := W16(Length(FPalette));
      for I := 0 to High(FPalette) do
        S := S + W32(FPalette[I]);
      WriteRecord(RecPalette, S);
    end;
    WriteFont(FTitleFont);
    WriteFont(FHeaderFont);
    WriteFont(FDataFont);
    WriteFont(FDataFont);
    WriteFormat(0, 'General');
    WriteFormat(1, '0');
    WriteFormat(2, '#,##0.####');
    WriteXF(0, 0, True);
    WriteXF(2, 0, False);
    WriteXF(1, 0, False);
    WriteXF(2, 2, False);
    for I := 0 to Fields.Count - 1 do
    begin
      Field := TField(Fields[I]);
      Width := Field.DisplayWidth;
      if Length(Field.DisplayLabel) > Width then
        Width := Length(Field.DisplayLabel);
      WriteRecord(RecColInfo, W16(I) + W16(I) + W16(Width * 230) + W16(XFData) + W16(0) +
        W16(0));
    end;
    WriteRecord(RecDimensions, W16(0) + W16(Total + 1) + W16(0) + W16(Fields.Count) + W16(0));
    for I := 0 to Fields.Count - 1 do
      WriteText(0, I, TField(Fields[I]).DisplayLabel, XFHeader);

    ADataSet.DisableControls;
    Mark := ADataSet.GetBookmark;
    try
      ADataSet.First;
      { Rows are counted here: a record number may jump or repeat on filtered or sorted sets. }
      Row := 0;
      Cancel := False;
      while not ADataSet.Eof do
      begin
        Inc(Row);
        if Row >= Biff4MaxRows then
        begin
          FLastError := Format(sTooManyRows, [Row, Biff4MaxRows - 1]);
          Exit;
        end;
        for I := 0 to Fields.Count - 1 do
        begin
          Field := TField(Fields[I]);
          case Field.DataType of
            ftFloat, ftCurrency, ftBCD, ftFMTBcd:
              if Field.IsNull then
                WriteNumber(Row, I, 0)
              else
                WriteNumber(Row, I, Field.AsFloat);
            ftSmallint, ftInteger, ftWord, ftAutoInc, ftLargeint:
              if Field.IsNull then
                WriteInteger(Row, I, 0)
              else
                WriteInteger(Row, I, Field.{$IFDEF FPC}AsLargeInt{$ELSE}AsInteger{$ENDIF});
            ftMemo, ftFmtMemo:
              WriteText(Row, I, Field.AsString, XFData);
          else
            if Field.IsNull then
              WriteText(Row, I, '', XFData)
            else
              WriteText(Row, I, Field.DisplayText, XFData);
          end;
        end;
        if Assigned(FOnProgress) then
          FOnProgress(Row, Total, Cancel);
        if Cancel then
        begin
          FLastError := sExportCanceled;
          Exit;
        end;
        ADataSet.Next;
      end;
      WriteRecord(RecEOF, '');
      Result := True;
    finally
      if ADataSet.BookmarkValid(Mark) then
        ADataSet.GotoBookmark(Mark);
      ADataSet.FreeBookmark(Mark);
      ADataSet.EnableControls;
    end;
  finally
    Fields.Free;
    FStream := nil;
  end;
end;

function TBiff4Writer.WriteFile(const AFileName: string; ADataSet: TDataSet; AFields: TList): Boolean;
var
  Temp: string;
  F: TFileStream;
begin
  Result := False;
  Temp := AFileName + '.part';
  try
    F := TFileStream.Create(Temp, fmCreate);
    try
      Result := WriteDataSet(F, ADataSet, AFields);
    finally
      F.Free;
    end;
    if Result then
    begin
      if FileExists(AFileName) and not DeleteFile(AFileName) then
        Result := False
      else
        Result := RenameFile(Temp, AFileName);
      if not Result then
        FLastError := AFileName;
    end;
  except
    on E: Exception do
    begin
      FLastError := E.Message;
      Result := False;
    end;
  end;
  if FileExists(Temp) then
    DeleteFile(Temp);
end;

end.
