#include "Import/ImportVantoDescrambler.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

#include "core/comException.h"
#include "odbc/odbcBuffer.h"

namespace {

constexpr std::size_t KeyLength = 9;

struct SharedTable {
    std::once_flag once;
    SiteCodeKey key;
    ScrambleTable table{};
    std::atomic<int> builds{0};
};

SharedTable& shared()
{
    static SharedTable table;
    return table;
}

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The next decimal number of the text from the position, past the blanks before it; false when
// there is none or it is larger than a byte.
bool nextByte(const char*& text, std::uint8_t& byte)
{
    while (*text == ' ')
        ++text;
    if (*text < '0' || *text > '9')
        return false;
    unsigned value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + unsigned(*text - '0');
        if (value > 255)
            return false;
    }
    byte = std::uint8_t(value);
    return true;
}

}  // namespace

SiteCodeKey SiteCodeKey::parse(const com::String& letters, const com::String& bytes)
{
    if (letters.isEmpty() || bytes.isEmpty())
        throw e::Failure("The older product's site code key is not configured");
    SiteCodeKey key;
    key.letters.assign(letters.text(), std::size_t(letters.length()));
    bool lettersOnly = key.letters.size() == KeyLength;
    for (char c : key.letters)
        lettersOnly = lettersOnly && isAsciiLetter(c);
    if (!lettersOnly)
        throw e::Failure("The older product's site code key is not nine letters");
    const char* text = bytes.text();
    bool read = nextByte(text, key.tableStart) && *text == ' ' && nextByte(text, key.firstChaining) && *text == ' ' &&
        nextByte(text, key.secondChaining);
    while (read && *text == ' ')
        ++text;
    if (!read || *text != '\0')
        throw e::Failure("The older product's site code bytes are not three numbers from 0 to 255");
    return key;
}

void buildScrambleTable(const SiteCodeKey& key, ScrambleTable& table)
{
    const std::size_t cycle = key.letters.size();
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = std::uint8_t(i);
    std::uint8_t running = key.tableStart;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::uint8_t c = table[i];
        const std::uint8_t x = std::uint8_t(c ^ std::uint8_t(key.letters[i % cycle]) ^ table[c]);
        running = std::uint8_t(running ^ x);
        table[i] = running;
    }
}

int scrambleTableBuilds() { return shared().builds.load(); }

void descramble(std::uint8_t* buffer, std::size_t length, const SiteCodeKey& key)
{
    if (key.letters.empty())
        throw e::Assertion("!key.letters.empty()", __FILE__, __LINE__);
    SharedTable& once = shared();
    std::call_once(once.once, [&] {
        once.key = key;
        buildScrambleTable(key, once.table);
        ++once.builds;
    });
    ScrambleTable own;
    const ScrambleTable* table = &once.table;
    if (!(once.key == key)) {
        buildScrambleTable(key, own);
        table = &own;
    }
    const std::size_t cycle = key.letters.size();
    std::uint8_t before2 = key.firstChaining;
    std::uint8_t before1 = key.secondChaining;
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint8_t scrambled = buffer[i];
        buffer[i] = std::uint8_t(scrambled ^ std::uint8_t(key.letters[i % cycle]) ^ (*table)[before1] ^ before2);
        before2 = before1;
        before1 = scrambled;
    }
}

com::String descrambleSiteCode(const odbc::CharT& text, const SiteCodeKey& key)
{
    const int length = text.isNull() ? 0 : text.length();
    std::vector<std::uint8_t> bytes(std::size_t(length) + 1, 0);
    if (length > 0)
        std::memcpy(bytes.data(), text.text(), std::size_t(length));
    descramble(bytes.data(), std::size_t(length), key);
    bytes[std::size_t(length)] = 0;
    return com::String(reinterpret_cast<const char*>(bytes.data()));
}
