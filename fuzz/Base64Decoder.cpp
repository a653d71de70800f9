// libFuzzer target: any bytes as base-64 text. The decoder gives bytes or refuses the text with a
// failure; fed in pieces it gives what it gives fed whole, the one-call form agrees, and the
// bytes encoded again in every line style decode to themselves.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "formats/Base64.h"

namespace {

std::string decoded(const uint8_t* data, size_t size, fuzz::Cut how)
{
    fuzz::TextSink sink;
    base64::Base64Decoder decoder(sink);
    fuzz::cut(data, size, how, [&](const uint8_t* piece, size_t length) { decoder.writeAll(piece, int32_t(length)); });
    decoder.finish();
    return sink.text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::Outcome whole = fuzz::attempt([&] { return decoded(data, size, fuzz::Cut::Whole); });
    for (fuzz::Cut how : {fuzz::Cut::Bytes, fuzz::Cut::Mixed})
        fuzz::expectSame(whole, fuzz::attempt([&] { return decoded(data, size, how); }), fuzz::cutName(how));

    const fuzz::Outcome oneCall = fuzz::attempt([&] {
        com::String result;
        base64::Base64::decodeToString(result, reinterpret_cast<const char*>(data), int(size));
        return fuzz::bytes(result);
    });
    // The string holds text, which ends at the first NUL; bytes go through the stream forms.
    const std::string text = whole.text.substr(0, whole.text.find('\0'));
    if (oneCall.read != whole.read || (whole.read && oneCall.text != text))
        fuzz::fault("Base64::decodeToString differs from the decoder",
                    fuzz::describe(whole) + "\n" + fuzz::describe(oneCall));

    if (whole.read) {
        for (int style :
             {base64::Base64Encoder::SingleLine, base64::Base64Encoder::Lines76, base64::Base64Encoder::Lines64}) {
            const fuzz::Outcome again = fuzz::attempt([&] {
                com::String base64Text;
                base64::Base64::encodeToString(base64Text, style, whole.text.data(), int(whole.text.size()));
                const std::string encoded = fuzz::bytes(base64Text);
                return decoded(reinterpret_cast<const uint8_t*>(encoded.data()), encoded.size(), fuzz::Cut::Whole);
            });
            fuzz::expectSame(whole, again, "encoded and decoded again");
        }
    }
    return 0;
}
