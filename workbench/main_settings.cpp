/*
 * Reads the workbench's window preferences from the settings section, and writes back only the
 * auto-open flag and the window state with the dock widths; the bounds are read but never written
 * here.
 */
#include "workbench/main_settings.h"

#include "base/ini_file.h"

namespace wf {

MainSettings readMainSettings(const IniFile& ini) {
    MainSettings s;
    const char* sec = kFavoriteSection;
    s.autoOpenLast = ini.readBool(sec, "AutoOpenLast", s.autoOpenLast);
    const int state = ini.readInteger(sec, "MainFormState", static_cast<int>(s.mainFormState));
    // Values outside 0..2 are ignored, so a stored 5 leaves the default Maximized instead of being
    // cast to an enumerator that does not exist.
    if (state >= 0 && state <= 2) s.mainFormState = static_cast<MainFormState>(state);
    s.mainFormLeft = ini.readInteger(sec, "MainFormLeft", s.mainFormLeft);
    s.mainFormTop = ini.readInteger(sec, "MainFormTop", s.mainFormTop);
    s.mainFormWidth = ini.readInteger(sec, "MainFormWidth", s.mainFormWidth);
    s.mainFormHeight = ini.readInteger(sec, "MainFormHeight", s.mainFormHeight);
    s.leftDockWidth = ini.readInteger(sec, "LeftDockWidth", s.leftDockWidth);
    s.rightDockWidth = ini.readInteger(sec, "RightDockWidth", s.rightDockWidth);
    s.propertiesWinPos = ini.readInteger(sec, "PropertiesWinPos", s.propertiesWinPos);
    s.autoWinMax = ini.readBool(sec, "AutoWinMax", s.autoWinMax);
    return s;
}

void writeAutoOpenLast(IniFile& ini, bool on) {
    ini.writeBool(kFavoriteSection, "AutoOpenLast", on);
}

void writeWindowSettings(IniFile& ini, MainFormState state, int leftDockWidth, int rightDockWidth) {
    ini.writeInteger(kFavoriteSection, "MainFormState", static_cast<int>(state));
    ini.writeInteger(kFavoriteSection, "LeftDockWidth", leftDockWidth);
    ini.writeInteger(kFavoriteSection, "RightDockWidth", rightDockWidth);
}

}  // namespace wf
