// The training register records of the catalogue: binding, finding, loading and the cursors.

#include "entries/Tga.h"

#include <type_traits>
#include <unordered_map>

#include "core/comException.h"
#include "platform/ProcessStart.h"

namespace fabrication {

namespace {

// Every TgaLock holds this one mutex. It is recursive so that a thread already holding a TgaLock
// can call find, moveTo or define, each of which takes another. Cursor steps take no lock of their
// own, so a caller that shares the register between threads needs to hold a TgaLock across the
// whole walk.
std::recursive_mutex& registerMutex()
{
    // A function-local static is built on the first call, under the language's own guard, so it is
    // ready even when another static object's constructor asks for it first.
    static std::recursive_mutex mutex;
    return mutex;
}

// Kept apart from the register's mutex, so reading or changing a site setting never waits for a
// register walk to finish.
std::mutex& siteMutex()
{
    static std::mutex mutex;
    return mutex;
}

com::String& siteName()
{
    static com::String name("training.gov.au");
    return name;
}

com::String& siteAddress()
{
    static com::String address("https://training.gov.au");
    return address;
}

// Adds the kind's line to a failure of its binding and passes it on.
template <class Bind>
void bindWithContext(const char* kindName, Bind bind)
{
    // The same exception object travels on through the bare throw, so its type and the lines
    // already added to it survive. Anything that is not a com::Exception passes through without
    // the extra line.
    try {
        bind();
    } catch (com::Exception& failure) {
        // The context is begun only once. A failure that was already given one further down just
        // gains another line.
        if (!failure.isInContext())
            failure.beginContext();
        failure.add("Cannot initialize %s catalogue", kindName);
        throw;
    }
}

// Follows a link from its table's current record, wherever the catalogue lets it land.
bool follow(cat::Link* link)
{
    cat::Table* landed = nullptr;
    return link->follow(landed);
}

// Turns the table's current record into an address that can be kept while the table moves
// elsewhere. The result 0 means that there is no current record, and the walks below test for it
// as such.
uint32_t addressOfCurrent(cat::Table* table)
{
    return table->current() ? table->schema()->addressOf(table->current()) : 0;
}

// One step of a cycle walk that stands on its own record: the table is put back on the record of
// the walk's last step first, since anything else may have moved it since. A walk longer than the
// file has records has gone round a loop.
bool stepCycle(cat::Cycle* cycle, bool& first, uint32_t& at, uint32_t& steps)
{
    // The count rises on every call, including the one that finds the end. With a maximumChain of
    // 1000, calls 1 to 1000 go ahead and call 1001 throws.
    cat::Table* table = cycle->table();
    if (++steps > table->schema()->maximumChain())
        throw e::Failure(cat::ChainDoesNotEnd);
    // The forms that give the concrete table accept a register table that a catalogue made a base.
    cat::Table* concrete = nullptr;
    bool on;
    if (first) {
        first = false;
        on = cycle->first(concrete);
    } else {
        // The order matters: next goes on from the table's current record, so moveTo must come
        // first. An address of 0 means that the walk has ended or never found a record, and it
        // then stays ended.
        on = at != 0 && table->moveTo(at) && cycle->next(concrete);
    }
    // For a cycle with records at 40 and 72, the first call leaves 40 here. The second moves back
    // to 40, steps on and leaves 72. The third finds no more, leaves 0 and returns false.
    at = on ? addressOfCurrent(table) : 0;
    return on;
}

// The expression becomes the text of the assertion. Kinds pass their table name, so the failure
// shows which define has not run.
void requireBound(bool bound, const char* expression)
{
    if (!bound)
        throw e::Assertion(expression, __FILE__, __LINE__);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Lock and site

TgaLock::TgaLock() : _lock(registerMutex()) {}

// Destroying the object releases the mutex, so the lock lasts exactly as long as the TgaLock's
// scope.
TgaLock::~TgaLock() = default;

namespace {

// The settings are read and replaced under their own lock; a reader gets a copy of its own.
com::String readSetting(const com::String& setting)
{
    std::lock_guard<std::mutex> lock(siteMutex());
    return com::String(setting.text());
}

void writeSetting(com::String& setting, const com::String& value)
{
    // Only the text is taken over, while the lock is held, so the static string object itself
    // stays in place for later readers.
    std::lock_guard<std::mutex> lock(siteMutex());
    setting.setText(value.text());
}

}  // namespace

com::String TgaSite::displayName() { return readSetting(siteName()); }
void TgaSite::setDisplayName(const com::String& name) { writeSetting(siteName(), name); }
com::String TgaSite::address() { return readSetting(siteAddress()); }
void TgaSite::setAddress(const com::String& address) { writeSetting(siteAddress(), address); }

namespace {

// Builds a page address from the site's current address, a fixed path that starts with a slash,
// and the escaped identifier. The site address is read afresh on each call, so a change made
// through setAddress applies from the next one.
com::String detailsAddress(const char* path, const com::String& identifier)
{
    com::String address = TgaSite::address();
    while (address.endsWithCharacter('/'))
        address.setLeft(address, address.length() - 1);
    address.appendText(path);
    // The identifier comes from the register or the user: only unreserved bytes go in as they
    // are, so that it can never add a path, query or fragment to the address.
    for (const char* c = identifier.text(); *c; ++c) {
        // The unsigned cast matters for bytes above 127. Where char is signed, byte E9 would
        // otherwise be widened as a negative number and print as FFFFFFE9 instead of E9. As
        // written, a space becomes %20 and a slash %2F.
        const unsigned char byte = static_cast<unsigned char>(*c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            byte == '-' || byte == '.' || byte == '_' || byte == '~')
            address.appendCharacter(static_cast<char>(byte));
        else
            address.appendFormat("%%%02X", byte);
    }
    return address;
}

// Hands the address to the desktop and takes any exit code other than 0 as a failure. The
// exception carries both the address and the code, so the caller can show what was tried.
void openAddress(const com::String& address)
{
    const int exitCode = platform::openWithDesktop(address.text(), 2000);
    if (exitCode != 0) {
        e::Failure failure("Cannot open the web page");
        failure.add(" - Address: %s", address.text());
        failure.add(" - Exit code: %d", exitCode);
        throw failure;
    }
}

}  // namespace

com::String tgaTrainingDetailsAddress(const com::String& identifier)
{
    return detailsAddress("/Training/Details/", identifier);
}

com::String tgaOrganisationDetailsAddress(const com::String& identifier)
{
    return detailsAddress("/Organisation/Details/", identifier);
}

void openTgaTrainingDetails(const com::String& identifier) { openAddress(tgaTrainingDetailsAddress(identifier)); }

void openTgaOrganisationDetails(const com::String& identifier)
{
    openAddress(tgaOrganisationDetailsAddress(identifier));
}

// ---------------------------------------------------------------------------------------------
// Codes

void TgaCodeCatalogue::define(cat::Schema* schema, const char* tableName)
{
    if (!schema)
        throw e::Assertion("schema!=0", __FILE__, __LINE__);
    if (!tableName)
        throw e::Assertion("type!=0", __FILE__, __LINE__);
    // The link is left alone here, because defineLinked sets it just before calling this. A
    // catalogue bound through define alone keeps a null link and can serve lookup but not load.
    table = schema->table(tableName);
    codeField = table->codeField("code");
    descriptionField = table->stringField("description");
    // Dropping the cached cycle makes codeCycle fetch it again from the table just bound, rather
    // than use one that belongs to an earlier schema.
    byCode = nullptr;
}

void TgaCodeCatalogue::defineLinked(cat::Schema* schema, cat::Table* recordTable, const char* linkFieldName,
                                    const char* tableName)
{
    if (!recordTable)
        throw e::Assertion("table!=0", __FILE__, __LINE__);
    // The link field belongs to the record's own table, while define binds the table of codes that
    // the link leads to. Both are needed before TgaCode::load can work.
    link = recordTable->linkField(linkFieldName);
    if (!link)
        throw e::Assertion("field!=0", __FILE__, __LINE__);
    define(schema, tableName);
}

void TgaCodeCatalogue::clear()
{
    link = nullptr;
    table = nullptr;
    codeField = nullptr;
    descriptionField = nullptr;
    byCode = nullptr;
}

// Finds the "byCode" cycle on first use and keeps it. Catalogues that are only reached through a
// link never ask for it, so for them a missing cycle would not show at binding time.
cat::Cycle* TgaCodeCatalogue::codeCycle()
{
    requireBound(table != nullptr, "table");
    if (!byCode)
        byCode = table->cycle("byCode");
    return byCode;
}

// Reads the code that the record table's current record links to, so that table must already stand
// on the record being loaded. Following the link moves the code table, and its two fields are then
// read from there.
void TgaCode::load(TgaCodeCatalogue& catalogue)
{
    requireBound(catalogue.link != nullptr, "catalogue.link");
    cat::Table* landed = nullptr;
    if (catalogue.link->follow(landed) && catalogue.table->current()) {
        code.setText(catalogue.codeField->value());
        description.setText(catalogue.descriptionField->value());
    } else {
        // A link that leads nowhere empties both texts, so an object that is loaded again does not
        // keep the code of its previous record.
        clear();
    }
}

// Used where the code is the same for every record of a kind and only its description has to be
// found. It walks the code table from the start each time and stops at the first match.
void TgaCode::lookup(TgaCodeCatalogue& catalogue, const char* fixed)
{
    // The code is set before the search and stays set when no row matches. Looking up "12" in a
    // table without it gives code "12" and an empty description.
    code.setText(fixed);
    description.clear();
    cat::Cycle* cycle = catalogue.codeCycle();
    bool first = true;
    uint32_t at = 0;
    uint32_t steps = 0;
    while (stepCycle(cycle, first, at, steps)) {
        if (code.compare(catalogue.codeField->value()) == 0) {
            description.setText(catalogue.descriptionField->value());
            return;
        }
    }
}

void TgaCode::clear()
{
    code.clear();
    description.clear();
}

// ---------------------------------------------------------------------------------------------
// Kinds

struct TgaSearch::Kind {
    // Only the two names and the loader are fixed for the life of the program. Everything else is
    // filled in by define and emptied again by clear.
    Kind(const char* ofTable, const char* ofKind, void (*loader)(TgaObject&))
        : tableName(ofTable), kindName(ofKind), load(loader)
    {}

    const char* tableName;
    const char* kindName;
    // Fills an object from the record that the table currently stands on. findIn and moveIn
    // position the table before they call it.
    void (*load)(TgaObject& object);

    // Set as the last step of defineKind, so boundKind refuses a kind whose binding has not been
    // completed.
    bool bound = false;
    cat::Table* table = nullptr;
    cat::Code* identifier = nullptr;
    cat::String* name = nullptr;
    cat::Cycle* byIdentifier = nullptr;
    cat::Cycle* byName = nullptr;
    cat::Cycle* byIdentifierInPackage = nullptr;
    cat::Cycle* byNameInPackage = nullptr;
    // Stays null for courses, modules and organisations. TgaSearch tests it and drops the request
    // to exclude superseded records for those kinds.
    cat::Boolean* superseded = nullptr;
    cat::Link* trainingPackage = nullptr;
    cat::Number* nominalHours = nullptr;
    // Units in a package are reached through the package's unit rows.
    cat::Link* unitOfRow = nullptr;
    // Bound only for units, in place of the two package cycles above, which stay null for them.
    cat::Cycle* rowsByIdentifier = nullptr;
    cat::Cycle* rowsByName = nullptr;
    // Identifier -> address of the first record of it in "byIdentifier" order.
    std::unordered_map<std::string, uint32_t> index;

    // Leaves the names and the loader, so the same kind can be bound again to another schema.
    void clear()
    {
        bound = false;
        table = nullptr;
        identifier = nullptr;
        name = nullptr;
        byIdentifier = byName = byIdentifierInPackage = byNameInPackage = nullptr;
        superseded = nullptr;
        trainingPackage = nullptr;
        nominalHours = nullptr;
        unitOfRow = nullptr;
        rowsByIdentifier = rowsByName = nullptr;
        index.clear();
    }
};

struct TgaSupersedesWalk::Binding {
    Binding(TgaSearch::Kind& owner, const char* ofTable) : kind(owner), tableName(ofTable) {}

    TgaSearch::Kind& kind;
    // The table of rows that link one record to another it supersedes. It is distinct from the
    // record table held by the kind.
    const char* tableName;
    cat::Table* table = nullptr;
    cat::Link* supersedes = nullptr;
    // Bound for units only. While it is null, a walk reports false for equivalence.
    cat::Boolean* equivalent = nullptr;
    cat::Cycle* byIdentifier = nullptr;

    void clear()
    {
        table = nullptr;
        supersedes = nullptr;
        equivalent = nullptr;
        byIdentifier = nullptr;
    }
};

namespace {

using Kind = TgaSearch::Kind;
using Binding = TgaSupersedesWalk::Binding;

// The seventeen code-table bindings.
TgaCodeCatalogue courseAnzsco, courseAsco, courseFieldOfEducation, courseLevelOfEducation, courseRecognition;
TgaCodeCatalogue qualificationAnzsco, qualificationAsco, qualificationFieldOfEducation, qualificationLevelOfEducation,
    qualificationRecognition;
TgaCodeCatalogue skillSetLevelOfEducation, skillSetRecognition;
TgaCodeCatalogue unitFieldOfEducation, unitType;
TgaCodeCatalogue moduleFieldOfEducation, moduleType;
TgaCodeCatalogue organisationType;

// The package binding.
struct PackageBinding {
    bool bound = false;
    cat::Table* table = nullptr;
    cat::Code* identifier = nullptr;
    cat::String* name = nullptr;
    cat::Cycle* byIdentifier = nullptr;
    cat::Cycle* byName = nullptr;
    cat::Suggest* suggest = nullptr;
    // Filled once by define from the "byIdentifier" cycle. Nothing in the finders refreshes it, so
    // it matches the records as they stood at binding.
    std::unordered_map<std::string, uint32_t> index;

    // Assigning a fresh value returns every member to its default, so a member added later is
    // reset as well without a change here.
    void clear() { *this = PackageBinding(); }
} package;

struct AliasBinding {
    cat::Table* table = nullptr;
    cat::String* name = nullptr;
    cat::Cycle* byName = nullptr;
} alias;

// Following the link moves the shared package table, so loading a record changes what
// TgaTrainingPackage::currentIdentifier and currentName return. The package must be bound before a
// qualification, skill set or unit is loaded.
void loadTrainingPackage(Kind& kind, TgaTrainingPackage& out)
{
    if (follow(kind.trainingPackage) && package.table->current()) {
        out.code.setText(package.identifier->value());
        out.name.setText(package.name->value());
    } else {
        out.code.clear();
        out.name.clear();
    }
}

void loadCommon(Kind& kind, TgaObject& object)
{
    object.identifier.setText(kind.identifier->value());
    object.name.setText(kind.name->value());
}

// The loaders name the kinds, and the kinds are built with pointers to the loaders. This
// declaration breaks that circle and lets the definitions follow the functions.
extern Kind accreditedCourse, accreditedModule, qualification, skillSet, unit, organisation;

void loadAccreditedCourse(TgaObject& object)
{
    loadCommon(accreditedCourse, object);
    object.anzsco.load(courseAnzsco);
    object.asco.load(courseAsco);
    object.fieldOfEducation.load(courseFieldOfEducation);
    object.levelOfEducation.load(courseLevelOfEducation);
    // Recognition has no link from the course record, so every course gets the same fixed code and
    // only the description comes from the table.
    object.recognition.lookup(courseRecognition, "12");
}

void loadAccreditedModule(TgaObject& object)
{
    loadCommon(accreditedModule, object);
    object.fieldOfEducation.load(moduleFieldOfEducation);
    object.type.lookup(moduleType, "M");
}

void loadQualification(TgaObject& object)
{
    loadCommon(qualification, object);
    object.anzsco.load(qualificationAnzsco);
    object.asco.load(qualificationAsco);
    object.fieldOfEducation.load(qualificationFieldOfEducation);
    object.levelOfEducation.load(qualificationLevelOfEducation);
    object.recognition.lookup(qualificationRecognition, "11");
    object.superseded = qualification.superseded->value();
    loadTrainingPackage(qualification, object.trainingPackage);
}

void loadSkillSet(TgaObject& object)
{
    loadCommon(skillSet, object);
    object.levelOfEducation.lookup(skillSetLevelOfEducation, "991");
    object.recognition.lookup(skillSetRecognition, "13");
    object.superseded = skillSet.superseded->value();
    loadTrainingPackage(skillSet, object.trainingPackage);
}

void loadUnit(TgaObject& object)
{
    loadCommon(unit, object);
    object.fieldOfEducation.load(unitFieldOfEducation);
    // The register writes -1 for a unit without nominal hours.
    const int32_t hours = unit.nominalHours->value();
    // A stored 0 stays a known value. Hours of 40 give true and 40, 0 gives true and 0, and -1
    // gives false and 0, so a reader must look at the flag before the number.
    object.hasNominalHours = hours != -1;
    object.nominalHours = object.hasNominalHours ? hours : 0;
    object.superseded = unit.superseded->value();
    object.type.lookup(unitType, "C");
    loadTrainingPackage(unit, object.trainingPackage);
}

void loadOrganisation(TgaObject& object)
{
    loadCommon(organisation, object);
    object.type.load(organisationType);
    // An object from TgaTrainingOrganisation::create already has its alias list. This covers one
    // made in another way.
    if (!object.aliases)
        object.aliases = std::make_unique<TgaAliases>();
    // Emptied before the walk, since the same object may be loaded for one organisation after
    // another and would otherwise gather the aliases of them all.
    object.aliases->clear();
    bool first = true;
    uint32_t at = 0;
    uint32_t steps = 0;
    while (stepCycle(alias.byName, first, at, steps))
        object.aliases->insert(com::String(alias.name->value()));
}

// The table name must match the schema, and it is also the text of the assertion for an unbound
// kind. The second name is the one shown when binding fails.
Kind accreditedCourse{"AccreditedCourse", "Accredited Course", loadAccreditedCourse};
Kind accreditedModule{"AccreditedModule", "Accredited Module", loadAccreditedModule};
Kind qualification{"Qualification", "Qualification", loadQualification};
Kind skillSet{"SkillSet", "Skill Set", loadSkillSet};
Kind unit{"Unit", "Unit of Competency", loadUnit};
Kind organisation{"TrainingOrganisation", "Training Organisation", loadOrganisation};

Binding qualificationSupersedes{qualification, "QualificationSupersedes"};
Binding skillSetSupersedes{skillSet, "SkillSetSupersedes"};
Binding unitSupersedes{unit, "UnitSupersedes"};

// Identifier -> the first record of it, walking "byIdentifier" once.
void buildIndex(cat::Cycle* cycle, cat::Code* field, std::unordered_map<std::string, uint32_t>& index)
{
    // The keys are compared as std::string, byte for byte, so find is exact and case-sensitive,
    // unlike the prefix test in TgaSearch::next. Emplace leaves an existing key alone: if records
    // at 40 and 72 share an identifier, 40 is kept because the walk meets it first.
    index.clear();
    bool first = true;
    uint32_t at = 0;
    uint32_t steps = 0;
    while (stepCycle(cycle, first, at, steps))
        index.emplace(field->value(), at);
}

// The record table with its identifier, title and two cycles.
void bindRecordTable(cat::Schema* schema, Kind& kind)
{
    // Checked here, inside the bind step, so that a null schema is reported with the kind's line
    // like other binding failures.
    if (!schema)
        throw e::Assertion("schema", __FILE__, __LINE__);
    kind.table = schema->table(kind.tableName);
    kind.identifier = kind.table->codeField("identifier");
    kind.name = kind.table->stringField("name");
    kind.byIdentifier = kind.table->cycle("byIdentifier");
    kind.byName = kind.table->cycle("byName");
}

// Binds the link to the owning package and the superseded flag. The cycles that run within a
// package are bound by each define itself, because units use a different pair from qualifications
// and skill sets.
void bindPackageCycles(Kind& kind)
{
    kind.trainingPackage = kind.table->linkField("trainingPackage");
    kind.superseded = kind.table->booleanField("superseded");
}

void bindSupersedes(cat::Schema* schema, Binding& binding)
{
    binding.table = schema->table(binding.tableName);
    binding.supersedes = binding.table->linkField("supersedes");
    binding.byIdentifier = binding.table->cycle("byIdentifier");
    // The bindings are told apart by address. The equivalent field is asked for only on the unit
    // table, and the other two keep a null pointer.
    if (&binding == &unitSupersedes)
        binding.equivalent = binding.table->booleanField("equivalent");
}

// Binds a kind once; a failure leaves it and its code tables unbound.
template <class Bind>
void defineKind(Kind& kind, std::initializer_list<TgaCodeCatalogue*> codes, Binding* supersedes, Bind bind)
{
    // The lock is taken before the bound flag is read, so two threads cannot both go on to bind
    // the same kind.
    TgaLock lock;
    if (kind.bound)
        return;
    try {
        bindWithContext(kind.kindName, [&] {
            bind();
            // Runs after bind because it needs the cycle and identifier field found there. It is
            // inside the same context, so a chain that does not end is also reported under the
            // kind's name.
            buildIndex(kind.byIdentifier, kind.identifier, kind.index);
        });
    } catch (...) {
        // A failure may come after some pointers were set. Clearing them all means that a later
        // define starts from nothing.
        kind.clear();
        for (TgaCodeCatalogue* code : codes)
            code->clear();
        if (supersedes)
            supersedes->clear();
        throw;
    }
    // Reached only when the binding and the index are both complete.
    kind.bound = true;
}

Kind& boundKind(Kind& kind)
{
    requireBound(kind.bound, kind.tableName);
    return kind;
}

// Finds the record through the index, moves the shared table to it and loads the object. When
// several records share an identifier, the first in "byIdentifier" order is the one loaded.
bool findIn(Kind& kind, TgaObject& object, const com::String& identifier)
{
    TgaLock lock;
    boundKind(kind);
    auto found = kind.index.find(identifier.text());
    if (found == kind.index.end() || !kind.table->moveTo(found->second)) {
        // On a miss only the identifier is emptied and the object marked as changed. Its other
        // fields keep their old values, so the result must be checked before they are used.
        object.identifier.clear();
        object.changed = true;
        return false;
    }
    // Compared before the load, which overwrites the old identifier. An object holding "A1" gets
    // false when "A1" is found again and true when "B2" is found.
    object.changed = identifier.compare(object.identifier.text()) != 0;
    kind.load(object);
    return true;
}

// Loads the object from a given record instead of an identifier. A null record throws, while one
// the table cannot stand on returns false and leaves the object as it was. The changed flag is not
// touched here.
bool moveIn(Kind& kind, TgaObject& object, cat::Record* record)
{
    if (!record)
        throw e::Assertion("record", __FILE__, __LINE__);
    TgaLock lock;
    boundKind(kind);
    cat::Table* concrete = nullptr;
    if (!kind.table->setRecord(record, concrete) || !kind.table->current())
        return false;
    kind.load(object);
    return true;
}

// Returns the record the shared table stands on now, which is not necessarily the one a given
// object was loaded from, as finds and walks of the same kind move it.
cat::Record* currentIn(Kind& kind)
{
    TgaLock lock;
    return boundKind(kind).table->record();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Training packages

void TgaTrainingPackage::define(cat::Schema* schema)
{
    TgaLock lock;
    // A second call returns here without looking at its schema. To bind to another one,
    // undefineTrainingRegister has to run first.
    if (package.bound)
        return;
    try {
        bindWithContext("Training Package", [&] {
            if (!schema)
                throw e::Assertion("schema", __FILE__, __LINE__);
            package.table = schema->table("TrainingPackage");
            package.identifier = package.table->codeField("identifier");
            package.name = package.table->stringField("name");
            package.byIdentifier = package.table->cycle("byIdentifier");
            package.byName = package.table->cycle("byName");
            package.suggest = package.table->suggest("suggest");
            // Inside the context block, so a failed walk is reported under "Training Package" and
            // the catch below undoes the whole binding.
            buildIndex(package.byIdentifier, package.identifier, package.index);
        });
    } catch (...) {
        package.clear();
        throw;
    }
    package.bound = true;
}

// Moves the shared package table and loads nothing. An unknown identifier returns false and leaves
// the table where it stood.
bool TgaTrainingPackage::find(const com::String& packageIdentifier)
{
    TgaLock lock;
    requireBound(package.bound, "TrainingPackage");
    auto found = package.index.find(packageIdentifier.text());
    if (found == package.index.end())
        return false;
    return package.table->moveTo(found->second);
}

// Reads from wherever the package table stands, so it belongs straight after a successful find,
// under one TgaLock if other threads use the register.
com::String TgaTrainingPackage::currentIdentifier()
{
    TgaLock lock;
    requireBound(package.bound, "TrainingPackage");
    return com::String(package.identifier->value());
}

com::String TgaTrainingPackage::currentName()
{
    TgaLock lock;
    requireBound(package.bound, "TrainingPackage");
    return com::String(package.name->value());
}

// This accessor and the three below return null while the package is unbound, since they make no
// check of their own.
cat::Table* TgaTrainingPackage::table() { return package.table; }
cat::Cycle* TgaTrainingPackage::byName() { return package.byName; }
cat::Cycle* TgaTrainingPackage::byIdentifier() { return package.byIdentifier; }
cat::Suggest* TgaTrainingPackage::suggest() { return package.suggest; }

// An order of 1 walks by name, and any other value walks by identifier.
TgaTrainingPackage::Iterate::Iterate(int order) : _cycle(order == 1 ? package.byName : package.byIdentifier)
{
    requireBound(package.bound, "TrainingPackage");
}

TgaTrainingPackage::Iterate::~Iterate() = default;

bool TgaTrainingPackage::Iterate::next(TgaTrainingPackage& out)
{
    com::AutoreleaseScope scope;
    // The step count doubles as the marker for the first call. stepCycle raises it each time, so
    // it is 0 only before the walk has begun.
    bool first = _steps == 0;
    if (!stepCycle(_cycle, first, _at, _steps))
        return false;
    out.code.setText(package.identifier->value());
    out.name.setText(package.name->value());
    return true;
}

// ---------------------------------------------------------------------------------------------
// Search cursors

TgaSearch::TgaSearch(Kind& kind, const com::String& packageIdentifier, const com::String& identifierPrefix,
                     const com::String& nameFragment, int order, int excludeSuperseded)
    : _kind(boundKind(kind)), _identifierPrefix(identifierPrefix.text()), _nameFragment(nameFragment.text()),
      _excludeSuperseded(excludeSuperseded == 1 && kind.superseded != nullptr)
{
    // Without a package the search runs over the kind's whole table. Order 1 selects the name
    // cycle and any other value the identifier cycle, here and in the package branches below.
    if (packageIdentifier.isEmpty()) {
        _cycle = order == 1 ? kind.byName : kind.byIdentifier;
        return;
    }
    // An unknown package throws instead of giving an empty search. On success the call has also
    // moved the package table, which the next line relies on.
    if (!TgaTrainingPackage::find(packageIdentifier))
        throw e::Assertion("TgaTrainingPackage::find(packageIdentifier)", __FILE__, __LINE__);
    // The address is kept because loading other records moves the package table. step returns to
    // it before the first record is asked for.
    _owner = addressOfCurrent(package.table);
    // Within a package, units are found through rows in a table of their own. The walk then runs
    // over those rows, and step follows each one to its unit.
    _viaUnitRows = kind.unitOfRow != nullptr;
    if (_viaUnitRows)
        _cycle = order == 1 ? kind.rowsByName : kind.rowsByIdentifier;
    else
        _cycle = order == 1 ? kind.byNameInPackage : kind.byIdentifierInPackage;
    // Catches a kind that has no cycles within a package, such as an accredited course. The course
    // and module iterators pass an empty package identifier and so never get this far.
    requireBound(_cycle != nullptr, "packageCycle");
}

TgaSearch::~TgaSearch() = default;

// Moves on by one and leaves the kind's table on the record found. Prefix, name and superseded
// filters are applied later, in next.
bool TgaSearch::step()
{
    // The package that owns the walk may have been moved off since the cursor was made.
    if (_first && _owner != 0 && !package.table->moveTo(_owner))
        return false;
    while (stepCycle(_cycle, _first, _at, _steps)) {
        // The saved address is that of the row, not the unit, because stepCycle records it before
        // the link is followed. Rows whose link leads nowhere are passed over.
        if (!_viaUnitRows || follow(_kind.unitOfRow))
            return true;
    }
    return false;
}

bool TgaSearch::next(com::String& identifier, com::String& name)
{
    com::AutoreleaseScope scope;
    while (step()) {
        // The kind's pointer is known to be set here, since the constructor turned the option off
        // for kinds without a superseded field.
        if (_excludeSuperseded && _kind.superseded->value())
            continue;
        // Both texts are written before the filters are tried, so they also change for records
        // that are passed over. They hold a match only when the method returns true.
        identifier.setText(_kind.identifier->value());
        name.setText(_kind.name->value());
        int at = 0;
        // An empty filter lets everything through, and both must hold. Prefix "abc" with fragment
        // "care" accepts "ABC101" named "Aged Care": the fragment may stand anywhere, the prefix
        // only at the start, and case counts in neither.
        if ((_nameFragment.isEmpty() || name.findTextIgnoringCase(_nameFragment.text(), at)) &&
            (_identifierPrefix.isEmpty() || identifier.hasPrefixIgnoringCase(_identifierPrefix)))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Supersedes walks

TgaSupersedesWalk::TgaSupersedesWalk(Binding& binding) : _binding(binding)
{
    boundKind(binding.kind);
    // The walk belongs to the record that the kind's table stands on at this moment, so find or
    // moveTo has to come first. With no current record the address is 0 and step returns false
    // straight away.
    _owner = addressOfCurrent(binding.kind.table);
}

TgaSupersedesWalk::~TgaSupersedesWalk() = default;

// Goes to the next row, follows it and gives the identifier of the record it leads to. The row
// table stays on the row, which is what currentRecord returns, while the kind's table ends on the
// superseded record.
bool TgaSupersedesWalk::step(com::String& identifier, bool* equivalent)
{
    com::AutoreleaseScope scope;
    if (_owner == 0)
        return false;
    // The walk's rows hang off the record it was made on; following a row moves the record table.
    if (_first && !_binding.kind.table->moveTo(_owner))
        return false;
    while (stepCycle(_binding.byIdentifier, _first, _at, _steps)) {
        // A row whose link does not land is skipped and does not end the walk.
        if (!follow(_binding.supersedes))
            continue;
        identifier.setText(_binding.kind.identifier->value());
        // The caller may pass null when equivalence is of no interest. The value is read from the
        // row, not from the superseded record.
        if (equivalent)
            *equivalent = _binding.equivalent != nullptr && _binding.equivalent->value();
        return true;
    }
    return false;
}

namespace {

cat::Record* currentSupersedes(Binding& binding)
{
    TgaLock lock;
    boundKind(binding.kind);
    return binding.table->record();
}

// Puts only the row table on the given record. The link is not followed, so the kind's own table
// stays where it was.
bool moveSupersedes(Binding& binding, cat::Record* record)
{
    if (!record)
        throw e::Assertion("record", __FILE__, __LINE__);
    TgaLock lock;
    boundKind(binding.kind);
    cat::Table* concrete = nullptr;
    return binding.table->setRecord(record, concrete);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Record classes

void TgaAccreditedCourse::define(cat::Schema* schema)
{
    // The listed catalogues are those that defineKind clears if binding fails, so one bound in the
    // function below must also appear in this list.
    defineKind(accreditedCourse,
               {&courseAnzsco, &courseAsco, &courseFieldOfEducation, &courseLevelOfEducation, &courseRecognition},
               nullptr, [&] {
                   bindRecordTable(schema, accreditedCourse);
                   cat::Table* table = accreditedCourse.table;
                   courseAnzsco.defineLinked(schema, table, "anzsco", "Anzsco");
                   courseAsco.defineLinked(schema, table, "asco", "Asco");
                   courseFieldOfEducation.defineLinked(schema, table, "foe", "FieldOfEducation4");
                   courseLevelOfEducation.defineLinked(schema, table, "levelOfEducation", "LevelOfEducation");
                   // Bound without a link, since loadAccreditedCourse looks up a fixed code here.
                   // The four above are reached through links on the course table.
                   courseRecognition.define(schema, "Recognition");
               });
}

void TgaAccreditedModule::define(cat::Schema* schema)
{
    defineKind(accreditedModule, {&moduleFieldOfEducation, &moduleType}, nullptr, [&] {
        bindRecordTable(schema, accreditedModule);
        moduleFieldOfEducation.defineLinked(schema, accreditedModule.table, "foe", "FieldOfEducation6");
        moduleType.define(schema, "ModuleType");
    });
}

void TgaQualification::define(cat::Schema* schema)
{
    defineKind(qualification,
               {&qualificationAnzsco, &qualificationAsco, &qualificationFieldOfEducation,
                &qualificationLevelOfEducation, &qualificationRecognition},
               &qualificationSupersedes, [&] {
                   bindRecordTable(schema, qualification);
                   cat::Table* table = qualification.table;
                   // Must follow bindRecordTable, which sets the table these fields are taken
                   // from.
                   bindPackageCycles(qualification);
                   qualificationAnzsco.defineLinked(schema, table, "anzsco", "Anzsco");
                   qualificationAsco.defineLinked(schema, table, "asco", "Asco");
                   qualificationFieldOfEducation.defineLinked(schema, table, "foe", "FieldOfEducation4");
                   qualificationLevelOfEducation.defineLinked(schema, table, "levelOfEducation", "LevelOfEducation");
                   qualificationRecognition.define(schema, "Recognition");
                   qualification.byIdentifierInPackage = table->cycle("byIdentifierInTrainingPackage");
                   qualification.byNameInPackage = table->cycle("byNameInTrainingPackage");
                   bindSupersedes(schema, qualificationSupersedes);
               });
}

void TgaSkillSet::define(cat::Schema* schema)
{
    defineKind(skillSet, {&skillSetLevelOfEducation, &skillSetRecognition}, &skillSetSupersedes, [&] {
        bindRecordTable(schema, skillSet);
        bindPackageCycles(skillSet);
        // Unlike for qualifications, the level is not linked from the record. loadSkillSet looks
        // up one fixed code for every skill set.
        skillSetLevelOfEducation.define(schema, "LevelOfEducation");
        skillSetRecognition.define(schema, "Recognition");
        skillSet.byIdentifierInPackage = skillSet.table->cycle("byIdentifierInTrainingPackage");
        skillSet.byNameInPackage = skillSet.table->cycle("byNameInTrainingPackage");
        bindSupersedes(schema, skillSetSupersedes);
    });
}

void TgaUnit::define(cat::Schema* schema)
{
    defineKind(unit, {&unitFieldOfEducation, &unitType}, &unitSupersedes, [&] {
        bindRecordTable(schema, unit);
        unit.nominalHours = unit.table->numberField("nominalHours");
        bindPackageCycles(unit);
        unitFieldOfEducation.defineLinked(schema, unit.table, "foe", "FieldOfEducation6");
        // Units and accredited modules share this table of types. loadUnit looks up "C" in it and
        // loadAccreditedModule "M".
        unitType.define(schema, "ModuleType");
        bindSupersedes(schema, unitSupersedes);
        cat::Table* rows = schema->table("TrainingPackageUnit");
        // Setting this link is what makes a TgaSearch within a package use the rows, so the two
        // row cycles must be bound along with it.
        unit.unitOfRow = rows->linkField("unit");
        unit.rowsByIdentifier = rows->cycle("byIdentifier");
        unit.rowsByName = rows->cycle("byName");
    });
}

void TgaTrainingOrganisation::define(cat::Schema* schema)
{
    defineKind(organisation, {&organisationType}, nullptr, [&] {
        bindRecordTable(schema, organisation);
        organisationType.defineLinked(schema, organisation.table, "type", "TrainingOrganisationType");
        // The aliases have no define of their own. They are bound with the organisation, whose
        // loader is the one that walks them.
        alias.table = schema->table("TrainingOrganisationAlias");
        alias.name = alias.table->stringField("name");
        alias.byName = alias.table->cycle("byName");
    });
}

// Gives a record class its create, find, moveTo and currentRecord, each passed on to the shared
// function with the class's kind. Objects come from create autoreleased, so a caller that keeps
// one must retain it.
#define VANTO_TGA_RECORD_OPERATIONS(Class, kind)                                                                       \
    Class* Class::create() { return com::autorelease(new Class()); }                                                   \
    bool Class::find(const com::String& wanted) { return findIn(kind, *this, wanted); }                                \
    bool Class::moveTo(cat::Record* record) { return moveIn(kind, *this, record); }                                    \
    cat::Record* Class::currentRecord() { return currentIn(kind); }

VANTO_TGA_RECORD_OPERATIONS(TgaAccreditedCourse, accreditedCourse)
VANTO_TGA_RECORD_OPERATIONS(TgaAccreditedModule, accreditedModule)
VANTO_TGA_RECORD_OPERATIONS(TgaQualification, qualification)
VANTO_TGA_RECORD_OPERATIONS(TgaSkillSet, skillSet)
VANTO_TGA_RECORD_OPERATIONS(TgaUnit, unit)

#undef VANTO_TGA_RECORD_OPERATIONS

TgaTrainingOrganisation* TgaTrainingOrganisation::create()
{
    // Written out instead of using the macro because this class also needs its alias list from the
    // start.
    auto* object = new TgaTrainingOrganisation();
    object->aliases = std::make_unique<TgaAliases>();
    return com::autorelease(object);
}

bool TgaTrainingOrganisation::find(const com::String& wanted) { return findIn(organisation, *this, wanted); }
bool TgaTrainingOrganisation::moveTo(cat::Record* record) { return moveIn(organisation, *this, record); }
cat::Record* TgaTrainingOrganisation::currentRecord() { return currentIn(organisation); }

// Passes an empty package and no exclusion, as courses are bound with neither package cycles nor a
// superseded flag.
TgaAccreditedCourse::Iterate::Iterate(const com::String& identifierPrefix, const com::String& nameFragment, int order)
    : TgaSearch(accreditedCourse, com::String(), identifierPrefix, nameFragment, order, 0)
{}

TgaAccreditedModule::Iterate::Iterate(const com::String& identifierPrefix, const com::String& nameFragment, int order)
    : TgaSearch(accreditedModule, com::String(), identifierPrefix, nameFragment, order, 0)
{}

namespace {

// Picks the kind at compile time. Any type other than the two named falls through to unit without
// an error, so a new record type needs a branch of its own here and in supersedesOf.
template <class Record>
Kind& kindOf()
{
    if constexpr (std::is_same_v<Record, TgaQualification>)
        return qualification;
    else if constexpr (std::is_same_v<Record, TgaSkillSet>)
        return skillSet;
    else
        return unit;
}

template <class Record>
Binding& supersedesOf()
{
    if constexpr (std::is_same_v<Record, TgaQualification>)
        return qualificationSupersedes;
    else if constexpr (std::is_same_v<Record, TgaSkillSet>)
        return skillSetSupersedes;
    else
        return unitSupersedes;
}

}  // namespace

template <class Record>
TgaPackageSearch<Record>::TgaPackageSearch(const com::String& packageIdentifier, const com::String& identifierPrefix,
                                           const com::String& nameFragment, int order, int excludeSuperseded)
    : TgaSearch(kindOf<Record>(), packageIdentifier, identifierPrefix, nameFragment, order, excludeSuperseded)
{}

template <class Record>
TgaSupersedes<Record>::TgaSupersedes() : TgaSupersedesWalk(supersedesOf<Record>())
{}

template <class Record>
cat::Record* TgaSupersedes<Record>::currentRecord()
{
    return currentSupersedes(supersedesOf<Record>());
}

template <class Record>
bool TgaSupersedes<Record>::moveTo(cat::Record* record)
{
    return moveSupersedes(supersedesOf<Record>(), record);
}

// The template members are defined in this source file, so other sources can link to them only for
// the types instantiated here. A new record type needs a line in each group.
template class TgaPackageSearch<TgaQualification>;
template class TgaPackageSearch<TgaSkillSet>;
template class TgaPackageSearch<TgaUnit>;
template class TgaSupersedes<TgaQualification>;
template class TgaSupersedes<TgaSkillSet>;
template class TgaSupersedes<TgaUnit>;

// ---------------------------------------------------------------------------------------------

void defineTrainingRegister(cat::Schema* schema)
{
    // Each define takes the lock for itself. If one throws, those before it stay bound, and a
    // repeated call passes over them and goes on with the rest.
    TgaAccreditedCourse::define(schema);
    TgaAccreditedModule::define(schema);
    TgaQualification::define(schema);
    TgaSkillSet::define(schema);
    TgaTrainingOrganisation::define(schema);
    TgaTrainingPackage::define(schema);
    TgaUnit::define(schema);
}

void undefineTrainingRegister()
{
    // Held to the end so that no other thread using the lock sees the register half cleared.
    // Cursors keep pointers to their cycles, so those made before this call must not be used after
    // it.
    TgaLock lock;
    // Clearing resets the bound flags too, which is what lets defineTrainingRegister bind
    // everything again to another schema.
    for (Kind* kind : {&accreditedCourse, &accreditedModule, &qualification, &skillSet, &unit, &organisation})
        kind->clear();
    for (Binding* binding : {&qualificationSupersedes, &skillSetSupersedes, &unitSupersedes})
        binding->clear();
    for (TgaCodeCatalogue* code :
         {&courseAnzsco, &courseAsco, &courseFieldOfEducation, &courseLevelOfEducation, &courseRecognition,
          &qualificationAnzsco, &qualificationAsco, &qualificationFieldOfEducation, &qualificationLevelOfEducation,
          &qualificationRecognition, &skillSetLevelOfEducation, &skillSetRecognition, &unitFieldOfEducation, &unitType,
          &moduleFieldOfEducation, &moduleType, &organisationType})
        code->clear();
    package.clear();
    alias = AliasBinding();
}

}  // namespace fabrication
