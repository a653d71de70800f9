/*
 * Lists refresher letters for one student or one date, and starts their sending, printing and
 * summary from the action menu. The grid and the page share one query, whose conditions are
 * rebuilt from the search date, the student and the grid's ticks whenever the body is written.
 * Email and SMS runs hand the report page an iterator that fetches one letter at a time, while
 * printing first gathers the event identities into a list. Both choose their letters through
 * restrictToUnsentPrimary, so they go by the date and not by the ticks. Rights are tested again
 * once a report has been chosen, before a run starts.
 */
#include "Parchments/RefresherLetterHomePage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/Policy.h"
#include "Events/ViewEventPage.h"
#include "Parchments/ParchmentEventGrid.h"
#include "Parchments/RefresherLetterGeneratePage.h"
#include "Parchments/RefresherLetterSettingsPage.h"
#include "Report/ExecutePage.h"
#include "ViewPage/ReportContext.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/LinkNumber.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "formats/Json.h"
#include "formula/FrameworkVariable.h"
#include "query/ModelOfVariable.h"
#include "report/ReportBase.h"
#include "report/ReportStatement.h"
#include "schema/Localize.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"
#include "values/varVariable.h"

namespace refresherletters {

namespace c = schema::column;
namespace t = schema::table;

// Letters share the event table with other events, so the day's query, the rights and the report
// context all name this type.
framework::ModelOfChoiceItem* letterType() { return CHOICE(EventType, refresherLetter); }
// The letters' right a link is written by.
fabrication::Right letterRight(fabrication::Right::Access access) { return eventRight(letterType(), access); }
const char* const LettersCaption = "{RefresherLetter|s}";

using Suggestions = RefresherLetterHomePage::Suggestions;

// The position of an entry matters, because PrimaryColumn below picks one out by its index.
constexpr fabrication::TableColumn<Suggestions> LetterColumns[] = {
    {.value = [](Suggestions& q) -> fabrication::Value& { return q.date; }},
    {.value = [](Suggestions& q) -> fabrication::Value& { return q.student; }, .wrap = 30},
    {.value = [](Suggestions& q) -> fabrication::Value& { return q.module; }, .wrap = 40},
    {.value = [](Suggestions& q) -> fabrication::Value& { return q.suggestedExpiry; }},
    {.value = [](Suggestions& q) -> fabrication::Value& { return q.isPrimary; }},
};
// Counted from zero: date 0, student 1, module 2, suggestedExpiry 3, isPrimary 4. A column
// inserted before isPrimary means raising this number, or the tick would show and hide the wrong
// column.
constexpr std::size_t PrimaryColumn = 4;

}  // namespace refresherletters

using namespace refresherletters;

// ---- The iterators ------------------------------------------------------------------------------

RefresherLetterIterator::Letters::Letters()
    : Query(t::Event), date(*this, c::Event_date), enrolment(*this, c::Event_enrolment),
      student(enrolment, c::Enrolment_student),
      letter(*this, c::RefresherLetter_event, schema::unique::RefresherLetter_event),
      primary(letter, c::RefresherLetter_primary), sent(*this, c::Sent_sent), type(*this, c::Event_type),
      email(student.person, c::Person_email), mobile(student.person, c::Person_mobile), byName(*this),
      _family(byName, student.person.name.family), _given(byName, student.person.name.given),
      _middle(byName, student.person.name.middle), _identifier(byName, student.identifier)
{}

RefresherLetterIterator::Letters::~Letters() = default;

// The common choice of letters for a day, used by the sending iterators and by
// collectLetterEvents, so that a printed batch and a sent batch start from the same rows.
void RefresherLetterIterator::Letters::restrictToUnsentPrimary(const com::Clock& day)
{
    // Earlier conditions are dropped here, so a caller with conditions of its own has to add them
    // after this call.
    Where::clear();
    addDateEquals(date, day);
    addChoiceEquals(type, letterType());
    // A letter with a sent value drops out, so a later run for the same day picks up only those
    // still without one.
    addNull(sent);
    // A secondary letter goes with its primary one, never by itself.
    addNull(primary);
}

