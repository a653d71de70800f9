/*
 * Percent-encodes and decodes text in place. Both functions return early when nothing needs
 * changing; otherwise they build a second string from runs of plain characters and the converted
 * bytes between them, and assign it at the end.
 */
#include "httpClient.h"

#include "comException.h"
#include "comText.h"

namespace http {

namespace {

bool isUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

void escape(com::String& text, bool strict)
{
    const int length = text.length();
    const char* data = text.cString();
    int i = 0;
    while (i < length && isUnreserved(static_cast<unsigned char>(data[i])))
        ++i;
    if (i == length)
        return;
    com::String result;
    result.reserve(length + 16);
    int run = 0;
    // The loop goes one past the end so that the last plain run is flushed too. "a b/c" becomes
    // "a%20b%2Fc" when strict and "a+b%2Fc" when not.
    for (; i <= length; ++i) {
        if (i < length && isUnreserved(static_cast<unsigned char>(data[i])))
            continue;
        result.appendCharacters(data + run, i - run);
        if (i == length)
            break;
        unsigned char c = static_cast<unsigned char>(data[i]);
        if (c == ' ' && !strict)
            result.appendCharacter('+');
        else
            result.appendFormat("%%%02X", c);
        run = i + 1;
    }
    // Assigned only now, because data points into text until here.
    text = result;
}

void unescape(com::String& text)
{
    const int length = text.length();
    const char* data = text.cString();
    int next = 0;
    while (next < length && data[next] != '%')
        ++next;
    if (next == length)
        return;
    com::String result;
    result.reserve(length);
    int run = 0;
    for (; next < length; ++next) {
        if (data[next] != '%')
            continue;
        result.appendCharacters(data + run, next - run);
        // The length test comes first, so the digits are not read past the end. A throw leaves
        // text unchanged.
        if (length - next < 3 || !com::isHexDigit(data[next + 1]) || !com::isHexDigit(data[next + 2])) {
            e::Failure failure("Malformed percent escape");
            failure.add(" - Position: %d", next);
            throw failure;
        }
        char byte = static_cast<char>(com::hexValue(data[next + 1]) * 16 + com::hexValue(data[next + 2]));
        result.appendCharacters(&byte, 1);
        // Skipping both digits means a decoded '%' is not decoded again: "%2541" gives "%41". A
        // '+' stays a '+'.
        next += 2;
        run = next + 1;
    }
    result.appendCharacters(data + run, length - run);
    text = result;
}

}  // namespace http
