/*
 * Runs the setup step of an AVETMISS export for five systems with one page class, whose
 * differences come from a constant Kind. create fills the form from the export's detail, afterLoad
 * lays the remembered settings over it, and continueExport writes the form back into that same
 * detail and moves on. Kinds that claim enrolments or funding types also own a query and a grid
 * over it, where rows are added through a picker process and removed one by one. The grid needs
 * the export's history row, so writeBody saves the draft before it sets the filter.
 */
#include "AvetmissExport/AvetmissExportSystemSetupPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "AvetmissExport/AvetmissAddPages.h"
#include "AvetmissExport/AvetmissExportSetup.h"
#include "AvetmissExport/AvetmissExportSetupPage.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "formats/Json.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/AvetmissEnrolmentAlter.h"
#include "recordclasses/alter/AvetmissFundingAlter.h"
#include "toolkit/qvProcess.h"
#include "values/comCalendar.h"

using SystemSetupPage = AvetmissExportSystemSetupPage;

// clang-format off
// title, settings name, draft when written, claims, transition, invoices, report-to written back,
// includeNotStarted, Release 7.0 from 2018
const SystemSetupPage::Kind SystemSetupPage::APL{"{AvetmissSystem.APL} Setup", "AvetmissExportAPLSetupPage",
    true, Claims::enrolments, false, false, false, 1, true};
// The values are positional. The 0 near the end switches includeNotStarted off, where APL's 1
// switches it on.
const SystemSetupPage::Kind SystemSetupPage::BERT{"{AvetmissSystem.BERT} Setup", "AvetmissExportBERTSetupPage",
    true, Claims::fundingTypes, false, false, true, 0, false};
const SystemSetupPage::Kind SystemSetupPage::CSQ{"{AvetmissSystem.CSQ} Setup", "AvetmissExportCSQSetupPage",
    true, Claims::fundingTypes, false, false, true, 0, false};
const SystemSetupPage::Kind SystemSetupPage::EReporting{"{AvetmissSystem.eReporting} Setup",
    "AvetmissExport_eReporting_SetupPage", false, Claims::none, true, false, false, 1, false};
const SystemSetupPage::Kind SystemSetupPage::RAPT{"{AvetmissSystem.RAPT} Setup", "AvetmissExportRAPTSetupPage",
    false, Claims::none, false, true, true, -1, false};
// clang-format on

namespace avetmisssystemsetup {

// The rows of one table that an export claims, by the export's history row.
class AnyClaims : public fabrication::Query {
public:
    AnyClaims(framework::ModelOfTable* table, framework::ModelOfTableRefer* avetmissColumn)
        : Query(table), avetmiss(*this, avetmissColumn)
    {}
    fabrication::ReferValue avetmiss;
};
template <class Claimed>
class Claims : public AnyClaims {
public:
    Claims(framework::ModelOfTable* table, framework::ModelOfTableRefer* avetmissColumn,
           framework::ModelOfTableRefer* claimedColumn)
        : AnyClaims(table, avetmissColumn), claimed(*this, claimedColumn)
    {}
    Claimed claimed;
};
using EnrolmentClaims = Claims<EnrolmentRefer>;
using FundingClaims = Claims<FundingTypeRefer>;

// Each row removed in a transaction of its own, so that a failure keeps those removed before it.
template <class Alter>
void removeClaim(std::int32_t identity)
{
    // What one removal autoreleases goes with it, so a long selection does not pile up objects
    // until the end.
    com::AutoreleaseScope scope;
    odbc::Database* database = Application::singleton()->database();
    Alter row;
    row.loadUsing(database->queryCommand(), identity);
    odbc::Transaction transaction(database->alterCommand());
    row.remove(transaction);
    transaction.commit();
}

// The identities handed to the delete methods are those of claim rows, which Alter loads and
// removes; they are not identities of enrolments or funding types.
template <class Alter>
class ClaimsGrid : public fabrication::SimpleGridEntry {
public:
    ClaimsGrid(SystemSetupPage& page, const char* itemName, fabrication::Query& query, const char* rights)
        : SimpleGridEntry(page, com::String(itemName), query, entryGridRights(rights), 0, 0), _page(page)
    {}
    void deleteRecord(var::Identity* identity) override
    {
        if (identity != nullptr)
            removeClaim<Alter>(identity->identity());
        _page.refresh();
    }
    void deleteRecords(adt::Set<unsigned int>* identities) override
    {
        if (identities != nullptr) {
            adt::Set<unsigned int>::Iterate each(identities);
            for (unsigned int identity = 0; each.next(identity);)
                removeClaim<Alter>(static_cast<std::int32_t>(identity));
        }
        _page.refresh();
    }

protected:
    // Asked for at each click and not kept by the grid, since the history row may come only with
    // the draft that writeBody saves.
    var::Identity* exportIdentity() const { return _page.detail()->avetmiss(); }
    // The picker of the other module, filling what it is given for the report-to body, then the
    // step that adds what was picked to the export.
    void startAdding(const char* picker, com::Object* toFill, const char* pattern, qv::Page* adding)
    {
        PageArguments arguments;
        arguments.object = toFill;
        arguments.number = _page.detail()->reportTo;
        arguments.text = pattern;
        qv::Process* process = qv::Process::create(nullptr);
        // The picker must come first: it fills the object that the adding page was given when it
        // was made, so that object has its content only once the picker is done.
        process->appendStep(PageFactories::makePage(picker, arguments));
        process->appendStep(adding);
        startProcess(process);
    }
    // The add link given, then the delete link.
    void writeAddAndDelete(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                           int selectionState, bool plural)
    {
        if (plural)
            writePluralAddLink(writer, rights.add);
        else
            writeAddLink(writer, rights.add);
        writeDeleteLink(writer, rights.remove, focused, selectionState);
    }

