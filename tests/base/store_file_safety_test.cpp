// Store files under damage, crashes and other processes: modes and links kept on save, temporaries
// of killed writes removed, the data directory's lock, nesting and foreign roots refused on read,
// text outside GB2312 never written under a GB2312 declaration, and the cipher settings file.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "base/cipher_settings.h"
#include "base/data_dir_lock.h"
#include "base/durable_batch.h"
#include "base/file_io.h"
#include "base/file_safety.h"
#include "base/gb2312.h"
#include "base/xml_document.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

mode_t modeOf(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::lstat(file.c_str(), &info), 0);
    return info.st_mode & 07777;
}

TEST(StoreFiles, SaveKeepsModeWritesThroughLinksAndCreatesSecretsPrivate) {
    test::TempDir dir;
    const fs::path shared = dir / "shared.xml";
    test::writeBytes(shared, "old");
    ::chmod(shared.c_str(), 0640);
    writeFileAtomic(shared, "new");
    EXPECT_EQ(modeOf(shared), 0640u);

    writeFileAtomic(dir / "DBConfig.xml", "secret", NewFileMode::Private);
    EXPECT_EQ(modeOf(dir / "DBConfig.xml"), 0600u);
    // Private applies to new files only: an existing file's mode is the user's choice.
    ::chmod((dir / "DBConfig.xml").c_str(), 0644);
    writeFileAtomic(dir / "DBConfig.xml", "secret2", NewFileMode::Private);
    EXPECT_EQ(modeOf(dir / "DBConfig.xml"), 0644u);

    fs::create_directory(dir / "real");
    test::writeBytes(dir / "real/target.xml", "before");
    fs::create_symlink("real/target.xml", dir / "link.xml");
    writeFileAtomic(dir / "link.xml", "after");
    EXPECT_TRUE(fs::is_symlink(dir / "link.xml"));
    EXPECT_EQ(test::readBytes(dir / "real/target.xml"), "after");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "real"), fs::directory_iterator()), 1);
}

size_t entriesIn(const fs::path& dir) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// Files written in a batch keep their old bytes (or stay absent) until it commits, then all hold
// their new bytes, also beyond the descriptors a batch keeps open; no temporary is left.
TEST(DurableBatchTest, FilesTakeTheirNamesWhenTheBatchCommits) {
    test::TempDir dir;
    test::writeBytes(dir / "old.txt", "before");
    {
        DurableBatch batch;
        writeFileAtomic(dir / "old.txt", "after");
        EXPECT_EQ(test::readBytes(dir / "old.txt"), "before");
        for (int i = 0; i < 300; ++i) writeFileAtomic(dir / ("f" + std::to_string(i)), std::to_string(i));
        EXPECT_FALSE(fs::exists(dir / "f299"));
        batch.commit();
    }
    EXPECT_EQ(test::readBytes(dir / "old.txt"), "after");
    for (int i = 0; i < 300; ++i) EXPECT_EQ(test::readBytes(dir / ("f" + std::to_string(i))), std::to_string(i));
    EXPECT_EQ(entriesIn(dir.path()), 301u);
}

// A file that cannot take its name fails the commit: the files before it have theirs, the ones
// after it never appear and their temporaries are gone.
TEST(DurableBatchTest, AFailedRenameReportsAndLeavesNoTemporaries) {
    test::TempDir dir;
    fs::create_directories(dir / "busy" / "inside");
    DurableBatch batch;
    writeFileAtomic(dir / "a.txt", "a");
    writeFileAtomic(dir / "busy", "not a folder");
    writeFileAtomic(dir / "c.txt", "c");
    EXPECT_THROW(batch.commit(), FileError);
    EXPECT_EQ(test::readBytes(dir / "a.txt"), "a");
    EXPECT_TRUE(fs::is_directory(dir / "busy"));
    EXPECT_FALSE(fs::exists(dir / "c.txt"));
    EXPECT_EQ(entriesIn(dir.path()), 2u);
}

TEST(StoreFiles, StaleTemporariesOfKilledWritersAreRemoved) {
    test::TempDir dir;
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);  // a process id that is surely gone
    const std::string dead = ".DBConfig.xml.tmp" + std::to_string(child) + ".123";
    const std::string live = ".DBConfig.xml.tmp" + std::to_string(::getpid()) + ".77";
    const std::string legacy = ".PropertyPersist.xml.tmp445566";
    const std::string foreign[] = {".notes.tmpx", "DBConfig.xml", ".x.tmp12.ab", "a.tmp12.3"};
    for (const auto& name : {dead, live, legacy}) test::writeBytes(dir / name, "partial");
    for (const auto& name : foreign) test::writeBytes(dir / name, "keep");

    EXPECT_EQ(removeStaleTemporaries(dir.path()), 2);
    EXPECT_FALSE(fs::exists(dir / dead));
    EXPECT_FALSE(fs::exists(dir / legacy));
    EXPECT_TRUE(fs::exists(dir / live));  // a write still in progress
    for (const auto& name : foreign) EXPECT_TRUE(fs::exists(dir / name)) << name;
}

