// Helpers of the function library's tests: the catalogue in a framework of its own, calls looked
// up by the types of their arguments, results as text, and a call written as "select <call>" for
// a dialect, with its arguments bound as "?" parameters (booleans, which no parameter carries, are
// written as conditions), or written as literals for a database reached by its own client.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FirebirdScript.h"
#include "FormulaTestSupport.h"
#include "OutsideTool.h"
#include "SchemaTestSupport.h"
#include "formula/FrameworkConstant.h"
#include "formula/FunctionLibrary.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "schema/ModelOfChoice.h"
#include "values/comCalendar.h"

namespace formulatest {

// The catalogue in a current framework of its own.
class Library {
public:
    Library() { framework::addBuiltInFunctions(_framework.get()); }
    framework::Framework* framework() const { return _framework.get(); }
    // The framework with its error list.
    schematest::CurrentFramework& current() { return _framework; }

    // The function of that name for the arguments' types, or null.
    framework::ModelOfFunction* find(const char* name, std::vector<framework::FrameworkValue*> const& values) const
    {
        std::vector<framework::FrameworkType const*> types;
        for (framework::FrameworkValue* value : values)
            types.push_back(&value->valueType());
        framework::ModelOfFunction* function = nullptr;
        _framework->findFunctionByNameAndTypes(function, com::Atom::intern(name), types.data(), int(types.size()));
        return function;
    }
    // Evaluates; the result stays until the test's pool drains.
    framework::FrameworkValue* call(const char* name, std::vector<framework::FrameworkValue*> const& values) const
    {
        framework::ModelOfFunction* function = find(name, values);
        if (!function)
            throw e::Failure(com::String::formatted("no function %s", name));
        return function->evaluate(values.data(), int(values.size()));
    }

private:
    schematest::CurrentFramework _framework;
};

// Constant arguments: a text, a number, a date given as "yyyy-mm-dd".
inline framework::FrameworkValue* S(const char* text) { return framework::FrameworkConstantString::create(text); }
inline framework::FrameworkValue* N(int n) { return framework::FrameworkConstantNumber::create(n); }
inline framework::FrameworkValue* D(const char* iso) { return framework::FrameworkConstantDate::create(isoDate(iso)); }

inline std::string dateText(com::Clock const& clock)
{
    com::Calendar calendar;
    calendar.setClock(clock);
    return com::String::formatted("%04d-%02d-%02d", calendar.year, calendar.month, calendar.day).cString();
}

// A value as the tests compare it: "null", "true", "false", a number, a text, a date.
inline std::string resultText(framework::FrameworkValue* value)
{
    using namespace framework;
    if (!value)
        return "(none)";
    if (value->isNull())
        return "null";
    struct Text : FrameworkValueVisitor {
        std::string text;
        void visitBoolean(FrameworkValueBoolean* v) override { text = v->boolean() ? "true" : "false"; }
        void visitChoice(FrameworkValueChoice* v) override { text = com::Atom::text(v->item()->name()); }
        void visitClassification(FrameworkValueClassification* v) override { text = v->code().cString(); }
        void visitContent(FrameworkValueContent*) override { text = "(content)"; }
        void visitDate(FrameworkValueDate* v) override { text = dateText(v->date()); }
        void visitEFTSL(FrameworkValueEFTSL* v) override { text = std::to_string(v->eftsl()); }
        void visitIdentity(FrameworkValueIdentity* v) override { text = std::to_string(v->identity()); }
        void visitMemo(FrameworkValueMemo* v) override { text = v->memo().text(); }
        void visitMoney(FrameworkValueMoney* v) override { text = std::to_string(v->money()); }
        void visitNumber(FrameworkValueNumber* v) override { text = std::to_string(v->number()); }
        void visitPercent(FrameworkValuePercent* v) override { text = std::to_string(v->percent()); }
        void visitQuery(FrameworkValueQuery* v) override { text = std::to_string(v->identity()); }
        void visitString(FrameworkValueString* v) override { text = v->string().text(); }
        void visitSuburb(FrameworkValueSuburb* v) override { visitString(v); }
        void visitTime(FrameworkValueTime* v) override { text = std::to_string(v->time().value()); }
        void visitTimeOfDay(FrameworkValueTimeOfDay* v) override { text = std::to_string(v->timeOfDay().value()); }
    } text;
    text.visit(value);
    return text.text;
}

// A call of a table of cases: the answer in memory, and whether a database gives the same (no
// overflow, no texts differing in case or null).
struct Call {
    const char* name;
    std::vector<framework::FrameworkValue*> values;
    std::string memory;
    bool sql = true;
};

inline std::string describe(const Call& call)
{
    std::string text = call.name;
    text += "(";
    for (size_t i = 0; i < call.values.size(); ++i)
        text += (i ? ", " : "") + resultText(call.values[i]);
    return text + ")";
}

// One call written as SQL for a dialect: the text and the parameters its "?" marks stand for.
class SqlCall {
public:
    // literals: write every argument into the text (a database reached by its own client).
    SqlCall(framework::ModelOfFunction* function, std::vector<framework::FrameworkValue*> const& values,
            odbc::DbmsKind kind, bool literals = false)
        : _kind(kind), _literals(literals)
    {
        std::vector<com::String> arguments;
        for (framework::FrameworkValue* value : values)
            arguments.push_back(argument(value));
        text = function->sqlText(kind, arguments.data(), int(arguments.size())).cString();
    }

