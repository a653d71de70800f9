#include "formula/FieldCompiler.h"

#include "core/comException.h"
#include "formula/FunctionLibrary.h"
#include "formula/ModelOfContent.h"
#include "formula/ModelOfContentBuilder.h"
#include "formula/ModelOfFormula.h"
#include "formula/ModelOfFormulaBuilder.h"
#include "schema/ModelOfTable.h"

namespace framework {

com::Success* FormulaFieldCompiler::compileFormula(ModelOfTableFormula& field)
{
    // A field without a formula is reported as such already.
    if (field.formula().isEmpty())
        return &com::Success::succeeded;
    ModelOfContentBuilder names;
    COM_ASSERT(field.table()!=0);
    names.pushScope(field.table());
    FrameworkSource* source = field.formulaSource() ? field.formulaSource() : field.source();
    ModelOfFormulaBuilder parser(source, field.formula(), &names);
    ModelOfValue* value = nullptr;
    if (parser.parseFormula(value) != &com::Success::succeeded)
        return &com::Success::failed;
    field.setValue(value);
    return &com::Success::succeeded;
}

com::Success* FormulaFieldCompiler::compileContent(ModelOfTableContent& field)
{
    if (auto* names = dynamic_cast<ModelOfTableNames*>(&field)) {
        makeNamesContent(*names);
        return &com::Success::succeeded;
    }
    if (!field.valueSource())
        return &com::Success::succeeded;
    ModelOfContentBuilder builder;
    COM_ASSERT(field.table()!=0);
    builder.pushScope(field.table());
    com::Retained<ModelOfContent> root;
    root.adopt(new ModelOfContent(field.valueSource()));
    if (builder.build(root) == &com::Success::succeeded)
        field.setContent(root);
    return &com::Success::succeeded;
}

void FormulaFieldCompiler::makeNamesContent(ModelOfTableNames& field)
{
    ModelOfTable* table = field.table();
    COM_ASSERT(table!=0);
    FrameworkSource* source = field.source();
    auto variable = [&](ModelOfTableField* part) {
        ModelOfTableVariable* made = nullptr;
        table->variableFor(made, source, part);
        return made;
    };
    ModelOfTableVariable* given = variable(field.givenName());
    ModelOfTableVariable* middle = variable(field.middleNames());
    ModelOfTableVariable* surname = variable(field.surname());
    auto node = [](ModelOfContent* parent, ModelOfContent* child) {
        com::Retained<ModelOfContent> kept;
        kept.adopt(child);
        parent->addChild(child);
        return child;
    };
    auto value = [&](ModelOfContent* parent, ModelOfValue* shown) {
        node(parent, new ModelOfContentValue(shown, source));
    };
    // Surname in bold, a comma, the given name, and the middle names when there are any; nothing
    // without a surname.
    com::Retained<ModelOfContent> root;
    root.adopt(new ModelOfContent(source));
    auto* whole = static_cast<ModelOfContentIf*>(node(root, new ModelOfContentIf(source)));
    whole->setTest(ModelOfFormulaFunction::createNot(source, ModelOfFormulaFunction::createIsNull(source, surname)));
    value(node(whole, new ModelOfContentBold(source)), surname);
    node(whole, new ModelOfContentText(com::String(", "), source));
    value(whole, given);
    auto* middlePart = static_cast<ModelOfContentIf*>(node(whole, new ModelOfContentIf(source)));
    middlePart->setTest(
        ModelOfFormulaFunction::createNot(source, ModelOfFormulaFunction::createIsEmpty(source, middle)));
    node(middlePart, new ModelOfContentText(com::String(" "), source));
    value(middlePart, middle);
    field.setContent(root);
}

FormulaFieldCompiler* FormulaFieldCompiler::shared()
{
    static FormulaFieldCompiler compiler;
    return &compiler;
}

void installBuiltIns()
{
    Framework::setBuiltIns([](Framework* framework) {
        addBuiltInFunctions(framework);
        framework->setCompiler(FormulaFieldCompiler::shared());
    });
}

}  // namespace framework
