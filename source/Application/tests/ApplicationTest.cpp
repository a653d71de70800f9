// The application object apart from the database: its switches, the catalogue it opens and whether
// it looks for updates, the export folders, the web links, the periods of the date choice, the
// accounting key, the due types and its windows.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Application/ConsolePage.h"
#include "Application/DueType.h"
#include "Application/Installation.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "ApplicationTestHelpers.h"
#include "ApplicationTestSupport.h"
#include "ClassificationCatalogue.h"
#include "OutsideTool.h"
#include "SchemaDefinitionSupport.h"
#include "ShellTestSupport.h"
#include "UpdateTestSupport.h"
#include "core/comException.h"
#include "definition/schemaDefinition.h"
#include "definition/schemaHandles.h"
#include "entries/EntryWindow.h"
#include "entries/Tga.h"
#include "platform/Files.h"
#include "recordclasses/alter/SearchAlter.h"
#include "reference/catSchema.h"
#include "schema/Framework.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "toolkit/qvOptionValue.h"
#include "toolkit/qvPageWindow.h"
#include "ui/themeNamed.h"
#include "ui/themeTheme.h"
#include "values/comCalendar.h"

namespace {

using apptest::PrivateHome;
using apptest::TestApplication;

using apptesthelpers::traceOf;

using updatetest::writeFile;

TEST(ApplicationSwitches, SetTheirValuesOrAreRefused)
{
    com::AutoreleaseScope scope;
    struct Case {
        const char* arguments;
        bool updateEnabled;
        bool olderLayout;
        int uuidDifference;
        const char* refused;  // the option named by "Unrecognised command line option: %s"
    } cases[] = {
        {"", true, false, 0, nullptr},
        {"--no-update", false, false, 0, nullptr},
        {"--zorva-sa", true, true, 0, nullptr},
        {"--uuid-diff=7", true, false, 7, nullptr},
        {"--uuid-diff 9999", true, false, 9999, nullptr},
        {"--uuid-diff=x", true, false, 0, nullptr},
        {"--uuid-diff=10000", true, false, 0, "--uuid-diff=10000"},
        {"--uuid-diff=-1", true, false, 0, "--uuid-diff=-1"},
        {"--No-Update", true, false, 0, "--No-Update"},
        {"--unknown", true, false, 0, "--unknown"},
        {"--user=fred --no-update", false, false, 0, nullptr},
    };
    for (const Case& each : cases) {
        shelltest::CommandLine line(each.arguments);
        TestApplication application;
        try {
            application.parseCommandLine();
            EXPECT_EQ(nullptr, each.refused) << each.arguments;
        } catch (e::Failure& failure) {
            ASSERT_NE(nullptr, each.refused) << each.arguments << "\n" << traceOf(failure);
            EXPECT_NE(std::string::npos,
                      traceOf(failure).find(std::string("Unrecognised command line option: ") + each.refused))
                << traceOf(failure);
            continue;
        }
        EXPECT_EQ(each.updateEnabled, application.updateEnabled()) << each.arguments;
        EXPECT_EQ(each.olderLayout, application.olderEditionLayout()) << each.arguments;
        EXPECT_EQ(each.uuidDifference, application.uuidDifference()) << each.arguments;
    }
}

// The program's own application declares the whole schema at start: over the shipped catalogue
// the tables the sign-in and the session row need are there, and a catalogue without the schema's
// classifications stops the start instead of going on to a login with no schema. The national
// register's kinds are bound to the catalogue before the schema.
TEST(ApplicationStartUp, TheProgramsSchemaIsBuiltOverTheCatalogue)
{
    com::AutoreleaseScope scope;
    PrivateHome home;
    const std::string empty = home.folder + "/empty Catalogue.cff";
    writeFile(empty, schematest::classificationCatalogue({}));
    for (const std::string& catalogue : {std::string(VANTO_CATALOGUE), empty}) {
        shelltest::CommandLine line("--catalogue=\"" + catalogue + "\"");
        TestApplication application;
        application.define = [&application](framework::FrameworkBuilder& builder) {
            application.Application::defineSchema(builder);
        };
        if (catalogue == empty) {
            try {
                application.initialize();
                ADD_FAILURE() << "started over a catalogue without classifications";
            } catch (com::Exception& failure) {
                EXPECT_NE(std::string::npos, traceOf(failure).find("Classification not found in catalogue!"))
                    << traceOf(failure);
            }
            continue;
        }
        application.initialize();
        ASSERT_NE(nullptr, application.framework());
        // The register's kinds are bound to the catalogue the program opened.
        ASSERT_NE(nullptr, fabrication::TgaTrainingPackage::table());
        EXPECT_EQ(application.catalogue()->table("TrainingPackage"), fabrication::TgaTrainingPackage::table());
        for (const char* name : {"Session", "User", "Setting", "Preference"}) {
            framework::ModelOfTable* table = nullptr;
            EXPECT_TRUE(framework::findTable(table, com::Atom::intern(name))) << name;
        }
    }
}

// A build folder (release, debug or signed, in any case) never looks for updates; a catalogue in
// the shared library folder wins over the one beside the program.
TEST(ApplicationStartUp, DevelopmentFoldersAndTheSharedCatalogue)
{
    com::AutoreleaseScope scope;
    PrivateHome home;
    struct Case {
        const char* folder;
        bool updateEnabled;
    } cases[] = {
        {"/opt/vanto/bin/", true}, {"/work/build/release/", false}, {"/work/build/Debug/", false},
        {"/work/SIGNED/", false},  {"/work/debugger/", true},       {"/work/build/release/bin/", true},
        {"/work/release", true},
    };
    for (const Case& each : cases) {
        TestApplication application;
        application.programFolderText = each.folder;
        application.adjustCataloguePath();
        EXPECT_EQ(each.updateEnabled, application.updateEnabled()) << each.folder;
        EXPECT_TRUE(application.cataloguePath().isEmpty());
    }
    std::string library = home.folder + "/shared/Tessaveron/Library";
    platform::makeFolders(library);
    writeFile(library + "/Avetmiss Catalogue.cff", "catalogue");
    TestApplication application;
    application.programFolderText = "/opt/vanto/bin/";
    application.adjustCataloguePath();
    EXPECT_EQ(library + "/Avetmiss Catalogue.cff", application.cataloguePath().text());

    file::Path helper;
    EXPECT_TRUE(USIService::helperPath(helper, "/work/vanto/build/Release/"));
    EXPECT_STREQ("/work/vanto/build/USI/bin/Release/Vanto.USI.exe", helper.text());
    EXPECT_FALSE(USIService::helperPath(helper, "/opt/vanto/bin/"));
    EXPECT_STREQ("/opt/vanto/bin/Vanto.USI.exe", helper.text());
}

TEST(ApplicationExportFolders, TheRootFollowsTheMachineValue)
{
    com::AutoreleaseScope scope;
    struct Case {
        int value;  // -1: no value
        bool inDocuments;
    } cases[] = {{-1, false}, {1, true}, {0, false}, {7, true}};
    for (const Case& each : cases) {
        PrivateHome home;
        if (each.value >= 0)
            home.setMachineValue("Export to My Documents", static_cast<std::uint32_t>(each.value));
        TestApplication application;
        EXPECT_FALSE(application.checkExportFolder(nullptr));
        std::string root = (each.inDocuments ? home.documents() : home.desktop()) + "/Vanto Files";
        EXPECT_TRUE(file::Path(root.c_str()).folderExists()) << each.value;
        EXPECT_EQ(each.inDocuments, application.exportToMyDocuments());
        EXPECT_EQ(root + "/Reports", application.reportsFolder().text());
        file::Path temporary;
        application.temporaryFolder(temporary);
        EXPECT_EQ(root + "/Reports", temporary.text());

        file::Path email;
        application.documentsFolder(email, "Email");
        EXPECT_EQ(root + "/Email", email.text());
        EXPECT_TRUE(email.folderExists());
        // The exports, reports and messages are the user's alone, as the files in them are.
        for (const std::string& made : {root, root + "/Email", root + "/Reports"})
            EXPECT_EQ(0700u, platform::filePermissions(made).value()) << made;
        com::String said;
        application.describeDocumentsFolder(said, "Email");
        EXPECT_STREQ(each.inDocuments ? "in your My Documents called 'Vanto Files/Email'"
                                      : "on your Desktop called 'Vanto Files/Email'",
                     said.text());
    }
}

// The root and the folders in it that an older version made readable by all are closed to others
// at the start; a file in the root, and a folder a link there leads to, are left as they are.
TEST(ApplicationExportFolders, AnOpenRootAndItsFoldersAreClosedAtTheStart)
{
    com::AutoreleaseScope scope;
    PrivateHome home;
    const std::string root = home.desktop() + "/Vanto Files";
    const std::string elsewhere = home.folder + "/elsewhere";
    for (const std::string& folder : {root + "/Reports/00", root + "/AVETMISS Export", elsewhere}) {
        ASSERT_TRUE(platform::makeFolders(folder)) << folder;
        ASSERT_TRUE(platform::system::chmod(folder, 0755)) << folder;
    }
    for (const std::string& folder : {root, root + "/Reports"})
        ASSERT_TRUE(platform::system::chmod(folder, 0755)) << folder;
    writeFile(root + "/notes.txt", "mine");
    ASSERT_TRUE(platform::system::chmod(root + "/notes.txt", 0644));
    ASSERT_TRUE(platform::system::symlink(elsewhere, root + "/Shared"));

    TestApplication application;
    EXPECT_FALSE(application.checkExportFolder(nullptr));
    for (const std::string& closed : {root, root + "/Reports", root + "/AVETMISS Export"})
        EXPECT_EQ(0700u, platform::filePermissions(closed).value()) << closed;
    EXPECT_EQ(0644u, platform::filePermissions(root + "/notes.txt").value());
    EXPECT_EQ(0755u, platform::filePermissions(elsewhere).value());
}

TEST(ApplicationExportFolders, AFileInThePlaceOfTheRootStopsTheStart)
{
    com::AutoreleaseScope scope;
    PrivateHome home;
    platform::makeFolders(home.desktop());
    writeFile(home.desktop() + "/Vanto Files", "not a folder");
    TestApplication application;
    try {
        application.checkExportFolder(nullptr);
        ADD_FAILURE() << "the check passed";
    } catch (e::Failure& failure) {
        EXPECT_NE(std::string::npos, traceOf(failure).find("Expecting 'Vanto Files' on your Desktop to be a folder"))
            << traceOf(failure);
    }
    EXPECT_FALSE(application.exportFolderReady());
    EXPECT_FALSE(application.reportsFolderReady());
}

// Only the program's numbered folders are cleared of old files; what the user keeps in the
// reports folder itself stays, however old.
TEST(ApplicationExportFolders, ClearingTheReportsKeepsTheUsersFiles)
{
    com::AutoreleaseScope scope;
    PrivateHome home;
    std::string reports = home.desktop() + "/Vanto Files/Reports";
    testing_support::runPython(R"(
import os, time
reports = ')" + reports + R"('
old = time.time() - 3 * 3600
for name, age in (('03/old.rtf', old), ('04/new.rtf', None), ('kept.rtf', old), ('Mine/old.rtf', old)):
    path = os.path.join(reports, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    open(path, 'w').write('x')
    if age:
        os.utime(path, (age, age))
)");
    TestApplication application;
    application.checkExportFolder(nullptr);
    EXPECT_FALSE(file::Path((reports + "/03").c_str()).exists());
    EXPECT_TRUE(file::Path((reports + "/04/new.rtf").c_str()).fileExists());
    EXPECT_TRUE(file::Path((reports + "/kept.rtf").c_str()).fileExists());
    EXPECT_TRUE(file::Path((reports + "/Mine/old.rtf").c_str()).fileExists());
}

// What an installation switches on: off and empty unless its values say otherwise.
TEST(ApplicationInstallation, CaptionOverridesAndOrganisationLists)
{
    com::AutoreleaseScope scope;
    PrivateHome home;
    TestApplication application;
    for (int each = 0; each < Installation::OverrideCount; ++each)
        EXPECT_FALSE(Installation::captionOverride(Installation::CaptionOverride(each)));
    EXPECT_FALSE(Installation::isStudentLoanOrganisation("90002"));
    home.setMachineValue("Units", 1);
    home.setMachineValue("Stores", 0);
    home.setMachineText("Student Loan Organisations", "90001, 90002 5");
    for (int each = 0; each < Installation::OverrideCount; ++each)
        EXPECT_EQ(each == Installation::Units, Installation::captionOverride(Installation::CaptionOverride(each)))
            << Installation::valueName(Installation::CaptionOverride(each));
    struct Case {
        const char* identifier;
        bool listed;
    } cases[] = {{"90001", true}, {"90002", true}, {"5", true}, {"9000", false}, {"90002 5", false}, {"", false}};
    for (const Case& each : cases)
        EXPECT_EQ(each.listed, Installation::isStudentLoanOrganisation(each.identifier)) << each.identifier;
    // The organisations shown the enrolment's program: a list of their own.
    EXPECT_FALSE(Installation::isProgramOrganisation("90001"));
    home.setMachineText("Program Organisations", "90003");
    EXPECT_TRUE(Installation::isProgramOrganisation("90003"));
    EXPECT_FALSE(Installation::isProgramOrganisation("90001"));
}

// The switched-on overrides rename the schema's captions after a sign-in; the others leave theirs.
TEST(ApplicationInstallation, CaptionOverridesRenameTheSchemasCaptions)
{
    com::AutoreleaseScope scope;
    PrivateHome home;
    TestApplication application;
    ASSERT_TRUE(schemadefinitiontest::builtSchema());
    const std::string employer = schema::table::Employer->title().text();
    home.setMachineValue("Units", 1);
    home.setMachineValue("Verification of Competency", 1);
    home.setMachineValue("Partial Completion", 1);
    Application::applyCaptionOverrides();
    EXPECT_STREQ("Unit", schema::table::Module->title().text());
    EXPECT_EQ(employer, schema::table::Employer->title().text());
    EXPECT_STREQ("Verification of Competency", schema::table::StatementOfParticipation->title().text());
    EXPECT_STREQ("VOC #", schema::column::StatementOfParticipation_number->title().text());
    for (framework::ModelOfChoiceItem* item :
         {CHOICE(EnrolmentIs, completedUnsuccessfully), CHOICE(EnrolmentStatus, completedUnsuccessfully),
          CHOICE(EventType, completeUnsuccessfully), CHOICE(Process, unsuccessfulCompletion)})
        EXPECT_STREQ("Partial Completion", item->title().text());
    EXPECT_STREQ("Verification of Competency", CHOICE(EventType, statementOfParticipation)->title().text());
}

// The report-to and brand menus take their choices from the application's tables: NCVER among
// several bodies only while the organisation reports to NCVER as well; every brand, archived ones
// too; any other table is left to the entries.
TEST(ApplicationChoices, ReportToOffersNcverOnlyWhenThePolicySaysAndBrandsComeFromTheTable)
{
    com::AutoreleaseScope scope;
    PrivateHome home;
    TestApplication application;
    ASSERT_TRUE(schemadefinitiontest::builtSchema());
    application.reportToBodies().add(4, 9);
    application.reportToBodies().add(3, 2);
    application.brands().add(7, com::String("Archived brand"), true);
    application.brands().add(8, com::String("Main"), false);
    auto offered = [&](framework::ModelOfTable* table) {
        qv::OptionValue options;
        std::string lines = application.fillTableChoices(table, options) ? "" : "not filled";
        qv::OptionItem* item = nullptr;
        for (bool more = options.firstItem(item); more; more = options.nextItem(item, item))
            lines += std::to_string(item->value()) + " " + item->text().text() + "\n";
        return lines;
    };
    Policy::global().load(nullptr);
    EXPECT_EQ("3 Victoria\n", offered(schema::table::ReportTo));
    Policy::global().load(apptesthelpers::object(R"({"reportToNCVER": true})"));
    EXPECT_EQ("4 NCVER\n3 Victoria\n", offered(schema::table::ReportTo));
    EXPECT_EQ("7 Archived brand\n8 Main\n", offered(schema::table::Brand));
    EXPECT_EQ("not filled", offered(schema::table::Employer));
    Policy::global().load(nullptr);
}

// Help and About open the maker's site through the desktop's opener (here a script that writes
// what it was given).
TEST(ApplicationWebLinks, OpenTheSiteAndItsIndex)
{
    com::AutoreleaseScope scope;
    PrivateHome home;
    std::string opened = home.folder + "/opened";
    writeFile(home.folder + "/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + opened + "'\n");
    platform::makeExecutable(home.folder + "/xdg-open").check();
    home.environment.set("PATH", home.folder + ":/usr/bin:/bin");
    TestApplication application;
    application.showAbout(nullptr);
    application.showHelp(nullptr);
    std::ifstream file(opened);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(std::string(Application::website()) + "\n" + Application::website() + "/index\n", text);
}

// With xdg-open installed but no browser set, About says which address could not be opened and
// why, in this system's words (the window shows it on an error page).
TEST(ApplicationWebLinks, WithoutABrowserAboutSaysWhichAddressAndWhy)
{
    com::AutoreleaseScope scope;
    PrivateHome home;
    writeFile(home.folder + "/xdg-open", "#!/bin/sh\nexit 3\n");
    platform::makeExecutable(home.folder + "/xdg-open").check();
    home.environment.set("PATH", home.folder + ":/usr/bin:/bin");
    TestApplication application;
    std::string text;
    try {
        application.showAbout(nullptr);
    } catch (const com::Exception& failure) {
        text = failure.traceText().text();
    }
    EXPECT_EQ("Could not open web address\n - Address: " + std::string(Application::website()) +
                  "\n - Reason: no program is set to open web addresses",
              text);
}

// The periods of the date choice for several days, each against python's own calendar.
TEST(ApplicationPeriods, MonthsAndYearsAgreeWithPython)
{
    struct Day {
        int year, month, day;
    } days[] = {{2024, 1, 15}, {2024, 2, 10}, {2023, 2, 28}, {2024, 3, 1}, {2024, 12, 31}, {2100, 3, 5}};
    const char* items[] = {"lastMonth", "thisMonth", "lastYear", "thisYear"};
    std::string ours, script = R"(
import datetime
def month(y, m):
    while m < 1:
        m += 12; y -= 1
    first = datetime.date(y, m, 1)
    following = datetime.date(y + (m == 12), m % 12 + 1, 1)
    return first, following - datetime.timedelta(days=1)
for (y, m) in )";
    script += "[";
    for (const Day& day : days) {
        script += "(" + std::to_string(day.year) + "," + std::to_string(day.month) + "),";
        com::Calendar today;
        today.setYear(day.year);
        today.setMonth(day.month);
        today.setDay(day.day);
        for (const char* item : items) {
            com::Calendar from, thru;
            periodDateRange(com::String(item), today, from, thru);
            ours += std::string(from.isoDateText()) + " " + thru.isoDateText() + "\n";
        }
    }
    script += R"(]:
    for first, last in (month(y, m - 1), month(y, m), (datetime.date(y - 1, 1, 1), datetime.date(y - 1, 12, 31)),
                        (datetime.date(y, 1, 1), datetime.date(y, 12, 31))):
        print(first.isoformat(), last.isoformat())
)";
    EXPECT_EQ(testing_support::runPython(script), ours);

    // Another item, or none, leaves both dates as they were.
    com::Calendar today, from, thru;
    today.setYear(2024);
    today.setMonth(2);
    today.setDay(10);
    from.setYear(1999);
    thru.setYear(2001);
    periodDateRange(com::String("custom"), today, from, thru);
    periodDateRange(nullptr, from, thru);
    EXPECT_EQ(1999, from.year);
    EXPECT_EQ(2001, thru.year);
}

TEST(ApplicationDueTypes, FindTheSchemasOwnItemByItsExactName)
{
    com::AutoreleaseScope scope;
    framework::ModelOfChoiceItem* found = nullptr;
    // An earlier test's schema goes: this one builds its own.
    schemadefinitiontest::releaseBuiltSchema();
    ASSERT_EQ(nullptr, framework::Framework::current());
    EXPECT_FALSE(dueTypeFind(found, "weeks"));
    framework::ModelOfChoiceItem* weeks = nullptr;
    framework::ModelOfChoiceItem* days = nullptr;
    framework::FrameworkBuilder builder;
    com::Retained<framework::Framework> schema = builder.framework();
    framework::ModelOfChoice* dueType = builder.addChoice(com::Atom::intern("DueType"), true, 0);
    for (const char* name : {"days", "weeks", "months", "years"}) {
        framework::ModelOfChoiceItem* item = builder.addChoiceItem(dueType, com::Atom::intern(name));
        if (std::string(name) == "weeks")
            weeks = item;
        if (std::string(name) == "days")
            days = item;
    }
    EXPECT_TRUE(dueTypeFind(found, "weeks"));
    EXPECT_EQ(weeks, found);
    // The name written for an item finds that same item again.
    framework::ModelOfChoiceItem* again = nullptr;
    EXPECT_TRUE(dueTypeFind(again, weeks->name()->text()));
    EXPECT_EQ(weeks, again);
    for (const char* name : {"Weeks", "WEEKS", " weeks", "weeks ", "week", ""}) {
        found = days;
        EXPECT_FALSE(dueTypeFind(found, name)) << "'" << name << "'";
        EXPECT_EQ(days, found) << "'" << name << "'";
    }
}

// The due periods over the program's schema: months keep the day or take the month's last,
// years rebuild 29 February of a year without it as 1 March, the time of day stays.
TEST(ApplicationDueTypes, MoveAClockByAPeriod)
{
    com::AutoreleaseScope scope;
    shelltest::CommandLine line("--catalogue=\"" + std::string(VANTO_CATALOGUE) + "\"");
    TestApplication application;
    application.define = [](framework::FrameworkBuilder& builder) { schema::define(builder); };
    application.initialize();
    struct Case {
        const char* from;
        bool add;
        framework::ModelOfChoiceItem* unit;
        std::int32_t count;
        const char* to;
    } cases[] = {
        {"2016-01-31T10:30:00", true, CHOICE(DueType, months), 1, "2016-02-29T10:30:00"},
        {"2017-01-31T10:30:00", true, CHOICE(DueType, months), 1, "2017-02-28T10:30:00"},
        {"2016-03-31T00:00:00", false, CHOICE(DueType, months), 1, "2016-02-29T00:00:00"},
        {"2017-03-31T00:00:00", false, CHOICE(DueType, months), 1, "2017-02-28T00:00:00"},
        {"2016-02-29T08:00:00", true, CHOICE(DueType, years), 1, "2017-03-01T08:00:00"},
        {"2016-02-29T08:00:00", false, CHOICE(DueType, years), 1, "2015-03-01T08:00:00"},
        {"2017-02-28T08:00:00", true, CHOICE(DueType, years), 1, "2018-02-28T08:00:00"},
        {"2016-12-31T23:59:59", true, CHOICE(DueType, days), 1, "2017-01-01T23:59:59"},
        {"2016-01-20T12:00:00", true, CHOICE(DueType, weeks), -2, "2016-01-06T12:00:00"},
        {"2016-01-20T12:00:00", false, CHOICE(DueType, weeks), 2, "2016-01-06T12:00:00"},
        {"2016-11-30T00:00:00", true, CHOICE(DueType, months), 3, "2017-02-28T00:00:00"},
        {"2016-01-20T12:00:00", true, CHOICE(DueType, days), 0, "2016-01-20T12:00:00"},
        {"2016-01-20T12:00:00", true, CHOICE(DueType, weeks), 0, "2016-01-20T12:00:00"},
        {"2016-01-20T12:00:00", true, CHOICE(DueType, months), 0, "2016-01-20T12:00:00"},
        {"2016-01-20T12:00:00", false, CHOICE(DueType, years), 0, "2016-01-20T12:00:00"},
    };
    for (const Case& each : cases) {
        com::Clock clock;
        clock.setIsoDateTime(each.from);
        ASSERT_STREQ(each.from, clock.isoDateTimeText());
        if (each.add)
            addDue(clock, each.unit, each.count);
        else
            subtractDue(clock, each.unit, each.count);
        EXPECT_STREQ(each.to, clock.isoDateTimeText()) << each.from << " " << each.count;
    }
    for (framework::ModelOfChoiceItem* unit :
         {CHOICE(DueType, days), CHOICE(DueType, weeks), CHOICE(DueType, months), CHOICE(DueType, years)}) {
        com::Clock zero;
        addDue(zero, unit, 5);
        subtractDue(zero, unit, 5);
        EXPECT_TRUE(zero.isNull());
    }
    // Our own mistake: another choice's item, or none; the clock stays as it was.
    for (framework::ModelOfChoiceItem* unit :
         {CHOICE(Gender, male), static_cast<framework::ModelOfChoiceItem*>(nullptr)}) {
        com::Clock clock;
        clock.setIsoDateTime("2016-01-20T12:00:00");
        EXPECT_THROW(addDue(clock, unit, 1), e::ShouldNotGetHere);
        EXPECT_THROW(subtractDue(clock, unit, 1), e::ShouldNotGetHere);
        EXPECT_STREQ("2016-01-20T12:00:00", clock.isoDateTimeText());
    }

    // Through a record's values: the choice's item and the number, a null number counting 0.
    // The items take their numbers from a database's choice table; this schema has read none.
    int number = 0;
    for (framework::ModelOfChoiceItem* unit :
         {CHOICE(DueType, days), CHOICE(DueType, weeks), CHOICE(DueType, months), CHOICE(DueType, years)})
        unit->setIdentity(++number);
    SearchAlter search;
    search.dueType.setItem(CHOICE(DueType, months));
    search.dueCount.storage().set(2);
    com::Clock clock;
    clock.setIsoDateTime("2016-12-31T09:00:00");
    addDueValue(clock, search.dueType, search.dueCount);
    EXPECT_STREQ("2017-02-28T09:00:00", clock.isoDateTimeText());
    subtractDueValue(clock, search.dueType, search.dueCount);
    EXPECT_STREQ("2016-12-28T09:00:00", clock.isoDateTimeText());
    search.dueCount.storage().setNull();
    addDueValue(clock, search.dueType, search.dueCount);
    EXPECT_STREQ("2016-12-28T09:00:00", clock.isoDateTimeText());
    search.dueType.setNull();
    search.dueCount.storage().set(1);
    EXPECT_THROW(addDueValue(clock, search.dueType, search.dueCount), e::ShouldNotGetHere);
    EXPECT_STREQ("2016-12-28T09:00:00", clock.isoDateTimeText());
}

// The program's windows, drawn by the headless window system.
class ApplicationWindows : public ::testing::Test {
protected:
    // Serves the loop until nothing is waiting; true when the quit message came.
    bool pump()
    {
        platform::Message message;
        while (process.loop().peek(message)) {
            if (message.message == platform::WM_QUIT)
                return true;
            com::AutoreleaseScope each;
            process.loop().dispatch(message);
        }
        return false;
    }
    // The window's colour at a point, as (red, green, blue).
    static std::vector<int> colourAt(const platform::HeadlessWindowSystem::Window* window, int x, int y)
    {
        std::uint32_t pixel = window->picture[static_cast<std::size_t>(y * window->bounds.width + x)];
        return {int(pixel >> 16 & 255), int(pixel >> 8 & 255), int(pixel & 255)};
    }

