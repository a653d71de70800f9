// Helpers of the formula parser's tests: a source over a formula text that keeps its errors as
// "start-end: message" lines, a context that resolves names from a table of values, and a tree
// printer (calls as name(parameters), constants by value, other values by name).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FormulaTestSupport.h"
#include "FunctionTestSupport.h"
#include "formula/FrameworkConstant.h"
#include "formula/FrameworkConstantIdentity.h"
#include "formula/ModelOfFormula.h"
#include "schema/FrameworkSource.h"
#include "schema/ModelOfContext.h"

namespace formulatest {

// Lets a test run the formula parser over text held in memory and compare the outcome as plain
// strings. The source carries the text and collects errors, the context answers name lookups from
// a table, and the printer walks the resulting value into one line. Sources narrowed from one
// another share a single error list, so the source a test created also shows what was reported on
// its ranges, in order of arrival. Names beyond the four booleans must be in the table before they
// are looked up.
class TextSource : public framework::FrameworkSource {
public:
    static TextSource* create(const char* text)
    {
        return com::autorelease(new TextSource(text, std::make_shared<std::vector<std::string>>()));
    }
    framework::FrameworkSource* range(int start, int end) override
    {
        if (isRange(start, end))
            return this;
        return com::autorelease(new TextSource(this, start, end, _errors));
    }
    com::String documentName() const override { return com::String("formula"); }
    void describe(com::String& text) const override { text = "formula"; }
    com::Success* report(bool hasRange, int start, int end, com::String const& message) override
    {
        // A range of 3 to 7 gives "3-7: message", an equal start and end of 3 gives "3: message",
        // and without a range both numbers are ignored and "?: message" is kept.
        std::string at = hasRange ? std::to_string(start) : std::string("?");
        if (hasRange && end != start)
            at += "-" + std::to_string(end);
        _errors->push_back(at + ": " + message.cString());
        return &com::Success::failed;
    }
    // The reference is valid only while some source sharing the list is alive, so copy the lines
    // to keep them longer.
    std::vector<std::string> const& errors() const { return *_errors; }

private:
    TextSource(const char* text, std::shared_ptr<std::vector<std::string>> errors)
        : FrameworkSource(com::String(text), '"'), _errors(std::move(errors))
    {}
    TextSource(TextSource const* parent, int start, int end, std::shared_ptr<std::vector<std::string>> errors)
        : FrameworkSource(parent, start, end), _errors(std::move(errors))
    {}
    std::shared_ptr<std::vector<std::string>> _errors;
};

// Names resolved from a table, and the four words of the shared booleans.
class NameContext : public framework::ModelOfContext {
public:
    NameContext()
    {
        // The shared objects themselves go in, because the printer tells True from Yes by address.
        names["True"] = &framework::frameworkConstant::True;
        names["Yes"] = &framework::frameworkConstant::Yes;
        names["False"] = &framework::frameworkConstant::False;
        names["No"] = &framework::frameworkConstant::No;
    }
    com::Success* findName(framework::ModelOfValue*& out, framework::FrameworkSource* source, com::Atom* name,
                           bool) override
    {
        // The match is exact, case included. On a miss, out is left as the caller had it.
        auto found = names.find(com::Atom::text(name));
        if (found == names.end())
            return source->error("Name not found");
        out = found->second;
        return &com::Success::succeeded;
    }
    com::Success* findPath(framework::ModelOfValue*&, framework::FrameworkSource* source, com::Atomi::Chain*, bool,
                           bool) override
    {
        // Every path fails, even when its parts are in the table.
        return source->error("Name not found");
    }
    com::Success* checkScopes(framework::ModelOfValueSet&, framework::FrameworkSource*,
                              framework::ModelOfTable*) override
    {
        return &com::Success::succeeded;
    }
    // Scopes are ignored, so a name resolves the same at any depth.
    void popScope(framework::ModelOfScope*) override {}
    void pushScope(framework::ModelOfScope*) override {}

    // Plain pointers that the table does not keep alive: an added value must outlive its lookups.
    std::map<std::string, framework::ModelOfValue*> names;
};

// A formula tree as text.
inline std::string treeText(framework::ModelOfValue* value)
{
    using namespace framework;
    struct Printer : ModelOfValueVisitor {
        std::string text;
        void visit(ModelOfValue& v) override { text += com::Atom::text(v.name()); }
        void constant(FrameworkValue* v, std::string const& prefix)
        {
            // Null is tested before the prefix is added, so null money prints as "null" and not
            // "$null".
            text += v->isNull() ? "null" : prefix + resultText(v);
        }
        void visitConstantBoolean(ModelOfValueReadOnly& c) override
        {
            // By value True and Yes would both read "true". A boolean that is none of the four
            // shared objects falls through to resultText and prints in lower case.
            text += &c == &frameworkConstant::True ? "True"
                : &c == &frameworkConstant::Yes    ? "Yes"
                : &c == &frameworkConstant::False  ? "False"
                : &c == &frameworkConstant::No     ? "No"
                                                   : resultText(&static_cast<FrameworkConstantBoolean&>(c));
        }
        void visitConstantChoice(ModelOfValueReadOnly& c) override
        {
            auto& choice = static_cast<FrameworkConstantChoice&>(c);
            // The list's name comes first because two lists may have items of the same name, as in
            // Gender.female and Other.female.
            text += std::string(com::Atom::text(choice.choice()->name())) + "." + resultText(&choice);
        }
        void visitConstantMoney(ModelOfValueReadOnly& c) override
        {
            constant(&static_cast<FrameworkConstantMoney&>(c), "$");
        }
        void visitConstantNumber(ModelOfValueReadOnly& c) override
        {
            constant(&static_cast<FrameworkConstantNumber&>(c), "");
        }
        void visitConstantString(ModelOfValueReadOnly& c) override
        {
            auto& string = static_cast<FrameworkConstantString&>(c);
            // The quotes keep an empty text, '', and the text 'null' apart from a null string.
            text += string.isNull() ? "null" : "'" + resultText(&string) + "'";
        }
        void visitFormulaFunction(ModelOfValueReadOnly& node) override
        {
            auto& call = static_cast<ModelOfFormulaFunction&>(node);
            text += std::string(com::Atom::text(call.name())) + "(";
            for (int i = 0; i < call.parameterCount(); ++i) {
                text += i ? ", " : "";
                // Passing this same visitor down appends nested calls in place, giving for example
                // f(x, g(1)).
                call.parameter(i)->accept(*this);
            }
            text += ")";
        }
        void visitFormulaChoice(ModelOfValueReadOnly& node) override
        {
            auto& choice = static_cast<ModelOfFormulaChoice&>(node);
            text += "choice[";
            // Prints as choice[x; 1 -> 'a'; else 'b']. The else value is followed unconditionally,
            // so the node must have one.
            choice.choiceIf()->accept(*this);
            for (int i = 0; i < choice.choiceCount(); ++i) {
                text += "; ";
                choice.choiceIs(i)->accept(*this);
                text += " -> ";
                choice.choiceThen(i)->accept(*this);
            }
            text += "; else ";
            choice.choiceElse()->accept(*this);
            text += "]";
        }
    } printer;
    // The value must not be null, so check that parsing succeeded before printing.
    value->accept(printer);
    return printer.text;
}

}  // namespace formulatest
