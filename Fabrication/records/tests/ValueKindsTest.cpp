// The value kinds in memory: their display texts, setters, comparisons, copies between values,
// and the references' rules for their display values.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "DisplayTestSupport.h"
#include "KindsTestSupport.h"
#include "io/comMemoryStream.h"
#include "reference/varReference.h"
#include "values/varVariable.h"

namespace value_kinds_test {

using namespace kindstest;

// The text of an e::Assertion's expression, or what else was thrown.
std::string assertionOf(const std::function<void()>& action)
{
    // C++ tries the handlers in the order written, so the one for assertions has to stand ahead of
    // the more general one; the other way round, a type derived from the general one would lose
    // its bare expression.
    try {
        action();
    } catch (e::Assertion& failure) {
        // A std::string must not be built from a null pointer, so an assertion without an
        // expression gets a fixed text.
        return failure.expression() ? failure.expression() : "(no expression)";
    } catch (com::Exception& failure) {
        // The prefix keeps another exception from matching an expected expression, and its trace
        // then appears in the failed comparison.
        return std::string("other: ") + failure.traceText().cString();
    }
    // An action that passes where it should have been refused yields this text, so the caller's
    // comparison fails instead of going unnoticed.
    return "(nothing thrown)";
}

// Members are built in declaration order and destroyed in reverse, so the scope is already open
// while the schema is made and closes after the schema has gone.
class ValueKindsTest : public ::testing::Test {
protected:
    com::AutoreleaseScope scope;
    Schema schema;
};

// Runs a table of setters and compares the display text after each. The rows share one sample and
// one agent, so their order matters: a row may read what an earlier one stored.
TEST_F(ValueKindsTest, DisplayTexts)
{
    Sample sample(schema);
    Agent agent(schema);
    struct Case {
        const char* what;
        // Runs in the loop below, not while the table is built, so each row sees the values as the
        // rows before it left them. An empty setter reads the value as it stands.
        std::function<void()> set;
        // A reference to the very value the setter changes; a copy made here would be taken before
        // any setter had run.
        fabrication::Value& value;
        // The texts show the stored units. Money counts cents, so 123456 reads $1,234.56 and -5
        // reads -$0.05; a percent counts hundredths, so 1250 reads 12.50%; EFTSL counts
        // billionths, so 125000000 reads 0.125000000. Null money and null percent read as zero,
        // while a null number, date, time or EFTSL reads as nothing.
        const char* expected;
    } cases[] = {
        {"null reference without a null text", [] {}, agent.person, ""},
        {"null reference with one", [] {}, agent.contact, "No contact"},
        {"reference", [&] { agent.person.storeIdentity(42); }, agent.person, "#42"},
        {"yes", [&] { sample.flag.storage().set(7); }, sample.flag, "Yes"},
        {"no", [&] { sample.flag.storage().set(0); }, sample.flag, "No"},
        {"null flag", [&] { sample.flag.setNull(); }, sample.flag, ""},
        {"display text of null", [&] { sample.shown.setNull(); }, sample.shown, "Unknown"},
        {"display text of yes", [&] { sample.shown.storage().set(1); }, sample.shown, "Shown"},
        {"display text of no", [&] { sample.shown.storage().set(0); }, sample.shown, "Hidden"},
        {"number", [&] { sample.count.storage().set(-5); }, sample.count, "-5"},
        {"null number", [&] { sample.count.setNull(); }, sample.count, ""},
        {"minimum date", [&] { sample.born.setMinimum(); }, sample.born, "01/01/1900"},
        {"null date", [&] { sample.born.setNull(); }, sample.born, ""},
        {"money", [&] { sample.fee.storage().set(123456); }, sample.fee, "$1,234.56"},
        {"negative money", [&] { sample.fee.storage().set(-5); }, sample.fee, "-$0.05"},
        {"null money", [&] { sample.fee.setNull(); }, sample.fee, "$0.00"},
        {"percent", [&] { sample.rate.storage().set(1250); }, sample.rate, "12.50%"},
        {"null percent", [&] { sample.rate.setNull(); }, sample.rate, "0.00%"},
        {"EFTSL", [&] { sample.load.storage().set(125000000); }, sample.load, "0.125000000"},
        {"full EFTSL", [&] { sample.load.storage().set(1000000000); }, sample.load, "1.000000000"},
        {"null EFTSL", [&] { sample.load.setNull(); }, sample.load, ""},
        {"not archived", [] {}, sample.archived, "No"},
        {"archived",
         [&] {
             // The rows "time" and "created" copy this storage, so they must follow this row, just
             // as "not archived" must come before it.
             odbc::Time& time = sample.archived.storage();
             com::Calendar at;
             // The day and month differ, so the expected 05/03/2019 proves that the day is shown
             // first; the single-digit parts prove the leading zeros.
             at.year = 2019, at.month = 3, at.day = 5, at.hour = 14, at.minute = 7, at.second = 9;
             time.setCalendar(at);
         },
         sample.archived, "At 05/03/2019 14:07:09"},
        {"time", [&] { sample.seen.storage().assign(sample.archived.storage()); }, sample.seen, "05/03/2019 14:07:09"},
        {"null time", [&] { sample.seen.setNull(); }, sample.seen, ""},
        {"created", [&] { sample.created.storage().assign(sample.archived.storage()); }, sample.created,
         "At 05/03/2019 14:07:09"},
        // Not saved yet: no time, rather than a zero date.
        {"created, not saved", [] {}, sample.modified, ""},
        {"text", [&] { sample.text.set("Zo\xEB"); }, sample.text, "Zo\xEB"},
    };
    for (const Case& each : cases) {
        each.set();
        // The row's name goes into the message because the line number is the same for the whole
        // table.
        EXPECT_EQ(each.expected, text(each.value.displayText())) << each.what;
    }
}

// An assign from another kind fails with the kind's own assertion and leaves the value as it was;
// a kind derived from the target's passes.
TEST_F(ValueKindsTest, AssignFromAnotherKindFails)
{
    // Targets come from one record and sources from the other, so a copy that wrongly went through
    // would show in the target's contents.
    Sample sample(schema), other(schema);
    Agent agent(schema);
    // These three contents are read again after the loop, to show that a refused assign did not
    // touch them.
    sample.text.set("kept");
    sample.count.storage().set(3);
    sample.rate.storage().set(7);
    // Differs from the 7 in the rate, so the check after the loop would notice a fee copied into
    // it.
    other.fee.storage().set(100);
    struct Case {
        fabrication::Value& target;
        const fabrication::Value& source;
        // The assertion's own source text, compared character for character. The cast gives null
        // for a value of another kind, which makes the comparison with 0 fail.
        const char* expected;
    } cases[] = {
        {sample.text, other.count, "(as=dynamic_cast<StringValue const*>(&value))!=0"},
        {sample.count, other.text, "(as=dynamic_cast<NumberValue const*>(&value))!=0"},
        {sample.flag, other.count, "(as=dynamic_cast<BooleanValue const*>(&value))!=0"},
        {sample.born, other.seen, "(as=dynamic_cast<DateValue const*>(&value))!=0"},
        {sample.fee, other.rate, "(as=dynamic_cast<MoneyValue const*>(&value))!=0"},
        {sample.rate, other.fee, "(as=dynamic_cast<PercentValue const*>(&value))!=0"},
        {sample.load, other.fee, "(as=dynamic_cast<EFTSLValue const*>(&value))!=0"},
        {sample.seen, other.born, "(as=dynamic_cast<TimeStorage const*>(&value))!=0"},
        {agent.person, other.count, "(as=dynamic_cast<ReferValue const*>(&value))!=0"},
    };
    // The lambda delays the assign until assertionOf can catch what it throws; called directly,
    // the first refusal would end the test.
    for (const Case& each : cases)
        EXPECT_EQ(each.expected, assertionOf([&] { each.target.assign(each.source); }));
    EXPECT_EQ("kept", text(sample.text.displayText()));
    EXPECT_EQ(3, sample.count.storage().value());
    EXPECT_EQ(7, sample.rate.storage().value());
    // These assigns fail even between values of the same field, and with another exception than
    // the wrong-kind assertion above.
    EXPECT_THROW(sample.created.assign(other.created), e::NotWrittenYet);
    EXPECT_THROW(sample.modified.assign(other.modified), e::NotWrittenYet);
    EXPECT_THROW(sample.count.frameworkValue(), e::NotWrittenYet);
    EXPECT_THROW(sample.archived.frameworkValue(), e::NotWrittenYet);

    // The smallest int must come through the copy as it is, neither read as null nor changed in
    // sign.
    other.count.storage().set(INT_MIN);
    sample.count.assign(other.count);
    EXPECT_EQ(INT_MIN, sample.count.storage().value());
    // A time takes any value that holds a timestamp.
    other.seen.stampNow();
    // The stamp is the current time, so the expected text is taken from the source rather than
    // written out.
    sample.seen.assign(other.seen);
    EXPECT_EQ(other.seen.displayText().cString(), text(sample.seen.displayText()));
}

// Each setter returns whether it had to cut the text to the field's length; the storage then tells
// what was kept, or that the value is null.
TEST_F(ValueKindsTest, TextSetters)
{
    Sample sample(schema);
    fabrication::StringValue& nullable = sample.text;  // 10 characters, null allowed
    fabrication::StringValue& required = sample.word;  // 10 characters, not null
    struct Case {
        const char* what;
        std::function<bool()> set;
        fabrication::StringValue& value;
        const char* expected;  // nullptr: null
        // The setter's expected answer. Fifteen letters in a field of ten keep "abcdefghij" and
        // give true; exactly ten give false. The cut comes after the change of case or layout:
        // "MARY ANNE SMITH" keeps "Mary Anne " with its blank, and the blanks put into a ten-digit
        // phone number push its last digits out.
        bool cut;
    } cases[] = {
        {"empty string", [&] { return nullable.set(""); }, nullable, "", false},
        {"empty or null", [&] { return nullable.setOrNull(""); }, nullable, nullptr, false},
        {"five too long", [&] { return nullable.set("abcdefghijKLMNO"); }, nullable, "abcdefghij", true},
        {"exactly the field", [&] { return nullable.set("abcdefghij"); }, nullable, "abcdefghij", false},
        {"capitals lowered", [&] { return nullable.setLowerIfCaps("JOHN SMITH"); }, nullable, "john smith", false},
        {"mixed kept", [&] { return nullable.setLowerIfCaps("John Smith"); }, nullable, "John Smith", false},
        {"empty lowered, nullable", [&] { return nullable.setLowerIfCaps(""); }, nullable, nullptr, false},
        {"empty lowered, required", [&] { return required.setLowerIfCaps(""); }, required, "", false},
        {"capitalised", [&] { return nullable.setCapitalisedIfCaps("MARY ANNE"); }, nullable, "Mary Anne", false},
        {"mixed not capitalised", [&] { return nullable.setCapitalisedIfCaps("McDonald"); }, nullable, "McDonald",
         false},
        {"digits", [&] { return nullable.setCapitalisedIfCaps("12345"); }, nullable, "12345", false},
        {"capitalised and cut", [&] { return nullable.setCapitalisedIfCaps("MARY ANNE SMITH"); }, nullable,
         "Mary Anne ", true},
        {"phone laid out", [&] { return required.setPhone("0412345678"); }, required, "0412 345 6", true},
        {"phone of no pattern", [&] { return required.setPhone("12"); }, required, "12", false},
        {"null buffer capitalised", [&] { return nullable.setCharsCapitalisedIfCaps(odbc::Char<5>()); }, nullable,
         nullptr, false},
    };
    for (const Case& each : cases) {
        // The setter runs here, as the macro's argument, which is evaluated once; the checks on
        // the storage below depend on it having run.
        EXPECT_EQ(each.cut, each.set()) << each.what;
        // Null and the empty string are separate results, and a null char pointer cannot be
        // compared with a std::string, so null rows take the other branch.
        if (each.expected)
            EXPECT_EQ(each.expected, text(each.value.storage().toString())) << each.what;
        else
            EXPECT_TRUE(each.value.isNull()) << each.what;
    }
    // The buffer is longer than the field, but what counts is the text in it: seven characters fit
    // in ten, so nothing is reported as cut.
    odbc::Char<20> chars;
    chars.set("ANN LEE");
    EXPECT_FALSE(nullable.setCharsLowerIfCaps(chars));
    EXPECT_EQ("ann lee", text(nullable.string()));
    // A buffer built without a text is null, and copying it makes the value null rather than
    // empty.
    EXPECT_FALSE(nullable.setChars(odbc::Char<5>()));
    EXPECT_TRUE(nullable.isNull());
    // string() gives the same empty text for null and for "", so code that must tell them apart
    // has to ask isNull().
    EXPECT_EQ("", text(nullable.string()));
}

TEST_F(ValueKindsTest, Comparisons)
{
    Sample a(schema), b(schema);
    // Text: null first, then bytes (capitals before small letters).
    a.text.setNull();
    // Empty is a real text and sorts after null; two nulls compare as equal, unlike in SQL.
    b.text.set("");
    EXPECT_LT(a.text.compare(b.text), 0);
    b.text.setNull();
    EXPECT_EQ(0, a.text.compare(b.text));
    // As bytes, "B" is 66 and "a" is 97, so "B" comes first; an order that ignored case would give
    // the opposite answer.
    a.text.set("B");
    b.text.set("a");
    EXPECT_LT(a.text.compare(b.text), 0);
    // The same pair the other way round must change the sign, as sorting with compare() requires.
    EXPECT_GT(b.text.compare(a.text), 0);

    // Dates: by day, a null date before every real one.
    a.born.setMinimum();
    b.born.setNull();
    EXPECT_TRUE(b.born.isBefore(a.born));
    EXPECT_TRUE(a.born.isAfter(b.born));
    EXPECT_GT(a.born.compare(b.born), 0);
    a.born.setNull();
    EXPECT_EQ(0, a.born.compare(b.born));
    com::Clock now;
    // One reading of the clock serves both as the stored date and as the date compared with, so
    // the test gives the same result even if midnight passes meanwhile.
    now.setNow();
    a.born.date().setClock(now);
    EXPECT_TRUE(a.born.isOnOrBeforeDate(now));
    EXPECT_FALSE(a.born.isBeforeDate(now));
    // On the same day a date is neither before nor after, whatever the time of day in the clock.
    EXPECT_FALSE(a.born.isAfterDate(now));

    // EFTSL: valid up to one full load; null reads 0.
    framework::EFTSL load = 7;
    // One billionth above a full load of 1000000000, which is the smallest value that get()
    // refuses.
    a.load.storage().set(1000000001);
    EXPECT_FALSE(a.load.get(load));
    a.load.setNull();
    EXPECT_TRUE(a.load.get(load));
    // The variable began at 7, so a 0 here shows that get() wrote it for the null value.
    EXPECT_EQ(0u, load);
}

TEST_F(ValueKindsTest, ReferenceAndItsDisplayValues)
{
    Agent agent(schema);
    Person person(schema);
    // A reference with display values takes no identity alone.
    EXPECT_EQ("Values::isEmpty()", assertionOf([&] { agent.person.setIdentity(5); }));
    // Unlike setIdentity, this takes the number without asking about display values, so the name
    // is not brought into line with it.
    agent.person.storeIdentity(5);
    EXPECT_EQ(5, agent.person.identity());

    // The one display value set with the identity, without reading the row.
    EXPECT_TRUE(agent.person.setWithText(6, agent.person.name, "Zed"));
    EXPECT_EQ(6, agent.person.identity());
    EXPECT_EQ("Zed", text(agent.person.name.string()));

    // From a saved record: identity and names; from a new one: all null.
    person.identityBuffer().set(9);
    person.name.set("Ann");
    agent.person.set(person);
    EXPECT_EQ(9, agent.person.identity());
    EXPECT_EQ("Ann", text(agent.person.name.string()));
    // Copies between two reference fields of the same record; contact then answers for identity 9,
    // both against the other reference and against the person record itself.
    agent.contact.assign(agent.person);
    EXPECT_TRUE(agent.contact.sameAs(agent.person));
    EXPECT_TRUE(agent.contact.refersTo(person));
    Person unsaved(schema);
    unsaved.name.set("Bo");
    // A record without an identity cannot be referred to. The 9 and "Ann" that contact held are
    // both cleared, and "Bo" is not taken over, so no name is left beside a null identity.
    agent.contact.set(unsaved);
    EXPECT_TRUE(agent.contact.isNull());
    EXPECT_TRUE(agent.contact.name.isNull());

    // The formula face clears the identity alone; Value::setNull the names too.
    agent.person.frameworkValue()->setNull();
    EXPECT_TRUE(agent.person.isNull());
    EXPECT_EQ("Ann", text(agent.person.name.string()));
    // Sets identity and name again, since the step before left the reference null with "Ann" still
    // in it.
    agent.person.set(person);
    agent.person.setNull();
    EXPECT_TRUE(agent.person.name.isNull());
    EXPECT_THROW(
        static_cast<framework::FrameworkValueIdentity*>(agent.person.frameworkValue())->setIdentity(3, nullptr),
        e::NotWrittenYet);

    // A source that lacks a display value.
    Sample sample(schema);
    // With an identity the record counts as saved, so set() goes on to look for the display
    // values; without one the reference would just become null, as above.
    sample.identityBuffer().set(4);
    // Written out instead of EXPECT_THROW because the trace must be read as well: it names the
    // table and the field of the display value that was not found.
    try {
        agent.person.set(sample);
        // Reached when set() returned normally; without this line the test would pass with no
        // check made.
        ADD_FAILURE() << "no failure";
    } catch (e::Assertion& failure) {
        std::string trace = failure.traceText().cString();
        EXPECT_STREQ("Refer value not found in ReferValue::set()", failure.expression());
        EXPECT_NE(std::string::npos, trace.find(" - Table: Person")) << trace;
        EXPECT_NE(std::string::npos, trace.find(" - Field: name")) << trace;
    }

    // A plain reference takes its identity alone; 0 stores null.
    struct Plain : fabrication::Record {
        // Uses the same table and field as the agent's person, but declares no display values,
        // which is what lets setIdentity pass here.
        explicit Plain(Schema& s) : Record(s.agent), person(*this, s.agentPerson) {}
        fabrication::ReferValue person;
    } plain(schema);
    bool changed = false;
    plain.person.setIdentityIfChanged(8, changed);
    EXPECT_TRUE(changed);
    // Reset by hand, so that the second call's answer is not mistaken for the first one's true.
    changed = false;
    plain.person.setIdentityIfChanged(8, changed);
    EXPECT_FALSE(changed);
    plain.person.setIdentity(0);
    EXPECT_TRUE(plain.person.isNull());
    // A null reference still gives an identity object, and that object reads 0.
    EXPECT_EQ(0, plain.person.newIdentity()->identity());
}

TEST_F(ValueKindsTest, ChoicesAndStates)
{
    Export row(schema);
    framework::ModelOfChoiceItem *active = nullptr, *closed = nullptr;
    // ASSERT rather than EXPECT, because the rest of the test compares with these pointers and
    // would mean nothing without them.
    ASSERT_TRUE(schema.status->findItemByName(active, com::Atom::intern("active")));
    ASSERT_TRUE(schema.status->findItemByName(closed, com::Atom::intern("closed")));

    // Null: no item, and "is" of no item.
    EXPECT_TRUE(row.status.is(nullptr));
    EXPECT_FALSE(row.status.is(active));
    // True through the null half of the test; once "closed" is stored, the same question is
    // answered false.
    EXPECT_TRUE(row.status.isNullOr(active));
    EXPECT_EQ("", text(row.status.displayText()));
    row.status.setItem(closed);
    EXPECT_EQ("Closed", text(row.status.displayText()));
    EXPECT_EQ("Closed", text(row.status.itemTitle()));
    EXPECT_EQ("Cl", text(row.status.abbreviation()));
    EXPECT_EQ("C", text(row.status.identifier()));
    EXPECT_EQ(2, row.status.itemNumber());
    EXPECT_FALSE(row.status.is(nullptr));
    EXPECT_TRUE(row.status.isOneOf(active, closed));
    EXPECT_FALSE(row.status.isNullOr(active));
    const framework::ModelOfChoiceItem* both[] = {active, closed};
    EXPECT_TRUE(row.status.isOneOfArray(both, 2));
    // An empty list and a null array are refused as mistakes in the call, rather than answered
    // with false.
    EXPECT_EQ("count>0", assertionOf([&] { row.status.isOneOfArray(both, 0); }));
    EXPECT_EQ("items", assertionOf([&] { row.status.isOneOfArray(nullptr, 1); }));

    // Set by title (case-sensitive), identifier and name; a miss changes nothing.
    EXPECT_FALSE(row.status.setByTitle("active"));
    // Still the item set before: the title is "Active", so "active" found nothing and the value
    // was left alone.
    EXPECT_TRUE(row.status.is(closed));
    EXPECT_TRUE(row.status.setByTitle("Active"));
    EXPECT_TRUE(row.status.is(active));
    // Moves to closed first, so that the set by name on the next line has a real change to make.
    EXPECT_TRUE(row.status.setByIdentifier("C"));
    EXPECT_TRUE(row.status.setByName(com::Atom::intern("active")));
    EXPECT_EQ(1, row.status.key());
    EXPECT_EQ(active, row.status.item());

    // An identity the list lacks stays stored and shows the list's name.
    row.status.setItemNumber(99);
    // The list's name and the stored number together. The value is not null although item() is, so
    // code using the item must test the pointer and not isNull().
    EXPECT_EQ("Status#99", text(row.status.displayText()));
    EXPECT_EQ(nullptr, row.status.item());
    EXPECT_EQ("", text(row.status.itemTitle()));
    row.status.setItemNumber(0);
    EXPECT_TRUE(row.status.isNull());

    // Copies between choice values, not from another kind.
    row.state.storage().set(3);
    // The number goes across as it is, without being matched between the two lists.
    row.status.assign(row.state);
    EXPECT_EQ(3, row.status.key());
    Sample sample(schema);
    EXPECT_EQ("(as=dynamic_cast<ChoiceValue const*>(&value))!=0",
              assertionOf([&] { row.status.assign(sample.count); }));

    // States: a state without an item makes the value null.
    row.state.set(com::State(com::State::VIC));
    EXPECT_EQ(com::State::VIC, row.state.get().value());
    EXPECT_EQ(com::State::VIC, row.state.newState()->state().value());
    com::State unknown;
    // Bypasses the check on the number, to get a state for which no item exists.
    unknown.setValueUnchecked(50);
    row.state.set(unknown);
    EXPECT_TRUE(row.state.isNull());

    // AVETMISS states: a stored number outside 1 to 9 fails on reading; setting checks first.
    EXPECT_EQ(avetmiss::AvetmissState::None, row.avetmissState.get().value());
    EXPECT_TRUE(row.avetmissState.isNullOr(avetmiss::AvetmissState(avetmiss::AvetmissState::Qld)));
    row.avetmissState.set(avetmiss::AvetmissState(avetmiss::AvetmissState::NCVER));
    com::State copied;
    // NCVER arrives in the general state type as Other.
    row.avetmissState.copyTo(copied);
    EXPECT_EQ(com::State::Other, copied.value());
    EXPECT_FALSE(row.avetmissState.isNullOr(avetmiss::AvetmissState(avetmiss::AvetmissState::Qld)));
    avetmiss::AvetmissState ten;
    // The object itself accepts 10; it is the field's set() that refuses it, and the NCVER stored
    // before stays.
    ten.setValue(10);
    EXPECT_EQ("as.isValid()", assertionOf([&] { row.avetmissState.set(ten); }));
    EXPECT_EQ(avetmiss::AvetmissState::NCVER, row.avetmissState.get().value());
    // Written straight into the storage, past the check in set(), as a number read from a table
    // might be; the failure then comes from get().
    row.avetmissState.storage().set(10);
    try {
        row.avetmissState.get();
        ADD_FAILURE() << "no failure";
    } catch (e::Failure& failure) {
        EXPECT_NE(std::string::npos, std::string(failure.traceText().cString()).find("Invalid <AvetmissState> #10"));
    }
    row.avetmissState.set(avetmiss::AvetmissState());
    EXPECT_TRUE(row.avetmissState.isNull());

    // Systems and releases: invalid numbers refused, a null value is no system and no release.
    EXPECT_FALSE(row.system.get().isValid());
    EXPECT_FALSE(row.release.is(avetmiss::AvetmissRelease(1)));
    row.system.set(avetmiss::AvetmissSystem(3));
    // Both numbers are refused by set() although the system object accepts them, and the 3 stored
    // before the loop must survive.
    for (int number : {15, 0}) {
        avetmiss::AvetmissSystem system;
        system.setIdentity(number);
        EXPECT_EQ("as.isValid()", assertionOf([&] { row.system.set(system); })) << number;
    }
    EXPECT_TRUE(row.system.is(avetmiss::AvetmissSystem(3)));
    EXPECT_EQ(3, row.system.get().identity());
    avetmiss::AvetmissRelease four;
    four.setIdentity(4);
    EXPECT_EQ("as.isValid()", assertionOf([&] { row.release.set(four); }));
    row.release.set(avetmiss::AvetmissRelease(2));
    EXPECT_TRUE(row.release.is(avetmiss::AvetmissRelease(2)));
}

TEST_F(ValueKindsTest, MemoAndBinaryInMemory)
{
    Export row(schema), other(schema);
    EXPECT_EQ("", text(row.notes.displayText()));
    // An empty memo is a stored text and not null, even though both display as nothing.
    row.notes.storage().set("");
    EXPECT_FALSE(row.notes.isNull());
    other.notes.storage().set("kept");
    row.notes.assign(other.notes);
    EXPECT_EQ("kept", text(row.notes.displayText()));
    EXPECT_EQ("(as=dynamic_cast<MemoValue const*>(&value))!=0", assertionOf([&] { row.notes.assign(row.status); }));
    EXPECT_THROW(row.document.assign(other.document), e::NotWrittenYet);
    EXPECT_THROW(row.notes.frameworkValue(), e::NotWrittenYet);

    // A stream of known size travels with its length at execution: -100 minus the size.
    com::MemoryStream* ten = com::MemoryStream::create(10);
    std::int32_t written = 0;
    // Writing leaves the stream at position 10. The position of 0 checked below shows that set()
    // rewinds it, so that sending starts at the first byte.
    ten->write("0123456789", 10, written);
    row.document.set(ten);
    // For a stream of ten bytes: -100 - 10 = -110, the form in which ODBC takes a length for data
    // sent at execution.
    EXPECT_EQ(-110, row.document.storage().indicator());
    EXPECT_EQ(0, ten->position());
    EXPECT_EQ("Binary", text(row.document.displayText()));
    row.document.set(nullptr);
    EXPECT_TRUE(row.document.isNull());
    // Going from a stream to null is a change too.
    EXPECT_TRUE(row.document.isChanged());
}

// Into a display: the display text as plain text (nothing for an empty one), and an identifier
// before a name in bold.
class ValueKindsWriteTest : public ::testing::Test {
protected:
    com::AutoreleaseScope scope;
    Schema schema;
};

TEST_F(ValueKindsWriteTest, WritesTheDisplayText)
{
    Agent agent(schema);
    Person person(schema);
    // Collects what is written into one string, so the order of the calls and any stray blank show
    // up in the comparison.
    recordtest::RecordingDisplay display;
    agent.person.storeIdentity(42);
    agent.person.write(display);
    agent.contact.name.writeShort(display);  // null: nothing
    person.code.set("P7");
    fabrication::ReferValue::writeIdentifierPrefix(display, person.code);
    person.name.set("Ann");
    person.name.write(display);
    person.code.set("");
    // An empty code adds neither the marks nor the blank after them. The parts are "#42", nothing,
    // "*P7* ", "Ann" and nothing, which join to "#42*P7* Ann".
    fabrication::ReferValue::writeIdentifierPrefix(display, person.code);
    EXPECT_EQ("#42*P7* Ann", display.shown);

    // A choice's short form is its item's abbreviation; an unknown item shows as in full.
    Export row(schema);
    row.status.setItemNumber(2);
    EXPECT_EQ("Cl", recordtest::displayedShort(row.status));
    row.status.setItemNumber(7);
    EXPECT_EQ("Status#7", recordtest::displayedShort(row.status));
}

}  // namespace value_kinds_test
