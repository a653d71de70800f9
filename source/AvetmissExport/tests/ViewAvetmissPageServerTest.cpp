// The view of one saved export on MariaDB and PostgreSQL: its title and body by what the row holds
// (errors or files, claims by system, the BERT section), the error and warning grids with their
// columns, order, view links and rights, the files loaded, browsed and saved (whole, or the
// folder left as it was; an older export's as stored), and the repeat of an APL or CSQ export as a
// new draft.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Application/Application.h"
#include "Avetmiss/AvetmissCollection.h"
#include "AvetmissExport/AvetmissExportSystemSetupPage.h"
#include "FailureText.h"
#include "OdbcServerFixture.h"
#include "OutsideTool.h"
#include "ToolkitTestSupport.h"
#include "ViewPageSupport.h"
#include "definition/schemaHandles.h"
#include "io/comMemoryStream.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "platform/System.h"
#include "recordclasses/alter/AvetmissAlter.h"
#include "schema/Localize.h"
#include "toolkit/qvGrid.h"

namespace viewavetmisspagetest {

using viewpagetest::Lines;

// Expands names in braces, such as "{Student} Errors", through the framework's own localize, so
// the expected texts keep step with the wording the pages use.
std::string localized(const char* text) { return framework::localize(com::String(text)).text(); }

// Matches a whole line, never a part of one. The menu checks depend on that: "[Delete ...]" in
// brackets is a link that can be followed, and the same words without brackets are a greyed one.
bool has(const Lines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The lines from the first that begins with `from`, up to (not with) the first after it that
// begins with `to` (or the end).
Lines between(const Lines& lines, const std::string& from, const std::string& to = std::string())
{
    // For a grid the result is its heading at 0, its column titles at 1 and its rows from 2, so a
    // grid of two errors gives four lines. The result is empty when no line begins with `from`.
    Lines part;
    bool in = false;
    for (const std::string& line : lines) {
        // The line that starts the part is not tested against `to`, so the two may share a
        // beginning.
        if (!in && line.rfind(from, 0) == 0)
            in = true;
        else if (in && !to.empty() && line.rfind(to, 0) == 0)
            break;
        if (in)
            part.push_back(line);
    }
    return part;
}

std::string joined(const Lines& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

// The files of a folder with their bytes, by name.
std::vector<std::pair<std::string, std::string>> filesIn(const std::string& folder)
{
    // Two results are equal only when names and bytes both agree, which is how the tests tell that
    // a folder was left alone.
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& name : exporttest::namesIn(folder))
        files.emplace_back(name, exporttest::readAll(folder + "/" + name));
    return files;
}

// A run of the view thread on a worker without a page, which keeps how it ended.
class WorkerRun : public exporttest::WithoutPage<ViewAvetmissThread> {
public:
    // There is no page to report to, and the system is fixed at 5, so the export handed in should
    // be one made by finishedExport(5).
    WorkerRun(ViewAvetmissDetail* detail, var::Identity* avetmiss, int mode)
        : WithoutPage(nullptr, detail, avetmiss, avetmiss::AvetmissRelease(2), avetmiss::AvetmissSystem(5), mode)
    {}
};

// Adds to the page fixture the means to compare the export folder with the zip a row stores, and
// to replace either one. A test stages an export, opens it and follows its links, then reads what
// came of it: `page` is the view, `asked` the record pages it requested and opened() the paths it
// gave the desktop to open.
class ViewAvetmissPageServer : public viewpagetest::ViewPageServer {
protected:
    // The stored zip's members and the folder's files compared by python3's zipfile: "ok" when
    // the folder holds exactly the members and the zip, each member's bytes as the file's.
    std::string folderIsTheStoredZip(int avetmiss)
    {
        const std::string stored = storedZipFile(avetmiss);
        // The sorted folder listing must equal the members plus the saved zip, so a file left from
        // another set counts as a difference. The saved zip is compared by its member names and
        // checksums, not byte by byte, and each file must be readable and writable by its owner
        // alone (mode 0600).
        const char* script = R"(
import os, sys, zipfile
stored, folder = sys.argv[1], sys.argv[2]
members = zipfile.ZipFile(stored).namelist()
names = sorted(os.listdir(folder))
ok = names == sorted(members + ['AVETMISS Files.zip'])
for member in members:
    ok = ok and zipfile.ZipFile(stored).read(member) == open(os.path.join(folder, member), 'rb').read()
saved = zipfile.ZipFile(os.path.join(folder, 'AVETMISS Files.zip'))
ok = ok and sorted(saved.namelist()) == sorted(members) and saved.testzip() is None
modes = set(oct(os.stat(os.path.join(folder, name)).st_mode & 0o777) for name in names)
ok = ok and modes == {'0o600'}
print('ok' if ok else 'differs: %s against %s, modes %s' % (names, members, sorted(modes)))
)";
        // The tool's output keeps its newline, so callers compare with "ok\n".
        return testing_support::runTool({"/usr/bin/python3", "-c", script, stored, folder()}).output;
    }
    // The row's stored zip written to a file; answers its path.
    std::string storedZipFile(int avetmiss)
    {
        AvetmissAlter row;
        row.load(avetmiss);
        const std::string stored = std::string(privateHome.folder) + "/stored.zip";
        com::Retained<com::MemoryStream> bytes = com::MemoryStream::create(0);
        com::Stream::Sink into(bytes);
        // Rewound first, so that the copy holds the zip from its first byte.
        row.zip.stream()->seekFromBeginning(0);
        row.zip.stream()->writeTo(into, nullptr);
        std::ofstream(stored, std::ios::binary).write(bytes->bytes(), bytes->size());
        return stored;
    }
    // Makes the row's stored zip one of an export written before the files were held to ASCII:
    // byte `at` of the member's first line becomes 0xE9, "é" in Windows-1252. Answers the zip's
    // bytes as now stored.
    std::string storeOlderZip(int avetmiss, const char* member, int at)
    {
        const std::string older = std::string(privateHome.folder) + "/older.zip";
        // One byte is exchanged for one byte, so the lengths and the columns after it stay as they
        // were: with `at` 12 the member's thirteenth byte changes. The other members are copied
        // with their data untouched.
        const char* script = R"(
import sys, zipfile
stored, older, member, at = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
with zipfile.ZipFile(stored) as source, zipfile.ZipFile(older, 'w') as target:
    if member not in source.namelist():
        print('no member', member)
    for info in source.infolist():
        data = source.read(info)
        if info.filename == member:
            data = data[:at] + b'\xe9' + data[at + 1:]
        target.writestr(info, data)
)";
        // The script prints only when the member is missing, so empty output means that the byte
        // had somewhere to go.
        EXPECT_EQ(testing_support::runTool(
                      {"/usr/bin/python3", "-c", script, storedZipFile(avetmiss), older, member, std::to_string(at)})
                      .output,
                  "");
        const std::string bytes = exporttest::readAll(older);
        AvetmissAlter row;
        row.load(avetmiss);
        com::Retained<com::MemoryStream> zip = com::MemoryStream::create(0);
        zip->writeAll(bytes.data(), int32_t(bytes.size()));
        // Writing leaves the stream at its end; without the rewind the row would be given a stream
        // with nothing left to read.
        zip->seekFromBeginning(0);
        row.zip.set(zip);
        // The size is stored beside the zip and has to change along with it.
        row.zipSize.storage().set(int32_t(bytes.size()));
        odbc::Transaction transaction(Application::singleton()->database()->alterCommand());
        row.save(transaction);
        transaction.commit();
        return bytes;
    }
    // Stands in for the folder before a save: an old file of the set and one of another set.
    void oldFolder()
    {
        // Emptied first, so that the folder then holds exactly the three files written below, each
        // with contents of its own.
        for (const std::string& name : exporttest::namesIn(folder()))
            std::remove((folder() + "/" + name).c_str());
        std::ofstream(folder() + "/NAT00010.txt") << "old\r\n";
        std::ofstream(folder() + "/NAT00130.txt") << "other\r\n";
        std::ofstream(folder() + "/AVETMISS Files.zip") << "old zip";
    }
};

