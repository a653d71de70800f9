// Constants: refused assignment, null rules, the model-value answers of every kind, the four shared
// booleans, the shared number results, and identity constants.
#include "formula/FrameworkConstant.h"

#include <gtest/gtest.h>

#include <climits>
#include <thread>
#include <vector>

#include "FormulaTestSupport.h"
#include "formula/FrameworkConstantIdentity.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfTable.h"

namespace framework_constant_test {

using namespace framework;
using namespace formulatest;
namespace type = framework::frameworkType;

// Read while static objects are initialised, in an order the linker picks: the shared booleans
// must already hold their values.
const bool trueAtStartUp = frameworkConstant::True.boolean() && !frameworkConstant::No.boolean();

// Spells out a chain of atoms as text. The result is a copy, so it doesn't depend on the local
// string it was built in.
std::string words(com::Atomi::Chain const* chain)
{
    com::String text;
    text.setAtomiChain(chain);
    return text.cString();
}

// Runs the same checks over a table with one row for each kind, then uses the rows again for the
// visitor. The loop leaves its constants null, and the visitor's expected text relies on that.
TEST(FrameworkConstant, EveryKind)
{
    com::AutoreleaseScope pool;
    com::Retained<ModelOfChoice> gender;
    gender.adopt(new ModelOfChoice(nullptr));
    gender->setName(com::Atom::intern("Gender"));
    com::Retained<ModelOfChoiceItem> female;
    female.adopt(new ModelOfChoiceItem(nullptr));
    // Ties the item to its choice: a constant made from female alone is later expected to answer
    // gender as its choice and gender's type as its own.
    gender->addItem(female);
    // The model and value pointers are one object seen through two base classes, so that both sets
    // of answers can be checked. The type is held by reference because the checks compare its
    // address.
    struct Case {
        ModelOfValue* model;
        FrameworkValue* value;
        FrameworkValue* null;
        const char* name;
        const char* caption;
        const char* title;
        FrameworkType const& type;
    };
    // Takes the constant with its concrete type and converts it to both bases, which saves writing
    // each create call twice.
    auto kind = [](auto* constant, auto* null, const char* name, const char* caption, const char* title,
                   FrameworkType const& valueType) {
        return Case{constant, constant, null, name, caption, title, valueType};
    };
    // False and 0 are here on purpose as values that must not count as null. The order of the rows
    // matters to the visitor check, where money is expected fourth.
    Case const cases[] = {
        kind(FrameworkConstantBoolean::create(false), FrameworkConstantBoolean::createNull(), "boolean-constant",
             "Boolean Constant", "Boolean Constant", type::boolean),
        kind(FrameworkConstantChoice::create(female), FrameworkConstantChoice::createNull(gender), "choice-constant",
             "Choice Constant", "Choice Constant", gender->type()),
        kind(FrameworkConstantDate::create(isoDate("2020-01-31")), FrameworkConstantDate::createNull(), "date-constant",
             "Date Constant", "Date Constant", type::date),
        kind(FrameworkConstantMoney::create(-5), FrameworkConstantMoney::createNull(), "money-constant",
             "Money Constant", "Money Constant", type::money),
        kind(FrameworkConstantNumber::create(0), FrameworkConstantNumber::createNull(), "number-constant",
             "Number Constant", "Number Constant", type::number),
        kind(FrameworkConstantString::create(""), FrameworkConstantString::createNull(), "string-constant",
             "String Constant", "String Constant", type::string),
        kind(FrameworkConstantTime::create(com::Clock(1)), FrameworkConstantTime::createNull(), "time-constant",
             "Time Constant", "Time Constant", type::time),
    };
    FrameworkContext unset;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(com::Atom::intern(c.name), c.model->name());
        EXPECT_EQ(c.caption, words(c.model->naturalName()));
        EXPECT_STREQ(c.title, c.model->title().cString());
        EXPECT_STREQ(c.title, c.value->title().cString());
        EXPECT_EQ(&c.type, &c.model->type());
        EXPECT_EQ(&c.type, &c.value->valueType());
        EXPECT_EQ(2, c.model->valueLevel());
        // Assignment is refused, yet the constant isn't immutable: setNull at the end of the loop
        // still changes it.
        EXPECT_FALSE(c.model->isImmutable());
        EXPECT_FALSE(c.value->isNull());
        EXPECT_FALSE(c.value->nullable());
        EXPECT_FALSE(c.model->isNullable());
        EXPECT_TRUE(c.null->isNull());
        EXPECT_TRUE(c.null->nullable());
        // Its value in any context, even one never reset, is the constant itself.
        FrameworkValue* out = nullptr;
        EXPECT_TRUE(c.model->findValue(out, &unset));
        EXPECT_EQ(c.value, out);
        EXPECT_EQ(c.value, c.model->value(nullptr));
        // Assignment is refused even from a value of the same kind and value.
        EXPECT_EQ("Trying to set a constant value", assertionOf([&] { c.value->setValue(c.value); }));
        // A null constant refuses a value as well, and the next check shows that it is still null
        // after the refusal.
        EXPECT_EQ("Trying to set a constant value", assertionOf([&] { c.null->copyValue(c.value); }));
        EXPECT_TRUE(c.null->isNull());
        // The one change a constant accepts. It also sets up the visitor check, which expects to
        // find the money constant null.
        c.value->setNull();
        EXPECT_TRUE(c.value->isNull());
    }
    auto* number = FrameworkConstantNumber::createNull();
    // The expected text is the condition that failed. Reading a null constant asserts instead of
    // answering a default such as 0.
    EXPECT_EQ("!_isNull", assertionOf([&] { number->number(); }));
    auto* choice = FrameworkConstantChoice::create(female);
    EXPECT_EQ(female.get(), choice->item());
    EXPECT_EQ(gender.get(), choice->choice());
    EXPECT_EQ("_value!=0", assertionOf([&] { FrameworkConstantChoice::createNull(gender)->item(); }));
    // A constant can't be made from a missing item; a null one comes from createNull, which is
    // given the choice and so still knows its type.
    EXPECT_EQ("value!=0", assertionOf([&] { FrameworkConstantChoice::create(nullptr); }));

