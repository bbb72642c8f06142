{ assumed API: the checked combo box, with only the members generated forms use. }
unit CheckCombo;

{$mode delphi}

interface

uses
  Classes, StdCtrls;

type
  TCheckedComboBox = class(TCustomComboBox)
  private
    FAllowInput: Boolean;
    FColumns: Integer;
  published
    property AllowInput: Boolean read FAllowInput write FAllowInput;
    property Columns: Integer read FColumns write FColumns;
    property Items;
    property Text;
    property MaxLength;
    property Color;
    property Hint;
    property ShowHint;
    property ParentShowHint;
  end;

implementation

end.
