/*
 * Lists the earlier exports of one reporting system and starts, continues, views or deletes them.
 * One page class serves several histories: a constant Kind sets the titles, search entries,
 * columns, sort and export functions, and the code branches on that Kind rather than on
 * subclasses. Each time the body is written, the page makes sure of the body reported to, rebuilds
 * the query's conditions from the search record and then writes the grid. The grid reads the
 * page's query directly, so conditions must be set before it is written.
 */
#include "AvetmissExport/ManageAvetmissPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "AvetmissExport/AvetmissExportProcess.h"
#include "AvetmissExport/DeleteAvetmissPage.h"
#include "AvetmissExport/ViewAvetmissPage.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/NumberEntries.h"
#include "entries/SectWriter.h"
#include "values/AvetmissState.h"
#include "values/AvetmissSystem.h"
#include "values/comCalendar.h"
#include "values/varVariable.h"

using HistoryPage = ManageAvetmissPage;

// clang-format off
// factory name, system, state, national, title, table heading, search entries, grid item name,
// columns (then "Error(s)"), sort, "Search", "Start Export" always greyed, drafts, report-to
// failure, new export, continued draft
const HistoryPage::Kind HistoryPage::State{"ManageAvetmissPage", 0, 0, false, "{Avetmiss} History", "{Avetmiss|s}",
    Search::reportToAndYear, "{Avetmiss}", {Column::year, Column::reportTo, Column::exported},
    {Term::yearDescending, Term::reportToAscending, Term::exportedDescending}, false, false, false, nullptr,
    nullptr, nullptr};
// Shares its factory name with State. registerFactories registers that name once and tells the two
// apart by the state number passed in, 9 for this one.
const HistoryPage::Kind HistoryPage::National{"ManageAvetmissPage", 0, 9, true, "{AvetmissSystem.NCVER} {Avetmiss} History",
    "{AvetmissSystem.NCVER} {Avetmiss|s}", Search::reportToAndYear, "{AvetmissSystem.NCVER} {Avetmiss}",
    {Column::year, Column::reportTo, Column::exported},
    {Term::yearDescending, Term::reportToAscending, Term::exportedDescending}, false, false, false, nullptr,
    nullptr, nullptr};
// Drafts are shown and can be continued, so isDraft leads the sort and a function for continuing
// is given beside the one for starting.
const HistoryPage::Kind HistoryPage::BERT{"ManageAvetmissBERTPage", 13, 3, false, "{AvetmissSystem.BERT} History",
    "{AvetmissSystem.BERT} Exports", Search::fundingType, "{AvetmissSystem.BERT} Export",
    {Column::exported, Column::isDraft}, {Term::isDraftAscending, Term::exportedDescending}, true, false, true,
    "Not setup to report to Queensland!", makeBERTExportProcess, makeBERTExportProcessFor};
// Has the same state as BERT and so the same body; only the system number, 11 against 13, keeps
// the two lists apart.
const HistoryPage::Kind HistoryPage::CSQ{"ManageAvetmissCSQPage", 11, 3, false, "{AvetmissSystem.CSQ} History",
    "{AvetmissSystem.CSQ} Exports", Search::fundingType, "{AvetmissSystem.CSQ} Export",
    {Column::exported, Column::isDraft}, {Term::isDraftAscending, Term::exportedDescending}, true, false, true,
    "Not setup to report to Queensland!", makeCSQExportProcess, makeCSQExportProcessFor};
// Has no search entries and no drafts, so its function for continuing is null and the grid offers
// no "Continue" link.
const HistoryPage::Kind HistoryPage::EReporting{"AvetmissExport_eReporting_ManagePage", 14, 1, false,
    "{AvetmissSystem.eReporting} History", "{AvetmissSystem.eReporting} Exports", Search::none,
    "{AvetmissSystem.eReporting} Export", {Column::year, Column::release, Column::exported},
    {Term::exportedDescending}, true, false, false, "Not setup to report to New South Wales!",
    makeEReportingExportProcess, nullptr};
