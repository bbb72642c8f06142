#pragma once
// Captions of the recent-projects submenu. Item i carries a manual hotkey: the hexadecimal digit of
// i for 0..15, the letters G..Z for 16..35; later items have no hotkey.
#include <optional>
#include <string>

namespace wf {

// The hotkey character of item `index` (from 0), or nothing from 36 on.
std::optional<char> recentHotkey(int index);

// "&" + hotkey + " " + full name, or " " + full name without a hotkey. An "&" inside the name is
// doubled so that the menu shows it instead of taking it for a mnemonic.
std::string recentCaption(int index, const std::string& fullName);

// The full name back from a caption made by recentCaption.
std::string fullNameOfRecentCaption(const std::string& caption);

}  // namespace wf
