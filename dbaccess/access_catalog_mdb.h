#pragma once
// The Access catalogue read straight from a .mdb / .accdb file (Jet 3, Jet 4 and later formats)
// through libmdb. The file is opened read-only.
#include "dbaccess/access_catalog.h"

namespace wf {

// Raises db::DbError when the file is missing or not an Access database.
std::unique_ptr<AccessCatalog> OpenMdbCatalog(const std::filesystem::path& file);

}  // namespace wf
