// Fuzz target: any bytes as a catalogue file. The reader must open and walk it (CatalogueWalk.h) or
// refuse it with an input failure; an e::Assertion is a fault, and under the sanitizers it must
// never read outside the file.
// Seeds: fuzz/corpus/catalogue/ (a small catalogue of every kind of thing, made with cat::Writer).
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "CatalogueWalk.h"
#include "FuzzSupport.h"
#include "platform/KnownFolders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The catalogue is mapped from a file, so each input becomes one.
    static const std::string path = platform::privateTemporaryFolder() + "/fuzz-catalogue.cff";
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        cattest::openAndWalk(com::String(path.c_str()));
    } catch (const e::Assertion& assertion) {
        fuzz::fault("outside input raised an assertion", assertion.traceText().cString());
    }
    return 0;
}
