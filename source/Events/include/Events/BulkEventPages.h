// The pages around a bulk event beside its editor (Events/BulkEventEditPage.h): the search page
// where bulk events of an intake or intake group are found and started, the read-only view of
// one, and the page that deletes one together with every event it made.
//
// A bulk event is one BulkEvent row plus one ordinary event per taking-part student, each
// pointing at it through Event.bulk. BulkEventAlterPlus is that whole as one record: the bulk row
// with its member events as parts, loaded with it and removed with it, so the delete page's one
// transaction takes the bulk row, every member event and each event's module events; each module
// event removed brings its module enrolment up to date by the module enrolment rule, in the same
// transaction. A failure anywhere rolls all of it back.
//
// The search page's criteria are a Search record that is never saved: an intake group (while
// intake groups are in use) or a course and an intake (while intakes are in use). With neither
// filled it lists the bulk events that have neither; an intake group filled wins over an intake,
// for the list and for the add links.
//
// The view page reloads the bulk event and reruns its two grids on every build; with a context
// object it offers no links. Pages retain their identities; records, queries, entries and grids
// are members. GUI thread only.
#pragma once

#include <cstdint>

#include "Events/BulkEventEditPage.h"
#include "ViewPage/ViewPage.h"
#include "entries/DeletePage.h"
#include "entries/EntryPage.h"
#include "entries/GridEntry.h"
#include "entries/SimpleGridEntry.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/BulkEventAlter.h"
#include "recordclasses/alter/EventAlter.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/RecordPart.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "values/varVariable.h"

namespace fabrication {
class PageContext;
}
namespace framework {
class ModelOfChoiceItem;
}
namespace qv {
class Link;
}

// The bulk event with its member events: every Event whose bulk is this row, each with its child
// rows (the module events among them).
class BulkEventAlterPlus : public BulkEventAlter {
public:
    class Event : public fabrication::RecordPart<BulkEventAlterPlus, EventAlter> {};

    BulkEventAlterPlus();
    ~BulkEventAlterPlus() override;

    fabrication::RecordParts<BulkEventAlterPlus, Event> events;
};

class BulkEventDeletePage : public fabrication::DeletePage {
public:
    static constexpr const char* FactoryName = "BulkEventDeletePage";

    // The member events' students, in part order.
    class StudentGrid : public fabrication::GridEntry {
    public:
        explicit StudentGrid(BulkEventDeletePage& page);
        void writeGrid(fabrication::GridWriter& writer) override;

    private:
        BulkEventDeletePage& _page;
    };

    // Autoreleased.
    static BulkEventDeletePage* create(var::Identity* identity);
    // Pushed as a child page of the caller.
    static void open(qv::Page& page, var::Identity* identity);

    void dealloc() override;
    // The drop right of the bulk event's type: the links that open the page follow it, and so does
    // the page itself when it is opened by name, greying "Confirm Delete" and refusing the delete
    // (e::AccessDenied "Delete BulkEvent").
    fabrication::LinkRule deleteRule() override;
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    BulkEventAlterPlus record;
    BulkEventEditPage::IntakeCourse intakeCourse;
    StudentGrid studentGrid;

private:
    BulkEventDeletePage();

    com::Retained<var::Identity> _kept;
};

class BulkEventSearchPage : public fabrication::EntryPage {
public:
    // The refusal of an add with neither criterion where only intakes are in use and no course is
    // given yet: the intake is one of a course.
    static constexpr const char* IntakeNeedsCourse = "Must enter an {Search.intake}: choose its {Search.course} first";
    static constexpr const char* FactoryName = "BulkEventSearchPage";

    class Events : public fabrication::Query {
    public:
        Events();
        ~Events() override;
        fabrication::DateValue date;
        fabrication::ReferValue intake;
        fabrication::ReferValue intakeGroup;
        fabrication::StringValue subject;
        fabrication::ChoiceValue moduleType;
        TrainerRefer trainer;
        fabrication::ChoiceValue type;
        fabrication::Sort byDate;

    private:
        fabrication::SortBy _dateTerm, _subjectTerm;
    };

    class EventGrid : public fabrication::SimpleGridEntry {
    public:
        explicit EventGrid(BulkEventSearchPage& page);
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
        virtual void addAssessmentClicked(qv::Link* = nullptr) { addFor(true); }
        virtual void addTrainingClicked(qv::Link* = nullptr) { addFor(false); }

