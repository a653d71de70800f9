// One run of a user report: which report or version, for which record or records, as what; the
// source of its answer sets (one set per execution of the template); and the fixed mapping between
// the report kinds and the items of the ReportType choice.
//
// A run is built by the page that asks for it and filled further while the report is prepared: the
// preparing thread writes the name, bulk flag, kind and analysed report, and the GUI thread reads
// them only after that thread has ended. The running thread and its executors share it after
// that; nobody changes it while a run is requested, except an iterator naming the record of its
// next answer set. Counted; the classes live in the namespace reports, beside the print links'
// stand-ins of other modules.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "containers/adtSet.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "report/ReportBase.h"
#include "values/comClock.h"

class Policy;

namespace com {
class Progress;
}
namespace framework {
class FrameworkVariable;
class ReportAsk;
class ModelOfChoiceItem;
}  // namespace framework

namespace reports {

// Report kinds: 0 e-mail (an XML message in a zip package), 1 RTF, 2 SMS (a text template).
enum ReportKind { EmailKind = 0, RtfKind = 1, SmsKind = 2 };

// The kind of a ReportType item and back; any other item or number fails with e::ShouldNotGetHere.
int reportTypeIndex(framework::ModelOfChoiceItem* item);
framework::ModelOfChoiceItem* reportTypeItem(int kind);

class ExecuteReport : public com::Object {
public:
    // Kind RTF, no context, no bulk, not as PDF; autoreleased.
    static ExecuteReport* create(std::int32_t report, std::int32_t version);
    void dealloc() override;

    void setReport(std::int32_t report, std::int32_t version);
    // e::Assertion "identities" for none.
    void setBulk(const com::String& table, const std::vector<int>& identities);
    bool hasBulk() const { return _hasBulk; }
    framework::ReportBase* report() const { return _report; }
    void setAnalysed(framework::ReportBase* report) { _report = report; }

    std::int32_t reportIdentity = 0;
    std::int32_t versionIdentity = 0;
    int kind = RtfKind;
    com::String name;
    bool bulkOnly = false;
    bool asPdf = false;
    com::String contextName;
    std::int32_t contextIdentity = 0;
    com::Clock contextDate;
    com::String bulkTable;
    std::vector<int> bulkIdentities;

    // The outputs of the run handed to an e-mail or SMS executor, and those of them saved as files
    // instead of sent: how many for each reason, in the order first met, and the folder of the last.
    void countOutput() { ++outputs; }
    void countUnsent(const char* reason, const com::String& folder);
    int outputs = 0;
    int unsent = 0;
    std::vector<std::pair<std::string, int>> unsentReasons;
    com::String unsentFolder;

    // The records of a bulk run or of an iterator's answer sets left out because they may not be
    // printed (printRefusal): how many for each reason, in the order first met.
    void leaveOut(const com::String& reason);
    int leftOut = 0;
    std::vector<std::pair<std::string, int>> leftOutReasons;

private:
    ExecuteReport() = default;

    bool _hasBulk = false;
    com::Retained<framework::ReportBase> _report;
};

using AnswerSet = adt::Set<framework::FrameworkVariable>;

// The source of a run's answer sets. An iterator may change the detail in next (the context of the
// record it yields), so that the delivery of each output knows its record.
class ExecuteReportIterator : public com::Object {
public:
    // Once, after the last execution.
    virtual void finish(com::Progress* progress) = 0;
    // The answer set of the next execution (null for none); false when there is none left.
    virtual bool next(com::Retained<AnswerSet>& out, com::Progress* progress) = 0;
    // Once, before the first next; the progress that the executor and the later calls report on.
    virtual com::Progress* begin(ExecuteReport* detail, com::Progress* progress) = 0;
};

// Why a run may not print for a record of the table ("Event") and identity, in words; empty where
// it may. Asked of every record a run prints for, whichever way the run was opened: the record of
// its context or of the request a step filled (the print line of a view, "as PDF", a print
// process), each record of a bulk run and each record of an iterator's answer sets. The rules
// themselves stand above this module: the one that knows them gives them as its pages are
// registered (the number of an award, `registerParchmentsPages`); without it every record may be
// printed. The policy is the one the asking thread reads: Policy::global() on the GUI thread, the
// run's snapshot on its thread.
using PrintRefusal = std::function<com::String(const com::String& table, std::int32_t identity, const Policy& policy)>;
void setPrintRefusal(PrintRefusal refusal);
com::String printRefusal(const com::String& table, std::int32_t identity, const Policy& policy);
// The first refusal of the records of the answer set, each an identity of a table; empty for none.
com::String printRefusal(AnswerSet* answers, const Policy& policy);

// The report's first question about a record of the table named (the type of its variable:
// "Enrolment", "Event"), for an iterator that answers it with one record after the other. A report
// that asks about none would send every record the same message: it is refused as a failure that
// names it ("Notice asks for no Enrolment") before anything is run. e::Assertion "detail" for none.
framework::ReportAsk* requireAskFor(ExecuteReport* detail, const char* table);

// One answer set (or none), given once.
class ExecuteReportOnce : public ExecuteReportIterator {
public:
    static ExecuteReportOnce* create(AnswerSet* answers);
    void dealloc() override;

    void finish(com::Progress*) override {}
    bool next(com::Retained<AnswerSet>& out, com::Progress* progress) override;
    com::Progress* begin(ExecuteReport*, com::Progress* progress) override { return progress; }

private:
    ExecuteReportOnce() = default;

    com::Retained<AnswerSet> _answers;
    bool _given = false;
};

}  // namespace reports
