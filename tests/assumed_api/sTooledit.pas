{ assumed API: a minimal stand-in for the AlphaControls unit sTooledit, only what generated forms use,
  so that they compile under Free Pascal. Never shipped. }
unit sTooledit;

{$mode delphi}{$H+}

interface

uses
  SysUtils, EditBtn;

type
  TsDateEdit = class(TDateEdit)
  private
    function GetTime: TDateTime;
    procedure SetTime(const Value: TDateTime);
  public
    property Time: TDateTime read GetTime write SetTime;
  end;

implementation

function TsDateEdit.GetTime: TDateTime;
begin
  Result := Frac(Date);
end;

procedure TsDateEdit.SetTime(const Value: TDateTime);
begin
  Date := Int(Date) + Frac(Value);
end;

end.
