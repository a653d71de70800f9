// Lays the classifications and the empty training register out as the shipped catalogue (the layout
// is described in catMaker.h). Tables, their fields, cycles and suggests are declared first, so that
// every column a record holds (head columns of cycles its record owns included) is known before the
// first record is made.
#include <algorithm>
#include <map>

#include "catMaker.h"
#include "core/comException.h"
#include "core/comString.h"
#include "reference/catSchema.h"
#include "reference/catWriter.h"

namespace cat::maker {

namespace {

// A suggest node lists at most this many records; an entry field offers ten, after filtering by state.
constexpr int SuggestLimit = 16;
// The width of a register identifier ("CHCSS00093", "10118NAT").
constexpr int32_t IdentifierWidth = 16;

// Goes into the System record's "edition" field. It is a fixed text with no time or path in it, so
// it never makes two runs differ.
const char* const Edition = "Vanto catalogue: ABS SACC 2016, ASCL 2016, ASCED 2001, ANZSCO 1.3 and ANZSIC 2006 "
                            "(revision 2.0) code lists; AVETMISS 8.0 code lists; training register empty";

// The slots a code of a width takes in place, with its NUL.
int32_t codeSlots(int32_t width) { return (width + 1 + 3) / 4; }

// The columns of a table's records, handed out in order from 1: slot 0 names the table of a record
// of a base or derived table. A derived table goes on from its base's columns.
struct TableLayout {
    // Stays -1 until the writer has declared the table.
    int handle = -1;
    // Both the next free column and the number of slots a record needs, which is what the writer
    // is given when a record is made. A column taken after that would lie beyond the records
    // already made.
    int32_t columns = 1;
    // Gives the first of `count` neighbouring columns: on a fresh layout take(5) returns 1 and
    // leaves 6 as the next.
    int32_t take(int32_t count = 1)
    {
        const int32_t column = columns;
        columns += count;
        return column;
    }
};

// Where an entry's values go in its record. `state` stays -1 in a table without that field, and
// addEntry tests for this.
struct EntryColumns {
    int32_t code = -1;
    int32_t description = -1;
    int32_t state = -1;
};

// The tables, cycles and suggest of one classification.
struct Tables {
    // Points into the vector given to run, which must stay unchanged until the bytes are made.
    const Classification* source = nullptr;
    bool hasBase = false;
    bool hasStateField = false;
    // With special codes, `code` and `special` begin as copies of `base`; without them `base` and
    // `special` stay unused.
    TableLayout base, code, special;
    std::vector<TableLayout> folders;
    // One set of columns serves the base, code and special tables, because the derived tables keep
    // their base's columns in place.
    EntryColumns entry;
    // Runs parallel to `folders`, `folderByCode` and the classification's own folder list: the
    // same index means the same level.
    std::vector<EntryColumns> folderEntries;
    // `baseByCode` and `specialByCode` stay -1 when the classification has no special codes.
    int baseByCode = -1, byDescription = -1, suggest = -1, codeByCode = -1, specialByCode = -1;
    std::vector<int> folderByCode;
};

// Codes compare as text, not as numbers: "10" comes before "9".
bool byCode(const Entry* a, const Entry* b) { return a->code < b->code; }

// Titles that differ at most in case fall back to the code. std::sort may leave equal elements in
// any order, so without this the chain could vary between library implementations.
bool byDescription(const Entry* a, const Entry* b)
{
    const int order = com::String(a->title.c_str()).compareIgnoringCase(b->title.c_str());
    return order != 0 ? order < 0 : a->code < b->code;
}

// Sorting the pointers leaves the source lists in their own order, and an entry's address can then
// serve as its key in addEntries. The vector must not grow while they are in use.
std::vector<const Entry*> pointers(const std::vector<Entry>& entries)
{
    std::vector<const Entry*> result;
    for (const Entry& entry : entries)
        result.push_back(&entry);
    return result;
}

// Bytes from 0xC0 up are the accented letters of Windows-1252. The cast matters where char is
// signed: 0xE9 would be -23 there and fail the test. An apostrophe ends a word, so "Children's"
// has two word starts, "C" and "s".
bool isWordCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
        static_cast<unsigned char>(c) >= 0xC0;
}

// Where a register table keeps what a record of a register file sets: its code and title, its
// links (left without a target), its flags and hours (false, none) and the cycles owned by the
// System record.
struct RegisterColumns {
    int32_t identifier = -1;
    int32_t name = -1;
    std::vector<int32_t> links;
    // The kind decides which empty value a new record gets: -1 for a number, false otherwise.
    std::vector<std::pair<int32_t, int32_t>> flags;  // column, kind
    int byIdentifier = -1;
    int byName = -1;
};

// Builds one catalogue and is then spent: the writer, the column counters and the table names all
// carry on from one step to the next. The declaring methods must all have run before the first
// record is made, since a record's size is its layout's column count at that moment.
class Maker {
public:
    std::string run(const std::vector<Classification>& classifications,
                    const std::vector<RegisterRecord>& registerRecords);

private:
    // The System record holds one column for the head of each cycle and the root of each suggest
    // it owns. No call may come after run has made that record.
    int32_t systemColumn() { return _system.take(); }
    EntryColumns entryFields(TableLayout& table, int32_t width, bool state);
    void declare(Tables& tables);
    void declareLimit(Tables& tables, Tables& national);
    void declareRegister();
    int addEntry(const TableLayout& table, const EntryColumns& columns, const Entry& entry, int32_t state);
    void addEntries(const Tables& tables);
    int32_t stateOf(const Tables& tables, const Entry& entry) const;
    int registerTable(const char* name, std::initializer_list<const char*> cyclesOwnedBySystem);
    void addRegisterRecords(const std::vector<RegisterRecord>& records);

