#pragma once
// What store files need beyond plain atomic writing: private files for secrets, the temporaries
// that killed writes leave, and reading a store whose root element must be its own.
#include <filesystem>
#include <string_view>

#include "base/xml_document.h"

namespace wf {

// Who may read a file that a write creates; an existing file keeps its own mode.
enum class NewFileMode { Shared, Private };  // 0666 less the umask; 0600 (files holding secrets)

// writeFileAtomic (file_io.h) with the mode of a file it creates. A symbolic link is written
// through: its target is replaced, the link stays.
void writeFileAtomic(const std::filesystem::path& file, std::string_view bytes, NewFileMode mode);
// Removes the temporaries that killed writes left in a folder: files of writeFileAtomic's own
// name pattern whose writing process is gone. Returns how many were removed.
int removeStaleTemporaries(const std::filesystem::path& dir);

namespace xml {
// Document::loadFile, and a file whose root element is not `expectedRoot` (any case) counts as
// damaged too: it is kept aside and reported, and the document is left empty.
Document::LoadResult loadStoreFile(Document& doc, const std::filesystem::path& file, std::string_view expectedRoot);
}  // namespace xml

}  // namespace wf
