#include "formula/ModelOfContent.h"

#include <algorithm>
#include <strings.h>

#include "formula/ModelOfFormulaBuilder.h"
#include "schema/FrameworkAssertion.h"
#include "schema/FrameworkType.h"
#include "schema/FrameworkValue.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableVariable.h"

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
        if (!found)
            return at->error("Name not set");
        if (found->checkUsable(at) != &com::Success::succeeded)
            return &com::Success::failed;
        // A reference shows the summary of the record it refers to, which must be as usable: a
        // summary that shows the record that refers to it would never end.
        ModelOfValue* shown = found;
        if (found->summaryValue(shown, at) != &com::Success::succeeded)
            return &com::Success::failed;
        if (shown != found && shown->checkUsable(at) != &com::Success::succeeded)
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
    auto* boolean = frameworkValueAs<FrameworkValueBoolean>(test->value(context));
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
FORMULA_CONTENT_ACCEPT(Title)
#undef FORMULA_CONTENT_ACCEPT

void ModelOfContentSummary::accept(ModelOfContentVisitor* visitor)
{
    FRAMEWORK_CHECK(visitor != nullptr, "visitor != 0", sourceName);
    visitor->visitSummary(this);
}

namespace {

com::Atom* nameAttribute() { return com::Atom::intern("name"); }

// The value that a name attribute names, through the context: false when the name could not be
// read (its own message is recorded) and failed when it resolves to nothing.
com::Success* readNamedValue(ModelOfValue*& out, bool& named, FrameworkSourceXml* at, ModelOfContext* context)
{
    out = nullptr;
    com::Atom* path = nullptr;
    bool qualified = false;
    named = at->readPath(nullptr, path, qualified) == &com::Success::succeeded;
    if (!named)
        return &com::Success::succeeded;
    if (context->findName(out, at, path, qualified) != &com::Success::succeeded)
        return &com::Success::failed;
    // A context may answer a name without a value; the node then has no name.
    return out ? &com::Success::succeeded : at->error("Name not set");
}

void holdValue(ModelOfValue*& slot, com::Retained<com::Object>& object, ModelOfValue* value)
{
    com::Object* counted = value ? value->object() : nullptr;
    FRAMEWORK_CHECK(value == nullptr || counted, "value is counted", sourceName);
    object = counted;
    slot = value;
}

}  // namespace

com::Success* ModelOfContentNamed::readAttribute(FrameworkSourceXml* at, com::Atom* name, ModelOfContext* context)
{
    if (name != nameAttribute())
        return ModelOfContent::readAttribute(at, name, context);
    if (_value) {
        at->error("Name already set");
        return &com::Success::succeeded;
    }
    ModelOfValue* found = nullptr;
    bool named = false;
    if (readNamedValue(found, named, at, context) != &com::Success::succeeded)
        return &com::Success::failed;
    if (named)
        setValue(found);
    return &com::Success::succeeded;
}

void ModelOfContentNamed::setValue(ModelOfValue* value) { holdValue(_value, _valueObject, value); }

void ModelOfContentNamed::dealloc()
{
    holdValue(_value, _valueObject, nullptr);
    ModelOfContent::dealloc();
}

com::Success* ModelOfContentTitle::readAttributes(ModelOfContext* context)
{
    if (ModelOfContent::readAttributes(context) != &com::Success::succeeded)
        return &com::Success::failed;
    return value() ? &com::Success::succeeded : error("Name not set");
}

com::Success* ModelOfContentParagraph::readAttribute(FrameworkSourceXml* at, com::Atom* name, ModelOfContext* context)
{
    if (name != com::Atom::intern("justify"))
        return ModelOfContent::readAttribute(at, name, context);
    if (_justifyRead) {
        at->error("Justify already set");
        return &com::Success::succeeded;
    }
    _justifyRead = true;
    static char const* const words[] = {"left", "center", "right", "full"};
    com::String text;
    if (at->readText(text) != &com::Success::succeeded)
        return &com::Success::succeeded;
    for (int index = 0; index < 4; ++index) {
        if (strcasecmp(text.cString(), words[index]) == 0) {
            _justify = index + 1;
            return &com::Success::succeeded;
        }
    }
    at->error("Justify must be one of: left, center, right, full");
    return &com::Success::succeeded;
}

com::Success* ModelOfContentRepeat::readAttribute(FrameworkSourceXml* at, com::Atom* name, ModelOfContext* context)
{
    if (name != com::Atom::intern("query"))
        return ModelOfContent::readAttribute(at, name, context);
    if (_queryRead) {
        at->error("Query already set");
        return &com::Success::succeeded;
    }
    _queryRead = true;
    ModelOfValue* found = nullptr;
    bool named = false;
    // The node stays without a query after any of these reports.
    if (readNamedValue(found, named, at, context) != &com::Success::succeeded || !found)
        return &com::Success::succeeded;
    if (!found->type().typeIs(frameworkType::query)) {
        at->errorf("Query (value) is not of type table (it is %s)", found->type().title().cString());
        return &com::Success::succeeded;
    }
    holdValue(_query, _queryObject, found);
    return &com::Success::succeeded;
}

void ModelOfContentRepeat::dealloc()
{
    holdValue(_query, _queryObject, nullptr);
    ModelOfContent::dealloc();
}

com::Success* ModelOfContentQuery::readChildren(ModelOfContentBuilder&) { return &com::Success::succeeded; }

void ModelOfContentQuery::setQuery(ModelOfQuery* query, ModelOfScope* scope, com::Object* object)
{
    _queryObject = object;
    _query = query;
    _scope = scope;
}

