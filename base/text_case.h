#pragma once
// Case-insensitive comparison of names as the stores and catalogues use it: ASCII letters fold,
// everything else (Chinese names included) compares byte for byte.
#include <cstddef>
#include <string>
#include <string_view>

namespace wf {

inline char foldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = foldAscii(c);
    return out;
}

inline bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (foldAscii(a[i]) != foldAscii(b[i])) return false;
    return true;
}

// Hash and equality of names compared without case, for hashed sets and maps of names that are
// looked up with any string or view without making a case-folded copy.
struct CaselessHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        std::size_t hash = 14695981039346656037ULL;  // FNV-1a over the folded bytes
        for (char c : text) {
            hash ^= static_cast<unsigned char>(foldAscii(c));
            hash *= 1099511628211ULL;
        }
        return hash;
    }
};
struct CaselessEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return sameText(a, b); }
};

inline std::string trimmed(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
    return std::string(text.substr(b, e - b));
}

}  // namespace wf