// The sort includes the body although no column shows it; the order of the terms does not depend
// on the columns.
const HistoryPage::Kind HistoryPage::RAPT{"ManageAvetmissRAPTPage", 12, 5, false, "{AvetmissSystem.RAPT} History",
    "{AvetmissSystem.RAPT} Exports", Search::none, "{AvetmissSystem.RAPT} Export",
    {Column::year, Column::release, Column::exported},
    {Term::yearDescending, Term::reportToAscending, Term::exportedDescending}, false, false, false,
    "Not setup to report to Western Australia!", makeRAPTExportProcess, nullptr};
// APL exports begin as the view page's repeat of an earlier one and go on from their drafts, so a
// new one is never started here.
const HistoryPage::Kind HistoryPage::APL{"ManageAvetmissAPLPage", 10, 1, false, "{AvetmissSystem.APL} History",
    "{AvetmissSystem.APL} Exports", Search::fundingTypeAndStudent, "{AvetmissSystem.APL}  Export",
    {Column::exported, Column::isDraft}, {Term::isDraftAscending, Term::exportedDescending}, true, true, true,
    "Not setup to report to New South Wales!", makeAPLExportProcess, makeAPLExportProcessFor};
// clang-format on

namespace avetmisshistory {

const char* const ErrorsHeading = "Error(s)";

// The newest export of one body and system.
class Latest : public fabrication::Query {
public:
    // Sorted by year descending and read for a single row, so the first row holds the highest
    // year.
    Latest()
        : Query(schema::table::Avetmiss), reportTo(*this, schema::column::Avetmiss_reportTo),
          system(*this, schema::column::Avetmiss_system), year(*this, schema::column::Avetmiss_year), newest(*this),
          _year(newest, year, true)
    {}
    fabrication::ReferValue reportTo;
    fabrication::AvetmissSystemValue system;
    fabrication::NumberValue year;
    fabrication::Sort newest;

private:
    // Declared after the sort and the year, which its constructor needs: members are built in
    // declaration order.
    fabrication::SortBy _year;
};

// The body of a state, the first there is.
class BodyOfState : public fabrication::Query {
public:
    // Sorting by identity makes the choice repeatable when a state has several bodies: the same
    // one is found each time.
    BodyOfState()
        : Query(schema::table::ReportTo), state(*this, schema::column::ReportTo_state),
          first(*this, fabrication::Sort::Identity)
    {}
    fabrication::AvetmissStateValue state;
    fabrication::Sort first;
};

// A null identity or one of 0 stands for no record, and no page is opened. The target page is made
// by its registered name, with the identity as its number.
void openByName(fabrication::SimpleGridEntry& grid, const char* name, var::Identity* identity)
{
    if (identity == nullptr || identity->identity() == 0)
        return;
    PageArguments arguments;
    arguments.number = identity->identity();
    grid.startPage(PageFactories::makePage(name, arguments));
}

}  // namespace avetmisshistory

// ---- The queries --------------------------------------------------------------------------------

HistoryPage::History::Errors::Errors(fabrication::ValueContainer& history)
    : SubQuery(history, schema::column::AvetmissError_avetmiss),
      isWarning(*this, schema::column::AvetmissError_isWarning), type(*this, schema::column::AvetmissError_type)
{
    // Warnings are kept beside the errors but do not stop an export, so they are not its errors.
    Where::open(false);
    // A row whose flag was never set counts as an error. In SQL a comparison of null with false is
    // not true, so without this condition such rows would drop out of the count.
    addNull(isWarning);
    addBooleanEquals(isWarning, false);
    Where::close();
}

HistoryPage::History::History()
    : Query(schema::table::Avetmiss), errors(*this), errorCount(errors, errors.type),
      exported(*this, schema::column::Avetmiss_exported), isDraft(*this, schema::column::Avetmiss_isDraft),
      lineCounts(*this, schema::column::Avetmiss_lineCounts), release(*this, schema::column::Avetmiss_release),
      reportTo(*this, schema::column::Avetmiss_reportTo), system(*this, schema::column::Avetmiss_system),
      year(*this, schema::column::Avetmiss_year), zipSize(*this, schema::column::Avetmiss_zipSize),
      byYear(*this, com::String("{Avetmiss.year}"), com::Atom::intern("year"))
{}

