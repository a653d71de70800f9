// The content builder: template XML read into content trees with the kinds each level admits,
// choose with its cases, values named through the scopes, and the messages of what it refuses.
#include "formula/ModelOfContentBuilder.h"

#include <gtest/gtest.h>

#include "FormulaParserSupport.h"
#include "FunctionTestSupport.h"
#include "SchemaTestSupport.h"

namespace model_of_content_builder_test {

using namespace framework;
using namespace formulatest;
namespace type = framework::frameworkType;

// A scope that offers the values of a table of names.
class Names : public ModelOfScope {
public:
    // Succeeds even when the name is unknown and leaves the set as it was. Whether there were no,
    // one or several answers is judged by the builder, which asks its scopes and reports "Name not
    // found" or "Name is ambiguous".
    com::Success* findName(ModelOfValueSet& answers, FrameworkSource*, com::Atom* name, bool) override
    {
        auto found = values.find(com::Atom::text(name));
        if (found != values.end())
            answers.insert(found->second);
        return &com::Success::succeeded;
    }
    // Paths are not offered by this scope: it succeeds without adding an answer, as checkScope()
    // does.
    com::Success* findPath(ModelOfValueSet&, FrameworkSource*, com::Atomi::Chain*, bool, bool) override
    {
        return &com::Success::succeeded;
    }
    com::Success* checkScope(ModelOfValueSet&, FrameworkSource*, ModelOfTable*) override
    {
        return &com::Success::succeeded;
    }
    com::Atom* scopeName() const override { return com::Atom::intern("names"); }
    com::Atomi::Chain* scopeNaturalName() const override { return nullptr; }
    // Plain pointers that the map neither retains nor releases; each test fills it under its own
    // AutoreleaseScope.
    std::map<std::string, ModelOfValue*> values;
};

// A content tree as text: kinds by name, children in brackets.
std::string shape(ModelOfContent* root)
{
    // Writes the tree while walking it. The text is gathered in one string in the order of the
    // visits, so a parent's name comes before its children.
    struct Shape : ModelOfContentVisitor {
        std::string text;
        // Brackets appear for a node with children alone, so an empty one reads "bold " and a
        // filled one "bold['x' ] ". Each node ends with a space, which is why the expected trees
        // do too.
        void children(const char* kind, ModelOfContent* node)
        {
            text += kind;
            if (node->first()) {
                text += "[";
                // Leads back into the visit methods of this struct for each child, and so down to
                // the leaves.
                visitChildren(node);
                text += "]";
            }
            text += " ";
        }
        void visitContent(ModelOfContent* node) override { children("content", node); }
        void visitBold(ModelOfContentBold* node) override { children("bold", node); }
        void visitGrey(ModelOfContentGrey* node) override { children("grey", node); }
        void visitParagraph(ModelOfContentParagraph* node) override { children("para", node); }
        void visitSection(ModelOfContentSection* node) override { children("section", node); }
        void visitChoose(ModelOfContentChoose* node) override { children("choose", node); }
        void visitChooseCase(ModelOfContentChooseCase* node) override
        {
            // An else has no test to print, so treeText() is called for a real case alone. The
            // pointer from c_str() stays valid during the call, because the temporary string lives
            // until the end of the full expression.
            children(node->isElse() ? "else" : ("case(" + treeText(node->test()) + ")").c_str(), node);
        }
        void visitIf(ModelOfContentIf* node) override
        {
            children(("if(" + treeText(node->test()) + ")").c_str(), node);
        }
        void visitEol(ModelOfContentEol*) override { text += "eol "; }
        // Quotes mark where a text begins and ends, so blanks inside it can be told from the space
        // after a node.
        void visitText(ModelOfContentText* node) override { text += "'" + std::string(node->text().cString()) + "' "; }
        void visitValue(ModelOfContentValue* node) override
        {
            // The other formats leave no trace in the text, so a format that was refused and one
            // that was not given look alike here; the messages tell them apart.
            text += "value(" + treeText(node->value()) + (node->format() == 10 ? ", abbreviation" : "") + ") ";
        }
    } walk;
    // Starts with the children of the root, so the root itself is not printed and an empty
    // template gives an empty text.
    walk.visitChildren(root);
    return walk.text;
}

TEST(ContentBuilder, TemplatesGiveTreesAndMessages)
{
    com::AutoreleaseScope pool;
    Library library;
    Names names;
    names.values["surname"] = TestModel::create(type::string, "surname");
    names.values["state"] = TestModel::create(type::string, "state");
    names.values["count"] = TestModel::create(type::number, "count");
    // Defines "state" a second time, with a model of its own, for the check of two scopes at the
    // end.
    Names others;
    others.values["state"] = TestModel::create(type::string, "state");
    struct Case {
        const char* xml;
        const char* tree;
        // In the order in which the builder meets the faults. The nodes it refuses are missing
        // from the tree while their neighbours stay: in the row with an else in the middle, the
        // case after it is dropped and the two before it remain.
        std::vector<std::string> messages;
    } const cases[] = {
        {"<c>Dear <bold><value name='surname'/></bold><eol/></c>", "'Dear ' bold[value(surname) ] eol ", {}},
        {"<c><if test='count &gt; 1'>many</if><if test='True'/></c>", "if(>(count, 1))['many' ] if(True) ", {}},
        {"<c><choose><case test=\"state == 'VIC'\">V</case><!-- note --><else>other</else></choose></c>",
         "choose[case(==(state, 'VIC'))['V' ] else['other' ] ] ",
         {}},
        {"<c><choose><case test='True'/><else/><case test='False'/></choose></c>",
         "choose[case(True) else ] ",
         {"Cannot have any more cases after an else"}},
        {"<c><choose>text<bold/></choose></c>", "choose ", {"Unexpected element", "Unexpected element"}},
        {"<c><para><para/></para><bold><bold/></bold></c>",
         "para bold[bold ] ",
         {"Content of this type not allowed here"}},
        {"<c><section><grey><query/></grey></section><summary/></c>",
         "section[grey ] ",
         {"Content of this type not allowed here", "Content of this type not allowed here"}},
        {"<c><value name='surname'>text</value></c>", "value(surname) ", {"Content of this type not allowed here"}},
        {"<c><value format='abbreviation' name='state'/><value name='state' format='abbreviation'/></c>",
         "value(state) value(state, abbreviation) ",
         {"Name is not set yet"}},
        {"<c><value name='state' format='long'/><value/><value name='nobody'/></c>",
         "value(state) ",
         {"Unknown format", "Name not set", "Name not found"}},
        {"<c><if>x</if><if test='count'/><mystery/></c>",
         "",
         {"Test formula not set", "Test formula type is not boolean", "Unexpected element"}},
        {"<c><value name='Today'/><value name='Yes'/></c>", "value(date-constant) value(Yes) ", {}},
    };
    for (const Case& c : cases) {
        // The messages pile up in the library's current state, so each row must start with none to
        // be compared on its own.
        library.current().clearErrors();
        xml::Item* document = schematest::readXml(c.xml);
        xml::Item* element = nullptr;
        // Finds the top element of the document; the iteration asks for elements and so passes
        // over other kinds of items.
        xml::Item::Iterate walk(document, xml::Element);
        // Without an element there is nothing to build from, so the test stops here and does not
        // go on with a null pointer.
        ASSERT_TRUE(walk.next(element)) << c.xml;
        FrameworkSourceXml::At at(element);
        com::Retained<ModelOfContent> root;
        root.adopt(new ModelOfContent(at.source()));
        // A new builder for each row, so no scope is left over from the one before.
        ModelOfContentBuilder builder;
        builder.pushScope(&names);
        // The result is kept and checked last, so a failed build still has its tree and messages
        // compared.
        com::Success* built = builder.build(root);
        EXPECT_EQ(c.tree, shape(root)) << c.xml;
        EXPECT_EQ(c.messages, library.current().messages()) << c.xml;
        // Messages about a value's format keep the node: the build fails only for what it leaves out.
        bool const keptAll = c.messages.empty() || c.messages == std::vector<std::string>{"Name is not set yet"};
        // Attributes are read in their order. With format before name, "Name is not set yet" is
        // reported, the format is lost and the value stays, so the build succeeds. The row with
        // the unknown format fails because its other two values are left out.
        EXPECT_EQ(keptAll, built == &com::Success::succeeded) << c.xml;
        builder.popScope(&names);
    }

    // A name two scopes define is ambiguous inside both.
    ModelOfContentBuilder builder;
    builder.pushScope(&names);
    builder.pushScope(&others);
    TextSource* source = TextSource::create("state");
    ModelOfValue* found = nullptr;
    // Both scopes answer "state" with different models, so there are two candidates. The scope
    // pushed last does not hide the one below it.
    EXPECT_EQ(&com::Success::failed, builder.findName(found, source, com::Atom::intern("state"), false));
    // Defined in the lower scope alone, which is still asked.
    EXPECT_EQ(&com::Success::succeeded, builder.findName(found, source, com::Atom::intern("count"), false));
    // One message in all: the look-up of "count" added none.
    EXPECT_EQ(std::vector<std::string>{"?: Name is ambiguous"}, source->errors());
    builder.popScope(&others);
    // The scope was popped just before, so popping it again breaks a rule; each push needs exactly
    // one pop.
    EXPECT_EQ("Scope was not in stack!", assertionOf([&] { builder.popScope(&others); }));
    library.current().clearErrors();
}

}  // namespace model_of_content_builder_test