TEST_P(ViewAvetmissPageServer, AFailedExportShowsOnlyTheGridsWithRows)
{
    com::AutoreleaseScope scope;
    const int failed = failedExport(11);
    // Course 31 is written before course 1, so the order expected below cannot be mere insertion
    // order. No file or field is given here; the ones shown in the grid are the helper's defaults.
    error(failed, "course", 31, "The Program Identifier is not on the register");
    error(failed, "course", 1, "The Program Name must not be blank");
    open(failed);
    const Lines lines = body();
    EXPECT_EQ(title(), localized("{AvetmissSystem.CSQ} Errors")) << joined(lines);
    const std::string heading = localized("{Course} Errors");
    // Two errors of one type share a single grid, so the heading appears once.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), heading), 1) << joined(lines);
    EXPECT_FALSE(has(lines, "AVETMISS Files")) << joined(lines);
    for (const char* other : {"{Student} Errors", "{Module} Errors", "{Enrolment} Errors", "{DeliveryLocation} Errors",
                              "{ModuleEnrolment} Errors", "{TrainingOrganisation} Errors"})
        EXPECT_FALSE(has(lines, localized(other))) << other;
    // The rows by the course and then as found, each with its file and field.
    const Lines grid = between(lines, heading, localized("Claimed {FundingType|s}"));
    // A heading, the column titles and two rows; checked before the lines are indexed.
    ASSERT_GE(grid.size(), 4u) << joined(lines);
    EXPECT_EQ(grid[1], localized("{AvetmissError.course}") + "|File|Field|Message");
    EXPECT_EQ(grid[2], "R1 v|NAT00060.txt|Subject Identifier|The Program Name must not be blank");
    EXPECT_EQ(grid[3], "R31 v|NAT00060.txt|Subject Identifier|The Program Identifier is not on the register");
    // CSQ claims its funding types, with or without errors.
    EXPECT_TRUE(has(lines, localized("Claimed {FundingType|s}"))) << joined(lines);
}

TEST_P(ViewAvetmissPageServer, ASuccessShowsItsFilesThenTheGridsOfItsWarnings)
{
    com::AutoreleaseScope scope;
    const int done = finishedExport(5);
    open(done);
    Lines lines = body();
    EXPECT_EQ(title(), localized("{Avetmiss} Success")) << joined(lines);
    EXPECT_TRUE(has(lines, "AVETMISS Files")) << joined(lines);
    EXPECT_TRUE(has(lines, "[Browse AVETMISS files]")) << joined(lines) << "MENU\n" << joined(menuLines());
    EXPECT_TRUE(has(lines, "[Save to Desktop]")) << joined(lines);
    // The save link being the last line shows that nothing at all follows it.
    EXPECT_EQ(lines.back(), "[Save to Desktop]") << "no grid, no BERT section, no claims: " << joined(lines);

    // The lines the row keeps for each file, under the browse link; a name of no known file shows
    // as it is.
    other("update [Avetmiss] set [lineCounts] = 'NAT00010A 1, NAT00030 4, NAT00080 120, NAT00120 0, RAPT "
          "Enrolment 2, NAT00099 3' where [_identity] = " +
          std::to_string(done));
    open(done);
    lines = body();
    // The count is what follows the last space of an entry, as the name may hold a space itself:
    // "RAPT Enrolment 2" is two lines of RAPT Enrolment. One line is singular, while 0 and 2 are
    // plural.
    const Lines counted = {"NAT00010A (training organisation): 1 line",
                           "NAT00030 (programs): 4 lines",
                           "NAT00080 (clients): 120 lines",
                           "NAT00120 (training activities): 0 lines",
                           "RAPT Enrolment (enrolments): 2 lines",
                           "NAT00099: 3 lines"};
    const auto browse = std::find(lines.begin(), lines.end(), "[Browse AVETMISS files]");
    ASSERT_NE(browse, lines.end()) << joined(lines);
    // The slice is cut at the end of the body, so a page with fewer lines fails the comparison
    // instead of being read past its end.
    EXPECT_EQ(Lines(browse + 1, browse + 1 + std::min<long>(6, lines.end() - browse - 1)), counted) << joined(lines);

    // Without training activity the title says what the files hold and why.
    EXPECT_EQ(title(),
              localized("{Avetmiss}: NAT00010A, NAT00030, NAT00080, RAPT Enrolment and NAT00099 Only, No "
                        "Training Activity in the Period"));
    struct Written {
        int system;
        const char* lineCounts;
        const char* title;
    };
    // Files with no lines are left out of the title: NAT00020 0 and NAT00120 0 disappear and the
    // other three are named. When nothing was written the title says "No Lines", and a RAPT export
    // with an enrolment line counts as a plain success.
    const Written written[] = {
        {9, "NAT00010 1, NAT00020 0, NAT00080 3, NAT00120 0, NAT00130 3",
         "{Avetmiss}: NAT00010, NAT00080 and NAT00130 Only, No Training Activity in the Period"},
        {12, "RAPT Student 0, RAPT Enrolment 0", "{AvetmissSystem.RAPT}: No Lines, No Training Activity in the Period"},
        {12, "RAPT Student 1, RAPT Enrolment 1", "{AvetmissSystem.RAPT} Success"},
    };
    for (const Written& each : written) {
        const int row = finishedExport(each.system);
        other("update [Avetmiss] set [lineCounts] = '" + std::string(each.lineCounts) +
              "' where [_identity] = " + std::to_string(row));
        open(row);
        EXPECT_EQ(title(), localized(each.title)) << each.lineCounts;
    }
    // Two lines of NAT00120 give the export training activity again, so its title goes back to
    // Success for the checks of the warnings.
    other("update [Avetmiss] set [lineCounts] = 'NAT00010A 1, NAT00120 2' where [_identity] = " + std::to_string(done));

    error(done, "student", 12, "The USI is missing", true, "NAT00080.txt", "Unique Student Identifier");
    error(done, "student", 11, "The client was simplified away", true, "NAT00080.txt", "Client Identifier");
    error(done, "moduleEnrolment", 51, "The activity has no delivery location", true, "NAT00120.txt",
          "Delivery Location Identifier");
    open(done);
    lines = body();
    EXPECT_EQ(title(), localized("{Avetmiss} Success"));
    // Answers a line's position, or the number of lines when it is missing. A missing heading
    // could therefore pass as coming later, which is why both headings are asserted before their
    // order is compared.
    const auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    const std::string students = localized("{Student} Warnings"), activities = localized("{ModuleEnrolment} Warnings");
    ASSERT_TRUE(has(lines, students)) << joined(lines);
    ASSERT_TRUE(has(lines, activities)) << joined(lines);
    EXPECT_LT(at("[Save to Desktop]"), at(students));
    EXPECT_LT(at(students), at(activities));
    // The grids' menus are titled as their headings.
    EXPECT_NE(shelltest::sideMenu(window(), students), nullptr);
    // The warning grid must not also be offered under the title for errors.
    EXPECT_EQ(shelltest::sideMenu(window(), localized("{Student} Errors")), nullptr);
    // The warnings as found, each message marked.
    const Lines grid = between(lines, students, activities);
    // The first two lines are the heading and the column titles. The rows keep the order in which
    // they were written, student 12 before student 11.
    ASSERT_EQ(grid.size(), 4u) << joined(lines);
    EXPECT_EQ(grid[2], "S12 |NAT00080.txt|Unique Student Identifier|Warning: The USI is missing");
    EXPECT_EQ(grid[3], "S11 |NAT00080.txt|Client Identifier|Warning: The client was simplified away");

    // A failed export with an error and a warning of one type: one grid of errors, the error first.
    const int failed = failedExport(5);
    // The warning is written first and the error second, the reverse of how they must show, so the
    // grid has to put errors ahead of warnings. The heading then says Errors although one row is a
    // warning.
    error(failed, "student", 11, "The client was simplified away", true);
    error(failed, "student", 12, "The Date of Birth must not be blank");
    open(failed);
    lines = body();
    EXPECT_EQ(title(), localized("{Avetmiss} Errors"));
    ASSERT_TRUE(has(lines, localized("{Student} Errors"))) << joined(lines);
    EXPECT_FALSE(has(lines, students));
    const Lines errors = between(lines, localized("{Student} Errors"));
    ASSERT_EQ(errors.size(), 4u) << joined(lines);
    EXPECT_EQ(errors[2], "S12 |NAT00060.txt|Subject Identifier|The Date of Birth must not be blank");
    EXPECT_EQ(errors[3], "S11 |NAT00060.txt|Subject Identifier|Warning: The client was simplified away");
}

