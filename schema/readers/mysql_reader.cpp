#include "schema/readers/mysql_reader.h"

#include "schema/readers/catalog_sql.h"

namespace wf {

void TMySqlDBObject::FillTableAndView(bool /*reload*/) { SetLastError({}); }

bool TMySqlDBObject::DataTypeIsNumeric(std::string_view dataType) const {
    return TypeNameInList(dataType, "bigint,decimal,float,int,money,numeric,real,smallint,smallmoney,tinyint,");
}

}  // namespace wf
