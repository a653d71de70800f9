#include "formula/FieldCompiler.h"

#include "core/comException.h"
#include "formula/FunctionLibrary.h"
#include "formula/ModelOfContent.h"
#include "formula/ModelOfContentBuilder.h"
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
