#pragma once
// One in-memory document per store file in the process. Every store instance opened on the same
// file shares it, so the global store, dialogs and generators see each other's changes and never
// overwrite them. Writes are whole-file and atomic; inside a batch they are deferred and done once.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <memory>
#include <optional>
#include <string>

#include "base/data_dir_lock.h"
#include "base/file_stamp.h"
#include "base/xml_document.h"

namespace wf {

class SharedXmlFile {
public:
    // The shared document of a file, loaded on first open. A file that fails to parse, or whose
    // root element is not rootName (any case), is moved aside and the document starts empty;
    // loadResult() tells the caller.
    static std::shared_ptr<SharedXmlFile> open(const std::filesystem::path& file, std::string_view rootName);

    SharedXmlFile(const SharedXmlFile&) = delete;
    SharedXmlFile& operator=(const SharedXmlFile&) = delete;

    xml::Document& document() { return doc_; }
    const std::filesystem::path& path() const { return path_; }
    const xml::Document::LoadResult& loadResult() const { return load_; }

    // Records a change: writes the whole document now, or at the end of the outermost batch.
    void changed();
    // The outermost batch takes the data directory's lock (where writes are guarded) and reads the
    // file again when another process replaced it, so the changes inside apply to what is on disk
    // and no other writer's work is lost; the lock is held until the batch ends.
    void beginBatch();
    // Ends one batch level; the outermost one writes the file once when anything changed.
    void endBatch();
    bool inBatch() const { return batchDepth_ > 0; }

    // Reloads the document when the file on disk changed since it was last read or written by
    // this process (another program edited it). True when it reloaded. Inside a DiskCheckPass the
    // disk is looked at once per pass.
    bool refreshIfChangedOnDisk();

    // Number of times the file was written by this process (diagnostics and tests).
    std::uint64_t writeCount() const { return writes_; }
    // Bumped whenever the document is replaced or changed in a way an index cannot follow.
    std::uint64_t generation() const { return generation_; }
    void invalidateIndexes() { ++generation_; }

private:
    SharedXmlFile(std::filesystem::path file, std::string_view rootName);
    void load();
    void write();
    void rememberStamp();

    std::filesystem::path path_;
    std::string rootName_;
    std::optional<DataDirLock> batchLock_;
    xml::Document doc_;
    xml::Document::LoadResult load_;
    int batchDepth_ = 0;
    bool dirty_ = false;
    std::uint64_t checkedInPass_ = 0;
    std::uint64_t writes_ = 0;
    std::uint64_t generation_ = 0;
    FileStamp stamp_;
};

// While a pass lives on this thread, each store file looks at the disk at most once. Reading or
// generating thousands of fields asks the same file the same question for each of them; an edit
// made by another program during the pass is seen by the next one.
class DiskCheckPass {
public:
    DiskCheckPass();
    ~DiskCheckPass();
    DiskCheckPass(const DiskCheckPass&) = delete;
    DiskCheckPass& operator=(const DiskCheckPass&) = delete;
    // The outermost pass open on this thread, or 0.
    static std::uint64_t current();
};

// RAII batch over a shared file: changes inside write the file once, when the scope ends.
class XmlBatch {
public:
    explicit XmlBatch(std::shared_ptr<SharedXmlFile> file);
    ~XmlBatch() noexcept(false);
    XmlBatch(const XmlBatch&) = delete;
    XmlBatch& operator=(const XmlBatch&) = delete;
    // Ends the batch now so that a write error reaches the caller as an exception.
    void commit();

private:
    std::shared_ptr<SharedXmlFile> file_;
    bool open_ = true;
};

}  // namespace wf
