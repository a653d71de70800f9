/*
 * Serves a listing of names, postcodes and suggestions to cursors that each hold a position in it.
 * The tables come either from a library module beside the program or from compiled data in memory;
 * both fill the same pointers and counts in a Store, so the lookups work alike on either. A cursor
 * keeps one name index and one code index, and its moves keep the two in step. The store that
 * cursors use by default is opened on first demand, kept in a global and guarded by the
 * application's lock.
 */
#include "reference/comLocadex.h"

#include <cstring>
#include <string>

#include "core/comCritical.h"
#include "core/comException.h"
#include "io/comMemoryStream.h"
#include "platform/Win32Error.h"
#include "reference/LocadexCompile.h"
#include "system/comApplication.h"

namespace com {

namespace {

// The shared store's reference (one retain), guarded by the application's lock.
Locadex::Store* sharedStore = nullptr;

// Until an Application exists, a lock of this function's own stands in, so the shared store can
// already be asked for then.
Critical& applicationLock()
{
    static Critical beforeTheApplication;
    Application* application = Application::singleton();
    return application ? application->critical() : beforeTheApplication;
}

// The listing the library is built from; its name carries its date.
#ifdef VANTO_LOCADEX_LISTING
constexpr const char* LibraryListing = VANTO_LOCADEX_LISTING;
#else
constexpr const char* LibraryListing = "";
#endif
// The date of the listing that first shipped, for a library whose listing is not named.
constexpr int64_t FirstShippedListing = 0x01CEB01430824000;

}  // namespace

// Locadex::Store --------------------------------------------------------------------------------

const char* Locadex::Store::characterByName(int32_t nameIndex) const
{
    // characterIndex is an offset into one block of characters that the names share; the result
    // points into that block and lasts only as long as the store's tables.
    return _characters +
        locadex::entryAt(_names, _nameCount, nameIndex, "com::Locadex::Store::characterByName()").characterIndex;
}

const locadex::LocadexCode& Locadex::Store::code(int32_t index) const
{
    return locadex::entryAt(_codes, _codeCount, index, "com::Locadex::Store::code()");
}

const locadex::LocadexLetter& Locadex::Store::letter(int32_t index) const
{
    return locadex::entryAt(_letters, _letterCount, index, "com::Locadex::Store::letter()");
}

const locadex::LocadexName& Locadex::Store::name(int32_t index) const
{
    return locadex::entryAt(_names, _nameCount, index, "com::Locadex::Store::name()");
}

const locadex::LocadexSuggest& Locadex::Store::suggestionByIndex(int32_t index) const
{
    return locadex::entryAt(_suggestions, _suggestionCount, index, "com::Locadex::Store::suggestionByIndex()");
}

// Opening happens under the lock, so two threads asking first get the same store. If open()
// throws, the global stays null and the next call tries again.
Locadex::Store* Locadex::Store::shared()
{
    Critical::Enter enter(applicationLock());
    if (!sharedStore)
        sharedStore = com::retain(Library::open());
    // The caller gets a reference of its own, taken before the lock is left, so a setShared() on
    // another thread does not free the store under it.
    return com::autorelease(com::retain(sharedStore));
}

void Locadex::Store::setShared(Store* store)
{
    Store* old;
    {
        Critical::Enter enter(applicationLock());
        old = sharedStore;
        sharedStore = com::retain(store);
    }
    // Released outside the lock, because the last release runs dealloc(), which enters the same
    // lock and may unload a module.
    com::release(old);
}

void Locadex::Store::dealloc()
{
    {
        Critical::Enter enter(applicationLock());
        // If the dying store is still the shared one, the global is cleared so that shared() opens
        // another instead of handing out a dead pointer.
        if (sharedStore == this)
            sharedStore = nullptr;
    }
    Object::dealloc();
}

// Locadex::Library ------------------------------------------------------------------------------

file::Path Locadex::Library::besideProgram()
{
    file::Path path;
    path.executableFolder();
    path.appendName(FileName);
    return path;
}

Locadex::Store* Locadex::Library::open() { return open(besideProgram()); }

Locadex::Store* Locadex::Library::open(const file::Path& path)
{
    Retained<Library> library;
    library.adopt(new Library());
    // A module that is not there gives an empty listing, so callers still get a store; one that is
    // there but cannot be loaded or lacks an export makes bind() throw. The unbound library is
    // released on the way out, and when shared() is the caller its dealloc() enters the
    // application's lock again on the same thread, so that lock has to allow re-entry.
    if (!library->bind(path))
        return Memory::empty();
    return com::autorelease(library.take());
}

bool Locadex::Library::bind(const file::Path& path)
{
    std::string error;
    switch (_module.open(path.native(), error)) {
    case platform::SharedLibrary::Outcome::Missing: return false;
    case platform::SharedLibrary::Outcome::Failed: {
        e::Win32 failure(platform::win32::BadExeFormat, String("Locadex Listing.dll cannot be loaded!"));
        failure.add(" - Library: %s", path.cString());
        failure.add(" - Loader: %s", error.c_str());
        throw failure;
    }
    case platform::SharedLibrary::Outcome::Loaded: break;
    }
    // The nine exports in the order they are looked up; the first one missing is reported.
    auto symbol = [this](const char* name, const char* missing) {
        const void* address = _module.symbol(name);
        if (!address) {
            // The module is closed before the throw, and the table pointers are set only after the
            // last lookup, so a failed bind leaves nothing pointing into it.
            _module.close();
            throw e::Win32(platform::win32::ProcNotFound, String(missing));
        }
        return address;
    };
    auto count = [&](const char* name, const char* missing) {
        int32_t value;
        std::memcpy(&value, symbol(name, missing), sizeof value);
        return value;
    };
    const void* letters = symbol("locadexLetter", "Cannot extract 'locadexLetter' from Locadex Listing.dll!");
    const int32_t letterCount =
        count("locadexLetterCount", "Cannot extract 'locadexLetterCount' from Locadex Listing.dll!");
    const void* names = symbol("locadexName", "Cannot extract 'locadexName' from Locadex Listing.dll!");
    const int32_t nameCount = count("locadexNameCount", "Cannot extract 'locadexNameCount' from Locadex Listing.dll!");
    const void* characters = symbol("locadexString", "Cannot extract 'locadexString' from Locadex Listing.dll!");
    const void* codes = symbol("locadexSuburb", "Cannot extract 'locadexSuburb' from Locadex Listing.dll!");
    const int32_t codeCount =
        count("locadexSuburbCount", "Cannot extract 'locadexSuburbCount' from Locadex Listing.dll!");
    const void* suggestions =
        symbol("locadexSuggestion", "Cannot extract 'locadexSuggestion' from Locadex Listing.dll!");
    const int32_t suggestionCount =
        count("locadexSuggestionCount", "Cannot extract 'locadexSuggestionCount' from Locadex Listing.dll!");
    _letters = static_cast<const locadex::LocadexLetter*>(letters);
    _letterCount = letterCount;
    _names = static_cast<const locadex::LocadexName*>(names);
    _nameCount = nameCount;
    _characters = static_cast<const char*>(characters);
    _codes = static_cast<const locadex::LocadexCode*>(codes);
    _codeCount = codeCount;
    _suggestions = static_cast<const locadex::LocadexSuggest*>(suggestions);
    _suggestionCount = suggestionCount;
    return true;
}

int64_t Locadex::Library::date() const
{
    int64_t date = FirstShippedListing;
    locadex::LocadexCompile::dateOfFileName(LibraryListing, date);
    return date;
}

void Locadex::Library::dealloc()
{
    // The tables live in the module: nothing may point into it once it is gone.
    _letters = nullptr;
    _names = nullptr;
    _characters = nullptr;
    _codes = nullptr;
    _suggestions = nullptr;
    _letterCount = _nameCount = _codeCount = _suggestionCount = 0;
    _module.close();
    Store::dealloc();
}

// Locadex::Memory -------------------------------------------------------------------------------

Locadex::Memory* Locadex::Memory::fromData(locadex::LocadexData* data)
{
    Object::assertValid(data, "data", __FILE__, __LINE__);
    Retained<Memory> memory;
    memory.adopt(new Memory());
    // The table pointers below lead into data, so _data has to hold it for as long as the store
    // lives.
    memory->_data = data;
    memory->_characters = data->characters();
    memory->_codes = data->codes();
    memory->_codeCount = data->codeCount();
    memory->_letters = data->letters();
    memory->_letterCount = data->letterCount();
    memory->_names = data->names();
    memory->_nameCount = data->nameCount();
    memory->_suggestions = data->suggestions();
    memory->_suggestionCount = data->suggestCount();
    return com::autorelease(memory.take());
}

Locadex::Memory* Locadex::Memory::fromCsv(const String& path, Progress* progress)
{
    return fromData(locadex::LocadexCompile::compileFile(path, progress));
}

Locadex::Memory* Locadex::Memory::empty() { return fromData(locadex::LocadexCompile::compileEmpty()); }

Locadex::Memory* Locadex::Memory::fromCacheFile(const file::Path& path)
{
    return fromData(locadex::LocadexData::readCacheFile(path));
}

Locadex::Memory* Locadex::Memory::fromStream(Stream* stream) { return fromData(locadex::LocadexData::read(stream)); }

void Locadex::Memory::saveToFile(const file::Path& path) const { _data->writeCacheFile(path); }

MemoryStream* Locadex::Memory::toStream() const { return _data->stream(); }

int64_t Locadex::Memory::date() const { return _data->date(); }

void Locadex::Memory::dealloc()
{
    _data.clear();
    Store::dealloc();
}

// Locadex (the cursor) --------------------------------------------------------------------------

Locadex::Locadex() : Locadex(Store::shared()) {}

Locadex::Locadex(Store* store) : _store(store)
{
    Object::assertValid(store, "store", __FILE__, __LINE__);
    // Reads name 0 at once, so a store has to hold at least one name before a cursor can be made
    // on it.
    _codeIndex = _store->name(0).codeFirst;
}

void Locadex::dealloc()
{
    _store.clear();
    Object::dealloc();
}

const char* Locadex::name() const { return _store->characterByName(_nameIndex); }

int Locadex::postcode() const { return int16_t(_store->code(_codeIndex).postcode); }

State Locadex::state() const { return State(_store->code(_codeIndex).state); }

int Locadex::category() const { return _store->code(_codeIndex).category; }

bool Locadex::hasSingleCode() const { return _store->name(_nameIndex).codeCount == 1; }

bool Locadex::firstCode()
{
    const int32_t nameIndex = _store->code(0).nameIndex;
    _codeIndex = 0;
    _nameIndex = nameIndex;
    return true;
}

bool Locadex::nextCode()
{
    if (_codeIndex + 1 >= _store->codeCount())
        return false;
    setCodeIndex(_codeIndex + 1);
    return true;
}

bool Locadex::nextCodeOfName()
{
    // A codeNext of 0 ends the chain, so code 0 can start one but never follow in it.
    const int32_t next = _store->code(_codeIndex).codeNext;
    if (next == 0)
        return false;
    setCodeIndex(next);
    return true;
}

void Locadex::setCodeIndex(int32_t index)
{
    // The lookup comes first, so if it throws neither index has moved; the exception goes on with
    // this method's name added.
    try {
        _nameIndex = _store->code(index).nameIndex;
        _codeIndex = index;
    } catch (Exception& failure) {
        failure.beginContext();
        failure.add("In com::Locadex::setCodeIndex()");
        throw;
    }
}

// The listing's codes stand by postcode and its names in byte order (the compiler sorts both), so
// the first entry at or after the one asked for is found by halving.
bool Locadex::findPostcode(int postcode)
{
    const int32_t count = _store->codeCount();
    int32_t low = 0;
    int32_t high = count;
    // Codes before low are smaller than the postcode, those from high on are not. With 800, 2000,
    // 2000, 6000 and 2000 asked for, the middles are 2, 1 and 0, and the search ends on index 1,
    // the first of the equal pair.
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        if (_store->code(middle).postcode < postcode)
            low = middle + 1;
        else
            high = middle;
    }
    // The cursor moves even without an exact match: to the next higher postcode, or to the last
    // code if there is none.
    if (low < count) {
        setCodeIndex(low);
        return _store->code(low).postcode == postcode;
    }
    setCodeIndex(count - 1);
    return false;
}

