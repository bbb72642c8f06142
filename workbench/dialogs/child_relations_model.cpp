/*
 * Edits the detail-table relations of one master table. setMasterTable loads the stored relations
 * into editable rows, along with the master's field names and the foreign-key proposals that point
 * at the master. takeProposal, addRow and deleteRow change only the rows and masterField in
 * memory. accept turns the rows into a fresh list that shares masterField and passes it to
 * replaceRelations, which rewrites the master's child list and the detail tables' parent entries
 * in one store batch. saved_ mirrors what the store holds, so accept compares against it and
 * resultText reports it.
 */
#include "workbench/dialogs/child_relations_model.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>

#include "base/text_case.h"
#include "schema/db_object.h"

namespace wf {

namespace {

// Two relations are the same when their detail table, detail field and parent field all match by
// sameText. replaceRelations uses this to find which entries were dropped and which were added.
bool sameRelation(const TChildRelation& a, const TChildRelation& b) {
    return sameText(a.ChildTableName, b.ChildTableName) && sameText(a.ChildFieldName, b.ChildFieldName) &&
           sameText(a.ParentFieldName, b.ParentFieldName);
}

bool contains(const TChildRelations& list, const TChildRelation& r) {
    return std::any_of(list.begin(), list.end(), [&r](const TChildRelation& x) { return sameRelation(x, r); });
}

}  // namespace

ChildRelationsModel::ChildRelationsModel(TPropertyPersist& store, const TDBObject* reader)
    : store_(store), reader_(reader) {}

std::string ChildRelationsModel::childTableNames(TPropertyPersist& store, const std::string& table) {
    TChildRelations relations;
    store.LoadChildRelations(relations, table);
    std::string names;
    // The names are joined without a trailing comma, for example "Lines,Notes"; a table with no
    // relations gives an empty string.
    for (const TChildRelation& r : relations) names += (names.empty() ? "" : ",") + r.ChildTableName;
    return names;
}

void ChildRelationsModel::setMasterTable(const std::string& table) {
    master_ = table;
    saved_.clear();
    store_.LoadChildRelations(saved_, table);
    rows_.clear();
    for (const TChildRelation& r : saved_) rows_.emplace_back(r.ChildTableName, r.ChildFieldName);
    // The empty row gives the grid something to type into; takeProposal and accept both treat a
    // row that is wholly blank as free.
    if (rows_.empty()) rows_.emplace_back();
    masterFields_.clear();
    if (const TTableProperty* t = reader_ ? reader_->Tables().FindTable(table) : nullptr)
        for (const TFieldProperty* f : t->FieldProperties) masterFields_.push_back(f->Name());
    masterField.clear();
    // The linking field is taken from the first saved relation, in the master's own spelling;
    // without a reader, or without a matching field, it stays empty and accept will ask for it.
    if (!saved_.empty())
        for (const std::string& f : masterFields_)
            if (sameText(f, saved_.front().ParentFieldName)) masterField = f;
    proposals_.clear();
    if (reader_)
        for (RelationProposal& p : ProposeRelations(*reader_, store_))
            if (p.kind == RelationProposal::Kind::Detail && sameText(p.refTable, master_)) proposals_.push_back(std::move(p));
}

// For table "Order", field "CustId", refTable "Customer" and refField "Id" this gives "Order:
// Order.CustId = Customer.Id".
std::string ChildRelationsModel::proposalText(const RelationProposal& proposal) {
    return fmt::format("{}: {}.{} = {}.{}", proposal.table, proposal.table, proposal.field, proposal.refTable,
                       proposal.refField);
}

std::string ChildRelationsModel::takeProposal(size_t index) {
    // The proposal is copied, not referenced, because it is erased from proposals_ below. at()
    // throws std::out_of_range for a bad index.
    const RelationProposal p = proposals_.at(index);
    const bool anyRow = std::any_of(rows_.begin(), rows_.end(), [](const Row& r) { return !trimmed(r.first).empty(); });
    // One linking field serves every detail table of the master.
    if (anyRow && !trimmed(masterField).empty() && !sameText(masterField, p.refField))
        return fmt::format("明细表 {} 通过主表字段 {} 关联, 与主表关联字段 {} 不同.", p.table, p.refField, masterField);
    // A row that is wholly blank, such as the placeholder from setMasterTable, is reused before a
    // new row is appended.
    const auto empty = std::find_if(rows_.begin(), rows_.end(),
                                    [](const Row& r) { return trimmed(r.first).empty() && trimmed(r.second).empty(); });
    if (empty != rows_.end())
        *empty = {p.table, p.field};
    else
        rows_.emplace_back(p.table, p.field);
    // If no master field matches refField, masterField keeps its previous value.
    for (const std::string& f : masterFields_)
        if (sameText(f, p.refField)) masterField = f;
    proposals_.erase(proposals_.begin() + static_cast<std::ptrdiff_t>(index));
    return {};
}

std::string ChildRelationsModel::caption() const { return fmt::format("编辑 {} 的明细表:", master_); }

std::vector<std::string> ChildRelationsModel::detailTables() const {
    std::vector<std::string> names;
    if (reader_)
        for (const TTableProperty* t : reader_->Tables())
            if (!sameText(t->TableName(), master_)) names.push_back(t->TableName());
    return names;
}

std::vector<std::string> ChildRelationsModel::detailFields(int row) const {
    std::vector<std::string> names;
    if (!reader_ || row < 0 || row >= static_cast<int>(rows_.size())) return names;
    if (const TTableProperty* t = reader_->Tables().FindTable(rows_[static_cast<size_t>(row)].first))
        for (const TFieldProperty* f : t->FieldProperties) names.push_back(f->Name());
    return names;
}

void ChildRelationsModel::addRow() { rows_.emplace_back(); }

std::string ChildRelationsModel::deleteQuestion(int row) const {
    const std::string& table = rows_.at(static_cast<size_t>(row)).first;
    return table.empty() ? std::string() : fmt::format("确实要删除明细表 {} 吗?", table);
}

// The grid always keeps at least one row. With three rows, deleting row 2 leaves two rows and
// returns min(2, 1) = 1.
int ChildRelationsModel::deleteRow(int row) {
    if (rows_.size() == 1) {
        rows_[0] = Row();
        return 0;
    }
    rows_.erase(rows_.begin() + row);
    return std::min(row, static_cast<int>(rows_.size()) - 1);
}

std::optional<std::pair<int, std::string>> ChildRelationsModel::accept() {
    TChildRelations fresh;
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
        const auto& [table, field] = rows_[static_cast<size_t>(i)];
        // Wholly blank rows are skipped. A row with only one half filled stops the save and
        // returns that row's index.
        if (trimmed(table).empty() && trimmed(field).empty()) continue;
        if (trimmed(table).empty()) return std::make_pair(i, std::string("请选择表名."));
        if (trimmed(field).empty()) return std::make_pair(i, std::string("请选择字段名."));
        // A detail table named twice keeps only its first row's field; later rows for that table
        // are dropped without a message.
        const bool earlier = std::any_of(fresh.begin(), fresh.end(),
                                         [&table](const TChildRelation& r) { return sameText(r.ChildTableName, table); });
        if (!earlier) fresh.push_back({table, field, {}});
    }
    // The linking field matters only when there is something to link.
    if (!fresh.empty() && trimmed(masterField).empty()) return std::make_pair(-1, std::string("请选择主表关联字段名."));
    for (TChildRelation& r : fresh) r.ParentFieldName = masterField;
    if (!replaceRelations(saved_, fresh)) return std::make_pair(-1, std::string("保存明细表失败."));
    // rows_ are left as typed; only saved_ moves forward, so the next accept compares against what
    // was just written.
    saved_ = fresh;
    return std::nullopt;
}

