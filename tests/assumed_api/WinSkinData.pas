{ assumed API: a minimal stand-in for the VCLSkin skin data unit, only what our support units use, so that
  they compile under Free Pascal. Never shipped. }
unit WinSkinData;

{$mode delphi}{$H+}

interface

uses
  Classes, WinSkinStore;

type
  TSkinData = class(TComponent)
  private
    FActive: Boolean;
    FDisableTag: Integer;
  public
    procedure LoadFromCollection(AStore: TSkinStore; AIndex: Integer);
    procedure LoadFromFile(const AFileName: string);
    procedure SkinForm(AHandle: THandle);
  published
    property Active: Boolean read FActive write FActive;
    property DisableTag: Integer read FDisableTag write FDisableTag;
  end;

implementation

procedure TSkinData.LoadFromCollection(AStore: TSkinStore; AIndex: Integer);
begin
end;

procedure TSkinData.LoadFromFile(const AFileName: string);
begin
end;

procedure TSkinData.SkinForm(AHandle: THandle);
begin
end;

end.
