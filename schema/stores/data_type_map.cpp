/*
 * Resolves a database kind's data types to field meta classes, letting attributes in an XML
 * override file win over the built-in tables. Each kind's overrides sit in a DBTypes/kind/kind
 * element, one attribute per type name. Every TDataTypeMap on one shared file uses one
 * DataTypeMapFile, whose per-kind caches are rebuilt when the file's generation changes.
 */
#include "schema/stores/data_type_map.h"

#include <array>
#include <map>
#include <unordered_map>

#include "base/xml_document.h"
#include "schema/stores/data_type_tables.h"
#include "schema/stores/shared_xml_file.h"
#include "base/text_case.h"

namespace wf {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kRootName = "DBTypes";
}

// The override file and one cached lookup table per kind, rebuilt when the document changes.
class DataTypeMapFile {
public:
    // A static registry keyed by the shared file object holds weak references. So all maps open at
    // once on that object share one instance and its caches; after the last owner goes, the next
    // open builds a new one.
    static std::shared_ptr<DataTypeMapFile> open(const fs::path& file) {
        static std::map<const SharedXmlFile*, std::weak_ptr<DataTypeMapFile>> registry;
        auto shared = SharedXmlFile::open(file, kRootName);
        if (auto existing = registry[shared.get()].lock()) return existing;
        auto created = std::make_shared<DataTypeMapFile>(shared);
        registry[shared.get()] = created;
        return created;
    }

    explicit DataTypeMapFile(std::shared_ptr<SharedXmlFile> file) : file_(std::move(file)) {}

    SharedXmlFile& file() { return *file_; }
    std::shared_ptr<SharedXmlFile> sharedFile() { return file_; }

    // The inner kind element holding the overrides, or an invalid element.
    xml::Element kindElement(TDatabaseType kind) {
        xml::Element root = file_->document().root();
        // Reads find nothing unless the root is named DBTypes, in any case. The kind's name
        // appears twice, as outer and inner element.
        if (!root || !sameText(root.name(), kRootName)) return {};
        const std::string name = DBTypeToStr(kind);
        xml::Element outer = root.findChild(name);
        return outer ? outer.findChild(name) : xml::Element{};
    }

    xml::Element kindElementForWrite(TDatabaseType kind) {
        xml::Document& doc = file_->document();
        xml::Element root = doc.root();
        // Writes create a root only when there is none or its name is blank, then create both kind
        // levels as needed.
        if (!root || trimmed(root.name()).empty()) root = doc.resetRoot(kRootName);
        const std::string name = DBTypeToStr(kind);
        return root.findOrCreateChild(name).findOrCreateChild(name);
    }

    const std::unordered_map<std::string, std::string>& overrides(TDatabaseType kind) {
        file_->refreshIfChangedOnDisk();
        Cache& cache = caches_[static_cast<size_t>(kind)];
        // The cache is rebuilt on first use or when generation() has moved since the last build.
        // Keys are lower-cased and emplace keeps the first, so with both "Money" and "money"
        // attributes the earlier one wins.
        if (!cache.valid || cache.generation != file_->generation()) {
            cache.entries.clear();
            if (xml::Element inner = kindElement(kind)) {
                for (const auto& [name, value] : inner.attributes())
                    cache.entries.emplace(lowerAscii(name), value);
            }
            cache.valid = true;
            cache.generation = file_->generation();
        }
        return cache.entries;
    }

private:
    struct Cache {
        bool valid = false;
        std::uint64_t generation = 0;
        std::unordered_map<std::string, std::string> entries;  // lower-case type -> class
    };
    std::shared_ptr<SharedXmlFile> file_;
    std::array<Cache, DatabaseTypeCount> caches_;
};

// An empty path leaves file_ null, giving built-in classes only.
TDataTypeMap::TDataTypeMap(TDatabaseType kind, const fs::path& file)
    : kind_(kind), file_(file.empty() ? nullptr : DataTypeMapFile::open(file)) {}

TDataTypeMap::~TDataTypeMap() = default;

const fs::path& TDataTypeMap::FileName() const {
    static const fs::path none;
    return file_ ? file_->file().path() : none;
}

std::string TDataTypeMap::DataTypeToMetaField(std::string_view dataType) const {
    if (!file_) return DefaultMetaField(dataType);
    const auto& entries = file_->overrides(kind_);
    if (!entries.empty()) {
        auto it = entries.find(lowerAscii(dataType));
        // An override with an empty class is ignored. For SQL Server, "money" mapped to "" falls
        // through to the built-in TCurrencyF.
        if (it != entries.end() && !it->second.empty()) return it->second;
    }
    return DefaultMetaField(dataType);
}

std::string TDataTypeMap::DataTypeToMetaField(std::string_view dataType, int precision, int scale) const {
    if (file_) {
        const auto& entries = file_->overrides(kind_);
        auto it = entries.find(lowerAscii(dataType));
        if (it != entries.end() && !it->second.empty()) return it->second;
    }
    return BuiltinDataTypeToMetaField(kind_, dataType, precision, scale);
}

std::string TDataTypeMap::LoadMessage() const { return file_ ? file_->file().loadResult().message : std::string(); }

std::string TDataTypeMap::DefaultMetaField(std::string_view dataType) const {
    return BuiltinDataTypeToMetaField(kind_, dataType);
}

bool TDataTypeMap::DeleteDataType(std::string_view dataType) {
    if (!file_) return true;
    file_->file().refreshIfChangedOnDisk();
    xml::Element inner = file_->kindElement(kind_);
    // The document is marked changed only when an attribute was actually removed.
    if (inner && inner.removeAttribute(dataType)) {
        file_->file().invalidateIndexes();
        file_->file().changed();
    }
    return true;
}

bool TDataTypeMap::SetDataType(std::string_view dataType, std::string_view metaClass) {
    if (!file_) return true;
    file_->file().refreshIfChangedOnDisk();
    file_->kindElementForWrite(kind_).setAttribute(dataType, metaClass);
    file_->file().invalidateIndexes();
    file_->file().changed();
    return true;
}

std::vector<std::pair<std::string, std::string>> TDataTypeMap::Overrides() const {
    std::vector<std::pair<std::string, std::string>> result;
    if (!file_) return result;
    // This call is made only for its refresh. The list then comes straight from the element, in
    // document order, with original case and with empty values included.
    file_->overrides(kind_);  // refreshes from disk when needed
    if (xml::Element inner = file_->kindElement(kind_))
        for (const auto& [name, value] : inner.attributes()) result.emplace_back(name, value);
    return result;
}

void TDataTypeMap::SaveRows(const std::vector<std::pair<std::string, std::string>>& rows) {
    if (!file_) return;
    XmlBatch batch(file_->sharedFile());
    for (const auto& [dataType, metaClass] : rows) {
        // Each row is first removed, then stored only when it differs from the built-in class,
        // ignoring case. For SQL Server, ("money", "TCurrencyF") leaves no entry while ("money",
        // "TDoubleF") keeps one. The batch commits all these writes together.
        DeleteDataType(dataType);
        if (!sameText(metaClass, DefaultMetaField(dataType))) SetDataType(dataType, metaClass);
    }
    batch.commit();
}

}  // namespace wf
