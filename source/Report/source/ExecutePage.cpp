/*
 * Takes a report from being chosen to being executed, as a page that redraws itself around two
 * workers. writeBody decides the state: when work is due it ends by making a progress display, and
 * makeThread starts a worker only if that display exists. The first worker loads, unpacks and
 * analyses the template into the shared ExecuteReport; after that, buildAsks turns the report's
 * questions into form rows. execute gathers the answers into an iterator, and the second worker
 * runs the report for the answer sets it gives. The page is registered with the page factory under
 * two names.
 */
#include "Report/ExecutePage.h"

#include <string>

#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Courses/CoursesPages.h"
#include "Report/Executors.h"
#include "ViewPage/ReportContext.h"
#include "archives/Gzip.h"
#include "core/comException.h"
#include "entries/DateEntries.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "entries/TextEntries.h"
#include "formula/FrameworkVariable.h"
#include "io/comStream.h"
#include "pickers/Pickers.h"
#include "query/ModelOfVariable.h"
#include "recordclasses/alter/ReportAlter.h"
#include "recordclasses/alter/ReportVersionAlter.h"
#include "report/RtfReport.h"
#include "report/TxtReport.h"
#include "report/XmlReport.h"
#include "schema/Localize.h"
#include "shell/ErrorPage.h"
#include "system/comProgress.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"

