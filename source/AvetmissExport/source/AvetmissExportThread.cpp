// The run of the national and state export thread, its training organisation record, the funding
// types and marks it reads before the collection, and the report-to selection.
#include "AvetmissExport/AvetmissExportThread.h"

#include <vector>

#include "AvetmissExportText.h"

#include "Application/Application.h"
#include "Application/FundingRules.h"
#include "Application/Installation.h"
#include "BuildInfo.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "recordclasses/alter/MarkAlter.h"
#include "recordclasses/alter/ReportToAlter.h"
#include "recordclasses/alter/TrainingOrganisationAlter.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTable.h"
#include "system/comApplication.h"
#include "system/comProgress.h"

namespace avetmissexportthread {

using namespace avetmissexport;

// The funding types by report-to, with what the fundings and the claim rules read.
class FundingTypes : public fabrication::Query {
public:
    // Each value is bound to this query and to one column of the table; the sort is bound to the
    // query as well and takes effect when its address is passed to selectUsing.
    FundingTypes()
        : Query(schema::table::FundingType), bookingId(*this, schema::column::FundingType_bookingId),
          code(*this, schema::column::FundingType_code), codeNational(*this, schema::column::FundingType_codeNational),
          courseSiteId(*this, schema::column::FundingType_courseSiteId),
          purchasingContract(*this, schema::column::FundingType_purchasingContract),
          purchasingSchedule(*this, schema::column::FundingType_purchasingSchedule),
          reportTo(*this, schema::column::FundingType_reportTo),
          reportToAvetmiss(*this, schema::column::FundingType_reportToAvetmiss),
          specificFundingCode(*this, schema::column::FundingType_specificFundingCode),
          byIdentity(*this, fabrication::Sort::Identity)
    {}
    fabrication::StringValue bookingId;
    fabrication::ClassificationValue code;
    fabrication::ClassificationValue codeNational;
    fabrication::StringValue courseSiteId;
    fabrication::StringValue purchasingContract;
    fabrication::StringValue purchasingSchedule;
    fabrication::ReferValue reportTo;
    fabrication::BooleanValue reportToAvetmiss;
    fabrication::StringValue specificFundingCode;
    fabrication::Sort byIdentity;
};

// The marks in the order of their identity, so that the last of several read is the same row on
// every server.
class MarkRows : public fabrication::Query {
public:
    // The sort by identity matters in loadMarks, where several rows can write to one shared mark
    // and the last one read decides its code.
    MarkRows()
        : Query(schema::table::Mark), code(*this, schema::column::Mark_code),
          isSuccess(*this, schema::column::Mark_isSuccess), outcome(*this, schema::column::Mark_outcome),
          type(*this, schema::column::Mark_type), byIdentity(*this, fabrication::Sort::Identity)
    {}
    fabrication::StringValue code;
    fabrication::BooleanValue isSuccess;
    fabrication::ClassificationValue outcome;
    fabrication::ChoiceValue type;
    fabrication::Sort byIdentity;
};

}  // namespace avetmissexportthread

using namespace avetmissexportthread;

// ---- Nested objects ---------------------------------------------------------------------------

void AvetmissExportThread::Course::dealloc()
{
    // The reference is let go before the base dealloc, which has to come last because the object's
    // fields may not be touched after it.
    _avetmissCourse.clear();
    com::Object::dealloc();
}

void AvetmissExportThread::Enrolment::dealloc()
{
    _qualification.clear();
    _recommencedFrom.clear();
    com::Object::dealloc();
}

void AvetmissExportThread::Student::dealloc()
{
    _student.clear();
    com::Object::dealloc();
}

// Takes effect only from state 0, so a student whose state was already settled keeps the
// identifier held. State and text are set together and have to stay in step.
void AvetmissExportThread::Student::exemptShortCourse()
{
    if (_usiState != 0)
        return;
    _usiState = 3;
    _student->uniqueStudentIdentifier.setText("SHORT");
}

