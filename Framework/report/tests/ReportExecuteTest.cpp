// The execution's own rules, below any template: the kinds of value the rows of this schema do
// not give (percent, EFTSL, time of day, classification, content), and the skip stack's limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QueryTestSupport.h"
#include "ReportRunSupport.h"
#include "formula/FrameworkConstant.h"
#include "formula/FrameworkConstantContent.h"
#include "formula/ModelOfContent.h"
#include "query/ModelOfVariable.h"
#include "report/TxtReport.h"
#include "schema/FrameworkAtoms.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/comCalendar.h"

namespace report_execute_test {

using namespace framework;

// A value of one kind held in the test; null until set.
template <class Kind>
class Held : public Kind {
public:
    bool isNull() const override { return _null; }
    bool nullable() const override { return true; }
    void setNull() override { _null = true; }
    com::String title() const override { return com::String("Held"); }
    // All the kinds answer string here, although their written texts differ; a new kind needs no
    // type of its own for these tests.
    FrameworkType const& valueType() const override { return frameworkType::string; }

protected:
    bool _null = true;
};

// Holds hundredths of a percent: 1250 is written as 12.50%. The setter clears the null flag
// together with the value, so a percent set to 0 stays distinct from one that was not set.
class Percent : public Held<FrameworkValuePercent> {
public:
    int percent() const override { return _value; }
    void setPercent(int value) override { _value = value, _null = false; }

private:
    int _value = 0;
};

// Holds billionths: 125000000 is written as 0.125000000, with all nine decimals.
class Eftsl : public Held<FrameworkValueEFTSL> {
public:
    int eftsl() const override { return _value; }
    void setEFTSL(int value) override { _value = value, _null = false; }

private:
    int _value = 0;
};

class TimeOfDay : public Held<FrameworkValueTimeOfDay> {
public:
    com::Clock timeOfDay() const override { return _value; }
    void setTimeOfDay(com::Clock const& value) override { _value = value, _null = false; }

private:
    com::Clock _value;
};

// Code and description are fixed; setCode ignores its argument and just ends the null state, so a
// test must pass the same code it expects to read back.
class Classification : public Held<FrameworkValueClassification> {
public:
    ModelOfClassification* classification() const override { return nullptr; }
    com::String code() const override { return com::String("0411"); }
    com::String description() const override { return com::String("Nursing"); }
    com::String descriptionInState(com::State) const override { return description(); }
    void setCode(com::String const&) override { _null = false; }
};

class ReportExecuteRun : public querytest::BuiltSchema {
protected:
    // What the plain-text execution writes for the value with the format.
    std::string written(FrameworkValue* value, int format = 1)
    {
        // The inner scope destroys the execution before the stream is read, so output it might
        // still hold back until its end cannot be missing from the text.
        com::MemoryStream* memory = com::MemoryStream::create(0);
        {
            TxtReportExecute execution(document, nullptr, memory, nullptr);
            execution.writeValue(value, format);
        }
        return memory->toString().text();
    }

