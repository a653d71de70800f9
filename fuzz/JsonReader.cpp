// libFuzzer target: any bytes as JSON text. The reader gives one value or refuses the text with a
// failure; fed in pieces it gives what it gives fed whole, and a value it read, written out,
// reads back to the same text.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "formats/Json.h"

namespace {

std::string written(const json::Json* value)
{
    com::String text;
    value->writeToString(text);
    return fuzz::bytes(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto read = [&](fuzz::Cut how) {
        return fuzz::attempt([&] {
            fuzz::PiecesWell well(data, size, how);
            return written(json::Json::parse(well));
        });
    };
    const fuzz::Outcome whole = read(fuzz::Cut::Whole);
    for (fuzz::Cut how : {fuzz::Cut::Bytes, fuzz::Cut::Mixed})
        fuzz::expectSame(whole, read(how), fuzz::cutName(how));
    if (whole.read) {
        const fuzz::Outcome again = fuzz::attempt(
            [&] { return written(json::Json::parse(com::String(whole.text.c_str(), int(whole.text.size())))); });
        fuzz::expectSame(whole, again, "written out and read again");
    }
    return 0;
}
