/*
 * Builds the bytes of a small training register in memory, for tests that read it, optionally with
 * tables, fields or cycles left out or with rows added. Layout wraps cat::Writer and finds
 * everything by name, so the code that fills in records can run unchanged when something is
 * omitted: the calls concerned simply do nothing. The order is fixed: declare() lays out all
 * columns, then records are made and given values, and last they are chained into sorted cycles.
 * Cross references are kept as record numbers, with -1 standing for no record throughout. The
 * public functions at the end differ only in what they feed into this sequence.
 */
#include "TgaFixture.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "reference/catSchema.h"
#include "reference/catWriter.h"

namespace entriestest {

namespace {

constexpr int32_t IdentifierWidth = 15;  // four slots with the NUL

// Lays the register out: each table hands out its columns in order, and whatever `omit` names is
// left out (its setters then do nothing).
class Layout {
public:
    // Column numbers start at 1 here and in table(). The System record is made before any of its
    // columns are taken, since it has to be there as the owner of the top-level cycles and suggest
    // indexes.
    explicit Layout(const std::set<std::string>& omit) : _omit(omit)
    {
        _system = _w.table("System");
        _columns["System"] = 1;
        _systemRecord = _w.record(_system);
        _w.setSystem(_systemRecord);
        _handles["System"] = _system;
    }

    // Matches whole names only: "Unit" drops the table, "Unit.foe" one field, "Unit.byName" one
    // cycle. System is made without asking.
    bool omitted(const std::string& name) const { return _omit.count(name) != 0; }

    void table(const std::string& name)
    {
        if (omitted(name))
            return;
        _handles[name] = _w.table(name.c_str());
        _columns[name] = 1;
    }
    bool has(const std::string& table) const { return _handles.count(table) != 0; }

    void field(const std::string& table, const std::string& name, int32_t kind, const std::string& target = {})
    {
        // An omitted field takes no column, so those after it move down. In full, Unit has
        // identifier in columns 1 to 4, name in 5 and the next links of its two cycles in 6 and 7;
        // without Unit.name those links are in 5 and 6.
        if (!has(table) || omitted(table + "." + name))
            return;
        const int32_t width = kind == cat::TypeCode ? IdentifierWidth : 0;
        const int32_t column = take(table, kind == cat::TypeCode ? 4 : 1);
        int link = -1;
        if (kind == cat::TypeLink) {
            // A link to a table that was left out is not declared, and its setters then skip it,
            // but its column has been taken already, so the later columns keep their places.
            if (!has(target))
                return;
            link = _handles.at(target);
        }
        _w.field(_handles.at(table), name.c_str(), kind, column, width, link);
        _fieldColumns[table + "." + name] = column;
    }

    // A cycle of `table` owned by `owner` (the System record when empty).
    void cycle(const std::string& table, const std::string& name, const std::string& owner = "System")
    {
        // The owner must be declared before this call, or the cycle is silently dropped.
        if (!has(table) || !has(owner) || omitted(table + "." + name))
            return;
        // A cycle costs one column on each side: the head in the owner and the next link in the
        // member. TrainingPackage uses columns 1 to 7 for itself, so the head of the first cycle
        // it owns, byIdentifierInTrainingPackage of Qualification, lands in column 8.
        const int32_t head = take(owner, 1);
        const int32_t next = take(table, 1);
        _cycles[table + "." + name] = _w.cycle(_handles.at(table), name.c_str(), _handles.at(owner), head, next);
    }

    void suggest(const std::string& table, const std::string& name)
    {
        if (!has(table) || omitted(table + "." + name))
            return;
        // The index hangs on the System record, so it takes a column there and none in the table
        // it searches.
        _suggests[table + "." + name] = _w.suggest(_handles.at(table), name.c_str(), _system, take("System", 1));
    }

    int record(const std::string& table)
    {
        if (!has(table))
            return -1;
        // The next free column is also the size of the record, so every column of the table, cycle
        // heads included, must be taken before its first record is made.
        return _w.record(_handles.at(table), _columns.at(table));
    }

