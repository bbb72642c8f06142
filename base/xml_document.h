#pragma once
// The XML document layer every store uses: pugixml parses, our own writer produces the layout the
// stores need (GB2312 declaration, two blanks per level, CR LF, self-closing empty elements).
//
// All strings in this interface are UTF-8. Element and attribute names compare without case.
// Element names are logical names: a name that is not a valid XML name (a blank, a leading digit,
// "#", a character GB2312 cannot hold, ...) is encoded reversibly when written and decoded when read,
// so any data-source, table or enumeration name round-trips; ordinary names are written unchanged.
// Attribute names are treated the same way.
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
class xml_node;
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace wf::xml {

class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reversible element-name encoding (identity for ordinary names).
std::string encodeName(std::string_view logical);
std::string decodeName(std::string_view encoded);

// A light handle to an element of a Document; invalid (false) when a lookup found nothing.
// Handles stay valid while their document lives and the element is not removed.
class Element {
public:
    Element() = default;
    explicit operator bool() const { return node_ != nullptr; }

    std::string name() const;
    void setName(std::string_view name);

    size_t childCount() const;
    std::vector<Element> children() const;             // element children in document order
    Element child(size_t index) const;                  // invalid when out of range
    Element findChild(std::string_view name) const;    // first child of that name, any case
    Element findOrCreateChild(std::string_view name);
    Element findDescendant(std::string_view name) const;  // depth-first, below this element
    Element addChild(std::string_view name);              // appended at the end
    bool removeChild(const Element& child);
    void removeAllChildren();

    bool hasAttribute(std::string_view name) const;
    std::string attribute(std::string_view name, std::string_view fallback = {}) const;
    // "true"/"false" in any case, or a number (0 is false); fallback when missing or not convertible.
    bool attributeBool(std::string_view name, bool fallback) const;
    long long attributeInt(std::string_view name, long long fallback) const;
    // Writing keeps an existing attribute's place (any case of its name) and appends a new one.
    void setAttribute(std::string_view name, std::string_view value);
    void setAttributeBool(std::string_view name, bool value);  // "true" / "false"
    void setAttributeInt(std::string_view name, long long value);
    bool removeAttribute(std::string_view name);
    std::vector<std::pair<std::string, std::string>> attributes() const;  // in document order
    // Several attributes found in one walk over the element's attributes: for each name, what
    // attribute() would find. Reading a record this way costs one walk instead of one per name.
    class Values;
    Values attributeValues(std::initializer_list<std::string_view> names) const;

    std::string text() const;
    void setText(std::string_view text);

    bool operator==(const Element& other) const { return node_ == other.node_; }

private:
    friend class Document;
    explicit Element(pugi::xml_node_struct* node) : node_(node) {}
    pugi::xml_node_struct* node_ = nullptr;
};

// The values found by Element::attributeValues, by the position of their name. They point into
// the document and stay valid until it changes.
class Element::Values {
public:
    bool has(size_t i) const { return values_.at(i) != nullptr; }
    std::string_view text(size_t i, std::string_view fallback = {}) const;
    bool boolean(size_t i, bool fallback) const;      // as attributeBool
    long long integer(size_t i, long long fallback) const;  // as attributeInt

private:
    friend class Element;
    std::vector<const char*> values_;
};

class Document {
public:
    enum class LoadStatus { Loaded, Missing, Corrupt };
    struct LoadResult {
        LoadStatus status = LoadStatus::Missing;
        std::filesystem::path backup;  // where a corrupt file was moved
        std::string message;           // text to show the user when Corrupt
    };

    Document();
    ~Document();
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;

    // Loads a file. A missing or empty file leaves the document empty. A file that fails to parse
    // is moved aside to a backup name (never overwritten later) and the document is left empty.
    // The bytes are read as GB2312 whatever encoding the declaration names (only a UTF-8
    // byte-order mark makes them UTF-8). Raises FileError when the file exists but cannot be read.
    LoadResult loadFile(const std::filesystem::path& file);
    // Parses GB2312 bytes; raises XmlError when they are not well-formed.
    void loadBytes(std::string_view gbBytes);

    Element root() const;                        // invalid when the document is empty
    Element resetRoot(std::string_view name);    // clears everything and starts a new root

    // Declaration version "1.0", encoding "GB2312"; two blanks per level; CR LF; GB2312 bytes.
    // Characters GB2312 cannot hold are written as numeric character references.
    std::string toBytes() const;
    // Writes toBytes() atomically.
    void saveFile(const std::filesystem::path& file) const;

private:
    std::unique_ptr<pugi::xml_document> doc_;
};

}  // namespace wf::xml
