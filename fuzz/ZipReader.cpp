// libFuzzer target: an archive held in memory, opened by the zip reader with every entry extracted.
// Opening and extracting may fail with the system's failures; anything else (a crash, a read
// outside the input, a hang) is a fault.
#include <cstddef>
#include <cstdint>

#include "archives/ZipReader.h"
#include "core/comException.h"
#include "io/comMemoryStream.h"

namespace {

class DiscardingSink : public com::Sink {
public:
    void write(const void*, int32_t count, int32_t& taken) override { taken = count; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (size_t(1) << 24))
        return 0;
    com::AutoreleaseScope scope;
    try {
        com::MemoryStream* stream = com::MemoryStream::create(int32_t(size));
        stream->writeAll(data, int32_t(size));
        ZipReader* reader = ZipReader::openInMemory(stream->takeBlock());
        ZipReader::Iterate entries(reader);
        while (ZipReaderFile* entry = entries.next()) {
            // Declared sizes are checked as the data comes; huge ones only cost time here.
            if (entry->uncompressedSize() > (uint64_t(1) << 26))
                continue;
            DiscardingSink sink;
            try {
                entry->extractTo(sink, nullptr);
            } catch (com::Exception&) {
            }
        }
    } catch (com::Exception&) {
    }
    return 0;
}
