/*
 * Maps a field meta class to the input control class shown for it, using a table kept in the same
 * order as cnstMetaFieldClasses.
 */
#include "schema/stores/control_map.h"

#include <array>

#include "schema/stores/data_type_tables.h"

namespace wf {

namespace {

// Parallel to cnstMetaFieldClasses.
constexpr std::array<std::string_view, MetaFieldClassCount> kControls = {
    "TEdit",           "TCheckBox",       "TDecimalEdit", "TDecimalEdit", "TDecimalEdit",
    "TDecimalEdit",    "TDecimalEdit",    "TDecimalEdit", "TDecimalEdit", "TDecimalEdit",
    "TDecimalEdit",    "TDecimalEdit",    "TDecimalEdit", "TDecimalEdit", "TRzDateTimeEdit",
    "TRzDateTimeEdit", "TRzDateTimeEdit", "TEdit",        "TATViewer",    "TEdit",
    "TMemo"};

}  // namespace

std::string MetaFieldToControlClass(std::string_view metaClass) {
    // The lookup ignores case. A name that is not a meta class falls back to TEdit.
    const auto index = StrToMetaFieldClass(metaClass);
    return std::string(index ? kControls[*index] : "TEdit");
}

}  // namespace wf
