// The text entries in headless documents: typing through their fields, the change reports while
// typing, validation by the string field's type (cross-checked with python3-stdnum for the
// business and tax numbers), storing, the password field, the memo and the option menu of texts.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "EntriesTestSupport.h"
#include "OutsideTool.h"
#include "ShellPageSupport.h"
#include "entries/TextEntries.h"
#include "records/LongValues.h"
#include "schema/FrameworkType.h"
#include "toolkit/qvMemo.h"
#include "toolkit/qvOptionValue.h"
#include "toolkit/qvSect.h"

namespace text_entries_test {

using entriestest::text;
using Words = std::vector<std::string>;
namespace type = framework::frameworkType;

// Builds a string column in one call, so that Schema's member initialisers can state a column's
// shape, nullability, title and length on one line. The table owns nothing new here beyond what
// addField puts in it; the returned pointer is what the record and the tests use to reach the
// column.
framework::ModelOfTableString* stringField(framework::ModelOfTable* table, const char* name, const char* title,
                                           framework::FrameworkType const* shape, bool nullable, int length = 0)
{
    auto* field = schematest::addField<framework::ModelOfTableString>(table, name, shape);
    // A length of 0 means that the caller gave none, and the field then keeps the length addField
    // left it with. The postcode, year, email and number columns rely on that, while name asks for
    // 20 and url for 60.
    if (length > 0)
        field->setLength(length);
    field->setNullable(nullable);
    field->setTitle(title);
    return field;
}

// A person with a text of every string type the entries check.
struct Schema {
    // Declaration order matters in this struct: the initialisers run from top to bottom, so the
    // framework exists before the table is made, and the table before stringField and memoField
    // add columns to it. Moving person below a column would pass those helpers an unset pointer.
    schematest::CurrentFramework framework;
    framework::ModelOfTable* person = schematest::makeTable("Person", false);
    framework::ModelOfTableString* name = stringField(person, "name", "Name", &type::string, false, 20);
    framework::ModelOfTableString* note = stringField(person, "note", "Note", &type::string, true, 20);
    framework::ModelOfTableString* postcode = stringField(person, "postcode", "Postcode", &type::postcode, true);
    framework::ModelOfTableString* year = stringField(person, "year", "Year", &type::year, true);
    framework::ModelOfTableString* usi = stringField(person, "usi", "USI", &type::USI, true);
    framework::ModelOfTableString* email = stringField(person, "email", "Email", &type::email, true);
    framework::ModelOfTableString* phone = stringField(person, "phone", "Phone", &type::phone, true);
    framework::ModelOfTableString* abn = stringField(person, "abn", "ABN", &type::ABN, true);
    framework::ModelOfTableString* acn = stringField(person, "acn", "ACN", &type::ACN, true);
    framework::ModelOfTableString* tfn = stringField(person, "tfn", "TFN", &type::TFN, true);
    framework::ModelOfTableString* url = stringField(person, "url", "Web Site", &type::URL, true, 60);
    framework::ModelOfTableString* suburb = stringField(person, "suburb", "Suburb", &type::suburb, true, 30);
    framework::ModelOfTableString* code = stringField(person, "code", "Code", &type::identifier, true, 10);
    framework::ModelOfTableMemo* remarks = memoField(person, "remarks", "Remarks", false);
    framework::ModelOfTableMemo* history = memoField(person, "history", "History", true);

    // Set on year alone. The "@" and "19@" rows of the typing test run with this flag on, and
    // expect both texts to validate as "@@@@".
    Schema() { year->setNotSpecified(true); }