// Offshore outranks short course whichever is called first. Short course then offshore goes 0, 3,
// 4 and ends with INTOFF; offshore then short course stays at 4, because exemptShortCourse accepts
// only 0. A state other than 0 or 3 is left untouched.
void AvetmissExportThread::Student::exemptOffshore()
{
    if (_usiState != 0 && _usiState != 3)
        return;
    _usiState = 4;
    _student->uniqueStudentIdentifier.setText("INTOFF");
}

// Walks the links from the given one to the end. A null chain is the empty chain and gives false;
// the chain must end in null, or a search for an identity it lacks would not return.
bool AvetmissExportThread::chainContains(const Chain* chain, int32_t identity)
{
    for (; chain != nullptr; chain = chain->next)
        if (chain->identity == identity)
            return true;
    return false;
}

// ---- Frame ------------------------------------------------------------------------------------

AvetmissExportThread* AvetmissExportThread::create(qv::Page* page, com::Progress* progress,
                                                   AvetmissExportDetail* detail)
{
    // Checked before the thread is allocated, so a bad detail leaves no half-built thread behind.
    com::Object::assertValid(detail, "detail", __FILE__, __LINE__);
    auto* thread = new AvetmissExportThread(page);
    thread->setProgress(progress);
    thread->setDetail(detail);
    // The creating reference is handed to the autorelease pool, so a caller that keeps the thread
    // beyond the current scope has to retain it.
    return com::autorelease(thread);
}

AvetmissExportThread::AvetmissExportThread(qv::Page* page) : AvetmissExportBaseThread(page) {}

AvetmissExportThread::~AvetmissExportThread() = default;

// The collected maps and marks are released here, ahead of the base class, rather than in the
// destructor, which does nothing of its own.
void AvetmissExportThread::dealloc()
{
    resetMaps();
    AvetmissExportBaseThread::dealloc();
}

// Empties what a run gathers. It serves both the start of a run, so that a thread run again does
// not mix in rows of the previous one, and dealloc. A new field that holds collected state belongs
// here too.
void AvetmissExportThread::resetMaps()
{
    _blankCourse.clear();
    _courses.clear();
    _enrolments.clear();
    _fundings.clear();
    _locations.clear();
    _continuingMark.clear();
    _marks.clear();
    _notStartedMark.clear();
    _rplUnderwayMark.clear();
    _noFinalMark.clear();
    _withdrawnMark.clear();
    _errorModule.clear();
    _prepareModule.clear();
    _completionModule.clear();
    _modules.clear();
    _unreportedModules.clear();
    _organisation.clear();
    _organisationAbn = com::String("");
    _students.clear();
    forgetPlannedStudents();
    _recommencingCounts.clear();
    // Goes back together with the counts above: left true, it would vouch for counts that have
    // just been cleared.
    _recommencingRead = false;
    _issuedEvents.clear();
    _includedReportTos.clear();
    _includes.clear();
}

// The steps have to match, in number and order, the step calls that run makes. Between the clear
// and the save steps there are six, or seven for Queensland; a step added to one method without
// the other shifts the progress texts that follow.
void AvetmissExportThread::announceSteps(com::Progress* progress)
{
    announceClearSteps(progress);
    progress->addStep(com::String("Collect Organisation"));
    progress->addStep(com::String("Collect Module Enrolments"));
    progress->addStep(com::String("Collect Qualification Completions"));
    if (_detail->system.identity() == Queensland)
        progress->addStep(com::String("Collect Administration Payments"));
    progress->addStep(com::String("Simplify"));
    progress->addStep(com::String("Collect Fundings"));
    progress->addStep(com::String("Collect Outcomes"));
    announceSaveSteps(progress);
}

