// The editor of a student's AVETMISS details: survey contact status, country of birth, language
// and English proficiency, indigenous status, disabilities, schooling, prior educational
// achievements and employment, and the identifiers that only some state systems use (the
// Queensland learner unique identifier, the Victorian student number, the Western Australian
// student number).
//
// One page serves every student: which state entries it shows depends on the states the
// student's enrolments report to, read again each time the page is shown, and, in the
// add-enrolment sequence, on the report-to chosen for the new enrolment. The disability and prior
// education lists hold a row for every code of their classification, stored while ticked. The
// student's Victorian student number row is edited beside the record and saved or deleted in
// the same transaction; only a supplied number is kept unique ("unique" 0), every other status
// stores an empty number under the student's identity.
//
// "Print {UniqueStudentIdentifier}" runs a user report for the student's USI row through
// "ExecuteReportPage" (opened by name through PageFactories) without saving the page.
//
// The page owns its records and entries and retains the add-enrolment detail it was made for.
// GUI thread only.
#pragma once

#include <array>
#include <cstdint>

#include "Shared/AddEnrolmentDetail.h"
#include "entries/ChoiceEntries.h"
#include "entries/ClassificationEntry.h"
#include "entries/EditPage.h"
#include "entries/EntryRecord.h"
#include "entries/TextEntries.h"
#include "recordclasses/alter/StudentAvetmissAlter.h"
#include "recordclasses/alter/VictorianStudentNumberAlter.h"
#include "records/Query.h"
#include "toolkit/qvTick.h"

namespace qv {
class Link;
}

class EditStudentAvetmissPage : public fabrication::EditPage {
public:
    fabrication::LinkRule saveRule() override;
    // A disability code's row: its tick.
    class Disability : public fabrication::EntryRecord<EditStudentAvetmissPage> {
    public:
        Disability(EditStudentAvetmissPage& page, StudentAvetmissAlter::Disability& child);

        StudentAvetmissAlter::Disability& child;
        fabrication::ExistEntry exists;
    };
    // A prior-education code's row: its tick and, for Victoria, how it is recognised.
    class PriorEducation : public fabrication::EntryRecord<EditStudentAvetmissPage> {
    public:
        PriorEducation(EditStudentAvetmissPage& page, StudentAvetmissAlter::PriorEducation& child);

        StudentAvetmissAlter::PriorEducation& child;
        fabrication::ExistEntry exists;
        fabrication::ClassificationEntry recognition;
    };
    using Disabilities = fabrication::EntryRecords<EditStudentAvetmissPage, Disability, StudentAvetmissAlter,
                                                   StudentAvetmissAlter::Disability>;
    using PriorEducations = fabrication::EntryRecords<EditStudentAvetmissPage, PriorEducation, StudentAvetmissAlter,
                                                      StudentAvetmissAlter::PriorEducation>;

    // The VSN status: its blank item follows the page's answer whether the status may be left
    // empty (the column itself takes no null).
    class VsnStatusEntry : public fabrication::ChoiceEntry {
    public:
        using ChoiceEntry::ChoiceEntry;
        void prepare(bool adding) override;
    };

    // The report-to states of one student's enrolments.
    class ReportToStates : public fabrication::Query {
    public:
        explicit ReportToStates(std::int32_t student);

        fabrication::ReferValue student;
        ReportToRefer reportTo;
    };

    // A new page, autoreleased, for the AVETMISS row of the student of the second identity (one
    // added when the student has none); the first object holds the row's identity after a save.
    static EditStudentAvetmissPage* create(var::Identity* identity, var::Identity* student);
    // Such a page pushed on the page as a child process.
    static void open(qv::Page* page, var::Identity* identity, var::Identity* student);
    // The page of the add-enrolment sequence: the detail's AVETMISS and student identities, and
    // the state of the report-to chosen for the new enrolment.
    static EditStudentAvetmissPage* createForEnrolment(AddEnrolmentDetail* detail);

