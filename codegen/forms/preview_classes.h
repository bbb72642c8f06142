#pragma once
// The component classes a form preview can read, and what each one looks like on screen. A class
// that is known but has no look of its own is shown as a labelled placeholder; data-aware and
// network components are never made live: they appear as the small icons a form designer shows.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

enum class PreviewLook {
    Form,
    Panel,
    GroupBox,
    RadioGroup,
    Label,
    Edit,
    Memo,
    ComboBox,
    CheckBox,
    RadioButton,
    Button,
    PageControl,
    TabSheet,
    Grid,
    ListBox,
    DateEdit,
    SpinEdit,
    Image,
    Bevel,
    Splitter,
    StatusBar,
    ToolBar,
    ScrollBox,
    ProgressBar,
    TrackBar,
    TreeView,
    ListView,
    MainMenu,
    MenuItem,
    NonVisual,  // shown as a designer icon at its Left/Top
    Placeholder,
};

// The look of a registered class, or nothing when the class is not registered.
std::optional<PreviewLook> previewLookOf(std::string_view className);

// Whether a property (a dotted path such as Font.Name: its first part counts) is one the preview
// can read.
bool previewKnowsProperty(std::string_view path);

// The classes a preview reads: the component classes generated forms use plus the names that
// the caller registers (the preview's own form class, base forms).
class PreviewClassRegistry {
public:
    PreviewClassRegistry();
    bool knows(std::string_view className) const;
    // A class registered by name only reads as a form (it is a form class of some unit).
    void registerClass(std::string_view className);

private:
    std::vector<std::string> extra_;  // lower case
};

}  // namespace wf
