// The enrolments-by-funding page on real MariaDB and PostgreSQL servers over the whole schema,
// signed in as a user of the database: the counts with and without a funding type, the period
// rules, the awaiting-search text, the markers of the Start and End cells, the grid's ticks kept
// at once, and the print and the workbook as LibreOffice and python3's xlrd read them. The rows
// are written with the plain record classes.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Application/Policy.h"
#include "ApplicationTestSupport.h"
#include "EnrolmentWorld.h"
#include "FailureText.h"
#include "Home/ManageEnrolmentsByFundingPage.h"
#include "HomeTestSupport.h"
#include "RawCatalogue.h"
#include "RecordServerSupport.h"
#include "SchemaPageFixture.h"
#include "ShellPageSupport.h"
#include "SignInFixture.h"
#include "SpreadsheetTestSupport.h"
#include "UpdateTestSupport.h"
#include "definition/schemaDefinition.h"
#include "entries/WrittenDocument.h"
#include "formats/Json.h"
#include "odbc/odbcTransaction.h"
#include "platform/System.h"
#include "recordclasses/raw/RawCourse.h"
#include "recordclasses/raw/RawEnrolment.h"
#include "recordclasses/raw/RawFundingType.h"
#include "recordclasses/raw/RawMark.h"
#include "recordclasses/raw/RawModuleEnrolment.h"
#include "recordclasses/raw/RawPerson.h"
#include "recordclasses/raw/RawReportTo.h"
#include "recordclasses/raw/RawRole.h"
#include "recordclasses/raw/RawStudent.h"
#include "recordclasses/raw/RawUser.h"
#include "records/SuburbValue.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvTick.h"
#include "ui/themeTheme.h"

namespace {

using Page = ManageEnrolmentsByFundingPage;

using updatetest::readFile;

void setDay(fabrication::DateValue& value, int year, int month, int day)
{
    value.storage().setYear(year);
    value.storage().setMonth(month);
    value.storage().setDay(day);
}

// One module enrolment of a fixture enrolment: the funding's type (by name), whether its mark is a
// success (none: no mark), its status and its actual end.
struct Module {
    std::string type;
    int mark;  // 1 success, 0 failure, -1 none
    const char* status;
    int endYear = 0, endMonth = 0, endDay = 0;
};

class EnrolmentsByFundingTest : public apptest::SchemaPageServerTest {
protected:
    void SetUp() override
    {
        SchemaPageServerTest::SetUp();
        const std::string opener = home.folder + "/xdg-open";
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << home.folder << "/opened'\n";
        platform::system::chmod(opener, 0700).check();
        home.environment.set("PATH", home.folder + ":/usr/bin:/bin");
        // The first sign-in made the database; the user is added and signs in.
        {
            RawRole role;
            role.name.set("R");
            save(role);
            RawPerson person;
            person.name.given.set("Tess");
            person.name.family.set("Ter");
            save(person);
            RawUser user;
            user.login.set("tester");
            user.pass.set("$0$");
            user.person.setIdentity(person.identity());
            user.role.setIdentity(role.identity());
            user.type.setItemNumber(2);
            save(user);
        }
        shared.clear();
        ASSERT_EQ("", signIn("tester", nullptr, odbc::SignOn::ServerAuthentication));
        ASSERT_NE(0, application->loginIdentity());
        showStart();
        world();
    }
    void TearDown() override
    {
        SchemaPageServerTest::TearDown();
        PageFactories::remove(Page::FactoryName);
    }
    void dropPages() override { page.clear(); }

