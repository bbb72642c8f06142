/*
 * Maps each control kind to one row of a fixed table holding the class name for the plain and VCL
 * skins, the class for the alpha skin, the name prefix and the default size. Lookups index the
 * table by the enum's numeric value.
 */
#include "codegen/forms/control_kinds.h"

namespace wf {

namespace {
// One row per kind, in enum order from Label to ATViewer. Several kinds share a class or prefix,
// e.g. both date edit kinds write TsDateEdit under the alpha skin.
const ControlKindInfo kKinds[kControlKindCount] = {
    {"TLabel", "TsLabel", "lbl", 70, 12},
    {"TEdit", "TsEdit", "edt", 121, 20},
    {"TMemo", "TsMemo", "mmo", 121, 89},
    {"TCheckBox", "TsCheckBox", "chk", 121, 17},
    {"TRadioButton", "TsRadioButton", "rb", 121, 17},
    {"TListBox", "TsListBox", "lst", 121, 97},
    {"TRadioGroup", "TsRadioGroup", "rg", 121, 32},
    {"TComboBox", "TsComboBox", "cbb", 121, 20},
    {"TButton", "TsButton", "btn", 75, 25},
    {"TBitBtn", "TsBitBtn", "btn", 75, 25},
    {"TSpeedButton", "TsSpeedButton", "btn", 23, 22},
    {"TDateTimePicker", "TsDateTimePicker", "dtp", 121, 20},
    {"TDatePicker", "TsDatePicker", "dtp", 121, 20},
    {"TCheckedComboBox", "TCheckedComboBox", "ccb", 121, 20},
    {"TDateTimeEditer", "TsDateEdit", "edt", 121, 20},
    {"TRzDateTimeEdit", "TsDateEdit", "edt", 121, 20},
    {"TDecimalEdit", "TsCurrencyEdit", "edt", 121, 20},
    {"TSpinEdit", "TsSpinEdit", "se", 121, 21},
    {"TImage", "TImage", "img", 121, 105},
    {"TPaintBox", "TPaintBox", "pbImg", 121, 105},
    {"TADOConnection", "TADOConnection", "con", 28, 28},
    {"TADOQuery", "TADOQuery", "qry", 28, 28},
    {"TADODataSet", "TADODataSet", "dst", 28, 28},
    {"TDataSource", "TDataSource", "ds", 28, 28},
    {"TImageList", "TAlphaImageList", "il", 28, 28},
    {"TStatusBar", "TsStatusBar", "stat", 121, 20},
    {"TIPEdit", "TIPEdit", "ipdt", 121, 20},
    {"TATViewer", "TATViewer", "atvwr", 121, 105},
};
}  // namespace

// The kind's value is used directly as the index, so it must be one of the 28 listed kinds.
const ControlKindInfo& controlKindInfo(ControlKind kind) { return kKinds[static_cast<int>(kind)]; }

std::string controlClassName(ControlKind kind, TSkinType skin) {
    const ControlKindInfo& info = controlKindInfo(kind);
    return skin == TSkinType::stAlphaCtrl ? info.alphaClassName : info.className;
}

}  // namespace wf
