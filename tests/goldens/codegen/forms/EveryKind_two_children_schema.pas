unit untEveryKind_Input;

interface

{$R *.dfm}

uses
  DB_Classes,Windows,Messages,SysUtils,Variants,Classes,Graphics,Controls,Forms,
  Dialogs,StdCtrls,ExtCtrls,ImgList,Buttons,Grids,DBGrids,DB,ADODB,Menus,JPEG,
  ExtDlgs,ComCtrls,Clipbrd,ActnList,ToolWin,ShellAPI,ATViewer,ATImageBox,Mask,
  RzEdit,DecimalEdit,CheckCombo,VariantUtils,uDataPersistent,untInProcess,
  untInputBase;

type
  TfrmEveryKind_Input=class(TfrmInputBase)
    lblOption1: TLabel;
    cbbOption1: TComboBox;
    lblOption2: TLabel;
    cbbOption2: TComboBox;
    lblOption3: TLabel;
    rgOption3: TRadioGroup;
    lblOption4: TLabel;
    rgOption4: TRadioGroup;
    lblOption5: TLabel;
    ccbOption5: TCheckedComboBox;
    lblOption6: TLabel;
    ccbOption6: TCheckedComboBox;
    lblFByteF: TLabel;
    edtFByteF: TDecimalEdit;
    lblFInt64F: TLabel;
    edtFInt64F: TDecimalEdit;
    lblFDoubleF: TLabel;
    edtFDoubleF: TDecimalEdit;
    lblFCurrencyF: TLabel;
    edtFCurrencyF: TDecimalEdit;
    lblFExtendedF: TLabel;
    edtFExtendedF: TDecimalEdit;
    lblFDateTimeF: TLabel;
    edtFDateTimeF: TRzDateTimeEdit;
    lblFDateF: TLabel;
    edtFDateF: TRzDateTimeEdit;
    lblFTimeF: TLabel;
    edtFTimeF: TRzDateTimeEdit;
    lblFStringF: TLabel;
    edtFStringF: TEdit;
    lblFBinaryF: TLabel;
    edtFBinaryF: TEdit;
    lblFTextF: TLabel;
    mmoFTextF: TMemo;
    lblFBoolF: TLabel;
    chkFBoolF: TCheckBox;
    lblFBlobF: TLabel;
    atvwrFBlobF: TATViewer;
    lblFMetaField: TLabel;
    lblNeverSet: TLabel;
    chkNeverSet: TCheckBox;
    btnAddFBlobF: TSpeedButton;
    btnClearFBlobF: TSpeedButton;
    btnSaveAsFBlobF: TSpeedButton;
    btnLoadFBlobF: TSpeedButton;
  private
    FEveryKind: TEveryKind;
    FCreatedInner: Boolean;
    FCategory: TCategory;
    procedure EnterFirstCtrl;
  protected
    procedure SetValueList; override;
    procedure SetMaxEditWidth; override;
    procedure SetEditCaption; override;
    procedure SetControlState; override;
    function GetEveryKind: TEveryKind;
    procedure SetEveryKind(const Value:TEveryKind);
  public
    procedure SetData; override;
    function GetData: Boolean; override;
    function DataModified: Boolean; override;
    procedure NewData; override;
    function SaveData: Boolean; override;
    procedure CancelData; override;
    procedure AddFileToFailList(const AFileName:string);
    procedure DeleteFailList;
    function CheckValid: Boolean; override;
  published
    procedure FormCreate(Sender:TObject);
    procedure FormDestroy(Sender:TObject);
    procedure FormShow(Sender:TObject);
    procedure btnAddFBlobFClick(Sender:TObject);
    procedure btnClearFBlobFClick(Sender:TObject);
    procedure btnSaveAsFBlobFClick(Sender:TObject);
    procedure btnLoadFBlobFClick(Sender:TObject);
    procedure atvwrFileUnload(Sender:TObject);
    property EveryKind: TEveryKind read GetEveryKind write SetEveryKind;
  end;

var
  frmEveryKind_Input:TfrmEveryKind_Input;                                       

implementation

{
***************************** TfrmEveryKind_Input ******************************
}

procedure TfrmEveryKind_Input.FormCreate(Sender:TObject);
begin
  inherited;
  DeleteFailList;
  FCreatedInner := False;
  //SetValueList;
//  mmoFTextF.OnChange:=TMemoChange;
end;

procedure TfrmEveryKind_Input.FormDestroy(Sender:TObject);
begin
  DeleteFailList;
  atvwrFBlobF.Open('');
  if FCreatedInner then
    FreeAndNil(FEveryKind);
  FreeAndNil(FCategory);
  inherited;
end;

procedure TfrmEveryKind_Input.FormShow(Sender:TObject);
begin
  DeleteFailList;
  atvwrFBlobF.OnFileUnload:=atvwrFileUnload;
//  SetValueList;
  if FEveryKind = nil then
    GetEveryKind;
  inherited;
  EnterFirstCtrl;
end;

procedure TfrmEveryKind_Input.SetData;
var
  i:Integer;
  bFound:Boolean;