    Writer _writer;
    TableLayout _system;
    int _systemRecord = -1;
    // Where a link to a named table lands. Holds the classifications (the base table where there
    // is one), Asco and the register tables, but not the folder or limit tables.
    std::map<std::string, int> _tableByName;
    // A std::map keeps its elements in place as others are added, so references to one layout
    // survive the declaring of further tables.
    std::map<std::string, TableLayout> _register;
    std::map<std::string, RegisterColumns> _registerColumns;
    std::vector<int> _emptySuggests;  // suggests of the register, whose root nodes list nothing
};

// Takes the columns in a fixed order. For width 4 with a state on a fresh table, the code gets 1
// and 2 (four characters and the NUL need two slots), the description 3 and the state 4.
EntryColumns Maker::entryFields(TableLayout& table, int32_t width, bool state)
{
    EntryColumns columns;
    columns.code = table.take(codeSlots(width));
    _writer.field(table.handle, "code", TypeCode, columns.code, width);
    columns.description = table.take();
    _writer.field(table.handle, "description", TypeString, columns.description);
    if (state) {
        columns.state = table.take();
        _writer.field(table.handle, "state", TypeNumber, columns.state);
    }
    return columns;
}

void Maker::declare(Tables& t)
{
    const Classification& c = *t.source;
    const std::string& name = c.name;
    t.hasBase = !c.specials.empty();
    // A list that is not split by state still needs the field when it has archived codes, because
    // bit 0 tells the current ones apart.
    t.hasStateField = c.hasState || c.hasArchive();
    if (t.hasBase) {
        t.base.handle = _writer.table(name.c_str());
        t.entry = entryFields(t.base, c.size, t.hasStateField);
        // The head column comes from the System record and the next column from the listed table.
        // These are separate counters, so the order in which the arguments are evaluated does not
        // change the result.
        t.baseByCode = _writer.cycle(t.base.handle, "baseByCode", _system.handle, systemColumn(), t.base.take());
        t.byDescription = _writer.cycle(t.base.handle, "byDescription", _system.handle, systemColumn(), t.base.take());
        t.suggest = _writer.suggest(t.base.handle, "suggest", _system.handle, systemColumn());
        // Copied once the base has all its columns; a column taken from the base later would
        // collide with those of the derived tables. For size 4 with a state the base ends at
        // column 6 (two cycles after the four field columns), and both derived tables go on from
        // 7, each for its own "byCode".
        t.code = t.base;
        t.code.handle = _writer.table((name + "Code").c_str(), name.c_str());
        t.special = t.base;
        t.special.handle = _writer.table((name + "Special").c_str(), name.c_str());
        t.specialByCode = _writer.cycle(t.special.handle, "byCode", _system.handle, systemColumn(), t.special.take());
    } else {
        t.code.handle = _writer.table(name.c_str());
        t.entry = entryFields(t.code, c.size, t.hasStateField);
        t.byDescription = _writer.cycle(t.code.handle, "byDescription", _system.handle, systemColumn(), t.code.take());
        t.suggest = _writer.suggest(t.code.handle, "suggest", _system.handle, systemColumn());
    }
    // declareRegister looks its link targets up here, so the classifications have to be declared
    // first.
    _tableByName[name] = t.hasBase ? t.base.handle : t.code.handle;
    // Each folder level's chain hangs on the folder above it; the first level's on the System record.
    t.folders.reserve(c.folders.size());  // `owner` points into it
    TableLayout* owner = &_system;
    for (const Folder& folder : c.folders) {
        t.folders.emplace_back();
        TableLayout& level = t.folders.back();
        level.handle = _writer.table((name + folder.name).c_str());
        t.folderEntries.push_back(entryFields(level, folder.size, t.hasStateField));
        // The level's own chain column. The column for the head of the level below is taken from
        // the same layout on the next pass, or after the loop for the codes.
        const int32_t next = level.take();
        t.folderByCode.push_back(_writer.cycle(level.handle, "byCode", owner->handle, owner->take(), next));
        owner = &t.folders.back();
    }
    // Without folders `owner` is still the System record, so the codes hang directly on it.
    t.codeByCode = _writer.cycle(t.code.handle, "byCode", owner->handle, owner->take(), t.code.take());
}

// Adds a head column to the national classification's code records, so it must run before any of
// them is made. The link goes to this classification's code table, not its base, which leaves
// special codes out.
void Maker::declareLimit(Tables& tables, Tables& national)
{
    TableLayout limit;
    limit.handle = _writer.table((tables.source->name + "Limit").c_str());
    _writer.field(limit.handle, "code", TypeLink, limit.take(), 0, tables.code.handle);
    // Walked from the national classification's code record: the codes of this one it allows.
    _writer.cycle(limit.handle, "byCode", national.code.handle, national.code.take(), limit.take());
}

// A register table with its "identifier" and "name", and cycles "byIdentifier" and "byName" owned by
// the System record when asked for.
int Maker::registerTable(const char* name, std::initializer_list<const char*> cyclesOwnedBySystem)
{
    // Creates the layout that link, flag and ownedCycle later find by name.
    TableLayout& table = _register[name];
    table.handle = _writer.table(name);
    _tableByName[name] = table.handle;
    // A table with no cycle on the System record gets neither "identifier" nor "name" and cannot
    // take records from a register file.
    if (cyclesOwnedBySystem.size() == 0)
        return table.handle;
    RegisterColumns& columns = _registerColumns[name];
    // Sixteen characters and the NUL take five slots, so the identifier fills columns 1 to 5 and
    // the name is 6. With both cycles, their next columns are 7 and 8, and links and flags start
    // at 9.
    columns.identifier = table.take(codeSlots(IdentifierWidth));
    _writer.field(table.handle, "identifier", TypeCode, columns.identifier, IdentifierWidth);
    columns.name = table.take();
    _writer.field(table.handle, "name", TypeString, columns.name);
    for (const char* cycle : cyclesOwnedBySystem) {
        const int made = _writer.cycle(table.handle, cycle, _system.handle, systemColumn(), table.take());
        (std::string(cycle) == "byName" ? columns.byName : columns.byIdentifier) = made;
    }
    return table.handle;
}

// The order of the calls matters. The helpers find tables with at(), which throws
// std::out_of_range for a name not yet declared, so a table comes before anything that links to it
// or hangs on it. The classifications named as targets must be in the data for the same reason.
void Maker::declareRegister()
{
    auto link = [&](const char* table, const char* field, const char* target) {
        TableLayout& layout = _register.at(table);
        const int32_t column = layout.take();
        // Remembered so that addRegisterRecords can mark the link as having no target.
        _registerColumns[table].links.push_back(column);
        _writer.field(layout.handle, field, TypeLink, column, 0, _tableByName.at(target));
    };
    // Serves for any column that is not a link, numbers and texts included; `kind` is the field's
    // type.
    auto flag = [&](const char* table, const char* field, int32_t kind) {
        TableLayout& layout = _register.at(table);
        const int32_t column = layout.take();
        _registerColumns[table].flags.emplace_back(column, kind);
        _writer.field(layout.handle, field, kind, column);
    };
    auto ownedCycle = [&](const char* table, const char* cycle, const char* owner) {
        TableLayout& layout = _register.at(table);
        TableLayout& ownerLayout = _register.at(owner);
        // The two take() calls may run in either order; this is harmless as long as a table does
        // not own its own cycle.
        _writer.cycle(layout.handle, cycle, ownerLayout.handle, ownerLayout.take(), layout.take());
    };

    // Asco: a code table of its own, not a classification.
    TableLayout& asco = _register["Asco"];
    asco.handle = _writer.table("Asco");
    _tableByName["Asco"] = asco.handle;
    // The returned columns are dropped because no Asco record is made here.
    entryFields(asco, 6, false);
    _writer.cycle(asco.handle, "byCode", _system.handle, systemColumn(), asco.take());

    const int package = registerTable("TrainingPackage", {"byIdentifier", "byName"});
    // No register file kind fills this table, so run gives its suggest an empty index.
    _emptySuggests.push_back(_writer.suggest(package, "suggest", _system.handle, systemColumn()));
    registerTable("AccreditedCourse", {"byIdentifier", "byName"});
    registerTable("AccreditedModule", {"byIdentifier", "byName"});
    link("AccreditedModule", "foe", "FieldOfEducation6");
    for (const char* kind : {"Qualification", "SkillSet"}) {
        registerTable(kind, {"byIdentifier", "byName"});
        link(kind, "trainingPackage", "TrainingPackage");
        flag(kind, "superseded", TypeBoolean);
        ownedCycle(kind, "byIdentifierInTrainingPackage", "TrainingPackage");
        ownedCycle(kind, "byNameInTrainingPackage", "TrainingPackage");
    }
    // Courses and qualifications point at the same code tables; a link lands in a classification's
    // base table when it has one.
    for (const char* kind : {"AccreditedCourse", "Qualification"}) {
        link(kind, "anzsco", "Anzsco");
        link(kind, "asco", "Asco");
        link(kind, "foe", "FieldOfEducation4");
        link(kind, "levelOfEducation", "LevelOfEducation");
    }
    registerTable("Unit", {"byIdentifier", "byName"});
    flag("Unit", "nominalHours", TypeNumber);
    link("Unit", "trainingPackage", "TrainingPackage");
    flag("Unit", "superseded", TypeBoolean);
    link("Unit", "foe", "FieldOfEducation6");
    // The rows of such a table hang on one record of the kind and link to another of the same
    // kind, so Unit and the others have to be declared already.
    for (const char* kind : {"Qualification", "SkillSet", "Unit"}) {
        const std::string supersedes = std::string(kind) + "Supersedes";
        registerTable(supersedes.c_str(), {});
        link(supersedes.c_str(), "supersedes", kind);
        ownedCycle(supersedes.c_str(), "byIdentifier", kind);
    }
    flag("UnitSupersedes", "equivalent", TypeBoolean);
    registerTable("TrainingPackageUnit", {});
    link("TrainingPackageUnit", "unit", "Unit");
    ownedCycle("TrainingPackageUnit", "byIdentifier", "TrainingPackage");
    ownedCycle("TrainingPackageUnit", "byName", "TrainingPackage");
    registerTable("TrainingOrganisation", {"byIdentifier", "byName"});
    link("TrainingOrganisation", "type", "TrainingOrganisationType");
    registerTable("TrainingOrganisationAlias", {});
    flag("TrainingOrganisationAlias", "name", TypeString);
    ownedCycle("TrainingOrganisationAlias", "byName", "TrainingOrganisation");
}

// Needs the System record, and kinds that registerTable declared with both cycles. With no records
// the loop does nothing and no chain is written.
void Maker::addRegisterRecords(const std::vector<RegisterRecord>& records)
{
    // The map goes through the kinds in alphabetical order and keeps the file's order within a
    // kind, which fixes the order of the records.
    std::map<std::string, std::vector<const RegisterRecord*>> byKind;
    for (const RegisterRecord& record : records)
        byKind[record.kind].push_back(&record);
    for (auto& [kind, rows] : byKind) {
        const TableLayout& table = _register.at(kind);
        const RegisterColumns& columns = _registerColumns.at(kind);
        // Keyed by the row's address, so two rows with the same text still get a record each.
        std::map<const RegisterRecord*, int> made;
        for (const RegisterRecord* row : rows) {
            const int record = _writer.record(table.handle, table.columns);
            made[row] = record;
            _writer.setCode(record, columns.identifier, row->identifier.c_str());
            _writer.setString(record, columns.name, row->name.c_str());
            for (int32_t link : columns.links)
                _writer.setLink(record, link, -1);
            for (const auto& [column, type] : columns.flags) {
                if (type == TypeNumber)
                    _writer.setNumber(record, column, -1);
                else
                    _writer.setBoolean(record, column, false);
            }
        }
        // Lists the records just made in a second order without making them again. The stable sort
        // keeps rows that compare equal in the file's order, so no tie-break is needed.
        auto chained = [&](auto less) {
            std::vector<const RegisterRecord*> ordered = rows;
            std::stable_sort(ordered.begin(), ordered.end(), less);
            std::vector<int> chain;
            for (const RegisterRecord* row : ordered)
                chain.push_back(made.at(row));
            return chain;
        };
        _writer.chain(
            columns.byIdentifier, _systemRecord,
            chained([](const RegisterRecord* a, const RegisterRecord* b) { return a->identifier < b->identifier; }));
        _writer.chain(columns.byName, _systemRecord, chained([](const RegisterRecord* a, const RegisterRecord* b) {
                          return com::String(a->name.c_str()).compareIgnoringCase(b->name.c_str()) < 0;
                      }));
    }
}

// For a list with both states and archived codes, an entry of states 1 and 2 (bits 1 and 2, value
// 6) gives 7 when current and 6 when archived. Without archived codes bit 0 stays clear, even
// though the entries are current.
int32_t Maker::stateOf(const Tables& tables, const Entry& entry) const
{
    const Classification& c = *tables.source;
    return (c.hasState ? entry.states : 0) | (c.hasArchive() && entry.current ? 1 : 0);
}

// `table` gives the record its type and size, while `columns` may be those of the base table it
// derives from.
int Maker::addEntry(const TableLayout& table, const EntryColumns& columns, const Entry& entry, int32_t state)
{
    const int record = _writer.record(table.handle, table.columns);
    _writer.setCode(record, columns.code, entry.code.c_str());
    _writer.setString(record, columns.description, entry.title.c_str());
    if (columns.state >= 0)
        _writer.setNumber(record, columns.state, state);
    return record;
}

void Maker::addEntries(const Tables& t)
{
    const Classification& c = *t.source;
    // The base and description chains list the records made for the folder and special chains,
    // found again through this map.
    std::map<const Entry*, int> recordOf;

    // Folder levels: each folder's chain lists the folders (or, below the last level, the codes) whose
    // code begins with its own.
    std::vector<const Entry*> codes = pointers(c.codes);
    std::sort(codes.begin(), codes.end(), byCode);
    // The starting parent has an empty prefix, which every code matches, and stands for the System
    // record. Each level then replaces the list with its own folders.
    std::vector<std::pair<std::string, int>> parents{{"", _systemRecord}};
    for (size_t level = 0; level < c.folders.size(); ++level) {
        std::vector<const Entry*> folders = pointers(c.folders[level].entries);
        std::sort(folders.begin(), folders.end(), byCode);
        std::vector<std::pair<std::string, int>> made;
        for (const auto& parent : parents) {
            std::vector<int> chain;
            for (const Entry* folder : folders) {
                // A code shorter than the prefix also compares unequal and is passed over. Folder
                // codes of one level must not begin with one another: with both "1" and "12" in a
                // level, code "123" would be made twice.
                if (folder->code.compare(0, parent.first.size(), parent.first) != 0)
                    continue;
                // A folder applies where a code under it applies; it is current when one of them is.
                Entry shown = *folder;
                // The folder's own mark is discarded, while its own states are kept and added to.
                // If "01" holds "0101" with states value 2 and "0103" with 4, it shows 6. A folder
                // with no codes under it ends up not current.
                shown.current = false;
                for (const Entry* code : codes) {
                    if (code->code.compare(0, folder->code.size(), folder->code) == 0) {
                        shown.states |= code->states;
                        shown.current = shown.current || code->current;
                    }
                }
                chain.push_back(addEntry(t.folders[level], t.folderEntries[level], shown, stateOf(t, shown)));
                made.emplace_back(folder->code, chain.back());
            }
            _writer.chain(t.folderByCode[level], parent.second, chain);
        }
        // The folders just made are the parents of the next level, or of the codes after the last
        // one.
        parents = made;
    }
    // Without folder levels the one parent is still the System record, so a single chain holds all
    // the codes, matching the owner that declare chose.
    for (const auto& parent : parents) {
        std::vector<int> chain;
        for (const Entry* code : codes) {
            if (code->code.compare(0, parent.first.size(), parent.first) != 0)
                continue;
            // Codes are made here and nowhere else; a code under no folder would get no record,
            // and the recordOf.at below would throw.
            chain.push_back(addEntry(t.code, t.entry, *code, stateOf(t, *code)));
            recordOf[code] = chain.back();
        }
        _writer.chain(t.codeByCode, parent.second, chain);
    }

    std::vector<const Entry*> all = codes;
    if (t.hasBase) {
        std::vector<const Entry*> specials = pointers(c.specials);
        std::sort(specials.begin(), specials.end(), byCode);
        std::vector<int> chain;
        for (const Entry* special : specials) {
            chain.push_back(addEntry(t.special, t.entry, *special, stateOf(t, *special)));
            recordOf[special] = chain.back();
        }
        _writer.chain(t.specialByCode, _systemRecord, chain);
        all.insert(all.end(), specials.begin(), specials.end());
        // The base chain mixes ordinary and special codes in one code order, so the joined list
        // has to be sorted again.
        std::sort(all.begin(), all.end(), byCode);
        std::vector<int> base;
        for (const Entry* entry : all)
            base.push_back(recordOf.at(entry));
        _writer.chain(t.baseByCode, _systemRecord, base);
    }

    // Descriptions in the order that a search ignoring case walks them, and the suggest index over
    // every word of them (a key runs from a word's start to the description's end, so that a typed
    // phrase goes on narrowing).
    std::sort(all.begin(), all.end(), byDescription);
    std::vector<int> described;
    std::vector<Writer::Key> keys;
    for (const Entry* entry : all) {
        const int record = recordOf.at(entry);
        described.push_back(record);
        const std::string& title = entry->title;
        // A word starts where a word character follows none. "Early childhood teaching" gives
        // three keys: the whole title, "childhood teaching" and "teaching". A title without any
        // word character gets no key but stays in the description chain.
        for (size_t at = 0; at < title.size(); ++at)
            if (isWordCharacter(title[at]) && (at == 0 || !isWordCharacter(title[at - 1])))
                keys.push_back(Writer::Key{title.substr(at), record});
    }
    _writer.chain(t.byDescription, _systemRecord, described);
    _writer.index(t.suggest, _systemRecord, keys, SuggestLimit);
}

// Works in two passes: all declarations, with the columns they take, then the records and chains.
// A cycle's head column widens its owner's records, so a declaration moved into the second pass
// would come too late for records already made.
std::string Maker::run(const std::vector<Classification>& classifications,
                       const std::vector<RegisterRecord>& registerRecords)
{
    // Declarations.
    _system.handle = _writer.table("System");
    const int32_t edition = _system.take();
    _writer.field(_system.handle, "edition", TypeString, edition);

    TableLayout classification;
    classification.handle = _writer.table("Classification");
    TableLayout folder;
    folder.handle = _writer.table("ClassificationFolder");
    // The declarators are evaluated from left to right, so name, title and size are columns 1, 2
    // and 3. The seven flags follow as 4 to 10.
    const int32_t name = classification.take(), title = classification.take(), size = classification.take();
    _writer.field(classification.handle, "name", TypeAtom, name);
    _writer.field(classification.handle, "title", TypeString, title);
    _writer.field(classification.handle, "size", TypeNumber, size);
    std::map<std::string, int32_t> flags;
    for (const char* flagName :
         {"hasArchive", "hasDescription", "hasNational", "hasNationalLimit", "hasSpecial", "hasSpecific", "hasState"}) {
        flags[flagName] = classification.take();
        // Despite its prefix this one is no yes or no: it holds the name of the limiting
        // classification, empty when there is none.
        const bool atom = std::string(flagName) == "hasNationalLimit";
        _writer.field(classification.handle, flagName, atom ? TypeAtom : TypeBoolean, flags[flagName]);
    }
    const int byName =
        _writer.cycle(classification.handle, "byName", _system.handle, systemColumn(), classification.take());
    const int32_t folderName = folder.take(), folderSize = folder.take(), canSelect = folder.take();
    _writer.field(folder.handle, "name", TypeAtom, folderName);
    _writer.field(folder.handle, "size", TypeNumber, folderSize);
    _writer.field(folder.handle, "canSelect", TypeBoolean, canSelect);
    const int bySize =
        _writer.cycle(folder.handle, "bySize", classification.handle, classification.take(), folder.take());

    // Sized at once and never grown, because `tablesByName` keeps pointers into it.
    std::vector<Tables> tables(classifications.size());
    std::map<std::string, Tables*> tablesByName;
    for (size_t i = 0; i < classifications.size(); ++i) {
        tables[i].source = &classifications[i];
        declare(tables[i]);
        tablesByName[classifications[i].name] = &tables[i];
    }
    // A loop of its own, since a classification may be limited by one that comes later in the
    // list.
    for (Tables& t : tables) {
        if (t.source->nationalLimit.empty())
            continue;
        auto national = tablesByName.find(t.source->nationalLimit);
        if (national == tablesByName.end()) {
            e::Failure failure("National limit names no classification");
            failure.add(" - Classification: %s", t.source->name.c_str());
            throw failure;
        }
        declareLimit(t, *national->second);
    }
    declareRegister();

    // Records.
    _systemRecord = _writer.record(_system.handle, _system.columns);
    _writer.setSystem(_systemRecord);
    _writer.setString(_systemRecord, edition, Edition);
    std::vector<const Tables*> ordered;
    for (const Tables& t : tables)
        ordered.push_back(&t);
    // Sorting by name gives the "byName" chain its order and makes the records in that order too.
    // The tables themselves stay declared in the order of the input.
    std::sort(ordered.begin(), ordered.end(),
              [](const Tables* a, const Tables* b) { return a->source->name < b->source->name; });
    std::vector<int> classificationRecords;
    for (const Tables* t : ordered) {
        const Classification& c = *t->source;
        const int record = _writer.record(classification.handle, classification.columns);
        classificationRecords.push_back(record);
        _writer.setAtom(record, name, c.name.c_str());
        _writer.setString(record, title, c.title.c_str());
        _writer.setNumber(record, size, c.size);
        _writer.setBoolean(record, flags["hasArchive"], c.hasArchive());
        _writer.setAtom(record, flags["hasNationalLimit"], c.nationalLimit.c_str());
        _writer.setBoolean(record, flags["hasSpecial"], !c.specials.empty());
        _writer.setBoolean(record, flags["hasState"], c.hasState);
        std::vector<int> levels;
        for (const Folder& level : c.folders) {
            levels.push_back(_writer.record(folder.handle, folder.columns));
            _writer.setAtom(levels.back(), folderName, level.name.c_str());
            _writer.setNumber(levels.back(), folderSize, level.size);
        }
        // The levels are chained in the order of the list, so "bySize" relies on the folders
        // coming in increasing code size.
        _writer.chain(bySize, record, levels);
        addEntries(*t);
    }
    // Written after the loop, when all the classification records exist.
    _writer.chain(byName, _systemRecord, classificationRecords);
    addRegisterRecords(registerRecords);
    for (int suggest : _emptySuggests)
        _writer.index(suggest, _systemRecord, {}, SuggestLimit);
    return _writer.bytes();
}

}  // namespace

std::string layOut(const std::vector<Classification>& classifications,
                   const std::vector<RegisterRecord>& registerRecords)
{
    // A fresh Maker for each call, so nothing carries over from one catalogue to the next.
    return Maker().run(classifications, registerRecords);
}

}  // namespace cat::maker
