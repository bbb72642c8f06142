/*
 * Builds the fixed .dfm fragments of a data-entry form from delphiFormat templates.
 * inputFormHeaderText chooses between a standalone header and an inherited one that also sets the
 * base form's title label. pageControlText opens pgc1 and its first tab sheet, and
 * relationPageLines writes one closed child-table page. relationActionLines writes the image list,
 * popup menu and action list that those pages name (ilRelation, pmRelation and the act* actions),
 * so they belong in the same form text. When the skin is stAlphaCtrl, the page, tab sheet, status
 * bar and tool bar classes switch to the skin's classes.
 */
#include "codegen/forms/input_form_texts.h"

#include "base/delphi_format.h"
#include "codegen/forms/control_emitter.h"
#include "codegen/forms/glyphs.h"
#include "codegen/writer/text_util.h"

namespace wf {

namespace {

// Arguments in order: form name, class, caption, height, width, then the caption again inside the
// title label's text. The header is left open so the controls can follow it.
const char* const kInheritedHeader =
    "inherited %s: %s\r\n  Left = 328\r\n  Top = 164\r\n  Caption = '%s'\r\n  ClientHeight = %d\r\n"
    "  ClientWidth = %d\r\n  PixelsPerInch = 96\r\n  TextHeight = 12\r\n  inherited pnlTop: TPanel\r\n"
    "    inherited pnlTitle: TPanel\r\n      inherited lblTitle: TLabel\r\n"
    "        Caption = '　　在这里可以修改%s。'\r\n      end\r\n    end\r\n  end";
// Five arguments. No inherited panels are written, and the object stays open for the form's own
// components.
const char* const kFormHeader =
    "object %s: %s\r\n  Left = 328\r\n  Top = 164\r\n  Caption = '%s'\r\n  ClientHeight = %d\r\n"
    "  ClientWidth = %d\r\n  PixelsPerInch = 96\r\n  TextHeight = 12";

// Opens pgc1 and its first sheet without closing either, so the caller writes the field controls
// and both ends. Arguments: page control class, sheet name, sheet class, caption.
const char* const kPageControl =
    "  object pgc1: %s\r\n    Left = 0\r\n    Top = 42\r\n    Width = 449\r\n    Height = 290\r\n"
    "    Align = alClient\r\n    Anchors = [akLeft, akTop, akRight, akBottom]\r\n    TabOrder = 0\r\n"
    "    OnChange = pgc1Change\r\n    object %s: %s\r\n      Caption = '%s'";

// Indexed by tool button position, in the order Refresh, Add, Edit, Del, ExportToXls, Copy that
// InputRelationNames::toolButtons keeps.
const char* const kActions[] = {"actRefresh", "actAdd", "actEdit", "actDel", "actExportToXls", "actCopy"};

// Only the stAlphaCtrl skin swaps in the skin's component classes.
bool alpha(TSkinType skin) { return skin == TSkinType::stAlphaCtrl; }

}  // namespace

std::string inputFormHeaderText(bool formAncestor, const std::string& formName, const std::string& className,
                                const std::string& bizName, int clientHeight, int clientWidth) {
    // The caption is escaped once. It serves as the form caption and, in the inherited header,
    // also inside the title label text.
    const std::string caption = formString(bizName);
    if (formAncestor) return delphiFormat(kFormHeader, {formName, className, caption, clientHeight, clientWidth});
    return delphiFormat(kInheritedHeader, {formName, className, caption, clientHeight, clientWidth, caption});
}

std::string pageControlText(TSkinType skin, const std::string& pageName, const std::string& caption) {
    return delphiFormat(kPageControl, {alpha(skin) ? "TsPageControl" : "TPageControl", pageName,
                                       alpha(skin) ? "TsTabSheet" : "TTabSheet", formString(caption)});
}

std::vector<std::string> relationPageLines(TSkinType skin, const InputRelationNames& n, const std::string& caption) {
    // The grid starts at Top 26, below the 26-pixel tool bar. Its popup is pmRelation, and a
    // double click runs actEditExecute.
    std::vector<std::string> lines = {
        delphiFormat("    object %s: %s", {n.page, alpha(skin) ? "TsTabSheet" : "TTabSheet"}),
        delphiFormat("      Caption = '%s'", {formString(caption)}),
        delphiFormat("      object %s: TDBGrid", {n.grid}),
        "        Left = 0",
        "        Top = 26",
        "        Width = 441",
        "        Height = 217",
        "        Align = alClient",
        delphiFormat("        DataSource = %s", {n.dataSource}),
        "        PopupMenu = pmRelation",
        "        TabOrder = 0",
        "        TitleFont.Charset = DEFAULT_CHARSET",
        "        TitleFont.Color = clWindowText",
        "        TitleFont.Height = -11",
        "        TitleFont.Name = 'Tahoma'",
        "        TitleFont.Style = []",
        "        OnDblClick = actEditExecute",
        "      end",
        delphiFormat("      object %s: %s", {n.statusBar, alpha(skin) ? "TsStatusBar" : "TStatusBar"}),
        "        Left = 0",
        "        Top = 324",
        "        Width = 493",
        "        Height = 19",
        "        Panels = <",
        "          item",
        "            Width = 200",
        "          end",
        "          item",
        "            Width = 200",
        "          end>",
        "      end",
        delphiFormat("      object %s: %s", {n.toolBar, alpha(skin) ? "TsToolBar" : "TToolBar"}),
        "        Left = 0",
        "        Top = 0",
        "        Width = 441",
        "        Height = 26",
        "        AutoSize = True",
        "        ButtonHeight = 26",
        "        ButtonWidth = 27",
        delphiFormat("        Caption = '%s'", {formString(n.toolBar)}),
        "        Flat = True",
        "        Images = ilRelation",
        "        TabOrder = 1",
    };
    // Buttons are spaced by the tool bar's ButtonWidth of 27. For example, the fourth button (i =
    // 3) gets Left = 81.
    for (std::size_t i = 0; i < n.toolButtons.size(); ++i) {
        lines.push_back(delphiFormat("        object %s: TToolButton", {n.toolButtons[i]}));
        lines.push_back(delphiFormat("          Left = %d", {static_cast<int>(i) * 27}));
        lines.push_back("          Top = 2");
        // Button i is bound to kActions[i], so the position in toolButtons decides which action a
        // button runs.
        lines.push_back(delphiFormat("          Action = %s", {kActions[i]}));
        lines.push_back("        end");
    }
    // Closes the tool bar first, then the tab sheet.
    lines.push_back("      end");
    lines.push_back("    end");
    return lines;
}

std::vector<std::string> relationActionLines() {
    struct MenuItem {
        const char* name;
        const char* action;
    };
    // mniN2 has no action and is written as a separator with Caption '-'. Every other item binds
    // to its action by name.
    const MenuItem menu[] = {{"mniRefresh", "actRefresh"}, {"mniN2", nullptr},       {"mniAdd", "actAdd"},
                             {"mniEdit", "actEdit"},       {"mniDel", "actDel"},     {"mniExportToExcel", "actExportToXls"},
                             {"mniCopy", "actCopy"}};
    struct Action {
        const char* name;
        const char* caption;
        int image;
    };
    // Image indexes point into ilRelation's bitmap: 0 refresh, 1 add, 2 edit, 3 delete, 6 copy, 7
    // excel.
    const Action actions[] = {{"actRefresh", "刷新(&R)", 0},       {"actAdd", "添加(&N)", 1},
                              {"actEdit", "修改(&E)", 2},          {"actDel", "删除(&D)", 3},
                              {"actExportToXls", "导出Excel(&X)", 7}, {"actCopy", "复制(&C)", 6}};
    std::vector<std::string> lines = {"  object ilRelation: TImageList", "    Height = 20", "    Width = 20",
                                      "    Left = 40", "    Top = 292"};
    // Our glyphs at the actions' image indexes.
    const std::string bitmap = binaryProperty(
        "Bitmap", imageListData({"refresh", "add", "edit", "delete", "", "", "copy", "excel"}, 20), 4);
    // The two empty names in the glyph list keep copy and excel at indexes 6 and 7, where the
    // actions look for them. Each line of the bitmap property is pushed as a separate item.
    for (const std::string& line : splitLines(bitmap)) lines.push_back(line);
    // Closes the image list and opens the popup menu, which draws its images from ilRelation.
    for (const char* line : {"  end", "  object pmRelation: TPopupMenu", "    Images = ilRelation", "    Left = 6",
                             "    Top = 292"})
        lines.push_back(line);
    for (const auto& item : menu) {
        lines.push_back(delphiFormat("    object %s: TMenuItem", {item.name}));
        lines.push_back(item.action ? delphiFormat("      Action = %s", {item.action}) : "      Caption = '-'");
        lines.push_back("    end");
    }
    lines.push_back("  end");
    // The action list also uses ilRelation, so actions, menu items and tool buttons all take their
    // images from one bitmap.
    for (const char* line : {"  object actlstRelation: TActionList", "    Images = ilRelation", "    Left = 116",
                             "    Top = 164"})
        lines.push_back(line);
    for (const auto& a : actions) {
        lines.push_back(delphiFormat("    object %s: TAction", {a.name}));
        lines.push_back(delphiFormat("      Caption = '%s'", {a.caption}));
        lines.push_back(delphiFormat("      ImageIndex = %d", {a.image}));
        // Each handler is named after its action; for example, actRefresh gets OnExecute =
        // actRefreshExecute, and the unit's class must declare that method.
        lines.push_back(delphiFormat("      OnExecute = %sExecute", {a.name}));
        lines.push_back("    end");
    }
    lines.push_back("  end");
    return lines;
}

}  // namespace wf
