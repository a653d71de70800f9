// The tabs of the enrolment view page. Each derives ViewEnrolmentTab, which names the page it
// belongs to; the concrete tabs (ViewEnrolment_<name>) also reach the page's shared state. A tab
// listed under "More" (inMore) shows in the tab line only while it is current. A tab whose
// content is not built yet writes nothing.
//
// Tabs are made once, by ViewEnrolmentPage::addTabs, and owned by the page's tab list; their plain
// pointers to the page and its state are valid while the page lives. GUI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Modules/ModuleEnrolmentsGrid.h"
#include "ViewPage/ViewPage.h"
#include "entries/SimpleGridEntry.h"
#include "recordclasses/References.h"
#include "records/AggregateValues.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/ConditionValues.h"
#include "records/FixedPointValues.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SubQueryValue.h"
#include "system/comClosure.h"
#include "toolkit/qvLink.h"

namespace framework {
class ModelOfChoiceItem;
}
namespace qv {
class Lightbox;
class Link;
class Menu;
}  // namespace qv

class EventTemplateCache;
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

// The enrolment's particulars as a read-only form (its dates, the fields of its report-to state
// and its default funding), then its archive-box events. Under the console option "Change"
// gives the enrolment a new identifier and "Change All {Module|s}" every module enrolment, the
// latter all in one transaction, each under the edit right on enrolments.
class ViewEnrolment_detail : public ViewEnrolmentCommonTab {
public:
    // The default funding with what the form shows of it.
    class Funding : public FundingRefer {
    public:
        Funding(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
        fabrication::DateValue apprenticeshipCommencementDate;
        fabrication::DateValue apprenticeshipCompletionDate;
        fabrication::StringValue bookingId;
        fabrication::DateValue commencementOverride;
        fabrication::ClassificationValue industryCode;
        fabrication::MoneyValue tuitionFeeRate;
        fabrication::NumberValue uniqueSupervisedHours;
    };

    class EnrolmentQuery : public fabrication::Query {
    public:
        EnrolmentQuery();
        ~EnrolmentQuery() override;
        fabrication::ClassificationValue attendance;
        fabrication::DateValue commencementDate;
        fabrication::DateValue commencementOverride;
        fabrication::DateValue completionDate;
        fabrication::StringValue concessionReference;
        fabrication::ClassificationValue defaultConcessionType;
        DeliveryLocationRefer defaultDeliveryLocation;
        DeliveryMethodRefer defaultDeliveryMethod;
        Funding defaultFunding;
        fabrication::ClassificationValue eligibilityExemption;
        fabrication::ClassificationValue enrolmentCategory;
        fabrication::DateValue enrolmentDate;
        fabrication::DateValue proposedCommencementDate;
        fabrication::DateValue proposedCompletionDate;
        fabrication::DateValue proposedResumeDate;
        fabrication::DateValue recentDate;
        // Its state gives the classification codes their titles.
        ReportToRefer reportTo;
        fabrication::ChoiceValue status;
        fabrication::ClassificationValue studyReason;
        fabrication::DateValue suspendedDate;
        fabrication::ClassificationValue trainingPlanDeveloped;
        fabrication::ClassificationValue trainingType;
        fabrication::MoneyValue tuitionFee;
        fabrication::StringValue uuid;
        fabrication::BooleanValue vetFeeHelp;
        fabrication::BooleanValue vetInSchools;
    };

    // The archive-box events, newest first; view and sort only.
    class ArchiveBoxGrid : public fabrication::SimpleGridEntry {
    public:
        class Events : public fabrication::Query {
        public:
            Events();
            ~Events() override;
            ArchiveBoxRefer archiveBox;
            fabrication::DateValue date;
            fabrication::ReferValue enrolment;
            fabrication::Sort byDate;

        private:
            fabrication::SortBy _dateTerm;
        };

        ArchiveBoxGrid(ViewEnrolmentPage& page);
        void viewRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;

        Events query;

    private:
        ViewEnrolmentPage* _page;
    };