begin
  if EveryKind.Option1.IsNull then
  begin
    cbbOption1.ItemIndex:=-1;
    if cbbOption1.Style=csDropDown then
      cbbOption1.Text:='';
  end
  else begin
    bFound:=False;
    for i:=1 to cbbOption1.Items.Count-1 do
      if SameText(FCategory.KeyOfIndex(i-1),EveryKind.Option1.AsString) then
      begin
        bFound:=True;
        cbbOption1.ItemIndex:=i;
        if cbbOption1.Style=csDropDown then
          cbbOption1.Text:=FCategory.ValueOfIndex(i-1);
        Break;
      end;
    if not bFound then
    begin
      cbbOption1.ItemIndex:=-1;
      if cbbOption1.Style=csDropDown then
        cbbOption1.Text:='';
    end;
  end;
  if EveryKind.Option2.IsNull then
  begin
    cbbOption2.ItemIndex:=-1;
    if cbbOption2.Style=csDropDown then
      cbbOption2.Text:='';
  end
  else begin
    bFound:=False;
    for i:=0 to cbbOption2.Items.Count-1 do
      if SameText(cbbOption2.Items[i],EveryKind.Option2.AsString) then
      begin
        bFound:=True;
        cbbOption2.ItemIndex:=i;
        if cbbOption2.Style=csDropDown then
          cbbOption2.Text:=EveryKind.Option2.AsString;
        Break;
      end;
    if not bFound then
    begin
      cbbOption2.ItemIndex:=-1;
      if cbbOption2.Style=csDropDown then
        cbbOption2.Text:='';
    end;
  end;
  if EveryKind.Option3.IsNull then
    rgOption3.ItemIndex:=-1
  else begin
    bFound:=False;
    for i:=0 to rgOption3.Items.Count-1 do
      if i=EveryKind.Option3.AsInteger then
      begin
        bFound:=True;
        rgOption3.ItemIndex:=i;
        Break;
      end;
    if not bFound then
    begin
      rgOption3.ItemIndex:=-1;
    end;
  end;
  if EveryKind.Option4.IsNull then
    rgOption4.ItemIndex:=-1
  else begin
    bFound:=False;
    for i:=0 to rgOption4.Items.Count-1 do
      if SameText(rgOption4.Items[i],EveryKind.Option4.AsString) then
      begin
        bFound:=True;
        rgOption4.ItemIndex:=i;
        Break;
      end;
    if not bFound then
    begin
      rgOption4.ItemIndex:=-1;
    end;
  end;
  if EveryKind.Option5.IsNull then
    ccbOption5.Text:=''
  else
    ccbOption5.Text:=EveryKind.Option5.AsString;
  if EveryKind.Option6.IsNull then
    ccbOption6.Text:=''
  else
    ccbOption6.Text:=EveryKind.Option6.AsString;
  if EveryKind.FByteF.IsNull then
    edtFByteF.Text:=''
  else
    edtFByteF.Text:=EveryKind.FByteF.AsString;
  if EveryKind.FInt64F.IsNull then
    edtFInt64F.Text:=''
  else
    edtFInt64F.Text:=EveryKind.FInt64F.AsString;
  if EveryKind.FDoubleF.IsNull then
    edtFDoubleF.Text:=''
  else
    edtFDoubleF.Text:=EveryKind.FDoubleF.AsString;
  if EveryKind.FCurrencyF.IsNull then
    edtFCurrencyF.Text:=''
  else
    edtFCurrencyF.Text:=EveryKind.FCurrencyF.AsString;
  if EveryKind.FExtendedF.IsNull then
    edtFExtendedF.Text:=''
  else
    edtFExtendedF.Text:=EveryKind.FExtendedF.AsString;
  if EveryKind.FDateTimeF.IsNull then
    edtFDateTimeF.Text:=''
  else
    edtFDateTimeF.Date:=EveryKind.FDateTimeF.AsDateTime;
  if EveryKind.FDateF.IsNull then
    edtFDateF.Text:=''
  else
    edtFDateF.Date:=EveryKind.FDateF.AsDateTime;
  if EveryKind.FTimeF.IsNull then
    edtFTimeF.Text:=''
  else
    edtFTimeF.Time:=EveryKind.FTimeF.AsDateTime;
  if EveryKind.FStringF.IsNull then
    edtFStringF.Text:=''
  else
    edtFStringF.Text:=EveryKind.FStringF.AsString;
  if EveryKind.FBinaryF.IsNull then
    edtFBinaryF.Text:=''
  else
    edtFBinaryF.Text:=EveryKind.FBinaryF.AsString;
  if EveryKind.FTextF.IsNull then
    mmoFTextF.Text:=''
  else
    mmoFTextF.Text:=EveryKind.FTextF.AsString;
  try
    if mmoFTextF.Lines.Count>MemoLinesShowingLong(mmoFTextF) then
      mmoFTextF.ScrollBars:=ssBoth;
  except
  end;
  if EveryKind.FBoolF.IsNull then
    chkFBoolF.Checked:=False
  else
    chkFBoolF.Checked:=EveryKind.FBoolF.Value;
  if not EveryKind.FBlobF.IsNull then
    btnLoadFBlobFClick(nil)
  else
    atvwrFBlobF.Open('');
  if EveryKind.NeverSet.IsNull then
    chkNeverSet.Checked:=False
  else
    chkNeverSet.Checked:=EveryKind.NeverSet.Value;
end;

function TfrmEveryKind_Input.GetData: Boolean;
var
  s:string;
