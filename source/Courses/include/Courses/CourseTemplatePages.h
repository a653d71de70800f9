// The pages around a course template besides its editor: the picker that chooses one template of a
// course as a step of a page process, the read-only view with its modules by course folder and
// its units of study, and the delete page.
//
// The picker lists the templates of one course, and, when the caller gives a report-to, only
// those of that report-to or of none. As a step of adding enrolments (enrol mode) it offers
// "Enrol with no {CourseTemplate}" and passes itself by on its first build when the course has no
// template (the answer becomes none) or one (that template becomes the answer); its own "Cancel"
// arms that again for the next forward step. A true skip flag of the add-enrolment detail makes it
// pass itself by whenever it becomes the step, and then it cannot be gone back to. Outside enrol
// mode it always waits for the user.
//
// The view shows the template's modules under the folders of the template's course only (a row
// whose folder belongs to another course is not shown), and for a course with student loans its
// units of study, each with the template's modules of that unit. The delete page removes the
// template with its module and unit rows in one transaction.
//
// The pages retain their identities, answers and the detail; queries and grids are members. GUI
// thread only.
#pragma once

#include <cstdint>

#include "Courses/CourseModulePages.h"
#include "ViewPage/ViewPage.h"
#include "entries/DeletePage.h"
#include "entries/EntryPage.h"
#include "entries/FolderGridEntry.h"
#include "entries/GridLinkRights.h"
#include "entries/SimpleGridEntry.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/CourseTemplateAlter.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/SequenceValue.h"
#include "records/StringValue.h"
#include "values/varVariable.h"

namespace qv {
class Link;
}
class AddEnrolmentDetail;

// The links of the template pages as the user's course template permission allows them now.
fabrication::GridLinkRights courseTemplateLinkRights();

class SelectCourseTemplatePage : public fabrication::EntryPage {
public:
    // The course's templates by name; one is chosen at a time.
    class CourseTemplateGrid : public fabrication::SimpleGridEntry {
    public:
        class TemplateQuery : public fabrication::Query {
        public:
            TemplateQuery();
            ~TemplateQuery() override;

            fabrication::ReferValue course;
            fabrication::StringValue name;
            fabrication::ReferValue reportTo;
            fabrication::Sort byName;

        private:
            fabrication::SortBy _nameTerm;
        };

        explicit CourseTemplateGrid(SelectCourseTemplatePage& page);

        // A template added from the picker is the choice.
        void recordReturned(var::Identity* identity) override { selectRecord(identity); }
        void openRecord(var::Identity* identity) override { selectRecord(identity); }
        // The editor adding into the picker's course.
        void addRecord(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        // Assertion "identity" without one.
        void selectRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        // The select link from the page's pattern, then the standard links.
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        const fabrication::GridLinkRights& linkRights() override;

        TemplateQuery query;

    private:
        SelectCourseTemplatePage& _page;
        fabrication::GridLinkRights _rights;
    };

    // The picker of the course's templates writing the choice into the answer (assertions
    // "course", "answer"); it never passes itself by.
    static SelectCourseTemplatePage* create(var::Identity* course, var::Identity* answer, const com::String& pattern,
                                            bool ownTitle);
    // The template step of adding an enrolment: course, report-to, answer and skip flag from the
    // detail (assertion "detail").
    static SelectCourseTemplatePage* createForEnrolment(AddEnrolmentDetail* detail, const com::String& pattern,
                                                        bool ownTitle);

    ~SelectCourseTemplatePage() override;
    void dealloc() override;
    // Not while the skip flag is true.
    bool canBeRevisited() override;
    com::Object* pageIdentity() override { return _answer; }
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void title(com::String& out) override;

    // The template (0: none) into the answer; the process moves to its next step.
    void choose(std::int32_t courseTemplate);
    // The process steps back; in enrol mode the next forward step may pass the page by again.
    void cancel();

    bool enrolMode() const { return _enrolMode; }
    bool autoAdvance() const { return _autoAdvance; }
    const com::String& pattern() const { return _pattern; }
    var::Identity* course() const { return _course; }
    CourseTemplateGrid& grid() { return _grid; }

private:
    SelectCourseTemplatePage(var::Identity* course, var::Identity* answer, const com::String& pattern, bool ownTitle,
                             bool enrolMode);
    bool skipped() const;
    void noTemplateClicked(qv::Link*) { choose(0); }
    void cancelClicked(qv::Link*) { cancel(); }

    bool _enrolMode;
    bool _autoAdvance;
    bool _ownTitle;
    com::String _pattern;
    com::Retained<var::Identity> _course;
    com::Retained<var::Identity> _reportTo;
    com::Retained<var::Identity> _answer;
    com::Retained<var::Boolean> _skip;
    CourseTemplateGrid _grid;
};

class ViewCourseTemplatePage : public ViewPage {
public:
    fabrication::Right pageRight() override;
    static constexpr const char* FactoryName = "ViewCourseTemplatePage";

    // The three orders of the view's rows, added to their query: "Dates" (start, end, then the
    // identifier), "{Module.identifier}" and "{Module.name}" (name, then identifier).
    class DatedSorts {
    public:
        DatedSorts(fabrication::Query& query, fabrication::Value& start, fabrication::Value& end,
                   fabrication::Value& identifier, fabrication::Value& name);

        fabrication::Sort byDates;
        fabrication::Sort byIdentifier;
        fabrication::Sort byName;

    private:
        fabrication::SortBy _datesStart, _datesEnd, _datesIdentifier, _identifierTerm, _nameTerm, _nameIdentifier;
    };

    class CourseTemplateQuery : public ViewPage::ArchivedQuery {
    public:
        CourseTemplateQuery();
        ~CourseTemplateQuery() override;

