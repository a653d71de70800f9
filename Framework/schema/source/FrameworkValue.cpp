#include "schema/FrameworkValue.h"

#include <cstdarg>
#include <cstdint>

#include "schema/FrameworkAssertion.h"
#include "schema/FrameworkType.h"

namespace framework {

namespace {

constexpr char const* valueSource = "Framework/source/FrameworkValue";

// The source cast to the copying value's kind: a value of another kind is a broken rule.
template <class Kind>
Kind const& sourceOfKind(FrameworkValue const* value)
{
    auto const* kind = frameworkValueAs<Kind>(value);
    FRAMEWORK_CHECK(kind != nullptr, "source!=0", valueSource);
    return *kind;
}

// Step 1 of every copy: a null source of any kind makes the value null.
bool copiedNull(FrameworkValue* value, FrameworkValue const* from)
{
    FRAMEWORK_CHECK(from != nullptr, "source!=0", valueSource);
    if (!from->isNull())
        return false;
    value->setNull();
    return true;
}

void checkVisitor(FrameworkValueVisitor* visitor) { FRAMEWORK_CHECK(visitor != nullptr, "visitor!=0", valueSource); }

// Null first: two nulls are the same, a null and a text are not.
bool sameText(bool thisIsNull, com::String const& text, FrameworkValue const& other, com::String const& otherText)
{
    if (thisIsNull)
        return other.isNull();
    if (other.isNull())
        return false;
    return text.equals(otherText);
}

}  // namespace

bool FrameworkValue::valueSameAs(FrameworkValue const*) const
{
    e::Failure failure("FrameworkValue::valueSameAs() not implemented");
    com::String const name = title();
    com::String const typeName = valueType().title();
    failure.add(" - title: %s", name.text());
    failure.add(" - type: %s", typeName.text());
    throw failure;
}

void FrameworkValueBoolean::accept(FrameworkValueVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitBoolean(this);
}

void FrameworkValueBoolean::copyValue(FrameworkValue const* from)
{
    if (!copiedNull(this, from))
        setBoolean(sourceOfKind<FrameworkValueBoolean>(from).boolean());
}

void FrameworkValueChoice::accept(FrameworkValueVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitChoice(this);
}

void FrameworkValueChoice::copyValue(FrameworkValue const* from)
{
    if (!copiedNull(this, from))
        setItem(sourceOfKind<FrameworkValueChoice>(from).item());
}

bool FrameworkValueChoice::valueSameAs(FrameworkValue const* other) const
{
    auto const* asChoice = frameworkValueAs<FrameworkValueChoice>(other);
    FRAMEWORK_CHECK(asChoice != nullptr, "asChoice!=0", valueSource);
    // A null value has no item to read: two nulls are the same item (none).
    ModelOfChoiceItem* mine = isNull() ? nullptr : item();
    ModelOfChoiceItem* theirs = asChoice->isNull() ? nullptr : asChoice->item();
    return mine == theirs;
}

void FrameworkValueClassification::accept(FrameworkValueVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitClassification(this);
}

void FrameworkValueClassification::copyValue(FrameworkValue const* from)
{
    if (!copiedNull(this, from))
        setCode(sourceOfKind<FrameworkValueClassification>(from).code());
}

bool FrameworkValueClassification::valueSameAs(FrameworkValue const* other) const
{
    com::String otherText;
    if (auto const* asClassification = frameworkValueAs<FrameworkValueClassification>(other)) {
        if (!other->isNull())
            otherText = asClassification->code();
    } else if (auto const* asString = frameworkValueAs<FrameworkValueString>(other)) {
        if (!other->isNull())
            otherText = asString->string();
    } else {
        FRAMEWORK_CHECK(false, "Incompatiable type in FrameworkValueClassification::valueSameAs()", valueSource);
    }
    return sameText(isNull(), isNull() ? com::String() : code(), *other, otherText);
}

void FrameworkValueClassification::setCodef(char const* format, ...)
{
    com::String text;
    va_list arguments;
    va_start(arguments, format);
    text.formatList(format, arguments);
    va_end(arguments);
    setCode(text);
}

void FrameworkValueContent::accept(FrameworkValueVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitContent(this);
}

void FrameworkValueContent::copyValue(FrameworkValue const*)
{
    FRAMEWORK_CHECK(false, "Cannot set value of Content variable", valueSource);
}

void FrameworkValueContent::setNull() { FRAMEWORK_CHECK(false, "Cannot set Content variable to null", valueSource); }

void FrameworkValueDate::accept(FrameworkValueVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitDate(this);
}

void FrameworkValueDate::copyValue(FrameworkValue const* from)
{
    if (!copiedNull(this, from))
        setDate(sourceOfKind<FrameworkValueDate>(from).date());
}

void FrameworkValueEFTSL::accept(FrameworkValueVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitEFTSL(this);
}

void FrameworkValueEFTSL::copyValue(FrameworkValue const* from)
{
    if (!copiedNull(this, from))
        setEFTSL(sourceOfKind<FrameworkValueEFTSL>(from).eftsl());
}

void FrameworkValueIdentity::accept(FrameworkValueVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitIdentity(this);
}

void FrameworkValueIdentity::copyValue(FrameworkValue const* from)
{
    if (copiedNull(this, from))
        return;
    auto const& identity = sourceOfKind<FrameworkValueIdentity>(from);
    ModelOfTable* table = nullptr;
    FRAMEWORK_CHECK(identity.valueType().typeOfIdentity(table), "source->valueType().typeOfIdentity(table)",
                    valueSource);
    setIdentity(identity.identity(), table);
}

bool FrameworkValueIdentity::addRewinder(FrameworkQueryRewinder*) { return false; }

void FrameworkValueIdentity::removeRewinder(FrameworkQueryRewinder*) {}

void FrameworkValueMemo::accept(FrameworkValueVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitMemo(this);
}

void FrameworkValueMemo::copyValue(FrameworkValue const* from)
{
    if (!copiedNull(this, from))
        setMemo(sourceOfKind<FrameworkValueMemo>(from).memo());
}

void FrameworkValueMoney::accept(FrameworkValueVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitMoney(this);
}

void FrameworkValueMoney::copyValue(FrameworkValue const* from)
{
    if (copiedNull(this, from))
        return;
    if (auto const* money = frameworkValueAs<FrameworkValueMoney>(from)) {
        setMoney(money->money());
        return;
    }
    auto const* number = frameworkValueAs<FrameworkValueNumber>(from);
    if (!number)
        COM_SHOULD_NOT_GET_HERE();
    // Whole dollars become cents in 64 bits: a number beyond the money range is refused, never
    // wrapped into another amount.
    int const dollars = number->number();
    int64_t const cents = int64_t(dollars) * 100;
    if (cents < INT32_MIN || cents > INT32_MAX) {
        e::Failure failure("Number is outside the range of money");
        failure.add(" - number: %d", dollars);
        throw failure;
    }
    setMoney(int(cents));
}

void FrameworkValueNumber::accept(FrameworkValueVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitNumber(this);
}

void FrameworkValueNumber::copyValue(FrameworkValue const* from)
{
    if (!copiedNull(this, from))
        setNumber(sourceOfKind<FrameworkValueNumber>(from).number());
}

void FrameworkValuePercent::accept(FrameworkValueVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitPercent(this);
}

void FrameworkValuePercent::copyValue(FrameworkValue const* from)
{
    if (!copiedNull(this, from))
        setPercent(sourceOfKind<FrameworkValuePercent>(from).percent());
}

void FrameworkValueQuery::accept(FrameworkValueVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitQuery(this);
}

void FrameworkValueQuery::copyValue(FrameworkValue const*)
{
    FRAMEWORK_CHECK(false, "Cannot set value of Query variable", valueSource);
}

void FrameworkValueQuery::setNull() { FRAMEWORK_CHECK(false, "Cannot set Query variable to null", valueSource); }

void FrameworkValueString::accept(FrameworkValueVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitString(this);
}

void FrameworkValueString::copyValue(FrameworkValue const* from)
{
    if (!copiedNull(this, from))
        setString(sourceOfKind<FrameworkValueString>(from).string());
}

bool FrameworkValueString::valueSameAs(FrameworkValue const* other) const
{
    auto const* asString = frameworkValueAs<FrameworkValueString>(other);
    FRAMEWORK_CHECK(asString != nullptr, "asString!=0", valueSource);
    if (isNull() || asString->isNull())
        return isNull() && asString->isNull();
    // The held texts compared in place: a choice compares its tested text with every candidate.
    com::String const* mine = heldString();
    com::String const* theirs = asString->heldString();
    if (mine && theirs)
        return mine->equals(*theirs);
    return (mine ? *mine : string()).equals(theirs ? *theirs : asString->string());
}

void FrameworkValueString::setStringf(char const* format, ...)
{
    com::String text;
    va_list arguments;
    va_start(arguments, format);
    text.formatList(format, arguments);
    va_end(arguments);
    setString(text);
}

void FrameworkValueSuburb::accept(FrameworkValueVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitSuburb(this);
}

void FrameworkValueTime::accept(FrameworkValueVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitTime(this);
}

void FrameworkValueTime::copyValue(FrameworkValue const* from)
{
    if (!copiedNull(this, from))
        setTime(sourceOfKind<FrameworkValueTime>(from).time());
}

void FrameworkValueTimeOfDay::accept(FrameworkValueVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitTimeOfDay(this);
}

void FrameworkValueTimeOfDay::copyValue(FrameworkValue const* from)
{
    if (!copiedNull(this, from))
        setTimeOfDay(sourceOfKind<FrameworkValueTimeOfDay>(from).timeOfDay());
}

void FrameworkValueVisitor::visit(FrameworkValue* host)
{
    FRAMEWORK_CHECK(host != nullptr, "host!=0", valueSource);
    host->accept(this);
}

}  // namespace framework