// The query and the detail belong to a run, so they are let go before the base class is torn down.
void RefresherLetterIterator::dealloc()
{
    _query.reset();
    _detail.clear();
    _ask = nullptr;
    ExecuteReportIterator::dealloc();
}

// Prepares a run: finds the report's question about the event, builds the day's query, counts its
// rows for the progress display and then selects them by name. It has to come before next(), which
// fetches from the selection opened here.
com::Progress* RefresherLetterIterator::begin(reports::ExecuteReport* detail, com::Progress* progress)
{
    // Cleared first, so that if the lookup below throws, next() finds no question and ends at once
    // instead of using the one from an earlier run.
    _ask = nullptr;
    _ask = reports::requireAskFor(detail, "Event");
    _detail = detail;
    _query = std::make_unique<Letters>();
    _query->restrictToUnsentPrimary(_date);
    // The subclass narrows the rows to students it can reach. This must follow
    // restrictToUnsentPrimary, which would otherwise clear the added conditions again.
    restrict(*_query);
    // The count and the select go through the same command. The count comes first because the
    // progress step needs the total before any row is fetched.
    odbc::Command* reading = Application::singleton()->queryCommand();
    const std::int32_t count = _query->countOn(reading);
    _query->selectUsing(reading, &_query->byName, nullptr, 0, 0);
    com::Progress* step = progress == nullptr
        ? nullptr
        : progress->stepOfItems(com::String("Sending Letter"), com::String("Letter"), count);
    // Without a step of its own the run reports to the progress it was given, which may itself be
    // null; next() allows for that.
    return step != nullptr ? step : progress;
}

// Moves to the next letter and answers the report's event question with its identity. False ends
// the run, whether the rows are used up or begin() has not prepared the query and the question.
bool RefresherLetterIterator::next(com::Retained<reports::AnswerSet>& out, com::Progress* progress)
{
    if (!_query || _ask == nullptr || !_query->fetch())
        return false;
    if (progress != nullptr)
        progress->nextItem();
    const std::int32_t event = _query->identity();
    // The context moves along with the row, so the report detail names the same event as the
    // answers returned with it.
    _detail->contextName = com::String("Event");
    _detail->contextIdentity = event;
    // Each letter gets a new set, so no answer given for the previous one can carry over.
    out.adopt(new reports::AnswerSet());
    out->insert(framework::FrameworkVariableIdentity::create(_ask->variable(), event));
    return true;
}

// Closes the selection but keeps the query object, which the next begin() replaces or dealloc()
// drops. There may be no query at all if begin() did not get that far.
void RefresherLetterIterator::finish(com::Progress*)
{
    if (_query)
        _query->close();
}

// The iterator comes back autoreleased, so a caller that needs it beyond the current pool has to
// retain it.
RefresherLetterEmail* RefresherLetterEmail::create(const com::Clock& date)
{
    return com::autorelease(new RefresherLetterEmail(date));
}

// Called from begin() once the day's conditions are in place. A student without an email address
// is left out of the count as well as of the run.
void RefresherLetterEmail::restrict(Letters& query)
{
    // An address of no characters reaches nobody either.
    query.addNotNull(query.email);
    query.addStringNotEquals(query.email, com::String(""));
}

RefresherLetterSMS* RefresherLetterSMS::create(const com::Clock& date)
{
    return com::autorelease(new RefresherLetterSMS(date));
}

// The same pair of tests on the mobile number, so a student who has only an email address is
// passed over by an SMS run.
void RefresherLetterSMS::restrict(Letters& query)
{
    query.addNotNull(query.mobile);
    query.addStringNotEquals(query.mobile, com::String(""));
}

// ---- The grid -----------------------------------------------------------------------------------

RefresherLetterHomePage::Suggestions::Suggestions()
    : Query(t::RefresherLetterSuggestion), letter(*this, c::RefresherLetterSuggestion_letter),
      primary(letter, c::RefresherLetter_primary), event(letter, c::RefresherLetter_event), date(event, c::Event_date),
      sent(event, c::Sent_sent), enrolment(event, c::Event_enrolment), student(enrolment, c::Enrolment_student),
      isPrimary(*this, c::RefresherLetterSuggestion_isPrimary), module(*this, c::RefresherLetterSuggestion_module),
      suggestedExpiry(*this, c::RefresherLetterSuggestion_suggestedExpiry),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Student.name}"), com::Atom::intern("name")), _idDate(byIdentifier, date),
      _idStudent(byIdentifier, student.identifier), _idModule(byIdentifier, module.module.identifier),
      _nameDate(byName, date), _nameFamily(byName, student.person.name.family),
      _nameGiven(byName, student.person.name.given), _nameMiddle(byName, student.person.name.middle),
      _nameStudent(byName, student.identifier), _nameModule(byName, module.module.name)
{}

