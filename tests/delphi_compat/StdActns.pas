{ Delphi-compatibility layer: the window actions of Delphi's standard actions that generated main
  forms use. LCL's own StdActns has none; nothing of it is used by generated code, so this unit
  takes its name. Without real MDI on this platform a main form has no active child, and the
  actions stay disabled as they do in Delphi when no child window is open. }
unit StdActns;

{$mode delphi}

interface

uses
  Classes, Controls, Forms, ActnList;

type
  TWindowAction = class(TAction)
  protected
    function GetForm(Target: TObject): TForm; virtual;
  public
    function HandlesTarget(Target: TObject): Boolean; override;
    procedure UpdateTarget(Target: TObject); override;
  end;

  TWindowClose = class(TWindowAction)
  public
    procedure ExecuteTarget(Target: TObject); override;
  end;

  TWindowCascade = class(TWindowAction)
  public
    procedure ExecuteTarget(Target: TObject); override;
  end;

implementation

function TWindowAction.GetForm(Target: TObject): TForm;
begin
  Result := TForm(Target);
end;

function TWindowAction.HandlesTarget(Target: TObject): Boolean;
begin
  Result := (Target is TForm) and (TForm(Target).FormStyle = fsMDIForm);
end;

procedure TWindowAction.UpdateTarget(Target: TObject);
begin
  Enabled := GetForm(Target).ActiveMDIChild <> nil;
end;

procedure TWindowClose.ExecuteTarget(Target: TObject);
begin
  if GetForm(Target).ActiveMDIChild <> nil then
    GetForm(Target).ActiveMDIChild.Close;
end;

procedure TWindowCascade.ExecuteTarget(Target: TObject);
begin
  GetForm(Target).Cascade;
end;

end.
