// Every field of the NAT layouts made blank in one record and unreadable in another, as a set an
// import takes in one run and an export writes again in one run.
//
// The set is a copy of a set the export wrote, with a group of lines added for each field and way
// of breaking it: a client of its own (its client and postal lines, its disabilities, prior
// educations, training activities and programs completed, copied from one client of the set under
// a key of its own), and for a field of a location, program or subject also a location, program or
// subject of its own that the group's first activity names. The organisation, which a set holds
// once, has each of its fields broken in its one line. Keys and the links between lines are not
// broken: a line that names a record the files lack is a fault of the whole set, told apart there.
//
// After the import and the export, each record of a group is set beside the record of the client
// it was copied from, field by field, as the export writes both: a field is what the files gave
// (the broken one its blank or its bytes, every other one what the export wrote of its original),
// or it is warned of at the import (its file, line and field, and what was stored) and at the
// export (at its record and field), or the export refuses it at its record and field, or the import
// refuses the record at its line, or the import keeps nothing of the field and says so at it.
// Anything else is written without a word, and is reported so.
#pragma once

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Avetmiss/AvetmissCollection.h"
#include "Avetmiss/AvetmissLayout.h"
#include "core/comObject.h"
#include "io/filePath.h"
#include "values/AvetmissSystem.h"

namespace fieldcases {

namespace fs = std::filesystem;

// One field of a layout: where it stands on its line (from 0) and what it holds: t text, n number,
// s state, d date, b date of birth, k the record's key, l a link, o an optional link.
struct Column {
    int title = 0;
    size_t at = 0;
    size_t width = 0;
    char kind = 't';
};

class ColumnWalk {
public:
    std::vector<Column> columns;

