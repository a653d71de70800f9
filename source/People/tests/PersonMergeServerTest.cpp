// The merge of two persons over MariaDB and PostgreSQL, through a small role view of the person
// view base: each case of the merge table read back with SQL of its own, the refusals that change
// nothing, the rights and the console switch that govern the links, the check's "Cancel", and the
// statements as the servers without a test server here receive them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "People/ViewPersonBasePage.h"
#include "PeopleTestSupport.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "odbc/odbcCommand.h"
#include "schema/Localize.h"
#include "toolkit/qvLink.h"

using namespace peopletest;

namespace personmergetest {

// Drives merges of a person P into a person T and reads the outcome back with plain SQL. A test
// makes the persons and their role rows, shows a RoleView on one role row of P, and then either
// calls mergeInto through the fixture's helper or clicks through the check page. The fixture holds
// the shown view and switches merging on before each test; rights are replaced in the running
// application as a test needs them. The statement test at the end needs no server: it looks at the
// SQL text alone.
std::string localized(const char* text) { return framework::localize(com::String(text)).cString(); }

// The view of one student or trainer row, offering the merge of its kind.
class RoleView : public ViewPersonBasePage {
public:
    // The row is the identity of a Student or Trainer row, not of the person; the kind decides
    // which of the two tables it belongs to, and with it the title, the query and the link
    // offered.
    RoleView(int kind, int row)
        : ViewPersonBasePage(com::String(kind == MergeTrainer ? "{Trainer}" : "{Student}")), shownKind(kind)
    {
        setIdentity(var::Identity::create(row));
    }
    void writeBody(fabrication::SectWriter& section) override
    {
        // Starts from the role row and follows its person column, so the kind and the row must
        // agree: a trainer's identity read through Student_person would load someone else or
        // nobody.
        DerivedQuery query(shownKind == MergeTrainer ? schema::column::Trainer_person : schema::column::Student_person);
        query.load(shownIdentity());
        fabrication::FormWriter form(section, false);
        writeDerived(form, query);
    }
    void writeActionMenu(fabrication::MenuWriter& menu) override
    {
        if (shownKind == MergeTrainer)
            writeMergeTrainerLink(menu);
        else
            writeMergeStudentLink(menu);
    }

    // Holds a MergeKind value as an int; whatever is not MergeTrainer is treated as a student.
    int shownKind;
};

class PersonMergeServer : public ExistingPersonServerTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp merely returns from that function, so it has to be
        // asked for here before the application is used.
        ExistingPersonServerTest::SetUp();
        if (HasFatalFailure())
            return;
        // Set for each test, because one of them switches merging off to see the links vanish.
        application->setMergingPersonsEnabled(true);
    }
    void TearDown() override
    {
        // The page is let go before the base fixture takes down what the page runs on.
        view.clear();
        ExistingPersonServerTest::TearDown();
    }

    RoleView& showView(int kind, int row)
    {
        // Replaces the view of an earlier call, so a reference returned before should not be used
        // after the next one.
        view.adopt(new RoleView(kind, row));
        show(view);
        return *view;
    }
    // The merge as the check's answer runs it; the failure's text, empty after a merge.
    std::string merge(int kind, int row, int from, int into)
    {
        RoleView& shown = showView(kind, row);
        // Set by hand because no link was clicked: the merge takes the person to empty from this
        // field and the target from the argument.
        shown.mergePersonIdentity = from;
        try {
            // Lies inside the try block, so it has already been unwound when the handler turns the
            // failure into text.
            com::AutoreleaseScope scope;
            shown.mergeInto(into, kind);
        } catch (const com::Exception& failure) {
            return failure.traceText().cString();
        }
        // The messages are worked off first, so that the closing of the view has taken effect when
        // the front page is compared.
        pump();
        // The fixture still holds the ended view, so its address cannot meanwhile belong to a new
        // page and the comparison is meaningful.
        EXPECT_NE(fore(), view.get()) << "the merged-away view ends";
        return "";
    }
    // Gives the column as text, which is why callers compare it with std::to_string of an
    // identity.
    std::string of(const std::string& column, const std::string& table, int identity)
    {
        return single("select [" + column + "] from [" + table + "] where [_identity] = " + std::to_string(identity));
    }
    // Takes everything that follows "from", so a caller may add a where clause but must bracket
    // the table name itself.
    int count(const std::string& from) { return std::stoi(single("select count(*) from " + from)); }
    bool exists(const std::string& table, int identity)
    {
        return count("[" + table + "] where [_identity] = " + std::to_string(identity)) == 1;
    }
    // Takes edit before drop, while the row wants add, drop, edit, view. The 1 in the row is the
    // role that resolve is given below. The new rows replace those of an earlier call: a test that
    // denies a trainer right and then a student right finds the trainer link lit again.
    void rights(framework::ModelOfChoiceItem* item, Permission edit, Permission drop)
    {
        PermissionTables::Rows rows;
        rows.entry.push_back({item, 1, Permission::Skip, drop, edit, Permission::Skip});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    }
    // The merge link of the view's menu as "[text]" while it may be clicked, else the text; empty
    // without one.
    std::string mergeLink(const char* text)
    {
        qv::Link* link = findLink(text);
        if (link != nullptr)
            return link->isEnabled() ? std::string("[") + text + "]" : std::string(text);
        // Reached when no link object was found: text drawn in the menu without a link still
        // counts as a greyed entry, and must be told apart from no entry at all.
        for (const std::string& line : menuLines())
            if (line.find(text) != std::string::npos)
                return text;
        return "";
    }

    // Keeps the view alive after the window has dropped it, which the checks after a merge depend
    // on.
    com::Retained<RoleView> view;
};

