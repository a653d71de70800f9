// The delete page of an export on MariaDB and PostgreSQL: what it archives (a finished export's
// stored zip, by system and year, under its exported time; nothing for a draft or a failed
// export), the rows that go with it, and a failed archive write that deletes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "AvetmissExport/DeleteAvetmissPage.h"
#include "OdbcServerFixture.h"
#include "OutsideTool.h"
#include "ViewPageSupport.h"
#include "definition/schemaHandles.h"
#include "io/comMemoryStream.h"
#include "platform/Files.h"
#include "recordclasses/alter/AvetmissAlter.h"
#include "values/AvetmissSystem.h"

namespace deleteavetmisspagetest {

using viewpagetest::Lines;

// Drives the delete page as a user would and then looks at both places a delete touches: the rows,
// counted by rowsOf, and the files, listed by archived. A test stages an export, hangs dependants
// on it, calls remove and compares the two. addDependants writes the funding type that SetUp
// inserted, so it needs SetUp to have run.
class DeleteAvetmissPageServer : public viewpagetest::ViewPageServer {
protected:
    std::string archiveFolder()
    {
        file::Path path;
        application->documentsFolder(path, com::String("AVETMISS Export Archive"));
        return path.native();
    }
    // Every file below the archive folder, as paths relative to it.
    Lines archived()
    {
        // os.walk yields nothing for a folder that does not exist, so the list is empty whether
        // the archive was never made or holds no file. Folders by themselves print nothing.
        const char* script = R"(
import os, sys
for root, folders, files in sorted(os.walk(sys.argv[1])):
    for name in sorted(files):
        print(os.path.relpath(os.path.join(root, name), sys.argv[1]))
)";
        Lines lines;
        std::string out = testing_support::runTool({"/usr/bin/python3", "-c", script, archiveFolder()}).output;
        // Only text that ends in a newline becomes a line; print ends each path with one, so
        // "a\nb\n" gives a and b, and no output gives an empty list.
        for (size_t start = 0, end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(out.substr(start, end - start));
        return lines;
    }
    // The export with its three kinds of dependant rows.
    void addDependants(int avetmiss)
    {
        insert(schema::table::AvetmissEnrolment, {{"avetmiss", id(avetmiss)}, {"enrolment", "102"}});
        insert(schema::table::AvetmissFunding, {{"avetmiss", id(avetmiss)}, {"type", id(fundingType)}});
        // The last argument makes the row a warning, which a finished export can hold as well as a
        // failed one.
        error(avetmiss, "student", 11, "The client was simplified away", true);
    }
    // The counts come in the order of the table list, each followed by a space: "1 1 1 1 " is an
    // export with one dependant of each kind, "0 0 0 0 " an export gone with all of them. The
    // export's own row is found by _identity, its dependants by their avetmiss column.
    std::string rowsOf(int avetmiss)
    {
        std::string counts;
        for (const char* table : {"Avetmiss", "AvetmissEnrolment", "AvetmissError", "AvetmissFunding"})
            counts += single(std::string("select count(*) from [") + table + "] where [" +
                             (std::string(table) == "Avetmiss" ? "_identity" : "avetmiss") + "] = " + id(avetmiss)) +
                " ";
        return counts;
    }
    // Confirms the delete of the export; the failure's lines, empty when it was deleted.
    std::string remove(int avetmiss)
    {
        show(DeleteAvetmissPage::create(var::Identity::create(avetmiss)));
        EXPECT_NE(findLink("Confirm Delete"), nullptr) << testing::PrintToString(menuLines());
        // With another page in front the cast gives null; the expectation then fails and the
        // delete is skipped, so the test goes on without a crash.
        auto* deleting = dynamic_cast<DeleteAvetmissPage*>(fore());
        EXPECT_NE(deleting, nullptr);
        std::string message;
        try {
            if (deleting != nullptr)
                deleting->confirmDelete();
        } catch (const com::Exception& failure) {
            // The failure is kept as text instead of ending the test, so the caller can still
            // check that rows and files are untouched.
            message = failure.traceText().cString();
        }
        pump();
        return message;
    }
    void SetUp() override
    {
        viewpagetest::ViewPageServer::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it is asked for
        // here before the database is used. The value is SQL text, hence its inner quotes.
        if (!HasFatalFailure())
            fundingType = insert(schema::table::FundingType, {{"name", "'User Choice'"}});
    }

