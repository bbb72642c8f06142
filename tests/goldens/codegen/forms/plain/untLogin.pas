unit untLogin;

interface

{$R *.dfm}

uses
  Windows,Messages,SysUtils,Variants,Classes,Graphics,Controls,Forms,Dialogs,
  StdCtrls,ExtCtrls,jpeg,ComCtrls,ImgList,Buttons,uCommon;

const
  MaxInputTimes=3;                                                              

type
  TfrmLogin=class(TForm)
  private
    InputTimes: Integer;
  protected
  public
  published
    pnlTop: TPanel;
    pnl1: TPanel;
    lblTitle: TLabel;
    BtnOk: TBitBtn;
    lblOptId: TLabel;
    lblOptPWD: TLabel;
    cbbOptId: TComboBox;
    bvl1: TBevel;
    pnlBottom: TPanel;
    edtOptPWD: TEdit;
    lblDBServerTime: TLabel;
    lblDBSrvrTimeCap: TLabel;
    img: TImage;
    img1: TImage;
    tmr1: TTimer;
    procedure tmr1Timer(Sender:TObject);
    procedure FormCreate(Sender:TObject);
    procedure FormShow(Sender:TObject);
    procedure FormDestroy(Sender:TObject);
    procedure BtnOkClick(Sender:TObject);
  end;

var
  frmLogin:TfrmLogin;                                                           

implementation

{
********************************** TfrmLogin ***********************************
}

procedure TfrmLogin.tmr1Timer(Sender:TObject);
begin
  lblDBServerTime.Caption := FormatDateTime('yyyy-mm-dd hh:nn:ss',Now);//Common.GetCurDBSvrDatetime);
  if Common.IsLogon then
    ModalResult := mrOk;
end;

procedure TfrmLogin.FormCreate(Sender:TObject);
begin
  inherited;
  InputTimes := 1;
end;

procedure TfrmLogin.FormShow(Sender:TObject);
begin
  inherited;
  tmr1Timer(nil);
  //自动登录也要通过登录检查
  if Common.AutoLogon and Common.LoadLoginInfo then
  begin
    cbbOptId.Text:=Common.Opt_id;
    edtOptPWD.Text:=Common.Opt_Pwd;
    BtnOkClick(nil);
  end;
end;

procedure TfrmLogin.FormDestroy(Sender:TObject);
begin
  frmLogin:=nil;
  inherited;
end;

procedure TfrmLogin.BtnOkClick(Sender:TObject);
begin
  //操作员和密码由 Common.CheckLogon 检查,检查方法由应用程序填写
  if not Common.CheckLogon(cbbOptId.Text, edtOptPWD.Text) then
  begin
    if InputTimes >= MaxInputTimes then
    begin
      MessageDlg('登录失败次数过多,不能登录.', mtError, [mbOK], 0);
      ModalResult := mrCancel;
      Exit;
    end;
    Inc(InputTimes);
    MessageDlg('操作员编号或密码不正确,请重新输入.', mtWarning, [mbOK], 0);
    if edtOptPWD.CanFocus then
      edtOptPWD.SetFocus;
    Exit;
  end;
  if Common.AutoLogon then
  begin
    Common.Opt_id:=cbbOptId.Text;
    Common.Opt_Pwd:=edtOptPWD.Text;
    Common.SaveLoginInfo;
  end;
  Common.IsLogon:=True;
  ModalResult:=mrOk;
end;

end.