TEST(DataDirLockTest, HeldLockKeepsOtherProcessesOutAndNestsInOneProcess) {
    test::TempDir dir;
    const std::string probe = "flock -n " + DataDirLock::lockFile(dir.path()).string() + " true";
    {
        DataDirLock outer = DataDirLock::acquire(dir.path());
        {
            DataDirLock inner = DataDirLock::acquire(dir.path(), std::chrono::milliseconds(0));
        }
        EXPECT_NE(std::system(probe.c_str()), 0);  // still held after the nested holder left
    }
    EXPECT_EQ(std::system(probe.c_str()), 0);

    // Another process holding it: waiting ends with a clear error.
    const std::string holder = "flock " + DataDirLock::lockFile(dir.path()).string() + " sleep 3 &";
    ASSERT_EQ(std::system(holder.c_str()), 0);
    for (int i = 0; i < 100 && std::system(probe.c_str()) == 0; ++i) ::usleep(20000);
    try {
        DataDirLock::acquire(dir.path(), std::chrono::milliseconds(100));
        ADD_FAILURE() << "lock acquired while another process held it";
    } catch (const LockError& e) {
        EXPECT_NE(std::string(e.what()).find("in use by another Wrenforge process"), std::string::npos);
    }

    // Writes are guarded only where asked; a second window is seen.
    EXPECT_FALSE(DataDirLock::forWriting(dir / "x.xml").has_value());
    auto window = WindowLock::tryAcquire(dir.path());
    ASSERT_TRUE(window);
    EXPECT_FALSE(WindowLock::tryAcquire(dir.path()));
}

std::string nested(int depth) {
    std::string text = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n";
    for (int i = 0; i < depth; ++i) text += "<a>";
    for (int i = 0; i < depth; ++i) text += "</a>";
    return text;
}

TEST(StoreFiles, DeepNestingAndForeignRootsAreKeptAsideUntouched) {
    test::TempDir dir;
    xml::Document doc;
    EXPECT_NO_THROW(doc.loadBytes(nested(64)));
    EXPECT_THROW(doc.loadBytes(nested(65)), xml::XmlError);

    struct Case {
        std::string name, bytes, expectedRoot, message;
    } cases[] = {
        {"deep", nested(30000), "DBSettings", "nested more than"},
        {"foreign", "<?xml version=\"1.0\"?><Projects><x/></Projects>", "DBSettings", "<Projects> where <DBSettings>"},
        {"declaration only", "<?xml version=\"1.0\"?>", "Projects", "No document element"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / "store.xml";
        test::writeBytes(file, c.bytes);
        const auto result = xml::loadStoreFile(doc, file, c.expectedRoot);
        EXPECT_EQ(result.status, xml::Document::LoadStatus::Corrupt);
        EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
        EXPECT_FALSE(doc.root());
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(test::readBytes(result.backup), c.bytes);
        fs::remove(result.backup);
    }
    // The expected root matches without case.
    test::writeBytes(dir / "ok.xml", "<?xml version=\"1.0\"?><dbsettings/>");
    EXPECT_EQ(xml::loadStoreFile(doc, dir / "ok.xml", "DBSettings").status, xml::Document::LoadStatus::Loaded);
}

TEST(StoreFiles, CharactersOutsideGb2312ProperAreRefusedOrReferenced) {
    // U+4E02 and U+5011 exist in code page 936 only in its GBK rows; the euro sign is its 0x80.
    for (const char* text : {"\xE4\xB8\x82", "\xE5\x80\x91", "\xE2\x82\xAC", "a\xE4\xB8\x82"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(utf8ToGb(text), EncodingError);
        EXPECT_FALSE(isGbEncodable(text));
    }
    EXPECT_EQ(utf8ToGb("销售 x"), "\xCF\xFA\xCA\xDB x");
    xml::Document doc;
    doc.resetRoot("R").setAttribute("Name", "销\xE4\xB8\x82");
    const std::string bytes = doc.toBytes();
    EXPECT_NE(bytes.find("Name=\"\xCF\xFA&#19970;\""), std::string::npos) << bytes;
}

TEST(CipherSettingsFile, ByteOrderMarkDoesNotHideTheSection) {
    test::TempDir dir;
    test::writeBytes(dir / "Cipher.ini", "\xEF\xBB\xBF[Cipher]\r\nKey=0123456789ABCDEF\r\n");
    CipherSettings read = loadCipherSettings(dir / "Cipher.ini");
    EXPECT_EQ(read.key, 0x0123456789ABCDEFULL);
}

}  // namespace
}  // namespace wf
