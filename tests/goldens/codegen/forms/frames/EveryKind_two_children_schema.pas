unit untEveryKind_Input;

interface

{$R *.dfm}

uses
  DB_Classes,Windows,Messages,SysUtils,Variants,Classes,Graphics,Controls,Forms,
  Dialogs,StdCtrls,ExtCtrls,ImgList,Buttons,Grids,DBGrids,DB,ADODB,Menus,JPEG,
  ExtDlgs,ComCtrls,Clipbrd,ActnList,ToolWin,ShellAPI,ATViewer,ATImageBox,Mask,
  RzEdit,DecimalEdit,CheckCombo,VariantUtils,untInProcess,untInputBase;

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
  if EveryKind.Option1<0 then
  begin
    cbbOption1.ItemIndex:=-1;
    if cbbOption1.Style=csDropDown then
      cbbOption1.Text:='';
  end
  else begin
    bFound:=False;
    for i:=0 to cbbOption1.Items.Count-1 do
      if SameText(FCategory.KeyOf(cbbOption1.Items[i]),IntToStr(EveryKind.Option1)) then
      begin
        bFound:=True;
        cbbOption1.ItemIndex:=i;
        if cbbOption1.Style=csDropDown then
          cbbOption1.Text:=cbbOption1.Items[i];
        Break;
      end;
    if not bFound then
    begin
      cbbOption1.ItemIndex:=-1;
      if cbbOption1.Style=csDropDown then
        cbbOption1.Text:='';
    end;
  end;
  if EveryKind.Option2='' then
  begin
    cbbOption2.ItemIndex:=-1;
    if cbbOption2.Style=csDropDown then
      cbbOption2.Text:='';
  end
  else begin
    bFound:=False;
    for i:=0 to cbbOption2.Items.Count-1 do
      if SameText(cbbOption2.Items[i],EveryKind.Option2) then
      begin
        bFound:=True;
        cbbOption2.ItemIndex:=i;
        if cbbOption2.Style=csDropDown then
          cbbOption2.Text:=EveryKind.Option2;
        Break;
      end;
    if not bFound then
    begin
      cbbOption2.ItemIndex:=-1;
      if cbbOption2.Style=csDropDown then
        cbbOption2.Text:='';
    end;
  end;
  if EveryKind.Option3<0 then
    rgOption3.ItemIndex:=-1
  else
    rgOption3.ItemIndex:=EveryKind.Option3;
  if EveryKind.Option4='' then
    rgOption4.ItemIndex:=-1
  else begin
    bFound:=False;
    for i:=0 to rgOption4.Items.Count-1 do
      if SameText(rgOption4.Items[i],EveryKind.Option4) then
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
  if EveryKind.Option5='' then
    ccbOption5.Text:=''
  else
    ccbOption5.Text:=EveryKind.Option5;
  if EveryKind.Option6='' then
    ccbOption6.Text:=''
  else
    ccbOption6.Text:=EveryKind.Option6;
  if EveryKind.FByteF=-1 then
    edtFByteF.Text:=''
  else
    edtFByteF.Text:=IntToStr(EveryKind.FByteF);
  if EveryKind.FInt64F=-1 then
    edtFInt64F.Text:=''
  else
    edtFInt64F.Text:=IntToStr(EveryKind.FInt64F);
  if EveryKind.FDoubleF=-1 then
    edtFDoubleF.Text:=''
  else
    edtFDoubleF.Text:=Format('%.4f',[EveryKind.FDoubleF]);
  if EveryKind.FCurrencyF=-1 then
    edtFCurrencyF.Text:=''
  else
    edtFCurrencyF.Text:=Format('%.4f',[EveryKind.FCurrencyF]);
  if EveryKind.FExtendedF=-1 then
    edtFExtendedF.Text:=''
  else
    edtFExtendedF.Text:=Format('%.4f',[EveryKind.FExtendedF]);
  if EveryKind.FDateTimeF=0 then
    edtFDateTimeF.Text:=''
  else
    edtFDateTimeF.Date:=EveryKind.FDateTimeF;
  if EveryKind.FDateF=0 then
    edtFDateF.Text:=''
  else
    edtFDateF.Date:=EveryKind.FDateF;
  if EveryKind.FTimeF+1>1 then
    edtFTimeF.Time:=EveryKind.FTimeF
  else
    edtFTimeF.Text:='';
  edtFStringF.Text:=EveryKind.FStringF;
  edtFBinaryF.Text:=EveryKind.FBinaryF;
  mmoFTextF.Text:=EveryKind.FTextF;
  try
    if mmoFTextF.Lines.Count>MemoLinesShowingLong(mmoFTextF) then
      mmoFTextF.ScrollBars:=ssBoth;
  except
  end;
  chkFBoolF.Checked:=EveryKind.FBoolF;
  if EveryKind.FBlobF.Size>0 then
    btnLoadFBlobFClick(nil)
  else
    atvwrFBlobF.Open('');
  chkNeverSet.Checked:=EveryKind.NeverSet;