    static framework::ModelOfTableMemo* memoField(framework::ModelOfTable* table, const char* name, const char* title,
                                                  bool nullable)
    {
        auto* field = schematest::addField<framework::ModelOfTableMemo>(table, name);
        field->setNullable(nullable);
        field->setTitle(title);
        return field;
    }
};

// A record over the Schema's table, with one value object for each column. It keeps the models by
// reference to the Schema's columns, so the Schema has to be built first and must outlive it. A
// new column needs a member here, its initialiser, and an entry in textValue if a table of cases
// is to name it.
struct Person : fabrication::Record {
    explicit Person(Schema& s)
        : Record(s.person), name(*this, s.name), note(*this, s.note), postcode(*this, s.postcode), year(*this, s.year),
          usi(*this, s.usi), email(*this, s.email), phone(*this, s.phone), abn(*this, s.abn), acn(*this, s.acn),
          tfn(*this, s.tfn), url(*this, s.url), suburb(*this, s.suburb), code(*this, s.code), remarks(*this, s.remarks),
          history(*this, s.history)
    {}
    fabrication::StringValue name, note, postcode, year, usi, email, phone, abn, acn, tfn, url, suburb, code;
    fabrication::MemoValue remarks, history;

    // Finds a value by its column name, so that a row of cases, or a line printed by the Python
    // script, can choose its field with a string. The list leaves out note and suburb, for which
    // the answer is null, as for an unknown name; callers assert on that before they use the
    // result.
    fabrication::StringValue* textValue(const std::string& field)
    {
        using Member = fabrication::StringValue Person::*;
        const std::pair<const char*, Member> members[] = {
            {"name", &Person::name},   {"postcode", &Person::postcode}, {"year", &Person::year}, {"usi", &Person::usi},
            {"email", &Person::email}, {"phone", &Person::phone},       {"abn", &Person::abn},   {"acn", &Person::acn},
            {"tfn", &Person::tfn},     {"url", &Person::url},           {"code", &Person::code}};
        for (const auto& [named, member] : members)
            if (field == named)
                return &(this->*member);
        return nullptr;
    }
};

class TextEntries : public testing_support::WriterDesk {
protected:
    void TearDown() override
    {
        // Tests that never call show() leave the window null, and one already destroyed has handle
        // 0, so both are checked before destroy(). The reference is dropped before the base class
        // tears down its own state.
        if (window && window->handle() != 0)
            window->destroy();
        window.clear();
        WriterDesk::TearDown();
    }

    // The entry's edit, made in the document.
    static qv::Edit* editOf(fabrication::ValueEntry& entry)
    {
        auto* edit = dynamic_cast<qv::Edit*>(entry.field());
        EXPECT_NE(edit, nullptr);
        return edit;
    }
    // Writes the entry's field into the fixture's document and hands back its edit. The tests
    // prepare the entry first, since the edit comes up showing the text that prepare loaded.
    qv::Edit* make(fabrication::ValueEntry& entry)
    {
        entry.makeField(write);
        return editOf(entry);
    }
    // Sends the text one character at a time, as a keyboard would, so that the field's filter and
    // the change reports run for each character. Inside the fixture this name hides the namespace
    // alias "type", which Schema uses for the string types.
    static void type(qv::Edit* edit, const std::string& characters)
    {
        for (char c : characters)
            edit->character(c);
    }
    // The document shown and painted in a headless window.
    void show()
    {
        // The document is attached before the window is shown, then laid out again, and pump()
        // lets the pending painting happen. Several tests end with this call so that their fields
        // are drawn as well as typed in.
        window = testing_support::openDocumentWindow(600, 300);
        window->documentManager()->setDocument(document);
        window->show();
        window->documentManager()->relayout();
        pump();
    }

