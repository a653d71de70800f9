#include "PreEnrolments/PreEnrolmentPages.h"
#include "PreEnrolments/ViewPreEnrolmentPage.h"

#include "Application/Application.h"
#include "Application/FundingEntries.h"
#include "Application/FundingRules.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Application/Policy.h"
#include "Courses/ListCoursesPage.h"
#include "People/EditStudentPage.h"
#include "Shared/PickerRequest.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "recordclasses/raw/RawEmployer.h"
#include "schema/Localize.h"
#include "toolkit/qvLink.h"

#include "PreEnrolmentRights.h"

using preenrolments::holds;
using preenrolments::preEnrolmentRights;
using preenrolments::saveRight;

// ---- The add sequence ---------------------------------------------------------------------------

AddPreEnrolmentProcessDetail* AddPreEnrolmentProcessDetail::create(var::Identity* preEnrolment)
{
    auto* detail = com::autorelease(new AddPreEnrolmentProcessDetail());
    detail->_preEnrolment = preEnrolment;
    return detail;
}

void AddPreEnrolmentProcessDetail::completed(qv::Page* sender, com::Object* answer, bool&)
{
    if (sender == nullptr)
        throw e::Assertion("sender", __FILE__, __LINE__);
    auto* detail = dynamic_cast<AddPreEnrolmentProcessDetail*>(answer);
    if (detail == nullptr || !holds(detail->preEnrolment()))
        return;
    ViewPreEnrolmentPage::push(sender, var::Identity::create(detail->preEnrolment()->identity()));
}

void AddPreEnrolmentProcessDetail::dealloc()
{
    _preEnrolment.clear();
    com::Object::dealloc();
}

void AddPreEnrolmentProcess::appendSteps(qv::Process& process, var::Identity* student, var::Identity* answer)
{
    var::Identity* studentHolder = holds(student) ? student : var::Identity::create(0);
    var::Identity* course = var::Identity::create(0);
    var::Identity* preEnrolment = answer != nullptr ? answer : var::Identity::create(0);
    if (!holds(student))
        process.appendStep(EditStudentPage::create(studentHolder));
    const com::String forPreEnrolment("Select {} for {PreEnrolment}");
    if (Policy::global().get(Policy::enrolmentBasedOn)) {
        var::Identity* qualification = var::Identity::create(0);
        process.appendStep(SelectCoursePage::createQualificationStep(
            qualification, com::String("Select Qualification for {PreEnrolment}"), qualification));
        process.appendStep(SelectCoursePage::createWithinQualificationStep(course, forPreEnrolment, qualification));
    } else {
        process.appendStep(SelectCoursePage::create(course, com::String(), forPreEnrolment, false));
    }
    process.appendStep(EditPreEnrolmentPage::createForAdd(preEnrolment, studentHolder, course));
    auto* detail = AddPreEnrolmentProcessDetail::create(preEnrolment);
    // The process retains its answer, the closure's target.
    process.setCompletion(qv::Page::Completion(detail, &AddPreEnrolmentProcessDetail::completed), detail);
    process.setName(framework::localize(com::String("Add {PreEnrolment}")));
}

AddPreEnrolmentProcess* AddPreEnrolmentProcess::create(var::Identity* student)
{
    auto* process = com::autorelease(new AddPreEnrolmentProcess());
    appendSteps(*process, student);
    return process;
}

void AddPreEnrolmentProcess::start(fabrication::EntryStart& opener, var::Identity* student)
{
    opener.startProcess(create(student));
}

// ---- The funding rows ---------------------------------------------------------------------------

EditPreEnrolmentPage::Funding::Funding(EditPreEnrolmentPage& page, PreEnrolmentAlter::Funding& of)
    : EntryRecord(page, of), child(of), preEnrolmentReportTo(of.refer(), schema::column::PreEnrolment_reportTo),
      typeEntry(*this, of.type), apprenticeshipCentreEntry(*this, of.apprenticeshipCentre),
      apprenticeshipCommencementDateEntry(*this, of.apprenticeshipCommencementDate),
      apprenticeshipCompletionDateEntry(*this, of.apprenticeshipCompletionDate),
      contractEntry(*this, of.apprenticeshipContract), studentIdEntry(*this, of.apprenticeshipStudent),
      industryCodeEntry(*this, of.industryCode), bookingIdEntry(*this, of.bookingId),
      commitmentIdEntry(*this, of.commitmentId), tuitionFeeRateEntry(*this, of.tuitionFeeRate),
      tuitionFeeMarker(com::String("Tuition Fee"))
{
    if (!page.record.reportTo.isNull())
        preEnrolmentReportTo.storeIdentity(page.record.reportTo.identity());
    tuitionFeeMarker.writer().bind(this, &Funding::writeTuitionFee);
}