TEST_P(ViewAvetmissPageServer, TheSectionsOfEachSystem)
{
    com::AutoreleaseScope scope;
    const std::string bert = localized("{AvetmissSystem.BERT} Excel File");
    const std::string enrolments = localized("Claimed {Enrolment|s}"), fundings = localized("Claimed {FundingType|s}");
    // One row a view: its title, then whether the page offers the BERT workbook, the two lists of
    // claims and the repeat.
    struct Case {
        int system;
        bool failed;
        const char* title;
        bool bertSection, claimedEnrolments, claimedFundings, repeat;
    };
    // The workbook goes with success, so system 13 has it in the first row and not in the second.
    // The claims and the repeat go with the system alone: 10 has the same flags whether it failed
    // or not.
    const Case cases[] = {
        {13, false, "{AvetmissSystem.BERT} Success", true, false, true, false},
        {13, true, "{AvetmissSystem.BERT} Errors", false, false, true, false},
        {10, false, "{AvetmissSystem.APL} Success", false, true, false, true},
        {10, true, "{AvetmissSystem.APL} Errors", false, true, false, true},
        {11, false, "{AvetmissSystem.CSQ} Success", false, false, true, true},
        {12, true, "{AvetmissSystem.RAPT} Errors", false, false, false, false},
        {14, false, "{AvetmissSystem.eReporting} Success", false, false, false, false},
        {9, true, "{Avetmiss} Errors", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The rows a case needs are made just before its page is opened, so each case looks at an
        // export of its own.
        open(c.failed ? failedExport(c.system) : finishedExport(c.system));
        const Lines lines = body();
        EXPECT_EQ(title(), localized(c.title));
        EXPECT_EQ(has(lines, bert), c.bertSection) << joined(lines);
        EXPECT_EQ(has(lines, "[Export to Excel]"), c.bertSection);
        EXPECT_EQ(has(lines, enrolments), c.claimedEnrolments) << joined(lines);
        EXPECT_EQ(has(lines, fundings), c.claimedFundings) << joined(lines);
        const Lines menu = menuLines();
        EXPECT_EQ(has(menu, "[" + localized("Repeat {Avetmiss}") + "]"), c.repeat) << joined(menu);
        EXPECT_TRUE(has(menu, "[" + localized("Delete {Avetmiss}") + "]")) << joined(menu);
        EXPECT_TRUE(has(menu, "[" + localized("Print {Avetmiss}") + "] as [PDF]")) << joined(menu);
    }

    // Without the add and delete rights on exports: repeat and delete greyed, and followed they
    // are refused.
    const std::string why = "\nYour Roles do not give the right to ";
    PermissionTables::Rows denied;
    // Of the four permissions, the first two cover adding and deleting here and the last covers
    // viewing, as the refusals below show. The 1 is the role that resolve is given.
    denied.entry.push_back(
        {CHOICE(Entry, avetmiss), 1, Permission::Deny, Permission::Deny, Permission::Skip, Permission::Skip});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), denied);
    const int shownExport = finishedExport(10);
    open(shownExport);
    const Lines menu = menuLines();
    EXPECT_TRUE(has(menu, localized("Repeat {Avetmiss}"))) << joined(menu);
    EXPECT_TRUE(has(menu, localized("Delete {Avetmiss}"))) << joined(menu);
    // The refusal names the link and the right that is lacking, and comes from following the
    // greyed link, not just from how it is drawn.
    EXPECT_EQ("Access Denied\n - Access denied to: " + localized("Delete {Avetmiss}") + why +
                  "delete AVETMISS Exports.",
              shelltest::followGreyed(window(), localized("Delete {Avetmiss}")));
    EXPECT_EQ("Access Denied\n - Access denied to: " + localized("Repeat {Avetmiss}") + why + "add AVETMISS Exports.",
              shelltest::followGreyed(window(), localized("Repeat {Avetmiss}")));

    // Without the view right the page refuses its own build; its browse link drawn before the right
    // went is refused when followed, nothing opened.
    application->permissions().resolve({1}, PermissionTables::schemaItems(), PermissionTables::Rows{});
    open(shownExport);
    // Held in a Retained so that the link outlives any redrawing until it is clicked.
    com::Retained<qv::Link> browse = findLink("Browse AVETMISS files");
    ASSERT_NE(nullptr, browse.get()) << joined(body());
    // The earlier entry is cleared so that the view right is the one thing denied.
    denied.entry.clear();
    denied.entry.push_back(
        {CHOICE(Entry, avetmiss), 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), denied);
    // The right is tested again at the click, since a link that was drawn while it was held can
    // still be on the screen.
    EXPECT_EQ("Access Denied\n - Access denied to: Browse AVETMISS files" + why + "view AVETMISS Exports.",
              testing_support::failureText([&] { browse->click(); }));
    pump();
    EXPECT_FALSE(page->busy());
    EXPECT_TRUE(asked.empty());
    page->refresh();
    pump();
    // A rebuild is where the page itself meets the missing right.
    EXPECT_TRUE(page->buildRefused()) << joined(body());
}

