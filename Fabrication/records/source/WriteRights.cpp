/*
 * Ties an object that is asked about writes to a command for as long as a Binding lives. A write
 * creates an Asked, calls ask before it and done after it. The depth kept in the shared entry lets
 * only the outermost write on a command ask; writes nested inside it pass silently.
 */
#include "records/WriteRights.h"

#include <atomic>
#include <list>
#include <mutex>

#include "core/comException.h"
#include "odbc/odbcCommand.h"

namespace fabrication {

struct WriteRights::Entry {
    const odbc::Command* command;
    com::Retained<WriteRights> rights;
    // Writes under way on the command; only its own thread changes it.
    int depth = 0;
};

namespace {

std::mutex& writeRightsLock()
{
    static std::mutex lock;
    return lock;
}

// A list, so that an entry stays where it is while others come and go.
std::list<WriteRights::Entry>& writeRightsBindings()
{
    static std::list<WriteRights::Entry> entries;
    return entries;
}

// Most commands have none: the record layer looks only while some command has.
std::atomic<int> commandsBound{0};

WriteRights::Entry* bindingOf(const odbc::Command& command)
{
    // The count is read without the lock, so commands pay almost nothing while no binding exists.
    if (commandsBound.load(std::memory_order_acquire) == 0)
        return nullptr;
    std::lock_guard<std::mutex> hold(writeRightsLock());
    for (WriteRights::Entry& entry : writeRightsBindings())
        if (entry.command == &command)
            return &entry;
    // The entry is used after the lock is released, so the Binding has to outlive each Asked on
    // its command.
    return nullptr;
}

}  // namespace

void WriteRights::made(Record&) {}

WriteRights* WriteRights::boundTo(const odbc::Command& command)
{
    Entry* entry = bindingOf(command);
    return entry != nullptr ? entry->rights.get() : nullptr;
}

WriteRights::Binding::Binding(odbc::Command& command, WriteRights& rights)
{
    // This check comes before the lock is taken: boundTo may lock the same mutex, which is not
    // recursive.
    if (boundTo(command) != nullptr)
        throw e::Assertion("!boundTo(command)", __FILE__, __LINE__);
    _command = &command;
    std::lock_guard<std::mutex> hold(writeRightsLock());
    writeRightsBindings().push_back(Entry{&command, &rights});
    commandsBound.fetch_add(1, std::memory_order_release);
}

WriteRights::Binding::~Binding()
{
    std::lock_guard<std::mutex> hold(writeRightsLock());
    writeRightsBindings().remove_if([&](const Entry& entry) { return entry.command == _command.get(); });
    commandsBound.fetch_sub(1, std::memory_order_release);
}

WriteRights::Asked::Asked(const odbc::Command& command) : _entry(bindingOf(command))
{
    if (_entry == nullptr)
        return;
    // Read before the increment: the first write sees 0 and asks, one nested in it sees 1 and does
    // not.
    _asking = _entry->depth == 0;
    ++_entry->depth;
}

WriteRights::Asked::~Asked()
{
    if (_entry != nullptr)
        --_entry->depth;
}

void WriteRights::Asked::ask(Record& record, Write write)
{
    if (!_asking)
        return;
    _entry->rights->ask(record, write);
    // Set only once ask has returned, so an add that was refused by an exception is not reported
    // as made.
    _adding = write == Write::Add;
}

void WriteRights::Asked::done(Record& record)
{
    if (_asking && _adding)
        _entry->rights->made(record);
}

}  // namespace fabrication
