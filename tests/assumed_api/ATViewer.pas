{ assumed API: the file viewer pack, with only the members generated forms use. }
unit ATViewer;

{$mode delphi}

interface

uses
  Classes, ExtCtrls;

type
  TATViewer = class(TCustomPanel)
  private
    FFileName, FPreviousFile: string;
    FOnFileUnload: TNotifyEvent;
  public
    function Open(const AFileName: string): Boolean;
    property FileName: string read FFileName;
    property PreviousFile: string read FPreviousFile;
  published
    property OnFileUnload: TNotifyEvent read FOnFileUnload write FOnFileUnload;
    property OnDblClick;
    property Color;
    property Enabled;
    property Hint;
    property ShowHint;
  end;

implementation

function TATViewer.Open(const AFileName: string): Boolean;
begin
  if (FFileName <> '') and Assigned(FOnFileUnload) then
  begin
    FPreviousFile := FFileName;
    FOnFileUnload(Self);
  end;
  FFileName := AFileName;
  Result := True;
end;

end.
