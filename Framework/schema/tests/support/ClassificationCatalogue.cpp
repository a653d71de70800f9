/*
 * Turns in-memory lists of codes into the bytes of a catalogue file and makes that file the one
 * classifications are built from. The builder works in two passes: the first declares every table,
 * field, cycle and index and so fixes the columns, the second creates the records and chains them
 * under their owners. The first must be complete before the second starts, because a record is
 * created with the final column count of its table. What the passes share is kept per list:
 * layouts, cycle handles and a map from code to record. The catalogue object then writes the bytes
 * to a temporary folder, opens them as a schema and sets it for the classification model until it
 * is destroyed.
 */
#include "ClassificationCatalogue.h"

#include <strings.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "reference/catSchema.h"
#include "reference/catWriter.h"
#include "schema/Framework.h"
#include "schema/ModelOfClassification.h"

namespace schematest {

namespace {

constexpr int SuggestLimit = 16;

// Slots a code of a width takes in place, with its NUL.
int32_t codeSlots(int32_t width) { return (width + 1 + 3) / 4; }

// Columns of a table's records from 1 on; a derived table goes on from its base's.
struct Layout {
    int handle = -1;
    int32_t next = 1;
    // Hands out count columns in a row and returns the first: with next at 1, take(2) returns 1
    // and leaves next at 3. So next is one past the last column taken, the value a derived table
    // starts from and the one its records are created with.
    int32_t take(int32_t count = 1)
    {
        const int32_t column = next;
        next += count;
        return column;
    }
};

// The columns of an entry: those of the base table when there is one.
struct EntryColumns {
    // A column left at -1 is not declared for the list. entryRecord tests state and national for
    // this before it writes them.
    int32_t code = -1, description = -1, state = -1, national = -1;
};

class Builder {
public:
    // Keeps a reference, and each Tables points into the same vector, so the lists must outlive
    // the builder and stay unchanged while it works.
    explicit Builder(std::vector<CatalogueClassification> const& classifications) : _lists(classifications) {}

    std::string bytes()
    {
        declare();
        fill();
        return _writer.bytes();
    }

private:
    // What the declaring pass learns about one list and the filling pass needs. Handles and
    // columns stay at -1 for the parts a list does not have.
    struct Tables {
        CatalogueClassification const* list = nullptr;
        bool hasBase = false, hasStateField = false;
        Layout base, code, special, description, limit;
        std::vector<Layout> folders;
        EntryColumns entry;
        int32_t specific = -1, limitLink = -1, limitHead = -1, bySizeHead = -1;
        int baseByCode = -1, byDescription = -1, suggest = -1, codeByCode = -1, specialByCode = -1,
            descriptionInCode = -1, limitByCode = -1, bySize = -1;
        std::vector<int> folderByCode;
        // Records by code, for links and chains.
        std::map<std::string, int> codeRecords;
    };

    // The entry fields of a table whose records are entries, declared on the table that holds them.
    void entryFields(Tables& t, Layout& layout)
    {
        // The width is that of the full code even for a folder table, whose own codes may be
        // shorter. This keeps the columns after the code the same in every table of the list,
        // which one shared EntryColumns relies on.
        const int size = t.list->size;
        t.entry.code = layout.take(codeSlots(size));
        _writer.field(layout.handle, "code", cat::TypeCode, t.entry.code, size);
        t.entry.description = layout.take();
        _writer.field(layout.handle, "description", cat::TypeString, t.entry.description);
        if (t.hasStateField) {
            t.entry.state = layout.take();
            _writer.field(layout.handle, "state", cat::TypeNumber, t.entry.state);
        }
        if (t.list->hasNational) {
            t.entry.national = layout.take(codeSlots(size));
            _writer.field(layout.handle, "national", cat::TypeCode, t.entry.national, size);
        }
    }

