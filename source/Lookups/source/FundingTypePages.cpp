/*
 * Builds the pages that list, pick, view, edit and delete funding types. One row table names the
 * database table and the functions that create the edit, delete and view pages, and the family
 * made from it is passed to each page and grid here. The list and the picker turn their search
 * values into query conditions in restrict(). The view and the editor both take the state number
 * of the body reported to and use it to decide which fields apply. In the editor, data passes from
 * afterLoad() through writeForm() and entryChanged() to afterStore(), with the row object as the
 * shared state.
 */
#include "Lookups/FundingTypePages.h"

#include "Application/FundingRules.h"
#include "Application/Policy.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/ModelOfTableNumber.h"

namespace fundingtypepages {

// The lambdas hold no captures, so the table can stay constexpr. They are needed because each
// create() returns its own page type, and a pointer to such a function does not convert to one
// returning qv::Page*.
constexpr RowTable fundingTypes = {
    .table = "FundingType",
    .createEdit = [](var::Identity* identity) -> qv::Page* { return EditFundingTypePage::create(identity); },
    .createDelete = [](var::Identity* identity) -> qv::Page* { return DeleteFundingTypePage::create(identity); },
    .createView = [](var::Identity* identity) -> qv::Page* { return ViewFundingTypePage::create(identity); },
};

const RowTableFamily fundingTypeRows(fundingTypes);

// These numbers are compared with the result of bodyState(), so neither may be 0, which stands
// there for a body without a state.
constexpr int NewSouthWales = 1;
constexpr int WesternAustralia = 5;

// A null identity stands for a new row and becomes Identity::create(0). The edit and delete pages
// pass through here, while the view page hands its identity on unchanged.
var::Identity* orNewType(var::Identity* identity) { return identity != nullptr ? identity : var::Identity::create(0); }

// A null state reads as 0 and so matches neither state constant: a stored 5 gives 5 and selects
// the Western Australia fields, while null gives 0 and selects no state's fields.
int bodyState(const fabrication::AvetmissStateValue& state)
{
    const odbc::Integer& stored = state.storage();
    return stored.isNull() ? 0 : stored.value();
}

// The code an entry shows now: its choice or typed code, else its value's.
com::String codeIn(const fabrication::ClassificationEntry& entry, const fabrication::ClassificationValue& value)
{
    // The entry's text is asked first, so with "13" in the entry and "11" in the value the result
    // is "13". The value decides only when the entry shows nothing.
    const com::String shown = entry.text();
    if (!shown.isEmpty())
        return shown;
    return value.isNull() ? com::String("") : value.code();
}

// The student loan value as the form shows it where its entry is hidden.
com::String vetFeeHelpText(const fabrication::BooleanValue& value)
{
    // The column carries three answers: null is "Sometimes", 0 is "Never" and anything else is
    // "Always". Null has to be tested first, because it would otherwise be read as one of the two
    // definite answers.
    if (value.isNull())
        return com::String("Sometimes");
    return com::String(value.storage().value() != 0 ? "Always" : "Never");
}

}  // namespace fundingtypepages

using namespace fundingtypepages;

const RowFamily& fundingTypeFamily() { return fundingTypeRows; }

// ---- The list -----------------------------------------------------------------------------------

ManageFundingTypesPage::FundingTypeGrid::FundingTypes::FundingTypes()
    : Query(schema::table::FundingType), code(*this, schema::column::FundingType_code),
      codeNational(*this, schema::column::FundingType_codeNational),
      isAcquitted(*this, schema::column::FundingType_isAcquitted),
      isApprenticeship(*this, schema::column::FundingType_isApprenticeship),
      isDisclosed(*this, schema::column::FundingType_isDisclosed),
      vetFeeHelp(*this, schema::column::FundingType_vetFeeHelp), name(*this, schema::column::FundingType_name),
      reportTo(*this, schema::column::FundingType_reportTo),
      byName(*this, com::String("{FundingType.name}"), com::Atom::intern("name")), byNameTerm(byName, name),
      byNameReportToTerm(byName, reportTo.state),
      byReportTo(*this, com::String("{FundingType.reportTo}"), com::Atom::intern("reportTo")),
      byReportToTerm(byReportTo, reportTo.state), byReportToNameTerm(byReportTo, name),
      byAcquitted(*this, com::String("{FundingType.isAcquitted}"), com::Atom::intern("isAcquitted")),
      byAcquittedTerm(byAcquitted, isAcquitted), byAcquittedNameTerm(byAcquitted, name),
      byAcquittedReportToTerm(byAcquitted, reportTo.state)
{}