bool EditPreEnrolmentPage::Funding::present() const { return child.record().isPresent(); }

void EditPreEnrolmentPage::Funding::writeTuitionFee(fabrication::Marker*, fabrication::MarkerWriter& writer)
{
    fundingWriteTuitionFeeRate(writer, tuitionFeeRateEntry);
}

void EditPreEnrolmentPage::Funding::writeRow(fabrication::FormWriter& form, int state)
{
    // The body the row's types come from may have changed since the row was made.
    const EditPreEnrolmentPage& page = ownerPage();
    if (!page.record.reportTo.isNull())
        preEnrolmentReportTo.storeIdentity(page.record.reportTo.identity());
    form.writeEntry(typeEntry);
    form.writeEntry(apprenticeshipCentreEntry);
    form.writeFieldLabel(fundingContractCaption(state), true);
    form.writeField(contractEntry);
    if (fundingHasStudentId(state)) {
        form.writeFieldLabel(fundingStudentIdCaption(state), true);
        form.writeField(studentIdEntry);
    }
    if (state == 2) {
        form.writeEntry(apprenticeshipCommencementDateEntry);
        form.writeEntry(apprenticeshipCompletionDateEntry);
        form.writeEntry(industryCodeEntry);
    }
    if (fundingHasPreBookedATTP(state)) {
        form.writeEntry(bookingIdEntry);
        form.writeText(com::String(" pre-booked ATTP"));
        // Enabled for a state funding type of national code "11": written where the enrolment's
        // funding row writes it, after the booking.
        form.writeEntry(commitmentIdEntry);
    }
    if (Policy::global().get(Policy::tuitionFeeRate) && state == 2) {
        form.writeEntry(tuitionFeeRateEntry);
        form.writeText(com::String(" Reported as cents / hour ("));
        form.writeMarker(tuitionFeeMarker);
        form.writeText(com::String(")"));
    }
    updateEnabled();
}

void EditPreEnrolmentPage::Funding::updateEnabled()
{
    if (!present()) {
        for (fabrication::EntryWithFocus* each : std::initializer_list<fabrication::EntryWithFocus*>{
                 &typeEntry, &apprenticeshipCentreEntry, &apprenticeshipCommencementDateEntry,
                 &apprenticeshipCompletionDateEntry, &contractEntry, &studentIdEntry, &industryCodeEntry,
                 &bookingIdEntry, &commitmentIdEntry, &tuitionFeeRateEntry})
            each->setEnabled(false);
        return;
    }
    typeEntry.setEnabled(true);
    // A pre-enrolment's row has no "Fully claimed?" tick.
    fundingEnableEntries(child.type,
                         {.apprenticeshipCentre = apprenticeshipCentreEntry,
                          .contract = contractEntry,
                          .studentId = studentIdEntry,
                          .commencementDate = apprenticeshipCommencementDateEntry,
                          .completionDate = apprenticeshipCompletionDateEntry,
                          .industryCode = industryCodeEntry,
                          .bookingId = bookingIdEntry,
                          .commitmentId = commitmentIdEntry,
                          .commitmentClaimed = nullptr,
                          .tuitionFeeRate = tuitionFeeRateEntry});
}

void EditPreEnrolmentPage::Funding::entryChanged(fabrication::Entry* entry, bool, bool)
{
    if (entry == &typeEntry)
        updateEnabled();
    else if (entry == &tuitionFeeRateEntry)
        tuitionFeeMarker.rewrite(&ownerPage());
}

qv::Page* EditPreEnrolmentPage::Funding::pageFor(fabrication::Entry* entry, int action, int argument)
{
    const char* name = entry == &typeEntry    ? "SelectFundingTypePage"
        : entry == &apprenticeshipCentreEntry ? "SelectApprenticeshipCentrePage"
                                              : nullptr;
    if (name == nullptr)
        return EntryRecord::pageFor(entry, action, argument);
    if (!PageFactories::has(name))
        return nullptr;
    PageArguments arguments = pickerArguments(*static_cast<fabrication::ReferEntry*>(entry));
    if (entry == &typeEntry) {
        // The funding types of the pre-enrolment's report-to body, so that the row is labelled and
        // checked by one state; without a body there is nothing to offer.
        const PreEnrolmentAlter& record = ownerPage().record;
        if (record.reportTo.isNull())
            return nullptr;
        arguments.number = record.reportTo.identity();
        // The picker's title pattern: "{}" stands for its table's captions.
        arguments.caption = "Select {}";
    }
    return PageFactories::makePage(name, arguments);
}

