// The read-only page of one event of an enrolment (ViewEventPage): the enrolment's report-to,
// student, course and enrolment date, then whatever the view delegate of the event's type writes
// (ViewEventDelegate.h): the heading and date, the type's own rows, the grids of the event's module
// and unit-of-study lines, the subject and comment.
//
// Every build loads the event afresh with one select (ViewEventQuery, which joins the one row of
// each table that can belong to an event), takes the bulk event, enrolment, student and type from
// it, and makes a delegate for the type on the first build. The delegate is kept across builds; it
// may detach itself, and the next build then makes one for the event's current type. A kept
// delegate of another type than the loaded event's is our fault (e::Assertion).
//
// The page writes the module and unit-of-study grids itself, for the delegates to call: a main
// grid of referenced modules with the delegate's columns, four fixed grids by module event type,
// and the unit-of-study grid. Module rows are grouped by the course folder of their module
// enrolment and ordered by code or by name ("Sort by"); a folder-less row sorts before foldered
// ones on every server.
//
// The pages it opens (edit and delete of the event, the bulk event pages, document printing, the
// send page, view pages of the enrolment's rows) are found by name through PageFactories.
//
// The page retains its delegate, its context and its identity; queries and grid entries are
// members. GUI thread only.
#pragma once

#include <cstdint>

#include "Application/Permissions.h"
#include "ViewPage/ViewPage.h"
#include "entries/GridEntry.h"
#include "recordclasses/References.h"
#include "records/AggregateValues.h"
#include "records/ChoiceValues.h"
#include "records/IdentifierValue.h"
#include "records/LongValues.h"
#include "records/Query.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/SequenceValue.h"
#include "records/StringValue.h"
#include "toolkit/qvOptionValue.h"

namespace fabrication {
class EntryStart;
class GridWriter;
class PageContext;
}  // namespace fabrication
namespace framework {
class ModelOfChoiceItem;
}
namespace var {
class Identity;
}

class ViewEventDelegate;
class ViewEventPage;

// The event with everything its delegates show: the columns of Event, and for each table that
// refers to an event with at most one row (a certificate, a letter, the sent row...) that row.
class ViewEventQuery : public ViewPage::ModifiedByQuery {
public:
    ViewEventQuery();
    ~ViewEventQuery() override;

    fabrication::ReverseValue academicTranscript;
    fabrication::IdentifierValue academicTranscriptNumber;
    fabrication::ReverseValue administrationPayment;
    ArchiveBoxRefer archiveBox;
    TrainerRefer assignTrainer;
    fabrication::ReverseValue statementOfAttendance;
    fabrication::IdentifierValue statementOfAttendanceNumber;
    fabrication::ReferValue bulk;
    IntakeGroupRefer bulkIntakeGroup;
    CancellationReasonRefer cancellationReason;
    fabrication::ReverseValue certificate;
    fabrication::IdentifierValue certificateNumber;
    fabrication::MemoValue comment;
    fabrication::ChoiceValue completionType;
    fabrication::DateValue date;
    EnrolmentRefer enrolment;
    fabrication::ReverseValue letter;
    LetterTypeRefer letterType;
    fabrication::DateValue letterTypeNotSentSince;
    fabrication::ReverseValue statementOfParticipation;
    fabrication::IdentifierValue statementOfParticipationNumber;
    PlacementRefer placement;
    fabrication::ReverseValue placementHours;
    fabrication::NumberValue placementHoursHours;
    fabrication::DateValue proposedCommencementDate;
    fabrication::DateValue proposedCompletionDate;
    fabrication::ReverseValue refresherLetter;
    fabrication::ReferValue refresherLetterPrimary;
    fabrication::ReferValue refresherLetterPrimaryEvent;
    // The Sent rows that name this event as the one sent.
    fabrication::CountValue sentCount;
    // This event's own Sent row (when it is a sent event) and the event it sent.
    fabrication::ReverseValue sent;
    fabrication::ReferValue sentEvent;
    fabrication::DateValue sentEventDate;
    fabrication::ChoiceValue sentEventType;
    fabrication::StringValue sentEventSubject;
    fabrication::StringValue subject;
    fabrication::ReverseValue statementOfAttainment;
    fabrication::BooleanValue statementOfAttainmentIsInterim;
    fabrication::IdentifierValue statementOfAttainmentNumber;
    fabrication::ReverseValue eventTask;
    TaskRefer eventTaskTask;
    TrainerRefer trainer;
    fabrication::ChoiceValue type;
};

// One term of a sort whose null values come first on every server (PostgreSQL puts them last).
class SortByNullsFirst : public fabrication::SortBy {
public:
    using SortBy::SortBy;
    void write(fabrication::SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, bool& first) override;
};