    // A table of entries: based on the list's base table, or standing alone with its own fields.
    Layout entryTable(Tables& t, std::string const& name)
    {
        Layout layout;
        if (t.hasBase) {
            layout.handle = _writer.table(name.c_str(), t.list->name.c_str());
            // Copies the base's next column, so the base must have taken all its columns, those of
            // its cycles included, before the first derived table is made. For size 4 without
            // state or national code the base uses 1 to 2 for the code, 3 for the description and
            // 4 and 5 for its two cycles; derived tables go on from 6.
            layout.next = t.base.next;
        } else {
            // Every table of the list lays its entries out alike, from column 1.
            layout.handle = _writer.table(name.c_str());
            // Runs again for each table and overwrites t.entry with equal values, as each layout
            // starts fresh and the list's size and flags do not change.
            entryFields(t, layout);
        }
        return layout;
    }

    void declare()
    {
        _system.handle = _writer.table("System");
        _classification.handle = _writer.table("Classification");
        // The order of the takes from here to hasState matters: fill writes these fields by the
        // literal column numbers 1 to 10.
        _writer.field(_classification.handle, "name", cat::TypeAtom, _classification.take());
        _writer.field(_classification.handle, "title", cat::TypeString, _classification.take());
        _writer.field(_classification.handle, "size", cat::TypeNumber, _classification.take());
        for (char const* flag : {"hasArchive", "hasDescription", "hasNational"})
            _writer.field(_classification.handle, flag, cat::TypeBoolean, _classification.take());
        _writer.field(_classification.handle, "hasNationalLimit", cat::TypeAtom, _classification.take());
        for (char const* flag : {"hasSpecial", "hasSpecific", "hasState"})
            _writer.field(_classification.handle, flag, cat::TypeBoolean, _classification.take());
        // A cycle takes one column in the owner's table and one in the member's. The two takes in
        // the call act on different layouts, so the order in which the arguments are evaluated
        // does not change the result.
        _byName =
            _writer.cycle(_classification.handle, "byName", _system.handle, _system.take(), _classification.take());
        _bySizeHead = _classification.take();
        _folder.handle = _writer.table("ClassificationFolder");
        // fill writes these three by the literal columns 1 to 3, so they have to be taken first
        // and in this order.
        _writer.field(_folder.handle, "name", cat::TypeAtom, _folder.take());
        _writer.field(_folder.handle, "size", cat::TypeNumber, _folder.take());
        _writer.field(_folder.handle, "canSelect", cat::TypeBoolean, _folder.take());
        _bySize = _writer.cycle(_folder.handle, "bySize", _classification.handle, _bySizeHead, _folder.take());

        // Sized once, before any reference to an element is taken, and not resized afterwards in
        // the loops.
        _tables.resize(_lists.size());
        for (size_t i = 0; i < _lists.size(); ++i) {
            Tables& t = _tables[i];
            CatalogueClassification const& list = _lists[i];
            t.list = &list;
            const bool canSelect =
                std::any_of(list.folders.begin(), list.folders.end(), [](auto const& f) { return f.canSelect; });
            // With special codes, selectable folders or further descriptions, records of several
            // tables have to stand in the same cycles by code and by description. Those cycles are
            // therefore declared on a base table that the others derive from.
            t.hasBase = !list.specials.empty() || canSelect || !list.descriptions.empty();
            // An archive needs the column too, because bit 0 of the state number tells whether an
            // entry is current.
            t.hasStateField = list.hasState || list.hasArchive;
            if (t.hasBase) {
                t.base.handle = _writer.table(list.name.c_str());
                entryFields(t, t.base);
                t.baseByCode =
                    _writer.cycle(t.base.handle, "baseByCode", _system.handle, _system.take(), t.base.take());
                t.byDescription =
                    _writer.cycle(t.base.handle, "byDescription", _system.handle, _system.take(), t.base.take());
                t.suggest = _writer.suggest(t.base.handle, "suggest", _system.handle, _system.take());
            }
            // Starts with System as the owner and moves down one table per folder level. The code
            // table is then owned by the last level, or directly by System when the list has no
            // folders.
            int owner = _system.handle;
            Layout* ownerLayout = &_system;
            // ownerLayout points at an element of this vector while the next one is pushed.
            // Without the reserve, growth would move the elements and leave the pointer dangling.
            t.folders.reserve(list.folders.size());
            for (CatalogueFolder const& folder : list.folders) {
                t.folders.push_back(entryTable(t, list.name + folder.name));
                Layout& layout = t.folders.back();
                t.folderByCode.push_back(
                    _writer.cycle(layout.handle, "byCode", owner, ownerLayout->take(), layout.take()));
                owner = layout.handle;
                ownerLayout = &layout;
            }
            // The base table already bears the plain list name, so the code table gets a suffix
            // when there is one.
            t.code = entryTable(t, t.hasBase ? list.name + "Code" : list.name);
            if (list.hasSpecific) {
                t.specific = t.code.take();
                _writer.field(t.code.handle, "specific", cat::TypeString, t.specific);
            }
            t.codeByCode = _writer.cycle(t.code.handle, "byCode", owner, ownerLayout->take(), t.code.take());
            // Without a base no folder is selectable and there are no specials or further
            // descriptions, so the codes are the only records to find by description and the cycle
            // can sit on their table.
            if (!t.hasBase) {
                t.byDescription =
                    _writer.cycle(t.code.handle, "byDescription", _system.handle, _system.take(), t.code.take());
                t.suggest = _writer.suggest(t.code.handle, "suggest", _system.handle, _system.take());
            }
            if (!list.descriptions.empty()) {
                t.description = entryTable(t, list.name + "Description");
                t.descriptionInCode =
                    _writer.cycle(t.description.handle, "inCode", t.code.handle, t.code.take(), t.description.take());
            }
            if (!list.specials.empty()) {
                t.special = entryTable(t, list.name + "Special");
                // Taken first, like the code table's: the same column.
                if (list.hasSpecific)
                    _writer.field(t.special.handle, "specific", cat::TypeString, t.special.take());
                t.specialByCode =
                    _writer.cycle(t.special.handle, "byCode", _system.handle, _system.take(), t.special.take());
            }
            // The limits of a list are owned by the codes of the national list that limits it.
            t.limitHead = -1;
        }
        // A second pass, because a list may come before the national list that limits it, and the
        // national code table must exist before it can own a cycle. The column taken from it here
        // also widens its records, which is one reason no record may be created earlier.
        for (size_t i = 0; i < _lists.size(); ++i) {
            Tables& t = _tables[i];
            if (t.list->nationalLimit.empty())
                continue;
            Tables& national = tablesOf(t.list->nationalLimit);
            t.limit.handle = _writer.table((t.list->name + "Limit").c_str());
            t.limitLink = t.limit.take();
            _writer.field(t.limit.handle, "code", cat::TypeLink, t.limitLink, 0, t.code.handle);
            t.limitHead = national.code.take();
            t.limitByCode = _writer.cycle(t.limit.handle, "byCode", national.code.handle, t.limitHead, t.limit.take());
        }
    }