void Locadex::setNameIndex(int32_t index)
{
    try {
        _codeIndex = _store->name(index).codeFirst;
        _nameIndex = index;
    } catch (Exception& failure) {
        failure.beginContext();
        failure.add("In com::Locadex::setNameIndex()");
        throw;
    }
}

bool Locadex::firstName()
{
    setNameIndex(0);
    return true;
}

bool Locadex::firstCodeOfName()
{
    _codeIndex = _store->name(_nameIndex).codeFirst;
    return true;
}

// Finds the first name not below the text in strcmp order, so letter case counts. Returns true
// only on an exact match; otherwise the cursor still moves, to the next name in order, to the last
// name if there is none, or to name 0 for null.
bool Locadex::findName(const char* text)
{
    if (!text) {
        setNameIndex(0);
        return false;
    }
    const int32_t count = _store->nameCount();
    int32_t low = 0;
    int32_t high = count;
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        if (std::strcmp(_store->characterByName(middle), text) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    if (low < count) {
        setNameIndex(low);
        return std::strcmp(_store->characterByName(low), text) == 0;
    }
    setNameIndex(count - 1);
    return false;
}

// The letter tree narrows the candidates to those under the typed prefix; the substring test then
// confirms each, since a letter's suggestions also hold names in which the prefix begins a later word.
bool Locadex::startSuggestions(const String& text, const char*& suggestion, int& matchStart, int& matchLength)
{
    _suggestionsLeft = 0;
    _searchText = text;
    const char* typed = _searchText.cString();
    // Only a capital letter can start a search, since the first 26 letter entries are taken to be
    // the roots for A to Z: P leads to entry 15.
    if (!typed || typed[0] < 'A' || typed[0] > 'Z')
        return false;
    int32_t current = typed[0] - 'A';
    int position = 1;
    for (;;) {
        const locadex::LocadexLetter& letter = _store->letter(current);
        // Each step down replaces the range with that of the letter reached. A typed letter
        // without a child ends the walk and leaves the candidates of the prefix matched so far,
        // which nextSuggestion() then tests against the full text.
        _nextSuggestion = letter.suggestStart;
        _suggestionsLeft = letter.suggestCount;
        if (letter.letterCount == 0 || typed[position] == 0)
            break;
        int32_t child = -1;
        for (int32_t i = 0; i < letter.letterCount && child < 0; ++i)
            if (_store->letter(letter.letterStart + i).character == typed[position])
                child = letter.letterStart + i;
        if (child < 0)
            break;
        current = child;
        ++position;
    }
    return nextSuggestion(suggestion, matchStart, matchLength);
}

bool Locadex::nextSuggestion(const char*& suggestion, int& matchStart, int& matchLength)
{
    while (_suggestionsLeft > 0) {
        const int32_t nameIndex = _store->suggestionByIndex(_nextSuggestion).nameIndex;
        // The cursor follows each candidate, also those that the test below turns down; after a
        // false return it stands on the last one tried, if there was one.
        setNameIndex(nameIndex);
        ++_nextSuggestion;
        --_suggestionsLeft;
        suggestion = _store->characterByName(nameIndex);
        if (const char* found = std::strstr(suggestion, _searchText.cString())) {
            // A byte offset into the name: PERTH in NORTH PERTH gives a start of 6 and a length of
            // 5.
            matchStart = int(found - suggestion);
            matchLength = _searchText.length();
            return true;
        }
    }
    return false;
}

}  // namespace com
