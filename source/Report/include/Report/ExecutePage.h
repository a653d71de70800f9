// The page "Execute {Report}" that prepares a user report, puts its questions and runs it, with its
// two worker threads.
//
// The page passes through four states: preparing (the preparing thread loads, uncompresses and
// analyses the template), asking (the form of the questions, "Execute {Report}" and "Cancel"),
// running (the running thread executes the analysed template once per answer set into one
// executor) and done (the page moves its process on). It skips the form when an opener gave an
// iterator, when there is no question, and when the only question is of the run's context kind.
// A question of a record kind that only a context can answer (an enrolment, an event, ...) and that
// no context answered refuses the run, instead of making a letter or message for no record. A
// record the run may not print for (printRefusal: an award of a kind the policy numbers, without
// its number) refuses the run before anything is asked when it is the run's own record, and is left
// out of a bulk run or an iterator's answer sets, the rest printed. A run that saved messages
// instead of sending them, or left records out, says so, done, before it moves on.
//
// A failed thread leaves the state as it was; when the page is fore again the same worker is
// asked for anew: a failed preparation is tried again, and a failed run goes on with the same
// iterator, so nothing delivered before is delivered twice.
//
// The page, its rows and the answers live on the GUI thread; a thread's results are read only
// after the toolkit has reported its end. GUI thread only, but for the threads' run.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Report/Execute.h"
#include "entries/EntryPage.h"
#include "entries/EntryRecord.h"
#include "io/comMemoryStream.h"
#include "recordclasses/alter/PrepareReportAlter.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPageController.h"

class ReportContext;
class ReportRequest;

namespace fabrication {
class EntryStart;
class FormWriter;
class ValueEntry;
}  // namespace fabrication
namespace framework {
class ModelOfVariable;
}
namespace qv {
class Link;
}

namespace reports {

class ExecuteReportPage : public fabrication::EntryPage {
public:
    // One question of the template.
    class Ask : public fabrication::EntryRecord<ExecuteReportPage> {
    public:
        Ask(ExecuteReportPage& page, PrepareReportAlter::Ask& child);
        ~Ask() override;

        // Takes the question's variable and makes the entry of its kind; a kind outside the
        // questions' table fails with e::NotWrittenYet.
        void bind(framework::ModelOfVariable* variable);
        // The context's record: into the picker's reference, or held for a record kind.
        void setContextIdentity(std::int32_t identity);
        void setContextDate(const com::Clock& date);
        // The entry's answer into the set.
        void addVariable(AnswerSet* answers);
        void addIdentityVariable(AnswerSet* answers, std::int32_t identity);
        void addDateVariable(AnswerSet* answers, const com::Clock& date);
        void writeFormBody(fabrication::FormWriter& form);
        qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;

        const com::String& caption() const { return _caption; }
        const com::String& kind() const { return _kind; }
        // A kind that only a context answers (no entry).
        bool isRecordKind() const;
        std::int32_t hiddenIdentity() const { return _hiddenIdentity; }
        fabrication::ValueEntry* shownEntry() const { return _shown.get(); }

    private:
        PrepareReportAlter::Ask& _child;
        com::Retained<framework::ModelOfVariable> _variable;
        com::String _caption;
        com::String _kind;
        std::unique_ptr<fabrication::ValueEntry> _shown;
        std::int32_t _hiddenIdentity = 0;
    };

    using Rows = fabrication::EntryRecords<ExecuteReportPage, Ask, PrepareReportAlter, PrepareReportAlter::Ask>;

    // The page of the run, autoreleased; e::Assertion "detail" without one.
    static ExecuteReportPage* createWithIterator(ExecuteReport* detail, bool print, ExecuteReportIterator* iterator);
    static ExecuteReportPage* create(ExecuteReport* detail, bool print);
    // A report's current version (or a version) for one record; one RTF document for many.
    static ExecuteReportPage* createForReport(std::int32_t report, const com::String& contextName,
                                              std::int32_t contextIdentity);
    static ExecuteReportPage* createForVersion(std::int32_t version, const com::String& contextName,
                                               std::int32_t contextIdentity, bool asPdf);
    // The report a request names, for its record, read from the request when the page is first
    // shown; a request still without a report then runs nothing and the page moves on.
    static ExecuteReportPage* createForRequest(ReportRequest* request, bool print);
    static ExecuteReportPage* createBulk(std::int32_t version, const com::String& table,
                                         const std::vector<int>& identities, bool asPdf);