    Tables& tablesOf(std::string const& name)
    {
        // The first list of that exact name wins. A national limit that names no list in the
        // catalogue ends in the exception below.
        for (Tables& t : _tables)
            if (t.list->name == name)
                return t;
        throw std::runtime_error("no classification " + name);
    }

    int entryRecord(Tables& t, Layout const& layout, CatalogueEntry const& entry)
    {
        // layout may be any entry table of the list: the columns in t.entry hold for all of them.
        const int record = _writer.record(layout.handle, layout.next);
        _writer.setCode(record, t.entry.code, entry.code.c_str());
        _writer.setString(record, t.entry.description, entry.description.c_str());
        // Merges the current flag into bit 0: states 6 on a current entry is stored as 7, on one
        // that is not current as 6.
        if (t.entry.state >= 0)
            _writer.setNumber(record, t.entry.state, entry.states | (entry.current ? 1 : 0));
        if (t.entry.national >= 0)
            _writer.setCode(record, t.entry.national, entry.national.c_str());
        return record;
    }

    struct Described {
        std::string description;
        int record;
    };

    void fill()
    {
        // The System record comes first because the top-level chains of every list hang from it.
        const int system = _writer.record(_system.handle, _system.next);
        _writer.setSystem(system);
        std::vector<int> classifications;
        for (Tables& t : _tables) {
            CatalogueClassification const& list = *t.list;
            const int record = _writer.record(_classification.handle, _classification.next);
            // The numbers 1 to 10 are the columns in the order declare took them; a field added or
            // moved there has to be followed here.
            _writer.setAtom(record, 1, list.name.c_str());
            _writer.setString(record, 2, list.title.c_str());
            _writer.setNumber(record, 3, list.size);
            _writer.setBoolean(record, 4, list.hasArchive);
            _writer.setBoolean(record, 5, !list.descriptions.empty());
            _writer.setBoolean(record, 6, list.hasNational);
            if (!list.nationalLimit.empty())
                _writer.setAtom(record, 7, list.nationalLimit.c_str());
            _writer.setBoolean(record, 8, !list.specials.empty());
            _writer.setBoolean(record, 9, list.hasSpecific);
            _writer.setBoolean(record, 10, list.hasState);
            classifications.push_back(record);
            std::vector<int> folders;
            for (CatalogueFolder const& folder : list.folders) {
                const int level = _writer.record(_folder.handle, _folder.next);
                _writer.setAtom(level, 1, folder.name.c_str());
                _writer.setNumber(level, 2, folder.size);
                _writer.setBoolean(level, 3, folder.canSelect);
                folders.push_back(level);
            }
            _writer.chain(_bySize, record, folders);
            fillEntries(t, system);
        }
        // Chained in the order the caller gave the lists; nothing here sorts them by name.
        _writer.chain(_byName, system, classifications);
        // Runs after all lists are filled, since each limit needs code records of two lists: its
        // own and the national one, which may come later in the vector.
        for (Tables& t : _tables) {
            if (t.limitByCode < 0)
                continue;
            Tables& national = tablesOf(t.list->nationalLimit);
            for (auto const& [nationalCode, codes] : t.list->limits) {
                std::vector<int> records;
                for (std::string const& code : codes) {
                    const int limit = _writer.record(t.limit.handle, t.limit.next);
                    // The link goes to a code of the limited list, while the chain below hangs
                    // from the national code. Either lookup throws std::out_of_range for a code
                    // that its list does not have.
                    _writer.setLink(limit, t.limitLink, t.codeRecords.at(code));
                    records.push_back(limit);
                }
                _writer.chain(t.limitByCode, national.codeRecords.at(nationalCode), records);
            }
        }
    }

