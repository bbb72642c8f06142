/*
 * Keeps each enumeration as AllUserEnumKeys / UserEnumKeys / key / key, where the inner element
 * carries an attribute named after the key whose value is the option texts as one comma text.
 * Reads go through keysElement, so a file whose root has another name reads as empty. Each change
 * opens an XmlBatch on the shared file first and calls changed() only after the document was
 * edited, so a failed delete or rename leaves the file unmarked.
 */
#include "schema/stores/enum_persist.h"

#include "base/comma_text.h"
#include "base/text_case.h"

namespace wf {

namespace {

constexpr std::string_view kRoot = "AllUserEnumKeys";
constexpr std::string_view kKeys = "UserEnumKeys";
constexpr std::string_view kValues = "UserEnumValues";

// Renames an enumeration's element, the inner element of the same name and its attribute.
void renameEnumElement(xml::Element outer, std::string_view oldKey, std::string_view newKey) {
    outer.setName(newKey);
    for (xml::Element inner : outer.children()) {
        if (!sameText(inner.name(), oldKey)) continue;
        inner.setName(newKey);
        if (inner.hasAttribute(oldKey)) {
            const std::string texts = inner.attribute(oldKey);
            inner.removeAttribute(oldKey);
            inner.setAttribute(newKey, texts);
        }
    }
}

}  // namespace

TCustomerPersist::TCustomerPersist(const std::filesystem::path& file) : file_(SharedXmlFile::open(file, kRoot)) {}

xml::Element TCustomerPersist::keysElement() const {
    xml::Element root = file_->document().root();
    // A root with another name yields an invalid element, which the callers treat as "no
    // enumerations".
    if (!root || !sameText(root.name(), kRoot)) return {};
    return root.findChild(kKeys);
}

bool TCustomerPersist::ListEnumKeys(std::vector<std::string>& list) const {
    if (xml::Element keys = keysElement())
        for (const xml::Element& e : keys.children()) list.push_back(e.name());
    // The result looks at the whole list, so a list that already held entries gives true even when
    // the file has no keys.
    return !list.empty();
}

bool TCustomerPersist::LoadEnumValues(std::vector<std::string>& values, std::string_view key) const {
    xml::Element keys = keysElement();
    // Each step runs only when the one before it was found; any missing level leaves values as
    // they were.
    xml::Element outer = keys ? keys.findChild(key) : xml::Element{};
    xml::Element inner = outer ? outer.findChild(key) : xml::Element{};
    if (!inner) return false;
    values = commaTextToList(inner.attribute(key));
    return true;
}

bool TCustomerPersist::SaveEnumValues(const std::vector<std::string>& values, std::string_view key) {
    XmlBatch batch(file_);
    xml::Document& doc = file_->document();
    xml::Element root = doc.root();
    // Only a missing or unnamed root is replaced; a fresh AllUserEnumKeys root then receives the
    // first key.
    if (!root || trimmed(root.name()).empty()) root = doc.resetRoot(kRoot);
    xml::Element inner = root.findOrCreateChild(kKeys).findOrCreateChild(key).findOrCreateChild(key);
    inner.setAttribute(key, listToCommaText(values));
    file_->changed();
    return true;
}

bool TCustomerPersist::DeleteEnumKey(std::string_view key) {
    XmlBatch batch(file_);
    xml::Element keys = keysElement();
    if (!keys || !keys.removeChild(keys.findChild(key))) return false;
    file_->changed();
    return true;
}

bool TCustomerPersist::RenameEnumKey(std::string_view newKey, std::string_view oldKey) {
    XmlBatch batch(file_);
    xml::Element keys = keysElement();
    xml::Element outer = keys ? keys.findChild(oldKey) : xml::Element{};
    if (!outer) return false;
    // A new key that finds the very element being renamed is allowed, so renaming to the same key
    // passes this check.
    if (xml::Element taken = keys.findChild(newKey); taken && !(taken == outer)) return false;
    renameEnumElement(outer, oldKey, newKey);
    // Files of an older shape keep the texts under UserEnumValues as well.
    if (xml::Element values = file_->document().root().findDescendant(kValues)) {
        // The older copy is renamed only when the new name is not already used there, so an
        // existing entry under UserEnumValues is never given a duplicate name.
        if (xml::Element old = values.findChild(oldKey); old && !values.findChild(newKey))
            renameEnumElement(old, oldKey, newKey);
    }
    file_->changed();
    return true;
}

}  // namespace wf