    // ---- Rows ------------------------------------------------------------------------------
    void world()
    {
        RawReportTo body;
        body.identifier.set("1");
        avetmiss::AvetmissState victoria;
        victoria.setValue(2);
        body.state.set(victoria);
        save(body);
        reportTo = body.identity();
        for (const char* name : {"Apprenticeship", "Fee for service"}) {
            RawFundingType type;
            type.name.set(name);
            type.reportTo.setIdentity(reportTo);
            save(type);
            types[name] = type.identity();
        }
        for (int success : {0, 1}) {
            RawMark mark;
            mark.name.set(success ? "Pass" : "Fail");
            mark.code.set(success ? "P" : "F");
            mark.isSuccess.storage().set(success);
            save(mark);
            marks[success] = mark.identity();
        }
        course = makeCourse("BSB40215", "Certificate IV in Business");
    }
    int makeCourse(const char* identifier, const char* name)
    {
        RawCourse made;
        made.identifier.set(identifier);
        made.name.set(name);
        save(made);
        return made.identity();
    }
    // An enrolment of a new student with fundings of the types named and its module enrolments.
    int enrol(const char* identifier, const char* family, const char* status, const std::vector<std::string>& fundings,
              const std::vector<Module>& modules, const std::function<void(RawEnrolment&)>& more = nullptr)
    {
        RawPerson person;
        person.name.family.set(family);
        person.name.given.set("Sam");
        save(person);
        RawStudent student;
        student.identifier.set(identifier);
        student.person.setIdentity(person.identity());
        save(student);
        RawEnrolment enrolment;
        enrolment.student.setIdentity(student.identity());
        enrolment.course.setIdentity(course);
        enrolment.reportTo.setIdentity(reportTo);
        EXPECT_TRUE(enrolment.status.setByName(com::Atom::intern(status))) << status;
        setDay(enrolment.enrolmentDate, 2020, 2, 1);
        setDay(enrolment.commencementDate, 2020, 2, 3);
        for (const std::string& type : fundings)
            recordclassestest::addRow(enrolment.funding).type.setIdentity(types.at(type));
        if (more)
            more(enrolment);
        save(enrolment);
        int day = 0;
        for (const Module& each : modules) {
            RawModuleEnrolment module;
            // A module is taken once a day.
            setDay(module.moduleDate, 2020, 1, ++day);
            module.uuid.set(com::String::formatted("%d-%d", enrolment.identity(), day));
            module.enrolment.setIdentity(enrolment.identity());
            module.funding.setIdentity(
                std::stoi(other("select " + quoted("_identity") + " from " + quoted("Funding") + " where " +
                                quoted("enrolment") + " = " + std::to_string(enrolment.identity()) + " and " +
                                quoted("type") + " = " + std::to_string(types.at(each.type)))));
            if (each.mark >= 0)
                module.mark.setIdentity(marks[each.mark]);
            EXPECT_TRUE(module.status.setByName(com::Atom::intern(each.status))) << each.status;
            if (each.endYear != 0)
                setDay(module.actualEndDate, each.endYear, each.endMonth, each.endDay);
            save(module);
        }
        return enrolment.identity();
    }

