// The student search, picker and list headless over MariaDB and PostgreSQL: what the search field
// lets through held against a select written here by hand (every student, identifier fragments,
// name words), "Only Active?" over enrolments of every status, Enter on typed and on picked text,
// the address book of all the grid's pages read back by python3's vobject, the picker's ways to
// choose and to cancel, its titles and order, the list's view on a double click, the names the
// program opens the pages by, and the grid's select as SQL Server and Firebird would get it. The
// search with a page of results is held against its reference image (VANTO_UPDATE_GOLDEN=1 makes
// it anew, to be looked at).

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Application/Permissions.h"
#include "ExportTestSupport.h"
#include "People/EditStudentPage.h"
#include "People/PeoplePages.h"
#include "People/StudentAddressBook.h"
#include "People/StudentListPages.h"
#include "People/ViewStudentPage.h"
#include "RowPagesTestSupport.h"
#include "ToolkitTestSupport.h"
#include "io/filePath.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "platform/System.h"
#include "recordclasses/StudentIdentifierTrigrams.h"
#include "toolkit/qvEdit.h"

using namespace peopletest;

namespace studentlisttest {

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The cards as vobject reads them, one line a card: family|given|FN|EMAIL|REV, each value as
// Python's repr shows it (a line break as \n).
std::vector<std::string> cardsRead(const std::string& path)
{
    return linesOf(run("python3 -c \"import sys, vobject\n"
                       "for c in vobject.readComponents(open(sys.argv[1], encoding='utf-8', newline='').read()):\n"
                       "    n = c.n.value\n"
                       "    print('|'.join(repr(v) for v in (n.family, n.given, c.fn.value, c.email.value, "
                       "c.rev.value)))\" '" +
                       path + "' 2>&1"));
}

class StudentListServer : public RowPagesServer {
protected:
    void SetUp() override
    {
        RowPagesServer::SetUp();
        if (HasFatalFailure())
            return;
        recordOpenedDocuments(privateHome);
        // The student added through the picker has no address.
        apptest::usePolicy(R"({"studentAddressesAreMandatory": false})");
    }

