// The Tovik import as a person walks it from the console: "Import from Tovik", the drawn open
// dialog with the file's path typed, the options page, "Start Import", the run held at the
// training organisation (a table lock of the server's client) while its page shows the progress,
// and the errors page of the file's one refused location. No Access file can be made here
// (mdbtools only reads), so small python3 stand-ins of mdb-tables, mdb-schema and mdb-export come
// first on the program's PATH and print the file, a JSON description of its tables, as the real
// programs do; everything after them is the program's own: the scratch copy on the user's LocalDB
// server, the import over it, and the copy dropped at the end. Each page met is compared with its
// golden image "tovik-import-walk-NAME.png"; the tables are read with the server's client. The same
// file imported again and cancelled while it runs leaves no copy behind either.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MdbToolsStandIns.h"
#include "ProgramWalk.h"
#include "platform/Files.h"

namespace {

class TovikImportWalk : public program_walk::ProgramWalk {
protected:
    std::string matches(const std::string& window, const std::string& name,
                        const std::vector<program_walk::Mask>& masks = {})
    {
        return matchesGolden(window, "tovik-import-walk-" + name, masks);
    }
    // The stand-ins in the home's bin folder, which comes first on the program's PATH, and the
    // file of the import tests' data as "Tovik.mdb" of a folder of the walk's runtime folder, whose
    // path is as long wherever the temporary folders lie (the errors page's box is as wide as the
    // path); answers its path.
    std::string writeFile()
    {
        std::filesystem::create_directories(home + "/bin");
        for (const char* tool : {"mdb-tables", "mdb-schema", "mdb-export"}) {
            const std::string path = home + "/bin/" + tool;
            std::ofstream(path) << mdbstandins::StandIn;
            platform::makeExecutable(path).check();
        }
        std::filesystem::create_directories(runtime + "/files");
        const std::string file = runtime + "/files/Tovik.mdb";
        std::filesystem::copy_file(std::string(VANTO_SOURCE_DIR) + "/source/Import/tests/data/tovik-walk.json", file);
        return file;
    }
    // From the console: "Import from Tovik", which asks "Select Tovik.mdb file" in the drawn open
    // dialog, the file's path typed there, and the options page.
    void chooseTheFile(const std::string& window, const std::string& file)
    {
        ASSERT_TRUE(clickForPopup(window, 62, 220)) << "no file dialog";
        pause(500);
        type(file);
        key({"Return"});
        ASSERT_EQ("Vanto - Import Options", waitForTitle(window, "Import Options", 20));
    }
    // "Start Import" with the training organisation held by a client's lock, up to the run's page
    // once the program waits for the lock; the client's index in `programs`.
    std::size_t startHeld(const std::string& window)
    {
        const std::size_t client = holdLock("lock tables TrainingOrganisation write");
        EXPECT_TRUE(lockTaken(20));
        click(window, 60, 303);
        EXPECT_EQ("Vanto - Import from Tovik", waitForTitle(window, "Import from Tovik", 20));
        EXPECT_TRUE(importWaits(60));
        return client;
    }
    // Whether a statement of the program waits for the client's lock within `seconds`.
    bool importWaits(int seconds)
    {
        return sqlAnswers("select count(*) from information_schema.processlist where state like 'Waiting for table%'",
                          "1\n", seconds);
    }
    // The scratch copies on the LocalDB server, one a line.
    static constexpr const char* ScratchCopies = "show databases like 'vanto\\_import\\_%'";
    std::string scratchCopies() { return localSql("FirstDb", ScratchCopies); }
    // Whether the scratch copies are gone within `seconds`.
    bool copiesGone(int seconds) { return sqlAnswers(std::string(ScratchCopies), "", seconds); }
};

TEST_F(TovikImportWalk, TheFileComesInThroughItsScratchCopyAndTheRunEndsOnTheErrorsPage)
{
    const std::string file = writeFile();
    // New enrolments belong to the installation's first brand.
    makeAlicesDatabase([this] {
        localSql("FirstDb",
                 "insert into Brand (_ordinal, _created, _modified, name) values (1, CURRENT_TIMESTAMP, "
                 "CURRENT_TIMESTAMP, 'Main')");
    });
    ASSERT_FALSE(HasFatalFailure());

    std::size_t program = 0;
    std::string console;
    const std::string homeWindow = signInAgain(program, console, "alice");
    ASSERT_FALSE(homeWindow.empty());
    ASSERT_TRUE(showConsole(homeWindow, console));
    chooseTheFile(console, file);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ("ok\n", matches(console, "options"));

    // "Start Import": the file is copied, then the run waits at the training organisation.
    std::size_t client = startHeld(console);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(1u, program_walk::linesOf(scratchCopies()).size());
    // The file's path lies in the walk's runtime folder, whose name changes with each run.
    EXPECT_EQ("ok\n", matches(console, "running", {{305, 95, 260, 18}}));
    release(client);

    // The location whose state names none is the one error; the module enrolments' scheduled hours,
    // which the file does not give, are warned as stored 0.
    ASSERT_EQ("Vanto - Import Errors", waitForTitle(console, "Import Errors", 120));
    EXPECT_EQ("ok\n", matches(console, "errors"));
    EXPECT_EQ("", scratchCopies());
    EXPECT_EQ("90001\tTOVIK COLLEGE\tCARLTON\n",
              localSql("FirstDb", "select identifier, name, suburb from TrainingOrganisation"));
    EXPECT_EQ("L1\tMain\n", localSql("FirstDb", "select identifier, name from DeliveryLocation"));
    EXPECT_EQ("C5\tCore\tMOD1\nC5\tElectives\tMOD2\n",
              localSql("FirstDb",
                       "select c.identifier, f.name, m.identifier from CourseFolderHasModule h "
                       "join Course c on c._identity = h.course join CourseFolder f on f._identity = h.courseFolder "
                       "join Module m on m._identity = h.module order by m.identifier"));
    EXPECT_EQ("T1\tLee\tAnn\n",
              localSql("FirstDb",
                       "select s.identifier, p.surname, p.givenName from Student s "
                       "join Person p on p._identity = s.person"));
    EXPECT_EQ("C5\tMOD1\t2024-02-01\nC5\tMOD2\t2024-03-01\n",
              localSql("FirstDb",
                       "select c.identifier, m.identifier, me.actualStartDate from ModuleEnrolment me "
                       "join Enrolment e on e._identity = me.enrolment join Course c on c._identity = e.course "
                       "join Module m on m._identity = me.module order by m.identifier"));
    EXPECT_EQ("Phone call\n", localSql("FirstDb", "select subject from Event where subject = 'Phone call'"));
    // "Console" under "Where am I" ends the import's task.
    click(console, 46, 84);
    ASSERT_EQ("Vanto - Console", waitForTitle(console, "Console", 20));

    // The same file again, cancelled while the run waits: the stop is asked at once and its wait for
    // the server ended two seconds later, the lock still held; the errors page lists the file as not
    // imported in the words of that wait, and the copy is dropped.
    const char* const counted = "select (select count(*) from TrainingOrganisation), (select count(*) from Student), "
                                "(select count(*) from ModuleEnrolment)";
    const std::string before = localSql("FirstDb", counted);
    chooseTheFile(console, file);
    ASSERT_FALSE(HasFatalFailure());
    client = startHeld(console);
    ASSERT_FALSE(HasFailure());
    click(console, 43, 303);
    const std::string cancelled = waitForTitle(console, "Import Errors", 30);
    release(client);
    ASSERT_EQ("Vanto - Import Errors", cancelled);
    // The scratch copy's path and the driver's words, which name the server's version.
    EXPECT_EQ("ok\n", matches(console, "cancelled", {{288, 128, 300, 17}, {288, 333, 665, 17}}));
    EXPECT_TRUE(copiesGone(20)) << scratchCopies();
    EXPECT_EQ(before, localSql("FirstDb", counted));

    // File > Exit of both windows ends the program.
    click(console, 46, 84);
    EXPECT_EQ("Vanto - Console", waitForTitle(console, "Console", 20));
    EXPECT_EQ(0, exitThroughConsoleThenHome(program, console, homeWindow));
}

}  // namespace