begin
  Result:=False;
  if not EveryKind.Option1.IsNull then
    case cbbOption1.Style of
      csDropDown:begin
        if cbbOption1.Text='' then
          EveryKind.Option1.ClearValue
        else begin
          s:=FCategory.KeyOfValue(cbbOption1.Text);
          if EveryKind.Option1.AsString<>s then
            EveryKind.Option1.AsString:=s;
        end;
      end;
      csDropDownList:begin
        if cbbOption1.ItemIndex<1 then
          EveryKind.Option1.ClearValue
        else begin
          s:=FCategory.KeyOfIndex(cbbOption1.ItemIndex-1);
          if EveryKind.Option1.AsString<>s then
            EveryKind.Option1.AsString:=s;
        end;
      end;
    end
  else
    case cbbOption1.Style of
      csDropDown:begin
        if cbbOption1.Text<>'' then
          EveryKind.Option1.AsString:=FCategory.KeyOfValue(cbbOption1.Text);
      end;
      csDropDownList:begin
        if cbbOption1.ItemIndex>0 then
          EveryKind.Option1.AsString:=FCategory.KeyOfIndex(cbbOption1.ItemIndex-1);
      end;
    end;
  if not EveryKind.Option2.IsNull then
    case cbbOption2.Style of
      csDropDown:begin
        if cbbOption2.Text='' then
          EveryKind.Option2.ClearValue
        else if EveryKind.Option2.AsString<>cbbOption2.Text then
          EveryKind.Option2.AsString:=cbbOption2.Text;
      end;
      csDropDownList:begin
        if cbbOption2.ItemIndex=-1 then
          EveryKind.Option2.ClearValue
        else if EveryKind.Option2.AsString<>cbbOption2.Items[cbbOption2.ItemIndex] then
          EveryKind.Option2.AsString:=cbbOption2.Items[cbbOption2.ItemIndex];
      end;
    end
  else
    case cbbOption2.Style of
      csDropDown:begin
        if cbbOption2.Text<>'' then
          EveryKind.Option2.AsString:=cbbOption2.Text;
      end;
      csDropDownList:begin
        if cbbOption2.ItemIndex>-1 then
          EveryKind.Option2.AsString:=cbbOption2.Items[cbbOption2.ItemIndex];
      end;
    end;
  if not EveryKind.Option3.IsNull then
  begin
    if (rgOption3.ItemIndex=-1) and (EveryKind.Option3.AsString<>'') then
      EveryKind.Option3.ClearValue
    else if (rgOption3.ItemIndex>-1) and (EveryKind.Option3.AsInteger<>rgOption3.ItemIndex) then
      EveryKind.Option3.AsInteger:=rgOption3.ItemIndex;
  end
  else if rgOption3.ItemIndex>-1 then
    EveryKind.Option3.AsInteger:=rgOption3.ItemIndex;
  if not EveryKind.Option4.IsNull then
  begin
    if (rgOption4.ItemIndex=-1) and (EveryKind.Option4.AsString<>'') then
      EveryKind.Option4.ClearValue
    else if (rgOption4.ItemIndex>-1) and (EveryKind.Option4.AsString<>rgOption4.Items[rgOption4.ItemIndex]) then
      EveryKind.Option4.AsString:=rgOption4.Items[rgOption4.ItemIndex];
  end
  else if rgOption4.ItemIndex>-1 then
    EveryKind.Option4.AsString:=rgOption4.Items[rgOption4.ItemIndex];
  if not EveryKind.Option5.IsNull then
  begin
    if (ccbOption5.Text='') and (EveryKind.Option5.AsString<>'') then
      EveryKind.Option5.ClearValue
    else if EveryKind.Option5.AsString<>ccbOption5.Text then
      EveryKind.Option5.AsString:=ccbOption5.Text;
  end
  else if ccbOption5.Text<>'' then
    EveryKind.Option5.AsString:=ccbOption5.Text;
  if not EveryKind.Option6.IsNull then
  begin
    if (ccbOption6.Text='') and (EveryKind.Option6.AsString<>'') then
      EveryKind.Option6.ClearValue
    else if EveryKind.Option6.AsString<>ccbOption6.Text then
      EveryKind.Option6.AsString:=ccbOption6.Text;
  end
  else if ccbOption6.Text<>'' then
    EveryKind.Option6.AsString:=ccbOption6.Text;
  if not EveryKind.FByteF.IsNull then
  begin
    if edtFByteF.Text='' then
      EveryKind.FByteF.ClearValue
    else if EveryKind.FByteF.Value<>edtFByteF.AsInteger then
      EveryKind.FByteF.Value:=edtFByteF.AsInteger;
  end
  else if edtFByteF.Text<>'' then
    EveryKind.FByteF.Value:=edtFByteF.AsInteger;
  if not EveryKind.FInt64F.IsNull then
  begin
    if edtFInt64F.Text='' then
      EveryKind.FInt64F.ClearValue
    else if EveryKind.FInt64F.Value<>edtFInt64F.AsInteger then
      EveryKind.FInt64F.Value:=edtFInt64F.AsInteger;
  end
  else if edtFInt64F.Text<>'' then
    EveryKind.FInt64F.Value:=edtFInt64F.AsInteger;
  if not EveryKind.FDoubleF.IsNull then
  begin
    if edtFDoubleF.Text='' then
      EveryKind.FDoubleF.ClearValue
    else if not SameText(EveryKind.FDoubleF.AsString,edtFDoubleF.Text) then
      EveryKind.FDoubleF.Value:=edtFDoubleF.AsFloat;
  end
  else if edtFDoubleF.Text<>'' then
    EveryKind.FDoubleF.Value:=edtFDoubleF.AsFloat;
  if not EveryKind.FCurrencyF.IsNull then
  begin
    if edtFCurrencyF.Text='' then
      EveryKind.FCurrencyF.ClearValue
    else if not SameText(EveryKind.FCurrencyF.AsString,edtFCurrencyF.Text) then
      EveryKind.FCurrencyF.Value:=edtFCurrencyF.AsFloat;
  end
  else if edtFCurrencyF.Text<>'' then
    EveryKind.FCurrencyF.Value:=edtFCurrencyF.AsFloat;
  if not EveryKind.FExtendedF.IsNull then
  begin
    if edtFExtendedF.Text='' then
      EveryKind.FExtendedF.ClearValue
    else if not SameText(EveryKind.FExtendedF.AsString,edtFExtendedF.Text) then
      EveryKind.FExtendedF.Value:=edtFExtendedF.AsFloat;
  end
  else if edtFExtendedF.Text<>'' then
    EveryKind.FExtendedF.Value:=edtFExtendedF.AsFloat;
  if not EveryKind.FDateTimeF.IsNull then
  begin
    if (edtFDateTimeF.Text='') and (EveryKind.FDateTimeF.AsString<>'') then
      EveryKind.FDateTimeF.ClearValue
    else if Trunc(EveryKind.FDateTimeF.Value)<>Trunc(edtFDateTimeF.Date) then
      EveryKind.FDateTimeF.Value:=Trunc(edtFDateTimeF.Date)+Frac(EveryKind.FDateTimeF.Value);
  end
  else if edtFDateTimeF.Text<>'' then
    EveryKind.FDateTimeF.Value:=edtFDateTimeF.Date;
  if not EveryKind.FDateF.IsNull then
  begin
    if (edtFDateF.Text='') and (EveryKind.FDateF.AsString<>'') then
      EveryKind.FDateF.ClearValue
    else if EveryKind.FDateF.Value<>edtFDateF.Date then
      EveryKind.FDateF.Value:=edtFDateF.Date;
  end
  else if edtFDateF.Text<>'' then
    EveryKind.FDateF.Value:=edtFDateF.Date;
  if not EveryKind.FTimeF.IsNull then
  begin
    if (edtFTimeF.Text='') and (EveryKind.FTimeF.AsString<>'') then
      EveryKind.FTimeF.ClearValue
    else if EveryKind.FTimeF.Value<>edtFTimeF.Time then
      EveryKind.FTimeF.Value:=edtFTimeF.Time;
  end
  else if edtFTimeF.Text<>'' then
    EveryKind.FTimeF.Value:=edtFTimeF.Time;
  if not EveryKind.FStringF.IsNull then
  begin
    if (edtFStringF.Text='') and (EveryKind.FStringF.AsString<>'') then
      EveryKind.FStringF.ClearValue
    else if EveryKind.FStringF.Value<>edtFStringF.Text then
      EveryKind.FStringF.Value:=edtFStringF.Text;
  end
  else if edtFStringF.Text<>'' then
    EveryKind.FStringF.Value:=edtFStringF.Text;
  if not EveryKind.FBinaryF.IsNull then
  begin
    if (edtFBinaryF.Text='') and (EveryKind.FBinaryF.AsString<>'') then
      EveryKind.FBinaryF.ClearValue
    else begin
      s:=StringOfChar(#0,Length(EveryKind.FBinaryF.AsString)-Length(edtFBinaryF.Text));
      if EveryKind.FBinaryF.AsString<>edtFBinaryF.Text+s then
        EveryKind.FBinaryF.Value:=edtFBinaryF.Text;
    end
  end
  else if edtFBinaryF.Text<>'' then
    EveryKind.FBinaryF.Value:=edtFBinaryF.Text;
  if not EveryKind.FTextF.IsNull then
  begin
    if (mmoFTextF.Text='') and (EveryKind.FTextF.AsString<>'') then
      EveryKind.FTextF.ClearValue
    else if EveryKind.FTextF.Value<>mmoFTextF.Text then
      EveryKind.FTextF.Value:=mmoFTextF.Text;
  end
  else if mmoFTextF.Text<>'' then
    EveryKind.FTextF.Value:=mmoFTextF.Text;
  if not EveryKind.FBoolF.IsNull then
  begin
    if EveryKind.FBoolF.Value<>chkFBoolF.Checked then
      EveryKind.FBoolF.Value:=chkFBoolF.Checked;
  end
  else if chkFBoolF.Checked then
    EveryKind.FBoolF.Value:=chkFBoolF.Checked;
  if not EveryKind.NeverSet.IsNull then
  begin
    if EveryKind.NeverSet.Value<>chkNeverSet.Checked then
      EveryKind.NeverSet.Value:=chkNeverSet.Checked;
  end
  else if chkNeverSet.Checked then
    EveryKind.NeverSet.Value:=chkNeverSet.Checked;
  Result:=True;
end;

procedure TfrmEveryKind_Input.EnterFirstCtrl;
begin
  cbbOption1.Parent.Show;
  cbbOption1.SetFocus;
  cbbOption2.Parent.Show;
  cbbOption2.SetFocus;
  rgOption3.Parent.Show;
  rgOption3.SetFocus;
  rgOption4.Parent.Show;
  rgOption4.SetFocus;
  ccbOption5.Parent.Show;
  ccbOption5.SetFocus;
  ccbOption6.Parent.Show;
  ccbOption6.SetFocus;
  edtFByteF.Parent.Show;
  edtFByteF.SetFocus;
end;

procedure TfrmEveryKind_Input.SetValueList;
begin
//此处通过调用查询对象类填充下拉框或列表框选择项内容
  FCategory:=TCategory.Create;
  FCategory.FillStrings(cbbOption1.Items);
  cbbOption1.Items.Insert(0,'');
  FCategory.FillStrings(rgOption3.Items);
  FCategory.FillStrings(ccbOption5.Items);
end;

procedure TfrmEveryKind_Input.SetMaxEditWidth;
begin
  cbbOption1.MaxLength:=EveryKind.Option1.PhysicalLength;
  cbbOption2.MaxLength:=EveryKind.Option2.PhysicalLength;
  ccbOption5.MaxLength:=EveryKind.Option5.PhysicalLength;
  ccbOption6.MaxLength:=EveryKind.Option6.PhysicalLength;
  edtFByteF.MaxLength:=EveryKind.FByteF.PhysicalLength;
  edtFInt64F.MaxLength:=EveryKind.FInt64F.PhysicalLength;
  edtFDoubleF.MaxLength:=EveryKind.FDoubleF.PhysicalLength;
  edtFCurrencyF.MaxLength:=EveryKind.FCurrencyF.PhysicalLength;
  edtFExtendedF.MaxLength:=EveryKind.FExtendedF.PhysicalLength;
  edtFStringF.MaxLength:=EveryKind.FStringF.PhysicalLength;
  mmoFTextF.MaxLength:=EveryKind.FTextF.PhysicalLength;
end;

procedure TfrmEveryKind_Input.SetEditCaption;
begin
  lblOption1.Caption:=EveryKind.Option1.BizName;
  lblOption2.Caption:=EveryKind.Option2.BizName;
  lblOption3.Caption:=EveryKind.Option3.BizName;
  lblOption4.Caption:=EveryKind.Option4.BizName;
  lblOption5.Caption:=EveryKind.Option5.BizName;
  lblOption6.Caption:=EveryKind.Option6.BizName;
  lblFByteF.Caption:=EveryKind.FByteF.BizName;
  lblFInt64F.Caption:=EveryKind.FInt64F.BizName;
  lblFDoubleF.Caption:=EveryKind.FDoubleF.BizName;
  lblFCurrencyF.Caption:=EveryKind.FCurrencyF.BizName;
  lblFExtendedF.Caption:=EveryKind.FExtendedF.BizName;
  lblFDateTimeF.Caption:=EveryKind.FDateTimeF.BizName;
  lblFDateF.Caption:=EveryKind.FDateF.BizName;
  lblFTimeF.Caption:=EveryKind.FTimeF.BizName;
  lblFStringF.Caption:=EveryKind.FStringF.BizName;
  lblFBinaryF.Caption:=EveryKind.FBinaryF.BizName;
  lblFTextF.Caption:=EveryKind.FTextF.BizName;
  lblFBlobF.Caption:=EveryKind.FBlobF.BizName;
  lblFMetaField.Caption:=EveryKind.FMetaField.BizName;
  if ShowMustInputIdentifier then
  begin
    if not EveryKind.Option1.IsNullable then
      lblOption1.Caption:=lblOption1.Caption+sMustInputIdentifier;
    if not EveryKind.Option2.IsNullable then
      lblOption2.Caption:=lblOption2.Caption+sMustInputIdentifier;
    if not EveryKind.Option3.IsNullable then
      lblOption3.Caption:=lblOption3.Caption+sMustInputIdentifier;
    if not EveryKind.Option4.IsNullable then
      lblOption4.Caption:=lblOption4.Caption+sMustInputIdentifier;
    if not EveryKind.Option5.IsNullable then
      lblOption5.Caption:=lblOption5.Caption+sMustInputIdentifier;
    if not EveryKind.Option6.IsNullable then
      lblOption6.Caption:=lblOption6.Caption+sMustInputIdentifier;
    if not EveryKind.FByteF.IsNullable then
      lblFByteF.Caption:=lblFByteF.Caption+sMustInputIdentifier;
    if not EveryKind.FInt64F.IsNullable then
      lblFInt64F.Caption:=lblFInt64F.Caption+sMustInputIdentifier;
    if not EveryKind.FDoubleF.IsNullable then
      lblFDoubleF.Caption:=lblFDoubleF.Caption+sMustInputIdentifier;
    if not EveryKind.FCurrencyF.IsNullable then
      lblFCurrencyF.Caption:=lblFCurrencyF.Caption+sMustInputIdentifier;
    if not EveryKind.FExtendedF.IsNullable then
      lblFExtendedF.Caption:=lblFExtendedF.Caption+sMustInputIdentifier;
    if not EveryKind.FDateTimeF.IsNullable then
      lblFDateTimeF.Caption:=lblFDateTimeF.Caption+sMustInputIdentifier;
    if not EveryKind.FDateF.IsNullable then
      lblFDateF.Caption:=lblFDateF.Caption+sMustInputIdentifier;
    if not EveryKind.FTimeF.IsNullable then
      lblFTimeF.Caption:=lblFTimeF.Caption+sMustInputIdentifier;
    if not EveryKind.FStringF.IsNullable then
      lblFStringF.Caption:=lblFStringF.Caption+sMustInputIdentifier;
    if not EveryKind.FBinaryF.IsNullable then
      lblFBinaryF.Caption:=lblFBinaryF.Caption+sMustInputIdentifier;
    if not EveryKind.FTextF.IsNullable then
      lblFTextF.Caption:=lblFTextF.Caption+sMustInputIdentifier;
    if not EveryKind.FBoolF.IsNullable then
      lblFBoolF.Caption:=lblFBoolF.Caption+sMustInputIdentifier;
    if not EveryKind.FBlobF.IsNullable then
      lblFBlobF.Caption:=lblFBlobF.Caption+sMustInputIdentifier;
    if not EveryKind.FMetaField.IsNullable then
      lblFMetaField.Caption:=lblFMetaField.Caption+sMustInputIdentifier;
    if not EveryKind.NeverSet.IsNullable then
      lblNeverSet.Caption:=lblNeverSet.Caption+sMustInputIdentifier;
  end;
end;

function TfrmEveryKind_Input.DataModified: Boolean;
begin
  if GetData then
    Result := EveryKind.Modified
  else
    Result:=False;
end;

procedure TfrmEveryKind_Input.btnAddFBlobFClick(Sender:TObject);
var
  AStream:TMemoryStream;
begin
  with TOpenDialog.Create(nil) do
  try
    Filter:=FileExtFilter;
    if Execute then
    begin
      ShowInfoNoWait('正在读取文件,请稍候...');
      AStream:=TMemoryStream.Create;
      if LoadStreamFromFile(AStream,FileName) then
      begin
        HideInfoNoWait;
        EveryKind.FBlobF.AsMemoryStream:=AStream;
        if EveryKind.FBlobF.AsMemoryStream.Size<5*M_Byte then
          atvwrFBlobF.Open(FileName)
        else if ShowMsgDlg(Format('文件读取成功,大小:%s. 是否显示此文件?'#13#10+
            '注：显示文件可能较慢,建议不显示。',
            [ConversionFileSize(EveryKind.FBlobF.AsMemoryStream.Size)]),mtOkCancel)=idOk then
        begin
          ShowInfoNoWait('正在打开文件,请稍候...');
          atvwrFBlobF.Open(FileName);
          HideInfoNoWait;
        end;
      end
      else begin
        AStream.Free;
        HideInfoNoWait;
        ShowInfo('读取文件失败.');
      end;
    end;
  finally
    Free;
  end;
end;

procedure TfrmEveryKind_Input.btnClearFBlobFClick(Sender:TObject);
begin
//  if MessageBox(Self.Handle,PChar(Format('确实要删除 %s 吗?',[EveryKind.FBlobF.BizName])),'请确认：',MB_OKCANCEL)=ID_CANCEL then
//    Exit;
  if atvwrFBlobF.FileName<>'' then
  begin
    EveryKind.FBlobF.ClearValue;
    atvwrFBlobF.Open('');
  end;
end;

procedure TfrmEveryKind_Input.btnSaveAsFBlobFClick(Sender:TObject);
begin
  if EveryKind.FBlobF.AsMemoryStream.Size>0 then
    with TSaveDialog.Create(nil) do
    try
      Options:=Options+[ofOverwritePrompt];
      DefaultExt:=ExtractExtNameFromStream(EveryKind.FBlobF.AsMemoryStream);
      if (DefaultExt<>'') and (DefaultExt[1]='.') then
        DefaultExt:=Copy(DefaultExt,2,MaxInt);
      FileName:='请输入文件名称';
      if Execute then
      begin
        ShowInfoNoWait('正在另存文件,请稍候...');
        if not SaveStreamToFile(EveryKind.FBlobF.AsMemoryStream,FileName) then
        begin
          HideInfoNoWait;
          ShowInfo('文件另存失败.');
          Exit;
        end;
        HideInfoNoWait;
        if ShowMsgDlg('文件另存成功,是否打开此文件?',mtOkCancel,Self)=idOk then
        begin
          ShowInfoNoWait('正在打开文件,请稍候...');
          ShellExecute(Self.Handle,'Open',PChar(FileName),nil,PChar(ExtractFilePath(FileName)),SW_SHOWNORMAL);
          HideInfoNoWait;
        end;
      end;
    finally
      Free;
    end;
end;

procedure TfrmEveryKind_Input.btnLoadFBlobFClick(Sender:TObject);
var
  AFileName:string;
begin
  if not EveryKind.Inserted then
  begin
    ShowInfoNoWait('正在提取文件,请稍候...');
    try
      EveryKind.LoadData([],[EveryKind.FBlobF]);
      if not EveryKind.FBlobF.IsNull then
      begin
        AFileName:=GetTempFileName(ExtractExtNameFromStream(EveryKind.FBlobF.AsMemoryStream));
        if SaveStreamToFile(EveryKind.FBlobF.AsMemoryStream,AFileName) then
          try
            atvwrFBlobF.Open(AFileName);
          except
            HideInfoNoWait;
            ShowInfo('提取文件失败.请单击保存按钮,将文件另存,然后再打开此文件进行查看.');
  //          ShellExecute(Self.Handle,'open',PChar(AFileName),nil,PChar(ExtractFilePath(AFileName)),SW_SHOWNORMAL);
          end
        else begin
          HideInfoNoWait;
          ShowInfo('提取文件失败.请单击保存按钮,将文件另存,然后再打开此文件进行查看.');
          Exit;
        end;
      end
      else
        atvwrFBlobF.Open('');
    finally
      HideInfoNoWait;
    end;
  end;
end;

procedure TfrmEveryKind_Input.NewData;
begin
  EveryKind.ClearMemberValues(True);
  EveryKind.SetState(posInserted);
  EveryKind.New;
  if DataCarryOpened then
    GetData;
  SetData;
end;

function TfrmEveryKind_Input.SaveData: Boolean;
begin
  //保存数据
  Result := EveryKind.Save;
  if Result then
  begin
    if not DataChanged then
      DataChanged := True;
    if Assigned(OnAfterSave) then
      OnAfterSave(Self);
  end
  else if EveryKind.LastError<>'' then
    FLastError:=Format(sDataSaveFailFmt,[EveryKind.GetLastError]);
end;

procedure TfrmEveryKind_Input.CancelData;
begin
  EveryKind.Cancel;
  SetData;
end;

procedure TfrmEveryKind_Input.AddFileToFailList(const AFileName:string);
var
  AFile:string;
begin
  AFile:=GetTempFilePath+'DelFail.lst';
  if FileExists(AFileName) then
    with TStringList.Create do
    try
      if FileExists(AFile) then
        LoadFromFile(AFile);
      if IndexOf(AFileName)=-1 then
      begin
        Add(AFileName);
        SaveToFile(AFile);
      end;
    finally
      Free;
    end;
end;

procedure TfrmEveryKind_Input.DeleteFailList;
var
  AFile:string;
  i:Integer;
  bSucced:Boolean;
begin
  AFile:=GetTempFilePath+'DelFail.lst';
  if FileExists(AFile) then
  begin
    with TStringList.Create do
    try
      LoadFromFile(AFile);
      bSucced:=True;
      for i:=Count-1 downto 0 do
        if not DeleteFile(Strings[i]) and FileExists(Strings[i]) then
          bSucced:=False;
    finally
      Free;
    end;
    if bSucced then
      DeleteFile(AFile);
  end;
end;

procedure TfrmEveryKind_Input.atvwrFileUnload(Sender:TObject);
var
  sFileName:string;
begin
  if Sender is TATViewer then
  begin
    sFileName:=TATViewer(Sender).PreviousFile;
    if FileExists(sFileName) and SameText(ExtractFilePath(sFileName),GetTempFilePath) then
      if not DeleteFile(sFileName) then
        AddFileToFailList(sFileName);
  end;
end;

function TfrmEveryKind_Input.CheckValid: Boolean;
begin
  Result := True;
  Result := EveryKind.Option1.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[EveryKind.Option1.BizName]);
    cbbOption1.Parent.Show;
    cbbOption1.SetFocus;
    Exit;
  end;

  Result := EveryKind.Option2.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[EveryKind.Option2.BizName]);
    cbbOption2.Parent.Show;
    cbbOption2.SetFocus;
    Exit;
  end;

  Result := EveryKind.Option3.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[EveryKind.Option3.BizName]);
    rgOption3.Parent.Show;
    rgOption3.SetFocus;
    Exit;
  end;

  Result := EveryKind.Option4.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[EveryKind.Option4.BizName]);
    rgOption4.Parent.Show;
    rgOption4.SetFocus;
    Exit;
  end;

  Result := EveryKind.Option5.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[EveryKind.Option5.BizName]);
    ccbOption5.Parent.Show;
    ccbOption5.SetFocus;
    Exit;
  end;

  Result := EveryKind.Option6.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[EveryKind.Option6.BizName]);
    ccbOption6.Parent.Show;
    ccbOption6.SetFocus;
    Exit;
  end;

  Result := EveryKind.FByteF.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[EveryKind.FByteF.Name]);
    edtFByteF.Parent.Show;
    edtFByteF.SetFocus;
    Exit;
  end;

  Result := EveryKind.FInt64F.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[EveryKind.FInt64F.Name]);
    edtFInt64F.Parent.Show;
    edtFInt64F.SetFocus;
    Exit;
  end;

  Result := EveryKind.FDoubleF.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[EveryKind.FDoubleF.Name]);
    edtFDoubleF.Parent.Show;
    edtFDoubleF.SetFocus;
    Exit;
  end;

  Result := EveryKind.FCurrencyF.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[EveryKind.FCurrencyF.Name]);
    edtFCurrencyF.Parent.Show;
    edtFCurrencyF.SetFocus;
    Exit;
  end;

  Result := EveryKind.FExtendedF.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[EveryKind.FExtendedF.Name]);
    edtFExtendedF.Parent.Show;
    edtFExtendedF.SetFocus;
    Exit;
  end;

  Result := EveryKind.FDateTimeF.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[EveryKind.FDateTimeF.Name]);
    edtFDateTimeF.Parent.Show;
    edtFDateTimeF.SetFocus;
    Exit;
  end;

  Result := EveryKind.FDateF.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[EveryKind.FDateF.Name]);
    edtFDateF.Parent.Show;
    edtFDateF.SetFocus;
    Exit;
  end;

  Result := EveryKind.FTimeF.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[EveryKind.FTimeF.Name]);
    edtFTimeF.Parent.Show;
    edtFTimeF.SetFocus;
    Exit;
  end;

  Result := EveryKind.FStringF.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[EveryKind.FStringF.Name]);
    edtFStringF.Parent.Show;
    edtFStringF.SetFocus;
    Exit;
  end;

  Result := EveryKind.FBinaryF.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[EveryKind.FBinaryF.Name]);
    edtFBinaryF.Parent.Show;
    edtFBinaryF.SetFocus;
    Exit;
  end;

  Result := EveryKind.FTextF.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[EveryKind.FTextF.Name]);
    mmoFTextF.Parent.Show;
    mmoFTextF.SetFocus;
    Exit;
  end;

  Result := EveryKind.FBoolF.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[EveryKind.FBoolF.Name]);
    chkFBoolF.Parent.Show;
    chkFBoolF.SetFocus;
    Exit;
  end;

  Result := EveryKind.FBlobF.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[EveryKind.FBlobF.Name]);
    Exit;
  end;

  Result := EveryKind.FMetaField.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[EveryKind.FMetaField.Name]);
    Exit;
  end;

  Result := EveryKind.NeverSet.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[EveryKind.NeverSet.BizName]);
    chkNeverSet.Parent.Show;
    chkNeverSet.SetFocus;
    Exit;
  end;