    // The person is built from the schema, so the schema stands above it; members are destroyed in
    // reverse order, which drops the person before the columns it refers to. Entries are locals of
    // the tests and so are gone before the root and the person.
    Schema schema;
    Person person{schema};
    entriestest::ReportingRoot root;
    com::Retained<testing_support::DocumentWindow> window;
};

// What typing and validating a text does in a StringEntry of each type: the buffer after typing,
// the answer, the buffer after validation and the message shown.
struct Case {
    // The column's name as textValue knows it.
    const char* field;
    const char* typed;
    const char* buffer;
    bool valid;
    const char* checked;
    // An empty string means that no message at all is expected, not an empty message.
    const char* message;
};

TEST_F(TextEntries, StringEntryChecksByTheFieldsType)
{
    // Two stages are told apart here. Typing filters: "3a0-00" leaves "3000" in the buffer, and
    // the email loses its spaces. Validation then normalises: the phone "0412-345-678" keeps its
    // hyphens while typed and becomes "0412 345 678". The year rows pin both ends of the range,
    // with 1900 and 2090 taken and 1899 and 2091 refused. A refused text stays in the buffer as
    // typed.
    const Case cases[] = {
        {"postcode", "12", "12", false, "12", "Postcode must be four digits long!"},
        {"postcode", "3a0-00", "3000", true, "3000", ""},
        {"year", "99", "99", false, "99", "Year must be four digits long!"},
        {"year", "1899", "1899", false, "1899", "Year must be between 1900 and 2090!"},
        {"year", "2091", "2091", false, "2091", "Year must be between 1900 and 2090!"},
        {"year", "1900", "1900", true, "1900", ""},
        {"year", "20x90", "2090", true, "2090", ""},
        {"year", "@", "@", true, "@@@@", ""},
        {"year", "19@", "19@", true, "@@@@", ""},
        // Lower case arrives upper; 0, 1, I and O never enter.
        {"usi", "ab01IOcd9", "ABCD9", false, "ABCD9", "USI must contain 10 digits and letters\n - It holds 5"},
        {"email", "fred@example.com", "fred@example.com", true, "fred@example.com", ""},
        {"email", "fred at example", "fredatexample", false, "fredatexample", "Invalid email address!"},
        {"phone", "0398765432", "0398765432", true, "(03) 9876 5432", ""},
        {"phone", "0412-345-678", "0412-345-678", true, "0412 345 678", ""},
        {"abn", "53004085616", "53004085616", true, "53 004 085 616", ""},
        {"abn", "5300408561", "5300408561", false, "5300408561", "ABN must contain 11 digits"},
        // Any text of a URL field is taken, trimmed like a plain one.
        {"url", " https://example.com/a b ", " https://example.com/a b ", true, "https://example.com/a b", ""},
        {"name", "  Smith  ", "  Smith  ", true, "Smith", ""},
        {"code", "X1", "X1", false, "X1", "Unknown string sub-type\n - Type: Identifier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.typed + "'");
        // A new record for each row, so its value starts out null; the last check of the loop,
        // that validation did not write to the value, depends on that.
        Person fresh(schema);
        fabrication::StringValue* value = fresh.textValue(c.field);
        ASSERT_NE(value, nullptr);
        fabrication::StringEntry entry(root, *value);
        entry.prepare(true);
        qv::Edit* edit = make(entry);
        type(edit, c.typed);
        EXPECT_EQ(text(entry.text()), c.buffer);
        // The root is shared by the whole loop, so messages from an earlier row would otherwise be
        // counted against this one.
        root.messages.clear();
        EXPECT_EQ(entry.validate(false), c.valid);
        EXPECT_EQ(text(entry.text()), c.checked);
        // The entry's text and the edit's own text are compared separately, because a normalised
        // form has to reach the visible field too.
        EXPECT_EQ(text(edit->text().text()), c.checked);
        EXPECT_EQ(root.messages, c.message[0] != 0 ? Words{c.message} : Words{});
        // Validation leaves the value alone.
        EXPECT_TRUE(value->isNull());
    }
}

TEST_F(TextEntries, InternalFailuresOfTheSuburbTypeAreShownAsAttention)
{
    fabrication::StringEntry entry(root, person.suburb);
    entry.prepare(false);
    type(make(entry), "Geelong");
    EXPECT_FALSE(entry.validate(true));
    ASSERT_EQ(root.messages.size(), 1u);
    // Only the start of the message is compared, since a source file's path follows it. With a
    // start position of 0, rfind can match nowhere but at the beginning, so a result of 0 means
    // "starts with".
    EXPECT_EQ(root.messages[0].rfind("Should not get here!\n - File: ", 0), 0u) << root.messages[0];
}

// ABN, ACN and TFN, valid and with one digit changed, laid out in several ways: the entry agrees
// with python3-stdnum on validity, shows its grouped form and stores it.
const char* const StdnumScript = R"PY(
import random
from stdnum.au import abn, acn, tfn

rng = random.Random(20261217)

def digits(n):
    return ''.join(rng.choice('0123456789') for _ in range(n))

def changed(number):
    i = rng.randrange(len(number))
    return number[:i] + rng.choice([d for d in '0123456789' if d != number[i]]) + number[i + 1:]

def laid(number):
    kind = rng.randrange(3)
    if kind == 0:
        return number
    if kind == 1:
        return '-'.join(number[i:i + 3] for i in range(0, len(number), 3))
    return ' ' + number[:2] + ' ' + number[2:] + ' '

def emit(kind, number, module):
    valid = module.is_valid(number)
    print('%s|%s|%d|%s' % (kind, laid(number), 1 if valid else 0, module.format(number) if valid else ''))

for _ in range(12):
    suffix = digits(9)
    a = abn.calc_check_digits(suffix) + suffix
    for n in (a, changed(a)):
        emit('abn', n, abn)
    c = digits(8)
    c = c + acn.calc_check_digit(c)
    for n in (c, changed(c)):
        emit('acn', n, acn)
    t = [p + d for p in [digits(8)] for d in '0123456789' if tfn.is_valid(p + d)]
    for n in t[:1] + [changed(t[0] if t else digits(9))]:
        emit('tfn', n, tfn)
)PY";

// Each script line reads kind|typed|verdict|normal, as in "abn| 53 004085616 |1|53 004 085 616".
// The fixed seed repeats the choices from run to run. The verdict is asked of stdnum even for a
// changed number, because one changed digit may leave it valid: an ACN is checked modulo 10, so
// moving a digit of weight 8 by 5 adds 40 and goes unnoticed. Some eight-digit TFN starts have no
// valid last digit, and then only a changed random number is printed.
TEST_F(TextEntries, BusinessAndTaxNumbersAgreeWithStdnum)
{
    // Starting from -1 makes a run that never sets the status count as failed. The script's output
    // is shown with the failure, which is where a missing Python module would be reported.
    int status = -1;
    const std::string out = testing_support::runPython(StdnumScript, &status);
    ASSERT_EQ(status, 0) << out;
    std::istringstream lines(out);
    std::string line;
    int valid = 0, invalid = 0;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string kind, typed, verdict, normal;
        std::getline(fields, kind, '|');
        std::getline(fields, typed, '|');
        std::getline(fields, verdict, '|');
        // For an invalid number nothing follows the last bar, so normal stays empty; it is
        // compared only when the entry accepted the text.
        std::getline(fields, normal, '|');
        SCOPED_TRACE(kind + " '" + typed + "'");
        Person fresh(schema);
        fabrication::StringValue* value = fresh.textValue(kind);
        ASSERT_NE(value, nullptr);
        fabrication::StringEntry entry(root, *value);
        entry.prepare(true);
        type(make(entry), typed);
        const bool passed = entry.validate(false);
        EXPECT_EQ(passed, verdict == "1");
        entry.store();
        if (passed) {
            EXPECT_EQ(text(entry.text()), normal);
            EXPECT_EQ(text(value->string()), normal);
            ++valid;
        } else {
            ++invalid;
        }
    }
    // Twelve rounds each print one correct ABN and one correct ACN, so at least 24 valid numbers
    // are expected. The two bounds keep the test from passing on empty output or on numbers of one
    // kind only.
    EXPECT_GT(valid, 20);
    EXPECT_GT(invalid, 20);
}