    // The openers: the page as the single step of a new process started from the entry start.
    static void openForReport(fabrication::EntryStart& start, std::int32_t report, const com::String& contextName,
                              std::int32_t contextIdentity);
    static void open(fabrication::EntryStart& start, std::int32_t version, const com::String& contextName,
                     std::int32_t contextIdentity);
    static void openAsPdf(fabrication::EntryStart& start, std::int32_t version, const com::String& contextName,
                          std::int32_t contextIdentity);
    static void openBulk(fabrication::EntryStart& start, std::int32_t version, const com::String& table,
                         const std::vector<int>& identities);
    static void openBulkAsPdf(fabrication::EntryStart& start, std::int32_t version, const com::String& table,
                              const std::vector<int>& identities);
    static void openReport(fabrication::EntryStart& start, std::int32_t report);
    static void openVersion(fabrication::EntryStart& start, std::int32_t version);
    static void openForDate(fabrication::EntryStart& start, std::int32_t version, const com::Clock& date);
    static void openWithIterator(fabrication::EntryStart& start, std::int32_t version, ExecuteReportIterator* iterator);

    void dealloc() override;
    qv::Thread* makeThread() override;
    bool canBeRevisited() override { return !_done; }
    void threadDidFinish(e::Trace* trace) override;
    void defaultAction() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void documentTitle(com::String& out) override;

    // Checks the entries, takes the answers and asks for the running thread.
    void execute();

    ExecuteReport* detail() const { return _detail; }
    bool done() const { return _done; }
    bool runRequested() const { return _runRequested; }
    bool asking() const;
    // The run was refused: a record question that no context answered, or a record that may not
    // be printed.
    bool refused() const { return !_refusal.isEmpty(); }
    PrepareReportAlter& answers() { return _answers; }
    Rows& rows() { return _rows; }
    // The rows in template order.
    std::vector<Ask*> askRows() const;

private:
    ExecuteReportPage(ExecuteReport* detail, bool print, ExecuteReportIterator* iterator);
    void buildAsks();
    void takeRequest();
    // The run's own record and a bulk run's records, asked whether they may be printed once, on
    // the first showing, before the template is read.
    void refuseUnprintable();
    void finishRun();
    void executeClicked(qv::Link*) { execute(); }
    void cancelClicked(qv::Link*) { previousStep(); }
    void continueClicked(qv::Link*);

    com::Retained<ExecuteReport> _detail;
    com::Retained<ReportRequest> _request;
    bool _print = false;
    com::Retained<ExecuteReportIterator> _openerIterator;
    com::Retained<ExecuteReportIterator> _iterator;
    com::Retained<com::Progress> _progress;
    bool _asksBuilt = false;
    bool _nothingToAsk = false;
    bool _runRequested = false;
    bool _done = false;
    bool _threadRunning = false;
    bool _recordsAsked = false;
    com::String _refusal;
    PrepareReportAlter _answers;
    Rows _rows;
};

// Loads the report or version, uncompresses its template and has the engine analyse it into the
// detail. Failures gain "Error whilst preparing report".
class PrepareReportThread : public qv::Thread {
public:
    static PrepareReportThread* create(qv::Page* page, com::Progress* progress, ExecuteReport* detail);
    std::int32_t run(com::Progress* progress) override;
    void dealloc() override;

private:
    explicit PrepareReportThread(qv::Page* page) : qv::Thread(page) {}

    com::Retained<ExecuteReport> _detail;
    com::Retained<com::MemoryStreamBlock> _template;
};

// Executes the analysed report once per answer set of the iterator into one executor of the
// report's kind. Failures gain "Error whilst executing report"; what was delivered stays delivered.
class ExecuteReportThread : public qv::Thread {
public:
    // e::Assertion "detail" without one.
    static ExecuteReportThread* create(qv::Page* page, com::Progress* progress, ExecuteReport* detail, bool print,
                                       ExecuteReportIterator* iterator);
    std::int32_t run(com::Progress* progress) override;
    void dealloc() override;

private:
    explicit ExecuteReportThread(qv::Page* page) : qv::Thread(page) {}

    com::Retained<ExecuteReport> _detail;
    bool _print = false;
    com::Retained<ExecuteReportIterator> _iterator;
};

// The report pages by name: "ExecuteReportPage" and "ExecuteReportPageAsPdf" (number: the version;
// object: the ReportContext of the record, or none); either with a ReportRequest as the object
// runs the request's report (text "direct" when an RTF result goes straight to the printer).
void registerReportPages();

}  // namespace reports
