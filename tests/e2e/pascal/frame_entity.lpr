{ A frame entity of the demo on its SQLite file: loads a customer by its key, changes plain typed
  properties (a day before 1900, a decimal, a quote), saves, reloads; an emptied property
  saves Null; New after a save inserts a second row. Argument: the database file. Prints one line
  per step; a failed step prints a "FAIL" line and exits non-zero. }
program frame_entity;

{$mode delphi}{$H+}

uses
  {$IFDEF UNIX}cthreads,{$ENDIF}
  Interfaces, SysUtils, Classes, Variants, uDBType, uMultiDBSetting, DB_Classes;

procedure Fail(const Step, Reason: string);
begin
  WriteLn('FAIL ', Step, ': ', Reason);
  Halt(1);
end;

function Loaded(Id: Int64): TCustomer;
begin
  Result := TCustomer.Create;
  if not Result.LoadDataByNameValue('CustomerId', Id) then
    Fail('load ' + IntToStr(Id), Result.LastError);
end;

var
  Customer: TCustomer;
begin
  if ParamCount < 1 then
    Fail('arguments', 'database');
  DBSetting.RemoveDBSetting(DefaultConnName);
  DBSetting.AddDBSetting(DefaultConnName, 'Provider=SQLite;Data Source=' + ParamStr(1), SQLite);
  if not RegisterDBPool then
    Fail('RegisterDBPool', DefaultConnName);

  Customer := Loaded(1);
  try
    WriteLn('loaded ', Customer.CustomerName, '|', Customer.Phone = '', '|', Customer.Birthday = 0);
    Customer.Phone := '138 0000';
    Customer.Birthday := EncodeDate(1895, 5, 6);
    Customer.CreditLimit := 1234.5;
    Customer.CustomerName := 'O''Brien Jr';
    if not Customer.Modified then
      Fail('modified', 'no change seen');
    if not Customer.Save then
      Fail('save', Customer.LastError);
  finally
    Customer.Free;
  end;

  Customer := Loaded(1);
  try
    WriteLn('reloaded ', Customer.CustomerName, '|', Customer.Phone, '|',
      FormatDateTime('yyyy-mm-dd', Customer.Birthday), '|', FormatFloat('0.00', Customer.CreditLimit));
    { Writing the value it holds changes nothing; the empty value is Null. }
    Customer.Phone := '138 0000';
    if Customer.Modified then
      Fail('unchanged', 'an equal value counted as a change');
    Customer.Phone := '';
    if not Customer.Save then
      Fail('clear', Customer.LastError);
  finally
    Customer.Free;
  end;

  Customer := TCustomer.Create;
  try
    Customer.New;
    Customer.CustomerName := 'first new';
    Customer.Sex := 'F';
    if not Customer.Save then
      Fail('insert first', Customer.LastError);
    WriteLn('inserted ', Customer.CustomerId);
    Customer.New;
    Customer.CustomerName := 'second new';
    if not Customer.Save then
      Fail('insert second', Customer.LastError);
    WriteLn('inserted ', Customer.CustomerId);
  finally
    Customer.Free;
  end;
  WriteLn('done');
end.
