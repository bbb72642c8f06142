{ Names every unit of the support library, so that compiling this program compiles them all
  against the form library and the stand-ins of the component packs. }
program appsupport_units;

{$mode delphi}{$H+}

uses
  {$IFDEF UNIX}cthreads,{$ENDIF}
  Interfaces, uCommon, uGuiIni, uLoginScramble, uStartupEntry, uFileStreamStore, uReportSetup,
  uRptLayout, uGridReportLayout, uBiff4Writer, GridUtils, uExportToExcel, untInProcess,
  untInputBase, untMDIChildBase, untBrowseInputBase, untAppBase, untPrintSetup, p_DBGrd,
  p_StrGrd, uStrGridReport,
  untAdoConEd, untSelectDbTypeDlg, untCheckUpdate, uAutoCheckNewVersion, UpgradeWithDB, VariantUtils;

begin
end.
