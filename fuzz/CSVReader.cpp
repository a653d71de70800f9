// libFuzzer target: any bytes as a CSV file, read record by record under four sets of options.
// Each record reads or the file is refused with a failure; however the stream cuts its reads,
// the records and the failure are the same.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "formats/CSV.h"

namespace {

struct Options {
    bool multiLine, lenientQuotes, utf8;
    int minimumFields;
};

// The records, each field as its parts; the failure of a record ends the reading.
std::string records(const uint8_t* data, size_t size, fuzz::Cut how, const Options& options)
{
    csv::CSVReader reader;
    reader.setMultiLine(options.multiLine);
    reader.setLenientQuotes(options.lenientQuotes);
    reader.setUtf8(options.utf8);
    reader.setMinimumFieldCount(options.minimumFields);
    reader.open(fuzz::PiecesStream::create(data, size, how));
    std::string text;
    while (reader.readRecord()) {
        text += "record " + std::to_string(reader.recordNumber()) + " line " + std::to_string(reader.lineNumber());
        for (int field = 0; field < reader.fieldCount(); ++field) {
            text += field ? "," : ":";
            for (int part = 0; part < reader.fieldPartCount(field); ++part) {
                com::String value;
                reader.fieldPart(value, field, part);
                text += (part ? "|" : "") + fuzz::bytes(value);
            }
        }
        text += "\n";
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Options sets[] = {
        {false, false, false, 0}, {true, true, true, 0}, {true, false, false, 3}, {false, true, true, 100}};
    for (const Options& options : sets) {
        auto read = [&](fuzz::Cut how) { return fuzz::attempt([&] { return records(data, size, how, options); }); };
        const fuzz::Outcome whole = read(fuzz::Cut::Whole);
        for (fuzz::Cut how : {fuzz::Cut::Bytes, fuzz::Cut::Mixed})
            fuzz::expectSame(whole, read(how), fuzz::cutName(how));
    }
    return 0;
}
