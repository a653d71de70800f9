/*
 * Builds a page for one record in two phases: while the body is written, loadHeader copies the
 * query's system facts into members of the page, and the menus written afterwards read those
 * members, not the database. A click then comes back through a handler, which finds its subject in
 * the link's or menu item's object or number. Tabs work the same way: writeTabs decides which ones
 * fit and leaves the result in each tab's overflowed flag for the "More" pop-up to read. The free
 * functions at the end find the reports that ask for a given type and offer them in a menu,
 * passing a ReportContext along until a report is run.
 */
#include "ViewPage/ViewPage.h"

#include <set>
#include <vector>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "ViewPage/ReportContext.h"
#include "containers/comAtom.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/LinkNumber.h"
#include "entries/Marker.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "records/ChoiceValues.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "shell/FrameworkApplication.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"
#include "toolkit/qvTick.h"

namespace {

// Two things must hold: the table has a field of this name, and that field is a reference. The
// caller passes the assertion text, so a failure tells createdBy from modifiedBy although both are
// thrown here.
framework::ModelOfTableRefer* userField(framework::ModelOfTable* table, const char* name, const char* expression)
{
    framework::ModelOfTableField* field = nullptr;
    framework::ModelOfTableRefer* refer = nullptr;
    if (!(table->findFieldByName(field, com::Atom::intern(name)) && field->asRefer(refer)))
        throw e::Assertion(expression, __FILE__, __LINE__);
    return refer;
}

// The target is a header value that is written again on each build, so a null source has to clear
// it; otherwise the time of the previous load would stay on show.
void copyTime(odbc::Time& to, const odbc::Time& from)
{
    if (from.isNull())
        to.setNull();
    else
        to.assign(from);
}

com::String timeText(const odbc::Time& time)
{
    // Day first, zero padded, 24 hour: 5 March 2024 at 9:07:03 gives "05/03/2024 09:07:03".
    return com::String::formatted("%02d/%02d/%04d %02d:%02d:%02d", time.day(), time.month(), time.year(), time.hour(),
                                  time.minute(), time.second());
}

Application& application() { return *Application::singleton(); }

}  // namespace

// ---- Query bases ------------------------------------------------------------------------------

ViewPage::ModifiedQuery::ModifiedQuery(framework::ModelOfTable* table)
    : Query(table), created(*this, table), modified(*this, table)
{}

ViewPage::ModifiedQuery::~ModifiedQuery() = default;

ViewPage::ArchivedQuery::ArchivedQuery(framework::ModelOfTable* table) : ModifiedQuery(table), archived(*this, table) {}

ViewPage::ArchivedQuery::~ArchivedQuery() = default;

// userField runs inside the initialisers, so a table lacking either reference throws out of the
// constructor and no partly bound query can be used. The members are built in the order the class
// declares them, which this list follows.
ViewPage::ModifiedByQuery::ModifiedByQuery(framework::ModelOfTable* table)
    : Query(table), created(*this, table),
      createdBy(*this,
                userField(table, "createdBy", "findFieldByName(field, atom::createdBy) && field->asRefer(refer)")),
      modified(*this, table),
      modifiedBy(*this,
                 userField(table, "modifiedBy", "findFieldByName(field, atom::modifiedBy) && field->asRefer(refer)"))
{}

ViewPage::ModifiedByQuery::~ModifiedByQuery() = default;

ViewPage::ArchivedByQuery::ArchivedByQuery(framework::ModelOfTable* table)
    : ModifiedByQuery(table), archived(*this, table)
{}

ViewPage::ArchivedByQuery::~ArchivedByQuery() = default;

// ---- Tabs ---------------------------------------------------------------------------------------

ViewPageTab::ViewPageTab(ViewPage& view, const char* caption_) : caption(caption_), _view(&view) {}

// ---- The page -----------------------------------------------------------------------------------

ViewPage::ViewPage(const com::String& title) : EntryPage(title), header(schema::table::Modified) {}

void ViewPage::dealloc()
{
    // The current tab is a plain pointer into the list, so it is cleared before removeAll releases
    // the tabs and could leave it dangling. The base's dealloc comes last, while the list is
    // already empty.
    _currentTab = nullptr;
    Tabs::removeAll();
    EntryPage::dealloc();
}