// The order carries dependencies: the report-to selection is filled before loadFundings filters by
// it, and fundings and marks are loaded before the enrolments are collected. The collection's own
// fundings and outcomes come after simplify, so they are gathered from the records it has left.
int32_t AvetmissExportThread::run(com::Progress* progress)
{
    try {
        announceSteps(progress);
        begin(progress);
        resetMaps();
        fillIncludedReportTos();
        progress->nextStep();
        collectOrganisation();
        loadFundings();
        loadMarks();
        collectModuleEnrolments(progress->nextStepOfItems(com::String("#"), 1));
        collectQualificationCompletions(progress->nextStepOfItems(com::String("#"), 1));
        if (_detail->system.identity() == Queensland)
            collectAdministrationPayments(progress->nextStepOfItems(com::String("#"), 1));
        progress->nextStep();
        simplify();
        _collection->collectFundings(progress->nextStep());
        _collection->collectOutcomes(progress->nextStep());
        warnOfNoActivity();
        save(progress);
    } catch (e::ThreadTerminated&) {
        // Termination is not treated as a failure: no context is added and the result is the same
        // 0 as for a finished run, so the return value does not tell the two apart.
        return 0;
    } catch (com::Exception& failure) {
        // Adds the outer context to the same exception object, which the bare throw passes on. A
        // failure while reading marks thus carries both "Unable to collect Marks" and this text.
        failure.beginContext();
        failure.add("Failed to complete AVETMISS Export");
        throw;
    }
    return 0;
}

// Both file choices are made before the collection's pass runs. That pass fills the notices, and
// each one becomes a warning at the row its record came from.
void AvetmissExportThread::simplify()
{
    const int release = _detail->release.identity();
    const int system = _detail->system.identity();
    if (release == ReleaseEight && system != Victoria)
        _collection->chooseOrganisationFile();
    if (allCoursesNationallyRecognised())
        _collection->chooseCourseFile();
    std::vector<AvetmissSimplifyNotice> notices;
    _collection->simplify(notices);
    // The user sees on the export what the pass took out, merged or moved, at the row it came
    // from; a program completed merged into another names both enrolments.
    for (const AvetmissSimplifyNotice& notice : notices) {
        const Origin origin = originOf(notice.record);
        // The merged record has left its program: the one it went into names it.
        const auto* merged = dynamic_cast<AvetmissQualification*>(notice.other.get());
        // The cast gives null both when the notice has no other record and when that record is not
        // a qualification; either way the general warning below is used.
        if (merged != nullptr) {
            // The texts passed here may belong to temporaries, which live until the end of this
            // statement. Moving one of the text() pointers into a variable beforehand could leave
            // it dangling.
            addWarning(origin.type, origin.identity, AvetmissTarget{notice.file, notice.field},
                       "Merged by Simplify: the completions of %s by client %s, enrolled %s, write the same line, "
                       "which is written once",
                       merged->course() ? merged->course()->identifier().text() : "", notice.student.text(),
                       enrolmentDatesOf({notice.other.get(), notice.record.get()}).text());
            continue;
        }
        // The reason goes in as an argument and not as the format, so a percent sign inside it is
        // printed as it stands.
        addWarning(origin.type, origin.identity, AvetmissTarget{notice.file, notice.field}, "%s", notice.reason.text());
    }
}

// One course outside the three codes is enough for false: codes 11 and 13 give true, 11 and 14
// give false, and an empty recognition counts as outside. Courses without an identifier are passed
// over, so a collection with no identified course gives true.
bool AvetmissExportThread::allCoursesNationallyRecognised() const
{
    com::Contains<AvetmissCollection, AvetmissCourse>::Iterate walk(_collection.get());
    while (AvetmissCourse* course = walk.next()) {
        if (course->identifier().isEmpty())
            continue;
        const com::String& recognition = course->recognitionIdentifier;
        if (!recognition.equalsText("11") && !recognition.equalsText("12") && !recognition.equalsText("13"))
            return false;
    }
    return true;
}