namespace reports {

namespace {

constexpr int CtrlE = 16453;

// The kinds a question may have, what the user answers them with, and the select page of a
// picker ("" for none).
enum class Answer { Picker, Date, Time, String, Record };

// One row of the table below: the type name of a question's variable, the way it is answered and,
// for a picker, the factory name and caption of its select page. Course has these too, but
// Ask::pageFor opens its page through a separate function.
struct Kind {
    const char* name;
    Answer answer;
    const char* selectPage;
    const char* selectCaption;
};

// A new Picker row also needs a branch in referOf and one in Ask::bind. The date, time, string and
// record kinds are handled by their Answer value alone.
constexpr Kind kinds[] = {
    {"Course", Answer::Picker, "SelectCoursePage", "Select {Course}"},
    {"Employer", Answer::Picker, "SelectEmployerPage", "Select {Employer}"},
    {"Intake", Answer::Picker, "SelectIntakePage", "Select {Intake}"},
    {"IntakeGroup", Answer::Picker, "SelectIntakeGroupPage", "Select {IntakeGroup}"},
    {"Student", Answer::Picker, "SelectStudentPage", "Select {Student}"},
    {"Trainer", Answer::Picker, "SelectTrainerPage", "Select {Trainer}"},
    {"date", Answer::Date, "", ""},
    {"time", Answer::Time, "", ""},
    {"string", Answer::String, "", ""},
    {"ArchiveBox", Answer::Record, "", ""},
    {"Avetmiss", Answer::Record, "", ""},
    {"CourseTemplate", Answer::Record, "", ""},
    {"Enrolment", Answer::Record, "", ""},
    {"Event", Answer::Record, "", ""},
    {"EventReferenceType", Answer::Record, "", ""},
    {"PreEnrolment", Answer::Record, "", ""},
    {"PreEvent", Answer::Record, "", ""},
    {"UniqueStudentIdentifier", Answer::Record, "", ""},
    {"User", Answer::Record, "", ""},
    {"VetFeeHelpUc", Answer::Record, "", ""},
    {"VictorianStudentNumber", Answer::Record, "", ""},
    {"VSRSubmission", Answer::Record, "", ""},
};

// The result refers into the constant table, so it stays valid for as long as the program runs. A
// type name without a row ends in COM_NOT_WRITTEN_YET, and a question meets this first in
// Ask::bind.
const Kind& kindNamed(const com::String& name)
{
    for (const Kind& kind : kinds)
        if (name.equals(com::String(kind.name)))
            return kind;
    COM_NOT_WRITTEN_YET();
}

// The reference of the answer record that a picker kind fills.
fabrication::ReferValue& referOf(PrepareReportAlter::Ask& child, const com::String& kind)
{
    // Covers the Picker rows of the table and nothing else, so callers test for Answer::Picker
    // first.
    const std::string name = kind.text();
    if (name == "Course")
        return child.course;
    if (name == "Employer")
        return child.employer;
    if (name == "Intake")
        return child.intake;
    if (name == "IntakeGroup")
        return child.intakeGroup;
    if (name == "Student")
        return child.student;
    if (name == "Trainer")
        return child.trainer;
    COM_NOT_WRITTEN_YET();
}

}  // namespace

// ---- Ask ----------------------------------------------------------------------------------------

ExecuteReportPage::Ask::Ask(ExecuteReportPage& page, PrepareReportAlter::Ask& child)
    : EntryRecord(page, child), _child(child)
{}

ExecuteReportPage::Ask::~Ask() = default;

// A record question has no entry on the form, so its identity can come only from the page's
// context. buildAsks refuses the run when such a question is left without one.
bool ExecuteReportPage::Ask::isRecordKind() const { return kindNamed(_kind).answer == Answer::Record; }

// Must run before the row is used, since the other methods depend on the _kind, _variable and
// _shown set here. The entry is made over the matching field of _child, which is where store()
// puts what the user entered and where addVariable reads it.
void ExecuteReportPage::Ask::bind(framework::ModelOfVariable* variable)
{
    if (variable == nullptr)
        throw e::Assertion("variable", __FILE__, __LINE__);
    _variable = variable;
    _caption = variable->title();
    _kind = com::String(com::Atom::text(variable->type().name()));
    const Kind& kind = kindNamed(_kind);
    const std::string name = kind.name;
    // Pickers are told apart by name because each has its own entry class. An Answer::Record kind
    // matches no branch, so _shown stays null, and addVariable and writeFormBody test for that.
    if (name == "Course")
        _shown = std::make_unique<CourseEntry>(*this, _child.course);
    else if (name == "Employer")
        _shown = std::make_unique<EmployerEntry>(*this, _child.employer);
    else if (name == "Intake")
        _shown = std::make_unique<IntakeEntry>(*this, _child.intake);
    else if (name == "IntakeGroup")
        _shown = std::make_unique<IntakeGroupEntry>(*this, _child.intakeGroup);
    else if (name == "Student")
        _shown = std::make_unique<StudentEntry>(*this, _child.student);
    else if (name == "Trainer")
        _shown = std::make_unique<TrainerEntry>(*this, _child.trainer);
    else if (kind.answer == Answer::Date)
        _shown = std::make_unique<fabrication::DateEntry>(*this, _child.date);
    else if (kind.answer == Answer::Time)
        _shown = std::make_unique<fabrication::TimeEntry>(*this, _child.time);
    else if (kind.answer == Answer::String)
        _shown = std::make_unique<fabrication::StringEntry>(*this, _child.string);
}

// A picker loads the identity into its reference, which the form entry is built on, so the user
// may still change it. A record kind keeps it in _hiddenIdentity, where the user has no entry to
// change it with. The date, time and string kinds have no identity to take.
void ExecuteReportPage::Ask::setContextIdentity(std::int32_t identity)
{
    const Kind& kind = kindNamed(_kind);
    if (kind.answer == Answer::Picker)
        referOf(_child, _kind).loadReferred(identity);
    else if (kind.answer == Answer::Record)
        _hiddenIdentity = identity;
    else
        COM_NOT_WRITTEN_YET();
}

void ExecuteReportPage::Ask::setContextDate(const com::Clock& date)
{
    if (kindNamed(_kind).answer != Answer::Date)
        COM_NOT_WRITTEN_YET();
    _child.date.storage().setClock(date);
}

// buildAsks also calls this directly with the context's identity, which then goes into the answers
// without passing through the entry or the child record.
void ExecuteReportPage::Ask::addIdentityVariable(AnswerSet* answers, std::int32_t identity)
{
    answers->insert(framework::FrameworkVariableIdentity::create(_variable.get(), identity));
}

void ExecuteReportPage::Ask::addDateVariable(AnswerSet* answers, const com::Clock& date)
{
    answers->insert(framework::FrameworkVariableDate::create(_variable.get(), date));
}

void ExecuteReportPage::Ask::addVariable(AnswerSet* answers)
{
    // store() must come first: it moves what the entry holds into the child record, and the switch
    // reads from there. Without it the answers would miss what the user has just entered.
    if (_shown)
        _shown->store();
    switch (kindNamed(_kind).answer) {
    case Answer::Picker: addIdentityVariable(answers, referOf(_child, _kind).identity()); break;
    case Answer::Record: addIdentityVariable(answers, _hiddenIdentity); break;
    case Answer::Date: addDateVariable(answers, _child.date.storage().clock()); break;
    case Answer::Time:
        answers->insert(framework::FrameworkVariableTime::create(_variable.get(), _child.time.storage().clock()));
        break;
    case Answer::String:
        answers->insert(framework::FrameworkVariableString::create(_variable.get(), _child.string.displayText()));
        break;
    }
}

void ExecuteReportPage::Ask::writeFormBody(fabrication::FormWriter& form)
{
    // A record kind writes its label alone, as its identity came from the context.
    form.writeFieldLabel(_caption, true);
    if (_shown)
        form.makeDocument(*_shown);
}

// Deals only with this row's own picker entry and leaves everything else to the base class. For
// the kinds other than Course the page is made by the name in the kinds table, so that name has to
// be known to PageFactories.
qv::Page* ExecuteReportPage::Ask::pageFor(fabrication::Entry* entry, int action, int argument)
{
    const Kind& kind = kindNamed(_kind);
    auto* refer = dynamic_cast<fabrication::ReferEntry*>(entry);
    if (kind.answer != Answer::Picker || refer == nullptr || entry != _shown.get())
        return EntryRecord::pageFor(entry, action, argument);
    if (_kind.equals(com::String("Course")))
        return selectCoursePage(refer->selectionAnswer(), refer->text(), com::String("Select {}"), false);
    PageArguments arguments;
    arguments.object = refer->selectionAnswer();
    arguments.text = refer->text().text();
    arguments.caption = kind.selectCaption;
    return PageFactories::makePage(kind.selectPage, arguments);
}

// ---- Making the page ----------------------------------------------------------------------------

ExecuteReportPage::ExecuteReportPage(ExecuteReport* detail, bool print, ExecuteReportIterator* iterator)
    : EntryPage(com::String("Execute {Report}")), _detail(detail), _print(print), _openerIterator(iterator),
      _rows(*this, _answers.asks)
{}

// The other create functions all end here, so a null detail is caught in one place. A null
// iterator means that the page finds its answers itself, from the context or the form.
ExecuteReportPage* ExecuteReportPage::createWithIterator(ExecuteReport* detail, bool print,
                                                         ExecuteReportIterator* iterator)
{
    if (detail == nullptr)
        throw e::Assertion("detail", __FILE__, __LINE__);
    return com::autorelease(new ExecuteReportPage(detail, print, iterator));
}

ExecuteReportPage* ExecuteReportPage::create(ExecuteReport* detail, bool print)
{
    return createWithIterator(detail, print, nullptr);
}

// The context name is matched against the kinds of the report's questions, so it must be a type
// name such as "Student" for the identity to answer anything.
ExecuteReportPage* ExecuteReportPage::createForReport(std::int32_t report, const com::String& contextName,
                                                      std::int32_t contextIdentity)
{
    ExecuteReport* detail = ExecuteReport::create(report, 0);
    detail->contextName = contextName;
    detail->contextIdentity = contextIdentity;
    return createWithIterator(detail, false, nullptr);
}

ExecuteReportPage* ExecuteReportPage::createForVersion(std::int32_t version, const com::String& contextName,
                                                       std::int32_t contextIdentity, bool asPdf)
{
    ExecuteReport* detail = ExecuteReport::create(0, version);
    detail->contextName = contextName;
    detail->contextIdentity = contextIdentity;
    detail->asPdf = asPdf;
    return createWithIterator(detail, false, nullptr);
}

// Both identities start at 0 because the report may not be chosen yet; takeRequest fills in the
// report when the body is first written. If it is still 0 then, the page moves on to the next step
// without running anything.
ExecuteReportPage* ExecuteReportPage::createForRequest(ReportRequest* request, bool print)
{
    if (request == nullptr)
        throw e::Assertion("request", __FILE__, __LINE__);
    ExecuteReportPage* page = createWithIterator(ExecuteReport::create(0, 0), print, nullptr);
    page->_request = request;
    return page;
}

// The list must hold at least one identity, as setBulk throws on an empty one. refuseUnprintable
// may shorten it later.
ExecuteReportPage* ExecuteReportPage::createBulk(std::int32_t version, const com::String& table,
                                                 const std::vector<int>& identities, bool asPdf)
{
    ExecuteReport* detail = ExecuteReport::create(0, version);
    detail->setBulk(table, identities);
    detail->asPdf = asPdf;
    return createWithIterator(detail, false, nullptr);
}

void ExecuteReportPage::openForReport(fabrication::EntryStart& start, std::int32_t report,
                                      const com::String& contextName, std::int32_t contextIdentity)
{
    start.startPageInProcess(createForReport(report, contextName, contextIdentity));
}

void ExecuteReportPage::open(fabrication::EntryStart& start, std::int32_t version, const com::String& contextName,
                             std::int32_t contextIdentity)
{
    start.startPageInProcess(createForVersion(version, contextName, contextIdentity, false));
}

void ExecuteReportPage::openAsPdf(fabrication::EntryStart& start, std::int32_t version, const com::String& contextName,
                                  std::int32_t contextIdentity)
{
    start.startPageInProcess(createForVersion(version, contextName, contextIdentity, true));
}

void ExecuteReportPage::openBulk(fabrication::EntryStart& start, std::int32_t version, const com::String& table,
                                 const std::vector<int>& identities)
{
    start.startPageInProcess(createBulk(version, table, identities, false));
}

void ExecuteReportPage::openBulkAsPdf(fabrication::EntryStart& start, std::int32_t version, const com::String& table,
                                      const std::vector<int>& identities)
{
    start.startPageInProcess(createBulk(version, table, identities, true));
}

void ExecuteReportPage::openReport(fabrication::EntryStart& start, std::int32_t report)
{
    start.startPageInProcess(createWithIterator(ExecuteReport::create(report, 0), false, nullptr));
}

void ExecuteReportPage::openVersion(fabrication::EntryStart& start, std::int32_t version)
{
    start.startPageInProcess(createWithIterator(ExecuteReport::create(0, version), false, nullptr));
}

void ExecuteReportPage::openForDate(fabrication::EntryStart& start, std::int32_t version, const com::Clock& date)
{
    ExecuteReport* detail = ExecuteReport::create(0, version);
    // The name "date" is a mark as well as a kind. buildAsks compares against it to use
    // contextDate in place of contextIdentity, and refuseUnprintable skips the context's record
    // check for it.
    detail->contextName = com::String("date");
    detail->contextDate = date;
    start.startPageInProcess(createWithIterator(detail, false, nullptr));
}

// The iterator waits in _openerIterator until the report is prepared. threadDidFinish then moves
// it to _iterator and requests the run, so the form is skipped.
void ExecuteReportPage::openWithIterator(fabrication::EntryStart& start, std::int32_t version,
                                         ExecuteReportIterator* iterator)
{
    start.startPageInProcess(createWithIterator(ExecuteReport::create(0, version), false, iterator));
}

void ExecuteReportPage::dealloc()
{
    // The rows go first, as they refer to this page and to the records in _answers. The base class
    // comes last, once the members have been let go.
    _rows.reset();
    _detail.clear();
    _request.clear();
    _iterator.clear();
    _progress.clear();
    _openerIterator.clear();
    EntryPage::dealloc();
}

// ---- States -------------------------------------------------------------------------------------

bool ExecuteReportPage::asking() const
{
    // True from the end of buildAsks until the run is requested, provided there is something to
    // ask. A refusal does not make it false.
    return _detail->report() != nullptr && _asksBuilt && !_nothingToAsk && !_runRequested && !_done;
}

std::vector<ExecuteReportPage::Ask*> ExecuteReportPage::askRows() const
{
    std::vector<Ask*> found;
    // The iterator takes a non-const pointer, hence the cast; the rows themselves are not changed
    // here.
    fabrication::EntryRecords_::Rows::Iterate walk(&const_cast<Rows&>(_rows));
    while (fabrication::EntryRecord_* row = walk.next())
        found.push_back(static_cast<Ask*>(row));
    return found;
}

qv::Thread* ExecuteReportPage::makeThread()
{
    // The toolkit asks after every build: one worker at a time, and only in the states that
    // have one.
    if (_done || _threadRunning || !_progress)
        return nullptr;
    // Before a run is requested the only work is preparing, and a report already present means
    // that this is over and the page waits for the user. _threadRunning is set before the thread
    // is made and cleared in threadDidFinish, so a redraw in between starts no second worker.
    if (!_runRequested) {
        if (_detail->report() != nullptr)
            return nullptr;
        _threadRunning = true;
        return PrepareReportThread::create(this, _progress, _detail);
    }
    _threadRunning = true;
    return ExecuteReportThread::create(this, _progress, _detail, _print, _iterator);
}

// Serves both workers, and _runRequested tells which of them ended. A trace means that the worker
// did not complete: a terminated one is dropped quietly, any other goes to the base class, and in
// neither case does the page move on to its next state.
void ExecuteReportPage::threadDidFinish(e::Trace* trace)
{
    _threadRunning = false;
    if (trace != nullptr) {
        if (!trace->isTerminated())
            EntryPage::threadDidFinish(trace);
        return;
    }
    if (_runRequested) {
        _done = true;
        finishRun();
        return;
    }
    if (_detail->report() == nullptr)
        throw e::Assertion("_detail->report()", __FILE__, __LINE__);
    if (_detail->report()->hasErrors()) {
        pushPage(_detail->report()->errorPage());
        return;
    }
    // No form is needed, so the run is requested at once. The refresh below leads to writeBody,
    // which makes a new progress display, and that lets makeThread start the second worker.
    if (_openerIterator) {
        _runRequested = true;
        _iterator = _openerIterator;
    }
    refresh();
}

// Done: a run that saved messages instead of sending them, or left records out, stays to say so.
void ExecuteReportPage::finishRun()
{
    if (_detail->unsent > 0 || _detail->leftOut > 0)
        refresh();
    else
        nextStep();
}

void ExecuteReportPage::continueClicked(qv::Link*) { nextStep(); }

// Ends in one of three ways: no questions, so the report runs once with a null answer set; a
// single question that the context answers, so it runs once with that answer; or a form, with the
// context filled in where it fits. With the context Student 42, a lone Student question runs at
// once, while a Student and a date question give a form with student 42 already loaded.
void ExecuteReportPage::buildAsks()
{
    framework::ReportBase::IterateAsk walk(_detail->report());
    framework::ReportAsk* question = nullptr;
    while (walk.next(question)) {
        PrepareReportAlter::Ask* child = nullptr;
        _answers.asks.addNew(child);
        _rows.add(*child)->bind(question->variable());
    }
    _asksBuilt = true;
    const std::vector<Ask*> rows = askRows();
    if (rows.empty()) {
        _nothingToAsk = true;
        _iterator = ExecuteReportOnce::create(nullptr);
        return;
    }
    const bool byDate = _detail->contextName.equals(com::String("date"));
    if (rows.size() == 1 && rows[0]->kind().equals(_detail->contextName)) {
        AnswerSet* answers = com::autorelease(new AnswerSet());
        if (byDate)
            rows[0]->addDateVariable(answers, _detail->contextDate);
        else
            rows[0]->addIdentityVariable(answers, _detail->contextIdentity);
        _iterator = ExecuteReportOnce::create(answers);
        _nothingToAsk = true;
        return;
    }
    // Only the first question of the context's kind takes the context, hence the break. A second
    // one of that kind stays open for the user or, if it is a record kind, leads to the refusal
    // below.
    for (Ask* row : rows) {
        if (!row->kind().equals(_detail->contextName))
            continue;
        if (byDate)
            row->setContextDate(_detail->contextDate);
        else
            row->setContextIdentity(_detail->contextIdentity);
        break;
    }
    // A record question no context answered would run for no record at all, a letter with every
    // field blank. Printed for a record of another kind, as an event prints the report its rule
    // names, the template is what must change, so the refusal names what it must ask for; run from
    // the report's own page (or for a date), it says where the question is answered.
    const bool forRecord = !byDate && _detail->contextIdentity != 0 && !_detail->contextName.isEmpty();
    // Speaks of the first record question still without an identity. An Enrolment question in a
    // report printed for Event 7 gives the first message, naming Enrolment and Event; with no
    // context at all, the second message points to the page of Enrolment.
    for (Ask* row : rows) {
        if (!row->isRecordKind() || row->hiddenIdentity() != 0)
            continue;
        const char* kind = row->kind().text();
        _refusal = forRecord
            ? framework::localize(com::String::formatted(
                  "%s asks for {a %s}, but is printed for {a %s}: its template must ask for {a %s}.",
                  _detail->name.text(), kind, _detail->contextName.text(), _detail->contextName.text()))
            : framework::localize(
                  com::String::formatted("%s asks for {a %s}, which only the page of {a %s} answers: run it there "
                                         "with \"Print {%s}\".",
                                         _detail->name.text(), kind, kind, kind));
        break;
    }
    // The early returns above skip this, as they show no form.
    prepareEntries();
}

// An earlier step of the process may have chosen the report after this page was made: it is read
// once, on the first showing, and the run is then this page's own.
void ExecuteReportPage::takeRequest()
{
    if (!_request)
        return;
    // Version 0 makes the preparing thread take the report's current version.
    _detail->setReport(_request->report, 0);
    _detail->contextName = _request->contextName;
    _detail->contextIdentity = _request->contextIdentity;
    _request.clear();
}

// Must run before the preparing thread, which hands the bulk list to the Rtf report. _recordsAsked
// keeps it to one call, so that a redraw does not count the same records again. With identities 3,
// 5 and 8, of which 5 is refused, the list becomes 3 and 8, leftOut becomes 1 and the run goes on.
void ExecuteReportPage::refuseUnprintable()
{
    const Policy& policy = Policy::global();
    if (!_detail->contextName.equals(com::String("date")))
        _refusal = printRefusal(_detail->contextName, _detail->contextIdentity, policy);
    if (!_refusal.isEmpty() || !_detail->hasBulk())
        return;
    std::vector<int> printed;
    for (int identity : _detail->bulkIdentities) {
        const com::String why = printRefusal(_detail->bulkTable, identity, policy);
        if (why.isEmpty())
            printed.push_back(identity);
        else
            _detail->leaveOut(why);
    }
    // The test is needed because setBulk throws on an empty list.
    if (!printed.empty()) {
        _detail->setBulk(_detail->bulkTable, printed);
        return;
    }
    // Nothing is left to print: the run is refused in the words of each reason.
    for (const auto& [reason, count] : _detail->leftOutReasons) {
        // Each reason is held once with its count, so ten records refused in the same words add
        // those words once.
        if (!_refusal.isEmpty())
            _refusal.append(" ");
        _refusal.append(com::String(reason.c_str()));
    }
}

// Runs on each redraw, so steps that may happen only once are guarded by flags, and the states are
// tested in a fixed order. _progress is cleared first and made again only on the last line: any
// earlier return leaves it empty, which tells makeThread that there is no work.
void ExecuteReportPage::writeBody(fabrication::SectWriter& writer)
{
    _progress.clear();
    takeRequest();
    // No report was chosen, so there is nothing to run here. _done is set before nextStep so that
    // another redraw does not step on twice.
    if (_detail->reportIdentity == 0 && _detail->versionIdentity == 0) {
        if (!_done) {
            _done = true;
            nextStep();
        }
        return;
    }
    if (!_recordsAsked) {
        _recordsAsked = true;
        refuseUnprintable();
    }
    if (_done) {
        // countUnsent raises the total and one reason together, so the counts listed add up to the
        // total: 3 unsent messages may show as one reason with 2 and another with 1.
        if (_detail->unsent > 0) {
            writer.writeFormat("%d of %d messages were not sent and were saved in %s", _detail->unsent,
                               _detail->outputs, _detail->unsentFolder.text());
            for (const auto& [reason, count] : _detail->unsentReasons) {
                writer.endParagraph();
                writer.writeFormat(" - %s: %d", reason.c_str(), count);
            }
        }
        if (_detail->leftOut > 0) {
            writer.endParagraph();
            writer.writeFormat("%d of the records were left out, as they may not be printed:", _detail->leftOut);
            for (const auto& [reason, count] : _detail->leftOutReasons) {
                writer.endParagraph();
                writer.writeFormat(" - %s: %d", reason.c_str(), count);
            }
        }
        if (framework::ReportBase* report = _detail->report()) {
            writer.endParagraph();
            report->writeListing(writer.write(), writer.sect());
        }
        return;
    }
    // A refusal found before preparing returns here, so no progress display is made and the
    // template is not loaded.
    if (refused() && !_runRequested) {
        writer.writeText(_refusal);
        return;
    }
    if (!_runRequested && _detail->report() != nullptr) {
        if (!_asksBuilt)
            buildAsks();
        // Tested again because buildAsks can set a refusal itself.
        if (refused()) {
            writer.writeText(_refusal);
            return;
        }
        if (!_nothingToAsk) {
            fabrication::FormWriter form(writer, false);
            form.writeHeading(com::String("Report"));
            form.writeFieldLabel(com::String("{Report.name}"), true);
            form.writeText(_detail->name);
            form.writeFieldLabel(com::String("{Report.bulkOnly}"), true);
            form.writeText(com::String(_detail->bulkOnly ? "Yes" : "No"));
            form.writeHeading(com::String("Conditions"));
            for (Ask* row : askRows())
                row->writeFormBody(form);
            return;
        }
        // With nothing to ask, buildAsks has already set _iterator, so this same redraw goes
        // straight on to the progress display and the run.
        _runRequested = true;
    }
    _progress = writer.writeProgress();
}

// After a run the only link is Continue, offered on the same condition that made finishRun stay on
// the page. Until then Cancel is there in each state, even while a worker runs, and Execute joins
// it once the report is analysed and not refused. linkAction and setShortcut apply to the link
// written just before them.
void ExecuteReportPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    if (_done) {
        if (_detail->unsent > 0 || _detail->leftOut > 0) {
            writer.link(fabrication::noRight(), com::String("Continue"));
            writer.linkAction().bind(this, &ExecuteReportPage::continueClicked);
        }
        return;
    }
    if (!_runRequested && _detail->report() != nullptr && !refused()) {
        writer.link(fabrication::noRight(), com::String("Execute {Report}"));
        writer.linkAction().bind(this, &ExecuteReportPage::executeClicked);
        writer.setShortcut(CtrlE);
    }
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &ExecuteReportPage::cancelClicked);
}