    ViewEnrolment_detail(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // A new identifier for the enrolment, then for every module enrolment of it in one
    // transaction; each refreshes the page. Nothing without the edit right on enrolments.
    void changeClicked(qv::Link*);
    void changeAllClicked(qv::Link*);

    ArchiveBoxGrid archiveBoxes;

private:
    void writeState(fabrication::FormWriter& form, EnrolmentQuery& query, int state, bool attendanceWritten);
    void writeFunding(fabrication::FormWriter& form, EnrolmentQuery& query, int state);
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

    // The row limit as SimpleGridEntry takes it (0: pages of the whole list).
    class EventGrid : public fabrication::SimpleGridEntry {
    public:
        EventGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state, int rowLimit = 0);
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

    protected:
        // Whether the template is listed, and whether enabled; its type is neither withheld nor
        // denied adding.
        virtual bool offersTemplate(EventTemplateCache* cached, bool& enabled);
        // The chosen template (any other object fails "eventTemplate") opens the event editor.
        virtual void templateChosen(int, com::Object* object);
        // Whether the menu goes on past the two add links to the rows' links.
        virtual bool writesRowLinks() { return true; }

        ViewEnrolmentPage* _page;
        ViewEnrolmentCommon* _common;

    private:
        void addFromTemplateClicked(qv::Link* link);
        void moreTemplatesChosen(int from, com::Object*);
        void addOtherClicked(qv::Link* link);
        void otherAnswered(qv::Lightbox*, com::Object* answer, bool& accepted);

        fabrication::GridLinkRights _selected;
        com::Retained<qv::Link> _addLink;
    };

    ViewEnrolment_events(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    EventGrid grid;
};
// A module grid of the enrolment view whose nested rows show "Nested" as a link to the nested
// module enrolment's view.
class ViewEnrolmentNestedLinkGrid : public ModuleEnrolmentsGrid {
public:
    using ModuleEnrolmentsGrid::ModuleEnrolmentsGrid;
    void writeNestedMark(fabrication::GridWriter& writer) override;

private:
    void nestedClicked(qv::Link* link);
};

// The module enrolments under the course's folders, below the most recent events (as many as the
// page's "recent-events" option asks, none for "none"); current when the page opens. The module
// grid adds modules picked from the course ("Add {Module|s} to {Enrolment}", which selects the
// rows it made), every module of a course template ("Add from {CourseTemplate}"), applies a
// course template's event sequence, and starts an internal transfer under the add right of that
// event type. The recent events' template list acts on the highlighted module enrolments.
class ViewEnrolment_modules : public ViewEnrolmentCommonTab {
public:
    class ModuleGrid;

    // The recent events: a "More..." row past the limit makes the events tab current; with no
    // recent events the menu holds the two add links alone.
    class EventGrid : public ViewEnrolment_events::EventGrid {
    public:
        EventGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state, ModuleGrid& modules, int rowLimit);
        void customAction() override;

    protected:
        bool offersTemplate(EventTemplateCache* cached, bool& enabled) override;
        void templateChosen(int, com::Object* object) override;
        bool writesRowLinks() override;

    private:
        ModuleGrid* _modules;
    };

    class ModuleGrid : public ViewEnrolmentNestedLinkGrid {
    public:
        ModuleGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state);
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        // "Add {Module|s} to {Enrolment}": the course's modules picked folder by folder, then
        // enrolled; the new rows are selected when the process completes.
        void addItem(var::Identity* folder) override;
        void deleteItem(var::Identity* identity) override;
        void deleteItems(adt::Set<unsigned int>* identities) override;
        void editItem(var::Identity* identity) override;
        // True when the selection is module enrolment rows only, at least one; their identities.
        bool selectedModuleEnrolments(adt::Set<unsigned int>* identities) const;

    private:
        void addFromTemplateClicked(qv::Link*);
        void applyTemplateClicked(qv::Link*);
        void templateToApply(qv::Page*, com::Object* answer, bool&);
        void internalTransferClicked(qv::Link*);
        void rowsAdded(qv::Page*, com::Object* answer, bool&);
        // The process of the steps, whose completion selects the rows in the set.
        void startAdding(qv::Process* process, adt::Set<unsigned int>* added);

        ViewEnrolmentCommon* _common;
    };

