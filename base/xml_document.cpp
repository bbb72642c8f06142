// Elements, attributes and loading of the XML document layer; the writer is in xml_writer.cpp.
#include "base/xml_document.h"

#include <unistd.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <new>
#include <optional>

#include "base/file_io.h"
#include "base/file_safety.h"
#include "base/gb2312.h"
#include "base/text_case.h"

namespace wf::xml {

namespace fs = std::filesystem;

namespace {

char foldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// ASCII letters compare without case; every other byte must match exactly.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (foldAscii(a[i]) != foldAscii(b[i])) return false;
    return true;
}

// Compares a stored (encoded) name with a logical one; most stored names hold no escape and are
// compared as they are, which keeps lookups in large stores free of allocations.
bool storedNameIs(std::string_view stored, std::string_view logical) {
    if (stored.find("_x") == std::string_view::npos) return sameName(stored, logical);
    return sameName(decodeName(stored), logical);
}

// A stored name whose first character differs from the logical name's cannot be it: an escape
// starts with "_", so any other first character is the decoded name's first character too. This
// spares measuring and comparing most names of a long list.
bool cannotBe(const char* stored, std::string_view logical) {
    return stored[0] != '\0' && stored[0] != '_' && !logical.empty() && foldAscii(stored[0]) != foldAscii(logical[0]);
}

bool nodeNamed(const pugi::xml_node& node, std::string_view logical) {
    return node.type() == pugi::node_element && !cannotBe(node.name(), logical) && storedNameIs(node.name(), logical);
}

pugi::xml_attribute findAttribute(const pugi::xml_node& node, std::string_view logical) {
    for (pugi::xml_attribute a : node.attributes())
        if (!cannotBe(a.name(), logical) && storedNameIs(a.name(), logical)) return a;
    return {};
}

pugi::xml_node findElement(const pugi::xml_node& parent, std::string_view logical) {
    for (pugi::xml_node n : parent.children())
        if (nodeNamed(n, logical)) return n;
    return {};
}

pugi::xml_node findDeep(const pugi::xml_node& parent, std::string_view logical) {
    for (pugi::xml_node n : parent.children()) {
        if (n.type() != pugi::node_element) continue;
        if (nodeNamed(n, logical)) return n;
        if (pugi::xml_node found = findDeep(n, logical)) return found;
    }
    return {};
}

std::optional<long long> parseInteger(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

bool boolValue(std::string_view value, bool fallback) {
    if (sameName(value, "true")) return true;
    if (sameName(value, "false")) return false;
    if (auto number = parseInteger(value)) return *number != 0;
    return fallback;
}

bool isTextNode(const pugi::xml_node& n) { return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata; }

bool hasElementChildren(const pugi::xml_node& node) {
    for (pugi::xml_node n : node.children())
        if (n.type() == pugi::node_element) return true;
    return false;
}

// Walks the tree without recursion, so that the check itself cannot overflow the stack.
bool depthExceeds(const pugi::xml_document& doc, int limit) {
    int depth = 1;  // the level of `node`
    pugi::xml_node node = doc.first_child();
    while (node) {
        if (node.first_child()) {
            node = node.first_child();
            if (++depth > limit) return true;
            continue;
        }
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (node) node = node.next_sibling();
    }
    return false;
}

// Moves a file that could not be read to "<name>.corrupt" (or .corrupt1, .corrupt2, ...). A hard
// link claims the new name only when it is free, so an earlier backup is never replaced.
fs::path keepAside(const fs::path& file) {
    for (int n = 0; n < 1000; ++n) {
        fs::path backup = file;
        backup += n == 0 ? ".corrupt" : ".corrupt" + std::to_string(n);
        if (::link(file.c_str(), backup.c_str()) == 0) {
            if (::unlink(file.c_str()) != 0)
                throw XmlError(file.filename().string() + " could not be read and could not be moved aside: " +
                               std::strerror(errno));
            return backup;
        }
        if (errno == EEXIST) continue;
        // File systems without hard links: check, then rename.
        std::error_code ec;
        if (fs::exists(backup, ec)) continue;
        fs::rename(file, backup, ec);
        if (ec)
            throw XmlError(file.filename().string() + " could not be read and could not be moved aside: " +
                           ec.message());
        return backup;
    }
    throw XmlError(file.filename().string() + " could not be read and no backup name is free");
}

}  // namespace

// ---- Element ----------------------------------------------------------------------------------

std::string Element::name() const { return decodeName(pugi::xml_node(node_).name()); }

void Element::setName(std::string_view name) { pugi::xml_node(node_).set_name(encodeName(name).c_str()); }

size_t Element::childCount() const {
    size_t count = 0;
    for (pugi::xml_node n : pugi::xml_node(node_).children())
        if (n.type() == pugi::node_element) ++count;
    return count;
}

std::vector<Element> Element::children() const {
    std::vector<Element> result;
    for (pugi::xml_node n : pugi::xml_node(node_).children())
        if (n.type() == pugi::node_element) result.push_back(Element(n.internal_object()));
    return result;
}

Element Element::child(size_t index) const {
    for (pugi::xml_node n : pugi::xml_node(node_).children()) {
        if (n.type() != pugi::node_element) continue;
        if (index == 0) return Element(n.internal_object());
        --index;
    }
    return {};
}

Element Element::findChild(std::string_view name) const {
    return Element(findElement(pugi::xml_node(node_), name).internal_object());
}

Element Element::findOrCreateChild(std::string_view name) {
    if (Element found = findChild(name)) return found;
    return addChild(name);
}

Element Element::findDescendant(std::string_view name) const {
    return Element(findDeep(pugi::xml_node(node_), name).internal_object());
}

Element Element::addChild(std::string_view name) {
    return Element(pugi::xml_node(node_).append_child(encodeName(name).c_str()).internal_object());
}

bool Element::removeChild(const Element& child) {
    if (!child || pugi::xml_node(child.node_).parent() != pugi::xml_node(node_)) return false;
    return pugi::xml_node(node_).remove_child(pugi::xml_node(child.node_));
}

void Element::removeAllChildren() {
    pugi::xml_node node(node_);
    for (pugi::xml_node n = node.first_child(); n;) {
        pugi::xml_node next = n.next_sibling();
        if (n.type() == pugi::node_element) node.remove_child(n);
        n = next;
    }
}

bool Element::hasAttribute(std::string_view name) const {
    return static_cast<bool>(findAttribute(pugi::xml_node(node_), name));
}

std::string Element::attribute(std::string_view name, std::string_view fallback) const {
    pugi::xml_attribute a = findAttribute(pugi::xml_node(node_), name);
    return a ? std::string(a.value()) : std::string(fallback);
}

bool Element::attributeBool(std::string_view name, bool fallback) const {
    pugi::xml_attribute a = findAttribute(pugi::xml_node(node_), name);
    return a ? boolValue(a.value(), fallback) : fallback;
}

long long Element::attributeInt(std::string_view name, long long fallback) const {
    pugi::xml_attribute a = findAttribute(pugi::xml_node(node_), name);
    return a ? parseInteger(a.value()).value_or(fallback) : fallback;
}

Element::Values Element::attributeValues(std::initializer_list<std::string_view> names) const {
    Values found;
    found.values_.assign(names.size(), nullptr);
    size_t missing = names.size();
    std::string decoded;
    for (pugi::xml_attribute a : pugi::xml_node(node_).attributes()) {
        // Each stored name is measured and decoded once, then compared with every wanted name.
        std::string_view stored = a.name();
        if (stored.find("_x") != std::string_view::npos) stored = decoded = decodeName(stored);
        size_t i = 0;
        for (std::string_view name : names) {
            if (!found.values_[i] && sameName(stored, name)) {
                found.values_[i] = a.value();
                --missing;
            }
            ++i;
        }
        if (missing == 0) break;
    }
    return found;
}

std::string_view Element::Values::text(size_t i, std::string_view fallback) const {
    const char* value = values_.at(i);
    return value ? std::string_view(value) : fallback;
}

bool Element::Values::boolean(size_t i, bool fallback) const {
    const char* value = values_.at(i);
    return value ? boolValue(value, fallback) : fallback;
}

long long Element::Values::integer(size_t i, long long fallback) const {
    const char* value = values_.at(i);
    return value ? parseInteger(value).value_or(fallback) : fallback;
}

void Element::setAttribute(std::string_view name, std::string_view value) {
    pugi::xml_node node(node_);
    pugi::xml_attribute a = findAttribute(node, name);
    if (!a) a = node.append_attribute(encodeName(name).c_str());
    a.set_value(std::string(value).c_str());
}

void Element::setAttributeBool(std::string_view name, bool value) { setAttribute(name, value ? "true" : "false"); }

void Element::setAttributeInt(std::string_view name, long long value) { setAttribute(name, std::to_string(value)); }

bool Element::removeAttribute(std::string_view name) {
    pugi::xml_node node(node_);
    pugi::xml_attribute a = findAttribute(node, name);
    return a && node.remove_attribute(a);
}

std::vector<std::pair<std::string, std::string>> Element::attributes() const {
    std::vector<std::pair<std::string, std::string>> result;
    for (pugi::xml_attribute a : pugi::xml_node(node_).attributes()) result.emplace_back(decodeName(a.name()), a.value());
    return result;
}

std::string Element::text() const {
    pugi::xml_node node(node_);
    std::string text;
    for (pugi::xml_node n : node.children())
        if (isTextNode(n)) text += n.value();
    // Beside child elements the text sits between indentation, which is not part of it.
    if (hasElementChildren(node)) {
        const auto first = text.find_first_not_of(" \t\r\n");
        if (first == std::string::npos) return {};
        text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    }
    return text;
}

void Element::setText(std::string_view text) {
    pugi::xml_node node(node_);
    for (pugi::xml_node n = node.first_child(); n;) {
        pugi::xml_node next = n.next_sibling();
        if (isTextNode(n)) node.remove_child(n);
        n = next;
    }
    if (!text.empty()) node.prepend_child(pugi::node_pcdata).set_value(std::string(text).c_str());
}

// ---- Document ---------------------------------------------------------------------------------

Document::Document() : doc_(std::make_unique<pugi::xml_document>()) {}
Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

Element Document::root() const { return Element(doc_->document_element().internal_object()); }

Element Document::resetRoot(std::string_view name) {
    doc_->reset();
    return Element(doc_->append_child(encodeName(name).c_str()).internal_object());
}

namespace {

// GB2312 bytes as UTF-8 text; a byte-order mark says UTF-8 beyond doubt (an editor saved the file
// so). The declaration's encoding is not looked at.
std::string utf8Of(std::string_view gbBytes) {
    constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
    if (gbBytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        std::string text(gbBytes.substr(kUtf8Bom.size()));
        if (!isValidUtf8(text)) throw XmlError("invalid UTF-8 text after a byte-order mark");
        return text;
    }
    try {
        return gbToUtf8(gbBytes);
    } catch (const EncodingError& e) {
        throw XmlError(e.what());
    }
}

}  // namespace

void Document::loadBytes(std::string_view gbBytes) {
    std::string text = utf8Of(gbBytes);
    // The parser works in place on a buffer it owns: the text moves there once and is released, so
    // a large store is not held twice while its elements are built.
    const std::size_t size = text.size();
    char* buffer = static_cast<char*>(pugi::get_memory_allocation_function()(size > 0 ? size : 1));
    if (!buffer) throw std::bad_alloc();
    std::memcpy(buffer, text.data(), size);
    std::string().swap(text);
    auto parsed = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result = parsed->load_buffer_inplace_own(
        buffer, size, pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!result) {
        // The parser changed its buffer; the line is counted in the text decoded afresh.
        text = utf8Of(gbBytes);
        const auto offset = static_cast<size_t>(std::max<ptrdiff_t>(result.offset, 0));
        const auto line = 1 + std::count(text.begin(), text.begin() + std::min(offset, text.size()), '\n');
        throw XmlError("line " + std::to_string(line) + ": " + result.description());
    }
    // No store nests more than a handful of levels; anything deeper is damage (or an attack on
    // the recursive parts of the writer).
    constexpr int kMaxDepth = 64;
    if (depthExceeds(*parsed, kMaxDepth))
        throw XmlError("elements are nested more than " + std::to_string(kMaxDepth) + " levels deep");
    doc_ = std::move(parsed);
}

Document::LoadResult loadStoreFile(Document& doc, const fs::path& file, std::string_view expectedRoot) {
    Document::LoadResult out = doc.loadFile(file);
    if (out.status != Document::LoadStatus::Loaded) return out;
    const std::string found = doc.root().name();  // taken before the document goes
    if (sameText(found, expectedRoot)) return out;
    doc = Document();
    out.status = Document::LoadStatus::Corrupt;
    out.backup = keepAside(file);
    out.message = file.filename().string() + " could not be read (it holds <" + found + "> where <" +
                  std::string(expectedRoot) + "> belongs) and was kept as " + out.backup.filename().string();
    return out;
}

Document::LoadResult Document::loadFile(const fs::path& file) {
    doc_->reset();
    LoadResult out;
    std::error_code ec;
    if (!fs::exists(file, ec)) return out;
    const std::string bytes = readFileBytes(file);
    // An empty file holds nothing to lose; it reads as a missing one.
    if (bytes.empty()) return out;
    try {
        loadBytes(bytes);
        out.status = LoadStatus::Loaded;
    } catch (const XmlError& e) {
        out.status = LoadStatus::Corrupt;
        out.backup = keepAside(file);
        out.message = file.filename().string() + " could not be read (" + e.what() + ") and was kept as " +
                      out.backup.filename().string();
    }
    return out;
}

}  // namespace wf::xml
