// The address entry, its suburb and country parts and the AVETMISS address lightbox, over the real
// postcode listing.

#include <gtest/gtest.h>

#include "PeopleTestSupport.h"
#include "ShellPageSupport.h"
#include "ValueEntriesTestSupport.h"
#include "entries/AddressEntry.h"
#include "entries/AddressLightbox.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"
#include "reference/comLocadex.h"
#include "reference/varReference.h"

using namespace entriestest;
using Lines = std::vector<std::string>;

namespace {

// Gives the tests one address entry over a person's record, with its fields made, so that they can
// type into the buffers and read the effect in the record. The second person serves a test that
// links two entries.
class Addresses : public testing_support::WriterDesk {
protected:
    void SetUp() override
    {
        WriterDesk::SetUp();
        store = com::Locadex::Library::open(file::Path::fromNative(VANTO_LOCADEX_LIBRARY));
        // One cursor over the listing is shared by the entries that the tests build.
        cursor = com::autorelease(new com::Locadex(store));
        people = std::make_unique<peopletest::People>();
        person = std::make_unique<peopletest::Person>(*people);
        other = std::make_unique<peopletest::Person>(*people);
        address = std::make_unique<fabrication::AddressEntry>(root, person->address, 0, true, cursor);
        written(*address);
    }
    void TearDown() override
    {
        // The entry goes first, as it was built over the person's address, and people goes last,
        // as both persons were built from it.
        address.reset();
        person.reset();
        other.reset();
        people.reset();
        WriterDesk::TearDown();
    }
    // The entry prepared and its fields made, as the form would.
    void written(fabrication::AddressEntry& entry)
    {
        entry.prepare(false);
        entry.line1.makeField(write);
        entry.line2.makeField(write);
        entry.suburb.makeField(write);
        entry.country.makeField(write);
        // Drops what the root took down during the preparation, so that a test meets just what it
        // causes itself.
        root.forget();
    }
    // Types the text, asks for suggestions and gives each as text|detail|value, for example "SURRY
    // HILLS|NSW 2010|2010". It acts on the record as well: a full name with a single postcode is
    // taken at once, and some tests call it just to set the suburb.
    std::vector<std::string> suggestionsFor(const char* typed)
    {
        address->suburb.text().setString(com::String(typed));
        qv::Edit::Suggestions list(address->suburb.edit());
        address->suburb.suggest(address->suburb.edit(), list);
        std::vector<std::string> out;
        for (int i = 0; i < list.count; ++i)
            out.push_back(text(list.items[i].text.text()) + "|" + text(list.items[i].detail.text()) + "|" +
                          std::to_string(list.items[i].value));
        return out;
    }
    // Sets both lines, so leaving out the second empties it and no text of an earlier call is left
    // to take part in the next check.
    void typeLines(const char* line1, const char* line2 = "")
    {
        address->line1.buffer().setString(com::String(line1));
        address->line2.buffer().setString(com::String(line2));
    }
    // The lightbox's body as lines.
    Lines body(fabrication::AddressLightbox& box)
    {
        com::Retained<qv::Document> page = qv::Document::create();
        fabrication::PageWriter writer(page);
        box.writeBody(writer);
        // The writer is closed before the document is read back as lines.
        writer.write()->close();
        return shelltest::textLines(page);
    }
    void overseas()
    {
        address->country.setCode(com::String("2100"));
        address->country.refresh();
        // The suburb treats its text according to the country, so it is told of the change here by
        // hand.
        address->suburb.entryChanged(&address->country, false, true);
    }

