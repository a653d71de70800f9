// The postcode listing store and the cursor that address entry uses on it.
//
// com::Locadex::Store gives read-only access to the five tables of the listing (LocadexData.h), with
// look-ups that test their index. It has two forms: com::Locadex::Library over the exports of the
// data library LocadexListing.so that ships beside the program (used in place, never copied), and
// com::Locadex::Memory over an image compiled from a CSV file or read from the cache file or the
// database. A store never changes its tables once it is filled.
//
// The process shares one store. It is made on the first Store::shared() (the data library when it is
// there, else the one-entry "NOT AVAILABLE" listing) and replaced with Store::setShared after the
// user imports a postcode file or signs in to a database that keeps a newer listing. The shared
// reference is read and replaced only under the application's lock, and shared() hands out a
// reference taken under that lock, so a replaced store lives on for as long as anyone still uses it.
//
// com::Locadex, the cursor, always stands on one name and one code of its store, which it retains.
// A cursor belongs to one thread at a time; stores may be read from any thread.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"
#include "io/filePath.h"
#include "platform/SharedLibrary.h"
#include "reference/LocadexData.h"
#include "values/comState.h"

namespace com {

class MemoryStream;
class Progress;
class Stream;

class Locadex : public Object {
public:
    class Store;
    class Library;
    class Memory;

    // A cursor over the shared store, on name 0 and its first code. A store without names makes
    // it fail with the failure of Store::name.
    Locadex();
    // The same over a given store.
    explicit Locadex(Store* store);
    void dealloc() override;

    // The current entries.
    const char* name() const;
    int postcode() const;
    State state() const;
    int category() const;
    bool hasSingleCode() const;
    int32_t nameIndex() const { return _nameIndex; }
    int32_t codeIndex() const { return _codeIndex; }
    Store* store() const { return _store; }

    // By code. A walk that finds nothing more answers false and leaves the cursor where it was.
    bool firstCode();
    bool nextCode();
    bool nextCodeOfName();
    // The cursor stays where it was when the index is outside the table.
    void setCodeIndex(int32_t index);
    // Stands on the first code of the postcode and answers true; else on the first larger postcode
    // (the last code when there is none) and answers false.
    bool findPostcode(int postcode);

    // By name.
    bool firstName();
    bool firstCodeOfName();
    void setNameIndex(int32_t index);
    // Stands on the name (strcmp, case-sensitive) and answers true; else on the first larger name
    // (name 0 for null, the last name when every name is smaller) and answers false.
    bool findName(const char* text);

    // Suggestions while the user types: the names the letter tree offers for the text's prefix that
    // contain the text, each with where it occurs first. The text must start with "A" to "Z".
    bool startSuggestions(const String& text, const char*& suggestion, int& matchStart, int& matchLength);
    bool nextSuggestion(const char*& suggestion, int& matchStart, int& matchLength);

private:
    int32_t _nameIndex = 0;
    int32_t _codeIndex = 0;
    Retained<Store> _store;
    String _searchText;
    int32_t _suggestionsLeft = 0;
    int32_t _nextSuggestion = 0;
};

class Locadex::Store : public Object {
public:
    // Look-ups; e::OutOfBounds naming "com::Locadex::Store::code()" and so on outside the table.
    const char* characterByName(int32_t nameIndex) const;
    const locadex::LocadexCode& code(int32_t index) const;
    const locadex::LocadexLetter& letter(int32_t index) const;
    const locadex::LocadexName& name(int32_t index) const;
    const locadex::LocadexSuggest& suggestionByIndex(int32_t index) const;

    int32_t codeCount() const { return _codeCount; }
    int32_t letterCount() const { return _letterCount; }
    int32_t nameCount() const { return _nameCount; }
    int32_t suggestionCount() const { return _suggestionCount; }
    const char* characters() const { return _characters; }
    const locadex::LocadexCode* codes() const { return _codes; }
    const locadex::LocadexLetter* letters() const { return _letters; }
    const locadex::LocadexName* names() const { return _names; }
    const locadex::LocadexSuggest* suggestions() const { return _suggestions; }

    // The Windows file time that dates the listing.
    virtual int64_t date() const = 0;

    // The process's store, made on first use; autoreleased (the caller's reference was taken under
    // the lock, so a setShared meanwhile cannot free it).
    static Store* shared();
    // Replaces the process's store (null clears it, so the next shared() makes it again).
    static void setShared(Store* store);

    void dealloc() override;

protected:
    Store() = default;

    const char* _characters = nullptr;
    const locadex::LocadexCode* _codes = nullptr;
    int32_t _codeCount = 0;
    const locadex::LocadexLetter* _letters = nullptr;
    int32_t _letterCount = 0;
    const locadex::LocadexName* _names = nullptr;
    int32_t _nameCount = 0;
    const locadex::LocadexSuggest* _suggestions = nullptr;
    int32_t _suggestionCount = 0;
};

// The listing inside the data library, which stays loaded while the store lives.
class Locadex::Library : public Store {
public:
    // The library's file name, as it lies beside the program.
    static constexpr const char* FileName = "LocadexListing.so";

    // The library beside the program (the program's folder, never the loader's search path), or the
    // empty listing (Memory::empty) when there is none; autoreleased.
    static Store* open();
    // The same for a library at a given path.
    static Store* open(const file::Path& path);
    // The library beside the program.
    static file::Path besideProgram();

    // Loads the library and binds its nine exports. False when there is no file; e::Win32 "Locadex
    // Listing.dll cannot be loaded!" when it cannot be loaded, "Cannot extract '<export>' from Locadex
    // Listing.dll!" for the first export it lacks.
    bool bind(const file::Path& path);

    // The date of the listing the library was built from (the build passes its file name).
    int64_t date() const override;
    void dealloc() override;

private:
    Library() = default;
    platform::SharedLibrary _module;
};

// A listing held in an image.
class Locadex::Memory : public Store {
public:
    // Each autoreleased; failures are those of the image's operations (LocadexData.h,
    // LocadexCompile.h).
    static Memory* fromCsv(const String& path, Progress* progress);
    static Memory* empty();
    static Memory* fromCacheFile(const file::Path& path);
    static Memory* fromStream(Stream* stream);
    static Memory* fromData(locadex::LocadexData* data);

    void saveToFile(const file::Path& path) const;
    MemoryStream* toStream() const;
    locadex::LocadexData* data() const { return _data; }

    // The date in the image's header.
    int64_t date() const override;
    void dealloc() override;

private:
    Memory() = default;
    Retained<locadex::LocadexData> _data;
};

}  // namespace com
