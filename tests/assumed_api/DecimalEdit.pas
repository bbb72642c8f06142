{ assumed API: the decimal edit pack, with only the members generated forms use. }
unit DecimalEdit;

{$mode delphi}

interface

uses
  Classes, SysUtils, StdCtrls;

type
  TDecimal = (Decimal0, Decimal1, Decimal2, Decimal3, Decimal4);

  TDecimalEdit = class(TCustomEdit)
  private
    FDecimal: TDecimal;
    FMaxValue, FMinValue: Double;
    FAllowNegative: Boolean;
    function GetAsInteger: Integer;
    function GetAsFloat: Double;
  public
    property AsInteger: Integer read GetAsInteger;
    property AsFloat: Double read GetAsFloat;
  published
    property Decimal: TDecimal read FDecimal write FDecimal;
    property MaxValue: Double read FMaxValue write FMaxValue;
    property MinValue: Double read FMinValue write FMinValue;
    property AllowNegative: Boolean read FAllowNegative write FAllowNegative;
    property ReadOnly;
    property Color;
    property Text;
    property MaxLength;
    property Hint;
    property ShowHint;
  end;

implementation

function TDecimalEdit.GetAsInteger: Integer;
begin
  Result := StrToIntDef(Text, 0);
end;

function TDecimalEdit.GetAsFloat: Double;
begin
  Result := StrToFloatDef(Text, 0);
end;

end.