        TrainerRefer assignTrainer;
        fabrication::ClassificationValue attendance;
        fabrication::ChoiceValue behaviour;
        CourseRefer course;
        DeliveryLocationRefer deliveryLocation;
        DeliveryMethodRefer deliveryMethod;
        EmployerRefer employer;
        fabrication::DateValue enrolmentDate;
        FundingTypeRefer funding;
        IntakeRefer intake;
        MarkRefer mark;
        fabrication::StringValue name;
        fabrication::DateValue proposedCommencementDate;
        fabrication::DateValue proposedCompletionDate;
        ReportToRefer reportTo;
        fabrication::NumberValue uniqueSupervisedHours;
    };

    // The template's modules under the folders of its course.
    class ModuleGrid : public fabrication::FolderGridEntry {
    public:
        using FolderQuery = CourseFolderQuery;
        class ItemQuery : public fabrication::Query {
        public:
            ItemQuery();
            ~ItemQuery() override;
            TrainerRefer assignTrainer;
            fabrication::ReferValue courseFolder;
            ModuleRefer module;
            fabrication::NumberValue proposedEndCount;
            fabrication::DateValue proposedEndDate;
            fabrication::ChoiceValue proposedEndType;
            fabrication::NumberValue proposedStartCount;
            fabrication::DateValue proposedStartDate;
            fabrication::ChoiceValue proposedStartType;
            fabrication::ReferValue courseTemplate;
            DatedSorts sorts;
        };

        explicit ModuleGrid(ViewCourseTemplatePage& page);
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override { writeSortMenus(writer); }
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomItemCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        // Rows whose folder is not one of the course's are never shown.
        void restrictTo(std::int32_t course, std::int32_t courseTemplate);

        FolderQuery folders;
        ItemQuery items;
        CustomColumn startColumn;
        CustomColumn endColumn;
    };

    // The template's units of study, each followed by the template's modules of that unit.
    class UnitOfStudyGrid : public fabrication::FolderGridEntry {
    public:
        class FolderQuery : public fabrication::Query {
        public:
            FolderQuery();
            ~FolderQuery() override;
            fabrication::DateValue censusDate;
            fabrication::DateValue proposedEndDate;
            fabrication::DateValue proposedStartDate;
            fabrication::ReferValue courseTemplate;
            UnitOfStudyRefer unitOfStudy;
            DatedSorts sorts;
        };
        class ItemQuery : public fabrication::Query {
        public:
            ItemQuery();
            ~ItemQuery() override;
            ModuleRefer module;
            fabrication::DateValue proposedEndDate;
            fabrication::DateValue proposedStartDate;
            fabrication::ReferValue courseTemplate;
            fabrication::ReferValue unitOfStudy;
            DatedSorts sorts;
        };

        explicit UnitOfStudyGrid(ViewCourseTemplatePage& page);
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override { writeSortMenus(writer); }
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomFolderCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomItemCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void restrictTo(std::int32_t courseTemplate);

        FolderQuery folders;
        ItemQuery items;
        CustomColumn startColumn;
        CustomColumn censusColumn;
        CustomColumn endColumn;
    };

    // Autoreleased (assertion "identity").
    static ViewCourseTemplatePage* create(var::Identity* courseTemplate);
    // Pushed on the page.
    static void open(qv::Page& page, var::Identity* courseTemplate);
    // Started from the grid as a page of its own.
    static void startFromGrid(fabrication::Entry& grid, var::Identity* courseTemplate);

    ~ViewCourseTemplatePage() override;
    void dealloc() override;
    com::Object* pageIdentity() override { return _identity; }
    // The template's name.
    void detail(com::String& out) override { out = _detail; }
    void writeBody(fabrication::SectWriter& section) override;
    void writeActionMenu(fabrication::MenuWriter& menu) override;

    ModuleGrid& moduleGrid() { return _moduleGrid; }
    UnitOfStudyGrid& unitOfStudyGrid() { return _unitOfStudyGrid; }
    // Whether the last build wrote the unit-of-study grid.
    bool wroteUnitsOfStudy() const { return _wroteUnits; }

private:
    explicit ViewCourseTemplatePage(var::Identity* courseTemplate);
    void editClicked(qv::Link*);
    void deleteClicked(qv::Link*);

    com::Retained<var::Identity> _identity;
    com::String _detail;
    bool _wroteUnits = false;
    ModuleGrid _moduleGrid;
    UnitOfStudyGrid _unitOfStudyGrid;
};

class DeleteCourseTemplatePage : public fabrication::DeletePage {
public:
    static constexpr const char* FactoryName = "DeleteCourseTemplatePage";

    // Autoreleased.
    static DeleteCourseTemplatePage* create(var::Identity* identity);
    static void open(qv::Page& page, var::Identity* identity);
    static void startFromGrid(fabrication::Entry& grid, var::Identity* identity);

    ~DeleteCourseTemplatePage() override;
    void dealloc() override;
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The course template delete right, inside the transaction before anything is deleted.
    fabrication::LinkRule deleteRule() override;

    CourseTemplateAlter& courseTemplate() { return _template; }

private:
    DeleteCourseTemplatePage();

    CourseTemplateAlter _template;
};

// "SelectCourseTemplatePage" (the course as the number, the answer identity as the object, the
// pattern as the text; an empty pattern titles it "Select {a CourseTemplate}"),
// "SelectCourseTemplatePage.createForEnrolment" (the AddEnrolmentDetail as the object, the pattern
// as the text, a nonzero number for the own title), and "ViewCourseTemplatePage" and
// "DeleteCourseTemplatePage" (the template as the number, or its identity as the object).
void registerCourseTemplateViewPages();
