// Fuzz target: any bytes as a postcode listing image (a cache file or the copy kept in the database).
// The reader must refuse them with a com::Exception, or take them and let every walk of a cursor
// (LocadexWalk.h) end inside the tables; under the sanitizers nothing may read outside the image.
// Seeds: fuzz/corpus/LocadexData/ (images compiled by make_locadex from small listings).
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "LocadexWalk.h"
#include "reference/LocadexData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > INT32_MAX)
        return 0;
    com::AutoreleaseScope scope;
    try {
        locadex::LocadexData* image = locadex::LocadexData::fromBytes(data, int32_t(size));
        locadextest::walkStore(com::Locadex::Memory::fromData(image));
    } catch (const e::Assertion& assertion) {
        fuzz::fault("outside input raised an assertion", assertion.traceText().cString());
    } catch (com::Exception&) {
        // Refused, or a well-formed image whose walk met a value outside its lists.
    }
    return 0;
}
