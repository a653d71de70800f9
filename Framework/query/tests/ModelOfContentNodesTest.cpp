// The content nodes of reports read from content XML: labels, titles, paragraphs, sections,
// repeats, scopes, named queries and summaries, each with the messages of what it refuses, and
// the kinds the program's builders never admit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QueryTestSupport.h"
#include "formula/ModelOfContent.h"
#include "formula/ModelOfContentBuilder.h"
#include "query/ContentQuery.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableField.h"

namespace model_of_content_nodes_test {

using namespace framework;
using Builder = ModelOfContentBuilder;

// What a test build admits: everything the program's builders do, and the report engine's own.
constexpr int everyKind = Builder::RootKinds | Builder::Scopes | Builder::Queries | Builder::Summaries;

// A content tree as text: kinds by name with what they hold in parentheses, children in brackets.
std::string dump(ModelOfContent* root)
{
    struct Dump : ModelOfContentVisitor {
        std::string text;
        static std::string named(ModelOfValue* value)
        {
            return value ? "(" + std::string(com::Atom::text(value->name())) + ")" : std::string();
        }
        void node(std::string const& kind, ModelOfContent* node)
        {
            text += kind;
            if (node->first()) {
                text += "[";
                visitChildren(node);
                text += "]";
            }
            text += " ";
        }
        void visitContent(ModelOfContent* node) override { this->node("content", node); }
        void visitBold(ModelOfContentBold* node) override { this->node("bold", node); }
        void visitLabel(ModelOfContentLabel* node) override { this->node("label" + named(node->value()), node); }
        void visitTitle(ModelOfContentTitle* node) override { this->node("title" + named(node->value()), node); }
        void visitParagraph(ModelOfContentParagraph* node) override
        {
            this->node("para(" + std::to_string(node->justify()) + ")", node);
        }
        void visitSection(ModelOfContentSection* node) override { this->node("section", node); }
        void visitRepeat(ModelOfContentRepeat* node) override { this->node("repeat" + named(node->query()), node); }
        void visitScope(ModelOfContentScope* node) override { this->node("scope", node); }
        void visitQuery(ModelOfContentQuery* node) override { this->node("query" + named(node->query()), node); }
        void visitSummary(ModelOfContentSummary* node) override
        {
            text += "summary{";
            ModelOfContentSummary::Groups::Iterate groups(node);
            while (ModelOfContentSummaryGroup* group = groups.next()) {
                text += group->key() ? com::Atom::text(group->key()->name()) : "-";
                text += ":";
                for (ModelOfValue* value : group->values())
                    text += std::string(" ") + com::Atom::text(value->name());
                text += group->next() ? "; " : "";
            }
            text += "} ";
        }
        void visitEol(ModelOfContentEol*) override { text += "eol "; }
        void visitText(ModelOfContentText* node) override { text += "'" + std::string(node->text().cString()) + "' "; }
        void visitValue(ModelOfContentValue* node) override { text += "value" + named(node->value()) + " "; }
    } walk;
    walk.visitChildren(root);
    return walk.text;
}

// An attribute added in code to the first element of a name: XML text refuses a repeated one.
struct Added {
    char const* element = nullptr;
    char const* name = nullptr;
    char const* value = nullptr;
};

bool addTo(xml::Item* item, Added const& added)
{
    if (item->type() == xml::Element && item->name() == com::Atom::intern(added.element)) {
        item->addAttribute(added.name, com::String(added.value));
        return true;
    }
    xml::Item::Iterate walk(item, xml::Element);
    xml::Item* child;
    while (walk.next(child))
        if (addTo(child, added))
            return true;
    return false;
}

// A content read from the text in the scopes of the tables (the document stays with the test):
// its tree, and whether the build kept every node.
struct Read {
    std::string tree;
    std::vector<std::string> errors;
    bool built;
};

Read readContent(std::vector<com::Retained<xml::Item>>& documents, std::string const& text,
                 std::vector<ModelOfTable*> const& scopes, int mask = everyKind, Added const& added = {})
{
    com::Retained<xml::Item> document;
    document = schematest::readXml(text);
    documents.push_back(document);
    if (added.element) {
        EXPECT_TRUE(addTo(document->body(), added)) << text;
    }
    FrameworkSourceXml::At at(document->body());
    com::Retained<ModelOfContent> root;
    root.adopt(new ModelOfContent(at.source()));
    Builder builder;
    for (ModelOfTable* table : scopes)
        builder.pushScope(table);
    bool const built = builder.build(root, mask) == &com::Success::succeeded;
    return {dump(root), {}, built};
}

// Contents read in the scopes of tables of the query schema, with the query maker installed.
class ModelOfContentNodes : public querytest::QuerySchema {
protected:
    void SetUp() override
    {
        QuerySchema::SetUp();
        installContentQueries();
    }
    void TearDown() override
    {
        removeContentQueries();
        QuerySchema::TearDown();
    }