// Turns the terms of a kind into sort columns, the first term weighing most. Each call appends to
// the ones already there, so it is called once, from the page's constructor.
void HistoryPage::History::orderBy(const Term (&terms)[3])
{
    for (Term term : terms) {
        fabrication::Value* value = term == Term::yearDescending ? static_cast<fabrication::Value*>(&year)
            : term == Term::reportToAscending                    ? static_cast<fabrication::Value*>(&reportTo)
            : term == Term::exportedDescending                   ? static_cast<fabrication::Value*>(&exported)
            : term == Term::isDraftAscending                     ? static_cast<fabrication::Value*>(&isDraft)
                                                                 : nullptr;
        // A slot that holds none of the four terms is skipped, which lets BERT give two terms
        // where the array has three.
        if (value == nullptr)
            continue;
        // Year and export date run from newest to oldest, body and draft flag upwards.
        const bool descending = term == Term::yearDescending || term == Term::exportedDescending;
        // The sort columns are owned by _terms and so live as long as the query that sorts by
        // them.
        _terms.push_back(std::make_unique<fabrication::SortBy>(byYear, *value, descending));
    }
}

// Gives null for an unused slot, and the grid then adds no column. A new Column needs a case here
// to be shown.
fabrication::Value* HistoryPage::History::valueOf(Column column)
{
    switch (column) {
    case Column::year: return &year;
    case Column::reportTo: return &reportTo;
    case Column::exported: return &exported;
    case Column::isDraft: return &isDraft;
    case Column::release: return &release;
    case Column::none: break;
    }
    return nullptr;
}

HistoryPage::FundingClaims::FundingClaims()
    : Query(schema::table::AvetmissFunding), avetmiss(*this, schema::column::AvetmissFunding_avetmiss),
      type(*this, schema::column::AvetmissFunding_type)
{}

// The type lies two references away from the claim: claimed enrolment, then default funding. This
// lets a list of exports be filtered by funding type without reading the enrolments one by one.
HistoryPage::EnrolmentClaims::Claimed::DefaultFunding::DefaultFunding(fabrication::ValueContainer& container,
                                                                      framework::ModelOfTableRefer* column)
    : ReferValue(container, column), type(*this, schema::column::Funding_type)
{}

HistoryPage::EnrolmentClaims::Claimed::Claimed(fabrication::ValueContainer& container,
                                               framework::ModelOfTableRefer* column)
    : ReferValue(container, column), defaultFunding(*this, schema::column::Enrolment_defaultFunding),
      student(*this, schema::column::Enrolment_student)
{}

// Each row ties one export to one enrolment claimed in it; setRules uses it as a subquery to find
// exports.
HistoryPage::EnrolmentClaims::EnrolmentClaims()
    : Query(schema::table::AvetmissEnrolment), avetmiss(*this, schema::column::AvetmissEnrolment_avetmiss),
      enrolment(*this, schema::column::AvetmissEnrolment_enrolment)
{}

// ---- The grid -----------------------------------------------------------------------------------

HistoryPage::AvetmissGrid::AvetmissGrid(ManageAvetmissPage& page)
    : SimpleGridEntry(page, com::String(page.kind().itemName), page.history, entryLinkRights("avetmiss"), 1, 0),
      _page(page)
{
    // The kind's own columns come first and in its order, followed by the errors and the line
    // counts, which each kind has.
    for (Column column : page.kind().columns)
        if (fabrication::Value* value = page.history.valueOf(column))
            addColumn(*value);
    addCustomColumn(errors);
    // The lines of each file a finished export wrote: an empty file shows in the list.
    addColumn(page.history.lineCounts);
}

void HistoryPage::AvetmissGrid::deleteRecord(var::Identity* identity)
{
    avetmisshistory::openByName(*this, DeleteAvetmissPage::FactoryName, identity);
}

