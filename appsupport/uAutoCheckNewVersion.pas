{ The new-version check the generated main form runs when the project asks for upgrade checks
  (TAutoCheckNewVersionDB.Create(connection); AutoCheckNewVersion). No upgrade server is part of
  a generated application, so the check says so in LastMessage and reports no new version; it
  never downloads or runs anything. }
unit uAutoCheckNewVersion;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes, ADODB;

const
  sNoUpgradeServer = '没有配置升级服务器,无法检查新版本.';

type
  TAutoCheckNewVersionDB = class(TObject)
  private
    FADOConn: TADOConnection;
    FLastMessage: string;
  public
    constructor Create(AADOConn: TADOConnection);
    { False: there is no server to ask for a newer version. }
    function AutoCheckNewVersion: Boolean;
    property ADOConn: TADOConnection read FADOConn write FADOConn;
    property LastMessage: string read FLastMessage;
  end;

implementation

constructor TAutoCheckNewVersionDB.Create(AADOConn: TADOConnection);
begin
  inherited Create;
  FADOConn := AADOConn;
end;

function TAutoCheckNewVersionDB.AutoCheckNewVersion: Boolean;
begin
  FLastMessage := sNoUpgradeServer;
  Result := False;
end;

end.
