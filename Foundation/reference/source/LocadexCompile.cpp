/*
 * Compiles a comma-separated postcode listing into one flat LocadexData image. Rows become code
 * entries that point to shared locality names; the codes are sorted, a tree of letters is grown
 * over the starts of the names' words, everything is given an index, and the tables are filled
 * from those indexes. The order is strict: the codes must be sorted before they are attached to
 * their names, the tree must stand before it is numbered, and the image can be sized only from the
 * totals that numbering leaves in the members. An empty path takes the same route with a single
 * placeholder code.
 */
#include "reference/LocadexCompile.h"

#include <algorithm>
#include <cstring>

#include "core/comException.h"
#include "core/comInteger.h"
#include "io/comFileStream.h"
#include "io/comStream.h"
#include "reference/LocadexData.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"

namespace locadex {

namespace {

// A letter with more records than this gets children.
constexpr size_t ExpandAbove = 15;
// Most names suggested for a letter below the roots; a root may offer up to RootSuggestLimit.
constexpr int32_t SuggestLimit = 16;
constexpr int32_t RootSuggestLimit = 32;

constexpr const char* FilePrefix = "standard_postcode_file_pc001_";
// The prefix has 29 characters, the date 8 and ".csv" 4: 29 + 8 + 4 = 41.
constexpr int FileNameLength = 41;

// No value here may be 0, because read() takes 0 to mean that no text matched.
struct CategoryName {
    const char* text;
    uint8_t value;
};
constexpr CategoryName Categories[] = {
    {"Delivery Area", DeliveryArea}, {"Post Office Boxes", PostOfficeBoxes}, {"LVR", LargeVolumeReceiver}};

// Whether plain char is signed differs between platforms. The casts fix one order for all of them,
// in which bytes from 0x80 up stand before the ASCII characters.
bool signedLess(char a, char b) { return static_cast<signed char>(a) < static_cast<signed char>(b); }

// The child of `letter` with `character`, made in its place among the siblings when missing.
LocadexCompileLetter& childWith(LocadexCompileLetters& children, char character)
{
    // The binary search needs the siblings sorted by signedLess at all times, which holds because
    // children are inserted only here, at the place found. An insertion moves the owning pointers
    // but not the letters, so references to letters stay valid.
    auto at = std::lower_bound(
        children.begin(), children.end(), character,
        [](const std::unique_ptr<LocadexCompileLetter>& child, char c) { return signedLess(child->character, c); });
    if (at == children.end() || (*at)->character != character) {
        auto made = std::make_unique<LocadexCompileLetter>();
        made->character = character;
        at = children.insert(at, std::move(made));
    }
    return **at;
}

}  // namespace

LocadexData* LocadexCompile::compileFile(const com::String& path, com::Progress* progress)
{
    return compileWithContext(path, progress, "Could not compile postcode file");
}

// The empty path is the signal for the placeholder listing, so compileFile with an empty path
// gives the same content.
LocadexData* LocadexCompile::compileEmpty()
{
    return compileWithContext(com::String(), nullptr, "Could not an empty postcode file");
}

LocadexData* LocadexCompile::compileWithContext(const com::String& path, com::Progress* progress, const char* context)
{
    try {
        // Declared outside the scope on purpose: write() returns an image that belongs to the
        // inner pool, and this reference keeps it alive when that pool ends. It is then handed to
        // the caller's pool.
        com::Retained<LocadexData> data;
        {
            // The compiler's temporaries go with its pool; only the image is handed out.
            com::AutoreleaseScope scope;
            LocadexCompile compiler;
            // compile() calls progress without testing it, so a null one is replaced here.
            data = compiler.compile(path, progress ? progress : com::ProgressBlackHole::create());
        }
        return com::autorelease(data.take());
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("%s", context);
        throw;
    }
}

// Sets date only when it returns true; on false the caller's value is left as it was, and
// compile() relies on that by ignoring the result.
bool LocadexCompile::dateOfFileName(const com::String& path, int64_t& date)
{
    // Both kinds of separator count, and the later one wins. With both at -1 the name starts at
    // index 0, so a bare file name works too.
    int slash = -1, backslash = -1;
    path.findLast('/', slash);
    path.findLast('\\', backslash);
    com::String name;
    name.setFromIndex(path, std::max(slash, backslash) + 1);
    // With length, prefix and suffix all matching, exactly the characters 29 to 36 are left for
    // the date.
    if (name.length() != FileNameLength || !name.hasPrefixIgnoringCase(FilePrefix) ||
        !name.hasSuffixIgnoringCase(".csv"))
        return false;
    com::String digits;
    digits.setSubstring(name, int(std::strlen(FilePrefix)), 8);
    com::Calendar day;
    try {
        day.setDateText(digits.cString(), false);
    } catch (com::Exception&) {
        return false;  // a name that does not hold a date keeps the time of compiling
    }
    if (!day.isValidDate())
        return false;
    date = day.clock();
    return true;
}

// Runs the stages in their required order. The members are filled once and never reset, so one
// compiler object serves one compilation.
LocadexData* LocadexCompile::compile(const com::String& path, com::Progress* progress)
{
    // Two steps are announced, and both branches below must take the first one: the empty branch
    // by a plain call, the file branch while making its reader.
    progress->addStep("Reading");
    progress->addStep("Sorting");
    com::Calendar now;
    now.setNow();
    int64_t date = now.clock();
    if (path.isEmpty()) {
        progress->nextStep();
        // The placeholder goes through addCode like any row, so it gets a name, suggestions under
        // N and A, and valid indexes without special cases later.
        addCode(9999, "NOT AVAILABLE", com::State(com::State::VIC), DeliveryArea);
        date = 0;
    } else {
        // A file name without a usable date leaves the time of compiling in place.
        dateOfFileName(path, date);
        com::FileStream* file = com::FileStream::openForReadShared(path);
        read(file->reader(progress->nextStep()));
    }
    progress->nextStep();
    // Codes stand by postcode, then locality; equal ones keep the order of the file.
    std::stable_sort(_codes.begin(), _codes.end(), [](const auto& a, const auto& b) {
        return a->postcode != b->postcode ? a->postcode < b->postcode : a->name->text < b->name->text;
    });
    // This must follow the sort. Each name then lists its codes in rising order of their final
    // index, which makes the codeNext chains rise as LocadexData::checkEntries demands.
    for (const auto& code : _codes)
        code->name->codes.push_back(code.get());
    buildLetters();
    number();
    return write(date);
}

namespace {

// The listing is a file the user chose: what it holds wrong is refused as input, with the check that
// found it and, where there is one, the text it found.
[[noreturn]] void refuse(const char* what, const char* check, const com::String* found = nullptr)
{
    e::Failure failure(what);
    if (found)
        failure.add(" - Found: %s", found->cString());
    failure.add(" - Check: %s", check);
    throw failure;
}

}  // namespace

// Reads the header and then one code per row. A failure gathers context on its way out, first the
// postcode if it was already known, then the row; the first bad row ends the whole compilation.
void LocadexCompile::read(com::StreamReader* reader)
{
    // Rows count from 1 with the header as row 1, and blank lines count too, so the number in a
    // message matches the line in the file.
    int row = 1;
    try {
        const com::String line = reader->readLine();
        if (!line.equals(Header))
            refuse("Unknown postcode file header", "line.equals(\"Pcode,Locality,State,Comment,Category\")");
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not read postcode file");
        failure.add(" - Row: %d", row);
        throw;
    }
    while (!reader->atEnd()) {
        com::String line = reader->readLine();
        ++row;
        if (line.isEmpty())
            continue;
        try {
            com::String field;
            nextField(field, line);
            // Converted outside the inner try: a failure here has no postcode to report yet and
            // gets only the row.
            const int postcode = com::integerOf(field.cString());
            try {
                // The code entry holds 16 bits: a larger number must not wrap into another postcode.
                if (postcode < 0 || postcode > 9999)
                    throw e::Failure("Postcode out of range");
                com::String locality;
                nextField(locality, line);
                com::String s;
                nextField(s, line);
                com::State state;
                if (!state.setFromCode(s) || !state.isAustralian())
                    refuse("Unknown state", "state.setFromAbbreviation(s.asAscii())", &s);
                // The comment is read only to step over it to the category.
                nextField(field, line);  // Comment
                nextField(field, line);
                // Stays 0 when nothing matches. A row that ends early yields an empty category and
                // is refused the same way.
                uint8_t category = 0;
                for (const CategoryName& known : Categories)
                    if (field.equalsText(known.text))
                        category = known.value;
                if (category == 0)
                    throw e::Failure("Unknown postcode category");
                addCode(postcode, locality, state, category);
            } catch (com::Exception& failure) {
                failure.beginContext();
                failure.add("Could not read postcode");
                failure.add(" - Code: %04d", postcode);
                throw;
            }
        } catch (com::Exception& failure) {
            failure.beginContext();
            failure.add("Could not read postcode file");
            failure.add(" - Row: %d", row);
            throw;
        }
    }
}

// Cuts the first field off line and leaves in line what follows the comma. "3000,MELBOURNE" gives
// the field "3000" with end 4 and next 5, leaving "MELBOURNE". An exhausted line gives empty
// fields however often it is called, so a missing field and an empty one look alike to the caller.
void LocadexCompile::nextField(com::String& field, com::String& line)
{
    const char* s = line.cString();
    const int length = line.length();
    if (length == 0) {
        field.setText("");
        return;
    }
    int end = 0;
    int next = 0;
    // A quoted field may hold commas. For "A, B",VIC the closing quote is at 5, the field is the 4
    // characters from index 1, and next is 7, where VIC begins.
    if (s[0] == '"') {
        const char* close = static_cast<const char*>(std::memchr(s + 1, '"', size_t(length - 1)));
        if (!close)
            refuse("Quoted text does not end", "line.findFrom(1, '\"', at)");
        const int at = int(close - s);
        // Only a comma or the end of the line may follow the closing quote, so a doubled quote
        // inside a quoted field is refused rather than read as one quote.
        if (!(at + 1 == length || s[at + 1] == ','))
            refuse("Text after a closing quote", "s[at+1]==','");
        field.setSubstring(line, 1, at - 1);
        next = at + 2;
    } else {
        const char* comma = static_cast<const char*>(std::memchr(s, ',', size_t(length)));
        end = comma ? int(comma - s) : length;
        field.setLeft(line, end);
        next = end + 1;
    }
    // The line is replaced last, because s points into its text and the field is cut from it.
    com::String rest;
    if (next < length)
        rest.setFromIndex(line, next);
    else
        rest.setText("");
    line = rest;
}

// Adds one code per call, even for a repeated row, but shares one name among all codes with the
// same locality text.
void LocadexCompile::addCode(int32_t postcode, const com::String& locality, const com::State& state, uint8_t category)
{
    const std::string text(locality.text(), size_t(locality.length()));
    auto [found, made] = _names.try_emplace(text);
    LocadexCompileName& name = found->second;
    if (made)
        name.text = text;
    auto code = std::make_unique<LocadexCompileCode>();
    code->postcode = postcode;
    // Codes and suggestion records keep this address, so the container of names must not move its
    // elements when it grows.
    code->name = &name;
    code->state = state;
    code->category = category;
    _codes.push_back(std::move(code));
}

// Makes all 26 roots, used or not, so that a root's position is its letter minus 'A'. Each name is
// then recorded under the first letter of each of its words: "NOT AVAILABLE" goes to N with
// position 0 and to A with position 4. Words that do not begin with A to Z are passed over, and -1
// marks a record as not yet chosen as a suggestion.
void LocadexCompile::buildLetters()
{
    for (char c = 'A'; c <= 'Z'; ++c) {
        auto root = std::make_unique<LocadexCompileLetter>();
        root->character = c;
        _roots.push_back(std::move(root));
    }
    for (auto& [text, name] : _names)
        for (size_t at = 0; at < text.size(); ++at)
            if ((at == 0 || text[at - 1] == ' ') && text[at] >= 'A' && text[at] <= 'Z')
                _roots[size_t(text[at] - 'A')]->suggests.push_back({int32_t(at), &name, -1});
    for (auto& root : _roots)
        expand(*root, 1);
}

// Spreads a crowded letter's records over children by their next character. The depth is the
// number of characters already matched from the word's start: "NOT AVAILABLE" at position 4 and
// depth 1 looks at index 5 and goes to child V. Matching runs on through spaces into the following
// words.
void LocadexCompile::expand(LocadexCompileLetter& letter, int32_t depth)
{
    if (letter.suggests.size() <= ExpandAbove)
        return;
    for (const LocadexCompileSuggest& record : letter.suggests) {
        const std::string& text = record.name->text;
        const size_t at = size_t(record.position + depth);
        // A name that ends here goes to no child and stays on this letter only. This also ends the
        // recursion, since no record gets deeper than its text is long.
        if (at < text.size())
            childWith(letter.children, text[at]).suggests.push_back({record.position, record.name, -1});
    }
    // Recursing only after all records are handed out means each child's size is final when it is
    // tested against ExpandAbove.
    for (auto& child : letter.children)
        expand(*child, depth + 1);
}

// Fixes the place of each entry in the image and leaves the table sizes in the counters for
// write().
void LocadexCompile::number()
{
    for (auto& [text, name] : _names) {
        name.nameIndex = _nameCount++;
        name.characterIndex = _characterCount;
        // The extra 1 is for the terminating zero: "NOT AVAILABLE" has 13 characters and takes 14.
        _characterCount += int32_t(text.size()) + 1;
    }
    for (auto& code : _codes)
        code->index = _codeCount++;
    for (auto& [text, name] : _names) {
        // There is always a first code, because addCode makes a name only together with a code.
        name.codeFirst = name.codes.front()->index;
        name.codeCount = int32_t(name.codes.size());
        // Links the codes of one name. Codes 3, 7 and 12 give codeFirst 3 and the chain 7, 12, 0.
        // Zero can mean the end because a successor has a higher index than its predecessor, so
        // code 0 never follows another.
        for (size_t i = 0; i < name.codes.size(); ++i)
            name.codes[i]->codeNext = i + 1 < name.codes.size() ? name.codes[i + 1]->index : 0;
    }
    // The root group needs no stored range: it is numbered first and its size is fixed.
    int32_t unusedStart = 0, unusedCount = 0;
    numberLetters(_roots, unusedStart, unusedCount);
}

// Each sibling group takes consecutive indexes; then, letter by letter, the letter's suggestions are
// chosen and its children's group numbered, so the tree is laid out group by group, depth first.
void LocadexCompile::numberLetters(LocadexCompileLetters& list, int32_t& listStart, int32_t& listCount)
{
    listStart = _letterCount;
    listCount = int32_t(list.size());
    // The whole group is numbered before any descent, or the children's indexes would fall between
    // siblings. If the 26 roots take 0 to 25 and A has three children, these take 26 to 28, and
    // the first child's own group starts at 29, ahead of B's.
    for (auto& letter : list)
        letter->index = _letterCount++;
    for (auto& letter : list) {
        selectSuggestions(*letter);
        numberLetters(letter->children, letter->letterStart, letter->letterCount);
    }
}

// Picks the names offered for a letter, those that begin with the typed text first, then those
// where a later word does. With a limit of 16, 10 names of the first kind leave room for 6 of the
// second.
void LocadexCompile::selectSuggestions(LocadexCompileLetter& letter)
{
    int32_t limit = SuggestLimit;
    if (letter.index < RootLetterCount)
        limit = std::min(int32_t(letter.suggests.size()), RootSuggestLimit);
    std::vector<const LocadexCompileName*> selected;
    for (const bool wordsAfterTheFirst : {false, true})
        for (LocadexCompileSuggest& record : letter.suggests) {
            if (int32_t(selected.size()) >= limit)
                break;
            if ((record.position > 0) != wordsAfterTheFirst)
                continue;
            // A name can be recorded twice under one letter when two of its words start alike; it
            // is offered once, and the later record keeps -1.
            if (std::find(selected.begin(), selected.end(), record.name) != selected.end())
                continue;
            // The chosen records take consecutive indexes from _suggestCount, which moves on only
            // after the loops, so the letter needs just a start and a count.
            record.suggestionIndex = _suggestCount + int32_t(selected.size());
            selected.push_back(record.name);
        }
    letter.suggestStart = _suggestCount;
    letter.suggestCount = int32_t(selected.size());
    _suggestCount += letter.suggestCount;
}

// Fills an image of exactly the counted size. Entries are placed by their index, not by the order
// of the loops.
LocadexData* LocadexCompile::write(int64_t date)
{
    LocadexData* data = LocadexData::create(_characterCount, _codeCount, _letterCount, _nameCount, _suggestCount, date);
    LocadexCode* codes = data->mutableCodes();
    for (const auto& code : _codes) {
        LocadexCode& write = codes[code->index];
        write.nameIndex = code->name->nameIndex;
        // The number fits 16 bits because read() admits only 0 to 9999.
        write.postcode = uint16_t(code->postcode);
        write.state = uint8_t(code->state.value());
        write.category = code->category;
        write.codeNext = code->codeNext;
        COM_ASSERT(write.nameIndex >= 0);
        COM_ASSERT(write.codeNext >= 0);
    }
    LocadexName* names = data->mutableNames();
    char* characters = data->mutableCharacters();
    for (const auto& [text, name] : _names) {
        LocadexName& write = names[name.nameIndex];
        write.characterIndex = name.characterIndex;
        write.codeCount = name.codeCount;
        write.codeFirst = name.codeFirst;
        COM_ASSERT(write.characterIndex >= 0);
        COM_ASSERT(write.codeCount >= 1);
        COM_ASSERT(write.codeFirst >= 0);
        // Copies the terminating zero as well, which checkEntries looks for when an image is
        // loaded.
        std::memcpy(characters + name.characterIndex, text.c_str(), text.size() + 1);
    }
    LocadexLetter* letters = data->mutableLetters();
    LocadexSuggest* suggestions = data->mutableSuggestions();
    // Root list first, each letter before its children.
    auto writeLetters = [&](auto& self, const LocadexCompileLetters& list) -> void {
        // The lambda receives itself as an argument so that it can descend into the children.
        for (const auto& letter : list) {
            LocadexLetter& write = letters[letter->index];
            write.character = letter->character;
            write.suggestCount = letter->suggestCount;
            write.suggestStart = letter->suggestStart;
            write.letterCount = letter->letterCount;
            write.letterStart = letter->letterStart;
            COM_ASSERT(write.letterCount >= 0);
            COM_ASSERT(write.letterStart >= 0);
            COM_ASSERT(write.suggestCount >= 0);
            COM_ASSERT(write.suggestStart >= 0);
            // Records passed over in selectSuggestions still hold -1 and have no entry in the
            // image.
            for (const LocadexCompileSuggest& record : letter->suggests)
                if (record.suggestionIndex >= 0) {
                    LocadexSuggest& suggest = suggestions[record.suggestionIndex];
                    suggest.nameIndex = record.name->nameIndex;
                    COM_ASSERT(suggest.nameIndex >= 0);
                }
            self(self, letter->children);
        }
    };
    writeLetters(writeLetters, _roots);
    return data;
}

}  // namespace locadex
