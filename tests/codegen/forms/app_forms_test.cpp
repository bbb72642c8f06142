// The browse, main and login forms: goldens for the demo in both skin families, the placement and
// key rules of the browse form, the cascading delete, the names the program file shares with the
// main and login forms, and every form text read back and converted by Free Pascal.
#include <gtest/gtest.h>

#include "base/gb2312.h"
#include "codegen/forms/app_forms_output.h"
#include "codegen/forms/dfm_reader.h"
#include "codegen/project/project_output.h"
#include "project/app_generate_setup.h"
#include "tests/codegen/forms/form_checks.h"
#include "tests/codegen/forms/form_fixture.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

using test::demoSchema;
using test::formField;
using test::formTable;

// Every test builds its generator options here. Only the skin varies, and leaving it out gives the
// unskinned stNone family.
FormOptions options(TSkinType skin = TSkinType::stNone) {
    FormOptions o;
    o.skin = skin;
    return o;
}

// The demo plus the browse form's special cases: a table without a data-entry form, one without a
// key, and a child table with two masters (left out of the cascading delete).
FormSchema browseSchema() {
    FormSchema s = demoSchema();
    // AuditLog keeps an auto-increment key but has AutoInputFrm switched off. Note has no key
    // field at all and mixes text, blob and binary fields, the binary one with an empty business
    // name.
    FormTable noInput = formTable("AuditLog", "日志", {test::keyField("LogId", true), formField("Message", "TStringF", "内容")});
    noInput.AutoInputFrm = false;
    FormTable noKey = formTable("Note", "备注", {formField("Title", "TStringF", "标题"), formField("Body", "TTextF", "正文"),
                                                formField("Pic", "TBlobF", "图"), formField("Raw", "TBinaryF", "")});
    // The two tables are appended after the demo's five, so indexes 0 to 4 still hold Category,
    // Customer, Product, Orders and OrderItem, which the cascade test reaches by position.
    s.Tables.push_back(noInput);
    s.Tables.push_back(noKey);
    return s;
}

// Returns only the Pascal unit text. Tests that also need the form text call generateBrowseForm
// themselves.
std::string browseUnit(const FormSchema& schema, const std::string& table, TSkinType skin = TSkinType::stNone) {
    return generateBrowseForm(schema, table, options(skin)).unitText;
}

// Plain substring search; the expected fragments carry their exact indentation and CR LF breaks,
// so layout changes in the generator also fail these checks.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(BrowseForm, DemoFormsMatchGoldens) {
    const FormSchema schema = browseSchema();
    // Each table is generated in the plain and the alpha family. Both texts are converted with
    // utf8ToGb before comparison, so the golden files hold that encoding and are named by the
    // generated unitName under the family's folder.
    for (const auto& [skin, folder] : {std::pair{TSkinType::stNone, "plain"}, std::pair{TSkinType::stAlphaCtrl, "alpha"}})
        for (const auto& table : schema.Tables) {
            const GeneratedForm form = generateBrowseForm(schema, table.TableName, options(skin));
            const std::string base = std::string("codegen/forms/") + folder + "/" + form.unitName;
            EXPECT_TRUE(test::matchesGolden(utf8ToGb(form.formText), base + ".dfm"));
            EXPECT_TRUE(test::matchesGolden(utf8ToGb(form.unitText), base + ".pas"));
        }
}

// Frame classes: the same forms' units written against plain typed properties (keys, no key, a
// master with children, a table without a data-entry form).
TEST(BrowseForm, FrameClassUnitsMatchGoldens) {
    // Frame classes are checked only in the unskinned family and only for the unit text; the form
    // text is not compared here.
    FormOptions frames = options(TSkinType::stNone);
    frames.frameClasses = true;
    const FormSchema schema = browseSchema();
    for (const auto& table : schema.Tables) {
        const GeneratedForm form = generateBrowseForm(schema, table.TableName, frames);
        EXPECT_TRUE(test::matchesGolden(utf8ToGb(form.unitText), "codegen/forms/frames/" + form.unitName + ".pas"));
    }
}