RefresherLetterHomePage::Suggestions::~Suggestions() = default;

RefresherLetterHomePage::LetterGrid::LetterGrid(RefresherLetterHomePage& page, Suggestions& query)
    : ListGrid(page, com::String("{RefresherLetter}"), query, LetterColumns, eventLinkRights(letterType()), 1, 0),
      _page(page)
{
    // Holds until loadSettings() replaces it. The default there is also true, so a user with no
    // stored setting sees no change.
    onlyPrimary.setTicked(true);
}

void RefresherLetterHomePage::LetterGrid::loadSettings()
{
    onlyPrimary.setTicked(settingOr("onlyPrimary", true));
    // With only primary letters listed, the column would read the same in every row, so it is
    // shown only while the tick is off.
    showColumn(LetterColumns[PrimaryColumn], !onlyPrimary.isTicked());
}

// The setting and the column are brought into line first and the page is refreshed last;
// applyCriteria() then reads the new state of the tick when the body is written.
void RefresherLetterHomePage::LetterGrid::onlyPrimaryTicked(qv::Tick*)
{
    setSetting("onlyPrimary", onlyPrimary.isTicked());
    showColumn(LetterColumns[PrimaryColumn], !onlyPrimary.isTicked());
    _page.refresh();
}

// Unlike onlyPrimary this tick is not stored, so loadSettings() has nothing to restore for it.
void RefresherLetterHomePage::LetterGrid::showSentTicked(qv::Tick*) { _page.refresh(); }

// A row without an identity, null or zero, opens nothing.
void RefresherLetterHomePage::LetterGrid::viewRecord(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        ViewEventPage::open(*this, identity, nullptr);
}

// The object behind a row is its enrolment, not the letter. viewEnrolmentClicked() casts it back
// to var::Identity, so the type made here and the type expected there must change together.
bool RefresherLetterHomePage::LetterGrid::rowObject(com::Object*& out)
{
    out = var::Identity::create(list().enrolment.identity());
    return true;
}

// Does nothing when no row is selected, when the row's object is not an identity, or when the
// letter has no enrolment and the identity is zero.
void RefresherLetterHomePage::LetterGrid::viewEnrolmentClicked(qv::Link*)
{
    com::Object* selected = nullptr;
    if (!selectedObject(selected))
        return;
    auto* enrolment = dynamic_cast<var::Identity*>(selected);
    if (enrolment != nullptr && enrolment->identity() != 0)
        startParchmentListPage(*this, "ViewEnrolmentPage", enrolment->identity());
}

// Each action is bound straight after its link or tick is written, because linkAction() and
// tickAction() refer to the one written last.
void RefresherLetterHomePage::LetterGrid::writeLinks(fabrication::MenuWriter& writer,
                                                     const fabrication::GridLinkRights& rights, bool focused,
                                                     int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, true);
    // This link goes by the right to view enrolments, not by the letters' own rights passed in.
    writer.link(entryRight(CHOICE(Entry, enrolment), fabrication::Right::View), com::String("View {Enrolment}"));
    writer.linkAction().bind(this, &LetterGrid::viewEnrolmentClicked);
    // The handler works on the selected row, so the link is enabled only while a row is
    // highlighted.
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
    writeSortMenu(writer);
    // The caption ends in its own question mark ("Primary?"): a second one would read "??".
    writer.tick(com::String("Only {RefresherLetterSuggestion.isPrimary}"), onlyPrimary);
    writer.tickAction().bind(this, &LetterGrid::onlyPrimaryTicked);
    writer.tick(com::String("Show Sent?"), showSent);
    writer.tickAction().bind(this, &LetterGrid::showSentTicked);
}

// ---- The page -----------------------------------------------------------------------------------

