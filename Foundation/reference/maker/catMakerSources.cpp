// The sources of the shipped catalogue: the project's own lists (lists/<Name>.csv, with
// lists/<Name>Special.csv for special codes) and the ABS classifications (abs/), each read by the
// reader its source names in classifications.csv.
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "catMaker.h"
#include "core/comException.h"
#include "formats/CSV.h"
#include "io/comFileStream.h"
#include "values/AvetmissState.h"

namespace cat::maker {

// Codes and specials both count, folders do not. With both lists empty the answer is false.
bool Classification::hasArchive() const
{
    auto archived = [](const Entry& entry) { return !entry.current; };
    return std::any_of(codes.begin(), codes.end(), archived) || std::any_of(specials.begin(), specials.end(), archived);
}

namespace {

using Row = std::vector<std::string>;

// The data rows of a CSV file (the header row skipped), each with at least `fields` fields.
std::vector<Row> readRows(const std::string& path, int fields)
{
    // Field texts are copied into std::string, so the returned rows do not depend on the reader or
    // on anything released with this scope.
    com::AutoreleaseScope scope;
    std::vector<Row> rows;
    try {
        csv::CSVReader reader;
        reader.setUtf8(true);
        // Callers index columns up to fields - 1 without a check of their own, so a caller that
        // reads a further column must raise this count too.
        reader.setMinimumFieldCount(fields);
        reader.open(com::FileStream::openForRead(file::Path::fromNative(path)));
        // The loop's step clears the flag, and it runs after `continue` as well, so exactly one
        // record is skipped. A file with a header alone gives an empty list, not a failure.
        for (bool header = true; reader.readRecord(); header = false) {
            if (header)
                continue;
            Row row;
            // Fields beyond the minimum are kept too; readRegister needs them to put titles back
            // together.
            for (int i = 0; i < reader.fieldCount(); ++i)
                row.emplace_back(reader.field(i).cString());
            rows.push_back(row);
        }
    } catch (com::Exception& failure) {
        // The same exception travels on through the bare `throw`, now with the path added to its
        // details.
        failure.beginContext();
        failure.add("Cannot read catalogue source");
        failure.add(" - File: %s", path.c_str());
        throw;
    }
    return rows;
}

// Ends the read at the first bad entry. `list` and `code` only label the message: readRegister
// passes its file path as the list, and readSource passes an unknown source name as the code.
[[noreturn]] void refuse(const char* reason, const std::string& list, const std::string& code)
{
    e::Failure failure(reason);
    failure.add(" - List: %s", list.c_str());
    failure.add(" - Code: %s", code.c_str());
    throw failure;
}

// A project list: code, title, the AVETMISS states it applies to (blank-separated codes: "NSW Qld"),
// and "N" for an archived code.
std::vector<Entry> readList(const std::string& path, const std::string& name, bool hasState)
{
    std::vector<Entry> entries;
    for (const Row& row : readRows(path, 4)) {
        // Only an exact "N" archives the entry; a blank or any other text leaves it current.
        Entry entry{row[0], row[1], 0, row[3] != "N"};
        // Without a further blank, find gives npos and min turns it into the text's size. For "NSW
        // Qld" the pieces are 0 to 3 and 4 to 7, then `at` is 8 and the loop ends. An empty field
        // runs no step and leaves the mask at 0.
        for (size_t at = 0; at < row[2].size();) {
            const size_t end = std::min(row[2].find(' ', at), row[2].size());
            avetmiss::AvetmissState state;
            if (!state.setFromCode(com::String(row[2].substr(at, end - at).c_str())))
                refuse("Unknown state in catalogue list", name, entry.code);
            // One bit per state, at the position of its value: a value of 3 sets 8. Naming a state
            // twice changes nothing.
            entry.states |= 1 << state.value();
            at = end + 1;
        }
        // The mask must agree with the classification on every row: at least one state where it
        // has states, none where it has not.
        if (hasState != (entry.states != 0))
            refuse(hasState ? "Code of a state list without a state" : "Code with a state in a list without states",
                   name, entry.code);
        entries.push_back(entry);
    }
    return entries;
}

// Code and title from two columns of an ABS file; `keep` picks the rows.
std::vector<Entry> readAbs(const std::string& data, const char* file, int code, int title,
                           const std::function<bool(const std::string&)>& keep = nullptr)
{
    std::vector<Entry> entries;
    // `code` and `title` count columns from 0, so columns 3 and 2 need max(3, 2) + 1 = 4 fields.
    for (const Row& row : readRows(data + "/abs/" + file, std::max(code, title) + 1))
        if (!keep || keep(row[code]))
            entries.push_back(Entry{row[code], row[title]});
    return entries;
}

// "Not further defined" codes of the last folder level: the level's code padded with "0" to the
// code size, titled "<folder>, nfd" (9700 "Sign Languages, nfd").
void addNotFurtherDefined(Classification& classification)
{
    // Needs at least one folder level, and the codes must be loaded first, since assigning them
    // later would drop what is appended here. The new codes pass through check like the rest, so a
    // source that already lists 9700 is refused as repeating it.
    for (const Entry& folder : classification.folders.back().entries) {
        std::string code = folder.code;
        code.resize(classification.size, '0');
        classification.codes.push_back(Entry{code, folder.title + ", nfd"});
    }
}

bool digits(const std::string& text, size_t length)
{
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The ABS readers, by the source names of classifications.csv.
void readSource(const std::string& data, const std::string& source, Classification& c)
{
    // Levels stand from the broadest to the finest. The number beside each is the length of its
    // folder codes, which is also how many leading characters of a code name its folder.
    if (source == "sacc") {
        c.folders = {{"MajorGroup", 1, readAbs(data, "sacc-major-group.csv", 1, 2)},
                     {"MinorGroup", 2, readAbs(data, "sacc-minor-group.csv", 1, 2)}};
        c.codes = readAbs(data, "sacc-countries.csv", 1, 2);
        addNotFurtherDefined(c);
    } else if (source == "ascl") {
        c.folders = {{"BroadGroup", 1, readAbs(data, "ascl-broad-group.csv", 1, 2)},
                     {"NarrowGroup", 2, readAbs(data, "ascl-narrow-group-2.csv", 1, 2)}};
        c.codes = readAbs(data, "ascl-language.csv", 1, 2);
        addNotFurtherDefined(c);
    } else if (source == "asced-narrow") {
        c.folders = {{"BroadField", 2, readAbs(data, "asced-broad-fields.csv", 1, 2)}};
        c.codes = readAbs(data, "asced-narrow-fields.csv", 1, 2);
    } else if (source == "asced-detailed") {
        // The narrow fields, which are the codes of asced-narrow, serve here as the second folder
        // level.
        c.folders = {{"BroadField", 2, readAbs(data, "asced-broad-fields.csv", 1, 2)},
                     {"NarrowField", 4, readAbs(data, "asced-narrow-fields.csv", 1, 2)}};
        c.codes = readAbs(data, "asced-detailed-fields.csv", 1, 2);
    } else if (source == "anzsco") {
        c.folders = {{"MajorGroup", 1, readAbs(data, "anzsco-major-group.csv", 1, 2)},
                     {"SubMajorGroup", 2, readAbs(data, "anzsco-sub-major-group.csv", 1, 2)},
                     {"MinorGroup", 3, readAbs(data, "anzsco-minor-group.csv", 1, 2)},
                     {"UnitGroup", 4, readAbs(data, "anzsco-unit-group.csv", 1, 2)}};
        c.codes = readAbs(data, "anzsco-occupation-code.csv", 1, 2);
    } else if (source == "anzsco-major") {
        c.codes = readAbs(data, "anzsco-major-group.csv", 1, 2);
    } else if (source == "anzsic-subdivision") {
        // This file mixes levels in one code column, so the form of the code picks the rows: two
        // digits here, one capital letter for the divisions. "01" is kept, "011" and "A" are not.
        c.codes = readAbs(data, "anzsic-anzsic.csv", 3, 2, [](const std::string& code) { return digits(code, 2); });
    } else if (source == "anzsic-division") {
        c.codes = readAbs(data, "anzsic-anzsic.csv", 3, 2,
                          [](const std::string& code) { return code.size() == 1 && code[0] >= 'A' && code[0] <= 'Z'; });
    } else if (source == "list") {
        c.codes = readList(data + "/lists/" + c.name + ".csv", c.name, c.hasState);
    } else {
        refuse("Unknown catalogue source", c.name, source);
    }
}

// The rules of the layout: codes fit the classification's size and are unique, folder codes have
// their level's size and lie under a folder of every level above, and every code lies under a folder
// of every level.
void check(const Classification& c)
{
    // One set serves both lists, so a special code may not repeat an ordinary one either.
    std::set<std::string> seen;
    for (const std::vector<Entry>* list : {&c.codes, &c.specials}) {
        for (const Entry& entry : *list) {
            // Shorter codes pass here, unlike folder codes, which must have their level's exact
            // size.
            if (entry.code.empty() || entry.code.size() > size_t(c.size))
                refuse("Code does not fit the classification's size", c.name, entry.code);
            if (!seen.insert(entry.code).second)
                refuse("Code repeated in catalogue list", c.name, entry.code);
        }
    }
    for (size_t level = 0; level < c.folders.size(); ++level) {
        std::set<std::string> codes;
        for (const Entry& folder : c.folders[level].entries) {
            if (folder.code.size() != size_t(c.folders[level].size) || !codes.insert(folder.code).second)
                refuse("Folder code of the wrong size or repeated", c.name, folder.code);
        }
        // Compares the leading characters: 9701 needs folder "9" at a level of size 1 and "97" at
        // one of size 2. A code shorter than the level finds no folder and is refused.
        auto under = [&](const std::string& code) { return codes.count(code.substr(0, c.folders[level].size)) != 0; };
        for (size_t deeper = level + 1; deeper < c.folders.size(); ++deeper)
            for (const Entry& folder : c.folders[deeper].entries)
                if (!under(folder.code))
                    refuse("Folder code without its folder", c.name, folder.code);
        // Specials are left out, so they need no folder. A classification without folders never
        // gets here.
        for (const Entry& entry : c.codes)
            if (!under(entry.code))
                refuse("Code without its folder", c.name, entry.code);
    }
}

}  // namespace

std::vector<RegisterRecord> readRegister(const std::string& file)
{
    static const std::set<std::string> kinds = {"Qualification", "SkillSet", "AccreditedCourse", "Unit",
                                                "AccreditedModule"};
    std::vector<RegisterRecord> records;
    for (const Row& row : readRows(file, 3)) {
        RegisterRecord record{row[0], row[1], row[2]};
        // A title holding commas spreads over the fields after the code.
        for (size_t more = 3; more < row.size(); ++more)
            record.name += "," + row[more];
        // The identifier must have 1 to 16 bytes. Repeated identifiers are not looked for here.
        if (kinds.count(record.kind) == 0 || record.identifier.empty() || record.identifier.size() > 16)
            refuse("Register record of an unknown kind or with a code that does not fit", file, record.identifier);
        records.push_back(record);
    }
    return records;
}

std::vector<Classification> readClassifications(const std::string& data)
{
    std::vector<Classification> classifications;
    for (const Row& row : readRows(data + "/classifications.csv", 6)) {
        Classification c;
        c.name = row[0];
        // std::stol throws its own standard exception when the text does not start with a number,
        // without the list and code details that refuse adds.
        c.size = static_cast<int32_t>(std::stol(row[1]));
        c.title = row[2];
        c.hasState = row[3] == "Y";
        c.nationalLimit = row[4];
        // Name, size and hasState must be set by now: readSource builds the list's path from the
        // name, pads codes to the size and checks states against the flag.
        readSource(data, row[5], c);
        const std::string specials = data + "/lists/" + c.name + "Special.csv";
        // The special list is optional for every source, the ABS ones included; without the file
        // `specials` stays empty.
        if (file::Path::fromNative(specials).fileExists())
            c.specials = readList(specials, c.name + "Special", c.hasState);
        // Runs once both lists are loaded, as it compares them with each other. A failure leaves
        // the whole function, so no partial catalogue is returned.
        check(c);
        classifications.push_back(c);
    }
    return classifications;
}

}  // namespace cat::maker