TEST(BrowseForm, ConditionControlsInRowsOfFourInsideTheConditionBox) {
    FormSchema schema;
    std::vector<FormField> fields;
    // Thirteen string fields give seven rows of two label/edit pairs, with the last row half full.
    for (int i = 1; i <= 13; ++i) fields.push_back(formField("S" + std::to_string(i), "TStringF", "字段"));
    schema.Tables.push_back(formTable("Wide", "宽表", fields));
    const DfmObject form = readDfm(generateBrowseForm(schema, "Wide", options()).formText);
    const DfmObject* box = form.findChild("grp1");
    ASSERT_NE(box, nullptr);
    // Gives a control's Left and Top inside the condition box, or (-1, -1) when it is absent, so a
    // missing control fails the comparison instead of dereferencing null.
    const auto at = [&](const char* name) {
        const DfmObject* c = box->findChild(name);
        return c ? std::pair{std::stoi(c->property("Left")->value.text), std::stoi(c->property("Top")->value.text)}
                 : std::pair{-1, -1};
    };
    // Labels sit three pixels below their row, as on every generated form.
    EXPECT_EQ(at("lblS1"), (std::pair{16, 19}));
    // The two columns are 223 pixels apart (16 to 239, 102 to 325), and each edit sits 86 pixels
    // right of its label.
    EXPECT_EQ(at("edtS1"), (std::pair{102, 16}));
    EXPECT_EQ(at("lblS2"), (std::pair{239, 19}));
    EXPECT_EQ(at("edtS2"), (std::pair{325, 16}));
    EXPECT_EQ(at("edtS3"), (std::pair{102, 41})) << "a row holds four controls";
    // S13 opens row seven, so its Top is 16 + 6 * 25 = 166.
    EXPECT_EQ(at("edtS13"), (std::pair{102, 166}));
    // Seven rows of edits: 16 + 6 * 25 + 20 + 10.
    EXPECT_EQ(box->property("Height")->value.text, "196");

    // With a single field the box keeps its inherited height, so no Height property is written at
    // all.
    FormSchema oneRow;
    oneRow.Tables.push_back(formTable("Narrow", "窄表", {formField("A", "TStringF", "")}));
    const DfmObject narrow = readDfm(generateBrowseForm(oneRow, "Narrow", options()).formText);
    EXPECT_EQ(narrow.findChild("grp1")->property("Height"), nullptr) << "the base form's 105 stays";
    // Field A has no business name, so its label caption is built from the class name TNarrow and
    // the field name.
    EXPECT_EQ(narrow.findChild("lblA")->property("Caption")->value.text, "lblTNarrow_A");
}

TEST(BrowseForm, KeysEditAndDeleteByEveryKeyColumn) {
    const FormSchema schema = browseSchema();
    // OrderItem's key is OrderId plus LineNo. Both columns are copied from the grid row into the
    // OrderItem object, and again unqualified right before Retrieve(False).
    const std::string items = browseUnit(schema, "OrderItem");
    EXPECT_TRUE(contains(items, "    OrderItem.OrderId.Value:=dst1.FieldByName(OrderItem.OrderId.Name).Value;"));
    EXPECT_TRUE(contains(items, "    OrderItem.LineNo.Value:=dst1.FieldByName(OrderItem.LineNo.Name).Value;"));
    EXPECT_TRUE(contains(items, "    OrderId.Value:=dst1.FieldByName(OrderId.Name).Value;\r\n"
                                "    LineNo.Value:=dst1.FieldByName(LineNo.Name).Value;\r\n"
                                "    if Retrieve(False) then"));
    // Without a key every field but the blobs identifies the row.
    const std::string note = browseUnit(schema, "Note");
    // The binary field is copied only when the grid value is not null, and it is read through
    // TBinaryField.AsString.
    EXPECT_TRUE(contains(note, "    if not dst1.FieldByName(Note.Raw.Name).IsNull then\r\n"
                               "      Note.Raw.Value:=TBinaryField(dst1.FieldByName(Note.Raw.Name)).AsString;"));
    // The blob Pic is never assigned, so it takes no part in finding the row.
    EXPECT_FALSE(contains(note, "Note.Pic.Value:="));
    // Without a data-entry form nothing opens one.
    const std::string log = browseUnit(schema, "AuditLog");
    // The edit action is hidden and the input form class is never referenced. The form caption is
    // the business name followed by a fixed suffix.
    EXPECT_TRUE(contains(log, "  actEdit.Visible:=False;"));
    EXPECT_FALSE(contains(log, std::string("TfrmAuditLog_Input")));
    EXPECT_TRUE(contains(generateBrowseForm(schema, "AuditLog", options()).formText, "Caption = '日志查询'"));
}