// A module enrolment's course folder, left-joined: a module enrolment without folder holds 0,
// which no row has, and an inner join would drop its line.
class ViewEventFolderRefer : public CourseFolderRefer {
public:
    using CourseFolderRefer::CourseFolderRefer;
    bool isExtension() const override { return true; }
};

// The module enrolment of a module line with its folder, module, module date and hours.
class ViewEventModuleEnrolmentRefer : public fabrication::ReferValue {
public:
    ViewEventModuleEnrolmentRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    ~ViewEventModuleEnrolmentRefer() override;

    ViewEventFolderRefer folder;
    ModuleRefer module;
    fabrication::DateValue moduleDate;
    fabrication::NumberValue scheduledHours;
};

// The event's module lines with their module enrolment, module and course folder; sorted by
// module event type, folder (folder-less first) and then code, or name and code.
class ViewEventModules : public fabrication::Query {
public:
    ViewEventModules();
    ~ViewEventModules() override;

    fabrication::NumberValue attendedHours;
    fabrication::ReferValue event;
    MarkRefer mark;
    ViewEventModuleEnrolmentRefer moduleEnrolment;
    fabrication::SequenceValue folderSequence;
    fabrication::NumberValue proposedEndCount;
    fabrication::DateValue proposedEndDate;
    fabrication::ChoiceValue proposedEndType;
    fabrication::DateValue proposedStartDate;
    fabrication::ChoiceValue type;

    fabrication::Sort byIdentifier;
    fabrication::SortBy byIdentifierType;
    SortByNullsFirst byIdentifierFolder;
    fabrication::SortBy byIdentifierCode;
    fabrication::Sort byName;
    fabrication::SortBy byNameType;
    SortByNullsFirst byNameFolder;
    fabrication::SortBy byNameName;
    fabrication::SortBy byNameCode;
};

// The event's unit-of-study lines, by unit code or by name and code.
class ViewEventUnitsOfStudy : public fabrication::Query {
public:
    ViewEventUnitsOfStudy();
    ~ViewEventUnitsOfStudy() override;

    fabrication::DateValue censusDate;
    fabrication::ReferValue event;
    fabrication::ChoiceValue mark;
    fabrication::DateValue proposedEndDate;
    fabrication::DateValue proposedStartDate;
    UnitOfStudyEnrolmentRefer unitOfStudyEnrolment;

    fabrication::Sort byIdentifier;
    fabrication::SortBy byIdentifierCode;
    fabrication::Sort byName;
    fabrication::SortBy byNameName;
    fabrication::SortBy byNameCode;
};

class ViewEventPage : public ViewPage {
public:
    fabrication::Right pageRight() override;
    using Item = framework::ModelOfChoiceItem;

    // A grid that the page's module grid writers fill; it writes nothing itself.
    class ModuleGrid : public fabrication::GridEntry {
    public:
        explicit ModuleGrid(ViewEventPage& page);
        void writeGrid(fabrication::GridWriter&) override {}
    };

    // The "Sort by" choice of the module grids: written into the section before them, it makes
    // one item per sort of the module query on its first writing and writes no rows.
    class ModuleSort : public fabrication::GridEntry {
    public:
        ModuleSort(ViewEventPage& page, ViewEventModules& query);
        void writeGrid(fabrication::GridWriter& writer) override;
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        void sortChanged(qv::OptionMenu* menu);

        qv::OptionValue option;

    private:
        ViewEventPage& _page;
        ViewEventModules* _query;
    };

    // The unit-of-study grid, filled by writeUnitsOfStudy, with its own "Sort by".
    class UnitOfStudyGrid : public fabrication::GridEntry {
    public:
        UnitOfStudyGrid(ViewEventPage& page, ViewEventUnitsOfStudy& query);
        void writeGrid(fabrication::GridWriter&) override {}
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        void sortChanged(qv::OptionMenu* menu);
        // One item per sort of the query, when there are none yet.
        void fillItems();

        qv::OptionValue option;

    private:
        ViewEventPage& _page;
        ViewEventUnitsOfStudy* _query;
    };

    // A new page for the event (retained) with the context (retained; null for none),
    // autoreleased.
    static ViewEventPage* create(var::Identity* event, fabrication::PageContext* context);
    // The page started in a new process through the opener: the view action of the event grids.
    static void open(fabrication::EntryStart& opener, var::Identity* event, fabrication::PageContext* context);

    void dealloc() override;
    // The title of the event's type, once a build has loaded it.
    void detail(com::String& out) override;
    void writeBody(fabrication::SectWriter& section) override;
    // Nothing with a context; else edit and delete of the event or of its bulk event, the
    // document print of the six document types, and the report prints of the event, its
    // enrolment and its student.
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void writeOptionsMenu(fabrication::MenuWriter& writer) override;

