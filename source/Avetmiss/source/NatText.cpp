#include "Avetmiss/NatText.h"

#include "Avetmiss/NatField.h"

namespace {

// The ASCII form of each byte from 0x80, nullptr for none. Letters are written in the case they
// have; the two-letter capitals and "ß" take the case of their neighbours (below).
const char* const Forms[128] = {
    // 0x80: € undefined ‚ ƒ „ … † ‡ ˆ ‰ Š ‹ Œ undefined Ž undefined
    nullptr, nullptr, "'", "f", "\"", "...", nullptr, nullptr, nullptr, nullptr, "S", "'", "OE", nullptr, "Z", nullptr,
    // 0x90: undefined ‘ ’ “ ” • – — ˜ ™ š › œ undefined ž Ÿ
    nullptr, "'", "'", "\"", "\"", nullptr, "-", "-", nullptr, nullptr, "s", "'", "oe", nullptr, "z", "Y",
    // 0xA0: no-break space ¡ ¢ £ ¤ ¥ ¦ § ¨ © ª « ¬ soft hyphen ® ¯
    " ", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "a", "\"", nullptr, nullptr,
    nullptr, nullptr,
    // 0xB0: ° ± ² ³ ´ µ ¶ · ¸ ¹ º » ¼ ½ ¾ ¿
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "o", "\"", nullptr,
    nullptr, nullptr, nullptr,
    // 0xC0: À Á Â Ã Ä Å Æ Ç È É Ê Ë Ì Í Î Ï
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
    // 0xD0: Ð Ñ Ò Ó Ô Õ Ö × Ø Ù Ú Û Ü Ý Þ ß
    "D", "N", "O", "O", "O", "O", "O", nullptr, "O", "U", "U", "U", "U", "Y", "TH", "ss",
    // 0xE0: à á â ã ä å æ ç è é ê ë ì í î ï
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    // 0xF0: ð ñ ò ó ô õ ö ÷ ø ù ú û ü ý þ ÿ
    "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", "th", "y"};

bool isSmall(unsigned char byte)
{
    if (byte >= 'a' && byte <= 'z')
        return true;
    // The small letters of the 1252 block: š œ ž, ß to ÿ but for ÷.
    return byte == 0x9A || byte == 0x9C || byte == 0x9E || (byte >= 0xDF && byte != 0xF7);
}

bool isCapital(unsigned char byte)
{
    if (byte >= 'A' && byte <= 'Z')
        return true;
    // The capitals of the 1252 block: Š Œ Ž Ÿ, À to Þ but for ×.
    return byte == 0x8A || byte == 0x8C || byte == 0x8E || byte == 0x9F ||
        (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7);
}

}  // namespace

const char* NatText::formOf(unsigned char byte) { return byte < 0x80 ? nullptr : Forms[byte - 0x80]; }

bool NatText::isAscii(const com::String& text)
{
    const char* data = text.text();
    for (int at = 0; at < text.length(); ++at)
        if (!NatField::isTextByte(static_cast<unsigned char>(data[at])))
            return false;
    return true;
}

bool NatText::asciiForm(const com::String& text, com::String& ascii, unsigned char* refused)
{
    const char* data = text.text();
    const int length = text.length();
    com::String out;
    out.reserve(length);
    for (int at = 0; at < length; ++at) {
        const auto byte = static_cast<unsigned char>(data[at]);
        if (NatField::isTextByte(byte)) {
            out.appendCharacter(char(byte));
            continue;
        }
        const char* form = formOf(byte);
        if (form == nullptr) {
            ascii = out;
            if (refused != nullptr)
                *refused = byte;
            return false;
        }
        const auto before = at > 0 ? static_cast<unsigned char>(data[at - 1]) : 0;
        const auto after = at + 1 < length ? static_cast<unsigned char>(data[at + 1]) : 0;
        if (byte == 0xDF && (isCapital(before) || (before == 0 && isCapital(after)))) {
            out.appendText("SS");
        } else if (form[0] != '\0' && form[1] != '\0' && form[1] != '.' && isCapital(byte) && isSmall(after)) {
            // "Æsop" is "Aesop": the second letter follows the small letters after it.
            out.appendCharacter(form[0]);
            out.appendCharacter(char(form[1] - 'A' + 'a'));
        } else {
            out.appendText(form);
        }
    }
    ascii = out;
    return true;
}
