/*
 * Builds the page that adds or edits one enrolment with its funding rows and survey. Data comes in
 * through load and afterLoad, is written by writeBody as one grid, is tested by allowsNull,
 * accepts and check, and goes out through afterStore, beforeSave and afterSave. The page and its
 * rows share the record and _fundingDefault, a pointer that marks the default funding by child
 * object, since a new child has no stored identity. The report-to body has to be in the record
 * before state() is asked, because that number decides many of the defaults, fields and checks.
 */
#include "Enrolments/EditEnrolmentPage.h"

#include "Application/Application.h"
#include "Application/FundingEntries.h"
#include "Application/FundingRules.h"
#include "Application/Installation.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Enrolments/EditEnrolmentLinkPage.h"
#include "Shared/PickerRequest.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcException.h"
#include "recordclasses/raw/RawCourseTemplate.h"
#include "recordclasses/raw/RawEmployer.h"
#include "recordclasses/raw/RawEnrolment.h"
#include "records/Query.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "system/comUuid.h"
#include "toolkit/qvLink.h"
#include "values/AvetmissState.h"

namespace editenrolment {

// Identity 0 counts as no record, the same as a null pointer; createForAdd puts 0 in the identity
// of an enrolment still to be stored. A caller may therefore dereference the pointer after a true
// answer.
bool holds(const var::Identity* identity) { return identity != nullptr && identity->identity() != 0; }

// Null counts as no and a stored number other than 0 as yes, so callers need no null test of their
// own.
bool isYes(const fabrication::BooleanValue& flag) { return !flag.isNull() && flag.storage().value() != 0; }

// Null gives empty text, so a comparison with a code such as "@" is simply false for a value that
// was never set.
com::String codeOf(const fabrication::ClassificationValue& value)
{
    return value.isNull() ? com::String("") : value.code();
}

// A value is empty in two ways, null or holding a blank code, and a default may go over either.
bool isEmpty(const fabrication::ClassificationValue& value) { return value.isNull() || value.code().isEmpty(); }

// Fills an empty classification value with the code; true when it did.
bool fillEmpty(fabrication::ClassificationValue& value, const char* code)
{
    // A code already there wins, so a default does not replace what a user, a template or a linked
    // enrolment put in. The false tells fillStateDefaults that the entry needs no refresh.
    if (!isEmpty(value))
        return false;
    value.set(com::String(code));
    return true;
}

// The first delivery location of an employer's list.
class EmployerLocations : public fabrication::Query {
public:
    // The employer condition is set while the query is built, so a caller has only to select,
    // fetch and close, as employerChosen does.
    explicit EmployerLocations(std::int32_t chosen)
        : Query(schema::table::DeliveryLocationIsEmployer),
          employer(*this, schema::column::DeliveryLocationIsEmployer_employer),
          deliveryLocation(*this, schema::column::DeliveryLocationIsEmployer_deliveryLocation)
    {
        employer.whereEquals(chosen);
    }

    // Both columns are bound to the query through *this in the initialiser list. The base Query is
    // constructed before them, so it is ready to take them.
    fabrication::ReferValue employer;
    fabrication::ReferValue deliveryLocation;
};

}  // namespace editenrolment

using editenrolment::holds;
using editenrolment::isEmpty;
using editenrolment::isYes;

// ---- The record ---------------------------------------------------------------------------------

EditEnrolmentAlter::EditEnrolmentAlter()
    : courseDefaultHours(course, schema::column::Course_defaultUniqueSupervisedHours),
      intakeDeliveryLocation(intake, schema::column::Intake_deliveryLocation),
      intakeStudyMode(intake, schema::column::Intake_studyMode),
      recommenceDefaultFunding(recommence, schema::column::Enrolment_defaultFunding),
      recommenceFundingType(recommenceDefaultFunding, schema::column::Funding_type),
      supersedeDefaultFunding(supersede, schema::column::Enrolment_defaultFunding),
      supersedeFundingType(supersedeDefaultFunding, schema::column::Funding_type)
{}

EditEnrolmentAlter::~EditEnrolmentAlter() = default;

// ---- The funding rows ---------------------------------------------------------------------------

EditEnrolmentPage::Funding::Funding(EditEnrolmentPage& page, EnrolmentAlter::Funding& of)
    : EntryRecord(page, of), child(of), enrolmentReportTo(of.refer(), schema::column::Enrolment_reportTo),
      typeEntry(*this, of.type), reportToAvetmiss(of.type, schema::column::FundingType_reportToAvetmiss),
      apprenticeshipCentreEntry(*this, of.apprenticeshipCentre),
      apprenticeshipCommencementDateEntry(*this, of.apprenticeshipCommencementDate),
      apprenticeshipCompletionDateEntry(*this, of.apprenticeshipCompletionDate),
      contractEntry(*this, of.apprenticeshipContract), studentIdEntry(*this, of.apprenticeshipStudent),
      commencementOverrideEntry(*this, of.commencementOverride), industryCodeEntry(*this, of.industryCode),
      bookingIdEntry(*this, of.bookingId), commitmentIdEntry(*this, of.commitmentId),
      commitmentClaimedEntry(*this, of.commitmentClaimed), tuitionFeeRateEntry(*this, of.tuitionFeeRate),
      tuitionFeeMarker(com::String("Tuition Fee")), uniqueSupervisedHoursEntry(*this, of.uniqueSupervisedHours)
{
    // The row takes its own copy of the report-to body while it is being built. pageFor picks the
    // funding types by this copy and opens no type picker while it is null.
    if (!page.record.reportTo.isNull())
        enrolmentReportTo.storeIdentity(page.record.reportTo.identity());
    // The two markers hold no text of their own: they call these methods when they are written, so
    // a later rewrite() shows the values of that moment.
    mustMatch.writer().bind(this, &Funding::writeMustMatch);
    tuitionFeeMarker.writer().bind(this, &Funding::writeTuitionFee);
}

// Compares the address of the child, not its identity, so two new rows without a stored identity
// are still told apart. When the page has no default, the answer is false for every row.
bool EditEnrolmentPage::Funding::isDefault() const { return ownerPage().fundingDefault() == &child; }

// A deleted row stays in the list with this flag off until the save. deleteSelected clears the
// flag and undeleteSelected sets it again.
bool EditEnrolmentPage::Funding::present() const { return child.record().isPresent(); }

int EditEnrolmentPage::Funding::typeState() const { return fundingTypeState(child.type); }

namespace editenrolment {

// A null name becomes empty text, so writeMustMatch can build its link without a test.
com::String textOf(const fabrication::StringValue& value)
{
    return value.isNull() ? com::String("") : value.displayText();
}

}  // namespace editenrolment

// Finds the type this row ought to have, or null when there is nothing to put right. The
// recommenced enrolment is looked at before the superseded one, and the first that disagrees is
// returned. With a linked Victorian type of identity 12, a row of type 9 or of no type gets that
// type back, while a row of type 12 gets null. The pointer leads into the page's record, and
// accepts compares its address to choose a message.
FundingTypeRefer* EditEnrolmentPage::Funding::mustMatchType() const
{
    // The link binds the default funding alone; additional fundings may have a different type.
    if (!isDefault())
        return nullptr;
    EditEnrolmentAlter& record = ownerPage().record;
    for (auto [link, type] : {std::pair{&record.recommence, &record.recommenceFundingType},
                              std::pair{&record.supersede, &record.supersedeFundingType}}) {
        // A link that is unset, or whose type does not pass this test, makes no demand, and the
        // loop goes on to the other link.
        if (link->isNull() || !fundingTypeSetAndVictorian(*type))
            continue;
        if (child.type.isNull() || child.type.identity() != type->identity())
            return type;
    }
    return nullptr;
}

// Writes nothing while the types agree, so a rewrite after the type has been corrected makes the
// hint disappear.
void EditEnrolmentPage::Funding::writeMustMatch(fabrication::Marker*, fabrication::MarkerWriter& writer)
{
    FundingTypeRefer* type = mustMatchType();
    if (type == nullptr)
        return;
    writer.breakLine();
    writer.text(com::String("Must match original enrolement: "));
    // Takes the type into the form, whose save asks the right.
    writer.link(fabrication::noRight(), editenrolment::textOf(type->name));
    // lastLink() is the link written just above, so the binding has to come before another link is
    // written.
    writer.lastLink()->action().bind(this, &Funding::matchClicked);
}

void EditEnrolmentPage::Funding::matchClicked(qv::Link*)
{
    // The linked enrolment may have changed since the marker was written.
    FundingTypeRefer* type = mustMatchType();
    if (type == nullptr)
        return;
    // The type is set in the record and not through the entry. The entry, the hint and the enabled
    // state all depend on it, so they are brought up to date here one after the other.
    child.type.loadReferred(type->identity());
    typeEntry.refresh();
    mustMatch.rewrite(&ownerPage());
    updateEnabled();
}