void ExecuteReportPage::documentTitle(com::String& out)
{
    // The name stays empty until the preparing thread has loaded the report, so the page's general
    // title serves until then.
    if (!_detail->name.isEmpty())
        out = _detail->name;
    else
        title(out);
}

// Does nothing while the report is being prepared, before the form is built or once the run is
// requested. execute() tests for a refusal as well.
void ExecuteReportPage::defaultAction()
{
    if (!_runRequested && _detail->report() != nullptr && _asksBuilt)
        execute();
}

void ExecuteReportPage::execute()
{
    if (_runRequested || _detail->report() == nullptr || !_asksBuilt || refused())
        return;
    // Checked before anything changes, so a failed check leaves the form as it is.
    if (!check())
        return;
    AnswerSet* answers = com::autorelease(new AnswerSet());
    for (Ask* row : askRows())
        row->addVariable(answers);
    // All the rows answer into one set, which makes a single turn of the iterator. _runRequested
    // has to be set before refresh(), as writeBody would otherwise draw the form again.
    _iterator = ExecuteReportOnce::create(answers);
    _runRequested = true;
    refresh();
}

// ---- Preparing ----------------------------------------------------------------------------------

PrepareReportThread* PrepareReportThread::create(qv::Page* page, com::Progress* progress, ExecuteReport* detail)
{
    auto* thread = com::autorelease(new PrepareReportThread(page));
    thread->_detail = detail;
    thread->setProgress(progress);
    return thread;
}

