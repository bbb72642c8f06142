{ The database-kind chooser of a generated application (and of the workbench): a list of the
  kinds of uDBType. CurrentDBType proposes a kind before showing and holds the chosen one after
  OK. Every showing clears the selection and disables OK, so the kind returned is always one the
  user picked. }
unit untSelectDbTypeDlg;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Variants, Classes, Graphics, Controls, Forms, Dialogs, StdCtrls, ExtCtrls, uDBType;

type
  TfrmSelectDbTypeDlg = class(TForm)
    lblPrompt: TLabel;
    lstDBType: TListBox;
    bvl1: TBevel;
    btnOK: TButton;
    btnCancel: TButton;
    procedure FormCreate(Sender: TObject);
    procedure FormShow(Sender: TObject);
    procedure lstDBTypeClick(Sender: TObject);
    procedure lstDBTypeDblClick(Sender: TObject);
    procedure btnOKClick(Sender: TObject);
  private
    FCurrentDBType: TDatabaseType;
    procedure SetCurrentDBType(const Value: TDatabaseType);
  public
    property CurrentDBType: TDatabaseType read FCurrentDBType write SetCurrentDBType;
  end;

var
  frmSelectDbTypeDlg: TfrmSelectDbTypeDlg;

implementation

{$R *.dfm}

procedure TfrmSelectDbTypeDlg.FormCreate(Sender: TObject);
begin
  lstDBType.Items.Clear;
  GetDBTypeStrings(lstDBType.Items);
end;

procedure TfrmSelectDbTypeDlg.FormShow(Sender: TObject);
begin
  lstDBType.ItemIndex := -1;
  btnOK.Enabled := False;
end;

procedure TfrmSelectDbTypeDlg.SetCurrentDBType(const Value: TDatabaseType);
begin
  FCurrentDBType := Value;
  lstDBType.ItemIndex := lstDBType.Items.IndexOf(DBTypeToStr(Value));
end;

procedure TfrmSelectDbTypeDlg.lstDBTypeClick(Sender: TObject);
begin
  btnOK.Enabled := lstDBType.ItemIndex >= 0;
end;

procedure TfrmSelectDbTypeDlg.lstDBTypeDblClick(Sender: TObject);
begin
  if lstDBType.ItemIndex >= 0 then
    btnOKClick(Sender);
end;

procedure TfrmSelectDbTypeDlg.btnOKClick(Sender: TObject);
var
  Kind: TDatabaseType;
begin
  if (lstDBType.ItemIndex < 0) or not TryStrToDBType(lstDBType.Items[lstDBType.ItemIndex], Kind) then
    Exit;
  FCurrentDBType := Kind;
  ModalResult := mrOk;
end;

end.
