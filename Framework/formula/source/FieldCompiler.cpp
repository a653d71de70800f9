/*
 * Turns the formulas, display contents and composite displays of a schema's fields into trees of
 * nodes and stores each tree in its field. Formula and content texts are parsed with the field's
 * own table as the scope for names. Names and addresses have no text here, so their trees are put
 * together node by node over variables that the table makes for their parts. A parsed tree reaches
 * its field only after the whole text succeeded, so a failed parse sets nothing in it. A callback
 * given to Framework hands out the one shared compiler together with the built-in functions.
 */
#include "formula/FieldCompiler.h"

#include "core/comException.h"
#include "formula/FunctionLibrary.h"
#include "formula/ModelOfContent.h"
#include "formula/ModelOfContentBuilder.h"
#include "formula/ModelOfFormula.h"
#include "formula/ModelOfFormulaBuilder.h"
#include "schema/ModelOfTable.h"

namespace framework {

com::Success* FormulaFieldCompiler::compileFormula(ModelOfTableFormula& field)
{
    // A field without a formula is reported as such already.
    if (field.formula().isEmpty())
        return &com::Success::succeeded;
    // Only the name lookup of this builder is used: it is the context that the parser asks about
    // names. The parser keeps a plain pointer to it, so it is declared first and outlives the
    // parser.
    ModelOfContentBuilder names;
    COM_ASSERT(field.table()!=0);
    names.pushScope(field.table());
    // Errors carry offsets into the formula's text, so they go to the formula's own source when
    // there is one, and to the field's source otherwise.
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
    // Without a source there is nothing to parse: that is a success, and the field gets no
    // content.
    if (!field.valueSource())
        return &com::Success::succeeded;
    ModelOfContentBuilder builder;
    COM_ASSERT(field.table()!=0);
    builder.pushScope(field.table());
    com::Retained<ModelOfContent> root;
    // Takes over the reference that new gives, so the root is also released on the failing return
    // below.
    root.adopt(new ModelOfContent(field.valueSource()));
    if (builder.build(root) != &com::Success::succeeded)
        return &com::Success::failed;
    field.setContent(root);
    return &com::Success::succeeded;
}

namespace {

// Builds a composite's content over the variables of its parts, which it adds to the table.
class CompositeContent {
public:
    explicit CompositeContent(ModelOfTableContent& field) : _table(field.table()), _source(field.source())
    {
        COM_ASSERT(_table!=0);
        _root.adopt(new ModelOfContent(_source));
    }

