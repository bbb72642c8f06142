unit DB_Properties;

interface

uses
  Classes,uDataPersistent;

type
  TAllTypes_ID=class;
  TAllTypes_AnyValue=class;
  TAllTypes_Flag=class;
  TAllTypes_Tiny=class;
  TAllTypes_Word16=class;
  TAllTypes_Long32=class;
  TAllTypes_Int8=class;
  TAllTypes_Int16=class;
  TAllTypes_Int32=class;
  TAllTypes_Int64=class;
  TAllTypes_Float=class;
  TAllTypes_Single=class;
  TAllTypes_Double=class;
  TAllTypes_Extended=class;
  TAllTypes_Money=class;
  TAllTypes_Stamp=class;
  TAllTypes_Day=class;
  TAllTypes_Clock=class;
  TAllTypes_Raw=class;
  TAllTypes_Picture=class;
  TAllTypes_Title=class;
  TAllTypes_Memo=class;
  TOrderLine_OrderID=class;
  TOrderLine_LineNo=class;
  TOrderLine_Amount=class;
  TOrderLine_AmountTax=class;
  TOrderLine_Region=class;
  TRegion_Code=class;
  TRegion_Title=class;
  TOrder_Details_it_s=class;
  TOrder_Details_begin=class;
  TOrder_Details_TableName=class;
  TOrder_Details_Unit_Price=class;
  TOrder_Details_U6570U91CF=class;
  TOrder_Details_FUnit_Price=class;

  TAllTypes_ID=class(TInt32F)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TAllTypes_AnyValue=class(TMetaField)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TAllTypes_Flag=class(TBoolF)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TAllTypes_Tiny=class(TByteF)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TAllTypes_Word16=class(TWordF)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TAllTypes_Long32=class(TLongWordF)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TAllTypes_Int8=class(TInt8F)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TAllTypes_Int16=class(TInt16F)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TAllTypes_Int32=class(TInt32F)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TAllTypes_Int64=class(TInt64F)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TAllTypes_Float=class(TFloatF)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TAllTypes_Single=class(TSingleF)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TAllTypes_Double=class(TDoubleF)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TAllTypes_Extended=class(TExtendedF)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TAllTypes_Money=class(TCurrencyF)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TAllTypes_Stamp=class(TDateTimeF)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TAllTypes_Day=class(TDateF)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TAllTypes_Clock=class(TTimeF)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TAllTypes_Raw=class(TBinaryF)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TAllTypes_Picture=class(TBlobF)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TAllTypes_Title=class(TStringF)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TAllTypes_Memo=class(TTextF)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TOrderLine_OrderID=class(TInt32F)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TOrderLine_LineNo=class(TInt16F)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TOrderLine_Amount=class(TCurrencyF)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TOrderLine_AmountTax=class(TCurrencyF)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TOrderLine_Region=class(TStringF)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TRegion_Code=class(TStringF)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TRegion_Title=class(TStringF)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TOrder_Details_it_s=class(TStringF)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TOrder_Details_begin=class(TInt32F)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TOrder_Details_TableName=class(TStringF)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TOrder_Details_Unit_Price=class(TCurrencyF)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TOrder_Details_U6570U91CF=class(TInt32F)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

  TOrder_Details_FUnit_Price=class(TInt32F)
  private
  protected
  public
    constructor Create(AOwner:TPersistentObject); override;
  published
  end;

implementation

{
********************************* TAllTypes_ID *********************************
}

constructor TAllTypes_ID.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
****************************** TAllTypes_AnyValue ******************************
}

constructor TAllTypes_AnyValue.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
******************************** TAllTypes_Flag ********************************
}

constructor TAllTypes_Flag.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
******************************** TAllTypes_Tiny ********************************
}

constructor TAllTypes_Tiny.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
******************************* TAllTypes_Word16 *******************************
}

constructor TAllTypes_Word16.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
******************************* TAllTypes_Long32 *******************************
}

constructor TAllTypes_Long32.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
******************************** TAllTypes_Int8 ********************************
}

constructor TAllTypes_Int8.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
******************************* TAllTypes_Int16 ********************************
}

constructor TAllTypes_Int16.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
******************************* TAllTypes_Int32 ********************************
}

constructor TAllTypes_Int32.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
******************************* TAllTypes_Int64 ********************************
}

constructor TAllTypes_Int64.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
******************************* TAllTypes_Float ********************************
}

constructor TAllTypes_Float.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
******************************* TAllTypes_Single *******************************
}

constructor TAllTypes_Single.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
******************************* TAllTypes_Double *******************************
}

constructor TAllTypes_Double.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
****************************** TAllTypes_Extended ******************************
}

constructor TAllTypes_Extended.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
******************************* TAllTypes_Money ********************************
}

constructor TAllTypes_Money.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
******************************* TAllTypes_Stamp ********************************
}

constructor TAllTypes_Stamp.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
******************************** TAllTypes_Day *********************************
}

constructor TAllTypes_Day.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
******************************* TAllTypes_Clock ********************************
}

constructor TAllTypes_Clock.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
******************************** TAllTypes_Raw *********************************
}

constructor TAllTypes_Raw.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
****************************** TAllTypes_Picture *******************************
}

constructor TAllTypes_Picture.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
******************************* TAllTypes_Title ********************************
}

constructor TAllTypes_Title.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
******************************** TAllTypes_Memo ********************************
}

constructor TAllTypes_Memo.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
****************************** TOrderLine_OrderID ******************************
}

constructor TOrderLine_OrderID.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
****************************** TOrderLine_LineNo *******************************
}

constructor TOrderLine_LineNo.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
****************************** TOrderLine_Amount *******************************
}

constructor TOrderLine_Amount.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
***************************** TOrderLine_AmountTax *****************************
}

constructor TOrderLine_AmountTax.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
****************************** TOrderLine_Region *******************************
}

constructor TOrderLine_Region.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
********************************* TRegion_Code *********************************
}

constructor TRegion_Code.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
******************************** TRegion_Title *********************************
}

constructor TRegion_Title.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
***************************** TOrder_Details_it_s ******************************
}

constructor TOrder_Details_it_s.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
***************************** TOrder_Details_begin *****************************
}

constructor TOrder_Details_begin.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
*************************** TOrder_Details_TableName ***************************
}

constructor TOrder_Details_TableName.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
************************** TOrder_Details_Unit_Price ***************************
}

constructor TOrder_Details_Unit_Price.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
************************** TOrder_Details_U6570U91CF ***************************
}

constructor TOrder_Details_U6570U91CF.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

{
************************** TOrder_Details_FUnit_Price **************************
}

constructor TOrder_Details_FUnit_Price.Create(AOwner:TPersistentObject);
begin
  inherited Create(AOwner);
end;

end.