    ViewEnrolment_modules(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The event grid of the limit (made on first use).
    EventGrid& eventGrid(int rowLimit);

    ModuleGrid modules;

private:
    // One grid a limit, kept for the page's life: a grid's rows and links stay bound to it.
    std::vector<std::unique_ptr<EventGrid>> _eventGrids;
};
// The student loan tab: ViewEnrolmentVetFeeHelpTab.h.
class ViewEnrolment_vetFeeHelp;
// The enrolment's invoices with what was paid against each and what is still due, its payments,
// and "Not Invoiced": the module enrolments filed in the course's folders that no invoice event
// names yet, from which "Add {a Invoice}" starts one. The rows of both event grids are the
// events' identities, so that every link acts on the event. Opening an invoice row starts a
// payment against it ("EditEventPage.openReceivePayment" by name: the enrolment's number, the
// invoice event's identity as the object). The footers add up the rows written.
class ViewEnrolment_invoices : public ViewEnrolmentCommonTab {
public:
    class InvoiceQuery : public fabrication::Query {
    public:
        InvoiceQuery();
        ~InvoiceQuery() override;
        // What is still owed: the total less the installments paid, a null sum counting 0.
        std::int32_t due() const;
        std::int32_t totalCents() const;
        std::int32_t paidCents() const;

        fabrication::ReferValue event;
        fabrication::DateValue date;
        fabrication::ReferValue enrolment;
        fabrication::StringValue subject;
        fabrication::ReverseValue numberRow;
        fabrication::IdentifierValue number;
        fabrication::MoneySum paid;
        fabrication::MoneyValue total;
        fabrication::Sort byDate;

    private:
        fabrication::SortBy _dateTerm;
    };

    // The rows of one event type, each row the event's identity: adding makes an event of the
    // type, and a row's event is edited, deleted and viewed (without a context) as an event.
    class EventRowsGrid : public fabrication::SimpleGridEntry {
    public:
        EventRowsGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state, const char* title, fabrication::Query& rows,
                      framework::ModelOfChoiceItem* type, fabrication::ReferValue& event);
        void addRecord(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        std::int32_t rowIdentity() override;

    protected:
        ViewEnrolmentCommon* _common;

    private:
        framework::ModelOfChoiceItem* _type;
        fabrication::ReferValue* _event;
    };

    class InvoicesGrid : public EventRowsGrid {
    public:
        InvoicesGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state);
        // A payment against the invoice opened.
        void openRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void didWriteRow() override;
        void willWriteRows() override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeFooterCell(fabrication::GridWriter& writer, fabrication::SimpleGridEntryColumn& column) override;

        InvoiceQuery query;
        CustomColumn totalColumn, paidColumn, dueColumn;
        // The running totals of the rows written, in cents.
        std::int64_t totals = 0;
        std::int64_t paidTotals = 0;

    private:
        void receivePaymentClicked(qv::Link*);
        // Nothing without the add right on payments or without an invoice event.
        void receivePayment(std::int32_t invoiceEvent);
        // The right "{ReceivePayment}" is written by: adding payment events.
        static fabrication::Right paymentRight();
    };

    class PaymentQuery : public fabrication::Query {
    public:
        PaymentQuery();
        ~PaymentQuery() override;

        fabrication::ReferValue event;
        fabrication::DateValue date;
        fabrication::ReferValue enrolment;
        fabrication::ReverseValue numberRow;
        fabrication::IdentifierValue number;
        fabrication::MoneyValue total;
        fabrication::Sort byDate;

    private:
        fabrication::SortBy _dateTerm;
    };

    class PaymentsGrid : public EventRowsGrid {
    public:
        PaymentsGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state);
        void didWriteRow() override;
        void willWriteRows() override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeFooterCell(fabrication::GridWriter& writer, fabrication::SimpleGridEntryColumn& column) override;

