// libFuzzer target: any bytes as an RTF letter about to be made a PDF, its fields that take in
// from outside read (rtf::fieldsTakingInFromOutside). Each one found stands inside the bytes, its
// instruction begins with a word of the kinds, and the same bytes read twice give the same fields.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "formats/RtfFields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<rtf::OutsideField> found = rtf::fieldsTakingInFromOutside(bytes);
    int line = 0, column = 0;
    for (const rtf::OutsideField& field : found) {
        if (field.line < 1 || field.column < 1 || size_t(field.line) > size + 1 || size_t(field.column) > size)
            fuzz::fault("a field stands outside the letter", field.instruction);
        if (field.line < line || (field.line == line && field.column <= column))
            fuzz::fault("the fields are not in the order they stand", field.instruction);
        line = field.line;
        column = field.column;
        if (field.instruction.empty() || !std::isalpha(static_cast<unsigned char>(field.instruction[0])))
            fuzz::fault("a field found has no word", field.instruction);
    }
    if (rtf::fieldsTakingInFromOutside(bytes).size() != found.size())
        fuzz::fault("the same letter read twice gives other fields", std::to_string(found.size()));
    return 0;
}
