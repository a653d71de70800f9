// The confirmation and deletion of a student: one transaction deletes its extension rows (USI,
// tax file number, CHESSN, employee), its AVETMISS row with the disabilities and prior educational
// achievements, its Victorian student number row and then the student; the person goes after, in
// a transaction of its own, unless another row (a trainer, user or contact role) still refers to
// it, when it stays without a word.
//
// While the student has enrolments the database refuses: nothing is deleted and the page lists
// them under "Unable to delete whilst these {Enrolment|s} exist", oldest enrolment date first,
// each offering View and Delete (opened by name: "ViewEnrolmentPage", "DeleteEnrolmentPage").
//
// The page owns its records and grid and retains the student's identity. GUI thread only.
#pragma once

#include <cstdint>

#include "entries/DeletePage.h"
#include "entries/SimpleGridEntry.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/StudentAlter.h"
#include "recordclasses/alter/StudentAvetmissAlter.h"
#include "recordclasses/alter/VictorianStudentNumberAlter.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/RecordExtend.h"
#include "records/ScalarValues.h"

class DeleteStudentPage : public fabrication::DeletePage {
public:
    fabrication::LinkRule deleteRule() override;
    static constexpr const char* InUseHeading = "Unable to delete whilst these {Enrolment|s} exist";

    // The student's enrolments.
    class EnrolmentGrid : public fabrication::SimpleGridEntry {
    public:
        class EnrolmentQuery : public fabrication::Query {
        public:
            EnrolmentQuery();
            ~EnrolmentQuery() override;

            fabrication::DateValue commencementDate;
            fabrication::DateValue completionDate;
            CourseRefer course;
            fabrication::DateValue enrolmentDate;
            fabrication::ChoiceValue status;
            fabrication::ReferValue student;
            fabrication::Sort byEnrolmentDate;

        private:
            fabrication::SortBy _dateTerm;
            fabrication::SortBy _courseTerm;
        };

        explicit EnrolmentGrid(DeleteStudentPage& page);
        void viewRecord(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;
        const fabrication::GridLinkRights& linkRights() override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;

        EnrolmentQuery query;
        CustomColumn date;

    private:
        fabrication::GridLinkRights _rights;
    };

    static DeleteStudentPage* create(var::Identity* identity);
    // Started from a grid entry as a new one-page process.
    static void openFromGrid(fabrication::Entry& grid, var::Identity* identity);
    // Pushed on the page; a completed delete takes that page one step back too.
    static void openThenBack(qv::Page* page, var::Identity* identity);

    void dealloc() override;
    void beforeDelete(odbc::Transaction& transaction) override;
    void afterDelete(odbc::Command* command) override;
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void writeInUse(fabrication::SectWriter& section, fabrication::FormWriter& form,
                    const com::String& constraint) override;

    StudentAlter row;
    StudentAvetmissAlter avetmiss;
    VictorianStudentNumberAlter vsn;
    EnrolmentGrid enrolmentGrid;

private:
    DeleteStudentPage();

    fabrication::RecordDependant _avetmissGoes;
    fabrication::RecordDependant _vsnGoes;
    com::Retained<var::Identity> _student;
    // The student's person, kept before the delete resets the record.
    std::int32_t _person = 0;
};
