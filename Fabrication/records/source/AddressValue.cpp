/*
 * Holds an address as a set of column values built over one container and the model's columns.
 * Comparing and copying work on the two streets' storage and on the suburb, which is handed the
 * state, postcode and country values when it is built.
 */
#include "records/NamesValue.h"
#include "schema/ModelOfTableAddress.h"

namespace fabrication {

AddressValue::AddressValue(ValueContainer& container, framework::ModelOfTableAddress* model)
    : ContentValue(container, model), street1(container, model->street1()), street2(container, model->street2()),
      country(container, model->country()), postcode(container, model->postcode()), state(container, model->state()),
      suburb(container, model->suburb(), state, postcode, country), _address(model)
{}

AddressValue::AddressValue(ValueContainer* container, framework::ModelOfTableAddress* model)
    : ContentValue(container, model), street1(container, model->street1()), street2(container, model->street2()),
      country(container, model->country()), postcode(container, model->postcode()), state(container, model->state()),
      suburb(container, model->suburb(), &state, &postcode, &country), _address(model)
{}

AddressValue::~AddressValue() = default;

// State, postcode and country are not compared here: two addresses count as the same when both
// streets and the suburb say so.
bool AddressValue::sameAs(const AddressValue& other) const
{
    return street1.storage().sameAs(other.street1.storage()) && street2.storage().sameAs(other.street2.storage()) &&
        suburb.sameAs(other.suburb);
}

// Takes the same three parts that sameAs compares, so a part added to one belongs in the other.
void AddressValue::assign(const AddressValue& other)
{
    street1.storage().assign(other.street1.storage());
    street2.storage().assign(other.street2.storage());
    suburb.copy(other.suburb);
}

}  // namespace fabrication