void ViewPage::copyModified(ModifiedQuery& query)
{
    headerLoaded = true;
    copyTime(header.created.storage(), query.created.storage());
    copyTime(header.modified.storage(), query.modified.storage());
    // This kind of query has no user columns. Clearing both references keeps users from an earlier
    // load out of the menu, where a null reference ends the fact after its time.
    header.createdBy.clearIdentity();
    header.modifiedBy.clearIdentity();
}

// Counterpart of copyModified for queries that do carry the users; both set headerLoaded, without
// which the Details menu stays empty.
void ViewPage::copyModifiedBy(ModifiedByQuery& query)
{
    headerLoaded = true;
    copyTime(header.created.storage(), query.created.storage());
    header.createdBy.set(query.createdBy);
    copyTime(header.modified.storage(), query.modified.storage());
    header.modifiedBy.set(query.modifiedBy);
}

void ViewPage::copyArchived(fabrication::ArchivedValue& archived, fabrication::Query& query)
{
    // These members drive the archive tick: a non-null table makes writeArchivedToggle offer it,
    // and table and identity tell archivedTicked which row to change.
    archiveLoaded = true;
    identity = query.identity();
    table = query.model();
    // Archiving is stored as a time, so null means unticked and any time means ticked.
    archivedTick.setTicked(!archived.isNull());
    // This copy stays as loaded while the user changes the tick, which lets a refused tick be put
    // back to the stored state.
    copyTime(header.archived.storage(), archived.storage());
}

// Leaves archiveLoaded and table untouched, so a page that loads nothing but this kind of query
// shows no archived fact and no tick. The overload is picked by the static type of the argument:
// an archivable query passed through a reference to its Modified base lands here or in the
// ModifiedByQuery twin and loses its archive half.
void ViewPage::loadHeader(ModifiedQuery& query) { copyModified(query); }

void ViewPage::loadHeader(ArchivedQuery& query)
{
    copyModified(query);
    copyArchived(query.archived, query);
}

void ViewPage::loadHeader(ModifiedByQuery& query) { copyModifiedBy(query); }

void ViewPage::loadHeader(ArchivedByQuery& query)
{
    copyModifiedBy(query);
    copyArchived(query.archived, query);
}

void ViewPage::writeDetailsMenu(fabrication::MenuWriter& writer)
{
    if (!headerLoaded)
        return;
    fabrication::FormWriter form(writer, false);
    // A user's view shows its login, all that a password-less account needs to sign in: the
    // links are greyed for whoever may not view users.
    const fabrication::Right viewUsers = entryRight(schema::item::Entry_user, fabrication::Right::View);
    // Writes one fact: heading, time, then the user as a link. It takes the reference by plain
    // reference because the header member itself is read, and viewUsers is captured by reference,
    // which is fine as the lambda is not kept beyond this method.
    auto fact = [this, &form, &viewUsers](const char* heading, const odbc::Time& time, UserRefer& by) {
        form.writeBoldLine(heading);
        form.writeLabelOnSide(0, "at", true);
        form.writeText(timeText(time));
        if (by.isNull())
            return;
        form.writeLabelOnSide(0, "by", true);
        // The person's name, as every other name field shows one; a user with no name, the login.
        com::String full = by.person.isNull() ? com::String() : by.person.name.fullName();
        // The full name serves just to test whether there is a name at all, so one made of blanks
        // counts as none. What is shown is surnameFirst, or the login when the test fails.
        full.trimLeft();
        const bool named = !full.isEmpty();
        form.writeTextLink(viewUsers, named ? by.person.name.surnameFirst() : by.login.displayText(),
                           com::String("View {User}"));
        qv::Link* link = nullptr;
        // The form may have no last link, or one that is not a plain link, so both are checked
        // before the handler is attached.
        if (form.lastLink() != nullptr && form.lastLink()->asLink(link)) {
            link->action().bind(this, &ViewPage::userClicked);
            // userClicked reads this number back to know whose page to open.
            fabrication::setLinkNumber(link, by.identity());
        }
    };
    fact("Created", header.created.storage(), header.createdBy);
    fact("Modified", header.modified.storage(), header.modifiedBy);
    // Without an archivable header nothing is said about archiving, rather than "NOT Archived",
    // which would claim a fact that was not read.
    if (!archiveLoaded)
        return;
    if (header.archived.isNull()) {
        form.writeBoldLine("NOT Archived");
        return;
    }
    form.writeBoldLine("Archived");
    form.writeLabelOnSide(0, "at", true);
    form.writeText(timeText(header.archived.storage()));
}