        PaymentQuery query;
        CustomColumn totalColumn;
        std::int64_t totals = 0;
    };

    class ModuleGrid : public ViewEnrolmentNestedLinkGrid {
    public:
        // The invoice events' module rows of a module enrolment.
        class Invoiced : public fabrication::SubQuery {
        public:
            explicit Invoiced(fabrication::ValueContainer& container);
            ~Invoiced() override;
            fabrication::ReferValue event;
            fabrication::ChoiceValue eventType;
        };

        ModuleGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state);
        qv::Menu* makeGridMenu(bool focused) override;
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        // The conditions of the tab: the enrolment's module enrolments filed in the course's
        // folders that no invoice event names.
        void restrict();
        // "Add {a Invoice}": an invoice of the highlighted module enrolments; nothing unless the
        // selection is module enrolment rows only.
        void addInvoiceClicked(qv::Link*);

        fabrication::ReferValue folderCourse;
        Invoiced invoiced;

    private:
        ViewEnrolmentCommon* _common;
    };

    ViewEnrolment_invoices(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    InvoicesGrid invoices;
    PaymentsGrid payments;
    ModuleGrid modules;
};
// The grid of a module attribute tab: the attribute columns after the grid's own, a marker before
// a value that follows the enrolment's default, and the pop-up lists of the set links. A list
// offers the enrolment's default first (value 0); past twenty entries its last is "Other...",
// which starts the table's picker, so that no candidate is out of reach. An apply writes the
// highlighted rows on one transaction, all or none, and refreshes the page.
class ViewEnrolmentAttributeGrid : public ModuleEnrolmentsGrid {
public:
    struct Choice {
        com::String text;
        com::String detail;
        std::int32_t value = 0;
        com::Retained<com::Object> object;
        bool marked = false;
    };
    using Apply = com::Closure<int, com::Object*>;

    ViewEnrolmentAttributeGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state);
    void writeCustomItemCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
    void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
    // The legend when there is one, then the grid over the enrolment's module enrolments.
    void writeTab(fabrication::SectWriter& section, fabrication::FormWriter& form, const com::String& legend);
    // The rows of the table not archived (unless every row counts), by name, as choices.
    static std::vector<Choice> namedRows(framework::ModelOfTable* table, bool unarchivedOnly);
    // The right the "Set ... as" links are written by: editing module enrolments.
    static fabrication::Right editRight();
    // The module enrolments of the set given the value (0: the fallback, null for 0, with the flag
    // set) on one transaction, all or none: what an apply writes for its highlighted rows.
    static void writeReference(adt::Set<unsigned int>* rows, framework::ModelOfTableRefer* column,
                               framework::ModelOfTableBoolean* flag, int value, std::int32_t fallback);

protected:
    // An attribute column: a value of the item query and its is-default flag (none for a plain
    // value).
    struct Attribute {
        CustomColumn key;
        fabrication::Value* value = nullptr;
        fabrication::BooleanValue* isDefault = nullptr;
    };
    void addAttribute(Attribute& attribute, fabrication::Value& value, fabrication::BooleanValue* isDefault);
    // A set link that keeps the menu: greyed without the edit right, enabled while a module
    // enrolment row is highlighted. The caller binds its action.
    void writeSetLink(fabrication::MenuWriter& writer, const char* text);
    // The list under the link; the picker (by name, an identity holder as its object) answers
    // "Other..." (past twenty entries, or always when asked), and its answer goes to the apply.
    void showList(qv::Link* link, std::vector<Choice> choices, const Apply& apply, const char* picker,
                  bool pickerAlways = false);
    // The highlighted rows loaded into a record of the attribute and its flag, and saved: a
    // value of 0 stores the fallback (null for 0) with the flag set, any other value that value
    // with the flag clear.
    void applyReference(framework::ModelOfTableRefer* column, framework::ModelOfTableBoolean* flag, int value,
                        std::int32_t fallback);

    ViewEnrolmentPage* _page;
    ViewEnrolmentCommon* _common;

private:
    void otherChosen(int, com::Object*);
    void pickerAnswered(qv::Page*, com::Object* answer, bool&);

    std::vector<Attribute*> _attributes;
    Apply _picked;
    const char* _picker = nullptr;
};
// The codes of the concession classification for the report-to state, the enrolment's default
// first; a code's title is looked up with that state.
class ViewEnrolment_concessionTypes : public ViewEnrolmentCommonTab {
public:
    class ModuleGrid : public ViewEnrolmentAttributeGrid {
    public:
        // A code offered in the list.
        class Code : public com::Object {
        public:
            explicit Code(const com::String& text) : code(text) {}
            com::String code;
        };

        ModuleGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state);
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        void writeCustomItemCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        // The default and the state's codes, twenty entries a list: past that the last is
        // "More...", which lists the rest.
        void showCodes(qv::Link* link);
        // No object: the enrolment's default code with the flag; a Code: that code without it;
        // any other object changes nothing.
        void applyCode(int, com::Object* object);

