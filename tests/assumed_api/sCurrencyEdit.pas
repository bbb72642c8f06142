{ assumed API: a minimal stand-in for the AlphaControls unit sCurrencyEdit, only what generated forms
  use, so that they compile under Free Pascal. Never shipped. }
unit sCurrencyEdit;

{$mode delphi}{$H+}

interface

uses
  SysUtils, StdCtrls;

type
  TsCurrencyEdit = class(TEdit)
  private
    FDecimalPlaces: Integer;
    function GetAsFloat: Extended;
    procedure SetAsFloat(const Value: Extended);
    function GetAsInteger: Integer;
    procedure SetAsInteger(Value: Integer);
  public
    property AsFloat: Extended read GetAsFloat write SetAsFloat;
    property AsInteger: Integer read GetAsInteger write SetAsInteger;
  published
    property DecimalPlaces: Integer read FDecimalPlaces write FDecimalPlaces default 2;
  end;

implementation

function TsCurrencyEdit.GetAsFloat: Extended;
begin
  Result := StrToFloatDef(Text, 0);
end;

procedure TsCurrencyEdit.SetAsFloat(const Value: Extended);
begin
  Text := FloatToStr(Value);
end;

function TsCurrencyEdit.GetAsInteger: Integer;
begin
  Result := Round(GetAsFloat);
end;

procedure TsCurrencyEdit.SetAsInteger(Value: Integer);
begin
  Text := IntToStr(Value);
end;

end.
