{ The decisions of the data-entry and browse bases and the wait window: modes, the save and close
  flow, file sizes, the blob trailer, temporary names, Chinese date texts, progress and skin. }
unit input_base_test;

{$mode delphi}{$H+}

interface

uses
  SysUtils, Classes, Controls, fpcunit, testregistry, test_support, uFileStreamStore,
  untInputBase, untBrowseInputBase, untInProcess, untAppBase;

type
  TInputBaseTest = class(TTestCase)
  published
    procedure EditStates;
    procedure SaveAndCloseFlow;
    procedure FileSizes;
    procedure TrailerRoundTrip;
    procedure StreamWithoutTrailerKeepsEveryByte;
    procedure SaveRespectsFailIfExist;
    procedure TempNamesAlwaysCounted;
    procedure ChineseDateTexts;
    procedure BrowseRules;
    procedure ProgressAndSkinRules;
  end;

implementation

function StreamTail(S: TMemoryStream): string;
begin
  SetLength(Result, 4);
  Move((PChar(S.Memory) + S.Size - 4)^, Result[1], 4);
end;

procedure TInputBaseTest.EditStates;
begin
  AssertEquals('添加 客户', EditStateCaption(esNew, '客户'));
  AssertEquals('修改 客户', EditStateCaption(esEdit, '客户'));
  AssertEquals('变更 客户', EditStateCaption(esChange, '客户'));
  AssertEquals('查看', EditStateCaption(esBrowse, '客户'));
  AssertTrue(EditStateOffersNew(esNew));
  AssertFalse(EditStateOffersNew(esEdit));
  AssertFalse(EditStateOffersNew(esChange));
end;

procedure TInputBaseTest.SaveAndCloseFlow;
begin
  { New record after a save without a question when nobody asked for one. }
  AssertTrue(AfterSaveStep(esNew, True, False, True) = assNewData);
  AssertTrue(AfterSaveStep(esNew, True, True, True) = assAskThenNewData);
  AssertTrue(AfterSaveStep(esNew, False, False, True) = assShowSucc);
  AssertTrue(AfterSaveStep(esNew, False, False, False) = assNothing);
  AssertTrue(AfterSaveStep(esEdit, True, True, True) = assCloseOk);
  AssertTrue(AfterSaveStep(esChange, False, False, False) = assCloseOk);
  AssertEquals('是否保存添加的数据?', CloseQuestion(esNew, True));
  AssertEquals('是否保存修改的数据?', CloseQuestion(esEdit, True));
  AssertEquals('', CloseQuestion(esEdit, False));
  AssertEquals('', CloseQuestion(esBrowse, True));
  { One successful save makes the form answer OK, whatever came later. }
  AssertEquals(mrOk, CloseModalResult(True));
  AssertEquals(mrCancel, CloseModalResult(False));
end;

procedure TInputBaseTest.FileSizes;
const
  Sizes: array[0..6] of Int64 = (0, 1023, 1536, 1048575, 3221225472, 2199023255552, 2251799813685248);
  Texts: array[0..6] of string = ('0 B', '1023 B', '1 KB', '1023 KB', '3 GB', '2 TB', '2048 TB');
var
  I: Integer;
begin
  for I := 0 to High(Sizes) do
    AssertEquals(Texts[I], ConversionFileSize(Sizes[I]));
end;

procedure TInputBaseTest.TrailerRoundTrip;
const
  Names: array[0..2] of string = ('a.jpeg', 'a.gz', 'a.txt');
  Trailers: array[0..2] of string = ('.jpe', '.gz ', '.txt');
  Exts: array[0..2] of string = ('.jpe', '.gz', '.txt');
var
  Dir: TTempDir;
  S: TMemoryStream;
  I: Integer;
  Back: string;