    SystemSetupPage& _page;
};

// Enrolments are picked many at a time: one set is given to the picker to fill and to the adding
// page to read.
class EnrolmentGrid : public ClaimsGrid<AvetmissEnrolmentAlter> {
public:
    EnrolmentGrid(SystemSetupPage& page, EnrolmentClaims& query) : ClaimsGrid(page, "{Enrolment}", query, "enrolment")
    {
        addColumn(query.claimed.student);
        addColumn(query.claimed.course);
        addColumn(query.claimed.enrolmentDate);
    }
    void addRecord(var::Identity*) override { addRecords(); }
    void addRecordsTo(adt::Set<unsigned int>* identities) override
    {
        auto* chosen = com::autorelease(new adt::Set<unsigned int>);
        startAdding("SelectEnrolmentsPage.createForReportTo", chosen, "Add {} to Export",
                    AvetmissAddEnrolmentsPage::create(identities, exportIdentity(), chosen));
    }
    void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                    int selectionState) override
    {
        writeAddAndDelete(writer, rights, focused, selectionState, true);
    }
};

// Funding types are picked one at a time, so the picker and the adding page share an identity,
// which starts as 0, and not a set.
class FundingGrid : public ClaimsGrid<AvetmissFundingAlter> {
public:
    FundingGrid(SystemSetupPage& page, FundingClaims& query) : ClaimsGrid(page, "{FundingType}", query, "fundingType")
    {
        addColumn(query.claimed);
    }
    void addRecord(var::Identity* identity) override
    {
        var::Identity* chosen = var::Identity::create(0);
        startAdding("SelectFundingTypePage", chosen, "Select {} to Export",
                    AvetmissAddFundingPage::create(identity, exportIdentity(), chosen));
    }
    void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                    int selectionState) override
    {
        writeAddAndDelete(writer, rights, focused, selectionState, false);
    }
};

}  // namespace avetmisssystemsetup

namespace syssetup = avetmisssystemsetup;

// The query is made before the grid, which is built on its columns and so must not outlive it.
// Kinds with Claims::none leave both pointers empty, and hasClaims and writeBody take an empty
// _grid as the sign that no claims are needed.
AvetmissExportSystemSetupPage::AvetmissExportSystemSetupPage(const Kind& kind, AvetmissExportDetail* detail)
    : EntryPage(com::String(kind.title)), extendProposedByMonthsEntry(*this, form.extendProposedByMonths),
      unmarkedDaysEntry(*this, form.unmarkedDays), kadastraErrorEntry(*this, form.kadastraError),
      eReportingRelease7Entry(*this, form.eReportingRelease7), invoiceErrorEntry(*this, form.invoiceError),
      invoiceMultipleErrorEntry(*this, form.invoiceMultipleError), _kind(kind), _detail(detail)
{
    if (kind.claims == Claims::enrolments) {
        auto* claims =
            new syssetup::EnrolmentClaims(schema::table::AvetmissEnrolment, schema::column::AvetmissEnrolment_avetmiss,
                                          schema::column::AvetmissEnrolment_enrolment);
        _claims.reset(claims);
        _grid = std::make_unique<syssetup::EnrolmentGrid>(*this, *claims);
    } else if (kind.claims == Claims::fundingTypes) {
        auto* claims =
            new syssetup::FundingClaims(schema::table::AvetmissFunding, schema::column::AvetmissFunding_avetmiss,
                                        schema::column::AvetmissFunding_type);
        _claims.reset(claims);
        _grid = std::make_unique<syssetup::FundingGrid>(*this, *claims);
    }
}