TEST(BrowseForm, CascadingDeleteRemovesChildrenBeforeTheParentAndReportsARefusal) {
    FormSchema schema = browseSchema();
    // A second master of the order lines: they leave the cascade.
    FormTable shipment = formTable("Shipment", "发货", {test::keyField("ShipmentId", true)});
    // Shipment names Orders as its child. With only this relation, the assertions below still find
    // OrderItem in the Orders cascade.
    shipment.ChildRelations = {{"Orders", "OrderId", "ShipmentId"}};
    schema.Tables.push_back(shipment);
    const std::string orders = browseUnit(schema, "Orders");
    // Both finds are positions in the unit text. The child's AddDeleteObject must come first, so
    // child rows are queued for deletion before their parent.
    const std::size_t child = orders.find("    if AddDeleteObject(AOrderItem)<0 then");
    const std::size_t parent = orders.find("    if AddDeleteObject(AOrders)<0 then");
    ASSERT_NE(child, std::string::npos) << orders;
    ASSERT_NE(parent, std::string::npos);
    EXPECT_LT(child, parent);
    // The child object is keyed from the parent row's OrderId before it is queued. A failed queue
    // sets sError, rolls back the transaction and exits.
    EXPECT_TRUE(contains(orders, "    AOrderItem.OrderId.Value := dst1.FieldByName(AOrders.OrderId.Name).Value;"));
    EXPECT_TRUE(contains(orders, "      sError:='AOrderItem加入删除列表失败.';\r\n      RollbackTrans;\r\n      Exit;"));

    // Index 4 is OrderItem by demoSchema's order. Giving it a second ParentRelations entry is what
    // removes it from the Orders cascade.
    FormTable& items = schema.Tables[4];
    items.ParentRelations.push_back({"Shipment", "ShipmentId", "OrderId"});
    // The name AOrderItem must vanish entirely: no keying, no queueing and no error text for it.
    EXPECT_FALSE(contains(browseUnit(schema, "Orders"), "AOrderItem")) << "a child with two masters is left out";
}

// Options show their text in the grid, and a condition takes each option's value in the form its
// member needs: an index as an integer (a Boolean too), an item's text through AsString, a lookup's
// key past the blank first item.
TEST(BrowseForm, OptionsShowTheirTextAndGiveTheirMemberItsValue) {
    // Status (kind 2, item index) and Level (kind 2, item value) become combo boxes, Paid (kind 4)
    // a radio group, and Lead (kind 1 with a reference) a combo filled from FPerson, as the
    // expected lines show.
    FormSchema schema;
    FormField state = formField("Status", "TInt32F", "状态");
    state.EnumKind = 2;
    state.EnumValues = "新建,完成";
    state.RefValType = TReferenceValType::rvtItemIndex;
    FormField paid = formField("Paid", "TBoolF", "已付");
    paid.EnumKind = 4;
    paid.EnumValues = "否,是";
    paid.RefValType = TReferenceValType::rvtItemIndex;
    FormField level = formField("Level", "TInt32F", "级别");
    level.EnumKind = 2;
    level.EnumValues = "1,2,3";
    level.RefValType = TReferenceValType::rvtItemValue;
    FormField owner = formField("Lead", "TInt32F", "负责人");
    owner.EnumKind = 1;
    owner.RefTableName = "Person";
    owner.RefFieldName = "Name";
    owner.RefValFieldName = "PersonId";
    owner.RefValType = TReferenceValType::rvtField;
    // Person is made a lookup class; the expected KeyOfIndex and ValueOf calls on FPerson come
    // from it.
    FormTable person = formTable("Person", "人员", {test::keyField("PersonId", true), formField("Name", "TStringF", "姓名")});
    person.BaseClassName = "TLookupPersistentObject";
    schema.Tables = {formTable("Task", "任务", {test::keyField("TaskId", true), state, paid, level, owner}), person};
    const std::string unit = browseUnit(schema, "Task");
    // Lead's combo starts with a blank item. Index 0 sets nothing and index n maps to key n-1,
    // while the grid shows Lead's text through FPerson.ValueOf.
    for (const char* line : {"procedure OnGetStatus(Sender:TField;var Text:String;DisplayText:Boolean);",
                             "          AField := dst1.FindField('Status');",
                             "          aTask.Status.AsInteger:=cbbStatus.ItemIndex;",
                             "      aTask.Paid.AsInteger:=rgPaid.ItemIndex;",
                             "          aTask.Level.AsString:=cbbLevel.Text;",
                             "        if cbbLead.ItemIndex>0 then",
                             "          aTask.Lead.Value:=FPerson.KeyOfIndex(cbbLead.ItemIndex-1);",
                             "    Text:=FPerson.ValueOf(Sender.AsString);"})
        EXPECT_TRUE(contains(unit, line)) << line << "\n" << unit;
}

