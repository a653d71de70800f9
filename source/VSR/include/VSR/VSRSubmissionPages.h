// The register's submissions: the list of every month (newest first) with its add, view, edit and
// delete pages, and the submission page, which shows one month's students either for viewing or,
// right after the month was started, with each student's quality issues and the upload, offered
// only once none are left.
//
// Rights are the user's on "VSR Submission" (and, for a student's own page, on students): a
// withheld right greys the link, and the action asks it again when it runs (e::AccessDenied
// naming the action, nothing started). Pages are made autoreleased by their create functions and
// own their queries, records, entries and grids as members. GUI thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "Application/Permissions.h"
#include "VSR/VSRStudent.h"
#include "ViewPage/ViewPage.h"
#include "entries/DateEntries.h"
#include "entries/DeletePage.h"
#include "entries/EditPage.h"
#include "entries/EntryPage.h"
#include "entries/GridEntry.h"
#include "entries/SimpleGridEntry.h"
#include "recordclasses/alter/VSRSubmissionAlter.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/TimeValue.h"

namespace var {
class Identity;
}

// The user's rights on the submissions.
PermissionEntry vsrSubmissionRights();
// The students' grids: only "View", greyed by the right to view students and asked again at its
// click.
fabrication::GridLinkRights vsrStudentGridRights();
// "March 2025"; nothing for a null date.
com::String vsrMonthText(const odbc::Date& month);

// A submission's month and times.
class VSRSubmissionQuery : public fabrication::Query {
public:
    VSRSubmissionQuery();
    ~VSRSubmissionQuery() override;

    fabrication::TimeValue collected;
    fabrication::DateValue month;
    fabrication::TimeValue started;
    fabrication::TimeValue uploaded;
};

class VSRSubmissionsPage : public fabrication::EntryPage {
public:
    class SubmissionGrid : public fabrication::SimpleGridEntry {
    public:
        // Newest month first.
        class SubmissionQuery : public VSRSubmissionQuery {
        public:
            SubmissionQuery();
            ~SubmissionQuery() override;

            fabrication::Sort byMonth;

        private:
            fabrication::SortBy _month;
        };

        explicit SubmissionGrid(VSRSubmissionsPage& page);
        ~SubmissionGrid() override;

        void addRecord(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
        const fabrication::GridLinkRights& linkRights() override;

        SubmissionQuery query;
        CustomColumn monthColumn;

    private:
        fabrication::GridLinkRights _rights;
    };

    static VSRSubmissionsPage* create();
    ~VSRSubmissionsPage() override;
    void dealloc() override;
    void writeBody(fabrication::SectWriter& writer) override;

    SubmissionGrid& grid() { return _grid; }

private:
    VSRSubmissionsPage();
    SubmissionGrid _grid;
};

class VSRSubmissionPage : public ViewPage {
public:
    fabrication::Right pageRight() override;
    using SubmissionQuery = VSRSubmissionQuery;

    // The submission's students, keyed by the student. In the check-then-upload form each row's
    // check fills the problem list and sets the page's issues flag when it finds any.
    class StudentGrid : public fabrication::SimpleGridEntry {
    public:
        StudentGrid(VSRSubmissionPage& page, bool checking);
        ~StudentGrid() override;

        void viewRecord(var::Identity* identity) override;
        std::int32_t rowIdentity() override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;

        VSRStudent query;
        CustomColumn surname;
        CustomColumn givenName;
        CustomColumn middleNames;
        CustomColumn number;
        CustomColumn issues;

    private:
        VSRSubmissionPage& _page;
        bool _checking;
        VSRProblems _problems;
    };

    // The page of the submission of the identity, which it retains.
    static VSRSubmissionPage* createForView(var::Identity* submission);
    static VSRSubmissionPage* createForUpload(var::Identity* submission);
    ~VSRSubmissionPage() override;
    void dealloc() override;
    com::Object* pageIdentity() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    void uploadClicked(qv::Link*);

    bool checking() const { return _checking; }
    bool hasIssues() const { return _issues; }
    StudentGrid& grid() { return _grid; }

private:
    VSRSubmissionPage(var::Identity* submission, bool checking);
    void uploaded(qv::Page* parent, com::Object* answer, bool& accepted);

    com::Retained<var::Identity> _submission;
    bool _checking;
    bool _issues = false;
    StudentGrid _grid;
};

class VSRSubmissionEditPage : public fabrication::EditPage {
public:
    // The students of the record edited, in the order of their identifiers; a removed one greyed
    // until the page is saved, which deletes it.
    class StudentGrid : public fabrication::GridEntry {
    public:
        explicit StudentGrid(VSRSubmissionEditPage& page);

        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        void writeGrid(fabrication::GridWriter& writer) override;

        void addClicked(qv::Link*);
        void deleteClicked(qv::Link*);
        void undeleteClicked(qv::Link*);

    private:
        void studentChosen(qv::Page* parent, com::Object* answer, bool& accepted);
        // The selected children, and how many of them are present.
        std::vector<VSRSubmissionAlter::Student*> selectedStudents(int& present) const;
        void setSelectedPresent(bool present);

        VSRSubmissionEditPage& _page;
    };

    static VSRSubmissionEditPage* create(var::Identity* identity);
    ~VSRSubmissionEditPage() override;
    void dealloc() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The save asks the right to add submissions, or to edit them.
    fabrication::LinkRule saveRule() override;

    VSRSubmissionAlter& submission() { return _submission; }
    fabrication::DateEntry& monthEntry() { return _month; }
    fabrication::TimeEntry& startedEntry() { return _started; }
    StudentGrid& grid() { return _grid; }

private:
    VSRSubmissionEditPage();

    VSRSubmissionAlter _submission;
    fabrication::DateEntry _month;
    fabrication::TimeEntry _started;
    fabrication::TimeEntry _collected;
    fabrication::TimeEntry _uploaded;
    StudentGrid _grid;
};

class VSRSubmissionDeletePage : public fabrication::DeletePage {
public:
    static VSRSubmissionDeletePage* create(var::Identity* identity);
    ~VSRSubmissionDeletePage() override;
    void dealloc() override;
    fabrication::LinkRule deleteRule() override;
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

private:
    VSRSubmissionDeletePage();

    VSRSubmissionAlter _submission;
};
