// The writer of the XML document layer: GB2312 declaration, two blanks per level, CR LF after
// every line, self-closing empty elements, escaped values, and character references for what
// GB2312 cannot hold.
#include <pugixml.hpp>

#include <functional>

#include "base/file_io.h"
#include "base/file_safety.h"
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

// Where the writer puts text: UTF-8, converted once a piece is done, or GB2312 piece by piece,
// which only a document holding a character GB2312 cannot hold needs.
struct Output {
    std::string& out;
    bool perPiece;
    // Called after each element with the text so far; may take it away (a whole element has been
    // written, so no character is split).
    std::function<void(std::string&)> elementDone = [](std::string&) {};

    void raw(std::string_view ascii) { out += ascii; }
    void text(std::string_view utf8) {
        if (perPiece) appendGb(out, utf8);
        else out += utf8;
    }
    // Escapes the predefined entities and control characters (which a reader would otherwise
    // normalise away); runs that need nothing are copied whole.
    void escaped(std::string_view utf8) {
        std::string piece;
        std::string& to = perPiece ? piece : out;
        size_t run = 0;
        for (size_t i = 0; i < utf8.size(); ++i) {
            const auto c = static_cast<unsigned char>(utf8[i]);
            if (!needsEscape(c)) continue;
            to.append(utf8, run, i - run);
            run = i + 1;
            switch (c) {
                case '&': to += "&amp;"; break;
                case '<': to += "&lt;"; break;
                case '>': to += "&gt;"; break;
                case '\'': to += "&apos;"; break;
                case '"': to += "&quot;"; break;
                default: appendReference(to, c);
            }
        }
        to.append(utf8, run, utf8.size() - run);
        if (perPiece) appendGb(out, piece);
    }
    static bool needsEscape(unsigned char c) {
        return c < 0x20 || c == 0x7F || c == '&' || c == '<' || c == '>' || c == '\'' || c == '"';
    }
};

void writeElement(Output& out, const pugi::xml_node& node, int depth) {
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    out.raw(indent);
    out.raw("<");
    out.text(node.name());
    for (pugi::xml_attribute a : node.attributes()) {
        out.raw(" ");
        out.text(a.name());
        out.raw("=\"");
        out.escaped(a.value());
        out.raw("\"");
    }
    std::string text;
    bool hasChildren = false;
    for (pugi::xml_node n : node.children()) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) text += n.value();
        if (n.type() == pugi::node_element) hasChildren = true;
    }
    if (!hasChildren && text.empty()) {
        out.raw("/>");
        out.raw(kLineEnd);
        out.elementDone(out.out);
        return;
    }
    out.raw(">");
    if (!hasChildren) {
        out.escaped(text);
    } else {
        out.raw(kLineEnd);
        if (!text.empty()) {
            out.raw(indent + "  ");
            out.escaped(text);
            out.raw(kLineEnd);
        }
        for (pugi::xml_node n : node.children())
            if (n.type() == pugi::node_element) writeElement(out, n, depth + 1);
        out.raw(indent);
    }
    out.raw("</");
    out.text(node.name());
    out.raw(">");
    out.raw(kLineEnd);
    out.elementDone(out.out);
}

void writeDocument(Output& out, const pugi::xml_document& doc) {
    out.raw(kDeclaration);
    out.raw(kLineEnd);
    for (pugi::xml_node n : doc.children())
        if (n.type() == pugi::node_element) writeElement(out, n, 0);
}

std::string documentText(const pugi::xml_document& doc, bool perPiece) {
    std::string text;
    Output out{text, perPiece};
    writeDocument(out, doc);
    return text;
}

}  // namespace

std::string Document::toBytes() const {
    // Written as UTF-8 and converted once; only a document that holds a character GB2312 cannot
    // hold is written again piece by piece, with references for such characters.
    try {
        return utf8ToGb(documentText(*doc_, false));
    } catch (const EncodingError&) {
        return documentText(*doc_, true);
    }
}

// The bytes of toBytes(), converted and written a piece at a time: a large store is never held
// whole as text or as bytes. Nothing replaces the file until the last piece is written.
void Document::saveFile(const std::filesystem::path& file) const {
    constexpr std::size_t kPiece = 256 * 1024;
    try {
        AtomicFileWriter writer(file);
        std::string piece;
        piece.reserve(kPiece + 4096);
        std::size_t offset = 0;
        const auto flush = [&](std::string& text) {
            writer.write(utf8ToGb(text, offset));
            offset += text.size();
            text.clear();
        };
        Output out{piece, false, [&](std::string& text) {
                       if (text.size() >= kPiece) flush(text);
                   }};
        writeDocument(out, *doc_);
        flush(piece);
        writer.commit();
    } catch (const EncodingError&) {
        writeFileAtomic(file, documentText(*doc_, true));
    }
}

}  // namespace wf::xml
