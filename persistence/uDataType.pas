{ The Delphi data types the runtime's field classes report (TMetaField.DelphiDataType). }
unit uDataType;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

type
  TDelphiDataType = (Delphi_Variant, Delphi_ShortInt, Delphi_SmallInt, Delphi_Integer,
    Delphi_Int64, Delphi_Byte, Delphi_Word, Delphi_LongWord, Delphi_Real48, Delphi_Single,
    Delphi_Double, Delphi_Extended, Delphi_Comp, Delphi_Currency, Delphi_Boolean, Delphi_Char,
    Delphi_String, Delphi_WideString, Delphi_Text, Delphi_DateTime, Delphi_Date, Delphi_Time,
    Delphi_Binary, Delphi_Blob);

implementation

end.
