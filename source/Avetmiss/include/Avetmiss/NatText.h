// The ASCII form of a Windows-1252 text, for the text fields of NAT and RAPT files, which hold
// printable ASCII only (NatField::isTextByte).
//
// One table over the bytes 0x80-0xFF gives each letter its base letter ("é" "e", "Ø" "O"), the
// ligatures and sharp s their letters ("æ" "ae", "ß" "ss"), the typographic quotes and dashes their
// plain marks ("’" "'", "“" "\"", "–" "-") and the no-break space a blank. Every other byte of the
// block (symbols such as "€", "©", "°", "×") and every control byte has no ASCII form.
//
// Case follows the letters around: "ß" is "SS" after a capital ("GROß" "GROSS") and "ss" otherwise;
// "Æ", "Œ" and "Þ" are "AE", "OE" and "TH", or "Ae", "Oe" and "Th" before a small letter.
//
// The export gives its values this form and reports each change; the codec itself never changes a
// byte (it refuses the ones outside the set), so nothing changes silently below the export.
#pragma once

#include "core/comString.h"

class NatText {
public:
    // Whether every byte of the text is printable ASCII.
    static bool isAscii(const com::String& text);

    // Sets `ascii` to the ASCII form of `text` and answers true; answers false when a character has
    // no ASCII form, with `ascii` the form so far and `*refused` (when given) the first such byte.
    static bool asciiForm(const com::String& text, com::String& ascii, unsigned char* refused = nullptr);

    // The ASCII form of one byte of 0x80-0xFF out of context ("é" "e", "ß" "ss"), nullptr when it
    // has none.
    static const char* formOf(unsigned char byte);
};