// entryChanged rewrites this marker when the rate entry changes, which keeps the text in step with
// what is typed.
void EditEnrolmentPage::Funding::writeTuitionFee(fabrication::Marker*, fabrication::MarkerWriter& writer)
{
    fundingWriteTuitionFeeRate(writer, tuitionFeeRateEntry);
}

// The state is the one of the enrolment's report-to body, handed down from writeGrid, and not the
// row's own typeState(). It decides which fields are written; a value whose field is left out
// stays in the record untouched.
void EditEnrolmentPage::Funding::writeRow(fabrication::FormWriter& form, int state, bool showOverride)
{
    const Policy& policy = Policy::global();
    form.writeEntry(typeEntry);
    form.writeMarker(mustMatch);
    if (state == 2) {
        form.writeEntry(uniqueSupervisedHoursEntry);
        form.writeText(com::String(" (PUSH)"));
    }
    if (showOverride)
        form.writeEntry(commencementOverrideEntry);
    if (policy.get(Policy::apprenticeshipCentre))
        form.writeEntry(apprenticeshipCentreEntry);
    // The caption changes with the state, so label and field are written separately instead of
    // through writeEntry with its own label. The student identifier below is done the same way.
    form.writeFieldLabel(fundingContractCaption(state), true);
    form.writeField(contractEntry);
    if (fundingHasStudentId(state)) {
        form.writeFieldLabel(fundingStudentIdCaption(state), true);
        form.writeField(studentIdEntry);
    }
    if (policy.get(Policy::apprenticeshipDates)) {
        form.writeEntry(apprenticeshipCommencementDateEntry);
        form.writeEntry(apprenticeshipCompletionDateEntry);
    }
    if (state == 2)
        form.writeEntry(industryCodeEntry);
    if (fundingHasPreBookedATTP(state)) {
        form.writeEntry(bookingIdEntry);
        form.writeText(com::String(" pre-booked ATTP"));
    }
    if (state == 1) {
        form.writeEntry(commitmentIdEntry);
        form.writeText(com::String(" Smart and Skilled"));
        form.writeEntryAutoLabel(commitmentClaimedEntry);
        form.writeText(com::String(" Stop reporting to {AvetmissSystem.eReporting}"));
        form.writeFieldOnlyText(com::String("IMPORATANT Check that the student's status is Finalised on the STS "
                                            "eReporting Update Student Details page before setting this to Yes."));
    }
    // A rate that is already stored is shown even with the policy switched off, so that it does
    // not sit in the record unseen.
    if (state == 2 && (policy.get(Policy::tuitionFeeRate) || !child.tuitionFeeRate.isNull())) {
        form.writeEntry(tuitionFeeRateEntry);
        form.writeText(com::String(" Reported as cents / hour ("));
        form.writeMarker(tuitionFeeMarker);
        form.writeText(com::String(")"));
    }
    // Comes last, when the row's entries have been written. A row marked as deleted is thereby
    // rebuilt with its entries disabled.
    updateEnabled();
}

// Works in two stages: a deleted row has its entries switched off and the method ends; for a
// present row the link decides about the type, and fundingEnableEntries decides the rest from the
// type. Call it after a change to the present flag, the type or the link.
void EditEnrolmentPage::Funding::updateEnabled()
{
    // These are the same entries that go to fundingEnableEntries below. One added there belongs in
    // this list too, or it would stay enabled on a deleted row.
    fabrication::EntryWithFocus* typed[] = {&apprenticeshipCentreEntry,
                                            &apprenticeshipCommencementDateEntry,
                                            &apprenticeshipCompletionDateEntry,
                                            &contractEntry,
                                            &studentIdEntry,
                                            &industryCodeEntry,
                                            &bookingIdEntry,
                                            &commitmentIdEntry,
                                            &commitmentClaimedEntry,
                                            &tuitionFeeRateEntry};
    // The early return matters: going on would let the type switch entries of a deleted row on
    // again.
    if (!present()) {
        for (fabrication::EntryWithFocus* each : typed)
            each->setEnabled(false);
        typeEntry.setEnabled(false);
        commencementOverrideEntry.setEnabled(false);
        uniqueSupervisedHoursEntry.setEnabled(false);
        return;
    }
    commencementOverrideEntry.setEnabled(true);
    uniqueSupervisedHoursEntry.setEnabled(true);
    // A Victorian linked enrolment fixes the default funding's type: only the link changes it.
    EditEnrolmentAlter& record = ownerPage().record;
    // Unlike mustMatchType, this does not ask whether the types already agree, so a matching type
    // is locked as well. When they differ, the entry is locked too and the link in the mustMatch
    // marker is the way to take over the right type.
    const bool bound = isDefault() &&
        ((!record.recommence.isNull() && fundingTypeSetAndVictorian(record.recommenceFundingType)) ||
         (!record.supersede.isNull() && fundingTypeSetAndVictorian(record.supersedeFundingType)));
    typeEntry.setEnabled(!bound);
    fundingEnableEntries(child.type,
                         {.apprenticeshipCentre = apprenticeshipCentreEntry,
                          .contract = contractEntry,
                          .studentId = studentIdEntry,
                          .commencementDate = apprenticeshipCommencementDateEntry,
                          .completionDate = apprenticeshipCompletionDateEntry,
                          .industryCode = industryCodeEntry,
                          .bookingId = bookingIdEntry,
                          .commitmentId = commitmentIdEntry,
                          .commitmentClaimed = &commitmentClaimedEntry,
                          .tuitionFeeRate = tuitionFeeRateEntry});
}

// The page passes a changed entry to all of its rows, whether it belongs to the page, to this row
// or to another one. The address comparison makes a row react to its own entries only.
void EditEnrolmentPage::Funding::entryChanged(fabrication::Entry* entry, bool, bool)
{
    // A new type changes which entries apply and whether the type still matches the linked
    // enrolment, so both are worked out again.
    if (entry == &typeEntry) {
        updateEnabled();
        mustMatch.rewrite(&ownerPage());
    } else if (entry == &tuitionFeeRateEntry) {
        tuitionFeeMarker.rewrite(&ownerPage());
    }
}

// There are three outcomes: an entry without a picker name goes to the base class, a name that is
// not registered gives null, and otherwise the factory makes the page with the arguments filled in
// here.
qv::Page* EditEnrolmentPage::Funding::pageFor(fabrication::Entry* entry, int action, int argument)
{
    // A row kept out of the AVETMISS files offers only the types that are kept out too.
    const char* name = entry == &typeEntry
        ? (nonAvetmiss ? "SelectFundingTypePage.onlyUnreported" : "SelectFundingTypePage")
        : entry == &apprenticeshipCentreEntry ? "SelectApprenticeshipCentrePage"
                                              : nullptr;
    if (name == nullptr)
        return EntryRecord::pageFor(entry, action, argument);
    // Until the picker is registered its entry searches as the user types. The funding types are
    // a report-to body's: without one there is nothing to pick from.
    if (!PageFactories::has(name) || (entry == &typeEntry && enrolmentReportTo.isNull()))
        return nullptr;
    // The cast relies on the name chosen above: just the funding type and the apprenticeship
    // centre get this far. Giving a name to an entry that is not a ReferEntry would break it.
    PageArguments arguments = pickerArguments(*static_cast<fabrication::ReferEntry*>(entry));
    if (entry == &typeEntry) {
        // The funding types of the enrolment's report-to body.
        arguments.number = enrolmentReportTo.isNull() ? 0 : enrolmentReportTo.identity();
        // The picker's title pattern: "{}" stands for its table's captions.
        arguments.caption = "Select {}";
    }
    return PageFactories::makePage(name, arguments);
}

// The answer depends on the funding type and on the enrolment date, so a change to either can make
// blank hours acceptable or not. accepts hands the same two values to its own check of the hours.
bool EditEnrolmentPage::Funding::needsUniqueSupervisedHours() const
{
    return fundingNeedsUniqueSupervisedHours(child.type, ownerPage().record.enrolmentDate);
}

// Only decides whether an entry may be blank; accepts judges the content.
bool EditEnrolmentPage::Funding::allowsNull(fabrication::Entry* entry)
{
    // A blank contract passes here because fundingCheckContract, called from accepts, has the say
    // for the type at hand. afterStore later turns a null contract into empty text.
    if (entry == &contractEntry)
        return true;
    if (entry == &uniqueSupervisedHoursEntry)
        return !needsUniqueSupervisedHours();
    return EntryRecord::allowsNull(entry);
}

