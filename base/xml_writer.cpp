// The writer of the XML document layer: GB2312 declaration, two blanks per level, CR LF after
// every line, self-closing empty elements, escaped values, and character references for what
// GB2312 cannot hold.
#include <pugixml.hpp>

#include "base/file_io.h"
#include "base/gb2312.h"
#include "base/utf8.h"
#include "base/xml_document.h"

namespace wf::xml {
namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"GB2312\"?>";
constexpr std::string_view kLineEnd = "\r\n";

void appendReference(std::string& out, char32_t c) {
    out += "&#";
    out += std::to_string(static_cast<unsigned long>(c));
    out += ';';
}

// Appends UTF-8 text as GB2312 bytes; characters GB2312 cannot hold become references.
void appendGb(std::string& out, std::string_view utf8) {
    try {
        out += utf8ToGb(utf8);
        return;
    } catch (const EncodingError&) {
    }
    size_t pos = 0;
    while (pos < utf8.size()) {
        const size_t start = pos;
        const char32_t c = nextCodePoint(utf8, pos);
        try {
            out += utf8ToGb(utf8.substr(start, pos - start));
        } catch (const EncodingError&) {
            appendReference(out, c);
        }
    }
}

// Escapes the predefined entities and control characters (which a reader would otherwise
// normalise away), then converts to GB2312.
void appendEscaped(std::string& out, std::string_view utf8) {
    std::string escaped;
    escaped.reserve(utf8.size());
    for (char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '\'': escaped += "&apos;"; break;
            case '"': escaped += "&quot;"; break;
            default:
                if (c < 0x20 || c == 0x7F)
                    appendReference(escaped, c);
                else
                    escaped += ch;
        }
    }
    appendGb(out, escaped);
}

void writeElement(std::string& out, const pugi::xml_node& node, int depth) {
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    out += indent;
    out += '<';
    appendGb(out, node.name());
    for (pugi::xml_attribute a : node.attributes()) {
        out += ' ';
        appendGb(out, a.name());
        out += "=\"";
        appendEscaped(out, a.value());
        out += '"';
    }
    std::string text;
    bool hasChildren = false;
    for (pugi::xml_node n : node.children()) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) text += n.value();
        if (n.type() == pugi::node_element) hasChildren = true;
    }
    if (!hasChildren && text.empty()) {
        out += "/>";
        out += kLineEnd;
        return;
    }
    out += '>';
    if (!hasChildren) {
        appendEscaped(out, text);
    } else {
        out += kLineEnd;
        if (!text.empty()) {
            out += indent + "  ";
            appendEscaped(out, text);
            out += kLineEnd;
        }
        for (pugi::xml_node n : node.children())
            if (n.type() == pugi::node_element) writeElement(out, n, depth + 1);
        out += indent;
    }
    out += "</";
    appendGb(out, node.name());
    out += '>';
    out += kLineEnd;
}

}  // namespace

std::string Document::toBytes() const {
    std::string out(kDeclaration);
    out += kLineEnd;
    for (pugi::xml_node n : doc_->children())
        if (n.type() == pugi::node_element) writeElement(out, n, 0);
    return out;
}

void Document::saveFile(const std::filesystem::path& file) const { writeFileAtomic(file, toBytes()); }

}  // namespace wf::xml
