// libFuzzer target: an archive held in memory, opened by the zip reader with every entry extracted.
// Opening and each extraction may refuse the input with the system's failures; anything else (a
// crash, an assertion, a read outside the input, a hang) is a fault. A refused entry does not stop
// the others from being read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "archives/ZipReader.h"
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
    fuzz::attempt([&] {
        com::MemoryStream* stream = com::MemoryStream::create(int32_t(size));
        stream->writeAll(data, int32_t(size));
        ZipReader* reader = ZipReader::openInMemory(stream->takeBlock());
        ZipReader::Iterate entries(reader);
        while (ZipReaderFile* entry = entries.next()) {
            // Declared sizes are checked as the data comes; huge ones only cost time here.
            if (entry->uncompressedSize() > (uint64_t(1) << 26))
                continue;
            fuzz::attempt([&] {
                DiscardingSink sink;
                entry->extractTo(sink, nullptr);
                return std::string();
            });
        }
        return std::string();
    });
    return 0;
}
