// The RAPT student, enrolment and funding contract pages over Western Australian RAPT collections
// made in memory and compared by AvetmissCompare: the fields by release, the states and stripped
// codes, the letter case of the changed-field lists, the "Student: " filter, the funding contract
// and the summary's pages of contracts.
#include "AvetmissBrowse/AvetmissRAPTPages.h"
#include "AvetmissBrowse/AvetmissSummaryPages.h"
#include "AvetmissBrowseTestSupport.h"

namespace {

using namespace avetmissbrowsetest;
using R = AvetmissRAPTStudent;
using RE = AvetmissRAPTEnrolment;

// Fills collections with RAPT students and enrolments and checks the pages that list, show and
// compare them. Funding contracts are not added by hand: collectRAPTFundings() groups the
// enrolments by program and intake, so it has to run after they are added and before a contract is
// used. Pages are opened directly with show(), or by clicking a menu link or activating a grid row
// when the way between pages is what counts. The changed pages need a finished AvetmissCompare on
// both collections.
class AvetmissRAPTPagesTest : public BrowsePagesTest {
protected:
    AvetmissRAPTPagesTest() : BrowsePagesTest({}) {}

    // System 12 makes the collection a RAPT one. It comes back as a raw pointer that the caller
    // has to hold, as the tests do with Retained.
    static AvetmissCollection* rapt(int release = 3) { return collectionOf(release, 12); }
    static R* student(AvetmissCollection* nat, const char* key, const char* surname, const char* given)
    {
        R* record = nat->addRAPTStudent();
        record->setIdentifier(com::String(key));
        record->surname = com::String(surname);
        record->givenNames = com::String(given);
        return record;
    }
    // A null student leaves the enrolment without one. Program and intake together decide the
    // funding contract it falls into.
    static RE* enrolment(AvetmissCollection* nat, R* of, const char* program, const char* intake,
                         const char* unit = "U1")
    {
        RE* record = nat->addRAPTEnrolment();
        if (of != nullptr)
            record->setStudent(of);
        record->contractedProgramOfStudy = com::String(program);
        record->intake = com::String(intake);
        record->unitCode = com::String(unit);
        return record;
    }
    void enter(AvetmissViewRAPTEnrolmentsPage* list, const char* typed)
    {
        qv::Edit* edit = list->filterEditOf(0);
        edit->text().setString(com::String(typed));
        edit->onChange.call(edit);
        edit->onReturn.call(edit);
        pump();
    }
};

TEST_F(AvetmissRAPTPagesTest, TheStudentsFieldsStatesAndLetterCase)
{
    com::Retained<AvetmissCollection> base(rapt());
    com::Retained<AvetmissCollection> with(rapt());
    R* was = student(base, "R1", "", "");
    was->residentialState = com::State(5);
    was->gender = com::String("m");
    was->email = com::String("a@x");
    R* now = student(with, "R1", "", "");
    now->residentialState = com::State(5);
    now->gender = com::String("M");
    now->email = com::String("A@X");
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    show(AvetmissViewRAPTStudentPage::create(now, 0));
    EXPECT_EQ("RAPT Student", title());
    // Both names are empty, so the detail line is down to the separator between surname and given
    // names.
    EXPECT_EQ(", ", detail());
    std::vector<std::string> fields;
    // The expected labels are read from the collection's own field list for kind 10, so in release
    // 3 the page must show that list whole and in its order.
    for (int field = 0; field < AvetmissCollection::fieldCount(10); ++field)
        fields.push_back(AvetmissCollection::field(10, field));
    EXPECT_EQ(fields, labels());
    EXPECT_TRUE(row("*Residential State:*|05", true)) << all(true);
    back();
    show(AvetmissViewRAPTStudentPage::create(now, 2));
    // The state is equal on both sides, so the old cell is empty. Mark 2 adds the short name WA to
    // the code, which mark 0 shows bare.
    EXPECT_TRUE(row("*Residential State:*||*05* WA", true)) << all(true);
    EXPECT_TRUE(row("Gender:||M " + std::string(now->genderTitle().cString()))) << all();
    back();
    struct Case {
        int field;
        const char* title;
        std::vector<AvetmissRecord*> rows;
    };
    // For gender, m against M is a change, while for email a@x against A@X is not. The identifier
    // is R1 on both sides, so its list is empty.
    for (const Case& each :
         std::vector<Case>{{4, "Changed Gender", {now}}, {5, "Changed Email", {}}, {0, "Changed Identifier", {}}}) {
        auto* changed = AvetmissChangedRAPTStudentsPage::create(with, each.field);
        show(changed);
        EXPECT_EQ(each.title, title());
        EXPECT_EQ(each.rows, rowsOf(changed));
        back();
    }
    // Stays empty if nothing is thrown, and the search below then fails, so a missing exception
    // does not go unnoticed. The number 31 is one past the last field: 5 fixed columns and 26
    // ticks make fields 0 to 30.
    std::string outOfBounds;
    try {
        AvetmissChangedRAPTStudentsPage::create(with, 31);
    } catch (e::OutOfBounds& failure) {
        outOfBounds = failure.traceText().cString();
    }
    EXPECT_NE(std::string::npos, outOfBounds.find("AvetmissCollection::field")) << outOfBounds;
    auto* list = AvetmissViewRAPTStudentsPage::create(with, 0);
    show(list);
    EXPECT_TRUE(list->listGrid()->hasFocus());
    EXPECT_EQ(nullptr, list->searchEdit());
    EXPECT_EQ(26u, ticks(list).size());
    tickAll(list, {"Residential State"});
    EXPECT_TRUE(has("Identifier|Surname|Given Names|Date of Birth|Gender|Residential State")) << all();
    EXPECT_TRUE(has("R1||||M|*05* WA", true)) << all(true);
}

TEST_F(AvetmissRAPTPagesTest, ADeletedStudentsEnrolmentsListTheBaseCollection)
{
    com::Retained<AvetmissCollection> base(rapt());
    com::Retained<AvetmissCollection> with(rapt());
    R* gone = student(base, "R1", "Ngata", "Ann");
    RE* hers = enrolment(base, gone, "P1", "I1");
    enrolment(base, student(base, "R2", "Ngata", "Ann"), "P1", "I1");
    // The second collection is empty, so both students of base are deleted. They share a name, so
    // a filter by text would list two enrolments where one is expected.
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    show(AvetmissViewRAPTStudentPage::create(gone, 3));
    shelltest::findLink(com::Retained<qv::Menu>(fore()->makeActionMenu()), "View RAPT Enrolments")->click();
    pump();
    auto* list = dynamic_cast<AvetmissViewRAPTEnrolmentsPage*>(fore());
    ASSERT_NE(nullptr, list);
    // A deleted student exists in base alone, so the enrolments are listed from there, in mark 0
    // like those of an ordinary collection.
    EXPECT_EQ(base.get(), list->collection());
    EXPECT_EQ(0, list->mark());
    EXPECT_EQ((std::vector<AvetmissRecord*>{hers}), rowsOf(list));
    EXPECT_EQ("Ngata, Ann", std::string(list->filterText(0).text().cString()));
    EXPECT_EQ("R1", std::string(list->filterText(0).message().cString()));
}

TEST_F(AvetmissRAPTPagesTest, TheEnrolmentsFieldsByReleaseAndTheStrippedDeliveryStrategy)
{
    for (int release : {2, 3}) {
        SCOPED_TRACE(release);
        com::Retained<AvetmissCollection> nat(rapt(release));
        RE* record = enrolment(nat, student(nat, "R1", "Ngata", "Ann"), "P1", "I1");
        // The code 010 loses its leading zero and is shown as 10 with its title. Of 000 below
        // nothing is left, and the cell is blank.
        record->deliveryStrategy = com::String("010");
        RE* none = enrolment(nat, nullptr, "P1", "I1", "U2");
        none->deliveryStrategy = com::String("000");
        show(AvetmissViewRAPTEnrolmentPage::create(record, 0));
        EXPECT_EQ("RAPT Enrolment", title());
        const std::vector<std::string> shown = labels();
        // Release 3 has 7 more fields than release 2, and the list below offers 7 more ticks, 23
        // against 16. In both releases 6 fields are left without a tick: 29 - 23 and 22 - 16.
        EXPECT_EQ(release == 3 ? 29u : 22u, shown.size());
        const std::string title = record->deliveryStrategyTitle().cString();
        EXPECT_TRUE(row("*Delivery Strategy:*|*10* " + title, true)) << all(true);
        EXPECT_TRUE(row("Student:|R1 [Ngata, Ann]")) << all();
        if (release == 3) {
            EXPECT_EQ("ok\n", drawnAs("rapt-enrolment-page.png"));
        }
        back();
        show(AvetmissViewRAPTEnrolmentPage::create(none, 0));
        EXPECT_TRUE(row("Delivery Strategy:| ")) << all();
        back();
        auto* list = AvetmissViewRAPTEnrolmentsPage::create(nat, 0);
        show(list);
        // The enrolment without a student first among its program and intake.
        EXPECT_EQ((std::vector<AvetmissRecord*>{record, none}), rowsOf(list));
        // Both rows share P1 and I1, so under sort 1 the missing student decides, and none moves
        // ahead of record.
        list->sort().selectByValue(1);
        list->sortChanged(nullptr);
        pump();
        EXPECT_EQ((std::vector<AvetmissRecord*>{none, record}), rowsOf(list));
        const std::vector<std::string> offered = ticks(list);
        EXPECT_EQ(release == 3 ? 23u : 16u, offered.size());
        tickAll(list, {"Delivery Strategy"});
        EXPECT_TRUE(holds("|10|")) << all();
        back();
    }
}

TEST_F(AvetmissRAPTPagesTest, TheChangedEnrolmentsOfAField)
{
    com::Retained<AvetmissCollection> base(rapt());
    com::Retained<AvetmissCollection> with(rapt());
    RE* was = enrolment(base, student(base, "R1", "Ngata", "Ann"), "P1", "I1");
    was->deliveryStrategy = com::String("01");
    RE* now = enrolment(with, student(with, "R1", "Ngata", "Ann"), "P1", "I1");
    now->deliveryStrategy = com::String("1");
    now->setUnitHours(0);
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    ASSERT_EQ(was, now->base());
    // Once the zero is stripped, 01 and 1 are drawn alike, but they differ as stored, so field 5
    // lists the row with ~1|1. Field 4 lists unit hours that go from unset to 0.
    for (const std::pair<int, const char*>& each :
         std::vector<std::pair<int, const char*>>{{5, "P1|I1|U1|R1|~1|1"}, {4, "P1|I1|U1|R1|~|0"}}) {
        auto* changed = AvetmissChangedRAPTEnrolmentsPage::create(with, each.first);
        show(changed);
        EXPECT_EQ((std::vector<AvetmissRecord*>{now}), rowsOf(changed));
        EXPECT_TRUE(has(each.second)) << all();
        back();
    }
    show(AvetmissViewRAPTEnrolmentPage::create(now, 2));
    EXPECT_EQ("Changed RAPT Enrolment", title());
    // The student is of the key: never greyed.
    EXPECT_TRUE(row("Student:||R1 [Ngata, Ann]")) << all();
}

TEST_F(AvetmissRAPTPagesTest, TheStudentFilterAndTheFundingContract)
{
    com::Retained<AvetmissCollection> nat(rapt());
    R* first = student(nat, "R1", "Ngata", "Ann");
    R* second = student(nat, "R2", "Ngata", "Ann");
    R* bob = student(nat, "X9", "Ray", "Bob");
    RE* hers = enrolment(nat, first, "P1", "I1");
    RE* theirs = enrolment(nat, second, "P1", "I1");
    RE* his = enrolment(nat, bob, "P1", "I1");
    RE* elsewhere = enrolment(nat, second, "P2", "I1");
    // Three of the enrolments share P1 and I1 and make one contract; the one with P2 makes
    // another.
    nat->collectRAPTFundings(nullptr);
    auto* list = AvetmissViewRAPTEnrolmentsPage::createForStudent(second, 0);
    show(list);
    EXPECT_EQ((std::vector<AvetmissRecord*>{theirs, elsewhere}), rowsOf(list));
    // Typed text replaces the student the list was made for, and 9 is found in X9 alone. The full
    // name typed next matches R1 and R2 alike, because typing a name does not pick a record.
    enter(list, "9");
    EXPECT_EQ((std::vector<AvetmissRecord*>{his}), rowsOf(list));
    EXPECT_TRUE(list->filterEditOf(0)->hasFocus());
    enter(list, "Ngata, Ann");
    EXPECT_EQ((std::vector<AvetmissRecord*>{hers, theirs, elsewhere}), rowsOf(list));
    back();

    com::Contains<AvetmissCollection, AvetmissRAPTFunding>::Iterate walk(nat);
    // The checks below count on the walk giving the contract of P1 and I1 first, the one with
    // three enrolments.
    AvetmissRAPTFunding* contract = walk.next();
    auto* byContract = AvetmissViewRAPTEnrolmentsPage::createForFunding(contract, 0);
    show(byContract);
    EXPECT_NE(std::string::npos, all(true).find("*Funding Contract: *|P1 I1 |*Student: *")) << all(true);
    EXPECT_EQ((std::vector<AvetmissRecord*>{hers, theirs, his}), rowsOf(byContract));
    // The typed text narrows the rows of the contract and does not take the contract's place.
    enter(byContract, "ray");
    EXPECT_EQ((std::vector<AvetmissRecord*>{his}), rowsOf(byContract));
    EXPECT_EQ("record", assertionOf([] { AvetmissViewRAPTEnrolmentsPage::createForFunding(nullptr, 0); }));
    EXPECT_EQ("record", assertionOf([] { AvetmissViewRAPTEnrolmentsPage::createForStudent(nullptr, 0); }));
}

TEST_F(AvetmissRAPTPagesTest, TheFundingContractsPageByHundredsInByteOrder)
{
    expectSummaryPagesByHundreds(
        [](int groups) {
            AvetmissCollection* nat = rapt();
            // Three digits keep byte order and number order the same, as in P009 before P010, as
            // long as there are at most 1000 groups. A program of its own for each enrolment gives
            // as many contracts as groups.
            for (int i = 0; i < groups; ++i)
                enrolment(nat, nullptr, com::String::formatted("P%03d", i).cString(), "I");
            nat->collectRAPTFundings(nullptr);
            return nat;
        },
        [](AvetmissCollection* nat) { return AvetmissViewRAPTFundingsPage::create(nat); }, "Funding Contracts",
        "Contracted Program Of Study|Intake|RAPT Enrolments");

    com::Retained<AvetmissCollection> nat(rapt());
    enrolment(nat, nullptr, "P1", "i");
    RE* upper = enrolment(nat, student(nat, "R1", "Ngata", "Ann"), "P1", "I");
    enrolment(nat, nullptr, "", "");
    nat->collectRAPTFundings(nullptr);
    auto* page = AvetmissViewRAPTFundingsPage::create(nat);
    // Holds the page while the enrolments list is in front, as the pointer is used again after
    // back().
    com::Retained<AvetmissViewRAPTFundingsPage> held(page);
    show(page);
    EXPECT_TRUE(holds("RAPT Enrolments||1\nP1|I|1\nP1|i|1\n")) << all();
    qv::Grid* grid = page->grid();
    // The grid's row objects are the contracts, so the row is found through the contract that
    // collecting gave to the enrolment.
    focusRow(grid, upper->funding());
    grid->activation().call(grid);
    pump();
    auto* list = dynamic_cast<AvetmissViewRAPTEnrolmentsPage*>(fore());
    ASSERT_NE(nullptr, list);
    EXPECT_EQ((std::vector<AvetmissRecord*>{upper}), rowsOf(list));
    back();
    com::Object* selected = nullptr;
    ASSERT_TRUE(page->grid()->findSelectedParameterObject(selected));
    EXPECT_EQ(upper->funding(), selected);
}

TEST_F(AvetmissRAPTPagesTest, TheFileAndCompareTablesOpenTheRAPTPages)
{
    com::Retained<AvetmissCollection> base(rapt());
    com::Retained<AvetmissCollection> with(rapt());
    student(base, "A", "Old", "X");
    student(base, "B", "Gone", "X");
    student(with, "A", "New", "X");
    student(with, "C", "Added", "X");
    student(with, "D", "Added", "Y");
    with->collectRAPTFundings(nullptr);
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    // A changes its surname from Old to New, B is in base alone, C and D are in with alone: 1
    // changed, 1 deleted, 2 added. No enrolments are made, so these counts come from the students.
    expectTablesOpen(base, with,
                     {{"RAPT Students", "RAPT Students"},
                      {"2 added", "Added RAPT Students"},
                      {"1 changed", "Changed RAPT Student"},
                      {"1 deleted", "Deleted RAPT Student"}},
                     "Changed Surname");
}

}  // namespace
