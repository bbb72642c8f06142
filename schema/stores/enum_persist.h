#pragma once
// The enumeration store: named lists of option texts in "EnumPersist.xml", shared by every project.
// Instances on one file share one document (see SharedXmlFile), so the enumeration editor and the
// property sheet never overwrite each other's changes.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "schema/stores/shared_xml_file.h"

namespace wf {

inline constexpr std::string_view kEnumPersistFileName = "EnumPersist.xml";

class TCustomerPersist {
public:
    explicit TCustomerPersist(const std::filesystem::path& file);

    const std::filesystem::path& FileName() const { return file_->path(); }
    const xml::Document::LoadResult& LoadResult() const { return file_->loadResult(); }

    // Appends the keys in file order (without clearing the list); true when the list is not empty.
    bool ListEnumKeys(std::vector<std::string>& list) const;
    // Replaces values by the enumeration's texts; false (values untouched) when the key is missing.
    bool LoadEnumValues(std::vector<std::string>& values, std::string_view key) const;
    // Stores the texts under the key (a key differing only in case updates the stored one).
    bool SaveEnumValues(const std::vector<std::string>& values, std::string_view key);
    // Removes the enumeration with its texts; false when the key is missing.
    bool DeleteEnumKey(std::string_view key);
    // Renames an enumeration, texts included. False when the old key is missing or the new key
    // names another enumeration.
    bool RenameEnumKey(std::string_view newKey, std::string_view oldKey);

    // As the property store's: every change runs in a batch, on the file as it is on disk.
    XmlBatch Batch() { return XmlBatch(file_); }
    std::uint64_t WriteCount() const { return file_->writeCount(); }

private:
    xml::Element keysElement() const;  // UserEnumKeys under the AllUserEnumKeys root, or invalid
    std::shared_ptr<SharedXmlFile> file_;
};

}  // namespace wf