void ModelOfContentQuery::dealloc()
{
    setQuery(nullptr, nullptr, nullptr);
    ModelOfContent::dealloc();
}

ModelOfContentSummaryGroup::ModelOfContentSummaryGroup(ModelOfTable* key) : _key(key) {}

void ModelOfContentSummaryGroup::add(ModelOfValue* value)
{
    com::Object* counted = value->object();
    FRAMEWORK_CHECK(counted != nullptr, "value is counted", sourceName);
    _values.push_back(value);
    _valueObjects.emplace_back(counted);
}

void ModelOfContentSummaryGroup::dealloc()
{
    _values.clear();
    _valueObjects.clear();
    _key.clear();
    com::Object::dealloc();
}

com::Success* ModelOfContentSummary::readAttribute(FrameworkSourceXml* at, com::Atom* name, ModelOfContext* context)
{
    if (name != nameAttribute())
        return at->error("Unexpected Attribute");
    if (_named) {
        at->error("Name already set");
        return &com::Success::succeeded;
    }
    ModelOfValue* found = nullptr;
    if (readNamedValue(found, _named, at, context) != &com::Success::succeeded)
        return &com::Success::failed;
    if (found)
        collect(nullptr, found, at);
    return &com::Success::succeeded;
}

com::Success* ModelOfContentSummary::readChildren(ModelOfContentBuilder& builder)
{
    com::Success* result = &com::Success::succeeded;
    xml::Item::Iterate walk(xml());
    xml::Item* child;
    while (walk.next(child)) {
        if (child->type() == xml::Attribute)
            continue;
        FrameworkSourceXml::At at(child);
        com::Success* read = child->type() == xml::Element ? readChildElement(at.source(), child->name(), builder)
                                                           : at->error("Unexpected Element");
        if (read != &com::Success::succeeded)
            result = &com::Success::failed;
    }
    return result;
}

com::Success* ModelOfContentSummary::readChildElement(FrameworkSourceXml* at, com::Atom* name,
                                                      ModelOfContentBuilder& builder)
{
    if (name != com::Atom::intern("field"))
        return at->error("Unexpected Element");
    return readField(at, builder);
}

com::Success* ModelOfContentSummary::readField(FrameworkSourceXml* field, ModelOfContentBuilder& builder)
{
    FRAMEWORK_CHECK(field != nullptr, "source!=0", sourceName);
    FRAMEWORK_CHECK(field->xml() != nullptr, "source->xml()!=0", sourceName);
    ModelOfValue* value = nullptr;
    bool named = false;
    com::Success* result = &com::Success::succeeded;
    xml::Item::Iterate walk(field->xml());
    xml::Item* item;
    while (walk.next(item)) {
        if (item->type() == xml::Comment)
            continue;
        FrameworkSourceXml::At at(item);
        if (item->type() != xml::Attribute) {
            result = at->error("Unexpected Element");
        } else if (item->name() != nameAttribute()) {
            result = at->error("Unexpected Attribute");
        } else if (named) {
            result = at->error("Name already set");
        } else {
            if (readNamedValue(value, named, at.source(), &builder) != &com::Success::succeeded)
                return &com::Success::failed;
            if (value && value->checkUsable(at.source()) != &com::Success::succeeded)
                return &com::Success::failed;
        }
    }
    if (!value)
        return field->error("Name not set");
    collect(nullptr, value, field);
    return result;
}

void ModelOfContentSummary::collect(ModelOfTable* key, ModelOfValue* value, FrameworkSource* source)
{
    std::vector<ModelOfTable*> path;
    collectIn(key, value, source, path);
}

// Depth first: a record gives each field of its table under that table's key, the records it
// refers to in their place. A record whose table is already on the path (a table that refers to
// itself, or two that refer to each other) is collected as its reference, so that the walk ends.
void ModelOfContentSummary::collectIn(ModelOfTable* key, ModelOfValue* value, FrameworkSource* source,
                                      std::vector<ModelOfTable*>& path)
{
    ModelOfTable* table = nullptr;
    ModelOfTableVariableContainer* container = nullptr;
    auto* variable = dynamic_cast<ModelOfTableVariable*>(value);
    if (variable && variable->joinTarget(table, container) &&
        std::find(path.begin(), path.end(), table) == path.end()) {
        path.push_back(table);
        ModelOfTable::Fields::Iterate fields(table);
        while (ModelOfTableField* field = fields.next()) {
            // The system columns (ordinal, dates of change) are no values of the record.
            ModelOfTableSpecial* system = nullptr;
            if (field->asSpecial(system))
                continue;
            ModelOfTableVariable* member = nullptr;
            container->variableFor(member, source, field);
            collectIn(field->table(), member, source, path);
        }
        path.pop_back();
        return;
    }
    ModelOfContentSummaryGroup* last = Groups::last();
    if (!last || last->key() != key) {
        com::Retained<ModelOfContentSummaryGroup> group;
        group.adopt(new ModelOfContentSummaryGroup(key));
        Groups::add(group);
        last = group;
    }
    last->add(value);
}

void ModelOfContentSummary::dealloc()
{
    Groups::removeAll();
    ModelOfContent::dealloc();
}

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

void ModelOfContentWriter::append(ModelOfContent* child) { _content->addChild(child); }

void ModelOfContentWriter::appendEol()
{
    com::Retained<ModelOfContent> node;
    node.adopt(new ModelOfContentEol());
    _content->addChild(node);
}

}  // namespace framework
