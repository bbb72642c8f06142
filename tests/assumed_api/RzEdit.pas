{ assumed API: the date edit of the Rz component pack, with only the members generated forms use. }
unit RzEdit;

{$mode delphi}

interface

uses
  Classes, Graphics, StdCtrls;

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
  published
    property Date: TDateTime read FDate write FDate;
    property Time: TDateTime read FTime write FTime;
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

end.
