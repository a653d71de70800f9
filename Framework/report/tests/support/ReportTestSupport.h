// Helpers of the report engine's tests: a document made of statement sentences, an interpreter
// whose statements are one expression (or whatever a test parses), a small schema of enrolments
// declared through the builder with a query over it as the names' scope, and formula trees and
// template errors written out as text.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QueryTestSupport.h"
#include "formula/FrameworkConstant.h"
#include "formula/ModelOfFormula.h"
#include "report/ReportDocument.h"
#include "report/ReportInterpretBase.h"
#include "schema/FrameworkError.h"

namespace reporttest {

// One sentence of a test template: a statement sentence takes its text as the structure check
// gives it, character by character.
class TestSentence : public framework::ReportSentence {
public:
    static std::unique_ptr<TestSentence> make(std::string const& text, int line = 0, int column = 0)
    {
        auto sentence = std::make_unique<TestSentence>();
        sentence->beginStatement();
        for (char c : text)
            sentence->addCharacter(c);
        sentence->setLineAndColumn(line, column);
        return sentence;
    }
    void setStatement(framework::ReportStatement* made) override { statement = made; }

    com::Retained<framework::ReportStatement> statement;
};

class TestDocument : public framework::ReportDocument {
public:
    void dump(com::StreamWriter&) override {}
    void executeWith(adt::Set<framework::FrameworkVariable>*, framework::ReportExecutor*) override {}
    ~TestDocument() { release(); }
};

// The statement a test interpreter makes: the expression it read, if any.
class TestStatement : public framework::ReportStatement {
public:
    TestStatement(framework::FrameworkSource* source, framework::ModelOfValue* read)
        : ReportStatement(source), value(read), held(read ? read->object() : nullptr)
    {}
    void accept(framework::ReportStatementVisitor*) override {}
    framework::ModelOfValue* value;
    com::Retained<com::Object> held;
};

// Reads every statement as one expression and its end, unless a test gives its own parser.
class TestInterpreter : public framework::ReportInterpretBase {
public:
    std::function<com::Success*(TestInterpreter&, framework::ModelOfValue*&)> parse =
        [](TestInterpreter& self, framework::ModelOfValue*& value) {
            if (self.parseExpression(value) != &com::Success::succeeded)
                return &com::Success::failed;
            return self.expectEnd();
        };
    // The tokens of the last statement that reached interpretStatement.
    std::vector<framework::ReportToken> tokens;
    int statements = 0;

protected:
    com::Success* interpretStatement(framework::ReportStatement*& out, framework::ReportSentence&) override
    {
        ++statements;
        tokens.clear();
        for (int index = 0; index < tokenCount(); ++index)
            tokens.push_back(token(index));
        framework::ModelOfValue* value = nullptr;
        if (parse(*this, value) != &com::Success::succeeded)
            return &com::Success::failed;
        out = com::autorelease(new TestStatement(statementSource(), value));
        return &com::Success::succeeded;
    }
};

// A formula tree as text: calls as name(arguments), an in-test as In[value: items], constants as
// literals and names as their atoms.
inline std::string tree(framework::ModelOfValue* value)
{
    using namespace framework;
    if (!value)
        return "null";
    if (auto* call = dynamic_cast<ModelOfFormulaFunction*>(value)) {
        std::string text = com::Atom::text(call->function()->name());
        text += "(";
        for (int at = 0; at < call->parameterCount(); ++at)
            text += (at ? ", " : "") + tree(call->parameter(at));
        return text + ")";
    }
    if (auto* in = dynamic_cast<ModelOfFormulaIn*>(value)) {
        std::string text = "In[" + tree(in->choice()) + ":";
        for (int at = 0; at < in->itemCount(); ++at)
            text += std::string(" ") + com::Atom::text(in->item(at)->name());
        return text + "]";
    }
    if (auto* number = dynamic_cast<FrameworkConstantNumber*>(value))
        return std::to_string(number->number());
    if (auto* money = dynamic_cast<FrameworkConstantMoney*>(value))
        return "$" + std::to_string(money->money());
    if (auto* string = dynamic_cast<FrameworkConstantString*>(value))
        return "'" + std::string(string->string().cString()) + "'";
    return com::Atom::text(value->name());
}

// An error of a template as "message [start,end]", or "message" without a range.
inline std::string placed(framework::FrameworkError const& error)
{
    std::string text = error.message().cString();
    if (error.hasStretch())
        text += " [" + std::to_string(error.stretchStart()) + "," + std::to_string(error.stretchEnd()) + "]";
    return text;
}

// The document's errors, one "line:column: message [start,end]" line each.
inline std::string placedLines(framework::ReportDocument const& document)
{
    std::string lines;
    framework::FrameworkErrorContainer::Iterate walk(document.errors());
    while (framework::FrameworkError* error = walk.next())
        lines += std::to_string(error->line()) + ":" + std::to_string(error->column()) + ": " + placed(*error) + "\n";
    return lines;
}

inline std::vector<std::string> placedErrors(framework::ReportDocument const& document)
{
    std::vector<std::string> lines;
    framework::FrameworkErrorContainer::Iterate walk(document.errors());
    while (framework::FrameworkError* error = walk.next())
        lines.push_back(placed(*error));
    return lines;
}

// The schema: the choice list Status (active, withdrawn, shortCourse) and Enrolment with the
// numbers a, b, c and x, the flag done, the money fee, the texts code and title, the date start
// and the choice status. A query over
// Enrolment is the names' scope of every statement.
class ReportSchema : public querytest::BuiltSchema {
protected:
    void SetUp() override
    {
        using namespace framework;
        BuiltSchema::SetUp();
        FrameworkBuilder build;
        auto atom = [](char const* text) { return com::Atom::intern(text); };
        ModelOfChoice* status = build.addChoice(atom("Status"), true, 0);
        for (char const* item : {"active", "withdrawn", "shortCourse"})
            build.addChoiceItem(status, atom(item));
        ModelOfTable* enrolment = build.addTable(atom("Enrolment"), false, false, false, false);
        for (char const* number : {"a", "b", "c", "x"})
            build.addNumberField(enrolment, atom(number));
        build.addBooleanField(enrolment, atom("done"));
        build.addMoneyField(enrolment, atom("fee"));
        build.addStringField(enrolment, atom("code"), frameworkType::string, 10, "C1", 1);
        build.addStringField(enrolment, atom("title"), frameworkType::string, 80, "X", 1);
        build.addDateField(enrolment, atom("start"));
        build.addChoiceField(enrolment, atom("status"), status);
        framework->completeNames();
        query = ModelOfQuery::createByName(statement("query"), atom("Enrolment"), nullptr, nullptr);
        ASSERT_TRUE(query);
        interpreter.pushScope(query);
        document.start(com::String("Letter"));
    }
    void TearDown() override
    {
        sentences.clear();
        document.release();
        query.clear();
        BuiltSchema::TearDown();
    }

    // Reads one statement sentence; the statement it made, or null.
    TestStatement* read(std::string const& text, int line = 0, int column = 0)
    {
        sentences.push_back(TestSentence::make(text, line, column));
        interpreter.interpretSentence(document, *sentences.back());
        return static_cast<TestStatement*>(sentences.back()->statement.get());
    }
    std::vector<std::string> reportErrors() const { return placedErrors(document); }

    TestDocument document;
    TestInterpreter interpreter;
    std::vector<std::unique_ptr<TestSentence>> sentences;
    com::Retained<framework::ModelOfQuery> query;
};

}  // namespace reporttest
