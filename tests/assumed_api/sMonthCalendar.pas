{ assumed API: a minimal stand-in for the AlphaControls unit sMonthCalendar, only what generated forms use, so
  that they compile under Free Pascal. Never shipped. }
unit sMonthCalendar;

{$mode delphi}{$H+}

interface

implementation

end.