// The check that belongs to the entry runs first and ends the method when it fails; the base class
// is asked last. A new check has to return false to stop the entry, since falling through means
// going on to the base.
bool EditEnrolmentPage::Funding::accepts(fabrication::Entry* entry)
{
    if (entry == &contractEntry) {
        if (!fundingCheckContract(child.type, contractEntry, studentIdEntry))
            return false;
    } else if (entry == &studentIdEntry) {
        if (!fundingCheckStudentId(child.type, studentIdEntry))
            return false;
    } else if (entry == &tuitionFeeRateEntry) {
        if (!fundingCheckTuitionFeeRate(tuitionFeeRateEntry))
            return false;
    } else if (entry == &uniqueSupervisedHoursEntry) {
        if (!fundingCheckUniqueSupervisedHours(child.type, ownerPage().record.enrolmentDate,
                                               uniqueSupervisedHoursEntry))
            return false;
    } else if (entry == &typeEntry) {
        EditEnrolmentAlter& record = ownerPage().record;
        // mustMatchType gives null for additional rows, so this refusal can only meet the default
        // funding. Comparing the returned address with the recommenced type tells which of the two
        // links is to be named in the message.
        if (FundingTypeRefer* bound = mustMatchType()) {
            showAttention(com::String(bound == &record.recommenceFundingType
                                          ? "{FundingType} must match recommenced {Enrolment}!"
                                          : "{FundingType} must match superseded {Enrolment}!"));
            return false;
        }
        // Applies to rows marked as kept out of AVETMISS; a blank type has nothing to test and
        // goes on to the base class.
        if (nonAvetmiss && !child.type.isNull()) {
            // The joined flag came after the row was loaded: read it with the type.
            if (reportToAvetmiss.isNull())
                child.type.loadReferred(child.type.identity());
            // A flag that is still null after the reading counts as no, and the type is let
            // through.
            if (isYes(reportToAvetmiss)) {
                showAttention(com::String("{FundingType} cannot have {FundingType.reportToAvetmiss} turned on!"));
                return false;
            }
        }
    }
    return EntryRecord::accepts(entry);
}

// ---- The funding grid ---------------------------------------------------------------------------

EditEnrolmentPage::FundingGrid::FundingGrid(EditEnrolmentPage& page)
    : GridEntry(page, com::String("{Funding}"), 1), _page(page)
{
    // Starts unticked; afterLoad ticks it when the enrolment or one of its fundings has an
    // override stored.
    showCommencementOverride.setTicked(false);
}

void EditEnrolmentPage::FundingGrid::writeFundingRow(fabrication::GridWriter& writer, Funding& row, int state)
{
    // A row's key is its place in the list, which adding never changes: the selection outlives
    // the rebuilds.
    int key = 0;
    // Places are counted from 1. With rows A, B and C, of which C is the default, writeGrid writes
    // C first, yet its key is still 3, so a selection on C stays on C after the default has
    // changed.
    fabrication::EntryRecords_::Rows::Iterate walk(&_page.fundingsEntry);
    for (int at = 1; fabrication::EntryRecord_* each = walk.next(); ++at)
        if (each == &row)
            key = at;
    // The row object travels with the key: selectedRow gets it back through selectedObject, and
    // the menu commands work on it.
    writer.addRowForIdentityAndObject(key, &row, 0);
    fabrication::FormWriter form(false);
    // A funding added to a stored enrolment is written as new although the page itself is editing,
    // hence the second half of the test.
    writer.formInRow(form, _page.isAdding() || row.child.record().isNew());
    row.writeRow(form, state, showCommencementOverride.isTicked());
}

// Lays the whole page out as grid rows: the enrolment form, the default funding, the additional
// fundings and the survey. Only the funding rows are added with an object; the others have none to
// be selected. The state is read once so that the parts of one build agree.
void EditEnrolmentPage::FundingGrid::writeGrid(fabrication::GridWriter& writer)
{
    EditEnrolmentAlter& record = _page.record;
    const int state = _page.state();
    {
        writer.addRow();
        fabrication::FormWriter form(false);
        writer.formInRow(form, _page.isAdding());
        _page.writeEnrolmentForm(form, state);
        form.writeSubheading(com::String("Default Funding"));
        if (Policy::global().get(Policy::vetFeeHelp)) {
            form.writeEntryAutoLabel(_page.vetFeeHelpEntry);
            form.writeText(com::String(" or VET FEE-HELP"));
            form.writeEntryAs(_page.ecafIdEntry, true);
            // Done after the entry is written, and before the eCAF entry, whose own state also
            // depends on the course and on the tick.
            _page.vetFeeHelpEntry.setEnabled(_page.isVetFeeHelpCourse());
            _page.updateEcafEnabled();
        } else if (isYes(record.vetFeeHelp)) {
            // With the policy off a stored yes is still shown, but as plain text that cannot be
            // changed. A stored no is left out altogether.
            form.writeLabelOf(record.vetFeeHelp);
            form.writeText(com::String("Yes (or VET FEE-HELP)"));
            if (!record.ecafId.isNull() && !record.ecafId.displayText().isEmpty())
                form.writeValueWithLabel(record.ecafId);
        }
    }
    // May be null, and then all fundings count as additional in the loops below.
    Funding* defaultRow = _page.defaultFundingRow();
    int others = 0;
    fabrication::EntryRecords_::Rows::Iterate walk(&_page.fundingsEntry);
    while (fabrication::EntryRecord_* each = walk.next()) {
        auto* row = static_cast<Funding*>(each);
        // The flag is only ever switched on here: a row that has it keeps it, and the others take
        // it from the grid. This loop runs before a row is written, so pageFor and accepts find
        // the flag in place.
        row->nonAvetmiss = row->nonAvetmiss || _nonAvetmiss;
        if (row != defaultRow)
            ++others;
    }
    if (defaultRow != nullptr)
        writeFundingRow(writer, *defaultRow, state);
    // With three fundings, one of them the default, others is 2 and the subheading appears. With
    // the default alone it is 0, and both the subheading and the second loop are skipped.
    if (others > 0) {
        writer.addRow();
        fabrication::FormWriter form(false);
        writer.formInRow(form, false);
        form.writeSubheading(com::String("Additional Funding"));
    }
    if (others > 0) {
        fabrication::EntryRecords_::Rows::Iterate rows(&_page.fundingsEntry);
        while (fabrication::EntryRecord_* each = rows.next())
            if (each != defaultRow)
                writeFundingRow(writer, *static_cast<Funding*>(each), state);
    }
    writer.addRow();
    fabrication::FormWriter form(false);
    writer.formInRow(form, false);
    _page.writeSurvey(form);
}

// Null means that the selection carries no object, which callers take as nothing to do. An object
// of another type can only come from a mistake in the code and throws.
EditEnrolmentPage::Funding* EditEnrolmentPage::FundingGrid::selectedRow() const
{
    com::Object* object = nullptr;
    if (!selectedObject(object))
        return nullptr;
    auto* row = dynamic_cast<Funding*>(object);
    if (row == nullptr)
        throw e::Assertion("block->parameterObject()->as<Funding>(answer)", __FILE__, __LINE__);
    return row;
}

// Offers the commands for the current selection. The conditions here mirror the ones
// selectedAdditional asserts, so loosening one without the other lets a click end in an exception.
void EditEnrolmentPage::FundingGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    Funding* row = selectedRow();
    writer.link(fabrication::noRight(), com::String("Add Additional {Funding}"));
    writer.linkAction().bind(this, &FundingGrid::addClicked);
    writer.link(fabrication::noRight(), com::String("Make Default"));
    writer.linkAction().bind(this, &FundingGrid::makeDefaultClicked);
    // Without a selected row the second condition is met on purpose, which leaves the missing
    // highlight as the one reason the command is disabled.
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused && row != nullptr && row->present()),
                           {row == nullptr || !row->isDefault(), "The funding is the default already."}});
    // With no selection the delete command is still listed, though disabled. Undelete takes its
    // place only for a row whose present flag is off.
    if (row == nullptr || row->present()) {
        writer.link(fabrication::noRight(), com::String("Delete {Funding}"));
        writer.linkAction().bind(this, &FundingGrid::deleteClicked);
        writer.setLinkEnabled(
            {fabrication::aRowHighlighted(focused && row != nullptr),
             {row == nullptr || !row->isDefault(), "The default funding is kept: make another the default first."}});
    } else {
        writer.link(fabrication::noRight(), com::String("Un-delete {Funding}"));
        writer.linkAction().bind(this, &FundingGrid::undeleteClicked);
        writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
    }
    writer.tick(com::String("Show {Enrolment.commencementOverride}"), showCommencementOverride);
    writer.tickAction().bind(this, &FundingGrid::overrideChanged);
}

// The tick decides which fields are written at all, so enabling or disabling is not enough and the
// page is built anew.
void EditEnrolmentPage::FundingGrid::overrideChanged(qv::Tick*) { _page.refresh(); }