// Goes through the virtual archiveLinkRights, so a page that overrides it changes both the greying
// of the tick and the check made when it is ticked.
int ViewPage::archiveRights() const { return archiveLinkRights().edit; }

fabrication::GridLinkRights ViewPage::archiveLinkRights() const
{
    const PermissionEntry* rights = nullptr;
    // The null test comes first, so the permission lookup is never asked about a null entry. The
    // pointer it fills in is not used further; the lookup matters here just for whether the entry
    // is known, and the rights come from entryLinkRights.
    if (_archiveEntry == nullptr || !application().permissions().entryPermissionFind(rights, _archiveEntry))
        return fabrication::GridLinkRights::noLinks;
    return entryLinkRights(_archiveEntry);
}

void ViewPage::writeArchivedToggle(fabrication::MenuWriter& writer, framework::ModelOfChoiceItem* entry)
{
    if (table == nullptr)
        return;
    // Must be set before archiveRights is called below, since the base archiveLinkRights reads it.
    // It is kept for archivedTicked, which works out the rights afresh.
    _archiveEntry = entry;
    writer.tick("Archived?", archivedTick);
    writer.tickAction().bind(this, &ViewPage::archivedTicked);
    writer.setTickEnabled(archiveRights() == 0);
}

void ViewPage::archivedTicked(qv::Tick*)
{
    // Putting the tick back below tells the page again; that change is not the user's.
    if (table == nullptr || _restoringTick)
        return;
    // The tick is greyed when the right is denied; a change that reaches here anyway (a right
    // withdrawn since the menu was written, a session ended) writes nothing.
    const fabrication::GridLinkRights rights = archiveLinkRights();
    if (rights.denies(fabrication::GridLinkRights::Edit)) {
        // The flag is up just around setTicked, which calls this handler again; the nested call
        // returns at the top. It is lowered before the refusal, so the user's next tick is heard
        // again.
        _restoringTick = true;
        // Restores from the loaded header instead of inverting the tick. If the row was not
        // archived and the user ticked it, header.archived is null and the tick goes back to
        // false.
        archivedTick.setTicked(!header.archived.isNull());
        _restoringTick = false;
        // Names the refused action after the table, so for a table named "Agent" the text is
        // "Archive {Agent}".
        fabrication::refuseDeniedLink(rights, fabrication::GridLinkRights::Edit,
                                      com::String::formatted("Archive {%s}", table->name()->text()));
    }
    // Declared first and therefore destroyed last, after the transaction, the value and the
    // record, so objects autoreleased during the change last until those are gone.
    com::AutoreleaseScope scope;
    fabrication::Record record(table);
    fabrication::ArchivedValue archived(record, table);
    odbc::Transaction transaction(framework::FrameworkApplication::singleton()->alterCommand());
    // The hook runs before the row is read, so whatever a subclass does here comes ahead of the
    // load in the same transaction.
    archiveBegun(transaction);
    record.loadInTransaction(transaction, identity);
    // The tick already holds the state the user asked for: ticked archives the row, unticked
    // clears the archive time.
    if (archivedTick.isTicked())
        archived.archive();
    else
        archived.setNull();
    record.save(transaction);
    // Has to stay between save and commit: the hook can see the saved row, and an exception from
    // it leaves the method before commit is reached.
    archiveSaved(transaction);
    transaction.commit();
    // Builds the page again, so loadHeader reads the row just saved and the tick and the Details
    // menu agree with it.
    refresh();
}

void ViewPage::userClicked(qv::Link* sender)
{
    PageArguments arguments;
    arguments.number = fabrication::linkNumber(sender);
    // Zero stands for no user, and then no page is opened.
    if (arguments.number != 0)
        startProcess(PageFactories::makeProcess("ViewUserPage", arguments));
}

// ---- Print menu ---------------------------------------------------------------------------------

