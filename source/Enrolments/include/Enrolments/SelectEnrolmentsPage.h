// The picker of one or more enrolments from a restricted list, a step of its caller's process:
// the caller hands in a set of identities (retained) and a pattern whose "{}" stands for the item
// name; selecting empties the set, fills it with the chosen enrolments and moves the process on,
// and "Cancel" steps back leaving the set alone.
//
// Two modes, fixed when the page is built. Report-to mode lists the enrolments of one report-to
// body whose default funding's type carries a booking or a course site identifier, narrowed by a
// student and a funding type the user may enter; course mode lists the enrolled, training and
// entering enrolments of one course. The query is rebuilt from nothing on every write, so that no
// condition of an earlier search survives. The search record, entries, query and grid are members.
// GUI thread only.
#pragma once

#include <cstdint>

#include "containers/adtSet.h"
#include "entries/EntryPage.h"
#include "entries/SimpleGridEntry.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"

namespace fabrication {
class EntryStart;
}

class SelectEnrolmentsPage : public fabrication::EntryPage {
public:
    enum Mode { ReportToMode = 0, CourseMode = 1 };

    // The enrolments listed, with the default funding's type identifiers the report-to mode asks
    // for.
    class Enrolments : public fabrication::Query {
    public:
        Enrolments();
        CourseRefer course;
        fabrication::DateValue enrolmentDate;
        FundingRefer defaultFunding;
        fabrication::ReferValue reportTo;
        fabrication::ChoiceValue status;
        StudentRefer student;
        fabrication::Sort byName;

    private:
        fabrication::SortByNames _nameTerm;
    };

    class EnrolmentGrid : public fabrication::SimpleGridEntry {
    public:
        explicit EnrolmentGrid(SelectEnrolmentsPage& page);
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        // Enter or a double click takes that row alone.
        void openRecord(var::Identity* identity) override { selectRecord(identity); }
        void selectRecord(var::Identity* identity) override;
        // Asserts "identities" without a set.
        void selectRecords(adt::Set<unsigned int>* identities) override;

    private:
        SelectEnrolmentsPage& _page;
    };

    // Asserts "reportTo" without a report-to identity and "result" without a set; autoreleased.
    static SelectEnrolmentsPage* createForReportTo(adt::Set<unsigned int>* result, std::int32_t reportTo,
                                                   const com::String& pattern, bool ownTitle);
    static SelectEnrolmentsPage* createForCourse(adt::Set<unsigned int>* result, std::int32_t course,
                                                 const com::String& pattern, bool ownTitle);
    static void startForCourse(fabrication::EntryStart& opener, adt::Set<unsigned int>* result, std::int32_t course,
                               const com::String& pattern, bool ownTitle);

    void dealloc() override;
    void title(com::String& out) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    void advanceFrom(fabrication::Entry* after) override;

    // Sets the query's conditions from the mode and the criteria.
    void setRules();
    // The result set becomes the identities and the process moves on.
    void choose(const adt::Set<unsigned int>& identities);

    Mode mode() const { return _mode; }
    const com::String& pattern() const { return _pattern; }

    SearchAlter searchRecord;
    Enrolments enrolments;
    StudentEntry studentEntry;
    FundingTypeEntry fundingTypeEntry;
    EnrolmentGrid grid;

private:
    SelectEnrolmentsPage(Mode mode, adt::Set<unsigned int>* result, const com::String& pattern, bool ownTitle);
    void searchClicked(qv::Link*) { refresh(); }
    void cancelClicked(qv::Link*) { previousStep(); }

    Mode _mode;
    com::Retained<adt::Set<unsigned int>> _result;
    com::String _pattern;
    bool _ownTitle;
};

// Registers "SelectEnrolmentsPage.createForReportTo" and ".createForCourse" (the report-to or the
// course as the number, the result set as the object, the pattern as the text).
void registerSelectEnrolmentsPage();