RefresherLetterHomePage::RefresherLetterHomePage(std::int32_t student)
    : ViewPage(com::String(LettersCaption)), dateEntry(*this, search.date), grid(*this, query), _student(student)
{
    setReportType(com::String("date"));
    prepareEntries();
}

// Zero means no particular student: the page then offers the date search. Any other value lists
// that student's letters over all dates and leaves the search form out.
RefresherLetterHomePage* RefresherLetterHomePage::create(std::int32_t student)
{
    return com::autorelease(new RefresherLetterHomePage(student));
}

void RefresherLetterHomePage::dealloc() { ViewPage::dealloc(); }

// Sets the starting state: today's date, the summary report used before and the stored tick of the
// grid.
void RefresherLetterHomePage::load()
{
    search.date.storage().setToday();
    // reportChosen() stores the version under this same setting and key. If the setting or the
    // number is absent, no report is chosen here.
    json::JsonObject* stored = nullptr;
    if (std::int32_t version = 0; Application::singleton()->settingLoad(stored, com::String(SettingName)) &&
        stored->findNumber(version, "printWithVersion"))
        chooseReport(version);
    grid.loadSettings();
}

// Turns the page's state into conditions on the shared query. For student 12 with onlyPrimary
// ticked and showSent not, the rows are those of student 12 that are primary and have no sent
// value; the date plays no part. For student 0 the date takes the place of the student.
void RefresherLetterHomePage::applyCriteria()
{
    // This runs each time the body is written, so without clearing, the conditions for the
    // previous date would still apply beside the new ones.
    query.Where::clear();
    if (_student != 0)
        query.addReferEquals(query.student, _student);
    else
        query.addDateEquals(query.date, dateValue());
    if (grid.onlyPrimary.isTicked())
        query.addBooleanEquals(query.isPrimary, true);
    if (!grid.showSent.isTicked())
        query.addNull(query.sent);
}

void RefresherLetterHomePage::writeBody(fabrication::SectWriter& writer)
{
    if (_student == 0) {
        writer.heading(com::String("Search for"));
        {
            fabrication::FormWriter form(writer, false);
            form.writeEntry(dateEntry);
            form.writeText(com::String(" "));
            form.writeTextLink(fabrication::noRight(), com::String("Today"));
            qv::Link* link = nullptr;
            // The form does not return the link it writes. It is fetched back as the last one and
            // has to prove to be a qv::Link before an action can be bound to it.
            if (form.lastLink() != nullptr && form.lastLink()->asLink(link))
                link->action().bind(this, &RefresherLetterHomePage::todayClicked);
            form.writeText(com::String(" "));
            form.writeTextLink(fabrication::noRight(), com::String("Yesterday"));
            if (form.lastLink() != nullptr && form.lastLink()->asLink(link))
                link->action().bind(this, &RefresherLetterHomePage::yesterdayClicked);
        }
        writer.heading(com::String(LettersCaption));
    }
    // The grid reads through this same query, so the conditions have to be in place before it is
    // written.
    applyCriteria();
    writer.writeGridEntry(grid);
}

// Leaving the date entry acts as the search: a date that passes the check refreshes the page, one
// that fails leaves the list as it was. Other entries keep the base behaviour.
void RefresherLetterHomePage::advanceFrom(fabrication::Entry* after)
{
    if (after == &dateEntry) {
        if (fabrication::EntryPage::check())
            refresh();
        return;
    }
    ViewPage::advanceFrom(after);
}

void RefresherLetterHomePage::setDate(int daysBack)
{
    com::Calendar day;
    day.setToday();
    // The shift is made on the clock value: setDate(1) takes one com::Clock::Day off today, and
    // setDate(0) skips the arithmetic.
    if (daysBack != 0)
        day.setClock(com::Clock(com::Clock(day).value() - daysBack * com::Clock::Day));
    dateEntry.setDate(day);
    refresh();
}

void RefresherLetterHomePage::todayClicked(qv::Link*) { setDate(0); }

void RefresherLetterHomePage::yesterdayClicked(qv::Link*) { setDate(1); }

