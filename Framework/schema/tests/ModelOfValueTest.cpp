// Model objects and values: reporting at an object's source, a value's current value and its
// failures, the defaults every kind starts from, and the visitor's fallbacks.
#include "schema/ModelOfValue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SchemaTestSupport.h"
#include "schema/FrameworkContext.h"
#include "schema/FrameworkSourceXml.h"
#include "schema/FrameworkType.h"
#include "schema/FrameworkValue.h"
#include "schema/ModelOfObject.h"

namespace model_of_value_test {

using namespace framework;
using schematest::CurrentFramework;
using schematest::failure;

// A value of the number kind that no one reads here.
struct Number : FrameworkValueNumber {
    bool isNull() const override { return false; }
    bool nullable() const override { return false; }
    void setNull() override {}
    com::String title() const override { return com::String("Number"); }
    FrameworkType const& valueType() const override { return frameworkType::number; }
    int number() const override { return 1; }
    void setNumber(int) override {}
};

// A read-only value declared in a file, whose context knows what the test says.
class Value : public ModelOfObject, public ModelOfValueReadOnly {
public:
    explicit Value(FrameworkSource* source) : ModelOfObject(source) {}
    using ModelOfObject::source;

    void accept(ModelOfValueVisitor& visitor) override { visitor.visitReadOnly(*this); }
    bool findValue(FrameworkValue*& out, FrameworkContext*) override
    {
        out = current;
        return known;
    }
    com::Atom* name() const override { return com::Atom::intern("total"); }
    com::Atomi::Chain* naturalName() const override { return nullptr; }
    int valueLevel() const override { return 2; }
    com::String title() const override { return com::String("Total Fees"); }
    FrameworkType const& type() const override { return frameworkType::money; }

