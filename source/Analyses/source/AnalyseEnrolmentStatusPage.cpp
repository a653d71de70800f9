/*
 * Counts enrolments and module enrolments by status and draws them as a grid from which a search
 * can be opened. Drawing prepares the counts when they are not ready: the two status lists are
 * read into fixed arrays, then two grouped queries add their group counts to the entries, matched
 * by item pointer. Rows come out in the lists' order, with a subtotal after each enrolment status
 * and the totals at the end. A detail row's identity packs both array positions into one number,
 * which activating the row unpacks to build the search text.
 */
#include "Analyses/AnalyseEnrolmentStatusPage.h"

#include <string>
#include <vector>

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/GridWriter.h"
#include "entries/SectWriter.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableRefer.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvPara.h"

namespace bystatus {

// Every enrolment, grouped by its status.
class EnrolmentsByStatus : public fabrication::Query {
public:
    EnrolmentsByStatus() : Query(schema::table::Enrolment), status(*this, schema::column::Enrolment_status)
    {
        // Only the status is selected, so a fetched row stands for one status and groupCount()
        // tells how many enrolments have it.
        selectValue(status);
    }
    fabrication::ChoiceValue status;
};

// Every module enrolment, grouped by its enrolment's status and its own.
class ModulesByStatus : public fabrication::Query {
public:
    class Enrolment : public fabrication::ReferValue {
    public:
        explicit Enrolment(fabrication::ValueContainer& container)
            : ReferValue(container, schema::column::ModuleEnrolment_enrolment),
              status(*this, schema::column::Enrolment_status)
        {
            // Every module enrolment read in one pass and its enrolment found by identity, where
            // MariaDB walked the enrolments and read each one's module enrolments apart.
            leftJoin = true;
        }
        fabrication::ChoiceValue status;
    };
    ModulesByStatus()
        : Query(schema::table::ModuleEnrolment), enrolment(*this), status(*this, schema::column::ModuleEnrolment_status)
    {
        // Both statuses are selected, so there is one group for each pair that occurs; a pair
        // without module enrolments is not fetched.
        selectValue(enrolment.status);
        selectValue(status);
    }
    Enrolment enrolment;
    fabrication::ChoiceValue status;
};

// The items of a status list in the list's own order.
std::vector<const framework::ModelOfChoiceItem*> itemsOf(framework::ModelOfChoice* choice)
{
    std::vector<const framework::ModelOfChoiceItem*> items;
    framework::ModelOfChoice::Items::Iterate walk(choice);
    // next() gives null after the last item, so the collected pointers are never null.
    while (framework::ModelOfChoiceItem* item = walk.next())
        items.push_back(item);
    return items;
}

void textCell(fabrication::GridWriter& writer, const com::String& text)
{
    writer.newCell();
    writer.writeText(text);
}

void rightCell(fabrication::GridWriter& writer, const com::String& text)
{
    writer.newCellAligned(qv::Para::Right);
    writer.writeText(text);
}

void countCell(fabrication::GridWriter& writer, std::int32_t count)
{
    writer.newCellAligned(qv::Para::Right);
    writer.writeFormat("%i", count);
}

}  // namespace bystatus

AnalyseEnrolmentStatusPage::AnalysisGrid::AnalysisGrid(AnalyseEnrolmentStatusPage& page)
    : GridEntry(page, com::String("{EnrolmentStatus}"), 1)
{}

int AnalyseEnrolmentStatusPage::AnalysisGrid::enrolmentIndex(const framework::ModelOfChoiceItem* item) const
{
    // Pointers are compared, not names, so the item must belong to the list that prepare() read. A
    // null item, or one not in that list, gives -1.
    for (int at = 0; at < _enrolmentCount; ++at)
        if (_enrolment[at].status == item)
            return at;
    return -1;
}

int AnalyseEnrolmentStatusPage::AnalysisGrid::moduleIndex(const framework::ModelOfChoiceItem* item) const
{
    for (int at = 0; at < _moduleCount; ++at)
        if (_module[at] == item)
            return at;
    return -1;
}

