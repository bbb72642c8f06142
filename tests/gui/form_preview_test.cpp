/*
 * Turns form description text into Qt preview dialogs and checks that the result matches how the
 * form designer lays it out. The first two tests parse the text with readDfm and build the dialog
 * with buildFormPreview, then look up widgets by their component names to check geometry,
 * captions, pages, grids, menus and placeholders. The last two tests go through the main window
 * instead: PreviewWindow fills the output panel's form and unit editors, triggers the DfmPreview
 * command, and captures the dialog through the binding's showPreview hook instead of running it
 * modally.
 */
#include "workbench/ui/form_preview_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFontDatabase>
#include <QHeaderView>
#include <QStatusBar>
#include <QToolButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableWidget>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include "base/cipher_settings.h"
#include "base/file_io.h"
#include "codegen/forms/dfm_reader.h"
#include "project/app_generate_setups.h"
#include "project/db_setting.h"
#include "schema/stores/property_persist.h"
#include "tests/support/test_support.h"
#include "workbench/data_dir.h"
#include "workbench/ui/dock_panels.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/workbench_binding.h"

namespace wf::ui {
namespace {

// One form that covers top, bottom and client alignment, a page control whose active page is the
// second one, a caption with doubled quotes, a component class with no preview widget, grid
// columns with and without titles, a main menu, and a non-visual query.
const char* const kCustomerForm =
    "object frmCustomer: TForm\n"
    "  Caption = '客户资料'\n"
    "  ClientWidth = 500\n"
    "  ClientHeight = 300\n"
    "  Font.Name = '宋体'\n"
    "  Font.Height = -12\n"
    "  object mnuMain: TMainMenu\n"
    "    object mniFile: TMenuItem\n"
    "      Caption = '文件(&F)'\n"
    "      object mniExit: TMenuItem\n"
    "        Caption = '退出(&X)'\n"
    "      end\n"
    "    end\n"
    "  end\n"
    "  object pnlTop: TPanel\n"
    "    Height = 41\n"
    "    Align = alTop\n"
    "    Color = clWhite\n"
    "    object lblTitle: TLabel\n"
    "      Left = 8\n"
    "      Top = 12\n"
    "      Width = 200\n"
    "      Height = 13\n"
    "      Caption = '客户 ''总部'''\n"
    "      Font.Style = [fsBold]\n"
    "    end\n"
    "  end\n"
    "  object pgc: TPageControl\n"
    "    Align = alClient\n"
    "    ActivePage = tsOrders\n"
    "    object tsMain: TTabSheet\n"
    "      Caption = '基本'\n"
    "      object edtName: TEdit\n"
    "        Left = 80\n"
    "        Top = 8\n"
    "        Width = 121\n"
    "        Height = 21\n"
    "        Text = '张三'\n"
    "      end\n"
    "      object cboKind: TComboBox\n"
    "        Left = 80\n"
    "        Top = 40\n"
    "        Style = csDropDownList\n"
    "        Items.Strings = (\n"
    "          'A'\n"
    "          'B')\n"
    "        ItemIndex = 1\n"
    "      end\n"
    "      object gadget: TRzLEDDisplay\n"
    "        Left = 300\n"
    "        Top = 8\n"
    "      end\n"
    "    end\n"
    "    object tsOrders: TTabSheet\n"
    "      Caption = '订单'\n"
    "      object grdOrders: TDBGrid\n"
    "        Align = alClient\n"
    "        Columns = <\n"
    "          item\n"
    "            FieldName = 'OrderId'\n"
    "            Title.Caption = '订单号'\n"
    "            Width = 80\n"
    "          end\n"
    "          item\n"
    "            FieldName = 'Total'\n"
    "          end>\n"
    "      end\n"
    "    end\n"
    "  end\n"
    "  object pnlBottom: TPanel\n"
    "    Height = 42\n"
    "    Align = alBottom\n"
    "    object grpState: TGroupBox\n"
    "      Left = 8\n"
    "      Top = 2\n"
    "      Width = 200\n"
    "      Height = 38\n"
    "      Caption = '状态'\n"
    "    end\n"
    "  end\n"
    "  object qryCustomer: TADOQuery\n"
    "    Left = 440\n"
    "    Top = 8\n"
    "  end\n"
    "end\n";

TEST(FormPreviewDialog, ShowsComponentsAtTheirPlacesWithCaptionsPagesGridsAndMenus) {
    std::unique_ptr<QDialog> dialog = buildFormPreview(readDfm(kCustomerForm), nullptr);
    // Geometry is read from the shown dialog.
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), "客户资料");
    QWidget* client = dialog->findChild<QWidget*>("ClientArea");
    ASSERT_NE(client, nullptr);
    // The client area takes ClientWidth by ClientHeight (500 by 300), not the size of the whole
    // dialog.
    EXPECT_EQ(client->size(), QSize(500, 300));

