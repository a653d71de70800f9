// Which values a content may name: a formula or content field whose compilation failed, or that
// is being compiled (a content that would show itself), cannot be named; any other field can.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FunctionTestSupport.h"
#include "SchemaTestSupport.h"
#include "formula/FieldCompiler.h"
#include "formula/ModelOfContent.h"

namespace model_of_content_usable_test {

using namespace framework;
using formulatest::Library;

ModelOfTableContent* contentField(const char* name)
{
    ModelOfTableField* found = nullptr;
    ModelOfTableContent* content = nullptr;
    EXPECT_TRUE(schematest::table("P")->findFieldByName(found, schematest::atom(name)) && found->asContent(content))
        << name;
    return content;
}

// The children of a content field's tree, by kind: "text", "value" and the others.
std::string kinds(const char* name)
{
    auto* root = dynamic_cast<ModelOfContent*>(contentField(name)->content());
    if (!root)
        return "none";
    std::string text;
    for (ModelOfContent* child = root->first(); child; child = child->next())
        text += dynamic_cast<ModelOfContentValue*>(child) ? "value " : "text ";
    return text;
}

TEST(ModelOfContentUsable, FieldsThatCannotBeShownAreRefused)
{
    com::AutoreleaseScope pool;
    Library library;
    library.framework()->setCompiler(FormulaFieldCompiler::shared());
    schematest::loadTables(R"(<application><table name="P" modified="no"><number-field name="age"/>
<formula-field name="broken"><value formula="nobody + 1"/></formula-field>
<formula-field name="adult"><value formula="age &gt;= 18"/></formula-field>
<content-field name="self"><value>me <value name="self"/></value></content-field>
<content-field name="a"><value><value name="b"/></value></content-field>
<content-field name="b"><value><value name="a"/></value></content-field>
<content-field name="usesBroken"><value><value name="broken"/></value></content-field>
<content-field name="early"><value><value name="age"/><value name="adult"/><value name="late"/></value></content-field>
<content-field name="late"><value>L</value></content-field>
</table></application>)");
    // Fields compile in the order of their names. One error each, at the name: b is compiled for
    // a's content and finds a being compiled; late is compiled for early's, and shows.
    EXPECT_EQ((std::vector<std::string>{
                  "6:39: Field, a, is used in its own content",
                  "5:39: Field, b, has errors",
                  "2:37: Field, nobody, not found in P",
                  "4:45: Field, self, is used in its own content",
                  "7:48: Field, broken, has errors",
              }),
              library.current().placed());
    for (const char* failed : {"self", "a", "b", "usesBroken"}) {
        EXPECT_EQ("none", kinds(failed)) << failed;
        EXPECT_EQ(FieldCompilation::Failed, contentField(failed)->compilation()) << failed;
    }
    EXPECT_EQ("value value value ", kinds("early"));
    EXPECT_EQ("text ", kinds("late"));
    EXPECT_EQ(FieldCompilation::Done, contentField("late")->compilation());
}

// A report writes a content inside the scope of its value, where no further scope can be opened:
// a schema content admits no repeat or scope (nor query or summary), and such a field has none.
TEST(ModelOfContentUsable, SchemaContentsOpenNoScopes)
{
    com::AutoreleaseScope pool;
    Library library;
    library.framework()->setCompiler(FormulaFieldCompiler::shared());
    schematest::loadTables(R"(<application><table name="P" modified="no"><number-field name="age"/>
<content-field name="looped"><value><repeat query="age">x</repeat><scope/><summary name="age"/></value></content-field>
</table></application>)");
    EXPECT_EQ((std::vector<std::string>{
                  "2:37: Content of this type not allowed here",
                  "2:67: Content of this type not allowed here",
                  "2:75: Content of this type not allowed here",
              }),
              library.current().placed());
    EXPECT_EQ("none", kinds("looped"));
}

}  // namespace model_of_content_usable_test
