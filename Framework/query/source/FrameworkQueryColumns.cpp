// The result columns of a running query, one kind per value kind, each over the ODBC buffer that
// carries it; and the parameter binds of its conditions.
#include "FrameworkQueryColumns.h"

#include "QueryCommon.h"
#include "core/comException.h"
#include "formula/ModelOfContent.h"
#include "odbc/odbcCommand.h"
#include "schema/FrameworkAssertion.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableFormula.h"

namespace framework {

using namespace querycommon;

namespace {

// Passed as the source of the assertions raised below: one name for the binds, one for the row
// references.
constexpr char const* bindSource = "Framework/source/FrameworkQueryBind";
constexpr char const* referSource = "Framework/source/FrameworkQueryRefer";

}  // namespace

// ---------------------------------------------------------------------------------------------
// Columns

FrameworkQueryField::FrameworkQueryField(ModelOfQueryField* model) : _model(model) {}

com::String FrameworkQueryField::modelTitle() const { return _model->title(); }

bool FrameworkQueryField::modelNullable() const { return _model->isNullable(); }

// title() and nullable() read through the model, so neither may be called once it is cleared here.
void FrameworkQueryField::dealloc()
{
    _model.clear();
    com::Object::dealloc();
}

// ODBC numbers columns in 16 bits, hence the narrowing. The same cast stands in the read of the
// other kinds that have a buffer.
void FrameworkQueryInteger::read(odbc::Command* command) { command->getInteger(std::uint16_t(column()), _buffer); }

// Only the item's identity is kept, not the item; passing no item makes the column NULL.
void FrameworkQueryChoice::setItem(ModelOfChoiceItem* item)
{
    if (item)
        _buffer.set(item->identity());
    else
        _buffer.setNull();
}

ModelOfChoiceItem* FrameworkQueryChoice::item() const
{
    ModelOfChoiceItem* found = nullptr;
    // Looked up again on each call, so the answer follows the latest read or setItem without a
    // second field to keep in step.
    if (!_choice->findItemByIdentity(found, _buffer.value()))
        return nullptr;
    return found;
}

FrameworkType const& FrameworkQueryChoice::valueType() const { return _choice->type(); }

// The buffer gets room for at least one character: length 40 gives 40, while 0 or a negative
// length gives 1. It starts as NULL, so isNull() is true until a read or a setter fills it.
FrameworkQueryText::FrameworkQueryText(ModelOfQueryField* model, int length)
    : FrameworkQueryField(model), _buffer(length > 0 ? length : 1)
{
    _buffer.setNull();
}

void FrameworkQueryText::read(odbc::Command* command) { command->getChar(std::uint16_t(column()), _buffer); }

// The same lookup as descriptionInState, with a default-constructed state.
com::String FrameworkQueryClassification::description() const { return descriptionInState(com::State()); }

com::String FrameworkQueryClassification::descriptionInState(com::State state) const
{
    com::String title;
    // NULL is tested first, so it is not looked up as a code. NULL and an unknown code both give
    // the empty text; a caller that must tell them apart asks isNull().
    if (isNull() || !_classification->findTitle(_buffer.toString(), title, state))
        return com::String();
    return title;
}

FrameworkType const& FrameworkQueryClassification::valueType() const { return _classification->type(); }

ModelOfContent* FrameworkQueryContent::content() const
{
    ModelOfTableContent* field = nullptr;
    // There are two ways to get null: the table field is not a content field, or the content it
    // holds is not a ModelOfContent.
    if (!model()->tableField()->asContent(field))
        return nullptr;
    return dynamic_cast<ModelOfContent*>(field->content());
}

// Resolves a variable in two steps. The query's model says which model value the variable stands
// for, seen from the list this field is in; the running query then gives the live value for it.
// When the first step fails, or no running query holds this column, the result is false and `out`
// is not written here.
bool FrameworkQueryContent::findValueOfVariable(FrameworkValue*& out, ModelOfTableVariable const* variable)
{
    ModelOfQuery* owner = model()->query();
    ModelOfValue* value = nullptr;
    if (!owner || !owner->findValueOfVariable(model()->list(), value, variable) || !query())
        return false;
    auto* entry = dynamic_cast<ModelOfQueryField*>(value);
    // The variable resolved to something other than a field of the query, so the running query is
    // asked for the value of the query model itself.
    if (!entry)
        return query()->findValueOfModel(out, owner);
    return query()->findValueOfField(out, entry);
}

void FrameworkQueryDateBuffer::read(odbc::Command* command) { command->getDate(std::uint16_t(column()), _buffer); }

void FrameworkQueryMemoBuffer::read(odbc::Command* command) { command->getMemo(std::uint16_t(column()), _buffer); }

com::String FrameworkQueryMemo::memo() const
{
    com::String text;
    _buffer.toString(text);
    return text;
}

void FrameworkQueryRefer::setIdentity(int identity, ModelOfTable* table)
{
    // Checked before the buffer is touched, so a refused table leaves the old identity in place.
    FRAMEWORK_CHECK(table && model()->type().typeIs(table->type()), "model()->valueType().typeIs(table->type())",
                    referSource);
    _buffer.set(identity);
}

bool FrameworkQueryRefer::addRewinder(FrameworkQueryRewinder* rewinder)
{
    // False also when no query holds the column; the rewinder is then registered nowhere.
    return query() && query()->addRewinder(rewinder);
}

FrameworkType const& FrameworkQueryRefer::valueType() const { return _table->type(); }

void FrameworkQueryTime::read(odbc::Command* command) { command->getTime(std::uint16_t(column()), _buffer); }

// ---------------------------------------------------------------------------------------------
// Binds

FrameworkQueryBind::FrameworkQueryBind(Kind kind, FrameworkValue* value)
    : _kind(kind), _value(value), _valueObject(dynamic_cast<com::Object*>(value))
{}

// Settles the kind once, from the model's type, and takes the value from the context. The value is
// not read yet: bind() does that, so a change made in between is what gets sent. The result is
// autoreleased, so a caller that keeps it must retain it.
FrameworkQueryBind* FrameworkQueryBind::create(FrameworkContext* context, ModelOfValue* model)
{
    FRAMEWORK_CHECK(context != nullptr, "context", bindSource);
    FRAMEWORK_CHECK(model != nullptr, "value", bindSource);
    FrameworkType const& type = model->type();
    // The table types first: a query or a reference is an identity whatever else it is.
    ModelOfTable* table = nullptr;
    struct KindOfType {
        FrameworkType const* type;
        Kind kind;
    };
    // Searched from the top with typeIs, so the first match wins where a type answers to more than
    // one entry. string and memo share the Text kind; bind() tells them apart by the value's
    // class.
    static const KindOfType kinds[] = {
        {&frameworkType::date, Date},
        {&frameworkType::number, Number},
        {&frameworkType::time, Time},
        {&frameworkType::timeOfDay, TimeOfDay},
        {&frameworkType::boolean, Boolean},
        {&frameworkType::choice, Choice},
        {&frameworkType::money, Money},
        {&frameworkType::EFTSL, EFTSL},
        {&frameworkType::classification, Classification},
        {&frameworkType::string, Text},
        {&frameworkType::memo, Text},
    };
    // Stands when the type gives a table; otherwise the search below replaces it or throws.
    Kind kind = Identity;
    if (!type.typeOfIdentity(table) || !table) {
        KindOfType const* found = nullptr;
        for (KindOfType const& each : kinds)
            if (type.typeIs(*each.type)) {
                found = &each;
                break;
            }
        if (!found) {
            e::Assertion failure("Unknown value type", bindSource, __LINE__);
            failure.add(" - Type: %s", type.title().cString());
            throw failure;
        }
        kind = found->kind;
    }
    FrameworkValue* value = model->value(context);
    return com::autorelease(new FrameworkQueryBind(kind, value));
}

// Copies the value into the member buffer that suits its kind and binds that buffer. The statement
// reads the buffer when it executes, so this object must live, and must not be bound again with
// another value, until then.
void FrameworkQueryBind::bind(odbc::Command* command, int number)
{
    const auto at = std::uint16_t(number);
    const bool null = _value->isNull();
    switch (_kind) {
    case Date:
        // These casts are to references, so a value whose class does not fit its kind throws
        // std::bad_cast and nothing is bound.
        if (null)
            _date.setNull();
        else
            _date.setClock(dynamic_cast<FrameworkValueDate&>(*_value).date());
        command->bindDateParameter(at, inputParameter, _date);
        return;
    case Time:
    // Both kinds share the timestamp buffer and differ only in the getter that supplies the clock.
    case TimeOfDay:
        if (null)
            _time.setNull();
        else if (_kind == Time)
            _time.setClock(dynamic_cast<FrameworkValueTime&>(*_value).time());
        else
            _time.setClock(dynamic_cast<FrameworkValueTimeOfDay&>(*_value).timeOfDay());
        command->bindTimeParameter(at, inputParameter, _time);
        return;
    case Text:
    case Classification: {
        com::String text;
        if (!null)
            text = _kind == Classification ? dynamic_cast<FrameworkValueClassification&>(*_value).code()
                : dynamic_cast<FrameworkValueMemo*>(_value) ? dynamic_cast<FrameworkValueMemo&>(*_value).memo()
                                                            : dynamic_cast<FrameworkValueString&>(*_value).string();
        // A buffer of the text's own length: the parameter is read when the statement executes.
        _text = std::make_unique<odbc::CharN>(text.length() > 0 ? text.length() : 1);
        // "ABC" has a buffer of 3 here; an empty text and a NULL both have 1, and only this test
        // tells them apart.
        if (null)
            _text->setNull();
        else
            _text->setString(text);
        command->bindCharParameter(at, inputParameter, *_text);
        return;
    }
    // The kinds left, Identity, Number, Boolean, Money, EFTSL and Choice, all travel as an
    // integer.
    default: break;
    }
    if (null) {
        _integer.setNull();
    } else {
        switch (_kind) {
        case Identity: _integer.set(dynamic_cast<FrameworkValueIdentity&>(*_value).identity()); break;
        case Number: _integer.set(dynamic_cast<FrameworkValueNumber&>(*_value).number()); break;
        case Boolean: _integer.setBoolean(dynamic_cast<FrameworkValueBoolean&>(*_value).boolean()); break;
        case Money: _integer.set(dynamic_cast<FrameworkValueMoney&>(*_value).money()); break;
        case EFTSL: _integer.set(dynamic_cast<FrameworkValueEFTSL&>(*_value).eftsl()); break;
        case Choice: {
            ModelOfChoiceItem* item = dynamic_cast<FrameworkValueChoice&>(*_value).item();
            // A choice can be non-NULL and still have no item. If a FrameworkQueryChoice holds
            // identity 7 and its choice has no item 7, isNull() is false but item() is null, and
            // the parameter is sent as NULL.
            if (item)
                _integer.set(item->identity());
            else
                _integer.setNull();
            break;
        }
        default: break;
        }
    }
    command->bindIntegerParameter(at, inputParameter, _integer);
}

void FrameworkQueryBind::dealloc()
{
    // The plain pointer goes first, so it does not outlast the reference to the same object in
    // _valueObject.
    _value = nullptr;
    _valueObject.clear();
    _text.reset();
    com::Object::dealloc();
}

}  // namespace framework