TEST_F(TextEntries, TypingReportsTheFirstCharacterOnlyUnlessEveryChangeIsReported)
{
    // The name is required, the note may be empty.
    fabrication::StringEntry name(root, person.name);
    // The third argument turns on a report for every change; the name entry above goes without it
    // and reports only when its state changes.
    fabrication::StringEntry note(root, person.note, true);
    root.prepare(true);
    EXPECT_TRUE(root.pairs.empty()) << "prepare reports nothing";
    // Before any typing, an empty required text already counts as not valid, while an empty
    // nullable one counts as valid.
    EXPECT_TRUE(name.lastEmpty());
    EXPECT_FALSE(name.lastValid());
    EXPECT_TRUE(note.lastValid());

    qv::Edit* edit = make(name);
    type(edit, "Ann");
    // Three characters give one pair, since "A" moves the entry from empty to unchecked text and
    // "n", "n" change neither word.
    EXPECT_EQ(root.pairs, Words{"text unchecked"});
    EXPECT_TRUE(name.validate(true));
    EXPECT_TRUE(name.validate(true));
    // The second validate finds the entry already valid and adds no pair.
    EXPECT_EQ(root.pairs, (Words{"text unchecked", "text valid"}));
    edit->backspace();
    edit->backspace();
    edit->backspace();
    // The first backspace makes the valid text unchecked, the second ("An" to "A") changes
    // nothing, and the third empties the field. That is two new pairs for three keys.
    EXPECT_EQ(root.pairs, (Words{"text unchecked", "text valid", "text unchecked", "empty unchecked"}));
    EXPECT_FALSE(name.validate(false));
    EXPECT_EQ(root.messages, Words{"Name cannot be left blank!"});

    root.pairs.clear();
    qv::Edit* noteEdit = make(note);
    type(noteEdit, "ab");
    noteEdit->backspace();
    noteEdit->backspace();
    // The texts are "a", "ab", "a" and then empty: four changes and four pairs, repeats included.
    // The last one is valid at once because the note may be null.
    EXPECT_EQ(root.pairs, (Words{"text unchecked", "text unchecked", "text unchecked", "empty valid"}));
    // The value is set behind the entry's back, to prove that validating the empty text itself
    // writes the null, without a call to store.
    person.note.set(com::String("x"));
    EXPECT_TRUE(note.validate(false));
    EXPECT_TRUE(person.note.isNull()) << "an empty optional text validates to null";
    show();
}

