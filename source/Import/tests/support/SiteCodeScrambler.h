// The older product's scrambling of a site code, written in python3 from the descrambler's
// algorithm run backwards, for the tests to check the descrambler against: the key's table, then
// each scrambled byte from its clear byte, its key letter, the table's entry of the scrambled byte
// before it and the scrambled byte two before it.
#pragma once

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace sitecodetest {

// The tests' own key and bytes; the installation's are never in the tree.
constexpr const char* TestLetters = "QuovisKey";
constexpr const char* TestBytes = "17 201 88";

struct Pair {
    std::string clear;
    std::string scrambled;
};

constexpr const char* ScramblerSource = R"PY(
import random, sys
key = sys.argv[1].encode('ascii')
start, first, second = (int(each) for each in sys.argv[2].split())
count, seed = int(sys.argv[3]), int(sys.argv[4])
n = len(key)
table = list(range(256))
running = start
for i in range(256):
    c = table[i]
    running ^= c ^ key[i % n] ^ table[c]
    table[i] = running

def scramble(clear):
    before2, before1, out = first, second, bytearray()
    for i, c in enumerate(clear):
        b = c ^ key[i % n] ^ table[before1] ^ before2
        out.append(b)
        before2, before1 = before1, b
    return bytes(out)

def emit(clear):
    print(clear.hex(), scramble(clear).hex())

rng = random.Random(seed)
made = 0
# A scrambled byte of zero would end the fetched text: such codes cannot be stored.
while made < count:
    clear = bytes(rng.randint(1, 255) for _ in range(rng.randint(1, 31)))
    if 0 not in scramble(clear):
        emit(clear)
        made += 1
while True:
    clear = b'SITE\x00' + bytes(rng.randint(1, 255) for _ in range(5))
    if 0 not in scramble(clear):
        emit(clear)
        break
# One whose scrambled form is letters and digits, for a table of a server to hold as text: each
# clear byte chosen so that its scrambled byte is one.
alnum = b'ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz0123456789'
clear, before2, before1 = bytearray(), first, second
while len(clear) < 8:
    b = rng.choice(alnum)
    c = b ^ key[len(clear) % n] ^ table[before1] ^ before2
    if c != 0:
        clear.append(c)
        before2, before1 = before1, b
assert all(b in alnum for b in scramble(bytes(clear)))
emit(bytes(clear))
)PY";

inline std::string fromHex(const std::string& hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// The count of random codes, then one whose clear text holds a zero byte, then one that scrambles
// to letters and digits.
inline std::vector<Pair> scrambledCodes(int count, int seed)
{
    char folder[] = "/tmp/vanto-sitecode-XXXXXX";
    if (mkdtemp(folder) == nullptr)
        throw std::runtime_error("no temporary folder");
    const std::string script = std::string(folder) + "/scramble.py";
    std::ofstream(script) << ScramblerSource;
    const std::string command = "python3 " + script + " " + TestLetters + " '" + TestBytes + "' " +
        std::to_string(count) + " " + std::to_string(seed);
    std::vector<Pair> pairs;
    if (FILE* output = popen(command.c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, output) != nullptr) {
            std::string text(line);
            const std::size_t blank = text.find(' ');
            if (blank == std::string::npos)
                continue;
            std::string scrambled = text.substr(blank + 1);
            while (!scrambled.empty() && (scrambled.back() == '\n' || scrambled.back() == '\r'))
                scrambled.pop_back();
            pairs.push_back({fromHex(text.substr(0, blank)), fromHex(scrambled)});
        }
        pclose(output);
    }
    std::remove(script.c_str());
    rmdir(folder);
    return pairs;
}

}  // namespace sitecodetest