// The child goes into the record first, since the row refers to it; the row's entries are then
// prepared, and the refresh at the end writes it into the grid.
void EditEnrolmentPage::FundingGrid::addFunding()
{
    EnrolmentAlter::Funding* child = nullptr;
    if (!_page.record.fundings.addNew(child))
        throw e::Assertion("_record.fundings.append(answer)", __FILE__, __LINE__);
    // present() reads this flag, and updateEnabled disables the entries of a row that has it off.
    child->record().setPresent(true);
    Funding* row = _page.fundingsEntry.add(*child);
    row->prepareEntries();
    // The focus is set before the refresh, so that the rebuilt page can open on the type of the
    // new row.
    _page.setFocusEntry(&row->typeEntry, false);
    _page.refresh();
}

// Gives the selected row after making sure it is in the state the command expects: present for
// making default and deleting, deleted for undeleting, and never the default already. A null
// answer means nothing is selected and the command does nothing; a wrong state throws, as the menu
// does not offer the command then.
EditEnrolmentPage::Funding* EditEnrolmentPage::FundingGrid::selectedAdditional(bool present) const
{
    Funding* row = selectedRow();
    if (row == nullptr)
        return nullptr;
    if (row->present() != present)
        throw e::Assertion(present ? "funding->recordExist()" : "!funding->recordExist()", __FILE__, __LINE__);
    if (row->isDefault())
        throw e::Assertion("!funding->isDefault()", __FILE__, __LINE__);
    return row;
}

void EditEnrolmentPage::FundingGrid::makeDefault()
{
    Funding* row = selectedAdditional(true);
    if (row == nullptr)
        return;
    // Only the pointer moves here; record.defaultFunding follows in beforeSave and afterSave. The
    // former default becomes an additional row and can then be deleted.
    _page._fundingDefault = &row->child;
    _page.setFocusEntry(&row->typeEntry, false);
    _page.refresh();
}

void EditEnrolmentPage::FundingGrid::deleteSelected()
{
    Funding* row = selectedAdditional(true);
    if (row == nullptr)
        return;
    // Nothing leaves the list: the flag is cleared and the entries are disabled, and until the
    // save the row can be brought back with its values. The default cannot get here, so the
    // enrolment does not lose its default this way.
    row->child.record().setPresent(false);
    row->updateEnabled();
    refreshMenu();
}

void EditEnrolmentPage::FundingGrid::undeleteSelected()
{
    Funding* row = selectedAdditional(false);
    if (row == nullptr)
        return;
    row->child.record().setPresent(true);
    row->updateEnabled();
    _page.setFocusEntry(&row->typeEntry, false);
    refreshMenu();
}

// ---- Making the page ----------------------------------------------------------------------------

EditEnrolmentPage::EditEnrolmentPage(AddEnrolmentDetail* detail)
    : EditPage(record, com::String("{Add} {Enrolment}")), enrolmentDateEntry(*this, record.enrolmentDate),
      brandEntry(*this, record.brand, record.brand.name), studyReasonEntry(*this, record.studyReason),
      intakeEntry(*this, record.intake), studyModeEntry(*this, record.studyMode, record.studyMode.name),
      agentEntry(*this, record.agent), vetInSchoolsEntry(*this, record.vetInSchools), schoolEntry(*this, record.school),
      employerEntry(*this, record.employer), employerIsPlacementEntry(*this, record.employerIsPlacement),
      employerContactEntry(*this, record.employerContact), employmentAgencyEntry(*this, record.employmentAgency),
      programEntry(*this, record.program), deliveryLocationEntry(*this, record.defaultDeliveryLocation),
      deliveryMethodEntry(*this, record.defaultDeliveryMethod, record.defaultDeliveryMethod.name),
      assessmentMethodEntry(*this, record.defaultAssessmentMethod, record.defaultAssessmentMethod.name),
      concessionTypeEntry(*this, record.defaultConcessionType),
      concessionReferenceEntry(*this, record.concessionReference), tuitionFeeEntry(*this, record.tuitionFee),
      trainingPlanDevelopedEntry(*this, record.trainingPlanDeveloped), attendanceEntry(*this, record.attendance),
      commencementOverrideEntry(*this, record.commencementOverride),
      eligibilityExemptionEntry(*this, record.eligibilityExemption), trainingTypeEntry(*this, record.trainingType),
      enrolmentCategoryEntry(*this, record.enrolmentCategory), vetFeeHelpEntry(*this, record.vetFeeHelp),
      ecafIdEntry(*this, record.ecafId), fundingsEntry(*this, record.fundings), surveyEntry(*this, record.survey),
      hearAboutUsEntry(*this, record.survey.hearAboutUs, record.survey.hearAboutUs.name),
      hearAboutUsSpecifyEntry(*this, record.survey.hearAboutUsSpecify), _addEnrolment(detail), _fundingGrid(*this)
{
    // A page made for editing gets no detail. The four identities then stay unset, holds() is
    // false for them, and the template and pre-enrolment steps are skipped.
    if (detail != nullptr) {
        _course = detail->course();
        _student = detail->student();
        _courseTemplate = detail->courseTemplate();
        _preEnrolment = detail->preEnrolment();
    }
}

// A page made this way has no detail, so it serves for existing enrolments; adding goes through
// createForAdd, since loadNew throws without a detail.
EditEnrolmentPage* EditEnrolmentPage::create(var::Identity* identity)
{
    EditEnrolmentPage* page = com::autorelease(new EditEnrolmentPage(nullptr));
    page->setIdentity(identity);
    return page;
}

void EditEnrolmentPage::startEdit(fabrication::EntryStart& opener, var::Identity* identity)
{
    opener.startPageInProcess(create(identity));
}

EditEnrolmentPage* EditEnrolmentPage::createForAdd(AddEnrolmentDetail* detail)
{
    if (detail == nullptr)
        throw e::Assertion("_addEnrolment", __FILE__, __LINE__);
    EditEnrolmentPage* page = com::autorelease(new EditEnrolmentPage(detail));
    // The identity is set to 0 before the page takes it, so that a number left in the detail
    // cannot be mistaken for a stored enrolment.
    detail->enrolment()->setIdentity(0);
    page->setIdentity(detail->enrolment());
    return page;
}

// Lets go of what the constructor took from the detail, and calls the base last, after the page's
// own members have been dealt with.
void EditEnrolmentPage::dealloc()
{
    _addEnrolment.clear();
    _course.clear();
    _student.clear();
    _courseTemplate.clear();
    _preEnrolment.clear();
    EditPage::dealloc();
}

// ---- Reading the state ----------------------------------------------------------------------------

int EditEnrolmentPage::state() const
{
    // The number belongs to the report-to body and not to the enrolment itself. A null gives 0,
    // which matches none of the states tested in this code, so an enrolment without a body gets
    // just the general fields.
    const odbc::Integer& stored = record.reportTo.state.storage();
    return stored.isNull() ? 0 : stored.value();
}

bool EditEnrolmentPage::isVetFeeHelpCourse() const { return isYes(record.course.vetFeeHelp); }

// _fundingDefault points to the child, not to its row, so the rows are searched for the one
// wrapping it. Null means that there is no default or that it has no row.
EditEnrolmentPage::Funding* EditEnrolmentPage::defaultFundingRow()
{
    fabrication::EntryRecords_::Rows::Iterate walk(&fundingsEntry);
    while (fabrication::EntryRecord_* each = walk.next())
        if (&static_cast<Funding*>(each)->child == _fundingDefault)
            return static_cast<Funding*>(each);
    return nullptr;
}

// ---- Loading ------------------------------------------------------------------------------------

void EditEnrolmentPage::load()
{
    // Once a new enrolment has been prepared there is nothing stored to read, and loading again
    // would throw away the defaults and whatever was typed. Pages that edit do load again.
    if (_newPrepared && isAdding())
        return;
    EditPage::load();
}