TEST_F(TextEntries, PrepareRefreshAndCopyShowTheValueWithoutReporting)
{
    fabrication::StringEntry first(root, person.name);
    fabrication::StringEntry second(root, person.note);
    person.name.set(com::String("Kim"));
    root.prepare(false);
    qv::Edit* edit = make(first);
    make(second);
    EXPECT_EQ(text(edit->text().text()), "Kim");
    EXPECT_FALSE(first.lastEmpty());
    EXPECT_TRUE(first.lastValid());
    EXPECT_FALSE(edit->text().canUndo()) << "prepare loads the initial text";

    person.name.set(com::String("Lee"));
    first.refresh();
    EXPECT_EQ(text(edit->text().text()), "Lee");
    EXPECT_TRUE(edit->text().canUndo()) << "refresh is one undoable edit";
    EXPECT_TRUE(first.lastValid());
    EXPECT_TRUE(root.pairs.empty());

    second.setBlankIsNull(false);
    type(editOf(second), "typed");
    // Typing into the second entry reported to the same root, so the list is emptied to leave only
    // what copyFrom might add.
    root.pairs.clear();
    // Copying brings over the text and the blank rule but not a verdict: the first entry was valid
    // and now counts as unchecked, and no report is sent for that.
    first.copyFrom(second);
    EXPECT_EQ(text(first.text()), "typed");
    EXPECT_FALSE(first.blankIsNull());
    EXPECT_FALSE(first.lastValid());
    EXPECT_TRUE(root.pairs.empty());

    // A value that a check would refuse is shown as it is: only typing and validation check.
    person.year.set(com::String("1066"));
    fabrication::StringEntry year(root, person.year);
    year.prepare(false);
    int number = 0;
    // The year is read from the text without the 1900 to 2090 check, so 1066 comes back. The
    // answer is false when the text is no year, as with "typed" below, and when the value is null.
    EXPECT_TRUE(year.yearIfSet(number));
    EXPECT_EQ(number, 1066);
    EXPECT_FALSE(first.yearIfSet(number));
    person.year.setNull();
    year.refresh();
    EXPECT_FALSE(year.yearIfSet(number));
}

