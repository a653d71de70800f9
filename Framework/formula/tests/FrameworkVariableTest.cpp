// Variables: the kind made for each model type, null reads, setters and their checks, and the
// variable as the scope of its own model.
#include "formula/FrameworkVariable.h"

#include <gtest/gtest.h>

#include "FormulaTestSupport.h"
#include "formula/FrameworkConstant.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfTable.h"

namespace framework_variable_test {

using namespace framework;
using namespace formulatest;
namespace type = framework::frameworkType;

using Tables = Models;

// Walks from a model's type to the value that its variable holds, then through the types for which
// no variable can be made. A type that gains or loses support has to move between the two lists.
TEST(FrameworkVariable, KindByModelType)
{
    com::AutoreleaseScope pool;
    Tables t;
    // The two types differ where several model types share one kind: a sequence is held as a
    // number, an email and a postcode as strings. The assertion text shows how a kind marks null:
    // most keep a flag beside the value, while choices and identities treat a zero value itself as
    // null.
    struct Case {
        FrameworkType const& type;
        FrameworkType const& valueType;
        const char* null;  // the assertion of reading a new variable
    } const cases[] = {
        {type::boolean, type::boolean, "!_isNull"},
        {t.gender->type(), t.gender->type(), "_value!=0"},
        {type::date, type::date, "!_isNull"},
        {type::identity, type::identity, "_value!=0"},
        {t.student->type(), t.student->type(), "_value!=0"},
        {t.student->alterType(), t.student->alterType(), "_value!=0"},
        {t.student->queryType(), t.student->queryType(), "_value!=0"},
        {type::memo, type::memo, "!_isNull"},
        {type::money, type::money, "!_isNull"},
        {type::number, type::number, "!_isNull"},
        {type::sequence, type::number, "!_isNull"},
        {type::string, type::string, "!_isNull"},
        {type::email, type::string, "!_isNull"},
        {type::postcode, type::string, "!_isNull"},
        {type::time, type::time, "!_isNull"},
        {type::timeOfDay, type::timeOfDay, "!_isNull"},
    };
    // Reads a value through the getter of its own kind without the test having to know its class.
    // The results are dropped; only the assertion made on a null value matters.
    struct Reader : FrameworkValueVisitor {
        void visitBoolean(FrameworkValueBoolean* v) override { v->boolean(); }
        void visitChoice(FrameworkValueChoice* v) override { v->item(); }
        void visitClassification(FrameworkValueClassification* v) override { v->code(); }
        void visitContent(FrameworkValueContent* v) override { v->content(); }
        void visitDate(FrameworkValueDate* v) override { v->date(); }
        void visitEFTSL(FrameworkValueEFTSL* v) override { v->eftsl(); }
        void visitIdentity(FrameworkValueIdentity* v) override { v->identity(); }
        void visitMemo(FrameworkValueMemo* v) override { v->memo(); }
        void visitMoney(FrameworkValueMoney* v) override { v->money(); }
        void visitNumber(FrameworkValueNumber* v) override { v->number(); }
        void visitPercent(FrameworkValuePercent* v) override { v->percent(); }
        void visitQuery(FrameworkValueQuery* v) override { v->identity(); }
        void visitString(FrameworkValueString* v) override { v->string(); }
        void visitSuburb(FrameworkValueSuburb* v) override { v->string(); }
        void visitTime(FrameworkValueTime* v) override { v->time(); }
        void visitTimeOfDay(FrameworkValueTimeOfDay* v) override { v->timeOfDay(); }
    } reader;
    for (const Case& c : cases) {
        // The third argument makes the model not nullable, which the value must report. It still
        // starts out null, since a new variable has nothing else to hold.
        FrameworkVariable* variable = FrameworkVariable::create(TestModel::create(c.type, "v", false));
        FrameworkValue* value = variable->value();
        // Addresses are compared, so the value must refer to the very same type object, not to an
        // equal one.
        EXPECT_EQ(&c.valueType, &value->valueType()) << c.type.title().cString();
        EXPECT_TRUE(value->isNull()) << c.type.title().cString();
        EXPECT_FALSE(value->nullable()) << c.type.title().cString();
        EXPECT_STREQ("v", value->title().cString());
        EXPECT_EQ(c.null, assertionOf([&] { reader.visit(value); })) << c.type.title().cString();
    }
    // The bare choice type is refused although the type of one particular choice is accepted
    // above: the variable has to know which choice its items come from.
    for (FrameworkType const* refused : std::initializer_list<FrameworkType const*>{
             &type::classification, &type::EFTSL, &type::percent, &type::content, &type::address, &type::binary,
             &type::ordinal, &type::singleton, &type::choice, &type::any}) {
        // The assertion must open the text, while the line naming the type may stand anywhere
        // after it. The newline in front of that line ties the match to the start of a line.
        std::string text = failureOf([&] { FrameworkVariable::create(TestModel::create(*refused)); });
        EXPECT_EQ(0u, text.find("Assertion failed\n - Assertion: Type mismatch\n")) << text;
        std::string line = "\nCannot create a variable of type " + std::string(refused->title().cString());
        EXPECT_NE(std::string::npos, text.find(line)) << text;
    }
}

TEST(FrameworkVariable, SettersAndScope)
{
    com::AutoreleaseScope pool;
    Tables t;
    // static_cast checks nothing, so these casts rely on create making the class that belongs to
    // the model's type.
    auto* number = static_cast<FrameworkVariableNumber*>(FrameworkVariable::create(TestModel::create(type::number)));
    number->setNumber(5);
    number->setNull();
    EXPECT_TRUE(number->isNull());
    // Setting a number after setNull must also clear the null mark, or number() would fail its
    // assertion.
    number->setNumber(7);
    EXPECT_EQ(7, number->number());

    // Kept in a variable because the lookups below need this same model object again.
    ModelOfValue* model = TestModel::create(t.student->alterType());
    auto* identity = static_cast<FrameworkVariableIdentity*>(FrameworkVariable::create(model));
    identity->setIdentity(4, t.student);
    EXPECT_EQ(4, identity->identity());
    // The variable's type belongs to the student table, so an identity of the course table is
    // refused. The check comes before the store: 4 is still there afterwards.
    EXPECT_EQ("_type.typeIs(table->type())", assertionOf([&] { identity->setIdentity(5, t.course); }));
    EXPECT_EQ(4, identity->identity());
    // Zero is the null identity, even when it comes with a matching table.
    identity->setIdentity(0, t.student);
    EXPECT_TRUE(identity->isNull());

    auto* gender =
        static_cast<FrameworkVariableChoice*>(FrameworkVariable::create(TestModel::create(t.gender->type())));
    gender->setItem(t.female);
    EXPECT_EQ(t.female, gender->item());
    // An item is accepted only from the variable's own choice. As with the identity, a refusal
    // leaves the old item in place.
    EXPECT_EQ("_choice==as->choice()", assertionOf([&] { gender->setItem(t.other->first()); }));
    EXPECT_EQ(t.female, gender->item());
    gender->setItem(nullptr);
    EXPECT_TRUE(gender->isNull());

    // The variable answers for its own model only.
    FrameworkContext context;
    context.reset();
    identity->enterScope(&context);
    FrameworkValue* out = nullptr;
    // Same type but another model object: the match is on the model itself, not on its type.
    EXPECT_FALSE(context.findValueOfModel(out, TestModel::create(t.student->alterType())));
    EXPECT_TRUE(context.findValueOfModel(out, dynamic_cast<ModelOfObject*>(model)));
    EXPECT_EQ(identity->value(), out);
    EXPECT_STREQ("FrameworkVariable", identity->scopeName().cString());
    // A variable of the same model further in hides it; one of another model above is passed by.
    number->enterScope(&context);
    // The stack is now identity, number, inner, from the outside in. Inner and identity share one
    // model, so the innermost of them answers.
    FrameworkVariable* inner = FrameworkVariable::create(model);
    inner->enterScope(&context);
    EXPECT_TRUE(context.findValueOfModel(out, dynamic_cast<ModelOfObject*>(model)));
    EXPECT_EQ(inner->value(), out);
    context.popScope(inner);
    // Only inner was popped. The search passes number, whose model is a different one, and reaches
    // identity again.
    EXPECT_TRUE(context.findValueOfModel(out, dynamic_cast<ModelOfObject*>(model)));
    EXPECT_EQ(identity->value(), out);
    // Number still lies above identity and goes with it, so it needs no pop of its own.
    context.popScope(identity);
}

// These creators take the first value along with the model, so the variable is readable at once.
// In exchange they check the model's type themselves, since the caller names the class directly.
TEST(FrameworkVariable, TypedCreators)
{
    com::AutoreleaseScope pool;
    Tables t;
    // The check asks whether the type is a kind of identity, not whether it is exactly that type.
    // So the query type of a table passes here, and an email passes as a string below.
    EXPECT_EQ(9, FrameworkVariableIdentity::create(TestModel::create(t.student->queryType()), 9)->identity());
    EXPECT_STREQ("a@b", FrameworkVariableString::create(TestModel::create(type::email), "a@b")->string().cString());
    EXPECT_EQ(isoDate("2021-03-01"),
              FrameworkVariableDate::create(TestModel::create(type::date), isoDate("2021-03-01"))->date());
    EXPECT_EQ(com::Clock(5), FrameworkVariableTime::create(TestModel::create(type::time), com::Clock(5))->time());
    EXPECT_EQ("model->valueType().typeIs(frameworkType::identity)",
              assertionOf([&] { FrameworkVariableIdentity::create(TestModel::create(type::number), 1); }));
    // A memo holds text but does not count as a string here, and in the same way date and time do
    // not stand in for each other although both take a com::Clock.
    EXPECT_EQ("model->valueType().typeIs(frameworkType::string)",
              assertionOf([&] { FrameworkVariableString::create(TestModel::create(type::memo), "x"); }));
    EXPECT_EQ("model->valueType().typeIs(frameworkType::date)",
              assertionOf([&] { FrameworkVariableDate::create(TestModel::create(type::time), com::Clock()); }));
    EXPECT_EQ("model->valueType().typeIs(frameworkType::time)",
              assertionOf([&] { FrameworkVariableTime::create(TestModel::create(type::date), com::Clock()); }));
}

}  // namespace framework_variable_test