    void code(int record, const std::string& table, const std::string& field, const char* text)
    {
        // The setters share this test: a record of -1 means the table was left out, and a missing
        // column means the field was. Either way nothing is written.
        if (record >= 0 && _fieldColumns.count(table + "." + field))
            _w.setCode(record, _fieldColumns.at(table + "." + field), text);
    }
    void string(int record, const std::string& table, const std::string& field, const char* text)
    {
        if (record >= 0 && _fieldColumns.count(table + "." + field))
            _w.setString(record, _fieldColumns.at(table + "." + field), text);
    }
    void number(int record, const std::string& table, const std::string& field, int32_t value)
    {
        if (record >= 0 && _fieldColumns.count(table + "." + field))
            _w.setNumber(record, _fieldColumns.at(table + "." + field), value);
    }
    void boolean(int record, const std::string& table, const std::string& field, bool value)
    {
        if (record >= 0 && _fieldColumns.count(table + "." + field))
            _w.setBoolean(record, _fieldColumns.at(table + "." + field), value);
    }
    void link(int record, const std::string& table, const std::string& field, int target)
    {
        // Only the record is checked. A target of -1 is passed on and stands for a link to
        // nothing.
        if (record >= 0 && _fieldColumns.count(table + "." + field))
            _w.setLink(record, _fieldColumns.at(table + "." + field), target);
    }
    // Chains the records (those made) in a cycle owned by `owner` (the System record when -1).
    void chain(const std::string& cycle, int owner, const std::vector<int>& records)
    {
        // This check also covers an owner that was left out. Without TrainingPackage its record is
        // -1, which would mean System below, but cycle() has then refused the cycles it owns, so
        // the call ends here.
        if (!_cycles.count(cycle))
            return;
        // The order given is the order of the cycle; sorting is up to the caller.
        std::vector<int> made;
        for (int r : records)
            if (r >= 0)
                made.push_back(r);
        _w.chain(_cycles.at(cycle), owner < 0 ? _systemRecord : owner, made);
    }
    void index(const std::string& suggest, const std::vector<cat::Writer::Key>& keys)
    {
        // Keys may carry -1 when their table was left out, but the index does not exist then
        // either, so they never reach the writer.
        if (_suggests.count(suggest))
            _w.index(_suggests.at(suggest), _systemRecord, keys, 4);
    }

    std::string bytes() const { return _w.bytes(); }

private:
    int32_t take(const std::string& table, int32_t slots)
    {
        // A reference, so that the addition below is kept in the map. at() throws for a table that
        // was not declared, which is why callers ask has() first.
        int32_t& next = _columns.at(table);
        const int32_t column = next;
        next += slots;
        return column;
    }