// ---- Report-to selection ----------------------------------------------------------------------

void AvetmissExportThread::fillIncludedReportTos()
{
    // Both containers are emptied first, and for a system other than Ncver the second stays empty.
    // rowBelongs relies on that: a report-to without an entry there has no further condition on
    // its rows.
    _includedReportTos.clear();
    _includes.clear();
    if (_detail->system.identity() != Ncver) {
        _includedReportTos.push_back(_detail->reportTo);
        return;
    }
    ReportToTable& bodies = Application::singleton()->reportToBodies();
    // The position ties the two together: include[2] is the choice for the body at index 2. The
    // double bound keeps the index within both the table and the array.
    for (int index = 0; index < bodies.count() && index < AvetmissExportDetail::IncludeCount; ++index) {
        const framework::ModelOfChoiceItem* include = _detail->include[index];
        // An unset choice counts the same as "nothing". If no body is chosen, the selection is
        // empty and no row belongs.
        if (include == nullptr || include == CHOICE(AvetmissSetupInclude, nothing))
            continue;
        const int32_t identity = bodies.identityByIndex(index);
        _includedReportTos.push_back(identity);
        _includes[identity] = {bodies.stateByIndex(index), include};
    }
}

bool AvetmissExportThread::includesReportTo(int32_t reportTo) const
{
    for (int32_t included : _includedReportTos)
        if (included == reportTo)
            return true;
    return false;
}

// Two tests in turn: the report-to must be selected, and if its choice is nonClaims, the row must
// also not look like a claim by the rule of that body's state. With any other choice the first
// test decides alone.
bool AvetmissExportThread::rowBelongs(const FundingFacts& row) const
{
    if (!includesReportTo(row.reportTo))
        return false;
    auto found = _includes.find(row.reportTo);
    if (found == _includes.end() || found->second.second != CHOICE(AvetmissSetupInclude, nonClaims))
        return true;
    switch (found->second.first.value()) {
    case avetmiss::AvetmissState::NSW:
        // One filled field of the three marks the row as a claim: a row with a booking but no
        // course site and no commitment is left out.
        return row.bookingId.isEmpty() && row.courseSiteId.isEmpty() && row.commitmentId.isEmpty();
    case avetmiss::AvetmissState::WA: return row.purchasingContract.isEmpty();
    // States without a rule of their own go by the national code: 20 and 30 belong, while 11 or an
    // empty code does not.
    default: return row.nationalCode.equalsText("20") || row.nationalCode.equalsText("30");
    }
}

// ---- Organisation -----------------------------------------------------------------------------