    void SetUp() override
    {
        std::ofstream(catalogue, std::ios::binary) << schematest::classificationCatalogue({});
        line = std::make_unique<shelltest::CommandLine>("--catalogue=\"" + catalogue + "\"");
    }

    PrivateHome home;
    std::string catalogue = home.folder + "/test Catalogue.cff";
    std::unique_ptr<shelltest::CommandLine> line;
    com::Process process;
    com::AutoreleaseScope scope;
};

TEST_F(ApplicationWindows, TheExitCodeIsTheQuitMessagesParameter)
{
    TestApplication application;
    com::Process::postQuitMessage(7);
    EXPECT_EQ(7, application.main());
    EXPECT_EQ(nullptr, application.consoleWindow());
}

// A preview build's desk is pink, the released one keeps the theme's own colour.
TEST_F(ApplicationWindows, APreviewBuildShowsAPinkDesk)
{
    for (bool preview : {true, false}) {
        TestApplication application(preview);
        application.openDisplay();
        {
            theme::Theme theme;
            application.prepareTheme();
            ConsolePage::create()->startToInteract();
            pump();
            qv::PageWindow* console = application.consoleWindow();
            ASSERT_NE(nullptr, console);
            const auto* shown = application.headless->window(console->native());
            ASSERT_NE(nullptr, shown);
            // The desk shows below the side menu, left of the page's sheet.
            std::vector<int> desk = colourAt(shown, 100, shown->bounds.height / 2);
            std::vector<int> expected = preview ? std::vector<int>{240, 128, 160} : std::vector<int>{128, 160, 240};
            EXPECT_EQ(expected, desk);
            console->destroy();
            pump();
        }
        application.closeDisplay();
        theme::named::desk.reset();
    }
}

// New Window opens a window on the home page while the console stays; closing the console then
// only hides it, and Console shows it again; once the other window has gone the console closes
// and the loop ends.
TEST_F(ApplicationWindows, NewWindowAndConsole)
{
    TestApplication application;
    application.openDisplay();
    std::vector<com::Retained<qv::Page>> homes;
    PageFactories::addPage("HomePage", [&](const PageArguments&) {
        homes.emplace_back(PageFactories::placeholder("Home"));
        return homes.back().get();
    });
    {
        theme::Theme theme;
        ConsolePage::create()->startToInteract();
        pump();
        qv::PageWindow* console = application.consoleWindow();
        ASSERT_NE(nullptr, console);
        EXPECT_EQ(0, fabrication::EntryWindow::secondaryCount());
        console->command(fabrication::EntryWindow::NewWindow);
        pump();
        ASSERT_EQ(1u, homes.size());
        EXPECT_EQ(1, fabrication::EntryWindow::secondaryCount());
        console->close();
        pump();
        EXPECT_FALSE(console->isVisible());
        homes[0]->findWindow()->command(fabrication::EntryWindow::ShowConsole);
        pump();
        EXPECT_TRUE(console->isVisible());
        // The console's walk has made the export folders.
        EXPECT_TRUE(file::Path((home.desktop() + "/Vanto Files/Reports").c_str()).folderExists());
        homes[0]->findWindow()->close();
        EXPECT_FALSE(pump());
        EXPECT_EQ(0, fabrication::EntryWindow::secondaryCount());
        console->close();
        EXPECT_TRUE(pump());
        EXPECT_EQ(nullptr, application.consoleWindow());
    }
    PageFactories::remove("HomePage");
    application.closeDisplay();
}

}  // namespace
