{ Window positions, the skin choice and the custom skin file of a generated application, kept in
  "GuiSetupFile.ini" beside its executable. One instance is reached through gGuiIni. }
unit uGuiIni;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes, IniFiles, Controls, Forms;

const
  cnstGuiSetupFileName = 'GuiSetupFile.ini';
  cnstSkinSection = 'Skin';
  cnstStateSuffix = '_State';

type
  { The stored state of one form. WindowState is the ordinal of TWindowState. }
  TFormStateValues = record
    Top, Left, Height, Width, WindowState: Integer;
  end;

  TGuiIniFile = class(TIniFile)
  public
    { Fills V from section AFormName + "_State". False, leaving V as it is, when "Top" or "Left" is
      missing. Height and Width are read only for a resizable form, V's values being the defaults;
      a left or top below 1 becomes 1. }
    function ReadFormStateValues(const AFormName: string; AResizable: Boolean;
      var V: TFormStateValues): Boolean;
    procedure WriteFormStateValues(const AFormName: string; AResizable: Boolean;
      const V: TFormStateValues);
    { Restores a form from its section; ADefHeight and ADefWidth (0: the form's current size) are
      the size a resizable form gets when none is stored. }
    function ReadFormState(AForm: TForm; ADefHeight: Integer = 0; ADefWidth: Integer = 0): Boolean;
    procedure WriteFormState(AForm: TForm);
    { "SkinIndex" of section "Skin"; -1 when missing, 0 when it is not a number. }
    function ReadSkinIndex: Integer;
    procedure WriteSkinIndex(AIndex: Integer);
    function GetCustSkinFile: string;
    procedure SetCustSkinFile(const Value: string);
    property CustSkinFile: string read GetCustSkinFile write SetCustSkinFile;
  end;

{ The executable's directory + "GuiSetupFile.ini". }
function GuiSetupFileName: string;
{ The single settings object, created on first use with AFileName when that file exists, else
  with GuiSetupFileName. }
function gGuiIni(const AFileName: string = ''): TGuiIniFile;
{ Frees the single object; the next gGuiIni call creates it again. }
procedure FreeGuiIni;
function IsResizableForm(AForm: TForm): Boolean;

implementation

var
  GGuiIniInstance: TGuiIniFile = nil;

function GuiSetupFileName: string;
begin
  Result := ExtractFilePath(ParamStr(0)) + cnstGuiSetupFileName;
end;

function gGuiIni(const AFileName: string): TGuiIniFile;
begin
  if GGuiIniInstance = nil then
  begin
    if (AFileName <> '') and FileExists(AFileName) then
      GGuiIniInstance := TGuiIniFile.Create(AFileName)
    else
      GGuiIniInstance := TGuiIniFile.Create(GuiSetupFileName);
  end;
  Result := GGuiIniInstance;
end;

procedure FreeGuiIni;
begin
  FreeAndNil(GGuiIniInstance);
end;

function IsResizableForm(AForm: TForm): Boolean;
begin
  Result := AForm.BorderStyle in [bsSizeable, bsSizeToolWin];
end;

function TGuiIniFile.ReadFormStateValues(const AFormName: string; AResizable: Boolean;
  var V: TFormStateValues): Boolean;
var
  Section: string;
begin
  Section := AFormName + cnstStateSuffix;
  Result := ValueExists(Section, 'Top') and ValueExists(Section, 'Left');
  if not Result then
    Exit;
  V.Top := ReadInteger(Section, 'Top', V.Top);
  V.Left := ReadInteger(Section, 'Left', V.Left);
  if AResizable then
  begin
    V.Height := ReadInteger(Section, 'Height', V.Height);
    V.Width := ReadInteger(Section, 'Width', V.Width);
  end;
  V.WindowState := ReadInteger(Section, 'WindowState', V.WindowState);
  if V.Left < 1 then
    V.Left := 1;
  if V.Top < 1 then
    V.Top := 1;
end;

procedure TGuiIniFile.WriteFormStateValues(const AFormName: string; AResizable: Boolean;
  const V: TFormStateValues);
var
  Section: string;
begin
  Section := AFormName + cnstStateSuffix;
  WriteInteger(Section, 'WindowState', V.WindowState);
  WriteInteger(Section, 'Top', V.Top);
  WriteInteger(Section, 'Left', V.Left);
  if AResizable then
  begin
    WriteInteger(Section, 'Height', V.Height);
    WriteInteger(Section, 'Width', V.Width);
  end;
  UpdateFile;
end;

function TGuiIniFile.ReadFormState(AForm: TForm; ADefHeight, ADefWidth: Integer): Boolean;
var
  V: TFormStateValues;
  Resizable: Boolean;
begin
  V.Top := AForm.Top;
  V.Left := AForm.Left;
  V.Height := AForm.Height;
  V.Width := AForm.Width;
  if ADefHeight > 0 then
    V.Height := ADefHeight;
  if ADefWidth > 0 then
    V.Width := ADefWidth;
  V.WindowState := Ord(AForm.WindowState);
  Resizable := IsResizableForm(AForm);
  Result := ReadFormStateValues(AForm.Name, Resizable, V);
  if not Result then
    Exit;
  { A form not shown yet would be placed by its Position rule and ignore the stored place. }
  if not AForm.Visible then
    AForm.Position := poDesigned;
  AForm.Top := V.Top;
  AForm.Left := V.Left;
  if Resizable then
  begin
    AForm.Height := V.Height;
    AForm.Width := V.Width;
  end;
  if (V.WindowState >= Ord(Low(TWindowState))) and (V.WindowState <= Ord(High(TWindowState))) then
    AForm.WindowState := TWindowState(V.WindowState);
end;

procedure TGuiIniFile.WriteFormState(AForm: TForm);
var
  V: TFormStateValues;
begin
  V.Top := AForm.Top;
  V.Left := AForm.Left;
  V.Height := AForm.Height;
  V.Width := AForm.Width;
  V.WindowState := Ord(AForm.WindowState);
  WriteFormStateValues(AForm.Name, IsResizableForm(AForm), V);
end;

function TGuiIniFile.ReadSkinIndex: Integer;
begin
  Result := StrToIntDef(ReadString(cnstSkinSection, 'SkinIndex', '-1'), 0);
end;

procedure TGuiIniFile.WriteSkinIndex(AIndex: Integer);
begin
  WriteString(cnstSkinSection, 'SkinIndex', IntToStr(AIndex));
  UpdateFile;
end;

function TGuiIniFile.GetCustSkinFile: string;
begin
  Result := ReadString(cnstSkinSection, 'CustSkinFile', '');
end;

procedure TGuiIniFile.SetCustSkinFile(const Value: string);
begin
  WriteString(cnstSkinSection, 'CustSkinFile', Value);
  UpdateFile;
end;

initialization

finalization
  FreeGuiIni;
end.
