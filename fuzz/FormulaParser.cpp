// libFuzzer target: any bytes as the text of a formula (a report template's test, a formula
// field). The parser must record every fault at the formula's source and answer failed; a formula
// it accepts is evaluated in a context whose variables hold values. Evaluation may refuse a value
// with the system's failures (a null read, a total beyond the money range); anything else (a crash,
// an assertion while parsing, a read outside the input, a signed overflow, a hang) is a fault.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "core/comException.h"
#include "formula/FrameworkVariable.h"
#include "formula/FunctionLibrary.h"
#include "formula/ModelOfFormulaBuilder.h"
#include "schema/FrameworkSource.h"
#include "schema/FrameworkType.h"

namespace {

using namespace framework;

class Source : public FrameworkSource {
public:
    explicit Source(com::String const& text) : FrameworkSource(text, '"') {}
    Source(Source const* parent, int start, int end) : FrameworkSource(parent, start, end) {}
    FrameworkSource* range(int start, int end) override { return com::autorelease(new Source(this, start, end)); }
    com::String documentName() const override { return com::String("fuzz"); }
    void describe(com::String& text) const override { text = "fuzz"; }
    com::Success* report(bool, int, int, com::String const&) override { return &com::Success::failed; }
};

// A report variable.
class Variable : public ModelOfObject, public ModelOfValue {
public:
    Variable(FrameworkType const& type, char const* name) : ModelOfObject(nullptr), _type(type), _name(name) {}
    void accept(ModelOfValueVisitor& visitor) override { visitor.visit(*this); }
    bool findValue(FrameworkValue*& out, FrameworkContext* context) override
    {
        return context && context->findValueOfModel(out, this);
    }
    bool isImmutable() const override { return false; }
    bool isNullable() const override { return true; }
    com::Success* assignee(ModelOfValue*& out) override
    {
        out = this;
        return &com::Success::succeeded;
    }
    com::Atom* name() const override { return com::Atom::intern(_name); }
    com::Atomi::Chain* naturalName() const override { return nullptr; }
    int valueLevel() const override { return 3; }
    com::String title() const override { return com::String(_name); }
    FrameworkType const& type() const override { return _type; }

private:
    FrameworkType const& _type;
    char const* _name;
};

class Names : public ModelOfContext {
public:
    std::map<com::Atom*, ModelOfValue*> values;
    com::Success* findName(ModelOfValue*& out, FrameworkSource* at, com::Atom* name, bool) override
    {
        auto found = values.find(name);
        if (found == values.end())
            return at->error("Name not found");
        out = found->second;
        return &com::Success::succeeded;
    }
    com::Success* findPath(ModelOfValue*&, FrameworkSource* at, com::Atomi::Chain*, bool, bool) override
    {
        return at->error("Name not found");
    }
    com::Success* checkScopes(ModelOfValueSet&, FrameworkSource*, ModelOfTable*) override
    {
        return &com::Success::succeeded;
    }
    void popScope(ModelOfScope*) override {}
    void pushScope(ModelOfScope*) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    com::AutoreleaseScope scope;
    // Made for each input: only one framework may live at a time, and the corpus replay runs the
    // other targets, which make their own, in the same process.
    com::Retained<Framework> library;
    library.adopt(new Framework(nullptr));
    library->becomeCurrent();
    addBuiltInFunctions(library);
    static Names* const names = [] {
        auto* made = new Names();
        for (auto [type, name] : {std::pair<FrameworkType const*, char const*>{&frameworkType::number, "n"},
                                  {&frameworkType::string, "s"},
                                  {&frameworkType::boolean, "b"},
                                  {&frameworkType::date, "d"},
                                  {&frameworkType::money, "m"}})
            made->values[com::Atom::intern(name)] = new Variable(*type, name);
        return made;
    }();
    com::String text(reinterpret_cast<char const*>(data), int(size));
    com::Retained<Source> source;
    source.adopt(new Source(text));
    ModelOfFormulaBuilder builder(source, text, names);
    ModelOfValue* formula = nullptr;
    if (builder.parseFormula(formula) != &com::Success::succeeded)
        return 0;
    FrameworkContext context;
    context.reset();
    for (auto const& [name, model] : names->values) {
        FrameworkVariable* variable = FrameworkVariable::create(model);
        FrameworkValue* value = variable->value();
        if (auto* number = dynamic_cast<FrameworkValueNumber*>(value))
            number->setNumber(int(size) - 2048);
        else if (auto* string = dynamic_cast<FrameworkValueString*>(value))
            string->setString(text);
        else if (auto* truth = dynamic_cast<FrameworkValueBoolean*>(value))
            truth->setBoolean(size % 2);
        variable->enterScope(&context);
    }
    try {
        formula->value(&context);
    } catch (e::Failure&) {
    }
    return 0;
}