    // ---- The page --------------------------------------------------------------------------
    // The page as the home page's link makes it: through the page factories.
    Page* open()
    {
        Page::registerFactory();
        page = dynamic_cast<Page*>(PageFactories::makePage(Page::FactoryName));
        EXPECT_NE(nullptr, page.get());
        start->pushPageForAnswer(page, qv::Page::Completion(start.get(), &shelltest::HomePage::completed), nullptr);
        pump();
        return page;
    }
    std::vector<std::string> document() const
    {
        com::AutoreleaseScope scope;
        return shelltest::textLines(start->controller()->window()->document());
    }
    bool shows(const std::string& line) const
    {
        std::vector<std::string> lines = document();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // The grid's rows as the page shows them: the lines that begin with a student identifier.
    std::vector<std::string> shownRows() const
    {
        std::vector<std::string> rows;
        for (const std::string& line : document())
            if (line.rfind("S0", 0) == 0)
                rows.push_back(line);
        return rows;
    }
    void chooseFundingType(const char* name)
    {
        page->fundingTypeEntry.setIdentity(name ? types.at(name) : 0);
        page->refresh();
        pump();
    }
    void chooseReportTo()
    {
        page->searchRecord.reportTo.storeIdentity(reportTo);
        page->searchRecord.reportTo.state.setItemNumber(2);
        page->refresh();
        pump();
    }
    // The rows the page's query lists for the criteria, each "identifier: the five counts".
    std::vector<std::string> listed()
    {
        com::AutoreleaseScope scope;
        Page::Enrolments& query = page->enrolments;
        page->setRules();
        std::vector<std::string> rows;
        query.selectSorted(&query.byIdentifier);
        while (query.fetch()) {
            std::string row = query.student.identifier.displayText().cString();
            row += ":";
            for (fabrication::CountOf* count :
                 {&query.fundedModulesCount, &query.fundedSuccessesCount, &query.otherModulesCount,
                  &query.otherSuccessesCount, &query.totalSuccessesCount})
                row += " " + std::to_string(count->storage().value());
            rows.push_back(row);
        }
        query.close();
        return rows;
    }
    // The ticks of the grid's menu, in order; the menu is kept until the next call.
    std::vector<qv::Tick*> gridTicks()
    {
        gridMenu = page->makeGridMenu(page->grid.grid(), true);
        return shelltest::ticksIn(gridMenu);
    }
    std::vector<std::string> opened() const
    {
        std::vector<std::string> lines;
        std::stringstream text(readFile(home.folder + "/opened"));
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }

    com::Retained<Page> page;
    com::Retained<qv::Menu> gridMenu;
    std::map<std::string, int> types;
    int marks[2] = {};
    int reportTo = 0;
    int course = 0;
};

// With a funding type, an enrolment is listed when it has a funding of the type, whatever its
// modules use; the other funding is any other type. Without one, every module counts as funded
// and none as other (each has a typed funding). Successes are assessed modules with a successful
// mark; the total ignores the funding.
TEST_P(EnrolmentsByFundingTest, CountsFollowTheFundingType)
{
    enrol("S001", "Ames", "training", {"Apprenticeship", "Fee for service"},
          {{"Apprenticeship", 1, "assessed", 2020, 3, 1},
           {"Apprenticeship", 0, "assessed", 2020, 3, 1},
           {"Apprenticeship", 1, "training"},
           {"Fee for service", 1, "assessed", 2020, 4, 1},
           {"Fee for service", -1, "training"}});
    enrol("S002", "Bell", "training", {"Fee for service"}, {{"Fee for service", 1, "assessed", 2020, 5, 1}});
    enrol("S003", "Cole", "training", {"Apprenticeship", "Fee for service"},
          {{"Fee for service", 1, "assessed", 2020, 5, 1}});
    enrol("S004", "Dunn", "didNotStart", {"Apprenticeship"}, {{"Apprenticeship", 1, "assessed", 2020, 5, 1}});
    open();

    page->fundingTypeEntry.setIdentity(types.at("Apprenticeship"));
    EXPECT_EQ(std::vector<std::string>({"S001: 3 1 2 1 2", "S003: 0 0 1 1 1"}), listed());

    page->fundingTypeEntry.setIdentity(types.at("Fee for service"));
    EXPECT_EQ(std::vector<std::string>({"S001: 2 1 3 1 2", "S002: 1 1 0 0 1", "S003: 1 1 0 0 1"}), listed());

    page->fundingTypeEntry.clear();
    EXPECT_EQ(std::vector<std::string>({"S001: 5 2 0 0 2", "S002: 1 1 0 0 1", "S003: 1 1 0 0 1"}), listed());

    // Successes in the period are those that ended in it; the total keeps every success.
    page->fundingTypeEntry.setIdentity(types.at("Apprenticeship"));
    setDay(page->searchRecord.datesFrom, 2020, 3, 15);
    EXPECT_EQ(std::vector<std::string>({"S001: 3 0 2 1 2", "S003: 0 0 1 1 1"}), listed());
}

// The period: enrolled enrolments by their enrolment date against "thru"; the others by
// commencement against "thru" and completion (or none) against "from"; without dates, every
// enrolment that started.
TEST_P(EnrolmentsByFundingTest, PeriodRules)
{
    auto dates = [this](int enrolled[3], int commenced[3], int completed[3]) {
        return [=](RawEnrolment& enrolment) {
            setDay(enrolment.enrolmentDate, enrolled[0], enrolled[1], enrolled[2]);
            if (commenced)
                setDay(enrolment.commencementDate, commenced[0], commenced[1], commenced[2]);
            else
                enrolment.commencementDate.setNull();
            if (completed)
                setDay(enrolment.completionDate, completed[0], completed[1], completed[2]);
        };
    };
    int may[3] = {2020, 5, 1}, july[3] = {2020, 7, 1}, june[3] = {2020, 6, 1}, december[3] = {2020, 12, 1},
        midJuly[3] = {2020, 7, 15}, early2019[3] = {2019, 1, 1}, end2019[3] = {2019, 12, 31};
    enrol("S001", "Ames", "enrolled", {"Apprenticeship"}, {}, dates(may, nullptr, nullptr));
    enrol("S002", "Bell", "enrolled", {"Apprenticeship"}, {}, dates(july, nullptr, nullptr));
    enrol("S003", "Cole", "completedSuccessfully", {"Apprenticeship"}, {}, dates(may, june, december));
    enrol("S004", "Dunn", "training", {"Apprenticeship"}, {}, dates(july, midJuly, nullptr));
    enrol("S005", "Eyre", "completedSuccessfully", {"Apprenticeship"}, {}, dates(early2019, early2019, end2019));
    enrol("S006", "Ford", "didNotStart", {"Apprenticeship"}, {}, dates(may, nullptr, nullptr));
    open();

    struct Case {
        int from[3];
        int thru[3];
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {"S001", "S002", "S003", "S004", "S005"}},
        {{0, 0, 0}, {2020, 6, 30}, {"S001", "S003", "S005"}},
        {{2020, 1, 1}, {0, 0, 0}, {"S001", "S002", "S003", "S004"}},
        {{2020, 1, 1}, {2020, 6, 30}, {"S001", "S003"}},
    };
    for (const Case& each : cases) {
        page->searchRecord.datesFrom.setNull();
        page->searchRecord.datesThru.setNull();
        if (each.from[0] != 0)
            setDay(page->searchRecord.datesFrom, each.from[0], each.from[1], each.from[2]);
        if (each.thru[0] != 0)
            setDay(page->searchRecord.datesThru, each.thru[0], each.thru[1], each.thru[2]);
        std::vector<std::string> identifiers;
        for (const std::string& row : listed())
            identifiers.push_back(row.substr(0, row.find(':')));
        EXPECT_EQ(each.listed, identifiers) << each.from[0] << " " << each.thru[0];
    }
}

// A new page waits for a report-to body and a funding type; "Search" shows the grid for good.
// The Start cell falls back to the proposed commencement (" ?") and the enrolment date (" !"),
// the End cell to the proposed completion; both dates may stay empty without complaint.
// The report-to menu offers NCVER beside the state body only while the organisation reports to
// NCVER as well.
TEST_P(EnrolmentsByFundingTest, TheReportToMenuOffersNcverOnlyWhenThePolicySays)
{
    RawReportTo ncver;
    ncver.identifier.set("9");
    avetmiss::AvetmissState national;
    national.setValue(9);
    ncver.state.set(national);
    save(ncver);
    application->reloadTrainingOrganisation();
    auto offered = [&] {
        std::vector<std::string> texts;
        qv::OptionValue& options = page->reportToEntry.options();
        for (int i = 0; i < options.itemCount(); ++i) {
            qv::OptionItem* item = nullptr;
            options.itemAt(i, item);
            texts.push_back(item->text().text());
        }
        return texts;
    };
    Policy::global().load(nullptr);
    open();
    EXPECT_EQ((std::vector<std::string>{"Any", "Victoria"}), offered());
    json::JsonObject* reportingToNcver = nullptr;
    ASSERT_TRUE(json::Json::parse(com::String(R"({"reportToNCVER": true})"))->isObject(reportingToNcver));
    Policy::global().load(reportingToNcver);
    open();
    EXPECT_EQ((std::vector<std::string>{"Any", "Victoria", "NCVER"}), offered());
    Policy::global().load(nullptr);
}

// A date that is no day stops the search with the entry's message; the page keeps waiting. The
// period's dates may stay empty.
TEST_P(EnrolmentsByFundingTest, AnImpossibleDateStopsTheSearch)
{
    open();
    const std::string awaiting = "Click Search or enter a Funding Type";
    page->datesFromEntry.buffer().setString(com::String("32/13/2020"));
    page->searchClicked();
    pump();
    EXPECT_TRUE(shows(awaiting));
    EXPECT_TRUE(page->searchRecord.datesFrom.isNull());
    page->datesFromEntry.buffer().setString(com::String(""));
    page->searchClicked();
    pump();
    EXPECT_FALSE(shows(awaiting));
}

TEST_P(EnrolmentsByFundingTest, AwaitingSearchAndMarkers)
{
    enrol("S001", "Ames", "training", {"Apprenticeship"}, {}, [](RawEnrolment& enrolment) {
        enrolment.commencementDate.setNull();
        setDay(enrolment.proposedCommencementDate, 2020, 3, 2);
        setDay(enrolment.proposedCompletionDate, 2021, 3, 2);
    });
    enrol("S002", "Bell", "training", {"Fee for service"}, {}, [](RawEnrolment& enrolment) {
        enrolment.commencementDate.setNull();
        setDay(enrolment.completionDate, 2020, 12, 4);
    });
    open();
    const std::string awaiting = "Click Search or enter a Funding Type";
    EXPECT_TRUE(shows(awaiting));
    EXPECT_TRUE(shownRows().empty());
    chooseReportTo();
    EXPECT_TRUE(shows(awaiting));
    chooseFundingType("Apprenticeship");
    EXPECT_FALSE(shows(awaiting));
    ASSERT_EQ(1u, shownRows().size());
    EXPECT_NE(std::string::npos, shownRows()[0].find("|02/03/2020 ?|02/03/2021 ?|")) << shownRows()[0];

    open();
    EXPECT_TRUE(shows(awaiting));
    page->searchClicked();
    pump();
    EXPECT_FALSE(shows(awaiting));
    std::vector<std::string> rows = shownRows();
    ASSERT_EQ(2u, rows.size());
    EXPECT_NE(std::string::npos, rows[1].find("|01/02/2020 !|04/12/2020|")) << rows[1];
    // Choosing criteria afterwards never brings the text back.
    chooseReportTo();
    EXPECT_FALSE(shows(awaiting));
    EXPECT_TRUE(page->allowsNull(&page->datesFromEntry));
    EXPECT_TRUE(page->allowsNull(&page->datesThruEntry));
}

// A tick is stored in the user's preferences as soon as it changes, and the columns follow it; a
// new page takes the ticks over.
TEST_P(EnrolmentsByFundingTest, TicksAreStoredAtOnceAndColumnsFollow)
{
    enrol("S001", "Ames", "training", {"Apprenticeship"}, {{"Apprenticeship", 1, "assessed", 2020, 3, 1}});
    open();
    page->searchClicked();
    pump();
    auto header = [this] {
        for (const std::string& line : document())
            if (line.find("Module(s)") != std::string::npos)
                return line;
        return std::string();
    };
    EXPECT_NE(std::string::npos, header().find("Other")) << header();
    EXPECT_EQ(std::string::npos, header().find("Total")) << header();

    std::vector<qv::Tick*> ticks = gridTicks();
    ASSERT_EQ(4u, ticks.size());
    ticks[2]->value().commit(true);  // Show Total
    pump();
    ticks = gridTicks();
    ticks[1]->value().commit(false);  // Show Other Funding
    pump();
    EXPECT_NE(std::string::npos, header().find("Total")) << header();
    EXPECT_EQ(std::string::npos, header().find("Other")) << header();
    const std::string stored = other("select " + quoted("json") + " from " + quoted("Preference"));
    EXPECT_NE(std::string::npos, stored.find("\"showTotal\":true")) << stored;
    EXPECT_NE(std::string::npos, stored.find("\"showOtherFunding\":false")) << stored;

    open();
    page->searchClicked();
    pump();
    EXPECT_TRUE(page->grid.showTotal.isTicked());
    EXPECT_FALSE(page->grid.showOtherFunding.isTicked());
    EXPECT_NE(std::string::npos, header().find("Total")) << header();
}

// The grid's links open their pages through the page factories: the enrolment of the row, and the
// student of the row (the row's object). Each link follows its own right: a user who may edit
// enrolments but not add them has the add link greyed, and the student's view asks its right at
// the click.
TEST_P(EnrolmentsByFundingTest, GridLinksOpenTheRowsPages)
{
    hometest::deny(*application, {{"Entry", "enrolment", "a"}});
    const int enrolment = enrol("S001", "Ames", "training", {"Apprenticeship"}, {});
    const int student = std::stoi(other("select " + quoted("student") + " from " + quoted("Enrolment")));
    std::vector<std::string> asked;
    for (const char* name : {"ViewEnrolmentPage", "ViewStudentPage"})
        PageFactories::addPage(name, [&asked, name](const PageArguments& arguments) {
            asked.push_back(std::string(name) + " " + std::to_string(arguments.number));
            return PageFactories::placeholder(name);
        });
    open();
    page->searchClicked();
    pump();
    page->grid.select(enrolment, 1);
    pump();
    gridMenu = page->makeGridMenu(page->grid.grid(), true);
    // A denied add is no working link: the application greys or leaves out a disabled one.
    qv::Link* add = shelltest::findLink(gridMenu, "Add an Enrolment");
    EXPECT_TRUE(add == nullptr || !add->isEnabled());
    for (const char* text : {"View Enrolment", "View Student"}) {
        qv::Link* link = shelltest::findLink(gridMenu, text);
        ASSERT_NE(nullptr, link) << text;
        link->click();
        pump();
        page->becomeFore();
        pump();
    }
    // The right to view students withdrawn with the menu drawn: its link still clicks, and the
    // click refuses the student's view.
    hometest::deny(*application, {{"Entry", "enrolment", "a"}, {"Entry", "student", "v"}});
    qv::Link* viewStudent = shelltest::findLink(gridMenu, "View Student");
    ASSERT_NE(nullptr, viewStudent);
    EXPECT_EQ("Access Denied\n - Access denied to: View Student\nYour Roles do not give the right to view Students.",
              testing_support::failureText([&] { viewStudent->click(); }));
    PageFactories::remove("ViewEnrolmentPage");
    PageFactories::remove("ViewStudentPage");
    EXPECT_EQ(std::vector<std::string>(
                  {"ViewEnrolmentPage " + std::to_string(enrolment), "ViewStudentPage " + std::to_string(student)}),
              asked);
}

// The course picker (another module's, by name) is handed the entry's own answer and the text
// typed so far: the course chosen there is the entry's course.
TEST_P(EnrolmentsByFundingTest, TheCoursePickersChoiceReachesTheCourseEntry)
{
    com::Object* given = nullptr;
    std::string typed;
    PageFactories::addPage("SelectCoursePage", [&](const PageArguments& arguments) {
        given = arguments.object;
        typed = arguments.text;
        return PageFactories::placeholder("SelectCoursePage");
    });
    open();
    page->courseEntry.editText().setString(com::String("BSB4"));
    page->courseEntry.buttonClicked();
    pump();
    auto* answer = dynamic_cast<var::Identity*>(given);
    ASSERT_NE(nullptr, answer);
    EXPECT_EQ("BSB4", typed);
    // The picker answers as pickers do: its choice, then its step completes.
    answer->setIdentity(course);
    start->controller()->shownPage()->nextStep();
    pump();
    PageFactories::remove("SelectCoursePage");
    EXPECT_EQ(course, page->courseEntry.identityChosen());
}

// The print opens in LibreOffice with its ten columns and the typed and stored texts as they were
// written; the workbook's columns follow the ticks and the funding type; both list the rows by
// student identifier.
// Without the desktop's opener the printed list is still written, and the failure says where.
TEST_P(EnrolmentsByFundingTest, APrintThatCannotBeOpenedSaysWhereItIs)
{
    open();
    chooseReportTo();
    chooseFundingType("Apprenticeship");
    home.environment.set("PATH", home.folder + "/nowhere");
    file::Path printed;
    std::string text;
    try {
        page->writePrint(printed);
        fabrication::openWrittenList(printed);
    } catch (const com::Exception& failure) {
        text = failure.traceText().text();
    }
    home.environment.set("PATH", home.folder + ":/usr/bin:/bin");
    EXPECT_EQ(0u,
              text.find("The list was written to " + std::string(printed.cString()) + ", but could not be opened\n"))
        << text;
    EXPECT_NE(std::string::npos, text.find("Could not open document")) << text;
    EXPECT_TRUE(printed.fileExists()) << printed.cString();
}

TEST_P(EnrolmentsByFundingTest, PrintAndWorkbook)
{
    const int odd = makeCourse("X1", "{\\b x} \\par ~b");
    auto oddCourse = [odd](RawEnrolment& enrolment) { enrolment.course.setIdentity(odd); };
    enrol("S002", "Ames", "training", {"Apprenticeship"}, {{"Apprenticeship", 1, "assessed", 2020, 3, 1}}, oddCourse);
    enrol("S001", "Zane", "training", {"Apprenticeship", "Fee for service"},
          {{"Fee for service", 1, "assessed", 2020, 3, 1}});
    open();
    chooseReportTo();
    chooseFundingType("Apprenticeship");

    file::Path printed;
    page->writePrint(printed);
    fabrication::openWrittenList(printed);
    const std::string rtf = printed.cString();
    EXPECT_NE(std::string::npos, rtf.find("/Enrolments by Funding.rtf")) << rtf;
    const std::string converted = home.folder + "/converted";
    spreadsheettest::convertWithLibreOffice({rtf}, "txt", converted);
    const std::string text = readFile(converted + "/Enrolments by Funding.txt");
    for (const char* expected : {"Enrolments by Funding", "Report To: Victoria", "Funding Type: Apprenticeship",
                                 "X1 {\\b x} \\par ~b", "2 Enrolments."})
        EXPECT_NE(std::string::npos, text.find(expected)) << expected << "\n" << text;
    const char* headings[] = {"Identifier", "Student", "State",          "Comm.",   "Comp.",
                              "Course",     "# Fund",  "# Success Fund", "# Other", "# Success Other"};
    size_t at = 0;
    for (const char* heading : headings) {
        at = text.find(heading, at);
        EXPECT_NE(std::string::npos, at) << heading << "\n" << text;
    }
    EXPECT_LT(text.find("S001"), text.find("S002")) << text;

    page->grid.exportVetInSchools.setTicked(true);
    page->grid.showTotal.setTicked(true);
    file::Path exported;
    page->writeWorkbook(exported);
    fabrication::openWrittenList(exported);
    EXPECT_EQ(std::vector<std::string>({rtf, exported.cString()}), opened());
    static const char* const script = R"(
book = xlrd.open_workbook(sys.stdin.read())
sheet = book.sheet_by_index(0)
print(sheet.name)
for r in range(sheet.nrows):
    print('|'.join(str(cell_value(sheet.cell(r, c)) or '') for c in range(sheet.ncols)).rstrip('|'))
)";
    const std::string book =
        spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + script, exported.cString());
    EXPECT_TRUE(spreadsheettest::hasLines(
        book,
        {"Enrolments by Funding", "s:Enrolments by Funding", "|s:Report To:|s:Victoria",
         "|s:Funding Type:|s:Apprenticeship",
         "s:Identifier|s:Last Name|s:Given Names|s:Status|s:Commencement Date|s:Completion Date|"
         "s:Course Code|s:Course Name|s:VET in Schools|s:# Funded|s:# Success Funded|s:# Other|"
         "s:# Success Other|s:# Success Total"}));
    const size_t first = book.find("s:S001|"), second = book.find("s:S002|");
    EXPECT_NE(std::string::npos, first) << book;
    EXPECT_LT(first, second) << book;
    EXPECT_NE(std::string::npos, book.find("s:{\\b x} \\par ~b")) << book;
    EXPECT_NE(std::string::npos, book.find("s:2 Enrolments")) << book;

    // Without a funding type the workbook names each enrolment's and has no other columns.
    page->fundingTypeEntry.clear();
    page->grid.exportVetInSchools.setTicked(false);
    page->grid.showTotal.setTicked(false);
    page->writeWorkbook(exported);
    fabrication::openWrittenList(exported);
    const std::string plain =
        spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + script, exported.cString());
    EXPECT_TRUE(spreadsheettest::hasLines(
        plain,
        {"s:Identifier|s:Last Name|s:Given Names|s:Status|s:Commencement Date|s:Completion Date|"
         "s:Course Code|s:Course Name|s:Funding Type|s:# Funded|s:# Success Funded"}))
        << plain;
}

INSTANTIATE_TEST_SUITE_P(Servers, EnrolmentsByFundingTest,
                         ::testing::Values(testsupport::Server::MariaDB, testsupport::Server::PostgreSQL),
                         serverParamName);

}  // namespace