    auto* top = dialog->findChild<QWidget*>("pnlTop");
    auto* bottom = dialog->findChild<QWidget*>("pnlBottom");
    auto* pages = dialog->findChild<QTabWidget*>("pgc");
    ASSERT_TRUE(top && bottom && pages);
    EXPECT_EQ(top->geometry(), QRect(0, 0, 500, 41));
    // The bottom panel is 42 high, so it starts at 300 - 42 = 258.
    EXPECT_EQ(bottom->geometry(), QRect(0, 258, 500, 42));
    // The client-aligned page control sits between the panels: it starts at 41 and is 300 - 41 -
    // 42 = 217 high.
    EXPECT_EQ(pages->geometry(), QRect(0, 41, 500, 217)) << "the client-aligned control takes what is left";
    EXPECT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(1), "订单");
    // ActivePage = tsOrders makes the second tab current.
    EXPECT_EQ(pages->currentWidget()->objectName(), "tsOrders");

    auto* title = dialog->findChild<QLabel*>("lblTitle");
    ASSERT_NE(title, nullptr);
    // Doubled quotes in the text stand for one quote each, so '客户 ''总部''' reads as 客户 '总部'.
    EXPECT_EQ(title->text(), "客户 '总部'");
    EXPECT_TRUE(title->font().bold());
    // Font.Height = -12 becomes a pixel size of 12.
    EXPECT_EQ(title->font().pixelSize(), 12);
    EXPECT_EQ(dialog->findChild<QLineEdit*>("edtName")->text(), "张三");
    EXPECT_EQ(dialog->findChild<QLineEdit*>("edtName")->geometry(), QRect(80, 8, 121, 21));
    // ItemIndex 1 picks the second of the items A and B.
    EXPECT_EQ(dialog->findChild<QComboBox*>("cboKind")->currentText(), "B");
    EXPECT_EQ(dialog->findChild<QGroupBox*>("grpState")->title(), "状态");

    auto* grid = dialog->findChild<QTableWidget*>("grdOrders");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->columnCount(), 2);
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "订单号");
    // A column with no Title.Caption is headed by its FieldName.
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Total");
    EXPECT_EQ(grid->columnWidth(0), 80);

    auto* query = dialog->findChild<QLabel*>("qryCustomer");
    ASSERT_NE(query, nullptr) << "a data set is a designer icon, never a live component";
    // The query is shown as a fixed 28 by 28 icon label, whatever its Left and Top.
    EXPECT_EQ(query->size(), QSize(28, 28));
    auto* placeholder = dialog->findChild<QLabel*>("gadget");
    ASSERT_NE(placeholder, nullptr);
    // A class with no preview widget becomes a label whose text begins with the class name.
    EXPECT_TRUE(placeholder->text().startsWith("TRzLEDDisplay"));

    auto* menu = dialog->findChild<QMenuBar*>("mnuMain");
    ASSERT_NE(menu, nullptr);
    // Only the top-level menu item becomes a menu bar entry; the nested item still exists as a
    // QAction named after its component.
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().front()->text(), "文件(&F)");
    EXPECT_NE(dialog->findChild<QAction*>("mniExit"), nullptr);
}

