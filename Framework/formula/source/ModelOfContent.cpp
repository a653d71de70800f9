#include "formula/ModelOfContent.h"

#include "formula/ModelOfFormulaBuilder.h"
#include "schema/FrameworkAssertion.h"
#include "schema/FrameworkType.h"
#include "schema/FrameworkValue.h"

namespace framework {

namespace {

constexpr char const* sourceName = "Framework/source/ModelOfContent";

void checkVisitor(ModelOfContentVisitor* visitor) { FRAMEWORK_CHECK(visitor != nullptr, "visitor!=0", sourceName); }

}  // namespace

ModelOfContent::ModelOfContent(FrameworkSource* from) : ModelOfObject(from) {}

ModelOfContent::~ModelOfContent() = default;

void ModelOfContent::accept(ModelOfContentVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitContent(this);
}

com::Success* ModelOfContent::readAttribute(FrameworkSourceXml* at, com::Atom*, ModelOfContext*)
{
    return at->error("Unexpected attribute");
}

com::Success* ModelOfContent::readAttributes(ModelOfContext* context)
{
    xml::Item::Iterate walk(xml(), xml::Attribute);
    xml::Item* attribute;
    while (walk.next(attribute)) {
        FrameworkSourceXml::At at(attribute);
        if (readAttribute(at.source(), attribute->name(), context) != &com::Success::succeeded)
            return &com::Success::failed;
    }
    return &com::Success::succeeded;
}

com::Success* ModelOfContent::readElement(FrameworkSourceXml* at, com::Atom*)
{
    return at->error("Unexpected element");
}

void ModelOfContent::dealloc()
{
    Children::removeAll();
    ModelOfObject::dealloc();
}

void ModelOfContentBold::accept(ModelOfContentVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitBold(this);
}

void ModelOfContentGrey::accept(ModelOfContentVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitGrey(this);
}

void ModelOfContentEol::accept(ModelOfContentVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitEol(this);
}

void ModelOfContentText::accept(ModelOfContentVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitText(this);
}

ModelOfContentValue::ModelOfContentValue(ModelOfValue* value, FrameworkSource* from)
    : ModelOfContent(from), _value(nullptr)
{
    setValue(value);
}

void ModelOfContentValue::setValue(ModelOfValue* value)
{
    com::Object* object = value ? value->object() : nullptr;
    FRAMEWORK_CHECK(value == nullptr || object, "value is counted", sourceName);
    _valueObject = object;
    _value = value;
}

com::Success* ModelOfContentValue::readAttribute(FrameworkSourceXml* at, com::Atom* name, ModelOfContext* context)
{
    if (name == com::Atom::intern("name")) {
        if (_value) {
            at->error("Name already set");
            return &com::Success::succeeded;
        }
        com::Atom* path = nullptr;
        bool qualified = false;
        if (at->readPath(nullptr, path, qualified) != &com::Success::succeeded)
            return &com::Success::succeeded;
        ModelOfValue* found = nullptr;
        if (context->findName(found, at, path, qualified) != &com::Success::succeeded)
            return &com::Success::failed;
        // A reference shows the summary of the record it refers to.
        ModelOfValue* shown = found;
        if (found->summaryValue(shown, at) != &com::Success::succeeded)
            return &com::Success::failed;
        setValue(shown);
        return &com::Success::succeeded;
    }
    if (name == com::Atom::intern("format")) {
        com::String word;
        if (_formatSet)
            at->error("Format already set");
        else if (!_value)
            at->error("Name is not set yet");
        else if (at->readText(word) == &com::Success::succeeded && word.equalsText("abbreviation")) {
            _format = 10;
            _formatSet = true;
        } else
            at->error("Unknown format");
        return &com::Success::succeeded;
    }
    return ModelOfContent::readAttribute(at, name, context);
}

com::Success* ModelOfContentValue::readAttributes(ModelOfContext* context)
{
    if (ModelOfContent::readAttributes(context) != &com::Success::succeeded)
        return &com::Success::failed;
    return _value ? &com::Success::succeeded : error("Name not set");
}

void ModelOfContentValue::accept(ModelOfContentVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitValue(this);
}

void ModelOfContentValue::dealloc()
{
    _valueObject.clear();
    _value = nullptr;
    ModelOfContent::dealloc();
}

namespace {

constexpr char const* ifSource = "Framework/source/ModelOfContentIf";
constexpr char const* chooseSource = "Framework/source/ModelOfContentChoose";

void keepTest(ModelOfValue*& slot, ModelOfValue* test)
{
    com::retain(test ? test->object() : nullptr);
    com::release(slot ? slot->object() : nullptr);
    slot = test;
}

// Reads the formula of a "test" attribute into the slot: a second test is reported and the first
// kept; a test that is no boolean is reported.
com::Success* readTest(ModelOfValue*& slot, FrameworkSourceXml* at, ModelOfContext* context, char const* alreadySet,
                       char const* source)
{
    if (slot) {
        at->error(alreadySet);
        return &com::Success::succeeded;
    }
    com::String text;
    if (at->readText(text) != &com::Success::succeeded)
        return &com::Success::succeeded;
    ModelOfFormulaBuilder builder(at, text, context);
    ModelOfValue* test = nullptr;
    if (builder.parseFormula(test) != &com::Success::succeeded)
        return &com::Success::failed;
    FRAMEWORK_CHECK(test != nullptr, "test!=0", source);
    if (!test->type().typeIs(frameworkType::boolean))
        return at->error("Test formula type is not boolean");
    keepTest(slot, test);
    return &com::Success::succeeded;
}

// A test that gives null does not hold: comparisons with a null operand give null, and a report
// shows the block's absence rather than stopping.
bool holds(ModelOfValue* test, FrameworkContext* context, char const* source)
{
    FRAMEWORK_CHECK(test != nullptr, "_test!=0", source);
    auto* boolean = dynamic_cast<FrameworkValueBoolean*>(test->value(context));
    FRAMEWORK_CHECK(boolean != nullptr, "boolean!=0", source);
    return !boolean->isNull() && boolean->boolean();
}

com::Atom* testName() { return com::Atom::intern("test"); }

}  // namespace

void ModelOfContentIf::accept(ModelOfContentVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitIf(this);
}

com::Success* ModelOfContentIf::readAttribute(FrameworkSourceXml* at, com::Atom* name, ModelOfContext* context)
{
    if (name != testName())
        return ModelOfContent::readAttribute(at, name, context);
    return readTest(_test, at, context, "Test formula already set", ifSource);
}

com::Success* ModelOfContentIf::readAttributes(ModelOfContext* context)
{
    if (ModelOfContent::readAttributes(context) != &com::Success::succeeded)
        return &com::Success::failed;
    return _test ? &com::Success::succeeded : error("Test formula not set");
}

bool ModelOfContentIf::evaluate(FrameworkContext* context) { return holds(_test, context, ifSource); }

void ModelOfContentIf::setTest(ModelOfValue* test) { keepTest(_test, test); }

void ModelOfContentIf::dealloc()
{
    keepTest(_test, nullptr);
    ModelOfContent::dealloc();
}

void ModelOfContentChooseCase::accept(ModelOfContentVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitChooseCase(this);
}

com::Success* ModelOfContentChooseCase::readAttribute(FrameworkSourceXml* at, com::Atom* name, ModelOfContext* context)
{
    if (_isElse || name != testName())
        return ModelOfContent::readAttribute(at, name, context);
    return readTest(_test, at, context, "Test fomula already set", chooseSource);
}

com::Success* ModelOfContentChooseCase::readAttributes(ModelOfContext* context)
{
    if (ModelOfContent::readAttributes(context) != &com::Success::succeeded)
        return &com::Success::failed;
    return _isElse || _test ? &com::Success::succeeded : error("Test formula not set");
}

bool ModelOfContentChooseCase::evaluate(FrameworkContext* context)
{
    return _isElse || holds(_test, context, chooseSource);
}

void ModelOfContentChooseCase::setTest(ModelOfValue* test) { keepTest(_test, test); }

void ModelOfContentChooseCase::dealloc()
{
    keepTest(_test, nullptr);
    ModelOfContent::dealloc();
}

void ModelOfContentChoose::accept(ModelOfContentVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitChoose(this);
}

bool ModelOfContentChoose::findCase(ModelOfContentChooseCase*& found, FrameworkContext* context)
{
    for (ModelOfContent* child = first(); child; child = child->next()) {
        auto* candidate = dynamic_cast<ModelOfContentChooseCase*>(child);
        if (candidate && candidate->evaluate(context)) {
            found = candidate;
            return true;
        }
    }
    return false;
}

#define FORMULA_CONTENT_ACCEPT(Name)                                                                                   \
    void ModelOfContent##Name::accept(ModelOfContentVisitor* visitor)                                                  \
    {                                                                                                                  \
        checkVisitor(visitor);                                                                                         \
        visitor->visit##Name(this);                                                                                    \
    }
FORMULA_CONTENT_ACCEPT(Label)
FORMULA_CONTENT_ACCEPT(Paragraph)
FORMULA_CONTENT_ACCEPT(Query)
FORMULA_CONTENT_ACCEPT(Repeat)
FORMULA_CONTENT_ACCEPT(Scope)
FORMULA_CONTENT_ACCEPT(Section)
FORMULA_CONTENT_ACCEPT(Summary)
FORMULA_CONTENT_ACCEPT(Title)
#undef FORMULA_CONTENT_ACCEPT

void ModelOfContentVisitor::visitChoose(ModelOfContentChoose* node) { visitContent(node); }
void ModelOfContentVisitor::visitChooseCase(ModelOfContentChooseCase* node) { visitContent(node); }
void ModelOfContentVisitor::visitIf(ModelOfContentIf* node) { visitContent(node); }
void ModelOfContentVisitor::visitLabel(ModelOfContentLabel* node) { visitContent(node); }
void ModelOfContentVisitor::visitParagraph(ModelOfContentParagraph* node) { visitContent(node); }
void ModelOfContentVisitor::visitQuery(ModelOfContentQuery* node) { visitContent(node); }
void ModelOfContentVisitor::visitRepeat(ModelOfContentRepeat* node) { visitContent(node); }
void ModelOfContentVisitor::visitScope(ModelOfContentScope* node) { visitContent(node); }
void ModelOfContentVisitor::visitSection(ModelOfContentSection* node) { visitContent(node); }
void ModelOfContentVisitor::visitSummary(ModelOfContentSummary* node) { visitContent(node); }
void ModelOfContentVisitor::visitTitle(ModelOfContentTitle* node) { visitContent(node); }

void ModelOfContentVisitor::visitBold(ModelOfContentBold* node) { visitContent(node); }

void ModelOfContentVisitor::visitChildren(ModelOfContent* node)
{
    for (ModelOfContent* child = node->first(); child; child = child->next())
        child->accept(this);
}

void ModelOfContentVisitor::visitGrey(ModelOfContentGrey* node) { visitContent(node); }

void ModelOfContentVisitor::visitEol(ModelOfContentEol* node) { visitContent(node); }

void ModelOfContentVisitor::visitText(ModelOfContentText* node) { visitContent(node); }

void ModelOfContentVisitor::visitValue(ModelOfContentValue* node) { visitContent(node); }

ModelOfContentWriter::ModelOfContentWriter() { _content.adopt(new ModelOfContent()); }

void ModelOfContentWriter::appendText(com::String const& text)
{
    com::Retained<ModelOfContent> node;
    node.adopt(new ModelOfContentText(text));
    _content->addChild(node);
}

void ModelOfContentWriter::appendEol()
{
    com::Retained<ModelOfContent> node;
    node.adopt(new ModelOfContentEol());
    _content->addChild(node);
}

}  // namespace framework