// Completes the record after loading, in an order that matters: new values, at least one funding,
// the default pointer, then the template and the intake, which need that pointer or override
// earlier values.
void EditEnrolmentPage::afterLoad()
{
    Application* application = Application::singleton();
    const std::int32_t user = application != nullptr ? application->loginIdentity() : 0;
    // Sets the user who is logged in now, replacing the stored one; with no login, or a user that
    // cannot be loaded, the field becomes null.
    if (user == 0 || !record.modifiedBy.loadReferred(user))
        record.modifiedBy.setNull();
    const bool adding = isAdding();
    if (adding && !_newPrepared)
        loadNew();
    // Adds a blank funding when there is none, so that the search below has a row to find and the
    // page has a type to ask for.
    if (record.fundings.count() == 0) {
        EnrolmentAlter::Funding* answer = nullptr;
        if (!record.fundings.addNew(answer))
            throw e::Assertion("_record.fundings.append(answer)", __FILE__, __LINE__);
    }
    // The first child whose identity is the default funding's: the first row of a new enrolment.
    _fundingDefault = nullptr;
    // For a new enrolment this is 0, and so is the identity of children that have not been stored.
    // Of three fundings copied from a pre-enrolment, the first therefore becomes the default.
    const std::int32_t named = record.defaultFunding.isNull() ? 0 : record.defaultFunding.identity();
    decltype(record.fundings)::Iterate each(record.fundings);
    while (EnrolmentAlter::Funding* funding = each.next())
        if (funding->record().identity() == named) {
            // Without the break a later new child, also of identity 0, would take the place of the
            // first.
            _fundingDefault = funding;
            break;
        }
    // The order decides who wins. The template comes first, the intake chosen beforehand replaces
    // the template's, and the intake's location and study mode replace earlier ones. With a
    // template location 5 and an intake location 8 the enrolment ends with 8.
    if (adding && !_newPrepared) {
        if (holds(_courseTemplate))
            applyCourseTemplate();
        // Fills the hours only where the template left them null: with 20 from the template and 15
        // from the course, 20 stays.
        if (state() == 2 && _fundingDefault != nullptr && _fundingDefault->uniqueSupervisedHours.isNull() &&
            !record.courseDefaultHours.isNull())
            _fundingDefault->uniqueSupervisedHours.assign(record.courseDefaultHours);
        if (_addEnrolment && holds(_addEnrolment->intake()))
            record.intake.loadReferred(_addEnrolment->intake()->identity());
        // The location and the study mode are joined through the intake, so they are looked at
        // after the intake has been loaded.
        if (!record.intake.isNull()) {
            if (!record.intakeDeliveryLocation.isNull())
                record.defaultDeliveryLocation.loadReferred(record.intakeDeliveryLocation.identity());
            if (!record.intakeStudyMode.isNull())
                record.studyMode.loadReferred(record.intakeStudyMode.identity());
        }
        // From now on load() returns early and this block is skipped, so these defaults are
        // applied once and later changes by the user survive.
        _newPrepared = true;
    }
    // One stored override, on the enrolment or on any funding, is enough to tick the box;
    // otherwise an existing value would stay hidden.
    bool overridden = !record.commencementOverride.isNull();
    decltype(record.fundings)::Iterate fundings(record.fundings);
    while (EnrolmentAlter::Funding* funding = fundings.next())
        overridden = overridden || !funding->commencementOverride.isNull();
    _fundingGrid.showCommencementOverride.setTicked(overridden);
    loadLinkedFundingTypes();
}

void EditEnrolmentPage::loadNew()
{
    // A new enrolment cannot be prepared without the detail, which supplies the report-to body,
    // the intake and the AVETMISS choice.
    if (!_addEnrolment)
        throw e::Assertion("_addEnrolment", __FILE__, __LINE__);
    Application* application = Application::singleton();
    const std::int32_t user = application->loginIdentity();
    if (user == 0 || !record.createdBy.loadReferred(user))
        record.createdBy.setNull();
    const bool nonAvetmiss = _addEnrolment->nonAvetmiss();
    // The grid keeps the flag and writeGrid hands it on to the rows, which use it for their type
    // picker and their type check.
    _fundingGrid.setNonAvetmiss(nonAvetmiss);
    if (Policy::global().get(Policy::studentAvetmissNotSpecified) || nonAvetmiss)
        record.studyReason.set(com::String("@@"));
    const bool fromPreEnrolment = holds(_preEnrolment);
    // Read early, although its fundings are copied only at the end of the method, after the
    // general defaults.
    if (fromPreEnrolment)
        _preEnrolmentRecord.load(_preEnrolment->identity());
    // A row gone since the sequence chose it is a record not found, not our mistake.
    if (holds(_course) && !record.course.loadReferred(_course->identity()))
        throw e::RecordNotFound();
    if (holds(_student) && !record.student.loadReferred(_student->identity()))
        throw e::RecordNotFound();
    if (holds(_addEnrolment->reportTo()) && !record.reportTo.loadReferred(_addEnrolment->reportTo()->identity()))
        throw e::RecordNotFound();
    std::int32_t brand = 0;
    // The brand is filled in when a single active one exists; otherwise it is left for the user.
    if (application->brands().singleActiveBrand(brand) && brand != 0)
        record.brand.loadReferred(brand);
    record.status.setItem(CHOICE(EnrolmentStatus, enrolled));
    record.vetInSchools.storage().setBoolean(false);
    record.vetFeeHelp.storage().setBoolean(false);
    record.eligibilityExemption.setEmpty();
    record.attendance.setEmpty();
    record.trainingPlanDeveloped.setEmpty();
    record.ecafId.set(com::String(""));
    // Works only because the report-to body was loaded above: before that, state() would give 0
    // and the fee would stay null.
    if (Policy::global().get(Policy::tuitionFeeDefaultToZero) && state() == 9)
        record.tuitionFee.storage().set(0);
    if (!fromPreEnrolment)
        return;
    // The fundings are appended in the order of the pre-enrolment, which makes its first one the
    // default in afterLoad. If it has none, the loop adds nothing and afterLoad supplies a blank
    // row.
    decltype(_preEnrolmentRecord.fundings)::Iterate each(_preEnrolmentRecord.fundings);
    while (PreEnrolmentAlter::Funding* from = each.next()) {
        EnrolmentAlter::Funding* to = nullptr;
        if (!record.fundings.addNew(to))
            throw e::Assertion("_record.fundings.append(answer)", __FILE__, __LINE__);
        to->type.set(from->type);
        to->apprenticeshipCentre.set(from->apprenticeshipCentre);
        to->apprenticeshipCommencementDate.assign(from->apprenticeshipCommencementDate);
        to->apprenticeshipCompletionDate.assign(from->apprenticeshipCompletionDate);
        to->apprenticeshipContract.assign(from->apprenticeshipContract);
        to->apprenticeshipStudent.assign(from->apprenticeshipStudent);
        to->bookingId.assign(from->bookingId);
        to->industryCode.assign(from->industryCode);
        to->tuitionFeeRate.assign(from->tuitionFeeRate);
    }
}

// Copies what the template has and leaves the rest alone. Values that stand for themselves come
// first; those that depend on the state wait until the report-to body is settled at the end.
void EditEnrolmentPage::applyCourseTemplate()
{
    RawCourseTemplate courseTemplate;
    courseTemplate.load(_courseTemplate->identity());
    if (!courseTemplate.deliveryLocation.isNull())
        record.defaultDeliveryLocation.loadReferred(courseTemplate.deliveryLocation.identity());
    if (!courseTemplate.deliveryMethod.isNull())
        record.defaultDeliveryMethod.loadReferred(courseTemplate.deliveryMethod.identity());
    if (!courseTemplate.enrolmentDate.isNull())
        record.enrolmentDate.assign(courseTemplate.enrolmentDate);
    if (!courseTemplate.employer.isNull())
        record.employer.loadReferred(courseTemplate.employer.identity());
    if (!courseTemplate.funding.isNull() && _fundingDefault != nullptr)
        _fundingDefault->type.loadReferred(courseTemplate.funding.identity());
    if (!courseTemplate.intake.isNull())
        record.intake.loadReferred(courseTemplate.intake.identity());
    // For a VET FEE-HELP course the attendance is taken whatever the state. For other courses it
    // is taken at the end, in state 3 and with a matching report-to body.
    if (!courseTemplate.attendance.isNull() && isVetFeeHelpCourse())
        record.attendance.assign(courseTemplate.attendance);
    if (courseTemplate.reportTo.isNull())
        return;
    // A body chosen for the enrolment wins over the template's. If the enrolment has 4 and the
    // template 7, the method ends at the next test without hours or attendance; if the enrolment
    // has none, it takes 7 and goes on.
    if (record.reportTo.isNull())
        record.reportTo.loadReferred(courseTemplate.reportTo.identity());
    if (record.reportTo.identity() != courseTemplate.reportTo.identity())
        return;
    // state() is asked here and not earlier, because the report-to body may have been set just
    // above.
    if (state() == 2 && _fundingDefault != nullptr && !courseTemplate.uniqueSupervisedHours.isNull())
        _fundingDefault->uniqueSupervisedHours.assign(courseTemplate.uniqueSupervisedHours);
    if (state() == 3 && !isVetFeeHelpCourse() && !courseTemplate.attendance.isNull())
        record.attendance.assign(courseTemplate.attendance);
}

// ---- The recommencement question ------------------------------------------------------------------