TEST_P(ViewAvetmissPageServer, TheClaimsOfTheExport)
{
    com::AutoreleaseScope scope;
    const int apl = failedExport(10);
    // A second export with a claim of its own, which must not show up in the first one's list.
    const int other = failedExport(10);
    // The person, the student and the enrolment are written in this order because each refers to
    // the one before.
    insert(schema::table::Person, {{"_identity", "700"}, {"surname", "'Smith'"}, {"givenName", "'Jane'"}});
    insert(schema::table::Student, {{"_identity", "700"}, {"identifier", "'S700'"}, {"person", "700"}});
    insert(schema::table::Enrolment, {{"_identity", "700"}, {"student", "700"}, {"course", "31"}});
    insert(schema::table::AvetmissEnrolment, {{"avetmiss", id(apl)}, {"enrolment", "700"}});
    insert(schema::table::AvetmissEnrolment, {{"avetmiss", id(other)}, {"enrolment", "102"}});
    open(apl);
    const Lines lines = body();
    const Lines claims = between(lines, localized("Claimed {Enrolment|s}"));
    // A heading, the column titles and one row: the other export's claim is not among them.
    ASSERT_EQ(claims.size(), 3u) << joined(lines);
    EXPECT_EQ(claims[1], localized("{Enrolment.student}|{Enrolment.course}|{Enrolment.enrolmentDate}"));
    // The comparison stops after the student's identifier and the space, leaving the rest of the
    // row's wording open.
    EXPECT_EQ(claims[2].substr(0, 5), "S700 ") << claims[2];

    const int csq = finishedExport(11);
    const int type = insert(schema::table::FundingType, {{"name", "'Certificate 3 Guarantee'"}});
    insert(schema::table::AvetmissFunding, {{"avetmiss", id(csq)}, {"type", id(type)}});
    open(csq);
    const Lines funded = between(body(), localized("Claimed {FundingType|s}"));
    // The body is asked for again in the message because the part kept here holds only the claims.
    ASSERT_EQ(funded.size(), 3u) << joined(body());
    EXPECT_NE(funded[2].find("Certificate 3 Guarantee"), std::string::npos) << funded[2];
}

TEST_P(ViewAvetmissPageServer, EachGridShowsWhereItsErrorsAreAndOpensTheirRecords)
{
    com::AutoreleaseScope scope;
    // A module enrolment of enrolment 3, so that what the view opens differs from the row's own.
    insert(schema::table::ModuleEnrolment, {{"_identity", "600"}, {"enrolment", "3"}, {"uuid", "'U600'"}});
    insert(schema::table::TrainingOrganisation, {{"identifier", "'0001'"}, {"name", "'Acme Training'"}});
    // The organisation was inserted behind the application's back, so it has to be read again
    // before its identity is used below.
    application->reloadTrainingOrganisation();
    application->reportToBodies().add(reportTo, 5);
    const int failed = failedExport(5);
    // `referenced` is the record the error names, while `opens` and `number` are the page and
    // identity its link must lead to. They can differ: module enrolment 600 opens the page of
    // enrolment 3, to which it belongs.
    struct Case {
        const char* type;
        int referenced;
        const char* heading;
        std::string header;
        const char* opens;
        int number;
    };
    // The order is that of the grids on the page. The loop below depends on it twice: the index of
    // a case picks its grid, and the next case's heading marks where that grid ends.
    const Case cases[] = {
        {"trainingOrganisation", 0, "{TrainingOrganisation} Errors", localized("{TrainingOrganisation}"),
         "ViewTrainingOrganisationPage", application->trainingOrganisationIdentity()},
        {"deliveryLocation", 21, "{DeliveryLocation} Errors", localized("{AvetmissError.deliveryLocation}"),
         "ViewDeliveryLocationPage", 21},
        {"course", 31, "{Course} Errors", localized("{AvetmissError.course}"), "ViewCoursePage", 31},
        {"module", 41, "{Module} Errors", localized("{AvetmissError.module}"), "ViewModulePage", 41},
        {"student", 12, "{Student} Errors", localized("{AvetmissError.student}"), "ViewStudentPage", 12},
        {"enrolment", 102, "{Enrolment} Errors", localized("{Student}|{Course}"), "ViewEnrolmentPage", 102},
        {"moduleEnrolment", 600, "{ModuleEnrolment} Errors", localized("{Student}|{Course}|{Module}"),
         "ViewEnrolmentPage", 3},
    };
    // The identities of the error rows, by which each grid's row is selected later.
    std::vector<int> rows;
    for (const Case& c : cases)
        rows.push_back(error(failed, c.type, c.referenced, "A fault"));
    open(failed);
    const Lines lines = body();
    for (size_t at = 0; at < std::size(cases); ++at) {
        const Case& c = cases[at];
        SCOPED_TRACE(c.type);
        // The last grid has no heading after it, so it runs to a line beginning "Claimed" or, if
        // there is none, to the end.
        const Lines grid = between(lines, localized(c.heading),
                                   at + 1 < std::size(cases) ? localized(cases[at + 1].heading) : "Claimed");
        ASSERT_EQ(grid.size(), 3u) << joined(lines);
        EXPECT_EQ(grid[1], c.header + "|File|Field|Message");
        // Opening the record at fault: the view page of its table, by name, with its identity.
        fabrication::GridEntry* entry = page->errorGrid(int(at));
        ASSERT_NE(entry, nullptr);
        // The selection has to be applied first, since activate works on the selected row.
        entry->select(rows[at], 0);
        entry->applySelection();
        // Cleared so that the one request counted below is the one this activate made.
        asked.clear();
        entry->activate();
        pump();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].name, c.opens);
        EXPECT_EQ(asked[0].number, c.number);
        // Steps back from the record, so that the next case starts on the export's view again.
        page->previousStep();
        pump();
    }
}

