// libFuzzer target: any bytes as an Excel workbook file held in memory. The book must be read
// (its globals, sheets, rows, cells and shared texts) and written again, or refused with a
// com::Exception other than an e::Assertion; anything else (an assertion, a crash, a read outside
// the input, a hang) is a fault. Seeds: fuzz/corpus/ExcelBook/ (books our writer, xlwt and
// LibreOffice made).
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/comException.h"
#include "io/comMemoryStream.h"
#include "spreadsheets/excelBook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (size_t(1) << 24))
        return 0;
    fuzz::attempt([&] {
        com::MemoryStream* stream = com::MemoryStream::create(int32_t(size));
        stream->writeAll(data, int32_t(size));
        stream->seekFromBeginning(0);
        excel::Book* book = excel::Book::openStream(stream, nullptr);
        book->writeToStream(com::MemoryStream::create(4096));
        return std::string();
    });
    return 0;
}
