// The rights a writer asks before it writes a row in someone's name. A writer that runs for a person
// (an import writes many kinds of record for the signed-in user) binds its rights to each command it
// writes on, and the record layer asks them itself before every save, value update and delete that
// goes through that command: no step of the writer can write past them, and a step added later asks
// them without knowing it.
//
// One write is asked once: the record whose save, update or delete was called, never what that
// write does beneath it (its super rows, child lists, extensions, the rows its affects recompute,
// what its beforeSave and afterSave write), which is the record's own. A save of a row that exists
// and that the save would leave as it was read (its values, super rows, extensions and child lists
// all as the load on that command found them) writes no change and asks nothing; any other save of
// an existing row asks to edit it, a new row to add it, a delete to delete it. The rights decide
// what each means for the row's kind of record (a row the writer made is its own to go on writing).
//
// A command is used by one thread at a time: the ask runs on the thread that writes.
#pragma once

#include <cstdint>

#include "core/comObject.h"

namespace odbc {
class Command;
}

namespace fabrication {

class Record;

class WriteRights : public com::Object {
public:
    enum class Write : std::uint8_t { Add, Edit, Delete };

    // Returns when the write may go on; otherwise raises the failure that names the right missing
    // (e::AccessDenied), before anything of the write reached the server.
    virtual void ask(Record& record, Write write) = 0;
    // The record's row, new when it was asked for, is now inserted (it has its identity).
    virtual void made(Record& record);

    // The rights bound to the command, null where none are.
    static WriteRights* boundTo(const odbc::Command& command);

    // A command's binding as the record layer keeps it: the rights and how deep its writes are
    // nested.
    struct Entry;

    // The rights bound to the command while the binding lives; it keeps both. A command takes one
    // binding at a time (assertion "!boundTo(command)").
    class Binding : public com::DisableCopying {
    public:
        Binding(odbc::Command& command, WriteRights& rights);
        ~Binding();

    private:
        com::Retained<odbc::Command> _command;
    };

    // One write through the command, for the record layer: while it lives, the writes it does
    // beneath it are not asked. It asks only where rights are bound and no write of the command is
    // under way already.
    class Asked : public com::DisableCopying {
    public:
        explicit Asked(const odbc::Command& command);
        ~Asked();
        // Whether this write is the one to ask (rights bound, not beneath another write).
        bool asking() const { return _asking; }
        // Asks the rights (nothing unless asking).
        void ask(Record& record, Write write);
        // The write went through: a new row asked for is made.
        void done(Record& record);

    private:
        Entry* _entry = nullptr;
        bool _asking = false;
        bool _adding = false;
    };
};

}  // namespace fabrication
