/*
 * Lets a user edit the import options on a page and hands them back for the import to read. The
 * page works on a copy: its constructor loads the options into `form`, the entries edit that form,
 * and only `startImport` writes the values back, once `check()` has passed. One table of member
 * pointers pairs the boolean options with their form fields and drives the copy in both
 * directions. `_forAvetmiss` decides whether the AVETMISS parts are written.
 */
#include "Import/ImportOptions.h"

#include <string>

#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableField.h"

namespace {

// The flags in the order of the options and of the record.
struct ImportOptionFlag {
    // Both are pointers to members, not to data, so the one table works with whichever options
    // object and form they are applied to.
    bool ImportOptions::*option;
    fabrication::BooleanValue ImportOptionsAlter::*value;
};

// A flag missing from this table would be neither loaded into the form nor stored back, even if
// the page shows a tick for it.
constexpr ImportOptionFlag ImportOptionFlags[] = {
    {&ImportOptions::cancelIfNoLongerTraining, &ImportOptionsAlter::cancelIfNoLongerTraining},
    {&ImportOptions::didNotStartIfWithdrawnHoursIsZero, &ImportOptionsAlter::didNotStartIfWithdrawnHoursIsZero},
    {&ImportOptions::didNotStartProposedInCancelled, &ImportOptionsAlter::didNotStartProposedInCancelled},
    {&ImportOptions::didNotStartProposedInCompletedSuccessfully,
     &ImportOptionsAlter::didNotStartProposedInCompletedSuccessfully},
    {&ImportOptions::didNotStartProposedInCompletedUnsuccessfully,
     &ImportOptionsAlter::didNotStartProposedInCompletedUnsuccessfully},
    {&ImportOptions::didNotStartStartedInCancelled, &ImportOptionsAlter::didNotStartStartedInCancelled},
    {&ImportOptions::didNotStartStartedInCompletedSuccessfully,
     &ImportOptionsAlter::didNotStartStartedInCompletedSuccessfully},
    {&ImportOptions::didNotStartStartedInCompletedUnsuccessfully,
     &ImportOptionsAlter::didNotStartStartedInCompletedUnsuccessfully},
    {&ImportOptions::mergeEnrolments, &ImportOptionsAlter::mergeEnrolments},
    {&ImportOptions::singleModuleEnrolments, &ImportOptionsAlter::singleModuleEnrolments},
    {&ImportOptions::unsuccessfulIfNoWithdrawn, &ImportOptionsAlter::unsuccessfulIfNoWithdrawn},
};

// The localized title of the field's model, or an empty string when the value has no model.
com::String importCaptionOf(const fabrication::Value& value)
{
    const framework::ModelOfTableField* model = value.model();
    return model == nullptr ? com::String() : framework::localize(model->title());
}

}  // namespace

ImportOptions* ImportOptions::create() { return com::autorelease(new ImportOptions()); }

ImportOptions* ImportOptions::createForRelease(const avetmiss::AvetmissRelease& release)
{
    ImportOptions* options = create();
    options->avetmissRelease = release;
    return options;
}

// The entries are bound to the fields of `form`, not to `options`, so what the user types does not
// reach the options by itself. `options` is read without a null test here; `create` makes that
// test first.
ImportOptionsPage::ImportOptionsPage(ImportOptions* options, bool forAvetmiss)
    : EntryPage(com::String("Import Options")), systemEntry(*this, form.avetmissSystem),
      monthsEntry(*this, form.cancelIfNoActivityForXMonths),
      cancelIfNoLongerTrainingEntry(*this, form.cancelIfNoLongerTraining),
      didNotStartIfWithdrawnHoursIsZeroEntry(*this, form.didNotStartIfWithdrawnHoursIsZero),
      didNotStartProposedInCancelledEntry(*this, form.didNotStartProposedInCancelled),
      didNotStartProposedInCompletedSuccessfullyEntry(*this, form.didNotStartProposedInCompletedSuccessfully),
      didNotStartProposedInCompletedUnsuccessfullyEntry(*this, form.didNotStartProposedInCompletedUnsuccessfully),
      didNotStartStartedInCancelledEntry(*this, form.didNotStartStartedInCancelled),
      didNotStartStartedInCompletedSuccessfullyEntry(*this, form.didNotStartStartedInCompletedSuccessfully),
      didNotStartStartedInCompletedUnsuccessfullyEntry(*this, form.didNotStartStartedInCompletedUnsuccessfully),
      mergeEnrolmentsEntry(*this, form.mergeEnrolments),
      singleModuleEnrolmentsEntry(*this, form.singleModuleEnrolments),
      unsuccessfulIfNoWithdrawnEntry(*this, form.unsuccessfulIfNoWithdrawn), _options(options),
      _forAvetmiss(forAvetmiss)
{
    form.avetmissSystem.set(options->avetmissSystem);
    form.cancelIfNoActivityForXMonths.storage().set(options->monthsWithoutActivity);
    for (const ImportOptionFlag& flag : ImportOptionFlags)
        (form.*flag.value).storage().setBoolean(options->*flag.option);
}

