// The e-learning import's look-ups over a stand-in of the site's database (the mdl_ tables and
// columns its statements read, on the tests' MariaDB server, its zone pinned) against the
// application's database on MariaDB and PostgreSQL: marks, modules with the other version of a
// unit, students, trainers, rubrics and their remarks, comments and files; and the stored
// settings: the package counter claimed under its row's lock and the jobs' restart points.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "EnvironmentScope.h"
#include "Import/ImportPellamEvent.h"
#include "Import/ImportPellamJob.h"
#include "Import/ImportPellamLog.h"
#include "Import/ImportPellamRubric.h"
#include "PellamSiteTables.h"
#include "TestDatabase.h"
#include "ViewServerSupport.h"
#include "core/comException.h"
#include "formats/Json.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "spreadsheets/excelSheet.h"
#include "spreadsheets/excelText.h"

namespace importpellamsite {

using pellamtest::SiteTables;

// Gives each test a fresh site database beside the application's own and runs the import's core
// against both. SetUp fills the site with empty tables, points the core's opener at it, then makes
// the maps, the log's heading and the connection, in that order. A test inserts application rows
// with the small helpers and site rows with siteSql, calls an initialise or load step, and checks
// the core's maps and the rows logged. The log is shared state: the core writes its messages there
// and some steps read their input from it. TearDown undoes the set-up in reverse.
class ImportPellamSite : public viewtest::ViewServerTest {
protected:
    // Members are built in their declared order, log, core, event, whatever is written here. The
    // core is thus handed the address of an event that does not exist yet, so its constructor must
    // not call into it.
    ImportPellamSite() : core(&event, &log), event(&core, &log) {}
    void SetUp() override
    {
        // Set before anything opens a connection, since the local times expected below depend on
        // it: 1773181800 is 22:30 UTC on 10 March 2026 and 09:30 on the 11th in Melbourne, eleven
        // hours ahead in summer time.
        zone.set("TZ", "Australia/Melbourne");
        ViewServerTest::SetUp();
        // A fatal assertion in the base's SetUp only leaves that function, so it has to be asked
        // for here. Returning now leaves site empty, which TearDown reads as no database to drop.
        if (HasFatalFailure())
            return;
        site = testsupport::uniqueDatabaseName("pellam_site");
        // The site is on MariaDB for both runs of a test; only the application's database changes
        // with the test's parameter.
        testsupport::createDatabase(testsupport::Server::MariaDB, site);
        siteSql(SiteTables);
        const std::string connection = testsupport::connectionString(testsupport::Server::MariaDB, site);
        // The connection string is captured by value because the opener is called after SetUp has
        // returned, when a test opens the site again. The settings passed in are ignored, so a
        // test needs no site host or password.
        ImportPellamCore::installSiteDatabaseOpener([connection](const ImportPellamSettings&) {
            return odbc::Database::open(&Application::singleton()->critical(), connection.c_str(), "Moodle");
        });
        // The opener must be in place before openSiteDatabase, and the heading written before a
        // step logs: logged() counts on the heading's rows standing above its first row.
        core.makeMaps();
        log.writeHeader();
        core.openSiteDatabase();
    }
    void TearDown() override
    {
        // The core goes first, while the database it opened still exists.
        core.dispose();
        // The opener is static and would outlive this fixture, leaving a later test with the
        // connection string of a dropped database.
        ImportPellamCore::installSiteDatabaseOpener(nullptr);
        // Empty when SetUp returned early, before a name was chosen.
        if (!site.empty())
            testsupport::dropDatabase(testsupport::Server::MariaDB, site);
        ViewServerTest::TearDown();
    }
    std::string siteSql(const std::string& sql) { return testsupport::runSql(testsupport::Server::MariaDB, site, sql); }
    // Puts the value between quotes just as it is, so it must not hold a quote itself. The insert
    // helper takes SQL expressions, which is why null and '' can be passed beside quoted text.
    static std::string text(const std::string& literal) { return "'" + literal + "'"; }
    int module(const std::string& code)
    {
        return insert(schema::table::Module, {{"identifier", text(code)}, {"name", text("Unit " + code)}});
    }
    // An empty email is stored as null and not as '', so the row says that the person has none.
    int person(const std::string& given, const std::string& surname, const std::string& email = "")
    {
        return insert(schema::table::Person,
                      {{"surname", text(surname)},
                       {"givenName", text(given)},
                       {"middleNames", "''"},
                       {"email", email.empty() ? "null" : text(email)}});
    }
    int student(const std::string& identifier, const std::string& given, const std::string& surname)
    {
        return insert(
            schema::table::Student,
            {{"person", id(person(given, surname, identifier + "@example.org"))}, {"identifier", text(identifier)}});
    }
    // The rows the log wrote after its heading: student, module, trainer and message.
    std::vector<std::string> logged()
    {
        std::vector<std::string> rows;
        // Starts at row 5, below the heading, and takes in the writer's current row. With nothing
        // logged the result is an empty list.
        for (int row = 5; row <= log.writer.rowIndex(); ++row) {
            std::string line;
            // A cell that was never written adds nothing between its bars, so the positions stay
            // fixed: a row with only a student and a message reads "01235|||Student not found in
            // Vanto".
            for (int column : {1, 2, 5, 9}) {
                excel::Cell* cell = nullptr;
                if (column != 1)
                    line += "|";
                if (log.writer.sheet()->findCell(cell, row, column))
                    line += cell->getString().text();
            }
            rows.push_back(line);
        }
        return rows;
    }
    std::string traceOf(const com::Exception& failure) { return failure.traceText().text(); }

