/*
 * Keeps one in-memory XML document per file path for the whole process: a registry of weak
 * pointers hands every opener the same object while any holder lives. A change marks the document
 * dirty and writes it at once, or once when the outermost XmlBatch ends; that outermost batch
 * holds the data directory's write lock and first reloads the document if the file changed on
 * disk. File stamps taken after each load and write detect outside edits, and a per-thread
 * DiskCheckPass limits those checks to one per file per pass.
 */
#include "schema/stores/shared_xml_file.h"

#include "base/file_safety.h"

#include <atomic>
#include <exception>
#include <map>
#include <mutex>


#include "base/data_dir_lock.h"

namespace wf {

namespace fs = std::filesystem;

namespace {

// Keying by the absolute, canonical, normalised path makes "a.xml" and "dir/../a.xml" open the
// same object; when canonicalisation fails, the absolute path is normalised instead.
std::string registryKey(const fs::path& file) {
    std::error_code ec;
    fs::path absolute = fs::weakly_canonical(fs::absolute(file), ec);
    return (ec ? fs::absolute(file) : absolute).lexically_normal().string();
}

// Pass ids come from one process-wide counter, so two threads never share an id, while depth and
// current id are kept per thread.
std::atomic<std::uint64_t> lastPass{0};
thread_local int passDepth = 0;
thread_local std::uint64_t openPass = 0;

}  // namespace

DiskCheckPass::DiskCheckPass() {
    // Only the outermost pass takes a new id; nested passes on the same thread report the outer
    // one's id.
    if (passDepth++ == 0) openPass = ++lastPass;
}

DiskCheckPass::~DiskCheckPass() {
    if (--passDepth == 0) openPass = 0;
}

std::uint64_t DiskCheckPass::current() { return openPass; }

std::shared_ptr<SharedXmlFile> SharedXmlFile::open(const fs::path& file, std::string_view rootName) {
    static std::mutex mutex;
    static std::map<std::string, std::weak_ptr<SharedXmlFile>> registry;
    std::lock_guard lock(mutex);
    const std::string key = registryKey(file);
    // A key seen before whose holders are all gone gives an empty lock(), so a fresh object is
    // created and reads the file again.
    if (auto existing = registry[key].lock()) return existing;
    std::shared_ptr<SharedXmlFile> created(new SharedXmlFile(fs::path(key), rootName));
    registry[key] = created;
    return created;
}

SharedXmlFile::SharedXmlFile(fs::path file, std::string_view rootName) : path_(std::move(file)), rootName_(rootName) {
    load();
    rememberStamp();
}

// An empty or missing file is a store not written yet, not a foreign one.
void SharedXmlFile::load() { load_ = loadStoreFile(doc_, path_, rootName_); }

void SharedXmlFile::rememberStamp() { stamp_ = FileStamp::of(path_); }

void SharedXmlFile::changed() {
    dirty_ = true;
    if (batchDepth_ == 0) write();
}

void SharedXmlFile::beginBatch() {
    if (batchDepth_ == 0) {
        batchLock_ = DataDirLock::forWriting(path_);
        refreshIfChangedOnDisk();
    }
    ++batchDepth_;
}

void SharedXmlFile::endBatch() {
    if (batchDepth_ > 0) --batchDepth_;
    if (batchDepth_ > 0) return;
    // The lock goes with the outermost batch, also when writing fails.
    std::optional<DataDirLock> lock = std::move(batchLock_);
    batchLock_.reset();
    if (dirty_) write();
}

void SharedXmlFile::write() {
    auto lock = DataDirLock::forWriting(path_);
    doc_.saveFile(path_);
    dirty_ = false;
    ++writes_;
    // Restamping after our own write keeps it from being taken for an outside edit.
    rememberStamp();
}

bool SharedXmlFile::refreshIfChangedOnDisk() {
    // Reloading now would discard changes this process has not written yet.
    if (batchDepth_ > 0 || dirty_) return false;  // our own pending changes win
    if (const std::uint64_t pass = DiskCheckPass::current(); pass != 0) {
        // Within pass 5, the first call reads the stamp and every later call returns false without
        // touching the disk.
        if (checkedInPass_ == pass) return false;
        checkedInPass_ = pass;
    }
    if (FileStamp::of(path_) == stamp_) return false;
    doc_ = xml::Document();
    load();
    rememberStamp();
    // Indexes built over the old document see the new generation and rebuild.
    ++generation_;
    return true;
}

XmlBatch::XmlBatch(std::shared_ptr<SharedXmlFile> file) : file_(std::move(file)) { file_->beginBatch(); }

XmlBatch::~XmlBatch() noexcept(false) {
    if (!open_) return;
    open_ = false;
    // Throwing again while unwinding would terminate the program, so a second error is dropped.
    if (std::uncaught_exceptions() > 0) {
        try {
            file_->endBatch();
        } catch (...) {
            // Already unwinding; the first error is the one the caller sees.
        }
        return;
    }
    file_->endBatch();
}

void XmlBatch::commit() {
    if (!open_) return;
    open_ = false;
    file_->endBatch();
}

}  // namespace wf
