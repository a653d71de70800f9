#include "LocadexInvariants.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace locadextest {

namespace {

using locadex::LocadexCode;
using locadex::LocadexLetter;
using locadex::LocadexName;

class Faults {
public:
    void add(const std::string& kind, const std::string& text)
    {
        if (++_counts[kind] <= 3)
            _text += kind + ": " + text + "\n";
    }
    const std::string& text() const { return _text; }

private:
    std::string _text;
    std::map<std::string, int> _counts;
};

// One word start of a name: the text from there to the name's end.
struct WordStart {
    std::string_view text;
    int32_t name;
    int32_t offset;
};

void checkCodes(const com::Locadex::Store& store, Faults& faults)
{
    for (int32_t i = 1; i < store.codeCount(); ++i) {
        const LocadexCode& a = store.code(i - 1);
        const LocadexCode& b = store.code(i);
        if (a.postcode > b.postcode ||
            (a.postcode == b.postcode &&
             std::strcmp(store.characterByName(a.nameIndex), store.characterByName(b.nameIndex)) > 0))
            faults.add("code order", std::to_string(i));
    }
    for (int32_t i = 1; i < store.nameCount(); ++i)
        if (std::strcmp(store.characterByName(i - 1), store.characterByName(i)) >= 0)
            faults.add("name order", store.characterByName(i));
    std::vector<int> chained(size_t(store.codeCount()), 0);
    for (int32_t n = 0; n < store.nameCount(); ++n) {
        const LocadexName& name = store.name(n);
        int32_t at = name.codeFirst, count = 0, previous = -1;
        for (;;) {
            const LocadexCode& code = store.code(at);
            ++count;
            ++chained[size_t(at)];
            if (code.nameIndex != n || at <= previous)
                faults.add("chain", store.characterByName(n));
            if (code.codeNext == 0 || count > store.codeCount())
                break;
            previous = at;
            at = code.codeNext;
        }
        if (count != name.codeCount)
            faults.add("chain length", store.characterByName(n));
    }
    for (int32_t i = 0; i < store.codeCount(); ++i)
        if (chained[size_t(i)] != 1)
            faults.add("code not in exactly one chain", std::to_string(i));
}

// Every word start that begins with "A" to "Z", sorted by its text: the records of a letter with path
// P are the run of those that begin with P.
std::vector<WordStart> wordStarts(const com::Locadex::Store& store)
{
    std::vector<WordStart> starts;
    for (int32_t n = 0; n < store.nameCount(); ++n) {
        const std::string_view text = store.characterByName(n);
        for (size_t at = 0; at < text.size(); ++at)
            if ((at == 0 || text[at - 1] == ' ') && text[at] >= 'A' && text[at] <= 'Z')
                starts.push_back({text.substr(at), n, int32_t(at)});
    }
    std::sort(starts.begin(), starts.end(), [](const WordStart& a, const WordStart& b) { return a.text < b.text; });
    return starts;
}

void checkLetter(const com::Locadex::Store& store, const std::vector<WordStart>& starts, int32_t index,
                 const std::string& path, bool root, Faults& faults, int& visited)
{
    ++visited;
    const LocadexLetter& letter = store.letter(index);
    auto first = std::lower_bound(starts.begin(), starts.end(), std::string_view(path),
                                  [](const WordStart& s, std::string_view p) { return s.text < p; });
    auto last = first;
    while (last != starts.end() && last->text.substr(0, path.size()) == path)
        ++last;
    const size_t records = size_t(last - first);

    // Children: one for each next character of the records, only above 15 records.
    std::string expectedChildren;
    if (records > 15) {
        std::set<signed char> next;
        for (auto s = first; s != last; ++s)
            if (s->text.size() > path.size())
                next.insert(static_cast<signed char>(s->text[path.size()]));
        for (signed char c : next)
            expectedChildren += char(c);
    }
    std::string children;
    for (int32_t i = 0; i < letter.letterCount; ++i)
        children += store.letter(letter.letterStart + i).character;
    if (children != expectedChildren)
        faults.add("children", "'" + path + "'");

    // Suggestions: names the path begins first, then names where it begins a later word, each group
    // in name order, distinct, at most 16 (a root 32).
    std::set<int32_t> atStart, later;
    for (auto s = first; s != last; ++s)
        (s->offset == 0 ? atStart : later).insert(s->name);
    std::vector<int32_t> expected(atStart.begin(), atStart.end());
    for (int32_t n : later)
        if (!atStart.count(n))
            expected.push_back(n);
    expected.resize(std::min(expected.size(), size_t(root ? 32 : 16)));
    std::vector<int32_t> offered;
    for (int32_t i = 0; i < letter.suggestCount; ++i)
        offered.push_back(store.suggestionByIndex(letter.suggestStart + i).nameIndex);
    if (offered != expected)
        faults.add("suggestions", "'" + path + "'");

    for (int32_t i = 0; i < letter.letterCount; ++i) {
        const int32_t child = letter.letterStart + i;
        if (i > 0 &&
            static_cast<signed char>(store.letter(child - 1).character) >=
                static_cast<signed char>(store.letter(child).character))
            faults.add("sibling order", "'" + path + "'");
        checkLetter(store, starts, child, path + store.letter(child).character, false, faults, visited);
    }
}

}  // namespace

std::string invariantFaults(const com::Locadex::Store& store)
{
    Faults faults;
    checkCodes(store, faults);
    if (store.letterCount() < locadex::RootLetterCount) {
        faults.add("roots", "fewer than 26 letters");
        return faults.text();
    }
    const std::vector<WordStart> starts = wordStarts(store);
    int visited = 0;
    for (int32_t r = 0; r < locadex::RootLetterCount; ++r) {
        const char c = char('A' + r);
        if (store.letter(r).character != c)
            faults.add("roots", std::string(1, c));
        checkLetter(store, starts, r, std::string(1, c), true, faults, visited);
    }
    if (visited != store.letterCount())
        faults.add("letters",
                   "the tree reaches " + std::to_string(visited) + " of " + std::to_string(store.letterCount()));
    return faults.text();
}

std::string suggestionsOf(const com::Locadex::Store& store, const std::string& path)
{
    if (path.empty() || path[0] < 'A' || path[0] > 'Z')
        return {};
    int32_t index = path[0] - 'A';
    for (size_t at = 1; at < path.size(); ++at) {
        const LocadexLetter& letter = store.letter(index);
        int32_t child = -1;
        for (int32_t i = 0; i < letter.letterCount; ++i)
            if (store.letter(letter.letterStart + i).character == path[at])
                child = letter.letterStart + i;
        if (child < 0)
            return {};
        index = child;
    }
    std::string names;
    const LocadexLetter& letter = store.letter(index);
    for (int32_t i = 0; i < letter.suggestCount; ++i)
        names += std::string(i ? ", " : "") +
            store.characterByName(store.suggestionByIndex(letter.suggestStart + i).nameIndex);
    return names;
}

}  // namespace locadextest
