{ Stand-in for the database-kind dialog: it keeps the kind it was given. }
unit untSelectDbTypeDlg;

{$mode delphi}{$H+}

interface

uses
  Classes, Controls, uDBType;

type
  TfrmSelectDbTypeDlg = class(TComponent)
  private
    FCurrentDBType: TDatabaseType;
  public
    function ShowModal: Integer;
    property CurrentDBType: TDatabaseType read FCurrentDBType write FCurrentDBType;
  end;

var
  frmSelectDbTypeDlg: TfrmSelectDbTypeDlg;

implementation

function TfrmSelectDbTypeDlg.ShowModal: Integer;
begin
  Result := mrCancel;
end;

end.
