/*
 * Streams a generator's UTF-8 output through a TTextStream whose drain counts lines, converts each
 * piece to GB2312 and appends it to an AtomicFileWriter's temporary file. After the last flush the
 * temporary is finished and compared byte for byte with the target. An identical result is only
 * recorded as unchanged; a differing one is backed up when asked, committed and recorded.
 */
#include "codegen/writer/streamed_file.h"

#include <fstream>
#include <optional>

#include "base/file_io.h"
#include "base/file_safety.h"
#include "base/gb2312.h"
#include "codegen/writer/line_count.h"
#include "codegen/writer/output_files.h"

namespace wf {

namespace fs = std::filesystem;

namespace {

// One MiB, used as the stream's piece size and as the buffer size for each side of the comparison.
constexpr std::size_t kPieceSize = 1 << 20;

bool sameBytes(const fs::path& a, const fs::path& b, std::uintmax_t size) {
    std::error_code ec;
    // A missing target, or one of another size, counts as different without being read.
    if (!fs::is_regular_file(b, ec) || fs::file_size(b, ec) != size || ec) return false;
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    if (!x || !y) return false;
    std::string bx(kPieceSize, '\0'), by(kPieceSize, '\0');
    while (x && y) {
        x.read(bx.data(), static_cast<std::streamsize>(bx.size()));
        y.read(by.data(), static_cast<std::streamsize>(by.size()));
        if (x.gcount() != y.gcount() || bx.compare(0, static_cast<std::size_t>(x.gcount()), by, 0,
                                                   static_cast<std::size_t>(y.gcount())) != 0)
            return false;
    }
    return x.eof() && y.eof();
}

}  // namespace

StreamedFile writeGeneratedStream(const std::string& dir, const std::string& fileName, bool backUpExisting,
                                  const std::function<void(TTextStream&)>& produce) {
    StreamedFile out;
    // Nothing is created before the first piece: a generator that refuses to start (no tables)
    // leaves no trace, and its error comes first, as when the text was made before writing.
    std::optional<AtomicFileWriter> writer;
    const auto open = [&] {
        // Opened on first use, so the path is built and the temporary created only once the
        // generator has produced text; out.file is set at that moment.
        if (!writer) writer.emplace(out.file = generatedFilePath(dir, fileName));
    };
    LineCounter lines;
    std::size_t offset = 0;
    TTextStream stream(
        [&](std::string_view piece) {
            open();
            lines.add(piece);
            // The piece's byte offset within the whole UTF-8 text goes along with it.
            writer->write(utf8ToGb(piece, offset));
            offset += piece.size();
        },
        kPieceSize);
    produce(stream);
    stream.Flush();
    // A generator that produced nothing still gets a file, which is empty.
    open();
    writer->finish();
    out.lines = lines.lines();
    if (sameBytes(writer->temporary(), out.file, writer->size())) {
        GeneratedFileRecorder::record({out.file, true, {}});
        return out;
    }
    // The backup is taken before commit, because commit replaces the file the backup must keep.
    const fs::path backup = backUpExisting ? backUpExistingFile(out.file) : fs::path();
    writer->commit();
    GeneratedFileRecorder::record({out.file, false, backup});
    return out;
}

}  // namespace wf
