// libFuzzer target: any bytes as an XML document, read strictly (skipping indentation) and
// leniently (keeping all text). Each reading gives a tree or refuses the bytes with a failure;
// however the well cuts the bytes, the tree written out and the failure are the same.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "formats/xmlItem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (bool lenient : {false, true}) {
        auto read = [&](fuzz::Cut how) {
            return fuzz::attempt([&] {
                fuzz::PiecesWell well(data, size, how);
                xml::Item* document = xml::Item::read(well, nullptr, nullptr, lenient ? 0 : 1, lenient, xml::Automatic);
                fuzz::TextSink sink;
                document->writeChildren(sink, 2);
                return sink.text;
            });
        };
        const fuzz::Outcome whole = read(fuzz::Cut::Whole);
        for (fuzz::Cut how : {fuzz::Cut::Bytes, fuzz::Cut::Mixed})
            fuzz::expectSame(whole, read(how), fuzz::cutName(how));
    }
    return 0;
}