bool EditEnrolmentPage::pushLinkPage(bool automatic)
{
    // The link object is given to the page and also named as the answer, so linkPageAnswered reads
    // the choice from it.
    Enrolment::Link* link = Enrolment::Link::create();
    EditEnrolmentLinkPage* page = EditEnrolmentLinkPage::create(link, record.student.identity(),
                                                                record.course.identity(), record.identity(), automatic);
    // The result tells writeBody whether the question is now in front of the user.
    return pushPageForAnswer(page, qv::Page::Completion(this, &EditEnrolmentPage::linkPageAnswered), link);
}

void EditEnrolmentPage::linkPageAnswered(qv::Page*, com::Object* answer, bool&)
{
    auto* link = dynamic_cast<Enrolment::Link*>(answer);
    // Without a link as answer nothing changes. _linkAnswered stays as it was, so if it is still
    // false, writeBody can ask again for an enrolment being added.
    if (link == nullptr)
        return;
    // No chosen enrolment is passed on as identity 0, which linkAnswered takes as no link.
    linkAnswered(link->enrolment() != nullptr ? link->enrolment()->identity() : 0, link->linkKind());
}

// Stores the answer so that at most one of the two links is set. Kind 0 recommences and kind 1
// supersedes; anything else leaves both empty. If 30 was recommenced and the answer is 42 with
// kind 1, recommence becomes null and supersede 42.
void EditEnrolmentPage::linkAnswered(std::int32_t identity, int kind)
{
    _linkAnswered = true;
    record.recommence.setNull();
    record.supersede.setNull();
    if (kind == 0 && identity != 0)
        record.recommence.loadReferred(identity);
    else if (kind == 1 && identity != 0)
        record.supersede.loadReferred(identity);
    // The types are derived from the links, so they are read again as soon as the links have
    // changed.
    loadLinkedFundingTypes();
    // Copying is for new enrolments: reviewing the link of a stored one does not alter its other
    // values. Kind 2 copies nothing, even when an identity comes with it.
    if (isAdding() && identity != 0 && kind != 2)
        copyLinkedDefaults(identity);
}

// Follows each link to the enrolment, then to its default funding, then to that funding's type.
// mustMatchType and the locking of the type entry rest on the result, so this runs after loading
// and after a new answer.
void EditEnrolmentPage::loadLinkedFundingTypes()
{
    for (auto [link, type] : {std::pair{&record.recommence, &record.recommenceFundingType},
                              std::pair{&record.supersede, &record.supersedeFundingType}}) {
        // Cleared before anything else, so that a removed link, or one without a default funding,
        // leaves no old type behind.
        type->setNull();
        if (link->isNull())
            continue;
        RawEnrolment earlier;
        earlier.load(link->identity());
        if (earlier.defaultFunding.isNull())
            continue;
        // The linked enrolment names its default by identity only, so its fundings are searched
        // for the child with that number. One without a type leaves the result null.
        decltype(earlier.funding)::Iterate each(earlier.funding);
        while (RawEnrolment::Funding* funding = each.next())
            if (funding->record().identity() == earlier.defaultFunding.identity() && !funding->type.isNull())
                type->loadReferred(funding->type.identity());
    }
}

// Takes values over from the linked enrolment where the new one still has null, so those from a
// template, an intake or the user are kept. An entry is refreshed only when its value was really
// filled.
void EditEnrolmentPage::copyLinkedDefaults(std::int32_t identity)
{
    RawEnrolment earlier;
    earlier.load(identity);
    auto copyRefer = [](fabrication::ReferValue& to, const fabrication::ReferValue& from, fabrication::Entry& entry) {
        if (to.isNull() && !from.isNull() && to.loadReferred(from.identity()))
            entry.refresh();
    };
    auto copyCode = [](fabrication::ClassificationValue& to, const fabrication::ClassificationValue& from,
                       fabrication::Entry& entry) {
        if (to.isNull() && !from.isNull()) {
            to.setCodeOf(from);
            entry.refresh();
        }
    };
    copyCode(record.studyReason, earlier.studyReason, studyReasonEntry);
    copyRefer(record.employer, earlier.employer, employerEntry);
    copyRefer(record.employerContact, earlier.employerContact, employerContactEntry);
    copyRefer(record.employmentAgency, earlier.employmentAgency, employmentAgencyEntry);
    copyRefer(record.defaultDeliveryLocation, earlier.defaultDeliveryLocation, deliveryLocationEntry);
    copyRefer(record.defaultDeliveryMethod, earlier.defaultDeliveryMethod, deliveryMethodEntry);
    copyRefer(record.defaultAssessmentMethod, earlier.defaultAssessmentMethod, assessmentMethodEntry);
    copyCode(record.defaultConcessionType, earlier.defaultConcessionType, concessionTypeEntry);
    if (record.concessionReference.isNull() && !earlier.concessionReference.isNull()) {
        record.concessionReference.assign(earlier.concessionReference);
        concessionReferenceEntry.refresh();
    }
    // afterLoad sets the default before the link question can be answered, so a null here is a
    // mistake in the code and not in the data.
    if (_fundingDefault == nullptr)
        throw e::Assertion("_fundingDefault", __FILE__, __LINE__);
    // Only an empty type is filled. One that is already set but different stays, and the mustMatch
    // marker then offers the linked type.
    if (_fundingDefault->type.isNull() && !earlier.defaultFunding.isNull()) {
        RawEnrolment::Funding* named = nullptr;
        decltype(earlier.funding)::Iterate each(earlier.funding);
        while (RawEnrolment::Funding* funding = each.next())
            if (funding->record().identity() == earlier.defaultFunding.identity())
                named = funding;
        if (named != nullptr && !named->type.isNull()) {
            _fundingDefault->type.loadReferred(named->type.identity());
            if (Funding* row = defaultFundingRow())
                row->typeEntry.refresh();
        }
    }
}

// ---- The body and the form ----------------------------------------------------------------------

void EditEnrolmentPage::writeBody(fabrication::SectWriter& writer)
{
    const bool asked = Policy::global().get(Policy::enrolmentLink) || state() == 2;
    // The conditions are ordered so that pushLinkPage, which opens a page, is called only when the
    // others hold. When it succeeds the body is left unwritten; when it fails the grid is written
    // without an answer.
    if (isAdding() && asked && !_linkAnswered && pushLinkPage(true))
        return;
    writer.writeGridEntry(_fundingGrid);
    // Sets the focus only when there is none, so a rebuild does not pull the user out of the
    // funding row that was just added.
    if (focusEntry() == nullptr)
        setFocusEntry(&enrolmentDateEntry, false);
}

// Fills empty values with the codes of the state, and applies to stored enrolments as well as new
// ones. An empty concession type becomes "N" in state 1, "Z" in states 2 and 5 and "@" in state 3;
// one already holding a code is kept.
void EditEnrolmentPage::fillStateDefaults(int state)
{
    auto fill = [](fabrication::ClassificationValue& value, const char* code, fabrication::Entry& entry) {
        if (editenrolment::fillEmpty(value, code))
            entry.refresh();
    };
    // Used for states 2, 3, 5 and 6, the very ones for which writeEnrolmentForm leaves the fee
    // entry out. The user cannot type a fee there, so a null becomes 0. Keep the two lists the
    // same.
    auto zeroFee = [this]() {
        if (record.tuitionFee.isNull()) {
            record.tuitionFee.storage().set(0);
            tuitionFeeEntry.refresh();
        }
    };
    switch (state) {
    case 1:
        fill(record.defaultConcessionType, "N", concessionTypeEntry);
        fill(record.trainingPlanDeveloped, "N", trainingPlanDevelopedEntry);
        break;
    case 2:
        fill(record.defaultConcessionType, "Z", concessionTypeEntry);
        zeroFee();
        fill(record.eligibilityExemption, "N", eligibilityExemptionEntry);
        break;
    case 3:
        fill(record.defaultConcessionType, "@", concessionTypeEntry);
        zeroFee();
        break;
    case 5:
        fill(record.defaultConcessionType, "Z", concessionTypeEntry);
        zeroFee();
        fill(record.trainingType, "O", trainingTypeEntry);
        fill(record.enrolmentCategory, "S", enrolmentCategoryEntry);
        break;
    case 6: zeroFee(); break;
    default: break;
    }
}

