#include "platform/Event.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/eventfd.h>
#include <unistd.h>
#include <vector>

namespace platform {

Event::Event(bool signalled, bool manualReset) : _manualReset(manualReset)
{
    _fd = FileDescriptor(::eventfd(signalled ? 1 : 0, EFD_NONBLOCK | EFD_CLOEXEC));
    if (!_fd)
        throw std::runtime_error(std::string("eventfd: ") + std::strerror(errno));
}

Event::~Event() = default;

void Event::set()
{
    std::uint64_t one = 1;
    // A full counter (never reached in practice) still reads as signalled. Written directly, not
    // through the system seam's replaceable write: a test that fails writes must not stop events.
    while (::write(_fd.get(), &one, sizeof one) < 0 && errno == EINTR) {
    }
}

void Event::reset()
{
    std::uint64_t value;
    while (::read(_fd.get(), &value, sizeof value) < 0 && errno == EINTR) {
    }
}

bool Event::isSet() const { return wait(0); }

bool Event::wait(int milliseconds) const
{
    // Another waiter may take an auto-reset signal first: the next round waits only for the
    // time that is left, so the whole wait keeps its limit.
    const WaitDeadline deadline(milliseconds);
    for (;;) {
        if (waitReadable({_fd.get()}, deadline.left()) != 0)
            return false;
        if (_manualReset)
            return true;
        std::uint64_t value;
        if (::read(_fd.get(), &value, sizeof value) == sizeof value)
            return true;
        if (deadline.left() == 0)
            return false;
    }
}

WaitDeadline::WaitDeadline(int milliseconds)
    : _limited(milliseconds >= 0),
      _end(std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds < 0 ? 0 : milliseconds))
{}

int WaitDeadline::left() const
{
    if (!_limited)
        return -1;
    auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(_end - std::chrono::steady_clock::now()).count();
    return rest < 0 ? 0 : static_cast<int>(rest);
}

namespace {

int pollIndex(std::vector<pollfd>& set, int milliseconds)
{
    const WaitDeadline deadline(milliseconds);
    for (;;) {
        int n = ::poll(set.data(), set.size(), deadline.left());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
        }
        if (n == 0)
            return -1;
        for (std::size_t i = 0; i < set.size(); ++i)
            if (set[i].revents != 0)
                return static_cast<int>(i);
    }
}

}  // namespace

int waitAny(int fd, short events, std::initializer_list<int> others, int milliseconds)
{
    std::vector<pollfd> set;
    set.reserve(others.size() + 1);
    set.push_back({fd, events, 0});
    for (int other : others)
        set.push_back({other, POLLIN, 0});
    return pollIndex(set, milliseconds);
}

int waitReadable(std::initializer_list<int> fds, int milliseconds)
{
    std::vector<pollfd> set;
    set.reserve(fds.size());
    for (int fd : fds)
        set.push_back({fd, POLLIN, 0});
    return pollIndex(set, milliseconds);
}

}  // namespace platform