void ViewPage::writePrintMenu(fabrication::MenuWriter& writer, const char* contextName, std::int32_t identity_)
{
    writePrintMenu(writer, contextName, nullptr, identity_);
}

void ViewPage::writePrintMenu(fabrication::MenuWriter& writer, const char* contextName,
                              framework::ModelOfChoiceItem* kind, std::int32_t identity_)
{
    const bool disabled = identity_ == 0;
    // createFor asserts a non-zero identity, so a record not yet saved gets no context. Otherwise
    // both links share this one object.
    ReportContext* context = disabled ? nullptr : ReportContext::createFor(contextName, kind, identity_);
    const fabrication::LinkRule rule =
        fabrication::LinkRule().greyedIf(disabled, com::String("There is no saved record to print."));
    writer.linkWithCloseFormat(rule, false, "Print {%s}", contextName);
    // linkAction and setLinkObject apply to the link written last, so each link is bound before
    // the next one is appended. A greyed link gets neither handler nor object.
    if (!disabled) {
        writer.linkAction().bind(this, &ViewPage::printClicked);
        writer.setLinkObject(context);
    }
    writer.appendText(" as ");
    writer.appendLink(rule, true, "PDF");
    if (!disabled) {
        writer.linkAction().bind(this, &ViewPage::pdfClicked);
        writer.setLinkObject(context);
    }
}

void ViewPage::printClicked(qv::Link* sender) { listReports(sender, false); }

void ViewPage::pdfClicked(qv::Link* sender) { listReports(sender, true); }

// Shared by both print links. A missing sender or object is a programming error and asserts, while
// an object of another class is ignored.
void ViewPage::listReports(qv::Link* sender, bool pdf)
{
    if (sender == nullptr)
        throw e::Assertion("sender", __FILE__, __LINE__);
    if (sender->parameterObject() == nullptr)
        throw e::Assertion("sender->parameterObject()", __FILE__, __LINE__);
    auto* context = dynamic_cast<ReportContext*>(sender->parameterObject());
    if (context == nullptr)
        return;
    // The PDF link narrows the list to reports of the rtf type, while "Print" passes null and
    // lists every type. The action handed over decides which page runs the pick; the final false
    // keeps bulk-only reports out.
    writeReportsForContext(*this, sender, context, pdf ? schema::item::ReportType_rtf : nullptr,
                           pdf ? qv::Elect::Action(this, &ViewPage::pdfReportChosen)
                               : qv::Elect::Action(this, &ViewPage::printReportChosen),
                           false);
}

void ViewPage::printReportChosen(int version, com::Object* object) { runReport(version, object, false); }

void ViewPage::pdfReportChosen(int version, com::Object* object) { runReport(version, object, true); }

// The object is the context that writeReportsForContext set on the menu item, and the version is
// that item's value.
void ViewPage::runReport(int version, com::Object* object, bool pdf)
{
    if (object == nullptr)
        throw e::Assertion("object", __FILE__, __LINE__);
    auto* context = dynamic_cast<ReportContext*>(object);
    if (context == nullptr)
        return;
    PageArguments arguments;
    // The number is the report's version, not the identity of the report.
    arguments.number = version;
    arguments.object = context;
    startProcess(PageFactories::makeProcess(pdf ? "ExecuteReportPageAsPdf" : "ExecuteReportPage", arguments));
}

// ---- Report chooser -----------------------------------------------------------------------------

void ViewPage::writeReportChooser(fabrication::SectWriter& writer, const com::String& label)
{
    // A non-zero version is the mark that a report has been chosen; the label is then plain text
    // and the name becomes the link.
    if (reportVersion != 0) {
        writer.writeText(label);
        writer.writeText(" ");
        writer.link(fabrication::noRight(), reportName);
    } else {
        writer.link(fabrication::noRight(), label);
    }
    // Covers both branches, as each ends by writing its link last.
    if (writer.lastLink() != nullptr)
        writer.lastLink()->action().bind(this, &ViewPage::reportChooserClicked);
}