// Opening a draft continues it, while a finished export takes the grid's usual way. For a kind
// without drafts the flag is not even asked for.
void HistoryPage::AvetmissGrid::openRecord(var::Identity* identity)
{
    if (_page.kind().drafts && draftSelected())
        continueExport(identity);
    else
        SimpleGridEntry::openRecord(identity);
}

void HistoryPage::AvetmissGrid::viewRecord(var::Identity* identity)
{
    avetmisshistory::openByName(*this, ViewAvetmissPage::FactoryName, identity);
}

// Attaches the draft flag to each row as it is written. draftSelected reads it back from the
// selected row, which saves a query for each change of selection.
bool HistoryPage::AvetmissGrid::rowObject(com::Object*& out)
{
    if (!_page.kind().drafts)
        return false;
    out = var::Boolean::create(_page.history.isDraft.storage().value() != 0);
    return true;
}

// Answers false when nothing is selected or the row carries no flag, so such a row is treated as a
// finished export.
bool HistoryPage::AvetmissGrid::draftSelected() const
{
    com::Object* object = nullptr;
    if (!selectedObject(object))
        return false;
    auto* draft = dynamic_cast<var::Boolean*>(object);
    return draft != nullptr && draft->value();
}

void HistoryPage::AvetmissGrid::writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights,
                                           bool focused, int selectionState)
{
    const bool draft = _page.kind().drafts && draftSelected();
    if (_page.kind().drafts) {
        // Among drafts and finished exports alike the link stays visible; it is greyed with a
        // reason when no row is highlighted or the row is not a draft.
        writer.writeLink(rights.edit, true, !draft, com::String("Continue {Avetmiss}"));
        writer.linkAction().bind(this, &AvetmissGrid::continueClicked);
        writer.setLinkEnabled(
            {fabrication::aRowHighlighted(focused), {draft, "Only a draft export can be continued."}});
    }
    writeViewLink(writer, rights.view, focused, selectionState, draft);
    // Acts on the link written last, so it must directly follow writeViewLink; after the delete
    // link it would grey that one instead.
    if (draft)
        writer.setLinkEnabled({{false, "A draft export is continued, not viewed."}});
    writeDeleteLink(writer, rights.remove, focused, selectionState);
    writeSortMenu(writer);
}

void HistoryPage::AvetmissGrid::continueClicked(qv::Link*)
{
    // Starts at 0 and is filled from the selection; with no selection nothing is continued.
    com::Retained<var::Identity> identity = var::Identity::create(0);
    if (selectedIdentity(identity))
        continueExport(identity);
}

void HistoryPage::AvetmissGrid::continueExport(var::Identity* avetmiss)
{
    // "Continue", Enter and a double click on a draft: the right that greys the link, asked now.
    refuseDenied(fabrication::GridLinkRights::Edit, "Continue {Avetmiss}");
    // Tested after the right, so a user without it is refused first. Kinds that have no drafts
    // also have no function for continuing.
    if (avetmiss == nullptr || avetmiss->identity() == 0 || _page.kind().continueDraft == nullptr)
        return;
    startProcess(_page.kind().continueDraft(avetmiss));
}

void HistoryPage::AvetmissGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key)
{
    // Custom columns are told apart by their address, not by a name, so the test must be against
    // the member itself.
    if (&key == &errors)
        writer.writeText(com::String(avetmisshistory::ErrorsHeading));
}

void HistoryPage::AvetmissGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    // The cell shows "None" for a run that stored a zip and the count of errors, without warnings,
    // for the rest.
    if (&key != &errors)
        return;
    // A stored zip means the run saved its files, whatever rows an earlier run left.
    if (!_page.history.zipSize.isNull() && _page.history.zipSize.storage().value() != 0)
        writer.writeText(com::String("None"));
    else
        writer.writeValue(_page.history.errorCount);
}

// ---- The page -----------------------------------------------------------------------------------