    // The fault of a WA student number as a message template, none for a number that passes:
    // ten digits whose Luhn sum (the digits at even places from the left doubled, less 9 above
    // 9) is a multiple of 10; an empty number passes.
    static const char* waStudentNumberFault(const com::String& number);

    void dealloc() override;
    // Clears the report-to states, so that they are read again when the page is shown next; then
    // asks to save unsaved changes, as every editor does.
    void mayRevokeFore(bool& allow, qv::PageToBecomeFore* target) override;
    void load() override;
    void afterLoad() override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void beforeStore() override;
    void afterStore() override;
    void afterSave(odbc::Transaction& transaction) override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    bool allowsNull(fabrication::Entry* entry) override;
    bool accepts(fabrication::Entry* entry) override;
    bool check() override;

    // Whether the student reports to the state (0 to 9); e::OutOfBounds above 9.
    bool reportToState(int state);
    // The WA student number field's check: its fault shown and the entry refused.
    bool checkWaStudentNumber();
    // Something was typed or chosen since the page was loaded.
    bool hasChanges() const { return _changed; }

    StudentAvetmissAlter row;
    VictorianStudentNumberAlter vsnRow;
    fabrication::ClassificationEntry surveyContactStatusEntry;
    fabrication::BooleanEntry englishSpeakingAustralianEntry;
    fabrication::ClassificationEntry countryEntry;
    fabrication::ClassificationEntry languageEntry;
    fabrication::ClassificationEntry proficiencyEntry;
    fabrication::ClassificationEntry indigenousStatusEntry;
    fabrication::ClassificationEntry hasDisabilityEntry;
    fabrication::BooleanEntry disabilityAdviceEntry;
    Disabilities disabilityRows;
    fabrication::ClassificationEntry highestSchoolLevelEntry;
    fabrication::StringEntry yearEntry;
    fabrication::ClassificationEntry atSchoolEntry;
    fabrication::ClassificationEntry hasPriorEducationEntry;
    PriorEducations priorEducationRows;
    fabrication::ClassificationEntry employmentStatusEntry;
    fabrication::BooleanEntry employedEntry;
    fabrication::ClassificationEntry occupationEntry;
    fabrication::ClassificationEntry industryEntry;
    fabrication::StringEntry luiEntry;
    VsnStatusEntry vsnStatusEntry;
    fabrication::StringEntry vsnEntry;
    fabrication::StringEntry waEntry;
    // The option "Show AVETMISS release 7.0 fields".
    qv::TickValue showRelease7Fields;

protected:
    // With a detail: the page of the add-enrolment sequence, which retains it.
    EditStudentAvetmissPage(var::Identity* identity, var::Identity* student, AddEnrolmentDetail* detail = nullptr);

private:
    void loadReportToStates();
    bool reportsToVictoria() { return reportToState(2); }
    // The employment status typed is one of a student without work ("06", "07", "08", "@@").
    bool notEmployed() const;
    // The year of the highest school level is asked: a year is stored, the release 7.0 fields are
    // shown or the student reports to Western Australia (the field left AVETMISS with 8.0).
    bool yearShown();
    // The typed values decide which entries may be changed; set on every field after a write and
    // after every change.
    void applyEnabling();
    void employmentStatusChanged();
    void employedChanged();
    void languageChanged();
    void disabilityChanged();
    void priorEducationChanged();
    void release7Ticked(qv::Tick* tick);
    void printClicked(qv::Link* link);
    void printChosen(int version, com::Object* object);
    // The identity of the student's USI row, 0 without one.
    std::int32_t usiRow() const;

    std::array<bool, 10> _reportsToState{};
    bool _reportsToStateLoaded = false;
    com::Retained<AddEnrolmentDetail> _enrolmentDetail;
    com::Retained<var::Identity> _student;
    bool _changed = false;
    // Set while the page itself sets entries (loading, writing the form), whose changes are not
    // the user's.
    bool _quiet = false;
};