// Reads the list again instead of relying on what the menu showed. If a report's current version
// changed from 41 to 42 while the menu was open, picking 41 matches no row and the earlier choice
// stays. Bulk-only and permission are not tested here; reportChooserClicked filters on them.
bool ViewPage::chooseReport(std::int32_t version)
{
    if (reportType.isEmpty())
        return false;
    for (const ReportRow& row : reportsAsking(reportType, nullptr)) {
        if (row.version != version)
            continue;
        // The three are set together: the identity is what rights are asked for, the version is
        // what gets matched and run, and the name is for display.
        reportIdentity = row.identity;
        reportVersion = row.version;
        reportName = row.name;
        return true;
    }
    return false;
}

// Rights belong to the report, not to a version of it, hence the identity.
fabrication::Right ViewPage::chosenReportRight() const { return reportRight(reportIdentity); }

void ViewPage::reportChooserClicked(qv::Link* sender)
{
    qv::Elect* elect = qv::Elect::create();
    bool read = false;
    if (!reportType.isEmpty()) {
        for (const ReportRow& row : reportsAsking(reportType, nullptr)) {
            if (row.bulkOnly)
                continue;
            read = true;
            if (application().permissions().reportPermission(row.identity) != 0)
                continue;
            // addItem returns false when the menu takes no more items. The setters below act on
            // the item just added, so carrying on would overwrite the last one that was accepted.
            if (!elect->addItem(row.name))
                break;
            elect->setItemValue(row.version);
            elect->setItemClosure(qv::Elect::Action(this, &ViewPage::reportItemChosen));
        }
    }
    if (!read) {
        elect->addItem("No reports found!");
        elect->setItemEnabled(false);
    }
    showElect(elect, sender);
}

void ViewPage::reportItemChosen(int version, com::Object*)
{
    // Subclasses are told after the members hold the new report, and not at all when the version
    // is no longer on offer.
    if (chooseReport(version))
        reportChosen();
}

// ---- Tabs ---------------------------------------------------------------------------------------

void ViewPage::addTab(ViewPageTab* tab, bool select)
{
    // Added first, so a failed assertion leaves the current tab as it was. No refresh follows,
    // unlike selectTab, so tabs can be added while the page is being set up.
    Tabs::add(tab);
    if (_currentTab == nullptr || select)
        _currentTab = tab;
}

void ViewPage::selectTab(ViewPageTab* tab)
{
    if (tab == nullptr)
        throw e::Assertion("tab", __FILE__, __LINE__);
    // A tab of another page would be drawn here without being in this page's list, so it is
    // refused before anything changes.
    if (this != tab->_view)
        throw e::Assertion("this==&tab->_view", __FILE__, __LINE__);
    _currentTab = tab;
    refresh();
}

void ViewPage::writeTabs(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    // Option links written from here on call tabClicked; the action is bound anew further down,
    // just before the "More" link.
    form.optionAction().bind(this, &ViewPage::tabClicked);
    bool more = false;
    std::vector<ViewPageTab*> strip;
    for (Tabs::Iterate walk(this); ViewPageTab* tab = walk.next();) {
        const bool current = tab == _currentTab;
        // Cleared on each writing, for hidden tabs too, because the page may have become wider or
        // another tab current since the last one.
        tab->overflowed = false;
        // Being current beats both visible and inMore, so the tab whose content is shown also has
        // its caption in the strip.
        if (!tab->visible && !current)
            continue;
        if (tab->inMore && !current) {
            more = true;
            continue;
        }
        strip.push_back(tab);
    }
    // A strip that wrapped would move every line below it from one tab to the next, and read as
    // two rows of tabs. Too wide for the page as it is drawn, it is written a size smaller; still
    // too wide, the tabs it has no room for, the last first, wait under "More" (the current one
    // always shows).
    const int room = bodyTextWidth();
    // Measures the captions still in the strip, so the result shrinks as tabs are marked
    // overflowed. withMore adds the room for the "More" link, which counts against the line too.
    auto widthOf = [&](bool withMore, int step) {
        std::vector<com::String> captions;
        for (ViewPageTab* tab : strip)
            if (!tab->overflowed)
                captions.emplace_back(tab->caption);
        return form.optionStripWidth(captions, withMore, step);
    };
    // The smaller size is tried once; after that tabs are dropped, not shrunk further. A room of
    // zero or less skips both measures and the strip is written whole.
    int step = fabrication::FormWriter::OptionStep;
    if (room > 0 && widthOf(more, step) > room)
        --step;
    // Suppose A, B, C and D with D current, a room of 300, and at the smaller step 90 a caption
    // and 50 for "More". All four need 360. D is passed over as current; C goes, and 270 plus 50
    // is 320, still too wide; B goes, and 180 plus 50 is 230, which fits. The strip reads A, D,
    // More. The width is measured again at each turn because the first tab dropped may bring in
    // "More".
    for (auto at = strip.rbegin(); room > 0 && at != strip.rend() && widthOf(more, step) > room; ++at)
        if (*at != _currentTab) {
            (*at)->overflowed = true;
            more = true;
        }
    form.setOptionStep(step);
    // The tab itself is the link's object, which tabClicked takes back out, and passing
    // _currentTab lets the form tell the current one apart.
    for (ViewPageTab* tab : strip)
        if (!tab->overflowed)
            // A tab shows another part of the record the page shows.
            form.writeOptionLinkFor(fabrication::noRight(), _currentTab, tab, tab->caption, true);
    if (more) {
        form.optionAction().bind(this, &ViewPage::moreTabsClicked);
        form.writeMoreLink(fabrication::noRight());
    }
    // Back to the normal size before the tab writes its content, so option links of its own are
    // not drawn at the strip's size.
    form.setOptionStep(fabrication::FormWriter::OptionStep);
    if (_currentTab != nullptr)
        _currentTab->write(section, form);
}