    // ---- Module and unit-of-study grids, for the delegates --------------------------------
    // With the None flag an empty grid shows its heading and one "None" row; without it an
    // empty grid writes nothing at all.
    void writeReferencedModules(fabrication::SectWriter& section, ModuleGrid& grid, bool none);
    void writeScheduledModules(fabrication::SectWriter& section, bool none);
    void writeTrainedModules(fabrication::SectWriter& section, bool none);
    void writeAssessedModules(fabrication::SectWriter& section, bool none);
    void writeWithdrawnModules(fabrication::SectWriter& section, bool none);
    void writeUnitsOfStudy(fabrication::SectWriter& section, bool none);
    // The query run with the chosen sort (the first until one is chosen); a chosen index past
    // the sorts fails "index==0".
    void selectModules();
    void selectUnitsOfStudy();

    // ---- Link actions ---------------------------------------------------------------------
    void editEvent(qv::Link* link);
    void deleteEvent(qv::Link* link);
    void viewBulkEvent(qv::Link* link);
    void editBulkEvent(qv::Link* link);
    void deleteBulkEvent(qv::Link* link);
    void printDocument(qv::Link* link);
    // A new sent event on the enrolment for this one.
    void sendEvent(qv::Link* link);
    // The view page of the event whose identity the link carries.
    void viewSentEvent(qv::Link* link);
    // The view page of a row of the enrolment: the link carries the page's name and identity, and
    // the entry whose view right it asks at the click (refused as a grid's link is).
    void viewReferred(qv::Link* link);
    // The value written as a link that opens the named view page of its row, greyed without the
    // right to view the entry's rows; `caption` names the link in a refusal.
    void writeReferLink(fabrication::FormWriter& form, fabrication::ReferValue& value, const char* pageName,
                        std::int32_t row, framework::ModelOfChoiceItem* entry, const char* caption);

    // ---- State, for the delegates ---------------------------------------------------------
    // Made the page's delegate; the one held before is released.
    void setDelegate(ViewEventDelegate* delegate);
    // Dropped when it is the page's (autoreleased, so that a caller inside it lives on).
    void dropDelegate(ViewEventDelegate* delegate);
    ViewEventDelegate* delegate() const { return _delegate.get(); }
    var::Identity* eventIdentity() const { return _event.get(); }
    std::int32_t bulkIdentity() const { return _bulk; }
    std::int32_t enrolmentIdentity() const { return _enrolment; }
    std::int32_t studentIdentity() const { return _student; }
    Item* eventType() const { return _type; }
    ViewEventQuery& eventQuery() { return _query; }
    ViewEventModules& moduleQuery() { return _modules; }
    ViewEventUnitsOfStudy& unitQuery() { return _units; }
    ModuleSort& moduleSort() { return _moduleSort; }
    ModuleGrid& mainGrid() { return _mainGrid; }
    ModuleGrid& scheduledGrid() { return _scheduledGrid; }
    ModuleGrid& trainedGrid() { return _trainedGrid; }
    ModuleGrid& assessedGrid() { return _assessedGrid; }
    ModuleGrid& withdrawnGrid() { return _withdrawnGrid; }
    UnitOfStudyGrid& unitGrid() { return _unitGrid; }
    // The signed-in user's rights on the event's type, for the delegates' menus.
    const PermissionEntry& eventRights() const { return rights(); }
    // The right on events of the page's type a link is written by.
    fabrication::Right typeRight(fabrication::Right::Access access) const;

private:
    ViewEventPage(var::Identity* event, fabrication::PageContext* context);
    void chooseDelegate();
    // The rows of one module event type into the grid: the heading by `heading`, the header
    // cells by `titles` and each row's cells after code and name by `cells`.
    template <class Heading, class Titles, class Cells>
    void writeModules(fabrication::SectWriter& section, ModuleGrid& grid, Item* moduleType, bool none, bool noWrapName,
                      Heading heading, Titles titles, Cells cells);
    void writeEndCell(fabrication::GridWriter& writer, bool trained);
    void startNamed(const char* name, std::int32_t number, bool asChild);
    const PermissionEntry& rights() const;

    com::Retained<var::Identity> _event;
    com::Retained<ViewEventDelegate> _delegate;
    std::int32_t _bulk = 0;
    std::int32_t _enrolment = 0;
    std::int32_t _student = 0;
    Item* _type = nullptr;
    ViewEventQuery _query;
    ViewEventModules _modules;
    ViewEventUnitsOfStudy _units;
    ModuleSort _moduleSort;
    ModuleGrid _mainGrid;
    ModuleGrid _scheduledGrid;
    ModuleGrid _trainedGrid;
    ModuleGrid _assessedGrid;
    ModuleGrid _withdrawnGrid;
    UnitOfStudyGrid _unitGrid;
};