// What the form designer draws differently from a plain widget: labels that size themselves,
// fields that stay white on a coloured panel, glyphs, the blank row and indicator of a data grid,
// an empty date edit, status bar panels, and SimSun's half-width Latin letters.
TEST(FormPreviewDialog, LooksAsTheFormDesignerDrawsIt) {
    const char* const form =
        "object frmLook: TForm\n"
        "  ClientWidth = 400\n"
        "  ClientHeight = 300\n"
        "  Font.Name = '宋体'\n"
        "  Font.Height = -12\n"
        "  object pnl: TPanel\n"
        "    Width = 400\n"
        "    Height = 100\n"
        "    Color = clNavy\n"
        "    object lblLeft: TLabel\n"
        "      Left = 10\n"
        "      Top = 10\n"
        "      Width = 20\n"
        "      Caption = 'CustomerName'\n"
        "    end\n"
        "    object lblRight: TLabel\n"
        "      Left = 100\n"
        "      Top = 30\n"
        "      Width = 200\n"
        "      Alignment = taRightJustify\n"
        "      Caption = 'Name'\n"
        "    end\n"
        "    object lblFixed: TLabel\n"
        "      Left = 10\n"
        "      Top = 50\n"
        "      Width = 20\n"
        "      AutoSize = False\n"
        "      Caption = 'CustomerName'\n"
        "    end\n"
        "    object edt: TEdit\n"
        "      Left = 200\n"
        "      Top = 60\n"
        "    end\n"
        "    object btnGlyph: TSpeedButton\n"
        "      Left = 340\n"
        "      Top = 60\n"
        "      Glyph.Data = {\n"
        // A 2 x 1 bitmap, 24 bits: a magenta pixel (transparent) and a black one.
        "        3E000000424D3E00000000000000360000002800000002000000010000000100\n"
        "        18000000000008000000000000000000000000000000000000FF00FF00000000\n"
        "        0000}\n"
        "    end\n"
        "  end\n"
        "  object grd: TDBGrid\n"
        "    Top = 100\n"
        "    Width = 300\n"
        "    Height = 100\n"
        "  end\n"
        "  object edtDay: TRzDateTimeEdit\n"
        "    Top = 210\n"
        "  end\n"
        "  object stat: TStatusBar\n"
        "    Panels = <\n"
        "      item\n"
        "        Width = 120\n"
        "      end>\n"
        "  end\n"
        "end\n";
    std::unique_ptr<QDialog> dialog = buildFormPreview(readDfm(form), nullptr);
    dialog->show();
    auto* left = dialog->findChild<QLabel*>("lblLeft");
    auto* right = dialog->findChild<QLabel*>("lblRight");
    // The advance of the caption in the label's own font is the width an auto-sized label should
    // take, even though the text asks for Width = 20.
    const int textWidth = left->fontMetrics().horizontalAdvance("CustomerName");
    EXPECT_EQ(left->geometry().left(), 10);
    EXPECT_EQ(left->width(), textWidth);
    // lblRight spans 100 to 100 + 200 - 1 = 299. It shrinks to fit "Name" but keeps that right
    // edge.
    EXPECT_EQ(right->geometry().right(), 299) << "a right-justified label keeps its right edge";
    // AutoSize = False keeps the stored width of 20 even though the caption is wider.
    EXPECT_EQ(dialog->findChild<QLabel*>("lblFixed")->width(), 20);
    // This runs only where one of the two named families is installed, since the equal-width check
    // depends on that font.
    if (QFontDatabase::hasFamily("WenQuanYi Micro Hei Mono") || QFontDatabase::hasFamily("SimSun"))
        EXPECT_EQ(left->fontMetrics().horizontalAdvance("M"), left->fontMetrics().horizontalAdvance("i"))
            << "SimSun's Latin letters are all as wide";

    auto* edit = dialog->findChild<QLineEdit*>("edt");
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::white)) << "the navy panel colours no field";
    // clNavy is read as QColor(0, 0, 0x80), and only the panel takes it.
    EXPECT_EQ(dialog->findChild<QWidget*>("pnl")->palette().color(QPalette::Window), QColor(0, 0, 0x80));

    auto* glyph = dialog->findChild<QToolButton*>("btnGlyph");
    ASSERT_FALSE(glyph->icon().isNull());
    // The icon is asked for at the bitmap's own 2 by 1 size, so each pixel can be checked.
    const QImage image = glyph->icon().pixmap(QSize(2, 1)).toImage();
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "the bottom-left colour is transparent";
    EXPECT_EQ(image.pixelColor(1, 0), QColor(Qt::black));

    auto* grid = dialog->findChild<QTableWidget*>("grd");
    // A grid with no columns still shows one blank row and one unnamed column.
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->columnCount(), 1);
    EXPECT_TRUE(grid->horizontalHeaderItem(0)->text().isEmpty()) << "no column numbers";
    // The row indicator column is 11 pixels wide.
    EXPECT_EQ(grid->verticalHeader()->width(), 11);
    // A date edit with no value shows no date.
    EXPECT_EQ(dialog->findChild<QDateEdit*>("edtDay")->text().trimmed(), "");
    // Each status bar panel becomes one QLabel child that takes the panel's Width.
    const QList<QLabel*> panels = dialog->findChild<QStatusBar*>("stat")->findChildren<QLabel*>();
    ASSERT_EQ(panels.size(), 1);
    EXPECT_EQ(panels.front()->width(), 120);
}