void ViewPage::writeTabActionMenu(fabrication::MenuWriter& writer)
{
    if (_currentTab != nullptr)
        _currentTab->writeActionMenu(writer);
}

void ViewPage::tabClicked(qv::Link* sender)
{
    // A missing sender, or an object that is not a tab, ends in a null pointer and the click does
    // nothing.
    if (auto* tab = dynamic_cast<ViewPageTab*>(sender != nullptr ? sender->parameterObject() : nullptr))
        selectTab(tab);
}

void ViewPage::moreTabsClicked(qv::Link* sender)
{
    qv::Elect* elect = qv::Elect::create();
    for (Tabs::Iterate walk(this); ViewPageTab* tab = walk.next();) {
        // Lists what the last writeTabs kept out of the strip. An overflowed tab needs no visible
        // test, since the flag is set just on tabs that had already qualified for the strip; a tab
        // marked inMore does need it, or hidden ones would show up here.
        if (!(tab->overflowed || (tab->visible && tab->inMore)) || tab == _currentTab)
            continue;
        // The tab line localizes its captions; the list reads the same words.
        if (!elect->addItem(framework::localize(com::String(tab->caption))))
            break;
        elect->setItemObject(tab);
        elect->setItemClosure(qv::Elect::Action(this, &ViewPage::tabChosen));
    }
    showElect(elect, sender);
}

// The item carries no value, so the tab comes from its object alone.
void ViewPage::tabChosen(int, com::Object* object)
{
    if (auto* tab = dynamic_cast<ViewPageTab*>(object))
        selectTab(tab);
}

// ---- Report context -----------------------------------------------------------------------------

// The reports, by name, that are not archived and whose current version asks for a value of
// the type; with a kind, only the questions that name no kind or that kind count.
std::vector<ReportRow> reportsAsking(const com::String& type, framework::ModelOfChoiceItem* kind)
{
    // Works in two passes: first the report versions with a matching question, then the reports
    // whose current version is among them. As a set, a version that asks for the type twice still
    // counts once. The inner block ends the first query before the second begins.
    std::set<std::int32_t> versions;
    {
        fabrication::Query asks(schema::table::ReportAsk);
        fabrication::ReferValue version(asks, schema::column::ReportAsk_report);
        fabrication::StringValue asked(asks, schema::column::ReportAsk_type);
        fabrication::StringValue typed(asks, schema::column::ReportAsk_typed);
        asks.addStringEquals(asked, type);
        asks.select();
        while (asks.fetch()) {
            // With a kind named "Visit", a question whose typed text is null, empty or "Visit"
            // counts, and one typed "Call" is passed over. With a null kind nothing is passed
            // over.
            if (kind != nullptr && !typed.isNull() && !typed.displayText().isEmpty() &&
                !typed.displayText().equals(com::String(kind->name()->text())))
                continue;
            versions.insert(version.identity());
        }
    }
    std::vector<ReportRow> found;
    fabrication::Query reports(schema::table::Report);
    fabrication::StringValue name(reports, schema::column::Report_name);
    fabrication::ReferValue current(reports, schema::column::Report_current);
    fabrication::BooleanValue bulkOnly(reports, schema::column::Report_bulkOnly);
    fabrication::ChoiceValue kindOfReport(reports, schema::column::Report_type);
    // The sort is attached to the query before select, and gives the menus their order by name.
    fabrication::Sort byName(reports);
    fabrication::SortBy nameTerm(byName, name);
    reports.addNotArchived();
    reports.select();
    while (reports.fetch()) {
        // A question on an old version does not count: if version 41 asks for the type but the
        // report's current version is 42, the report is left out. So is a report with no current
        // version.
        if (current.isNull() || versions.count(current.identity()) == 0)
            continue;
        // A null bulkOnly is read as false, so such a report is offered in ordinary menus.
        found.push_back(ReportRow{reports.identity(), current.identity(), name.displayText(),
                                  !bulkOnly.isNull() && bulkOnly.storage().value() != 0,
                                  kindOfReport.is(schema::item::ReportType_rtf), kindOfReport.item()});
    }
    return found;
}

