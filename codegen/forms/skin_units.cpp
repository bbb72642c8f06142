/*
 * Supplies the unit list for skinned forms as one static vector built on first use, and maps a
 * plain component class to its skinned class by swapping the first character for "Ts".
 */
#include "codegen/forms/skin_units.h"

namespace wf {

const std::vector<std::string>& alphaControlsUnits() {
    static const std::vector<std::string> units = {
        "acAlphaImageList", "sSpinEdit",   "acCoolBar",     "sGauge",         "sToolBar",     "sStatusBar",
        "sListView",        "sTreeView",   "sUpDown",       "acProgressBar",  "sTrackBar",    "sRichEdit",
        "sPageControl",     "sTabControl", "sSplitter",     "sSpeedButton",   "sCheckListBox", "sScrollBox",
        "sBevel",           "sMaskEdit",   "sBitBtn",       "sPanel",         "sGroupBox",    "sScrollBar",
        "sComboBox",        "sListBox",    "sRadioButton",  "sCheckBox",      "sButton",      "sMemo",
        "sEdit",            "sLabel",      "sCurrEdit",     "sCurrencyEdit",  "sCustomComboEdit", "sComboEdit",
        "sMonthCalendar",   "sComboBoxes", "sColorSelect",  "sTooledit"};
    return units;
}

std::string skinClass(bool alpha, const std::string& plainClass) {
    // Drops the first character whatever it is, so TEdit gives TsEdit; with alpha set the class
    // must be non-empty, since substr(1) on an empty string throws std::out_of_range.
    return alpha ? "Ts" + plainClass.substr(1) : plainClass;
}

}  // namespace wf