    // The tree read from the text, and the errors as "line:column: message".
    Read read(std::string const& text, std::vector<ModelOfTable*> const& scopes, int mask = everyKind,
              Added const& added = {})
    {
        clearErrors();
        Read got = readContent(documents, text, scopes, mask, added);
        got.errors = errors();
        return got;
    }
};

TEST_F(ModelOfContentNodes, ReadingTheReportKinds)
{
    // The scope a content is read in: Enrolment's, Transcript's, or none (a query ties itself to
    // the rows of the scopes around it, which a table does not offer).
    enum In { InEnrolment, InTranscript, Alone };
    struct Case {
        char const* xml;
        char const* tree;
        std::vector<std::string> errors;
        Added added = {};
        In in = InEnrolment;
        int mask = everyKind;
    };
    std::string const justify = "Justify must be one of: left, center, right, full";
    std::string const refused = "Content of this type not allowed here";
    Case const cases[] = {
        {"<c><para justify='CENTER'>x</para><para justify='full'/><para/></c>", "para(2)['x' ] para(4) para(0) ", {}},
        {"<c><para justify='middle'/></c>", "para(0) ", {"1:10: " + justify}},
        {"<c><para justify='right'/></c>", "para(3) ", {"0:0: Justify already set"}, {"para", "justify", "left"}},
        {"<c><title/><title name='title'/></c>", "title(title) ", {"1:4: Name not set"}},
        {"<c><title name='nobody'/></c>", "", {"1:11: Field, nobody, not found in Enrolment"}},
        {"<c><label>x</label><label name='title'><bold>y</bold></label></c>",
         "label['x' ] label(title)[bold['y' ] ] ",
         {}},
        {"<c><label name='title'/></c>", "label(title) ", {"0:0: Name already set"}, {"label", "name", "startDate"}},
        {"<c><repeat query='number'>r</repeat></c>",
         "repeat['r' ] ",
         {"1:12: Query (value) is not of type table (it is Number)"},
         {},
         InTranscript},
        {"<c><repeat query='heading'/></c>",
         "repeat ",
         {"1:12: Query (value) is not of type table (it is String)", "0:0: Query already set"},
         {"repeat", "query", "number"},
         InTranscript},
        {"<c><scope><value name='title'/></scope><section>s<eol/></section></c>",
         "scope[value(title) ] section['s' eol ] ",
         {}},
        {"<c><query table='Student' name='pupils'/><value name='identifier'/><repeat query='pupils'/></c>",
         "query(pupils) value(identifier) repeat(pupils) ",
         {},
         {},
         Alone},
        {"<c><query table='Student' name='pupils'/><bold><query table='Course' name='pupils'/></bold></c>",
         "query(pupils) bold ",
         {"1:48: Query name conflicts with an existing scope"},
         {},
         Alone},
        {"<c><query table='Nowhere'/></c>", "", {"1:4: Table is not defined"}, {}, Alone},
        {"<c><query table='Student' name='pupils'>x<bogus/></query></c>",
         "query(pupils) ",
         {"1:41: Unexpected Element", "1:42: Unexpected Element"},
         {},
         Alone},
        {"<c><summary name='title'><field name='startDate'/><!-- kept out --></summary></c>",
         "summary{-: title startDate} ",
         {"1:51: Unexpected Element"}},
        {"<c><summary name='title'><value/><field name='status' size='1'/><field/></summary></c>",
         "summary{-: title status} ",
         {"1:26: Unexpected Element", "1:55: Unexpected Attribute", "1:65: Name not set"}},
        {"<c><summary size='2'/></c>", "", {"1:13: Unexpected Attribute"}},
        {"<c><summary><field name='title'/></summary></c>",
         "summary{-: title} ",
         {"0:0: Name already set"},
         {"field", "name", "status"}},
        {"<c><para><para/><section/></para><bold><bold/></bold><!-- ignored --></c>",
         "para(0) bold[bold ] ",
         {"1:10: " + refused, "1:17: " + refused}},
        {"<c><repeat/><scope/><query table='Student'/><summary/><bold>b</bold></c>",
         "bold['b' ] ",
         {"1:4: " + refused, "1:13: " + refused, "1:21: " + refused, "1:45: " + refused},
         {},
         InEnrolment,
         Builder::RootKinds},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.xml);
        std::vector<ModelOfTable*> scopes;
        if (c.in != Alone)
            scopes.push_back(c.in == InEnrolment ? enrolment : transcript);
        Read const got = read(c.xml, scopes, c.mask, c.added);
        EXPECT_EQ(c.tree, got.tree);
        EXPECT_EQ(c.errors, got.errors);
    }
}

