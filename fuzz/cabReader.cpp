// libFuzzer target: any bytes as a cabinet held in a stream. The reader extracts every file into
// memory, or refuses the cabinet with a failure; anything else (a crash, an assertion, a read
// outside the input, a hang) is a fault.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "archives/cabReader.h"
#include "io/comMemoryStream.h"

namespace {

class MemoryReader : public cab::Reader {
public:
    com::Stream* openDestination(const com::String&, int size) override
    {
        // Declared sizes only cost time here.
        return size > (1 << 24) ? nullptr : com::MemoryStream::create(0);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (size_t(1) << 24))
        return 0;
    fuzz::attempt([&] {
        com::MemoryStream* stream = com::MemoryStream::create(int32_t(size));
        stream->writeAll(data, int32_t(size));
        stream->seekFromBeginning(0);
        MemoryReader reader;
        reader.read(stream);
        return std::string();
    });
    if (cab::Reader::registeredFiles() != 0)
        fuzz::fault("a cabinet file stayed registered", std::to_string(cab::Reader::registeredFiles()));
    return 0;
}
