/*
 * Drives the editor commands (find, replace, jump to line, bookmarks, file insertion) against a
 * real QScintilla editor. Every prompt the commands raise is answered from fields the test fills
 * in beforehand, and every message they show is collected, so the tests run without dialogs.
 */
#include "workbench/ui/editor_commands.h"

#include <Qsci/qsciscintilla.h>

#include <QStringList>
#include <gtest/gtest.h>

#include "base/gb2312.h"
#include "tests/support/test_support.h"

namespace wf::ui {
namespace {

// An editor with scripted answers to every question the commands ask.
struct Editing {
    // The text prompt hands out the queued answers in order and gives nullopt once they run out,
    // which the commands see as a cancelled prompt. The number prompt always gives lineAnswer, the
    // file prompt fileAnswer, and each message is appended to told.
    explicit Editing(const QString& text) {
        EditorCommands::prepareEditor(&editor);
        // UTF-8 mode lets non-ASCII text, such as the decoded Chinese in the insert test, come
        // back unchanged from text().
        editor.setUtf8(true);
        editor.setText(text);
        EditorPrompts p;
        p.text = [this](const QString&, const QString&) -> std::optional<QString> {
            if (answers.isEmpty()) return std::nullopt;
            return answers.takeFirst();
        };
        p.number = [this](const QString&, int, int) -> std::optional<int> { return lineAnswer; };
        p.openFile = [this] { return fileAnswer; };
        p.inform = [this](const QString& m) { told << m; };
        commands.setPrompts(p);
    }
    // Zero-based, as QScintilla counts lines.
    int cursorLine() {
        int line = 0, index = 0;
        editor.getCursorPosition(&line, &index);
        return line;
    }

    QsciScintilla editor;
    // The editor is declared before the commands, so it already exists when the commands take the
    // lambda that returns it.
    EditorCommands commands{[this] { return &editor; }, nullptr};
    QStringList answers;
    std::optional<int> lineAnswer;
    QString fileAnswer;
    QStringList told;
};

TEST(EditorCommands, FindWalksHitsWithoutCaseAndSaysWhenNoneIsLeft) {
    Editing ed("begin\nx := Foo;\ny := foo;\nend.\n");
    ed.answers << "FOO";
    ed.commands.find();
    EXPECT_EQ(ed.cursorLine(), 1);
    ed.commands.findNext();
    EXPECT_EQ(ed.cursorLine(), 2);
    EXPECT_TRUE(ed.told.isEmpty());
    ed.commands.findNext();
    ASSERT_EQ(ed.told.size(), 1);
    EXPECT_EQ(ed.told[0].toStdString(), "找不到 \"FOO\".");
    ed.commands.findLast();
    EXPECT_EQ(ed.cursorLine(), 1);
}

TEST(EditorCommands, ReplaceChangesEveryHitInOneUndoStepAndReplaceNextOnlyOne) {
    Editing ed("a := Foo + foo;\nb := FOO;\n");
    // The first answer is the search text and the second is the replacement.
    ed.answers << "foo" << "Bar";
    ed.commands.replace();
    EXPECT_EQ(ed.editor.text().toStdString(), "a := Bar + Bar;\nb := Bar;\n");
    EXPECT_EQ(ed.told.value(0).toStdString(), "共替换 3 处.");
    // A single undo restores all three hits, so replace() must group its changes into one undo
    // step.
    ed.editor.undo();
    EXPECT_EQ(ed.editor.text().toStdString(), "a := Foo + foo;\nb := FOO;\n");

    ed.editor.setCursorPosition(0, 0);
    // The answers are used up by now, so replaceNext works from the terms given to replace() and
    // changes only the first hit after the caret.
    ed.commands.replaceNext();
    EXPECT_EQ(ed.editor.text().toStdString(), "a := Bar + foo;\nb := FOO;\n");
}

TEST(EditorCommands, JumpToLineStaysInsideTheText) {
    Editing ed("1\n2\n3\n4");
    for (const auto& [asked, landed] : {std::pair{3, 2}, std::pair{99, 3}, std::pair{0, 0}}) {
        ed.lineAnswer = asked;
        ed.commands.jumpToLine();
        EXPECT_EQ(ed.cursorLine(), landed) << asked;
    }
}

TEST(EditorCommands, BookmarksToggleWrapAndClear) {
    Editing ed("a\nb\nc\nd\ne");
    for (int line : {1, 3}) {
        ed.editor.setCursorPosition(line, 0);
        ed.commands.toggleBookmark();
    }
    ed.editor.setCursorPosition(3, 0);
    ed.commands.gotoNextBookmark();
    EXPECT_EQ(ed.cursorLine(), 1);  // wrapped to the first
    ed.commands.toggleBookmark();   // removes line 1's
    ed.commands.gotoNextBookmark();
    EXPECT_EQ(ed.cursorLine(), 3);
    ed.commands.clearBookmarks();
    ed.editor.setCursorPosition(0, 0);
    ed.commands.gotoNextBookmark();
    EXPECT_EQ(ed.cursorLine(), 0);
}

TEST(EditorCommands, InsertFileReadsGbTextAndReportsABadFile) {
    test::TempDir dir;
    test::writeBytes(dir / "part.pas", utf8ToGb("// 客户\r\n"));
    // These two bytes make the file fail to decode.
    test::writeBytes(dir / "bad.pas", std::string("\xff\xff", 2));
    Editing ed("");
    ed.fileAnswer = QString::fromStdString((dir / "part.pas").string());
    ed.commands.insertFile();
    EXPECT_EQ(ed.editor.text().toStdString(), "// 客户\r\n");
    ed.fileAnswer = QString::fromStdString((dir / "bad.pas").string());
    ed.commands.insertFile();
    EXPECT_EQ(ed.told.size(), 1);
    // The failed insert leaves the text from the first insert unchanged.
    EXPECT_EQ(ed.editor.text().toStdString(), "// 客户\r\n");
}

}  // namespace
}  // namespace wf::ui