ManageFundingTypesPage::FundingTypeGrid::FundingTypes::~FundingTypes() = default;

ManageFundingTypesPage::FundingTypeGrid::FundingTypeGrid(ManageFundingTypesPage& page)
    : FamilyGrid(page, fundingTypeFamily(), query), _page(page)
{
    addColumn(query.reportTo);
    addColumn(query.name);
    addColumn(query.code);
    addShortColumn(query.isApprenticeship);
    addShortColumn(query.isDisclosed);
    addColumn(query.isAcquitted);
    addColumn(query.vetFeeHelp);
    // The code column is added like the others and then hidden, with the tick cleared to match.
    // The two must start in agreement, because codeTicked() copies the tick to the column only
    // when it changes.
    setColumnVisible(query.code, false);
    showCode.setTicked(false);
}

void ManageFundingTypesPage::FundingTypeGrid::writeLinks(fabrication::MenuWriter& writer,
                                                         const fabrication::GridLinkRights& rights, bool focused,
                                                         int selectionState)
{
    FamilyGrid::writeLinks(writer, rights, focused, selectionState);
    writer.tick(com::String("Show {FundingType.code}"), showCode);
    writer.tickAction().bind(this, &FundingTypeGrid::codeTicked);
}

// The argument is ignored and the state read from showCode, the tick written in writeLinks().
// Visibility is set before the refresh so that the redrawn page already has the new set of
// columns.
void ManageFundingTypesPage::FundingTypeGrid::codeTicked(qv::Tick*)
{
    setColumnVisible(query.code, showCode.isTicked());
    _page.refresh();
}

ManageFundingTypesPage::ManageFundingTypesPage()
    : ManageRowsPage(fundingTypeFamily()), _reportTo(*this, _search.reportTo), _type(*this, _search.fundingType),
      _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _type.setFilter(true);
}

ManageFundingTypesPage* ManageFundingTypesPage::create()
{
    ManageFundingTypesPage* page = com::autorelease(new ManageFundingTypesPage());
    // The entries are prepared on the finished page, after the constructor has bound them to the
    // search fields and switched on the type entry's filter.
    page->prepareEntries();
    return page;
}

void ManageFundingTypesPage::start(fabrication::EntryStart& starter) { starter.startPageInProcess(create()); }

void ManageFundingTypesPage::writeSearchRow(fabrication::FormWriter& form)
{
    form.writeEntry(_reportTo);
    form.writeEntry(_type);
}

void ManageFundingTypesPage::writeBody(fabrication::SectWriter& writer) { writeSearch(writer); }

void ManageFundingTypesPage::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    ManageRowsPage::entryChanged(entry, empty, valid);
    // Only a change of body needs this extra refresh, because restrict() picks the visible columns
    // as well as the rows from it. A change in the type entry is left to the base class.
    if (entry == &_reportTo)
        refresh();
}

void ManageFundingTypesPage::restrict(fabrication::Query&)
{
    // With a body chosen, the listed rows share it, so its column is hidden. The acquitted column
    // appears only for a body in Western Australia: state 5 shows it, while state 1, a null state
    // or no chosen body hides it. Visibility is set in both directions on each call, since the
    // grid keeps what an earlier search left behind.
    const bool chosen = !_search.reportTo.isNull();
    _grid.setColumnVisible(_grid.query.reportTo, !chosen);
    _grid.setColumnVisible(_grid.query.isAcquitted, chosen && bodyState(_search.reportTo.state) == WesternAustralia);
    _grid.setColumnVisible(_grid.query.vetFeeHelp, Policy::global().get(Policy::vetFeeHelp));
    // Without a chosen body no condition is added here, and the list spans the funding types of
    // different bodies. The condition goes to the grid's own query; the parameter is not used.
    if (chosen)
        _grid.query.reportTo.whereEqualsValue(_search.reportTo);
}

// ---- The picker ---------------------------------------------------------------------------------

SelectFundingTypePage::FundingTypeGrid::FundingTypes::FundingTypes()
    : Query(schema::table::FundingType), name(*this, schema::column::FundingType_name),
      reportTo(*this, schema::column::FundingType_reportTo),
      reportToAvetmiss(*this, schema::column::FundingType_reportToAvetmiss),
      byName(*this, com::String("{FundingType.name}"), com::Atom::intern("name")), byNameTerm(byName, name)
{}

SelectFundingTypePage::FundingTypeGrid::FundingTypes::~FundingTypes() = default;

