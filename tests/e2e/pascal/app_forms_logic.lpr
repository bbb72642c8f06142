{ Runs the logic of a generated login form and of generated browse forms without a screen: the
  statements of the login button and of the browse forms' deletes, written by the test
  into app_forms_logic.inc, run here around stand-in controls and on the demo's SQLite file.
  Argument: the database file. Prints one line per step; a failed step prints a "FAIL" line and
  exits non-zero. }
program app_forms_logic;

{$mode delphi}{$H+}

uses
  {$IFDEF UNIX}cthreads,{$ENDIF}
  Interfaces, SysUtils, Classes, Variants, DB, BufDataset, Controls, Dialogs, uDBType,
  uMultiDBSetting, uDataPersistent, uPersistentCriteria, uCommon, DB_Classes;

type
  { What the login statements use of the operator box and the password edit. }
  TTextControl = class
  public
    Text: string;
    function CanFocus: Boolean;
    procedure SetFocus;
  end;

  { The members of the login form its statements read and write. }
  TLoginLogic = class
  public
    cbbOptId, edtOptPWD: TTextControl;
    InputTimes: Integer;
    ModalResult: Integer;
    constructor Create;
    destructor Destroy; override;
    procedure FormCreate(Sender: TObject);
    procedure BtnOkClick(Sender: TObject);
  end;

var
  Shown: string;

procedure Fail(const Step, Reason: string);
begin
  WriteLn('FAIL ', Step, ': ', Reason);
  Halt(1);
end;

procedure Expect(Condition: Boolean; const Step: string);
begin
  if not Condition then
    Fail(Step, 'shown "' + Shown + '"');
end;

{ The message box: remembers the text and answers OK. }
function MessageDlg(const Msg: string; DlgType: TMsgDlgType; Buttons: TMsgDlgButtons;
  HelpCtx: LongInt): Integer;
begin
  Shown := Msg;
  Result := mrOk;
end;

function TTextControl.CanFocus: Boolean;
begin
  Result := False;
end;

procedure TTextControl.SetFocus;
begin
end;

constructor TLoginLogic.Create;
begin
  inherited Create;
  cbbOptId := TTextControl.Create;
  edtOptPWD := TTextControl.Create;
  FormCreate(nil);
end;

destructor TLoginLogic.Destroy;
begin
  cbbOptId.Free;
  edtOptPWD.Free;
  inherited Destroy;
end;

{ The browse form's refresh after a delete. }
function RefreshData(var sError: string): Boolean;
begin
  sError := '';
  Result := True;
end;

{ The application's own check: one operator with one password. }
function OnlyAdmin(const AOperator, APassword: string): Boolean;
begin
  Result := (AOperator = 'admin') and (APassword = 'secret');
end;

{$I app_forms_logic.inc}

function TryLogon(Login: TLoginLogic; const AOperator, APassword: string): Integer;
begin
  Shown := '';
  Login.cbbOptId.Text := AOperator;
  Login.edtOptPWD.Text := APassword;
  Login.BtnOkClick(nil);
  Result := Login.ModalResult;
end;

procedure CheckLogin;
var
  Login: TLoginLogic;
begin
  LogonCheck := nil;
  Login := TLoginLogic.Create;
  try
    Expect(TryLogon(Login, '  ', 'x') = mrNone, 'a blank operator is refused without a check of its own');
    Expect(Shown <> '', 'the refusal is shown');
    Expect(not Common.IsLogon, 'not logged on after a refusal');
    Expect(TryLogon(Login, 'anyone', '') = mrOk, 'without a check of its own any operator logs on');
    Expect(Common.IsLogon, 'logged on');
  finally
    Login.Free;
  end;

  Common.IsLogon := False;
  LogonCheck := OnlyAdmin;
  Login := TLoginLogic.Create;
  try
    Expect(TryLogon(Login, 'admin', 'wrong') = mrNone, 'a wrong password is refused');
    Expect(TryLogon(Login, '', 'secret') = mrNone, 'an empty operator is refused');
    Expect(not Common.IsLogon, 'still not logged on');
    Expect(TryLogon(Login, 'guest', 'secret') = mrCancel, 'the third wrong entry closes the dialog');
    Expect(not Common.IsLogon, 'not logged on after the last try');
  finally
    Login.Free;
  end;
  Login := TLoginLogic.Create;
  try
    Expect(TryLogon(Login, 'admin', 'wrong') = mrNone, 'a wrong password is refused again');
    Expect(TryLogon(Login, 'admin', 'secret') = mrOk, 'the right entry logs on');
    Expect(Common.IsLogon, 'logged on with the right entry');
  finally
    Login.Free;
  end;
  WriteLn('login checked');
end;

{ Deletes the order the grid's current row shows. }
procedure DeleteOrder(AOrderId: Integer; Expected: Boolean);
var
  Grid: TBufDataset;
  Error: string;
begin
  Grid := TBufDataset.Create(nil);
  try
    Grid.FieldDefs.Add('OrderId', ftInteger);
    Grid.FieldDefs.Add('OrderNo', ftString, 20);
    Grid.CreateDataset;
    Grid.Append;
    Grid.FieldByName('OrderId').AsInteger := AOrderId;
    Grid.Post;
    Error := '';
    if DeleteOrders(Grid, Error) <> Expected then
      Fail('delete order ' + IntToStr(AOrderId), 'result not as expected; error "' + Error + '"');
    if not Expected and (Error = '') then
      Fail('delete order ' + IntToStr(AOrderId), 'a failed delete gives no reason');
    WriteLn('order ', AOrderId, ': ', Error);
  finally
    Grid.Free;
  end;
end;

{ Deletes the order line the grid's current row shows: its key has two columns. }
procedure DeleteOrderLine(AOrderId, ALineNo: Integer);
var
  Grid: TBufDataset;
  Error: string;
begin
  Grid := TBufDataset.Create(nil);
  try
    Grid.FieldDefs.Add('OrderId', ftInteger);
    Grid.FieldDefs.Add('LineNo', ftInteger);
    Grid.CreateDataset;
    Grid.Append;
    Grid.FieldByName('OrderId').AsInteger := AOrderId;
    Grid.FieldByName('LineNo').AsInteger := ALineNo;
    Grid.Post;
    Error := '';
    if not DeleteOrderItem(Grid, Error) then
      Fail('delete line ' + IntToStr(AOrderId) + '/' + IntToStr(ALineNo), Error);
    WriteLn('line ', AOrderId, '/', ALineNo, ' deleted');
  finally
    Grid.Free;
  end;
end;

begin
  if ParamCount < 1 then
    Fail('arguments', 'database');
  CheckLogin;
  DBSetting.RemoveDBSetting(DefaultConnName);
  DBSetting.AddDBSetting(DefaultConnName, 'Provider=SQLite;Data Source=' + ParamStr(1), SQLite);
  if not RegisterDBPool then
    Fail('RegisterDBPool', DefaultConnName);
  DeleteOrder(1, True);
  DeleteOrder(2, False);
  DeleteOrderLine(2, 1);
  WriteLn('done');
end.
