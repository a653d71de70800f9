// The intake groups' pages: the list and the picker searching by course and by code or name, the
// view with the group's courses, the editor and the delete page. They are the reference family of
// `RowFamily.h` over the table `IntakeGroup` (`intakeGroupFamily`), whose rights are the user's on
// the "intake" entry, as the intakes' are.
//
// A group holds one intake of each of its courses, and is edited as a whole: the editor's course
// grid adds courses and takes them off (greyed until the save, and put back with "Un-delete"), and
// the save writes the group with its code, name and dates into every intake it keeps, creates the
// intakes of the courses added and deletes those of the courses taken off, in one transaction. A
// code the numbering gives is taken before any intake is written, so the intakes carry it too.
//
// Pages are made autoreleased by their create functions and own their records, entries and grids as
// members; identities are retained. GUI thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "Shared/RowFamily.h"
#include "entries/DateEntries.h"
#include "entries/EntryRecord.h"
#include "entries/GridEntry.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/IntakeGroupAlter.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/ScalarValues.h"

// The intake groups as a family: the "intake" entry's rights and the pages below.
const RowFamily& intakeGroupFamily();

// The groups with their code, name and dates, by code or by name then code.
class IntakeGroupListQuery : public fabrication::Query {
public:
    IntakeGroupListQuery();
    ~IntakeGroupListQuery() override;

    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::DateValue startDate;
    fabrication::DateValue finishDate;
    fabrication::Sort byIdentifier;
    fabrication::SortBy byIdentifierTerm;
    fabrication::Sort byName;
    fabrication::SortBy byNameTerm;
    fabrication::SortBy byNameIdentifierTerm;
};

// What the list and the picker search by beside the group picker: a course, whose groups alone are
// listed (those that hold an intake of it).
class IntakeGroupCourseCriterion {
public:
    IntakeGroupCourseCriterion(fabrication::EntryContainer& page, SearchAlter& search);

    CourseEntry& entry() { return _course; }
    // Only the groups holding an intake of the chosen course.
    void restrict(fabrication::Query& query);
    // The course picker, with what was typed.
    qv::Page* picker();

private:
    SearchAlter& _search;
    CourseEntry _course;
};

class ManageIntakeGroupsPage : public ManageRowsPage {
public:
    class Grid : public FamilyGrid {
    public:
        explicit Grid(ManageIntakeGroupsPage& page);
        IntakeGroupListQuery query;
    };

    static ManageIntakeGroupsPage* create();
    static void start(fabrication::EntryStart& starter);

    IntakeGroupEntry& picker() override { return _group; }
    Grid& grid() override { return _grid; }
    CourseEntry& courseEntry() { return _course.entry(); }
    // The course, then the group picker.
    void writeSearchRow(fabrication::FormWriter& form) override;
    void restrict(fabrication::Query& query) override { _course.restrict(query); }
    bool refreshesOn(fabrication::Entry* entry) override { return entry == &_course.entry(); }
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;

private:
    ManageIntakeGroupsPage();

    SearchAlter _search;
    IntakeGroupEntry _group;
    IntakeGroupCourseCriterion _course;
    Grid _grid;
};

class SelectIntakeGroupPage : public PatternPickRowPage {
public:
    class Grid : public PatternPickerGrid {
    public:
        explicit Grid(SelectIntakeGroupPage& page);
        IntakeGroupListQuery query;
    };

    // The groups of every course into the answer (assertion "holder" without one); a typed text
    // (not empty) is the group picker's search text. The pattern's "{}" names the item in the title
    // ("Select {}"); with the own title, or no pattern, the title is "Select {a IntakeGroup}".
    static SelectIntakeGroupPage* createPlain(var::Identity* answer, const com::String& typed,
                                              const com::String& pattern, bool ownTitle);
    // The same with the course criterion set to the course (none for 0).
    static SelectIntakeGroupPage* create(var::Identity* answer, std::int32_t course, const com::String& typed,
                                         const com::String& pattern, bool ownTitle);

    IntakeGroupEntry& picker() override { return _group; }
    Grid& grid() override { return _grid; }
    CourseEntry& courseEntry() { return _course.entry(); }
    // The group picker, then the course.
    void writeSearchRow(fabrication::FormWriter& form) override;
    void restrict(fabrication::Query& query) override { _course.restrict(query); }
    bool refreshesOn(fabrication::Entry* entry) override { return entry == &_course.entry(); }
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;

private:
    SelectIntakeGroupPage(var::Identity* answer, const com::String& pattern, bool ownTitle);

    IntakeGroupEntry _group;
    IntakeGroupCourseCriterion _course;
    Grid _grid;
};

class ViewIntakeGroupPage : public ViewRowPage {
public:
    class IntakeGroupQuery : public ViewPage::ArchivedQuery {
    public:
        IntakeGroupQuery();
        ~IntakeGroupQuery() override;
        fabrication::IdentifierValue identifier;
        fabrication::StringValue name;
        fabrication::DateValue startDate;
        fabrication::DateValue finishDate;
    };

