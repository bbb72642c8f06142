#pragma once
// The workbench's window preferences, kept in section "Favroite" of its ".ini" file (the section
// name is misspelt in every existing settings file, so it stays that way).
#include <string>

namespace wf {

class IniFile;

inline constexpr const char* kFavoriteSection = "Favroite";

// Window state as stored: 0 normal, 1 minimised, 2 maximised.
enum class MainFormState { Normal = 0, Minimized = 1, Maximized = 2 };

struct MainSettings {
    bool autoOpenLast = true;
    MainFormState mainFormState = MainFormState::Maximized;
    int mainFormLeft = 210;
    int mainFormTop = 135;
    int mainFormWidth = 837;
    int mainFormHeight = 529;
    int leftDockWidth = 0;
    int rightDockWidth = 363;
    int propertiesWinPos = 1;  // read for compatibility; has no effect
    bool autoWinMax = true;    // read for compatibility; has no effect
};

// Reads every key; a missing or unreadable value keeps its default.
MainSettings readMainSettings(const IniFile& ini);

// Written when the user toggles "open the last project after start-up".
void writeAutoOpenLast(IniFile& ini, bool on);

// Written when the window goes away. The bounds are never written.
void writeWindowSettings(IniFile& ini, MainFormState state, int leftDockWidth, int rightDockWidth);

}  // namespace wf
