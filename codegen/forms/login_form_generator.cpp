/*
 * Builds the Delphi form text and Pascal unit for an operator logon dialog. Generate clears
 * earlier output, appends the form text to DfmText through WriteLoginFormText, then calls
 * GeneratePas. BuildUnit declares the same controls as fields of the form class and emits their
 * handlers in Pascal. alpha() decides, through skinClass, which class names both halves use. The
 * AutoLogon and AutoRun flags each add a check box to the form text and a matching field and
 * handler to the unit, so the two halves must be changed together.
 */
#include "codegen/forms/login_form_generator.h"

#include "base/delphi_format.h"
#include "codegen/forms/control_emitter.h"
#include "codegen/forms/glyphs.h"
#include "codegen/forms/method_builder.h"
#include "codegen/forms/skin_units.h"
#include "codegen/writer/text_util.h"

namespace wf {

namespace {

// Already a Delphi string expression: two quoted literals joined by #13#10 (CR LF). It goes raw
// into lblTitle's Caption, so unlike the form caption it does not pass through formString.
const char* const kTitle =
    "'　　请使用系统管理员分配给您的操作员编号和密码登录，登录之前不能使用系统的任何功能。'#13#10"
    "'　　第一次使用本系统时，请以操作员“system”和使用说明中给出的初始密码登录。'";

}  // namespace

TLoginFormGenerator::TLoginFormGenerator(FormContext& context, const std::string& name, const std::string& caption)
    : TFormGenerator(context, name, "TForm", caption) {
    // Assigned after the base constructor has run, so these values replace whatever the base set.
    LeftMargin = 130;
    FormWidth = 553;
    FormHeight = 378;
}

// Only stAlphaCtrl counts; every other skin type gets the plain class names.
bool TLoginFormGenerator::alpha() const { return Context().skin == TSkinType::stAlphaCtrl; }

void TLoginFormGenerator::WriteLoginFormText() {
    const bool a = alpha();
    // Not every control goes through cls: img, img1, pnlTop, pnl1 and tmr1 keep their plain class
    // names in both skins.
    const auto cls = [a](const char* plain) { return skinClass(a, plain); };
    // Shared by four of the five labels (every label except lblTitle). Its four-space indentation
    // fits only objects nested one level inside the form.
    const std::string font = "    Font.Charset = GB2312_CHARSET\n    Font.Color = clWindowText\n"
                             "    Font.Height = -12\n    Font.Name = '宋体'\n    Font.Style = []\n    ParentFont = False";
    // Our own pictures: a padlock beside the login, a database on the title's white panel.
    const std::string loginPicture = binaryProperty("Picture.Data", pictureData("login", 32, 0xFF00FF), 4);
    // The last argument matches the property indentation of the owning object: 4 for img at the
    // form's top level, 6 for img1 inside pnlTop.
    const std::string logoPicture = binaryProperty("Picture.Data", pictureData("logo", 48, 0xFFFFFF), 6);
    // The placeholders are filled in order from the list below (21 entries). Adding a control in
    // the middle means inserting its arguments at the same position. The bevel height is 3 under
    // the alpha skin and 4 otherwise.
    const std::string text = delphiFormat(
        "object %s: %s\n"
        "  Left = 192\n  Top = 175\n  BorderStyle = bsDialog\n  Caption = '%s'\n"
        "  ClientHeight = 274\n  ClientWidth = 430\n  Color = clBtnFace\n  Font.Charset = DEFAULT_CHARSET\n"
        "  Font.Color = clWindowText\n  Font.Height = -11\n  Font.Name = 'Tahoma'\n  Font.Style = []\n"
        "  OldCreateOrder = False\n  Position = poDesktopCenter\n  OnCreate = FormCreate\n"
        "  OnDestroy = FormDestroy\n  OnShow = FormShow\n  PixelsPerInch = 96\n  TextHeight = 13\n"
        "  object bvl1: %s\n    Left = 0\n    Top = 228\n    Width = 430\n    Height = %d\n"
        "    Align = alBottom\n    Shape = bsBottomLine\n  end\n"
        "  object img: TImage\n    Left = 25\n    Top = 79\n    Width = 46\n    Height = 52\n"
        "    AutoSize = True\n    Stretch = True\n    Transparent = True\n%s\n  end\n"
        "  object lblDBSrvrTimeCap: %s\n    Left = 119\n    Top = 84\n    Width = 198\n    Height = 12\n"
        "    Caption = '服务器当前时间(请校对本机的时间):'\n%s\n    Transparent = True\n  end\n"
        "  object lblDBServerTime: %s\n    Left = 119\n    Top = 103\n    Width = 194\n    Height = 12\n"
        "    AutoSize = False\n%s\n    Transparent = True\n  end\n"
        "  object lblOptId: %s\n    Left = 119\n    Top = 141\n    Width = 84\n    Height = 12\n"
        "    Caption = '操作员编号(&I):'\n    FocusControl = cbbOptId\n%s\n    Transparent = True\n  end\n"
        "  object lblOptPWD: %s\n    Left = 119\n    Top = 171\n    Width = 84\n    Height = 12\n"
        "    Caption = '操作员密码(&P):'\n    FocusControl = edtOptPWD\n%s\n    Transparent = True\n  end\n"
        "  object pnlTop: TPanel\n    Left = 0\n    Top = 0\n    Width = 430\n    Height = 62\n"
        "    Align = alTop\n    Color = clWhite\n    TabOrder = 0\n"
        "    object img1: TImage\n      Left = 1\n      Top = 1\n      Width = 51\n      Height = 60\n"
        "      Align = alLeft\n      Center = True\n%s\n    end\n"
        "    object pnl1: TPanel\n      Left = 52\n      Top = 1\n      Width = 377\n      Height = 60\n"
        "      Align = alClient\n      BevelOuter = bvNone\n      BorderWidth = 4\n      Color = clWindow\n"
        "      TabOrder = 0\n"
        "      object lblTitle: %s\n        Left = 11\n        Top = 3\n        Width = 360\n        Height = 52\n"
        "        Align = alClient\n        Caption = %s\n        Transparent = True\n        WordWrap = True\n"
        "      end\n    end\n  end\n"
        "  object pnlBottom: %s\n    Left = 0\n    Top = 232\n    Width = 430\n    Height = 42\n"
        "    Align = alBottom\n    BevelOuter = bvNone\n    TabOrder = 1\n"
        "    object btnOK: %s\n      Left = 312\n      Top = 8\n      Width = 75\n      Height = 25\n"
        "      Caption = '登录'\n      TabOrder = 0\n      OnClick = BtnOkClick\n    end\n  end\n"
        "  object cbbOptId: %s\n    Left = 205\n    Top = 139\n    Width = 180\n    Height = 21\n"
        "    ImeName = '中文 (简体) - 微软拼音'\n    ItemHeight = 13\n    TabOrder = 2\n  end\n"
        "  object edtOptPWD: %s\n    Left = 205\n    Top = 168\n    Width = 180\n    Height = 21\n"
        "    ImeName = '中文 (简体) - 微软拼音'\n    MaxLength = 15\n    PasswordChar = '*'\n    TabOrder = 3\n  end\n"
        "  object tmr1: TTimer\n    OnTimer = tmr1Timer\n    Left = 21\n    Top = 152\n  end",
        {FormName, FormClassName, formString(Caption), cls("TBevel"), a ? 3 : 4, loginPicture, cls("TLabel"), font,
         cls("TLabel"), font, cls("TLabel"), font, cls("TLabel"), font, logoPicture, cls("TLabel"), kTitle,
         cls("TPanel"), cls("TBitBtn"), cls("TComboBox"), cls("TEdit")});
    // The whole block is one string, so it is split into lines before being appended.
    for (const std::string& line : splitLines(text)) DfmText.push_back(line);
    // TabOrder continues the fixed sequence: pnlTop 0, pnlBottom 1, cbbOptId 2, edtOptPWD 3, then
    // 4 here and 5 for chkAutoRun. The OnClick name must equal the handler BuildUnit adds under
    // the same flag.
    if (AutoLogon)
        for (const std::string& line :
             splitLines(delphiFormat("  object chkAutoLogon: %s\n    Left = 205\n    Top = 197\n    Width = 70\n"
                                     "    Height = 17\n    Caption = '自动登录'\n    TabOrder = 4\n"
                                     "    OnClick = chkAutoLogonClick\n  end",
                                     {cls("TCheckBox")})))
            DfmText.push_back(line);
    // Shares row Top 197 with chkAutoLogon, placed to its right at Left 317.
    if (AutoRun)
        for (const std::string& line :
             splitLines(delphiFormat("  object chkAutoRun: %s\n    Left = 317\n    Top = 197\n    Width = 68\n"
                                     "    Height = 17\n    Caption = '自动运行'\n    TabOrder = 5\n"
                                     "    OnClick = chkAutoRunClick\n  end",
                                     {cls("TCheckBox")})))
            DfmText.push_back(line);
    // Extra control text from DfmLines has to sit inside the form object, so it comes before the
    // closing end.
    DfmText.insert(DfmText.end(), DfmLines.begin(), DfmLines.end());
    // Closes the outer form object opened by the first line of the template.
    DfmText.push_back("end");
}

// WriteLoginFormText only appends to DfmText, so it depends on the clearing calls before it. The
// method always reports success.
bool TLoginFormGenerator::Generate() {
    ClearOutput();
    ClearControlText();
    WriteLoginFormText();
    GeneratePas();
    return true;
}

void TLoginFormGenerator::BuildUnit() {
    const bool a = alpha();
    const auto cls = [a](const char* plain) { return skinClass(a, plain); };
    // Interface uses every generated unit needs; the skin-specific and uCommon units follow.
    for (const char* name : {"Windows", "Messages", "SysUtils", "Variants", "Classes", "Graphics", "Controls", "Forms",
                             "Dialogs", "StdCtrls", "ExtCtrls", "jpeg", "ComCtrls", "ImgList", "Buttons"})
        AddUses(name, usInterface);
    // Skinned class names used as field types need their units, which alphaControlsUnits lists.
    if (a)
        for (const std::string& name : alphaControlsUnits()) AddUses(name, usInterface);
    // uCommon provides the Common object that every generated handler reads and writes.
    AddUses("uCommon", usInterface);

    TUnitDef unit;
    // An empty UnitFileName falls back to UnitName().
    unit.Namespace.SetName(UnitFileName.empty() ? UnitName() : UnitFileName);
    TCodeSnippet* resource = unit.AddCodeSnippet();
    resource->Lines = {"{$R *.dfm}", ""};
    resource->Position = 5;
    // The number of uses chunks shifts where the declaration lines go. For example, 2 chunks give
    // Position 13.
    const std::vector<std::string> chunks = UsesChunks(UsesText(usInterface));
    TImportDef* uses = unit.AddImport();
    uses->Units = chunks;
    TCodeSnippet* decls = unit.AddCodeSnippet();
    decls->Lines = DeclLines;
    decls->Position = static_cast<int>(chunks.size()) + 11;

    // Emitted as a Pascal constant that BtnOkClick compares with InputTimes; the default 3 is
    // written as "3".
    TConstDef* tries = unit.AddConst();
    tries->SetName("MaxInputTimes");
    tries->Value = std::to_string(MaxInputTimes);

    // Field names must equal the object names in the form text so Delphi can link them. Pascal
    // ignores case, so BtnOk matches the form's btnOK.
    TClassDef& c = *unit.AddClass();
    c.SetName(FormName);
    c.Ancestor = "TForm";
    addField(c, "pnlTop", "TPanel");
    addField(c, "pnl1", "TPanel");
    addField(c, "lblTitle", cls("TLabel"));  // the declaration follows the form text in both skins
    addField(c, "BtnOk", cls("TBitBtn"));
    addField(c, "lblOptId", cls("TLabel"));
    addField(c, "lblOptPWD", cls("TLabel"));
    addField(c, "cbbOptId", cls("TComboBox"));
    addField(c, "bvl1", cls("TBevel"));
    addField(c, "pnlBottom", cls("TPanel"));
    addField(c, "edtOptPWD", cls("TEdit"));
    addField(c, "lblDBServerTime", cls("TLabel"));
    addField(c, "lblDBSrvrTimeCap", cls("TLabel"));
    // Template for published event handlers taking Sender: TObject; handler() copies it and sets
    // only the name.
    const MethodHeading click{"", cvPublished, mkProcedure, "", {{"Sender", "TObject"}}};
    auto handler = [&](const char* name) {
        MethodHeading entry = click;
        entry.name = name;
        return entry;
    };
    // The field and handler exist only when the form text has chkAutoLogon, keeping both halves in
    // step.
    if (AutoLogon) {
        addField(c, "chkAutoLogon", cls("TCheckBox"));
        addMethod(c, handler("chkAutoLogonClick"),
                  {"begin", "  Common.AutoLogon:=TCheckBox(Sender).Checked;", "end;"});
    }
    if (AutoRun) {
        addField(c, "chkAutoRun", cls("TCheckBox"));
        // Common.AutoRun is assigned only when the box's value differs from it.
        addMethod(c, handler("chkAutoRunClick"),
                  {"begin", "  if Common.AutoRun<>TCheckBox(Sender).Checked then",
                   "    Common.AutoRun:=TCheckBox(Sender).Checked;", "end;"});
    }
    addField(c, "img", "TImage");
    addField(c, "img1", "TImage");
    addField(c, "tmr1", "TTimer");
    // Shows local time (the server-time call is commented out) and closes the dialog with mrOk as
    // soon as Common.IsLogon is set.
    addMethod(c, handler("tmr1Timer"),
              {"begin", "  lblDBServerTime.Caption := FormatDateTime('yyyy-mm-dd hh:nn:ss',Now);//Common.GetCurDBSvrDatetime);",
               "  if Common.IsLogon then", "    ModalResult := mrOk;", "end;"});
    addField(c, "InputTimes", "Integer", cvPrivate);
    // InputTimes starts at 1, so with MaxInputTimes 3 the third wrong entry ends the dialog
    // (traced at BtnOkClick).
    TStrings create = {"begin", "  inherited;", "  InputTimes := 1;"};
    // The check boxes are referenced only under their flags, since the fields exist only then.
    if (AutoRun) create.push_back("  chkAutoRun.Checked:=Common.AutoRun;");
    if (AutoLogon) create.push_back("  chkAutoLogon.Checked:=Common.AutoLogon;");
    create.push_back("end;");
    addMethod(c, handler("FormCreate"), create);
    // tmr1Timer(nil) fills the time label at once instead of waiting for the first tick. Saved
    // credentials go through BtnOkClick, so automatic logon is still checked by Common.CheckLogon.
    addMethod(c, handler("FormShow"),
              {"begin", "  inherited;", "  tmr1Timer(nil);", "  //自动登录也要通过登录检查", "  if Common.AutoLogon and Common.LoadLoginInfo then",
               "  begin", "    cbbOptId.Text:=Common.Opt_id;", "    edtOptPWD.Text:=Common.Opt_Pwd;", "    BtnOkClick(nil);",
               "  end;", "end;"});
    // Sets the unit's global form variable to nil on destruction, so code that tests it for nil
    // creates a new form.
    addMethod(c, handler("FormDestroy"), {"begin", delphiFormat("  %s:=nil;", {FormName}), "  inherited;", "end;"});
    // Trace with MaxInputTimes 3: first wrong entry, 1<3, InputTimes becomes 2 and a warning
    // shows; second, 2<3, it becomes 3; third, 3>=3, an error shows and ModalResult is mrCancel.
    // Credentials are saved only on success with AutoLogon on.
    addMethod(c, handler("BtnOkClick"),
              {"begin", "  //操作员和密码由 Common.CheckLogon 检查,检查方法由应用程序填写",
               "  if not Common.CheckLogon(cbbOptId.Text, edtOptPWD.Text) then", "  begin",
               "    if InputTimes >= MaxInputTimes then", "    begin",
               "      MessageDlg('登录失败次数过多,不能登录.', mtError, [mbOK], 0);", "      ModalResult := mrCancel;",
               "      Exit;", "    end;", "    Inc(InputTimes);",
               "    MessageDlg('操作员编号或密码不正确,请重新输入.', mtWarning, [mbOK], 0);",
               "    if edtOptPWD.CanFocus then", "      edtOptPWD.SetFocus;", "    Exit;", "  end;",
               "  if Common.AutoLogon then", "  begin", "    Common.Opt_id:=cbbOptId.Text;",
               "    Common.Opt_Pwd:=edtOptPWD.Text;", "    Common.SaveLoginInfo;", "  end;", "  Common.IsLogon:=True;",
               "  ModalResult:=mrOk;", "end;"});
    // The unit-level variable that FormDestroy clears.
    TVarDef* var = unit.AddVar();
    var->SetName(FormName);
    var->TypeName = FormClassName;
    WriteUnit(unit);
}

}  // namespace wf
