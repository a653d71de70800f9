// Typed values: copies between kinds, comparisons, and the refusals of the read-only kinds, over
// variables, constants and the test holders of the kinds this layer does not hold.
#include "schema/FrameworkValue.h"

#include <gtest/gtest.h>

#include <climits>

#include "FormulaTestSupport.h"
#include "formula/FrameworkConstant.h"
#include "formula/FrameworkVariable.h"
#include "schema/ModelOfTable.h"

namespace framework_value_test {

using namespace framework;
using namespace formulatest;
namespace type = framework::frameworkType;

// Creates a variable for a model titled "v" and hands back its value cast to Kind.
// FrameworkVariable::create picks the class from the model's type, so Kind and type must agree. If
// they don't, dynamic_cast gives null and the test crashes at its first use of the pointer.
// Nothing here releases the variable; each test opens a com::AutoreleaseScope before its first
// call.
template <class Kind>
Kind* variableOf(FrameworkType const& type)
{
    return dynamic_cast<Kind*>(FrameworkVariable::create(TestModel::create(type, "v"))->value());
}

TEST(FrameworkValue, CopiesBetweenKinds)
{
    com::AutoreleaseScope scope;
    // A null source of any kind makes the value null, even when the kinds differ.
    for (FrameworkValue* nullSource : std::initializer_list<FrameworkValue*>{
             FrameworkConstantNumber::createNull(), FrameworkConstantString::createNull(),
             FrameworkConstantDate::createNull(), SuburbValue::create(nullptr)}) {
        auto* number = variableOf<FrameworkValueNumber>(type::number);
        // A new variable already reads as null, so 5 is stored first. Without it the check below
        // would pass even if setValue did nothing.
        number->setNumber(5);
        number->setValue(nullSource);
        EXPECT_TRUE(number->isNull()) << nullSource->title().cString();
    }

    auto* money = variableOf<FrameworkValueMoney>(type::money);
    // A number counts whole dollars and money counts cents, so 12 is stored as 1200. A money
    // source is already in cents and is copied as it is: -7 stays -7.
    money->setValue(FrameworkConstantNumber::create(12));
    EXPECT_EQ(1200, money->money());
    money->setValue(FrameworkConstantMoney::create(-7));
    EXPECT_EQ(-7, money->money());
    // The lowest whole-dollar amount that fits: -21474836 * 100 = -2147483600, which is 48 above
    // the smallest 32-bit integer. One dollar less is refused, as the next test shows.
    money->setValue(FrameworkConstantNumber::create(-21474836));
    EXPECT_EQ(-2147483600, money->money());
    // Text is not parsed into money, even when it reads as a number. This refusal is a thrown
    // exception, whereas the number variable below refuses through an assertion.
    EXPECT_THROW(money->setValue(FrameworkConstantString::create("1")), e::ShouldNotGetHere);

    auto* number = variableOf<FrameworkValueNumber>(type::number);
    // The conversion runs one way only: money takes a number, but a number does not take money.
    // The assertion has the same text as for a null pointer, so a source of the wrong kind and no
    // source at all are refused alike. The variable was never set, so it is still null afterwards.
    EXPECT_EQ("source!=0", assertionOf([&] { number->setValue(FrameworkConstantMoney::create(100)); }));
    EXPECT_TRUE(number->isNull());
    EXPECT_EQ("source!=0", assertionOf([&] { number->setValue(nullptr); }));

    // Suburbs are strings both ways.
    auto* string = variableOf<FrameworkValueString>(type::string);
    string->setValue(SuburbValue::create("MELBOURNE"));
    EXPECT_STREQ("MELBOURNE", string->string().cString());
    // The suburb starts out null and takes its text from the string constant, so this also covers
    // leaving the null state through setValue.
    SuburbValue* suburb = SuburbValue::create(nullptr);
    suburb->setValue(FrameworkConstantString::create("Carlton"));
    EXPECT_STREQ("Carlton", suburb->string().cString());

    auto* truth = variableOf<FrameworkValueBoolean>(type::boolean);
    truth->setValue(&frameworkConstant::Yes);
    EXPECT_TRUE(truth->boolean());
    auto* when = variableOf<FrameworkValueDate>(type::date);
    when->setValue(FrameworkConstantDate::create(isoDate("2020-02-29")));
    EXPECT_EQ(isoDate("2020-02-29"), when->date());
    // Date and time constants are both created from a com::Clock, yet a time is refused as the
    // source of a date: the kind of the value decides, not what it holds.
    EXPECT_EQ("source!=0", assertionOf([&] { when->setValue(FrameworkConstantTime::create(com::Clock())); }));
}

// Whole dollars become cents in 64 bits: a number past the money range is refused, not wrapped.
TEST(FrameworkValue, MoneyFromANumberOutsideItsRangeFails)
{
    com::AutoreleaseScope scope;
    // 21474837 * 100 = 2147483700 is 53 above INT_MAX, and the negative amount is 52 below
    // INT_MIN, so these are the first whole dollars past each end. INT_MAX and INT_MIN are the
    // largest inputs an int can bring; times 100 they still fit in 64 bits, so the range check
    // sees the true product.
    for (int dollars : {21474837, -21474837, INT_MAX, INT_MIN}) {
        auto* money = variableOf<FrameworkValueMoney>(type::money);
        // A known amount goes in first so that the last check can prove that a refused conversion
        // stores nothing. The range has to be checked before the variable is changed.
        money->setMoney(5);
        std::string text = failureOf([&] { money->setValue(FrameworkConstantNumber::create(dollars)); });
        // The message reports the dollars that were passed in, not the product in cents.
        EXPECT_EQ("Number is outside the range of money\n - number: " + std::to_string(dollars), text);
        EXPECT_EQ(5, money->money());
    }
}

// The rules behind the table: two nulls are the same, a null and a text are not, letter case
// counts, and suburbs and codes compare with strings by their text. The cases after the table are
// pairs that have no answer and must fail instead of returning false.
TEST(FrameworkValue, Comparisons)
{
    com::AutoreleaseScope scope;
    FrameworkValue* nullString = FrameworkConstantString::createNull();
    FrameworkValue* text = FrameworkConstantString::create("VIC");
    // One comparison and its expected answer; the label is printed when a row fails. Mixed kinds
    // appear in both orders where both sides can answer, because the left value's class decides
    // how the comparison is made.
    struct Case {
        const char* what;
        FrameworkValue* value;
        FrameworkValue* other;
        bool same;
    } const cases[] = {
        {"two null strings", nullString, FrameworkConstantString::createNull(), true},
        {"null and text", nullString, text, false},
        {"text and null", text, nullString, false},
        {"same text", text, FrameworkConstantString::create("VIC"), true},
        {"other letter case", text, FrameworkConstantString::create("Vic"), false},
        {"a suburb and its text", SuburbValue::create("VIC"), text, true},
        {"a string and a suburb", text, SuburbValue::create("VIC"), true},
        {"two suburbs", SuburbValue::create("VIC"), SuburbValue::create("VIC"), true},
        {"a null suburb and an empty text", SuburbValue::create(nullptr), FrameworkConstantString::create(""), false},
        {"a code and its text", ClassificationValue::create("1101"), FrameworkConstantString::create("1101"), true},
        {"a code and another", ClassificationValue::create("1101"), ClassificationValue::create("1102"), false},
        {"a code and the same code", ClassificationValue::create("1101"), ClassificationValue::create("1101"), true},
        {"a null code and a null text", ClassificationValue::create(nullptr), nullString, true},
        {"a null code and a code", ClassificationValue::create(nullptr), ClassificationValue::create("1"), false},
        {"a code and a null text", ClassificationValue::create("1"), nullString, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.same, c.value->valueSameAs(c.other)) << c.what;

    // A classification compares with another classification or with a string. A number and a null
    // pointer both end in the same assertion, so a null pointer is not treated as a null value.
    EXPECT_EQ("Incompatiable type in FrameworkValueClassification::valueSameAs()",
              assertionOf([&] { ClassificationValue::create("1")->valueSameAs(FrameworkConstantNumber::create(1)); }));
    EXPECT_EQ("Incompatiable type in FrameworkValueClassification::valueSameAs()",
              assertionOf([&] { ClassificationValue::create("1")->valueSameAs(nullptr); }));
    // A string receiver has a check of its own: it needs an argument it can see as a string, which
    // a number is not.
    EXPECT_EQ("asString!=0", assertionOf([&] { text->valueSameAs(FrameworkConstantNumber::create(1)); }));
    // Dates have no comparison, and there is no shortcut for identical pointers: even a date
    // compared with itself fails. The message names the title and type of the value that was
    // asked.
    FrameworkValue* date = FrameworkConstantDate::create(isoDate("2020-01-01"));
    EXPECT_EQ("FrameworkValue::valueSameAs() not implemented\n - title: Date Constant\n - type: Date",
              failureOf([&] { date->valueSameAs(date); }));
}

TEST(FrameworkValue, ReadOnlyKindsAndVisitors)
{
    com::AutoreleaseScope scope;
    com::Retained<ContentValue> content;
    content.adopt(new ContentValue());
    EXPECT_EQ("Cannot set Content variable to null", assertionOf([&] { content->setNull(); }));
    EXPECT_EQ("Cannot set value of Content variable",
              assertionOf([&] { content->setValue(FrameworkConstantString::create("x")); }));
    // Declared before the query, so it is destroyed after it; the query value is built on a type
    // taken from this table.
    com::Retained<ModelOfTable> student;
    student.adopt(new ModelOfTable(nullptr));
    student->setName(com::Atom::intern("Student"));
    com::Retained<QueryValue> query;
    query.adopt(new QueryValue(student->queryType()));
    // The source is a null pointer, yet the message is the query's own refusal: the kind refuses
    // before it looks at the argument.
    EXPECT_EQ("Cannot set value of Query variable", assertionOf([&] { query->setValue(nullptr); }));
    EXPECT_EQ("Cannot set Query variable to null", assertionOf([&] { query->setNull(); }));

    // An identity of a table goes into an identity of the table's alter type; a query copies the
    // identity of its current row.
    auto* alter = variableOf<FrameworkValueIdentity>(student->alterType());
    alter->setValue(query.get());
    // 7 is the identity that the test's QueryValue answers; nothing in this test sets it.
    EXPECT_EQ(7, alter->identity());
    // Never assigned, so it is still null at the check below, and it serves later as the identity
    // for the visitor.
    auto* plain = variableOf<FrameworkValueIdentity>(type::identity);
    alter->setIdentity(9, student);
    // The source is an identity of 3 whose type is the general identity type, which names no
    // table. The copy needs the table from the source's type, so it is refused even though the
    // receiver is of the general type too.
    EXPECT_EQ("source->valueType().typeOfIdentity(table)", assertionOf([&] {
                  auto* from = variableOf<FrameworkValueIdentity>(type::identity);
                  FrameworkVariableIdentity::create(TestModel::create(type::identity), 3);
                  from->setValue(FrameworkVariableIdentity::create(TestModel::create(type::identity), 3)->value());
              }));
    EXPECT_TRUE(plain->isNull());

    // Each kind calls its own visit; a visitor needs a value and a value a visitor.
    struct Kinds : FrameworkValueVisitor {
        // Each override appends its own name, so the text shows which visits ran and in what
        // order. A value sent to the wrong visit would leave the wrong name here.
        std::string seen;
        void visitBoolean(FrameworkValueBoolean*) override { seen += "boolean;"; }
        void visitChoice(FrameworkValueChoice*) override { seen += "choice;"; }
        void visitClassification(FrameworkValueClassification*) override { seen += "classification;"; }
        void visitContent(FrameworkValueContent*) override { seen += "content;"; }
        void visitDate(FrameworkValueDate*) override { seen += "date;"; }
        void visitEFTSL(FrameworkValueEFTSL*) override { seen += "eftsl;"; }
        void visitIdentity(FrameworkValueIdentity*) override { seen += "identity;"; }
        void visitMemo(FrameworkValueMemo*) override { seen += "memo;"; }
        void visitMoney(FrameworkValueMoney*) override { seen += "money;"; }
        void visitNumber(FrameworkValueNumber*) override { seen += "number;"; }
        void visitPercent(FrameworkValuePercent*) override { seen += "percent;"; }
        void visitQuery(FrameworkValueQuery*) override { seen += "query;"; }
        void visitString(FrameworkValueString*) override { seen += "string;"; }
        void visitSuburb(FrameworkValueSuburb*) override { seen += "suburb;"; }
        void visitTime(FrameworkValueTime*) override { seen += "time;"; }
        void visitTimeOfDay(FrameworkValueTimeOfDay*) override { seen += "timeOfDay;"; }
    } kinds;
    // Query and suburb are the telling entries: a query is also an identity and a suburb also a
    // string, but each must reach its own visit and not the one of the broader kind.
    for (FrameworkValue* value : std::initializer_list<FrameworkValue*>{
             &frameworkConstant::True, ClassificationValue::create("1"), content.get(), plain, query.get(),
             variableOf<FrameworkValueMemo>(type::memo), SuburbValue::create("x"),
             variableOf<FrameworkValueTimeOfDay>(type::timeOfDay)})
        kinds.visit(value);
    EXPECT_EQ("boolean;classification;content;identity;query;memo;suburb;timeOfDay;", kinds.seen);
    // The two assertions differ because each side guards its own argument: visit checks the value,
    // accept checks the visitor.
    EXPECT_EQ("host!=0", assertionOf([&] { kinds.visit(nullptr); }));
    EXPECT_EQ("visitor!=0", assertionOf([&] { plain->accept(nullptr); }));
}

// The kind check that formulas make of every argument answers as the cast does, for a value of
// each kind that has a holder: a suburb is a string too and a query an identity.
TEST(FrameworkValue, KindChecksAnswerAsTheCast)
{
    com::AutoreleaseScope scope;
    Models models;
    com::Retained<ContentValue> content;
    content.adopt(new ContentValue());
    com::Retained<QueryValue> query;
    query.adopt(new QueryValue(models.student->queryType()));
    // Constants, variables and test holders are mixed, and so are null and set values, because the
    // kind must follow from the class and not from the content: NullBoolean is as much a boolean
    // as True. The list's array lives as long as the list, so the lambdas below can walk it once
    // per kind.
    std::initializer_list<FrameworkValue*> const values{&frameworkConstant::True,
                                                        &frameworkConstant::NullBoolean,
                                                        FrameworkConstantChoice::create(models.female),
                                                        ClassificationValue::create("1"),
                                                        content.get(),
                                                        FrameworkConstantDate::create(com::Clock()),
                                                        variableOf<FrameworkValueIdentity>(type::identity),
                                                        variableOf<FrameworkValueMemo>(type::memo),
                                                        FrameworkConstantMoney::create(5),
                                                        FrameworkConstantNumber::create(5),
                                                        variableOf<FrameworkValueNumber>(type::number),
                                                        query.get(),
                                                        FrameworkConstantString::create("x"),
                                                        SuburbValue::create("x"),
                                                        FrameworkConstantTime::create(com::Clock()),
                                                        variableOf<FrameworkValueTimeOfDay>(type::timeOfDay)};
    // The parameter serves only to deduce Kind, so the null pointers passed in are never read.
    auto check = [&]<class Kind>(Kind*) {
        for (FrameworkValue* value : values) {
            // The pointers are compared, not just whether there was a match. For the suburb value
            // both sides give the same object when Kind is FrameworkValueString, and both give
            // null when Kind is FrameworkValueNumber.
            EXPECT_EQ(dynamic_cast<Kind*>(value), frameworkValueAs<Kind>(value)) << value->title().cString();
            FrameworkValue const* constant = value;
            EXPECT_EQ(dynamic_cast<Kind const*>(constant), frameworkValueAs<Kind>(constant));
        }
        // The null is typed as a plain FrameworkValue pointer; a null value has no kind and must
        // come back as null, not be dereferenced.
        EXPECT_EQ(nullptr, frameworkValueAs<Kind>(static_cast<FrameworkValue*>(nullptr)));
    };
    // Folds over the comma operator, so check runs once for each kind, in the order given.
    auto checkAll = [&]<class... Kinds>(Kinds*... kinds) { (check(kinds), ...); };
    // EFTSL and percent are included although no value in the list is created as one: for them the
    // check must refuse whatever the cast refuses. A new kind needs an entry here and, if it has a
    // holder, one in the list of values.
    checkAll(static_cast<FrameworkValueBoolean*>(nullptr), static_cast<FrameworkValueChoice*>(nullptr),
             static_cast<FrameworkValueClassification*>(nullptr), static_cast<FrameworkValueContent*>(nullptr),
             static_cast<FrameworkValueDate*>(nullptr), static_cast<FrameworkValueEFTSL*>(nullptr),
             static_cast<FrameworkValueIdentity*>(nullptr), static_cast<FrameworkValueMemo*>(nullptr),
             static_cast<FrameworkValueMoney*>(nullptr), static_cast<FrameworkValueNumber*>(nullptr),
             static_cast<FrameworkValuePercent*>(nullptr), static_cast<FrameworkValueQuery*>(nullptr),
             static_cast<FrameworkValueString*>(nullptr), static_cast<FrameworkValueSuburb*>(nullptr),
             static_cast<FrameworkValueTime*>(nullptr), static_cast<FrameworkValueTimeOfDay*>(nullptr));
}

}  // namespace framework_value_test