    testing_support::EnvironmentScope zone;
    std::string site;
    ImportPellamLog log;
    ImportPellamCore core;
    ImportPellamEvent event;
};

// The zone the environment names reaches the site's server as a value, never as statement text:
// a TZ that holds a quote and the rest of a statement sets no more than the present offset.
TEST_P(ImportPellamSite, TheEnvironmentsZoneIsAValueNeverAStatement)
{
    com::AutoreleaseScope scope;
    // Pasted between quotes in a SET statement, this text would close the zone's literal after
    // +05:00 and go on to assign a user variable. Bound as a value it is merely an unknown zone
    // name.
    zone.set("TZ", "+05:00', @vanto_injected = 'yes");
    // Opened a second time because SetUp's connection was made under the Melbourne zone.
    core.openSiteDatabase();
    odbc::Command* query = core.siteQuery();
    // User variables and the session's time zone belong to one connection, so the question is put
    // through the core's own query. A variable never assigned is null, which coalesce turns into
    // 'none'.
    query->execute(com::String("select coalesce(@vanto_injected, 'none'), @@time_zone"));
    ASSERT_TRUE(query->fetch());
    odbc::Char<40> injected, zoneSet;
    query->getChar(1, injected);
    query->getChar(2, zoneSet);
    query->reset();
    EXPECT_STREQ(injected.toString().cString(), "none");
    // The start of the text must not have been taken for the zone either.
    EXPECT_STRNE(zoneSet.toString().cString(), "+05:00");
}

TEST_P(ImportPellamSite, CoursesBecomeModulesWithTheOtherVersionOfTheirUnit)
{
    com::AutoreleaseScope scope;
    // Three kinds of pair: two codes with different letters, a course code without the A whose
    // other version has it, and a course code with the A whose other version lacks it.
    const int whs = module("AHCWHS301"), ohs = module("AHCOHS301A");
    const int inm = module("BSBINM301"), inmA = module("BSBINM301A");
    const int rel = module("BSBREL502A"), relOld = module("BSBREL502");
    const int xyz = module("BSBXYZ501B");
    // Only the B version of this unit is a module, while course 16 names the code without the
    // letter. BSBXYZ501 on the next line is the opposite case: the module exists but is not taken
    // as the other version of BSBXYZ501B.
    module("BSBWOR501B");
    module("BSBXYZ501");
    // The code is read from the brackets in the course's name. Course 17 has none and is passed
    // over without a log row; course 18 repeats the unit of course 12.
    siteSql("insert into mdl_course values (12, 'Work safely (AHCWHS301)'), (13, 'Info (BSBINM301)'), "
            "(14, 'Relations (BSBREL502A)'), (15, 'Other (BSBXYZ501B)'), (16, 'Plan work (BSBWOR501)'), "
            "(17, 'No code'), (18, 'Work safely again (AHCWHS301)')");
    core.initialiseModules();

    struct Expected {
        const char* code;
        int identity;
        int course;
        const char* alternative;  // null: none
    };
    // Both codes of a pair are listed, since one course maps both modules: course 12 names
    // AHCWHS301 alone, yet AHCOHS301A carries course 12 too.
    for (const Expected& each : std::vector<Expected>{{"AHCWHS301", whs, 12, "AHCOHS301A"},
                                                      {"AHCOHS301A", ohs, 12, "AHCWHS301"},
                                                      {"BSBINM301", inm, 13, "BSBINM301A"},
                                                      {"BSBINM301A", inmA, 13, "BSBINM301"},
                                                      {"BSBREL502A", rel, 14, "BSBREL502"},
                                                      {"BSBREL502", relOld, 14, "BSBREL502A"},
                                                      {"BSBXYZ501B", xyz, 15, nullptr}}) {
        ImportPellamItem* item = nullptr;
        // Fatal on purpose, because item stays null when the code is not found and the next lines
        // read through it.
        ASSERT_TRUE(core.findModuleByCode(item, each.code)) << each.code;
        EXPECT_EQ(item->identity, each.identity) << each.code;
        EXPECT_EQ(item->moodleId, each.course) << each.code;
        EXPECT_EQ(item->name, com::String(("Unit " + std::string(each.code)).c_str()));
        if (each.alternative == nullptr) {
            EXPECT_EQ(item->alternative, nullptr) << each.code;
        } else {
            ASSERT_NE(item->alternative, nullptr) << each.code;
            EXPECT_STREQ(item->alternative->identifier.cString(), each.alternative);
            // The link runs both ways, so following it twice comes back to the same item.
            EXPECT_EQ(item->alternative->alternative, item);
        }
    }
    // The course id keeps its first item; the second course of one unit finds it taken.
    EXPECT_EQ(core.moduleById(12)->identity, whs);
    EXPECT_EQ(core.moduleById(13)->identity, inm);
    // Course 18 leads to the item of course 12, whose moodleId remained 12 in the loop above.
    EXPECT_EQ(core.moduleById(18)->identity, whs);
    // A course whose own code has no module is not mapped, though its other version exists.
    EXPECT_EQ(logged(), (std::vector<std::string>{"|BSBWOR501||Module not found in Vanto"}));
    // A missing module is more than a message: the log's stop flag is set as well, and asking for
    // the unmapped course throws instead of giving null.
    EXPECT_TRUE(log.stop);
    EXPECT_THROW(core.moduleById(16), e::Failure);

    // BSBLDR403 and BSBWOR402A differ in letters and number, so this pair cannot come from adding
    // or removing an A. An empty string is the answer for a code with no other version.
    EXPECT_STREQ(ImportPellamCore::alternativeCode("BSBLDR403").cString(), "BSBWOR402A");
    EXPECT_STREQ(ImportPellamCore::alternativeCode("AHCNAR506A").cString(), "AHCNAR506");
    EXPECT_TRUE(ImportPellamCore::alternativeCode("BSBXYZ501B").isEmpty());
    EXPECT_TRUE(ImportPellamCore::alternativeCode("BSB12").isEmpty());
}

TEST_P(ImportPellamSite, UsersBecomeStudentsAndTrainers)
{
    com::AutoreleaseScope scope;
    const int ann = student("01234", "Ann", "Lee");
    student("01236", "Bo", "Chan");
    student("01237", "Bo", "Chan");
    // This trainer has no email of its own, so the person's is expected below. Kim has both, and
    // there the trainer's own must win.
    const int lee = insert(schema::table::Trainer, {{"person", id(person("Ann", "Lee", "ann@person.org"))}});
    const int kim = insert(schema::table::Trainer,
                           {{"person", id(person("Kim", "Ng", "kim@person.org"))}, {"email", text("kim@trainer.org")}});
    // Each user is a case. 502 has a student number unknown here, 503 a letter in it, 504 and 505
    // share a name. 147 holds the trainer role twice and carries "(tr)" in the surname, 149
    // matches no trainer, 150 is on the skipped list and 151 has another role.
    siteSql("insert into mdl_user values (501, '01234', 'Ann', 'Lee'), (502, '01235', 'No', 'One'), "
            "(503, '0123a', 'Letter', 'In'), (504, '01236', 'Bo', 'Chan'), (505, '01237', 'Bo', 'Chan'), "
            "(147, 'alee', 'Ann', 'Lee (tr)'), (148, 'kng', 'Kim', 'Ng'), (149, 'zed', 'Zed', 'Nobody (tr)'), "
            "(150, 'service1', 'Site', 'Service'), (151, 'student', 'Not', 'Trainer');"
            "insert into mdl_role_assignments (userid, roleid) values (147, 3), (147, 3), (148, 3), (149, 3), "
            "(150, 3), (151, 5)");
    // The skipped names must be set before initialiseTrainers reads the users; otherwise service1
    // would be looked up as a trainer.
    ImportPellamSettings settings;
    settings.setSkippedTrainerUsers({"service1"});
    core.setSettings(settings);
    // Students go first, and the log rows expected at the end follow that order.
    core.initialiseStudents();
    core.initialiseTrainers();

    ImportPellamItem* found = nullptr;
    // Names are matched without regard to case, here and for KIM NG below.
    ASSERT_TRUE(core.findStudentByName(found, "ann lee"));
    EXPECT_EQ(found->identity, ann);
    EXPECT_EQ(found->moodleId, 501);
    EXPECT_STREQ(found->identifier.cString(), "01234");
    EXPECT_STREQ(found->email.cString(), "01234@example.org");
    // Of two users with one name the first is kept. The second is logged as a duplicate and its id
    // is not mapped, so the count is two: 501 and 504.
    EXPECT_EQ(core.studentById(504)->name, com::String("Bo Chan"));
    EXPECT_THROW(core.studentById(505), e::Failure);
    EXPECT_EQ(core.studentsById()->count(), 2);

    EXPECT_EQ(core.trainerById(147)->identity, lee);
    // No user 2 is in the site's tables, yet the id answers with the same trainer as 147.
    EXPECT_EQ(core.trainerById(2)->identity, lee);
    EXPECT_STREQ(core.trainerById(147)->email.cString(), "ann@person.org");
    EXPECT_EQ(core.trainerById(148)->identity, kim);
    EXPECT_STREQ(core.trainerById(148)->email.cString(), "kim@trainer.org");
    ASSERT_TRUE(core.findTrainerByName(found, "KIM NG"));
    EXPECT_EQ(found->identity, kim);
    // Asking with hasTrainer gives false for an unmapped id, where the ById look-ups above throw.
    EXPECT_FALSE(core.hasTrainer(150));
    EXPECT_FALSE(core.hasTrainer(151));

    // User 503 leaves no row: an idnumber with a letter is not reported as a missing student.
    // Neither is service1 reported as a missing trainer.
    EXPECT_EQ(logged(),
              (std::vector<std::string>{"01235|||Student not found in Vanto", "Bo Chan|||Duplicate student on Moodle",
                                        "||Zed Nobody (tr)|Trainer not found in Vanto"}));
}

TEST_P(ImportPellamSite, MarksAreFoundByTheirNames)
{
    com::AutoreleaseScope scope;
    const int competent = insert(schema::table::Mark, {{"name", "'Competent'"}});
    const int continuing = insert(schema::table::Mark, {{"name", "'Continuing'"}});
    const int notYet = insert(schema::table::Mark, {{"name", "'Not Yet Competent'"}});
    core.initialiseMarks();
    EXPECT_EQ(core._markCompetent, competent);
    EXPECT_EQ(core._markContinuing, continuing);
    EXPECT_EQ(core._markNotYetCompetent, notYet);
    try {
        core.findMarkByName("Missing");
        // Without this line a look-up that wrongly succeeded would let the test pass, since the
        // checks are all in the handler.
        ADD_FAILURE() << "a missing mark was found";
    } catch (e::Assertion& failure) {
        // The text of the failed condition tells the two failures apart: mark.next() failing means
        // no row, !mark.next() failing means a second row.
        EXPECT_STREQ(failure.expression(), "mark.next()");
        EXPECT_NE(traceOf(failure).find("Could not find mark\n - Mark: Missing"), std::string::npos)
            << traceOf(failure);
    }
    // Two marks of one name in other letters (MariaDB's unique name refuses the second).
    if (!isMariaDB()) {
        // The name is looked up without regard to case, so 'competent' makes a second match for
        // 'Competent' and the step must refuse to choose.
        insert(schema::table::Mark, {{"name", "'competent'"}});
        try {
            core.initialiseMarks();
            ADD_FAILURE() << "two marks of one name were taken";
        } catch (e::Assertion& failure) {
            EXPECT_STREQ(failure.expression(), "!mark.next()");
            EXPECT_NE(traceOf(failure).find("Could not find mark\n - Mark: Competent"), std::string::npos);
        }
    }
}

TEST_P(ImportPellamSite, RubricsTheirRemarksCommentsAndFiles)
{
    com::AutoreleaseScope scope;
    // A rubric is reached through a chain: assignment 10, course module 40, context 70, grading
    // area 80, definition 100. Assignment 11 ends at area 81, whose method is a guide. Rows are
    // inserted out of order so that a step relying on insertion or id order would show: criterion
    // 1001 sorts before 1000, and the levels of 1000 have the scores 2, 0 and 1.
    siteSql(R"SQL(
insert into mdl_modules values (1, 'assign'), (2, 'quiz');
insert into mdl_assign (id) values (10), (11);
insert into mdl_course_modules values (40, 10, 1), (41, 11, 1);
insert into mdl_context values (70, 70, 40), (71, 70, 41);
insert into mdl_grading_areas values (80, 70, 'mod_assign', 'submissions', 'rubric'),
  (81, 71, 'mod_assign', 'submissions', 'guide');
insert into mdl_grading_definitions values (100, 80, 0, 'Rubric <one>'), (101, 81, 1, '<p>guide</p>');
insert into mdl_gradingform_rubric_criteria values (1000, 100, 2, 1, '<b>Second</b>'), (1001, 100, 1, 0, 'First & only');
insert into mdl_gradingform_rubric_levels values (10001, 1000, 2, 0, 'High'), (10000, 1000, 0, 0, 'Low'),
  (10002, 1000, 1, 0, 'Middle'), (10010, 1001, 5, 0, 'Only');
insert into mdl_grading_instances values (500, 100, 77), (501, 100, 78);
insert into mdl_gradingform_rubric_fillings (instanceid, criterionid, levelid, remarkformat, remark) values
  (500, 1000, 10002, 0, 'Good & fine'), (500, 1000, 10001, 0, 'ignored'), (501, 1000, 99999, 0, 'lost');
insert into mdl_user values (147, 'alee', 'Ann', 'Lee (tr)'), (200, '01234', 'Bo', 'Chan');
insert into mdl_comments (contextid, commentarea, itemid, content, format, userid, timecreated) values
  (9, 'submission_comments', 5, 'Second <reply>', 0, 200, 1773181900),
  (9, 'submission_comments', 5, '<p>First</p>', 1, 147, 1773181800),
  (9, 'other', 5, 'elsewhere', 0, 147, 1);
insert into mdl_files (contextid, component, filearea, itemid, filepath, filename, filesize, mimetype, timecreated,
  timemodified) values
  (9, 'assignsubmission_file', 'submission_files', 5, '/', '.', 0, null, 1773181800, 1773181800),
  (9, 'assignsubmission_file', 'submission_files', 5, '/', 'a b é.pdf', 12, 'application/pdf', 1773181800, 1773181860),
  (9, 'assignsubmission_file', 'submission_files', 5, '/drafts/', 'report.docx', 34, 'application/msword', 1773181800,
   1773181800),
  (9, 'assignsubmission_file', 'submission_files', 6, '/', 'other.pdf', 1, 'application/pdf', 1, 1);
)SQL");
    core.initialiseRubrics();
    ImportPellamRubric* rubric = nullptr;
    // A guide is accepted by the step but gives no rubric, so the look-up for its assignment says
    // false.
    EXPECT_FALSE(core.findRubric(rubric, 11));
    ASSERT_TRUE(core.findRubric(rubric, 10));
    EXPECT_EQ(rubric->definitionId, 100);
    // Text of format 0 is plain and gets escaped; text of format 1 is already HTML and keeps its
    // tags, as the second criterion shows.
    EXPECT_STREQ(rubric->description.cString(), "Rubric &lt;one&gt;");
    std::vector<std::string> read;
    // The list heads and links are base classes of the objects themselves. A criterion is an item
    // in its rubric's list and also the head of its own list of levels, so the qualified names say
    // which list is walked.
    for (ImportPellamRubricCriteria* criteria = rubric->ImportPellamRubric::Criteria::first(); criteria != nullptr;
         criteria = criteria->ImportPellamRubric::Criteria::Item::next()) {
        std::string line = std::to_string(criteria->criterionId) + " " + criteria->description.cString() + ":";
        for (ImportPellamRubricLevel* level = criteria->Levels::first(); level != nullptr;
             level = level->ImportPellamRubricCriteria::Levels::Item::next())
            line += " " + std::string(level->definition.cString());
        read.push_back(line);
    }
    // Criteria come by their sort order and levels by score: Low 0, Middle 1, High 2, though High
    // has a lower id than Middle.
    EXPECT_EQ(read, (std::vector<std::string>{"1001 First &amp; only: Only", "1000 <b>Second</b>: Low Middle High"}));

    // The remarks of a grading: the first a criterion; an unknown level fails.
    log.reset();
    // loadRubricRemarks takes no arguments. It reads the rubric and the graded item from the log
    // and leaves its result there, so both must be set before the call.
    log.rubric = rubric;
    log.itemId = 77;
    core.loadRubricRemarks();
    ASSERT_NE(log.rubricRemarks(), nullptr);
    // Item 77 has two fillings for criterion 1000. The one with level 10002 is kept and the one
    // marked 'ignored' is dropped.
    EXPECT_EQ(log.rubricRemarks()->count(), 1);
    ImportPellamRubricCriteria* second = nullptr;
    ASSERT_TRUE(rubric->criteriaById(second, 1000));
    ImportPellamRubricRemark* remark = nullptr;
    ASSERT_TRUE(log.rubricRemarks()->find(remark, second));
    EXPECT_EQ(remark->level->levelId, 10002);
    EXPECT_STREQ(remark->remark.cString(), "Good &amp; fine");
    // Item 78 leads to grading instance 501, whose filling names level 99999, which criterion 1000
    // does not have.
    log.itemId = 78;
    try {
        core.loadRubricRemarks();
        ADD_FAILURE() << "a filling of an unknown level was read";
    } catch (e::Failure& failure) {
        EXPECT_EQ(traceOf(failure),
                  "Unable to load rubric levels\nThe Moodle site gave data the import cannot take\n - "
                  "Place: mdl_gradingform_rubric_fillings\n - Fault: level 99999 is not the criterion's\n - "
                  "Check: criteria->levelById(level, level_id.asInteger())");
    }

    // Comments in creation order, their authors the run's site users; times in the local zone.
    adt::List<ImportPellamComment> comments;
    // Selects by area and item: the comment in the area 'other' has the same item and must stay
    // out. The reply was inserted first but was made 100 seconds later, hence 09:30:00 and then
    // 09:31:40.
    core.loadComments(comments, "submission_comments", 5);
    std::vector<std::string> commented;
    adt::List<ImportPellamComment>::Iterate each(&comments);
    ImportPellamComment* comment = nullptr;
    while (each.next(comment))
        commented.push_back(std::string(comment->created.isoDateTimeText()) + " " + comment->author()->name.cString() +
                            ": " + comment->text.cString());
    EXPECT_EQ(commented,
              (std::vector<std::string>{"2026-03-11T09:30:00 Ann Lee (tr): <p>First</p>",
                                        "2026-03-11T09:31:40 Bo Chan: Second &lt;reply&gt;"}));
    // Users 147 and 200, added as the comments' authors were met; neither was loaded by an earlier
    // step in this test.
    EXPECT_EQ(core.users()->count(), 2);

    // Files: "." never listed, the name's stored bytes kept for the address.
    adt::List<ImportPellamFile> files;
    // The file of item 6 must not be listed. The time shown is the modified one: the first file
    // was changed 60 seconds after it was made, so it reads 09:31.
    core.loadFiles(files, "assignsubmission_file", "submission_files", 5);
    std::vector<std::string> listed;
    adt::List<ImportPellamFile>::Iterate walk(&files);
    ImportPellamFile* file = nullptr;
    while (walk.next(file))
        listed.push_back(std::string(file->filePath.cString()) + file->fileName.cString() + " [" +
                         file->fileNameBinary.cString() + "] " + std::to_string(file->fileSize) + " " +
                         file->mimeType.cString() + " " + file->modified.isoDateTimeText());
    // The shown name holds é as the single byte E9, while the name in brackets keeps the bytes as
    // the site stored them. An address built from the converted name would not match the stored
    // file.
    EXPECT_EQ(listed,
              (std::vector<std::string>{"/a b \xE9.pdf [a b é.pdf] 12 application/pdf 2026-03-11T09:31:00",
                                        "/drafts/report.docx [report.docx] 34 application/msword "
                                        "2026-03-11T09:30:00"}));

    // A grading method other than a rubric or a guide fails the step.
    siteSql("update mdl_grading_areas set activemethod = 'marking' where id = 81");
    try {
        // The step is run again on the same core, so the changed row is read afresh. Area 81
        // passed as a guide the first time; now its method is neither of the two known ones.
        core.initialiseRubrics();
        ADD_FAILURE() << "a marking guide was taken";
    } catch (e::Failure& failure) {
        EXPECT_EQ(traceOf(failure),
                  "Unable to initialise Module rubrics\nThe Moodle site gave data the import cannot "
                  "take\n - Place: mdl_grading_areas.activemethod\n - Fault: the grading method marking "
                  "is neither a rubric nor a guide\n - Check: rubric_method.equals(\"rubric\")");
    }
}

TEST_P(ImportPellamSite, ThePackageCounterAndTheRestartPoints)
{
    com::AutoreleaseScope scope;
    // Settings never made (an older installation's, or a first run's before its page was saved)
    // say what is not set and where it is set; nothing is written.
    const auto failureOf = [](const std::function<void()>& call) -> std::string {
        // Turns a failure into its text so that it can be compared whole. A call that does not
        // fail gives "(no failure)", which shows up in the comparison instead of passing unseen.
        try {
            call();
        } catch (com::Exception& failure) {
            return failure.traceText().text();
        }
        return "(no failure)";
    };
    const std::string queueNotSet =
        "The package number of the import is not set\n - Setting: Quernel-Queue\n - Member: id\n - Set by: \"First "
        "package number\" on the page \"Pellam Moodle Import Settings\"";
    EXPECT_EQ(failureOf([&] { core.claimQueueId(); }), queueNotSet);
    // The refused claim must not have created the row with a number of its own.
    EXPECT_EQ(single("select count(*) from [Setting] where [name] = 'Quernel-Queue'"), "0");
    json::JsonObject* loaded = nullptr;
    EXPECT_EQ(failureOf([&] { core.findJobSetting(loaded, "grade"); }),
              "The restart points of the import are not set\n - Setting: ImportPellam\n - Set by: \"First day to "
              "import\" on the page \"Pellam Moodle Import Settings\"");
    // An id that is present but is text counts as not set, for reading and for claiming alike. The
    // condition runs isObject first, which fills loaded before the branch reads it.
    application->settingSave("Quernel-Queue",
                             json::Json::parse(com::String(R"({"id": "text"})"))->isObject(loaded) ? loaded : nullptr);
    EXPECT_EQ(failureOf([&] { core.loadQueueId(); }), queueNotSet);
    EXPECT_EQ(failureOf([&] { core.claimQueueId(); }), queueNotSet);
    // Two claims give the stored number and the next, the stored number two higher.
    json::Json::parse(com::String(R"({"id": 1234, "other": "kept"})"))->isObject(loaded);
    application->settingSave("Quernel-Queue", loaded);
    // Loading only reads the number. It does not use it up, so the first claim after it still gets
    // 1234.
    core.loadQueueId();
    EXPECT_EQ(core._queueId, 1234);
    EXPECT_EQ(core.claimQueueId(), 1234);
    EXPECT_EQ(core.claimQueueId(), 1235);
    const std::string stored = single("select [json] from [Setting] where [name] = 'Quernel-Queue'");
    EXPECT_NE(stored.find("1236"), std::string::npos) << stored;
    // A claim rewrites the stored object, and members it does not know must survive that.
    EXPECT_NE(stored.find("kept"), std::string::npos) << stored;

    // Claims of two threads at once never get one number.
    std::vector<int> claimed(8);
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < 2; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 4; ++i) {
                try {
                    // Each claim has its own autorelease scope on this thread; the test's scope
                    // was opened on the main one.
                    com::AutoreleaseScope own;
                    ImportPellamLog otherLog;
                    // Every claim comes from a new core with its own log, so the threads share no
                    // number in memory and only the stored setting can keep them apart. No event
                    // is given, as claiming is done without one.
                    ImportPellamCore other(nullptr, &otherLog);
                    claimed[size_t(t * 4 + i)] = other.claimQueueId();
                } catch (com::Exception&) {
                    // Caught here because an exception that leaves a thread's function ends the
                    // whole program. The count is checked after the threads are joined.
                    ++failures;
                }
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
    std::sort(claimed.begin(), claimed.end());
    // Which thread gets which number is open, so the list is sorted first. The exact run from
    // 1236, the number left by the two claims above, shows neither a repeat nor a gap.
    EXPECT_EQ(claimed, (std::vector<int>{1236, 1237, 1238, 1239, 1240, 1241, 1242, 1243}));

    // The restart points: a view into the loaded object, saved with the other members kept.
    json::Json::parse(com::String(R"({"activity": {"restart": {"date": "2026-05-01"}},
        "grade": {"restart": {"modified": "2026-05-01T10:00:00", "id": 7}}, "note": "kept"})"))
        ->isObject(loaded);
    application->settingSave("ImportPellam", loaded);
    json::JsonObject* grade = nullptr;
    core.findJobSetting(grade, "grade");
    json::JsonObject* restart = nullptr;
    ASSERT_TRUE(grade->findObject(restart, "restart"));
    // Changes the core's loaded object in place; nothing is stored until saveSetting.
    restart->replaceNumber("id", 8);
    json::JsonObject* again = nullptr;
    core.findJobSetting(again, "grade");
    // The second look-up gives the same object and does not load the setting again, so the change
    // to 8 is still in it.
    EXPECT_EQ(again, grade);
    core.saveSetting();
    json::JsonObject* saved = nullptr;
    ASSERT_TRUE(application->settingLoad(saved, "ImportPellam"));
    json::JsonObject* expected = nullptr;
    json::Json::parse(com::String(R"({"activity": {"restart": {"date": "2026-05-01"}},
        "grade": {"restart": {"modified": "2026-05-01T10:00:00", "id": 8}}, "note": "kept"})"))
        ->isObject(expected);
    // Compared as a whole: only grade's id has moved from 7 to 8, while the activity job and the
    // note are as they were.
    EXPECT_TRUE(saved->equals(expected));
    // A setting that lacks a job, or a job that lacks its restart point.
    EXPECT_EQ(failureOf([&] { core.findJobSetting(again, "feedback"); }),
              "The restart point of the feedback job is not set\n - Setting: ImportPellam\n - Member: "
              "feedback.restart\n - Set by: \"First day to import\" on the page \"Pellam Moodle Import Settings\"");
    json::Json::parse(com::String(R"({"grade": {"other": 1}})"))->isObject(loaded);
    application->settingSave("ImportPellam", loaded);
    // A new core is needed because the first one still holds the setting it loaded before and
    // would not see the one just stored. Here the job exists but has no restart member, and the
    // failure names grade.restart.
    ImportPellamLog freshLog;
    ImportPellamCore fresh(nullptr, &freshLog);
    EXPECT_EQ(failureOf([&] { fresh.jobRestart("grade"); }),
              "The restart point of the grade job is not set\n - Setting: ImportPellam\n - Member: "
              "grade.restart\n - Set by: \"First day to import\" on the page \"Pellam Moodle Import Settings\"");
}

// Gives the TEST_P tests above their parameter, so each runs once with the application's database
// on MariaDB and once on PostgreSQL.
ODBC_ON_BOTH_SERVERS(ImportPellamSite);

}  // namespace importpellamsite
