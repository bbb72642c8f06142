#pragma once
// Foreign keys the catalogue knows, offered as annotations the user may accept: a lookup on the
// referencing field (its drop-down shows a field of the referenced table and stores the key) and a
// master-detail relation between the two tables. Proposing never writes; accepting writes through
// the same records the property sheet and the relation dialog write.
//
// Only single-column keys are proposed (a lookup and a relation link one field to one field); a key
// to its own table is proposed as a lookup only. A field that already has a data reference, and a
// pair of tables the user already related (either way round), get no proposal.
#include <string>
#include <vector>

namespace wf {

class TDBObject;
class TPropertyPersist;

struct RelationProposal {
    enum class Kind { Lookup, Detail };
    Kind kind = Kind::Lookup;
    std::string table, field;        // the referencing table and field (the detail side)
    std::string refTable, refField;  // the referenced table and its key field (the master side)
    std::string displayField;        // Lookup: the referenced table's field the drop-down shows

    // "lookup:Product.CategoryId" or "detail:Customer/Orders": stable while the schema stays.
    std::string Id() const;
    // One line for lists: what accepting it does.
    std::string Description() const;
    bool operator==(const RelationProposal&) const = default;
};

// The proposals for the reader's tables, lookups first, each in table and key order.
std::vector<RelationProposal> ProposeRelations(const TDBObject& reader, TPropertyPersist& store);

// The foreign keys no proposal can take, one line each with the reason: a key of several columns
// ("Order_Line(Order_ID, Line_No) -> Orders: a key of several columns") or a key into a table
// that was not read ("rental(film_id) -> public.film: a table that was not read").
std::vector<std::string> UnproposableKeys(const TDBObject& reader);

// The proposals that concern one object the property sheet shows: for a field (field not empty)
// those made of its own foreign key; for a table, those of its foreign keys and the relations in
// which another table's key makes it the master. Only that table's keys are weighed.
std::vector<RelationProposal> ProposeRelationsFor(const TDBObject& reader, TPropertyPersist& store,
                                                  const std::string& table, const std::string& field = {});

// Writes one proposal into the store: for a lookup the field's data reference (a drop-down list
// from the referenced table) and, when the referenced table is a plain persistent class, its
// lookup key and value fields; for a relation the detail entry of the master and the master entry
// of the detail. False when a table or field of the proposal is gone or the store refuses.
bool AcceptRelation(TDBObject& reader, TPropertyPersist& store, const RelationProposal& proposal);

}  // namespace wf
