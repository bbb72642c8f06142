{ The base of a generated application's main form: the skin chosen in "GuiSetupFile.ini" is
  applied when the form is created. }
unit untAppBase;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Variants, Classes, Graphics, Controls, Forms, Dialogs,
  {$IFDEF ALPHASKIN}sSkinManager{$ELSE}WinSkinData, WinSkinStore{$ENDIF};

type
  { What a stored skin index asks for. }
  TSkinChoice = (scOff, scStored, scCustomFile);

  TfrmAppBase = class(TForm)
    {$IFDEF ALPHASKIN}
    sknmngr1: TsSkinManager;
    {$ELSE}
    skndt1: TSkinData;
    sknstr1: TSkinStore;
    {$ENDIF}
    procedure FormCreate(Sender: TObject);
  private
    procedure ApplyStoredSkin;
    procedure SkinOff;
  {$IFDEF FPC}
  protected
    { Main forms call these as Delphi's forms declare them; LCL forms have neither the method
      nor the child typed as a TForm. }
    procedure RecreateWnd;
    function ActiveMDIChild: TForm;
  {$ENDIF}
  end;

{ 0 switches the skin off, 1 to the number of stored skins picks that skin, anything else the
  custom skin file. }
function SkinChoiceOf(AIndex, AStoredCount: Integer): TSkinChoice;

var
  frmAppBase: TfrmAppBase;

implementation

uses
  uGuiIni;

{$R *.dfm}

function SkinChoiceOf(AIndex, AStoredCount: Integer): TSkinChoice;
begin
  if AIndex = 0 then
    Result := scOff
  else if (AIndex >= 1) and (AIndex <= AStoredCount) then
    Result := scStored
  else
    Result := scCustomFile;
end;

procedure TfrmAppBase.FormCreate(Sender: TObject);
begin
  try
    ApplyStoredSkin;
  except
    { A skin that does not load leaves the plain look, without a message. }
    SkinOff;
  end;
end;

{$IFDEF FPC}
{ Inside the form's methods Controls names its child list, not the unit. }
procedure RecreateWindowOf(AControl: TWinControl);
begin
  Controls.RecreateWnd(AControl);
end;

procedure TfrmAppBase.RecreateWnd;
begin
  RecreateWindowOf(Self);
end;

function TfrmAppBase.ActiveMDIChild: TForm;
begin
  Result := TForm(TCustomForm(Self).ActiveMDIChild);
end;
{$ENDIF}

procedure TfrmAppBase.SkinOff;
begin
  {$IFDEF ALPHASKIN}
  sknmngr1.Active := False;
  {$ELSE}
  skndt1.Active := False;
  {$ENDIF}
end;

procedure TfrmAppBase.ApplyStoredSkin;
var
  Index: Integer;
  FileName: string;
begin
  Index := gGuiIni.ReadSkinIndex;
  {$IFDEF ALPHASKIN}
  case SkinChoiceOf(Index, sknmngr1.InternalSkins.Count) of
    scStored:
      begin
        sknmngr1.SkinName := sknmngr1.InternalSkins[Index - 1].Name;
        sknmngr1.Active := True;
        Exit;
      end;
    scCustomFile:
      begin
        FileName := gGuiIni.CustSkinFile;
        if (FileName <> '') and FileExists(FileName) then
        begin
          sknmngr1.SkinName := FileName;
          sknmngr1.Active := True;
          Exit;
        end;
      end;
  end;
  {$ELSE}
  case SkinChoiceOf(Index, sknstr1.Store.Count) of
    scStored:
      begin
        skndt1.LoadFromCollection(sknstr1, Index - 1);
        skndt1.Active := True;
        Exit;
      end;
    scCustomFile:
      begin
        FileName := gGuiIni.CustSkinFile;
        if (FileName <> '') and FileExists(FileName) then
        begin
          skndt1.LoadFromFile(FileName);
          skndt1.Active := True;
          Exit;
        end;
      end;
  end;
  {$ENDIF}
  SkinOff;
end;

end.
