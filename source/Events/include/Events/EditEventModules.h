// The module and unit-of-study rows of the event editor and the grids in which the kinds show
// them (EditEventDelegate.h). A kind that records modules holds one row list (an EntryRecords
// entry of the page over the event's Module children, of Module rows or a subclass) and one
// ModuleGrid per module event type it shows; a kind that records units of study holds a row list
// over the UnitOfStudy children and a UnitOfStudyGrid, which lists the units with the module rows
// grouped under them. The grids are abstract: a kind's grid names its headers and cells.
//
// The module grid files its rows under the folders of the enrolment's course, in the folders'
// sequence, and ends with a group headed "Not in a {CourseFolder}" for the rows whose module
// enrolment no folder of the course holds (every row of a course without folders), so that each
// row the menus and checks count is also shown and can be selected. It orders the rows within a
// folder by the delegate's sort mode, offers Add, Bulk Entry, Move To, Delete, Un-delete, Sort by
// and, in date order, Sort again. Deleting only clears a child's present flag: the row stays,
// greyed, until the event is saved, which deletes the child. Delete and Un-delete write the
// affected rows again in place, and a bulk apply holds the page's refreshes back so that one
// refresh follows all rows.
//
// Ownership: the event record owns the children; the row lists hold the rows (counted); a module
// row retains the unit row it is grouped under (unit rows never refer to module rows). The grids
// keep plain references to their delegate, row lists and folder slot, which the kind owns and
// which live as long as the grids. Rows of a grid are keyed by their row object, so selections
// survive a rebuild. GUI thread only.
#pragma once

#include <vector>

#include "Events/EditEventDelegate.h"
#include "core/comException.h"
#include "entries/EntryRecord.h"
#include "entries/GridEntry.h"
#include "recordclasses/alter/EventAlter.h"
#include "toolkit/qvOptionValue.h"

namespace fabrication {
class GridWriter;
class MenuWriter;
class SectWriter;
}  // namespace fabrication
namespace qv {
class Block;
class Elect;
class Lightbox;
class Page;
}  // namespace qv

class EditEventBulk;
class EditEventPage;

// One unit-of-study child of the event.
class EditEventDelegate::UnitOfStudy : public fabrication::EntryRecord<EditEventPage> {
public:
    // An item here is a choice item of the schema, not the row list's item base.
    using Item = framework::ModelOfChoiceItem;

    UnitOfStudy(EditEventPage& page, EventAlter::UnitOfStudy& record);

    EventAlter::UnitOfStudy& child() const { return _child; }
    bool present() const;

    // After the grid's Add or addUnitOfStudyRow made and prepared the row of a new child.
    virtual void added() {}
    // The row's own cells, for the grids that show them.
    virtual void writeCells(fabrication::GridWriter& writer, bool present) {}

private:
    EventAlter::UnitOfStudy& _child;
};

// One module child of the event, with the empty hooks that the kinds' grids fill: each grid kind
// calls its own pair, one to apply bulk values to the row and one to write the row's own cells.
class EditEventDelegate::Module : public fabrication::EntryRecord<EditEventPage> {
public:
    // An item here is a choice item of the schema, not the row list's item base.
    using Item = framework::ModelOfChoiceItem;

    Module(EditEventPage& page, EventAlter::Module& record);

    EventAlter::Module& child() const { return _child; }
    bool present() const;
    // The unit row the module is grouped under; none for a module in no unit.
    UnitOfStudy* unitOfStudy() const { return _unitOfStudy.get(); }
    void setUnitOfStudy(UnitOfStudy* unit) { _unitOfStudy = unit; }

    virtual void applyBulkAssessed(EditEventBulk& bulk) {}
    virtual void applyBulkFee(EditEventBulk& bulk) {}
    virtual void applyBulkScheduled(EditEventBulk& bulk) {}
    virtual void applyBulkTrained(EditEventBulk& bulk) {}
    virtual void applyBulkWithdrawn(EditEventBulk& bulk) {}
    // After the row was added to a grid or moved into one.
    virtual void typeAssigned(Item* type) {}
    virtual void writeCellsAssessed(fabrication::GridWriter& writer, bool present) {}
    virtual void writeCellsCreditTransfer(fabrication::GridWriter& writer, bool present) {}
    virtual void writeCellsFee(fabrication::GridWriter& writer, bool present) {}
    virtual void writeCellsReferenced(fabrication::GridWriter& writer, bool present) {}
    virtual void writeCellsRecognition(fabrication::GridWriter& writer, bool present) {}
    virtual void writeCellsScheduled(fabrication::GridWriter& writer, bool present) {}
    virtual void writeCellsTrained(fabrication::GridWriter& writer, bool present) {}
    virtual void writeCellsWithdrawn(fabrication::GridWriter& writer, bool present) {}

private:
    EventAlter::Module& _child;
    com::Retained<UnitOfStudy> _unitOfStudy;
};

