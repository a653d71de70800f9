// A classification: the schema's handle on one code list of the catalogue (Parts of the reference
// data), held by the Framework in the order of its name.
//
// A classification has a name, a code length and a title, copies the list's properties from the
// catalogue's "Classification" table (state split, archived codes, special codes, alternative
// descriptions, up to five folder levels, national codes, specific texts, a limiting national
// list), binds the catalogue tables, fields and cycles through which its codes are read, and
// answers look-ups, pick lists and suggestions. It is also a value type, "Classification of %s" (a
// kind of Classification), whose typeOfClassification gives it.
//
// The catalogue is the one the application keeps open (setCatalogue, before any classification is
// built); the bindings are plain pointers into it, valid while it stays open. Look-ups move the
// current records of the shared catalogue tables: a classification belongs to one thread at a time
// and nothing here locks.
//
// State filtering: for a list split by state, com::State n selects bit n of an entry's "state"
// number (1 New South Wales ... 8 Australian Capital Territory, 9 the national system); bit 0 marks
// a current code of a list with archived codes. A state above 31 selects no bit, so no split code
// applies to it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "containers/comAtom.h"
#include "containers/comContains.h"
#include "core/comException.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfObject.h"
#include "schema/PickList.h"
#include "values/comState.h"

namespace cat {
class Code;
class Cycle;
class Link;
class Number;
class Schema;
class String;
class Suggest;
class Table;
}  // namespace cat

namespace e {

// A classification built in code that the catalogue does not hold; start-up goes on without it.
class ClassificationNotInCatalogue : public com::Exception {
public:
    ClassificationNotInCatalogue();
    void describe(com::Retained<Trace>& list) const override;
};

}  // namespace e

namespace framework {

class Framework;

class ModelOfClassification : public ModelOfObject, public com::Contains<Framework, ModelOfClassification>::Item {
public:
    class ClassificationType : public com::DisableCopying, public FrameworkType {
    public:
        explicit ClassificationType(ModelOfClassification* classification)
            : FrameworkType(&frameworkType::classification), _classification(classification)
        {}
        bool typeOfClassification(ModelOfClassification*& classification) const override;
        com::String title() const override;

    private:
        ModelOfClassification* _classification;
    };

    // The catalogue table of one kind of entry with the fields and cycles bound on it; the fields
    // and cycles that a table lacks stay null.
    struct Entries {
        cat::Table* table = nullptr;
        cat::Code* code = nullptr;
        cat::String* description = nullptr;
        cat::Number* state = nullptr;
        cat::Code* national = nullptr;
        cat::String* specific = nullptr;
        cat::Cycle* byCode = nullptr;
        cat::Cycle* byDescription = nullptr;
        cat::Suggest* suggest = nullptr;
    };

    // One folder level: codes of this size group the longer codes that begin with them.
    class Folder {
    public:
        class Iterate;

        // Whether the code lies under a folder at every level down to this one.
        bool contains(com::String const& code) const;
        // When this level's current folder holds exactly one code (through every deeper level),
        // that code and its title, if it passes the state and archive mask.
        bool singleCode(com::String& code, com::String& title, com::State const& state) const;

        bool canSelect() const { return _canSelect; }
        ModelOfClassification* classification() const { return _classification; }
        int size() const { return _size; }
        com::Atom* name() const { return _name; }
        Entries const& entries() const { return _entries; }

    private:
        friend class ModelOfClassification;

        bool _canSelect = false;
        ModelOfClassification* _classification = nullptr;
        int _size = 0;
        com::Atom* _name = nullptr;
        Entries _entries;
    };

    // The codes of the code table for a state, current ones only for a list with archived codes.
    class CodeIterate : public com::DisableCopying {
    public:
        CodeIterate(ModelOfClassification* classification, com::State const& state);
        bool next(com::String& code, com::String& title);

    private:
        Entries const& _entries;
        unsigned _mask;
        bool _first = true;
    };

    // The special codes, current ones only for a list with archived codes.
    class SpecialIterate : public com::DisableCopying {
    public:
        explicit SpecialIterate(ModelOfClassification* classification);
        bool next(com::String& code, com::String& title);

    private:
        ModelOfClassification* _classification;
        bool _first = true;
    };

    static constexpr int maximumFolders = 5;

    // Both out of line: unlinking from the Framework's list needs the whole Framework.
    explicit ModelOfClassification(FrameworkSource* source);
    ~ModelOfClassification() override;

    // The catalogue that classifications bind to: the one the application keeps open.
    static void setCatalogue(cat::Schema* catalogue);
    static cat::Schema* catalogue();
    // Binds the shared "Classification" and "ClassificationFolder" tables; "Cannot initialize
    // classifications" is added to a failure.
    static void bindCatalogue();

    // Reads the "classification" element (fromSource) or takes the name and length set in code,
    // finds the list in the catalogue, copies its properties and folders and binds its tables.
    // Faults of the file are reported (failed); a list built in code that the catalogue lacks
    // throws e::ClassificationNotInCatalogue; a failing binding throws the catalogue's failure.
    com::Success* build(Framework* framework, bool fromSource);
    // The limiting national classification and the "%sLimit" table, once every classification
    // exists.
    void bindNationalLimit(Framework* framework);

