// Benchmark (not a test): 100,000 formulas of report size (about 60 characters, 5 to 10 operators
// and names) parsed, then the 100,000 parsed formulas evaluated in a context whose variables hold
// the names' values. The figures to meet, in a release build: parsing under 1 s, evaluating under
// 0.2 s.
//
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTO_TESTS=OFF -DVANTO_BENCH=ON
//   cmake --build build/bench -j4 --target formula_bench && build/bench/bench/formula_bench
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "FormulaTestSupport.h"
#include "core/comObject.h"
#include "formula/FrameworkVariable.h"
#include "formula/FunctionLibrary.h"
#include "formula/ModelOfFormulaBuilder.h"
#include "schema/FrameworkSource.h"
#include "schema/FrameworkType.h"

namespace {

using namespace framework;

// The report variables are the tests' model values.
using Named = formulatest::TestModel;

class Source : public FrameworkSource {
public:
    explicit Source(com::String const& text) : FrameworkSource(text, '"') {}
    Source(Source const* parent, int start, int end) : FrameworkSource(parent, start, end) {}
    FrameworkSource* range(int start, int end) override { return com::autorelease(new Source(this, start, end)); }
    com::String documentName() const override { return com::String("bench"); }
    void describe(com::String& text) const override { text = "bench"; }
    com::Success* report(bool, int, int, com::String const& message) override
    {
        std::printf("error: %s\n", message.cString());
        return &com::Success::failed;
    }
};

class Names : public ModelOfContext {
public:
    std::map<com::Atom*, ModelOfValue*> values;
    com::Success* findName(ModelOfValue*& out, FrameworkSource* source, com::Atom* name, bool) override
    {
        auto found = values.find(name);
        if (found == values.end())
            return source->error("Name not found");
        out = found->second;
        return &com::Success::succeeded;
    }
    com::Success* findPath(ModelOfValue*&, FrameworkSource* source, com::Atomi::Chain*, bool, bool) override
    {
        return source->error("Name not found");
    }
    com::Success* checkScopes(ModelOfValueSet&, FrameworkSource*, ModelOfTable*) override
    {
        return &com::Success::succeeded;
    }
    void popScope(ModelOfScope*) override {}
    void pushScope(ModelOfScope*) override {}
};

double since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Processor time of the process: on a machine shared with other builds the wall clock counts the
// waits for a processor too.
double cpuSince(std::clock_t start) { return double(std::clock() - start) / CLOCKS_PER_SEC; }

}  // namespace

int main(int argc, char** argv)
{
    com::AutoreleaseScope pool;
    com::Retained<Framework> library;
    library.adopt(new Framework(nullptr));
    library->becomeCurrent();
    addBuiltInFunctions(library);

    Names names;
    FrameworkContext context;
    context.reset();
    std::vector<com::Retained<Named>> models;
    auto declare = [&](FrameworkType const& type, const char* name, auto set) {
        models.emplace_back(Named::create(type, name));
        names.values[com::Atom::intern(name)] = models.back().get();
        FrameworkVariable* variable = FrameworkVariable::create(models.back().get());
        set(variable->value());
        variable->enterScope(&context);
    };
    for (const char* name : {"price", "quantity", "fee", "discount", "limit", "count"})
        declare(frameworkType::number, name,
                [](FrameworkValue* v) { static_cast<FrameworkValueNumber*>(v)->setNumber(7); });
    for (const char* name : {"surname", "given", "state"})
        declare(frameworkType::string, name,
                [](FrameworkValue* v) { static_cast<FrameworkValueString*>(v)->setString("Smith"); });
    declare(frameworkType::boolean, "active",
            [](FrameworkValue* v) { static_cast<FrameworkValueBoolean*>(v)->setBoolean(true); });

    const char* const texts[] = {
        "price * quantity + fee - discount / 2 > limit && active || count == 3",
        "lower(surname + ', ' + given) == 'smith, ann' && !(state == 'VIC')",
        "choice(state, 'VIC', price * 2, 'NSW', price + fee, quantity - 1) >= 10",
        "(price + quantity) * (fee - discount) <= limit * 100 || isNull(surname)",
        "left(surname, 3) + right(given, 2) != 'Smi' && count * 2 < limit + 5",
    };
    int const formulas = argc > 1 ? std::atoi(argv[1]) : 100000;
    // "drop" as the second argument parses without keeping the formulas (the first thousand are
    // kept and evaluated again and again): the cost of parsing without the memory of 100,000 trees.
    bool const keepAll = argc <= 2 || std::string(argv[2]) != "drop";
    std::vector<ModelOfValue*> parsed(static_cast<size_t>(formulas), nullptr);
    std::vector<com::Retained<com::Object>> kept(static_cast<size_t>(formulas));
    // Each formula's text as the reader of a definition hands it over, in a buffer of its own; the
    // source and the builder share it, as they share an attribute's value.
    std::vector<com::String> read;
    read.reserve(static_cast<size_t>(formulas));
    for (int j = 0; j < formulas; ++j)
        read.emplace_back(texts[j % 5]);
    auto start = std::chrono::steady_clock::now();
    std::clock_t cpu = std::clock();
    for (int i = 0; i < formulas; i += 1000) {
        com::AutoreleaseScope inner;
        for (int j = i; j < i + 1000; ++j) {
            com::String const& text = read[size_t(j)];
            com::Retained<Source> source;
            source.adopt(new Source(text));
            ModelOfFormulaBuilder builder(source, text, &names);
            builder.parseFormula(parsed[size_t(j)]);
            if (keepAll || j < 1000)
                kept[size_t(j)] = parsed[size_t(j)]->object();
        }
    }
    double const parsing = since(start);
    double const parsingCpu = cpuSince(cpu);
    int truths = 0;
    start = std::chrono::steady_clock::now();
    cpu = std::clock();
    for (int i = 0; i < formulas; i += 1000) {
        com::AutoreleaseScope inner;
        for (int j = i; j < i + 1000; ++j) {
            ModelOfValue* formula = parsed[size_t(keepAll ? j : j % 1000)];
            auto* value = static_cast<FrameworkValueBoolean*>(formula->value(&context));
            truths += !value->isNull() && value->boolean();
        }
    }
    double const evaluating = since(start);
    double const evaluatingCpu = cpuSince(cpu);
    std::printf("%d formulas: parsed in %.3f s (processor %.3f s), evaluated in %.3f s (processor %.3f s); %d true\n",
                formulas, parsing, parsingCpu, evaluating, evaluatingCpu, truths);
    std::printf("parse-seconds %.6f\nevaluate-seconds %.6f\n", parsingCpu, evaluatingCpu);  // for tools/bench
    return 0;
}