// A stored text is shown as it was stored, whatever its field lets a person type, and saved again
// as it is while nobody changes it: one its checks refuse is flagged under the field in the
// checks' words, so that the rest of its record saves, and one they take is not put in their
// normal form (an imported phone number without its brackets). A text typed is checked whole and
// normalised.
TEST_F(TextEntries, AStoredTextIsShownAsStoredAndOneItsChecksRefuseIsFlaggedAndKept)
{
    const struct {
        const char* field;
        const char* stored;
        // Null stands for a third case: a flag is expected, but only its heading is compared.
        const char* flag;  // the checks' words under the field; "" for a text they take
    } cases[] = {
        {"usi", "ABCDE12345",
         "USI can only contain the following digits and letters: 23456789ABCDEFGHJKLMNPQRSTUVWXYZ - Character 6 is "
         "\"1\": a USI leaves out 0, 1, I and O, which read alike"},
        {"usi", "bcdfghjklz",
         "USI can only contain the following digits and letters: 23456789ABCDEFGHJKLMNPQRSTUVWXYZ - Character 1 is "
         "\"b\": the letters of a USI are capitals"},
        {"usi", "BCDFGHJKLZ", ""},
        {"email", "fred smith@example.com", "Invalid email address!"},
        {"phone", "0412 345 678 ext 2", nullptr},
        {"phone", "03 9111 1111", ""},
        {"phone", " 0412345678", ""},
        {"postcode", "30a0", "Postcode can only contain digits!"},
        {"year", "19x9", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.stored + "'");
        Person stored(schema);
        fabrication::StringValue* value = stored.textValue(c.field);
        ASSERT_NE(value, nullptr);
        value->set(com::String(c.stored));
        fabrication::StringEntry entry(root, *value);
        entry.prepare(false);
        // A page of its own for each row, so that the lines read back below belong to this row's
        // field alone.
        com::Retained<qv::Document> page = qv::Document::create();
        com::Retained<qv::Write> writer = qv::Write::create();
        writer->newPara(page, false);
        entry.makeField(writer);
        writer->close();
        EXPECT_EQ(text(entry.text()), c.stored);
        // What the document holds after the field: the flag, its lines apart.
        std::string flag;
        // The lines are joined with nothing between them, which is why the expected text is the
        // heading followed directly by the checks' words. The field's own text is not among these
        // lines: an accepted text is expected to give an empty result.
        for (const std::string& line : shelltest::textLines(page))
            flag += line;
        const std::string heading = "The stored " + text(value->model()->title()) +
            " is kept as it is until it is changed, but its checks refuse it:";
        if (c.flag == nullptr)
            EXPECT_EQ(flag.rfind(heading, 0), 0u) << flag;
        else if (c.flag[0] != 0)
            EXPECT_EQ(flag, heading + c.flag);
        else
            EXPECT_EQ(flag, "");
        root.messages.clear();
        // Even the refused texts pass here without a message, because nothing was typed; checking
        // them would stop the record from being saved.
        EXPECT_TRUE(entry.validate(false));
        EXPECT_TRUE(root.messages.empty());
        entry.storeField();
        EXPECT_EQ(text(value->string()), c.stored);
    }

    // Typed, the same phone number takes its normal form.
    fabrication::StringEntry phone(root, person.phone);
    phone.prepare(false);
    type(make(phone), "03 9111 1111");
    EXPECT_TRUE(phone.validate(false));
    phone.storeField();
    EXPECT_EQ(text(person.phone.string()), "(03) 9111 1111");

    // Typed over, the text is checked whole: the USI that the entry used to make of the stored one
    // is refused.
    person.usi.set(com::String("ABCDE12345"));
    fabrication::StringEntry usi(root, person.usi);
    usi.prepare(false);
    qv::Edit* edit = make(usi);
    // From the end of "ABCDE12345" four steps left put the caret between "1" and "2", so the
    // backspace removes the "1" and leaves nine characters, the count given in the message.
    edit->text().moveToEnd(false);
    edit->text().moveLeft(false);
    edit->text().moveLeft(false);
    edit->text().moveLeft(false);
    edit->text().moveLeft(false);
    edit->text().backspace();
    EXPECT_EQ(text(usi.text()), "ABCDE2345");
    root.messages.clear();
    EXPECT_FALSE(usi.validate(false));
    EXPECT_EQ(root.messages, Words{"USI must contain 10 digits and letters\n - It holds 9"});
    // Put back as stored, it stands again.
    edit->text().undo();
    EXPECT_EQ(text(usi.text()), "ABCDE12345");
    EXPECT_TRUE(usi.validate(false));
}