    // Members are destroyed in reverse order, so the root and the cursor, which the entry is built
    // with, outlive it.
    ValueReportingRoot root;
    com::Retained<com::Locadex::Store> store;
    com::Retained<com::Locadex> cursor;
    std::unique_ptr<peopletest::People> people;
    std::unique_ptr<peopletest::Person> person;
    std::unique_ptr<peopletest::Person> other;
    std::unique_ptr<fabrication::AddressEntry> address;
};

TEST_F(Addresses, PostcodeDigitsSuggestTheirSuburbs)
{
    const std::vector<std::string> thirty = suggestionsFor("30");
    // An ASSERT, because the first element is read next and must exist.
    ASSERT_EQ(thirty.size(), 10u);
    EXPECT_EQ(thirty[0], "MELBOURNE|VIC 3000|3000");
    for (const std::string& row : thirty)
        EXPECT_NE(row.find("|VIC 30"), std::string::npos) << row;
    // A postcode the listing lacks, typed in full, suggests nothing; nor does a digit then a letter.
    EXPECT_TRUE(suggestionsFor("3007").empty());
    EXPECT_TRUE(suggestionsFor("3A").empty());
}

TEST_F(Addresses, ANameWithOnePostcodeIsTakenAndOneWithSeveralNeedsItsPostcode)
{
    // Typed in full, the only suggestion is taken at once.
    const std::vector<std::string> surry = suggestionsFor("SURRY HILLS");
    // The list has one row, and the checks below show that asking for it already stored suburb,
    // postcode and state, with no call to suggestionTaken.
    ASSERT_EQ(surry.size(), 1u);
    EXPECT_EQ(surry[0], "SURRY HILLS|NSW 2010|2010");
    EXPECT_EQ(text(person->address.suburb.displayText()), "SURRY HILLS");
    EXPECT_EQ(text(person->address.postcode.displayText()), "2010");
    EXPECT_STREQ(person->address.state.get().code(), "NSW");
    EXPECT_EQ(text(address->suburb.text().message()), "NSW 2010");

    // Typing again drops the stored suburb.
    address->suburb.text().setString(com::String("PARKVILLE"));
    // The message and the stored parts must go together, or a new name would keep the state and
    // postcode of the old one.
    EXPECT_TRUE(person->address.suburb.isNull());
    EXPECT_TRUE(person->address.postcode.isNull());
    EXPECT_EQ(text(address->suburb.text().message()), "");

    // A name with several postcodes: " ..." among the names, and the postcodes once it is the only one.
    address->suburb.text().setString(com::String("PARKVIL"));
    qv::Edit::Suggestions list(address->suburb.edit());
    address->suburb.suggest(address->suburb.edit(), list);
    bool several = false;
    // Either form will do: the name with " ..." for its several postcodes, or a row that already
    // carries one postcode as its value.
    for (int i = 0; i < list.count; ++i)
        several = several ||
            (text(list.items[i].text.text()) == "PARKVILLE" &&
             (text(list.items[i].detail.text()) == " ..." || list.items[i].value != 0));
    EXPECT_TRUE(several);
    address->suburb.text().setString(com::String("PARKVILLE"));
    // Zero means that no postcode was picked. PARKVILLE has two, so the name alone does not
    // resolve, and validate refuses it with a message.
    EXPECT_FALSE(address->suburb.resolve(0));
    EXPECT_FALSE(address->suburb.validate(false));
    EXPECT_EQ(root.lastMessage(), "Invalid Suburb!");
    // Starts empty, so the two rows counted below were put there by suggestionTaken itself.
    qv::Edit::Suggestions taken(address->suburb.edit());
    // Taking the name with value 0 stores no postcode but fills the list with the choices. Taking
    // one of them then passes its postcode as the value, here 3052.
    address->suburb.suggestionTaken(address->suburb.edit(), taken, 0, nullptr);
    ASSERT_EQ(taken.count, 2);
    EXPECT_EQ(text(taken.items[1].detail.text()), "VIC 3052");
    address->suburb.suggestionTaken(address->suburb.edit(), taken, 3052, nullptr);
    EXPECT_EQ(text(person->address.postcode.displayText()), "3052");
    EXPECT_EQ(text(address->suburb.text().message()), "VIC 3052");
    EXPECT_TRUE(address->suburb.validate(false));  // the stored postcode is the one asked for
}

TEST_F(Addresses, OverseasAddressesGetTheirStateAndPostcode)
{
    typeLines("12 Baker Street");
    overseas();
    EXPECT_FALSE(address->country.isAustralian());
    EXPECT_EQ(text(address->suburb.text().message()), "OVERSEAS");
    // The suburb's edit loses its button overseas.
    EXPECT_FALSE(address->suburb.edit()->button());
    // Overseas a suburb is stored as typed: LONDON passes without being picked from suggestions,
    // and validating sets the postcode to "OSPC".
    address->suburb.text().setString(com::String("LONDON"));
    EXPECT_EQ(text(person->address.suburb.displayText()), "LONDON");
    EXPECT_TRUE(address->suburb.validate(false));
    EXPECT_EQ(text(person->address.postcode.displayText()), "OSPC");
    // Stored, whatever the suburb held: state 99 and "OSPC"; no AVETMISS check is needed.
    person->address.postcode.set(com::String("2010"));
    EXPECT_TRUE(address->check());
    // The postcode was put back to 2010 above, so finding "OSPC" afterwards proves that store()
    // writes it anew instead of relying on validate.
    address->store();
    EXPECT_EQ(person->address.state.get().value(), 99);
    EXPECT_EQ(text(person->address.postcode.displayText()), "OSPC");
    EXPECT_EQ(text(person->address.country.code()), "2100");
}

// The country follows street line 1 ("null if"): without a street it is stored null, with one as
// the chosen code.
TEST_F(Addresses, TheCountryIsStoredNullWithoutAStreet)
{
    // The street is set in the record and not typed, which shows that storeField goes by the
    // stored value.
    person->address.street1.setNull();
    address->country.setCode(com::String("2100"));
    address->country.storeField();
    EXPECT_TRUE(person->address.country.isNull());
    person->address.street1.set("1 Main Street");
    address->country.storeField();
    EXPECT_EQ(text(person->address.country.code()), "2100");
}

TEST_F(Addresses, OtherThenCancelKeepsTheCountry)
{
    overseas();
    // "Other..." is an item of the menu, not a country, so selecting it must leave the code at
    // 2100 until the picker answers.
    ASSERT_TRUE(address->country.options().selectByValue(fabrication::CountryEntry::Other));
    EXPECT_EQ(address->country.code(), com::String("2100"));
    bool accepted = false;
    // An empty classification plays the cancelled picker. The menu must then go back from
    // "Other..." to the country it showed before.
    address->country.chosen(nullptr, var::Classification::create(), accepted);  // the picker cancelled
    EXPECT_EQ(text(address->country.code()), "2100");
    EXPECT_EQ(text(person->address.country.code()), "2100");
    // The star marks the selected item.
    EXPECT_EQ(itemsOf(address->country.options()),
              (std::vector<std::string>{"Other...", "Australia", "*United Kingdom"}));
    // The picker's answer has a code and no text; the entry recognises Australia by 1102 alone.
    address->country.chosen(nullptr, var::Classification::create(com::String("1102"), com::String()), accepted);
    EXPECT_EQ(text(address->country.code()), "1102");
    EXPECT_TRUE(address->country.isAustralian());

    // A stored code the classification lacks shows "Error"; a menu left blank is refused.
    person->address.country.set(com::String("9998"));
    address->country.refresh();
    EXPECT_EQ(itemsOf(address->country.options()), (std::vector<std::string>{"Other...", "Australia", "*Error"}));
    address->country.options().selectNothing();
    EXPECT_FALSE(address->country.validate(false));
    // Searched for as a part, since the message may carry the field's caption in front.
    EXPECT_NE(root.lastMessage().find("cannot be left blank!"), std::string::npos) << root.lastMessage();
}

TEST_F(Addresses, TypingClearsThePassedCheckAndLinkedEntriesFollow)
{
    // The second entry stands over the other person's address but shares the root and the cursor.
    fabrication::AddressEntry postal(root, other->address, 1, true, cursor);
    written(postal);
    address->linkTo(&postal);
    typeLines("12 SMITH ST");
    EXPECT_EQ(text(postal.line1.text()), "12 SMITH ST");
    address->suburb.text().setString(com::String("SURRY HILLS"));
    qv::Edit::Suggestions list(address->suburb.edit());
    // Asking for suggestions takes the single match, and the linked entry must store it in its own
    // record too.
    address->suburb.suggest(address->suburb.edit(), list);
    EXPECT_EQ(text(other->address.suburb.displayText()), "SURRY HILLS");
    // The check runs on one entry, yet the passed mark appears on both, and the typing below takes
    // it from both.
    EXPECT_TRUE(address->check());
    EXPECT_TRUE(address->passedCheck());
    EXPECT_TRUE(postal.passedCheck());
    address->line1.buffer().setString(com::String("14 SMITH ST"));
    EXPECT_FALSE(address->passedCheck());
    EXPECT_FALSE(postal.passedCheck());
    EXPECT_EQ(text(postal.line1.text()), "14 SMITH ST");
    // The linked entry is a local that dies at the end of this test, before the fixture's own, so
    // the link is undone while both exist.
    address->unlink();

    // An empty line 1 is a valid empty address, where line 1 may be empty, and takes the rest with it.
    person->address.street1.typedModel()->setNullable(true);
    address->setPassedCheck(true);
    address->line2.buffer().setString(com::String("REAR"));
    EXPECT_FALSE(address->passedCheck());
    typeLines("", "REAR");
    EXPECT_TRUE(address->check());
    EXPECT_EQ(text(address->line2.text()), "");
    EXPECT_EQ(text(address->suburb.text().text()), "");
    EXPECT_FALSE(address->line2.field()->isEnabled());
}

TEST_F(Addresses, TheFormShowsThePartsAndTheTranslationLink)
{
    // SetUp has already made the fields; they are let go because the form makes its own.
    address->releaseFields();
    fabrication::PageWriter page(document);
    {
        // The inner scope ends the form while the page's writer is still open.
        fabrication::FormWriter form(page, false);
        address->writeForm(form);
    }
    page.write()->close();
    const Lines shown = shelltest::textLines(document);
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown.back().find("Address*:|"), std::string::npos) << shown.back();
    EXPECT_NE(shown.back().find("[AVETMISS release 7.0]"), std::string::npos) << shown.back();
    // With line 1 empty the other parts wait for it.
    EXPECT_TRUE(address->line1.field()->isEnabled());
    EXPECT_FALSE(address->line2.field()->isEnabled());
    EXPECT_FALSE(address->suburb.field()->isEnabled());
    EXPECT_FALSE(address->country.field()->isEnabled());
    // Typing alone enables the parts that wait; the form is not written again.
    address->line1.buffer().setString(com::String("1 SMITH ST"));
    EXPECT_TRUE(address->suburb.field()->isEnabled());
    address->setEnabled(false);
    EXPECT_FALSE(address->line1.field()->isEnabled());
    EXPECT_FALSE(address->suburb.field()->isEnabled());
}