SelectFundingTypePage::FundingTypeGrid::FundingTypeGrid(SelectFundingTypePage& page)
    : FamilyPickerGrid(page, fundingTypeFamily(), query), _page(page)
{
    // The name is the one column shown. The query also carries reportTo and reportToAvetmiss so
    // that restrict() can set conditions on them.
    addColumn(query.name);
}

void SelectFundingTypePage::FundingTypeGrid::writeLinks(fabrication::MenuWriter& writer,
                                                        const fabrication::GridLinkRights& rights, bool focused,
                                                        int selectionState)
{
    // The select link is written before the standard links and takes the page's pattern, the same
    // one title() fills, so the link and the title use the same wording.
    writeSelectLink(writer, focused, selectionState, false, _page.pattern());
    writeStandardLinks(writer, rights, focused, selectionState, false);
}

// An empty pattern is replaced by "Select {}", so _pattern is never empty when title() and the
// select link use it.
SelectFundingTypePage::SelectFundingTypePage(var::Identity* holder, const com::String& pattern, bool onlyUnreported)
    : PickRowPage(fundingTypeFamily(), holder), _type(*this, search.fundingType), _grid(*this),
      _pattern(pattern.isEmpty() ? com::String("Select {}") : pattern), _onlyUnreported(onlyUnreported)
{
    _type.setFilter(true);
}

SelectFundingTypePage* SelectFundingTypePage::create(var::Identity* holder, const com::String& typed,
                                                     std::int32_t reportTo, const com::String& pattern,
                                                     bool onlyUnreported)
{
    // A body is required, and 0 throws before any page is made. makeSelectFundingTypePage()
    // returns null for 0 beforehand, so its callers do not meet this exception.
    if (reportTo == 0)
        throw e::Assertion("reportTo", __FILE__, __LINE__);
    SelectFundingTypePage* page = com::autorelease(new SelectFundingTypePage(holder, pattern, onlyUnreported));
    // The body is put into the search before the page is opened, because restrict() filters on it
    // without testing for null.
    page->search.reportTo.loadReferred(reportTo);
    page->openOn(holder, typed);
    return page;
}

void SelectFundingTypePage::title(com::String& out) { fillTitle(out, _pattern, com::String("{FundingType|s}")); }

void SelectFundingTypePage::writeSearchRow(fabrication::FormWriter& form)
{
    // The body is written as a value and not as an entry: it was fixed by the caller of create()
    // and cannot be changed while picking.
    form.writeReferValueWithLabel(search.reportTo);
    form.writeEntry(_type);
}

void SelectFundingTypePage::restrict(fabrication::Query&)
{
    // This condition needs no test for a chosen body, since create() refuses 0. With
    // _onlyUnreported set, the rows are narrowed further to those whose reportToAvetmiss is false.
    _grid.query.reportTo.whereEqualsValue(search.reportTo);
    if (_onlyUnreported)
        _grid.query.reportToAvetmiss.whereEquals(false);
}

qv::Page* makeSelectFundingTypePage(const PageArguments& given, bool onlyUnreported)
{
    // Without a body there is nothing to choose from: the asking entry says no page is available.
    if (given.number == 0)
        return nullptr;
    // The cast gives null both for a missing object and for one that is not an Identity. Either
    // way the page gets Identity::create(0) as its holder below.
    auto* holder = dynamic_cast<var::Identity*>(given.object);
    // A caption without "{}" is a placeholder's finished title, not a pattern: the default one
    // stands in for it.
    const bool captionIsPattern = given.caption.find("{}") != std::string::npos;
    // The text serves as the pattern only if the caption is empty, and is then not passed on as
    // typed text. Caption "Pick {}" with text "abc" gives pattern "Pick {}" and typed "abc". An
    // empty caption with text "Pick {}" gives that pattern and nothing typed. Caption "Funding"
    // with text "abc" gives an empty pattern, hence the default one, and typed "abc".
    const bool textIsPattern = given.caption.empty() && given.text.find("{}") != std::string::npos;
    // Because one branch builds a new string, the whole conditional yields a temporary. Binding it
    // to a const reference keeps it alive to the end of the function, so pattern.c_str() below
    // stays valid.
    const std::string& pattern = captionIsPattern ? given.caption : textIsPattern ? given.text : std::string();
    return SelectFundingTypePage::create(holder != nullptr ? holder : var::Identity::create(0),
                                         com::String(textIsPattern ? "" : given.text.c_str()), given.number,
                                         com::String(pattern.c_str()), onlyUnreported);
}

