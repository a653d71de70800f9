/*
 * Shows the groups of a collection (funding contracts, outcomes or RAPT funding contracts) as a
 * paged grid, with a row per group holding its keys and its count. The template draws the grid,
 * pager and menu and asks the concrete page for the headings, the keys and the page that a group
 * opens. State passes between builds in three fields: goToPage sets _pageIndex and refreshes,
 * didRevokeFore stores the selected group in _remembered, and makeDocument reads both and replaces
 * _grid.
 */
#include "AvetmissBrowse/AvetmissSummaryPages.h"

#include "Avetmiss/AvetmissPageWriting.h"
#include "AvetmissBrowse/AvetmissActivityPages.h"
#include "AvetmissBrowse/AvetmissRAPTPages.h"
#include "core/comException.h"
#include "entries/LinkRule.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvProcess.h"
#include "toolkit/qvWrite.h"

using avetmisspages::Bold;
using avetmisspages::newCellIn;

template <class Group>
AvetmissGroupsPage<Group>::AvetmissGroupsPage(const char* title, AvetmissCollection* collection)
    : qv::Page(com::String(title)), _collection(collection)
{}

// The create functions call this before they allocate, so a null collection throws an assertion
// named "collection" and no page is made.
template <class Group>
void AvetmissGroupsPage<Group>::checkCollection(const AvetmissCollection* collection)
{
    if (collection == nullptr)
        throw e::Assertion("collection", __FILE__, __LINE__);
}

template <class Group>
void AvetmissGroupsPage<Group>::dealloc()
{
    _collection.clear();
    _grid.clear();
    _remembered = nullptr;
    qv::Page::dealloc();
}

template <class Group>
void AvetmissGroupsPage<Group>::writePager(qv::Write* writer, qv::Lay* layout, int total, int columns)
{
    if (total < RowsPerPage)
        return;
    writer->close();
    layout->addBlock(_grid, qv::Block::Band);
    newCellIn(writer, layout, 0, columns);
    // The division rounds up: with 100 rows to a page, 250 groups give 349 / 100 = 3 pages.
    avetmisspages::writePageNumbers(
        writer, (total + RowsPerPage - 1) / RowsPerPage, _pageIndex,
        [this](qv::Link* link) { link->action().bind(this, &AvetmissGroupsPage::goToPage); });
}

template <class Group>
qv::Document* AvetmissGroupsPage<Group>::makeDocument(qv::Glyph*& focus)
{
    // Each build makes a new grid, so the old one is dropped first and the activation is bound
    // again below.
    _grid.clear();
    qv::Document* document = qv::Page::makeDocument(focus);
    qv::Write* writer = qv::Write::create();
    qv::Lay* layout = qv::Lay::create();
    _grid = avetmisspages::newGrid(writer, document, 3);
    _grid->activation().bind(this, &AvetmissGroupsPage::rowActivated);

    const std::vector<const char*> heads = headings();
    const int columns = int(heads.size());
    const int total = groupCount();
    writePager(writer, layout, total, columns);
    writer->close();
    layout->addBlock(_grid, qv::Block::Band);
    for (size_t i = 0; i < heads.size(); ++i) {
        newCellIn(writer, layout, i + 1 == heads.size() ? 2 : 0);
        layout->setCellWidth(30);
        writer->boldFont(Bold);
        writer->text(heads[i]);
    }
    writer->plainFont(Bold);

    // _pageIndex counts from 0: with 100 rows to a page, index 2 walks past 200 groups before the
    // first row is written.
    int skip = _pageIndex * RowsPerPage;
    int written = 0;
    typename com::Contains<AvetmissCollection, Group>::Iterate walk(_collection);
    while (Group* group = walk.next()) {
        if (skip > 0) {
            --skip;
            continue;
        }
        writer->close();
        // The group travels with its row as the parameter object; the selection, the menu and the
        // activation find it again through that.
        layout->addBlockWithParameterObject(_grid, qv::Block::Row, group, 0);
        if (group == _remembered)
            layout->selectBlock(true);
        for (const com::String* key : keys(*group)) {
            newCellIn(writer, layout);
            writer->plainFont(Bold);
            writer->textString(*key);
        }
        newCellIn(writer, layout, 2);
        writer->plainFont(Bold);
        writer->format("%d", activities(*group));
        // Stopping early does not disturb the lower pager, which works from total and not from the
        // rows written.
        if (++written >= RowsPerPage)
            break;
    }
    writePager(writer, layout, total, columns);
    writer->close();
    return document;
}

template <class Group>
qv::Menu* AvetmissGroupsPage<Group>::makeGridMenu(qv::Grid* shown, bool hasFocus)
{
    // Only the grid of the latest build gets a menu.
    if (shown == nullptr || shown != _grid.get())
        return nullptr;
    qv::Menu* menu = qv::Menu::create(0);
    qv::Write* writer = qv::Write::create();
    writer->newPara(menu, false);
    writer->setSpacingBefore(10);
    writer->boldFont(Bold);
    // A group of the collection, which the page's opener asked the right to see.
    qv::Link* link = fabrication::openLink(*writer, fabrication::noRight(), com::String(viewCaption()));
    writer->text(viewCaption());
    writer->endLink();
    // Without the grid's focus the link stays in the menu, disabled and with the reason, so that
    // the menu keeps its shape.
    if (!hasFocus)
        fabrication::disableFor(*link, viewCaption(), com::String(fabrication::aRowHighlighted(false).unmet));
    link->action().bind(this, &AvetmissGroupsPage::viewClicked);
    writer->close();
    return menu;
}