// One flag drives auto logon, the startup menu entry and auto upgrade together, and the login form
// is always included. Callers must keep the returned pointer alive while they hold a reference to
// the setup.
std::unique_ptr<TAppGenerateSetup> project(bool flags, const std::string& mainName = "frmMain",
                                           const std::string& loginName = "frmLogin") {
    auto made = std::make_unique<TAppGenerateSetup>();
    TAppGenerateSetup& p = *made;
    p.SetAppName("Demo");
    p.SetMainFormName(mainName);
    p.SetLoginFormName(loginName);
    p.SetIncludeLoginForm(true);
    p.SetAutoLogon(flags);
    p.SetPutintoStartupMenu(flags);
    p.SetAutoUpgrade(flags);
    return made;
}

TEST(MainAndLoginForms, MatchGoldens) {
    const FormSchema schema = demoSchema();
    // These unit names are handed to the main form's generator and end up in its golden text.
    const std::vector<std::string> units = {"DB_Classes", "untCustomer_Input"};
    // Three families times two flag settings; golden names gain _flags when the flags are on.
    for (const auto& [skin, folder] : {std::pair{TSkinType::stNone, "plain"}, std::pair{TSkinType::stAlphaCtrl, "alpha"},
                                       std::pair{TSkinType::stVCLSkin, "vclskin"}})
        for (const bool flags : {false, true}) {
            auto made = project(flags);
            TAppGenerateSetup& p = *made;
            p.SetSkinType(skin);
            const std::string suffix = flags ? "_flags" : "";
            const GeneratedForm main = generateMainForm(p, schema, options(skin), units);
            const std::string base = std::string("codegen/forms/") + folder + "/";
            EXPECT_TRUE(test::matchesGolden(utf8ToGb(main.unitText), base + "untMain" + suffix + ".pas"));
            EXPECT_TRUE(test::matchesGolden(utf8ToGb(main.formText), base + "untMain" + suffix + ".dfm"));
            // The vclskin family has main-form goldens only, so the login form is skipped for it.
            if (skin == TSkinType::stVCLSkin) continue;
            const GeneratedForm login = generateLoginForm(p, options(skin));
            EXPECT_TRUE(test::matchesGolden(utf8ToGb(login.unitText), base + "untLogin" + suffix + ".pas"));
            EXPECT_TRUE(test::matchesGolden(utf8ToGb(login.formText), base + "untLogin" + suffix + ".dfm"));
        }
}

TEST(MainAndLoginForms, ProgramFileAndFormsAgreeOnNames) {
    // The names given are Main and Logon, yet the generated names carry a frm and Tfrm prefix
    // (frmMain, TfrmMain, frmLogon). The program file must use those same names along with the
    // chosen unit names.
    auto made = project(false, "Main", "Logon");
    TAppGenerateSetup& p = *made;
    p.SetMainFormUnit("untMainWindow");
    p.SetLoginFormUnit("untLogon");
    const GeneratedForm main = generateMainForm(p, demoSchema(), options(), {});
    const GeneratedForm login = generateLoginForm(p, options());
    EXPECT_EQ(readDfm(main.formText).name, "frmMain");
    EXPECT_EQ(readDfm(main.formText).className, "TfrmMain");
    EXPECT_TRUE(contains(main.unitText, "unit untMainWindow;"));
    EXPECT_TRUE(contains(main.unitText, "  TfrmMain=class(TForm)"));
    EXPECT_TRUE(contains(main.unitText, "  frmMain:TfrmMain;"));
    EXPECT_TRUE(contains(login.unitText, "unit untLogon;"));
    EXPECT_TRUE(contains(login.unitText, "  frmLogon:=nil;"));
    std::string program;
    // The lines are joined with line feeds so the searches below can match anywhere in the file.
    for (const std::string& line : programFileLines(p, {})) program += line + "\n";
    EXPECT_TRUE(contains(program, "Application.CreateForm(TfrmMain, frmMain);")) << program;
    EXPECT_TRUE(contains(program, "with TfrmLogon.Create(nil) do"));
    // The program's uses entry pairs the chosen unit and its file with the main form's component
    // name.
    EXPECT_TRUE(contains(program, "untMainWindow in 'untMainWindow.pas' {frmMain}"));
}

