/*
 * Shows the setup form for an export and turns the answers into a settled detail. create fills the
 * form from the detail and from fixed starting values, and afterLoad lays the stored settings over
 * them. writeBody chooses its rows by the chosen state and year; entryChangedOwn then refreshes
 * the whole page or only the markers and enabled states that hang on the changed entry.
 * continueExport, reached by the menu link or by defaultAction, checks the form, fills the shared
 * _detail, saves the settings and goes to the next step. The current day is taken once, at
 * construction, so texts and detail agree on which years are past.
 */
#include "AvetmissExport/AvetmissExportSetupPage.h"

#include "Application/Application.h"
#include "Application/Installation.h"
#include "Application/LinkRights.h"
#include "Application/Policy.h"
#include "AvetmissExport/AvetmissExportSetup.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "formats/Json.h"
#include "values/AvetmissState.h"

namespace {

// Called while the base class is being built, so a null detail is refused before any other member,
// or create, reads from it.
const char* setupTitleFor(const AvetmissExportDetail* detail)
{
    if (detail == nullptr)
        throw e::Assertion("detail", __FILE__, __LINE__);
    return detail->national ? "{AvetmissSystem.NCVER} {Avetmiss} Setup" : "{Avetmiss} Setup";
}

// Asks the detail, not the form. Until continueExport settles the detail, this can differ from
// chosenState when the user has picked another body.
bool isNationalSystem(const AvetmissExportDetail& detail)
{
    return detail.system.identity() == avetmiss::AvetmissState::NCVER;
}

// The right to start an export: it makes a history row.
fabrication::Right exportRight() { return entryRight(CHOICE(Entry, avetmiss), fabrication::Right::Add); }

}  // namespace

// ---- Include ------------------------------------------------------------------------------------

AvetmissExportSetupPage::Include::Include(AvetmissExportSetupPage& page)
    : value(page.form, schema::column::AvetmissSetup_include), entry(page, value)
{
    // Only a start: create raises NCVER's own slot to everything, and afterLoad puts stored
    // choices over both.
    value.setItem(CHOICE(AvetmissSetupInclude, nothing));
}

AvetmissExportSetupPage::Include* AvetmissExportSetupPage::Include::create(AvetmissExportSetupPage& page)
{
    return com::autorelease(new Include(page));
}

// ---- The page -----------------------------------------------------------------------------------

AvetmissExportSetupPage::AvetmissExportSetupPage(AvetmissExportDetail* detail)
    : EntryPage(com::String(setupTitleFor(detail))), reportToEntry(*this, form.reportTo), yearEntry(*this, form.year),
      forceReleaseEntry(*this, form.forceRelease), asOfEntry(*this, form.asOf),
      extendProposedByMonthsEntry(*this, form.extendProposedByMonths), unmarkedDaysEntry(*this, form.unmarkedDays),
      kadastraErrorEntry(*this, form.kadastraError),
      studentContributionFeeErrorEntry(*this, form.studentContributionFeeError),
      studentContributionFeeDelayDaysEntry(*this, form.studentContributionFeeDelayDays),
      invoiceMultipleErrorEntry(*this, form.invoiceMultipleError),
      enrolmentDateOrPaymentEntry(*this, form.enrolmentDateOrPayment),
      tuitionFeeRateErrorEntry(*this, form.tuitionFeeRateError),
      tuitionFeeRateDelayDaysEntry(*this, form.tuitionFeeRateDelayDays),
      industryOfEmploymentErrorEntry(*this, form.industryOfEmploymentError),
      industryOfEmploymentDefaultEntry(*this, form.industryOfEmploymentDefault),
      occupationErrorEntry(*this, form.occupationError), occupationDefaultEntry(*this, form.occupationDefault),
      recognitionErrorEntry(*this, form.recognitionError), recognitionDefaultEntry(*this, form.recognitionDefault),
      usiDaysEntry(*this, form.usiDays), _detail(detail), _offerForceRelease(Installation::offerForceRelease())
{
    _today.setToday();
    // The two period texts are written through callbacks, so entryChangedOwn can rewrite them
    // alone when the period or the months change, without rebuilding the page.
    periodEndMarker.writer().bind(this, &AvetmissExportSetupPage::writePeriodEnd);
    exportAsMarker.writer().bind(this, &AvetmissExportSetupPage::writeExportAs);
}

