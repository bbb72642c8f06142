{ Stand-in for the VCL unit of the same name: a message box that writes to standard error and
  answers Cancel, so an unattended run never waits. }
unit Dialogs;

{$mode delphi}{$H+}

interface

uses
  Controls;

type
  TMsgDlgType = (mtWarning, mtError, mtInformation, mtConfirmation, mtCustom);
  TMsgDlgBtn = (mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll,
    mbYesToAll, mbHelp);
  TMsgDlgButtons = set of TMsgDlgBtn;

const
  mbOKCancel = [mbOK, mbCancel];

function MessageDlg(const Msg: string; DlgType: TMsgDlgType; Buttons: TMsgDlgButtons;
  HelpCtx: LongInt): Integer;

implementation

function MessageDlg(const Msg: string; DlgType: TMsgDlgType; Buttons: TMsgDlgButtons;
  HelpCtx: LongInt): Integer;
begin
  WriteLn(ErrOutput, Msg);
  Result := mrCancel;
end;

end.
