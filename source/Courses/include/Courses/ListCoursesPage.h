// The course lists: the management list of courses and the pickers through which other pages let
// the user choose a course. Every list searches courses by code or name and by training package
// and offers, beside the standard links, adding a course based on the selected one, making a
// course of a single module and the three register imports.
//
// The picker (SelectCoursePage) has three modes: plain; the qualification step, which lists only
// courses based on no other and, when courses are based on the one chosen, keeps it in a step
// holder shared with the next step; and the within-qualification step, which lists that
// qualification and the courses based on it, and passes itself by when the holder is empty. A
// recognition filter keeps the courses whose recognition is "14". The single-module picker
// (SelectSingleCoursePage) lists the courses with exactly one module in their folders and at least
// one template, leaving out the course that asked.
//
// A picker is a step of its caller's process: the choice goes into the answer and the process
// moves on; "Cancel" steps back and leaves the answer alone. Pages retain their answer and step
// holder until they deallocate; the search record, entries, grids and queries are members. Pages
// of other modules (the view of a course, the module picker, the package picker, the register
// imports) open by name through PageFactories. GUI thread only.
#pragma once

#include <cstdint>

#include "entries/EntryPage.h"
#include "entries/GridLinkRights.h"
#include "entries/SimpleGridEntry.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ClassificationValue.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/StringValue.h"
#include "values/varVariable.h"

namespace qv {
class Link;
}

// The signed-in user's rights on the course entry as they are now, into a grid's link rights: a
// role changed while a list is open counts at the next build.
void fillCourseLinkRights(fabrication::GridLinkRights& rights);
// The same for the entry of that name ("courseTemplate").
void fillEntryLinkRights(fabrication::GridLinkRights& rights, const char* entry);

class ListCoursesPage : public fabrication::EntryPage {
public:
    class BaseGrid : public fabrication::SimpleGridEntry {
    public:
        class CourseQuery : public fabrication::Query {
        public:
            CourseQuery();
            ~CourseQuery() override;

            fabrication::IdentifierValue identifier;
            fabrication::StringValue name;
            fabrication::ReferValue package;
            // What the pickers' modes test.
            fabrication::ReferValue basedOn;
            fabrication::ClassificationValue recognition;
            fabrication::Sort byIdentifier;
            fabrication::Sort byName;

        private:
            fabrication::SortBy _identifierTerm, _nameTerm, _nameIdentifier;
        };

        explicit BaseGrid(ListCoursesPage& page);

        void addRecord(var::Identity* identity) override;
        // A course added or imported from the grid: its view.
        void recordReturned(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        const fabrication::GridLinkRights& linkRights() override;
        // The links of every course list after the pickers' select link.
        void writeCourseLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                              int selectionState);

        // With one row selected, a new course based on it; nothing otherwise.
        void addBasedOn();
        // The module picker, then the course of the module chosen.
        void addFromSingleModule();
        // "ImportQualificationPage", "ImportSkillSetPage" or "ImportAccreditedCoursePage" with a
        // new identity current: the course it brings back is returned to the grid.
        void importCourse(const char* pageName);

        CourseQuery query;

    protected:
        ListCoursesPage& _page;

    private:
        // Each asks the add right that greys its link, at the click.
        void basedOnClicked(qv::Link*)
        {
            refuseDenied(fabrication::GridLinkRights::Add, "Add {Course} {Course.basedOn}...");
            addBasedOn();
        }
        void singleModuleClicked(qv::Link*)
        {
            refuseDenied(fabrication::GridLinkRights::Add, "Add {Course} from single {Module}");
            addFromSingleModule();
        }
        void qualificationClicked(qv::Link*)
        {
            refuseDenied(fabrication::GridLinkRights::Add, "Import Qualification");
            importCourse("ImportQualificationPage");
        }
        void skillSetClicked(qv::Link*)
        {
            refuseDenied(fabrication::GridLinkRights::Add, "Import Skill Set");
            importCourse("ImportSkillSetPage");
        }
        void accreditedClicked(qv::Link*)
        {
            refuseDenied(fabrication::GridLinkRights::Add, "Import Accredited Course");
            importCourse("ImportAccreditedCoursePage");
        }
        void moduleChosen(qv::Page* page, com::Object* answer, bool& accepted);

        fabrication::GridLinkRights _rights;
    };

    ~ListCoursesPage() override;
    void dealloc() override;
    // Enter in the search entry: a course picked there is chosen, anything else searches; the
    // package entry searches.
    void advanceFrom(fabrication::Entry* entry) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    // The package entry's picker is the package selection page (by name).
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;

    virtual void writeSearchForm(fabrication::SectWriter& writer);
    virtual void writeListHeading(fabrication::SectWriter& writer);
    // Conditions of the list beyond the search's; none here.
    virtual void restrictQuery(BaseGrid::CourseQuery& query) {}
    // A course picked in the search entry; here its view opens.
    virtual void courseChosen(std::int32_t course);
    virtual BaseGrid& courseGrid() = 0;