// Policies decide which general fields appear, and the state decides those under the last heading.
// Entries that depend on other values have their enabled state set right after they are written.
void EditEnrolmentPage::writeEnrolmentForm(fabrication::FormWriter& form, int state)
{
    const Policy& policy = Policy::global();
    Application* application = Application::singleton();
    form.writeLabelOf(record.student);
    form.writeInlineValue(record.student.identifier);
    form.writeReferValue(record.student.person);
    form.writeEntry(enrolmentDateEntry);
    if (state == 2)
        form.writeText(com::String(" this is NOT the SVTS Enrolment Date"));
    form.writeReferValueWithLabel(record.reportTo);
    // The brand is left out only when the policy is off and exactly one brand exists; with none,
    // with several or without an application it is shown.
    if (policy.get(Policy::brand) || application == nullptr || application->brands().count() != 1)
        form.writeEntry(brandEntry);
    form.writeReferValueWithLabel(record.course);

    // The same condition under which writeBody asks the question, so an answer given there can be
    // seen and reviewed here.
    if (policy.get(Policy::enrolmentLink) || state == 2) {
        form.writeHeading(com::String("Recommencing or superseding?"));
        for (EnrolmentRefer* linked : {&record.recommence, &record.supersede}) {
            form.writeLabelOf(*linked);
            if (linked->isNull()) {
                form.writeText(com::String("No"));
                continue;
            }
            form.writeInlineValue(linked->course.identifier);
            form.writeText(linked->course.name.displayText());
            form.writeText(com::String(" "));
            form.writeText(linked->enrolmentDate.displayText());
        }
        form.newFieldOnlyCell();
        form.writeTextLink(fabrication::noRight(), com::String("Review"));
        if (auto* link = dynamic_cast<qv::Link*>(form.lastLink()))
            link->action().bind(this, &EditEnrolmentPage::reviewLink);
    }

    form.writeHeading(com::String("{Enrolment}"));
    form.writeEntry(studyReasonEntry);
    if (policy.intakesEnabled())
        form.writeEntry(intakeEntry);
    if (policy.get(Policy::studyMode)) {
        form.writeEntry(studyModeEntry);
        updateStudyModeEnabled();
    }
    if (policy.get(Policy::agent))
        form.writeEntry(agentEntry);
    if (policy.get(Policy::vetInSchools))
        form.writeEntry(vetInSchoolsEntry);
    else
        form.writeValueWithLabel(record.vetInSchools);
    if (policy.get(Policy::school) || policy.get(Policy::vetInSchools))
        form.writeEntry(schoolEntry);
    if (policy.get(Policy::employer)) {
        form.writeEntry(employerEntry);
        if (policy.get(Policy::employerIsPlacement))
            form.writeEntry(employerIsPlacementEntry);
        if (policy.get(Policy::employerContact))
            form.writeEntry(employerContactEntry);
        if (policy.get(Policy::employmentAgency))
            form.writeEntry(employmentAgencyEntry);
    }
    if (policy.get(Policy::program) && application != nullptr &&
        Installation::isProgramOrganisation(application->trainingOrganisationIdentifier()))
        form.writeEntry(programEntry);
    form.writeEntry(deliveryLocationEntry);
    updateDeliveryLocationEnabled();
    form.writeEntry(deliveryMethodEntry);
    // An assessment method that is already set is shown although the policy is off.
    if (policy.get(Policy::trainingPlanMethod) || !record.defaultAssessmentMethod.isNull())
        form.writeEntry(assessmentMethodEntry);
    if (isVetFeeHelpCourse()) {
        form.writeHeading(com::String("{Title.vetFeeHelp}"));
        form.writeEntry(attendanceEntry);
    }

    const avetmiss::AvetmissState titled(state);
    // The title is asked for with numbers from 1 to 9 only. State 0, from a body without a state,
    // gets an empty heading.
    form.writeHeading(com::String(state >= 1 && state <= 9 ? titled.title() : ""));
    // Has to come before the entries below are written, so that they show the filled defaults.
    fillStateDefaults(state);
    form.writeEntry(concessionTypeEntry);
    if (policy.get(Policy::concessionReference)) {
        form.writeEntry(concessionReferenceEntry);
        updateConcessionReferenceEnabled();
    }
    if (state != 2 && state != 3 && state != 5 && state != 6)
        form.writeEntry(tuitionFeeEntry);
    switch (state) {
    case 1: form.writeEntry(trainingPlanDevelopedEntry); break;
    case 2:
        if (_fundingGrid.showCommencementOverride.isTicked())
            form.writeEntry(commencementOverrideEntry);
        form.writeEntry(eligibilityExemptionEntry);
        break;
    case 3:
        // For a VET FEE-HELP course the attendance was already written under its own heading
        // above; this keeps it from appearing twice.
        if (!isVetFeeHelpCourse())
            form.writeEntry(attendanceEntry);
        break;
    case 5:
        form.writeEntry(trainingTypeEntry);
        form.writeEntry(enrolmentCategoryEntry);
        break;
    default: break;
    }
}

void EditEnrolmentPage::writeSurvey(fabrication::FormWriter& form)
{
    form.writeHeading(com::String("{EnrolmentSurvey}"));
    if (!Policy::global().get(Policy::enrolmentSurvey)) {
        form.writeFieldOnlyText(com::String("Not enabled."));
        return;
    }
    form.writeFieldLabel(com::String("Filled in?"), true);
    form.writeField(surveyEntry);
    form.writeEntry(hearAboutUsEntry);
    form.writeEntry(hearAboutUsSpecifyEntry);
    // Needs the tick and the chosen answer, and so runs once the entries have been written.
    updateSurveyEnabled();
}

// ---- Enabling -----------------------------------------------------------------------------------

void EditEnrolmentPage::updateDeliveryLocationEnabled()
{
    // The location is locked only while it is the intake's own. With an intake at location 8, an
    // enrolment at 8 is locked, while one at 5 stays open to change.
    const bool fixed = !record.intake.isNull() && !record.intakeDeliveryLocation.isNull() &&
        record.intakeDeliveryLocation.identity() == record.defaultDeliveryLocation.identity();
    deliveryLocationEntry.setEnabled(!fixed);
}

void EditEnrolmentPage::updateStudyModeEnabled()
{
    // The same rule as for the delivery location: locked while the study mode equals the one the
    // intake brings.
    const bool fixed = !record.intake.isNull() && !record.intakeStudyMode.isNull() &&
        record.intakeStudyMode.identity() == record.studyMode.identity();
    studyModeEntry.setEnabled(!fixed);
}

void EditEnrolmentPage::updateConcessionReferenceEnabled()
{
    concessionReferenceEntry.setEnabled(
        concessionTypeIsConcession(state(), editenrolment::codeOf(record.defaultConcessionType)));
}

void EditEnrolmentPage::updateSurveyEnabled()
{
    const bool filled = surveyEntry.isTicked();
    hearAboutUsEntry.setEnabled(filled);
    // Opens only when the survey is ticked, an answer is chosen and that answer asks for details.
    hearAboutUsSpecifyEntry.setEnabled(filled && !record.survey.hearAboutUs.isNull() &&
                                       isYes(record.survey.hearAboutUs.specify));
}

void EditEnrolmentPage::updateEcafEnabled()
{
    // Both the course and the enrolment's own tick must say yes, which is why this is called again
    // when the tick changes.
    ecafIdEntry.setEnabled(isVetFeeHelpCourse() && isYes(record.vetFeeHelp));
}

// ---- Entry changes ------------------------------------------------------------------------------

void EditEnrolmentPage::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    // The base class is told first, then the rows, then the page's own rules. A row ignores
    // entries that are not its own, so passing everything on does no harm.
    EditPage::entryChanged(entry, empty, valid);
    fabrication::EntryRecords_::Rows::Iterate rows(&fundingsEntry);
    while (fabrication::EntryRecord_* row = rows.next())
        static_cast<Funding*>(row)->entryChanged(entry, empty, valid);
    // The employer branch waits for a filled and valid value, because it reads the database by the
    // employer's identity. The intake branch also runs when the entry is cleared, since the fields
    // the intake locked have to be freed.
    if (entry == &concessionTypeEntry)
        updateConcessionReferenceEnabled();
    else if (entry == &employerEntry && !empty && valid)
        employerChosen();
    else if (entry == &intakeEntry)
        intakeChosen();
    else if (entry == &surveyEntry || entry == &hearAboutUsEntry)
        updateSurveyEnabled();
    else if (entry == &vetFeeHelpEntry)
        updateEcafEnabled();
}

// Offers the location and the contact that go with the employer. A location already chosen is
// kept; a contact is kept only if it belongs to this employer.
void EditEnrolmentPage::employerChosen()
{
    if (record.employer.isNull())
        return;
    const std::int32_t employer = record.employer.identity();
    if (record.defaultDeliveryLocation.isNull()) {
        editenrolment::EmployerLocations locations(employer);
        locations.select(1);
        // The identity is copied out before the query is closed; 0 stands for an employer without
        // a delivery location.
        const std::int32_t first = locations.fetch() ? locations.deliveryLocation.identity() : 0;
        locations.close();
        if (first != 0 && record.defaultDeliveryLocation.loadReferred(first))
            deliveryLocationEntry.refresh();
    }
    // A contact without an employer counts as somebody else's. After a change from employer 3 to
    // 7, a contact of 3 is to be replaced by the primary contact of 7, and a contact of 7 stays.
    const bool otherEmployers = !record.employerContact.isNull() &&
        (record.employerContact.employer.isNull() || record.employerContact.employer.identity() != employer);
    if (!record.employerContact.isNull() && !otherEmployers)
        return;
    RawEmployer chosen;
    chosen.load(employer);
    if (!chosen.primaryContact.isNull() && record.employerContact.loadReferred(chosen.primaryContact.identity()))
        employerContactEntry.refresh();
}