ManageAvetmissPage::ManageAvetmissPage(const Kind& kind) : EntryPage(com::String(kind.title)), _kind(kind)
{
    // The sort is fixed for the life of the page; only the conditions change from one search to
    // the next.
    history.orderBy(kind.sort);
    if (kind.search == Search::reportToAndYear) {
        // The national page has a single body, set by createNational, and shows it as text;
        // _reportToEntry stays null there. Later code must test the entry before using it.
        if (!kind.national)
            _reportToEntry = std::make_unique<ReportToEntry>(*this, searchRecord.reportTo);
        _yearEntry = std::make_unique<fabrication::NumberEntryAsYear>(*this, searchRecord.year);
    }
    // These entries are made only for the kinds that search by them, and for the others their
    // pointers stay null.
    if (kind.search == Search::fundingType || kind.search == Search::fundingTypeAndStudent)
        _fundingTypeEntry = std::make_unique<FundingTypeEntry>(*this, searchRecord.fundingType);
    if (kind.search == Search::fundingTypeAndStudent)
        _studentEntry = std::make_unique<StudentEntry>(*this, searchRecord.student);
    // The grid comes last in the focus walk, after the search entries.
    _grid = std::make_unique<AvetmissGrid>(*this);
}

ManageAvetmissPage* ManageAvetmissPage::create(const Kind& kind)
{
    // Kinds are compared by address, so only the constants themselves are recognised; a copy of
    // National would get a page without its body.
    if (&kind == &National)
        return createNational();
    if (&kind == &State)
        return createForState();
    return com::autorelease(new ManageAvetmissPage(kind));
}

ManageAvetmissPage* ManageAvetmissPage::createForState()
{
    // The body and year are settled once the entries have their options (afterPrepare).
    return com::autorelease(new ManageAvetmissPage(State));
}

// The body is looked up from the state and loaded at once, because the user has no entry to choose
// it with. A body that cannot be loaded ends in an exception instead of an empty page.
ManageAvetmissPage* ManageAvetmissPage::createNational()
{
    auto* page = com::autorelease(new ManageAvetmissPage(National));
    const std::int32_t body =
        Application::singleton()->reportToBodies().identityByState(avetmiss::AvetmissState(National.state));
    if (!page->searchRecord.reportTo.loadReferred(body))
        throw e::RecordNotFound();
    page->defaultYear();
    // Tells afterPrepare that the year is settled, so the query for the newest export is not run
    // twice.
    page->_yearDefaulted = true;
    return page;
}

void ManageAvetmissPage::pushEReporting(qv::Page* from)
{
    com::Object::assertValid(from, "from", __FILE__, __LINE__);
    from->pushPage(create(EReporting));
}

void ManageAvetmissPage::registerFactories()
{
    PageFactories::addPage(State.factoryName, [](const PageArguments& given) -> qv::Page* {
        // One name serves two pages: the number 9 gives the national page, any other number the
        // state page.
        return given.number == National.state ? createNational() : createForState();
    });
    // The pointer is captured by value. It points to a constant with static lifetime, so it is
    // still valid when the factory runs later.
    for (const Kind* kind : {&BERT, &CSQ, &EReporting, &RAPT, &APL})
        PageFactories::addPage(kind->factoryName, [kind](const PageArguments&) -> qv::Page* { return create(*kind); });
}

// A kind with a number of its own returns it. State and National have 0 and take the system from
// the state of the chosen body, so the answer changes with the body and is 0 without a valid
// state.
int ManageAvetmissPage::system() const
{
    if (_kind.system != 0)
        return _kind.system;
    const avetmiss::AvetmissState state = searchRecord.reportTo.state.get();
    return state.isValid() ? state.system().identity() : 0;
}

void ManageAvetmissPage::afterPrepare()
{
    // The entries hold their options now, and a single body has been chosen by its entry.
    if (_kind.search != Search::reportToAndYear || _yearDefaulted)
        return;
    // Set even when no body has been chosen yet; from then on the year is filled in by the change
    // of body in entryChangedOwn.
    _yearDefaulted = true;
    if (reportToChosen())
        defaultYear();
}