bool EditPreEnrolmentPage::Funding::allowsNull(fabrication::Entry* entry)
{
    if (entry == &contractEntry)
        return true;
    return EntryRecord::allowsNull(entry);
}

bool EditPreEnrolmentPage::Funding::accepts(fabrication::Entry* entry)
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
    }
    return EntryRecord::accepts(entry);
}

// ---- The funding grid ---------------------------------------------------------------------------

EditPreEnrolmentPage::FundingGrid::FundingGrid(EditPreEnrolmentPage& page)
    : GridEntry(page, com::String("{Funding}"), 1), _page(page)
{}

void EditPreEnrolmentPage::FundingGrid::writeGrid(fabrication::GridWriter& writer)
{
    {
        writer.addRow();
        fabrication::FormWriter form(false);
        writer.formInRow(form, _page.isAdding());
        _page.writePreEnrolmentForm(form);
        form.writeSubheading(com::String("Default Funding"));
    }
    const int state = _page.state();
    // A row's key is its place in the list, which adding never changes: the selection outlives
    // the rebuilds.
    fabrication::EntryRecords_::Rows::Iterate walk(&_page.fundingsEntry);
    for (int at = 1; fabrication::EntryRecord_* each = walk.next(); ++at) {
        auto* row = static_cast<Funding*>(each);
        writer.addRowForIdentityAndObject(at, row, 0);
        fabrication::FormWriter form(false);
        writer.formInRow(form, _page.isAdding() || row->child.record().isNew());
        row->writeRow(form, state);
    }
}

EditPreEnrolmentPage::Funding* EditPreEnrolmentPage::FundingGrid::selectedRow() const
{
    com::Object* object = nullptr;
    if (!selectedObject(object))
        return nullptr;
    auto* row = dynamic_cast<Funding*>(object);
    if (row == nullptr)
        throw e::Assertion("funding row", __FILE__, __LINE__);
    return row;
}

void EditPreEnrolmentPage::FundingGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    Funding* row = selectedRow();
    writer.link(fabrication::noRight(), com::String("Add {Funding}"));
    writer.linkAction().bind(this, &FundingGrid::addClicked);
    writer.setLinkEnabled(
        {{_page.record.fundings.count() == 0, "The pre-enrolment has its funding: delete it to add another."}});
    if (row == nullptr || row->present()) {
        writer.link(fabrication::noRight(), com::String("Delete {Funding}"));
        writer.linkAction().bind(this, &FundingGrid::deleteClicked);
        writer.setLinkEnabled({{!Policy::global().get(Policy::preFundingRequired),
                                "The policy requires a funding on every pre-enrolment."},
                               fabrication::aRowHighlighted(focused && row != nullptr)});
    } else {
        writer.link(fabrication::noRight(), com::String("Un-delete {Funding}"));
        writer.linkAction().bind(this, &FundingGrid::undeleteClicked);
        writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
    }
}

void EditPreEnrolmentPage::FundingGrid::addFunding()
{
    PreEnrolmentAlter::Funding* child = nullptr;
    if (!_page.record.fundings.addNew(child))
        throw e::Assertion("fundings.addNew", __FILE__, __LINE__);
    child->record().setPresent(true);
    Funding* row = _page.fundingsEntry.add(*child);
    row->prepareEntries();
    _page.setFocusEntry(&row->typeEntry, false);
    _page.refresh();
}

void EditPreEnrolmentPage::FundingGrid::deleteSelected()
{
    Funding* row = selectedRow();
    if (row == nullptr)
        return;
    if (!row->present())
        throw e::Assertion("funding->recordExist()", __FILE__, __LINE__);
    row->child.record().setPresent(false);
    row->updateEnabled();
    refreshMenu();
}

void EditPreEnrolmentPage::FundingGrid::undeleteSelected()
{
    Funding* row = selectedRow();
    if (row == nullptr)
        return;
    if (row->present())
        throw e::Assertion("!funding->recordExist()", __FILE__, __LINE__);
    row->child.record().setPresent(true);
    row->updateEnabled();
    _page.setFocusEntry(&row->typeEntry, false);
    refreshMenu();
}