        Attribute column;
        fabrication::ClassificationValue concessionType;
        fabrication::BooleanValue concessionTypeIsDefault;

    private:
        void showFrom(int from, com::Object*);

        std::vector<Choice> _codes;
        com::Retained<qv::Link> _link;
    };

    ViewEnrolment_concessionTypes(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    ModuleGrid grid;
};
// Files the module enrolments among the course's folders: the highlighted rows into a folder
// picked from a list ("Set {CourseFolder-} as"), or every row by the folders the course, or a
// course template, gives its module, when it gives exactly one. Each action is one transaction
// and advances the row version of every row it writes, so a page holding a moved row cannot
// save over the move.
class ViewEnrolment_folders : public ViewEnrolmentCommonTab {
public:
    class ModuleGrid : public ModuleEnrolmentsGrid {
    public:
        // The two statements: parameters the course (or template), the enrolment, the course
        // (or template) again.
        static const char* const FromCourse;
        static const char* const FromTemplate;
        static constexpr int PopupItems = 20;

        ModuleGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state);
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        // The course's folders from that one on, the one holding every highlighted row disabled;
        // past twenty entries the last is "Other...", the course's folder picker.
        qv::Elect* folderList(int from);
        // The highlighted module enrolments into the folder; nothing with a folder row among them.
        void applyFolder(int folder, com::Object*);
        // One of the statements with the course or template; the page refreshed after.
        void applyMapping(const char* statement, std::int32_t owner);

    private:
        void setFolderClicked(qv::Link* link);
        void otherFolderChosen(int, com::Object*);
        void folderPicked(qv::Page*, com::Object* answer, bool&);
        void fromCourseClicked(qv::Link*);
        void fromTemplateClicked(qv::Link*);
        void templateChosen(qv::Page*, com::Object* answer, bool&);

        ViewEnrolmentPage* _page;
        ViewEnrolmentCommon* _common;
    };

    ViewEnrolment_folders(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    ModuleGrid grid;
};
// Only the enrolment's own fundings can be set.
class ViewEnrolment_fundings : public ViewEnrolmentCommonTab {
public:
    class ModuleGrid : public ViewEnrolmentAttributeGrid {
    public:
        ModuleGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state);
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        void writeCustomItemCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void showFundings(qv::Link* link);
        // A funding of another enrolment changes nothing.
        void applyFunding(int value, com::Object*);

        Attribute column;
        FundingRefer funding;
        fabrication::BooleanValue fundingIsDefault;
    };

    ViewEnrolment_fundings(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    ModuleGrid grid;
};
class ViewEnrolment_deliveryLocations : public ViewEnrolmentCommonTab {
public:
    class ModuleGrid : public ViewEnrolmentAttributeGrid {
    public:
        ModuleGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state);
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        // The default and "Other...", the location picker.
        void showLocations(qv::Link* link);
        void applyLocation(int value, com::Object*);

        Attribute column;
        DeliveryLocationRefer deliveryLocation;
        fabrication::BooleanValue deliveryLocationIsDefault;
    };

    ViewEnrolment_deliveryLocations(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    ModuleGrid grid;
};
// Titled with the assessment methods too under the policy `trainingPlanMethod`, which also adds
// their column and set link.
class ViewEnrolment_deliveryMethods : public ViewEnrolmentCommonTab {
public:
    class ModuleGrid : public ViewEnrolmentAttributeGrid {
    public:
        ModuleGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state);
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        void showAssessmentMethods(qv::Link* link);
        void applyAssessmentMethod(int value, com::Object*);
        void showDeliveryMethods(qv::Link* link);
        void applyDeliveryMethod(int value, com::Object*);

        Attribute assessmentColumn, deliveryColumn;
        AssessmentMethodRefer assessmentMethod;
        fabrication::BooleanValue assessmentMethodIsDefault;
        DeliveryMethodRefer deliveryMethod;
        fabrication::BooleanValue deliveryMethodIsDefault;
        const bool withAssessment;
    };

    ViewEnrolment_deliveryMethods(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    ModuleGrid grid;
};
// Present only under the policy `placement`. The enrolment's work placements with their hours;
// a new placement is a commencement event, and a highlighted placement takes its hours, comment
// and completion events. A placement opens its view ("ViewPlacementPage" by name, the page's
// context as the object).
class ViewEnrolment_placements : public ViewEnrolmentCommonTab {
public:
    class PlacementQuery : public fabrication::Query {
    public:
        PlacementQuery();
        ~PlacementQuery() override;
        EmployerRefer at;
        fabrication::DateValue commencementDate;
        fabrication::DateValue completionDate;
        fabrication::NumberSum hours;
        fabrication::ReferValue enrolment;
        fabrication::Sort byCommencementDate;

