// The shared person editor headless over MariaDB and PostgreSQL, through a small editor of each
// layout: search mode and the existing-person check it pushes, the single-name mode, what a save
// stores (names, name words, the postal address), "As Above?", the rows of each layout, and the
// search form and the full person form against their reference images (VANTO_UPDATE_GOLDEN=1
// makes them anew, for a change looked at by eye).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "People/EditPersonBasePage.h"
#include "PeopleTestSupport.h"
#include "ToolkitTestSupport.h"
#include "recordclasses/alter/TrainerAlter.h"
#include "schema/Localize.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvField.h"

using namespace peopletest;

namespace {

// The braces mark names that are localised later, so these are not yet the texts a window shows.
// Person has no case of its own and takes the default.
const char* titleOf(int layout)
{
    switch (layout) {
    case EditPersonBasePage::Contact: return "{Add} {Contact}";
    case EditPersonBasePage::Student: return "{Add} {Student}";
    case EditPersonBasePage::Trainer: return "{Add} {Trainer}";
    case EditPersonBasePage::User: return "{Add} {User}";
    default: return "{Add} {Person}";
    }
}

// A person editor of any layout over the person's own record: a chosen person is edited, no
// choice goes on adding.
class PersonEditor : public EditPersonBasePage {
public:
    // The base receives references to row and entries before either is built and may only keep
    // them. setIdentity waits for the body, when both exist.
    PersonEditor(int layout, var::Identity* identity)
        : EditPersonBasePage(row, entries, com::String(titleOf(layout)), layout), entries(*this, row)
    {
        setIdentity(identity);
    }
    void useExisting(ExistingPerson* answer) override
    {
        // Every answer is recorded, 0 included, so a test can tell "no person chosen" (one 0) from
        // a check that was left without an answer (an empty list).
        answers.push_back(answer->identity);
        // Taking the identity turns the editor from adding into editing the stored person. With 0
        // it stays as it is and goes on adding.
        if (answer->identity != 0)
            setIdentityValue(answer->identity);
    }
    bool showAttention(const com::String& text) override
    {
        // The text is kept localised, as the tests compare it with the words a user reads. The
        // base still gets the original, so the editor behaves as it would without the recording.
        attention.push_back(framework::localize(text).cString());
        return EditPersonBasePage::showAttention(text);
    }

    // row must stay declared before entries: members are built in this order, and the constructor
    // of entries takes row.
    PersonAlter row;
    EditPersonBase entries;
    std::vector<int> answers;
    std::vector<std::string> attention;
};

// The trainer's editor: a role record whose person is its super record; a chosen person is
// taken over as the new trainer's.
class TrainerEditor : public EditPersonBasePage {
public:
    // The entries work on the super record of row.person, while the page saves the trainer row. As
    // above, row has to be declared before entries.
    explicit TrainerEditor(var::Identity* identity)
        : EditPersonBasePage(row, entries, com::String(titleOf(Trainer)), Trainer),
          entries(*this, row.person.superRecord(), row.person)
    {
        setIdentity(identity);
    }
    void useExisting(ExistingPerson* answer) override
    {
        // Here the chosen person becomes the source for row.person, and the page's own identity is
        // left alone. The page therefore still adds a trainer, where PersonEditor would turn to
        // editing.
        if (answer->identity != 0)
            setCopySource(row.person, answer->identity);
    }

