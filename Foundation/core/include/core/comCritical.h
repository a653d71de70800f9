// The re-entrant lock of the whole system and its scope object.
//
//     com::Critical::Enter enter(_critical);   // held until the end of the scope
//
// A thread that holds a section may enter it again; every enter is balanced by a leave.
// There is no time-out and no order among sections beyond what callers keep.
#pragma once

#include <mutex>

#include "core/comObject.h"

namespace com {

class Critical : public DisableCopying {
public:
    Critical() = default;
    ~Critical() override = default;

    void enter() { _mutex.lock(); }
    bool tryEnter() { return _mutex.try_lock(); }
    void leave() { _mutex.unlock(); }

    // Holds a section for the scope's life.
    class Enter : public DisableCopying {
    public:
        // Waits as long as another thread holds the section.
        explicit Enter(Critical& critical) : _critical(&critical), _entered(false)
        {
            critical.enter();
            _entered = true;
        }
        explicit Enter(Critical* critical) : Enter(*critical) {}
        // Tries once; on success sets `entered` to true, else leaves it as it was (so
        // callers start it at false).
        Enter(Critical& critical, bool& entered) : _critical(&critical), _entered(false)
        {
            if (critical.tryEnter()) {
                _entered = true;
                entered = true;
            }
        }
        ~Enter() override
        {
            if (_entered)
                _critical->leave();
        }
        bool entered() const { return _entered; }

    private:
        Critical* _critical;
        bool _entered;
    };

private:
    std::recursive_mutex _mutex;
};

}  // namespace com
