/*
 * Draws two grids of links over a pair of compared collections and opens the matching page when a
 * link is clicked. The tallies, deletions included, come from the newer collection's counts, so
 * these must be filled before write runs. A link carries just a number that packs a file index
 * with a kind or a field; the click handlers unpack it and look everything else up again in the
 * collections. The same file index serves Finders, avetmisspages::Files and the counts, so their
 * orders must agree.
 */
#include <iterator>

#include "Avetmiss/AvetmissPageWriting.h"
#include "Avetmiss/AvetmissPages.h"
#include "Avetmiss/AvetmissRecord.h"
#include "core/comException.h"
#include "entries/LinkNumber.h"
#include "entries/LinkRule.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvSect.h"
#include "toolkit/qvWrite.h"

namespace {

using avetmisspages::Bold;
using avetmisspages::newGrid;
using avetmisspages::RAPTSystem;
// A count link carries file × Kinds + kind + 1; a field link FieldBase × file + index + 1.
constexpr int Kinds = 4;
// Field indexes must stay below this, or a link would unpack as one of the next file: file 4,
// field 7 gives 4008, and 4007 splits back into 4 and 7.
constexpr int FieldBase = 1000;
// The values start at 1 and stay below Kinds, so a remainder of 0 is no kind and linkClicked drops
// it.
enum LinkKind { AddedLink = 1, ChangedLink = 2, DeletedLink = 3 };

using Finder = AvetmissRecord* (*)(const AvetmissCollection&, int kind);

// Gives each record type's typed look-up the one signature that Finder needs, so that a file index
// can pick it from the table. Any kind but the first two is taken as deleted.
template <class Kind>
AvetmissRecord* firstOf(const AvetmissCollection& collection, int kind)
{
    Kind* found = nullptr;
    const bool any = kind == AddedLink ? collection.firstAdded(found)
        : kind == ChangedLink          ? collection.firstChanged(found)
                                       : collection.firstDeleted(found);
    return any ? found : nullptr;
}

// The finder of the first added, changed or deleted record of each file.
const Finder Finders[AvetmissCollection::FileCount] = {
    firstOf<AvetmissOrganisation>,  firstOf<AvetmissLocation>,       firstOf<AvetmissCourse>,
    firstOf<AvetmissModule>,        firstOf<AvetmissStudent>,        firstOf<AvetmissPostal>,
    firstOf<AvetmissDisability>,    firstOf<AvetmissPriorEducation>, firstOf<AvetmissActivity>,
    firstOf<AvetmissQualification>, firstOf<AvetmissRAPTStudent>,    firstOf<AvetmissRAPTEnrolment>,
};

// Ends the paragraph of the cell before and starts one in the next cell, so calls must follow the
// order of the columns. An alignment of 0 leaves the paragraph's own.
void cell(qv::Write* writer, qv::Lay* layout, int alignment = 0)
{
    writer->close();
    writer->newPara(layout->cell(1, 1), false);
    if (alignment != 0)
        writer->setAlignment(alignment);
    writer->plainFont(Bold);
}

// A new row of the grid with the file's label in bold and its title, singular when the newer
// collection holds one record of the file.
void fileCells(qv::Write* writer, qv::Lay* layout, qv::Grid* grid, const AvetmissCollection& with, int index)
{
    const avetmisspages::FilePages& file = avetmisspages::Files[index];
    writer->close();
    layout->addBlock(grid, qv::Block::Band);
    cell(writer, layout);
    writer->boldFont(Bold);
    writer->text(file.label);
    writer->plainFont(Bold);
    cell(writer, layout);
    writer->text(with.counts(index).records == 1 ? file.singular : file.plural);
}

}  // namespace

AvetmissCompareNavigate::~AvetmissCompareNavigate() { releaseCollections(); }