void RefresherLetterHomePage::writeActionMenu(fabrication::MenuWriter& writer)
{
    const fabrication::Right viewDenied = letterRight(fabrication::Right::View);
    const fabrication::Right addDenied = letterRight(fabrication::Right::Add);
    writer.link(addDenied, com::String("Settings"));
    writer.linkAction().bind(this, &RefresherLetterHomePage::settingsClicked);
    writer.link(addDenied, com::String("Generate"));
    writer.linkAction().bind(this, &RefresherLetterHomePage::generateClicked);
    const fabrication::LinkRule sendDenied = sendRule();
    // The links for email and SMS appear only where the policy for that channel is on; with both
    // off the menu goes from Generate straight to printing.
    if (Policy::global().get(Policy::email)) {
        writer.link(sendDenied, com::String("Send all by Email"));
        writer.linkAction().bind(this, &RefresherLetterHomePage::emailClicked);
    }
    if (Policy::global().get(Policy::sms)) {
        writer.link(sendDenied, com::String("Send all by SMS"));
        writer.linkAction().bind(this, &RefresherLetterHomePage::smsClicked);
    }
    // One menu line holds two links and reads "Print all as PDF". The false leaves the line open
    // for the text and the second link that follow.
    writer.linkWithClose(viewDenied, false, com::String("Print all"));
    writer.linkAction().bind(this, &RefresherLetterHomePage::printAllClicked);
    writer.appendText(com::String(" as "));
    writer.appendLink(viewDenied, true, com::String("PDF"));
    writer.linkAction().bind(this, &RefresherLetterHomePage::pdfAllClicked);
    writer.link(viewDenied, com::String("Print Summary for Date"));
    writer.linkAction().bind(this, &RefresherLetterHomePage::summaryClicked);
    // The summary chosen before runs again from its own link.
    if (reportVersion != 0) {
        writer.link(viewDenied, reportName);
        writer.linkAction().bind(this, &RefresherLetterHomePage::summaryClicked);
        // The value 1 tells summaryClicked() that this link wants the known report run again and
        // not the chooser.
        writer.setLinkValue(1);
    }
}

void RefresherLetterHomePage::settingsClicked(qv::Link*) { RefresherLetterSettingsPage::open(*this); }

void RefresherLetterHomePage::generateClicked(qv::Link*)
{
    // Back from a run the list is read again, so that it shows the letters just written.
    pushPageForAnswer(RefresherLetterGeneratePage::create(_student),
                      qv::Page::Completion(this, &RefresherLetterHomePage::generated), nullptr);
}

// Neither the page nor its answer is looked at: coming back is enough to read the list again.
void RefresherLetterHomePage::generated(qv::Page*, com::Object*, bool&) { refresh(); }

// Sending takes two rights together: to view letters and to add events of the sent type. The menu
// links and sendChosen() both use this rule, so they cannot drift apart.
fabrication::LinkRule RefresherLetterHomePage::sendRule()
{
    return fabrication::LinkRule(letterRight(fabrication::Right::View))
        .andRight(eventRight(CHOICE(EventType, sent), fabrication::Right::Add));
}

// Offers the email reports that suit a letter. The version picked there arrives in emailChosen(),
// and only then does sendChosen() start a run.
void RefresherLetterHomePage::emailClicked(qv::Link* sender)
{
    writeReportsForContext(*this, sender, ReportContext::createTyped(com::String("Event"), letterType()),
                           CHOICE(ReportType, email), qv::Elect::Action(this, &RefresherLetterHomePage::emailChosen),
                           true);
}

void RefresherLetterHomePage::smsClicked(qv::Link* sender)
{
    writeReportsForContext(*this, sender, ReportContext::createTyped(com::String("Event"), letterType()),
                           CHOICE(ReportType, sms), qv::Elect::Action(this, &RefresherLetterHomePage::smsChosen), true);
}

void RefresherLetterHomePage::printAllClicked(qv::Link* sender)
{
    writeReportsForContext(*this, sender, ReportContext::createTyped(com::String("Event"), letterType()),
                           CHOICE(ReportType, rtf), qv::Elect::Action(this, &RefresherLetterHomePage::printAllChosen),
                           true);
}