// ---- The view -----------------------------------------------------------------------------------

ViewFundingTypePage::FundingTypeQuery::FundingTypeQuery()
    : ArchivedQuery(schema::table::FundingType), code(*this, schema::column::FundingType_code),
      codeNational(*this, schema::column::FundingType_codeNational), name(*this, schema::column::FundingType_name),
      isAcquitted(*this, schema::column::FundingType_isAcquitted),
      isApprenticeship(*this, schema::column::FundingType_isApprenticeship),
      isDisclosed(*this, schema::column::FundingType_isDisclosed),
      isFundingRemoved(*this, schema::column::FundingType_isFundingRemoved),
      vetFeeHelp(*this, schema::column::FundingType_vetFeeHelp),
      purchasingContract(*this, schema::column::FundingType_purchasingContract),
      purchasingSchedule(*this, schema::column::FundingType_purchasingSchedule),
      reportTo(*this, schema::column::FundingType_reportTo),
      reportToAvetmiss(*this, schema::column::FundingType_reportToAvetmiss),
      courseSiteId(*this, schema::column::FundingType_courseSiteId),
      bookingId(*this, schema::column::FundingType_bookingId),
      intakeNumber(*this, schema::column::FundingType_intakeNumber),
      specificFundingCode(*this, schema::column::FundingType_specificFundingCode)
{}

ViewFundingTypePage::FundingTypeQuery::~FundingTypeQuery() = default;

ViewFundingTypePage::ViewFundingTypePage(var::Identity* row) : ViewRowPage(fundingTypeFamily(), row) {}

ViewFundingTypePage* ViewFundingTypePage::create(var::Identity* identity)
{
    return com::autorelease(new ViewFundingTypePage(identity));
}

void ViewFundingTypePage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void ViewFundingTypePage::startFromPage(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPage(create(identity));
}

void ViewFundingTypePage::writeBody(fabrication::SectWriter& section)
{
    // The query is local and loaded on each call, so the body is written from the row as stored at
    // that moment. The load must come first: the header, the detail text and the state are all
    // taken from its result.
    FundingTypeQuery query;
    query.load(shown()->identity());
    loadHeader(query);
    _detail = query.name.displayText();
    const int state = bodyState(query.reportTo.state);
    fabrication::FormWriter form(section, false);
    form.writeReferValueWithLabel(query.reportTo);
    form.writeValueWithLabel(query.name);
    form.writeValueWithLabel(query.code);
    form.writeValueWithLabel(query.codeNational);
    form.writeValueWithLabel(query.specificFundingCode);
    form.writeValueWithLabel(query.isApprenticeship);
    form.writeValueWithLabel(query.isDisclosed);
    // The label and the text are written separately because the value is shown in the words of
    // vetFeeHelpText(), where null has a meaning of its own.
    form.writeLabelOf(query.vetFeeHelp);
    form.writeText(vetFeeHelpText(query.vetFeeHelp));
    // The caption of the purchasing contract depends on the body's state, so it is passed in place
    // of the column's own label.
    form.writeTextWithValue(fundingPurchasingContractCaption(state), query.purchasingContract);
    form.writeValueWithLabel(query.purchasingSchedule);
    form.writeValueWithLabel(query.reportToAvetmiss);
    // The state sections exclude each other. Any other state, including the 0 that stands for
    // null, gets neither subheading nor fields.
    if (state == NewSouthWales) {
        form.writeSubheading(com::String("New South Wales"));
        form.writeValueWithLabel(query.courseSiteId);
        form.writeValueWithLabel(query.bookingId);
    } else if (state == WesternAustralia) {
        form.writeSubheading(com::String("Western Australia"));
        form.writeValueWithLabel(query.intakeNumber);
        form.writeValueWithLabel(query.isAcquitted);
        form.writeValueWithLabel(query.isFundingRemoved);
    }
}

// ---- The editor ---------------------------------------------------------------------------------

