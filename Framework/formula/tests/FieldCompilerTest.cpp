// Formula and content fields read from a framework file and compiled in the scope of their table.
#include "formula/FieldCompiler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FunctionTestSupport.h"
#include "SchemaTestSupport.h"
#include "formula/ModelOfContent.h"

using namespace framework;
using formulatest::Library;

namespace {

ModelOfTableField* field(const char* table, const char* name)
{
    ModelOfTableField* found = nullptr;
    EXPECT_TRUE(schematest::table(table)->findFieldByName(found, schematest::atom(name))) << name;
    return found;
}

}  // namespace

TEST(FieldCompiler, FormulaAndContentFieldsCompileInTheirTable)
{
    com::AutoreleaseScope pool;
    Library library;
    library.framework()->setCompiler(FormulaFieldCompiler::shared());
    schematest::loadTables(R"(<application>
<table name="Person" modified="no"><number-field name="age"/><formula-field name="adult"><value formula="age &gt;= 18"/></formula-field>
<formula-field name="empty"><value formula=" "/></formula-field><formula-field name="none"/>
<formula-field name="twice"><value formula="age"/><value formula="1"/></formula-field>
<content-field name="label"><value>Aged <value name="age"/></value></content-field>
<content-field name="doubled"><value>a</value><value>b</value></content-field><content-field name="missing"/></table>
<table name="Other" modified="no"><formula-field name="wrong"><value formula="nobody + 1"/></formula-field></table>
</application>)");
    EXPECT_EQ((std::vector<std::string>{
                  "6:47: Content value already set",
                  "3:36: Formula value is empty",
                  "3:1: Formula value is missing",
                  "6:79: Content value is missing",
                  "3:65: Formula value is missing",
                  "4:51: Formula value already set",
                  "7:70: Field, nobody, not found in Other",
              }),
              library.current().placed());
    ModelOfTableFormula* adult = nullptr;
    ASSERT_TRUE(field("Person", "adult")->asFormula(adult));
    ASSERT_NE(nullptr, adult->value());
    EXPECT_EQ(&frameworkType::boolean, &adult->type());
    ModelOfTableFormula* wrong = nullptr;
    ASSERT_TRUE(field("Other", "wrong")->asFormula(wrong));
    EXPECT_EQ(nullptr, wrong->value());
    EXPECT_EQ(&frameworkType::any, &wrong->type());
    ModelOfTableContent* label = nullptr;
    ASSERT_TRUE(field("Person", "label")->asContent(label));
    auto* root = dynamic_cast<ModelOfContent*>(label->content());
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(2, root->ModelOfContent::Children::count());
    EXPECT_EQ(&frameworkType::content, &label->type());
    EXPECT_EQ(ModelOfTableField::formula, adult->group());
    EXPECT_EQ(ModelOfTableField::content, label->group());
}