void AnalyseEnrolmentStatusPage::AnalysisGrid::prepare()
{
    // Cleared first and set again as the last step, so a throw on the way leaves the grid
    // unprepared and the next writeGrid() starts over.
    _prepared = false;
    const std::vector<const framework::ModelOfChoiceItem*> modules = bystatus::itemsOf(schema::ModuleEnrolmentStatus_);
    _moduleCount = 0;
    for (const framework::ModelOfChoiceItem* item : modules) {
        // Checked before the write: a list of exactly Capacity items fits, one more throws instead
        // of writing past the array.
        if (!(_moduleCount < Capacity))
            throw e::Assertion("moduleCount<sizeOfArray(module)", __FILE__, __LINE__);
        _module[_moduleCount++] = item;
    }
    const std::vector<const framework::ModelOfChoiceItem*> enrolments = bystatus::itemsOf(schema::EnrolmentStatus_);
    _enrolmentCount = 0;
    for (const framework::ModelOfChoiceItem* item : enrolments) {
        if (!(_enrolmentCount < Capacity))
            throw e::Assertion("enrolmentCount<sizeOfArray(enrolment)", __FILE__, __LINE__);
        // Replaces the whole entry, so counts from an earlier preparation do not stay behind for
        // count() to add to.
        _enrolment[_enrolmentCount++] = Enrolment{.status = item};
    }
    for (std::int32_t& total : _moduleTotals)
        total = 0;
    _totalModules = 0;
    _totalEnrolments = 0;
    // count() looks its items up in the arrays and adds to what it finds, so both lists must be
    // loaded and the totals zeroed before it runs.
    count();
    _prepared = true;
}

void AnalyseEnrolmentStatusPage::AnalysisGrid::count()
{
    com::AutoreleaseScope scope;
    {
        // The inner braces end the first query and its closing before the second query is
        // selected.
        bystatus::EnrolmentsByStatus enrolments;
        enrolments.select();
        fabrication::QueryClosing closing(enrolments);
        while (enrolments.fetch()) {
            const int at = enrolmentIndex(enrolments.status.item());
            // An enrolment group with an unlisted status is left out of the total as well, so the
            // total stays the sum of the entries.
            if (at < 0)
                continue;
            const std::int32_t found = enrolments.groupCount().value();
            _enrolment[at].enrolmentCount += found;
            _totalEnrolments += found;
        }
    }
    bystatus::ModulesByStatus modules;
    modules.select();
    fabrication::QueryClosing closing(modules);
    while (modules.fetch()) {
        const int at = enrolmentIndex(modules.enrolment.status.item());
        const int module = moduleIndex(modules.status.item());
        // Both statuses must be listed. The same number then goes into the detail count, the
        // subtotal, the module status total and the grand total, which keeps the four in step.
        if (at < 0 || module < 0)
            continue;
        const std::int32_t found = modules.groupCount().value();
        _enrolment[at].moduleCounts[module] += found;
        _enrolment[at].moduleTotal += found;
        _moduleTotals[module] += found;
        _totalModules += found;
    }
}