EditFundingTypePage::EditFundingTypePage(var::Identity* identity)
    : EditRowPage(fundingTypeFamily(), row), reportToEntry(*this, row.reportTo), nameEntry(*this, row.name),
      codeEntry(*this, row.code), codeNationalEntry(*this, row.codeNational),
      specificFundingEntry(*this, row.specificFunding), specificFundingCodeEntry(*this, row.specificFundingCode),
      isApprenticeshipEntry(*this, row.isApprenticeship), isDisclosedEntry(*this, row.isDisclosed),
      vetFeeHelpEntry(*this, row.vetFeeHelp), purchasingContractEntry(*this, row.purchasingContract),
      purchasingScheduleEntry(*this, row.purchasingSchedule), intakeNumberEntry(*this, row.intakeNumber),
      isAcquittedEntry(*this, row.isAcquitted), isFundingRemovedEntry(*this, row.isFundingRemoved),
      courseSiteIdEntry(*this, row.courseSiteId), bookingIdEntry(*this, row.bookingId),
      reportToAvetmissEntry(*this, row.reportToAvetmiss)
{
    // The identity is set in the constructor's body, when the row and the entries bound to its
    // fields have already been constructed.
    setIdentity(identity);
}

EditFundingTypePage* EditFundingTypePage::create(var::Identity* identity)
{
    return com::autorelease(new EditFundingTypePage(orNewType(identity)));
}

void EditFundingTypePage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void EditFundingTypePage::startFromPage(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPage(create(identity));
}

// The state comes from the row and not from the entry, so it reflects a newly chosen body only
// once that choice has reached row.reportTo.
int EditFundingTypePage::state() const { return bodyState(row.reportTo.state); }

void EditFundingTypePage::afterLoad()
{
    EditRowPage::afterLoad();
    // Two flags keep the three possible answers for afterStore(): null gives true and false, a
    // stored 1 gives false and true, and a stored 0 gives false and false. The storage is read
    // only when the value is not null.
    _loadedVetFeeHelpNull = row.vetFeeHelp.isNull();
    _loadedVetFeeHelp = !_loadedVetFeeHelpNull && row.vetFeeHelp.storage().value() != 0;
    // A new funding type starts with reporting to AVETMISS switched on. It has no stored code to
    // match against the choices, so the rest is skipped.
    if (isAdding()) {
        row.reportToAvetmiss.storage().set(1);
        return;
    }
    const com::String custom =
        row.specificFundingCode.isNull() ? com::String("") : row.specificFundingCode.displayText();
    // The choice is derived from the stored code. Under national code "13", a code known to
    // specificFunding is also set as the choice, which makes followSpecificFunding() disable the
    // custom entry. An unknown code leaves the choice alone and appears as custom text. The null
    // test must precede code().
    if (!row.codeNational.isNull() && row.codeNational.code() == com::String("13") && !custom.isEmpty() &&
        row.specificFunding.isKnownCode(custom))
        row.specificFunding.set(custom);
}

void EditFundingTypePage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeEntry(reportToEntry);
    form.writeEntry(nameEntry);
    form.writeEntry(codeEntry);
    form.writeEntry(codeNationalEntry);
    // One label covers two fields: a choice from the known codes, or a custom code typed beside
    // it. followSpecificFunding() enables the custom field only while no choice is made.
    form.writeEntryLabel(specificFundingCodeEntry);
    form.writeField(specificFundingEntry);
    form.writeText(com::String(" or custom "));
    form.writeField(specificFundingCodeEntry);
    form.writeEntryAutoLabel(isApprenticeshipEntry);
    form.writeEntryAutoLabel(isDisclosedEntry);
    form.writeText(com::String(" used to adapt Certificate/SoA wording (does not affect AVETMISS)"));
    if (Policy::global().get(Policy::vetFeeHelp)) {
        form.writeEntry(vetFeeHelpEntry);
    } else {
        // The stored value is shown as it is and saved as it is (afterStore).
        form.writeLabelOf(row.vetFeeHelp);
        form.writeText(vetFeeHelpText(row.vetFeeHelp));
    }
    form.writeFieldLabel(fundingPurchasingContractCaption(state()), true);
    form.writeField(purchasingContractEntry);
    form.writeEntry(purchasingScheduleEntry);
    // The entries for both states are written whatever the body, unlike in the view, which leaves
    // out those that do not apply. followCodes() then enables the ones that do.
    form.writeEntry(intakeNumberEntry);
    form.writeEntryAutoLabel(isAcquittedEntry);
    form.writeText(com::String(" do not include in Western Australia RAPT Export"));
    form.writeEntryAutoLabel(isFundingRemovedEntry);
    form.writeText(com::String(" when Western Australia RAPT has determined that the Unit of Competency will not be "
                               "funded"));
    form.writeEntry(courseSiteIdEntry);
    form.writeText(com::String(" ATTP or PPP"));
    form.writeEntry(bookingIdEntry);
    form.writeText(com::String(" pre-booked training such as SSP"));
    form.writeEntryAutoLabel(reportToAvetmissEntry);
    // This runs after the entries are written, so that on each drawing of the form their enabled
    // state agrees with the row's body and national code.
    followCodes();
}

