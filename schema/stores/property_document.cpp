/*
 * Answers source, table, group and field-entry lookups in the shared property file from hash maps
 * that are filled lazily, one level at a time, from the XML children of the element above.
 * ensureFresh drops the whole index whenever the shared file's generation or its root element
 * changes, and each create path adds the XML element and its index entry together so the two stay
 * in step. open hands out one PropertyDocument per SharedXmlFile, so every store on a file shares
 * the same index. Removals clear the affected level and let the next lookup index it again.
 */
#include "schema/stores/property_document.h"

#include <map>

#include "base/text_case.h"

namespace wf {

namespace {
constexpr std::string_view kRootName = "DBNames";
constexpr std::string_view kFieldsGroup = "Fields";

}  // namespace

std::shared_ptr<PropertyDocument> PropertyDocument::open(const std::filesystem::path& file) {
    // Weak pointers let a document die with its last user; a later open then finds an expired
    // entry and replaces it. Entries are never erased from the map.
    static std::map<const SharedXmlFile*, std::weak_ptr<PropertyDocument>> registry;
    auto shared = SharedXmlFile::open(file, kRootName);
    if (auto existing = registry[shared.get()].lock()) return existing;
    auto created = std::make_shared<PropertyDocument>(shared);
    registry[shared.get()] = created;
    return created;
}

void PropertyDocument::ensureFresh() {
    const xml::Element root = file_->document().root();
    // generation_ starts at ~0ULL, so the first call always resets, assuming the file's counter
    // never reaches that value.
    if (generation_ == file_->generation() && root == indexedRoot_) return;
    sources_.clear();
    sourcesIndexed_ = false;
    indexedRoot_ = root;
    generation_ = file_->generation();
}

xml::Element PropertyDocument::storeRoot() {
    xml::Element root = file_->document().root();
    return (root && sameText(root.name(), kRootName)) ? root : xml::Element{};
}

xml::Element PropertyDocument::prepareRoot() {
    xml::Document& doc = file_->document();
    xml::Element root = doc.root();
    if (!root || trimmed(root.name()).empty()) {
        doc.resetRoot(kRootName);
        // Other indexes built over this file must see that the old root is gone. A root with
        // another non-empty name is left as it is, and storeRoot then reports it as invalid.
        file_->invalidateIndexes();
    }
    return storeRoot();
}

PropertyDocument::SourceNode* PropertyDocument::sourceNode(std::string_view dbName, bool create) {
    ensureFresh();
    xml::Element root = create ? prepareRoot() : storeRoot();
    if (!root) return nullptr;
    // prepareRoot may just have replaced the root, so freshness is checked again before the index
    // is trusted or filled.
    ensureFresh();
    if (!sourcesIndexed_) {
        for (const xml::Element& child : root.children()) {
            SourceNode& node = sources_[lowerAscii(child.name())];
            // Keys are lower-cased, so sibling elements differing only in case share one node and
            // the first of them in document order wins.
            if (!node.element) node.element = child;
        }
        sourcesIndexed_ = true;
    }
    const std::string key = lowerAscii(dbName);
    auto it = sources_.find(key);
    if (it != sources_.end()) return &it->second;
    if (!create) return nullptr;
    SourceNode& node = sources_[key];
    node.element = root.addChild(dbName);
    // Marking it indexed skips a pointless scan of an element that cannot have children yet.
    node.tablesIndexed = true;  // a new element has no children to index
    return &node;
}

PropertyDocument::TableNode* PropertyDocument::tableNode(std::string_view dbName, std::string_view tableName,
                                                          bool create) {
    SourceNode* source = sourceNode(dbName, create);
    if (!source) return nullptr;
    if (!source->tablesIndexed) {
        for (const xml::Element& child : source->element.children()) {
            TableNode& node = source->tables[lowerAscii(child.name())];
            if (!node.element) node.element = child;
        }
        source->tablesIndexed = true;
    }
    const std::string key = lowerAscii(tableName);
    auto it = source->tables.find(key);
    if (it != source->tables.end()) return &it->second;
    if (!create) return nullptr;
    TableNode& node = source->tables[key];
    node.element = source->element.addChild(tableName);
    // A new table has no Fields group yet, so there are no entries to index.
    node.entriesIndexed = true;
    return &node;
}

xml::Element PropertyDocument::source(std::string_view dbName, bool create) {
    SourceNode* node = sourceNode(dbName, create);
    return node ? node->element : xml::Element{};
}

xml::Element PropertyDocument::table(std::string_view dbName, std::string_view tableName, bool create) {
    TableNode* node = tableNode(dbName, tableName, create);
    return node ? node->element : xml::Element{};
}

xml::Element PropertyDocument::group(std::string_view dbName, std::string_view tableName,
                                     std::string_view groupName, bool create) {
    TableNode* node = tableNode(dbName, tableName, create);
    if (!node) return {};
    return create ? node->element.findOrCreateChild(groupName) : node->element.findChild(groupName);
}

xml::Element PropertyDocument::fieldEntry(std::string_view dbName, std::string_view tableName,
                                          std::string_view entryName, bool create) {
    TableNode* node = tableNode(dbName, tableName, create);
    if (!node) return {};
    // On lookup a table without a Fields group has no entries; on create the group is added first.
    xml::Element fields = create ? node->element.findOrCreateChild(kFieldsGroup) : node->element.findChild(kFieldsGroup);
    if (!fields) return {};
    if (!node->entriesIndexed) {
        // try_emplace keeps the first element for a name; this map compares names without case
        // through CaselessHash and CaselessEqual instead of lower-casing its keys.
        for (const xml::Element& child : fields.children()) node->entries.try_emplace(child.name(), child);
        node->entriesIndexed = true;
    }
    auto it = node->entries.find(entryName);
    if (it != node->entries.end()) return it->second;
    if (!create) return {};
    xml::Element entry = fields.addChild(entryName);
    node->entries.emplace(std::string(entryName), entry);
    return entry;
}

bool PropertyDocument::removeFieldEntry(std::string_view dbName, std::string_view tableName,
                                        std::string_view entryName) {
    xml::Element entry = fieldEntry(dbName, tableName, entryName, false);
    if (!entry) return false;
    // fieldEntry just found this entry with the same names, so the table node exists and is not
    // null here.
    TableNode* node = tableNode(dbName, tableName, false);
    xml::Element fields = node->element.findChild(kFieldsGroup);
    if (!fields.removeChild(entry)) return false;
    // A namesake further down now answers the name: let the index find it again.
    node->entries.clear();
    node->entriesIndexed = false;
    return true;
}

bool PropertyDocument::removeGroup(std::string_view dbName, std::string_view tableName,
                                   std::string_view groupName) {
    TableNode* node = tableNode(dbName, tableName, false);
    if (!node) return false;
    xml::Element found = node->element.findChild(groupName);
    if (!found || !node->element.removeChild(found)) return false;
    if (sameText(groupName, kFieldsGroup)) {
        node->entries.clear();
        // The entries pointed into the removed Fields element, so they are dropped and rebuilt
        // when a Fields group is next looked up.
        node->entriesIndexed = false;
    }
    return true;
}

bool PropertyDocument::renameSource(std::string_view oldName, std::string_view newName) {
    SourceNode* node = sourceNode(oldName, false);
    if (!node) return false;
    // Both names are lower-cased into the same map, so a rename that only changes case finds the
    // same node and is allowed.
    if (SourceNode* taken = sourceNode(newName, false); taken && taken != node) return false;
    node->element.setName(newName);
    // Re-key: the simplest correct way is to index the level again.
    sources_.clear();
    sourcesIndexed_ = false;
    return true;
}

}  // namespace wf
