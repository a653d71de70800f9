// The tabs of the enrolment view page. Each derives ViewEnrolmentTab, which names the page it
// belongs to; the concrete tabs (ViewEnrolment_<name>) also reach the page's shared state. A tab
// listed under "More" (inMore) shows in the tab line only while it is current. The tabs' own
// content and links come with the pages they open; until then a tab writes nothing.
//
// Tabs are made once, by ViewEnrolmentPage::addTabs, and owned by the page's tab list; their plain
// pointers to the page and its state are valid while the page lives. GUI thread only.
#pragma once

#include "ViewPage/ViewPage.h"
#include "entries/SimpleGridEntry.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "toolkit/qvLink.h"

namespace qv {
class Lightbox;
class Link;
}  // namespace qv

class ViewEnrolmentCommon;
class ViewEnrolmentPage;

class ViewEnrolmentTab : public ViewPageTab {
public:
    ViewEnrolmentTab(ViewEnrolmentPage& page, const char* title);

    ViewEnrolmentPage* page;
};

// A tab with the page's shared state.
class ViewEnrolmentCommonTab : public ViewEnrolmentTab {
public:
    ViewEnrolmentCommonTab(ViewEnrolmentPage& page, ViewEnrolmentCommon& state, const char* title, bool secondary);

    ViewEnrolmentCommon* common;
};

// The enrolment's particulars and its archive-box history.
class ViewEnrolment_detail : public ViewEnrolmentCommonTab {
public:
    ViewEnrolment_detail(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
};
// The module enrolments, with the recent events; current when the page opens.
class ViewEnrolment_modules : public ViewEnrolmentCommonTab {
public:
    ViewEnrolment_modules(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
};
// The enrolment's events, newest first, with "Add {Event}" (the event templates) and "Add Other
// {Event}" (the add-other box). Each row carries its event type, so its links follow the user's
// rights on that type.
class ViewEnrolment_events : public ViewEnrolmentCommonTab {
public:
    class EventQuery : public fabrication::Query {
    public:
        EventQuery();
        ~EventQuery() override;
        fabrication::DateValue date;
        fabrication::ReferValue enrolment;
        fabrication::StringValue subject;
        fabrication::ChoiceValue type;
        fabrication::Sort byDate;

    private:
        fabrication::SortBy _dateTerm;
    };

    class EventGrid : public fabrication::SimpleGridEntry {
    public:
        EventGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state);
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        const fabrication::GridLinkRights& linkRights() override;

        static constexpr size_t PopupItems = 20;
        // The templates the user may add from, as the pop-up lists them from that one on.
        qv::Elect* templateList(int from);

        EventQuery query;

    private:
        void addFromTemplateClicked(qv::Link* link);
        void templateChosen(int, com::Object* object);
        void moreTemplatesChosen(int from, com::Object*);
        void addOtherClicked(qv::Link* link);
        void otherAnswered(qv::Lightbox*, com::Object* answer, bool& accepted);

        ViewEnrolmentPage* _page;
        ViewEnrolmentCommon* _common;
        fabrication::GridLinkRights _selected;
        com::Retained<qv::Link> _addLink;
    };

    ViewEnrolment_events(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    EventGrid grid;
};
// Shown only for a VET FEE-HELP course under the policy (the page sets `visible`).
class ViewEnrolment_vetFeeHelp : public ViewEnrolmentCommonTab {
public:
    ViewEnrolment_vetFeeHelp(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
};
class ViewEnrolment_invoices : public ViewEnrolmentCommonTab {
public:
    ViewEnrolment_invoices(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
};
class ViewEnrolment_concessionTypes : public ViewEnrolmentCommonTab {
public:
    ViewEnrolment_concessionTypes(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
};
class ViewEnrolment_folders : public ViewEnrolmentCommonTab {
public:
    ViewEnrolment_folders(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
};
class ViewEnrolment_fundings : public ViewEnrolmentCommonTab {
public:
    ViewEnrolment_fundings(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
};
class ViewEnrolment_deliveryLocations : public ViewEnrolmentCommonTab {
public:
    ViewEnrolment_deliveryLocations(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
};
// Titled with the assessment methods too under the policy `trainingPlanMethod`.
class ViewEnrolment_deliveryMethods : public ViewEnrolmentCommonTab {
public:
    ViewEnrolment_deliveryMethods(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
};
// Present only under the policy `placement`.
class ViewEnrolment_placements : public ViewEnrolmentCommonTab {
public:
    ViewEnrolment_placements(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
};
// Present only under the policy `subcontractor`.
class ViewEnrolment_subcontractors : public ViewEnrolmentCommonTab {
public:
    ViewEnrolment_subcontractors(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
};
class ViewEnrolment_trainers : public ViewEnrolmentCommonTab {
public:
    ViewEnrolment_trainers(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
};
// Present only under the policy `task`; in the tab line, not under "More".
class ViewEnrolment_tasks : public ViewEnrolmentCommonTab {
public:
    ViewEnrolment_tasks(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
};