TEST_P(ViewAvetmissPageServer, TheViewLinkFollowsTheViewRightAndARecordThatIsThere)
{
    com::AutoreleaseScope scope;
    const int failed = failedExport(5);
    // Two errors alike but for the course they name; no course 999 was inserted, so the second
    // points at nothing.
    const int there = error(failed, "course", 31, "The Program Name must not be blank");
    const int gone = error(failed, "course", 999, "The Program Name must not be blank");
    const std::string link = "View " + localized("{Course}");
    open(failed);
    // Grid 2 is the one for courses: the organisation and the delivery locations come before it.
    fabrication::GridEntry* grid = page->errorGrid(2);
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->focusGrid());
    pump();
    // The menu is refreshed after the selection because the view link depends on the row selected,
    // live for one and greyed for the other.
    grid->select(there, 0);
    grid->applySelection();
    grid->refreshMenu();
    pump();
    EXPECT_TRUE(has(menuLines(), "[" + link + "]")) << joined(menuLines());
    // A row whose course has gone: the link is greyed and Enter opens nothing.
    grid->select(gone, 0);
    grid->applySelection();
    grid->refreshMenu();
    pump();
    EXPECT_TRUE(has(menuLines(), link)) << joined(menuLines()) << joined(body());
    // Emptied before Enter, so that an empty list afterwards speaks for this row.
    asked.clear();
    grid->activate();
    pump();
    EXPECT_TRUE(asked.empty());

    // Without the view right on courses the link is greyed for every row.
    PermissionTables::Rows denied;
    denied.entry.push_back(
        {CHOICE(Entry, course), 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), denied);
    open(failed);
    // Asked for again, as the page was opened anew and the earlier pointer belongs to the page
    // before it.
    grid = page->errorGrid(2);
    ASSERT_TRUE(grid->focusGrid());
    // The row whose course exists is selected, so the missing right is the one reason left for the
    // greyed link.
    grid->select(there, 0);
    grid->applySelection();
    grid->refreshMenu();
    pump();
    EXPECT_TRUE(has(menuLines(), link)) << joined(menuLines());
    EXPECT_FALSE(has(menuLines(), "[" + link + "]"));
    grid->activate();
    pump();
    EXPECT_TRUE(asked.empty());
}

TEST_P(ViewAvetmissPageServer, AfterAnExportTheFilesAreSavedAndBrowsingNeedsNoThread)
{
    com::AutoreleaseScope scope;
    const int done = finishedExport(5);
    // The collection the export has just built, taken from its run as the export process would
    // hand it on.
    com::Retained<AvetmissCollection> collection = last->detail()->collection();
    ASSERT_NE(collection.get(), nullptr);
    // The last argument says that the files are saved already, so the page names their folder and
    // offers to open it in place of saving.
    open(done, collection, true);
    const Lines lines = body();
    com::String where;
    avetmissExportFolderText(where);
    EXPECT_TRUE(has(lines, "The AVETMISS files have been saved to a folder " + std::string(where.text()) + "."))
        << joined(lines);
    EXPECT_TRUE(has(lines, "[Open folder]"));
    EXPECT_FALSE(has(lines, "[Save to Desktop]"));
    qv::Link* browse = findLink("Browse AVETMISS files");
    ASSERT_NE(browse, nullptr);
    browse->click();
    EXPECT_EQ(controller()->foreThread(), nullptr) << "the collection is at hand";
    pump();
    // The browse page of the collection, in a window of its own.
    const std::vector<AvetmissExportBrowsePage*> shown = browsePages();
    ASSERT_EQ(shown.size(), 1u);
    // The same object, not one like it: the page passes its own collection on.
    EXPECT_EQ(shown[0]->collection(), collection.get());
    const Lines browsed = shelltest::textLines(shown[0]->controller()->window()->document());
    ASSERT_FALSE(browsed.empty());
    EXPECT_EQ(browsed[0], "Browse AVETMISS Export");
    EXPECT_TRUE(has(browsed,
                    std::string("Showing ") + collection->system.title() + " specific AVETMISS " +
                        collection->release.title() + " fields."))
        << joined(browsed);
    EXPECT_TRUE(asked.empty());
    follow("Open folder");
    // opened() answers one line for each path, so a single opening ends in one newline.
    EXPECT_EQ(opened(), folder() + "\n");
}

TEST_P(ViewAvetmissPageServer, FromTheHistoryTheFirstBrowseOrSaveLoadsTheZipAndTheSecondDoesNot)
{
    com::AutoreleaseScope scope;
    const int done = finishedExport(5);
    // Each action gets its turn as the first on a freshly opened page.
    for (const char* first : {"Browse AVETMISS files", "Save to Desktop"}) {
        SCOPED_TRACE(first);
        asked.clear();
        open(done);
        // Opened from the history, the page starts with no collection, so its first action has to
        // load one.
        EXPECT_EQ(page->collection(), nullptr);
        qv::Link* link = findLink(first);
        ASSERT_NE(link, nullptr);
        // Looked at before the loop runs: the run cannot end meanwhile (its first step waits
        // for the loop), which under load it could within one pump.
        link->click();
        EXPECT_EQ(
            title(),
            localized(std::string(first) == "Save to Desktop" ? "Saving {Avetmiss}..." : "Opening {Avetmiss}..."));
        EXPECT_TRUE(has(menuLines(), "[Cancel]")) << joined(menuLines());
        waitForForeThread();
        ASSERT_NE(page->collection(), nullptr) << joined(body());
        // Retained for the comparison of addresses below; an equal address shows that the second
        // action read nothing anew.
        com::Retained<AvetmissCollection> loaded = page->collection();
        // The second one works from memory: no thread.
        link = findLink("Browse AVETMISS files");
        ASSERT_NE(link, nullptr);
        link->click();
        EXPECT_EQ(controller()->foreThread(), nullptr);
        pump();
        ASSERT_FALSE(browsePages().empty());
        EXPECT_EQ(browsePages().front()->collection(), loaded.get());
        EXPECT_EQ(page->collection(), loaded.get());
    }
}