TEST(MainAndLoginForms, FlagsDecideMenusCheckBoxesAndTheLogonCheck) {
    // The temporary setup lives until the end of the full expression, which covers the generator
    // call.
    const GeneratedForm plainMain = generateMainForm(*project(false), demoSchema(), options(), {});
    // Without flags the main form has no OnDestroy handler, no upgrade timer and no
    // CreateBatAndRun, but it still gets a new-item menu entry per table, such as OrderItem's.
    EXPECT_FALSE(contains(plainMain.formText, "OnDestroy"));
    EXPECT_FALSE(contains(plainMain.formText, "tmrUpgrade"));
    EXPECT_FALSE(contains(plainMain.unitText, "CreateBatAndRun"));
    EXPECT_TRUE(contains(plainMain.formText, "object mniNewOrderItem: TMenuItem"));
    const GeneratedForm fullMain = generateMainForm(*project(true), demoSchema(), options(TSkinType::stAlphaCtrl), {});
    // With flags in the alpha family, skin menu entry AIndex maps to InternalSkins[AIndex-1], and
    // the quoted path from CreateBatAndRun is run through WinExec.
    EXPECT_TRUE(contains(fullMain.unitText, "sknmngr1.InternalSkins[AIndex-1].Name"));
    EXPECT_TRUE(contains(fullMain.unitText, "array[0..MAX_PATH] of Char"));
    EXPECT_TRUE(contains(fullMain.unitText, "WinExec(PChar('\"' + CreateBatAndRun + '\"'),0);"));

    const GeneratedForm plainLogin = generateLoginForm(*project(false), options());
    EXPECT_FALSE(contains(plainLogin.formText, "chkAuto"));
    EXPECT_FALSE(contains(plainLogin.unitText, "chkAuto"));
    // Without flags the login form has no auto check boxes. It verifies the user through
    // Common.CheckLogon, counts failed tries against MaxInputTimes and formats the current time.
    EXPECT_TRUE(contains(plainLogin.unitText, "  if not Common.CheckLogon(cbbOptId.Text, edtOptPWD.Text) then"));
    EXPECT_TRUE(contains(plainLogin.unitText, "    if InputTimes >= MaxInputTimes then"));
    EXPECT_TRUE(contains(plainLogin.unitText, "FormatDateTime('yyyy-mm-dd hh:nn:ss',Now)"));
    const GeneratedForm skinned = generateLoginForm(*project(true), options(TSkinType::stAlphaCtrl));
    // The skinned login keeps pnlTop a plain TPanel while its label and check box use skinned
    // classes. The unit's field declaration must name the same class as the form text.
    const DfmObject form = readDfm(skinned.formText);
    EXPECT_EQ(form.findChild("pnlTop")->className, "TPanel");
    EXPECT_EQ(form.findChild("lblTitle")->className, "TsLabel");
    EXPECT_TRUE(contains(skinned.unitText, "    lblTitle: TsLabel;")) << "declaration and form text agree";
    EXPECT_EQ(form.findChild("chkAutoRun")->className, "TsCheckBox");
}

TEST(AppForms, EveryFormTextReadsBackWithDistinctNamesAndConverts) {
    FormSchema schema = browseSchema();
    // Added to the browse schema: every control kind, a table with non-ASCII names containing
    // blanks and a quote in the business name, a field called begin, and a table with no fields.
    schema.Tables.push_back(test::everyKindTable());
    schema.Tables.push_back(formTable("名称 with blanks", "中文 'x'", {formField("字段 一", "TStringF", ""),
                                                                    formField("begin", "TInt32F", "")}));
    schema.Tables.push_back(formTable("Empty", "无字段", {}));
    test::TempDir dir;
    std::vector<std::filesystem::path> files;
    // ASSERT_NO_THROW returns from this lambda only. A form that fails to read is neither
    // name-checked nor written, and the loops go on with the next form.
    const auto check = [&](const GeneratedForm& form, const std::string& tag) {
        DfmObject tree;
        ASSERT_NO_THROW(tree = readDfm(form.formText)) << tag << "\n" << form.formText;
        test::expectDistinctNames(tree, tag);
        // Tags must differ across all forms because every file lands in one directory. Alpha forms
        // add _A, and main and login forms add the flag as 0 or 1.
        const auto file = dir / (tag + ".dfm");
        test::writeBytes(file, utf8ToGb(form.formText));
        files.push_back(file);
    };
    for (const auto& skin : {TSkinType::stNone, TSkinType::stAlphaCtrl}) {
        const std::string s = skin == TSkinType::stNone ? "" : "_A";
        for (const auto& table : schema.Tables) {
            const GeneratedForm form = generateBrowseForm(schema, table.TableName, options(skin));
            check(form, form.unitName + s);
        }
        for (const bool flags : {false, true}) {
            auto made = project(flags);
            TAppGenerateSetup& p = *made;
            p.SetSkinType(skin);
            check(generateMainForm(p, schema, options(skin), {}), "main" + s + std::to_string(flags));
            check(generateLoginForm(p, options(skin)), "login" + s + std::to_string(flags));
        }
    }
    // All written files go through a single converter run; an empty result means it exited with
    // status 0.
    EXPECT_EQ(test::fpcConversionFailures(files), "");
}

}  // namespace
}  // namespace wf