void writeReportsForContext(fabrication::EntryStart& start, qv::Link* sender, ReportContext* context,
                            framework::ModelOfChoiceItem* typeFilter, const qv::Elect::Action& chosen, bool bulk)
{
    if (context == nullptr)
        throw e::Assertion("context", __FILE__, __LINE__);
    qv::Elect* elect = qv::Elect::create();
    // Counts accepted items, not rows read, which is what the test after the loop relies on.
    int listed = 0;
    for (const ReportRow& row : reportsAsking(context->contextName(), context->kind())) {
        // Types are compared as pointers, so the filter must be the schema's own choice item, as
        // ReportType_rtf is in listReports. A permission of 0 allows; anything else leaves the
        // report out.
        if ((row.bulkOnly && !bulk) || (typeFilter != nullptr && row.type != typeFilter) ||
            Application::singleton()->permissions().reportPermission(row.identity) != 0)
            continue;
        if (!elect->addItem(row.name))
            break;
        elect->setItemValue(row.version);
        // The context travels with the item, so the chosen action receives it along with the
        // version and needs no state on the page.
        elect->setItemObject(context);
        elect->setItemClosure(chosen);
        ++listed;
    }
    // Also when every fitting report is denied: an empty menu would look broken.
    if (listed == 0) {
        elect->addItem("No reports found!");
        elect->setItemEnabled(false);
    }
    start.showElect(elect, sender);
}

ReportContext* ReportContext::create(const com::String& table)
{
    // Identity 0 marks a list without a record. This factory and createTyped build the object
    // directly, because createFor refuses 0.
    return com::autorelease(new ReportContext(table, nullptr, 0));
}

ReportContext* ReportContext::createTyped(const com::String& table, framework::ModelOfChoiceItem* typed)
{
    return com::autorelease(new ReportContext(table, typed, 0));
}

ReportContext* ReportContext::createForIdentity(const com::String& table, std::int32_t identity)
{
    // Passes through createFor, so the check on the identity is made in one place for each factory
    // that takes a record.
    return createFor(table, nullptr, identity);
}

ReportContext* ReportContext::createTypedForIdentity(const com::String& table, framework::ModelOfChoiceItem* typed,
                                                     std::int32_t identity)
{
    return createFor(table, typed, identity);
}

ReportContext* ReportContext::createFor(const com::String& contextName, std::int32_t identity)
{
    return createFor(contextName, nullptr, identity);
}

ReportContext* ReportContext::createFor(const com::String& contextName, framework::ModelOfChoiceItem* kind,
                                        std::int32_t identity)
{
    if (identity == 0)
        throw e::Assertion("identity", __FILE__, __LINE__);
    // The kind is held as a plain pointer and is not retained by the context. The object comes
    // back autoreleased, so whoever keeps it beyond the current scope must retain it.
    return com::autorelease(new ReportContext(contextName, kind, identity));
}

// The constructor is private, so instances come from here; report and contextIdentity start at 0,
// which stands for none.
ReportRequest* ReportRequest::create() { return com::autorelease(new ReportRequest()); }
