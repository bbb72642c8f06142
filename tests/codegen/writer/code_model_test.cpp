/*
 * Tests for the Pascal code model the writer builds before emitting source. Method parameters
 * become single "name:type=default" strings that leave out the parts they lack. The uses list
 * keeps each unit once, matching names case-insensitively. Class methods and unit routines are
 * flagged as overloads by name. Prefixes are applied when names are read back, and comment blocks
 * render as text or line by line.
 */
#include <gtest/gtest.h>

#include "codegen/writer/code_model.h"

namespace wf {
namespace {

TEST(CodeModel, ParameterTextsJoinNameTypeAndDefaultWithoutBlanks) {
    struct Case { const char* name; const char* type; const char* def; const char* text; };
    const Case cases[] = {
        {"OnlyStructure", "Boolean", "False", "OnlyStructure:Boolean=False"},
        {"var AObj", "TPersistentObject", "", "var AObj:TPersistentObject"},
        {"ACount", "", "3", "ACount=3"},
        {"AName", "", "", "AName"},
    };
    TClassMethod method;
    // Each AddParam appends one text, leaving out ":" for an empty type and "=" for an empty
    // default; for example, {"ACount", "", "3"} gives "ACount=3".
    for (const auto& c : cases) method.AddParam(c.name, c.type, c.def);
    ASSERT_EQ(method.Params.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(method.Params[i], cases[i].text);
}

TEST(CodeModel, ImportsKeepOneEntryPerUnitAndIgnoreBlankNames) {
    TImportDef uses;
    const int first = uses.Add("Classes");
    // The match ignores case, so Add hands back the index already held and appends nothing.
    EXPECT_EQ(uses.Add("classes"), first);
    // A name that is blank after trimming gives -1 and takes no slot, which is why untMain lands
    // at index 1.
    EXPECT_EQ(uses.Add("   "), -1);
    // Both the name and the path are trimmed, then stored together as "untMain='untMain.pas'" (see
    // the Units check below).
    EXPECT_EQ(uses.Add(" untMain ", " 'untMain.pas' "), 1);
    // A unit listed with a path is the same unit when asked for by name.
    EXPECT_EQ(uses.Add("UNTMAIN"), 1);
    EXPECT_TRUE(uses.Contains("untmain"));
    // Contains needs the whole unit name; a prefix of it is not enough.
    EXPECT_FALSE(uses.Contains("untMai"));
    EXPECT_EQ(uses.Units, (TStrings{"Classes", "untMain='untMain.pas'"}));
}

TEST(CodeModel, NamingASecondMethodLikeTheFirstMarksBothOverloaded) {
    TClassDef cls;
    auto* a = cls.AddMethod();
    auto* b = cls.AddMethod();
    auto* c = cls.AddMethod();
    a->SetName("Load");
    c->SetName("Save");
    // One method named "Load" is not yet an overload, and c's different name never joins in.
    EXPECT_EQ(a->Directives & mdOverload, 0);
    // The second "Load" flags the earlier method as well as this one.
    b->SetName("Load");
    EXPECT_NE(a->Directives & mdOverload, 0);
    EXPECT_NE(b->Directives & mdOverload, 0);
    EXPECT_EQ(c->Directives & mdOverload, 0);
    // b was only added and named, so mkConstructor is the kind it has after AddMethod and SetName.
    EXPECT_EQ(b->Kind, mkConstructor);
}

TEST(CodeModel, RoutinesAppendedUnderAnExistingNameAreOverloads) {
    TUnitDef unit;
    auto* first = unit.AddFunction("RegisterDBPool");
    auto* second = unit.AddFunction("RegisterDBPool");
    auto* unnamedA = unit.AddProcedure();
    auto* unnamedB = unit.AddProcedure();
    // Unlike class methods, the first routine is not flagged when a second takes its name.
    EXPECT_FALSE(first->Overload);
    EXPECT_TRUE(second->Overload);
    // Routines created before they are named do not count as the same name.
    EXPECT_FALSE(unnamedA->Overload);
    EXPECT_FALSE(unnamedB->Overload);
}

TEST(CodeModel, PrefixesFormTheWrittenNames) {
    TClassDef cls;
    cls.SetName("Order");
    // GetName puts the "T" prefix in front, and a new class starts with TObject as its ancestor.
    EXPECT_EQ(cls.GetName(), "TOrder");
    EXPECT_EQ(cls.Ancestor, "TObject");
    // Clearing Prefix changes GetName's result, so the prefix is applied when the name is read,
    // not stored in it.
    cls.Prefix.clear();
    EXPECT_EQ(cls.GetName(), "Order");
    TClassField* field = cls.AddField();
    field->SetName("Name");
    EXPECT_EQ(field->GetName(), "FName");
}

TEST(CodeModel, CommentTextJoinsLinesAndOutOfRangeLinesAreEmpty) {
    TComments comments;
    comments.Add("a");
    comments.Add("b");
    // Text writes the "//" marker once and then the lines with nothing between them.
    EXPECT_EQ(comments.Text(), "//ab");
    comments.Suffix = " }";
    // LineText counts from zero and wraps the line in the marker and Suffix.
    EXPECT_EQ(comments.LineText(1), "//b }");
    // An index past the end or below zero gives an empty string rather than failing.
    EXPECT_EQ(comments.LineText(2), "");
    EXPECT_EQ(comments.LineText(-1), "");
}

}  // namespace
}  // namespace wf
