#pragma once
// "编辑明细表": the detail tables of one master table, each with its linking field, and the master's
// linking field. Saving replaces the master's relation list and the detail tables' parent entries in
// one write; when that write fails the old lists stay, in memory and on disk.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "schema/stores/property_persist.h"
#include "workbench/relation_proposals.h"

namespace wf {

class TDBObject;

class ChildRelationsModel {
public:
    using Row = std::pair<std::string, std::string>;  // detail table, detail field

    // store: the dialog's own store instance for the current project's data source. reader: the
    // schema the pick lists come from; may be null (empty lists).
    ChildRelationsModel(TPropertyPersist& store, const TDBObject* reader);

    // Loads the master's relations (an empty row when there are none) and its fields.
    void setMasterTable(const std::string& table);
    const std::string& masterTable() const { return master_; }
    std::string caption() const;

    std::vector<Row>& rows() { return rows_; }
    const std::vector<std::string>& masterFields() const { return masterFields_; }
    std::string masterField;  // the master's linking field

    // Pick lists: every table but the master; the fields of the table a row names.
    std::vector<std::string> detailTables() const;
    std::vector<std::string> detailFields(int row) const;

    void addRow();
    // The question to ask before deleting a row, empty when none is needed (no table named).
    std::string deleteQuestion(int row) const;
    // Removes a row (the last one is only emptied); the row the cursor moves to.
    int deleteRow(int row);

    // The database's foreign keys to the master that no relation covers yet. Taking one fills a row
    // and the master's linking field; as with rows typed in, nothing is written before accept.
    const std::vector<RelationProposal>& proposals() const { return proposals_; }
    static std::string proposalText(const RelationProposal& proposal);
    // Returns an error message, empty when the proposal became a row.
    std::string takeProposal(size_t index);

    // Validates and saves; the failure message and the row it concerns (-1: the master field).
    std::optional<std::pair<int, std::string>> accept();
    // After accept: the detail tables joined by ",".
    std::string resultText() const;

    // The detail tables stored for a table, joined by ",".
    static std::string childTableNames(TPropertyPersist& store, const std::string& table);

private:
    bool replaceRelations(const TChildRelations& oldList, const TChildRelations& newList);

    TPropertyPersist& store_;
    const TDBObject* reader_;
    std::string master_;
    std::vector<Row> rows_;
    std::vector<std::string> masterFields_;
    TChildRelations saved_;
    std::vector<RelationProposal> proposals_;
};

}  // namespace wf