void PrepareReportThread::dealloc()
{
    _detail.clear();
    _template.clear();
    qv::Thread::dealloc();
}

// Hands its results to the page only through _detail: the name, bulkOnly and kind, and last the
// analysed report. The page takes a non-null report() as the sign that preparing is over, so
// setAnalysed comes after the steps that can fail.
std::int32_t PrepareReportThread::run(com::Progress* progress)
{
    try {
        com::AutoreleaseScope scope;
        progress->addStep(com::String("Load Report"));
        progress->addStep(com::String("Uncompress Report"));
        progress->addStep(com::String("Analyse Report"));
        progress->nextStep();
        ReportVersionAlter version;
        ReportAlter report;
        // Either identity leads to both records: a version names its report, and a report names
        // its current version. If both are set, the version decides.
        if (_detail->versionIdentity != 0) {
            version.load(_detail->versionIdentity);
            report.load(version.report.identity());
        } else {
            report.load(_detail->reportIdentity);
            version.load(report.current.identity());
        }
        _detail->name = report.name.displayText();
        _detail->bulkOnly = !report.bulkOnly.isNull() && report.bulkOnly.storage().value() != 0;
        // A row made elsewhere may name no kind of template: a failure of the run, not ours.
        framework::ModelOfChoiceItem* type = report.type.isNull() ? nullptr : report.type.item();
        // reportTypeIndex has no answer for a null or unknown type, so the test comes first and
        // gives a message that names the report. The name must therefore be set before this point.
        if (type != schema::item::ReportType_email && type != schema::item::ReportType_rtf &&
            type != schema::item::ReportType_sms)
            throw e::Failure(framework::localizeFormat("{Report} %s has no type", _detail->name.text()));
        _detail->kind = reportTypeIndex(type);

        com::Progress* uncompress = progress->nextStep();
        try {
            com::Stream* stored = version.rtfGz.stream();
            if (stored == nullptr)
                throw e::Failure("The report has no template");
            // A null or negative size counts as 0. The value is used only to create the stream;
            // how much is read depends on the stored data itself.
            const std::int32_t size = version.rtfSize.isNull() ? 0 : version.rtfSize.storage().value();
            com::MemoryStream* plain = com::MemoryStream::create(size > 0 ? size : 0);
            {
                // The inner block makes sure that both sinks are gone before takeBlock() takes the
                // contents of the stream they write to.
                com::Stream::Sink out(plain);
                GunzipSink gunzip(out);
                stored->seekFromBeginning(0);
                char buffer[16384];
                // Works in pieces of at most 16384 bytes and tests for termination after each, so
                // a stop is noticed in the middle of a large template. With full reads, 40000
                // bytes come as 16384, 16384 and 7232, and the next read gives 0 and ends the
                // loop.
                for (;;) {
                    std::int32_t read = 0;
                    stored->read(buffer, sizeof buffer, read);
                    if (read <= 0)
                        break;
                    gunzip.writeAll(buffer, read);
                    if (uncompress != nullptr)
                        uncompress->checkTerminated();
                }
                gunzip.finish();
            }
            _template = plain->takeBlock();
        } catch (com::Exception& failure) {
            // The rethrow passes on the same exception object, so the outer handler adds its line
            // to this one and the user can tell unpacking from the other steps.
            failure.add("Could not uncompress report");
            throw;
        }

        progress->nextStep();
        framework::ReportBase* analysed = nullptr;
        // Only the Rtf report is given the bulk list here; the email and SMS reports are made from
        // the template and the name alone.
        switch (_detail->kind) {
        case EmailKind: analysed = framework::XmlReport::create(_template, _detail->name); break;
        case RtfKind:
            analysed = _detail->hasBulk()
                ? framework::RtfReport::create(_template, _detail->name, _detail->bulkTable, _detail->bulkIdentities)
                : framework::RtfReport::create(_template, _detail->name);
            break;
        case SmsKind: analysed = framework::TxtReport::create(_template, _detail->name); break;
        default: COM_SHOULD_NOT_GET_HERE();
        }
        _detail->setAnalysed(analysed);
    } catch (com::Exception& failure) {
        failure.add("Error whilst preparing report");
        throw;
    }
    return 0;
}