void AvetmissExportThread::collectOrganisation()
{
    try {
        com::AutoreleaseScope scope;
        ReportToAlter reportTo;
        // Loaded first because it names the training organisation that the next load needs.
        reportTo.loadUsing(_command, _detail->reportTo);
        TrainingOrganisationAlter row;
        row.loadUsing(_command, reportTo.trainingOrganisation.identity());
        checkOrganisationWithRegister(row.identifier, reportTo.identifier, row.name, row.type);

        const framework::ModelOfChoiceItem* type = CHOICE(AvetmissErrorType, trainingOrganisation);
        const int system = _detail->system.identity();
        // The record is added under identity 0, and the checks below use the same type and 0, so
        // their warnings point to the same origin as this record.
        AvetmissOrganisation* record = addRecord<AvetmissOrganisation>(type, 0);
        com::String identifier = reportedText(reportTo.identifier);
        if (system == Victoria) {
            // Pads to ten characters with leading zeros: "3045" becomes "00000000003045", of which
            // the right ten are "0000003045". Ten characters come out unchanged, and an empty
            // identifier becomes ten zeros.
            com::String padded("0000000000");
            padded.append(identifier);
            identifier.setRight(padded, 10);
        }
        record->setIdentifier(identifier);
        record->nameText = reportedText(row.name);
        record->typeIdentifier = row.type.code();
        record->address1 = reportedText(row.address.street1);
        record->address2 = reportedText(row.address.street2);
        record->suburb = reportedText(row.address.suburb);
        record->postcode = reportedText(row.address.postcode);
        record->state = row.address.state.get();
        record->contactName = reportedText(row.contact);
        record->email = reportedText(row.email);
        phoneDigits(record->telephone, reportedText(row.phone));
        phoneDigits(record->facsimile, reportedText(row.facsimile));
        if (system == WesternAustralia)
            record->publicPrivate.setText("2");
        record->vendorSoftware = com::String::formatted("%s (%s)", com::Application::name(), VANTO_FILE_VERSION_TEXT);
        record->vendorEmail = Installation::avetmissVendorEmail();
        _organisation = record;

        // The checks read the loaded rows and not the record. For Victoria this matters: an empty
        // identifier is already ten zeros in the record, and would no longer look empty there. The
        // target's two numbers are file and field.
        requireText(type, 0, AvetmissTarget{0, 0}, reportTo.identifier);
        requireText(type, 0, AvetmissTarget{0, 1}, row.name);
        requireValidCode(type, 0, AvetmissTarget{0, 2}, row.type);
        requireAddress(type, 0, AvetmissTarget{0, 3}, AvetmissTarget{0, 5}, row.address);
        requireText(type, 0, AvetmissTarget{0, 8}, row.contact);
        requireText(type, 0, AvetmissTarget{0, 9}, row.phone);
        requireValidPhone(type, 0, AvetmissTarget{0, 9}, row.phone);
        // The facsimile and the email go through the validity check alone, whereas contact and
        // phone are also required as text.
        requireValidPhone(type, 0, AvetmissTarget{0, 10}, row.facsimile);
        requireValidEmail(type, 0, AvetmissTarget{0, 11}, row.email);
        if (system == Victoria) {
            // The ABN is reported as the delivery ABN of every activity without a subcontractor.
            requireText(type, 0, AvetmissTarget{8, 40}, row.abn);
            // Filled here for Victoria only; for other systems this method leaves it as the empty
            // text set by resetMaps.
            digitsOnly(_organisationAbn, reportedText(row.abn));
        }
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to export Organisation");
        throw;
    }
}

// ---- Fundings and marks -----------------------------------------------------------------------

void AvetmissExportThread::loadFundings()
{
    try {
        com::AutoreleaseScope scope;
        const bool national = _detail->system.identity() == Ncver;
        // In a national export each report-to body brings its own state, so the mapping and the
        // state rules below can differ from one funding type to the next.
        std::map<int32_t, com::State> states;
        for (const auto& [identity, include] : _includes)
            states[identity] = com::State(include.first.value());
        FundingTypes types;
        types.selectUsing(_command, &types.byIdentity, nullptr, 0, 0);
        while (types.fetch()) {
            if (!includesReportTo(types.reportTo.identity()))
                continue;
            com::Retained<Funding> funding;
            // adopt takes over the reference that new creates, without adding another; the map
            // then holds its own.
            funding.adopt(new Funding());
            funding->_stateCode = types.code.code();
            funding->_nationalCode = types.codeNational.code();
            funding->_purchasingContract = reportedText(types.purchasingContract);
            funding->_purchasingSchedule = reportedText(types.purchasingSchedule);
            funding->_bookingId = reportedText(types.bookingId);
            funding->_courseSiteId = reportedText(types.courseSiteId);
            funding->_reportToAvetmiss = types.reportToAvetmiss.storage().isTrue();
            // The lookup finds an entry for each type that gets this far: in a national export a
            // report-to enters the selection together with its entry in the includes, from which
            // the states were built.
            const com::State state = national ? states[types.reportTo.identity()] : _detail->system.state();
            funding->_mappedSource = com::String("");
            framework::ModelOfClassification* source = types.code.classification();
            com::String mapped;
            // The conditions run left to right, so the classification is not used when null and an
            // empty code is not looked up. If one fails, the mapped source stays the empty text
            // set above.
            if (source != nullptr && source->hasNational() && !funding->_stateCode.isEmpty() &&
                source->findNational(funding->_stateCode, mapped, state))
                funding->_mappedSource = mapped;
            funding->_specificFunding = reportedText(types.specificFundingCode);
            // The type's own specific code wins; the mapped source only fills the gap. With no
            // specific code and a source mapped to 13 this gives 13, and with neither it stays
            // empty.
            if (funding->_specificFunding.isEmpty())
                funding->_specificFunding = funding->_mappedSource;
            // Both rules are asked with the state of this row's report-to, so a national export
            // applies them per body and not once for the whole export.
            funding->_queenslandListed = fundingIsQueenslandGuarantee(state.value(), funding->_stateCode);
            funding->_victorianCode11 = fundingIsVictorianCode11(state.value(), funding->_nationalCode);
            _fundings[types.identity()] = funding;
        }
        types.close();
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to collect Fundings");
        throw;
    }
}