    // Creates the records of one list from the top folder level down, so that the owners exist
    // before what they hold. Along the way it collects what goes into the description and base
    // code chains, which can only be sorted and written at the end.
    void fillEntries(Tables& t, int system)
    {
        CatalogueClassification const& list = *t.list;
        std::vector<Described> described;
        std::vector<std::pair<std::string, int>> baseByCode;
        // Folder levels: each level's folders chained under the folder above that holds them.
        std::vector<std::vector<std::pair<std::string, int>>> levels;
        for (size_t level = 0; level < list.folders.size(); ++level) {
            // The new level is appended before its entries are read, but ownerOf looks only at the
            // level above, which is already complete.
            levels.emplace_back();
            std::map<int, std::vector<int>> chains;
            for (CatalogueEntry const& entry : list.folders[level].entries) {
                const int record = entryRecord(t, t.folders[level], entry);
                levels.back().emplace_back(entry.code, record);
                chains[ownerOf(levels, level, entry.code, system)].push_back(record);
                // Entries of a level that cannot be selected stay out of the description and base
                // code chains and are reached through their folder chain alone.
                if (list.folders[level].canSelect) {
                    described.push_back({entry.description, record});
                    baseByCode.emplace_back(entry.code, record);
                }
            }
            chainAll(t.folderByCode[level], chains, levels, level, system);
        }
        std::map<int, std::vector<int>> codeChains;
        for (CatalogueEntry const& entry : list.codes) {
            const int record = entryRecord(t, t.code, entry);
            if (t.specific >= 0)
                _writer.setString(record, t.specific, entry.specific.c_str());
            // When a code occurs twice the later record replaces the earlier one here, though both
            // are chained.
            t.codeRecords[entry.code] = record;
            // Passing the number of folder levels as the level makes the deepest folders the
            // owners, or System when there are none.
            codeChains[ownerOf(levels, list.folders.size(), entry.code, system)].push_back(record);
            described.push_back({entry.description, record});
            baseByCode.emplace_back(entry.code, record);
        }
        chainAll(t.codeByCode, codeChains, levels, list.folders.size(), system);
        if (!list.specials.empty()) {
            std::vector<int> specials;
            for (CatalogueEntry const& entry : list.specials) {
                const int record = entryRecord(t, t.special, entry);
                // The column was taken on the code table, yet fits here as well: both tables
                // derive from the same base and take it as their first own column.
                if (t.specific >= 0)
                    _writer.setString(record, t.specific, entry.specific.c_str());
                specials.push_back(record);
                described.push_back({entry.description, record});
                baseByCode.emplace_back(entry.code, record);
            }
            _writer.chain(t.specialByCode, system, specials);
        }
        std::map<int, std::vector<int>> inCode;
        for (CatalogueEntry const& entry : list.descriptions) {
            const int record = entryRecord(t, t.description, entry);
            // Groups the further descriptions by the record of their code, and throws
            // std::out_of_range when the code is not in the list. They are not added to
            // baseByCode, where the code already stands under its own record.
            inCode[t.codeRecords.at(entry.code)].push_back(record);
            described.push_back({entry.description, record});
        }
        for (auto const& [owner, records] : inCode)
            _writer.chain(t.descriptionInCode, owner, records);
        // Being stable, the sort leaves descriptions that differ only in case in the order they
        // were collected: folders, codes, specials, further descriptions.
        std::stable_sort(described.begin(), described.end(), [](Described const& a, Described const& b) {
            return strcasecmp(a.description.c_str(), b.description.c_str()) < 0;
        });
        std::vector<int> byDescription;
        std::vector<cat::Writer::Key> keys;
        for (Described const& each : described) {
            byDescription.push_back(each.record);
            std::string const& text = each.description;
            // A key runs from the start of a word to the end of the text: "New South Wales" gives
            // "New South Wales", "South Wales" and "Wales", all for the same record. Only a blank
            // separates words, so "Mid-West" gives one key. An empty description gives none but
            // still stands in byDescription.
            for (size_t at = 0; at < text.size(); ++at)
                if (text[at] != ' ' && (at == 0 || text[at - 1] == ' '))
                    keys.push_back(cat::Writer::Key{text.substr(at), each.record});
        }
        // The keys need a sort of their own, because those from later words do not follow the
        // order of the descriptions.
        std::stable_sort(keys.begin(), keys.end(),
                         [](auto const& a, auto const& b) { return strcasecmp(a.text.c_str(), b.text.c_str()) < 0; });
        _writer.chain(t.byDescription, system, byDescription);
        _writer.index(t.suggest, system, keys, SuggestLimit);
        if (t.hasBase) {
            // Compares codes byte by byte, unlike the case-insensitive sorts above, and puts equal
            // codes in order of their record numbers.
            std::stable_sort(baseByCode.begin(), baseByCode.end());
            std::vector<int> records;
            for (auto const& [code, record] : baseByCode)
                records.push_back(record);
            _writer.chain(t.baseByCode, system, records);
        }
    }