// ---- Running ------------------------------------------------------------------------------------

ExecuteReportThread* ExecuteReportThread::create(qv::Page* page, com::Progress* progress, ExecuteReport* detail,
                                                 bool print, ExecuteReportIterator* iterator)
{
    // A missing detail is caught at once, but a null iterator is let through and raises an
    // assertion only in run().
    if (detail == nullptr)
        throw e::Assertion("detail", __FILE__, __LINE__);
    auto* thread = com::autorelease(new ExecuteReportThread(page));
    thread->_detail = detail;
    thread->_print = print;
    thread->_iterator = iterator;
    thread->setProgress(progress);
    return thread;
}

void ExecuteReportThread::dealloc()
{
    _detail.clear();
    _iterator.clear();
    qv::Thread::dealloc();
}

std::int32_t ExecuteReportThread::run(com::Progress* progress)
{
    try {
        com::AutoreleaseScope scope;
        if (!_iterator)
            throw e::Assertion("_iterator", __FILE__, __LINE__);
        // The progress that begin() returns serves the executor and next(), while finish() is
        // given the thread's own.
        com::Progress* runProgress = _iterator->begin(_detail, progress);
        framework::ReportExecutor* executor = nullptr;
        // The email and SMS executors receive the whole detail, the Rtf executor just the report
        // and the choices of printing and PDF. The kind was set by the preparing thread, which
        // must have completed before this.
        switch (_detail->kind) {
        case EmailKind: executor = EmailExecutor::create(_detail, runProgress); break;
        case SmsKind: executor = SMSExecutor::create(_detail, runProgress); break;
        case RtfKind: executor = RtfExecutor::create(_detail->report(), runProgress, _print, _detail->asPdf); break;
        default: COM_SHOULD_NOT_GET_HERE();
        }
        // The run's own records were asked on the page; an iterator's are asked here, each as it
        // comes, with the policy as it stood when the run began.
        const std::shared_ptr<const Policy> policy = Policy::snapshot();
        com::Retained<AnswerSet> answers;
        // A refused set is counted and skipped, and the loop goes on with the next; the count
        // later makes finishRun keep the page open. The null set of a report without questions is
        // not refused and reaches executeWith as null.
        while (_iterator->next(answers, runProgress)) {
            // A scope for each turn releases what was autoreleased during it, so that memory does
            // not build up over a long run of sets.
            com::AutoreleaseScope each;
            if (const com::String why = printRefusal(answers.get(), *policy); !why.isEmpty())
                _detail->leaveOut(why);
            else
                _detail->report()->executeWith(answers, executor);
            answers.clear();
        }
        // Reached only when the loop ends without an exception, so an iterator cannot count on
        // finish() after a failed run.
        _iterator->finish(progress);
    } catch (com::Exception& failure) {
        // A document the desktop could not open was executed and written: its lines say so alone.
        file::Path folder;
        if (!file::Path::folderOfDocumentNotOpened(failure.trace(), folder))
            failure.add("Error whilst executing report");
        throw;
    }
    return 0;
}

