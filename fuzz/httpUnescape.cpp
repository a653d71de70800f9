// libFuzzer target: any bytes as percent-escaped text. The escapes decode or the text is refused
// with a failure; a text that decodes, escaped again in either style, decodes to itself.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "http/httpClient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::Outcome decoded = fuzz::attempt([&] {
        com::String text(reinterpret_cast<const char*>(data), int(size));
        http::unescape(text);
        return fuzz::bytes(text);
    });
    // A text escaped again must be a text: a decoded NUL would end it (com::String is text).
    if (!decoded.read || decoded.text.find('\0') != std::string::npos)
        return 0;
    for (bool strict : {false, true}) {
        const fuzz::Outcome again = fuzz::attempt([&] {
            com::String text(decoded.text.data(), int(decoded.text.size()));
            http::escape(text, strict);
            // Form style writes a space as "+", which unescaping keeps; every other "+" is escaped.
            std::string escaped;
            for (char c : fuzz::bytes(text))
                escaped += c == '+' ? std::string("%20") : std::string(1, c);
            com::String back(escaped.data(), int(escaped.size()));
            http::unescape(back);
            return fuzz::bytes(back);
        });
        fuzz::expectSame(decoded, again,
                         strict ? "escaped strictly and decoded again" : "escaped as a form and decoded again");
    }
    return 0;
}