end;

procedure TfrmEveryKind_Input.SetControlState;
begin
  if EveryKind.Option1.IsAutoIncrement or
     EveryKind.Option1.IsGUID then
  begin
    cbbOption1.Color:=clBtnFace;
    cbbOption1.Enabled:=False;
  end;

  if EveryKind.Option2.IsAutoIncrement or
     EveryKind.Option2.IsGUID then
  begin
    cbbOption2.Color:=clBtnFace;
    cbbOption2.Enabled:=False;
  end;

  if EveryKind.Option3.IsAutoIncrement or
     EveryKind.Option3.IsGUID then
  begin
    rgOption3.Color:=clBtnFace;
    rgOption3.Enabled:=False;
  end;

  if EveryKind.Option4.IsAutoIncrement or
     EveryKind.Option4.IsGUID then
  begin
    rgOption4.Color:=clBtnFace;
    rgOption4.Enabled:=False;
  end;

  if EveryKind.Option5.IsAutoIncrement or
     EveryKind.Option5.IsGUID then
  begin
    ccbOption5.Color:=clBtnFace;
    ccbOption5.Enabled:=False;
    ccbOption5.AllowInput:=False;
  end;

  if EveryKind.Option6.IsAutoIncrement or
     EveryKind.Option6.IsGUID then
  begin
    ccbOption6.Color:=clBtnFace;
    ccbOption6.Enabled:=False;
    ccbOption6.AllowInput:=False;
  end;

  if EveryKind.FByteF.IsAutoIncrement or
     EveryKind.FByteF.IsGUID then
  begin
    edtFByteF.Color:=clBtnFace;
    edtFByteF.Enabled:=False;
    edtFByteF.ReadOnly:=True;
  end;

  if EveryKind.FInt64F.IsAutoIncrement or
     EveryKind.FInt64F.IsGUID then
  begin
    edtFInt64F.Color:=clBtnFace;
    edtFInt64F.Enabled:=False;
    edtFInt64F.ReadOnly:=True;
  end;

  if EveryKind.FDoubleF.IsAutoIncrement or
     EveryKind.FDoubleF.IsGUID then
  begin
    edtFDoubleF.Color:=clBtnFace;
    edtFDoubleF.Enabled:=False;
    edtFDoubleF.ReadOnly:=True;
  end;

  if EveryKind.FCurrencyF.IsAutoIncrement or
     EveryKind.FCurrencyF.IsGUID then
  begin
    edtFCurrencyF.Color:=clBtnFace;
    edtFCurrencyF.Enabled:=False;
    edtFCurrencyF.ReadOnly:=True;
  end;

  if EveryKind.FExtendedF.IsAutoIncrement or
     EveryKind.FExtendedF.IsGUID then
  begin
    edtFExtendedF.Color:=clBtnFace;
    edtFExtendedF.Enabled:=False;
    edtFExtendedF.ReadOnly:=True;
  end;

  if EveryKind.FDateTimeF.IsAutoIncrement or
     EveryKind.FDateTimeF.IsGUID then
  begin
    edtFDateTimeF.Color:=clBtnFace;
    edtFDateTimeF.Enabled:=False;
  end;

  if EveryKind.FDateF.IsAutoIncrement or
     EveryKind.FDateF.IsGUID then
  begin
    edtFDateF.Color:=clBtnFace;
    edtFDateF.Enabled:=False;
  end;

  if EveryKind.FTimeF.IsAutoIncrement or
     EveryKind.FTimeF.IsGUID then
  begin
    edtFTimeF.Color:=clBtnFace;
    edtFTimeF.Enabled:=False;
  end;

  if EveryKind.FStringF.IsAutoIncrement or
     EveryKind.FStringF.IsGUID then
  begin
    edtFStringF.Color:=clBtnFace;
    edtFStringF.Enabled:=False;
    edtFStringF.ReadOnly:=True;
  end;

  if EveryKind.FBinaryF.IsAutoIncrement or
     EveryKind.FBinaryF.IsGUID then
  begin
    edtFBinaryF.Color:=clBtnFace;
    edtFBinaryF.Enabled:=False;
    edtFBinaryF.ReadOnly:=True;
  end;

  if EveryKind.FTextF.IsAutoIncrement or
     EveryKind.FTextF.IsGUID then
  begin
    mmoFTextF.Color:=clBtnFace;
    mmoFTextF.Enabled:=False;
    mmoFTextF.ReadOnly:=True;
  end;

  if EveryKind.FBoolF.IsAutoIncrement or
     EveryKind.FBoolF.IsGUID then
  begin
    chkFBoolF.Color:=clBtnFace;
    chkFBoolF.Enabled:=False;
  end;

  if EveryKind.FBlobF.IsAutoIncrement or
     EveryKind.FBlobF.IsGUID then
  begin
    atvwrFBlobF.Color:=clBtnFace;
    atvwrFBlobF.Enabled:=False;
  end;

  if EveryKind.NeverSet.IsAutoIncrement or
     EveryKind.NeverSet.IsGUID then
  begin
    chkNeverSet.Color:=clBtnFace;
    chkNeverSet.Enabled:=False;
  end;
end;

function TfrmEveryKind_Input.GetEveryKind: TEveryKind;
begin
  if FEveryKind = nil then
  begin
    FEveryKind := TEveryKind.Create;
    FCreatedInner := True;
  end;
  Result := FEveryKind;
end;

procedure TfrmEveryKind_Input.SetEveryKind(const Value:TEveryKind);
begin
  if FEveryKind<>Value then
  begin
    if FEveryKind<>nil then
      FreeAndNil(FEveryKind);
    FCreatedInner := False;
    FEveryKind := Value;
  end;
  SetData;
end;

initialization
  RegisterClass(TfrmEveryKind_Input);

finalization
  UnRegisterClass(TfrmEveryKind_Input);

end.