template <class Group>
void AvetmissGroupsPage<Group>::didRevokeFore()
{
    if (!_grid)
        return;
    com::Object* object = nullptr;
    // With no row selected the memory is emptied; with no grid at all the return above leaves it
    // as it was.
    _remembered = _grid->findSelectedParameterObject(object) ? dynamic_cast<Group*>(object) : nullptr;
}

template <class Group>
void AvetmissGroupsPage<Group>::goToPage(qv::Link* link)
{
    const int number = fabrication::linkNumber(link);
    if (number <= 0)
        return;
    // Links count from 1 and the index from 0, so the link 3 gives index 2.
    _pageIndex = number - 1;
    refresh();
}

template <class Group>
void AvetmissGroupsPage<Group>::viewActivities()
{
    com::Object* object = nullptr;
    if (!_grid || !_grid->findSelectedParameterObject(object))
        return;
    auto* group = dynamic_cast<Group*>(object);
    // The cast gives null for an object of another type, hence the check before activitiesOf gets
    // the group.
    com::Object::assertValid(group, "record", __FILE__, __LINE__);
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(activitiesOf(group));
    startProcess(process);
}

// The template's members are defined in this source file, so other files can link only to the
// group types instantiated here. A page over a further type needs its own line.
template class AvetmissGroupsPage<AvetmissFunding>;
template class AvetmissGroupsPage<AvetmissOutcome>;
template class AvetmissGroupsPage<AvetmissRAPTFunding>;

// ---- Funding contracts -------------------------------------------------------------------------

AvetmissViewFundingsPage::AvetmissViewFundingsPage(AvetmissCollection* collection)
    : AvetmissGroupsPage("Funding contracts", collection)
{}

AvetmissViewFundingsPage* AvetmissViewFundingsPage::create(AvetmissCollection* collection)
{
    checkCollection(collection);
    return com::autorelease(new AvetmissViewFundingsPage(collection));
}

std::vector<const char*> AvetmissViewFundingsPage::headings() const
{
    // The names follow the order of keys(), and the last one heads the count that makeDocument
    // adds itself. There must be one heading more than there are keys.
    return {"Funding", "Purchasing Contract", "Purchasing Schedule", "Training Activities"};
}

std::vector<const com::String*> AvetmissViewFundingsPage::keys(const AvetmissFunding& group) const
{
    // These point into the group itself, so they hold only while the group lives and its fields
    // stay in place.
    return {&group.fundingState, &group.purchasingContract, &group.purchasingSchedule};
}

qv::Page* AvetmissViewFundingsPage::activitiesOf(AvetmissFunding* group)
{
    return AvetmissViewActivitiesPage::createForFunding(group, AvetmissCollection::NoMark);
}

// ---- Outcomes ----------------------------------------------------------------------------------

AvetmissViewOutcomesPage::AvetmissViewOutcomesPage(AvetmissCollection* collection)
    : AvetmissGroupsPage("Outcomes", collection)
{}

AvetmissViewOutcomesPage* AvetmissViewOutcomesPage::create(AvetmissCollection* collection)
{
    checkCollection(collection);
    return com::autorelease(new AvetmissViewOutcomesPage(collection));
}

std::vector<const char*> AvetmissViewOutcomesPage::headings() const
{
    return {"Outcome National", "Outcome", "Training Activities"};
}

std::vector<const com::String*> AvetmissViewOutcomesPage::keys(const AvetmissOutcome& group) const
{
    return {&group.outcomeNational, &group.outcomeOrganisation};
}

qv::Page* AvetmissViewOutcomesPage::activitiesOf(AvetmissOutcome* group)
{
    return AvetmissViewActivitiesPage::createForOutcome(group, AvetmissCollection::NoMark);
}

// ---- RAPT funding contracts --------------------------------------------------------------------

AvetmissViewRAPTFundingsPage::AvetmissViewRAPTFundingsPage(AvetmissCollection* collection)
    : AvetmissGroupsPage("Funding Contracts", collection)
{}

AvetmissViewRAPTFundingsPage* AvetmissViewRAPTFundingsPage::create(AvetmissCollection* collection)
{
    checkCollection(collection);
    return com::autorelease(new AvetmissViewRAPTFundingsPage(collection));
}

std::vector<const char*> AvetmissViewRAPTFundingsPage::headings() const
{
    return {"Contracted Program Of Study", "Intake", "RAPT Enrolments"};
}

std::vector<const com::String*> AvetmissViewRAPTFundingsPage::keys(const AvetmissRAPTFunding& group) const
{
    return {&group.contractedProgramOfStudy, &group.intake};
}

qv::Page* AvetmissViewRAPTFundingsPage::activitiesOf(AvetmissRAPTFunding* group)
{
    // Unlike the other two summaries, this one opens a list of RAPT enrolments.
    return AvetmissViewRAPTEnrolmentsPage::createForFunding(group, AvetmissCollection::NoMark);
}
