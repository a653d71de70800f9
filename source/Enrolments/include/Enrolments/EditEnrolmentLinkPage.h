// The question whether a new enrolment continues an earlier one of its student
// (EditEnrolmentLinkPage, "Recommencing or Superseding?"): the student's enrolments that may be
// recommenced, those that may be superseded, and "Not recommencing or superseding". The answer is
// an Enrolment::Link: the chosen row with kind 0 or 1, or kind 2 and no enrolment.
//
// Which enrolments qualify follows the course's related course R: the course it is based on when
// it reports as that course (`basedOn`, `basedOnNoCompletion`), else the course itself. The
// recommence list holds enrolments in R or in a course based on R; the supersede list, for a
// course that reports as its base, those whose course (or its base) R supersedes
// (`CourseSupersede`), and for any other course the cancelled ones. An enrolment that itself
// recommences another and the enrolment being edited are in neither list. Both conditions are
// written anew on every build.
//
// Opened by the enrolment editor by itself, the page passes on with "neither" when it has nothing
// to list; opened through "Review" it always shows itself and offers "Cancel", which leaves the
// answer as it was. GUI thread only.
#pragma once

#include <cstdint>

#include "Enrolments/EnrolmentLink.h"
#include "entries/EntryPage.h"
#include "entries/SimpleGridEntry.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/Record.h"
#include "records/ScalarValues.h"

namespace qv {
class Link;
}

class EditEnrolmentLinkPage : public fabrication::EntryPage {
public:
    // The course the question is asked for, with the course it is based on.
    class CourseRecord : public fabrication::Record {
    public:
        CourseRecord();
        ~CourseRecord() override;

        CourseRefer basedOn;
        fabrication::IdentifierValue identifier;
        fabrication::StringValue name;
        fabrication::ChoiceValue reportAs;
    };

    // The student's enrolments as both grids list them.
    class CandidateQuery : public fabrication::Query {
    public:
        CandidateQuery();
        ~CandidateQuery() override;

        fabrication::DateValue commencementDate;
        fabrication::DateValue completionDate;
        CourseRefer course;
        CourseRefer courseBasedOn;
        fabrication::ChoiceValue courseReportAs;
        fabrication::DateValue enrolmentDate;
        fabrication::ReferValue defaultFunding;
        fabrication::ReferValue defaultFundingType;
        fabrication::StringValue defaultFundingTypeName;
        fabrication::ReferValue recommence;
        fabrication::ChoiceValue status;
        fabrication::ReferValue student;
        fabrication::Sort byEnrolmentDate;

    private:
        fabrication::SortBy _dateTerm;
        fabrication::SortBy _courseTerm;
    };

    // One of the two lists; choosing a row answers with the grid's kind.
    class CandidateGrid : public fabrication::SimpleGridEntry {
    public:
        CandidateGrid(EditEnrolmentLinkPage& page, const char* title, int kind);

        void selectRecord(var::Identity* identity) override;
        void openRecord(var::Identity* identity) override { selectRecord(identity); }
        void didWriteRow() override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;

        CandidateQuery query;
        CustomColumn date;
        CustomColumn partOf;
        CustomColumn funding;

    private:
        EditEnrolmentLinkPage& _page;
        int _kind;
    };

    // The student's enrolments relative to the course (loaded here), less the enrolment given
    // (none for a new one), answering into the link (retained). Autoreleased.
    static EditEnrolmentLinkPage* create(Enrolment::Link* answer, std::int32_t student, std::int32_t course,
                                         std::int32_t enrolment, bool automatic);

    void dealloc() override;
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    // The conditions of both lists, written afresh.
    void applyConditions();
    // R: the course's base when it reports as its base, else the course.
    std::int32_t relatedCourse() const;
    // The answer, then the next step.
    void choose(std::int32_t identity, int kind);

    bool automatic;
    CourseRecord course;
    // Cleared by the first row shown and never set again.
    bool noCandidates = true;
    std::int32_t editedEnrolment;
    CandidateGrid recommenceGrid;
    com::Retained<Enrolment::Link> answer;
    std::int32_t student;
    CandidateGrid supersededGrid;

private:
    EditEnrolmentLinkPage(Enrolment::Link* link, std::int32_t studentIdentity, std::int32_t editing, bool automatic);

    void neitherClicked(qv::Link*) { choose(0, Enrolment::Link::Neither); }
    void cancelClicked(qv::Link*) { previousStep(); }
};
