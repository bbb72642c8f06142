inherited qrp_StrGrd: Tqrp_StrGrd
  Caption = 'qrp_StrGrd'
  PixelsPerInch = 96
  TextHeight = 12
  inherited qrpGrid: TQuickRep
  end
end