// A window with empty stores: the preview command needs only the editors and the data directory.
struct PreviewWindow {
    // Every store starts from empty files in the temporary directory. The binding gets showPreview
    // and inform hooks that record what they receive instead of opening dialogs.
    PreviewWindow()
        : data(dir.path()),
          dataSources(data / dbConfigFile(), CipherSettings{}),
          projects(data / projectGroupFile()),
          store("", data / kPropertyPersistFileName) {
        MainWindow::Options o;
        o.settingsFile = data / iniFile();
        o.projects = &projects;
        o.dataSources = &dataSources;
        window = std::make_unique<MainWindow>(o);
        WorkbenchBinding::Dialogs dialogs;
        dialogs.inform = [this](const QString& m) { messages << m; };
        // The dialog's name and every named child widget are recorded, so the test needs no modal
        // loop.
        dialogs.showPreview = [this](QDialog& d) {
            shownName = d.objectName();
            for (QWidget* w : d.findChildren<QWidget*>())
                if (!w->objectName().isEmpty()) shownWidgets << w->objectName();
        };
        // The binding is not kept. The test reaches it only through the window's actions.
        new WorkbenchBinding(*window, {projects, dataSources, store, data, data / iniFile()}, dialogs);
    }
    // Puts the form text and the unit text in their editors, then triggers the preview command.
    // The ASSERT returns early if the command is disabled.
    void preview(const char* form, const char* unit) {
        window->outputPanel()->showFormText(QString::fromUtf8(form));
        window->outputPanel()->unitEditor()->setText(QString::fromUtf8(unit));
        QAction* command = window->action(Command::DfmPreview);
        ASSERT_TRUE(command->isEnabled());
        command->trigger();
    }

    // Members are initialised in declaration order: dir before data, and data before the stores
    // built from it. The window is destroyed before the stores it points to.
    test::TempDir dir;
    std::filesystem::path data;
    TDBSetting dataSources;
    TAppGenerateSetups projects;
    TPropertyPersist store;
    std::unique_ptr<MainWindow> window;
    QStringList messages, shownWidgets;
    QString shownName;
};

TEST(FormPreviewCommand, ShowsTheFormAndLeavesNoErrorFile) {
    PreviewWindow w;
    std::filesystem::create_directories(w.data);
    // A stale error file is planted so the test can check that a successful preview removes it.
    writeGbText(w.data / "ShowFormErr.txt", "stale, 3\n");
    w.preview(kCustomerForm, "unit untCustomer;\ninterface\ntype\n  TfrmCustomer = class(TForm)\n");
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("\n").toStdString();
    EXPECT_EQ(w.shownName, "frmCustomer") << w.shownWidgets.join(",").toStdString();
    for (const char* name : {"pnlTop", "lblTitle", "edtName", "grdOrders", "qryCustomer"})
        EXPECT_TRUE(w.shownWidgets.contains(name)) << name;
    EXPECT_FALSE(std::filesystem::exists(w.data / "ShowFormErr.txt")) << "a stale error file is not left behind";
}

TEST(FormPreviewCommand, AnUnreadableTextMovesTheCaretToTheErrorLine) {
    PreviewWindow w;
    // The third line, "Left = = 1", cannot be read.
    w.preview("object frmBad: TForm\n  Caption = 'x'\n  Left = = 1\nend\n", "");
    EXPECT_TRUE(w.shownName.isEmpty());
    ASSERT_EQ(w.messages.size(), 1);
    EXPECT_EQ(w.messages.front(), "读取窗体文件时发生错误,错误行号: 3");
    int line = 0, index = 0;
    w.window->outputPanel()->formEditor()->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 2);
    const std::vector<std::string> errorFile = splitTextLines(readGbText(w.data / "ShowFormErr.txt"));
    ASSERT_GE(errorFile.size(), 2u);
    EXPECT_NE(errorFile[0].find("line 3"), std::string::npos);
    // The error file holds the error first and then the form text, starting with its first line.
    EXPECT_EQ(errorFile[1], "object frmBad: TForm");
}

}  // namespace
}  // namespace wf::ui