    void text(int title, const com::String&, int width) { add(title, width, 't'); }
    void number(int title, int32_t, bool, int width) { add(title, width, 'n'); }
    void state(int title, const com::State&) { add(title, 2, 's'); }
    void birthDate(int title, const com::Clock&) { add(title, 8, 'b'); }
    void date(int title, const com::Clock&) { add(title, 8, 'd'); }
    template <class Kind>
    void key(int title, const Kind&, int width)
    {
        add(title, width, 'k');
    }
    template <class Parent, class Self>
    void link(int title, const Self&, int width)
    {
        add(title, width, 'l');
    }
    template <class Parent, class Self>
    void optionalLink(int title, const Self&, int width)
    {
        add(title, width, 'o');
    }
    // The RAPT files' own: a strategy is two characters, and a glued one has no tab after it.
    void strategy(int title, const com::String&) { add(title, 2, 't'); }
    void glued(int title, const com::String&) { add(title, 1, 'g'); }

private:
    void add(int title, int width, char kind)
    {
        columns.push_back({title, _at, size_t(width), kind});
        _at += size_t(width);
    }
    size_t _at = 0;
};

template <class Kind>
std::vector<Column> columnsOf(const AvetmissLineFormat& format)
{
    com::Retained<AvetmissCollection> scratch;
    scratch = AvetmissCollection::create(format.release, format.system);
    ColumnWalk walk;
    scratch->template add<Kind>()->visitFields(format, walk);
    return walk.columns;
}

// The call for each NAT kind, by its file's index.
template <class Each>
void forEachNatKind(Each&& each)
{
    each(static_cast<AvetmissOrganisation*>(nullptr));
    each(static_cast<AvetmissLocation*>(nullptr));
    each(static_cast<AvetmissCourse*>(nullptr));
    each(static_cast<AvetmissModule*>(nullptr));
    each(static_cast<AvetmissStudent*>(nullptr));
    each(static_cast<AvetmissPostal*>(nullptr));
    each(static_cast<AvetmissDisability*>(nullptr));
    each(static_cast<AvetmissPriorEducation*>(nullptr));
    each(static_cast<AvetmissActivity*>(nullptr));
    each(static_cast<AvetmissQualification*>(nullptr));
}

// The layouts by file: the ten NAT files', or for the RAPT system its two files' after them.
inline std::vector<std::vector<Column>> layoutOf(const AvetmissLineFormat& format)
{
    std::vector<std::vector<Column>> files(12);
    if (format.system.identity() == avetmisslayout::RAPT) {
        files[AvetmissRAPTStudent::File] = columnsOf<AvetmissRAPTStudent>(format);
        files[AvetmissRAPTEnrolment::File] = columnsOf<AvetmissRAPTEnrolment>(format);
        return files;
    }
    forEachNatKind([&](auto* tag) {
        using Kind = std::remove_pointer_t<decltype(tag)>;
        files[Kind::File] = columnsOf<Kind>(format);
    });
    return files;
}

// A RAPT line's fields in title order, and the line of them again: tab-separated, a glued field
// followed by the next with no tab between.
inline std::vector<std::string> raptFieldsOf(const std::string& line, const std::vector<Column>& columns)
{
    std::vector<std::string> cells;
    size_t from = 0;
    for (size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
        cells.push_back(line.substr(from, tab - from));
    cells.push_back(line.substr(from));
    std::vector<std::string> fields;
    size_t cell = 0;
    for (const Column& column : columns) {
        std::string& text = cell < cells.size() ? cells[cell] : cells.back();
        if (column.kind == 'g') {
            fields.push_back(text.substr(0, 1));
            text = text.empty() ? text : text.substr(1);
        } else {
            fields.push_back(cell < cells.size() ? text : std::string());
            ++cell;
        }
    }
    return fields;
}

inline std::string raptLineOf(const std::vector<std::string>& fields, const std::vector<Column>& columns)
{
    std::string line;
    for (size_t at = 0; at < columns.size(); ++at) {
        line += fields[at];
        if (columns[at].kind != 'g' && at + 1 < columns.size())
            line += '\t';
    }
    return line;
}

inline const Column* columnOf(const std::vector<Column>& columns, int title)
{
    for (const Column& column : columns)
        if (column.title == title)
            return &column;
    return nullptr;
}

inline std::string trimmedRight(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

inline std::string fieldOf(const std::string& line, const Column& column)
{
    return line.size() < column.at ? std::string() : line.substr(column.at, column.width);
}

inline void setFieldOf(std::string& line, const Column& column, const std::string& text)
{
    if (line.size() < column.at + column.width)
        line.resize(column.at + column.width, ' ');
    line.replace(column.at, column.width, (text + std::string(column.width, ' ')).substr(0, column.width));
}

// Postcodes of the forms that are no Australian postcode of the listing, each a way of its own.
const std::pair<const char*, const char*> PostcodeForms[] = {
    {"not stated", "@@@@"}, {"three digits", "800"}, {"letters", "AB12"}, {"zeros", "0000"}, {"unlisted", "6999"}};

// The ways a field is broken: every field blank and unreadable, a number also with a fraction and
// below zero, a postcode also in each form of PostcodeForms. The link a line may leave blank (an
// activity's program) only blank: an unreadable key names no record, which breaks the whole set.
inline std::vector<std::string> modesOf(int file, const Column& column)
{
    if (column.kind == 'o')
        return {"blank"};
    if (column.kind == 'n')
        return {"blank", "unreadable", "fraction", "negative"};
    std::vector<std::string> modes = {"blank", "unreadable"};
    const std::string name = AvetmissCollection::field(file, column.title);
    if (name.size() >= 8 && name.compare(name.size() - 8, 8, "Postcode") == 0)
        for (const auto& [mode, text] : PostcodeForms)
            modes.push_back(mode);
    return modes;
}

// The field's text broken in that way, from the text it held.
inline std::string broken(const Column& column, const std::string& mode, const std::string& held)
{
    const size_t width = column.width;
    if (mode == "blank")
        return std::string(column.kind == 'g' ? 1 : width, ' ');
    if (mode == "fraction") {
        const std::string fraction = "12.5";
        return width >= fraction.size() ? std::string(width - fraction.size(), '0') + fraction
                                        : fraction.substr(fraction.size() - width);
    }
    if (mode == "negative")
        return "-" + std::string(width - 2, '0') + "1";
    for (const auto& [form, text] : PostcodeForms)
        if (mode == form)
            return text;
    switch (column.kind) {
    case 'n': return "X" + std::string(width - 1, '0');
    case 'd':
    case 'b': return "31022019";
    case 's': return "XX";
    case 'g': return "\x01";
    default: {
        // A byte outside the character set, where the text began.
        std::string text = held.empty() ? std::string(width, ' ') : held;
        text[0] = '\x01';
        return text;
    }
    }
}

// The lines of a NAT file without their line ends, and back.
inline std::vector<std::string> natLinesOf(const fs::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

inline void writeNatLinesOf(const fs::path& file, const std::vector<std::string>& lines)
{
    std::ofstream out(file, std::ios::binary);
    for (const std::string& line : lines)
        out << line << "\r\n";
}

// One field broken in one record of the set.
struct Broken {
    int file = 0;
    int title = 0;
    std::string mode;
    // The group's client and its own location, program and subject (empty: the original's).
    std::string client, location, course, module;
    // The line of the broken record in its file (from 1), and the field as written there, its
    // trailing blanks cut.
    int line = 0;
    std::string given;
    // The lines of the group, by file.
    std::map<int, std::vector<int>> lines;
    // Of a client's part (a disability, a prior education, an activity, a program completed), the
    // key fields of the original's record it was copied from, which the export writes of both.
    std::string originalKey;
};

// The key fields of a client's part of the file (keyOf), as its line or the export writes them.
inline std::vector<int> keyTitlesOf(int file)
{
    switch (file) {
    case 6:
    case 7:
    case 9: return {1};
    case 8: return {3, 4};
    case 11: return {0, 1, 2};
    default: return {};
    }
}

// The lines of one group, by file, and the keys of its original.
struct Group {
    std::string client, location, course, module;
    std::map<int, std::vector<int>> lines;
};

// The fields of the set that a copied client cannot share with its original, each given a value
// of its own (a USI, a Victorian student number, the identifiers of its enrolments, its parchment
// numbers).
inline bool isOwnField(int file, int title)
{
    return (file == 4 && (title == 16 || title == 25 || title == 28)) || (file == 8 && (title == 38 || title == 42)) ||
        (file == 9 && (title == 7 || title == 8 || title == 14)) ||
        // A RAPT enrolment's student number, and the student's surname, given names and date of
        // birth it repeats, which the export writes of the student.
        (file == 11 && (title == 21 || title == 14 || title == 15 || title == 16));
}

// What the set is made of.
struct FieldSet {
    AvetmissLineFormat format;
    std::vector<std::vector<Column>> layout;
    std::vector<std::string> fileNames;
    std::vector<Broken> broken;
    // The client copied and its first activity's location, program and subject.
    std::string baseClient, baseLocation, baseCourse, baseModule;
};

// Calls `each` for every field of the files given but keys and links, every way of breaking it,
// with the group that breaks it so begun (its file, field, way and key, "F001") and its number.
using EachBreak = std::function<void(Broken&, int, const Column&, const std::string&, int, const std::string&)>;
inline void forEachBreak(const FieldSet& set, const std::vector<int>& files, const EachBreak& each)
{
    int number = 0;
    for (int file : files)
        for (const Column& field : set.layout[size_t(file)]) {
            if (field.kind == 'k' || field.kind == 'l')
                continue;
            for (const std::string& mode : modesOf(file, field)) {
                ++number;
                char key[16];
                std::snprintf(key, sizeof key, "F%03d", number);
                Broken made;
                made.file = file;
                made.title = field.title;
                made.mode = mode;
                made.client = key;
                each(made, file, field, mode, number, key);
            }
        }
}

// The set's format and layouts, the plain set copied into `changed`, and the plain set as read.
inline com::Retained<AvetmissCollection> startFieldSet(FieldSet& set, const AvetmissLineFormat& format,
                                                       const fs::path& plain, const fs::path& changed)
{
    set.format = format;
    set.layout = layoutOf(format);
    fs::create_directories(changed);
    for (const fs::directory_entry& file : fs::directory_iterator(plain))
        fs::copy_file(file.path(), changed / file.path().filename(), fs::copy_options::overwrite_existing);
    com::Retained<AvetmissCollection> read;
    read = AvetmissCollection::createFromFolder(format.release, format.system,
                                                file::Path((plain.string() + "/").c_str()), nullptr);
    return read;
}

// Makes the set of every field broken from the plain set, into `changed`, each group a copy of the
// client `baseClient`, one whose records the import and the export bring back. `flip` gives the
// organisation's fields the other way of breaking them (blank where the other sets make them
// unreadable). `usi` gives the copied client number n a USI of its own. `groups` false breaks the
// organisation's fields alone. A set without that client or its activities breaks nothing.
inline FieldSet makeFieldSet(const AvetmissLineFormat& format, const fs::path& plain, const fs::path& changed,
                             const std::string& baseClient, bool flip, const std::function<std::string(int)>& usi,
                             bool groups = true)
{
    FieldSet set;
    com::Retained<AvetmissCollection> read = startFieldSet(set, format, plain, changed);
    std::vector<std::vector<std::string>> lines(10);
    for (int file = 0; file < 10; ++file) {
        set.fileNames.push_back(read->fileName(file).text());
        lines[size_t(file)] = natLinesOf(changed / set.fileNames.back());
    }
    AvetmissStudent* base = nullptr;
    read->find(com::String(baseClient.c_str()), base);
    if (base == nullptr || base->children<AvetmissActivity>().first() == nullptr)
        return set;
    const AvetmissActivity* first = base->children<AvetmissActivity>().first();
    set.baseClient = base->identifier().text();
    set.baseLocation = first->location() ? first->location()->identifier().text() : "";
    set.baseCourse = first->course() ? first->course()->identifier().text() : "";
    set.baseModule = first->module()->identifier().text();
    std::map<int, std::vector<int>> baseLines;
    baseLines[4].push_back(base->lineRead);
    auto linesOfChildren = [&](auto* tag) {
        using Kind = std::remove_pointer_t<decltype(tag)>;
        for (typename com::Contains<AvetmissStudent, Kind>::Iterate each(base); Kind* child = each.next();)
            baseLines[Kind::File].push_back(child->lineRead);
    };
    linesOfChildren(static_cast<AvetmissPostal*>(nullptr));
    linesOfChildren(static_cast<AvetmissDisability*>(nullptr));
    linesOfChildren(static_cast<AvetmissPriorEducation*>(nullptr));
    linesOfChildren(static_cast<AvetmissActivity*>(nullptr));
    linesOfChildren(static_cast<AvetmissQualification*>(nullptr));
    const auto column = [&](int file, int title) { return columnOf(set.layout[size_t(file)], title); };
    const auto lineOf = [&](int file, const std::string& key, int title) -> std::string {
        for (const std::string& line : lines[size_t(file)])
            if (trimmedRight(fieldOf(line, *column(file, title))) == key)
                return line;
        return std::string();
    };
    // Sets the field where the layout has it.
    const auto set_ = [&](std::string& line, int file, int title, const std::string& text) {
        if (const Column* at = column(file, title))
            setFieldOf(line, *at, text);
    };
    // A field of its own where the original's is not blank.
    const auto own = [&](std::string& line, int file, int title, const std::function<std::string(std::string)>& of) {
        if (const Column* at = column(file, title)) {
            const std::string held = trimmedRight(fieldOf(line, *at));
            if (!held.empty())
                setFieldOf(line, *at, of(held));
        }
    };
    std::vector<int> files;
    for (int file = 1; groups && file < 10; ++file)
        files.push_back(file);
    forEachBreak(set, files,
                 [&](Broken& made, int file, const Column& field, const std::string& mode, int number,
                     const std::string& client) {
                     std::map<int, std::vector<std::string>> copies;
                     for (const auto& [kind, at] : baseLines)
                         for (int line : at)
                             copies[kind].push_back(lines[size_t(kind)][size_t(line - 1)]);
                     // The client's parts of their own where the original has none: its first of another
                     // client's.
                     if ((file == 6 || file == 7) && copies[file].empty()) {
                         if (lines[size_t(file)].empty())
                             return;
                         copies[file].push_back(lines[size_t(file)][0]);
                     } else if (!copies[file].empty()) {
                         for (int title : keyTitlesOf(file))
                             made.originalKey += trimmedRight(fieldOf(copies[file][0], *column(file, title))) + " ";
                     }
                     for (auto& [kind, copied] : copies)
                         for (std::string& line : copied) {
                             set_(line, kind, kind == 8 || kind == 9 ? 2 : 0, client);
                             if (kind == 4) {
                                 own(line, 4, 16, [&](const std::string&) { return usi(number); });
                                 own(line, 4, 25, [&](const std::string&) {
                                     char vsn[16];
                                     std::snprintf(vsn, sizeof vsn, "7%08d", number);
                                     return std::string(vsn);
                                 });
                                 own(line, 4, 28, [&](const std::string&) { return client + "Q"; });
                             }
                             const auto prefixed = [&](const std::string& held) { return client + "-" + held; };
                             if (kind == 8) {
                                 own(line, 8, 38, prefixed);
                                 own(line, 8, 42, prefixed);
                             }
                             if (kind == 9) {
                                 own(line, 9, 7, prefixed);
                                 own(line, 9, 8, prefixed);
                                 own(line, 9, 14, prefixed);
                             }
                         }
                     // The location, program or subject of its own, named by the group's activities.
                     std::string ownLine;
                     if (file == 1) {
                         made.location = "FL" + client.substr(1);
                         ownLine = lineOf(1, set.baseLocation, 1);
                         set_(ownLine, 1, 1, made.location);
                         for (std::string& line : copies[8])
                             set_(line, 8, 1, made.location);
                     } else if (file == 2) {
                         if (set.baseCourse.empty())
                             return;
                         made.course = "FC" + client.substr(1);
                         ownLine = lineOf(2, set.baseCourse, 0);
                         set_(ownLine, 2, 0, made.course);
                         for (std::string& line : copies[8])
                             if (trimmedRight(fieldOf(line, *column(8, 4))) == set.baseCourse)
                                 set_(line, 8, 4, made.course);
                         for (std::string& line : copies[9])
                             if (trimmedRight(fieldOf(line, *column(9, 1))) == set.baseCourse)
                                 set_(line, 9, 1, made.course);
                     } else if (file == 3) {
                         made.module = "FM" + client.substr(1);
                         ownLine = lineOf(3, set.baseModule, 1);
                         set_(ownLine, 3, 1, made.module);
                         set_(copies[8][0], 8, 3, made.module);
                     }
                     std::string& target = file <= 3 ? ownLine : copies[file][0];
                     setFieldOf(target, field, broken(field, mode, fieldOf(target, field)));
                     made.given = trimmedRight(fieldOf(target, field));
                     if (file <= 3) {
                         lines[size_t(file)].push_back(ownLine);
                         made.line = int(lines[size_t(file)].size());
                     }
                     if (file <= 3)
                         made.lines[file].push_back(made.line);
                     for (auto& [kind, copied] : copies)
                         for (size_t at = 0; at < copied.size(); ++at) {
                             lines[size_t(kind)].push_back(copied[at]);
                             made.lines[kind].push_back(int(lines[size_t(kind)].size()));
                             if (kind == file && at == 0)
                                 made.line = int(lines[size_t(kind)].size());
                         }
                     set.broken.push_back(made);
                 });
    // The organisation: each field of its one line broken, the two ways in turn.
    int turn = flip ? 1 : 0;
    for (const Column& field : set.layout[0]) {
        if (field.kind == 'k' || field.kind == 'l')
            continue;
        const std::vector<std::string> modes = modesOf(0, field);
        const std::string mode = modes[size_t(turn++ % 2)];
        std::string& line = lines[0][0];
        setFieldOf(line, field, broken(field, mode, fieldOf(line, field)));
        Broken made;
        made.file = 0;
        made.title = field.title;
        made.mode = mode;
        made.line = 1;
        made.given = trimmedRight(fieldOf(line, field));
        made.lines[0].push_back(1);
        set.broken.push_back(made);
    }
    for (int file = 0; file < 10; ++file)
        writeNatLinesOf(changed / set.fileNames[size_t(file)], lines[size_t(file)]);
    return set;
}

// The RAPT set of every field of its two files broken, each in a group of its own: a copy of the
// student `baseClient` and its enrolments under a key of its own (`usi` its unique student number),
// the broken field in the student's line or its first enrolment's; a unit's name or hours in a unit
// of its own, a location's suburb at a location (postcode) of its own. A set without that student or
// its enrolments breaks nothing.
inline FieldSet makeRaptFieldSet(const AvetmissLineFormat& format, const fs::path& plain, const fs::path& changed,
                                 const std::string& baseClient, const std::function<std::string(int)>& usi)
{
    constexpr int Student = AvetmissRAPTStudent::File, Enrolment = AvetmissRAPTEnrolment::File;
    constexpr int Key = 0, Link = 13, UnitCode = 2, UnitName = 3, UnitHours = 4, LocationSuburb = 10,
                  LocationPostcode = 11, StudentNumber = 21;
    FieldSet set;
    com::Retained<AvetmissCollection> read = startFieldSet(set, format, plain, changed);
    for (int file = 0; file < 12; ++file)
        set.fileNames.push_back(read->fileName(file).text());
    std::map<int, std::vector<std::string>> lines;
    for (int file : {Student, Enrolment})
        lines[file] = natLinesOf(changed / set.fileNames[size_t(file)]);
    AvetmissRAPTStudent* base = nullptr;
    read->find(com::String(baseClient.c_str()), base);
    std::vector<int> baseEnrolments;
    if (base != nullptr)
        for (com::Contains<AvetmissRAPTStudent, AvetmissRAPTEnrolment>::Iterate each(base);
             AvetmissRAPTEnrolment* enrolment = each.next();)
            baseEnrolments.push_back(enrolment->lineRead);
    if (baseEnrolments.empty())
        return set;
    const std::vector<Column>&studentColumns = set.layout[Student], &enrolmentColumns = set.layout[Enrolment];
    const std::vector<std::string> first =
        raptFieldsOf(lines[Enrolment][size_t(baseEnrolments.front() - 1)], enrolmentColumns);
    set.baseClient = baseClient;
    set.baseModule = trimmedRight(first[UnitCode]);
    set.baseLocation = trimmedRight(first[LocationPostcode]);
    forEachBreak(
        set, {Student, Enrolment},
        [&](Broken& made, int file, const Column& field, const std::string& mode, int number,
            const std::string& client) {
            std::vector<std::string> student = raptFieldsOf(lines[Student][size_t(base->lineRead - 1)], studentColumns);
            student[Key] = made.client;
            std::vector<std::vector<std::string>> enrolments;
            for (int line : baseEnrolments) {
                enrolments.push_back(raptFieldsOf(lines[Enrolment][size_t(line - 1)], enrolmentColumns));
                enrolments.back()[Link] = made.client;
                if (!trimmedRight(enrolments.back()[StudentNumber]).empty())
                    enrolments.back()[StudentNumber] = usi(number);
            }
            if (file == Enrolment) {
                for (int title : keyTitlesOf(file))
                    made.originalKey += trimmedRight(enrolments[0][size_t(title)]) + " ";
                if (field.title == UnitName || field.title == UnitHours) {
                    made.module = "FU" + made.client.substr(1);
                    enrolments[0][UnitCode] = made.module;
                }
                if (field.title == LocationSuburb) {
                    made.location = std::to_string(6100 + number);
                    enrolments[0][LocationPostcode] = made.location;
                }
            }
            std::string& target = file == Student ? student[size_t(field.title)] : enrolments[0][size_t(field.title)];
            // A field of no text is empty, not blanks; a glued one is one character always; a
            // date of no day in the files' own form.
            target =
                field.kind == 'd' && mode == "unreadable" ? std::string("31/02/2019") : broken(field, mode, target);
            if (field.kind != 'g')
                target = trimmedRight(target);
            made.given = trimmedRight(target);
            lines[Student].push_back(raptLineOf(student, studentColumns));
            made.lines[Student].push_back(int(lines[Student].size()));
            if (file == Student)
                made.line = int(lines[Student].size());
            for (size_t at = 0; at < enrolments.size(); ++at) {
                lines[Enrolment].push_back(raptLineOf(enrolments[at], enrolmentColumns));
                made.lines[Enrolment].push_back(int(lines[Enrolment].size()));
                if (file == Enrolment && at == 0)
                    made.line = int(lines[Enrolment].size());
            }
            set.broken.push_back(made);
        });
    for (int file : {Student, Enrolment})
        writeNatLinesOf(changed / set.fileNames[size_t(file)], lines[file]);
    return set;
}

// A row the export held: its file ("NAT00120"), field, message, whether a warning, and the key of
// the client (or the location, program, subject) it belongs to.
struct Held {
    std::string file, field, message, key;
    bool warning = false;
};

// Whether the lines of an error name the line of the file and the field there (its title, where
// given).
inline bool locates(const std::vector<std::string>& entry, const std::string& file, int line, const std::string& title)
{
    const std::string at = file + " line " + std::to_string(line);
    bool placed = false, fileLine = false, lineLine = false, named = title.empty();
    for (const std::string& text : entry) {
        for (size_t found = text.find(at); found != std::string::npos; found = text.find(at, found + 1)) {
            const std::string after = text.substr(found + at.size());
            if (after.empty() || after[0] == ',' || after[0] == ':') {
                placed = true;
                if (!title.empty() && after.rfind(", " + title + " (", 0) == 0)
                    named = true;
            }
        }
        fileLine = fileLine || text == " - File: " + file;
        lineLine = lineLine || text == " - Line: " + std::to_string(line);
        if (!title.empty() && (text.rfind(" - Field: " + title + " (", 0) == 0 || text == " - Field: " + title))
            named = true;
    }
    return (placed || (fileLine && lineLine)) && named;
}

// The texts of every field of a record as the export writes them, by title.
template <class Kind>
std::map<int, std::string> textsOf(Kind* record, const FieldSet& set)
{
    std::map<int, std::string> texts;
    if (record == nullptr)
        return texts;
    std::vector<int> titles;
    for (const Column& column : set.layout[size_t(Kind::File)])
        titles.push_back(column.title);
    avetmisslayout::KeyTexts walk(titles);
    record->visitFields(set.format, walk);
    for (size_t at = 0; at < titles.size(); ++at)
        texts[titles[at]] = walk.texts[at].text();
    return texts;
}

inline std::string shown(const std::string& text)
{
    // An identifier made anew for the record, another each run.
    if (text.size() == 36 && text[8] == '-' && text[13] == '-' && text[18] == '-' && text[23] == '-')
        return "a new UUID";
    return "\"" + std::string(avetmissVisibleBytes(text.data(), int(text.size())).text()) + "\"";
}

// What became of each broken field, and of every other field of its group that the export wrote
// otherwise than of the original: one line each, "<file> <field> <way>: ... : <verdict>".
inline std::vector<std::string> verdicts(const FieldSet& set, AvetmissCollection* exported,
                                         const std::vector<std::vector<std::string>>& imported,
                                         const std::vector<Held>& held)
{
    std::vector<std::string> report;
    const auto plainName = [&](int file) {
        std::string name = set.fileNames[size_t(file)];
        return name.substr(0, name.find('.'));
    };
    const auto stored = [](const std::vector<std::string>& entry) {
        return std::any_of(entry.begin(), entry.end(),
                           [](const std::string& line) { return line.rfind(" - Stored: ", 0) == 0; });
    };
    for (const Broken& each : set.broken) {
        const std::string named =
            plainName(each.file) + " " + AvetmissCollection::field(each.file, each.title) + " " + each.mode;
        // The key its export rows name for each file of the group.
        const auto keyOf = [&](int file) {
            switch (file) {
            case 0: return std::string();
            case 1: return each.location.empty() ? set.baseLocation : each.location;
            case 2: return each.course.empty() ? set.baseCourse : each.course;
            case 3: return each.module.empty() ? set.baseModule : each.module;
            default: return each.client;
            }
        };
        const auto judge = [&](int file, int title) -> std::string {
            const std::string field = AvetmissCollection::field(file, title);
            // Said at its line and field, and (a value put in) with what was stored.
            // Or, a field the import keeps nothing of, said so there.
            bool importSaid = false, importWarned = false, notKept = false;
            const auto found = each.lines.find(file);
            for (const std::vector<std::string>& entry : imported)
                if (found != each.lines.end())
                    for (int line : found->second)
                        if (locates(entry, set.fileNames[size_t(file)], line, field)) {
                            importSaid = true;
                            importWarned = importWarned || stored(entry);
                            notKept = notKept || entry[0].rfind("Warning: Imported without the ", 0) == 0;
                        }
            bool exportWarned = false, exportRefused = false;
            for (const Held& row : held)
                if (row.file == plainName(file) && row.field == field &&
                    (row.key == keyOf(file) || (!each.module.empty() && row.key == each.module))) {
                    exportWarned = true;
                    exportRefused = exportRefused || !row.warning;
                }
            if (exportRefused)
                return importSaid ? "refused at export" : "REFUSED AT EXPORT, NOT SAID AT IMPORT";
            if (notKept && !exportWarned)
                return "not kept, warned at import";
            if (importWarned && exportWarned)
                return "warned";
            if (importWarned)
                return "NOT WARNED AT EXPORT";
            if (exportWarned)
                return "NOT WARNED AT IMPORT";
            return "SILENT";
        };
        // A record refused, or (its enrolment or client imported) warned of as not imported.
        const auto refusedAtImport = [&] {
            for (const std::vector<std::string>& entry : imported)
                if (!entry.empty() &&
                    (entry[0].rfind("Warning", 0) != 0 || entry[0].find(" was not imported") != std::string::npos) &&
                    locates(entry, set.fileNames[size_t(each.file)], each.line, ""))
                    return true;
            return false;
        };
        // Each record of the group and its original's, as the export wrote them.
        struct Pair {
            int file;
            std::map<int, std::string> mine, original;
            bool mineWritten, originalWritten;
        };
        std::vector<Pair> pairs;
        const auto add = [&](auto* mine, auto* original) {
            using Kind = std::remove_pointer_t<decltype(mine)>;
            pairs.push_back(
                {Kind::File, textsOf(mine, set), textsOf(original, set), mine != nullptr, original != nullptr});
        };
        // Each of the original's records (by key) beside the group's of the same key, then those
        // left in their order; one the group lacks beside none.
        const auto pairByKey = [&](auto mine, auto theirs) {
            for (auto of = theirs.begin(); of != theirs.end();) {
                const auto same =
                    std::find_if(mine.begin(), mine.end(), [&](const auto& one) { return one.first == of->first; });
                if (same == mine.end()) {
                    ++of;
                    continue;
                }
                add(same->second, of->second);
                mine.erase(same);
                of = theirs.erase(of);
            }
            for (size_t at = 0; at < std::max(mine.size(), theirs.size()); ++at)
                add(at < mine.size() ? mine[at].second : nullptr, at < theirs.size() ? theirs[at].second : nullptr);
        };
        AvetmissStudent *client = nullptr, *base = nullptr;
        exported->find(com::String(each.client.c_str()), client);
        exported->find(com::String(set.baseClient.c_str()), base);
        if (each.file >= AvetmissRAPTStudent::File) {
            // A RAPT group: the student, and its enrolments by their unit (the original's for the
            // group's own), program of study and intake.
            AvetmissRAPTStudent *student = nullptr, *baseStudent = nullptr;
            exported->find(com::String(each.client.c_str()), student);
            exported->find(com::String(set.baseClient.c_str()), baseStudent);
            add(student, baseStudent);
            const auto enrolmentsOf = [&](AvetmissRAPTStudent* of) {
                std::vector<std::pair<std::string, AvetmissRAPTEnrolment*>> found;
                if (of != nullptr)
                    for (com::Contains<AvetmissRAPTStudent, AvetmissRAPTEnrolment>::Iterate walk(of);
                         AvetmissRAPTEnrolment* one = walk.next();) {
                        const std::string unit = one->unitCode.text();
                        found.emplace_back((unit == each.module ? set.baseModule : unit) + " " +
                                               one->contractedProgramOfStudy.text() + " " + one->intake.text(),
                                           one);
                    }
                std::stable_sort(found.begin(), found.end(),
                                 [](const auto& a, const auto& b) { return a.first < b.first; });
                return found;
            };
            pairByKey(enrolmentsOf(student), enrolmentsOf(baseStudent));
        } else if (each.file == 0) {
            add(exported->list<AvetmissOrganisation>().first(), exported->list<AvetmissOrganisation>().first());
        } else {
            AvetmissLocation *location = nullptr, *baseLocation = nullptr;
            AvetmissCourse *course = nullptr, *baseCourse = nullptr;
            AvetmissModule *module = nullptr, *baseModule = nullptr;
            if (!each.location.empty()) {
                exported->find(com::String(each.location.c_str()), location);
                exported->find(com::String(set.baseLocation.c_str()), baseLocation);
                add(location, baseLocation);
            }
            if (!each.course.empty()) {
                exported->find(com::String(each.course.c_str()), course);
                exported->find(com::String(set.baseCourse.c_str()), baseCourse);
                add(course, baseCourse);
            }
            if (!each.module.empty()) {
                exported->find(com::String(each.module.c_str()), module);
                exported->find(com::String(set.baseModule.c_str()), baseModule);
                add(module, baseModule);
            }
            add(client, base);
            // The parts of the client by their order, the activities and programs completed by
            // their subject and program as the original's names them.
            const auto original = [&](const com::String& code) {
                const std::string text = code.text();
                if (!each.module.empty() && text == each.module)
                    return set.baseModule;
                if (!each.course.empty() && text == each.course)
                    return set.baseCourse;
                return text;
            };
            const auto children = [&](auto* tag, AvetmissStudent* of,
                                      const std::function<std::string(decltype(tag))>& order) {
                using Kind = std::remove_pointer_t<decltype(tag)>;
                std::vector<std::pair<std::string, Kind*>> found;
                if (of != nullptr)
                    for (typename com::Contains<AvetmissStudent, Kind>::Iterate walk(of); Kind* one = walk.next();)
                        found.emplace_back(order(one), one);
                std::stable_sort(found.begin(), found.end(),
                                 [](const auto& a, const auto& b) { return a.first < b.first; });
                return found;
            };
            const auto pairChildren = [&](auto* tag, const std::function<std::string(decltype(tag))>& order) {
                pairByKey(children(tag, client, order), children(tag, base, order));
            };
            pairChildren(static_cast<AvetmissPostal*>(nullptr), [](AvetmissPostal*) { return std::string(); });
            pairChildren(static_cast<AvetmissDisability*>(nullptr),
                         [](AvetmissDisability* one) { return std::string(one->disabilityType.text()); });
            pairChildren(static_cast<AvetmissPriorEducation*>(nullptr),
                         [](AvetmissPriorEducation* one) { return std::string(one->priorEducation.text()); });
            pairChildren(static_cast<AvetmissActivity*>(nullptr), [&](AvetmissActivity* one) {
                return original(one->module() ? one->module()->identifier() : com::String("")) + " " +
                    original(one->course() ? one->course()->identifier() : com::String(""));
            });
            pairChildren(static_cast<AvetmissQualification*>(nullptr), [&](AvetmissQualification* one) {
                return original(one->course() ? one->course()->identifier() : com::String(""));
            });
        }
        // A group the export wrote nothing of: once, refused at the import or lost; or, where the
        // export wrote nothing of the original either, nothing to set beside it.
        if (!pairs.empty() && !pairs.front().mineWritten) {
            report.push_back(named + ": not written" + (pairs.front().originalWritten ? "" : ", nor its original") +
                             ": " + (refusedAtImport() ? "refused at import" : "LOST"));
            continue;
        }
        for (const Pair& pair : pairs) {
            // A part the original has none of (a disability of its own) is set beside nothing.
            if (pair.originalWritten && !pair.mineWritten) {
                report.push_back(named + ": " + plainName(pair.file) +
                                 " not written: " + (refusedAtImport() ? "refused at import" : "LOST"));
                continue;
            }
            if (!pair.mineWritten)
                continue;
            for (const Column& column : set.layout[size_t(pair.file)]) {
                if (column.kind == 'k' || column.kind == 'l')
                    continue;
                // The broken field is the broken record's alone, beside the original's it was copied
                // from.
                std::string keyed;
                for (int title : keyTitlesOf(pair.file))
                    keyed += pair.originalWritten ? pair.original.at(title) + " " : std::string();
                const bool isBroken = pair.file == each.file && column.title == each.title &&
                    (!pair.originalWritten || each.originalKey.empty() || keyed == each.originalKey);
                if (!isBroken &&
                    (isOwnField(pair.file, column.title) || !pair.originalWritten ||
                     (each.file == 0 && pair.file == 0)))
                    continue;
                const std::string expected = isBroken ? each.given : pair.original.at(column.title);
                // The codes of the group's own location, program and subject as the original's.
                std::string written = pair.mine.at(column.title);
                if (!isBroken)
                    for (const auto& [own, theirs] :
                         {std::pair{each.location, set.baseLocation}, std::pair{each.course, set.baseCourse},
                          std::pair{each.module, set.baseModule}})
                        if (!own.empty() && written == own)
                            written = theirs;
                if (expected == written)
                    continue;
                std::string line = named + ": ";
                if (!isBroken)
                    line += plainName(pair.file) + " " + AvetmissCollection::field(pair.file, column.title) + " ";
                line += shown(expected) + " > " + shown(written) + ": " + judge(pair.file, column.title);
                report.push_back(line);
            }
        }
    }
    return report;
}

}  // namespace fieldcases
