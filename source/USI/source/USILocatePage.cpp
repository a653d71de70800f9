#include "USI/USIPages.h"
#include "USIText.h"
#include "core/comException.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "toolkit/qvLink.h"
#include "values/comCalendar.h"

namespace {

bool ticked(const fabrication::BooleanValue& value) { return !value.isNull() && value.storage().isTrue(); }

}  // namespace

USILocatePage* USILocatePage::create(USILocate* request) { return com::autorelease(new USILocatePage(request)); }

USILocatePage::USILocatePage(USILocate* request)
    : EntryPage(com::String("Existing USI Search")), givenNameTick(*this, send.givenName),
      middleNamesTick(*this, send.middleNames), emailTick(*this, send.email), mobileTick(*this, send.mobile),
      townTick(*this, send.townOrCityOfBirth), townEntry(*this, contact.townOrCityOfBirth), _request(request)
{
    if (!_request)
        throw e::Assertion("request", __FILE__, __LINE__);
    send.email.storage().setBoolean(!_request->email.isEmpty());
    send.givenName.storage().setBoolean(!_request->givenName.isEmpty());
    send.middleNames.storage().setBoolean(!_request->middleNames.isEmpty());
    send.mobile.storage().setBoolean(!_request->mobile.isEmpty());
    send.townOrCityOfBirth.storage().setBoolean(false);
    for (fabrication::BooleanEntry* tick : {&givenNameTick, &middleNamesTick, &emailTick, &mobileTick, &townTick})
        tick->setForceTick(true);
}

void USILocatePage::dealloc()
{
    _request.clear();
    EntryPage::dealloc();
}

bool USILocatePage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &townEntry)
        return !ticked(send.townOrCityOfBirth);
    // A tick always holds yes or no.
    if (entry == &givenNameTick || entry == &middleNamesTick || entry == &emailTick || entry == &mobileTick ||
        entry == &townTick)
        return false;
    return EntryPage::allowsNull(entry);
}

void USILocatePage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    if (entry == &townTick)
        townEntry.setEnabled(ticked(send.townOrCityOfBirth));
}

void USILocatePage::writeBody(fabrication::SectWriter& writer)
{
    fabrication::FormWriter form(writer, false);
    USILocate& request = *_request;
    if (_showFailure) {
        form.writeHeading(com::String("Failure"));
        for (const USIError& error : request.errors) {
            form.writeFieldLabel(com::String("Error"), true);
            form.writeBoldText(error.code);
            form.writeFormat(" %s", usiText::of(error.message));
        }
    }
    const bool single = request.givenName.isEmpty();
    form.writeHeading(com::String("Mandatory Details"));
    form.writeFieldLabel(com::String(single ? "Single Name" : "{Person.surname}"), true);
    form.writeFormat("%s", usiText::of(request.surname));
    form.writeFieldLabel(com::String("{Person.gender}"), true);
    form.writeFormat("%s", usiText::of(request.gender));
    form.writeFieldLabel(com::String("{Person.dob}"), true);
    form.writeFormat("%s", usiText::dayMonthYear(request.dateOfBirth).cString());

    form.writeHeading(com::String("Optional Details"));
    form.writeFieldLabel(com::String("At least one option detail must be ticked"), true);
    const auto tickRow = [&](const char* label, fabrication::BooleanEntry& tick, const com::String& text,
                             bool enabled) {
        form.writeFieldLabel(com::String(label), true);
        form.writeField(tick);
        form.writeFormat(" %s", usiText::of(text));
        tick.setEnabled(enabled);
    };
    if (!single) {
        tickRow("{Person.givenName}", givenNameTick, request.givenName, true);
        tickRow("{Person.middleNames}", middleNamesTick, request.middleNames, !request.middleNames.isEmpty());
    }
    tickRow("{Person.email}", emailTick, request.email, !request.email.isEmpty());
    tickRow("{Person.mobile}", mobileTick, request.mobile, !request.mobile.isEmpty());
    form.writeEntryLabelAs(townEntry, false);
    form.writeField(townTick);
    form.writeFormat(" ");
    form.writeField(townEntry);
    townEntry.setEnabled(ticked(send.townOrCityOfBirth));
}

void USILocatePage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Existing USI Search"));
    writer.linkAction().bind(this, &USILocatePage::locateClicked);
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &USILocatePage::cancelClicked);
}

void USILocatePage::cancelClicked(qv::Link*) { previousStep(); }

bool USILocatePage::checkOptionalDetails()
{
    const USILocate& request = *_request;
    const bool withGivenName = !request.givenName.isEmpty();
    const bool any = (withGivenName && (ticked(send.givenName) || ticked(send.middleNames))) || ticked(send.email) ||
        ticked(send.mobile) || ticked(send.townOrCityOfBirth);
    if (any)
        return check();
    if (withGivenName)
        givenNameTick.focus();
    else if (!request.email.isEmpty())
        emailTick.focus();
    else if (request.mobile.isEmpty())
        townTick.focus();
    else
        mobileTick.focus();
    return showAttention(com::String("At least one optional detail must be ticked!"));
}

void USILocatePage::locateUSI()
{
    if (!checkOptionalDetails())
        return;
    storeAll();
    _showFailure = false;
    USILocate& request = *_request;
    request.townOrCityOfBirth =
        contact.townOrCityOfBirth.isNull() ? com::String("") : contact.townOrCityOfBirth.storage().toString();
    request.sendEmail = ticked(send.email);
    request.sendGivenName = ticked(send.givenName);
    request.sendMiddleNames = ticked(send.middleNames);
    request.sendMobile = ticked(send.mobile);
    request.sendTownOrCityOfBirth = ticked(send.townOrCityOfBirth);
    qv::Process* process = USILocatingPage::createProcess(_request);
    process->setCompletion(qv::Page::Completion(this, &USILocatePage::located), _request);
    startProcess(process);
}

void USILocatePage::located(qv::Page*, com::Object*, bool&)
{
    if (_request->errors.empty()) {
        nextStep();
        return;
    }
    // The page is written again when it is fore once more.
    _showFailure = true;
}