    // The group's courses, each row standing for its course (not its intake): View opens the
    // course, under the user's rights on courses.
    class CourseGrid : public fabrication::SimpleGridEntry {
    public:
        explicit CourseGrid(ViewIntakeGroupPage& page);
        std::int32_t rowIdentity() override;
        void viewRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        const fabrication::GridLinkRights& linkRights() override;

        class Intakes : public fabrication::Query {
        public:
            Intakes();
            ~Intakes() override;
            CourseRefer course;
            fabrication::ReferValue group;
            fabrication::Sort byIdentifier;
            fabrication::SortBy byIdentifierTerm;
            fabrication::Sort byName;
            fabrication::SortBy byNameTerm;
            fabrication::SortBy byNameIdentifierTerm;
        } query;

    private:
        fabrication::GridLinkRights _rights;
    };

    // A holder is made when none is given.
    static ViewIntakeGroupPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    static void startFromPage(fabrication::EntryStart& starter, var::Identity* identity);

    CourseGrid& courseGrid() { return _courses; }
    void writeBody(fabrication::SectWriter& section) override;
    // The family's links, then the "IntakeGroup" reports, handed the group.
    void writeActionMenu(fabrication::MenuWriter& menu) override;

private:
    explicit ViewIntakeGroupPage(var::Identity* row);

    CourseGrid _courses;
};

class EditIntakeGroupPage : public EditRowPage {
public:
    // The row of one course of the group (one intake); kept while its child is present.
    class Course : public fabrication::EntryRecord<EditIntakeGroupPage> {
    public:
        Course(EditIntakeGroupPage& page, IntakeGroupAlter::Course& child);
        IntakeGroupAlter::Course& child() const { return _child; }
        bool kept() const { return _child.record().isPresent(); }

    private:
        IntakeGroupAlter::Course& _child;
    };

    using Courses = fabrication::EntryRecords<EditIntakeGroupPage, Course, IntakeGroupAlter, IntakeGroupAlter::Course>;

    // The courses by identifier, a course taken off greyed; "No courses" without any.
    class CourseGrid : public fabrication::GridEntry {
    public:
        explicit CourseGrid(EditIntakeGroupPage& page);
        void writeGrid(fabrication::GridWriter& writer) override;
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;

        // The rows in the grid's order: by course identifier, a missing one first.
        std::vector<Course*> sortedRows() const;
        // The selected course row, or none.
        Course* selectedRow() const;
        // The course picker, whose choice goes to courseChosen.
        void addCourse();
        // A course already on the list (taken off or not) is selected; any other joins it, kept,
        // and is selected.
        void courseChosen(var::Identity* course);
        // The selected row taken off, or put back: written again at once, nothing stored yet.
        void deleteCourse();
        void undeleteCourse();
        void rewriteRow(Course& row);

    private:
        void writeRowCells(fabrication::GridWriter& writer, Course& row);
        void mark(bool kept);
        void addClicked(qv::Link*) { addCourse(); }
        void deleteClicked(qv::Link*) { deleteCourse(); }
        void undeleteClicked(qv::Link*) { undeleteCourse(); }
        void picked(qv::Page*, com::Object* answer, bool&);

        EditIntakeGroupPage& _page;
    };

    // An identity without a value adds a group, and holds the new one's after the save.
    static EditIntakeGroupPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    static void startFromPage(fabrication::EntryStart& starter, var::Identity* identity);

    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The entries, then at least one course kept.
    bool check() override;
    void beforeStore() override;
    // The group's code (numbered first when the numbering gives it), name and dates into every
    // kept intake.
    void beforeSave(odbc::Transaction& transaction) override;
    void afterSave(odbc::Transaction& transaction) override;

    std::vector<Course*> rows() const;
    Courses& courses() { return _courses; }
    CourseGrid& courseGrid() { return _courseGrid; }

    IntakeGroupAlter row;
    fabrication::IdentifierEntry identifierEntry;
    fabrication::StringEntry nameEntry;
    fabrication::DateEntry startDateEntry;
    fabrication::DateEntry finishDateEntry;

private:
    // The code as it stood before a save numbered it: a save that failed after the number was
    // taken (and given back by the rollback) puts it back, so the next save numbers again.
    class Untaken : public fabrication::Record {
    public:
        Untaken();
        fabrication::IdentifierValue identifier;
    };

    explicit EditIntakeGroupPage(var::Identity* identity);

    Courses _courses;
    CourseGrid _courseGrid;
    Untaken _untaken;
    bool _numbered = false;
};

class DeleteIntakeGroupPage : public DeleteRowPage {
public:
    static DeleteIntakeGroupPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    // Through the starter's own way of starting a page, so that a view page steps back after the
    // delete.
    static void startFromPage(fabrication::EntryStart& starter, var::Identity* identity);

    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The question's rows, then the enrolments in the group's intakes.
    void writeInUse(fabrication::SectWriter& section, fabrication::FormWriter& form,
                    const com::String& constraint) override;

    IntakeGroupAlter row;

private:
    DeleteIntakeGroupPage();
};