TEST_P(ViewAvetmissPageServer, SavingWritesTheWholeSetOrLeavesTheFolderAsItWas)
{
    com::AutoreleaseScope scope;
    const int done = finishedExport(5);
    oldFolder();
    // Both the comparison of failed saves and the end of the loop rest on this snapshot.
    const auto before = filesIn(folder());

    // A failure at each write and each rename of the save in turn, until a save passes them all.
    using exporttest::Injected;
    // Starts from the real calls and exchanges two of them for versions that can be told to fail.
    platform::system::Calls calls = platform::system::systemCalls();
    calls.write = &Injected::write;
    calls.rename = &Injected::rename;
    struct Kind {
        const char* name;
        // A reference to the counter itself, so that setting failAt arms the injected call.
        std::atomic<int>& failAt;
    };
    Kind kinds[] = {{"write", Injected::failWrite}, {"rename", Injected::failRename}};
    com::Retained<AvetmissCollection> collection = last->detail()->collection();
    for (Kind& kind : kinds) {
        // `at` is the number of the call that fails: 1 fails the first write, 2 the second, and so
        // on. Once it is past the last call nothing fails, the save goes through and the folder
        // changes, which ends the loop. The limit of 200 keeps a save that never passes from
        // running forever.
        int at = 1;
        for (; at < 200; ++at) {
            SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(at));
            com::AutoreleaseScope each;
            // The log of opened paths is removed for each try, so that it tells of this save
            // alone.
            std::remove(openedLog.c_str());
            // The collection is handed over so that the save works from memory and needs no load
            // of the zip first.
            open(done, collection);
            // The counts restart at zero on every try, since `at` is counted from the beginning of
            // the save.
            Injected::writes = Injected::syncs = Injected::renames = 0;
            Injected::failWrite = Injected::failSync = Injected::failRename = 0;
            kind.failAt = at;
            // The failing calls are in place only while the link is followed and are put back at
            // once, before the checks read the folder and write files themselves.
            const platform::system::Calls previous = platform::system::replaceCalls(calls);
            follow("Save to Desktop");
            platform::system::replaceCalls(previous);
            // Any change at all ends the loop; whether it was a whole save or a partial one is
            // decided below by comparing the folder with the stored zip.
            if (filesIn(folder()) != before)
                break;
            EXPECT_EQ(opened(false), "") << "a failed save opens nothing";
            EXPECT_FALSE(page->saved());
            // Staging folders stand beside the export folder, so its parent is searched for their
            // prefix.
            const std::string parent = folder().substr(0, folder().find_last_of('/'));
            for (const std::string& name : exporttest::namesIn(parent))
                EXPECT_NE(name.rfind(".AVETMISS Export.", 0), 0u) << "a staging folder was left: " << name;
        }
        // Above 1 means that at least one injected failure was met, and below 200 that the loop
        // ended with a save that passed.
        EXPECT_GT(at, 1) << "no save failed";
        EXPECT_LT(at, 200);
        // The save that passed: exactly the stored export's files and its zip, and the folder opened.
        EXPECT_EQ(folderIsTheStoredZip(done), "ok\n");
        EXPECT_EQ(opened(), folder() + "\n");
        EXPECT_TRUE(page->saved());
        EXPECT_TRUE(has(body(), "[Open folder]"));
        // Puts the old files back, because the next kind compares with the same snapshot.
        oldFolder();
    }
}

// On a desktop with no program to open folders the save still ends: the view is idle again with
// the files written, and the folder's failure is a "Document Written" page over it, naming where
// the files are; it is left to the view. Before, the failure skipped the refresh, and the page
// stayed on "Saving AVETMISS Export..." with nothing said.
TEST_P(ViewAvetmissPageServer, ASaveWhoseFolderCannotBeOpenedEndsOnItsPageWithTheFilesWritten)
{
    com::AutoreleaseScope scope;
    const int done = finishedExport(5);
    // Replaces the command that opens folders with one that exits with 3. Rewriting a file in
    // place leaves its permissions as they were, so a script that could be run still can.
    std::ofstream(privateHome.folder + "/xdg-open", std::ios::trunc) << "#!/bin/sh\nexit 3\n";
    open(done);
    follow("Save to Desktop");
    pump();
    EXPECT_TRUE(page->saved());
    // Checked before the error page is looked at: the failure concerns the folder's opening, not
    // the files.
    EXPECT_EQ(folderIsTheStoredZip(done), "ok\n");
    ASSERT_NE(dynamic_cast<qv::Error*>(fore()), nullptr) << joined(body());
    const Lines said = document();
    ASSERT_EQ(said.size(), 5u) << joined(said);
    EXPECT_EQ(said[0], "Document Written");
    EXPECT_EQ(said[1], "The AVETMISS files were written to " + folder() + ", but their folder could not be opened");
    EXPECT_EQ(said[2], "Could not open folder");
    EXPECT_EQ(said[4], " - Reason: no program is set to open folders");
    // Leaving the error page must lead to the same view, which by then shows the saved state and
    // has no run to cancel.
    fore()->previousStep();
    pump();
    EXPECT_EQ(fore(), page.get());
    EXPECT_EQ(title(), "AVETMISS Export Success") << joined(body());
    EXPECT_TRUE(has(body(), "[Open folder]")) << joined(body());
    EXPECT_FALSE(has(menuLines(), "[Cancel]")) << joined(menuLines());
}

TEST_P(ViewAvetmissPageServer, AStopAtAnyStepOfTheSaveLeavesTheFolderAsItWas)
{
    com::AutoreleaseScope scope;
    const int done = finishedExport(5);
    oldFolder();
    const auto before = filesIn(folder());
    int stopAt = 1;
    // The stop moves one step later on each turn until it lies beyond the last step and the run
    // finishes. The limit of 500 ends the loop if that never happens.
    for (; stopAt < 500; ++stopAt) {
        SCOPED_TRACE(stopAt);
        com::AutoreleaseScope each;
        // A new detail for each run, so that `stopped` and `saved` speak of this run only.
        ViewAvetmissDetail* detail = ViewAvetmissDetail::create(nullptr);
        com::Retained<WorkerRun> run;
        run.adopt(new WorkerRun(detail, var::Identity::create(done), ViewAvetmissThread::Save));
        com::Retained<exporttest::CaptionDisplay> display = com::autorelease(new exporttest::CaptionDisplay());
        display->stopAt = stopAt;
        // A stop is not a failure, so the run ends with no text whether it was stopped or
        // finished.
        EXPECT_EQ(runWorker(run.get(), display), "");
        if (!detail->stopped) {
            EXPECT_TRUE(detail->saved);
            // The steps announced first, in order.
            EXPECT_EQ(
                Lines(display->captions.begin(), display->captions.begin() + 4),
                (Lines{"Load AVETMISS Export", "Extract Zip file", "Save AVETMISS files", "Save AVETMISS Zip file"}));
            break;
        }
        EXPECT_FALSE(detail->saved);
        EXPECT_EQ(filesIn(folder()), before);
    }
    // The stop must have been tried at each of the four announced steps before a run got through.
    EXPECT_GT(stopAt, 4);
    EXPECT_EQ(folderIsTheStoredZip(done), "ok\n");
}