    cat::Writer _w;
    // Held by reference: the caller's set must outlive the layout.
    const std::set<std::string>& _omit;
    int _system = -1;
    int _systemRecord = -1;
    std::map<std::string, int> _handles;
    // The next free column of each table.
    std::map<std::string, int32_t> _columns;
    // Keyed "Table.field". An entry exists only for a declared field, and the setters rely on
    // that.
    std::map<std::string, int32_t> _fieldColumns;
    std::map<std::string, int> _cycles;
    std::map<std::string, int> _suggests;
};

// Every table, field and cycle the register reads. Record tables declare their own fields before
// the columns that other tables' cycles hang on them.
void declare(Layout& l)
{
    // The code tables come first because the record tables link to them, and field() drops a link
    // whose target is not declared yet.
    for (const char* name : {"Anzsco", "Asco", "FieldOfEducation4", "FieldOfEducation6", "LevelOfEducation",
                             "Recognition", "ModuleType", "TrainingOrganisationType"}) {
        l.table(name);
        l.field(name, "code", cat::TypeCode);
        l.field(name, "description", cat::TypeString);
        l.cycle(name, "byCode");
    }
    for (const char* name : {"TrainingPackage", "AccreditedCourse", "AccreditedModule", "Qualification", "SkillSet",
                             "Unit", "TrainingOrganisation"}) {
        l.table(name);
        l.field(name, "identifier", cat::TypeCode);
        l.field(name, "name", cat::TypeString);
        l.cycle(name, "byIdentifier");
        l.cycle(name, "byName");
    }
    l.suggest("TrainingPackage", "suggest");
    for (const char* name : {"AccreditedCourse", "Qualification"}) {
        l.field(name, "anzsco", cat::TypeLink, "Anzsco");
        l.field(name, "asco", cat::TypeLink, "Asco");
        l.field(name, "foe", cat::TypeLink, "FieldOfEducation4");
        l.field(name, "levelOfEducation", cat::TypeLink, "LevelOfEducation");
    }
    l.field("AccreditedModule", "foe", cat::TypeLink, "FieldOfEducation6");
    for (const char* name : {"Qualification", "SkillSet", "Unit"}) {
        l.field(name, "trainingPackage", cat::TypeLink, "TrainingPackage");
        l.field(name, "superseded", cat::TypeBoolean);
    }
    // The same records hang in two further cycles owned by their package, beside the ones owned by
    // System, so each record has four next links.
    for (const char* name : {"Qualification", "SkillSet"}) {
        l.cycle(name, "byIdentifierInTrainingPackage", "TrainingPackage");
        l.cycle(name, "byNameInTrainingPackage", "TrainingPackage");
    }
    l.field("Unit", "nominalHours", cat::TypeNumber);
    l.field("Unit", "foe", cat::TypeLink, "FieldOfEducation6");
    // Superseding goes through a table of rows, as one record may supersede several. Each row is
    // owned by the newer record and links to the older one.
    for (const char* kind : {"Qualification", "SkillSet", "Unit"}) {
        const std::string table = std::string(kind) + "Supersedes";
        l.table(table);
        l.field(table, "supersedes", cat::TypeLink, kind);
        l.cycle(table, "byIdentifier", kind);
    }
    // Only units have this field. The code that fills supersede rows sets it for every kind and
    // relies on the setter to skip the other two.
    l.field("UnitSupersedes", "equivalent", cat::TypeBoolean);
    l.table("TrainingPackageUnit");
    // Units reach a package through rows of this table, and it is the rows that are chained, not
    // the units.
    l.field("TrainingPackageUnit", "unit", cat::TypeLink, "Unit");
    l.cycle("TrainingPackageUnit", "byIdentifier", "TrainingPackage");
    l.cycle("TrainingPackageUnit", "byName", "TrainingPackage");
    l.field("TrainingOrganisation", "type", cat::TypeLink, "TrainingOrganisationType");
    l.table("TrainingOrganisationAlias");
    l.field("TrainingOrganisationAlias", "name", cat::TypeString);
    l.cycle("TrainingOrganisationAlias", "byName", "TrainingOrganisation");
}

// A record number with the two texts it is sorted by. The texts are there even when the record is
// -1.
struct Named {
    int record;
    std::string identifier;
    std::string name;
};

// Takes a copy, so the caller's rows keep their order. Identifiers compare as plain text: AAA01,
// BSB07, SIR07, TP01.
std::vector<int> byIdentifier(std::vector<Named> rows)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Named& a, const Named& b) { return a.identifier < b.identifier; });
    std::vector<int> out;
    for (const Named& row : rows)
        out.push_back(row.record);
    return out;
}

// Changes only A to Z, so the order does not depend on the locale; 'S' becomes 's' and other
// characters stay as they are.
std::string lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Case is ignored. The stable sort keeps equal names in the order they were added: the two
// packages called Shared Package come out as AAA01, then AAA02.
std::vector<int> byName(std::vector<Named> rows)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Named& a, const Named& b) { return lower(a.name) < lower(b.name); });
    std::vector<int> out;
    for (const Named& row : rows)
        out.push_back(row.record);
    return out;
}

