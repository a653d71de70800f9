// What each event type writes on the event view page: ViewEventDelegate is the strategy the page
// makes for the event's type (ViewEventPage.h) and calls while it builds. The virtual operations
// are the type's heading, the extra columns, cells, totals and conditions of the main module grid
// and of the unit-of-study grid, the type's part of the page (write, which every type defines)
// and its options menu; the shared writers below are what the types' write combine.
//
// The delegate of a type comes from one table, EventType item to factory, that the modules of the
// types fill as they land (registerFactory); a type with no factory of its own is shown by
// ViewEventDelegate_generic, its heading and date only. A factory makes the delegate and attaches
// it to the page, which retains it; the delegate keeps plain pointers to the page and its queries,
// because the page outlives it. GUI thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/comObject.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

namespace fabrication {
class FormWriter;
class GridWriter;
class MenuWriter;
class SectWriter;
}  // namespace fabrication
namespace framework {
class ModelOfChoiceItem;
}
namespace var {
class Identity;
}

class ViewEventModules;
class ViewEventPage;
class ViewEventQuery;
class ViewEventUnitsOfStudy;

class ViewEventDelegate : public com::Object {
public:
    using Item = framework::ModelOfChoiceItem;
    // Makes the delegate of the type for the page and attaches it.
    using Factory = void (*)(ViewEventPage& page, Item* type);

    ViewEventDelegate(ViewEventPage& page, Item* type);

    Item* type() const { return _type; }

    // ---- What a type changes ----------------------------------------------------------------
    // The type's title as a heading.
    virtual void writeTitle(fabrication::FormWriter& form);
    // "{ModuleEventType.referenced} {Module|s}".
    virtual void writeModulesHeading(fabrication::SectWriter& section);
    virtual void writeModuleColumnTitles(fabrication::GridWriter& writer) {}
    virtual void writeModuleCells(fabrication::GridWriter& writer) {}
    // After the rows of a main module grid that has rows.
    virtual void afterModuleRows(fabrication::GridWriter& writer) {}
    // The last conditions on the module query before the main grid runs it.
    virtual void prepareModuleQuery() {}
    // "{UnitOfStudy|s}".
    virtual void writeUnitsOfStudyHeading(fabrication::SectWriter& section);
    virtual void writeUnitOfStudyColumnTitles(fabrication::GridWriter& writer) {}
    virtual void writeUnitOfStudyCells(fabrication::GridWriter& writer) {}
    virtual void afterUnitOfStudyRows(fabrication::GridWriter& writer) {}
    virtual void prepareUnitOfStudyQuery() {}
    // The type's part of the page, after the enrolment rows.
    virtual void write(fabrication::SectWriter& section, fabrication::FormWriter& form) = 0;
    // The type's lines of the page's options menu.
    virtual void writeMenu(fabrication::MenuWriter& writer) {}

    // ---- The page's hold --------------------------------------------------------------------
    // This delegate becomes the page's.
    void attach();
    // When it is the page's, the page drops it (it lives on until the pool drains) and the next
    // build makes a delegate again.
    void detach();

    // ---- Shared writers ---------------------------------------------------------------------
    // "Bulk %s" with the intake group's link for a member of a bulk event, else writeTitle; then
    // the event date.
    void writeHeader(fabrication::FormWriter& form);
    // The subject and the comment with their labels.
    void writeFooter(fabrication::FormWriter& form);
    // The trainer's label, also without a trainer, and the trainer as a link.
    void writeTrainer(fabrication::FormWriter& form);
    // The completion type where the enrolment reports to Victoria or a type is stored.
    void writeCompletionType(fabrication::FormWriter& form);
    // "SRTO1" "Yes" or "No" for an enrolment reporting to Queensland while the policy has
    // administration payments on.
    void writeUserChoicePayment(fabrication::FormWriter& form);
    // The sent events that sent this one, oldest first; with sending allowed "Send again" after
    // them, or "Not sent" and "Send" without any.
    void writeSentState(fabrication::FormWriter& form, bool allowSend);
    // The same, sending allowed when the policy date (a day number, 0 unset) is set.
    void writeDocumentSentState(fabrication::FormWriter& form, std::int32_t policyDate);
    // The module sort entry, then the main module grid with a "None" row.
    void writeModuleGrid(fabrication::SectWriter& section);
    void writeScheduledGrid(fabrication::SectWriter& section);
    // The scheduled, trained, assessed and withdrawn grids, each only when it has rows.
    void writeTrainingGrids(fabrication::SectWriter& section);
    void writeWithdrawnGrid(fabrication::SectWriter& section);
    // The unit-of-study grid with a "None" row.
    void writeUnitOfStudyGrid(fabrication::SectWriter& section);

    // ---- The table of factories -------------------------------------------------------------
    // The type's factory replaces any before it; a null factory puts the type back on the
    // generic delegate. The table is the application's: it ends with it.
    static void registerFactory(Item* type, Factory factory);
    // The type's factory, the generic one when the type has none of its own.
    static Factory factoryFor(Item* type);
    static bool hasOwnFactory(Item* type);

    // The Sent rows that name an event as sent, with the sending event's date and subject.
    class SentQuery : public fabrication::Query {
    public:
        SentQuery();
        ~SentQuery() override;

        fabrication::ReferValue sent;
        fabrication::ReferValue event;
        fabrication::DateValue date;
        fabrication::StringValue subject;
        fabrication::Sort byDate;
        fabrication::SortBy byDateTerm;
    };

protected:
    ViewEventPage& page() const { return *_page; }
    var::Identity* eventIdentity() const;
    ViewEventQuery& eventQuery() const { return *_eventQuery; }
    ViewEventModules& moduleQuery() const { return *_moduleQuery; }
    ViewEventUnitsOfStudy& unitQuery() const { return *_unitQuery; }

private:
    ViewEventPage* _page;
    ViewEventQuery* _eventQuery;
    ViewEventModules* _moduleQuery;
    ViewEventUnitsOfStudy* _unitQuery;
    Item* _type;
};

// The delegate of the types without one of their own: the heading and the event date.
class ViewEventDelegate_generic : public ViewEventDelegate {
public:
    using ViewEventDelegate::ViewEventDelegate;
    static void create(ViewEventPage& page, Item* type);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
};
