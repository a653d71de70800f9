// Benchmark (not a test): declaring a synthetic schema in code through the builder.
//
// 300 tables of 20 fields each (strings, numbers, dates, booleans, money, choices and references
// to the table before), a unique key a table, and 1,000 formula fields built on the value stack
// (half a comparison of a number with a constant, half a choice of a text by a choice field) are
// declared in a fresh framework; the best of five runs counts, against a target of 50 ms. Build it
// in an optimised build:
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTO_TESTS=OFF -DVANTO_BENCH=ON
//   cmake --build build/bench -j4 --target framework_builder_bench
//   build/bench/bench/framework_builder_bench
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "builder/FrameworkBuilder.h"
#include "formula/FieldCompiler.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace framework;

constexpr int tables = 300;
constexpr int fieldsPerTable = 20;
constexpr int formulas = 1000;

com::Atom* atom(std::string const& text) { return com::Atom::intern(text.c_str()); }

void declare()
{
    FrameworkBuilder build;
    FrameworkValueStack values;
    ModelOfChoice* colour = build.addChoice(atom("Colour"), false, 0);
    ModelOfChoiceItem* red = build.addChoiceItem(colour, atom("red"));
    build.addChoiceItem(colour, atom("blue"));
    std::vector<ModelOfTable*> made;
    std::vector<ModelOfTableField*> numbers;
    std::vector<ModelOfTableField*> choices;
    for (int t = 0; t < tables; ++t) {
        ModelOfTable* table = build.addTable(atom("Table" + std::to_string(t)), true, t % 3 == 0, false, false);
        made.push_back(table);
        ModelOfTableField* first = nullptr;
        for (int f = 0; f < fieldsPerTable; ++f) {
            com::Atom* name = atom("field" + std::to_string(f));
            ModelOfTableField* field = nullptr;
            switch (f % 7) {
            case 0: field = build.addStringField(table, name, frameworkType::string, 40, "Sample", 5); break;
            case 1:
                field = build.addNumberRangeField(table, name, 0, 999, 3, "999");
                numbers.push_back(field);
                break;
            case 2: field = build.addDateField(table, name); break;
            case 3: field = build.addBooleanField(table, name); break;
            case 4: field = build.addMoneyField(table, name); break;
            case 5:
                field = build.addChoiceField(table, name, colour);
                choices.push_back(field);
                break;
            default: field = build.addReferField(table, name, made[t == 0 ? 0 : t - 1], 0); break;
            }
            if (!first)
                first = field;
        }
        build.addUniqueField(build.addUnique(table, atom("byField0"), false), first);
    }
    for (int i = 0; i < formulas; ++i) {
        ModelOfTableField* number = numbers[size_t(i) % numbers.size()];
        ModelOfTableFormula* formula = build.addFormulaField(number->table(), atom("formula" + std::to_string(i)));
        ModelOfTableVariable* variable = nullptr;
        if (i % 2 == 0) {
            // number > 500
            build.joinVariable(variable, number);
            values.push(variable);
            build.pushNumber(&values, 500);
            build.pushFunction(&values, atom(">"), frameworkType::number, frameworkType::number);
        } else {
            // colour is red: "high", else "low"
            build.joinVariable(variable, choices[size_t(i) % choices.size()]);
            values.push(variable);
            build.pushChoiceItem(&values, red);
            build.pushString(&values, com::String("high"));
            build.pushString(&values, com::String("low"));
            build.pushChoice(&values, 1);
        }
        build.setFormula(&values, formula);
    }
}

}  // namespace

int main()
{
    com::AutoreleaseRoot root;
    installBuiltIns();
    double fastest = 1e9;
    int tableCount = 0;
    for (int round = 0; round < 5; ++round) {
        com::AutoreleaseScope scope;
        com::Retained<Framework> framework = Framework::buildEmpty();
        const auto start = Clock::now();
        declare();
        fastest = std::min(fastest, std::chrono::duration<double>(Clock::now() - start).count());
        tableCount = framework->tableCount();
        framework.clear();
    }
    std::printf("declared %d tables, %d fields, %d formulas: best %.1f ms (target under 50 ms)\n", tableCount,
                tables * fieldsPerTable, formulas, fastest * 1000);
    std::printf("seconds %.6f\n", fastest);  // for tools/bench
    return 0;
}