    ModelOfTableVariable* variable(ModelOfTableField* part)
    {
        ModelOfTableVariable* made = nullptr;
        _table->variableFor(made, _source, part);
        return made;
    }
    // The builder owns the root, so a caller has to hand it to the field before the builder goes
    // out of scope.
    ModelOfContent* root() const { return _root; }
    // The child, appended to the parent (which retains it).
    template <class Node>
    Node* add(ModelOfContent* parent, Node* child)
    {
        // Holds the reference that new gave and drops it on return. The parent's reference then
        // keeps the child alive, so the returned pointer is good for as long as the parent holds
        // the child.
        com::Retained<ModelOfContent> kept;
        kept.adopt(child);
        parent->addChild(child);
        return child;
    }
    void text(ModelOfContent* parent, char const* text)
    {
        add(parent, new ModelOfContentText(com::String(text), _source));
    }
    void eol(ModelOfContent* parent) { add(parent, new ModelOfContentEol(_source)); }
    void value(ModelOfContent* parent, ModelOfValue* shown, int format = 1)
    {
        add(parent, new ModelOfContentValue(shown, _source))->setFormat(format);
    }
    ModelOfValue* isNull(ModelOfValue* value) { return ModelOfFormulaFunction::createIsNull(_source, value); }
    ModelOfValue* isEmpty(ModelOfValue* value) { return ModelOfFormulaFunction::createIsEmpty(_source, value); }
    ModelOfValue* isOverseas(ModelOfValue* value) { return ModelOfFormulaFunction::createIsOverseas(_source, value); }
    ModelOfValue* negated(ModelOfValue* value) { return ModelOfFormulaFunction::createNot(_source, value); }
    // The block is returned empty; whatever is then added to it depends on the test.
    ModelOfContentIf* ifBlock(ModelOfContent* parent, ModelOfValue* test)
    {
        auto* block = add(parent, new ModelOfContentIf(_source));
        block->setTest(test);
        return block;
    }
    // A null test marks the else case, so a case made without a test by mistake would become the
    // fallback.
    ModelOfContentChooseCase* chooseCase(ModelOfContentChoose* choose, ModelOfValue* test)
    {
        auto* chosen = add(choose, new ModelOfContentChooseCase(_source));
        if (test)
            chosen->setTest(test);
        else
            chosen->setElse(true);
        return chosen;
    }

private:
    ModelOfTable* _table;
    FrameworkSource* _source;
    com::Retained<ModelOfContent> _root;
};

// The formats of a value node: a choice item's abbreviation, a classification's title alone.
constexpr int abbreviationFormat = 10;
constexpr int titleOnlyFormat = 11;

}  // namespace

// The field's dynamic type decides. A content that is neither names nor an address is left as it
// is.
void FormulaFieldCompiler::buildComposite(ModelOfTableContent& field)
{
    if (auto* names = dynamic_cast<ModelOfTableNames*>(&field))
        makeNamesContent(*names);
    else if (auto* address = dynamic_cast<ModelOfTableAddress*>(&field))
        makeAddressContent(*address);
}

void FormulaFieldCompiler::makeNamesContent(ModelOfTableNames& field)
{
    CompositeContent build(field);
    ModelOfTableVariable* given = build.variable(field.givenName());
    ModelOfTableVariable* middle = build.variable(field.middleNames());
    ModelOfTableVariable* surname = build.variable(field.surname());
    // Surname in bold, a comma, the given name, and the middle names when there are any; nothing
    // without a surname.
    ModelOfContentIf* whole = build.ifBlock(build.root(), build.negated(build.isNull(surname)));
    build.value(build.add(whole, new ModelOfContentBold(field.source())), surname);
    build.text(whole, ", ");
    build.value(whole, given);
    // The space sits inside the block, so absent middle names leave no trailing blank: "Smith, Ann
    // Lee" with them, "Smith, Ann" without.
    ModelOfContentIf* middlePart = build.ifBlock(whole, build.negated(build.isEmpty(middle)));
    build.text(middlePart, " ");
    build.value(middlePart, middle);
    field.setContent(build.root());
}

// The cases are added from special to general: no first street line, then an overseas state, then
// the rest. A domestic address reads "1 High St", "Level 2", "Carlton VIC 3053" on three lines; an
// overseas one ends with the country on a line of its own.
void FormulaFieldCompiler::makeAddressContent(ModelOfTableAddress& field)
{
    CompositeContent build(field);
    ModelOfTableVariable* street1 = build.variable(field.street1());
    ModelOfTableVariable* street2 = build.variable(field.street2());
    ModelOfTableVariable* country = build.variable(field.country());
    ModelOfTableVariable* postcode = build.variable(field.postcode());
    ModelOfTableVariable* state = build.variable(field.state());
    ModelOfTableVariable* suburb = build.variable(field.suburb());
    // The break after the second street line belongs to its block, so an empty one leaves no blank
    // line. Nothing follows the suburb, because one caller goes on along the same line and the
    // other breaks it first.
    auto streets = [&](ModelOfContent* parent) {
        build.value(parent, street1);
        build.eol(parent);
        ModelOfContentIf* second = build.ifBlock(parent, build.negated(build.isEmpty(street2)));
        build.value(second, street2);
        build.eol(second);
        build.value(parent, suburb);
    };
    auto* choose = build.add(build.root(), new ModelOfContentChoose(field.source()));
    build.text(build.chooseCase(choose, build.isNull(street1)), "No Address");
    ModelOfContentChooseCase* overseas = build.chooseCase(choose, build.isOverseas(state));
    streets(overseas);
    build.eol(overseas);
    build.value(overseas, country, titleOnlyFormat);
    ModelOfContentChooseCase* domestic = build.chooseCase(choose, nullptr);
    streets(domestic);
    build.text(domestic, " ");
    build.value(domestic, state, abbreviationFormat);
    build.text(domestic, " ");
    build.value(domestic, postcode);
    field.setContent(build.root());
}

// Made on the first call, and only once even when several threads call together. It has static
// storage, so nobody may delete it.
FormulaFieldCompiler* FormulaFieldCompiler::shared()
{
    static FormulaFieldCompiler compiler;
    return &compiler;
}

// Adds nothing by itself: the work is done when Framework runs the callback. Formulas depend on
// the functions added there, since each operator becomes a call of one.
void installBuiltIns()
{
    Framework::setBuiltIns([](Framework* framework) {
        addBuiltInFunctions(framework);
        framework->setCompiler(FormulaFieldCompiler::shared());
    });
}

}  // namespace framework
