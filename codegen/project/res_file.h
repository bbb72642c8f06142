#pragma once
// Compiled Windows resource files (.res, 32-bit format) holding an application icon.
#include <stdexcept>
#include <string>
#include <string_view>

namespace wf {

class ResFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A .res file with every image of the .ico as an RT_ICON resource (ids 1, 2, ...) and one
// RT_GROUP_ICON named groupName that lists them. Raises ResFileError when the icon is malformed.
std::string iconResFile(std::string_view icoBytes, std::string_view groupName = "MAINICON");

// The .res file generated programs link: our own application icon in the group "MAINICON".
std::string applicationResFile();

}  // namespace wf
