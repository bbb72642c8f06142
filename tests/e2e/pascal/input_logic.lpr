{ Runs the record logic of generated data-entry forms without a screen: the statements of a
  generated NewData and of a generated child delete, written by the test into input_logic.inc, on
  the demo's SQLite file. Argument: the database file. Prints one line per step; a failed step
  prints a "FAIL" line and exits non-zero. }
program input_logic;

{$mode delphi}{$H+}

uses
  {$IFDEF UNIX}cthreads,{$ENDIF}
  Interfaces, SysUtils, Classes, Variants, DB, BufDataset, uDBType, uMultiDBSetting, uDataPersistent, DB_Classes;

procedure Fail(const Step, Reason: string);
begin
  WriteLn('FAIL ', Step, ': ', Reason);
  Halt(1);
end;

{ What the generated statements call on their form besides the object. }
procedure MsgDlg(const AText: string);
begin
  Fail('delete', AText);
end;

procedure RefreshOrderItem;
begin
  WriteLn('refreshed');
end;

{$I input_logic.inc}

var
  Customer: TCustomer;
  Rows: TBufDataset;
begin
  if ParamCount < 1 then
    Fail('arguments', 'database');
  DBSetting.RemoveDBSetting(DefaultConnName);
  DBSetting.AddDBSetting(DefaultConnName, 'Provider=SQLite;Data Source=' + ParamStr(1), SQLite);
  if not RegisterDBPool then
    Fail('RegisterDBPool', DefaultConnName);

  { Save a record, start a new one the way the form does, save again: two rows. }
  Customer := TCustomer.Create;
  try
    Customer.CustomerName.Value := 'first after';
    Customer.Sex.Value := 'F';
    if not Customer.Save then
      Fail('save first', Customer.LastError);
    WriteLn('first ', VarToStr(Customer.CustomerId.Value));
    NewData(Customer);
    Customer.CustomerName.Value := 'second after';
    Customer.Sex.Value := 'M';
    if not Customer.Save then
      Fail('save second', Customer.LastError);
    WriteLn('second ', VarToStr(Customer.CustomerId.Value));
  finally
    Customer.Free;
  end;

  { Delete the child row the grid shows: order 1, line 2. }
  Rows := TBufDataset.Create(nil);
  try
    Rows.FieldDefs.Add('OrderId', ftInteger);
    Rows.FieldDefs.Add('LineNo', ftInteger);
    Rows.CreateDataset;
    Rows.Append;
    Rows.FieldByName('OrderId').AsInteger := 1;
    Rows.FieldByName('LineNo').AsInteger := 2;
    Rows.Post;
    DelOrderItem(Rows);
  finally
    Rows.Free;
  end;
  WriteLn('done');
end.