// Without the query layer's maker a query element stays refused, whatever the mask admits.
TEST_F(ModelOfContentNodes, AQueryNeedsTheMaker)
{
    removeContentQueries();
    Read const got = read("<c><query table='Student'/>q</c>", {enrolment});
    EXPECT_EQ("'q' ", got.tree);
    EXPECT_EQ(std::vector<std::string>{"1:4: Content of this type not allowed here"}, got.errors);
    EXPECT_FALSE(got.built);
}

// Summaries over the runtime tables: W refers to T, which refers to U twice and to V.
class ModelOfContentSummaries : public querytest::RuntimeSchema {};

TEST_F(ModelOfContentSummaries, RecordsListTheirGroupsDepthFirst)
{
    Read const got =
        readContent(documents, "<c><summary name='t'><field name='e'/><field name='t.note'/></summary></c>", {w});
    EXPECT_TRUE(got.built);
    EXPECT_EQ(std::vector<std::string>{}, errors());
    // T's fields in order (by name) without its system columns, each record it refers to in its
    // place; the values given directly after them under no key, in one group.
    EXPECT_EQ("summary{T: a at flag m n note; U: b; V: c; T: scratch status; U: b; -: e note} ", got.tree);
}

// A table that refers to itself is listed once: the reference back is a value of its own.
TEST_F(ModelOfContentSummaries, ATableReferringToItselfEnds)
{
    FrameworkBuilder build;
    ModelOfTable* node = build.addTable(com::Atom::intern("Node"), false, false, false, false);
    build.addNumberField(node, com::Atom::intern("depth"));
    build.addReferField(node, com::Atom::intern("up"), node, 0);
    ModelOfTable* leaf = build.addTable(com::Atom::intern("Leaf"), false, false, false, false);
    build.addReferField(leaf, com::Atom::intern("node"), node, 0);
    framework->completeNames();
    EXPECT_EQ("summary{Node: depth up} ", readContent(documents, "<c><summary name='node'/></c>", {leaf}).tree);
}

}  // namespace model_of_content_nodes_test
