#pragma once
// What store files need beyond plain atomic writing: private files for secrets, the temporaries
// that killed writes leave, and reading a store whose root element must be its own.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/xml_document.h"

namespace wf {

// Who may read a file that a write creates; an existing file keeps its own mode.
enum class NewFileMode { Shared, Private };  // 0666 less the umask; 0600 (files holding secrets)

// writeFileAtomic (file_io.h) with the mode of a file it creates. A symbolic link is written
// through: its target is replaced, the link stays.
void writeFileAtomic(const std::filesystem::path& file, std::string_view bytes, NewFileMode mode);
// writeFileAtomic in pieces, for a text too large to hold whole: the same temporary, mode and
// symbolic-link handling. Nothing replaces the file before commit(); a writer dropped before it
// removes its temporary.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const std::filesystem::path& file, NewFileMode mode = NewFileMode::Shared);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void write(std::string_view bytes);
    // Flushes the temporary to the disk and closes it; commit() does so too.
    void finish();
    void commit();
    const std::filesystem::path& temporary() const { return temp_; }
    std::uintmax_t size() const { return size_; }

private:
    [[noreturn]] void fail(const std::string& what, int err);
    std::filesystem::path file_, target_, temp_;
    int fd_ = -1;
    std::uintmax_t size_ = 0;
};

// Removes the temporaries that killed writes left in a folder: files of writeFileAtomic's own
// name pattern whose writing process is gone. Returns how many were removed.
int removeStaleTemporaries(const std::filesystem::path& dir);

namespace xml {
// Document::loadFile, and a file whose root element is not `expectedRoot` (any case) counts as
// damaged too: it is kept aside and reported, and the document is left empty.
Document::LoadResult loadStoreFile(Document& doc, const std::filesystem::path& file, std::string_view expectedRoot);
}  // namespace xml

}  // namespace wf
