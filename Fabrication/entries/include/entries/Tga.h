// The national training register ("Tga") as the catalogue carries it: qualifications, skill sets,
// accredited courses, units, accredited modules, training packages and training organisations, with
// the code tables their records point to.
//
// Binding. Each kind's `define` looks its tables, fields, cycles and suggest up once, by name, in
// the opened catalogue; a kind that fails to bind stays unbound and says which kind in a line
// "Cannot initialize ... catalogue" after the catalogue's own lines. Every table, field and cycle
// the kind reads is looked up then, so a catalogue that lacks one fails the binding instead of
// leaving a null handle for a later read. Binding also indexes each kind's identifiers, so that
// `find` is one look-up instead of a walk of the whole register.
//
// Records. A record object (TgaQualification, TgaUnit, ...) is counted and created autoreleased; it
// keeps a copy of the last register record loaded into it. Cursors (search and supersedes) are
// stack objects.
//
// Threads. A catalogue table has one current record, which every read moves. The register is
// therefore used under one process-wide lock (TgaLock, recursive): each find, load and moveTo holds
// it for its own length, and each cursor holds it from construction to destruction, so that a
// worker's walk and the GUI thread's finds never move each other's record. A cursor also puts its
// table back on its own record before every step, so that a find on the same thread between two
// steps does not derail it. A thread that holds a cursor must not wait for another thread that
// reads the register.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "core/comObject.h"
#include "core/comString.h"
#include "reference/catCycle.h"
#include "reference/catField.h"
#include "reference/catSchema.h"
#include "reference/catTable.h"

namespace fabrication {

// Holds the register lock for its lifetime.
class TgaLock : public com::DisableCopying {
public:
    TgaLock();
    ~TgaLock() override;

private:
    std::unique_lock<std::recursive_mutex> _lock;
};

// The register's public site, as settings: its display name (marker texts) and the base address of
// its details pages.
struct TgaSite {
    static com::String displayName();
    static void setDisplayName(const com::String& name);
    static com::String address();
    static void setAddress(const com::String& address);
};

// The address of a details page: the site's address, the path, the identifier percent-encoded
// (every byte but letters, digits and "-._~"), so that no identifier can change the address.
com::String tgaTrainingDetailsAddress(const com::String& identifier);
com::String tgaOrganisationDetailsAddress(const com::String& identifier);
// Open the page with the desktop's handler, without a shell.
void openTgaTrainingDetails(const com::String& identifier);
void openTgaOrganisationDetails(const com::String& identifier);

// The binding of one register code table.
class TgaCodeCatalogue : public com::DisableCopying {
public:
    // Binds a code table looked up by fixed code.
    void define(cat::Schema* schema, const char* tableName);
    // Binds the record table's link field, then the code table.
    void defineLinked(cat::Schema* schema, cat::Table* recordTable, const char* linkFieldName, const char* tableName);
    void clear();
    // The code table's cycle "byCode", looked up on first use.
    cat::Cycle* codeCycle();

    cat::Link* link = nullptr;
    cat::Table* table = nullptr;
    cat::Code* codeField = nullptr;
    cat::String* descriptionField = nullptr;
    cat::Cycle* byCode = nullptr;
};

// A register code with its text.
class TgaCode : public com::DisableCopying {
public:
    // Follows the catalogue's link from the record table's current record; empty when it cannot.
    void load(TgaCodeCatalogue& catalogue);
    // The given code, with the description of the first record of that code (empty when none).
    void lookup(TgaCodeCatalogue& catalogue, const char* code);
    void clear();

    com::String code;
    com::String description;
};

class TgaTrainingPackage : public com::DisableCopying {
public:
    static void define(cat::Schema* schema);
    // Positions the TrainingPackage table on the package; false when the register lacks it.
    static bool find(const com::String& packageIdentifier);
    // The TrainingPackage table's current record, read.
    static com::String currentIdentifier();
    static com::String currentName();
    static cat::Table* table();
    static cat::Cycle* byName();
    static cat::Cycle* byIdentifier();
    static cat::Suggest* suggest();

    // Every package, by name (order 1) or by identifier.
    class Iterate : public com::DisableCopying {
    public:
        explicit Iterate(int order);
        ~Iterate() override;
        bool next(TgaTrainingPackage& package);

    private:
        TgaLock _lock;
        cat::Cycle* _cycle;
        uint32_t _at = 0;
        uint32_t _steps = 0;
    };

    com::String code;
    com::String name;
};

// Organisation names, ordered ignoring case; names that differ only in case are one.
struct TgaLessIgnoringCase {
    bool operator()(const com::String& a, const com::String& b) const { return a.compareToIgnoringCase(b) < 0; }
};
using TgaAliases = std::set<com::String, TgaLessIgnoringCase>;

// One register record.
class TgaObject : public com::Object {
public:
    virtual bool isVet() const { return false; }

    std::unique_ptr<TgaAliases> aliases;  // training organisations only
    TgaCode anzsco;
    TgaCode asco;
    TgaCode fieldOfEducation;
    com::String identifier;
    bool changed = false;  // set by find: nothing found, or another record than before
    TgaCode levelOfEducation;
    com::String name;
    int32_t nominalHours = 0;
    bool hasNominalHours = false;
    TgaCode recognition;
    bool superseded = false;
    TgaTrainingPackage trainingPackage;
    TgaCode type;
};

// The search cursors' common walk: a cycle of the record table (or, for units in a package, the
// package's unit rows followed to their units), filtered by identifier prefix and name fragment,
// both ignoring case.
class TgaSearch : public com::DisableCopying {
public:
    // A kind's binding (defined with the record classes).
    struct Kind;

