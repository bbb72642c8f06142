#pragma once
// The check run before forms are generated: every list control must know where its options come
// from (an enumeration's values, or a reference table and field).
#include <string>

namespace wf {

class TTableProperties;
class TTableProperty;

// Checks one table when tableName is given (the first failure is returned at once), else every
// table in schema order, each up to its first failing field; then false with the message of the
// last failing table. No schema (null) is a failure with an empty message.
bool CheckDataReferences(const TTableProperties* tables, std::string& message,
                         const std::string& tableName = {});

// The failure of one table, empty when its references are complete.
std::string dataReferenceProblem(const TTableProperty& table);

}  // namespace wf
