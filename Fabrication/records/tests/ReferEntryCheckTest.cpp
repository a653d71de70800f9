// The checks of the reference entries: which shown values fit a reference, and the values that
// restrict what a picker offers, with the messages that name the page's own source position.
#include <gtest/gtest.h>

#include <string>

#include "KindsTestSupport.h"
#include "records/ChoiceValues.h"
#include "records/ReferEntryChecks.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "schema/ModelOfTableVariable.h"

namespace refer_entry_check_test {

using namespace fabrication;
using kindstest::referField;
using kindstest::stringField;

// An agent works in an office, whose head is a person; the agent's own kind is a choice.
struct CheckSchema {
    schematest::CurrentFramework framework;
    framework::ModelOfTable* person = schematest::makeTable("Person", false);
    framework::ModelOfTableString* personName = stringField(person, "name", 20, true);
    framework::ModelOfTable* office = schematest::makeTable("Office", false);
    framework::ModelOfTableString* officeName = stringField(office, "name", 20, true);
    framework::ModelOfTableBoolean* officeOpen =
        kindstest::nullableField<framework::ModelOfTableBoolean>(office, "open");
    framework::ModelOfTableRefer* head = referField(office, "head", person, true);
    framework::ModelOfTable* agent = schematest::makeTable("Agent", false);
    framework::ModelOfTableRefer* agentOffice = referField(agent, "office", office, true);
    framework::ModelOfTableRefer* agentBoss = referField(agent, "boss", person, true);
    framework::ModelOfTableString* agentNote = stringField(agent, "note", 20, true);
    framework::ModelOfChoice* kinds = kindstest::makeChoice("Kind", {{{"a", "A", "A", "A"}}});
    framework::ModelOfTableChoice* agentKind = kindstest::choiceField(agent, "kind", kinds);

    // The office's restriction: its open flag, and with a field, the agent's kind.
    void restrict(framework::ModelOfTableRefer::RestrictMode mode, framework::ModelOfTableField* toField)
    {
        com::Retained<framework::ModelOfTableVariable> open, other;
        open.adopt(new framework::ModelOfTableVariable(nullptr, officeOpen));
        if (toField)
            other.adopt(new framework::ModelOfTableVariable(nullptr, toField));
        agentOffice->setRestrict(open, mode, other);
    }
};

struct Agent : Record {
    explicit Agent(CheckSchema& s)
        : Record(s.agent), office(*this, s.agentOffice), officeName(office, s.officeName), head(office, s.head),
          headName(head, s.personName), strayName(office, s.personName), strayOffice(head, s.officeName),
          boss(*this, s.agentBoss), note(*this, s.agentNote), kind(*this, s.agentKind)
    {}
    fabrication::ReferValue office;
    StringValue officeName;
    fabrication::ReferValue head;
    StringValue headName;
    // A person's name held directly by the office reference: of the wrong table.
    StringValue strayName;
    // An office's name held by the head reference.
    StringValue strayOffice;
    fabrication::ReferValue boss;
    StringValue note;
    ChoiceValue kind;
};

std::string failureOf(const std::function<void()>& run)
{
    try {
        run();
    } catch (com::Exception& failure) {
        return failure.traceText().text();
    }
    return "(passed)";
}

// The lines in this order, each once.
void expectLines(const std::string& trace, std::initializer_list<std::string> lines)
{
    std::size_t at = 0;
    for (const std::string& line : lines) {
        std::size_t found = trace.find(line + "\n", at);
        if (found == std::string::npos)
            found = trace.find(line, at);
        ASSERT_NE(std::string::npos, found) << "\"" << line << "\" after " << at << " in:\n" << trace;
        at = found + line.size();
    }
}

TEST(ReferEntryChecks, ShownValuesMustBelongToTheReferredRow)
{
    com::AutoreleaseScope scope;
    CheckSchema schema;
    Agent agent(schema);
    auto check = [&](const Value& shown) {
        return failureOf([&] { checkReferTables(agent.office, "value", shown, "name", "Page.cpp", 42); });
    };
    EXPECT_EQ("(passed)", check(agent.officeName));
    EXPECT_EQ("(passed)", check(agent.headName));
    expectLines(check(agent.note), {"Assertion failed", " - Assertion: container", " - File: Page.cpp, Line:42"});
    expectLines(
        check(agent.strayName),
        {" - File: Page.cpp, Line:42", "name.table != value.refer", " - name.table: Person", " - value.refer: Office"});
    // One level down: the value must be of the inner reference's table ...
    expectLines(check(agent.strayOffice),
                {"name.table != container.refer", " - name.table: Office", " - container.refer: Person"});
    // ... and the inner reference must lead from the referred row.
    expectLines(failureOf([&] { checkReferTables(agent.boss, "value", agent.headName, "name", "Page.cpp", 7); }),
                {" - File: Page.cpp, Line:7", "container.table != value.refer", " - container.table: Office",
                 " - value.refer: Person"});
}

TEST(ReferEntryChecks, RestrictionsFindTheirValuesOrNameWhatIsMissing)
{
    com::AutoreleaseScope scope;
    CheckSchema schema;
    Value* restrict = nullptr;
    RestrictValue* toField = nullptr;
    auto find = [&](ReferValue& value) {
        return failureOf([&] { findRestrictValue(value, "value", restrict, toField, "Page.cpp", 42); });
    };
    {
        // No restriction: the outputs stay as they were.
        Agent agent(schema);
        EXPECT_EQ("(passed)", find(agent.office));
        EXPECT_EQ(nullptr, restrict);
        EXPECT_EQ(nullptr, toField);
    }
    schema.restrict(framework::ModelOfTableRefer::RestrictYes, nullptr);
    {
        // The referred row's values do not hold the flag.
        Agent agent(schema);
        expectLines(find(agent.office),
                    {"Cannot find value.restrict", " - value: Agent.office", " - value.restrict: open",
                     " - At: Page.cpp:42", "Assertion failed",
                     " - Assertion: value.findValue(restrict, value.model()->restrict())"});
    }
    struct WithOpen : Agent {
        explicit WithOpen(CheckSchema& s) : Agent(s), open(office, s.officeOpen) {}
        BooleanValue open;
    };
    {
        WithOpen agent(schema);
        EXPECT_EQ("(passed)", find(agent.office));
        EXPECT_EQ(&agent.open, restrict);
        EXPECT_EQ(nullptr, toField);
        // Restricted to a field of the agent: a choice answers.
        schema.restrict(framework::ModelOfTableRefer::RestrictField, schema.agentKind);
        restrict = nullptr;
        EXPECT_EQ("(passed)", find(agent.office));
        EXPECT_EQ(&agent.open, restrict);
        EXPECT_EQ(&agent.kind, toField);
        // A text is no restriction value.
        toField = nullptr;
        schema.restrict(framework::ModelOfTableRefer::RestrictField, schema.agentNote);
        expectLines(find(agent.office),
                    {"Cannot find value.restrict to field", " - value: Agent.office", " - Field: note",
                     " - At: Page.cpp:42", " - Assertion: answerToField!=0"});
        EXPECT_EQ(nullptr, toField);
        // Without the second variable.
        schema.restrict(framework::ModelOfTableRefer::RestrictField, nullptr);
        expectLines(find(agent.office),
                    {"Cannot find value.restrict to field", " - Assertion: value.model()->restrictToField()"});
    }
}

}  // namespace refer_entry_check_test