TEST_F(Addresses, TheLightboxOfAValidAddress)
{
    typeLines("12 SMITH ST");
    auto* box = fabrication::AddressLightbox::create(*address);
    EXPECT_TRUE(box->check());
    const Lines shown = body(*box);
    // The body is compared whole, so a changed caption, order or link shows here. The line splits
    // into number 12 and street SMITH ST, while building and flat stay empty.
    EXPECT_EQ(shown,
              (Lines{"Address", "The following address:", "Line 1:|12 SMITH ST|Line 2:||Suburb:|  ",
                     "has been tranlated into AVETMISS release 7.0 format:",
                     "Building:||Flat:||Number:|12|Street:|SMITH ST", "[Continue Editing]"}));
}

TEST_F(Addresses, OneWarningCanBeIgnoredOrFixed)
{
    typeLines("12 SMITH STREE");
    // Called for its effect: it stores the suburb, so the misspelt street type is the one thing
    // left to warn about.
    suggestionsFor("SURRY HILLS");
    auto* box = fabrication::AddressLightbox::create(*address);
    EXPECT_FALSE(box->check());
    const Lines shown = body(*box);
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown[1], "The following warning:");
    EXPECT_EQ(shown[2], "Spelling mistake in street type STREE should be STREET [Fix]");
    EXPECT_EQ(shown[3], "was encounted whilst the following address:");
    // Counted from the end, as the number of address lines in between is not what is tested here.
    EXPECT_EQ(shown[shown.size() - 2], "[Continue Editing]");
    EXPECT_EQ(shown.back(), "[Ignore Warning]");
    // Ignoring marks the address as passed, and the check that follows accepts the very text that
    // had just failed.
    box->ignoreWarnings();
    EXPECT_TRUE(address->passedCheck());
    EXPECT_TRUE(address->check());

    // "Fix" rewrites the end of line 2 when it holds text, else of line 1.
    typeLines("UNIT 5", "12 Smith rad");
    auto* second = fabrication::AddressLightbox::create(*address);
    EXPECT_FALSE(second->check());
    // The lines are not looked at; the box is written before its correction is used, as it would
    // be on a page.
    body(*second);
    // The correction brings its own leading space and replaces the last word with the space before
    // it: "12 Smith rad" loses " rad" and gains " Road".
    EXPECT_EQ(text(second->correction()), " Road");
    second->fix();
    EXPECT_EQ(text(address->line2.text()), "12 Smith Road");
    EXPECT_EQ(text(address->line1.text()), "UNIT 5");
    EXPECT_TRUE(address->passedCheck());
    typeLines("12 smith stree");
    auto* third = fabrication::AddressLightbox::create(*address);
    EXPECT_FALSE(third->check());
    body(*third);
    third->fix();
    EXPECT_EQ(text(address->line1.text()), "12 smith Street");
}

// With errors present the warning cannot be waved through: the last line is [Continue Editing],
// and no [Ignore Warning] comes after it.
TEST_F(Addresses, TwoErrorsAndAWarning)
{
    typeLines("UNIT 12345678901234567890123456 1234567890123456 SMITH STREE");
    auto* box = fabrication::AddressLightbox::create(*address);
    EXPECT_FALSE(box->check());
    const Lines shown = body(*box);
    // The heading stands at 1, the two errors at 2 and 3, "and warning:" at 4, the warning at 5
    // and the address's heading at 6, hence at least seven lines.
    ASSERT_GE(shown.size(), 7u);
    EXPECT_EQ(shown[1], "The following errors:");
    EXPECT_EQ(shown[4], "and warning:");
    EXPECT_EQ(shown[6], "where encounted whilst the following address:");
    EXPECT_EQ(shown.back(), "[Continue Editing]");
}

}  // namespace
