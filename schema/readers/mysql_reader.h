#pragma once
// Schema reader for MySQL data sources: it connects, and reading yields no tables.
#include "schema/db_object.h"

namespace wf {

class TMySqlDBObject : public TDBObject {
public:
    using TDBObject::TDBObject;
    // Leaves the model empty; the connection itself has been tested before this runs.
    void FillTableAndView(bool reload) override;
    // The SQL Server list of numeric type names.
    bool DataTypeIsNumeric(std::string_view dataType) const override;
};

}  // namespace wf
