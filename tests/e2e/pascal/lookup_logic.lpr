{ Runs the lookup code of a generated data-entry form without a screen: its SetValueList, SetData
  and GetData, written by the test into lookup_logic.inc, over real combo boxes and the lookup
  object filled from the SQLite file. Argument: the database file. Prints one line per step. }
program lookup_logic;

{$mode delphi}{$H+}

uses
  {$IFDEF UNIX}cthreads,{$ENDIF}
  Interfaces, SysUtils, Classes, Variants, StdCtrls, VariantUtils, uDBType, uMultiDBSetting, uDataPersistent, DB_Classes;

type
  { Text as plain string: the generated unit's own setting of it from a variant compiles there. }
  TLookupCombo = class(TComboBox)
  private
    function GetPlainText: string;
    procedure SetPlainText(const Value: string);
  public
    property Text: string read GetPlainText write SetPlainText;
  end;

function TLookupCombo.GetPlainText: string;
begin
  Result := inherited Text;
end;

procedure TLookupCombo.SetPlainText(const Value: string);
begin
  inherited Text := Value;
end;

var
  Album: TAlbum;
  FArtist: TArtist;
  edtTitle: TEdit;
  cbbArtistId: TLookupCombo;

{$I lookup_logic.inc}

procedure Show(const Step: string);
begin
  if Album.ArtistId.IsNull then
    WriteLn(Step, ' item=', cbbArtistId.ItemIndex, ' key=null')
  else
    WriteLn(Step, ' item=', cbbArtistId.ItemIndex, ' key=', Album.ArtistId.AsString);
end;

begin
  DBSetting.RemoveDBSetting(DefaultConnName);
  DBSetting.AddDBSetting(DefaultConnName, 'Provider=SQLite;Data Source=' + ParamStr(1), SQLite);
  if not RegisterDBPool then
    Halt(1);
  edtTitle := TEdit.Create(nil);
  cbbArtistId := TLookupCombo.Create(nil);
  cbbArtistId.Style := csDropDownList;
  Album := TAlbum.Create;
  SetValueList;
  WriteLn('items ', cbbArtistId.Items.CommaText);
  { A stored key selects its own artist. }
  Album.ArtistId.Value := 2;
  SetData;
  Show('shown');
  { Picking the first artist stores its key; the blank item stores Null. }
  cbbArtistId.ItemIndex := 1;
  GetData;
  Show('picked first');
  cbbArtistId.ItemIndex := 0;
  GetData;
  Show('picked blank');
  Album.Free;
  FArtist.Free;
  cbbArtistId.Free;
  edtTitle.Free;
end.
