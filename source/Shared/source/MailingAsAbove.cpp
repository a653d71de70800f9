#include "Shared/MailingAsAbove.h"

#include "core/comString.h"
#include "entries/FormWriter.h"
#include "records/NamesValue.h"
#include "records/ScalarValues.h"

void MailingAsAbove::afterLoad(fabrication::BooleanValue& stored)
{
    // Every part counts (street lines, suburb, state, postcode, country): ticked on less, the
    // mailing address would be greyed while it differs and the save would store the tick for it.
    stored.storage().set(_mailing.address().sameAs(_street.address()) ? 1 : 0);
}

void MailingAsAbove::writeMailing(fabrication::FormWriter& form)
{
    form.writeContainerHead(_mailing);
    form.writeField(_tick);
    form.writeText(com::String(" As Above?"));
    form.breakLine();
    form.writeContainerBody(_mailing);
    _mailing.setEnabled(!_tick.booleanValue());
}

void MailingAsAbove::entryChanged(fabrication::Entry* entry)
{
    // Part by part, and only on a change: an editor opened with both addresses equal is not
    // changed by being opened.
    const bool ticked = _tick.booleanValue();
    if (entry == &_tick) {
        _mailing.setEnabled(!ticked);
        if (ticked)
            _mailing.copyFrom(_street);
    } else if (ticked && entry == &_street.line1) {
        _mailing.line1.copyFrom(_street.line1);
    } else if (ticked && entry == &_street.line2) {
        _mailing.line2.copyFrom(_street.line2);
    } else if (ticked && entry == &_street.suburb) {
        _mailing.suburb.copyFrom(_street.address().suburb);
    } else if (ticked && entry == &_street.country) {
        _mailing.country.copyFrom(_street.country);
    }
}

void MailingAsAbove::advanceFrom(fabrication::Entry* entry)
{
    if (entry == &_street.suburb && _mailing.suburb.text().length() == 0)
        _mailing.suburb.copyFrom(_street.address().suburb);
}
