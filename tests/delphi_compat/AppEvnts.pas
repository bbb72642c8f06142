{ Delphi-compatibility layer: Delphi's application-events component. Generated main forms drop one
  to see window messages; LCL delivers no Windows messages, so the message event never fires, and
  the application's exception event is passed on to LCL's. }
unit AppEvnts;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Windows;

type
  TMessageEvent = procedure(var Msg: tagMSG; var Handled: Boolean) of object;

  TApplicationEvents = class(TComponent)
  private
    FOnMessage: TMessageEvent;
    FOnException: TExceptionEvent;
    procedure SetOnException(Value: TExceptionEvent);
  published
    property OnMessage: TMessageEvent read FOnMessage write FOnMessage;
    property OnException: TExceptionEvent read FOnException write SetOnException;
  end;

implementation

procedure TApplicationEvents.SetOnException(Value: TExceptionEvent);
begin
  FOnException := Value;
  if not (csDesigning in ComponentState) then
    Application.OnException := Value;
end;

end.
