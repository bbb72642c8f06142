#pragma once
// The stores and generators hold UTF-8 text; the widgets take QString.
#include <QString>

#include <string_view>

namespace wf {

inline QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace wf
