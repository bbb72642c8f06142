#pragma once
// The shared document of "PropertyPersist.xml" with a hashed index over the levels the store
// walks (data source, table, field entry), so that merging annotations into thousands of tables
// never scans sibling lists. The index follows every change the store makes and is rebuilt
// lazily when the document is replaced.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/text_case.h"
#include "base/xml_document.h"
#include "schema/stores/shared_xml_file.h"

namespace wf {

class PropertyDocument {
public:
    static std::shared_ptr<PropertyDocument> open(const std::filesystem::path& file);
    explicit PropertyDocument(std::shared_ptr<SharedXmlFile> file) : file_(std::move(file)) {}

    SharedXmlFile& file() { return *file_; }
    std::shared_ptr<SharedXmlFile> sharedFile() { return file_; }

    // The root when it is named DBNames, else invalid.
    xml::Element storeRoot();
    // Starts the document afresh when it has no root or a root without a name; returns the root
    // when it is named DBNames, else invalid (a foreign file is never written into).
    xml::Element prepareRoot();

    // Each lookup returns an invalid element when a step is missing and create is false.
    xml::Element source(std::string_view dbName, bool create);
    xml::Element table(std::string_view dbName, std::string_view tableName, bool create);
    xml::Element group(std::string_view dbName, std::string_view tableName, std::string_view groupName, bool create);
    xml::Element fieldEntry(std::string_view dbName, std::string_view tableName, std::string_view entryName,
                            bool create);

    bool removeFieldEntry(std::string_view dbName, std::string_view tableName, std::string_view entryName);
    // Removes a group element of a table (Classes, ChildRelations, ...).
    bool removeGroup(std::string_view dbName, std::string_view tableName, std::string_view groupName);
    // Renames a data source's element; false when it is missing or the new name is taken.
    bool renameSource(std::string_view oldName, std::string_view newName);

private:
    struct TableNode {
        xml::Element element;
        bool entriesIndexed = false;
        std::unordered_map<std::string, xml::Element, CaselessHash, CaselessEqual> entries;  // under Fields
    };
    struct SourceNode {
        xml::Element element;
        bool tablesIndexed = false;
        std::unordered_map<std::string, TableNode> tables;
    };

    void ensureFresh();
    SourceNode* sourceNode(std::string_view dbName, bool create);
    TableNode* tableNode(std::string_view dbName, std::string_view tableName, bool create);

    std::shared_ptr<SharedXmlFile> file_;
    std::uint64_t generation_ = ~0ULL;
    xml::Element indexedRoot_;
    bool sourcesIndexed_ = false;
    std::unordered_map<std::string, SourceNode> sources_;
};

}  // namespace wf
