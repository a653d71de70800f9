// The page that confirms the deletion of one enrolment event and deletes it with its child and
// extension rows (DeletePage supplies the frame, "Confirm Delete" and "Cancel", the in-use view
// and the one delete transaction). It shows the enrolment's lines as the event editor does, the
// event's type as the heading ("Bulk %s" for a member of a bulk event), its date, invoice number
// or placement where it has one, its subject and its module rows.
//
// What it refuses: a member of a bulk event, which is deleted only with its bulk event, and any
// event of a type whose drop right the signed-in user lacks; "Confirm Delete" is then greyed, and
// a delete asked for all the same does nothing for a bulk member and is refused without the right
// (e::AccessDenied "Delete Event"), since the page may be reached by name or drawn after the right
// went. A placement commencement takes its Placement row with it in the same
// transaction, so that a failure there (another event still refers to the placement) keeps both.
//
// The event record, the placement record, the module query and its grid are members of the page;
// the openers start it from the caller in a new process. GUI thread only.
#pragma once

#include <cstdint>

#include "entries/DeletePage.h"
#include "entries/SimpleGridEntry.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/EventAlter.h"
#include "recordclasses/alter/PlacementAlter.h"
#include "records/Query.h"
#include "records/ReferValue.h"

namespace fabrication {
class EntryStart;
}
namespace framework {
class ModelOfChoiceItem;
}

class DeleteEventPage : public fabrication::DeletePage {
public:
    // By name: the number is the event's identity.
    static constexpr const char* FactoryName = "DeleteEventPage";

    // A row's module enrolment with its module only: a module enrolment filed in no folder is
    // listed too.
    class ModuleOfRow : public fabrication::ReferValue {
    public:
        ModuleOfRow(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
        ModuleRefer module;
    };

    // The module rows of one event with their module and mark.
    class Modules : public fabrication::Query {
    public:
        Modules();
        fabrication::ReferValue event;
        MarkRefer mark;
        ModuleOfRow moduleEnrolment;
        fabrication::Sort byIdentifier;
        fabrication::Sort byName;

    private:
        fabrication::SortBy _identifierTerm, _nameTerm, _nameIdentifier;
    };

    class ModuleGrid : public fabrication::SimpleGridEntry {
    public:
        ModuleGrid(DeleteEventPage& page, Modules& query);
        // Only the sort choice.
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
    };

    static DeleteEventPage* create(var::Identity* event);
    static void open(fabrication::EntryStart& caller, var::Identity* event);
    // The same page, started through the opener's own page-starting operation.
    static void openThrough(fabrication::EntryStart& opener, var::Identity* event);

    void dealloc() override;

    // No bulk membership, and the drop right of the event's type.
    fabrication::LinkRule deleteRule() override;
    void beforeDelete(odbc::Transaction& transaction) override;
    void afterDeleteInTransaction(odbc::Transaction& transaction) override;
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    bool isBulkMember() const { return !record.bulk.isNull(); }
    // The signed-in user may drop events of the record's type.
    bool mayDrop() const;
    // The record's type item; null for none or a number the choice lacks.
    framework::ModelOfChoiceItem* eventType() const;

    EventAlter record;
    PlacementAlter placement;
    Modules modules;
    ModuleGrid moduleGrid;

private:
    DeleteEventPage();

    com::Retained<var::Identity> _kept;
    bool _placementLoaded = false;
};