    // Each kind has its own visit, and a visitor that knows only the read-only fallback sees them all.
    struct Visits : ModelOfValueVisitor {
        std::string seen;
        // Would add "value;" if a constant fell through to the most general visit; the expected
        // text has none.
        void visit(ModelOfValue&) override { seen += "value;"; }
        void visitReadOnly(ModelOfValueReadOnly&) override { seen += "constant;"; }
        void visitConstantMoney(ModelOfValueReadOnly& constant) override
        {
            // The visit passes the read-only base, but only money constants arrive here, so the
            // static cast is enough.
            seen += static_cast<FrameworkConstantMoney&>(constant).isNull() ? "null money;" : "money;";
        }
    } visits;
    for (const Case& c : cases)
        c.model->accept(visits);
    // Three kinds before money and three after it take the read-only fallback; money, the fourth
    // row, takes its own visit.
    EXPECT_EQ("constant;constant;constant;null money;constant;constant;constant;", visits.seen);
}

TEST(FrameworkConstant, SharedBooleans)
{
    EXPECT_TRUE(trueAtStartUp);
    // True and Yes are separate objects that hold the same value, as are False and No, so booleans
    // have to be compared by value and not by address.
    EXPECT_NE(&frameworkConstant::True, &frameworkConstant::Yes);
    EXPECT_NE(&frameworkConstant::False, &frameworkConstant::No);
    EXPECT_TRUE(frameworkConstant::Yes.boolean());
    EXPECT_FALSE(frameworkConstant::False.boolean());
    // Report threads retain, release and autorelease them at will: the counts never move, so no
    // race can free them.
    const int32_t count = frameworkConstant::True.retainCount();
    std::vector<std::thread> threads;
    // Four threads make 10000 rounds each. True is retained and released in pairs, but No is
    // released 40000 times with no retain at all, which would free an object whose count moved.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            // The autorelease below happens on this thread, so each thread opens its own scope.
            com::AutoreleaseScope pool;
            for (int i = 0; i < 10000; ++i) {
                frameworkConstant::True.retain();
                frameworkConstant::True.release();
                frameworkConstant::No.release();
                frameworkConstant::Yes.autorelease();
            }
        });
    // All threads must have finished before the counts are read, and a thread object destroyed
    // without a join would end the program.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(count, frameworkConstant::True.retainCount());
    EXPECT_TRUE(frameworkConstant::No.isImmortal());
    EXPECT_FALSE(frameworkConstant::No.boolean());
    // Autorelease calls on a shared boolean are not even counted.
    EXPECT_EQ(0, frameworkConstant::Yes.autoreleaseCount());
    EXPECT_TRUE(frameworkConstant::NullBoolean.isNull());
    EXPECT_TRUE(frameworkConstant::NullBoolean.isImmortal());
}

