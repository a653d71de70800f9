// The school pages headless over MariaDB and PostgreSQL, read back with SQL of the test's own: the
// editor's "As Above?" on load, on ticking and while the address changes, the mailing suburb filled
// once, the duplicate name; the picker's search and answers, the view of an archived school and the
// delete of one still referenced. The editor is held against its reference image
// (VANTO_UPDATE_GOLDEN=1 makes it anew, to be looked at).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "People/PeoplePages.h"
#include "People/SchoolPages.h"
#include "People/TrainingOrganisationPages.h"
#include "RowPagesTestSupport.h"
#include "ToolkitTestSupport.h"
#include "entries/DeletePage.h"
#include "odbc/odbcTransaction.h"
#include "toolkit/qvLink.h"

using namespace peopletest;

namespace schoolpagestest {

// Cases written against this fixture follow one pattern: store schools through SchoolAlter, open a
// page, drive its entries by direct calls followed by pump(), then compare the page or the row
// read back by SQL.
class SchoolPagesServer : public RowPagesServer {
protected:
    // A school in Sydney 2000 whose mailing address is the given street in Sydney at the postcode.
    int school(const char* name, const char* mailingStreet = "12 Main Street", const char* mailingPostcode = "2000")
    {
        com::AutoreleaseScope scope;
        SchoolAlter row;
        row.name.set(com::String(name));
        row.type.setCode(com::String("21"));
        place(row.address, "12 Main Street", "2000");
        place(row.mailingAddress, mailingStreet, mailingPostcode);
        // A failed save is reported with ADD_FAILURE, because gtest's ASSERT macros cannot be used
        // in a function that returns a value. The test therefore goes on with whatever identity
        // the row holds.
        try {
            odbc::Transaction transaction(application->database()->alterCommand());
            row.save(transaction);
            // Committed before the identity is handed out, so that pages and queries outside this
            // transaction can see the row.
            transaction.commit();
        } catch (com::Exception& failure) {
            ADD_FAILURE() << failure.traceText().text();
        }
        return row.identity();
    }
    // Sydney has two postcodes, 2000 and 2001.
    static void place(fabrication::AddressValue& address, const char* street, const char* postcode)
    {
        placeInSydney(address, street, postcode);
    }
    std::string mailingOf(int identity)
    {
        // The three columns come back as one text, which is compared only with an earlier reading
        // of the same school. Its exact layout therefore does not matter to the tests.
        return other("select [mailingAddress1], [mailingPostcode], [mailingSuburb] from [School] where [_identity] = " +
                     std::to_string(identity));
    }
    static bool enabled(fabrication::EntryWithFocus& entry)
    {
        // An entry that has no field counts as not enabled, so a true result also proves that the
        // field exists.
        return entry.field() != nullptr && entry.field()->isEnabled();
    }
    static std::string text(fabrication::StringEntry& entry) { return entry.text().cString(); }
    EditSchoolPage& showEditor(int identity)
    {
        return showPage(EditSchoolPage::create(var::Identity::create(identity)));
    }
    // A new school's name, type and address (in Sydney 2000, as the first school's), as typed.
    void fillNew(EditSchoolPage& editor, const char* name)
    {
        type(editor.nameEntry, name);
        editor.typeEntry.setCode(com::String("21"));
        type(editor.addressEntry.line1, "1 Beach Road");
        com::AutoreleaseScope scope;
        SchoolAlter sydney;
        sydney.load(std::stoi(single("select min([_identity]) from [School]")));
        // copyFrom is not followed by entryChanged here, so the mailing address is brought level
        // by the ticking below instead of by a reported change.
        editor.addressEntry.suburb.copyFrom(sydney.address.suburb);
        pump();
        // Ticking again copies the whole address, the suburb with it.
        tick(editor, false);
        tick(editor, true);
    }
    // The addresses' AVETMISS check is the address entry's (its lightbox): taken as passed.
    void save(EditSchoolPage& editor)
    {
        editor.addressEntry.setPassedCheck(true);
        editor.mailingEntry.setPassedCheck(true);
        control('S');
    }
    void tick(EditSchoolPage& editor, bool ticked)
    {
        // The state is set before the change is reported, so that tickChanged finds the new value.
        editor.mailingAsAboveEntry.tickState().setTicked(ticked);
        editor.mailingAsAboveEntry.tickChanged();
        pump();
    }
};

TEST_P(SchoolPagesServer, AsAboveIsTickedOnLoadOnlyWhenEveryPartAgrees)
{
    // With the default arguments both addresses are 12 Main Street, Sydney 2000, so every part
    // agrees.
    const int same = school("Bondi Public School");
    EditSchoolPage& equal = showEditor(same);
    EXPECT_TRUE(equal.mailingAsAboveEntry.booleanValue());
    EXPECT_FALSE(enabled(equal.mailingEntry.line1));
    // Compared straight after loading, before anything is typed, so the image shows the tick set
    // and the mailing lines disabled.
    EXPECT_EQ(
        "ok\n",
        testing_support::clientMatchesGolden(window(), win::Rect(), "school-editor.png", "source/People/tests/data"));
    // Opening changed nothing: leaving asks no question.
    equal.discard();
    pump();
    // Only the addresses are compared; the discarded page itself is not read again.
    EXPECT_NE(&equal, fore()) << ::testing::PrintToString(document());

    // Another street, or only another postcode: unticked, editable, and a save keeps it.
    struct Case {
        const char* street;
        const char* postcode;
    };
    // Each case differs from the school's own address in one part. The second has the same street
    // and the same suburb name, so a comparison that left out the postcode would wrongly tick it.
    for (const Case& each : {Case{"PO Box 7", "2000"}, Case{"12 Main Street", "2001"}}) {
        SCOPED_TRACE(std::string(each.street) + " " + each.postcode);
        // The name is built from the case, for example "School at PO Box 72000", because the
        // editor refuses to save a name that another school holds.
        const int differing =
            school((std::string("School at ") + each.street + each.postcode).c_str(), each.street, each.postcode);
        // Read before the editor opens, so that the last check compares with what was stored and
        // not with anything the page wrote.
        const std::string stored = mailingOf(differing);
        EditSchoolPage& editor = showEditor(differing);
        EXPECT_FALSE(editor.mailingAsAboveEntry.booleanValue());
        EXPECT_TRUE(enabled(editor.mailingEntry.line1));
        // Nothing was edited, so the save is sent without marking the address checks as passed.
        control('S');
        EXPECT_NE(&editor, fore()) << ::testing::PrintToString(document());
        EXPECT_EQ(stored, mailingOf(differing));
    }
}

TEST_P(SchoolPagesServer, TheTickCopiesTheAddressAndWhileOnTheChangesFollow)
{
    // The mailing postcode 2001 differs from the address's 2000 on purpose: the stored mailing
    // suburb serves further down as the source of a changed suburb.
    const int box = school("Bondi Public School", "PO Box 7", "2001");
    EditSchoolPage& editor = showEditor(box);
    // If the box were already ticked, ticking it would prove nothing about the copying.
    ASSERT_FALSE(editor.mailingAsAboveEntry.booleanValue());
    tick(editor, true);
    EXPECT_FALSE(enabled(editor.mailingEntry.line1));
    EXPECT_EQ("12 Main Street", text(editor.mailingEntry.line1));

    type(editor.addressEntry.line1, "14 Main Street");
    EXPECT_EQ("14 Main Street", text(editor.mailingEntry.line1));
    // The suburb chosen anew (Sydney at 2001, as the mailing address was stored), as the suburb
    // entry reports a choice.
    {
        com::AutoreleaseScope scope;
        SchoolAlter stored;
        // The suburb is taken from the stored row because the editor's own mailing suburb was
        // overwritten with Sydney 2000 by the tick. The row still holds 2001, as nothing has been
        // saved yet.
        stored.load(box);
        editor.addressEntry.suburb.copyFrom(stored.mailingAddress.suburb);
        // Reported by hand, since this report is what the page answers by carrying the suburb over
        // to the mailing address.
        editor.entryChanged(&editor.addressEntry.suburb, false, true);
        pump();
    }

    // Unticking leaves the copied values in place and makes them editable. From here the two
    // addresses part: the street typed next reaches the first address, while the mailing line
    // stays at 14 Main Street.
    tick(editor, false);
    EXPECT_TRUE(enabled(editor.mailingEntry.line1));
    type(editor.addressEntry.line1, "16 Main Street");
    EXPECT_EQ("14 Main Street", text(editor.mailingEntry.line1));
    save(editor);
    EXPECT_NE(&editor, fore()) << ::testing::PrintToString(document());
    const std::string where = " from [School] where [_identity] = " + std::to_string(box);
    EXPECT_EQ("14 Main Street", single("select [mailingAddress1]" + where));
    // The mailing postcode went from 2001 to 2000 with the tick and back to 2001 with the chosen
    // suburb. Had the suburb change not been followed, 2000 would be stored here.
    EXPECT_EQ("2001", single("select [mailingPostcode]" + where));
    EXPECT_EQ("2001", single("select [postcode]" + where));
}

TEST_P(SchoolPagesServer, LeavingTheSuburbFillsAnEmptyMailingSuburbOnce)
{
    const int box = school("Bondi Public School", "PO Box 7", "2001");
    // Only the suburb's text is emptied; the street and postcode still differ from the address, so
    // the box loads unticked and the filling cannot come from the tick.
    other("update [School] set [mailingSuburb] = '' where [_identity] = " + std::to_string(box));
    EditSchoolPage& editor = showEditor(box);
    ASSERT_FALSE(editor.mailingAsAboveEntry.booleanValue());
    EXPECT_EQ(0, editor.mailingEntry.suburb.text().length());
    // Plays the user leaving the address's suburb entry. Nothing was changed in it, so leaving
    // alone must trigger the filling.
    editor.advanceFrom(&editor.addressEntry.suburb);
    pump();
    EXPECT_EQ("SYDNEY", std::string(editor.mailingEntry.suburb.text().text().cString()));
}

TEST_P(SchoolPagesServer, ADuplicateNameIsRefusedAndAReferencedSchoolStays)
{
    const int bondi = school("Bondi Public School");
    ManageSchoolsPage& list = showPage(ManageSchoolsPage::create());
    // Adding from the list's grid brings the editor to the front, which is why the page is then
    // taken from fore().
    list.grid().add();
    pump();
    auto* editor = dynamic_cast<EditSchoolPage*>(fore());
    ASSERT_NE(nullptr, editor);
    fillNew(*editor, "Bondi Public School");
    save(*editor);
    EXPECT_EQ(shelltest::attentionLines(window()),
              (std::vector<std::string>{"Name \"Bondi Public School\" is already used: another School holds "
                                        "\"Bondi Public School\""}));
    // The refused save must not have written a second row.
    EXPECT_EQ("1", count("School"));
    // Fatal on failure, because the editor is used again below and must still be the open page.
    ASSERT_EQ(editor, fore());
    editor->discard();
    pump();
    // The typed values are unsaved, so discarding may ask first. The link is clicked only if the
    // question is there, and the next check requires the list to be back in front either way.
    if (findLink("Discard Changes") != nullptr)
        click("Discard Changes");
    ASSERT_EQ(&list, fore()) << ::testing::PrintToString(document());

    // The enrolment's reference is what makes the delete fail; without it the confirmed delete
    // would have nothing to stop it.
    insert(schema::table::Enrolment, {{"school", std::to_string(bondi)}});
    ViewSchoolPage& view = showPage(ViewSchoolPage::create(var::Identity::create(bondi)));
    click("Delete School");
    ASSERT_NE(nullptr, dynamic_cast<DeleteSchoolPage*>(fore()));
    EXPECT_TRUE(mentions(document(), "Bondi Public School")) << ::testing::PrintToString(document());
    click("Confirm Delete");
    EXPECT_TRUE(mentions(document(), "Record in use by ")) << ::testing::PrintToString(document());
    EXPECT_EQ("1", count("School"));
    EXPECT_NE(&view, fore());
}

TEST_P(SchoolPagesServer, ThePickerListsNamesContainingTheTextAndAnswersWithTheChosenOrAddedSchool)
{
    const int bondi = school("Bondi Public School");
    school("Coogee High");
    // The trace prints the number of the way: 0 is Typed, 4 is Cancelled.
    enum { Typed, Chosen, Selected, Added, Cancelled };
    for (int way : {Typed, Chosen, Selected, Added, Cancelled}) {
        SCOPED_TRACE(way);
        // Each round gets a fresh holder at 0, which stands for no answer. The picker writes the
        // chosen identity into this same object, where the caller reads it.
        com::Retained<var::Identity> holder = var::Identity::create(0);
        const int before = completed();
        SelectSchoolPage& picker = showPage(SelectSchoolPage::create(holder, com::String()));
        int expected = 0;
        switch (way) {
        case Typed:
            // Lower-case "public" has to find "Bondi Public School", so the match ignores case and
            // may lie in the middle of the name. Text without a chosen suggestion only filters the
            // grid: the picker stays in front and expected remains 0.
            picker.picker().editText().setString(com::String("public"));
            picker.picker().textChanged();
            picker.advanceFrom(&picker.picker());
            pump();
            EXPECT_EQ(&picker, fore());
            EXPECT_EQ(std::vector<int>{bondi}, listed(picker.grid().query));
            break;
        case Chosen:
            // The suggestion is recorded first and takes effect on leaving the entry, so the order
            // of these two calls matters.
            picker.picker().suggestionChosen(bondi);
            picker.advanceFrom(&picker.picker());
            pump();
            expected = bondi;
            break;
        case Selected:
            picker.grid().openRecord(var::Identity::create(bondi));
            pump();
            expected = bondi;
            break;
        case Added: {
            picker.grid().add();
            pump();
            auto* editor = dynamic_cast<EditSchoolPage*>(fore());
            ASSERT_NE(nullptr, editor);
            fillNew(*editor, "Maroubra College");
            save(*editor);
            // The identity is looked up by name in the table, independently of the holder it is
            // then compared with.
            expected = std::stoi(single("select [_identity] from [School] where [name] = 'Maroubra College'"));
            break;
        }
        case Cancelled: click("Cancel"); break;
        }
        EXPECT_EQ(expected, holder->identity());
        // The count of completions rises by one exactly when a school was answered: Chosen,
        // Selected and Added give before + 1, Typed and Cancelled leave it at before.
        EXPECT_EQ(before + (expected != 0 ? 1 : 0), completed()) << ::testing::PrintToString(document());
    }
}

TEST_P(SchoolPagesServer, TheListFiltersByTheTextAndOpensTheNamedSchool)
{
    const int bondi = school("Bondi Public School");
    school("Coogee High");
    ManageSchoolsPage& list = showPage(ManageSchoolsPage::create());
    // With no text entered the list holds every school.
    EXPECT_EQ(2u, listed(list.grid().query).size());
    list.picker().editText().setString(com::String("High"));
    list.picker().textChanged();
    list.advanceFrom(&list.picker());
    pump();
    EXPECT_FALSE(mentions(document(), "Bondi")) << ::testing::PrintToString(document());
    // The suggestion is given by identity, and leaving the picker then opens that school's view
    // instead of filtering the list.
    list.picker().suggestionChosen(bondi);
    list.advanceFrom(&list.picker());
    pump();
    auto* view = dynamic_cast<ViewSchoolPage*>(fore());
    ASSERT_NE(nullptr, view) << ::testing::PrintToString(document());
    EXPECT_EQ(bondi, dynamic_cast<var::Identity*>(view->pageIdentity())->identity());
}

TEST_P(SchoolPagesServer, AnArchivedSchoolsViewShowsItsTickSet)
{
    const int bondi = school("Bondi Public School");
    // Archiving is a timestamp in the row, set here by SQL; the view has to derive its tick from
    // that column being filled.
    other("update [School] set [_archived] = CURRENT_TIMESTAMP where [_identity] = " + std::to_string(bondi));
    ViewSchoolPage& view = showPage(ViewSchoolPage::create(var::Identity::create(bondi)));
    EXPECT_TRUE(mentions(document(), "Bondi Public School")) << ::testing::PrintToString(document());
    EXPECT_TRUE(mentions(menuLines(), "Archived?")) << ::testing::PrintToString(menuLines());
    EXPECT_TRUE(view.archivedTick.isTicked());
}

// The program finds the school and training organisation pages by their names.
TEST_P(SchoolPagesServer, ThePagesAreRegisteredUnderTheirNames)
{
    const int bondi = school("Bondi Public School");
    // Must come before the first makePage, which finds pages by the names registered here.
    registerPeoplePages();
    PageArguments arguments;
    arguments.number = bondi;
    auto* view = dynamic_cast<ViewSchoolPage*>(PageFactories::makePage("ViewSchoolPage", arguments));
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(bondi, dynamic_cast<var::Identity*>(view->pageIdentity())->identity());
    EXPECT_NE(nullptr, dynamic_cast<EditSchoolPage*>(PageFactories::makePage("EditSchoolPage", arguments)));
    EXPECT_NE(nullptr, dynamic_cast<DeleteSchoolPage*>(PageFactories::makePage("DeleteSchoolPage", arguments)));
    EXPECT_NE(nullptr, dynamic_cast<ManageSchoolsPage*>(PageFactories::makePage("ManageSchoolsPage", arguments)));
    // The picker needs the caller's holder.
    EXPECT_THROW(PageFactories::makePage("SelectSchoolPage", arguments), e::Assertion);
    com::Retained<var::Identity> holder = var::Identity::create(0);
    arguments.object = holder;
    auto* picker = dynamic_cast<SelectSchoolPage*>(PageFactories::makePage("SelectSchoolPage", arguments));
    ASSERT_NE(nullptr, picker);
    // The very same object is expected, not an equal copy: otherwise the choice would not reach
    // the caller.
    EXPECT_EQ(holder.get(), picker->pageIdentity());
    EXPECT_NE(nullptr,
              dynamic_cast<ViewTrainingOrganisationPage*>(
                  PageFactories::makePage("ViewTrainingOrganisationPage", PageArguments())));
    EXPECT_NE(nullptr,
              dynamic_cast<EditTrainingOrganisationPage*>(
                  PageFactories::makePage("EditTrainingOrganisationPage", arguments)));
    EXPECT_NE(nullptr,
              dynamic_cast<DeleteTrainingOrganisationPage*>(
                  PageFactories::makePage("DeleteTrainingOrganisationPage", arguments)));
    // The registrations are held by PageFactories itself and would outlast this test, so they are
    // taken out by name. A page newly added to registerPeoplePages needs its name in this list
    // too.
    for (const char* name : {"ManagePeoplePage",
                             "ViewPersonPage",
                             "EditPersonPage",
                             "DeletePersonPage",
                             "ExistingPersonPage",
                             "EditStudentPage",
                             "EditStudentAvetmissPage",
                             "ManageTrainersPage",
                             "SelectTrainerPage",
                             "EditTrainerPage",
                             "ViewTrainerPage",
                             "DeleteTrainerPage",
                             "ManageSubcontractoresPage",
                             "SelectSubcontractorPage",
                             "EditSubcontractorPage",
                             "ViewSubcontractorPage",
                             "DeleteSubcontractorPage",
                             "ViewTrainingOrganisationPage",
                             "EditTrainingOrganisationPage",
                             "DeleteTrainingOrganisationPage",
                             "ManageSchoolsPage",
                             "SelectSchoolPage",
                             "EditSchoolPage",
                             "ViewSchoolPage",
                             "DeleteSchoolPage"})
        PageFactories::remove(name);
}

// Cases whose text or drawing is the same on every server: run on one.
class SchoolPagesMariaDB : public SchoolPagesServer {};

// SQL Server and Firebird run nowhere here: the list's select as they would get it.
TEST_P(SchoolPagesMariaDB, TheListsSelectAsSqlServerAndFirebirdReadIt)
{
    SchoolListQuery query;
    const std::string sql = selectForEveryProduct(query, &query.byName);
    // Checks that the text ends with the ordering. The tail is 25 characters long, so in a text of
    // 100 its last occurrence must start at 75.
    EXPECT_EQ(sql.size() - std::string(" order by [School].[name]").size(), sql.rfind(" order by [School].[name]"))
        << sql;
}

// TEST_P only defines the cases; these lines supply the servers to run them on. Cases belong to
// the suite they name, so the derived MariaDB fixture does not run the base fixture's cases again.
ODBC_ON_BOTH_SERVERS(SchoolPagesServer);
ODBC_ON_MARIADB(SchoolPagesMariaDB);

}  // namespace schoolpagestest
