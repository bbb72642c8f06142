{ What the pools need of the platform: a counting semaphore with a timed wait, a millisecond clock
  that tests can replace, and the use stamps kept in a pooled object's Tag. }
unit uPoolSync;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, SyncObjs;

type
  { A counting semaphore built on a lock and an event, so that one source serves every platform. }
  TCountingSemaphore = class(TObject)
  private
    FLock: TCriticalSection;
    FAvailable: TEvent;
    FCount: Integer;
    FMaximum: Integer;
  public
    constructor Create(AInitial, AMaximum: Integer);
    destructor Destroy; override;
    { Takes one unit; False when none became free within ATimeout milliseconds. }
    function WaitFor(ATimeout: Cardinal): Boolean;
    { Gives one unit back (never above the maximum). }
    procedure Release;
    property Count: Integer read FCount;
  end;

  TTickCountFunc = function: Int64;

{ Milliseconds on the pools' clock. }
function PoolTickCount: Int64;

{ Stamps: free objects carry the time they became free (> 0), objects in use minus the time they
  were handed out (< 0), long links 0. }
function FreeStamp(ATick: Int64): Integer;
function InUseStamp(ATick: Int64): Integer;
{ Milliseconds since the stamp was taken (free or in use); 0 for a long link. }
function StampAge(AStamp: Integer; ANow: Int64): Int64;

var
  { The clock of the pools; tests replace it to move time on. }
  PoolClock: TTickCountFunc = nil;

implementation

{$IFNDEF FPC}
uses
  Windows;
{$ENDIF}

var
  ClockStart: Int64 = 0;

function SystemTicks: Int64;
begin
{$IFDEF FPC}
  Result := Int64(GetTickCount64);
{$ELSE}
  Result := Int64(GetTickCount);
{$ENDIF}
end;

{ Ticks count from the unit's start rather than the system's, so that stamps stay far below the
  integer limit however long the machine has been running. }
function DefaultClock: Int64;
begin
  Result := SystemTicks - ClockStart;
{$IFNDEF FPC}
  if Result < 0 then
    Result := Result + $100000000; { the 32-bit tick count wrapped }
{$ENDIF}
end;

function PoolTickCount: Int64;
begin
  if Assigned(PoolClock) then
    Result := PoolClock
  else
    Result := DefaultClock;
end;

function FreeStamp(ATick: Int64): Integer;
begin
  if ATick = 0 then
    Result := 1
  else if (ATick < 0) or (ATick > MaxInt) then
    Result := MaxInt
  else
    Result := Integer(ATick);
end;

function InUseStamp(ATick: Int64): Integer;
begin
  if ATick = 0 then
    Result := -1
  else if (ATick < 0) or (ATick > MaxInt) then
    Result := -MaxInt - 1
  else
    Result := -Integer(ATick);
end;

function StampAge(AStamp: Integer; ANow: Int64): Int64;
begin
  if AStamp > 0 then
    Result := ANow - AStamp
  else if AStamp < 0 then
    Result := ANow + Int64(AStamp)
  else
    Result := 0;
end;

{ TCountingSemaphore }

constructor TCountingSemaphore.Create(AInitial, AMaximum: Integer);
begin
  inherited Create;
  FLock := TCriticalSection.Create;
  FAvailable := TEvent.Create(nil, True, AInitial > 0, '');
  FCount := AInitial;
  FMaximum := AMaximum;
end;

destructor TCountingSemaphore.Destroy;
begin
  FAvailable.Free;
  FLock.Free;
  inherited Destroy;
end;

function TCountingSemaphore.WaitFor(ATimeout: Cardinal): Boolean;
var
  Deadline, Left: Int64;
begin
  Deadline := SystemTicks + ATimeout;
  repeat
    FLock.Enter;
    try
      if FCount > 0 then
      begin
        Dec(FCount);
        if FCount = 0 then
          FAvailable.ResetEvent;
        Result := True;
        Exit;
      end;
    finally
      FLock.Leave;
    end;
    Left := Deadline - SystemTicks;
    if Left <= 0 then
    begin
      Result := False;
      Exit;
    end;
    FAvailable.WaitFor(Cardinal(Left));
  until False;
end;

procedure TCountingSemaphore.Release;
begin
  FLock.Enter;
  try
    if FCount < FMaximum then
      Inc(FCount);
    FAvailable.SetEvent;
  finally
    FLock.Leave;
  end;
end;

initialization
  ClockStart := SystemTicks - 1;
end.
