// The view of one work placement of an enrolment: the enrolment's summary, the employer (a link to
// the employer's view), the commencement and completion dates, the hours worked so far, and the
// grid of the placement's events, through which hours, comments and the placement's completion are
// recorded as events of the enrolment.
//
// The event pages, the enrolment view and the employer view belong to other modules and are found
// through PageFactories: "ViewEventPage" (the event's number, the page's context as the object),
// "EditEventPage" and "DeleteEventPage" (the event's number), "ViewEmployerPage" (the employer's
// number) and "EditEventPage.openForPlacement", the editor of a new placement event: the
// enrolment's number, the placement's var::Identity as the object and the event type's name
// ("placementHours", "placementComment" or "placementCompletion") as the text.
//
// Each row of the event grid carries its event type; the grid's View, Edit and Delete links follow
// the event permission of the selected row's type, the default event permission with none
// selected. A page opened with a context (from the enrolment view) offers only View. Every action
// asks the right again, as a greyed link can still be reached.
//
// The page retains its identity object and keeps its grid and query as members. GUI thread only.
#pragma once

#include <cstdint>

#include "People/ViewEnrolmentPartPage.h"
#include "entries/GridLinkRights.h"
#include "entries/SimpleGridEntry.h"
#include "recordclasses/References.h"
#include "records/AggregateValues.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"

namespace fabrication {
class EntryStart;
class PageContext;
}  // namespace fabrication
namespace framework {
class ModelOfChoiceItem;
}
namespace qv {
class Link;
}

class ViewPlacementPage : public ViewEnrolmentPartPage {
public:
    fabrication::Right pageRight() override;
    // The placement with its employer, dates, enrolment (with the enrolment's display columns) and
    // the sum of its hours, null without hours rows.
    class PlacementQuery : public fabrication::Query {
    public:
        PlacementQuery();
        ~PlacementQuery() override;
        EmployerRefer employer;
        fabrication::DateValue commencementDate;
        fabrication::DateValue completionDate;
        EnrolmentRefer enrolment;
        fabrication::NumberSum totalHours;
    };

    class EventQuery : public fabrication::Query {
    public:
        EventQuery();
        ~EventQuery() override;
        fabrication::DateValue date;
        fabrication::ReferValue placement;
        fabrication::StringValue subject;
        fabrication::ChoiceValue type;
        // The latest first.
        fabrication::Sort byDate;

    private:
        fabrication::SortBy _dateTerm;
    };

    class EventGrid : public fabrication::SimpleGridEntry {
    public:
        explicit EventGrid(ViewPlacementPage& page);

        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        // The event permission of the single selected row's type, else the default one.
        const fabrication::GridLinkRights& linkRights() override;

        // Each starts the event editor for a new event of its type of the placement.
        virtual void addComment();
        virtual void addCompletion();
        virtual void addHours();

        EventQuery query;

    private:
        void addFor(framework::ModelOfChoiceItem* type);
        void addHoursClicked(qv::Link*) { addHours(); }
        void addCommentClicked(qv::Link*) { addComment(); }
        void addCompletionClicked(qv::Link*) { addCompletion(); }

        ViewPlacementPage& _page;
        fabrication::GridLinkRights _selected;
    };

    // A new page for the placement (retained) with the context (may be none); autoreleased. No
    // identity fails the assertion "identity".
    static ViewPlacementPage* create(var::Identity* shown, fabrication::PageContext* context);
    // The page made by create in a new page process.
    static void startInProcess(fabrication::EntryStart& start, var::Identity* shown, fabrication::PageContext* context);

    void dealloc() override;
    com::Object* pageIdentity() override;
    void writeBody(fabrication::SectWriter& section) override;
    void writeActionMenu(fabrication::MenuWriter& menu) override;

    EventGrid& eventGrid() { return _events; }
    // The employer the last build showed; 0 before.
    std::int32_t employer() const { return _employer; }

private:
    explicit ViewPlacementPage(var::Identity* shown);
    void employerClicked(qv::Link*);

    com::Retained<var::Identity> _identity;
    std::int32_t _employer = 0;
    EventGrid _events;
};