// The flag drawn: the stored USI whole in its field, the checks' words under it.
TEST_F(TextEntries, TheFlagOfARefusedStoredTextUnderItsField)
{
    person.usi.set(com::String("ABCDE12345"));
    fabrication::StringEntry usi(root, person.usi);
    usi.prepare(false);
    write->text("USI ");
    make(usi);
    // The writer is closed before the window lays out and paints the document, so the flag under
    // the field is part of the picture.
    write->close();
    show();
    // The comparison answers in words, so a mismatch prints its explanation in the test's output
    // instead of a bare false.
    EXPECT_EQ(testing_support::clientMatchesGolden(window, win::Rect(), "stored-usi-flagged.png",
                                                   "Fabrication/entries/tests/data"),
              "ok\n");
}

TEST_F(TextEntries, StoringTakesTheCheckedTextOrNull)
{
    fabrication::StringEntry abn(root, person.abn);
    fabrication::StringEntry note(root, person.note);
    fabrication::StringEntry name(root, person.name);
    root.prepare(true);
    type(make(abn), "53004085616");
    make(note);
    qv::Edit* nameEdit = make(name);
    type(nameEdit, "Kim");
    // The check comes before storing because it is what puts "53004085616" into its grouped form
    // in the entry; storeAll then writes the text it finds there. Both calls reach the three
    // entries through the root they were constructed with.
    ASSERT_TRUE(root.check());
    root.storeAll();
    EXPECT_EQ(text(person.abn.string()), "53 004 085 616");
    EXPECT_TRUE(person.note.isNull());
    EXPECT_EQ(text(person.name.string()), "Kim");
    // A required text left empty without the blank rule is stored as the empty text.
    name.setBlankIsNull(false);
    for (int i = 0; i < 3; ++i)
        nameEdit->backspace();
    name.store();
    EXPECT_FALSE(person.name.isNull());
    EXPECT_EQ(text(person.name.string()), "");
}

TEST_F(TextEntries, EnterValidatesAndMovesOnOrShowsTheMessage)
{
    fabrication::StringEntry postcode(root, person.postcode);
    postcode.prepare(true);
    qv::Edit* edit = make(postcode);
    type(edit, "30");
    edit->returnPressed();
    EXPECT_EQ(root.advancedFrom, nullptr);
    EXPECT_EQ(root.messages, Words{"Postcode must be four digits long!"});
    // The refused Enter left "30" in the field with the caret after it, so these two characters
    // complete "3000".
    type(edit, "00");
    edit->returnPressed();
    // The root records the entry that Enter moved on from; it stayed null after the refused
    // attempt.
    EXPECT_EQ(root.advancedFrom, &postcode);
}

TEST_F(TextEntries, PasswordEntryMasksItsField)
{
    fabrication::PasswordEntry password(root, person.note);
    password.prepare(true);
    qv::Edit* edit = make(password);
    // The mask is checked on the entry and on its edit. It affects only what is drawn: the text
    // stored below is the plain one that was typed.
    EXPECT_TRUE(password.masked());
    EXPECT_TRUE(edit->password());
    type(edit, "s3cret");
    show();
    EXPECT_TRUE(password.validate(false));
    password.store();
    EXPECT_EQ(text(person.note.string()), "s3cret");
}