    static std::string item(framework::ModelOfChoiceItem* choice) { return std::to_string(choice->identity()); }
    // A student of a new person with its words; its identity.
    int student(const char* identifier, const char* surname, const char* given, const char* middle = "")
    {
        return RowPagesServer::student(person(surname, given, middle), identifier);
    }
    int personOf(int student)
    {
        return std::stoi(single("select [person] from [Student] where [_identity] = " + std::to_string(student)));
    }
    // An enrolment of the student in the status given.
    void enrol(int student, framework::ModelOfChoiceItem* status)
    {
        // A student's enrolments in one course differ by their date.
        insert(schema::table::Enrolment,
               {{"student", std::to_string(student)},
                {"status", item(status)},
                {"enrolmentDate", "'2024-01-" + std::to_string(10 + ++_enrolments) + "'"}});
    }
    int _enrolments = 0;
    void archive(int student)
    {
        other("update [Student] set [_archived] = CURRENT_TIMESTAMP where [_identity] = " + std::to_string(student));
    }
    // Typing into the search field, then Enter.
    template <class Page>
    void enter(Page& shownPage, StudentEntry& field, const char* text)
    {
        field.editText().setString(com::String(text));
        field.textChanged();
        shownPage.advanceFrom(&field);
        pump();
    }
    template <class Page>
    void pickAndEnter(Page& shownPage, StudentEntry& field, int student)
    {
        field.suggestionChosen(student);
        shownPage.advanceFrom(&field);
        pump();
    }
    // The students of a select written here, in its order.
    std::vector<int> selected(const std::string& where)
    {
        std::vector<int> rows;
        for (const std::string& line :
             linesOf(other("select [Student].[_identity] from [Student] inner join [Person] on [Person].[_identity] = "
                           "[Student].[person] where " +
                           where + " order by [Student].[identifier]")))
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
                rows.push_back(std::stoi(line));
        return rows;
    }
    // A name word of the student's person that starts with the word.
    static std::string hasWord(const std::string& word)
    {
        return "exists (select 1 from [PersonNames] inner join [Word] on [Word].[_identity] = [PersonNames].[word] "
               "where [PersonNames].[person] = [Person].[_identity] and lower([Word].[word]) like '" +
            word + "%')";
    }
    std::string openedByDesktop() { return openedDocuments(privateHome); }
};

TEST_P(StudentListServer, TheSearchFindsWhatAHandWrittenSelectFinds)
{
    const int smith = student("S003", "Smith", "John");
    const int smithers = student("S001", "Smithers", "Mary", "Ann");
    const int coded = student("ASMI2", "Jones", "Ann");
    const int brown = student("S004", "Brown", "Paul", "Annan");
    // Names that hold "smith" or "john" inside a word and begin none with it.
    const int smiley = student("T1", "Goldsmith", "Smiley");
    const int littlejohn = student("T2", "Smith", "Littlejohn");
    archive(brown);
    SearchStudentsPage& search = showPage(SearchStudentsPage::create());
    struct Case {
        const char* typed;
        std::string where;
        std::vector<int> expected;
    };
    for (const Case& each : {
             Case{"", "1 = 1", {coded, smithers, smith, brown, smiley, littlejohn}},
             Case{"smi",
                  "lower([Student].[identifier]) like '%smi%' or " + hasWord("smi"),
                  {coded, smithers, smith, smiley, littlejohn}},
             Case{"ann", "lower([Student].[identifier]) like '%ann%' or " + hasWord("ann"), {coded, smithers, brown}},
             Case{"ann smi", hasWord("ann") + " and " + hasWord("smi"), {smithers}},
             Case{"John Smith", hasWord("john") + " and " + hasWord("smith"), {smith}},
             // An identifier's trigrams find it wherever the text stands in it. A text with digits
             // beside its letters is an identifier alone: "S00" lists no one whose name starts
             // with "S".
             Case{"mI2", "lower([Student].[identifier]) like '%mi2%'", {coded}},
             Case{"S00", "lower([Student].[identifier]) like '%s00%'", {smithers, smith, brown}},
             Case{"smith",
                  "lower([Student].[identifier]) like '%smith%' or " + hasWord("smith"),
                  {smithers, smith, littlejohn}},
         }) {
        SCOPED_TRACE(each.typed);
        // Enter on typed text refreshes the page: the grid shows the matches.
        enter(search, search.studentEntry(), each.typed);
        ASSERT_EQ(&search, fore());
        EXPECT_EQ(each.expected, selected(each.where));
        EXPECT_EQ(each.expected, listed(search.grid().query));
    }
    // The grid counts what it found; archived students are listed until the tick is taken off.
    enter(search, search.studentEntry(), "");
    EXPECT_TRUE(mentions(document(), ", 6 records.")) << ::testing::PrintToString(document());
    search.grid().archivedTick().setTicked(false);
    search.refresh();
    pump();
    EXPECT_TRUE(mentions(document(), ", 5 records.")) << ::testing::PrintToString(document());

    // A picked student opens its view on top, with no context.
    pickAndEnter(search, search.studentEntry(), smithers);
    auto* view = dynamic_cast<ViewStudentPage*>(fore());
    ASSERT_NE(nullptr, view) << ::testing::PrintToString(document());
    EXPECT_EQ(smithers, view->shownIdentity());
    EXPECT_EQ(nullptr, view->pageContext());
}

// A typed search reads the union of its two sides, the identifiers that hold the text (among those
// of one of its trigrams) and the persons with every word, rather than testing each student against
// an "or" of both: a student that both sides find is listed once, in identifier order, and the
// page's count and archived tick hold.
TEST_P(StudentListServer, ATypedSearchIsTheUnionOfItsTwoSides)
{
    const int smith = student("S003", "Smith", "John");
    const int coded = student("ASMI2", "Jones", "Ann");
    const int both = student("SMI9", "Smithers", "Mary");
    student("S004", "Brown", "Paul");
    SearchStudentsPage& search = showPage(SearchStudentsPage::create());
    enter(search, search.studentEntry(), "smi");
    EXPECT_EQ((std::vector<int>{coded, smith, both}), listed(search.grid().query));
    EXPECT_TRUE(mentions(document(), ", 3 records.")) << ::testing::PrintToString(document());
    const std::string sql = selectForEveryProduct(search.grid().query, &search.grid().query.byIdentifier);
    const bool postgreSql = application->queryCommand()->dbmsKind() == odbc::PostgreSql;
    for (const char* part : {" from (select [_contains].[_identity] from [StudentIdentifierTrigrams] [_trigram] ",
                             " [Student] [_contains] on [_contains].[_identity] = [_trigram].[student] where "
                             "[_trigram].[trigram] = ? and ",
                             postgreSql ? " union select [_named].[_identity] from [Student] [_named] where "
                                          "[_named].[person] = any(array("
                                        : " union select [_named].[_identity] from [Student] [_named] where "
                                          "[_named].[person] in (",
                             ") [_driven] ", " [Student] on [Student].[_identity] = [_driven].[_identity] "})
        EXPECT_NE(std::string::npos, sql.find(part)) << part << "\n" << sql;
    archive(coded);
    search.grid().archivedTick().setTicked(false);
    search.refresh();
    pump();
    EXPECT_TRUE(mentions(document(), ", 2 records.")) << ::testing::PrintToString(document());
    // An emptied field leaves no union behind.
    enter(search, search.studentEntry(), "");
    EXPECT_EQ(std::string::npos, selectForEveryProduct(search.grid().query, nullptr).find("[_driven]"));
}

// Only enrolments in "enrolled" or "training" make a student active.
TEST_P(StudentListServer, OnlyActiveKeepsStudentsWithAnEnrolmentEnrolledOrTraining)
{
    struct Case {
        const char* name;
        std::vector<framework::ModelOfChoiceItem*> statuses;
        bool active;
    };
    using namespace schema::item;
    const std::vector<Case> cases = {
        {"none", {}, false},
        {"completed", {EnrolmentStatus_completedSuccessfully}, false},
        {"suspended", {EnrolmentStatus_suspended}, false},
        {"entering", {EnrolmentStatus_entering}, false},
        {"finished and stopped", {EnrolmentStatus_completedSuccessfully, EnrolmentStatus_suspended}, false},
        {"enrolled", {EnrolmentStatus_enrolled}, true},
        {"training", {EnrolmentStatus_training}, true},
        {"training beside completed", {EnrolmentStatus_completedSuccessfully, EnrolmentStatus_training}, true},
    };
    std::vector<int> active;
    int number = 0;
    for (const Case& each : cases) {
        const std::string identifier = "A" + std::to_string(++number);
        const int row = student(identifier.c_str(), "Case", each.name);
        for (framework::ModelOfChoiceItem* status : each.statuses)
            enrol(row, status);
        if (each.active)
            active.push_back(row);
    }
    SearchStudentsPage& search = showPage(SearchStudentsPage::create());
    EXPECT_EQ(cases.size(), listed(search.grid().query).size());
    EXPECT_TRUE(mentions(menuLines(), "Only Active?")) << ::testing::PrintToString(menuLines());
    // The user's click: the tick tells the grid, which builds the page again.
    search.grid().onlyActive.setTicked(true);
    pump();
    EXPECT_EQ(active, listed(search.grid().query));
    EXPECT_TRUE(mentions(document(), ", 3 records.")) << ::testing::PrintToString(document());
    EXPECT_EQ(active,
              selected("exists (select 1 from [Enrolment] where [Enrolment].[student] = [Student].[_identity] "
                       "and [Enrolment].[status] in (" +
                       item(EnrolmentStatus_enrolled) + ", " + item(EnrolmentStatus_training) + "))"));
    // The tick keeps its say beside the typed text.
    enter(search, search.studentEntry(), "training");
    EXPECT_EQ((std::vector<int>{active[1], active[2]}), listed(search.grid().query));
}

// Cases whose text or drawing is the same on every server: run on one.
class StudentListMariaDB : public StudentListServer {};

// SQL Server and Firebird run nowhere here: the grid's select with "Only Active?" as they get it.
TEST_P(StudentListMariaDB, TheActiveSearchSelectAsSqlServerAndFirebirdReadIt)
{
    SearchStudentsPage& search = showPage(SearchStudentsPage::create());
    search.grid().onlyActive.setTicked(true);
    search.refresh();
    pump();
    const std::string sql = selectForEveryProduct(search.grid().query, &search.grid().query.byIdentifier);
    EXPECT_NE(std::string::npos, sql.find(" from [Student] ")) << sql;
    EXPECT_NE(std::string::npos,
              sql.find("exists (select * from [Enrolment] [x] where [x].[student] = "
                       "[Student].[_identity] and [x].[status] in (" +
                       item(schema::item::EnrolmentStatus_enrolled) + ", " +
                       item(schema::item::EnrolmentStatus_training) + "))"))
        << sql;
    EXPECT_NE(std::string::npos, sql.find(" order by [Student].[identifier]")) << sql;
}

TEST_P(StudentListServer, TheAddressBookHoldsEveryRowOfTheGridReadBackByVobject)
{
    // 250 students by the server's client, the person's last change fixed.
    std::string batch;
    for (int i = 1; i <= 250; ++i) {
        char identifier[16];
        std::snprintf(identifier, sizeof identifier, "B%03d", i);
        batch += insertSql(schema::table::Person,
                           {{"_identity", std::to_string(100000 + i)},
                            {"surname", "'Surname" + std::to_string(i) + "'"},
                            {"givenName", "'Given'"},
                            {"middleNames", "''"},
                            {"email", "'s" + std::to_string(i) + "@example.com'"},
                            {"_modified", "'2024-05-06 07:08:09'"}});
        batch +=
            insertSql(schema::table::Student,
                      {{"person", std::to_string(100000 + i)}, {"identifier", std::string("'") + identifier + "'"}});
    }
    other(batch);
    // The identifiers' trigrams, as the students' saves would have written them.
    other("delete from [StudentIdentifierTrigrams]");
    other(StudentIdentifierTrigrams::fillEvery().cString());
    // Names that the format must escape, in 8-bit text as the program holds it.
    const int odd = person("Dupr\xE9;Smith", "Ren\xE9", "Line\nBreak");
    other("update [Person] set [email] = NULL, [_modified] = '2023-12-31 23:59:58' where [_identity] = " +
          std::to_string(odd));
    RowPagesServer::student(odd, "B999");

    SearchStudentsPage& search = showPage(SearchStudentsPage::create());
    EXPECT_TRUE(mentions(document(), "Page 1 of 3: ")) << ::testing::PrintToString(document());
    click("Export as Address Book (vCard)");
    const std::string path = privateHome.folder + "/opened";
    const std::vector<std::string> paths = linesOf(openedByDesktop());
    ASSERT_EQ(1u, paths.size()) << openedByDesktop();
    EXPECT_EQ("Students.vcf", paths[0].substr(paths[0].rfind('/') + 1));
    const std::string text = contents(paths[0]);

    // Every physical line ends with CR LF and holds at most 75 octets.
    std::size_t lines = 0;
    for (std::size_t at = 0; at < text.size(); ++lines) {
        const std::size_t end = text.find("\r\n", at);
        ASSERT_NE(std::string::npos, end) << at;
        EXPECT_LE(end - at, 75u) << text.substr(at, end - at);
        EXPECT_EQ(std::string::npos, text.substr(at, end - at).find('\n'));
        at = end + 2;
    }
    EXPECT_EQ(251u * 7u, lines);

    const std::vector<std::string> cards = cardsRead(paths[0]);
    ASSERT_EQ(251u, cards.size()) << (cards.empty() ? std::string() : cards.front());
    // In identifier order, all three pages of the grid.
    for (int i = 1; i <= 250; ++i) {
        const std::string n = std::to_string(i);
        EXPECT_EQ("'Surname" + n + "'|'Given'|'Given Surname" + n + "'|'s" + n + "@example.com'|'20240506T070809'",
                  cards[size_t(i - 1)]);
    }
    EXPECT_EQ("'Dupr\xC3\xA9;Smith'|'Ren\xC3\xA9 Line\\nBreak'|'Ren\xC3\xA9 Line\\nBreak Dupr\xC3\xA9;Smith'|''|"
              "'20231231T235958'",
              cards[250]);
    EXPECT_NE(std::string::npos, text.find("\r\nEMAIL:\r\n"));

    // The book is what the grid last showed: typed text narrows it to its matches, here the
    // identifiers B001 to B009 (an identifier typed finds no name word by its letters: not the
    // person with a name word starting with "B").
    enter(search, search.studentEntry(), "B00");
    click("Export as Address Book (vCard)");
    const std::vector<std::string> again = linesOf(openedByDesktop());
    ASSERT_EQ(2u, again.size());
    EXPECT_NE(paths[0], again[1]);
    const std::vector<std::string> narrowed = cardsRead(again[1]);
    ASSERT_EQ(9u, narrowed.size());
    EXPECT_EQ(0u, narrowed[8].find("'Surname9'|"));
}

// With every numbered temporary folder holding a book already, the export fails with the file
// named, opens nothing and leaves the others' files as they were.
TEST_P(StudentListServer, AnAddressBookWithNoFreeFolderFailsAndOpensNothing)
{
    student("S1", "Smith", "John");
    SearchStudentsPage& search = showPage(SearchStudentsPage::create());
    file::Path folder;
    application->temporaryFolder(folder);
    for (int number = 0; number < 100; ++number) {
        char name[8];
        std::snprintf(name, sizeof name, "/%02d", number);
        const std::string numbered = folder.native() + name;
        (void)platform::system::mkdir(numbered, 0700);
        std::ofstream(numbered + "/Students.vcf") << "theirs";
    }
    file::Path written;
    try {
        search.writeAddressBook(written);
        ADD_FAILURE() << "no failure";
    } catch (com::Exception& failure) {
        const std::string trace = failure.traceText().text();
        EXPECT_NE(std::string::npos, trace.find("Could not export the address book")) << trace;
        EXPECT_NE(std::string::npos, trace.find("Students.vcf")) << trace;
    }
    EXPECT_EQ("", openedByDesktop());
    EXPECT_EQ("theirs", contents(folder.native() + "/99/Students.vcf"));
}

TEST(StudentAddressBook, ValuesAreEscapedAndLinesFoldedBetweenCharacters)
{
    struct Case {
        const char* held;
        const char* written;
    };
    for (const Case& each : {Case{"plain", "plain"}, Case{"a;b,c\\d", "a\\;b\\,c\\\\d"},
                             Case{"one\r\ntwo\nthree\rfour", "one\\ntwo\\nthree\\nfour"},
                             Case{"tab\there\x01", "tab\there "}, Case{"\xE9\x80", "\xC3\xA9\xE2\x82\xAC"}}) {
        SCOPED_TRACE(each.held);
        EXPECT_EQ(each.written, StudentAddressBook::value(com::String(each.held)));
    }
    // 100 two-octet characters after "FN:": folded at 75 octets or less, never inside a character,
    // and unfolded back to the line.
    std::string line = "FN:";
    for (int i = 0; i < 100; ++i)
        line += "\xC3\xA9";
    std::string out;
    StudentAddressBook::appendLine(out, line);
    std::string unfolded;
    for (const std::string& physical : linesOf(out)) {
        ASSERT_FALSE(physical.empty());
        ASSERT_EQ('\r', physical.back());
        const std::string octets = physical.substr(0, physical.size() - 1);
        EXPECT_LE(octets.size(), 75u);
        const std::string content = unfolded.empty() ? octets : octets.substr(1);
        if (!unfolded.empty()) {
            EXPECT_EQ(' ', octets[0]);
        }
        EXPECT_NE(0x80, static_cast<unsigned char>(content[0]) & 0xC0) << "a character split";
        unfolded += content;
    }
    EXPECT_EQ(line, unfolded);

    EXPECT_EQ("Students.vcf", std::string(StudentAddressBook::fileName(com::String("Search Students")).cString()));
    EXPECT_EQ("Learners.vcf", std::string(StudentAddressBook::fileName(com::String("Learners")).cString()));
}

TEST_P(StudentListServer, ThePickerCompletesWithTheChosenOrAddedStudentAndCancelLeavesTheHolder)
{
    const int smith = student("Z1", "Smith", "John");
    const int jones = student("A1", "Jones", "Ann");
    struct Case {
        const char* name;
        int way;
    };
    enum { Typed, Picked, DoubleClicked, Added, Cancelled };
    for (const Case& each : {Case{"typed", Typed}, Case{"picked", Picked}, Case{"double clicked", DoubleClicked},
                             Case{"added", Added}, Case{"cancelled", Cancelled}}) {
        SCOPED_TRACE(each.name);
        // The holder keeps an earlier answer unless a student is chosen.
        com::Retained<var::Identity> holder = var::Identity::create(jones);
        const int before = completed();
        SelectStudentPage& picker =
            showPage(SelectStudentPage::create(holder, nullptr, com::String("Add {} to {Student} Cards"), false));
        EXPECT_EQ(holder.get(), picker.pageIdentity());
        int expected = jones;
        switch (each.way) {
        case Typed:
            enter(picker, picker.picker(), "smi");
            EXPECT_EQ(&picker, fore());
            EXPECT_EQ((std::vector<int>{smith}), listed(picker.grid().query));
            break;
        case Picked:
            // Enter on the suggestion ends the step; the grid is not asked.
            pickAndEnter(picker, picker.picker(), smith);
            expected = smith;
            break;
        case DoubleClicked:
            picker.grid().openRecord(var::Identity::create(smith));
            pump();
            expected = smith;
            break;
        case Added: {
            picker.grid().add();
            pump();
            auto* editor = dynamic_cast<EditStudentPage*>(fore());
            ASSERT_NE(nullptr, editor) << ::testing::PrintToString(document());
            type(editor->persons.surname, "Nguyen");
            type(editor->persons.givenName, "Lan");
            type(editor->persons.dob, "01/02/2000");
            editor->persons.gender.options().selectByValue(schema::item::Gender_female->identity());
            control('S');
            check();
            ASSERT_EQ(editor, fore()) << ::testing::PrintToString(document());
            auto* field = dynamic_cast<qv::Edit*>(editor->identifierEntry.field());
            ASSERT_NE(nullptr, field);
            for (const char* c = "N100"; *c != 0; ++c)
                field->character(*c);
            pump();
            control('S');
            expected = std::stoi(single("select [_identity] from [Student] where [identifier] = 'N100'"));
            break;
        }
        case Cancelled: click("Cancel"); break;
        }
        EXPECT_EQ(expected, holder->identity());
        EXPECT_EQ(before + (each.way == Typed || each.way == Cancelled ? 0 : 1), completed())
            << ::testing::PrintToString(document());
    }
    EXPECT_THROW(SelectStudentPage::create(nullptr, nullptr, com::String(), false), e::Assertion);
}

TEST_P(StudentListServer, ThePickerIsTitledByItsPatternAndSortedByNames)
{
    const int zed = student("A2", "Zed", "Amy");
    const int abel = student("Z9", "Abel", "Bob");
    com::Retained<var::Identity> holder = var::Identity::create(0);
    struct Case {
        const char* pattern;
        bool own;
        const char* title;
        const char* link;
    };
    for (const Case& each : {Case{"", false, "Select a Student", "Select highlighted Student"},
                             Case{"Add {} to {Student} Cards", false, "Add Students to Student Cards",
                                  "Add highlighted Student to Student Cards"},
                             Case{"Add {} to {VSRSubmission}", true, "Select a Student", ""},
                             Case{"Pick one", false, "Pick one", "Pick one"}}) {
        SCOPED_TRACE(each.pattern);
        SelectStudentPage& picker =
            showPage(SelectStudentPage::create(holder, nullptr, com::String(each.pattern), each.own));
        com::String title;
        picker.title(title);
        EXPECT_EQ(each.title, std::string(framework::localize(title).cString()));
        if (*each.link != '\0') {
            EXPECT_TRUE(mentions(menuLines(), each.link)) << ::testing::PrintToString(menuLines());
        }
        EXPECT_EQ((std::vector<int>{abel, zed}), listed(picker.grid().query));
    }
    // The list and the search start by identifier.
    EXPECT_EQ((std::vector<int>{zed, abel}), listed(showPage(ManageStudentsPage::create(nullptr)).grid().query));
    EXPECT_EQ((std::vector<int>{zed, abel}), listed(showPage(SearchStudentsPage::create()).grid().query));
}

TEST_P(StudentListServer, TheListViewsARowOnADoubleClickAndThePickedStudentOnEnter)
{
    const int smith = student("S1", "Smith", "John");
    const int jones = student("S2", "Jones", "Ann");
    const com::String typed("jon");
    ManageStudentsPage& list = showPage(ManageStudentsPage::create(&typed));
    EXPECT_EQ((std::vector<int>{jones}), listed(list.grid().query));
    for (const char* link : {"Add a Student", "View Student", "Edit Student", "Delete Student"})
        EXPECT_TRUE(mentions(menuLines(), link)) << link << ::testing::PrintToString(menuLines());
    list.grid().openRecord(var::Identity::create(jones));
    pump();
    auto* view = dynamic_cast<ViewStudentPage*>(fore());
    ASSERT_NE(nullptr, view) << ::testing::PrintToString(document());
    EXPECT_EQ(jones, view->shownIdentity());

    ManageStudentsPage& again = showPage(ManageStudentsPage::create(nullptr));
    pickAndEnter(again, again.studentEntry(), smith);
    view = dynamic_cast<ViewStudentPage*>(fore());
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(smith, view->shownIdentity());
    EXPECT_EQ(nullptr, view->pageContext());

    // Without the view right the search's view is refused when it runs.
    PermissionTables::Rows rows;
    rows.entry.push_back(
        {schema::item::Entry_student, 1, Permission::Deny, Permission::Deny, Permission::Deny, Permission::Deny});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    SearchStudentsPage& search = showPage(SearchStudentsPage::create());
    EXPECT_THROW(search.grid().openRecord(var::Identity::create(smith)), e::AccessDenied);
    EXPECT_EQ(0u,
              shelltest::followGreyed(window(), "Export as Address Book (vCard)")
                  .find("Access Denied\n - Access denied to: Export as Address Book (vCard)\n"));
}

// The program finds the pages by their names, with the home page's typed text.
TEST_P(StudentListServer, ThePagesAreRegisteredUnderTheirNames)
{
    registerPeoplePages();
    PageArguments arguments;
    arguments.text = "smi";
    auto* search = dynamic_cast<SearchStudentsPage*>(PageFactories::makePage("SearchStudentsPage", arguments));
    ASSERT_NE(nullptr, search);
    EXPECT_EQ("smi", std::string(search->studentEntry().text().cString()));
    auto* list = dynamic_cast<ManageStudentsPage*>(PageFactories::makePage("ManageStudentsPage", arguments));
    ASSERT_NE(nullptr, list);
    EXPECT_EQ("smi", std::string(list->studentEntry().text().cString()));
    EXPECT_THROW(PageFactories::makePage("SelectStudentPage", arguments), e::Assertion);
    com::Retained<var::Identity> holder = var::Identity::create(0);
    arguments.object = holder;
    auto* picker = dynamic_cast<SelectStudentPage*>(PageFactories::makePage("SelectStudentPage", arguments));
    ASSERT_NE(nullptr, picker);
    EXPECT_EQ(holder.get(), picker->pageIdentity());
    for (const char* name : {"SearchStudentsPage", "SelectStudentPage", "ManageStudentsPage"})
        PageFactories::remove(name);
}

TEST_P(StudentListServer, TheSearchWithAPageOfResultsLooksAsItsPicture)
{
    const char* names[][3] = {{"S101", "Anderson", "Kim"},
                              {"S102", "Baker", "Lee"},
                              {"S103", "Chen", "Wei"},
                              {"S104", "Davis", "Sam"},
                              {"S105", "Evans", "Jo"}};
    for (const auto& name : names) {
        const int row = student(name[0], name[1], name[2]);
        other("update [Person] set [dob] = '1990-04-03' where [_identity] = " + std::to_string(personOf(row)));
    }
    showPage(SearchStudentsPage::create());
    EXPECT_EQ(
        "ok\n",
        testing_support::clientMatchesGolden(window(), win::Rect(), "student-search.png", "source/People/tests/data"));
}

ODBC_ON_BOTH_SERVERS(StudentListServer);
ODBC_ON_MARIADB(StudentListMariaDB);

}  // namespace studentlisttest