AvetmissExportSetupPage* AvetmissExportSetupPage::create(AvetmissExportDetail* detail)
{
    AvetmissExportSetupPage* page = com::autorelease(new AvetmissExportSetupPage(detail));
    AvetmissSetupAlter& form = page->form;
    // An identity of 0 stands for no body. The field then stays empty and chosenState returns a
    // default state.
    if (detail->reportTo != 0)
        form.reportTo.loadReferred(detail->reportTo);
    form.year.storage().set(detail->year);
    // Forcing the release is not among the stored settings, so it has to be chosen anew for each
    // export.
    form.forceRelease.storage().setBoolean(false);
    form.asOf.setItem(detail->asOfItem());
    form.extendProposedByMonths.storage().set(detail->extendProposedByMonths);
    form.unmarkedDays.storage().set(detail->unmarkedDays);
    // The include slots are made only here and only for a detail that is already national. On
    // other pages they stay empty, which is why later code tests a slot before using it.
    if (isNationalSystem(*detail)) {
        const ReportToTable& bodies = Application::singleton()->reportToBodies();
        for (int index = 0; index < bodies.count() && index < AvetmissExportDetail::IncludeCount; ++index) {
            page->_includes[index] = Include::create(*page);
            if (bodies.stateByIndex(index).value() == avetmiss::AvetmissState::NCVER)
                page->_includes[index]->value.setItem(CHOICE(AvetmissSetupInclude, everything));
        }
    }
    // These starting values count until settings have been saved once. afterLoad replaces each one
    // whose key is stored, so a change to a value here does not reach users with saved settings.
    form.studentContributionFeeError.storage().setBoolean(true);
    form.studentContributionFeeDelayDays.storage().set(30);
    form.kadastraError.storage().setBoolean(true);
    form.tuitionFeeRateError.storage().setBoolean(true);
    form.tuitionFeeRateDelayDays.storage().set(30);
    form.invoiceMultipleError.storage().setBoolean(true);
    form.industryOfEmploymentError.storage().setBoolean(true);
    form.occupationError.storage().setBoolean(true);
    form.recognitionError.storage().setBoolean(true);
    form.usiDays.storage().set(detail->usiDays);
    return page;
}

void AvetmissExportSetupPage::dealloc()
{
    // The includes' values and entries unlink from the form and the page, which outlive them.
    for (com::Retained<Include>& each : _includes)
        each.clear();
    _detail.clear();
    EntryPage::dealloc();
}

// An index out of range and a slot that was not filled both give null, so a caller needs a single
// test.
AvetmissExportSetupPage::Include* AvetmissExportSetupPage::include(int index) const
{
    return index >= 0 && index < AvetmissExportDetail::IncludeCount ? _includes[index].get() : nullptr;
}

// The state is read only once a body is known to be chosen. Otherwise a default state comes back,
// matching none of the sections in writeBody and turned down by the isValid test in
// continueExport.
avetmiss::AvetmissState AvetmissExportSetupPage::chosenState() const
{
    if (form.reportTo.isNull() || form.reportTo.identity() == 0)
        return avetmiss::AvetmissState();
    return form.reportTo.state.get();
}

// While the year field is empty the detail's year stands in, so the period texts and the past-year
// test still have a year to work with.
std::int32_t AvetmissExportSetupPage::shownYear() const
{
    return form.year.isNull() ? _detail->year : form.year.storage().value();
}

// The form keeps its own period when a past year overrides it. With today in 2024, going from 2024
// and quarter 1 to 2023 gives the end of the year, and going back gives quarter 1 again. settleRun
// and periodMarks apply the same rule, so the three must change together.
const framework::ModelOfChoiceItem* AvetmissExportSetupPage::effectivePeriod() const
{
    if (shownYear() < _today.year)
        return CHOICE(AvetmissSetupAsOf, endOfYear);
    return form.asOf.item();
}

