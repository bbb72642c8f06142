#pragma once
// The form generators' view of an open schema: every table of the reader with its fields, their
// control annotations and the master-detail relations kept by the property store.
#include "codegen/forms/form_schema.h"

namespace wf {

class TDBObject;
class TTableProperty;
class TPropertyPersist;

// store may be null (no relations then).
FormTable formTableOf(const TTableProperty& table, TPropertyPersist* store);
FormSchema formSchemaOf(const TDBObject& reader, TPropertyPersist* store);

}  // namespace wf