bool ChildRelationsModel::replaceRelations(const TChildRelations& oldList, const TChildRelations& newList) {
    // What the write touches, to put back when it fails.
    std::vector<std::pair<std::string, TParentRelations>> parents;
    // The parent lists of every detail table in either list are snapshotted before any write, so
    // each snapshot holds the state before the save. A table in both lists is snapshotted twice
    // with the same content.
    for (const TChildRelations* list : {&oldList, &newList})
        for (const TChildRelation& r : *list) {
            TParentRelations p;
            store_.LoadParentRelations(p, r.ChildTableName);
            parents.emplace_back(r.ChildTableName, std::move(p));
        }
    try {
        XmlBatch batch = store_.Batch();
        store_.DeleteChildRelations(master_, "");
        // A refused save is turned into an exception, so it takes the same restore path as a store
        // call that throws.
        if (!newList.empty() && !store_.SaveChildRelations(master_, newList)) throw std::runtime_error("save");
        for (const TChildRelation& r : oldList)
            if (!contains(newList, r)) store_.DeleteParentRelations(r.ChildTableName, master_);
        for (const TChildRelation& r : newList)
            if (!contains(oldList, r))
                store_.SaveParentRelation(r.ChildTableName, {master_, r.ParentFieldName, r.ChildFieldName});
        batch.commit();
        return true;
    } catch (const std::exception&) {
        try {
            XmlBatch restore = store_.Batch();
            store_.DeleteChildRelations(master_, "");
            if (!oldList.empty()) store_.SaveChildRelations(master_, oldList);
            // The restore rewrites the master's old list and each snapshotted parent list in its
            // own batch. An exception during the restore is swallowed, and the result is false
            // either way.
            for (auto it = parents.rbegin(); it != parents.rend(); ++it) {
                store_.DeleteParentRelations(it->first, "");
                if (!it->second.empty()) store_.SaveParentRelations(it->first, it->second);
            }
            restore.commit();
        } catch (const std::exception&) {
            // The file still holds the old lists; the document holds them again too.
        }
        return false;
    }
}

std::string ChildRelationsModel::resultText() const {
    std::string names;
    // After a failed accept this still lists the previously saved tables.
    for (const TChildRelation& r : saved_) names += (names.empty() ? "" : ",") + r.ChildTableName;
    return names;
}

}  // namespace wf