// Sets which entries can be used from the body's state and the national code. Course site and
// booking need state 1 together with code "11", the three Western Australia entries need state 5
// with any code, and the specific funding choice needs code "13" in any state. With state 5 and
// code "11", for instance, the intake number is enabled while the booking and the specific funding
// choice are not.
void EditFundingTypePage::followCodes()
{
    const int chosen = state();
    const com::String national = codeIn(codeNationalEntry, row.codeNational);
    const bool code11 = national == com::String("11");
    courseSiteIdEntry.setEnabled(chosen == NewSouthWales && code11);
    bookingIdEntry.setEnabled(chosen == NewSouthWales && code11);
    // The three entries are cast to their common base because a braced list in a range-based for
    // needs a single element type.
    for (fabrication::EntryWithFocus* each : {static_cast<fabrication::EntryWithFocus*>(&intakeNumberEntry),
                                              static_cast<fabrication::EntryWithFocus*>(&isAcquittedEntry),
                                              static_cast<fabrication::EntryWithFocus*>(&isFundingRemovedEntry)})
        each->setEnabled(chosen == WesternAustralia);
    specificFundingEntry.setEnabled(national == com::String("13"));
    // The custom code also depends on the national code, so it has to be settled again whenever
    // that may have changed.
    followSpecificFunding();
}

// Kept apart from followCodes() because a change of the choice alone affects nothing but the
// custom entry. That entry is usable only under code "13" and with the choice empty.
void EditFundingTypePage::followSpecificFunding()
{
    const bool code13 = codeIn(codeNationalEntry, row.codeNational) == com::String("13");
    specificFundingCodeEntry.setEnabled(code13 && specificFundingEntry.isEmpty());
}

void EditFundingTypePage::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    // The base class handles the change first; the follow functions come after it because they
    // read the row as well as the entries.
    EditRowPage::entryChanged(entry, empty, valid);
    if (entry == &reportToEntry) {
        // The purchasing contract's label follows the state.
        followCodes();
        refresh();
    } else if (entry == &codeNationalEntry) {
        // A new national code changes which entries are enabled but no label, so the page is not
        // refreshed here as it is for a new body.
        followCodes();
    } else if (entry == &specificFundingEntry) {
        followSpecificFunding();
        // A choice is copied into the row's code, and the custom entry is refreshed to show it
        // although it is disabled. Emptying the choice copies nothing: the last code stays in the
        // row and, under code "13", can be edited as custom text.
        if (!specificFundingEntry.isEmpty()) {
            row.specificFundingCode.set(specificFundingEntry.text());
            specificFundingCodeEntry.refresh();
        }
    }
}

void EditFundingTypePage::afterStore()
{
    EditRowPage::afterStore();
    // With the policy on, the form had an entry for the student loan value, and what was entered
    // stands. With it off there was no entry, so the value remembered by afterLoad() is put back.
    if (Policy::global().get(Policy::vetFeeHelp))
        return;
    // Null needs its own branch: writing 0 instead would turn "Sometimes" into "Never".
    if (_loadedVetFeeHelpNull)
        row.vetFeeHelp.setNull();
    else
        row.vetFeeHelp.storage().set(_loadedVetFeeHelp ? 1 : 0);
}

// ---- The delete page ----------------------------------------------------------------------------

DeleteFundingTypePage::DeleteFundingTypePage() : DeleteRowPage(fundingTypeFamily(), row) {}

DeleteFundingTypePage* DeleteFundingTypePage::create(var::Identity* identity)
{
    DeleteFundingTypePage* page = com::autorelease(new DeleteFundingTypePage());
    // The identity is set on the finished page and not in the constructor, as the editor does it.
    // A null identity is replaced here too.
    page->setIdentity(orNewType(identity));
    return page;
}

void DeleteFundingTypePage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void DeleteFundingTypePage::startFromPage(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPage(create(identity));
}

// Shows enough of the row to recognise it before it is deleted, as values without entries. The
// purchasing contract keeps its ordinary label here, whereas the view and the editor use a caption
// chosen by state.
void DeleteFundingTypePage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeReferValueWithLabel(row.reportTo);
    form.writeValueWithLabel(row.name);
    form.writeValueWithLabel(row.code);
    form.writeValueWithLabel(row.codeNational);
    form.writeValueWithLabel(row.purchasingContract);
    form.writeValueWithLabel(row.purchasingSchedule);
}