TEST_F(TextEntries, MemoEntryShowsChecksAndStoresItsText)
{
    fabrication::MemoEntry remarks(root, person.remarks);
    fabrication::MemoEntry history(root, person.history);
    person.history.storage().setString(com::String("Enrolled 2024"));
    root.prepare(false);
    // Remarks is required and still null, yet it passes, as there is no field in which a person
    // could have filled it in. Once its memo is made, the same call refuses it.
    EXPECT_TRUE(remarks.validate(false)) << "no memo made yet: nothing to check";
    remarks.makeField(write);
    history.makeField(write);
    show();
    EXPECT_EQ(text(history.memo()->text()), "Enrolled 2024");
    EXPECT_FALSE(remarks.validate(false));
    EXPECT_EQ(root.messages, Words{"Remarks cannot be left blank!"});

    history.memo()->setString(com::String());
    EXPECT_TRUE(history.validate(false));
    EXPECT_TRUE(person.history.isNull());
    remarks.memo()->setString(com::String("Two\nlines"));
    root.storeAll();
    EXPECT_EQ(text(person.remarks.displayText()), "Two\nlines");
    person.remarks.storage().setString(com::String("Changed"));
    remarks.refresh();
    EXPECT_EQ(text(remarks.memo()->text()), "Changed");

    // Stored with Windows line ends, which the memo shows without their "\r": untouched, stored
    // again as it was; typed in, as typed.
    person.remarks.storage().setString(com::String("One\r\nTwo"));
    remarks.refresh();
    EXPECT_EQ(text(remarks.memo()->text()), "One\nTwo");
    // The memo's "One\nTwo" differs from the stored "One\r\nTwo" although nobody touched it, so
    // storing cannot simply write back what the memo shows.
    root.storeAll();
    EXPECT_EQ(text(person.remarks.displayText()), "One\r\nTwo");
    remarks.memo()->setString(com::String("One\nTwo\nThree"));
    root.storeAll();
    EXPECT_EQ(text(person.remarks.displayText()), "One\nTwo\nThree");
}

TEST_F(TextEntries, StringEntryAsOptionFollowsTheSelection)
{
    fabrication::StringEntryAsOption term(root, person.name);
    // Items are numbered from 1 in the order they are added, while selection goes by an index from
    // 0: Autumn has index 0 and value 1, Spring index 1 and value 2.
    term.addOption(com::String("Autumn"));
    term.addOption(com::String("Spring"));
    person.name.set(com::String("Winter"));
    term.prepare(false);
    term.makeField(write);
    qv::OptionMenu* menu = term.menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_TRUE(term.options().isNothingSelected());
    EXPECT_EQ(text(person.name.string()), "Winter") << "a text that is no item is kept";
    EXPECT_TRUE(root.pairs.empty());

    // Choosing an item writes its text to the value at once; no store is called in this test.
    menu->value().select(1);
    EXPECT_EQ(text(person.name.string()), "Spring");
    EXPECT_EQ(menu->value().selectedValue(), 2);
    menu->value().selectNothing();
    EXPECT_TRUE(person.name.isNull());
    // Two selections, two pairs. The first word stays "text" even when nothing is selected, and
    // the second turns to unchecked because the name is required.
    EXPECT_EQ(root.pairs, (Words{"text valid", "text unchecked"}));
    EXPECT_FALSE(term.validate(false));
    EXPECT_EQ(root.messages, Words{"Name cannot be left blank!"});

    // Refreshed, the menu shows the value's item or none; the value does not follow.
    person.name.set(com::String("Autumn"));
    term.refresh();
    EXPECT_EQ(term.options().selectedIndex(), 0);
    EXPECT_TRUE(term.validate(false));
    person.name.set(com::String("Winter"));
    term.refresh();
    EXPECT_TRUE(term.options().isNothingSelected());
    EXPECT_EQ(text(person.name.string()), "Winter");
    EXPECT_EQ(root.pairs, (Words{"text valid", "text unchecked"}));

    // Clearing the items also sets the value to null, even though "Winter" was not one of them,
    // unlike refresh, which kept it.
    term.clearOptions();
    EXPECT_TRUE(person.name.isNull());
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_EQ(term.options().itemCount(), 0);
    term.addOption(com::String("Summer"));
    // A new item is not selected by itself. As item values start at 1, 0 is free to mean that
    // nothing is selected.
    EXPECT_EQ(term.options().selectedValue(), 0);
    qv::OptionItem* item = nullptr;
    ASSERT_TRUE(term.options().firstItem(item));
    EXPECT_EQ(item->value(), 1) << "numbering starts again";

    // A menu without items is made disabled.
    fabrication::StringEntryAsOption empty(root, person.note);
    empty.prepare(true);
    empty.makeField(write);
    EXPECT_FALSE(empty.menu()->isEnabled());
    EXPECT_TRUE(empty.validate(false)) << "an optional text may stay unchosen";
    show();
}

}  // namespace text_entries_test