namespace editeventmodules {

// The orders of the grids (EditEventDelegate::SortMode); each ends with the enrolment's identity,
// so that it is total. Any other mode is e::ShouldNotGetHere.
bool moduleBefore(int sortMode, const EventAlter::Module& one, const EventAlter::Module& other);
bool unitBefore(int sortMode, const EventAlter::UnitOfStudy& one, const EventAlter::UnitOfStudy& other);

// The rows of a list, in list order; e::Assertion with the text given for an entry of another
// class.
template <class Row>
std::vector<Row*> rowsOf(const fabrication::EntryRecords_& list, const char* assertion)
{
    std::vector<Row*> rows;
    fabrication::EntryRecords_::Rows::Iterate walk(&list);
    while (fabrication::EntryRecord_* each = walk.next()) {
        Row* row = dynamic_cast<Row*>(each);
        if (row == nullptr)
            throw e::Assertion(assertion, __FILE__, __LINE__);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace editeventmodules

// The grid of the module rows of one module event type.
class EditEventDelegate::ModuleGrid : public fabrication::GridEntry {
public:
    // An item here is a choice item of the schema, not the row list's item base.
    using Item = framework::ModelOfChoiceItem;

    // Registers with the delegate's page; the title is "{ModuleEventType.<type>}".
    ModuleGrid(EditEventDelegate& delegate, com::Retained<Folder::List>& folders, fabrication::EntryRecords_& modules,
               Item* type);

    void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
    void writeGrid(fabrication::GridWriter& writer) override;

    virtual bool offersBulkEntry() { return false; }
    // e::ShouldNotGetHere unless the grid offers bulk entry.
    virtual EditEventBulk* makeBulkLightbox();
    virtual void applyBulk(Module& row, EditEventBulk& bulk);
    virtual void afterBulk(EditEventBulk& bulk) {}
    virtual void rowAdded(EventAlter::Module& record) {}
    // The row's record has this grid's type.
    virtual bool acceptsRow(Module& row);
    // After Add, Delete and Un-delete.
    virtual void rowsChanged() {}
    // The "Move To" choices: one writeMoveChoice per module event type the kind moves rows to.
    virtual void writeMoveChoices(qv::Elect& elect) {}
    // The record takes the type, then the row's typeAssigned.
    virtual void moveRow(Module& row, Item* type);
    virtual void writeHeaders(fabrication::GridWriter& writer) = 0;
    virtual void writeCells(fabrication::GridWriter& writer, Module& row, bool present) = 0;
    virtual void writeFooter(fabrication::GridWriter& writer) {}
    virtual bool hasFooter() { return false; }
    // The rows are ordered again only when the grid is rebuilt: after editing dates the user
    // asks for it.
    virtual void sortAgain();
    virtual void sortChanged();

    // "%s {Module|s}" with the title, then the grid.
    void writeSection(fabrication::SectWriter& writer);
    // Without always and with no row of the grid's type, only the line "Add %s {Module|s}", whose
    // click runs Add; otherwise the section.
    void writeSectionOrAddLink(fabrication::SectWriter& writer, bool always);
    bool isEmpty();
    std::vector<Module*> sortedRows();
    // The identifier and the name (greyed for a deleted row), then the kind's cells.
    void writeRow(fabrication::GridWriter& writer, Module& row);
    // A choice "{<choice>.<item>}" of the item, disabled when it is the current one.
    void writeMoveChoice(qv::Elect& elect, Item* item, Item* current);
    // The rows become the selection; the grid is built again on the page.
    void selectRows(const std::vector<Module*>& rows);
    // The title "{<choice>.<item>}" of another choice's item, for a kind that files its rows by
    // a choice of its own.
    void retitle(Item* item);

    // ---- The actions -------------------------------------------------------------------------
    // The picker of the enrolment's module enrolments in a new process.
    void add();
    // The answer of the picker: each module enrolment joins this grid (an existing child is
    // moved here, a new one made) and the rows become the selection.
    void modulesChosen(const adt::Set<unsigned int>& chosen);
    void deleteSelected() { markSelected(false); }
    void undeleteSelected() { markSelected(true); }
    void bulkEntry();
    // The lightbox's values to every selected row included in the event, with one refresh.
    void applyBulkEntry(EditEventBulk& bulk);
    void moveTo(Item* type);

    // The highlighted rows of the grid as it was last written, in grid order.
    std::vector<Module*> selectedRows() const;
    const com::String& title() const { return _title; }
    Item* type() const { return _type; }
    EditEventDelegate& delegate() const { return _delegate; }
    EditEventPage& page() const;

private:
    void markSelected(bool present);
    // The row's block of the written grid written again; false when it has none.
    bool rewriteRow(Module& row);
    void addClicked(qv::Link*) { add(); }
    void addLine(qv::Link*) { add(); }
    void bulkClicked(qv::Link*) { bulkEntry(); }
    void moveClicked(qv::Link* link);
    void deleteClicked(qv::Link*) { deleteSelected(); }
    void undeleteClicked(qv::Link*) { undeleteSelected(); }
    void sortAgainClicked(qv::Link*) { sortAgain(); }
    void sortMenuChanged(qv::OptionMenu*) { sortChanged(); }
    void chosenReturned(qv::Page* page, com::Object* answer, bool& accepted);
    void bulkClosed(qv::Lightbox* lightbox, com::Object* answer, bool& accepted);
    void moveChosen(int number, com::Object* object);

    EditEventDelegate& _delegate;
    com::Retained<Folder::List>& _folders;
    fabrication::EntryRecords_& _modules;
    Item* _type;
    com::String _title;
    qv::OptionValue _sortOption;
    bool _sortFilled = false;
};

// The units of study of the event with the module rows grouped under them.
class EditEventDelegate::UnitOfStudyGrid : public fabrication::GridEntry {
public:
    // An item here is a choice item of the schema, not the row list's item base.
    using Item = framework::ModelOfChoiceItem;

    UnitOfStudyGrid(EditEventDelegate& delegate, fabrication::EntryRecords_& unitsOfStudy,
                    fabrication::EntryRecords_& modules);

    void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
    void writeGrid(fabrication::GridWriter& writer) override;

    virtual void rowsChanged() {}
    virtual void writeHeaders(fabrication::GridWriter& writer) = 0;
    virtual void writeModuleCells(fabrication::GridWriter& writer, Module& row, bool inUnit, bool present) = 0;
    // False: with no unit row the grid says only "No {UnitOfStudy|s}.".
    virtual bool listsModulesWithoutUnits() { return false; }
    virtual void writeFooter(fabrication::GridWriter& writer) {}
    virtual bool hasFooter() { return false; }
    virtual void writeUnitCells(fabrication::GridWriter& writer, UnitOfStudy& row, bool present) = 0;

    // "{UnitOfStudy|s}", then the grid.
    void writeSection(fabrication::SectWriter& writer);
    std::vector<UnitOfStudy*> sortedUnits();
    // The module rows (of every module event type) grouped under the unit, or under none.
    std::vector<Module*> sortedModules(UnitOfStudy* unit);
    void writeUnitRow(fabrication::GridWriter& writer, UnitOfStudy& row);
    void writeModuleRow(fabrication::GridWriter& writer, Module& row, bool inUnit);

    // ---- The actions -------------------------------------------------------------------------
    void add();
    void unitsChosen(const adt::Set<unsigned int>& chosen);
    void deleteSelected() { markSelected(false); }
    void undeleteSelected() { markSelected(true); }
    // The choice list of "Move To {UnitOfStudy}"; null without a unit row.
    qv::Elect* makeMoveChoices();
    // Every selected module row to the unit (none for "Not in a {UnitOfStudy}").
    void moveSelectedTo(UnitOfStudy* unit);
    // The unit and module rows become the selection; the grid is built again on the page.
    void selectRows(const std::vector<com::Object*>& rows);

    void selectedRows(std::vector<UnitOfStudy*>& units, std::vector<Module*>& modules) const;
    EditEventPage& page() const;

private:
    void markSelected(bool present);
    void addClicked(qv::Link*) { add(); }
    void moveClicked(qv::Link* link);
    void deleteClicked(qv::Link*) { deleteSelected(); }
    void undeleteClicked(qv::Link*) { undeleteSelected(); }
    void chosenReturned(qv::Page* page, com::Object* answer, bool& accepted);
    void moveChosen(int number, com::Object* object);

    EditEventDelegate& _delegate;
    fabrication::EntryRecords_& _unitsOfStudy;
    fabrication::EntryRecords_& _modules;
};