// ---- The editor ---------------------------------------------------------------------------------

EditPreEnrolmentPage::EditPreEnrolmentPage()
    : EditPage(record, com::String("{Add} {PreEnrolment}")), startDateEntry(*this, record.startDate),
      reportToEntry(*this, record.reportTo), brandEntry(*this, record.brand, record.brand.name),
      intakeEntry(*this, record.intake), trainerEntry(*this, record.trainer),
      vetInSchoolsEntry(*this, record.vetInSchools), schoolEntry(*this, record.school),
      employerEntry(*this, record.employer), employerContactEntry(*this, record.employerContact),
      employmentAgencyEntry(*this, record.employmentAgency), fundingsEntry(*this, record.fundings), _fundingGrid(*this)
{}

EditPreEnrolmentPage* EditPreEnrolmentPage::create(var::Identity* identity)
{
    EditPreEnrolmentPage* page = com::autorelease(new EditPreEnrolmentPage());
    page->setIdentity(identity != nullptr ? identity : var::Identity::create(0));
    return page;
}

EditPreEnrolmentPage* EditPreEnrolmentPage::createForAdd(var::Identity* identity, var::Identity* student,
                                                         var::Identity* course)
{
    EditPreEnrolmentPage* page = create(identity);
    page->addFor(student, course);
    return page;
}

void EditPreEnrolmentPage::addFor(var::Identity* student, var::Identity* course)
{
    _student = student;
    _course = course;
}

void EditPreEnrolmentPage::open(fabrication::EntryStart& opener, var::Identity* identity)
{
    opener.startPageInProcess(create(identity));
}

void EditPreEnrolmentPage::dealloc()
{
    _student.clear();
    _course.clear();
    EditPage::dealloc();
}

int EditPreEnrolmentPage::state() const
{
    const odbc::Integer& stored = record.reportTo.state.storage();
    return stored.isNull() ? 0 : stored.value();
}

void EditPreEnrolmentPage::afterLoad()
{
    EditPage::afterLoad();
    if (isAdding()) {
        // A row gone since the sequence chose it is a record not found, not our mistake.
        if (holds(_course) && !record.course.loadReferred(_course->identity()))
            throw e::RecordNotFound();
        if (holds(_student) && !record.student.loadReferred(_student->identity()))
            throw e::RecordNotFound();
        std::int32_t brand = 0;
        Application* application = Application::singleton();
        if (application != nullptr && application->brands().singleActiveBrand(brand))
            record.brand.loadReferred(brand);
        record.status.setItem(CHOICE(PreEnrolmentStatus, started));
    }
    if (record.fundings.count() == 0 && Policy::global().get(Policy::preFundingRequired)) {
        PreEnrolmentAlter::Funding* child = nullptr;
        if (!record.fundings.addNew(child))
            throw e::Assertion("fundings.addNew", __FILE__, __LINE__);
        child->record().setPresent(true);
    }
}

void EditPreEnrolmentPage::writeBody(fabrication::SectWriter& writer)
{
    writer.writeGridEntry(_fundingGrid);
    if (focusEntry() == nullptr)
        setFocusEntry(&startDateEntry, false);
}

void EditPreEnrolmentPage::writePreEnrolmentForm(fabrication::FormWriter& form)
{
    const Policy& policy = Policy::global();
    Application* application = Application::singleton();
    _links.writeStudent(form, record.student);
    form.writeEntry(startDateEntry);
    form.writeEntry(reportToEntry);
    if (policy.get(Policy::brand) || application == nullptr || application->brands().count() != 1)
        form.writeEntry(brandEntry);
    _links.writeCourse(form, record.course);
    if (policy.intakesEnabled())
        form.writeEntry(intakeEntry);
    form.writeEntry(trainerEntry);
    if (policy.get(Policy::vetInSchools))
        form.writeEntry(vetInSchoolsEntry);
    if (policy.get(Policy::school))
        form.writeEntry(schoolEntry);
    schoolEntry.setEnabled(!record.vetInSchools.isNull() && record.vetInSchools.storage().value() != 0);
    if (policy.get(Policy::employer)) {
        form.writeEntry(employerEntry);
        if (policy.get(Policy::employerContact))
            form.writeEntry(employerContactEntry);
        if (policy.get(Policy::employmentAgency))
            form.writeEntry(employmentAgencyEntry);
    }
}