void AvetmissCompareNavigate::write(qv::Sect* sect)
{
    if (!_base || !_with)
        throw e::Assertion("base && with", __FILE__, __LINE__);
    qv::Write* writer = qv::Write::create();
    qv::Lay* layout = qv::Lay::create();
    qv::Grid* grid = newGrid(writer, sect);
    const bool rapt = _base->system.identity() == RAPTSystem;
    // Files 10 and 11 make up the RAPT form and 0 to 9 the other; the upper bound is exclusive.
    const int from = rapt ? 10 : 0;
    const int to = rapt ? 12 : 10;
    for (int index = from; index < to; ++index) {
        const AvetmissCollection::FileCounts& counts = _with->counts(index);
        fileCells(writer, layout, grid, *_with, index);
        // Kept in the order of LinkKind, as the loop reads tallies[kind - 1]: ChangedLink, 2,
        // takes the second entry.
        const std::pair<int, const char*> tallies[] = {
            {counts.added, "added"}, {counts.changed, "changed"}, {counts.deleted, "deleted"}};
        for (int kind = AddedLink; kind <= DeletedLink; ++kind) {
            const auto& [tally, word] = tallies[kind - 1];
            cell(writer, layout, 2);
            // The compared collections' pages ask no right: their opener asked it.
            qv::Link* link = fabrication::openLink(*writer, fabrication::noRight(), com::String(word));
            writer->format("%d %s", tally, word);
            writer->endLink();
            fabrication::setLinkNumber(link, index * Kinds + kind + 1);
            link->action().bind(this, &AvetmissCompareNavigate::linkClicked);
            // A zero tally keeps its cell and its link, disabled with a reason, so every row has
            // the same columns.
            if (tally == 0)
                fabrication::disableFor(*link, com::String::formatted("%d %s", tally, word),
                                        com::String("The sets compared differ in none of these."));
        }
        writer->close();
        layout->nextRow();
    }
    layout->releaseBlock();

    // The changed fields, of every file whatever the system.
    qv::Grid* fields = newGrid(writer, sect);
    for (int index = 0; index < AvetmissCollection::FileCount; ++index) {
        const AvetmissCollection::FileCounts& counts = _with->counts(index);
        if (counts.changed <= 0)
            continue;
        fileCells(writer, layout, fields, *_with, index);
        // An empty third cell, to match the field rows below, which fill three.
        cell(writer, layout);
        writer->close();
        layout->nextRow();
        const int fieldCount = AvetmissCollection::fieldCount(index);
        // The list of field changes may be shorter than the file's fields; those past its end get
        // no row.
        for (int field = 0; field < fieldCount && field < int(counts.fieldChanges.size()); ++field) {
            const int32_t tally = counts.fieldChanges[size_t(field)];
            if (tally == 0)
                continue;
            writer->close();
            layout->addBlock(fields, qv::Block::Band);
            cell(writer, layout);
            cell(writer, layout);
            writer->text(AvetmissCollection::field(index, field));
            cell(writer, layout, 2);
            qv::Link* link = fabrication::openLink(*writer, fabrication::noRight(), com::String("changed"));
            writer->format("%d changed", tally);
            writer->endLink();
            fabrication::setLinkNumber(link, FieldBase * index + field + 1);
            link->action().bind(this, &AvetmissCompareNavigate::fieldClicked);
            writer->close();
            layout->nextRow();
        }
    }
    writer->close();
    layout->releaseBlock();
}

void AvetmissCompareNavigate::linkClicked(qv::Link* link)
{
    // Where write throws, a click that comes without both collections or a page does nothing.
    if (!_base || !_with || _page == nullptr)
        return;
    const int number = fabrication::linkNumber(link) - 1;
    const int index = number / Kinds;
    // For changed records of file 2 the link number is 11: less 1 it is 10, and 10 / 4 gives file
    // 2, 10 % 4 kind 2.
    const int kind = number % Kinds;
    if (index < 0 || index >= AvetmissCollection::FileCount || kind < AddedLink || kind > DeletedLink)
        return;
    const avetmisspages::FilePages& file = avetmisspages::Files[index];
    const AvetmissCollection::FileCounts& counts = _with->counts(index);
    const int tally = kind == AddedLink ? counts.added : kind == ChangedLink ? counts.changed : counts.deleted;
    // The deleted records are the older collection's.
    AvetmissCollection* shown = kind == DeletedLink ? _base.get() : _with.get();
    if (tally <= 0)
        return;
    // A single record is opened directly, without a list of one; if the finder has none, no page
    // opens.
    if (tally == 1) {
        if (AvetmissRecord* record = Finders[index](*shown, kind))
            openAvetmissPage(_page, file.recordPage, record, kind);
        return;
    }
    openAvetmissPage(_page, file.listPage, shown, kind);
}

void AvetmissCompareNavigate::fieldClicked(qv::Link* link)
{
    if (!_with || _page == nullptr)
        return;
    const int number = fabrication::linkNumber(link) - 1;
    const int index = number / FieldBase;
    const int field = number % FieldBase;
    if (index < 0 || index >= AvetmissCollection::FileCount || field >= AvetmissCollection::fieldCount(index))
        return;
    // The last argument is the field's index here, where linkClicked passes the kind.
    openAvetmissPage(_page, avetmisspages::Files[index].changedPage, _with, field);
}

void AvetmissComparePage::dealloc()
{
    // Done before the base class's dealloc, while navigate can still be used.
    navigate.releaseCollections();
    qv::Page::dealloc();
}