    int fundingType = 0;
};

TEST_P(DeleteAvetmissPageServer, ADraftOrAFailedExportGoesWithItsRowsAndArchivesNothing)
{
    com::AutoreleaseScope scope;
    const int draft = insert(schema::table::Avetmiss,
                             {{"reportTo", id(reportTo)},
                              {"system", "11"},
                              {"release", "2"},
                              {"year", "2019"},
                              {"isDraft", "1"},
                              {"zipSize", "0"}});
    const int failed = failedExport(11);
    for (int avetmiss : {draft, failed}) {
        addDependants(avetmiss);
        // Counted before the delete too, so that the zeros afterwards come from the delete and not
        // from rows that were never written.
        EXPECT_EQ(rowsOf(avetmiss), "1 1 1 1 ");
        EXPECT_EQ(remove(avetmiss), "");
        EXPECT_EQ(rowsOf(avetmiss), "0 0 0 0 ");
    }
    EXPECT_EQ(archived(), Lines{});
}

TEST_P(DeleteAvetmissPageServer, AFinishedExportIsArchivedByItsSystemYearAndTime)
{
    com::AutoreleaseScope scope;
    // byYear says whether the system's archives are filed in a folder of the year, with the year
    // also leading the file name: "2019/2019 AVETMISS Export (...)" against plain "AVETMISS Export
    // (...)".
    struct Case {
        int system;
        bool byYear;
    };
    const Case cases[] = {{11, true}, {5, true}, {10, false}, {12, false}, {14, false}};
    Lines expected;
    for (const Case& c : cases) {
        const std::string title = avetmiss::AvetmissSystem(c.system).title();
        SCOPED_TRACE(title);
        const int done = finishedExport(c.system);
        // The time is part of the archive's name, so it is set to a known one; 10:05:07 appears
        // there as 10-05-07.
        other("update [Avetmiss] set [exported] = '2020-02-03 10:05:07' where [_identity] = " + id(done));
        addDependants(done);
        std::string stored;
        {
            // The zip is copied out now because the delete takes the row with it.
            AvetmissAlter row;
            row.load(done);
            com::Retained<com::MemoryStream> bytes = com::MemoryStream::create(0);
            com::Stream::Sink into(bytes);
            row.zip.stream()->seekFromBeginning(0);
            row.zip.stream()->writeTo(into, nullptr);
            stored.assign(bytes->bytes(), size_t(bytes->size()));
        }
        ASSERT_FALSE(stored.empty());
        const std::string name = c.byYear ? "2019/2019 AVETMISS Export (" + title + ") at 2020-02-03 10-05-07.zip"
                                          : "AVETMISS Export (" + title + ") at 2020-02-03 10-05-07.zip";
        const std::string path = archiveFolder() + "/" + title + "/" + name;
        // An archive of the same name that is there already is replaced.
        if (c.system == 11)
            std::ofstream(path) << "an older archive";
        EXPECT_EQ(remove(done), "");
        EXPECT_EQ(rowsOf(done), "0 0 0 0 ");
        expected.push_back(title + "/" + name);
        // The very bytes the row held: a whole zip of the export's files.
        const char* script = R"(
import sys, zipfile
archive = zipfile.ZipFile(sys.argv[1])
print(archive.testzip(), len(archive.namelist()) > 0)
)";
        // testzip answers None when no member is damaged, and the second value rules out an empty
        // archive.
        EXPECT_EQ(testing_support::runTool({"/usr/bin/python3", "-c", script, path}).output, "None True\n");
        // Compared inside EXPECT_TRUE so that a mismatch prints the message and not the zip's
        // bytes.
        EXPECT_TRUE(exporttest::readAll(path) == stored) << "the archive holds the stored zip's bytes";
    }
    // The cases run in their own order while archived sorts its paths; comparing whole lists also
    // catches a file too many.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(archived(), expected);
}

TEST_P(DeleteAvetmissPageServer, AnArchiveThatCannotBeWrittenDeletesNothing)
{
    com::AutoreleaseScope scope;
    const int done = finishedExport(10);
    other("update [Avetmiss] set [exported] = '2020-02-03 10:05:07' where [_identity] = " + id(done));
    addDependants(done);
    const std::string title = avetmiss::AvetmissSystem(10).title();
    // A folder where the archive would go.
    const std::string inTheWay =
        archiveFolder() + "/" + title + "/AVETMISS Export (" + title + ") at 2020-02-03 10-05-07.zip";
    // A file cannot be written where a folder of that name stands. The path has to be exactly the
    // one the page builds, so the exported time is set above, and system 10 has no year in it.
    ASSERT_TRUE(platform::makeFolders(inTheWay));
    const std::string shown = remove(done);
    EXPECT_EQ(rowsOf(done), "1 1 1 1 ");
    EXPECT_NE(shown.find("Could not delete AVETMISS Export!"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Cannot write AVETMISS Export archive"), std::string::npos) << shown;
    // The folder in the way is not a file and is not listed, so an empty list means the failed
    // write left nothing behind.
    EXPECT_EQ(archived(), Lines{});
}

// A TEST_P runs only once its fixture is instantiated, which this does for the two servers.
ODBC_ON_BOTH_SERVERS(DeleteAvetmissPageServer);

}  // namespace deleteavetmisspagetest