AvetmissExportSystemSetupPage::~AvetmissExportSystemSetupPage() = default;

// Gives the form its starting values before afterLoad can replace them. A null detail throws, as
// later methods read it without a check.
AvetmissExportSystemSetupPage* AvetmissExportSystemSetupPage::create(const Kind& kind, AvetmissExportDetail* detail)
{
    if (detail == nullptr)
        throw e::Assertion("detail", __FILE__, __LINE__);
    auto* page = com::autorelease(new AvetmissExportSystemSetupPage(kind, detail));
    AvetmissSetupAlter& form = page->form;
    // A report-to of 0 means none, so the field stays null and continueExport later leaves the
    // detail's value alone.
    if (detail->reportTo != 0)
        form.reportTo.loadReferred(detail->reportTo);
    form.extendProposedByMonths.storage().set(detail->extendProposedByMonths);
    form.unmarkedDays.storage().set(detail->unmarkedDays);
    // These checks start ticked whatever the detail holds, and a remembered setting can untick
    // them in afterLoad. The release 7 tick is not among the settings, so it starts off on each
    // new page.
    form.kadastraError.storage().setBoolean(true);
    form.invoiceError.storage().setBoolean(true);
    form.invoiceMultipleError.storage().setBoolean(true);
    form.eReportingRelease7.storage().setBoolean(false);
    return page;
}

void AvetmissExportSystemSetupPage::dealloc()
{
    // The grid goes before the query it refers to.
    _grid.reset();
    _claims.reset();
    _detail.clear();
    EntryPage::dealloc();
}

// Both the kind and the date must agree. continueExport asks the same question, so a tick is
// ignored once its entry would no longer be shown.
bool AvetmissExportSystemSetupPage::inTransition() const { return _kind.transition && beforeMarch2018(); }

// Replaces values one key at a time, so an absent key leaves what create put there. With 6 months
// in the detail and no stored key, 6 stays; with a stored 3, the form gets 3.
void AvetmissExportSystemSetupPage::afterLoad()
{
    json::JsonObject* stored = nullptr;
    if (!Application::singleton()->settingLoad(stored, com::String(_kind.settingsName)))
        return;
    if (std::int32_t number = 0; stored->findNumber(number, "extendProposedByMonths"))
        form.extendProposedByMonths.storage().set(number);
    if (std::int32_t number = 0; stored->findNumber(number, "unmarkedDays"))
        form.unmarkedDays.storage().set(number);
    if (bool flag = false; stored->findBoolean(flag, "kadastraError"))
        form.kadastraError.storage().setBoolean(flag);
    if (!_kind.invoices)
        return;
    if (bool flag = false; stored->findBoolean(flag, "invoiceError"))
        form.invoiceError.storage().setBoolean(flag);
    if (bool flag = false; stored->findBoolean(flag, "invoiceMultipleError"))
        form.invoiceMultipleError.storage().setBoolean(flag);
}

// Kinds without a grid answer true, which lets them continue without claims. With a grid the
// answer comes from its rows, and those depend on the filter that writeBody set.
bool AvetmissExportSystemSetupPage::hasClaims() const
{
    if (!_grid)
        return true;
    bool none = true, one = false;
    _grid->rowCountState(none, one);
    return !none;
}

void AvetmissExportSystemSetupPage::writeBody(fabrication::SectWriter& writer)
{
    // Must come before the filter below, which reads the history row from the detail. It runs on
    // each drawing of the body, not just the first.
    if (_kind.savesDraft)
        _detail->saveDraft();
    fabrication::FormWriter rows(writer, false);
    rows.writeReferValueWithLabel(form.reportTo);
    if (inTransition()) {
        rows.writeHeading(com::String("1st of January to 28th of February 2018 transition"));
        rows.writeEntryAutoLabel(eReportingRelease7Entry);
    }
    rows.writeEntryLabel(extendProposedByMonthsEntry);
    rows.writeText(com::String("Extend proposed end dates by up to "));
    rows.makeDocument(extendProposedByMonthsEntry);
    rows.writeText(com::String(" months"));
    AvetmissExportSetupPage::writeUnmarkedAndRegister(rows, unmarkedDaysEntry, kadastraErrorEntry);
    if (_kind.invoices) {
        rows.writeHeading(com::String("{FundingType.isAcquitted}"));
        rows.writeWideText(com::String("Stop {FundingType|s} from exporting by editing the {FundingType} and ticking "
                                       "the {FundingType.isAcquitted} field."));
        rows.writeSubheading(com::String("{Invoice}"));
        rows.writeEntryAutoLabel(invoiceErrorEntry);
        rows.writeEntryAutoLabel(invoiceMultipleErrorEntry);
    }
    // Called ahead of the return below, so that kinds without a grid also get the right enabled
    // state.
    followExtension();
    if (!_grid)
        return;
    rows.writeHeading(com::String(_kind.claims == Claims::enrolments ? "{Enrolment|s}" : "{FundingType|s}"));
    // The cast holds because the constructor puts nothing but classes derived from AnyClaims into
    // _claims.
    auto* claims = static_cast<syssetup::AnyClaims*>(_claims.get());
    // The body is written again on each refresh; without clearing, the conditions would add up.
    claims->Where::clear();
    // Without its history row (a failed draft) the export claims nothing.
    claims->addReferEquals(claims->avetmiss, _detail->avetmiss() ? _detail->avetmiss()->identity() : 0);
    writer.writeGridEntry(*_grid);
}

