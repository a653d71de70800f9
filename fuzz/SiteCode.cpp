// libFuzzer target: any bytes as the older product's site code key, its bytes and a scrambled site
// code, one line each (the installation's two values and the configuration's field). The key is
// read or refused with a com::Exception; with a key that reads, the code descrambles to a text no
// longer than it, and scrambling that text again, by the older product's algorithm written out
// here, gives back the code's bytes up to the text's end.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "Import/ImportVantoDescrambler.h"
#include "odbc/odbcBuffer.h"

namespace {

std::string line(const std::string& text, std::size_t& at)
{
    const std::size_t end = text.find('\n', at);
    std::string found = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? text.size() : end + 1;
    return found;
}

std::string scrambled(const std::string& clear, const SiteCodeKey& key)
{
    ScrambleTable table;
    buildScrambleTable(key, table);
    std::uint8_t before2 = key.firstChaining, before1 = key.secondChaining;
    std::string out;
    for (std::size_t i = 0; i < clear.size(); ++i) {
        const std::uint8_t b = std::uint8_t(std::uint8_t(clear[i]) ^ std::uint8_t(key.letters[i % key.letters.size()]) ^
                                            table[before1] ^ before2);
        out.push_back(char(b));
        before2 = before1;
        before1 = b;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::size_t at = 0;
    const std::string letters = line(text, at);
    const std::string bytes = line(text, at);
    const std::string code = text.substr(at).substr(0, 32);
    fuzz::attempt([&] {
        const SiteCodeKey key = SiteCodeKey::parse(com::String(letters.data(), int(letters.size())),
                                                   com::String(bytes.data(), int(bytes.size())));
        odbc::Char<32> fetched;
        fetched.setText(code.data(), int(code.size()));
        const int length = fetched.length();
        const std::string clear = fuzz::bytes(descrambleSiteCode(fetched, key));
        if (int(clear.size()) > length)
            fuzz::fault("the clear text is longer than the code", clear);
        if (scrambled(clear, key) != std::string(fetched.text(), std::size_t(clear.size())))
            fuzz::fault("the clear text does not scramble back to the code", clear);
        return clear;
    });
    return 0;
}