        CustomColumn typeColumn;

    private:
        void addFor(bool assessment);

        BulkEventSearchPage& _page;
    };

    // Autoreleased.
    static BulkEventSearchPage* create();
    static void open(qv::Page& home);

    ~BulkEventSearchPage() override;
    void advanceFrom(fabrication::Entry* after) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;

    // The grid's conditions from the criteria: the group, else the intake, else neither.
    void setRules();
    // Whether an add link may open the editor; shows what is missing when not.
    bool checkCriteria();

    SearchAlter criteria;
    IntakeGroupEntry intakeGroupEntry;
    CourseEntry courseEntry;
    IntakeEntry intakeEntry;
    Events events;
    EventGrid grid;

private:
    BulkEventSearchPage();
    void searchClicked(qv::Link*) { refresh(); }
};

class BulkEventViewPage : public ViewPage {
public:
    static constexpr const char* FactoryName = "BulkEventViewPage";

    class BulkEventQuery : public ViewPage::ModifiedByQuery {
    public:
        BulkEventQuery();
        ~BulkEventQuery() override;
        fabrication::MemoValue comment;
        fabrication::DateValue date;
        IntakeRefer intake;
        IntakeGroupRefer intakeGroup;
        fabrication::ChoiceValue moduleType;
        fabrication::StringValue subject;
        TrainerRefer trainer;
        fabrication::ChoiceValue type;
    };

    // The module events of the bulk event's members with what the grids show of them.
    class ModuleEvents : public fabrication::Query {
    public:
        ModuleEvents();
        ~ModuleEvents() override;
        fabrication::ReferValue event;
        fabrication::ReferValue bulk;
        fabrication::ReferValue enrolment;
        StudentRefer student;
        MarkRefer mark;
        fabrication::ReferValue moduleEnrolment;
        ModuleRefer module;
    };

    class ModuleGrid : public fabrication::GridEntry {
    public:
        explicit ModuleGrid(BulkEventViewPage& page);
        void writeGrid(fabrication::GridWriter& writer) override;

        ModuleEvents query;
        fabrication::Sort byName;

    private:
        fabrication::SortBy _nameTerm;
        BulkEventViewPage& _page;
    };

    class StudentGrid : public fabrication::GridEntry {
    public:
        explicit StudentGrid(BulkEventViewPage& page);
        void writeGrid(fabrication::GridWriter& writer) override;

        ModuleEvents query;
        fabrication::Sort byName;

    private:
        fabrication::SortByNames _namesTerm;
        fabrication::SortBy _identifierTerm, _moduleTerm;
        BulkEventViewPage& _page;
    };

    // Autoreleased; the context, when given, is the page's (Events/ViewEventPage.h).
    static BulkEventViewPage* create(var::Identity* identity, fabrication::PageContext* context);
    static void open(qv::Page& page, var::Identity* identity, fabrication::PageContext* context);

    ~BulkEventViewPage() override;
    void dealloc() override;
    com::Object* pageIdentity() override { return _identity; }
    void writeBody(fabrication::SectWriter& section) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    std::int32_t bulkIdentity() const { return _identity ? _identity->identity() : 0; }
    framework::ModelOfChoiceItem* moduleType() const { return _moduleType; }
    framework::ModelOfChoiceItem* eventType() const { return _type; }
    int moduleCount() const { return _moduleCount; }

    BulkEventQuery bulkEvent;
    BulkEventEditPage::IntakeCourse intakeCourse;
    ModuleGrid moduleGrid;
    StudentGrid studentGrid;

private:
    explicit BulkEventViewPage(var::Identity* bulk);
    void editClicked(qv::Link*);
    void deleteClicked(qv::Link*);

    com::Retained<var::Identity> _identity;
    framework::ModelOfChoiceItem* _moduleType = nullptr;
    framework::ModelOfChoiceItem* _type = nullptr;
    int _moduleCount = 0;
};

// "BulkEventSearchPage", "BulkEventViewPage" (the bulk event as the number, the opener's context
// object as the object), "BulkEventDeletePage" (the bulk event as the number) and the workshop's
// "BulkWorkshopPage".
void registerBulkEventPages();