// The numbers that functions answer: shared immortal constants inside the range, new ones at and
// beyond both of its ends, each holding the number asked for.
TEST(FrameworkConstant, SharedNumberResults)
{
    com::AutoreleaseScope pool;
    // Both ends are tested from each side: -128 and 1023 are the last shared numbers, -129 and
    // 1024 the first that get a new object.
    for (int number : {INT_MIN, -129, -128, -1, 0, 1, 700, 1023, 1024, INT_MAX}) {
        FrameworkConstantNumber* result = FrameworkConstantNumber::createResult(number);
        EXPECT_FALSE(result->isNull()) << number;
        EXPECT_EQ(number, result->number());
        EXPECT_EQ(number >= -128 && number <= 1023, result->isImmortal()) << number;
        // Asking twice gives the same object only inside the range: 1023 answers one address both
        // times, 1024 two different ones.
        EXPECT_EQ(result->isImmortal(), result == FrameworkConstantNumber::createResult(number)) << number;
    }
}

// An identity is a row number tied to a table's type. Shows that 0 stands for null, and that an
// identity can be set only for a table which the type accepts.
TEST(FrameworkConstantIdentity, NullAndTableChecks)
{
    com::AutoreleaseScope pool;
    com::Retained<ModelOfTable> student, course;
    student.adopt(new ModelOfTable(nullptr));
    student->setName(com::Atom::intern("Student"));
    course.adopt(new ModelOfTable(nullptr));
    course->setName(com::Atom::intern("Course"));

    // Created with a number, not through createNull, and still null: 0 is never an identity, and
    // reading it asserts.
    FrameworkConstantIdentity* zero = FrameworkConstantIdentity::create(0, student->type());
    EXPECT_TRUE(zero->isNull());
    EXPECT_TRUE(zero->nullable());
    EXPECT_TRUE(zero->isNullable());
    EXPECT_EQ("_value!=0", assertionOf([&] { zero->identity(); }));

    FrameworkConstantIdentity* row = FrameworkConstantIdentity::create(12, student->type());
    EXPECT_EQ(12, row->identity());
    EXPECT_FALSE(row->isNullable());
    EXPECT_STREQ("Identity Constant", row->title().cString());
    EXPECT_EQ(com::Atom::intern("identity-constant"), row->name());
    EXPECT_EQ("Identity Constant", words(row->naturalName()));
    EXPECT_EQ(2, row->valueLevel());
    FrameworkValue* out = nullptr;
    EXPECT_TRUE(row->findValue(out, nullptr));
    // The cast brings the constant to the base that findValue answers, so that the two pointers
    // can be compared.
    EXPECT_EQ(static_cast<FrameworkValue*>(row), out);
    EXPECT_EQ("Trying to set a constant value", assertionOf([&] { row->copyValue(zero); }));
    row->setNull();
    EXPECT_TRUE(row->isNull());

    // A query type of a table takes that table's identities, and no other table's.
    FrameworkConstantIdentity* bulk = FrameworkConstantIdentity::createNull(student->queryType());
    // Unlike setValue and copyValue, setIdentity does change the constant, and it needs the table
    // in order to check it against the type.
    bulk->setIdentity(3, student);
    EXPECT_EQ(3, bulk->identity());
    EXPECT_EQ(&student->queryType(), &bulk->valueType());
    EXPECT_EQ("_type.typeIs(table->type())", assertionOf([&] { bulk->setIdentity(4, course); }));
    // The refused call for course left the earlier identity, 3, in place, so the table is checked
    // before anything is stored.
    EXPECT_EQ(3, bulk->identity());
}

}  // namespace framework_constant_test
