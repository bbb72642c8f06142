{ The worksheet export: a BIFF4 file read back by xlrd (values, Chinese text, column count, a long
  text cut to 255 bytes), and the clean failure at the row limit. }
unit export_test;

{$mode delphi}{$H+}

interface

uses
  SysUtils, StrUtils, Classes, DB, BufDataset, Process, fpcunit, testregistry, test_support, uBiff4Writer;

type
  TExportTest = class(TTestCase)
  private
    FDir: TTempDir;
    function NewDataSet: TBufDataset;
    function ReadBack(const AFileName: string): string;
  protected
    procedure SetUp; override;
    procedure TearDown; override;
  published
    procedure XlrdReadsTheWorksheet;
    procedure RowLimitFailsCleanly;
    procedure CutKeepsWholeCharacters;
  end;

implementation

const
  { Prints the sheet size, then one line per cell as row,col,type,value, in the sources' code
    page; a text value is preceded by its length in characters. }
  ReadScript =
    'import sys, xlrd'#10 +
    'book = xlrd.open_workbook(sys.argv[1])'#10 +
    'sheet = book.sheet_by_index(0)'#10 +
    'out = ["size %d %d %d %s" % (sheet.nrows, sheet.ncols, book.biff_version, book.encoding)]'#10 +
    'for r in range(sheet.nrows):'#10 +
    '    for c in range(sheet.ncols):'#10 +
    '        cell = sheet.cell(r, c)'#10 +
    '        v = cell.value'#10 +
    '        if cell.ctype == xlrd.XL_CELL_TEXT: v = "%d:%s" % (len(v), v)'#10 +
    '        out.append("%d,%d,%d,%s" % (r, c, cell.ctype, v))'#10 +
    'sys.stdout.buffer.write(("\n".join(out) + "\n").encode("cp936"))'#10;

procedure TExportTest.SetUp;
begin
  FDir := TTempDir.Create;
end;

procedure TExportTest.TearDown;
begin
  FDir.Free;
end;

function TExportTest.NewDataSet: TBufDataset;
begin
  Result := TBufDataset.Create(nil);
  Result.FieldDefs.Add('Id', ftInteger);
  Result.FieldDefs.Add('Name', ftString, 400);
  Result.FieldDefs.Add('Price', ftFloat);
  Result.FieldDefs.Add('Born', ftDate);
  Result.FieldDefs.Add('Hidden', ftString, 10);
  Result.CreateDataset;
  Result.FieldByName('Name').DisplayLabel := '客户 名称';
  Result.FieldByName('Hidden').Visible := False;
end;

function TExportTest.ReadBack(const AFileName: string): string;
var
  Out: string;
begin
  WriteBytes(FDir.FileName('read.py'), ReadScript);
  if not RunCommand('/usr/bin/python3', [FDir.FileName('read.py'), AFileName], Out) then
    Fail('xlrd could not read ' + AFileName + ': ' + Out);
  Result := Out;
end;

procedure TExportTest.XlrdReadsTheWorksheet;
var
  D: TBufDataset;
  W: TBiff4Writer;
  Lines: TStringList;
  Born: string;
begin
  D := NewDataSet;
  W := TBiff4Writer.Create;
  Lines := TStringList.Create;
  try
    D.AppendRecord([1, '张三 "O''Brien"', 12.5, EncodeDate(1890, 3, 4), 'x']);
    D.AppendRecord([Null, StringOfChar('x', 300), Null, Null, 'y']);
    D.AppendRecord([-70000, '中文' + DupeString('字', 200), 1234567.125, EncodeDate(2024, 2, 29), 'z']);
    D.RecNo := 2;
    AssertTrue(W.LastError, W.WriteFile(FDir.FileName('out.xls'), D));
    AssertEquals('position restored', 2, D.RecNo);
    Lines.Text := ReadBack(FDir.FileName('out.xls'));
    AssertEquals('size 4 4 40 cp936', Lines[0]);
    AssertTrue(Lines.IndexOf('0,1,1,5:客户 名称') >= 0);
    AssertTrue(Lines.IndexOf('0,0,1,2:Id') >= 0);
    AssertTrue(Lines.IndexOf('1,0,2,1.0') >= 0);
    AssertTrue(Lines.IndexOf('1,1,1,12:张三 "O''Brien"') >= 0);
    AssertTrue(Lines.IndexOf('1,2,2,12.5') >= 0);
    Born := DateToStr(EncodeDate(1890, 3, 4));
    AssertTrue('dates as their display text',
      Lines.IndexOf(Format('1,3,1,%d:%s', [Length(Born), Born])) >= 0);
    AssertTrue('null number', Lines.IndexOf('2,0,2,0.0') >= 0);
    AssertTrue('cut to 255', Lines.IndexOf('2,1,1,255:' + StringOfChar('x', 255)) >= 0);
    AssertTrue('null text', Lines.IndexOf('2,3,1,0:') >= 0);
    AssertTrue(Lines.IndexOf('3,0,2,-70000.0') >= 0);
    AssertTrue(Lines.IndexOf('3,2,2,1234567.125') >= 0);
    { 255 bytes hold "中文" and 125 whole characters, not half of the next one. }
    AssertTrue(Lines.IndexOf('3,1,1,127:中文' + DupeString('字', 125)) >= 0);
  finally
    Lines.Free;
    W.Free;
    D.Free;
  end;
end;

procedure TExportTest.RowLimitFailsCleanly;
var
  D: TBufDataset;
  W: TBiff4Writer;
  I: Integer;
begin
  D := NewDataSet;
  W := TBiff4Writer.Create;
  try
    for I := 1 to Biff4MaxRows - 1 do
      D.AppendRecord([I, 'n', 1.5, Null, '']);
    AssertTrue(W.WriteFile(FDir.FileName('full.xls'), D));
    AssertTrue(Pos('size 16384 4', ReadBack(FDir.FileName('full.xls'))) = 1);
    D.AppendRecord([0, 'one too many', 0, Null, '']);
    WriteBytes(FDir.FileName('full.xls'), 'kept');
    AssertFalse(W.WriteFile(FDir.FileName('full.xls'), D));
    AssertTrue(Pos('16383', W.LastError) > 0);
    AssertEquals('an existing file stays whole', 'kept', ReadBytes(FDir.FileName('full.xls')));
    AssertFalse(FileExists(FDir.FileName('full.xls.part')));
  finally
    W.Free;
    D.Free;
  end;
end;

procedure TExportTest.CutKeepsWholeCharacters;
begin
  AssertEquals('ab', CutGB2312('ab', 5));
  AssertEquals('a中', CutGB2312('a中文', 4));
  AssertEquals('a', CutGB2312('a中文', 2));
end;

initialization
  RegisterTest(TExportTest);
end.
