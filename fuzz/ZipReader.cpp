// libFuzzer target: an archive held in memory, opened by the zip reader with every entry extracted.
// Opening and each extraction may refuse the input with the system's failures; anything else (a
// crash, an assertion, a read outside the input, a hang) is a fault. A refused entry does not stop
// the others from being read. What was read is written again by the zip writer under the names
// read (names of outside archives, which a name beyond ASCII in UTF-8 may make too long for the
// writer, or unsafe): the writer refuses such a name with a failure, and the archive it writes
// reads back with the entries it took, under their names and with their bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "archives/ZipReader.h"
#include "archives/ZipWriter.h"
#include "archives/archiveName.h"
#include "io/comMemoryStream.h"

namespace {

// What the archive holds of each entry the writer took: its name as read back, and its bytes.
using Entries = std::vector<std::pair<std::string, std::string>>;

Entries entriesOf(ZipReader* reader)
{
    Entries entries;
    ZipReader::Iterate each(reader);
    while (ZipReaderFile* entry = each.next()) {
        fuzz::TextSink sink;
        entry->extractTo(sink, nullptr);
        entries.emplace_back(fuzz::bytes(entry->name()), sink.text);
    }
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (size_t(1) << 24))
        return 0;
    fuzz::attempt([&] {
        com::MemoryStream* stream = com::MemoryStream::create(int32_t(size));
        stream->writeAll(data, int32_t(size));
        ZipReader* reader = ZipReader::openInMemory(stream->takeBlock());
        com::MemoryStream* again = com::MemoryStream::create(0);
        ZipWriter* writer = ZipWriter::create(again);
        Entries written;
        ZipReader::Iterate entries(reader);
        while (ZipReaderFile* entry = entries.next()) {
            // Declared sizes are checked as the data comes; huge ones only cost time here.
            if (entry->uncompressedSize() > (uint64_t(1) << 26))
                continue;
            fuzz::TextSink sink;
            if (!fuzz::attempt([&] {
                     entry->extractTo(sink, nullptr);
                     return std::string();
                 }).read)
                continue;
            if (fuzz::attempt([&] {
                    writer->addStream(
                        com::MemoryStream::fromString(com::String(sink.text.data(), int(sink.text.size()))),
                        entry->name(), entry->time(), 0, nullptr);
                    return std::string();
                }).read)
                written.emplace_back(
                    fuzz::bytes(archive::withSeparators(ZipWriterFile::entryName(entry->name()), '/', '\\')),
                    sink.text);
        }
        writer->close();
        if (entriesOf(ZipReader::openInMemory(again->takeBlock())) != written)
            fuzz::fault("an archive written again does not read back as written", std::to_string(written.size()));
        return std::string();
    });
    return 0;
}
