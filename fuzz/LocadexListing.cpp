// Fuzz target: any bytes as a national postcode file (the PC001 CSV a user imports on the postcode
// page), compiled into a listing image. The compiler must give an image, whose walk stays inside its
// tables (LocadexWalk.h), or refuse the file with an input failure naming the row; an e::Assertion
// is a fault. Seeds: fuzz/corpus/LocadexListing/ (small listings in the national layout).
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "LocadexWalk.h"
#include "platform/KnownFolders.h"
#include "reference/LocadexCompile.h"
#include "reference/LocadexData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (size_t(1) << 20))
        return 0;
    // The compiler reads a file, so each input becomes one.
    static const std::string path = platform::privateTemporaryFolder() + "/fuzz-postcodes.csv";
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    com::AutoreleaseScope scope;
    try {
        locadex::LocadexData* image = locadex::LocadexCompile::compileFile(com::String(path.c_str()), nullptr);
        locadextest::walkStore(com::Locadex::Memory::fromData(image));
    } catch (const e::Assertion& assertion) {
        fuzz::fault("outside input raised an assertion", assertion.traceText().cString());
    } catch (com::Exception&) {
        // Refused with the row and what is wrong.
    }
    return 0;
}