TEST_P(PersonMergeServer, EachMergeMovesOrJoinsTheRolesAndDeletesThePerson)
{
    using Kind = ViewPersonBasePage::MergeKind;
    struct Case {
        const char* name;
        Kind kind;
        // Makes P and T with their rows; the view shows P's role row, returned.
        std::function<int(int p, int t)> rows;
        std::function<void(int p, int t)> check;
    };
    // Shared by all cases through capture by reference: a case's rows function fills them and its
    // check reads them. The meaning changes with the case; in the last one sp is a trainer row and
    // st a user row.
    int sp = 0, st = 0, enrolment = 0, preEnrolment = 0, avetmiss = 0;
    // Two outcomes are covered. Where T lacks the role, the role row itself changes its person and
    // rows that name it stay as they are. Where both have it, P's role row is deleted after the
    // rows that name it have been moved to T's or removed.
    const Case cases[] = {
        {"a student alone into a person with no student row", Kind::MergeStudent,
         [&](int p, int) {
             sp = student(p, "S1");
             enrolment = insert(schema::table::Enrolment, {{"student", std::to_string(sp)}});
             return sp;
         },
         [&](int p, int t) {
             EXPECT_EQ(std::to_string(t), of("person", "Student", sp));
             // The student row kept its identity, so the enrolment needs no change.
             EXPECT_EQ(std::to_string(sp), of("student", "Enrolment", enrolment));
             EXPECT_FALSE(exists("Person", p));
             EXPECT_EQ(0, count("[PersonNames] where [person] = " + std::to_string(p)));
         }},
        {"two students", Kind::MergeStudent,
         [&](int p, int t) {
             sp = student(p, "S1");
             st = student(t, "S2");
             enrolment = insert(schema::table::Enrolment, {{"student", std::to_string(sp)}});
             preEnrolment = insert(schema::table::PreEnrolment, {{"student", std::to_string(sp)}});
             avetmiss = insert(schema::table::StudentAvetmiss, {{"student", std::to_string(sp)}});
             // This row and the next hang on the StudentAvetmiss row, not on the student, so they
             // have to go before it can.
             insert(schema::table::StudentDisability, {{"studentAvetmiss", std::to_string(avetmiss)}});
             insert(schema::table::StudentPriorEducation, {{"studentAvetmiss", std::to_string(avetmiss)}});
             insert(schema::table::UniqueStudentIdentifier,
                    {{"student", std::to_string(sp)}, {"usi", "'BCDFGHJKLZ'"}, {"verified", "CURRENT_TIMESTAMP"}});
             insert(schema::table::TaxFileNumber, {{"student", std::to_string(sp)}, {"tfn", "'111111111'"}});
             insert(schema::table::TaxFileNumber, {{"student", std::to_string(st)}, {"tfn", "'222222222'"}});
             insert(schema::table::VictorianStudentNumber,
                    {{"student", std::to_string(sp)}, {"unique", std::to_string(sp)}, {"vsn", "''"}});
             return sp;
         },
         [&](int p, int) {
             EXPECT_EQ(std::to_string(st), of("student", "Enrolment", enrolment));
             EXPECT_EQ(std::to_string(st), of("student", "PreEnrolment", preEnrolment));
             EXPECT_FALSE(exists("Student", sp));
             // Counting the whole table is enough here: T has no such row, and no other case makes
             // one.
             EXPECT_EQ(0, count("[StudentAvetmiss]"));
             EXPECT_EQ(0, count("[StudentDisability]"));
             EXPECT_EQ(0, count("[StudentPriorEducation]"));
             // SP's verified USI lands on ST, which had none; ST keeps its own tax file number.
             EXPECT_EQ("BCDFGHJKLZ",
                       single("select [usi] from [UniqueStudentIdentifier] where [student] = " + std::to_string(st) +
                              " and [verified] is not null"));
             EXPECT_EQ("222222222", single("select [tfn] from [TaxFileNumber]"));
             // Both students had a number, so P's row must be gone and not merely moved beside
             // T's.
             EXPECT_EQ(1, count("[TaxFileNumber]"));
             // The row was made with P's student identity in both columns, so this shows that the
             // merge rewrites [unique] along with [student].
             EXPECT_EQ(std::to_string(st),
                       single("select [unique] from [VictorianStudentNumber] where [student] = " + std::to_string(st)));
             EXPECT_FALSE(exists("Person", p));
         }},
        {"two trainers", Kind::MergeTrainer,
         [&](int p, int t) {
             sp = trainer(p);
             st = trainer(t);
             // T is also a student here, a role P lacks, and that does not stand in the way of
             // joining the trainers.
             enrolment = insert(schema::table::Enrolment,
                                {{"trainer", std::to_string(sp)}, {"student", std::to_string(student(t, "S3"))}});
             return sp;
         },
         [&](int p, int) {
             EXPECT_EQ(std::to_string(st), of("trainer", "Enrolment", enrolment));
             EXPECT_FALSE(exists("Trainer", sp));
             EXPECT_FALSE(exists("Person", p));
         }},
        {"a trainer and a user into a student", Kind::MergeTrainer,
         [&](int p, int t) {
             sp = trainer(p);
             st = user(p, "clerk");
             student(t, "S2");
             return sp;
         },
         [&](int p, int t) {
             EXPECT_EQ(std::to_string(t), of("person", "Trainer", sp));
             // The user row travels along although the merge was started from the trainer view:
             // every role of P's moves, not just the one shown.
             EXPECT_EQ(std::to_string(t), of("person", "User", st));
             EXPECT_FALSE(exists("Person", p));
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const int p = person("Smith", "John");
        const int t = person("Smyth", "John");
        // The local variable hides the fixture's method of the same name even in its own
        // initializer, hence "this->"; the same holds for the contact below.
        const int employer = this->employer(std::string("Acme ") + each.name);
        const int contact = this->contact(p, employer);
        const int row = each.rows(p, t);
        EXPECT_EQ("", merge(each.kind, row, p, t));
        EXPECT_EQ(std::to_string(t), of("person", "Contact", contact));
        each.check(p, t);
        // The cases share one database, so the rows are cleared between them. Tables that name a
        // student or a trainer come first, Trainer and Student last, because rows still referenced
        // could not be deleted.
        for (const char* table : {"Enrolment", "PreEnrolment", "TaxFileNumber", "UniqueStudentIdentifier",
                                  "VictorianStudentNumber", "Contact", "Trainer", "Student"})
            other(std::string("delete from [") + table + "]");
        // Takes away just the user this test made and leaves other users alone.
        other("delete from [User] where [login] = 'clerk'");
    }
}

TEST_P(PersonMergeServer, ARoleBothPersonsHaveRefusesTheMergeAndChangesNothing)
{
    using Kind = ViewPersonBasePage::MergeKind;
    struct Case {
        const char* name;
        Kind kind;
        // Written in the markup that localize resolves; the comparison below runs the same text
        // through it, so the test does not depend on the words chosen.
        const char* refusal;
        std::function<void(int p, int t)> roles;
    };
    const Case cases[] = {
        {"both students, from the trainer view", Kind::MergeTrainer, "Cannot merge two {Student|s}",
         [&](int p, int t) {
             student(p, "S1");
             student(t, "S2");
         }},
        {"both trainers, from the student view", Kind::MergeStudent, "Cannot merge two {Trainer|s}",
         [&](int p, int t) {
             trainer(p);
             trainer(t);
         }},
        {"both users", Kind::MergeStudent, "Cannot merge two {User|s}",
         [&](int p, int t) {
             user(p, "one");
             user(t, "two");
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const int p = person("Smith", "John");
        const int t = person("Smyth", "John");
        const int contact = this->contact(p, employer(std::string("Acme ") + each.name));
        // The view shows a role row of P's of its own kind, so that the refusal is another role's.
        const int shown = each.kind == Kind::MergeTrainer ? trainer(p) : student(p, "S0");
        each.roles(p, t);
        // Read after the case has added its roles. The ordered text of all three role tables
        // serves as a snapshot, so a change to any row's person or ordinal shows, not just one to
        // P or T.
        const std::string before = other("select [_identity], [person], [_ordinal] from [Student] order by 1") +
            other("select [_identity], [person], [_ordinal] from [Trainer] order by 1") +
            other("select [_identity], [person], [_ordinal] from [User] order by 1");
        const std::string refused = merge(each.kind, shown, p, t);
        EXPECT_NE(std::string::npos, refused.find(localized(each.refusal))) << refused;
        EXPECT_EQ(view.get(), fore());
        // The contact is no cause of the refusal, so finding it still with P shows that no part of
        // the merge was left behind.
        EXPECT_EQ(std::to_string(p), of("person", "Contact", contact));
        EXPECT_EQ(before,
                  other("select [_identity], [person], [_ordinal] from [Student] order by 1") +
                      other("select [_identity], [person], [_ordinal] from [Trainer] order by 1") +
                      other("select [_identity], [person], [_ordinal] from [User] order by 1"));
        EXPECT_TRUE(exists("Person", p));
        for (const char* table : {"Contact", "Trainer", "Student"})
            other(std::string("delete from [") + table + "]");
        other("delete from [User] where [login] in ('one', 'two')");
    }
}

TEST_P(PersonMergeServer, APersonStillReferencedStaysWithoutRoles)
{
    const int p = person("Smith", "John");
    const int t = person("Smyth", "John");
    const int sp = student(p, "S1");
    // A row of a table of the installation's own that still names the person.
    other("create table [Keeper] ([person] integer not null references [Person] ([_identity]))");
    // The foreign key now keeps the server from deleting P. The merge still has to count as done:
    // it reports no failure, the student row moves, and P stays with its name words.
    other("insert into [Keeper] ([person]) values (" + std::to_string(p) + ")");
    EXPECT_EQ("", merge(ViewPersonBasePage::MergeStudent, sp, p, t));
    EXPECT_EQ(std::to_string(t), of("person", "Student", sp));
    EXPECT_TRUE(exists("Person", p));
    EXPECT_LT(0, count("[PersonNames] where [person] = " + std::to_string(p)));
}

TEST_P(PersonMergeServer, TheLinksFollowTheConsoleTickAndTheRightsOfTheRoleMergedAway)
{
    const int p = person("Smith", "John");
    const int sp = student(p, "S1");
    const int rp = trainer(p);
    application->setMergingPersonsEnabled(false);
    showView(ViewPersonBasePage::MergeStudent, sp);
    EXPECT_EQ("", mergeLink("Merge Student into ..."));
    application->setMergingPersonsEnabled(true);
    // The view was built while merging was off, and its menu takes up the change when it is built
    // again.
    view->refresh();
    pump();
    EXPECT_EQ("[Merge Student into ...]", mergeLink("Merge Student into ..."));

    struct Case {
        framework::ModelOfChoiceItem* item;
        Permission edit, drop;
        const char* studentLink;
        const char* trainerLink;
    };
    // Losing either edit or drop on a role greys that role's merge link, while the link of the
    // other role stays lit.
    const Case cases[] = {
        {schema::item::Entry_trainer, Permission::Skip, Permission::Deny, "[Merge Student into ...]",
         "Merge Trainer into ..."},
        {schema::item::Entry_trainer, Permission::Deny, Permission::Skip, "[Merge Student into ...]",
         "Merge Trainer into ..."},
        {schema::item::Entry_student, Permission::Skip, Permission::Deny, "Merge Student into ...",
         "[Merge Trainer into ...]"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.item->name()->text()) + (each.edit == Permission::Deny ? " edit" : " drop"));
        rights(each.item, each.edit, each.drop);
        // A new view for each check, so that its menu is built under the rights just set.
        showView(ViewPersonBasePage::MergeStudent, sp);
        EXPECT_EQ(each.studentLink, mergeLink("Merge Student into ..."));
        showView(ViewPersonBasePage::MergeTrainer, rp);
        EXPECT_EQ(each.trainerLink, mergeLink("Merge Trainer into ..."));
    }
    // A merge that reaches the page without its rights is refused before anything is read.
    rights(schema::item::Entry_trainer, Permission::Skip, Permission::Deny);
    // The helper calls mergeInto directly, past the greyed link, so the refusal must come from the
    // page's own check of the rights.
    const int t = person("Smyth", "John");
    EXPECT_NE(std::string::npos, merge(ViewPersonBasePage::MergeTrainer, rp, p, t).find(localized("Merge {Person|s}")));
    EXPECT_EQ(std::to_string(p), of("person", "Trainer", rp));
}

TEST_P(PersonMergeServer, TheCheckChoosesTheTargetAndItsCancelChangesNothing)
{
    const int p = person("Smith", "John");
    // John begins Johnny, so T is a partial match of P's name and appears among the candidates.
    const int t = person("Smith", "Johnny");
    const int sp = student(p, "S1");
    showView(ViewPersonBasePage::MergeStudent, sp);
    EXPECT_EQ("Smith, John", std::string(view->personName.cString()));
    click("Merge Student into ...");
    ExistingPersonPage* asked = check();
    ASSERT_NE(asked, nullptr) << ::testing::PrintToString(document());
    EXPECT_TRUE(asked->mergeMode());
    // P matches its own name perfectly and has to be left out, or it could be chosen as its own
    // target.
    EXPECT_EQ(p, asked->excludedIdentity());
    EXPECT_STREQ("Smith", asked->probe()->surname.text());
    click("Cancel");
    EXPECT_EQ(view.get(), fore());
    EXPECT_EQ(std::to_string(p), of("person", "Student", sp));
    EXPECT_TRUE(exists("Person", p));

    // The same view asks again, so a cancelled check must leave it fit for another merge.
    click("Merge Student into ...");
    asked = check();
    ASSERT_NE(asked, nullptr);
    // Selecting and applying stand in for a click on the row; the link below works on the
    // highlighted person.
    asked->grid().select(t, 0);
    asked->grid().applySelection();
    click("Merge with highlighted Person");
    EXPECT_NE(view.get(), fore());
    EXPECT_EQ(std::to_string(t), of("person", "Student", sp));
    EXPECT_FALSE(exists("Person", p));
}

// The statements bind both identities and name only the listed tables and columns; as SQL Server
// (brackets kept) and Firebird (double quotes) receive them.
TEST(PersonMergeStatements, AsEachProductReceivesThem)
{
    // The first parameter is the identity moved to, the second the one moved from; bound the other
    // way round, the statement would move T's rows to P.
    EXPECT_STREQ("UPDATE [Enrolment] SET [student] = ? WHERE [student] = ?",
                 ViewPersonBasePage::moveStatement("Enrolment", "student").cString());
    com::Critical critical;
    com::Retained<odbc::Command> command;
    // The command is used without a connection, since turning the text into a dialect needs none.
    command.adopt(new odbc::Command(&critical));
    std::vector<std::string> firebird;
    for (const ViewPersonBasePage::Move& move : ViewPersonBasePage::trainerMoves) {
        const com::String sql = ViewPersonBasePage::moveStatement(move.table, move.column);
        int length = 0;
        EXPECT_EQ(sql.cString(), command->dialectText(odbc::SqlServer, sql.cString(), length));
        firebird.push_back(command->dialectText(odbc::Firebird, sql.cString(), length));
    }
    // Fatal, because front and back of an empty list must not be read. The count also makes a
    // change to the list of moves show up here.
    ASSERT_EQ(10u, firebird.size());
    EXPECT_EQ("UPDATE \"CourseTemplate\" SET \"assignTrainer\" = ? WHERE \"assignTrainer\" = ?", firebird.front());
    EXPECT_EQ("UPDATE \"ModuleEvent\" SET \"assignTrainer\" = ? WHERE \"assignTrainer\" = ?", firebird.back());
}

ODBC_ON_BOTH_SERVERS(PersonMergeServer);

}  // namespace personmergetest
