/*
 * Turns a suburb's name into upper case when it is set, and ties it to the state, postcode and
 * country values of the same address. completeFromPostcode works out the state, and where needed
 * the country, from the postcode through a Locadex listing. copy and sameAs cover the four parts
 * together, while assign takes the name alone.
 */
#include "records/SuburbValue.h"

#include "core/comInteger.h"
#include "reference/comLocadex.h"
#include "schema/ModelOfTableString.h"

namespace fabrication {

namespace {

// The first is compared with the postcode; the other two are country codes.
constexpr const char* Overseas = "OSPC";
constexpr const char* Australia = "1101";
constexpr const char* OverseasCountry = "0001";

}  // namespace

SuburbValue::SuburbValue(ValueContainer& container, framework::ModelOfTableSuburb* model, StateValue& state,
                         StringValue& postcode, CountryValue& country)
    : StoredValue(container, model), _country(&country), _postcode(&postcode), _state(&state), _text(model->length())
{}

SuburbValue::SuburbValue(ValueContainer* container, framework::ModelOfTableSuburb* model, StateValue* state,
                         StringValue* postcode, CountryValue* country)
    : StoredValue(container, model), _country(country), _postcode(postcode), _state(state), _text(model->length())
{
    // The initialisers only store these three pointers, so checking them in the body is early
    // enough.
    COM_ASSERT(state);
    COM_ASSERT(postcode);
    COM_ASSERT(country);
}

SuburbValue::~SuburbValue() = default;

void SuburbValue::set(const com::String& text)
{
    if (text.isNull()) {
        _text.setNull();
        return;
    }
    _text.setString(text);
    _text.toUpperCase();
}

void SuburbValue::set(const odbc::CharT& chars)
{
    _text.assign(chars);
    _text.toUpperCase();
}

bool SuburbValue::sameAs(const SuburbValue& other) const
{
    return _country->storage().sameAs(other._country->storage()) &&
        _postcode->storage().sameAs(other._postcode->storage()) && _state->storage().equals(other._state->storage()) &&
        _text.sameAs(other._text);
}

// Writes through to the linked country, postcode and state, so those values change along with the
// name.
void SuburbValue::copy(const SuburbValue& other)
{
    // A missing country stays missing: set would turn it into an empty code.
    if (other._country->isNull())
        _country->setNull();
    else
        _country->set(other._country->code());
    _postcode->storage().assign(other._postcode->storage());
    _state->storage().assign(other._state->storage());
    _text.assign(other._text);
}

// A null postcode clears the state and leaves the country alone. The overseas postcode replaces
// the country only if it is null or Australian, so another foreign country is kept.
void SuburbValue::completeFromPostcode(com::Locadex& listing)
{
    const odbc::CharN& postcode = _postcode->storage();
    if (postcode.isNull()) {
        _state->setNull();
        return;
    }
    if (postcode.equals(Overseas)) {
        _state->set(com::State(com::State::Overseas));
        if (_country->isNull() || _country->storage().equals(Australia))
            _country->set(OverseasCountry);
        return;
    }
    // Everything is looked up before anything changes, so a failure leaves the address whole.
    const int number = com::integerOf(postcode.text());
    if (!listing.findPostcode(number)) {
        e::Failure failure("Cannot lookup state from postcode");
        failure.add(" - Suburb: %s", _text.isNull() ? "" : _text.text());
        failure.add(" - Postcode: %s", postcode.text());
        throw failure;
    }
    // Saved because nextCode moves the listing on; this state is the answer when no row bears the
    // suburb's name.
    const com::State first = listing.state();
    // One postcode can cover several suburbs, so its rows are walked until a name matches,
    // ignoring case. The walk ends at the first row with another postcode, which relies on rows of
    // the same postcode being next to each other.
    do {
        if (_text.equalsIgnoreCase(listing.name())) {
            _state->set(listing.state());
            return;
        }
    } while (listing.nextCode() && listing.postcode() == number);
    _state->set(first);
    if (!_country->isAustralian())
        _country->set(Australia);
}

void SuburbValue::assign(const Value& value)
{
    const SuburbValue* as = nullptr;
    // A value of another kind gives null here and throws before the name changes.
    if ((as = dynamic_cast<SuburbValue const*>(&value)) == nullptr)
        throw e::Assertion("(as=dynamic_cast<SuburbValue const*>(&value))!=0", __FILE__, __LINE__);
    _text.assign(as->_text);
}

bool SuburbValue::nullable() const { return typedModel()->nullable(); }

com::String SuburbValue::string() const { return _text.isNull() ? com::String("") : _text.toString(); }

com::String SuburbValue::title() const { return typedModel()->title(); }

framework::FrameworkType const& SuburbValue::valueType() const { return typedModel()->type(); }

}  // namespace fabrication