ImportOptionsPage* ImportOptionsPage::create(ImportOptions* options, bool forAvetmiss)
{
    // Must come before the construction, because the constructor dereferences the pointer.
    if (options == nullptr)
        throw e::Assertion("options", __FILE__, __LINE__);
    return com::autorelease(new ImportOptionsPage(options, forAvetmiss));
}

void ImportOptionsPage::dealloc()
{
    _options.clear();
    EntryPage::dealloc();
}

void ImportOptionsPage::writeBody(fabrication::SectWriter& writer)
{
    if (_forAvetmiss) {
        writer.openParagraph();
        writer.writeTitleThenField(systemEntry);
        // The release is shown as plain text after the system's field: it comes from the options
        // and cannot be edited here.
        writer.writeText(com::String::formatted(" %s", _options->avetmissRelease.title()));
        writer.endParagraph();
    }
    writer.openParagraph();
    // Copied into a `std::string` because the `com::String` returned is a temporary that ends with
    // this statement.
    const std::string caption = importCaptionOf(form.cancelIfNoActivityForXMonths).text();
    // The first capital X marks where the number goes: "Stop after X months" would give "Stop
    // after ", the field, then " months". A translation with an earlier capital X would be split
    // there instead. Without an X, or with an empty caption, the title is written in front of the
    // field.
    const std::size_t x = caption.find('X');
    if (x == std::string::npos) {
        writer.writeTitleThenField(monthsEntry);
    } else {
        writer.writeText(com::String(caption.substr(0, x).c_str()));
        writer.writeField(monthsEntry);
        // If X is the last character, `x + 1` equals the length, for which `substr` gives an empty
        // string rather than throwing.
        writer.writeText(com::String(caption.substr(x + 1).c_str()));
    }
    writer.endParagraph();
    // This order is the one on the page and differs from that of the table. The last place is null
    // outside AVETMISS, and the loop skips it.
    fabrication::BooleanEntry* ticks[] = {&unsuccessfulIfNoWithdrawnEntry,
                                          &cancelIfNoLongerTrainingEntry,
                                          &didNotStartIfWithdrawnHoursIsZeroEntry,
                                          &didNotStartProposedInCancelledEntry,
                                          &didNotStartProposedInCompletedSuccessfullyEntry,
                                          &didNotStartProposedInCompletedUnsuccessfullyEntry,
                                          &didNotStartStartedInCancelledEntry,
                                          &didNotStartStartedInCompletedSuccessfullyEntry,
                                          &didNotStartStartedInCompletedUnsuccessfullyEntry,
                                          &mergeEnrolmentsEntry,
                                          _forAvetmiss ? &singleModuleEnrolmentsEntry : nullptr};
    for (fabrication::BooleanEntry* tick : ticks) {
        if (tick == nullptr)
            continue;
        writer.openParagraph();
        writer.writeFieldThenTitle(*tick);
        writer.endParagraph();
    }
}

bool ImportOptionsPage::allowsNull(fabrication::Entry* entry)
{
    // Entries are told apart by address. The months may be left empty; for other entries the base
    // class decides.
    return entry == &monthsEntry || EntryPage::allowsNull(entry);
}

void ImportOptionsPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Start Import"));
    writer.linkAction().bind(this, &ImportOptionsPage::startImport);
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &ImportOptionsPage::cancel);
}

void ImportOptionsPage::startImport(qv::Link*)
{
    // A failed check leaves the options untouched and does not move to the next step.
    if (!check())
        return;
    _options->avetmissSystem = form.avetmissSystem.get();
    // `decideOutcome` applies this limit only above zero and counts a month as 30 days: 6 cancels
    // an open enrolment once more than 180 days have passed since its end date.
    _options->monthsWithoutActivity = form.cancelIfNoActivityForXMonths.storage().value();
    // Flags whose tick was not written are stored too, so the constructor has to load them all.
    for (const ImportOptionFlag& flag : ImportOptionFlags)
        _options->*flag.option = (form.*flag.value).storage().isTrue();
    // Comes last, so that the next step finds the options already stored.
    nextStep();
}

// Goes back without copying the form, so the edits on this page do not reach the options.
void ImportOptionsPage::cancel(qv::Link*) { previousStep(); }
