/*
 * Looks through several tables for rows whose code key starts with "#", the mark of a second row
 * for a code already held. One kind number ties the parts together: it selects a table's columns
 * and words in coded, indexes the check's queries and counts, travels in the link of a finding
 * line, and picks the table that the opened page lists. The check collects one count for each
 * kind, reads them back in the same order, and writes a line for each kind that has such rows.
 */
#include "Audit/AuditCodesHeldTwice.h"

#include "Application/PageFactories.h"
#include "AuditSchema.h"
#include "entries/LinkNumber.h"
#include "entries/MenuWriter.h"
#include "toolkit/qvPage.h"
#include "values/varVariable.h"

namespace {

// A table of keyed codes: its code, name and key columns, the entry whose right lists it, its
// count line's words and the page that shows one of its rows, by its registered name.
struct Coded {
    framework::ModelOfTableString* key;
    framework::ModelOfTableIdentifier* identifier;
    framework::ModelOfTableString* name;
    framework::ModelOfChoiceItem* entry;
    const char* label;
    const char* singular;
    const char* plural;
    const char* caption;
    const char* viewPage;
};

// Maps a kind to its table. The default case answers for Package and equally for a number out of
// range, so callers have to keep kind between 0 and KindCount - 1. A new kind needs a case here as
// well as a higher KindCount.
Coded coded(int kind)
{
    switch (kind) {
    case 0:
        return {schema::column::Module_codeKey,
                schema::column::Module_identifier,
                schema::column::Module_name,
                CHOICE(Entry, module),
                "{Module|s}",
                "1 {Module}",
                "%d {Module|s}",
                "{Module}",
                "ViewModulePage"};
    case 1:
        return {schema::column::Course_codeKey,
                schema::column::Course_identifier,
                schema::column::Course_name,
                CHOICE(Entry, course),
                "{Course|s}",
                "1 {Course}",
                "%d {Course|s}",
                "{Course}",
                "ViewCoursePage"};
    case 2:
        return {schema::column::DeliveryLocation_codeKey,
                schema::column::DeliveryLocation_identifier,
                schema::column::DeliveryLocation_name,
                CHOICE(Entry, deliveryLocation),
                "{DeliveryLocation|s}",
                "1 {DeliveryLocation}",
                "%d {DeliveryLocation|s}",
                "{DeliveryLocation}",
                "ViewDeliveryLocationPage"};
    default:
        return {schema::column::Package_codeKey,
                schema::column::Package_identifier,
                schema::column::Package_name,
                CHOICE(Entry, package),
                "{Package|s}",
                "1 {Package}",
                "%d {Package|s}",
                "{Package}",
                "ViewPackagePage"};
    }
}

}  // namespace

// The table comes from the key column itself, which lets one query class serve every kind.
AuditCodesHeldTwiceQuery::AuditCodesHeldTwiceQuery(framework::ModelOfTableString* key)
    : Query(key->table()), codeKey(*this, key)
{}

AuditCodesHeldTwiceQuery::~AuditCodesHeldTwiceQuery() = default;

void AuditCodesHeldTwiceQuery::applyConditions()
{
    clear();
    // No code's key holds "#": a row holding one is the later of two rows of one code.
    addLikeStartsWith(codeKey, com::String("#"));
}

AuditCodesHeldTwice::AuditCodesHeldTwice(qv::Page* page) : Audit(page)
{
    // Pushed in kind order, so that _queries[kind] and the counts read in run line up with
    // coded(kind).
    for (int kind = 0; kind < KindCount; ++kind)
        _queries.push_back(std::make_unique<AuditCodesHeldTwiceQuery>(coded(kind).key));
}

AuditCodesHeldTwice::~AuditCodesHeldTwice() = default;

void AuditCodesHeldTwice::run(AuditWriter& writer)
{
    if (writer.isCollecting()) {
        for (const std::unique_ptr<AuditCodesHeldTwiceQuery>& query : _queries) {
            query->applyConditions();
            query->writeCount(writer, false);
        }
        return;
    }
    // Every count is read, whatever is written, so that the next check reads its own results.
    std::vector<std::int32_t> counts;
    for (const std::unique_ptr<AuditCodesHeldTwiceQuery>& query : _queries)
        counts.push_back(query->readCount(writer));
    bool headed = false;
    for (int kind = 0; kind < KindCount; ++kind) {
        if (counts[size_t(kind)] <= 0)
            continue;
        // The heading waits for the first kind with a finding. With counts of 0 and 2 for the
        // first two kinds, Module is skipped, then the heading and "2 {Course|s}" are written;
        // later kinds add their lines under the same heading.
        if (!headed)
            writer.heading(com::String(Heading));
        headed = true;
        const Coded table = coded(kind);
        writer.label(com::String(table.label));
        if (counts[size_t(kind)] == 1)
            writer.line(table.entry, com::String(table.singular));
        else
            writer.lineFormat(table.entry, table.plural, counts[size_t(kind)]);
        // open reads this number back to know which table's line was clicked.
        writer.setLinkInteger(kind);
    }
}

void AuditCodesHeldTwice::open(qv::Page* page, qv::Link* link)
{
    const int kind = fabrication::linkNumber(link);
    // Without this check a link number of, say, -1 would fall to coded's default and show
    // packages.
    if (kind < 0 || kind >= KindCount)
        return;
    page->pushPage(AuditCodesHeldTwicePage::create(kind));
}

// The base is handed a reference to query before that member is constructed, so the columns are
// added in the body, once the base, query, identifier and name are all complete.
AuditCodesHeldTwicePage::CodeGrid::CodeGrid(fabrication::EntryContainer& page, int kind)
    : SimpleGridEntry(page, com::String(coded(kind).caption), query, audit::gridRights(coded(kind).entry), 1, 0),
      query(coded(kind).key), identifier(query, coded(kind).identifier), name(query, coded(kind).name), _kind(kind)
{
    addColumn(identifier);
    addColumn(name);
    addColumn(query.codeKey);
}

void AuditCodesHeldTwicePage::CodeGrid::writeLinks(fabrication::MenuWriter& writer,
                                                   const fabrication::GridLinkRights& rights, bool focused,
                                                   int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, false);
}

void AuditCodesHeldTwicePage::CodeGrid::viewRecord(var::Identity* identity)
{
    // Reached only past the grid's refusal of its view link, whose right is the table's.
    PageArguments arguments;
    arguments.number = identity->identity();
    startPageForIdentity(identity, PageFactories::makePage(coded(_kind).viewPage, arguments));
}

AuditCodesHeldTwicePage::AuditCodesHeldTwicePage(int kind)
    : AuditListPage(com::String(AuditCodesHeldTwice::Heading)), grid(*this, kind)
{}

AuditCodesHeldTwicePage* AuditCodesHeldTwicePage::create(int kind)
{
    return com::autorelease(new AuditCodesHeldTwicePage(kind));
}