TEST_P(ViewAvetmissPageServer, AnOlderExportIsSavedAsItWasStored)
{
    com::AutoreleaseScope scope;
    const int done = finishedExport(5);
    // In the client's name: the client identifier takes the first ten bytes.
    const std::string older = storeOlderZip(done, "NAT00080.txt", 12);
    for (const char* first : {"Save to Desktop", "Browse AVETMISS files"}) {
        SCOPED_TRACE(first);
        com::AutoreleaseScope each;
        // Both orders start from the old folder, so the second cannot pass on files the first one
        // saved.
        oldFolder();
        std::remove(openedLog.c_str());
        open(done);
        // Browsing first loads the zip, and the save then works from memory.
        if (std::string(first) != "Save to Desktop") {
            follow(first);
            ASSERT_NE(page->collection(), nullptr) << joined(body());
            // The reader keeps the letter as it stands, with only the warning that says so.
            com::Contains<AvetmissCollection, AvetmissStudent>::Iterate clients(page->collection());
            AvetmissStudent* client = clients.next();
            ASSERT_NE(client, nullptr);
            EXPECT_NE(std::string(client->name().text()).find('\xE9'), std::string::npos) << client->name().text();
            for (const AvetmissReadProblem& problem : page->collection()->readProblems())
                EXPECT_EQ(problem.reason, AvetmissReadReason::ReadAsWindows1252) << problem.text().cString();
            // One letter was changed, so one warning is expected; the loop above has checked its
            // reason.
            EXPECT_EQ(page->collection()->readProblems().size(), 1u);
        }
        follow("Save to Desktop");
        ASSERT_TRUE(page->saved()) << joined(body());
        EXPECT_EQ(opened(), folder() + "\n");
        EXPECT_EQ(folderIsTheStoredZip(done), "ok\n");
        // Compared byte for byte, which holds only if the stored zip is copied as it is; one
        // packed again from its members could differ.
        EXPECT_EQ(exporttest::readAll(folder() + "/AVETMISS Files.zip"), older);
        const std::string clients = exporttest::readAll(folder() + "/NAT00080.txt");
        // Makes sure that byte 12 exists before it is read.
        ASSERT_GT(clients.size(), 13u);
        EXPECT_EQ(clients[12], '\xE9') << clients.substr(0, 40);
    }
}

TEST_P(ViewAvetmissPageServer, CancelStopsTheRunAndItsEndOpensNothing)
{
    com::AutoreleaseScope scope;
    const int done = finishedExport(5);
    oldFolder();
    const auto before = filesIn(folder());
    for (const char* action : {"Browse AVETMISS files", "Save to Desktop"}) {
        SCOPED_TRACE(action);
        asked.clear();
        open(done);
        qv::Link* link = findLink(action);
        ASSERT_NE(link, nullptr);
        // Cancelled before the loop runs again: the run waits for the loop at its first step, so
        // it meets the stop whatever the machine's load.
        link->click();
        // Asserted so that there is a run for the cancel to stop.
        ASSERT_NE(controller()->foreThread(), nullptr);
        qv::Link* cancel = findLink("Cancel");
        ASSERT_NE(cancel, nullptr);
        cancel->click();
        pump();
        // The stop is asked for at the click but the run ends on its own, so the checks wait for
        // that end.
        waitForForeThread();
        EXPECT_FALSE(page->busy());
        // The save link is offered again, so the page has gone back to its idle form.
        EXPECT_TRUE(has(body(), "[Save to Desktop]")) << joined(body());
        EXPECT_TRUE(browsePages().empty()) << "no browse window";
        EXPECT_EQ(opened(false), "") << "no folder";
        EXPECT_EQ(filesIn(folder()), before);
        EXPECT_EQ(fore(), page.get()) << "no error page";
    }
}

TEST_P(ViewAvetmissPageServer, RepeatCopiesTheExportIntoANewDraftWithItsClaimsAndContinuesIt)
{
    com::AutoreleaseScope scope;
    const int type = insert(schema::table::FundingType, {{"name", "'Certificate 3 Guarantee'"}});
    const int other = insert(schema::table::FundingType, {{"name", "'User Choice'"}});
    // The two systems keep their claims in different tables and columns, so each case names its
    // own, with two claims to be copied.
    struct Case {
        int system;
        framework::ModelOfTable* claims;
        const char* column;
        int claimed, second;
    };
    const Case cases[] = {{10, schema::table::AvetmissEnrolment, "enrolment", 102, 3},
                          {11, schema::table::AvetmissFunding, "type", other, type}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        // The year is 2018 while the day is set to one in 2020, so a copy that took its year from
        // the day would show.
        const int old = finishedExport(c.system, 2018);
        const std::string table = c.claims->name()->text();
        insert(c.claims, {{"avetmiss", id(old)}, {c.column, id(c.claimed)}});
        insert(c.claims, {{"avetmiss", id(old)}, {c.column, id(c.second)}});
        // Belongs to the old export's outcome and must stay behind; the draft's errors are counted
        // as 0 below.
        error(old, "student", 11, "The client was simplified away", true);
        const std::string count = "select count(*) from [Avetmiss]";
        const int rowsBefore = std::stoi(single(count));
        // The draft is stamped with the current time, so the day is set to one that differs from
        // the old export's.
        pinDay(2020, 2, 3);
        open(old);
        follow(localized("Repeat {Avetmiss}"));
        ASSERT_EQ(std::stoi(single(count)), rowsBefore + 1);
        // Identities rise with each insert, so the highest is the draft just made.
        const int draft = std::stoi(single("select max([_identity]) from [Avetmiss]"));
        // The draft takes the body, system, year and release of the old export, but is marked a
        // draft with size 0 and no zip. The servers write a true value differently: 1 on MariaDB,
        // t on PostgreSQL.
        EXPECT_EQ(rows("select [reportTo], [system], [year], [release], [isDraft], [zipSize], [zip] is null from "
                       "[Avetmiss] where [_identity] = " +
                       id(draft)),
                  Lines{id(reportTo) + "|" + id(c.system) + "|2018|" +
                        single("select [release] from [Avetmiss] where [_identity] = " + id(old)) + "|1|0|" +
                        (isMariaDB() ? "1" : "t")});
        // The first 19 characters are the date and time to the second; a fraction a server may add
        // is cut off.
        EXPECT_EQ(single("select [exported] from [Avetmiss] where [_identity] = " + id(draft)).substr(0, 19),
                  "2020-02-03 12:00:00");
        // Sorted by the claimed record, so the order in which the copies were made does not
        // matter: 102 and 3 are expected as 3, 102.
        EXPECT_EQ(rows("select [" + std::string(c.column) + "] from [" + table + "] where [avetmiss] = " + id(draft) +
                       " order by [" + c.column + "]"),
                  (Lines{id(std::min(c.claimed, c.second)), id(std::max(c.claimed, c.second))}));
        EXPECT_EQ(single("select count(*) from [AvetmissError] where [avetmiss] = " + id(draft)), "0");
        // The continue process of the new draft.
        auto* setup = dynamic_cast<AvetmissExportSystemSetupPage*>(fore());
        ASSERT_NE(setup, nullptr);
        ASSERT_NE(setup->detail()->avetmiss(), nullptr);
        // The setup page must continue the draft and not the export it was copied from.
        EXPECT_EQ(setup->detail()->avetmiss()->identity(), draft);
        // Kinds are compared by address, so the page has to hold the very APL or CSQ object.
        EXPECT_EQ(&setup->kind(),
                  c.system == 10 ? &AvetmissExportSystemSetupPage::APL : &AvetmissExportSystemSetupPage::CSQ);
        // Sets the day back to 2019, so that the next case also makes its old export before the
        // repeat's day.
        pinDay(2019, 7, 15);
    }
}

