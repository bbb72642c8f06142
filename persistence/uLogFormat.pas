{ The one time format of the runtime's logs: "ErrInfo.txt" lines and trace lines both start with
  it. Built from the date parts rather than FormatDateTime so that no locale separator changes it;
  the workbench writes the very same text. }
unit uLogFormat;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils;

{ yyyy-mm-dd hh:nn:ss }
function FormatLogTime(const ATime: TDateTime): string;
{ yyyymmddhhnnss, used where the time names a file. }
function FormatFileTime(const ATime: TDateTime): string;

implementation

function FormatLogTime(const ATime: TDateTime): string;
var
  Y, Mo, D, H, Mi, S, Ms: Word;
begin
  DecodeDate(ATime, Y, Mo, D);
  DecodeTime(ATime, H, Mi, S, Ms);
  Result := Format('%.4d-%.2d-%.2d %.2d:%.2d:%.2d', [Y, Mo, D, H, Mi, S]);
end;

function FormatFileTime(const ATime: TDateTime): string;
var
  Y, Mo, D, H, Mi, S, Ms: Word;
begin
  DecodeDate(ATime, Y, Mo, D);
  DecodeTime(ATime, H, Mi, S, Ms);
  Result := Format('%.4d%.2d%.2d%.2d%.2d%.2d', [Y, Mo, D, H, Mi, S]);
end;

end.
