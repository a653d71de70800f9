// The XML item tree: building, navigation, text and attribute access, cursors, bodies and
// descriptions.
#include "formats/xmlItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "FailureText.h"
#include "XmlTestSupport.h"

namespace xml_item_test {

using testing_support::assertionText;
using xmltest::failure;

// Builds small item trees by hand and checks what the item calls return, which texts misuse raises
// and how the child links look afterwards. Attributes, texts, comments and elements share one
// child list under their parent, so many expected counts and orders include the attributes. Each
// test opens an autorelease scope first and then holds plain item pointers, also to items it has
// detached. The helper here turns a string into a std::string, so that comparisons go by
// characters and failures print them.
std::string text(const com::String& s) { return s.text(); }

TEST(XmlItem, GetTextAnswersOnlyForASingleTextChild)
{
    com::AutoreleaseScope scope;
    xml::Item* document = xml::Item::createDocument();
    xml::Item* a = document->addElement("a");
    // The starting value shows whether a call wrote to the string: an element with no children
    // succeeds and replaces it with an empty text.
    com::String out = "untouched";
    EXPECT_TRUE(a->getText(out));
    EXPECT_EQ("", text(out));

    // The attribute is a child too, so the text after it is no longer the only child and getText
    // refuses.
    a->addAttribute("x", "1");
    a->addText("hello");
    EXPECT_FALSE(a->getText(out));

    xml::Item* b = document->addElement("b");
    b->addText("hello");
    EXPECT_TRUE(b->getText(out));
    EXPECT_EQ("hello", text(out));
    b->addComment("c");
    EXPECT_FALSE(b->getText(out));
}

TEST(XmlItem, AttributesKeepDuplicatesAndTheFirstAnswers)
{
    com::AutoreleaseScope scope;
    xml::Item* e = xml::Item::createDocument()->addElement("e");
    e->addAttribute("n", "1");
    e->addAttribute("n", "2");
    com::String out = "untouched";
    EXPECT_TRUE(e->getAttribute("n", out));
    EXPECT_EQ("1", text(out));
    // Changes the first n in place, from 1 to 3, and leaves the second at 2.
    e->setAttribute("n", "3");
    EXPECT_EQ("3", text(e->attributeText("n")));
    // countItems includes the element itself; taking that one off leaves the two attributes, so
    // setAttribute added no third.
    EXPECT_EQ(2, e->countItems() - 1);

    // A failed lookup leaves the caller's string as it was, here the "1" read earlier, while
    // attributeText answers an empty text for the same missing name.
    EXPECT_FALSE(e->getAttribute("missing", out));
    EXPECT_EQ("1", text(out));
    EXPECT_EQ("", text(e->attributeText("missing")));

    e->setAttributeIfPresent("other", "x");
    EXPECT_FALSE(e->hasAttribute("other"));
    // The given value counts only when the attribute has to be added; an existing n keeps its 3.
    e->findOrAddAttribute("n", "ignored");
    EXPECT_EQ("3", text(e->attributeText("n")));
    // Removes one attribute, not every one of that name, so the second n with its 2 now answers.
    e->removeAttribute("n");
    EXPECT_EQ("2", text(e->attributeText("n")));
}

TEST(XmlItem, PrologDefaults)
{
    com::AutoreleaseScope scope;
    // Null for both arguments selects the defaults, version 1.0 and encoding utf-8, held as
    // attribute children of the prolog in that order.
    xml::Item* document = xml::Item::createDocumentWithProlog(nullptr, nullptr);
    xml::Item* prolog;
    ASSERT_TRUE(document->firstChild(prolog));
    EXPECT_EQ(xml::Prolog, prolog->type());
    EXPECT_STREQ("xml", prolog->nameText());
    xml::Item* first = prolog->first();
    ASSERT_NE(nullptr, first);
    EXPECT_STREQ("version", first->nameText());
    EXPECT_EQ("1.0", text(first->value()));
    EXPECT_STREQ("encoding", first->next()->nameText());
    EXPECT_EQ("utf-8", text(first->next()->value()));
}

TEST(XmlItem, MisuseRaisesItsTexts)
{
    com::AutoreleaseScope scope;
    xml::Item* document = xml::Item::createDocument();
    xml::Item* e = document->addElement("e");
    xml::Item* t = e->addText("t");
    // A second document serves as an item with no parent, which the calls that insert beside an
    // item must refuse; loose is an element to be moved under a text.
    xml::Item* free = xml::Item::createDocument();
    xml::Item* loose = free->addElement("loose");
    // The actions capture by reference and work on the same few items, so a refused call that
    // still changed something could upset the cases after it as well as the final checks.
    struct Case {
        std::function<void()> action;
        const char* expected;
    } cases[] = {
        {[&] { e->addProlog(); }, "xml::Xml cannot be part of xml::Element!"},
        {[&] { t->addComment("c"); }, "xml::Comment cannot be part of xml::Text!"},
        {[&] { document->addAttribute("a", "v"); }, "xml::Attribute cannot be part of xml::Document!"},
        {[&] { t->addElement("x"); }, "xml::Element cannot be part of xml::Text!"},
        {[&] { e->addElement(static_cast<com::Atom*>(nullptr)); }, "xml::Element cannot have an empty name!"},
        {[&] { e->addProcessing("", "v"); }, "xml::Processing cannot have an empty name!"},
        {[&] { free->addElementAfter("x"); }, "xml::Element cannot be inserted after an item with no parent"},
        {[&] { free->addElementBefore("x"); }, "xml::Element cannot be inserted before an item with no parent"},
        {[&] { e->setValue("v"); }, "xml::Element cannot have a value!"},
        {[&] { t->setName("n"); }, "xml::Text cannot have a name!"},
        {[&] { e->setName(""); }, "xml::Element cannot have an empty name!"},
        {[&] { e->setAttributeFrom("n", nullptr); }, "as!=0"},
        {[&] { e->copyAttributeIfPresent("n", t); }, "as->type()==xml::Attribute"},
        {[&] { t->attachAfter(nullptr); }, "xml::Item cannot be attached after a null item"},
        {[&] { t->attachBefore(free); }, "xml::Item cannot be attached before an item with no parent"},
        {[&] { t->attachAsHead(nullptr); }, "xml::Item cannot be attached as head of a null item"},
        {[&] { t->attachAsTail(nullptr); }, "xml::Item cannot be attached as tail of a null item"},
        {[&] { e->attachAsTail(t); }, "xml::Item cannot be attached inside itself"},
        // A text keeps its value where a parent keeps its children.
        {[&] { loose->attachAsTail(t); }, "xml::Element cannot be part of xml::Text!"},
        {[&] { loose->attachAsHead(t); }, "xml::Element cannot be part of xml::Text!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, assertionText(c.action));
    // Nothing changed on the way.
    EXPECT_EQ(3, document->countItems());
    EXPECT_EQ("t", text(t->value()));
    EXPECT_EQ(loose, free->first());
}

TEST(XmlItem, MovingKeepsTheItemAlive)
{
    com::AutoreleaseScope scope;
    xml::Item* document = xml::Item::createDocument();
    xml::Item* root = document->addElement("root");
    xml::Item* a = root->addElement("a");
    xml::Item* b = root->addElement("b");
    xml::Item* c = root->addElement("c");
    // From a, b, c this gives c, a, b; moving a behind b then gives c, b, a. Neither item is
    // detached by hand first, as the attach calls unlink it from its old place.
    c->attachAsHead(root);
    a->attachAfter(b);
    std::string order;
    for (xml::Item* i = root->first(); i; i = i->next())
        order += i->nameText();
    EXPECT_EQ("cba", order);
    b->detach();
    // Detaching an item that is already free does nothing.
    b->detach();
    EXPECT_EQ(nullptr, b->parentItem());
    com::String where;
    // Without a parent the path of b opens with a question mark, whereas the path of a starts at
    // root and does not name the document.
    b->path(where);
    EXPECT_EQ("?/b", text(where));
    a->path(where);
    EXPECT_EQ("root/a", text(where));
}

// Every way of moving and unlinking keeps both directions of a child list whole: a random mix of
// them against a plain list of the same items.
TEST(XmlItem, LinksStayWholeBothWays)
{
    com::AutoreleaseScope scope;
    xml::Item* document = xml::Item::createDocument();
    xml::Item* root = document->addElement("root");
    // These plain pointers are drawn again after an item was detached, so a free item has to stay
    // valid for the whole loop.
    std::vector<xml::Item*> pool;
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        pool.push_back(root->addElement(name));
    // The model holds the order that the children of root should have; items missing from it are
    // detached.
    std::vector<xml::Item*> model = pool;
    // The fixed seed repeats the same sequence of moves on each run, so the step number printed by
    // a failure can be reached again.
    std::mt19937 random(7);
    // The list must not be empty, since its size is the divisor.
    auto pick = [&](const std::vector<xml::Item*>& from) { return from[random() % from.size()]; };
    for (int step = 0; step < 3000; ++step) {
        xml::Item* item = pick(pool);
        // Taken out before the operation is chosen, so that an item is never picked as its own
        // neighbour.
        std::erase(model, item);
        // Operations 3 to 5 need another attached item. With the model empty only 0 to 2 are
        // drawn: detach, head and tail.
        const int operation = model.empty() ? int(random() % 3) : int(random() % 6);
        if (operation == 0) {
            item->detach();
        } else if (operation == 1) {
            item->attachAsHead(root);
            model.insert(model.begin(), item);
        } else if (operation == 2) {
            item->attachAsTail(root);
            model.push_back(item);
        } else {
            xml::Item* other = pick(model);
            auto at = std::find(model.begin(), model.end(), other);
            // Operation 4 goes after the neighbour and 5 before it; operation 3 alternates, after
            // on even steps and before on odd ones.
            const bool after = operation == 4 || (operation == 3 && step % 2 == 0);
            if (operation == 3) {
                // The forms for a free item.
                item->detach();
                after ? item->linkAfter(other) : item->linkBefore(other);
            } else {
                after ? item->attachAfter(other) : item->attachBefore(other);
            }
            // With a model of a, c and the neighbour a, going after inserts at index 1 and gives
            // a, item, c; going before gives item, a, c. The position found above is still valid
            // because the model has not changed since.
            model.insert(after ? at + 1 : at, item);
        }
        // One list follows the next links, the other the previous links from the end, filled from
        // the front so that both read in the same order. A link broken in one direction only shows
        // up in just one of them.
        std::vector<xml::Item*> forward, backward;
        for (xml::Item* i = root->first(); i; i = i->next())
            forward.push_back(i);
        for (xml::Item* i = root->last(); i; i = i->previous())
            backward.insert(backward.begin(), i);
        ASSERT_EQ(model, forward) << step;
        ASSERT_EQ(model, backward) << step;
        xml::Item* out = nullptr;
        ASSERT_EQ(!model.empty(), root->lastChild(out)) << step;
        // Every child here is an element, so the search by type must agree with lastChild. It
        // writes to the same variable, so the comparison below tests its result.
        ASSERT_EQ(!model.empty(), root->findLastChild(xml::Element, out)) << step;
        if (!model.empty()) {
            ASSERT_EQ(model.back(), out) << step;
            ASSERT_TRUE(model.front()->firstSibling(out));
            ASSERT_EQ(model.front(), out) << step;
        }
        for (xml::Item* each : pool) {
            auto at = std::find(model.begin(), model.end(), each);
            xml::Item* previous = nullptr;
            // A detached item must have dropped its parent and both neighbours; a leftover link
            // would lead back into a list it has left.
            if (at == model.end()) {
                ASSERT_TRUE(!each->parentItem() && !each->previous() && !each->next()) << step;
                continue;
            }
            // Only the first child has no previous sibling, and the last sibling is the same
            // whichever child is asked.
            ASSERT_EQ(at != model.begin(), each->previousSibling(previous)) << step;
            ASSERT_TRUE(each->lastSibling(out));
            ASSERT_EQ(model.back(), out) << step;
        }
    }
}

TEST(XmlItem, CursorSurvivesDetachAndSkipsInsertedItems)
{
    com::AutoreleaseScope scope;
    xml::Item* e = xml::Item::createDocument()->addElement("e");
    e->addAttribute("k", "v");
    for (const char* name : {"a", "b", "a", "c"})
        e->addElement(name);
    std::vector<std::string> seen;
    {
        // The type filter passes over the attribute k, which stands first in the child list.
        xml::Item::Iterate walk(e, xml::Element);
        xml::Item* item;
        while (walk.next(item)) {
            seen.push_back(item->nameText());
            if (seen.size() == 1) {
                // The new element lands between the first a and b, yet the walk goes on to b and
                // never reports it.
                item->addElementAfter("inserted");
            }
            if (seen.size() == 2)
                item->detach();
        }
    }
    EXPECT_EQ((std::vector<std::string>{"a", "b", "a", "c"}), seen);
    int named = 0;
    // A walk by name returns just the two elements called a, although the list has changed since
    // it was built.
    xml::Item::Iterate byName(e, "a");
    xml::Item* item;
    while (byName.next(item))
        ++named;
    EXPECT_EQ(2, named);
    // A null parent gives a walk with no items instead of a failure.
    xml::Item::Iterate none(nullptr);
    EXPECT_FALSE(none.next(item));
}

TEST(XmlItem, BodyFailures)
{
    com::AutoreleaseScope scope;
    xml::Item* onlyProlog = xml::Item::createDocumentWithProlog(nullptr, nullptr);
    EXPECT_EQ("Xml document is invalid\nXml document is empty", failure([&] { onlyProlog->body(); }));

    // A prolog and comments may stand beside the body, but a processing item may not, even with a
    // valid element after it.
    xml::Item* processing = xml::Item::createDocumentWithProlog(nullptr, nullptr);
    processing->addProcessing("pi", "x");
    processing->addElement("a");
    EXPECT_EQ("Xml document is invalid\nXml document contains unexpected item of type xml::Processing",
              failure([&] { processing->body(); }));

    xml::Item* two = xml::Item::createDocument();
    two->addComment("c");
    xml::Item* first = two->addElement("a");
    two->addElement("a");
    EXPECT_EQ("Xml document is invalid\nLooking for body element <a>\nXml document contains more than one body",
              failure([&] { two->body("a"); }));
    // Asked from an element, the search still covers the whole document. The name is checked at
    // the first element, so this reports the unexpected <a> and not the second body.
    EXPECT_EQ("Xml document is invalid\nLooking for body element <b>\nXml document contains unexpected element <a>",
              failure([&] { first->body("b"); }));

    xml::Item* good = xml::Item::createDocumentWithProlog(nullptr, nullptr);
    good->addComment("c");
    xml::Item* body = good->addElement("framework");
    // Called on a nested element, body still returns the top element of the document, past the
    // prolog and the comment.
    EXPECT_EQ(body, body->addElement("x")->body("framework"));
    EXPECT_EQ("Xml document is invalid\nXml document has no body",
              failure([&] { xml::Item::createDocument()->addComment("c")->body(); }));
}

TEST(XmlItem, Descriptions)
{
    com::AutoreleaseScope scope;
    xml::Item* document = xml::Item::createDocument();
    xml::Item* top = document->addElement("framework");
    xml::Item* entity = top->addElement("entity");
    entity->addAttribute("name", "Student");
    xml::Item* field = entity->addElement("field");
    field->addAttribute("name", "surname");
    // Twelve characters, two more than a description shows: it prints the first ten and three
    // dots.
    xml::Item* t = field->addText("abcdefghijkl");
    xml::Item* attribute = field->addAttribute("type", "text");
    com::String out;
    t->describe(out);
    EXPECT_EQ("<framework/entity/field> 'abcdefghij...'", text(out));
    // An attribute or processing item is described by its name alone, without its value.
    attribute->describe(out);
    EXPECT_EQ("<framework/entity/field> type=", text(out));
    document->describe(out);
    EXPECT_EQ("<>", text(out));
    field->addProcessing("pi", "v")->describe(out);
    EXPECT_EQ("<framework/entity/field> <?pi ?>", text(out));
    com::Atom* name = com::Atom::intern("name");
    // Lists the name attribute of each element in the path, in path order. The top element, which
    // has no such attribute, is left out here but is still named, with empty brackets, when it is
    // described itself.
    field->describeWithValues(out, name);
    EXPECT_EQ("<entity/field> [Student/surname]", text(out));
    top->describeWithValues(out, name);
    EXPECT_EQ("<framework> []", text(out));
}

TEST(XmlItem, NormaliseWhitespaceAndProgress)
{
    com::AutoreleaseScope scope;
    xml::Item* document = xml::Item::createDocument();
    xml::Item* p = document->addElement("p");
    p->addText("  one \n\t two  ");
    xml::Item* b = p->addElement("b");
    b->addText("  bold  ");
    p->addText("  end  ");
    // Each run of white space becomes one space, and the outer ends of p lose theirs. The space
    // before b and those inside it stay, because text continues on the other side.
    p->normaliseWhitespace(true);
    EXPECT_EQ("one two ", text(p->first()->value()));
    EXPECT_EQ(" bold ", text(b->first()->value()));
    EXPECT_EQ(" end", text(p->last()->value()));

    // Has to run before progress is read. An item's figure is the number of items completed before
    // it, children before parents, as a percentage of all six: the first text has 0, p has 4 and
    // so 66, the document has 5 and so 83, rounded down.
    document->computeProgress();
    EXPECT_EQ(6, document->countItems());
    EXPECT_EQ(0, p->first()->progress());
    EXPECT_EQ(4 * 100 / 6, p->progress());
    EXPECT_EQ(5 * 100 / 6, document->progress());
}

TEST(XmlItem, MarksReachEveryDescendant)
{
    com::AutoreleaseScope scope;
    xml::Item* e = xml::Item::createDocument()->addElement("e");
    xml::Item* a = e->addAttribute("a", "1");
    // addText returns the text and not the element c, so t lies two levels below e and the mark
    // has to travel past direct children.
    xml::Item* t = e->addElement("c")->addText("x");
    e->setMark(1);
    EXPECT_EQ(1, a->mark());
    EXPECT_EQ(1, t->mark());
}

}  // namespace xml_item_test