// A record of a register table with its identifier and title, chained later.
Named add(Layout& l, const std::string& table, const char* identifier, const char* name)
{
    // With the table left out this is -1, the two setters do nothing, and the row is still
    // returned so that callers need no special case.
    const int r = l.record(table);
    l.code(r, table, "identifier", identifier);
    l.string(r, table, "name", name);
    return {r, identifier, name};
}

// The suffix picks the cycles of another owner: with "InTrainingPackage" and a package as owner,
// the rows go into byIdentifierInTrainingPackage and byNameInTrainingPackage.
void chainBoth(Layout& l, const std::string& table, const std::vector<Named>& rows, int owner = -1,
               const std::string& suffix = "")
{
    l.chain(table + ".byIdentifier" + suffix, owner, byIdentifier(rows));
    l.chain(table + ".byName" + suffix, owner, byName(rows));
}

}  // namespace

namespace {

std::string build(const std::set<std::string>& omit, const std::vector<TgaExtraQualification>& extra,
                  const std::vector<TgaFixtureUnit>& extraUnits)
{
    Layout l(omit);
    declare(l);

    // Record numbers under keys such as "Anzsco:351311", for the links made further down.
    std::map<std::string, int> codes;
    auto code = [&](const char* table, const char* value, const char* description) {
        const int r = l.record(table);
        l.code(r, table, "code", value);
        l.string(r, table, "description", description);
        codes[std::string(table) + ":" + value] = r;
        return r;
    };
    // The code lists are chained as written, without sorting, so they must be listed here in order
    // of code.
    l.chain("Anzsco.byCode", -1, {code("Anzsco", "351311", "Chef")});
    l.chain("Asco.byCode", -1, {code("Asco", "3322-11", "Cook")});
    l.chain("FieldOfEducation4.byCode", -1,
            {code("FieldOfEducation4", "0803", "Business and Management"),
             code("FieldOfEducation4", "1101", "Food and Hospitality")});
    l.chain("FieldOfEducation6.byCode", -1,
            {code("FieldOfEducation6", "080301", "Business Management"),
             code("FieldOfEducation6", "110111", "Food and Beverage")});
    l.chain("LevelOfEducation.byCode", -1, {code("LevelOfEducation", "514", "Certificate III")});
    l.chain("Recognition.byCode", -1,
            {code("Recognition", "11", "Nationally accredited qualification"),
             code("Recognition", "12", "Nationally recognised accredited course"),
             code("Recognition", "13", "Nationally recognised skill set")});
    l.chain("ModuleType.byCode", -1,
            {code("ModuleType", "C", "Unit of competency"), code("ModuleType", "M", "Module")});
    l.chain("TrainingOrganisationType.byCode", -1,
            {code("TrainingOrganisationType", "91", "Privately operated registered training organisation")});
    // Gives -1 for an unknown code and, because the map holds what record() returned, for a table
    // that was left out.
    auto codeOf = [&](const char* table, const char* value) {
        auto found = codes.find(std::string(table) + ":" + value);
        return found == codes.end() ? -1 : found->second;
    };

    // Packages.
    std::vector<Named> packages;
    packages.push_back(add(l, "TrainingPackage", "SIR07", "Retail Services Training Package"));
    packages.push_back(add(l, "TrainingPackage", "BSB07", "Business Services Training Package"));
    packages.push_back(add(l, "TrainingPackage", "AAA01", "Shared Package"));
    packages.push_back(add(l, "TrainingPackage", "AAA02", "Shared Package"));
    // Zero padding makes text order agree with number order: TP02 comes before TP10.
    for (int i = 1; i <= 12; ++i) {
        char id[16];
        char name[64];
        std::snprintf(id, sizeof id, "TP%02d", i);
        std::snprintf(name, sizeof name, "Generic %02d Training Package", i);
        packages.push_back(add(l, "TrainingPackage", id, name));
    }
    chainBoth(l, "TrainingPackage", packages);
    std::vector<cat::Writer::Key> keys;
    for (const Named& p : packages) {
        // Every word of the title leads to the package.
        for (size_t start = 0; start < p.name.size();) {
            // The key is the rest of the title from that word on, so "Retail Services Training
            // Package" gives four keys, the second being "Services Training Package" and the last
            // "Package".
            keys.push_back({p.name.substr(start), p.record});
            const size_t space = p.name.find(' ', start);
            if (space == std::string::npos)
                break;
            start = space + 1;
        }
    }
    l.index("TrainingPackage.suggest", keys);
    // Relies on SIR07 being added first. chainBoth sorted a copy, so the position still holds.
    const int sir = packages[0].record;

    // Qualifications.
    const Named q1 = add(l, "Qualification", "SIR30207", "Certificate III in Retail");
    const Named q2 = add(l, "Qualification", "SIR30212", "Certificate III in Retail");
    const Named q3 = add(l, "Qualification", "BSB40207", "Certificate IV in Business");
    l.link(q1.record, "Qualification", "trainingPackage", sir);
    l.link(q2.record, "Qualification", "trainingPackage", sir);
    // No package, although BSB07 exists: the case of a qualification that stands alone.
    l.link(q3.record, "Qualification", "trainingPackage", -1);
    l.boolean(q1.record, "Qualification", "superseded", true);
    l.link(q1.record, "Qualification", "anzsco", codeOf("Anzsco", "351311"));
    l.link(q1.record, "Qualification", "asco", codeOf("Asco", "3322-11"));
    l.link(q1.record, "Qualification", "foe", codeOf("FieldOfEducation4", "0803"));
    l.link(q1.record, "Qualification", "levelOfEducation", codeOf("LevelOfEducation", "514"));
    for (const char* field : {"anzsco", "asco", "foe", "levelOfEducation"}) {
        l.link(q2.record, "Qualification", field, -1);
        l.link(q3.record, "Qualification", field, -1);
    }
    std::vector<Named> qualifications{q1, q2, q3};
    // Has to agree with the trainingPackage links set above: these are the qualifications chained
    // under SIR07.
    std::vector<Named> inSir{q1, q2};
    for (const TgaExtraQualification& added : extra) {
        const Named q = add(l, "Qualification", added.identifier.c_str(), added.name.c_str());
        // Stays -1 when no package has the identifier asked for, and the qualification then stands
        // alone.
        int package = -1;
        for (const Named& p : packages)
            if (p.identifier == added.package)
                package = p.record;
        l.link(q.record, "Qualification", "trainingPackage", package);
        for (const char* field : {"anzsco", "asco", "foe", "levelOfEducation"})
            l.link(q.record, "Qualification", field, -1);
        qualifications.push_back(q);
        if (package == sir)
            inSir.push_back(q);
    }
    chainBoth(l, "Qualification", qualifications);
    chainBoth(l, "Qualification", inSir, sir, "InTrainingPackage");
    // The supersede rows of one record, each with whether it is equivalent.
    auto supersedesEach = [&](const std::string& kind, int owner, const std::vector<std::pair<int, bool>>& targets) {
        const std::string table = kind + "Supersedes";
        std::vector<int> rows;
        // A row is made for every target, even -1, and rows are chained in the order given.
        for (const auto& [target, equivalent] : targets) {
            const int r = l.record(table);
            l.link(r, table, "supersedes", target);
            l.boolean(r, table, "equivalent", equivalent);
            rows.push_back(r);
        }
        l.chain(table + ".byIdentifier", owner, rows);
    };
    auto supersedes = [&](const std::string& kind, int owner, const std::vector<int>& targets,
                          bool equivalent = false) {
        std::vector<std::pair<int, bool>> each;
        for (int target : targets)
            each.emplace_back(target, equivalent);
        supersedesEach(kind, owner, each);
    };
    // The record of an identifier among rows, or -1.
    auto recordOf = [](const std::vector<Named>& rows, const std::string& identifier) {
        // The first match wins, so identifiers added by a test should differ from the built-in
        // ones, or the built-in record is found instead.
        for (const Named& row : rows)
            if (row.identifier == identifier)
                return row.record;
        return -1;
    };
    // The second row has no target, which gives the case of a superseded qualification that is not
    // in the register. With the next line there are two steps to follow: SIR30212 to SIR30207 to
    // BSB40207.
    supersedes("Qualification", q2.record, {q1.record, -1});
    supersedes("Qualification", q1.record, {q3.record});
    // A second pass, once all qualifications are made, so that an added one may supersede another
    // that comes later in the list. An unknown identifier gives a row without a target.
    for (const TgaExtraQualification& added : extra) {
        std::vector<int> targets;
        for (const std::string& superseded : added.supersedes)
            targets.push_back(recordOf(qualifications, superseded));
        supersedes("Qualification", recordOf(qualifications, added.identifier), targets);
    }

    // Skill sets.
    const Named s1 = add(l, "SkillSet", "SIRSS00001", "Retail Skill Set");
    const Named s2 = add(l, "SkillSet", "SIRSS00002", "Old Retail Skill Set");
    l.link(s1.record, "SkillSet", "trainingPackage", sir);
    l.link(s2.record, "SkillSet", "trainingPackage", sir);
    l.boolean(s2.record, "SkillSet", "superseded", true);
    // The two orders differ: SIRSS00001 is first by identifier, while "Old Retail Skill Set", the
    // other one, is first by name.
    chainBoth(l, "SkillSet", {s1, s2});
    chainBoth(l, "SkillSet", {s1, s2}, sir, "InTrainingPackage");
    supersedes("SkillSet", s1.record, {s2.record});

    // Units.
    const Named u1 = add(l, "Unit", "SIRXSLS001", "Sell to the retail customer");
    const Named u2 = add(l, "Unit", "SIRXSLS002", "Advise on products");
    const Named u3 = add(l, "Unit", "BSBWHS201", "Contribute to health and safety");
    l.number(u1.record, "Unit", "nominalHours", 30);
    l.number(u2.record, "Unit", "nominalHours", -1);
    l.number(u3.record, "Unit", "nominalHours", 20);
    l.link(u1.record, "Unit", "trainingPackage", sir);
    l.link(u2.record, "Unit", "trainingPackage", sir);
    l.link(u3.record, "Unit", "trainingPackage", -1);
    l.boolean(u2.record, "Unit", "superseded", true);
    l.link(u1.record, "Unit", "foe", codeOf("FieldOfEducation6", "080301"));
    l.link(u2.record, "Unit", "foe", -1);
    l.link(u3.record, "Unit", "foe", -1);
    std::vector<Named> units{u1, u2, u3};
    // Added units have no package and no field of education; the caller decides the hours and what
    // they supersede.
    for (const TgaFixtureUnit& added : extraUnits) {
        const Named u = add(l, "Unit", added.identifier.c_str(), added.name.c_str());
        l.number(u.record, "Unit", "nominalHours", added.nominalHours);
        l.link(u.record, "Unit", "trainingPackage", -1);
        l.link(u.record, "Unit", "foe", -1);
        units.push_back(u);
    }
    chainBoth(l, "Unit", units);
    std::vector<Named> rows;
    for (const Named& u : {u1, u2}) {
        const int r = l.record("TrainingPackageUnit");
        l.link(r, "TrainingPackageUnit", "unit", u.record);
        // The record is the linking row, but the texts are the unit's, so rows sort as their units
        // do: SIRXSLS001 first by identifier, and "Advise on products", SIRXSLS002, first by name.
        rows.push_back({r, u.identifier, u.name});
    }
    chainBoth(l, "TrainingPackageUnit", rows, sir);
    supersedes("Unit", u1.record, {u2.record}, true);
    // Again a second pass, so that units may supersede each other whatever their order. Here each
    // target has its own equivalent flag.
    for (const TgaFixtureUnit& added : extraUnits) {
        std::vector<std::pair<int, bool>> targets;
        for (const auto& [target, equivalent] : added.supersedes)
            targets.emplace_back(recordOf(units, target), equivalent);
        supersedesEach("Unit", recordOf(units, added.identifier), targets);
    }

    // Accredited courses and modules.
    const Named c1 = add(l, "AccreditedCourse", "10001NAT", "Course in Safety");
    l.link(c1.record, "AccreditedCourse", "anzsco", codeOf("Anzsco", "351311"));
    l.link(c1.record, "AccreditedCourse", "asco", -1);
    l.link(c1.record, "AccreditedCourse", "foe", codeOf("FieldOfEducation4", "1101"));
    l.link(c1.record, "AccreditedCourse", "levelOfEducation", codeOf("LevelOfEducation", "514"));
    chainBoth(l, "AccreditedCourse", {c1});
    const Named m1 = add(l, "AccreditedModule", "NATSAF001", "Safety Basics");
    l.link(m1.record, "AccreditedModule", "foe", codeOf("FieldOfEducation6", "110111"));
    chainBoth(l, "AccreditedModule", {m1});

    // Organisations and their names.
    const Named o1 = add(l, "TrainingOrganisation", "0001", "Acme Training");
    const Named o2 = add(l, "TrainingOrganisation", "0002", "Solo Training");
    const Named o3 = add(l, "TrainingOrganisation", "0003", "Nameless");
    l.link(o1.record, "TrainingOrganisation", "type", codeOf("TrainingOrganisationType", "91"));
    l.link(o2.record, "TrainingOrganisation", "type", -1);
    l.link(o3.record, "TrainingOrganisation", "type", -1);
    chainBoth(l, "TrainingOrganisation", {o1, o2, o3});
    // Names are chained as listed, not sorted, so they must be given in name order.
    auto aliases = [&](int owner, std::vector<const char*> names) {
        std::vector<int> made;
        for (const char* name : names) {
            const int r = l.record("TrainingOrganisationAlias");
            l.string(r, "TrainingOrganisationAlias", "name", name);
            made.push_back(r);
        }
        l.chain("TrainingOrganisationAlias.byName", owner, made);
    };
    // Two names that differ only in case, then an organisation whose one alias equals its own
    // name, then one with no aliases at all.
    aliases(o1.record, {"Acme Institute", "acme institute", "Beta College"});
    aliases(o2.record, {"Solo Training"});
    aliases(o3.record, {});
    return l.bytes();
}

}  // namespace