// Prepares the fixed marks first and then gives each row of the table an entry by its identity: a
// mark of its own for a final assessment, otherwise one of the shared marks.
void AvetmissExportThread::loadMarks()
{
    try {
        com::AutoreleaseScope scope;
        const int system = _detail->system.identity();
        auto make = [](const char* outcome, const char* code) {
            com::Retained<Mark> mark;
            mark.adopt(new Mark());
            mark->_outcome.setText(outcome);
            mark->_code.setText(code);
            return mark;
        };
        _continuingMark = make(system == Apl ? "" : "70", "");
        // For other systems and releases this mark stays null after resetMaps, so code that uses
        // it has to allow for that.
        if (_detail->release.identity() == ReleaseEight || system == Apl || system == EReporting) {
            // Apl gives 66 whatever the release. EReporting gives an empty outcome except on
            // release eight, where it gives 85 like the other systems.
            const char* outcome = system == Apl                                       ? "66"
                : system == EReporting && _detail->release.identity() != ReleaseEight ? ""
                                                                                      : "85";
            _notStartedMark = make(outcome, system == Apl ? "DNS" : "");
        }
        if (system == Victoria)
            _rplUnderwayMark = make("50", "RAU");
        // The year decides the outcome: 2016 gives 90, 2017 and later give 70.
        _noFinalMark = make(_detail->year < 2017 ? "90" : "70", "");
        _withdrawnMark = make("40", "W");
        // A lookup with identity 0 therefore finds the same mark as a row that is not a final
        // assessment.
        _marks[0] = _noFinalMark;

        MarkRows rows;
        rows.selectUsing(_command, &rows.byIdentity, nullptr, 0, 0);
        while (rows.fetch()) {
            if (rows.type.is(CHOICE(MarkType, finalAssessment))) {
                com::Retained<Mark> mark;
                mark.adopt(new Mark());
                mark->_code = reportedText(rows.code);
                mark->_isSuccess = rows.isSuccess.storage().isTrue();
                mark->_outcome = rows.outcome.code();
                _marks[rows.identity()] = mark;
            } else if (system == Victoria && rows.type.is(CHOICE(MarkType, rplAssessmentUnderway))) {
                // The branch asks for Victoria just as the creation above does, so the mark exists
                // here. The row replaces the code RAU while outcome 50 stays. Several such rows
                // share the one object, so all their entries show the code of the last row read.
                _rplUnderwayMark->_code = reportedText(rows.code);
                _marks[rows.identity()] = _rplUnderwayMark;
            } else {
                // These entries point to one object; a change made through one of them would show
                // in all, including the entry for 0.
                _marks[rows.identity()] = _noFinalMark;
            }
        }
        rows.close();
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to collect Marks");
        throw;
    }
}