begin
  Dir := TTempDir.Create;
  S := TMemoryStream.Create;
  try
    for I := 0 to High(Names) do
    begin
      WriteBytes(Dir.FileName(Names[I]), 'data'#0#1'中文');
      AssertTrue(LoadStreamFromFile(S, Dir.FileName(Names[I])));
      AssertEquals(14, S.Size);
      AssertEquals(Trailers[I], StreamTail(S));
      S.Position := 3;
      AssertEquals(Exts[I], ExtractExtNameFromStream(S));
      AssertEquals('position kept', 3, S.Position);
      Back := GetTempFileName(ExtractExtNameFromStream(S), Dir.Path);
      AssertEquals(Exts[I], ExtractFileExt(Back));
      AssertTrue(SaveStreamToFile(S, Back));
      AssertEquals('data'#0#1'中文', ReadBytes(Back));
      AssertEquals('size kept', 14, S.Size);
      AssertEquals('position kept', 3, S.Position);
    end;
    AssertFalse(LoadStreamFromFile(S, Dir.FileName('missing.txt')));
  finally
    S.Free;
    Dir.Free;
  end;
end;

procedure TInputBaseTest.StreamWithoutTrailerKeepsEveryByte;
var
  Dir: TTempDir;
  S: TMemoryStream;
  Bytes: string;
begin
  Dir := TTempDir.Create;
  S := TMemoryStream.Create;
  try
    { Blobs written by other programs end in arbitrary bytes. }
    Bytes := 'PK'#3#4'whatever tail';
    S.WriteBuffer(Bytes[1], Length(Bytes));
    AssertEquals('', ExtractExtNameFromStream(S));
    AssertTrue(SaveStreamToFile(S, Dir.FileName('out.bin')));
    AssertEquals(Bytes, ReadBytes(Dir.FileName('out.bin')));
    S.Clear;
    S.WriteBuffer('ab', 2);
    AssertEquals('shorter than a trailer', '', ExtractExtNameFromStream(S));
  finally
    S.Free;
    Dir.Free;
  end;
end;

procedure TInputBaseTest.SaveRespectsFailIfExist;
var
  Dir: TTempDir;
  S: TMemoryStream;
begin
  Dir := TTempDir.Create;
  S := TMemoryStream.Create;
  try
    WriteBytes(Dir.FileName('x.txt'), 'old');
    S.WriteBuffer('new.txt', 7);
    AssertFalse(SaveStreamToFile(S, Dir.FileName('x.txt'), True));
    AssertEquals('old', ReadBytes(Dir.FileName('x.txt')));
    AssertTrue(SaveStreamToFile(S, Dir.FileName('x.txt')));
    AssertEquals('new', ReadBytes(Dir.FileName('x.txt')));
  finally
    S.Free;
    Dir.Free;
  end;
end;

procedure TInputBaseTest.TempNamesAlwaysCounted;
var
  Dir: TTempDir;
  A, B, C: string;
begin
  Dir := TTempDir.Create;
  try
    A := GetTempFileName('', Dir.Path, 'blob');
    B := GetTempFileName('', Dir.Path, 'blob');
    C := GetTempFileName('.jpe', Dir.Path, 'blob');
    AssertEquals(Dir.FileName('blob_0'), A);
    AssertEquals('a name without extension gets the next counter', Dir.FileName('blob_1'), B);
    AssertEquals(Dir.FileName('blob_0.jpe'), C);
    AssertTrue(FileExists(A) and FileExists(B) and FileExists(C));
  finally
    Dir.Free;
  end;
end;

procedure TInputBaseTest.ChineseDateTexts;
begin
  AssertEquals('2024-03-05 08:05:06', ChineseDateTimeToStd('2024年3月5日 8时5分6秒'));
  AssertEquals('1899-12-30 14:30:00', ChineseDateTimeToStd('1899年12月30日 14小时30分钟'));
  AssertEquals('2024-01-02 00:00:00', ChineseDateTimeToStd('2024年1月2日'));
  AssertEquals('2024-01-02', ChineseDateTimeToStd('2024-01-02'));
end;

procedure TInputBaseTest.BrowseRules;
var
  Current, Total: string;
  Widths: TStringList;
  W: Integer;
begin
  RecordStatusTexts(-1, -5, Current, Total);
  AssertEquals('当前记录: 0', Current);
  AssertEquals('总记录数: 0', Total);
  AssertEquals(3, RecordToReturnTo(3, 10));
  AssertEquals('fewer rows: the last', 2, RecordToReturnTo(3, 2));
  AssertEquals('was empty', 1, RecordToReturnTo(0, 4));
  Widths := TStringList.Create;
  try
    Widths.Add('客户 名称=120');
    AssertTrue(StoredColumnWidth(Widths, '客户 名称', W));
    AssertEquals(120, W);
    AssertFalse(StoredColumnWidth(Widths, '地址', W));
    AssertFalse(StoredColumnWidth(Widths, '', W));
  finally
    Widths.Free;
  end;
end;

procedure TInputBaseTest.ProgressAndSkinRules;
begin
  AssertEquals('advances by one part', 6, NextProgressPosition(5, -1));
  AssertEquals(9, NextProgressPosition(5, 9));
  AssertEquals('正在导入 (3/10)', ProgressInfoText('正在导入', 3, 10, True));
  AssertEquals('正在导入', ProgressInfoText('正在导入', 3, 10, False));
  AssertEquals(0, ProgressMax(0, -4));
  AssertTrue(SkinChoiceOf(0, 4) = scOff);
  AssertTrue(SkinChoiceOf(4, 4) = scStored);
  AssertTrue(SkinChoiceOf(5, 4) = scCustomFile);
  AssertTrue(SkinChoiceOf(-1, 4) = scCustomFile);
end;

initialization
  RegisterTest(TInputBaseTest);
end.