end;

function TfrmEveryKind_Input.GetData: Boolean;
var
  s:string;
begin
  Result:=False;
  if EveryKind.Option1<>-1 then
    case cbbOption1.Style of
      csDropDown:begin
        if cbbOption1.Text='' then
          EveryKind.Option1:=-1
        else begin
          s:=FCategory.KeyOf(cbbOption1.Text);
          if EveryKind.Option1<>StrToIntDef(s,-1) then
            EveryKind.Option1:=StrToIntDef(s,-1);
        end;
      end;
      csDropDownList:begin
        if cbbOption1.ItemIndex=-1 then
          EveryKind.Option1:=-1
        else begin
          s:=FCategory.KeyOf(cbbOption1.Items[cbbOption1.ItemIndex]);
          if EveryKind.Option1<>StrToIntDef(s,-1) then
            EveryKind.Option1:=StrToIntDef(s,-1);
        end;
      end;
    end
  else
    case cbbOption1.Style of
      csDropDown:begin
        if cbbOption1.Text<>'' then
          EveryKind.Option1:=StrToIntDef(FCategory.KeyOf(cbbOption1.Text),-1);
      end;
      csDropDownList:begin
        if cbbOption1.ItemIndex>-1 then
          EveryKind.Option1:=StrToIntDef(FCategory.KeyOf(cbbOption1.Items[cbbOption1.ItemIndex]),-1);
      end;
    end;
  if EveryKind.Option2<>'' then
    case cbbOption2.Style of
      csDropDown:begin
        if cbbOption2.Text='' then
          EveryKind.Option2:=''
        else if EveryKind.Option2<>cbbOption2.Text then
          EveryKind.Option2:=cbbOption2.Text;
      end;
      csDropDownList:begin
        if cbbOption2.ItemIndex=-1 then
          EveryKind.Option2:=''
        else if EveryKind.Option2<>cbbOption2.Items[cbbOption2.ItemIndex] then
          EveryKind.Option2:=cbbOption2.Items[cbbOption2.ItemIndex];
      end;
    end
  else
    case cbbOption2.Style of
      csDropDown:begin
        if cbbOption2.Text<>'' then
          EveryKind.Option2:=cbbOption2.Text;
      end;
      csDropDownList:begin
        if cbbOption2.ItemIndex>-1 then
          EveryKind.Option2:=cbbOption2.Items[cbbOption2.ItemIndex];
      end;
    end;
  if EveryKind.Option3<>-1 then
  begin
    if rgOption3.ItemIndex=-1 then
      EveryKind.Option3:=-1
    else if EveryKind.Option3<>rgOption3.ItemIndex then
      EveryKind.Option3:=rgOption3.ItemIndex;
  end
  else if rgOption3.ItemIndex>-1 then
    EveryKind.Option3:=rgOption3.ItemIndex;
  if EveryKind.Option4<>'' then
  begin
    if rgOption4.ItemIndex=-1 then
      EveryKind.Option4:=''
    else if EveryKind.Option4<>rgOption4.Items[rgOption4.ItemIndex] then
      EveryKind.Option4:=rgOption4.Items[rgOption4.ItemIndex];
  end
  else if rgOption4.ItemIndex>-1 then
    EveryKind.Option4:=rgOption4.Items[rgOption4.ItemIndex];
  EveryKind.Option5:=ccbOption5.Text;
  EveryKind.Option6:=ccbOption6.Text;
  if edtFByteF.Text='' then
    EveryKind.FByteF:=-1
  else
    EveryKind.FByteF:=edtFByteF.AsInteger;
  if edtFInt64F.Text='' then
    EveryKind.FInt64F:=-1
  else
    EveryKind.FInt64F:=edtFInt64F.AsInteger;
  if edtFDoubleF.Text='' then
    EveryKind.FDoubleF:=-1
  else
    EveryKind.FDoubleF:=edtFDoubleF.AsFloat;
  if edtFCurrencyF.Text='' then
    EveryKind.FCurrencyF:=-1
  else
    EveryKind.FCurrencyF:=edtFCurrencyF.AsFloat;
  if edtFExtendedF.Text='' then
    EveryKind.FExtendedF:=-1
  else
    EveryKind.FExtendedF:=edtFExtendedF.AsFloat;
  if edtFDateTimeF.Text='' then
    EveryKind.FDateTimeF:=0
  else if Trunc(EveryKind.FDateTimeF)<>Trunc(edtFDateTimeF.Date) then
    EveryKind.FDateTimeF:=Trunc(edtFDateTimeF.Date)+Frac(EveryKind.FDateTimeF);
  if edtFDateF.Text='' then
    EveryKind.FDateF:=0
  else
    EveryKind.FDateF:=edtFDateF.Date;
  if edtFTimeF.Text='' then
    EveryKind.FTimeF:=0
  else
    EveryKind.FTimeF:=edtFTimeF.Time;
  EveryKind.FStringF:=edtFStringF.Text;
  EveryKind.FBinaryF:=edtFBinaryF.Text;
  EveryKind.FTextF:=mmoFTextF.Text;
  EveryKind.FBoolF:=chkFBoolF.Checked;
  EveryKind.NeverSet:=chkNeverSet.Checked;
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
  FCategory.FillStrings(cbbOption1.Items,'CategoryId','CategoryName','(CategoryName is not null) and (CategoryName<>'''')');
  cbbOption1.Items.Insert(0,'');
  FCategory.FillStrings(rgOption3.Items,'CategoryName','CategoryName','(CategoryName is not null) and (CategoryName<>'''')');
  FCategory.FillStrings(ccbOption5.Items,'CategoryId','CategoryName','(CategoryName is not null) and (CategoryName<>'''')');
end;

procedure TfrmEveryKind_Input.SetMaxEditWidth;
begin
  cbbOption1.MaxLength:=EveryKind.GetFieldWidth('Option1');
  cbbOption2.MaxLength:=EveryKind.GetFieldWidth('Option2');
  ccbOption5.MaxLength:=EveryKind.GetFieldWidth('Option5');
  ccbOption6.MaxLength:=EveryKind.GetFieldWidth('Option6');
  edtFByteF.MaxLength:=EveryKind.GetFieldWidth('FByteF');
  edtFInt64F.MaxLength:=EveryKind.GetFieldWidth('FInt64F');
  edtFDoubleF.MaxLength:=EveryKind.GetFieldWidth('FDoubleF');
  edtFCurrencyF.MaxLength:=EveryKind.GetFieldWidth('FCurrencyF');
  edtFExtendedF.MaxLength:=EveryKind.GetFieldWidth('FExtendedF');
  edtFStringF.MaxLength:=EveryKind.GetFieldWidth('FStringF');
  mmoFTextF.MaxLength:=EveryKind.GetFieldWidth('FTextF');
end;

procedure TfrmEveryKind_Input.SetEditCaption;
begin
  lblOption1.Caption:=EveryKind.GetFieldAlias('Option1');
  lblOption2.Caption:=EveryKind.GetFieldAlias('Option2');
  lblOption3.Caption:=EveryKind.GetFieldAlias('Option3');
  lblOption4.Caption:=EveryKind.GetFieldAlias('Option4');
  lblOption5.Caption:=EveryKind.GetFieldAlias('Option5');
  lblOption6.Caption:=EveryKind.GetFieldAlias('Option6');
  lblFByteF.Caption:=EveryKind.GetFieldAlias('FByteF');
  lblFInt64F.Caption:=EveryKind.GetFieldAlias('FInt64F');
  lblFDoubleF.Caption:=EveryKind.GetFieldAlias('FDoubleF');
  lblFCurrencyF.Caption:=EveryKind.GetFieldAlias('FCurrencyF');
  lblFExtendedF.Caption:=EveryKind.GetFieldAlias('FExtendedF');
  lblFDateTimeF.Caption:=EveryKind.GetFieldAlias('FDateTimeF');
  lblFDateF.Caption:=EveryKind.GetFieldAlias('FDateF');
  lblFTimeF.Caption:=EveryKind.GetFieldAlias('FTimeF');
  lblFStringF.Caption:=EveryKind.GetFieldAlias('FStringF');
  lblFBinaryF.Caption:=EveryKind.GetFieldAlias('FBinaryF');
  lblFTextF.Caption:=EveryKind.GetFieldAlias('FTextF');
  lblFBlobF.Caption:=EveryKind.GetFieldAlias('FBlobF');
  lblFMetaField.Caption:=EveryKind.GetFieldAlias('FMetaField');
  if ShowMustInputIdentifier then
  begin
    if not EveryKind.FieldNullable('Option1') then
      lblOption1.Caption:=lblOption1.Caption+sMustInputIdentifier;
    if not EveryKind.FieldNullable('Option2') then
      lblOption2.Caption:=lblOption2.Caption+sMustInputIdentifier;
    if not EveryKind.FieldNullable('Option3') then
      lblOption3.Caption:=lblOption3.Caption+sMustInputIdentifier;
    if not EveryKind.FieldNullable('Option4') then
      lblOption4.Caption:=lblOption4.Caption+sMustInputIdentifier;
    if not EveryKind.FieldNullable('Option5') then
      lblOption5.Caption:=lblOption5.Caption+sMustInputIdentifier;
    if not EveryKind.FieldNullable('Option6') then
      lblOption6.Caption:=lblOption6.Caption+sMustInputIdentifier;
    if not EveryKind.FieldNullable('FByteF') then
      lblFByteF.Caption:=lblFByteF.Caption+sMustInputIdentifier;
    if not EveryKind.FieldNullable('FInt64F') then
      lblFInt64F.Caption:=lblFInt64F.Caption+sMustInputIdentifier;
    if not EveryKind.FieldNullable('FDoubleF') then
      lblFDoubleF.Caption:=lblFDoubleF.Caption+sMustInputIdentifier;
    if not EveryKind.FieldNullable('FCurrencyF') then
      lblFCurrencyF.Caption:=lblFCurrencyF.Caption+sMustInputIdentifier;
    if not EveryKind.FieldNullable('FExtendedF') then
      lblFExtendedF.Caption:=lblFExtendedF.Caption+sMustInputIdentifier;
    if not EveryKind.FieldNullable('FDateTimeF') then
      lblFDateTimeF.Caption:=lblFDateTimeF.Caption+sMustInputIdentifier;
    if not EveryKind.FieldNullable('FDateF') then
      lblFDateF.Caption:=lblFDateF.Caption+sMustInputIdentifier;
    if not EveryKind.FieldNullable('FTimeF') then
      lblFTimeF.Caption:=lblFTimeF.Caption+sMustInputIdentifier;
    if not EveryKind.FieldNullable('FStringF') then
      lblFStringF.Caption:=lblFStringF.Caption+sMustInputIdentifier;
    if not EveryKind.FieldNullable('FBinaryF') then
      lblFBinaryF.Caption:=lblFBinaryF.Caption+sMustInputIdentifier;
    if not EveryKind.FieldNullable('FTextF') then
      lblFTextF.Caption:=lblFTextF.Caption+sMustInputIdentifier;
    if not EveryKind.FieldNullable('FBoolF') then
      lblFBoolF.Caption:=lblFBoolF.Caption+sMustInputIdentifier;
    if not EveryKind.FieldNullable('FBlobF') then
      lblFBlobF.Caption:=lblFBlobF.Caption+sMustInputIdentifier;
    if not EveryKind.FieldNullable('FMetaField') then
      lblFMetaField.Caption:=lblFMetaField.Caption+sMustInputIdentifier;
    if not EveryKind.FieldNullable('NeverSet') then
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
      try
        if LoadStreamFromFile(AStream,FileName) then
        begin
          HideInfoNoWait;
          EveryKind.FBlobF:=AStream;
          if EveryKind.FBlobF.Size<5*M_Byte then
            atvwrFBlobF.Open(FileName)
          else if ShowMsgDlg(Format('文件读取成功,大小:%s. 是否显示此文件?'#13#10+
              '注：显示文件可能较慢,建议不显示。',
              [ConversionFileSize(EveryKind.FBlobF.Size)]),mtOkCancel)=idOk then
          begin
            ShowInfoNoWait('正在打开文件,请稍候...');
            atvwrFBlobF.Open(FileName);
            HideInfoNoWait;
          end;
        end
        else begin
          HideInfoNoWait;
          ShowInfo('读取文件失败.');
        end;
      finally
        AStream.Free;
      end;
    end;
  finally
    Free;
  end;
end;

procedure TfrmEveryKind_Input.btnClearFBlobFClick(Sender:TObject);
begin
//  if MessageBox(Self.Handle,PChar(Format('确实要删除 %s 吗?',[EveryKind.GetFieldAlias('FBlobF')])),'请确认：',MB_OKCANCEL)=ID_CANCEL then
//    Exit;
  if atvwrFBlobF.FileName<>'' then
  begin
    EveryKind.FBlobF:=nil;
    atvwrFBlobF.Open('');
  end;
end;

procedure TfrmEveryKind_Input.btnSaveAsFBlobFClick(Sender:TObject);
begin
  if EveryKind.FBlobF.Size>0 then
    with TSaveDialog.Create(nil) do
    try
      Options:=Options+[ofOverwritePrompt];
      DefaultExt:=ExtractExtNameFromStream(EveryKind.FBlobF);
      if (DefaultExt<>'') and (DefaultExt[1]='.') then
        DefaultExt:=Copy(DefaultExt,2,MaxInt);
      FileName:='请输入文件名称';
      if Execute then
      begin
        ShowInfoNoWait('正在另存文件,请稍候...');
        if not SaveStreamToFile(EveryKind.FBlobF,FileName) then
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
  if not EveryKind.IsNew then
  begin
    ShowInfoNoWait('正在提取文件,请稍候...');
    try
      EveryKind.LoadField('FBlobF');
      if EveryKind.FBlobF.Size>0 then
      begin
        AFileName:=GetTempFileName(ExtractExtNameFromStream(EveryKind.FBlobF));
        if SaveStreamToFile(EveryKind.FBlobF,AFileName) then
          try
            atvwrFBlobF.Open(AFileName);
          except
            HideInfoNoWait;
            ShowInfo('提取文件失败.请单击保存按钮,将文件另存,然后再打开此文件进行查看.');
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
  Result := EveryKind.CheckValid;
  if not Result then
    if EveryKind.LastError<>'' then
      FLastError:=EveryKind.LastError
    else
      FLastError:='数据合法性检查失败.';
end;

procedure TfrmEveryKind_Input.SetControlState;
begin
  if SameText(EveryKind.AutoIncFieldName,'Option1') then
  begin
    cbbOption1.Color:=clBtnFace;
    cbbOption1.Enabled:=False;
  end;

  if SameText(EveryKind.AutoIncFieldName,'Option2') then
  begin
    cbbOption2.Color:=clBtnFace;
    cbbOption2.Enabled:=False;
  end;

  if SameText(EveryKind.AutoIncFieldName,'Option3') then
  begin
    rgOption3.Color:=clBtnFace;
    rgOption3.Enabled:=False;
  end;

  if SameText(EveryKind.AutoIncFieldName,'Option4') then
  begin
    rgOption4.Color:=clBtnFace;
    rgOption4.Enabled:=False;
  end;

  if SameText(EveryKind.AutoIncFieldName,'Option5') then
  begin
    ccbOption5.Color:=clBtnFace;
    ccbOption5.Enabled:=False;
    ccbOption5.AllowInput:=False;
  end;

  if SameText(EveryKind.AutoIncFieldName,'Option6') then
  begin
    ccbOption6.Color:=clBtnFace;
    ccbOption6.Enabled:=False;
    ccbOption6.AllowInput:=False;
  end;

  if SameText(EveryKind.AutoIncFieldName,'FByteF') then
  begin
    edtFByteF.Color:=clBtnFace;
    edtFByteF.Enabled:=False;
    edtFByteF.ReadOnly:=True;
  end;

  if SameText(EveryKind.AutoIncFieldName,'FInt64F') then
  begin
    edtFInt64F.Color:=clBtnFace;
    edtFInt64F.Enabled:=False;
    edtFInt64F.ReadOnly:=True;
  end;

  if SameText(EveryKind.AutoIncFieldName,'FDoubleF') then
  begin
    edtFDoubleF.Color:=clBtnFace;
    edtFDoubleF.Enabled:=False;
    edtFDoubleF.ReadOnly:=True;
  end;

  if SameText(EveryKind.AutoIncFieldName,'FCurrencyF') then
  begin
    edtFCurrencyF.Color:=clBtnFace;
    edtFCurrencyF.Enabled:=False;
    edtFCurrencyF.ReadOnly:=True;
  end;

  if SameText(EveryKind.AutoIncFieldName,'FExtendedF') then
  begin
    edtFExtendedF.Color:=clBtnFace;
    edtFExtendedF.Enabled:=False;
    edtFExtendedF.ReadOnly:=True;
  end;

  if SameText(EveryKind.AutoIncFieldName,'FDateTimeF') then
  begin
    edtFDateTimeF.Color:=clBtnFace;
    edtFDateTimeF.Enabled:=False;
  end;

  if SameText(EveryKind.AutoIncFieldName,'FDateF') then
  begin
    edtFDateF.Color:=clBtnFace;
    edtFDateF.Enabled:=False;
  end;

  if SameText(EveryKind.AutoIncFieldName,'FTimeF') then
  begin
    edtFTimeF.Color:=clBtnFace;
    edtFTimeF.Enabled:=False;
  end;

  if SameText(EveryKind.AutoIncFieldName,'FStringF') then
  begin
    edtFStringF.Color:=clBtnFace;
    edtFStringF.Enabled:=False;
    edtFStringF.ReadOnly:=True;
  end;

  if SameText(EveryKind.AutoIncFieldName,'FBinaryF') then
  begin
    edtFBinaryF.Color:=clBtnFace;
    edtFBinaryF.Enabled:=False;
    edtFBinaryF.ReadOnly:=True;
  end;

  if SameText(EveryKind.AutoIncFieldName,'FTextF') then
  begin
    mmoFTextF.Color:=clBtnFace;
    mmoFTextF.Enabled:=False;
    mmoFTextF.ReadOnly:=True;
  end;

  if SameText(EveryKind.AutoIncFieldName,'FBoolF') then
  begin
    chkFBoolF.Color:=clBtnFace;
    chkFBoolF.Enabled:=False;
  end;

  if SameText(EveryKind.AutoIncFieldName,'FBlobF') then
  begin
    atvwrFBlobF.Color:=clBtnFace;
    atvwrFBlobF.Enabled:=False;
  end;

  if SameText(EveryKind.AutoIncFieldName,'NeverSet') then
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
