#pragma once
// The 28 control kinds the form generators place: component class per skin family, the prefix
// of component names, and the default size.
#include <cstdint>
#include <string>

#include "project/app_generate_setup.h"

namespace wf {

enum class ControlKind : std::uint8_t {
    Label = 0, Edit, Memo, CheckBox, RadioButton, ListBox, RadioGroup, ComboBox, Button, BitBtn,
    SpeedButton, DateTimePicker, DatePicker, CheckedComboBox, DateTimeEditer, RzDateTimeEdit,
    DecimalEdit, SpinEdit, Image, PaintBox, ADOConnection, ADOQuery, ADODataSet, DataSource,
    ImageList, StatusBar, IPEdit, ATViewer
};
inline constexpr int kControlKindCount = 28;

struct ControlKindInfo {
    const char* className;       // stNone and stVCLSkin
    const char* alphaClassName;  // stAlphaCtrl
    const char* prefix;
    int width, height;
};

const ControlKindInfo& controlKindInfo(ControlKind kind);
// The class written for the kind under the skin: only stAlphaCtrl changes it.
std::string controlClassName(ControlKind kind, TSkinType skin);

}  // namespace wf
