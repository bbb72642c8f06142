{ The small XML document: layout written, documents read back, names escaped like the
  workbench does, and malformed text refused. }
unit xml_test;

{$mode delphi}{$H+}

interface

uses
  SysUtils, Classes, fpcunit, testregistry, uSimpleXML;

type
  TXmlTest = class(TTestCase)
  published
    procedure NameEscapes;
    procedure ReadsAndWritesLayout;
    procedure MalformedTextIsRefused;
  end;

implementation

procedure TXmlTest.NameEscapes;
const
  Cases: array[0..7, 0..1] of string = (
    ('Sales', 'Sales'),
    ('My DB', 'My_x0020_DB'),
    ('2nd', '_x0032_nd'),
    ('a:b#c', 'a_x003A_b_x0023_c'),
    ('_x0041_', '_x005F_x0041_'),
    ('', '_x_'),
    ('_x_', '_x005F_x_x005F_'),
    ('x.y-z_1', 'x.y-z_1'));
var
  I: Integer;
begin
  for I := Low(Cases) to High(Cases) do
  begin
    AssertEquals('encode "' + Cases[I, 0] + '"', Cases[I, 1], EncodeXmlName(Cases[I, 0]));
    AssertEquals('decode "' + Cases[I, 1] + '"', Cases[I, 0], DecodeXmlName(Cases[I, 1]));
  end;
end;

procedure TXmlTest.ReadsAndWritesLayout;
const
  Source =
    #$EF#$BB#$BF'<?xml version="1.0" encoding="UTF-8"?>'#10'<!-- note -->'#10 +
    '<Root a=''1 &amp; 2'' B="&lt;&quot;&apos;&gt;&#9;&#x41;">'#10 +
    '  <Item_x0020_One/>'#10'  <item><![CDATA[<raw>]]></item>'#10 +
    '  <Empty></Empty>'#10'</Root>';
  Expected =
    '<?xml version="1.0" encoding="GB2312"?>'#13#10 +
    '<Root a="1 &amp; 2" B="&lt;&quot;&apos;&gt;&#9;A">'#13#10 +
    '  <Item_x0020_One/>'#13#10 +
    '  <item>&lt;raw&gt;</item>'#13#10 +
    '  <Empty/>'#13#10 +
    '</Root>'#13#10;
var
  Doc: TXmlDocument;
begin
  Doc := TXmlDocument.Create;
  try
    Doc.LoadFromString(Source);
    AssertEquals('1 & 2', Doc.Root.AttributeValue('A'));
    AssertEquals('<"''>'#9'A', Doc.Root.AttributeValue('b'));
    AssertEquals('Item One', Doc.Root[0].Name);
    AssertTrue(Doc.Root.FindChild('ITEM') = Doc.Root[1]);
    AssertEquals('<raw>', Doc.Root[1].Text);
    AssertEquals('fallback', Doc.Root.AttributeValue('c', 'fallback'));
    Doc.Root.SetAttribute('A', '1 & 2');
    AssertEquals(Expected, Doc.SaveToString);
    Doc.LoadFromString(Doc.SaveToString);
    AssertEquals('written text reads back the same', Expected, Doc.SaveToString);
  finally
    Doc.Free;
  end;
end;

procedure TXmlTest.MalformedTextIsRefused;
const
  Cases: array[0..6, 0..1] of string = (
    ('<a><b></a>', '</a> closes <b>'),
    ('<a x="1>', 'unterminated value'),
    ('<a x=1/>', 'quoted value expected'),
    ('<a/><b/>', 'a second root element'),
    ('<a>&bogus;</a>', 'unknown entity'),
    ('<a>'#10'<b>', 'line 2'),
    ('text', 'text outside the root element'));
var
  Doc: TXmlDocument;
  I: Integer;
  Msg: string;
begin
  Doc := TXmlDocument.Create;
  try
    Doc.ResetRoot('Kept');
    for I := Low(Cases) to High(Cases) do
    begin
      Msg := '';
      try
        Doc.LoadFromString(Cases[I, 0]);
      except
        on E: EXmlError do Msg := E.Message;
      end;
      AssertTrue(Cases[I, 0] + ' gave "' + Msg + '"', Pos(Cases[I, 1], Msg) > 0);
      AssertEquals('a failed parse keeps the document', 'Kept', Doc.Root.Name);
    end;
  finally
    Doc.Free;
  end;
end;

initialization
  RegisterTest(TXmlTest);
end.