    ~TgaSearch() override;
    bool next(com::String& identifier, com::String& name);

protected:
    TgaSearch(Kind& kind, const com::String& packageIdentifier, const com::String& identifierPrefix,
              const com::String& nameFragment, int order, int excludeSuperseded);

private:
    bool step();

    TgaLock _lock;
    Kind& _kind;
    cat::Cycle* _cycle = nullptr;
    uint32_t _steps = 0;
    uint32_t _owner = 0;  // the package record, for a walk inside a package
    uint32_t _at = 0;  // the cycle's record of the last step
    bool _first = true;
    bool _viaUnitRows = false;
    com::String _identifierPrefix;
    com::String _nameFragment;
    bool _excludeSuperseded;
};

// The supersedes walk of the current record of a kind.
class TgaSupersedesWalk : public com::DisableCopying {
public:
    struct Binding;

    ~TgaSupersedesWalk() override;

protected:
    explicit TgaSupersedesWalk(Binding& binding);
    bool step(com::String& identifier, bool* equivalent);

private:
    TgaLock _lock;
    Binding& _binding;
    uint32_t _owner = 0;
    uint32_t _at = 0;
    uint32_t _steps = 0;
    bool _first = true;
};

// The record classes. Each: define (binding), create, find, moveTo and, but organisations,
// currentRecord.
#define VANTO_TGA_RECORD_COMMON(Class)                                                                                 \
public:                                                                                                                \
    static void define(cat::Schema* schema);                                                                           \
    static Class* create();                                                                                            \
    bool find(const com::String& wanted);                                                                              \
    bool moveTo(cat::Record* record);                                                                                  \
    static cat::Record* currentRecord();

class TgaAccreditedCourse : public TgaObject {
    VANTO_TGA_RECORD_COMMON(TgaAccreditedCourse)

    class Iterate : public TgaSearch {
    public:
        Iterate(const com::String& identifierPrefix, const com::String& nameFragment, int order);
    };
};

class TgaAccreditedModule : public TgaObject {
    VANTO_TGA_RECORD_COMMON(TgaAccreditedModule)

    class Iterate : public TgaSearch {
    public:
        Iterate(const com::String& identifierPrefix, const com::String& nameFragment, int order);
    };
};

class TgaQualification;
class TgaSkillSet;
class TgaUnit;

// The search cursor of a kind whose records belong to training packages (an empty package
// identifier searches them all).
template <class Kind>
class TgaPackageSearch : public TgaSearch {
public:
    TgaPackageSearch(const com::String& packageIdentifier, const com::String& identifierPrefix,
                     const com::String& nameFragment, int order, int excludeSuperseded);
};

// The supersedes walk of a kind's current record. The static pair saves and restores the walk's
// position, so that a caller can walk the chain recursively. Only units say whether the superseded
// record is equivalent (false for the other kinds).
template <class Kind>
class TgaSupersedes : public TgaSupersedesWalk {
public:
    TgaSupersedes();
    bool next(com::String& identifier) { return step(identifier, nullptr); }
    bool next(com::String& identifier, bool& equivalent) { return step(identifier, &equivalent); }
    static cat::Record* currentRecord();
    static bool moveTo(cat::Record* record);
};

class TgaQualification : public TgaObject {
    VANTO_TGA_RECORD_COMMON(TgaQualification)
    bool isVet() const override { return true; }

    using Iterate = TgaPackageSearch<TgaQualification>;
    using Supersedes = TgaSupersedes<TgaQualification>;
};

class TgaSkillSet : public TgaObject {
    VANTO_TGA_RECORD_COMMON(TgaSkillSet)
    bool isVet() const override { return true; }

    using Iterate = TgaPackageSearch<TgaSkillSet>;
    using Supersedes = TgaSupersedes<TgaSkillSet>;
};

class TgaUnit : public TgaObject {
    VANTO_TGA_RECORD_COMMON(TgaUnit)
    bool isVet() const override { return true; }

    using Iterate = TgaPackageSearch<TgaUnit>;
    using Supersedes = TgaSupersedes<TgaUnit>;
};

// Made once, in the register's source.
extern template class TgaPackageSearch<TgaQualification>;
extern template class TgaPackageSearch<TgaSkillSet>;
extern template class TgaPackageSearch<TgaUnit>;
extern template class TgaSupersedes<TgaQualification>;
extern template class TgaSupersedes<TgaSkillSet>;
extern template class TgaSupersedes<TgaUnit>;

class TgaTrainingOrganisation : public TgaObject {
    VANTO_TGA_RECORD_COMMON(TgaTrainingOrganisation)
};

#undef VANTO_TGA_RECORD_COMMON

// Binds the seven kinds in the start-up order.
void defineTrainingRegister(cat::Schema* schema);
// Forgets every binding, for a catalogue that was closed and replaced.
void undefineTrainingRegister();

}  // namespace fabrication