    CourseEntry& searchEntry() { return _searchCourse; }
    PackageEntry& packageFilter() { return _packageFilter; }

protected:
    explicit ListCoursesPage(const com::String& title);
    // A picker's title: the pattern with "{}" as the course, or the page's own title when it is
    // fixed or there is no pattern.
    void pickerTitle(com::String& out, const com::String& pattern, bool fixed);
    void searchClicked(qv::Link*) { refresh(); }

    SearchAlter _search;
    CourseEntry _searchCourse;
    PackageEntry _packageFilter;
};

// The management page's list of courses.
class ManageCoursesPage : public ListCoursesPage {
public:
    class CourseGrid : public BaseGrid {
    public:
        using BaseGrid::BaseGrid;
    };

    static ManageCoursesPage* create();
    static void push(qv::Page& page);

    BaseGrid& courseGrid() override { return _grid; }

private:
    ManageCoursesPage();
    CourseGrid _grid;
};

// The grid of a picker: its select link (worded by the picker's title pattern) before the course
// links; choosing a row, Enter or a double click on it, and a course added or imported from the
// grid are the picker's choice. Made for SelectCoursePage and SelectSingleCoursePage.
template <class Picker>
class CoursePickerGrid : public ListCoursesPage::BaseGrid {
public:
    explicit CoursePickerGrid(Picker& picker) : BaseGrid(picker), _picker(picker) {}
    void recordReturned(var::Identity* identity) override;
    void openRecord(var::Identity* identity) override { selectRecord(identity); }
    // Assertion "identity" without one.
    void selectRecord(var::Identity* identity) override;
    void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                    int selectionState) override;

private:
    Picker& _picker;
};

class SelectCoursePage : public ListCoursesPage {
public:
    enum Mode { Plain = 0, QualificationStep = 1, WithinQualificationStep = 2 };

    using CourseGrid = CoursePickerGrid<SelectCoursePage>;

    // The plain picker; a search text is put into the search entry as typed.
    static SelectCoursePage* create(var::Identity* answer, const com::String& searchText,
                                    const com::String& titlePattern, bool fixedTitle);
    static SelectCoursePage* createQualificationStep(var::Identity* answer, const com::String& titlePattern,
                                                     var::Identity* stepHolder);
    static SelectCoursePage* createWithinQualificationStep(var::Identity* answer, const com::String& titlePattern,
                                                           var::Identity* stepHolder);
    static SelectCoursePage* createWithRecognitionFilter(var::Identity* answer, const com::String& titlePattern,
                                                         bool recognitionFilter);

    void dealloc() override;
    // The within-qualification step without a qualification is passed by, going back as well.
    bool canBeRevisited() override { return !skipsItself(); }
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    com::Object* pageIdentity() override { return _answer; }
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void title(com::String& out) override;
    // The within-qualification step writes the qualification first.
    void writeSearchForm(fabrication::SectWriter& writer) override;
    void writeListHeading(fabrication::SectWriter& writer) override;
    void restrictQuery(BaseGrid::CourseQuery& query) override;
    void courseChosen(std::int32_t course) override { choose(course); }
    BaseGrid& courseGrid() override { return _grid; }

    // The answer (and in the qualification step the holder) takes the course; the step completes.
    void choose(std::int32_t course);
    void cancel() { previousStep(); }

    int mode() const { return _mode; }
    const com::String& titlePattern() const { return _titlePattern; }
    bool skipsItself() const;

private:
    SelectCoursePage(var::Identity* answer, int mode, const com::String& titlePattern, bool fixedTitle);
    void cancelClicked(qv::Link*) { cancel(); }

    int _mode;
    com::Retained<var::Identity> _answer;
    com::Retained<var::Identity> _stepHolder;
    com::String _titlePattern;
    bool _fixedTitle;
    bool _recognitionFilter = false;
    CourseGrid _grid;
};

class SelectSingleCoursePage : public ListCoursesPage {
public:
    using CourseGrid = CoursePickerGrid<SelectSingleCoursePage>;

    // Assertion "not_" without the asking course.
    static SelectSingleCoursePage* create(var::Identity* answer, var::Identity* askingCourse,
                                          const com::String& titlePattern, bool fixedTitle);

    void dealloc() override;
    com::Object* pageIdentity() override { return _answer; }
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void title(com::String& out) override;
    void courseChosen(std::int32_t course) override { choose(course); }
    BaseGrid& courseGrid() override { return _grid; }

    void choose(std::int32_t course);
    void cancel() { previousStep(); }
    const com::String& titlePattern() const { return _titlePattern; }

private:
    SelectSingleCoursePage(var::Identity* answer, var::Identity* askingCourse, const com::String& titlePattern,
                           bool fixedTitle);
    void cancelClicked(qv::Link*) { cancel(); }

    com::Retained<var::Identity> _answer;
    com::Retained<var::Identity> _askingCourse;
    com::String _titlePattern;
    bool _fixedTitle;
    CourseGrid _grid;
};
