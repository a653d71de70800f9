// The data migration that turns the old tuition fee events (an event type "tuitionFee" whose
// events carried a rate per hour and whose module events carried the attended hours) into invoice
// events: an InvoiceModule row for each module event and an Invoice row for each event, the
// subjects renamed, the events, templates and type moved to the invoice type, the rate dropped.
//
// It works in plain SQL on the command of the creation worker that is upgrading the database,
// every row in a transaction of its own and read in batches of at most 100; what it has done is
// skipped when it runs again while the old type still exists. An object lives for one run.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "core/comObject.h"
#include "core/comString.h"

namespace com {
class Progress;
}
namespace odbc {
class Command;
}
namespace framework {
class CreateDatabaseWorker;
}

// Makes an UpdateTuitionFee for the upgrade job's worker and runs it under the step just begun.
void updateTuitionFee(framework::CreateDatabaseWorker* worker, com::Progress* progress);

class UpdateTuitionFee : public com::DisableCopying {
public:
    explicit UpdateTuitionFee(framework::CreateDatabaseWorker* worker);
    virtual ~UpdateTuitionFee();

    // Nothing without the "tuitionFee" event type; otherwise its eight steps under the progress
    // node. A failure carries "Could not move Tuition Fee to Invoice".
    void run(com::Progress* progress);

private:
    // The identity of the choice row of that name; 0 when there is none.
    std::int32_t findChoice(const char* table, const char* name);
    // The one integer of a count; e::Assertion "_alter.fetch()" without a row.
    std::int32_t count(const com::String& sql);
    // One batch of the select's rows (the old type bound as its one parameter), each handed to
    // the reader while the command stands on it.
    void readBatch(const com::String& select, const std::function<void()>& row);
    void addInvoiceModules(com::Progress* progress);
    void addInvoices(com::Progress* progress);
    void renameEvents(com::Progress* progress);
    // A change statement with the integers bound from parameter 1, in a transaction of its own.
    void runWithNumbers(const com::String& sql, std::initializer_list<std::int32_t> numbers);

    framework::CreateDatabaseWorker& _worker;
    odbc::Command* _alter;
    std::int32_t _invoiceType = 0;
    std::int32_t _tuitionFeeType = 0;
    std::int32_t _ratePerHour = 0;
    std::int32_t _normalModule = 0;
};