// Fills in the year of the newest export for this body and system, replacing what was there.
// Exports for 2021 and 2023 give 2023; with none the current year is used.
void ManageAvetmissPage::defaultYear()
{
    com::AutoreleaseScope scope;
    avetmisshistory::Latest latest;
    // The body must already be in the search record: it is a condition here, and system() may be
    // derived from it as well.
    latest.addReferEquals(latest.reportTo, searchRecord.reportTo.identity());
    latest.addChoiceEqualsSystem(latest.system, avetmiss::AvetmissSystem(system()));
    latest.selectSorted(&latest.newest, 1);
    const int year = latest.fetch() ? latest.year.storage().value() : com::currentYear();
    latest.close();
    searchRecord.year.storage().set(year);
    if (_yearEntry)
        _yearEntry->refresh();
}

// Makes sure that a kind tied to one state has its body. After the first success it returns at
// once, so calling it each time the page is written costs no further query.
void ManageAvetmissPage::findReportTo()
{
    if (reportToChosen())
        return;
    const avetmiss::AvetmissState state(_kind.state);
    searchRecord.reportTo.state.set(state);
    com::AutoreleaseScope scope;
    avetmisshistory::BodyOfState bodies;
    bodies.state.whereEquals(state);
    bodies.selectSorted(&bodies.first, 1);
    const std::int32_t body = bodies.fetch() ? bodies.identity() : 0;
    bodies.close();
    // Covers both a state without a body and a body that cannot be loaded, with the message of the
    // kind.
    if (body == 0 || !searchRecord.reportTo.loadReferred(body))
        throw e::Failure(_kind.reportToFailure);
}

// Derives the conditions anew from the search record. It runs each time the page is written, and
// without the clear the conditions of earlier searches would pile up.
void ManageAvetmissPage::setRules()
{
    history.Where::clear();
    if (_kind.search == Search::reportToAndYear) {
        history.addReferEquals(history.reportTo, searchRecord.reportTo.identity());
        // An empty year lists the exports of each year for the body.
        if (!searchRecord.year.isNull())
            history.addNumberEquals(history.year, searchRecord.year.storage().value());
    }
    // Added for each kind, since all systems share one table of exports.
    history.addChoiceEqualsSystem(history.system, avetmiss::AvetmissSystem(system()));

    const std::int32_t type = searchRecord.fundingType.identity();
    const std::int32_t student = searchRecord.student.identity();
    if (_kind.search == Search::fundingType) {
        fundingClaims.Where::clear();
        // The subquery is joined in only when a type is chosen. Otherwise exports without a
        // funding row would vanish from an unfiltered list.
        if (type != 0) {
            fundingClaims.addReferEquals(fundingClaims.type, type);
            history.addInQuery(fundingClaims, fundingClaims.avetmiss);
        }
    } else if (_kind.search == Search::fundingTypeAndStudent) {
        enrolmentClaims.Where::clear();
        if (type != 0)
            enrolmentClaims.addReferEquals(enrolmentClaims.enrolment.defaultFunding.type, type);
        if (student != 0)
            enrolmentClaims.addReferEquals(enrolmentClaims.enrolment.student, student);
        // With both criteria given, one and the same claimed enrolment must meet them: a student's
        // claim under another funding type does not bring the export in.
        if (type != 0 || student != 0)
            history.addInQuery(enrolmentClaims, enrolmentClaims.avetmiss);
    }
}

void ManageAvetmissPage::writeBody(fabrication::SectWriter& writer)
{
    // Comes before anything is written, so a missing setup ends in its message and not in a
    // half-written page. It also fills in the body that startExport passes on.
    if (_kind.reportToFailure != nullptr)
        findReportTo();
    const bool searching = _kind.search != Search::none;
    if (searching)
        writer.heading(com::String("Search for"));
    if (_kind.search == Search::reportToAndYear) {
        {
            fabrication::FormWriter form(writer, false);
            if (_kind.national)
                form.writeReferValueWithLabel(searchRecord.reportTo);
            else
                form.writeEntryAs(*_reportToEntry, allowsNull(_reportToEntry.get()));
            // The year's default depends on the body, so the year is offered only once there is
            // one.
            if (reportToChosen())
                form.writeEntry(*_yearEntry);
        }
        // Without a body there is nothing to list.
        if (!reportToChosen())
            return;
    } else if (searching) {
        fabrication::FormWriter form(writer, false);
        form.writeEntry(*_fundingTypeEntry);
        if (_studentEntry)
            form.writeEntry(*_studentEntry);
    }
    writer.heading(com::String(_kind.tableHeading));
    // Must come after the body is known and before the grid is written, as the grid reads with
    // these conditions.
    setRules();
    writer.writeGridEntry(*_grid);
}

void ManageAvetmissPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    if (_kind.searchLink) {
        writer.link(fabrication::noRight(), com::String("Search"));
        writer.linkAction().bind(this, &ManageAvetmissPage::searchClicked);
    }
    // The link depends on the right to add exports and, for APL, is greyed with an explanation
    // besides.
    const fabrication::LinkRule startRule =
        fabrication::LinkRule(entryRight("avetmiss", fabrication::Right::Add))
            .greyedIf(_kind.startAlwaysGreyed,
                      com::String("An export of this kind begins as the repeat of an earlier one."));
    writer.link(startRule, com::String("Start Export"));
    writer.linkAction().bind(this, &ManageAvetmissPage::startExport);
}

void ManageAvetmissPage::startExport(qv::Link*)
{
    AvetmissExportProcess* process = nullptr;
    if (_kind.start != nullptr) {
        // These kinds take no year from this page; they are given only the body that findReportTo
        // loaded.
        process = _kind.start(searchRecord.reportTo.identity());
    } else {
        // The state page asks for its year once a body is chosen; before, the setup page does.
        const int year = searchRecord.year.isNull() ? com::currentYear() : searchRecord.year.storage().value();
        // National needs only the year, as its body is fixed. The state page passes its body when
        // one is chosen and otherwise starts with the year alone.
        if (_kind.national)
            process = makeNationalExportProcess(year);
        else if (!reportToChosen())
            process = makeExportProcess(year);
        else
            process = makeExportProcess(year, searchRecord.reportTo.identity());
    }
    startProcess(process);
}

void ManageAvetmissPage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    if (entry == nullptr)
        return;
    if (_reportToEntry && entry == _reportToEntry.get()) {
        // The year is set before the refresh, so the list is written for the new body and its
        // newest year. Clearing the body leaves the year as it was.
        if (reportToChosen())
            defaultYear();
        refresh();
    } else if (_yearEntry && entry == _yearEntry.get()) {
        refresh();
    }
}

bool ManageAvetmissPage::allowsNull(fabrication::Entry* entry)
{
    // The state page lists one body's exports, so it needs one.
    if (_reportToEntry && entry == _reportToEntry.get())
        return false;
    return EntryPage::allowsNull(entry);
}

// A change of funding type or student does not refresh by itself in entryChangedOwn; moving on
// from the entry does, as does the "Search" link.
void ManageAvetmissPage::advanceFrom(fabrication::Entry* after)
{
    // A chosen criterion runs the search at once.
    if (after != nullptr &&
        ((_fundingTypeEntry && after == _fundingTypeEntry.get()) || (_studentEntry && after == _studentEntry.get()))) {
        refresh();
        return;
    }
    EntryPage::advanceFrom(after);
}

qv::Page* ManageAvetmissPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    // The funding-type picker is the lookup tables' (found by name), offering the page's body's
    // types; without one registered the entry searches as the user types.
    if (!_fundingTypeEntry || entry != _fundingTypeEntry.get() || !PageFactories::has("SelectFundingTypePage"))
        return EntryPage::pageFor(entry, action, argument);
    // The picker gets three things: where to put its answer, the body whose types it offers and
    // the pattern for its title.
    PageArguments arguments;
    arguments.object = _fundingTypeEntry->selectionAnswer();
    arguments.number = searchRecord.reportTo.identity();
    arguments.text = "Select {}";
    return PageFactories::makePage("SelectFundingTypePage", arguments);
}