    // The record of the folder one level up that holds the code (the System record at the top).
    static int ownerOf(std::vector<std::vector<std::pair<std::string, int>>> const& levels, size_t level,
                       std::string const& code, int system)
    {
        if (level == 0)
            return system;
        // A folder holds a code that begins with the folder's own code: "11" holds "1101". The
        // first match in list order wins.
        for (auto const& [folder, record] : levels[level - 1])
            if (code.compare(0, folder.size(), folder) == 0)
                return record;
        // No folder matches. chainAll never looks up -1, so such an entry has its record but
        // stands in no folder chain.
        return -1;
    }

    // Every owner gets its chain, an empty one when nothing falls under it.
    void chainAll(int cycle, std::map<int, std::vector<int>> const& chains,
                  std::vector<std::vector<std::pair<std::string, int>>> const& levels, size_t level, int system)
    {
        // Mirrors ownerOf: at level 0 System is the only owner, further down the owners are the
        // records of the level above.
        if (level == 0) {
            auto found = chains.find(system);
            _writer.chain(cycle, system, found == chains.end() ? std::vector<int>{} : found->second);
            return;
        }
        // Walks the owners rather than the collected chains, since a folder that holds nothing has
        // no entry in the map and would be missed.
        for (auto const& [folder, record] : levels[level - 1]) {
            auto found = chains.find(record);
            _writer.chain(cycle, record, found == chains.end() ? std::vector<int>{} : found->second);
        }
    }