    TxtReportDocument* document = TxtReportDocument::create(reporttest::templateBlock(""), com::String("Empty"));
};

TEST_F(ReportExecuteRun, ValuesWithoutRows)
{
    Percent percent;
    // Null gives an empty text, while the zero below gives "0.00%": the two must not be merged.
    EXPECT_EQ("", written(&percent));
    percent.setPercent(1250);
    EXPECT_EQ("12.50%", written(&percent));
    percent.setPercent(0);
    EXPECT_EQ("0.00%", written(&percent));

    Eftsl eftsl;
    eftsl.setEFTSL(125000000);
    EXPECT_EQ("0.125000000", written(&eftsl));

    TimeOfDay time;
    com::Calendar at;
    // One-digit parts on purpose, to show that hour, minute and second are padded to two digits.
    at.year = 2021, at.month = 5, at.day = 3, at.hour = 7, at.minute = 8, at.second = 9;
    com::Clock clock;
    clock.setCalendar(at);
    time.setTimeOfDay(clock);
    EXPECT_EQ("07:08:09", written(&time));

    Classification course;
    EXPECT_EQ("", written(&course));
    course.setCode(com::String("0411"));
    EXPECT_EQ("0411 Nursing", written(&course));
    // Format 11 writes the description alone; the default format 1 puts the code before it.
    EXPECT_EQ("Nursing", written(&course, 11));
}

TEST_F(ReportExecuteRun, TheStatesAreAbbreviatedByDefault)
{
    // The choice of states is looked up by name just below, so the built-in choices have to be
    // added first.
    framework->addBuiltInChoices();
    ModelOfChoice* states = nullptr;
    ASSERT_TRUE(framework->findChoiceByName(states, atom::State));
    ModelOfChoiceItem* first = states->Items::first();
    ASSERT_NE(nullptr, first);
    FrameworkValue* state = FrameworkConstantChoice::create(first);
    std::string abbreviation = first->abbreviation().text();
    EXPECT_EQ(3u, abbreviation.size()) << abbreviation;
    // For a choice, format 1 writes the same as 10, the abbreviation; 0 gives the identifier and
    // 11 the title.
    EXPECT_EQ(abbreviation, written(state));
    EXPECT_EQ(abbreviation, written(state, 10));
    EXPECT_EQ(first->identifier().text(), written(state, 0));
    // Keeps the title check below meaningful: were title and abbreviation equal, it could not tell
    // format 11 from the default.
    EXPECT_NE(abbreviation, first->title().text());
    EXPECT_EQ(first->title().text(), written(state, 11));
    EXPECT_EQ("", written(FrameworkConstantChoice::createNull(states)));
}

TEST_F(ReportExecuteRun, ContentWithBoldGreyAndALineBreak)
{
    com::Retained<ModelOfContent> root;
    root.adopt(new ModelOfContent());
    // Hands the child over to its parent: the release gives up the reference from new, and the
    // parent's own keeps the child alive. Returning the child lets calls nest, so a text can be
    // put inside a bold part in one line.
    auto add = [](ModelOfContent* parent, ModelOfContent* child) {
        parent->addChild(child);
        child->release();
        return child;
    };
    add(add(root, new ModelOfContentBold()), new ModelOfContentText(com::String("Dear")));
    add(root, new ModelOfContentEol());
    add(add(root, new ModelOfContentGrey()), new ModelOfContentText(com::String("student")));
    // Bold and grey leave no mark in plain text, only the texts inside them; the line break
    // becomes \r\n.
    EXPECT_EQ("Dear\r\nstudent", written(FrameworkConstantContent::create(root)));
}

TEST_F(ReportExecuteRun, ResetGivesEveryDeclaredVariableItsStartAgain)
{
    TxtReportDocument* declaring = TxtReportDocument::create(
        reporttest::templateBlock("{Declare Count As Number = 2}{Declare Plain As Number}"), com::String("Reset"));
    ASSERT_FALSE(declaring->hasErrors());
    std::vector<ReportStatementDeclare*> declares;
    adt::Set<ReportStatement>::Iterate walk(declaring->globalStatements());
    ReportStatement* statement = nullptr;
    while (walk.next(statement))
        declares.push_back(dynamic_cast<ReportStatementDeclare*>(statement));
    ASSERT_EQ(2u, declares.size());

    TxtReportExecute execution(declaring, nullptr, nullptr, nullptr);
    // The variables have to be declared in this execution before their values can be found in it.
    execution.declare();
    // Looks the value up anew at each call instead of keeping a pointer across reset, so the
    // checks do not depend on whether reset reuses the value or replaces it.
    auto number = [&](int index) {
        FrameworkValue* value = nullptr;
        EXPECT_TRUE(declares[size_t(index)]->variable()->findValue(value, &execution));
        return dynamic_cast<FrameworkValueNumber*>(value);
    };
    ASSERT_NE(nullptr, number(0));
    // Both variables are moved away from their start, so that reset has something to undo in the
    // one with an initial value and in the one without.
    number(0)->setNumber(9);
    number(1)->setNumber(9);
    execution.reset();
    EXPECT_EQ(2, number(0)->number());
    // Without an initial value the variable is null again, so each record starts alike.
    EXPECT_TRUE(number(1)->isNull());
}

TEST_F(ReportExecuteRun, SkipStackHoldsEveryBlockTheInterpreterAllows)
{
    TxtReportExecute execution(document, nullptr, nullptr, nullptr);
    // Counting from 1 makes SkipStackSize - 1 pushes, alternating 1 and 0; the next push is the
    // first one refused.
    for (int depth = 1; depth < ReportExecute::SkipStackSize; ++depth)
        execution.pushSkip(depth % 2);
    EXPECT_EQ("_skipStackTop<50", reporttest::assertionOf([&] { execution.pushSkip(0); }));
    // As many pops as accepted pushes bring the execution back to producing, and one more asserts.
    // The refused push therefore must not have changed the depth.
    for (int depth = 1; depth < ReportExecute::SkipStackSize; ++depth)
        execution.popSkip();
    EXPECT_TRUE(execution.isProducing());
    EXPECT_EQ("_skipStackTop>=0", reporttest::assertionOf([&] { execution.popSkip(); }));
}

}  // namespace report_execute_test
