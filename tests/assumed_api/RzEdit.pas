{ assumed API: the date edit of the Rz component pack, with only the members generated forms use. }
unit RzEdit;

{$mode delphi}

interface

uses
  Classes, SysUtils, Graphics, StdCtrls;

type
  TRzEditType = (etDate, etTime);

  TRzDateTimeEdit = class(TCustomEdit)
  private
    FDate, FTime, FMinDate, FMaxDate: TDateTime;
    FEditType: TRzEditType;
    FFormat, FCaptionTodayBtn, FCaptionClearBtn, FCaptionAM, FCaptionPM, FCaptionSet: string;
    FHowToUseMsg: string;
    FReadOnlyColor: TColor;
    FReadOnlyColorOnFocus: Boolean;
    function GetDate: TDateTime;
    procedure SetDate(Value: TDateTime);
    function GetTime: TDateTime;
    procedure SetTime(Value: TDateTime);
  published
    // As in the pack, the edit shows the value as text and reads it back from the text.
    property Date: TDateTime read GetDate write SetDate;
    property Time: TDateTime read GetTime write SetTime;
    property MinDate: TDateTime read FMinDate write FMinDate;
    property MaxDate: TDateTime read FMaxDate write FMaxDate;
    property EditType: TRzEditType read FEditType write FEditType;
    property Format: string read FFormat write FFormat;
    property CaptionTodayBtn: string read FCaptionTodayBtn write FCaptionTodayBtn;
    property CaptionClearBtn: string read FCaptionClearBtn write FCaptionClearBtn;
    property CaptionAM: string read FCaptionAM write FCaptionAM;
    property CaptionPM: string read FCaptionPM write FCaptionPM;
    property CaptionSet: string read FCaptionSet write FCaptionSet;
    property HowToUseMsg: string read FHowToUseMsg write FHowToUseMsg;
    property ReadOnlyColor: TColor read FReadOnlyColor write FReadOnlyColor;
    property ReadOnlyColorOnFocus: Boolean read FReadOnlyColorOnFocus write FReadOnlyColorOnFocus;
    property ReadOnly;
    property Color;
    property Text;
    property Hint;
    property ShowHint;
  end;

implementation

// The date format of the edit: its Format when it has one, with the separator Format uses.
function EditSettings(const AFormat: string): TFormatSettings;
var
  I: Integer;
begin
  Result := DefaultFormatSettings;
  if AFormat = '' then
    Exit;
  Result.ShortDateFormat := AFormat;
  for I := 1 to Length(AFormat) do
    if not (UpCase(AFormat[I]) in ['D', 'M', 'Y']) then
    begin
      Result.DateSeparator := AFormat[I];
      Break;
    end;
end;

function TRzDateTimeEdit.GetDate: TDateTime;
begin
  if Trim(Text) = '' then
    Result := 0
  else if not TryStrToDate(Text, Result, EditSettings(FFormat)) then
    Result := FDate;
end;

procedure TRzDateTimeEdit.SetDate(Value: TDateTime);
begin
  FDate := Value;
  Text := DateToStr(Value, EditSettings(FFormat));
end;

function TRzDateTimeEdit.GetTime: TDateTime;
begin
  if Trim(Text) = '' then
    Result := 0
  else
    Result := StrToTimeDef(Text, FTime);
end;

procedure TRzDateTimeEdit.SetTime(Value: TDateTime);
begin
  FTime := Value;
  if FFormat <> '' then
    Text := FormatDateTime(FFormat, Value)
  else
    Text := TimeToStr(Value);
end;

end.