    bool known = false;
    FrameworkValue* current = nullptr;
};

// A value that is no model object, such as a value made while a formula is evaluated.
class Loose : public com::Object, public ModelOfValue {
public:
    void accept(ModelOfValueVisitor& visitor) override { visitor.visit(*this); }
    bool findValue(FrameworkValue*&, FrameworkContext*) override { return false; }
    bool isImmutable() const override { return true; }
    bool isNullable() const override { return true; }
    com::Success* assignee(ModelOfValue*& out) override
    {
        out = this;
        return &com::Success::succeeded;
    }
    com::Atom* name() const override { return nullptr; }
    com::Atomi::Chain* naturalName() const override { return nullptr; }
    int valueLevel() const override { return 3; }
    com::String title() const override { return com::String(); }
    FrameworkType const& type() const override { return frameworkType::string; }
};

struct Fixture {
    Fixture()
    {
        element = schematest::readXml("<application>\n  <formula name='total' text='a + b'/>\n</application>")
                      ->first()
                      ->first();
        value.adopt(new Value(com::autorelease(new FrameworkSourceXml(element))));
    }
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    xml::Item* element;
    com::Retained<Value> value;
};

TEST(ModelOfValue, ValueOrTheFailureThatSaysWhichValue)
{
    Fixture f;
    Number number;
    FrameworkContext context;
    f.value->known = true;
    f.value->current = &number;
    EXPECT_EQ(&number, f.value->value(&context));

    com::String described;
    f.element->describeWithValues(described, com::Atom::intern("name"));
    const std::string lines = "\n - name: total\n - title: Total Fees\n - file: Test.xml @ " +
        std::to_string(f.element->line()) + ":" + std::to_string(f.element->column()) +
        "\n - xml: " + described.cString();
    f.value->current = nullptr;
    EXPECT_EQ("Data value is NULL!" + lines, failure([&] { f.value->value(&context); }));
    f.value->known = false;
    EXPECT_EQ("Data value not found!" + lines, failure([&] { f.value->value(&context); }));

    // Without a source the lines stay, empty.
    com::Retained<Value> inCode;
    inCode.adopt(new Value(nullptr));
    EXPECT_EQ("Data value not found!\n - name: total\n - title: Total Fees\n - file:  @ 0:0\n - xml: ",
              failure([&] { inCode->value(&context); }));
}

TEST(ModelOfValue, Defaults)
{
    Fixture f;
    ModelOfValue& value = *f.value;
    com::Retained<Loose> loose;
    loose.adopt(new Loose());
    // Marks that an out argument was written; never followed.
    auto* const sentinel = reinterpret_cast<ModelOfValue*>(uintptr_t(0x10000));

    ModelOfValue* out = sentinel;
    EXPECT_EQ(&com::Success::succeeded, value.addToQuery(out, nullptr, nullptr));
    EXPECT_EQ(nullptr, out);
    out = sentinel;
    EXPECT_EQ(&com::Success::succeeded, value.extendQuery(out, nullptr, nullptr));
    EXPECT_EQ(nullptr, out);
    ModelOfTable* table = reinterpret_cast<ModelOfTable*>(uintptr_t(0x10000));
    EXPECT_FALSE(value.table(table));
    EXPECT_EQ(nullptr, table);
    EXPECT_STREQ("?", value.pathText().cString());
    EXPECT_EQ(&com::Success::succeeded, value.require(f.value->source()));
    out = sentinel;
    EXPECT_EQ(&com::Success::succeeded, value.summaryValue(out, nullptr));
    EXPECT_EQ(&value, out);

    // Read-only values.
    EXPECT_FALSE(value.isImmutable());
    EXPECT_FALSE(value.isNullable());
    out = sentinel;
    EXPECT_EQ(&com::Success::succeeded, value.assignee(out));
    EXPECT_EQ(nullptr, out);

    // What only some kinds answer.
    FrameworkValue* found = nullptr;
    EXPECT_NE(std::string::npos, failure([&] { value.valueFrom(found, 0, nullptr); }).find("Should not get here!"));
    ModelOfValueSet answers;
    const std::string member =
        failure([&] { value.member(answers, nullptr, com::String("Student  Surname").toAtomiChain(), false, false); });
    EXPECT_EQ(0u, member.find("Not written yet!")) << member;
    EXPECT_NE(std::string::npos, member.find("\n - Name: Student Surname")) << member;
    EXPECT_TRUE(answers.isEmpty());

    ModelOfValue* postcode = sentinel;
    ModelOfValue* state = sentinel;
    EXPECT_EQ(&com::Success::failed, value.suburbParts(postcode, state, f.value->source()));
    EXPECT_EQ(std::vector<std::string>{"Test.xml @ " + std::to_string(f.element->line()) + ":" +
                                       std::to_string(f.element->column()) +
                                       ": ModelOfValue is not of type suburb (and editable)!"},
              f.framework.errors());
    EXPECT_NE(std::string::npos, failure([&] { value.suburbParts(postcode, state, nullptr); }).find("source!=0"));

    // The source behind a value.
    ModelOfValue& looseValue = *loose;
    EXPECT_EQ(f.value->source(), value.source());
    EXPECT_EQ(f.value->source(), value.sourceOr(nullptr));
    EXPECT_NE(std::string::npos, failure([&] { looseValue.source(); }).find("object"));
    EXPECT_EQ(f.value->source(), looseValue.sourceOr(f.value->source()));
    com::Retained<Value> inCode;
    inCode.adopt(new Value(nullptr));
    EXPECT_EQ(nullptr, static_cast<ModelOfValue&>(*inCode).source());
    EXPECT_EQ(f.value->source(), static_cast<ModelOfValue&>(*inCode).sourceOr(f.value->source()));
}

TEST(ModelOfValue, VisitorFallbacks)
{
    Fixture f;
    com::Retained<Loose> loose;
    loose.adopt(new Loose());
    struct Fallback : ModelOfValueVisitor {
        void visit(ModelOfValue& value) override { visited.push_back(&value); }
        std::vector<ModelOfValue*> visited;
    } fallback;
    f.value->accept(fallback);
    loose->accept(fallback);
    EXPECT_EQ((std::vector<ModelOfValue*>{f.value.get(), loose.get()}), fallback.visited);

    struct ReadOnly : Fallback {
        void visitReadOnly(ModelOfValueReadOnly& value) override { readOnly.push_back(&value); }
        std::vector<ModelOfValueReadOnly*> readOnly;
    } readOnly;
    f.value->accept(readOnly);
    loose->accept(readOnly);
    EXPECT_EQ(std::vector<ModelOfValueReadOnly*>{f.value.get()}, readOnly.readOnly);
    EXPECT_EQ(std::vector<ModelOfValue*>{loose.get()}, readOnly.visited);
}

TEST(ModelOfValueSet, DistinctCandidatesInOrder)
{
    com::Retained<Loose> a, b;
    a.adopt(new Loose());
    b.adopt(new Loose());
    ModelOfValueSet set;
    ModelOfValue* single = nullptr;
    EXPECT_FALSE(set.single(single));
    EXPECT_TRUE(set.insert(a));
    EXPECT_TRUE(set.single(single));
    EXPECT_EQ(a.get(), single);
    EXPECT_FALSE(set.insert(a));
    EXPECT_TRUE(set.insert(b));
    EXPECT_EQ(2, set.count());
    EXPECT_FALSE(set.single(single));
    EXPECT_EQ(b.get(), set.at(1));
}

TEST(ModelOfObject, ReportsAtItsSource)
{
    Fixture f;
    EXPECT_EQ(&com::Success::failed, f.value->errorFormat("Field, %s, not found in %s", "surname", "Student"));
    EXPECT_EQ(&com::Success::failed, f.value->error("Plain"));
    const std::string at =
        "Test.xml @ " + std::to_string(f.element->line()) + ":" + std::to_string(f.element->column()) + ": ";
    EXPECT_EQ((std::vector<std::string>{at + "Field, surname, not found in Student", at + "Plain"}),
              f.framework.errors());
    EXPECT_EQ(f.element, f.value->xml());

    com::Retained<Value> inCode;
    inCode.adopt(new Value(nullptr));
    EXPECT_NE(std::string::npos, failure([&] { inCode->error("m"); }).find("_source!=0"));
    EXPECT_NE(std::string::npos, failure([&] { inCode->errorFormat("%d", 1); }).find("_source!=0"));
}

}  // namespace model_of_value_test