    // Byte order of the names, a null name first: the order of the Framework's list.
    int compare(ModelOfClassification const* other) const { return com::Atom::compare(_name, other->_name); }

    // Look-ups of a code for a state; archived codes are found, so stored values keep their titles.
    bool findTitle(com::String const& code, com::String& title, com::State const& state) const;
    bool findNational(com::String const& code, com::String& national, com::State const& state) const;
    bool findSpecific(com::String const& code, com::String& specific, com::State const& state) const;
    // The one code whose description is the title, ignoring case; false when none or (in the base
    // table) several.
    bool findCodeByTitle(com::String const& title, com::String& code, com::State const& state) const;
    // The first current code that a national code allows (an empty national code: the first current
    // code, when the national list has no codes for the state).
    bool defaultCodeForNational(com::String& code, com::String const& national, com::State const& state) const;
    // No entry applies to the state.
    bool isEmpty(com::State const& state) const;
    Folder const& folder(int indexOfFolder) const;

    // The pick lists and suggestions of entry fields.
    bool isShort() const;
    void fillOptions(OptionList& options, bool withNone, com::String const& current, com::State const& state,
                     bool withSpecials) const;
    void fillNationalOptions(OptionList& options, bool withNone, com::String const& current,
                             com::String const& national, com::State const& state) const;
    // The code whose description is the typed text, ignoring case; the current code wins among
    // several of one description.
    bool findCodeForText(com::String const& text, com::String& code, com::State const& state) const;
    // Up to ten: descriptions holding the typed words, then codes beginning with the typed text.
    void suggest(com::String const& text, SuggestionList& suggestions, com::String const& current,
                 com::State const& state) const;

    com::Atom* name() const { return _name; }
    void setName(com::Atom* name) { _name = name; }
    int codeLength() const { return _codeLength; }
    void setCodeLength(int length) { _codeLength = length; }
    com::String const& title() const { return _title; }
    void setTitle(com::String const& title) { _title = title; }
    bool hasArchive() const { return _hasArchive; }
    bool hasDescription() const { return _hasDescription; }
    bool hasNational() const { return _hasNational; }
    com::Atom* hasNationalLimit() const { return _hasNationalLimit; }
    ModelOfClassification* nationalLimit() const { return _nationalLimit; }
    bool hasSpecial() const { return _hasSpecial; }
    bool hasSpecific() const { return _hasSpecific; }
    bool hasState() const { return _hasState; }
    bool canSelectFolder() const { return _canSelectFolder; }
    int numberOfFolders() const { return _numberOfFolders; }
    FrameworkType const& type() const { return _type; }

private:
    com::Success* readElement(Framework* framework);
    void bindEntries(Entries& entries, char const* tableName, bool specific, char const* byCode, bool listCycles) const;
    // The state's bit, tested only for a list split by state; 0 when the state selects none.
    unsigned stateBit(com::State const& state) const;
    bool applies(Entries const& entries, unsigned bit) const;
    bool isCurrent(Entries const& entries) const;
    // The base table when the list has one, else the code table.
    Entries const& listed() const { return _hasBase ? _base : _code; }
    // Stands the code table on the first record of the code that applies to the state bit, as a walk
    // of "byCode" that stops there would; without one the table stands on no record.
    // The index of every code, whatever folder it stands in, for standOnCode: made at the first
    // look-up. It walks the folder tables, so a look-up makes it before it stands on its folders.
    void indexCodes() const;
    void indexCodesFrom(int level) const;
    bool standOnCode(com::String const& code, unsigned bit) const;
    template <class Field>
    bool lookUp(com::String const& code, com::String& answer, com::State const& state, Field* Entries::*field) const;
    void appendCurrent(OptionList& options, com::String const& current) const;

    ClassificationType _type;
    com::Atom* _name = nullptr;
    int _codeLength = 0;
    com::String _title;
    bool _hasArchive = false;
    bool _hasDescription = false;
    bool _hasNational = false;
    com::Atom* _hasNationalLimit = nullptr;
    ModelOfClassification* _nationalLimit = nullptr;
    bool _hasSpecial = false;
    bool _hasSpecific = false;
    bool _hasState = false;
    bool _canSelectFolder = false;
    int _numberOfFolders = 0;
    Folder _folders[maximumFolders];
    bool _hasBase = false;
    Entries _base;
    Entries _code;
    Entries _description;
    Entries _special;
    cat::Table* _limit = nullptr;
    cat::Link* _limitCode = nullptr;
    cat::Cycle* _limitByCode = nullptr;
    // The code records' addresses in "byCode" order, sorted by code (equal codes keep that order).
    // Look-ups by code are the most frequent use of a list, and a walk of the cycle costs a step a
    // code; the index is made at the first one and made again after each build.
    mutable std::vector<std::pair<std::string, uint32_t>> _codeIndex;
    mutable bool _hasCodeIndex = false;
};

class ModelOfClassification::Folder::Iterate : public com::DisableCopying {
public:
    explicit Iterate(Folder const& folder) : _folder(folder) {}
    bool next(com::String& code, com::String& title);

private:
    Folder const& _folder;
    bool _first = true;
};

}  // namespace framework