// Without stored settings the values set by create stand.
void AvetmissExportSetupPage::afterLoad()
{
    json::JsonObject* stored = nullptr;
    if (!Application::singleton()->settingLoad(stored, com::String(avetmisssetup::SettingsName)))
        return;
    avetmisssetup::readSettings(*stored, form);
    if (!isNationalSystem(*_detail))
        return;
    const ReportToTable& bodies = Application::singleton()->reportToBodies();
    // A body keeps its starting choice when nothing usable is stored for it or its slot is empty.
    // The cast is there because storedInclude returns a const item and setItem takes a non-const
    // one.
    for (int index = 0; index < bodies.count() && index < AvetmissExportDetail::IncludeCount; ++index)
        if (const framework::ModelOfChoiceItem* item =
                avetmisssetup::storedInclude(*stored, bodies.stateByIndex(index).lowerCamelName());
            item != nullptr && _includes[index])
            _includes[index]->value.setItem(const_cast<framework::ModelOfChoiceItem*>(item));
}

void AvetmissExportSetupPage::writePeriodEnd(fabrication::Marker*, fabrication::MarkerWriter& writer)
{
    // The form's raw period will do here, since periodMarks itself applies the past-year rule.
    writer.text(avetmisssetup::periodMarks(form.asOf.item(), shownYear(), _today).periodEnd);
}

void AvetmissExportSetupPage::writeExportAs(fabrication::Marker*, fabrication::MarkerWriter& writer)
{
    // Extending by no months exports every date as it is: there is nothing to tell.
    std::int32_t months = 0;
    // numberIfSet guards against an entry that holds no number, in which case months must not be
    // relied on.
    if (!extendProposedByMonthsEntry.numberIfSet(months) || months == 0)
        return;
    writer.text(com::String::formatted(
        " (export as %s)", avetmisssetup::periodMarks(form.asOf.item(), shownYear(), _today).exportAs.text()));
}

void AvetmissExportSetupPage::writeBody(fabrication::SectWriter& writer)
{
    fabrication::FormWriter rows(writer, false);
    // A national export shows its body as plain text, not as an entry, so it cannot be changed
    // here. allowsNull matches this by not demanding a value for it.
    if (_detail->national)
        rows.writeReferValueWithLabel(form.reportTo);
    else
        rows.writeEntry(reportToEntry);
    rows.writeEntry(yearEntry);
    if (_offerForceRelease)
        rows.writeEntryAutoLabel(forceReleaseEntry);
    // A past year has just one possible period, so fixed words take the place of the entry.
    // Crossing into or out of a past year therefore changes the rows, which is why a new valid
    // year refreshes the whole page.
    if (shownYear() < _today.year) {
        rows.writeEntryLabel(asOfEntry);
        rows.writeText(com::String("End of Year, "));
    } else {
        rows.writeEntry(asOfEntry);
        rows.writeText(com::String(" "));
    }
    rows.writeMarker(periodEndMarker);
    rows.writeEntryLabel(extendProposedByMonthsEntry);
    rows.writeText(com::String("Extend proposed end dates by up to "));
    rows.makeDocument(extendProposedByMonthsEntry);
    rows.writeText(com::String(" months"));
    rows.writeMarker(exportAsMarker);
    writeUnmarkedAndRegister(rows, unmarkedDaysEntry, kadastraErrorEntry);

    // The sections below follow the body chosen in the form, not the detail's system. States other
    // than these three add no rows of their own.
    const avetmiss::AvetmissState state = chosenState();
    if (state.value() == avetmiss::AvetmissState::NCVER) {
        const ReportToTable& bodies = Application::singleton()->reportToBodies();
        // The heading stands over the state bodies' rows; with none it would head nothing.
        bool headed = false;
        for (int index = 0; index < bodies.count() && index < AvetmissExportDetail::IncludeCount; ++index) {
            const avetmiss::AvetmissState body = bodies.stateByIndex(index);
            // NCVER's own choice is fixed at everything when saved, so it gets no row. Empty slots
            // are passed over too: if NCVER is picked on a page whose detail was not national, no
            // include rows appear.
            if (body.value() == avetmiss::AvetmissState::NCVER || !_includes[index])
                continue;
            if (!headed)
                rows.writeSubheading(com::String("{AvetmissSystem.NCVER} Include"));
            headed = true;
            rows.writeFieldLabel(com::String(body.title()), _includes[index]->entry.mayBeEmpty());
            rows.makeDocument(_includes[index]->entry);
        }
    } else if (state.value() == avetmiss::AvetmissState::Qld) {
        rows.writeSubheading(com::String("Student Contribution Fee"));
        rows.writeEntryAutoLabel(studentContributionFeeErrorEntry);
        rows.writeEntry(studentContributionFeeDelayDaysEntry);
        rows.writeEntryAutoLabel(invoiceMultipleErrorEntry);
    } else if (state.value() == avetmiss::AvetmissState::Vic) {
        writeVictoria(rows);
    }
    // Sets the enabled state of the unmarked days on each writing of the body, as a refresh for a
    // new year may have changed the effective period.
    followPeriod();
}

