{ Stand-in for the VCL unit of the same name: the application object as generated units use it,
  without windows. }
unit Forms;

{$mode delphi}{$H+}

interface

uses
  Classes;

type
  TApplication = class(TComponent)
  private
    FTitle: string;
    FTerminated: Boolean;
  public
    procedure Initialize;
    procedure Run;
    procedure Terminate;
    property Title: string read FTitle write FTitle;
    property Terminated: Boolean read FTerminated;
  end;

var
  Application: TApplication;

implementation

procedure TApplication.Initialize;
begin
end;

procedure TApplication.Run;
begin
end;

procedure TApplication.Terminate;
begin
  FTerminated := True;
end;

initialization
  Application := TApplication.Create(nil);

finalization
  Application.Free;
end.