// Unmarked days can be entered only while there is no extension. Blank or 0 months leaves the
// entry enabled; 3 months makes both halves of the test false and disables it.
void AvetmissExportSystemSetupPage::followExtension()
{
    std::int32_t months = 0;
    unmarkedDaysEntry.setEnabled(!extendProposedByMonthsEntry.numberIfSet(months) || months == 0);
}

// Shared by the greyed link and the message in continueExport, so both give the same reason. Kinds
// without claims do not get here, because hasClaims is true for them.
com::String AvetmissExportSystemSetupPage::noClaimsReason() const
{
    return com::String(_kind.claims == Claims::enrolments ? "Must add some Enrolments" : "Must add some Funding Types");
}

void AvetmissExportSystemSetupPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::LinkRule::greyed(hasClaims() ? com::String() : noClaimsReason()),
                com::String("Continue Export"));
    writer.linkAction().bind(this, &AvetmissExportSystemSetupPage::continueExport);
}

void AvetmissExportSystemSetupPage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    if (entry == &extendProposedByMonthsEntry)
        followExtension();
}

// The claims and the form are checked before the detail is touched, so a refused click changes
// nothing in it. hasClaims is asked again here because the link shows the state at its last
// drawing.
void AvetmissExportSystemSetupPage::continueExport(qv::Link*)
{
    if (!hasClaims()) {
        showAttention(noClaimsReason());
        return;
    }
    // A blank entry is taken as 0, set before check so that check sees a number.
    if (std::int32_t days = 0; !unmarkedDaysEntry.numberIfSet(days))
        unmarkedDaysEntry.setNumber(0);
    if (!check())
        return;

    AvetmissExportDetail& detail = *_detail;
    detail.asOf = 0;
    detail.year = com::currentYear();
    if (_kind.transition) {
        // eReporting in February 2018 with the tick gives year 2017 and release 2; without the
        // tick, or from March on, it gives the current year and release 3.
        const bool release7 = inTransition() && form.eReportingRelease7.storage().isTrue();
        if (release7)
            detail.year = 2017;
        detail.release = avetmiss::AvetmissRelease(release7 ? 2 : 3);
    } else {
        detail.release = avetmisssetup::releaseForYear(detail.year, false);
        // For APL a 3 becomes 2, and whatever other release the year gives is left as it is.
        if (_kind.release7From2018 && detail.release.identity() == 3)
            detail.release = avetmiss::AvetmissRelease(2);
    }
    // The extension entered is the one exported, as shown and remembered.
    detail.extendProposedByMonths = form.extendProposedByMonths.storage().value();
    detail.unmarkedDays = form.unmarkedDays.storage().value();
    detail.kadastraError = form.kadastraError.storage().isTrue();
    // -1 skips the assignment and keeps the detail's own flag; 0 writes false and 1 writes true.
    if (_kind.includeNotStarted >= 0)
        detail.includeNotStarted = _kind.includeNotStarted == 1;
    if (_kind.invoices) {
        detail.invoiceError = form.invoiceError.storage().isTrue();
        detail.invoiceMultipleError = form.invoiceMultipleError.storage().isTrue();
    }
    if (_kind.writesReportTo && !form.reportTo.isNull())
        detail.reportTo = form.reportTo.identity();

    json::JsonObject* settings = json::JsonObject::create();
    // The key names must match those read in afterLoad, or a setting would silently fall back to
    // its starting value.
    settings->replaceNumber("extendProposedByMonths", detail.extendProposedByMonths);
    settings->replaceNumber("unmarkedDays", detail.unmarkedDays);
    settings->replaceBoolean("kadastraError", detail.kadastraError);
    if (_kind.invoices) {
        settings->replaceBoolean("invoiceError", detail.invoiceError);
        settings->replaceBoolean("invoiceMultipleError", detail.invoiceMultipleError);
    }
    Application::singleton()->settingSave(com::String(_kind.settingsName), settings);
    // Comes last, when the detail is complete and the settings are stored.
    nextStep();
}
