// Conditional content: tests read from "test" attributes with their messages, the if and the case
// evaluated in a context (a null test is false), the choice of a case, and the content visitor.
#include "formula/ModelOfContent.h"

#include <gtest/gtest.h>

#include "FormulaParserSupport.h"
#include "FunctionTestSupport.h"
#include "formula/FrameworkConstantContent.h"
#include "formula/FrameworkVariable.h"
#include "formula/ModelOfFormula.h"

namespace model_of_content_test {

using namespace framework;
using namespace formulatest;
namespace type = framework::frameworkType;

// A node of a kind over an element with the given attributes.
template <class Node>
com::Retained<Node> node(xml::Item* parent, const char* element,
                         std::vector<std::pair<const char*, const char*>> attributes, bool isElse = false)
{
    // Each call adds a new element to the parent, so many nodes can share one document. The
    // attributes are added in the given order and a name may come twice, which the rows with a
    // second test rely on.
    xml::Item* item = parent->addElement(element);
    for (auto const& [name, value] : attributes)
        item->addAttribute(name, com::String(value));
    // Makes a source for this element, from which the node later reads its attributes.
    FrameworkSourceXml::At at(item);
    com::Retained<Node> made;
    made.adopt(new Node(at.source()));
    // Node kinds other than the case have no else to set; the branch is discarded when the
    // template is compiled for them, and isElse is without effect.
    if constexpr (std::is_same_v<Node, ModelOfContentChooseCase>)
        made->setElse(isElse);
    return made;
}

TEST(ConditionalContent, ReadingTests)
{
    com::AutoreleaseScope pool;
    Library library;
    // The names that the tests may use: one number and one boolean, so that a formula of either
    // type can be written.
    NameContext names;
    names.names["x"] = TestModel::create(type::number, "x");
    names.names["a"] = TestModel::create(type::boolean, "a");
    xml::Item* document = xml::Item::createDocument();
    xml::Item* root = document->addElement("content");
    struct Case {
        const char* what;
        // Held as the base type, so that nodes of an if and of a case fit into one table.
        com::Retained<ModelOfContent> node;
        bool read;
        std::vector<std::string> messages;
    };
    // The temporary from node() holds the object until the end of the full expression, and by then
    // the new Retained of the base type has been made from its pointer.
    auto ifOf = [&](std::vector<std::pair<const char*, const char*>> attributes) {
        return com::Retained<ModelOfContent>(node<ModelOfContentIf>(root, "if", attributes).get());
    };
    auto caseOf = [&](std::vector<std::pair<const char*, const char*>> attributes, bool isElse = false) {
        return com::Retained<ModelOfContent>(node<ModelOfContentChooseCase>(root, "case", attributes, isElse).get());
    };
    // A second test is reported, yet reading succeeds and the first one stays. An else turns the
    // rule round: it needs no test and refuses one as an unexpected attribute.
    Case const cases[] = {
        {"a boolean test", ifOf({{"test", "x > 1"}}), true, {}},
        {"a second test", ifOf({{"test", "a"}, {"test", "x > 1"}}), true, {"Test formula already set"}},
        {"a second test of a case", caseOf({{"test", "a"}, {"test", "!a"}}), true, {"Test fomula already set"}},
        {"a number", ifOf({{"test", "x + 1"}}), false, {"Test formula type is not boolean"}},
        {"no test", ifOf({}), false, {"Test formula not set"}},
        {"a case without test", caseOf({}), false, {"Test formula not set"}},
        {"an else without test", caseOf({}, true), true, {}},
        {"a test on an else", caseOf({{"test", "a"}}, true), false, {"Unexpected attribute"}},
        {"another attribute", ifOf({{"when", "a"}}), false, {"Unexpected attribute"}},
        {"a test that does not parse", ifOf({{"test", "a &&"}}), false, {"Expecting primary value"}},
    };
    for (const Case& c : cases) {
        // Messages of the row before must go first, as each row is compared with the whole list.
        library.current().clearErrors();
        EXPECT_EQ(c.read, c.node->readAttributes(&names) == &com::Success::succeeded) << c.what;
        EXPECT_EQ(c.messages, library.current().messages()) << c.what;
    }
    // Row 1 was made by ifOf, so the cast holds; a row put in before it would shift the index. The
    // node must have kept "a" and not the later "x > 1".
    auto* first = static_cast<ModelOfContentIf*>(cases[1].node.get());
    EXPECT_EQ("a", treeText(first->test()));
    library.current().clearErrors();
}

TEST(ConditionalContent, EvaluationAndChoice)
{
    com::AutoreleaseScope pool;
    Library library;
    FrameworkContext context;
    context.reset();
    ModelOfValue* x = TestModel::create(type::number, "x");
    FrameworkVariable* variable = FrameworkVariable::create(x);
    // The variable has to enter the context before anything is evaluated there: this ties the
    // model x to the value that the formulas read.
    variable->enterScope(&context);
    // The model is of type number, which makes the cast right. Setting this value changes what
    // each later evaluation of x gives, so the formulas need not be built anew.
    auto* number = static_cast<FrameworkValueNumber*>(variable->value());
    FrameworkValue* one = FrameworkConstantNumber::create(1);
    // The values serve to find the overload for two numbers; their content does not matter.
    ModelOfFunction* greater = library.find(">", {one, one});
    // Builds the formula "x > limit", with the model itself as left operand, so it follows the
    // current value of x.
    auto above = [&](int limit) {
        ModelOfValue* parameters[] = {x, FrameworkConstantNumber::create(limit)};
        return ModelOfFormulaFunction::create(nullptr, greater, parameters, 2);
    };
    com::Retained<ModelOfContentIf> test;
    test.adopt(new ModelOfContentIf());
    // No test has been set yet; evaluating before setTest() is a broken rule and does not count as
    // false.
    EXPECT_EQ("_test!=0", assertionOf([&] { test->evaluate(&context); }));
    test->setTest(above(1));
    number->setNumber(2);
    // 2 > 1 holds; with 1 in the next step, 1 > 1 does not.
    EXPECT_TRUE(test->evaluate(&context));
    number->setNumber(1);
    EXPECT_FALSE(test->evaluate(&context));
    // A comparison with a null operand is null, and a null test does not hold.
    number->setNull();
    EXPECT_FALSE(test->evaluate(&context));
    // The same null value now gives true, because the null test answers with a boolean and not
    // with null.
    test->setTest(ModelOfFormulaFunction::createIsNull(nullptr, x));
    EXPECT_TRUE(test->evaluate(&context));
    // setTest() takes a formula that is not boolean, where reading it from an attribute would
    // report it. The rule breaks on evaluation. By then x is 3 and no longer null, so it is the
    // kind of the value that is refused.
    test->setTest(x);
    EXPECT_EQ("boolean!=0", assertionOf([&] { number->setNumber(3), test->evaluate(&context); }));

    // Cases in order: the first that holds; an else first always; text children skipped.
    auto choose = [&](std::vector<std::pair<int, bool>> cases, bool textFirst) {
        com::Retained<ModelOfContentChoose> made;
        made.adopt(new ModelOfContentChoose());
        // Puts a child that is no case in front, which findCase() has to pass over.
        if (textFirst) {
            com::Retained<ModelOfContent> text;
            text.adopt(new ModelOfContentText(com::String("skipped")));
            made->addChild(text);
        }
        for (auto [limit, isElse] : cases) {
            com::Retained<ModelOfContentChooseCase> branch;
            branch.adopt(new ModelOfContentChooseCase());
            branch->setElse(isElse);
            // An else gets no test, so choosing it must not evaluate one.
            if (!isElse)
                branch->setTest(above(limit));
            made->addChild(branch);
        }
        return made;
    };
    number->setNumber(5);
    // Gives the place of the chosen case among all children, a text in front included, or -1 when
    // no case was chosen.
    auto indexOf = [&](ModelOfContentChoose* made) {
        ModelOfContentChooseCase* found = nullptr;
        if (!made->findCase(found, &context))
            return -1;
        int index = 0;
        // Ends without a check for null because the case that was found is one of these children.
        for (ModelOfContent* child = made->first(); child != found; child = child->next())
            ++index;
        return index;
    };
    // With x at 5 the text is child 0, 5 > 9 fails at 1 and 5 > 4 holds at 2. 5 > 3 holds too but
    // comes later.
    EXPECT_EQ(2, indexOf(choose({{9, false}, {4, false}, {3, false}}, true)));
    EXPECT_EQ(-1, indexOf(choose({{9, false}, {8, false}}, false)));
    // The else stands first and is taken, although 5 > 1 after it holds as well; in the next check
    // it is reached because 5 > 9 fails.
    EXPECT_EQ(0, indexOf(choose({{0, true}, {1, false}}, false)));
    EXPECT_EQ(1, indexOf(choose({{9, false}, {0, true}}, false)));
    number->setNull();
    // With x null, "x > 1" is null and counts as not holding, and there is no else to fall back
    // on.
    EXPECT_EQ(-1, indexOf(choose({{1, false}}, false)));
}

TEST(ConditionalContent, VisitorWalksEveryKind)
{
    com::AutoreleaseScope pool;
    com::Retained<ModelOfContent> root;
    root.adopt(new ModelOfContent());
    // The new node is adopted first and then added, so after kept has gone the tree alone holds
    // it. The pointer returned is good as long as the tree is.
    auto add = [&](ModelOfContent* parent, ModelOfContent* child) {
        com::Retained<ModelOfContent> kept;
        kept.adopt(child);
        parent->addChild(child);
        return child;
    };
    ModelOfContent* deepest = root;
    // Each node becomes the child of the one before, which gives a single branch of 13 kinds below
    // the root, ending in the title.
    for (ModelOfContent* made : std::initializer_list<ModelOfContent*>{
             new ModelOfContentBold(), new ModelOfContentChoose(), new ModelOfContentChooseCase(),
             new ModelOfContentGrey(), new ModelOfContentIf(), new ModelOfContentLabel(), new ModelOfContentParagraph(),
             new ModelOfContentQuery(), new ModelOfContentRepeat(), new ModelOfContentScope(),
             new ModelOfContentSection(), new ModelOfContentSummary(), new ModelOfContentTitle()})
        deepest = add(deepest, made);
    add(deepest, new ModelOfContentText(com::String("leaf")));
    add(deepest, new ModelOfContentEol());
    add(deepest, new ModelOfContentValue(TestModel::create(type::string, "v")));
    // Overrides the visit of plain content alone. That the other kinds are counted shows that
    // their visits end up there unless overridden. The method has to call visitChildren() itself,
    // or the walk would stop at the root.
    struct Walk : ModelOfContentVisitor {
        int nodes = 0;
        void visitContent(ModelOfContent* node) override
        {
            ++nodes;
            visitChildren(node);
        }
    } walk;
    root->accept(&walk);
    // The root, the 13 nested nodes and the three leaves under the title.
    EXPECT_EQ(17, walk.nodes);
    EXPECT_EQ("visitor!=0", assertionOf([&] { root->accept(nullptr); }));
}

// A context that answers a name without a value: the nodes that name one report it at the
// attribute instead of keeping a node that names nothing.
TEST(ModelOfContentNamed, ANameResolvedToNothingIsNotSet)
{
    com::AutoreleaseScope pool;
    Library library;
    NameContext names;
    // The name is known but stands for nothing, which differs from "y" below, which the context
    // does not know at all: the first gives "Name not set", the second "Name not found".
    names.names["ghost"] = nullptr;
    names.names["x"] = TestModel::create(type::number, "x");
    xml::Item* document = xml::Item::createDocument();
    xml::Item* root = document->addElement("content");
    struct Case {
        const char* what;
        com::Retained<ModelOfContent> node;
        bool read;
        std::vector<std::string> messages;
    };
    // Takes a node of whichever kind by value, so the object is held until the Retained of the
    // base type has been made.
    auto of = [&](auto made) { return com::Retained<ModelOfContent>(made.get()); };
    // For a label the name may be left out altogether, but once it is given it has to lead to a
    // value.
    Case const cases[] = {
        {"a title", of(node<ModelOfContentTitle>(root, "title", {{"name", "ghost"}})), false, {"Name not set"}},
        {"a label", of(node<ModelOfContentLabel>(root, "label", {{"name", "ghost"}})), false, {"Name not set"}},
        {"a summary", of(node<ModelOfContentSummary>(root, "summary", {{"name", "ghost"}})), false, {"Name not set"}},
        {"a label that names", of(node<ModelOfContentLabel>(root, "label", {{"name", "x"}})), true, {}},
        {"a label that names nothing", of(node<ModelOfContentLabel>(root, "label", {})), true, {}},
        {"a label that names a stranger",
         of(node<ModelOfContentLabel>(root, "label", {{"name", "y"}})),
         false,
         {"Name not found"}},
        {"a title with another attribute",
         of(node<ModelOfContentTitle>(root, "title", {{"name", "x"}, {"as", "y"}})),
         false,
         {"Unexpected attribute"}},
    };
    for (const Case& c : cases) {
        library.current().clearErrors();
        EXPECT_EQ(c.read, c.node->readAttributes(&names) == &com::Success::succeeded) << c.what;
        EXPECT_EQ(c.messages, library.current().messages()) << c.what;
    }
    // Row 3 is the label that names x, so the index depends on the order of the rows. The label
    // must hold the very model the context gave.
    EXPECT_EQ(names.names["x"], static_cast<ModelOfContentLabel*>(cases[3].node.get())->value());
    library.current().clearErrors();
}

TEST(ModelOfContentWriter, AppendsNodesThatHaveNoParent)
{
    com::AutoreleaseScope pool;
    ModelOfContentWriter writer;
    writer.appendText(com::String("Certificate"));
    writer.appendEol();
    com::Retained<ModelOfContent> section;
    section.adopt(new ModelOfContentSection());
    // The section stays held by the test as well, so it can be looked at and appended again below.
    writer.append(section);
    ModelOfContent* root = writer.content();
    // Stops the test if the count is wrong, since the next lines follow first() and next() without
    // asking whether there is a child.
    ASSERT_EQ(3, root->Children::count());
    EXPECT_EQ("Certificate", std::string(dynamic_cast<ModelOfContentText*>(root->first())->text().cString()));
    EXPECT_NE(nullptr, dynamic_cast<ModelOfContentEol*>(root->first()->next()));
    EXPECT_EQ(root, section->parent());
    // The first append gave the section a parent, and a node with a parent is refused, so it
    // cannot end up in the tree twice.
    EXPECT_EQ("item->_parent==0", assertionOf([&] { writer.append(section); }));
    EXPECT_EQ("child!=0", assertionOf([&] { writer.append(nullptr); }));
    // The two refused calls left the tree as it was.
    EXPECT_EQ(3, root->Children::count());
}

TEST(ModelOfContentWriter, ContentConstants)
{
    com::AutoreleaseScope pool;
    ModelOfContentWriter writer;
    writer.appendText(com::String("x"));
    FrameworkConstantContent* constant = FrameworkConstantContent::create(writer.content());
    EXPECT_FALSE(constant->isNull());
    // The constant gives back the same tree that the writer built, not a copy of it.
    EXPECT_EQ(writer.content(), constant->content());
    EXPECT_EQ("Trying to set a constant value",
              assertionOf([&] { constant->copyValue(FrameworkConstantContent::createNull()); }));
    EXPECT_FALSE(constant->isNull());
    // Unlike copying a value into it, setting the constant to null is allowed and takes effect.
    constant->setNull();
    EXPECT_TRUE(constant->isNull());
    EXPECT_TRUE(FrameworkConstantContent::createNull()->isNull());
}

}  // namespace model_of_content_test