void EditPreEnrolmentPage::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    EditPage::entryChanged(entry, empty, valid);
    fabrication::EntryRecords_::Rows::Iterate rows(&fundingsEntry);
    while (fabrication::EntryRecord_* row = rows.next())
        static_cast<Funding*>(row)->entryChanged(entry, empty, valid);
    if (entry == &employerEntry && !empty && valid)
        employerChosen();
    if (entry == &reportToEntry)
        refresh();
    if (entry == &vetInSchoolsEntry)
        schoolEntry.setEnabled(!record.vetInSchools.isNull() && record.vetInSchools.storage().value() != 0);
}

void EditPreEnrolmentPage::employerChosen()
{
    if (record.employer.isNull())
        return;
    const std::int32_t employer = record.employer.identity();
    // A contact of the chosen employer stays.
    if (!record.employerContact.isNull() && !record.employerContact.employer.isNull() &&
        record.employerContact.employer.identity() == employer)
        return;
    RawEmployer chosen;
    chosen.load(employer);
    if (!chosen.primaryContact.isNull() && record.employerContact.loadReferred(chosen.primaryContact.identity()))
        employerContactEntry.refresh();
}

qv::Page* EditPreEnrolmentPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    // The pickers belong to other modules; until one is registered its entry searches as the user
    // types.
    struct Picker {
        fabrication::Entry* entry;
        fabrication::ReferValue* value;
        const char* name;
    } const pickers[] = {
        {&employerEntry, &record.employer, "SelectEmployerPage"},
        {&employmentAgencyEntry, &record.employmentAgency, "SelectEmployerPage"},
        {&employerContactEntry, &record.employerContact, "SelectContactPage"},
        {&schoolEntry, &record.school, "SelectSchoolPage"},
        {&trainerEntry, &record.trainer, "SelectTrainerPage"},
        {&intakeEntry, &record.intake, "SelectIntakePage"},
    };
    for (const Picker& picker : pickers) {
        if (picker.entry != entry)
            continue;
        if (!PageFactories::has(picker.name))
            return nullptr;
        PageArguments arguments = pickerArguments(*static_cast<fabrication::ReferEntry*>(entry), picker.value);
        if (entry == &intakeEntry) {
            // The intakes of the pre-enrolment's course.
            arguments.number = record.course.isNull() ? 0 : record.course.identity();
            // The picker's title pattern: "{}" stands for its table's captions.
            arguments.caption = "Select {}";
        }
        if (entry == &employerContactEntry) {
            // The contacts of the employer; none without one.
            if (record.employer.isNull())
                return nullptr;
            arguments.number = record.employer.identity();
        }
        return PageFactories::makePage(picker.name, arguments);
    }
    return EditPage::pageFor(entry, action, argument);
}

fabrication::LinkRule EditPreEnrolmentPage::saveRule() { return saveRight(isAdding()); }

void EditPreEnrolmentPage::afterStore()
{
    // A present funding row is saved with a contract that is never null.
    decltype(record.fundings)::Iterate each(record.fundings);
    while (PreEnrolmentAlter::Funding* funding = each.next())
        if (funding->record().isPresent() && funding->apprenticeshipContract.isNull())
            funding->apprenticeshipContract.set(com::String(""));
}

// ---- The delete page ----------------------------------------------------------------------------

DeletePreEnrolmentPage::DeletePreEnrolmentPage() : DeletePage(record, com::String("Delete {PreEnrolment}?")) {}

DeletePreEnrolmentPage* DeletePreEnrolmentPage::create(var::Identity* identity, fabrication::PageContext* context)
{
    DeletePreEnrolmentPage* page = com::autorelease(new DeletePreEnrolmentPage());
    page->setIdentity(identity != nullptr ? identity : var::Identity::create(0));
    if (context != nullptr)
        page->setContext(context);
    return page;
}

void DeletePreEnrolmentPage::open(fabrication::EntryStart& opener, var::Identity* identity)
{
    opener.startPageInProcess(create(identity, nullptr));
}

void DeletePreEnrolmentPage::start(fabrication::EntryStart& opener, var::Identity* identity)
{
    opener.startPage(create(identity, nullptr));
}

void DeletePreEnrolmentPage::dealloc() { DeletePage::dealloc(); }

void DeletePreEnrolmentPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    _links.writeStudent(form, record.student);
    _links.writeReportTo(form, record.reportTo);
    _links.writeCourse(form, record.course);
    form.writeValueWithLabel(record.startDate);
}

fabrication::LinkRule DeletePreEnrolmentPage::deleteRule()
{
    return preenrolments::preEnrolmentRight(fabrication::Right::Delete);
}