// Works only on the entries passed in and on none of the page's members, so the same two rows can
// be written for another form's entries.
void AvetmissExportSetupPage::writeUnmarkedAndRegister(fabrication::FormWriter& rows,
                                                       fabrication::NumberEntry& unmarkedDays,
                                                       fabrication::BooleanEntry& kadastraError)
{
    rows.writeEntryLabel(unmarkedDays);
    rows.writeText(com::String("Allow unmarked modules to be overdue by "));
    rows.makeDocument(unmarkedDays);
    rows.writeText(com::String(" days"));
    // The form table gives the register check no caption: the row names the register.
    rows.writeFieldLabel(com::String("National Training Register"), kadastraError.mayBeEmpty());
    rows.makeDocument(kadastraError);
}

void AvetmissExportSetupPage::writeVictoria(fabrication::FormWriter& rows)
{
    rows.writeSubheading(com::String("Enrolment Date"));
    rows.writeWideText(com::String("The earlier date of the Course Commencement Date or the date the student incurred "
                                   "any costs towards their training, (including any deposit or similar)."));
    rows.writeWideText(com::String("Vanto calculates the Course Commencement Date, where should the 'date of "
                                   "incurred costs' come from?"));
    rows.writeEntryAutoLabel(enrolmentDateOrPaymentEntry);
    rows.writeSubheading(com::String("Tuition Fee Rate"));
    rows.writeEntryAutoLabel(tuitionFeeRateErrorEntry);
    // This row only reports the global policy, which cannot be changed on this page; the wide text
    // below tells the user where to do so.
    rows.writeFieldLabel(com::String("Charged"), true);
    rows.writeText(
        com::String(Policy::global().get(Policy::tuitionFeeRateEachYear) ? "Each year" : "Once per {Enrolment}"));
    rows.writeWideText(com::String("Adjust in Management > Manage Policy > {Policy.tuitionFeeRateEachYear}"));
    rows.writeEntry(tuitionFeeRateDelayDaysEntry);
    rows.writeText(com::String(" days"));
    rows.writeEntryAutoLabel(invoiceMultipleErrorEntry);
    // Holds references to the page's entries, so the loop writes and enables the real ones. A
    // further pair also needs its own branch in entryChangedOwn, or its code would not follow
    // later changes of its flag.
    const struct {
        const char* heading;
        fabrication::BooleanEntry& error;
        fabrication::ClassificationEntry& code;
    } defaults[] = {
        {"{StudentAvetmiss.industryOfEmployment}", industryOfEmploymentErrorEntry, industryOfEmploymentDefaultEntry},
        {"{StudentAvetmiss.occupation}", occupationErrorEntry, occupationDefaultEntry},
        {"{StudentPriorEducation.priorEducation} {StudentPriorEducation.recognition}", recognitionErrorEntry,
         recognitionDefaultEntry},
    };
    for (const auto& each : defaults) {
        rows.writeSubheading(com::String(each.heading));
        rows.writeEntryAutoLabel(each.error);
        rows.writeEntry(each.code);
        followError(each.error, each.code);
    }
}

void AvetmissExportSetupPage::followError(fabrication::BooleanEntry& error, fabrication::ClassificationEntry& code)
{
    // The default code can be entered only when the error is answered with no: yes means the gap
    // is reported, and an unanswered flag settles nothing. Null is tested first so that
    // booleanValue is asked only of a flag that has a value.
    code.setEnabled(!error.value().isNull() && !error.booleanValue());
}

// Unmarked days can be entered only for a period short of the year's end and with no extension. In
// the current year, quarter 2 with 0 or empty months enables the entry; 3 months, or the end of
// the year, disables it.
void AvetmissExportSetupPage::followPeriod()
{
    std::int32_t months = 0;
    const bool extends = extendProposedByMonthsEntry.numberIfSet(months) && months != 0;
    unmarkedDaysEntry.setEnabled(effectivePeriod() != CHOICE(AvetmissSetupAsOf, endOfYear) && !extends);
}

void AvetmissExportSetupPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    // The link carries the right with it. continueExport does not ask for it, so each further way
    // of reaching that method has to ask for itself.
    writer.link(exportRight(), com::String("Continue Export"));
    writer.linkAction().bind(this, &AvetmissExportSetupPage::continueExport);
}

void AvetmissExportSetupPage::entryChangedOwn(fabrication::Entry* entry, bool, bool valid)
{
    // A new body or year can change which rows exist, so the page is written again. A year that is
    // not valid is passed over, leaving the page as it is while the user is still typing.
    if (entry == &reportToEntry || (entry == &yearEntry && valid)) {
        refresh();
    } else if (entry == &asOfEntry) {
        periodEndMarker.rewrite(this);
        exportAsMarker.rewrite(this);
        followPeriod();
    } else if (entry == &extendProposedByMonthsEntry) {
        // The months have no bearing on the end of the period, so periodEndMarker is left alone.
        exportAsMarker.rewrite(this);
        followPeriod();
    } else if (entry == &industryOfEmploymentErrorEntry) {
        followError(industryOfEmploymentErrorEntry, industryOfEmploymentDefaultEntry);
    } else if (entry == &occupationErrorEntry) {
        followError(occupationErrorEntry, occupationDefaultEntry);
    } else if (entry == &recognitionErrorEntry) {
        followError(recognitionErrorEntry, recognitionDefaultEntry);
    }
}

bool AvetmissExportSetupPage::allowsNull(fabrication::Entry* entry)
{
    // Only a national export may have an empty body at this point, since its user has no entry to
    // fill. continueExport still stops if no valid state results.
    if (entry == &reportToEntry)
        return _detail->national;
    return entry->allowsNull();
}

void AvetmissExportSetupPage::defaultAction()
{
    // Enter passes the link by, so it asks the link's right itself.
    refuseRight(exportRight(), "Continue Export");
    continueExport();
}

void AvetmissExportSetupPage::continueExport(qv::Link*)
{
    Application* application = Application::singleton();
    // The stored settings are the base for saving, so keys this page does not write are kept. A
    // fresh object is used only when nothing is stored.
    com::Retained<json::JsonObject> settings;
    json::JsonObject* stored = nullptr;
    if (application->settingLoad(stored, com::String(avetmisssetup::SettingsName)))
        settings = stored;
    else
        settings = json::JsonObject::create();

    std::int32_t days = 0;
    // At the end of the year followPeriod has disabled this entry, so the user could not fill it.
    // An empty one is set to 0 before check looks at the form.
    if (effectivePeriod() == CHOICE(AvetmissSetupAsOf, endOfYear) && !unmarkedDaysEntry.numberIfSet(days))
        unmarkedDaysEntry.setNumber(0);
    // Up to here and through the state test below, _detail is untouched, so a refused attempt
    // leaves it as it was.
    if (!check())
        return;

    const avetmiss::AvetmissState state = chosenState();
    // A national export keeps the body it was made for; one that has none cannot run.
    if (!state.isValid()) {
        showAttention(com::String("{ReportTo} cannot be left blank!"));
        return;
    }
    AvetmissExportDetail& detail = *_detail;
    // The field counts only where its row is offered, whatever value it holds.
    const bool forced = _offerForceRelease && form.forceRelease.storage().isTrue();
    // Has to come first: it sets the detail's system, which isNationalSystem and writeSettings
    // read below to decide about the include choices.
    avetmisssetup::settleRun(detail, form.reportTo.identity(), state, form.year.storage().value(), form.asOf.item(),
                             forced, _today);
    avetmisssetup::copyChoices(form, detail);
    const ReportToTable& bodies = application->reportToBodies();
    // The system is now the one just chosen, so the slots may be empty if the page was not built
    // for a national export. These become null, which writeSettings stores as nothing, except for
    // NCVER itself.
    if (isNationalSystem(detail))
        for (int index = 0; index < bodies.count() && index < AvetmissExportDetail::IncludeCount; ++index)
            detail.include[index] = _includes[index] ? _includes[index]->value.item() : nullptr;
    // Saved before moving on, so the choices are remembered even if the export that follows fails.
    avetmisssetup::writeSettings(*settings, detail, bodies);
    application->settingSave(com::String(avetmisssetup::SettingsName), settings);
    nextStep();
}
