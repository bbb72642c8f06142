{ assumed API: a minimal stand-in for the VCLSkin skin store unit, only what our support units use, so that
  they compile under Free Pascal. Never shipped. }
unit WinSkinStore;

{$mode delphi}{$H+}

interface

uses
  Classes;

type
  TSkinStore = class(TComponent)
  private
    FStore: TCollection;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
  published
    property Store: TCollection read FStore;
  end;

implementation

constructor TSkinStore.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FStore := TCollection.Create(TCollectionItem);
end;

destructor TSkinStore.Destroy;
begin
  FStore.Free;
  inherited Destroy;
end;

end.
