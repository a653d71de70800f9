// The data migration that turns the events of the three old fee types ("fee", "feePayment",
// "feeSchedule") into comment events, so that the types can be dropped from the EventType list.
//
// It works on the command of the database creation worker that is upgrading the database, each
// statement in a transaction of its own; it keeps the worker, that command and the identities it
// looked up (0 until found), and lives for one run.
#pragma once

#include <cstdint>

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

class UpdateFeeEvents {
public:
    explicit UpdateFeeEvents(framework::CreateDatabaseWorker* worker);
    UpdateFeeEvents(const UpdateFeeEvents&) = delete;
    UpdateFeeEvents& operator=(const UpdateFeeEvents&) = delete;

    // Does nothing without the Event and EventType tables or without any old fee type; fails the
    // assertion "CHOICE(EventType, comment)" when the comment type is missing. A failure carries
    // "Could not comment out old Fee events".
    void run(com::Progress* progress);

private:
    // The identity of the EventType row of that name; 0 when there is none.
    std::int32_t lookUp(const char* name);
    void move(std::int32_t from);

    framework::CreateDatabaseWorker* _worker;
    odbc::Command* _command;
    std::int32_t _comment = 0;
    std::int32_t _fee = 0;
    std::int32_t _feePayment = 0;
    std::int32_t _feeSchedule = 0;
};
