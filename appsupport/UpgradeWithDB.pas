{ The upgrade through the database that the generated main form asks about (TUpgradeWithDB with
  ADOConn and ModuleName; NeedToUpgrade). Without an upgrade server nothing is ever due: the
  answer is "no upgrade", with the reason in LastMessage. Nothing is downloaded or run. }
unit UpgradeWithDB;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes, ADODB, uAutoCheckNewVersion;

type
  TUpgradeWithDB = class(TObject)
  private
    FADOConn: TADOConnection;
    FModuleName: string;
    FLastMessage: string;
  public
    function NeedToUpgrade: Boolean;
    property ADOConn: TADOConnection read FADOConn write FADOConn;
    property ModuleName: string read FModuleName write FModuleName;
    property LastMessage: string read FLastMessage;
  end;

implementation

function TUpgradeWithDB.NeedToUpgrade: Boolean;
begin
  FLastMessage := sNoUpgradeServer;
  Result := False;
end;

end.
