// The intake picker: the intakes of one course by start date, narrowed by a start-date range, the
// chosen one written into the caller's identity object before the process moves on.
//
// Two forms. The plain picker (create) serves the intake entries of other pages. The enrolment
// form (createForEnrolment) is a step of the add-enrolment task: it follows the detail's course
// (which an earlier step may have changed), lists only intakes whose template reports to the
// detail's body or to none, offers "Enrol with no {Intake}", passes itself by when nothing is
// listed, and, when the template question was open when it was built, settles the detail's
// course template from the chosen intake.
//
// The intake and intake group pages the grid's links open belong to the lookup tables and are
// opened by name through PageFactories ("EditIntakePage", "ViewIntakePage", "DeleteIntakePage"
// and their "IntakeGroup" twins); a grouped intake's row opens its group's pages. The search
// record, query and grid are members; the page retains the detail and the answer. GUI thread
// only.
#pragma once

#include <cstdint>

#include "Shared/AddEnrolmentDetail.h"
#include "entries/DateEntries.h"
#include "entries/EntryPage.h"
#include "entries/SimpleGridEntry.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"

class SelectIntakePage : public fabrication::EntryPage {
public:
    // Keyed to each row: what its links and a choice need beyond the intake's identity.
    class Detail : public com::Object {
    public:
        Detail(std::int32_t ofGroup, std::int32_t ofTemplate) : group(ofGroup), courseTemplate(ofTemplate) {}
        const std::int32_t group;
        const std::int32_t courseTemplate;
    };

    // An intake's template with the body it reports to.
    class TemplateRefer : public fabrication::ReferValue {
    public:
        TemplateRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
        ~TemplateRefer() override;
        fabrication::ReferValue reportTo;
    };

    class Intakes : public fabrication::Query {
    public:
        Intakes();
        ~Intakes() override;
        fabrication::ReferValue course;
        TemplateRefer courseTemplate;
        fabrication::DateValue finishDate;
        IntakeGroupRefer group;
        fabrication::StringValue name;
        fabrication::StringValue slot;
        fabrication::DateValue startDate;
        fabrication::Sort byStartDate;

    private:
        fabrication::SortBy _startTerm;
    };

    class Grid : public fabrication::SimpleGridEntry {
    public:
        explicit Grid(SelectIntakePage& page);

        // Assertion "identity" without one.
        void selectRecord(var::Identity* identity) override;
        void openRecord(var::Identity* identity) override { selectRecord(identity); }
        // An intake added from the picker is the choice.
        void recordReturned(var::Identity* identity) override { selectRecord(identity); }
        void viewRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        const fabrication::GridLinkRights& linkRights() override;
        // The "Code" column: the group's code for a grouped intake, else the slot.
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;

        void addIntake(qv::Link* link = nullptr);
        void addIntakeGroup(qv::Link* link = nullptr);

        CustomColumn codeColumn;

    private:
        // The page of the action (View, Edit, Delete) for the selected row: its group's for a
        // grouped intake, else the intake's own. Each action asks the intake rights again
        // (refuseDenied), a group's too.
        void startRowPage(fabrication::GridLinkRights::Link action, const char* intakePage, const char* groupPage,
                          var::Identity* identity);
        void startAdd(const char* name);
        // A group added from the picker: its intake of the picker's course is the choice, when it
        // holds one; otherwise the list shows what the group brought and nothing is chosen.
        void groupAdded(qv::Page* page, com::Object* answer, bool& accepted);

        SelectIntakePage& _page;
        fabrication::GridLinkRights _rights;
    };

    // The course template the intake names; 0 for none or no intake.
    static std::int32_t templateOf(std::int32_t intake);

    // The plain picker of the course's intakes (every intake for course 0) into the answer
    // (assertion "answer"); autoreleased.
    static SelectIntakePage* create(var::Identity* answer, std::int32_t course, const com::String& pattern,
                                    bool ownTitle);
    // The intake step of the add-enrolment task (assertion "detail"); autoreleased.
    static SelectIntakePage* createForEnrolment(AddEnrolmentDetail* detail, const com::String& pattern, bool ownTitle);

    ~SelectIntakePage() override;
    void dealloc() override;
    void title(com::String& out) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void advanceFrom(fabrication::Entry* after) override;
    bool allowsNull(fabrication::Entry* entry) override;
    com::Object* pageIdentity() override;
    // Not once it passed itself by on an empty list: stepping back goes on to the step before.
    bool canBeRevisited() override { return !_passedBy; }

    // The grid's query from the criteria.
    void setRules();
    // The intake chosen (its row keyed with the detail), written and the process moved on.
    void choose(std::int32_t intake, const Detail* row);
    // No intake: the answer empties, an open template question stays open, the process moves on.
    void chooseNoIntake(qv::Link* link = nullptr);

    const com::String& pattern() const { return _pattern; }
    bool forEnrolment() const { return _detail.get() != nullptr; }
    var::Identity* answer() const { return _answer; }

    SearchAlter searchRecord;
    Intakes intakes;
    fabrication::DateEntry fromEntry;
    fabrication::DateEntry thruEntry;
    Grid grid;

private:
    SelectIntakePage(var::Identity* answer, const com::String& pattern, bool ownTitle);
    void searchClicked(qv::Link*) { refresh(); }
    void cancelClicked(qv::Link*) { previousStep(); }

    com::Retained<var::Identity> _answer;
    com::Retained<AddEnrolmentDetail> _detail;
    com::Retained<var::Identity> _courseSource;
    com::String _pattern;
    bool _ownTitle;
    bool _settleTemplate = false;
    bool _passedBy = false;
};

// Registers "SelectIntakePage" (the answer as the object, the course as the number, a pattern
// with "{}" or the typed text as the text) and "SelectIntakePage.createForEnrolment" (the
// detail as the object, the pattern as the text).
void registerSelectIntakePage();