    // Runs "select <call>" and reads its one value as text ("null" for NULL).
    // A failure answers its trace.
    std::string select(odbc::Command* command)
    {
        try {
            for (size_t i = 0; i < _binds.size(); ++i)
                _binds[i](command, int(i) + 1);
            command->execute(("select " + text).c_str());
            EXPECT_TRUE(command->fetch());
            odbc::Char<200> answer;
            command->getChar(1, answer);
            std::string read = answer.isNull() ? "null" : answer.text();
            command->reset();
            return read;
        } catch (com::Exception const& failure) {
            command->reset();
            return failure.traceText().cString();
        }
    }

    std::string text;

private:
    com::String argument(framework::FrameworkValue* value)
    {
        using namespace framework;
        if (auto* truth = dynamic_cast<FrameworkValueBoolean*>(value))
            return truth->isNull() ? "(1 = NULL)" : truth->boolean() ? "(1 = 1)" : "(1 = 0)";
        if (auto* number = dynamic_cast<FrameworkValueNumber*>(value))
            return integer(number->isNull(), number->isNull() ? 0 : number->number());
        if (auto* money = dynamic_cast<FrameworkValueMoney*>(value))
            return integer(money->isNull(), money->isNull() ? 0 : money->money());
        if (auto* identity = dynamic_cast<FrameworkValueIdentity*>(value))
            return integer(identity->isNull(), identity->isNull() ? 0 : identity->identity());
        if (auto* choice = dynamic_cast<FrameworkValueChoice*>(value))
            return integer(choice->isNull(), choice->isNull() ? 0 : choice->item()->identity());
        if (auto* string = dynamic_cast<FrameworkValueString*>(value))
            return textOf(string->isNull(), string->isNull() ? com::String() : string->string());
        if (auto* code = dynamic_cast<FrameworkValueClassification*>(value))
            return textOf(code->isNull(), code->isNull() ? com::String() : code->code());
        if (auto* date = dynamic_cast<FrameworkValueDate*>(value)) {
            if (_literals)
                return date->isNull() ? "CAST(NULL AS date)" : ("DATE '" + dateText(date->date()) + "'").c_str();
            auto buffer = std::make_shared<odbc::Date>();
            date->isNull() ? buffer->setNull() : buffer->setClock(date->date());
            _binds.push_back([buffer](odbc::Command* c, int n) { c->bindDateParameter(uint16_t(n), 1, *buffer); });
            return "?";
        }
        if (auto* time = dynamic_cast<FrameworkValueTime*>(value)) {
            auto buffer = std::make_shared<odbc::Time>();
            time->isNull() ? buffer->setNull() : buffer->setClock(time->time());
            _binds.push_back([buffer](odbc::Command* c, int n) { c->bindTimeParameter(uint16_t(n), 1, *buffer); });
            return "?";
        }
        throw e::Failure("no SQL for this argument");
    }
    com::String integer(bool isNull, int value)
    {
        if (_literals)
            return isNull ? com::String("CAST(NULL AS integer)") : com::String::formatted("%d", value);
        auto buffer = std::make_shared<odbc::Integer>();
        isNull ? buffer->setNull() : buffer->set(value);
        _binds.push_back([buffer](odbc::Command* c, int n) { c->bindIntegerParameter(uint16_t(n), 1, *buffer); });
        return "?";
    }
    com::String textOf(bool isNull, com::String const& value)
    {
        if (_literals) {
            if (isNull)
                return "CAST(NULL AS varchar(200))";
            com::String quoted("'");
            for (int i = 0; i < value.length(); ++i) {
                if (value.characterAtIndex(i) == '\'')
                    quoted.appendCharacter('\'');
                quoted.appendCharacter(value.characterAtIndex(i));
            }
            quoted.appendCharacter('\'');
            return quoted;
        }
        auto buffer = std::make_shared<odbc::Char<200>>();
        isNull ? buffer->setNull() : buffer->setString(value);
        _binds.push_back([buffer](odbc::Command* c, int n) { c->bindCharParameter(uint16_t(n), 1, *buffer); });
        // PostgreSQL cannot tell the type of a text parameter that only "is null" looks at.
        return _kind == odbc::PostgreSql ? "CAST(? AS varchar(200))" : "?";
    }

    odbc::DbmsKind _kind;
    bool _literals;
    std::vector<std::function<void(odbc::Command*, int)>> _binds;
};

// What a database answers for a value of memory: booleans come as 1 and 0 (or t and f).
inline std::string sqlText(std::string const& memory)
{
    if (memory == "true")
        return "1";
    if (memory == "false")
        return "0";
    return memory;
}

// Firebird has no ODBC driver here: its client runs the engine embedded over "select <text> as v
// from rdb$database" for each text, and the answers come back as in memory's text ("true" for
// <true>, "null" for <null>).
inline std::string runOnFirebird(std::vector<std::string> const& texts)
{
    std::string script = "set list on;\n";
    for (std::string const& text : texts)
        script += "select " + text + " as v from rdb$database;\n";
    platform::CapturedRun run = testsupport::runFirebirdScript(script);
    if (run.exitCode != 0)
        return run.output;
    std::string values;
    std::istringstream output(run.output);
    for (std::string line; std::getline(output, line);) {
        if (line.rfind("V ", 0) != 0)
            continue;
        std::string value = line.substr(line.find_first_not_of(' ', 1));
        values += (value == "<true>"        ? "true"
                       : value == "<false>" ? "false"
                       : value == "<null>"  ? "null"
                                            : value) +
            ";";
    }
    return values;
}

}  // namespace formulatest