void RefresherLetterHomePage::pdfAllClicked(qv::Link* sender)
{
    writeReportsForContext(*this, sender, ReportContext::createTyped(com::String("Event"), letterType()),
                           CHOICE(ReportType, rtf), qv::Elect::Action(this, &RefresherLetterHomePage::pdfAllChosen),
                           true);
}

void RefresherLetterHomePage::emailChosen(int version, com::Object*) { sendChosen(version, true); }

void RefresherLetterHomePage::smsChosen(int version, com::Object*) { sendChosen(version, false); }

// The shared end of both sending paths. The right is tested before the date, and an invalid date
// ends it without starting a run.
void RefresherLetterHomePage::sendChosen(int version, bool email)
{
    // Chosen in the list the link showed, after its right may have gone.
    refuseRight(sendRule(), email ? "Send all by Email" : "Send all by SMS");
    if (!dateIsValid())
        return;
    // The two iterators are unrelated pointer types to the conditional operator, so one branch is
    // cast to the base they have in common.
    reports::ExecuteReportIterator* letters = email
        ? static_cast<reports::ExecuteReportIterator*>(RefresherLetterEmail::create(dateValue()))
        : RefresherLetterSMS::create(dateValue());
    reports::ExecuteReportPage::openWithIterator(*this, version, letters);
}

void RefresherLetterHomePage::printAllChosen(int version, com::Object*) { printChosen(version, false); }

void RefresherLetterHomePage::pdfAllChosen(int version, com::Object*) { printChosen(version, true); }

// The shared end of both printing paths. They differ only in the call that opens the run: the
// version and the list of events are the same for paper and PDF.
void RefresherLetterHomePage::printChosen(int version, bool pdf)
{
    // Chosen in the list the link showed, after its right may have gone.
    refuseRight(letterRight(fabrication::Right::View), pdf ? "PDF" : "Print all");
    std::vector<int> events;
    collectLetterEvents(events);
    // Nothing to print (no letter that day, or no valid date) starts no run.
    if (events.empty())
        return;
    if (pdf)
        reports::ExecuteReportPage::openBulkAsPdf(*this, version, com::String("Event"), events);
    else
        reports::ExecuteReportPage::openBulk(*this, version, com::String("Event"), events);
}

// Two links lead here. The one carrying 1 runs the known report at once; any other opens the
// chooser, whose result comes back through reportChosen().
void RefresherLetterHomePage::summaryClicked(qv::Link* sender)
{
    if (sender != nullptr && fabrication::linkNumber(sender) == 1) {
        runSummary();
        return;
    }
    reportChooserClicked(sender);
}

void RefresherLetterHomePage::reportChosen()
{
    json::JsonObject* stored = nullptr;
    // The stored object is taken up again where there is one, so that other members of the setting
    // survive the save.
    if (!Application::singleton()->settingLoad(stored, com::String(SettingName)) || stored == nullptr)
        stored = json::JsonObject::create();
    // Replacing fails when the member is not there yet, as on the first save, and then it is
    // added.
    if (!stored->replaceNumber("printWithVersion", reportVersion))
        stored->addNumber("printWithVersion", reportVersion);
    Application::singleton()->settingSave(com::String(SettingName), stored);
    runSummary();
    refresh();
}

void RefresherLetterHomePage::runSummary()
{
    // From the link, or from the report chosen in the picker it opened.
    refuseRight(letterRight(fabrication::Right::View), "Print Summary for Date");
    // Version zero means that no report has been chosen, so there is nothing to run.
    if (reportVersion == 0 || !dateIsValid())
        return;
    reports::ExecuteReportPage::openForDate(*this, reportVersion, dateValue());
}

// Fills the list with the day's unsent primary letters in name order. No contact condition is
// added, so a letter to a student without email or mobile is still printed.
void RefresherLetterHomePage::collectLetterEvents(std::vector<int>& list)
{
    // Emptied before the date is tested, so an invalid date gives an empty list and not the
    // caller's old contents.
    list.clear();
    if (!dateIsValid())
        return;
    RefresherLetterIterator::Letters letters;
    letters.restrictToUnsentPrimary(dateValue());
    letters.selectSorted(&letters.byName);
    // Closes the selection on every way out of the function, also when a fetch throws.
    fabrication::QueryClosing closing(letters);
    while (letters.fetch())
        list.push_back(letters.identity());
}