// Unlike the employer, a chosen intake replaces a location or study mode that is already there.
// What the intake does not specify is left alone.
void EditEnrolmentPage::intakeChosen()
{
    if (!record.intake.isNull()) {
        if (!record.intakeDeliveryLocation.isNull() &&
            record.defaultDeliveryLocation.loadReferred(record.intakeDeliveryLocation.identity()))
            deliveryLocationEntry.refresh();
        if (!record.intakeStudyMode.isNull() && record.studyMode.loadReferred(record.intakeStudyMode.identity()))
            studyModeEntry.refresh();
    }
    // Runs for a cleared intake too, which is what unlocks the two entries again.
    updateDeliveryLocationEnabled();
    updateStudyModeEnabled();
}

// ---- Selection pages ----------------------------------------------------------------------------

qv::Page* EditEnrolmentPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    // The pickers belong to other modules; until one is registered its entry searches as the user
    // types.
    struct Picker {
        fabrication::Entry* entry;
        fabrication::ReferValue* value;
        const char* name;
    } const pickers[] = {
        {&agentEntry, &record.agent, "SelectAgentPage"},
        {&deliveryLocationEntry, &record.defaultDeliveryLocation, "SelectDeliveryLocationPage"},
        {&employerEntry, &record.employer, "SelectEmployerPage"},
        {&employmentAgencyEntry, &record.employmentAgency, "SelectEmployerPage"},
        {&employerContactEntry, &record.employerContact, "SelectContactPage"},
        {&programEntry, &record.program, "SelectSimpleTypePage.Program"},
        {&schoolEntry, &record.school, "SelectSchoolPage"},
        {&intakeEntry, &record.intake, "SelectIntakePage"},
    };
    for (const Picker& picker : pickers) {
        if (picker.entry != entry)
            continue;
        // Null makes the entry search as the user types, so a module without its picker does not
        // stop the page.
        if (!PageFactories::has(picker.name))
            return nullptr;
        // The cast relies on the table: an entry added to it has to be a ReferEntry.
        PageArguments arguments = pickerArguments(*static_cast<fabrication::ReferEntry*>(entry), picker.value);
        if (entry == &intakeEntry) {
            // The intakes of the enrolment's course.
            arguments.number = record.course.isNull() ? 0 : record.course.identity();
            // The picker's title pattern: "{}" stands for its table's captions.
            arguments.caption = "Select {}";
        }
        if (entry == &employerContactEntry) {
            // The contacts of the enrolment's employer; none without one.
            if (record.employer.isNull())
                return nullptr;
            arguments.number = record.employer.identity();
        }
        return PageFactories::makePage(picker.name, arguments);
    }
    // Entries that are not in the table are left to the base class.
    return EditPage::pageFor(entry, action, argument);
}

// ---- Checks -------------------------------------------------------------------------------------

bool EditEnrolmentPage::allowsNull(fabrication::Entry* entry)
{
    // Attendance is demanded in the same cases in which the form shows it and afterStore keeps it:
    // a VET FEE-HELP course, or state 3.
    if (entry == &attendanceEntry)
        return !isVetFeeHelpCourse() && state() != 3;
    if (entry == &ecafIdEntry)
        return true;
    // With the policy on, the school is required only in state 3 with VET in schools set to yes.
    // With the policy off the base class decides.
    if (entry == &schoolEntry && Policy::global().get(Policy::vetInSchools))
        return !(state() == 3 && isYes(record.vetInSchools));
    return EditPage::allowsNull(entry);
}

// Refuses code "@" in state 3 when the code of the default funding's type needs a concession. It
// shows the message itself, so callers only have to stop. Both accepts and check call it, because
// the default funding or its type can change after the concession entry was accepted.
bool EditEnrolmentPage::concessionRefused()
{
    // The tests are ordered so that the default funding, its type and the type's code are each
    // known to exist before they are used. A missing one means no refusal.
    if (state() != 3 || editenrolment::codeOf(record.defaultConcessionType) != com::String("@") ||
        _fundingDefault == nullptr || _fundingDefault->type.isNull() || _fundingDefault->type.code.isNull() ||
        !fundingCodeNeedsConcession(_fundingDefault->type.code.code()))
        return false;
    showAttention(com::String::formatted("%s is required for Certificate III Guarantee funding (and others)",
                                         record.defaultConcessionType.model()->title().text()));
    return true;
}

bool EditEnrolmentPage::accepts(fabrication::Entry* entry)
{
    if (entry == &concessionTypeEntry) {
        // A reference has no meaning without a concession, and its entry is disabled then, so the
        // user could not clear it by hand. The text is removed even if the concession type is
        // refused just below.
        if (!concessionTypeIsConcession(state(), editenrolment::codeOf(record.defaultConcessionType)) &&
            !record.concessionReference.isNull() && !record.concessionReference.displayText().isEmpty()) {
            record.concessionReference.set(com::String(""));
            concessionReferenceEntry.refresh();
        }
        if (concessionRefused())
            return false;
    }
    return EditPage::accepts(entry);
}

bool EditEnrolmentPage::check()
{
    if (concessionRefused()) {
        // The message concerns the concession type, so the focus goes there and not to the funding
        // that may have caused it.
        setFocusEntry(&concessionTypeEntry, false);
        return false;
    }
    return EditPage::check();
}

// ---- Saving -------------------------------------------------------------------------------------

void EditEnrolmentPage::afterStore()
{
    // Clears what belongs to another state, so that values whose fields are not shown do not reach
    // the database. An enrolment in state 2, for example, loses its training type and enrolment
    // category but keeps its eligibility exemption.
    const int state = this->state();
    if (state != 2) {
        record.commencementOverride.setNull();
        record.eligibilityExemption.setEmpty();
    }
    // Exactly the cases in which allowsNull demands the attendance are spared.
    if (!isVetFeeHelpCourse() && state != 3)
        record.attendance.setEmpty();
    if (state != 5) {
        record.trainingType.setEmpty();
        record.enrolmentCategory.setEmpty();
    }
    if (state != 1)
        record.trainingPlanDeveloped.setEmpty();
    // A null is stored as empty text, as loadNew does for a new enrolment; the contracts of the
    // fundings get the same treatment below.
    if (record.ecafId.isNull())
        record.ecafId.set(com::String(""));
    decltype(record.fundings)::Iterate each(record.fundings);
    while (EnrolmentAlter::Funding* funding = each.next())
        if (funding->apprenticeshipContract.isNull())
            funding->apprenticeshipContract.set(com::String(""));
    // Made once: an enrolment that already has an identifier keeps it through later saves.
    if (record.uuid.isNull() || record.uuid.displayText().isEmpty()) {
        com::UUID uuid;
        uuid.generate();
        record.uuid.set(com::String(uuid.toString()));
    }
}

void EditEnrolmentPage::beforeSave(odbc::Transaction&)
{
    // A new default funding is named after the children are saved; until then the enrolment
    // names none, so that a row it named before and that goes in this save is not held by it.
    if (_fundingDefault == nullptr || _fundingDefault->record().isNew())
        record.defaultFunding.setNull();
    else
        record.defaultFunding.storeIdentity(_fundingDefault->record().identity());
}

void EditEnrolmentPage::afterSave(odbc::Transaction& transaction)
{
    // Writes the default that beforeSave could not name yet. If a new row replaces default 5,
    // beforeSave stores null, the row gets, say, 8 when the children are saved, and 8 is written
    // here. If 5 stays the default the numbers agree and the extra update is skipped.
    if (_fundingDefault != nullptr &&
        (record.defaultFunding.isNull() || record.defaultFunding.identity() != _fundingDefault->record().identity())) {
        record.defaultFunding.storeIdentity(_fundingDefault->record().identity());
        record.updateValue(transaction, record.defaultFunding);
    }
    // The pre-enrolment is pointed at the enrolment here because a new enrolment has its identity
    // only after the save. Using the same transaction makes both changes stand or fall together.
    if (holds(_preEnrolment)) {
        PreEnrolmentAlter preEnrolment;
        preEnrolment.loadInTransaction(transaction, _preEnrolment->identity());
        preEnrolment.enrolment.storeIdentity(record.identity());
        preEnrolment.save(transaction);
    }
}

// Adding and editing are separate rights, so a user may hold one without the other.
fabrication::LinkRule EditEnrolmentPage::saveRule()
{
    return entryRight("enrolment", isAdding() ? fabrication::Right::Add : fabrication::Right::Edit);
}