void AnalyseEnrolmentStatusPage::AnalysisGrid::writeGrid(fabrication::GridWriter& writer)
{
    if (!_prepared)
        prepare();
    using bystatus::countCell;
    using bystatus::rightCell;
    using bystatus::textCell;
    const com::String dash("-"), subTotal("Sub-Total"), total("Total:");
    writer.addHeaderRow();
    textCell(writer, com::String("{EnrolmentStatus}"));
    textCell(writer, com::String("{ModuleEnrolmentStatus}"));
    rightCell(writer, com::String("# of {Enrolment|s}"));
    rightCell(writer, com::String("# of {Module|s}"));
    for (int at = 0; at < _enrolmentCount; ++at) {
        const Enrolment& status = _enrolment[at];
        // A status without enrolments gets neither detail rows nor a subtotal.
        if (status.enrolmentCount == 0)
            continue;
        for (int module = 0; module < _moduleCount; ++module) {
            if (status.moduleCounts[module] == 0)
                continue;
            // The identity is the pair of positions in one number. With 5 module statuses,
            // enrolment status 2 and module status 3 give 2 * 5 + 3 = 13. openRow() reverses this,
            // so the two must change together.
            writer.addRowForIdentity(at * _moduleCount + module, 0);
            textCell(writer, status.status->title());
            textCell(writer, _module[module]->title());
            // Enrolments are counted by their own status only, so there is no number for a single
            // module status; the subtotal row carries it.
            rightCell(writer, dash);
            countCell(writer, status.moduleCounts[module]);
        }
        writer.addHeaderRow();
        textCell(writer, status.status->title());
        textCell(writer, subTotal);
        countCell(writer, status.enrolmentCount);
        countCell(writer, status.moduleTotal);
    }
    // These totals run over all enrolment statuses together, one row for each module status that
    // has any.
    for (int module = 0; module < _moduleCount; ++module) {
        if (_moduleTotals[module] == 0)
            continue;
        writer.addHeaderRow();
        rightCell(writer, total);
        textCell(writer, _module[module]->title());
        rightCell(writer, dash);
        countCell(writer, _moduleTotals[module]);
    }
    writer.addHeaderRow();
    rightCell(writer, total);
    textCell(writer, subTotal);
    countCell(writer, _totalEnrolments);
    countCell(writer, _totalModules);
}

bool AnalyseEnrolmentStatusPage::AnalysisGrid::chosenRow(int& identity) const
{
    if (selectedIdentityNumber(identity))
        return true;
    if (grid() == nullptr)
        return false;
    // Nothing selected: the only detail row there is.
    int rows = 0;
    // The walk goes on past the first row to learn whether there is a second. identity may
    // therefore be overwritten even when the answer is false, and a caller may use it only on
    // true.
    for (qv::Block* block = grid()->firstBlock(); block != nullptr; block = block->nextBlock())
        if (block->isRow() && ++rows == 1)
            identity = block->identity();
    return rows == 1;
}

void AnalyseEnrolmentStatusPage::AnalysisGrid::activate()
{
    int identity = 0;
    if (!chosenRow(identity))
        return;
    openRow(identity);
}

void AnalyseEnrolmentStatusPage::AnalysisGrid::openRow(int identity)
{
    try {
        // _moduleCount is the divisor below and must not be zero; a negative identity holds no
        // positions.
        if (_moduleCount <= 0 || identity < 0)
            return;
        // With 5 module statuses, 13 gives module 13 % 5 = 3 and enrolment status (13 - 3) / 5 =
        // 2, the pair that writeGrid() packed.
        const int module = identity % _moduleCount;
        const int at = (identity - module) / _moduleCount;
        if (at >= _enrolmentCount)
            return;
        // The search lists enrolments: a row opens it for those who may view them, as the home
        // page's link to this page asks.
        refuseRight(entryRight(schema::item::Entry_enrolment, fabrication::Right::View), "Search {Enrolment|s}");
        PageArguments arguments;
        // The enrolment status comes first, then a blank and the module status; both are names,
        // not the titles the grid shows.
        arguments.text = std::string(com::Atom::text(_enrolment[at].status->name())) + " " +
            com::Atom::text(_module[module]->name());
        startPage(PageFactories::makePage(SearchPage, arguments));
    } catch (const com::Exception& failure) {
        showException(failure);
    }
}

AnalyseEnrolmentStatusPage::AnalyseEnrolmentStatusPage()
    : EntryPage(com::String("Analyse Enrolment Status")), grid(*this)
{}

AnalyseEnrolmentStatusPage* AnalyseEnrolmentStatusPage::create()
{
    // prepareEntries() is called once the constructor has finished, when the grid entry exists.
    auto* page = com::autorelease(new AnalyseEnrolmentStatusPage());
    page->prepareEntries();
    return page;
}

void AnalyseEnrolmentStatusPage::dealloc() { EntryPage::dealloc(); }

void AnalyseEnrolmentStatusPage::writeBody(fabrication::SectWriter& writer) { writer.writeGrid(grid, 0); }