    std::vector<CatalogueClassification> const& _lists;
    cat::Writer _writer;
    Layout _system, _classification, _folder;
    int _byName = -1, _bySize = -1;
    int32_t _bySizeHead = -1;
    std::vector<Tables> _tables;
};

}  // namespace

std::string classificationCatalogue(std::vector<CatalogueClassification> const& classifications)
{
    // Uses a fresh builder for each call, as one builder's layouts and writer serve a single run.
    // Exceptions for an unknown national list or code reach the caller.
    return Builder(classifications).bytes();
}

CatalogueClassification countryClassification()
{
    // With neither folders nor anything that needs a base, this list becomes a single table named
    // Country: code in columns 1 to 2, description in 3, and its places in the cycles by code and
    // by description in 4 and 5.
    CatalogueClassification country("Country", "Country", 4);
    country.codes = {{"1101", "Australia"}};
    return country;
}

OpenCatalogue::OpenCatalogue(std::vector<CatalogueClassification> classifications)
    : _classifications(std::move(classifications))
{
    // Reads the member, because the parameter has been moved from. The order of the steps is
    // fixed: the file must exist before the schema is created from it, and the schema must be set
    // before it is bound.
    streamtest::writeFile(_folder.file("catalogue.cff").native(), classificationCatalogue(_classifications));
    _schema = cat::Schema::create(_folder.file("catalogue.cff"));
    framework::ModelOfClassification::setCatalogue(_schema);
    framework::ModelOfClassification::bindCatalogue();
}

// Runs before the members are destroyed, so the model is told to drop the catalogue while _schema
// and the temporary folder still exist. The setting is made through a static call rather than per
// object, so the lifetimes of two such objects should not overlap.
OpenCatalogue::~OpenCatalogue() { framework::ModelOfClassification::setCatalogue(nullptr); }

void OpenCatalogue::addTo(framework::Framework* framework) const
{
    for (CatalogueClassification const& each : _classifications) {
        com::Retained<framework::ModelOfClassification> classification;
        // There is no source element to read attributes from, so name and code length are set by
        // hand before build is called.
        classification.adopt(new framework::ModelOfClassification(nullptr));
        classification->setName(com::Atom::intern(each.name.c_str()));
        classification->setCodeLength(each.size);
        // A classification that does not build is left out of the framework, and the loop goes on
        // with the next one.
        if (classification->build(framework, false) == &com::Success::succeeded)
            framework->addClassification(classification);
    }
}

}  // namespace schematest
