/*
 * Tests generateUnitText, which turns a TUnitDef model into Pascal text with CRLF line ends. The
 * model can hold header comments, uses lists, constants, types, classes with fields, methods and
 * properties, variables, routines, initialization and finalization blocks, and snippets placed by
 * line. One sample unit from buildSampleUnit is checked against a golden file and also compiled
 * with Free Pascal. Smaller units pin single layout rules: visibility sections, uses wrapping,
 * program output, comment placement, banners and snippet positions.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/gb2312.h"
#include "codegen/writer/code_generator.h"
#include "codegen/writer/text_util.h"
#include "tests/support/fpc_compile.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

// A unit that exercises every part of the layout and still compiles against the RTL alone.
void buildSampleUnit(TUnitDef& unit) {
    // Comment text follows the // directly, as //heading below shows, so a leading space here
    // gives the usual spaced comment.
    unit.Comments.Add(" 示例单元: 由代码模型写出");
    unit.Comments.Add(" second header line");
    unit.Namespace.SetName("WriterSample");
    unit.Namespace.Comments.Add(" 单元标题");

    auto* uses = unit.AddImport();
    uses->Add("SysUtils");
    uses->Add("Classes");
    auto* implUses = unit.AddImport();
    // This import is moved to the implementation section, giving Math a uses clause of its own
    // there.
    implUses->Section = csImplementation;
    implUses->Add("Math");

    auto* maxCount = unit.AddConst();
    maxCount->SetName("cMaxCount");
    maxCount->Value = "10";
    maxCount->Comments.Add("上限");
    auto* title = unit.AddConst();
    title->SetName("cTitle");
    title->Value = "'标题'";
    // cpAbove writes this comment on its own line before the constant; cMaxCount keeps the default
    // placement.
    title->Comments.Position = cpAbove;
    title->Comments.Add(" shown in captions");
    auto* hidden = unit.AddConst();
    hidden->SetName("cHidden");
    hidden->Value = "7";
    // cHidden goes to the implementation section; Internal reads it there.
    hidden->Section = csImplementation;

    auto* count = unit.AddType();
    count->SetName("TCount");
    count->Definition = "Integer";

    auto* shape = unit.AddClass();
    // Class names are given without the T and fields without the F; the generator adds both, which
    // is why the bodies use FWidth and Square's ancestor is TShape.
    shape->SetName("Shape");
    auto* width = shape->AddField();
    width->SetName("Width");
    width->TypeName = "Integer";
    // Width's comment is placed at column 45; for Height, which has an above comment, column 0
    // means no indent, since an above comment is indented by its column.
    width->CommentColumn = 45;
    width->Comments.Add("宽度");
    auto* height = shape->AddField();
    height->SetName("Height");
    height->TypeName = "Integer";
    height->Comments.Position = cpAbove;
    height->CommentColumn = 0;
    height->Comments.Add(" kept apart from Width");
    auto* ctor = shape->AddMethod();
    ctor->SetName("Create");
    ctor->Visibility = cvPublic;
    // For the compile test to pass, THelper, which is declared only in the implementation section,
    // must be written before this body.
    ctor->Body = {"begin", "  inherited Create;", "  FWidth := THelper.Twice(1);", "  FHeight := 1;",
                  "end;"};
    auto* area = shape->AddMethod();
    area->SetName("Area");
    area->Kind = mkFunction;
    area->ResultType = "Integer";
    area->Directives = mdVirtual;
    area->Visibility = cvPublic;
    area->Comments.Add(" width times height");
    area->Body = {"begin", "  Result := FWidth * FHeight;", "end;"};
    auto* kind = shape->AddMethod();
    kind->SetName("Kind");
    kind->Kind = mkFunction;
    kind->ResultType = "string";
    // Kind is abstract, so it has no body; Square supplies the override.
    kind->Directives = mdVirtual | mdAbstract;
    kind->Visibility = cvProtected;
    // Two Scale methods differ only in the parameter type, so the golden layout fixes how
    // same-named methods are written.
    for (const char* type : {"Integer", "Double"}) {
        auto* scale = shape->AddMethod();
        scale->Kind = mkProcedure;
        scale->Visibility = cvPublic;
        scale->SetName("Scale");
        scale->AddParam("AFactor", type);
        scale->Body = {"begin", std::string("  FWidth := Round(FWidth * AFactor);"), "end;"};
    }
    auto* widthProp = shape->AddProperty();
    widthProp->SetName("Width");
    widthProp->TypeName = "Integer";
    widthProp->ReadAccessor = "FWidth";
    widthProp->WriteAccessor = "FWidth";
    widthProp->Visibility = cvPublished;
    widthProp->Comments.Add(" 宽度, 以点计");
    // Surface reads through the Area method, not a field, and has no writer, so it is read-only.
    auto* areaProp = shape->AddProperty();
    areaProp->SetName("Surface");
    areaProp->TypeName = "Integer";
    areaProp->ReadAccessor = "Area";
    areaProp->Visibility = cvPublic;

    auto* square = unit.AddClass();
    square->SetName("Square");
    square->Ancestor = "TShape";
    auto* squareKind = square->AddMethod();
    squareKind->SetName("Kind");
    squareKind->Kind = mkFunction;
    squareKind->ResultType = "string";
    squareKind->Directives = mdOverride;
    squareKind->Visibility = cvProtected;
    squareKind->Body = {"begin", "  Result := 'square';", "end;"};

    auto* helper = unit.AddClass();
    helper->SetName("Helper");
    helper->Section = csImplementation;
    auto* twice = helper->AddMethod();
    twice->SetName("Twice");
    twice->Kind = mkClassFunction;
    twice->ResultType = "Integer";
    twice->Visibility = cvPublic;
    twice->AddParam("AValue", "Integer");
    twice->Body = {"begin", "  Result := AValue * 2;", "end;"};

    auto* total = unit.AddVar();
    total->SetName("gTotal");
    total->TypeName = "Integer";
    total->InitialValue = "0";
    total->Comments.Add("累计");
    auto* last = unit.AddVar();
    last->SetName("gLast");
    last->TypeName = "TShape";

    // The arguments try var, const and default values; AStart, which has a default, comes last, as
    // Pascal requires for the unit to compile.
    auto* reset = unit.AddProcedure("ResetTotals");
    auto* target = reset->Args.AddArg("ATotal");
    target->Modifier = pmVar;
    target->TypeName = "Integer";
    auto* start = reset->Args.AddArg("AStart");
    start->TypeName = "Integer";
    start->DefaultValue = "0";
    reset->Comments.Add(" sets a total back to its start");
    reset->Body = {"begin", "  ATotal := AStart;", "end;"};
    auto* internal = unit.AddProcedure("Internal");
    internal->Section = csImplementation;
    // Floor comes from Math, so the implementation uses clause is needed for the compile to
    // succeed.
    internal->Body = {"begin", "  gTotal := cHidden + Floor(1.5);", "end;"};
    auto* sum = unit.AddFunction("SumOf");
    auto* a = sum->Args.AddArg("A");
    a->Modifier = pmConst;
    a->TypeName = "Integer";
    auto* b = sum->Args.AddArg("B");
    b->TypeName = "Integer";
    sum->ResultType = "Integer";
    sum->Body = {"begin", "  Result := A + B;", "end;"};

    unit.Initialization = {"gTotal := cMaxCount;", "Internal;"};
    unit.Finalization = {"gLast := nil;"};

    // Position is a 1-based line number, so 1 puts this snippet first.
    auto* top = unit.AddCodeSnippet();
    top->Position = 1;
    top->Lines = {"{ inserted before the first line }"};
    // A snippet with no position goes at the end, just before end., as the last lines of the
    // comment-placement test show.
    auto* tail = unit.AddCodeSnippet();
    tail->Lines = {"  gTotal := 0;", "  gTotal := gTotal + 1;"};
    tail->Comments.Add(" last snippet line");
    tail->Section = csImplementation;
}

TEST(CodeGenerator, SampleUnitMatchesItsGoldenLayout) {
    TUnitDef unit;
    buildSampleUnit(unit);
    EXPECT_TRUE(test::matchesGolden(utf8ToGb(generateUnitText(unit)), "codegen/writer_sample.pas"));
}

TEST(CodeGenerator, SampleUnitCompilesWithFreePascal) {
    TUnitDef unit;
    buildSampleUnit(unit);
    test::TempDir dir;
    // The compiler gets the same GB2312 bytes that the golden test compares.
    test::writeBytes(dir / "WriterSample.pas", utf8ToGb(generateUnitText(unit)));
    const auto result = test::compileWithFpc(dir / "WriterSample.pas");
    EXPECT_TRUE(result.ok) << result.output;
}

// All four visibility sections are written even when empty, and with no ancestor the class derives
// from TObject.
TEST(CodeGenerator, ClassBlockAlwaysListsAllFourVisibilities) {
    TUnitDef unit;
    unit.Namespace.SetName("One");
    auto* cls = unit.AddClass();
    cls->SetName("Item");
    auto* prop = cls->AddProperty();
    prop->SetName("Tag");
    prop->TypeName = "Integer";
    prop->ReadAccessor = "GetTag";
    prop->Visibility = cvPublished;
    auto* hidden = cls->AddField();
    hidden->SetName("Lost");
    hidden->Visibility = 7;  // no such visibility: never written
    const std::string text = generateUnitText(unit);
    EXPECT_NE(text.find("type\r\n  TItem=class(TObject)\r\n  private\r\n  protected\r\n  public\r\n"
                        "  published\r\n    property Tag: Integer read GetTag;\r\n  end;\r\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("=class;"), std::string::npos);  // one class: no forward declaration
    EXPECT_EQ(text.find("Lost"), std::string::npos);
}

// Thirty short names force several wrapped lines; every comma-ended line stays within 80 bytes
// except the one holding the 90-character name, which cannot fit and is written on its own line.
TEST(CodeGenerator, UsesListWrapsAtTheColumnCountedInBytes) {
    TUnitDef unit;
    unit.Namespace.SetName("Wide");
    auto* uses = unit.AddImport();
    for (int i = 0; i < 30; ++i) uses->Add("uUnitNumber" + std::to_string(i));
    const std::string longName(90, 'L');
    uses->Add(longName);
    uses->Add("uLast");
    const auto lines = splitLines(generateUnitText(unit));
    std::size_t usesAt = 0;
    while (lines[usesAt] != "uses") ++usesAt;
    std::size_t i = usesAt + 1;
    for (; lines[i].back() == ','; ++i) {
        if (lines[i] != "  " + longName + ",") {
            EXPECT_LE(lines[i].size(), 80u) << lines[i];
        }
    }
    EXPECT_EQ(lines[i], "  uLast;");
    // More than five lines between uses and uLast shows that wrapping took place.
    EXPECT_GT(i - usesAt, 5u);
}

TEST(CodeGenerator, ProgramsWriteInPathsAndNoUnitSections) {
    TUnitDef unit;
    unit.Namespace.SetName("Demo");
    unit.Namespace.Kind = nkProgram;
    auto* uses = unit.AddImport();
    uses->CommentColumn = 0;
    uses->Add("Forms");
    uses->Add("untMain", "'untMain.pas' {frmMain}");
    // A program gets program instead of unit and no interface or implementation lines, and a unit
    // with a location is written with in before it.
    EXPECT_EQ(generateUnitText(unit),
              "program Demo;\r\n\r\nuses\r\n  Forms,\r\n  untMain in 'untMain.pas' {frmMain};\r\n"
              "\r\nend.\r\n");
}

TEST(CodeGenerator, CommentsAboveItemsAreIndentedByTheirColumn) {
    TUnitDef unit;
    unit.Namespace.SetName("Above");
    unit.Namespace.Comments.Position = cpAbove;
    unit.Namespace.CommentColumn = 2;
    unit.Namespace.Comments.Add("heading");
    auto* cls = unit.AddClass();
    cls->SetName("Item");
    auto* method = cls->AddMethod();
    method->SetName("Run");
    method->Kind = mkProcedure;
    method->Visibility = cvPublic;
    method->Comments.Position = cpAbove;
    method->Comments.Add("runs");
    method->Body = {"begin", "end;"};
    auto* snippet = unit.AddCodeSnippet();
    snippet->Comments.Position = cpAbove;
    snippet->CommentColumn = 4;
    snippet->Comments.Add("tail");
    snippet->Lines = {"  Exit;"};
    const auto lines = splitLines(generateUnitText(unit));
    // CommentColumn 2 indents the above comment by two spaces, and it comes before the unit line.
    EXPECT_EQ(lines[0], "  //heading");
    EXPECT_EQ(lines[1], "unit Above;");
    // The first two-space //runs line is followed by a blank line and then the method's
    // implementation.
    const auto at = std::find(lines.begin(), lines.end(), "  //runs");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(TStrings(at + 1, at + 5), (TStrings{"", "procedure TItem.Run;", "begin", "end;"}));
    EXPECT_EQ(TStrings(lines.end() - 3, lines.end()), (TStrings{"    //tail", "  Exit;", "end."}));
}

TEST(CodeGenerator, BannersCenterTheNameInEightyColumns) {
    struct Case { std::string name; std::string line; };
    // The name, with a space each side, is centred in 80 columns of stars, and an odd star goes to
    // the right. 客户 takes four columns, like Foot. A 79-character name leaves no room for stars,
    // so only the spaces are added.
    const Case cases[] = {
        {"Foo", std::string(37, '*') + " Foo " + std::string(38, '*')},
        {"Foot", std::string(37, '*') + " Foot " + std::string(37, '*')},
        {"客户", std::string(37, '*') + " 客户 " + std::string(37, '*')},
        {std::string(79, 'x'), " " + std::string(79, 'x') + " "},
    };
    for (const auto& c : cases) EXPECT_EQ(bannerLine(c.name), c.line) << c.name;
}

TEST(CodeGenerator, SnippetsLandOnTheirLineAndPositionsPastTheEndAppend) {
    TUnitDef unit;
    unit.Namespace.SetName("Snip");
    // Position 5 puts the first snippet line at index 4 with the rest after it; 1000 is past the
    // end, so that snippet is appended just before end.
    auto* fifth = unit.AddCodeSnippet();
    fifth->Position = 5;
    fifth->Lines = {"// five", "// six"};
    auto* far = unit.AddCodeSnippet();
    far->Position = 1000;
    far->Lines = {"// far"};
    const auto lines = splitLines(generateUnitText(unit));
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[4], "// five");
    EXPECT_EQ(lines[5], "// six");
    EXPECT_EQ(lines[lines.size() - 2], "// far");
    EXPECT_EQ(lines.back(), "end.");
}

}  // namespace
}  // namespace wf