std::string tgaFixtureBytes(const std::set<std::string>& omit, const std::vector<TgaExtraQualification>& extra)
{
    return build(omit, extra, {});
}

// The empty set made for omit lives until the whole call is over, long enough for the layout that
// refers to it.
std::string tgaFixtureWithUnitsBytes(const std::vector<TgaFixtureUnit>& units) { return build({}, {}, units); }

std::string tgaLargeFixtureBytes(int units)
{
    // Needs a name of its own: the layout keeps a reference, and a temporary would be gone after
    // the next line.
    const std::set<std::string> none;
    Layout l(none);
    declare(l);
    const Named package = add(l, "TrainingPackage", "BIG01", "Big Training Package");
    chainBoth(l, "TrainingPackage", {package});
    // Collected so that the units can be sorted and chained once, after the loop. With no units
    // the cycles are given an empty list.
    std::vector<Named> made;
    made.reserve(static_cast<size_t>(units));
    for (int i = 1; i <= units; ++i) {
        char id[16];
        char name[64];
        // Seven digits keep text order equal to number order, but the names below are not padded:
        // by name, "Unit number 10" comes before "Unit number 2".
        std::snprintf(id, sizeof id, "U%07d", i);
        std::snprintf(name, sizeof name, "Unit number %d", i);
        Named u = add(l, "Unit", id, name);
        // Hours run from 0 to 99 and start over: unit 250 has 50.
        l.number(u.record, "Unit", "nominalHours", i % 100);
        l.link(u.record, "Unit", "trainingPackage", package.record);
        l.link(u.record, "Unit", "foe", -1);
        made.push_back(u);
    }
    chainBoth(l, "Unit", made);
    return l.bytes();
}

}  // namespace entriestest
