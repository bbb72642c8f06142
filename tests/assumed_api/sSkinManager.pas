{ assumed API: a minimal stand-in for the AlphaControls skin manager unit, only what our support units use, so that
  they compile under Free Pascal. Never shipped. }
unit sSkinManager;

{$mode delphi}{$H+}

interface

uses
  Classes;

type
  TsStoredSkin = class(TCollectionItem)
  private
    FName: string;
  published
    property Name: string read FName write FName;
  end;

  TsStoredSkins = class(TCollection)
  private
    function GetItem(Index: Integer): TsStoredSkin;
  public
    property Items[Index: Integer]: TsStoredSkin read GetItem; default;
  end;

  TsSkinManager = class(TComponent)
  private
    FActive: Boolean;
    FSkinName: string;
    FInternalSkins: TsStoredSkins;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
  published
    property Active: Boolean read FActive write FActive;
    property SkinName: string read FSkinName write FSkinName;
    property InternalSkins: TsStoredSkins read FInternalSkins;
  end;

implementation

function TsStoredSkins.GetItem(Index: Integer): TsStoredSkin;
begin
  Result := TsStoredSkin(inherited Items[Index]);
end;

constructor TsSkinManager.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FInternalSkins := TsStoredSkins.Create(TsStoredSkin);
end;

destructor TsSkinManager.Destroy;
begin
  FInternalSkins.Free;
  inherited Destroy;
end;

end.
