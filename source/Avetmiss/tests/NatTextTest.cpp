// The ASCII form of Windows-1252 texts: letters as their base letters, in the case of the letters
// around them; quotes, dashes and the no-break space as plain marks; the rest refused.
#include <gtest/gtest.h>

#include <string>

#include "Avetmiss/NatField.h"
#include "Avetmiss/NatText.h"

namespace {

// One asciiForm call's outcome in std types: ok is its return value, ascii whatever it had written
// by then, even on failure.
struct Form {
    bool ok;
    std::string ascii;
    // Held as int so that 0x80 compares as 128 with the int bytes of the tests and prints as a
    // number.
    int refused;
};

Form formOf(const std::string& text)
{
    com::String ascii;
    unsigned char refused = 0;
    // The text goes in as a C string, so a NUL inside it would cut it short; no case holds one.
    const bool ok = NatText::asciiForm(com::String(text.c_str()), ascii, &refused);
    return {ok, ascii.text(), refused};
}

}  // namespace

TEST(NatText, LettersTakeTheirBaseLettersInTheCaseAroundThem)
{
    // Some literals are split because a hex escape takes in every hex digit after it: "\x92"
    // followed directly by "Brien" would read the B as part of the escape. A form can be longer
    // than its byte, and then the neighbours set its case: DE gives "TH" before "ORA" but "Th"
    // before "ora", and DF at the end of "GRO" gives "SS".
    const struct {
        const char* text;
        const char* ascii;
    } cases[] = {
        {"Zo\xEB Caf\xE9", "Zoe Cafe"},
        {"ZO\xCB CAF\xC9", "ZOE CAFE"},
        {"Se\xE1n O\x92"
         "Brien",
         "Sean O'Brien"},
        {"J\xFCrgen Gro\xDF", "Jurgen Gross"},
        {"J\xDCRGEN GRO\xDF", "JURGEN GROSS"},
        {"\xDF", "ss"},
        {"\xC6sop", "Aesop"},
        {"\xC6SOP", "AESOP"},
        {"\x8C"
         "uvre",
         "Oeuvre"},
        {"\xDE"
         "ORA",
         "THORA"},
        {"\xDE"
         "ora",
         "Thora"},
        {"\xD8ster\xE5s", "Osteras"},
        {"\x8A"
         "koda \x9E"
         "ivot \x9F"
         "e",
         "Skoda zivot Ye"},
        {"\x93"
         "Ace\x94 \x84"
         "x\x93 \x91"
         "y\x92 \x82"
         "z\x91 \xAB"
         "w\xBB \x8B"
         "v\x9B",
         "\"Ace\" \"x\" 'y' 'z' \"w\" 'v'"},
        {"1\x96"
         "2\x97"
         "3\xA0"
         "4\x85",
         "1-2-3 4..."},
        {"N\xBA 5, 1\xAA", "No 5, 1a"},
        {"\xC0\xC1\xC2\xC3\xC4\xC5\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD9\xDA\xDB\xDC\xDD",
         "AAAAAACEEEEIIIIDNOOOOOUUUUY"},
        {"\xE0\xE1\xE2\xE3\xE4\xE5\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF8\xF9\xFA\xFB\xFC"
         "\xFD\xFF",
         "aaaaaaceeeeiiiidnoooooouuuuyy"},
        {"plain ~text~", "plain ~text~"},
        {"", ""},
    };
    for (const auto& each : cases) {
        const Form form = formOf(each.text);
        EXPECT_TRUE(form.ok) << each.ascii;
        EXPECT_EQ(form.ascii, each.ascii);
        EXPECT_EQ(NatText::isAscii(com::String(form.ascii.c_str())), true) << each.ascii;
    }
    // Without this case an isAscii that accepted everything would pass.
    EXPECT_FALSE(NatText::isAscii(com::String("Caf\xE9")));
}

TEST(NatText, ACharacterWithoutAnAsciiFormIsRefusedWithItsByte)
{
    // Symbols, the bytes 1252 leaves undefined and the controls have no form; every byte the table
    // leaves without a form is refused, every other one gives printable ASCII.
    const int refused[] = {0x80, 0x81, 0x86, 0x89, 0x95, 0x99, 0xA2, 0xA9, 0xB0, 0xB5, 0xD7, 0xF7, 0x7F, 0x09, 0x0A};
    for (int byte : refused) {
        std::string text = "Ab";
        text += char(byte);
        // E9 has a form, yet the result must stay "Ab": conversion stops at the refused byte and
        // keeps what came before it.
        text += "\xE9z";
        const Form form = formOf(text);
        EXPECT_FALSE(form.ok) << byte;
        EXPECT_EQ(form.refused, byte);
        EXPECT_EQ(form.ascii, "Ab") << byte;
    }
    // The counter is an int because an unsigned char could never exceed FF, and the loop would not
    // end.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const char* form = NatText::formOf(static_cast<unsigned char>(byte));
        const Form whole = formOf(std::string(1, char(byte)));
        EXPECT_EQ(whole.ok, form != nullptr) << byte;
        // A null form, the refused case, skips this loop.
        for (const char* at = form; at && *at; ++at)
            EXPECT_TRUE(NatField::isTextByte(static_cast<unsigned char>(*at))) << byte;
    }
    // The loop above only compares the two functions with each other, so these lines pin two
    // entries by value.
    EXPECT_EQ(std::string(NatText::formOf(0xFF)), "y");
    EXPECT_EQ(NatText::formOf(0x90), nullptr);
}