    private:
        fabrication::SortBy _dateTerm, _employerTerm;
    };

    class PlacementGrid : public fabrication::SimpleGridEntry {
    public:
        PlacementGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state);
        void addRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        // The enrolment's rights, but adding a placement adds its commencement event: the add link
        // follows the right to add those.
        const fabrication::GridLinkRights& linkRights() override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
        // A follow-up event of the one highlighted placement; nothing for none or several. Each
        // asks the right to add its type of event, at the click.
        void addComment(qv::Link* = nullptr);
        void addCompletion(qv::Link* = nullptr);
        void addHours(qv::Link* = nullptr);

        PlacementQuery query;
        CustomColumn commencementColumn, completionColumn;

    private:
        void addFor(framework::ModelOfChoiceItem* type, const char* caption);

        ViewEnrolmentPage* _page;
        ViewEnrolmentCommon* _common;
        fabrication::GridLinkRights _rights;
    };

    ViewEnrolment_placements(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    PlacementGrid grid;
};
// Present only under the policy `subcontractor`.
class ViewEnrolment_subcontractors : public ViewEnrolmentCommonTab {
public:
    class ModuleGrid : public ViewEnrolmentAttributeGrid {
    public:
        ModuleGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state);
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        void showSubcontractors(qv::Link* link);
        // 0 ("No subcontractor") clears it.
        void applySubcontractor(int value, com::Object*);

        SubcontractorRefer subcontractor;
    };

    ViewEnrolment_subcontractors(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    ModuleGrid grid;
};
// The trainers, to read: no list, no apply.
class ViewEnrolment_trainers : public ViewEnrolmentCommonTab {
public:
    class ModuleGrid : public ViewEnrolmentAttributeGrid {
    public:
        ModuleGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state);
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;

        Attribute column;
        TrainerRefer trainer;
    };

    ViewEnrolment_trainers(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    ModuleGrid grid;
};
// Present only under the policy `task`; in the tab line, not under "More". The tasks still
// outstanding for the enrolment (introduced by its enrolment date, of the processes its status has
// reached, without a task-complete event of this enrolment) and the task-complete events it has.
// "Complete Task" (or opening a row) opens the task-complete event of the task.
class ViewEnrolment_tasks : public ViewEnrolmentCommonTab {
public:
    class OutstandingQuery : public fabrication::Query {
    public:
        // The task-complete rows of a task, with their event's enrolment.
        class Completions : public fabrication::SubQuery {
        public:
            explicit Completions(fabrication::ValueContainer& container);
            ~Completions() override;
            fabrication::ReferValue event;
            fabrication::ReferValue eventEnrolment;
        };

        OutstandingQuery();
        ~OutstandingQuery() override;
        fabrication::DateValue introductionDate;
        fabrication::StringValue name;
        fabrication::ChoiceValue process;
        Completions completions;
    };

    class OutstandingTaskGrid : public fabrication::SimpleGridEntry {
    public:
        OutstandingTaskGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state);
        void openRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        // The conditions for the enrolment's date and status (earlier ones cleared).
        void restrict();
        // "Complete Task": the one highlighted task's event; nothing for none or several.
        void completeClicked(qv::Link* = nullptr);

        OutstandingQuery query;

    private:
        void complete(std::int32_t task);

        ViewEnrolmentCommon* _common;
    };

    class CompletedQuery : public fabrication::Query {
    public:
        CompletedQuery();
        ~CompletedQuery() override;
        fabrication::DateValue date;
        fabrication::ReferValue enrolment;
        fabrication::ReverseValue eventTask;
        TaskRefer task;
    };

    class CompletedTaskGrid : public fabrication::SimpleGridEntry {
    public:
        CompletedTaskGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state);
        void viewRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;

        CompletedQuery query;
    };

    ViewEnrolment_tasks(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    OutstandingTaskGrid outstanding;
    CompletedTaskGrid completed;
};
