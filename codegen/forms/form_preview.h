#pragma once
// Turning form text into a previewable component tree. Generated text may name components or
// properties the preview cannot show, so the text is repaired step by step from the reading errors
// (unsafe lines removed, inherited blocks normalised, unknown classes and properties cut out)
// before the preview gives up and leaves the failing text in an error file.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codegen/forms/dfm_tree.h"
#include "codegen/forms/preview_classes.h"

namespace wf {

// The form text of a base form class, already merged over its own ancestors; nothing when the
// class has no form text of its own (TForm, an unknown class).
using BaseFormLookup = std::function<std::optional<DfmObject>(const std::string& className)>;

// Base forms as written into generated projects: the embedded form files, each found by the
// class its heading declares, merged over the ancestor its unit declares.
std::optional<DfmObject> embeddedBaseForm(const std::string& className);

// Reads form text into a fresh instance of a form class: the instance starts with the components
// of its base form text; "object" children are added, "inherited" children merged into the base
// component of that name. Throws PreviewReadError with the platform's kind of message.
class PreviewReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
DfmObject readIntoForm(std::string_view text, const std::string& formClass, const PreviewClassRegistry& registry,
                       const BaseFormLookup& bases);

// The class a preview uses for form text with its unit text.
std::string SelectPreviewClass(const std::vector<std::string>& formLines, const std::vector<std::string>& unitLines,
                               const PreviewClassRegistry& registry);

struct PreviewOutcome {
    std::optional<DfmObject> form;          // the component tree to show
    std::vector<std::string> errorFile;     // when no form: the last error, then the repaired text
    std::vector<std::string> repairs;       // what was cut from the text, for the result log
};

// The preview reader. The form class is registered when the registry does not know it.
PreviewOutcome CreateFormFromText(std::string_view text, const std::string& formClass, PreviewClassRegistry& registry,
                                  const BaseFormLookup& bases);

// The editor line an error file points at: its first line split at commas and blanks, the last
// item read as a number (0 when it is none).
int previewErrorLine(const std::string& firstLine);

// The error file of the preview, beside the other workbench files.
inline constexpr const char* kPreviewErrorFile = "ShowFormErr.txt";

}  // namespace wf