    TrainerAlter row;
    EditPersonBase entries;
};

// Compares whole lines. "[Save Changes]" is thus not found where the menu shows the words without
// brackets, which is how a disabled link reads.
bool has(const std::vector<std::string>& lines, const std::string& text)
{
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// The rows of a form as the document's text gives them (its cells split at "|"): each label
// without its mandatory mark and colon, and the heading.
std::vector<std::string> rowsOf(const std::vector<std::string>& lines)
{
    std::vector<std::string> rows;
    for (const std::string& line : lines) {
        // Traced for "Surname*:|Smith": the first cell loses its colon and then its star and gives
        // "Surname"; the second has no colon and is a value, so it is dropped.
        size_t start = 0;
        // Without a further bar, end is the line's length and start becomes one more than that,
        // which ends the loop. A line that ends in a bar yields one last empty cell, which is
        // ignored.
        while (start <= line.size()) {
            size_t end = line.find('|', start);
            if (end == std::string::npos)
                end = line.size();
            std::string cell = line.substr(start, end - start);
            // The heading carries no colon, so the test for labels would miss it.
            if (cell == "Personal Details")
                rows.push_back(cell);
            else if (!cell.empty() && cell.back() == ':') {
                cell.pop_back();
                // The cell may be empty once its colon is gone, and back() must not be called on
                // an empty string.
                if (!cell.empty() && cell.back() == '*')
                    cell.pop_back();
                rows.push_back(cell);
            }
            start = end + 1;
        }
    }
    return rows;
}

// Keeps one PersonEditor at a time and reads the result in three ways: from the window's text,
// from the editor's entries and from the database.
class EditPersonServer : public ExistingPersonServerTest {
protected:
    void TearDown() override
    {
        // The editor is let go while what the base class set up still stands.
        editor.clear();
        ExistingPersonServerTest::TearDown();
    }

    // The editor of the layout shown, adding or for the person.
    PersonEditor& showEditor(int layout = EditPersonBasePage::Person, int identity = 0)
    {
        // The editor before goes as Discard Changes takes it, without asking.
        if (editor && fore() == editor.get()) {
            // This applies to an editor still in front, perhaps with typed changes. One that a
            // save has already closed is simply replaced below.
            editor->discard();
            pump();
        }
        // adopt takes over the reference that new returns. The fixture holds just the latest
        // editor, so a reference from an earlier showEditor must not be used after the next call.
        editor.adopt(new PersonEditor(layout, var::Identity::create(identity)));
        show(editor);
        return *editor;
    }
    // The page's title as the window shows it (the line under "Home" in the side menus).
    std::string pageTitle() const
    {
        const std::vector<std::string> lines = menuLines();
        // A menu of fewer than two lines gives an empty title, so the comparison in the test fails
        // without reading past the end.
        return lines.size() > 1 ? lines[1] : std::string();
    }
    std::vector<std::string> rows() const { return rowsOf(document()); }
    void clickLink(const std::string& text)
    {
        qv::Link* link = findLink(text);
        // A failed ASSERT in a helper leaves the helper and not the test. The document is printed
        // so that the failure shows which page was in front.
        ASSERT_NE(link, nullptr) << text << "\n" << ::testing::PrintToString(document());
        link->click();
        // Lets the pages the click has pushed or closed settle before the test looks at them.
        pump();
    }
    // "Single Name" or "Multiple Names" as the marker shows it: "[...]" while it may be clicked.
    std::string nameLink() const
    {
        // A link is looked for first and its state decides about the brackets. Text without a link
        // counts as greyed, so the result is "[Single Name]", "Single Name", the same pair for
        // "Multiple Names", or empty when neither is shown.
        for (const char* text : {"Single Name", "Multiple Names"}) {
            if (qv::Link* link = findLink(text))
                return link->isEnabled() ? std::string("[") + text + "]" : std::string(text);
            for (const std::string& line : document())
                if (line.find(text) != std::string::npos)
                    return text;
        }
        return "";
    }
    static bool enabled(fabrication::EntryWithFocus& entry)
    {
        // An entry without a field counts as disabled, so a test that expects false also passes
        // for an entry that is not on the page.
        return entry.field() != nullptr && entry.field()->isEnabled();
    }
    int personCount() { return std::stoi(single("select count(*) from [Person]")); }
    // A person with a residential and a postal address; its identity.
    int housed(const char* postalStreet, const char* postalPostcode)
    {
        // The row is saved directly and not through an editor, so the tests of the editor start
        // from values it had no part in.
        com::AutoreleaseScope scope;
        PersonAlter row;
        row.name.family.set(com::String("Brown"));
        row.name.given.set(com::String("Ann"));
        // Middle names are stored empty and not null, the way the editor saves a person without
        // any.
        row.name.middle.set(com::String(""));
        row.gender.setItem(schema::item::Gender_female);
        // The residential address is fixed, so the caller's arguments decide whether the two are
        // equal: "12 Main Street" and "2000" make them so, and anything else makes them differ.
        place(row.residentialAddress, "12 Main Street", "2000");
        place(row.postalAddress, postalStreet, postalPostcode);
        odbc::Transaction transaction(application->database()->alterCommand());
        row.save(transaction);
        // Without the commit the row would be rolled back with its transaction, and the editor
        // would find nobody to load.
        transaction.commit();
        return row.identity();
    }
    // Sydney has two postcodes, 2000 and 2001.
    static void place(fabrication::AddressValue& address, const char* street, const char* postcode)
    {
        placeInSydney(address, street, postcode);
    }
    // Joins three columns into one text, meant for comparing one reading with another and not with
    // a literal.
    std::string postalOf(int identity)
    {
        return other("select [postalAddress1], [postalPostcode], [postalSuburb] from [Person] where [_identity] = " +
                     std::to_string(identity));
    }
    std::vector<std::string> wordsOf(int identity)
    {
        // The words come sorted by the server, so the lists in the tests are alphabetical and say
        // nothing about which name a word came from.
        std::string out = other("select [Word].[word] from [PersonNames] inner join [Word] on [Word].[_identity] = "
                                "[PersonNames].[word] where [PersonNames].[person] = " +
                                std::to_string(identity) + " order by [Word].[word]");
        std::vector<std::string> words;
        size_t start = 0;
        // A word counts once its line break is found: "Jon\nSmith\n" gives Jon and Smith. Empty
        // lines are skipped.
        for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
            if (end > start)
                words.push_back(out.substr(start, end - start));
        return words;
    }

    com::Retained<PersonEditor> editor;
};

TEST_P(EditPersonServer, ANewPersonIsSearchedForBeforeTheWholeFormShows)
{
    // Somebody has to be stored, or the search would finish without showing the check.
    person("Smith", "John");
    PersonEditor& form = showEditor();
    EXPECT_EQ("Add or Edit Person", pageTitle());
    // Search mode shows these five rows and no others; the comparison is of the whole list, so an
    // extra row fails too.
    EXPECT_EQ((std::vector<std::string>{"Surname", "Given Name", "Middle Names", "Gender", "D.O.B."}), rows())
        << ::testing::PrintToString(document());
    EXPECT_TRUE(has(menuLines(), "[Search for existing]")) << ::testing::PrintToString(menuLines());

    type(form.entries.surname, "Smith");
    // "Jo" is just the beginning of the stored "John", and the check is still expected to appear.
    type(form.entries.givenName, "Jo");
    type(form.entries.dob, "03/04/1990");
    form.entries.gender.options().selectByValue(schema::item::Gender_male->identity());
    pump();
    control('S');
    ExistingPersonPage* asked = check();
    ASSERT_NE(asked, nullptr) << ::testing::PrintToString(document());
    EXPECT_STREQ("Smith", asked->probe()->surname.text());
    EXPECT_STREQ("Jo", asked->probe()->givenName.text());
    EXPECT_EQ(day(3, 4, 1990).days(), asked->probe()->dob.days());
    EXPECT_EQ(schema::item::Gender_male, asked->probe()->gender());
    // The first Ctrl+S searches and stores nothing, so the stored person is still the only one.
    EXPECT_EQ(1, personCount());

    // Answered without a person: the editor goes on adding, with the whole form.
    clickLink("No, Continue Adding Person");
    ASSERT_EQ(fore(), &form);
    EXPECT_FALSE(form.searchMode());
    // Exactly one answer, and it is 0: the check reported that nobody was chosen.
    EXPECT_EQ(std::vector<int>{0}, form.answers);
    EXPECT_EQ("Add Person", pageTitle());
    EXPECT_TRUE(has(menuLines(), "[Save Changes]")) << ::testing::PrintToString(menuLines());
    EXPECT_EQ((std::vector<std::string>{"Title", "Surname", "Given Name", "Middle Names", "Gender", "D.O.B.",
                                        "Residential Address", "Postal Address", "Home Phone", "Work Phone", "Mobile",
                                        "Email", "Email Alternative"}),
              rows())
        << ::testing::PrintToString(document());
    // Title is new in the whole form and stands first, so the focus is expected there and not on
    // the entry left in search mode.
    fabrication::Entry* focused = nullptr;
    ASSERT_TRUE(form.focusedEntry(focused));
    EXPECT_EQ(&form.entries.title, focused);
    EXPECT_EQ(1, personCount());
}

// The search for an existing person asks no gender, and its label promises none; the whole form
// that follows asks it, marked.
TEST_P(EditPersonServer, TheSearchAsksNoGenderTheWholeFormDoes)
{
    person("Nguyen", "Lan");
    PersonEditor& form = showEditor();
    // rows() strips the star, so the raw text is searched instead. "Gender:" and "Gender*:" cannot
    // match each other, because the star stands before the colon.
    auto label = [this](const char* text) {
        for (const std::string& line : document())
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(label("Gender:")) << ::testing::PrintToString(document());
    EXPECT_FALSE(label("Gender*:")) << ::testing::PrintToString(document());
    type(form.entries.surname, "Nguyen");
    type(form.entries.givenName, "Lan");
    control('S');
    // An empty list shows that the search went ahead with the gender left blank and raised no
    // complaint.
    EXPECT_TRUE(form.attention.empty()) << ::testing::PrintToString(form.attention);
    ExistingPersonPage* asked = check();
    ASSERT_NE(asked, nullptr) << ::testing::PrintToString(document());
    // The blank gender reaches the check as null and not as some default choice.
    EXPECT_EQ(nullptr, asked->probe()->gender());

    clickLink("No, Continue Adding Person");
    ASSERT_EQ(fore(), &form);
    EXPECT_FALSE(form.searchMode());
    EXPECT_TRUE(label("Gender*:")) << ::testing::PrintToString(document());
    const int before = personCount();
    control('S');
    EXPECT_EQ(fore(), &form);
    // Middle names and D.O.B. are blank as well, yet the gender is the only one reported. The list
    // holds the messages of the search too, so it also proves that none came earlier.
    EXPECT_EQ(std::vector<std::string>{"Gender cannot be left blank!"}, form.attention);
    EXPECT_EQ(before, personCount());
}

TEST_P(EditPersonServer, EnterOnTheLastEntrySearchesAndLeavingTheCheckKeepsSearchMode)
{
    person("Smith", "John");
    PersonEditor& form = showEditor();
    type(form.entries.surname, "Smith");
    type(form.entries.givenName, "John");
    form.entries.gender.options().selectByValue(schema::item::Gender_male->identity());
    // D.O.B. is the last row of the search form, where Enter has no next entry to go to and
    // searches instead. 0x0D is the key code of Enter.
    ASSERT_TRUE(form.entries.dob.focus());
    headless->typeKey(0x0D);
    pump();
    ExistingPersonPage* asked = check();
    ASSERT_NE(asked, nullptr) << ::testing::PrintToString(document());
    // Going back is not an answer: useExisting is not called, so the list stays empty and the
    // editor remains in search mode.
    asked->previousStep();
    pump();
    ASSERT_EQ(fore(), &form);
    EXPECT_TRUE(form.searchMode());
    EXPECT_TRUE(form.answers.empty());
    EXPECT_EQ("Add or Edit Person", pageTitle());
    EXPECT_EQ(1, personCount());
}

TEST_P(EditPersonServer, APersonChosenInTheCheckLoadsInMultipleNames)
{
    // This person has a given and a middle name, which the single-name mode chosen below does not
    // allow. Loading the person must therefore end that mode.
    const int john = person("Smith", "John", "Paul", day(3, 4, 1990));
    PersonEditor& form = showEditor();
    clickLink("Single Name");
    EXPECT_TRUE(form.singleName());
    // The choice survives a rebuild of the page.
    form.refresh();
    pump();
    EXPECT_TRUE(form.singleName());
    EXPECT_EQ("[Multiple Names]", nameLink());
    // No given name can be typed in single-name mode, so surname, birth date and gender have to
    // find the person.
    type(form.entries.surname, "Smith");
    type(form.entries.dob, "03/04/1990");
    form.entries.gender.options().selectByValue(schema::item::Gender_male->identity());
    control('S');
    ExistingPersonPage* asked = check();
    ASSERT_NE(asked, nullptr) << ::testing::PrintToString(document());
    // The row is selected and the selection applied before the button is pressed, since the button
    // uses the person the check holds as chosen.
    asked->grid().select(john, 0);
    asked->grid().applySelection();
    clickLink("Yes, Use Existing Person");
    ASSERT_EQ(fore(), &form);
    EXPECT_EQ(std::vector<int>{john}, form.answers);
    EXPECT_EQ("Edit Person", pageTitle());
    EXPECT_FALSE(form.singleName());
    // No brackets: the loaded names are not empty, so the way back to a single name is greyed.
    EXPECT_EQ("Single Name", nameLink());
    EXPECT_TRUE(enabled(form.entries.givenName));
    EXPECT_EQ("John", std::string(form.entries.givenName.text().cString()));
    EXPECT_EQ("Paul", std::string(form.entries.middleNames.text().cString()));
}

TEST_P(EditPersonServer, SingleNameNeedsEmptyGivenAndMiddleNames)
{
    struct Case {
        const char* given;
        const char* middle;
        const char* attention;
    };
    // A given name alone, a middle name alone, and neither. The null message marks the case in
    // which the switch is allowed.
    const Case cases[] = {
        {"John", "", "Given Name must be empty"},
        {"", "Paul", "Middle Names must be empty"},
        {"", "", nullptr},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.given) + "/" + each.middle);
        // A new editor for each case starts with an empty attention list, so a message from the
        // case before cannot count.
        PersonEditor& form = showEditor();
        type(form.entries.givenName, each.given);
        type(form.entries.middleNames, each.middle);
        // Called directly and not through the link, because a typed given name greys the link and
        // a click could not reach the refusal.
        form.toggleNameMode();
        pump();
        if (each.attention != nullptr) {
            EXPECT_EQ(std::vector<std::string>{each.attention}, form.attention);
            EXPECT_FALSE(form.singleName());
            EXPECT_TRUE(enabled(form.entries.givenName));
            EXPECT_TRUE(enabled(form.entries.middleNames));
            // The rest of the loop is for the accepted case; a refused one must leave the mode and
            // both entries as they were.
            continue;
        }
        EXPECT_TRUE(form.attention.empty());
        EXPECT_TRUE(form.singleName());
        EXPECT_FALSE(enabled(form.entries.givenName));
        EXPECT_FALSE(enabled(form.entries.middleNames));
        EXPECT_EQ("[Multiple Names]", nameLink());
        clickLink("Multiple Names");
        EXPECT_FALSE(form.singleName());
        EXPECT_TRUE(enabled(form.entries.givenName));
    }
    // Typing a given name greys the link; clearing it enables the link again.
    PersonEditor& form = showEditor();
    EXPECT_EQ("[Single Name]", nameLink());
    // One letter is enough to change the link, and no save or move to another entry is needed
    // first.
    type(form.entries.givenName, "J");
    EXPECT_EQ("Single Name", nameLink());
    type(form.entries.givenName, "");
    EXPECT_EQ("[Single Name]", nameLink());
}

TEST_P(EditPersonServer, ASaveStoresTheNamesAndKeepsTheirWordsInStep)
{
    // Added in single-name mode: an empty given name, not null; empty middle names too.
    PersonEditor& form = showEditor();
    clickLink("Single Name");
    type(form.entries.surname, "Madonna");
    form.entries.gender.options().selectByValue(schema::item::Gender_female->identity());
    // The first Ctrl+S searches. Nobody is stored yet, so the editor is back in front with the
    // whole form, and the second Ctrl+S saves.
    control('S');
    check();
    ASSERT_EQ(fore(), &form) << ::testing::PrintToString(document());
    EXPECT_FALSE(form.searchMode());
    control('S');
    EXPECT_NE(fore(), &form) << ::testing::PrintToString(document());
    // The highest identity is that of the person just added.
    const std::string madonna = single("select max([_identity]) from [Person]");
    const std::string where = " from [Person] where [_identity] = " + madonna;
    // In SQL null = '' is not true, so a null name takes the else branch and gives 0. Reading the
    // text back might not tell null from empty.
    EXPECT_EQ("1", single("select case when [givenName] = '' then 1 else 0 end" + where));
    EXPECT_EQ("1", single("select case when [middleNames] = '' then 1 else 0 end" + where));
    // The two empty names leave no word behind.
    EXPECT_EQ(std::vector<std::string>{"Madonna"}, wordsOf(std::stoi(madonna)));
    PersonEditor& again = showEditor(EditPersonBasePage::Person, std::stoi(madonna));
    // The mode is not chosen here: the editor takes it from the empty names it loads.
    EXPECT_TRUE(again.singleName());
    EXPECT_EQ("[Multiple Names]", nameLink());
    EXPECT_FALSE(enabled(again.entries.givenName));

    // A rename: the words that went lose their rows, the new ones gain theirs.
    const int john = person("Smith", "John", "Paul");
    EXPECT_EQ((std::vector<std::string>{"John", "Paul", "Smith"}), wordsOf(john));
    PersonEditor& edit = showEditor(EditPersonBasePage::Person, john);
    EXPECT_FALSE(edit.searchMode());
    type(edit.entries.givenName, "Jon");
    type(edit.entries.middleNames, "");
    control('S');
    EXPECT_NE(fore(), &edit) << ::testing::PrintToString(document());
    // John and Paul are gone, Jon is new, and Smith, which did not change, is still there once.
    EXPECT_EQ((std::vector<std::string>{"Jon", "Smith"}), wordsOf(john));
    EXPECT_EQ("1",
              single("select case when [middleNames] = '' then 1 else 0 end from [Person] where [_identity] = " +
                     std::to_string(john)));

    // An empty required entry refuses the save.
    PersonEditor& blank = showEditor(EditPersonBasePage::Person, john);
    type(blank.entries.surname, "");
    control('S');
    EXPECT_EQ(fore(), &blank);
    EXPECT_EQ(std::vector<std::string>{"Surname cannot be left blank!"}, blank.attention);
    // The refused save has touched neither the person nor the words.
    EXPECT_EQ((std::vector<std::string>{"Jon", "Smith"}), wordsOf(john));
}

TEST_P(EditPersonServer, AsAboveIsTickedOnlyForEqualAddresses)
{
    // Different in the street, or only in the postcode: unticked, the postal address editable,
    // and a save keeps it.
    struct Case {
        const char* street;
        const char* postcode;
    };
    // Each case differs from the residential address, 12 Main Street with postcode 2000, in a
    // single part. A comparison that looked at the street alone would tick the second one.
    for (const Case& each : {Case{"PO Box 7", "2000"}, Case{"12 Main Street", "2001"}}) {
        SCOPED_TRACE(std::string(each.street) + " " + each.postcode);
        const int ann = housed(each.street, each.postcode);
        // Read before the editor opens, so that the save can be shown to leave the address
        // unchanged.
        const std::string stored = postalOf(ann);
        PersonEditor& form = showEditor(EditPersonBasePage::Person, ann);
        EXPECT_FALSE(form.entries.postalAsAbove.booleanValue());
        EXPECT_TRUE(enabled(form.entries.postal.line1));
        EXPECT_EQ(each.street, std::string(form.entries.postal.line1.text().cString()));
        control('S');
        EXPECT_NE(fore(), &form) << ::testing::PrintToString(document());
        EXPECT_EQ(stored, postalOf(ann));
    }
    // Equal in every part: ticked, the postal address greyed.
    const int same = housed("12 Main Street", "2000");
    PersonEditor& equal = showEditor(EditPersonBasePage::Person, same);
    EXPECT_TRUE(equal.entries.postalAsAbove.booleanValue());
    EXPECT_FALSE(enabled(equal.entries.postal.line1));

    // Ticking copies every part and greys it.
    const int ann = housed("PO Box 7", "2001");
    PersonEditor& form = showEditor(EditPersonBasePage::Person, ann);
    // Setting the tick changes the box alone; tickChanged then tells the editor, as a click would.
    // Without the second call nothing is copied.
    form.entries.postalAsAbove.tickState().setTicked(true);
    form.entries.postalAsAbove.tickChanged();
    pump();
    EXPECT_FALSE(enabled(form.entries.postal.line1));
    EXPECT_EQ("12 Main Street", std::string(form.entries.postal.line1.text().cString()));
    control('S');
    EXPECT_NE(fore(), &form) << ::testing::PrintToString(document());
    // The person called same has equal addresses, so its postal text is what a full copy of 12
    // Main Street, 2000 must look like.
    EXPECT_EQ(postalOf(same), postalOf(ann));

    // A new person starts ticked.
    PersonEditor& added = showEditor();
    EXPECT_TRUE(added.entries.postalAsAbove.booleanValue());
}

TEST_P(EditPersonServer, LeavingTheResidentialSuburbFillsAnEmptyPostalSuburb)
{
    const int ann = housed("PO Box 7", "2001");
    // Suburb and postcode are emptied while the street stays "PO Box 7". The two addresses still
    // differ, so the box is unticked and the postal suburb can be filled.
    other("update [Person] set [postalSuburb] = null, [postalPostcode] = null where [_identity] = " +
          std::to_string(ann));
    PersonEditor& form = showEditor(EditPersonBasePage::Person, ann);
    ASSERT_FALSE(form.entries.postalAsAbove.booleanValue());
    EXPECT_EQ(0, form.entries.postal.suburb.text().length());
    // Stands for leaving the entry with Tab or Enter; nothing has to be typed in it, since its
    // suburb is already loaded.
    form.advanceFrom(&form.entries.residential.suburb);
    pump();
    EXPECT_EQ("SYDNEY", std::string(form.entries.postal.suburb.text().text().cString()));
}

TEST_P(EditPersonServer, EachLayoutWritesItsRows)
{
    const int john = person("Smith", "John");
    using Page = EditPersonBasePage;
    // Listed in the order the form shows them, because the expected rows are compared as a
    // sequence.
    const std::vector<std::string> addresses{"Residential Address", "Postal Address", "Home Phone", "Work Phone"};
    const std::vector<std::string> contact{"Mobile", "Email", "Email Alternative"};
    struct Case {
        int layout;
        bool heading;
        bool addresses;
    };
    // The flags tell whether the heading and the address rows are expected. Contact gives Personal
    // Details, Mobile, Email and Email Alternative; User gives the four address and phone rows and
    // then the same last three, with no heading.
    for (const Case& each :
         {Case{Page::Contact, true, false}, Case{Page::Person, false, true}, Case{Page::Student, false, true},
          Case{Page::Trainer, true, true}, Case{Page::User, false, true}}) {
        SCOPED_TRACE(each.layout);
        // A stored person is edited, so the whole form shows at once without a search.
        showEditor(each.layout, john);
        std::vector<std::string> shown = rows();
        const auto dob = std::find(shown.begin(), shown.end(), "D.O.B.");
        // Stops here when the row is missing, because dob + 1 below would otherwise step past the
        // end of the list.
        ASSERT_NE(dob, shown.end()) << ::testing::PrintToString(document());
        std::vector<std::string> expected;
        if (each.heading)
            expected.push_back("Personal Details");
        if (each.addresses)
            expected.insert(expected.end(), addresses.begin(), addresses.end());
        expected.insert(expected.end(), contact.begin(), contact.end());
        EXPECT_EQ(expected, std::vector<std::string>(dob + 1, shown.end())) << ::testing::PrintToString(document());
    }
}

TEST_P(EditPersonServer, ATrainerTakesOverTheChosenPerson)
{
    const int john = person("Smith", "John");
    // Held locally, since the fixture's editor member takes a PersonEditor and this is another
    // class.
    com::Retained<TrainerEditor> trainer;
    trainer.adopt(new TrainerEditor(var::Identity::create(0)));
    show(trainer);
    EXPECT_TRUE(trainer->searchMode());
    type(trainer->entries.surname, "Smith");
    type(trainer->entries.givenName, "John");
    trainer->entries.gender.options().selectByValue(schema::item::Gender_male->identity());
    control('S');
    ExistingPersonPage* asked = check();
    ASSERT_NE(asked, nullptr);
    asked->grid().select(john, 0);
    asked->grid().applySelection();
    clickLink("Yes, Use Existing Person");
    ASSERT_EQ(fore(), trainer.get());
    EXPECT_FALSE(trainer->searchMode());
    // Still adding: the person exists, but the trainer record is new.
    EXPECT_EQ("Add Trainer", pageTitle());
    EXPECT_EQ("John", std::string(trainer->entries.givenName.text().cString()));
    EXPECT_TRUE(has(rows(), "Personal Details")) << ::testing::PrintToString(document());
    control('S');
    EXPECT_NE(fore(), trainer.get()) << ::testing::PrintToString(document());
    // A single person proves that the save took over John's record and did not store a second one;
    // the next line proves that the trainer points to it.
    EXPECT_EQ("1", single("select count(*) from [Person]"));
    EXPECT_EQ(std::to_string(john), single("select [person] from [Trainer]"));
}

TEST_P(EditPersonServer, TheSearchAndTheWholeFormMatchTheirReferenceImages)
{
    // Nobody is stored: the check completes at once.
    PersonEditor& form = showEditor();
    type(form.entries.surname, "Smith");
    type(form.entries.givenName, "John");
    form.entries.gender.options().selectByValue(schema::item::Gender_male->identity());
    // Lets the window catch up with the typed values before its image is compared.
    pump();
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "edit-person-search.png",
                                                   "source/People/tests/data"));
    control('S');
    check();
    ASSERT_EQ(fore(), &form);
    // Stops here if the form is still in search mode, as an image of the wrong layout would tell
    // nothing, and remaking the references would store it.
    ASSERT_FALSE(form.searchMode());
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "edit-person-form.png",
                                                   "source/People/tests/data"));
}

// A TEST_P does not run until it is instantiated. This line does so for both database servers, so
// a test added above runs on the two without further setup.
ODBC_ON_BOTH_SERVERS(EditPersonServer);

}  // namespace
