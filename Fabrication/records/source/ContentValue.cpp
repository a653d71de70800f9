/*
 * Turns the content tree of a table into output by walking it with a visitor that writes to a
 * Display. ContentValue starts the walk, on a caller's display or on a TextDisplay whose result
 * becomes a string. The visitor is also the context in which conditions, cases and values are
 * evaluated: nodes receive it as an argument, and its two findGlobalValue methods answer lookups
 * from the container. A value node is first resolved and the value then visited, which picks the
 * text form for its type.
 */
#include "records/ContentValue.h"

#include "core/comInteger.h"
#include "schema/EFTSL.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableVariable.h"
#include "values/comMoney.h"

namespace fabrication {

namespace {

// Stops with an assertion on a null node, before visitChoose or visitIf calls a method on it.
void assertHost(const void* host)
{
    if (!host)
        throw e::Assertion("host!=0", __FILE__, __LINE__);
}

}  // namespace

ContentValue::ContentValue(ValueContainer& container, framework::ModelOfTableContent* model)
    : Value(container, model), _model(model)
{}

ContentValue::ContentValue(ValueContainer* container, framework::ModelOfTableContent* model)
    : Value(container, model), _model(model)
{}

ContentValue::~ContentValue() = default;

void ContentValue::write(Display& display)
{
    ContentValueVisitor visitor(*container(), display);
    visitor.render(_model->content());
}

com::String ContentValue::text() const
{
    // The same visitor as in write fills a local TextDisplay, so both follow the same branches and
    // formats.
    TextDisplay text;
    ContentValueVisitor visitor(*container(), text);
    visitor.render(_model->content());
    return text.result();
}

ContentValueVisitor::ContentValueVisitor(ValueContainer& container, Display& display)
    : _container(container), _display(display)
{
    reset();
}

ContentValueVisitor::~ContentValueVisitor() = default;

void ContentValueVisitor::render(framework::ModelOfObject* content)
{
    // A null pointer and an object that is not a ModelOfContent both give a null cast and end in
    // the assertion.
    auto* root = dynamic_cast<framework::ModelOfContent*>(content);
    if (!root)
        throw e::Assertion("content!=0", __FILE__, __LINE__);
    root->accept(this);
}

// Serves value types that are shown by type instead of content: a type named Memo would print
// [Memo].
void ContentValueVisitor::appendTypeName(framework::FrameworkValue* value)
{
    append(com::String::formatted("[%s]", com::Atom::text(value->valueType().name())));
}

void ContentValueVisitor::visitContent(framework::ModelOfContent* node) { visitChildren(node); }

void ContentValueVisitor::visitBold(framework::ModelOfContentBold* node)
{
    // The local object has to stay alive during visitChildren, since its lifetime brackets the
    // bold text.
    Display::Bold bold(_display);
    visitChildren(node);
}

void ContentValueVisitor::visitChoose(framework::ModelOfContentChoose* node)
{
    assertHost(node);
    framework::ModelOfContentChooseCase* chosen = nullptr;
    // When no case is found, nothing is written.
    if (node->findCase(chosen, this))
        chosen->accept(this);
}

void ContentValueVisitor::visitGrey(framework::ModelOfContentGrey* node)
{
    Display::Grey grey(_display);
    visitChildren(node);
}

void ContentValueVisitor::visitEol(framework::ModelOfContentEol*) { _display.lineBreak(); }

void ContentValueVisitor::visitIf(framework::ModelOfContentIf* node)
{
    assertHost(node);
    if (node->evaluate(this))
        visitChildren(node);
}

void ContentValueVisitor::visitLabel(framework::ModelOfContentLabel*) { COM_NOT_WRITTEN_YET(); }

void ContentValueVisitor::visitText(framework::ModelOfContentText* node) { append(node->text()); }

void ContentValueVisitor::visitTitle(framework::ModelOfContentTitle*) { COM_NOT_WRITTEN_YET(); }

void ContentValueVisitor::visitValue(framework::ModelOfContentValue* node)
{
    framework::FrameworkValue* value = nullptr;
    // A value the context does not know raises the evaluation's own failure.
    if (!node->value()->findValue(value, this))
        value = node->value()->value(this);
    if (!value || value->isNull())
        return;
    // visitChoice and visitClassification read _style, so it must be set before accept.
    _style = node->format();
    value->accept(this);
}

void ContentValueVisitor::visitBoolean(framework::FrameworkValueBoolean* value)
{
    append(value->boolean() ? "Yes" : "No");
}

// A choice without an item prints a fixed marker. Otherwise AbbreviationStyle picks the
// abbreviation and any other style the title.
void ContentValueVisitor::visitChoice(framework::FrameworkValueChoice* value)
{
    framework::ModelOfChoiceItem* item = value->item();
    if (!item)
        append("<choice>");
    else
        append(_style == AbbreviationStyle ? item->abbreviation() : item->title());
}

// Code LAW1 with description Torts writes a bold LAW1, a space and Torts; under TitleOnlyStyle it
// writes just Torts. An empty description becomes Unknown code, still after the code if that is
// shown.
void ContentValueVisitor::visitClassification(framework::FrameworkValueClassification* value)
{
    const com::String code = value->code();
    if (_style != TitleOnlyStyle && !code.isEmpty()) {
        _display.boldText(code);
        append(" ");
    }
    const com::String title = value->description();
    append(title.isEmpty() ? com::String("Unknown code") : title);
}

void ContentValueVisitor::visitContent(framework::FrameworkValueContent* value)
{
    framework::FrameworkScopeOfContent* scope = value->scopeOfContent();
    // The scope must be popped on both paths: render can throw from deep inside the content, and a
    // scope left behind would still be in place for later lookups.
    pushScopeOfContent(scope);
    try {
        render(value->content());
    } catch (...) {
        popScopeOfContent(scope);
        throw;
    }
    popScopeOfContent(scope);
}

void ContentValueVisitor::visitDate(framework::FrameworkValueDate* value) { append(value->date().dateText()); }

void ContentValueVisitor::visitEFTSL(framework::FrameworkValueEFTSL* value)
{
    append(framework::EFTSLToString(static_cast<framework::EFTSL>(value->eftsl())));
}

void ContentValueVisitor::visitIdentity(framework::FrameworkValueIdentity* value) { appendTypeName(value); }

void ContentValueVisitor::visitMemo(framework::FrameworkValueMemo* value) { appendTypeName(value); }

void ContentValueVisitor::visitMoney(framework::FrameworkValueMoney* value)
{
    append(com::formatMoney(value->money()));
}

void ContentValueVisitor::visitNumber(framework::FrameworkValueNumber* value)
{
    append(com::integerText(value->number()));
}

void ContentValueVisitor::visitPercent(framework::FrameworkValuePercent* value)
{
    append(com::formatPercent(value->percent()));
}

void ContentValueVisitor::visitQuery(framework::FrameworkValueQuery* value) { appendTypeName(value); }

void ContentValueVisitor::visitString(framework::FrameworkValueString* value) { append(value->string()); }

void ContentValueVisitor::visitSuburb(framework::FrameworkValueSuburb* value) { append(value->string()); }

void ContentValueVisitor::visitTime(framework::FrameworkValueTime* value) { appendTypeName(value); }

void ContentValueVisitor::visitTimeOfDay(framework::FrameworkValueTimeOfDay* value) { appendTypeName(value); }

// Leaves out untouched and returns false when the model is not a table field or the container has
// no value for it.
bool ContentValueVisitor::findGlobalValueOfModel(framework::FrameworkValue*& out, framework::ModelOfObject const* model)
{
    auto* field = dynamic_cast<framework::ModelOfTableField const*>(model);
    Value* value = nullptr;
    if (!field || !_container.findValue(value, field))
        return false;
    out = value->frameworkValue();
    return true;
}

bool ContentValueVisitor::findGlobalValueOfVariable(framework::FrameworkValue*& out,
                                                    framework::ModelOfTableVariable const* variable)
{
    // The container takes a non-const pointer while this method is given a const one, hence the
    // cast.
    return _container.frameworkValueOfVariable(out, const_cast<framework::ModelOfTableVariable*>(variable));
}

}  // namespace fabrication