TEST_P(ViewAvetmissPageServer, ARepeatThatFailsBeforeItsCommitLeavesNoRowAndStartsNothing)
{
    com::AutoreleaseScope scope;
    const int old = failedExport(10);
    // A claim that can be copied stands beside the one that cannot, so a copy kept halfway would
    // show in the count of claims.
    insert(schema::table::AvetmissEnrolment, {{"avetmiss", id(old)}, {"enrolment", "102"}});
    // A claim of an enrolment that has gone (written past the foreign key): its copy is refused.
    insert(schema::table::AvetmissEnrolment, {{"avetmiss", id(old)}, {"enrolment", "999"}});
    // Counted after the staging and before the repeat; equal counts later mean that neither the
    // draft nor any copied claim remained.
    const std::string count = single("select count(*) from [Avetmiss]");
    const std::string claims = single("select count(*) from [AvetmissEnrolment]");
    open(old);
    follow(localized("Repeat {Avetmiss}"));
    EXPECT_EQ(single("select count(*) from [Avetmiss]"), count);
    EXPECT_EQ(single("select count(*) from [AvetmissEnrolment]"), claims);
    // The setup page opens after a successful repeat, so its absence shows that nothing was
    // started.
    EXPECT_EQ(dynamic_cast<AvetmissExportSystemSetupPage*>(fore()), nullptr);
    // The toolkit shows the failure.
    const Lines shown = body();
    EXPECT_TRUE(has(shown, "Cannot save record while it has a reference to another non-existant record"))
        << joined(shown);
}

TEST_P(ViewAvetmissPageServer, ExportToExcelWritesEachWorkbookIntoANumberedTemporaryFolderAndOpensIt)
{
    com::AutoreleaseScope scope;
    open(finishedExport(13));
    // Followed twice on the same page, to make the second workbook meet the first.
    follow("Export to Excel");
    follow("Export to Excel");
    // The first file is still there, so the second goes into the next numbered folder.
    const std::string log = opened();
    ASSERT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
    // The log is "first\nsecond\n": the first path stops before its newline, while the second
    // keeps one, which is cut off wherever the path is used.
    const std::string first = log.substr(0, log.find('\n')), second = log.substr(log.find('\n') + 1);
    EXPECT_NE(first, second.substr(0, second.size() - 1));
    for (const std::string& path : {first, second.substr(0, second.size() - 1)}) {
        // "/BERT AVETMISS Export.xls" is 25 characters, so the file name is compared in full and
        // the folders before it are left open.
        EXPECT_EQ(path.substr(path.size() - 25), "/BERT AVETMISS Export.xls") << path;
        // xlrd counts from 0, so this reads the second sheet, Units, at its fourth row and second
        // column. Opening the file with a separate reader also shows that it is a real workbook.
        const char* script = R"(
import sys, xlrd
book = xlrd.open_workbook(sys.argv[1])
print(book.sheet_names(), book.sheet_by_index(1).cell_value(3, 1))
)";
        EXPECT_EQ(testing_support::runTool({"/usr/bin/python3", "-c", script, path}).output,
                  "['Applicants', 'Units'] SIRXSLS001\n");
    }
    const std::string folderOf = first.substr(0, first.find_last_of('/'));
    const std::string nextOf = second.substr(0, second.find_last_of('/'));
    // The number is the last part of the folder's path: 00 for the first workbook and 01 for the
    // second.
    EXPECT_EQ(folderOf.substr(folderOf.size() - 3), "/00") << folderOf;
    EXPECT_EQ(nextOf.substr(nextOf.size() - 3), "/01") << nextOf;
}

TEST_P(ViewAvetmissPageServer, AnOlderBertExportGivesItsWorkbookTheLettersAsStored)
{
    com::AutoreleaseScope scope;
    const int done = finishedExport(13);
    // In the program's name, after its identifier (ten bytes): "Certificate" becomes "Cértificate".
    storeOlderZip(done, "NAT00030.txt", 11);
    open(done);
    follow("Export to Excel");
    const std::string log = opened();
    // Collects each cell that holds the letter, so the expected list of one shows both that it
    // arrived as é and that no other cell was touched. The escape stands in a raw string and is
    // left for python to read.
    const char* script = R"(
import sys, xlrd
sheet = xlrd.open_workbook(sys.argv[1]).sheet_by_name('Applicants')
print([value for row in range(sheet.nrows) for value in sheet.row_values(row) if '\u00e9' in str(value)])
)";
    // The log ends in a newline, which is not part of the path.
    EXPECT_EQ(testing_support::runTool({"/usr/bin/python3", "-c", script, log.substr(0, log.size() - 1)}).output,
              "['C\u00e9rtificate III in Retail']\n")
        << log;
}

TEST_P(ViewAvetmissPageServer, TheErrorAndSuccessViewsAsDrawn)
{
    com::AutoreleaseScope scope;
    // Compares the window as drawn with a stored picture and answers "ok\n" when they agree.
    const auto matches = [this](const char* golden) {
        return testing_support::clientMatchesGolden(window(), win::Rect(), golden, "source/AvetmissExport/tests/data");
    };
    const int failed = failedExport(11);
    // The exported time is fixed so that a time drawn on the page is the same on each run.
    other("update [Avetmiss] set [exported] = '2019-07-15 12:00:00' where [_identity] = " + id(failed));
    // Errors of two types and a warning, so the picture covers more than one grid and a marked
    // message.
    error(failed, "course", 31, "The Program Identifier is not on the register", false, "NAT00030.txt",
          "Program Identifier");
    error(failed, "student", 12, "The Date of Birth must not be blank", false, "NAT00080.txt", "Date of Birth");
    error(failed, "student", 11, "The USI is missing", true, "NAT00080.txt", "Unique Student Identifier");
    open(failed);
    EXPECT_EQ("ok\n", matches("view-errors.png"));
    const int done = finishedExport(13);
    error(done, "student", 11, "The USI is missing", true, "NAT00080.txt", "Unique Student Identifier");
    open(done);
    EXPECT_EQ("ok\n", matches("view-success.png"));
}

TEST_P(ViewAvetmissPageServer, AnExportThatHasGoneShowsTheRecordLayersFailure)
{
    com::AutoreleaseScope scope;
    // An identity no test has inserted, which stands for an export deleted since it was listed.
    open(99999);
    const std::string shown = joined(body()) + joined(menuLines());
    EXPECT_EQ(shown.find("AVETMISS Files"), std::string::npos) << shown;
    // Without a record there is nothing to delete, so that link must be missing and not merely
    // greyed.
    EXPECT_EQ(findLink(localized("Delete {Avetmiss}")), nullptr) << shown;
    EXPECT_TRUE(has(body(), "Record Not Found")) << shown;
}

// Creates the runs of the tests above, one for each server; without an instantiation a TEST_P is
// not run.
ODBC_ON_BOTH_SERVERS(ViewAvetmissPageServer);

}  // namespace viewavetmisspagetest