// ---- Registration -------------------------------------------------------------------------------

namespace {

// The type of given.object decides what is run: none means the version in given.number with no
// context, a ReportRequest means a report read later from the request, and a ReportContext gives
// that version a record to run for. Any other type raises an assertion.
qv::Page* pageForContext(const PageArguments& given, bool asPdf)
{
    if (given.object == nullptr)
        return ExecuteReportPage::createForVersion(given.number, com::String(""), 0, asPdf);
    if (auto* request = dynamic_cast<ReportRequest*>(given.object)) {
        ExecuteReportPage* page = ExecuteReportPage::createForRequest(request, given.text == "direct");
        // createForRequest takes no PDF choice, so it is set here. takeRequest later changes only
        // the report and its context, so the choice stays.
        page->detail()->asPdf = asPdf;
        return page;
    }
    auto* context = dynamic_cast<ReportContext*>(given.object);
    if (context == nullptr)
        throw e::Assertion("context", __FILE__, __LINE__);
    return ExecuteReportPage::createForVersion(given.number, context->contextName(), context->identity(), asPdf);
}

}  // namespace

// Must run before a page is asked for by either name. Both names take the same arguments and
// differ only in the asPdf value passed on.
void registerReportPages()
{
    PageFactories::addPage("ExecuteReportPage",
                           [](const PageArguments& given) { return pageForContext(given, false); });
    PageFactories::addPage("ExecuteReportPageAsPdf",
                           [](const PageArguments& given) { return pageForContext(given, true); });
}

}  // namespace reports
