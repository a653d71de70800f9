// The progress manager: owns one tree of steps for one display, carries out every change that a
// step asks for under its lock, keeps one waiting change record per changed step, and tells the
// display on the GUI thread. From a worker the telling is synchronous: the worker waits until the
// GUI thread has run the display's progressDidChange. So a worker tells a bare item count of a
// step of over 200 items only when it moves a 200th of the step (or ends it), and a percent only
// when it moves half a percent (or reaches the whole); what lies between waits in the records and
// reaches the display with the next telling.
#pragma once

#include <cstdint>
#include <functional>

#include "core/comCritical.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "system/comProgressNode.h"

namespace com {

class Progress;
class Thread;

class ProgressManager : public Object {
public:
    explicit ProgressManager(ProgressDisplay* display);
    void dealloc() override;
    void didBecomeUnique() override;
    void didBecomeShared() override;

    void createRoot();
    Progress* root() const { return _root; }
    Thread* thread() const { return _thread; }
    Progress* fore() const { return _fore; }
    ProgressDisplay* display() const { return _display; }

    void attachThread(Thread* thread);
    void addPendingStep(Progress* step, const String& caption, const String& itemCaption, int32_t itemTotal);
    Progress* nextStep(Progress* step, const String& caption, const String& itemCaption, int32_t itemTotal,
                       int64_t weightTotal);
    Progress* beginStep(Progress* step, const String& caption, const String& itemCaption, int32_t itemTotal);
    void nextItem(Progress* step, int64_t weight);
    void nextItemNamed(Progress* step, int64_t weight, const String& caption);
    void setPercent(Progress* step, int32_t done, int32_t total);
    void setCaption(Progress* step, const String& caption);
    void setCurrentChildCaption(Progress* step, const String& caption);
    void setItemTotal(Progress* step, int32_t total);
    void setItems(Progress* step, const String& itemCaption, int32_t itemTotal, int64_t weightTotal);
    void keep(Progress* step);
    void keepCurrentChild(Progress* step);

    // The display side (GUI thread).
    bool takeChange(ProgressChange& change);
    bool takePercent(int32_t& percent, int32_t& scale);
    void detachDisplay();
    // Calls the display's progressDidChange when one is attached.
    void notifyDisplay();
    // Tells the display of records that still wait for a telling (a worker's last quiet counts),
    // so that a display always takes every record; the worker's thread calls it as its run ends.
    void tellWaiting();

    int32_t percentMode();
    int32_t percent();
    int32_t percentDone();
    int32_t percentTotal();

private:
    friend class ProgressWillChange;
    Progress* change(const std::function<Progress*()>& body);
    void publish();

    ProgressChange& changeFor(Progress* step);
    ProgressChange* waitingChangeFor(Progress* step);
    void recordChange(Progress* step, bool isFore, bool isOnCurrentPath, int32_t kind);
    void recordAsItIs(Progress* step);
    void markDone(Progress* step);
    void finishChildren(Progress* step);
    void assertOnForePath(Progress* step);
    void appendChild(Progress* step, Progress* child);
    void appendPendingStep(Progress* step, const String& caption, const String& itemCaption, int32_t itemTotal);
    Progress* appendStep(Progress* step, const String& caption, const String& itemCaption, int32_t itemTotal,
                         int64_t weightTotal, bool makeCurrent);
    Progress* beginNextStep(Progress* step, const String& caption, const String& itemCaption, int32_t itemTotal,
                            int64_t weightTotal);
    Progress* beginPendingOrNewStep(Progress* step, const String& caption, const String& itemCaption,
                                    int32_t itemTotal);
    void finishCurrentChild(Progress* step, bool onPath);
    void makeFore(Progress* step);
    void countItem(Progress* step, int64_t weight, const String* caption);

    Retained<ProgressDisplay> _strongDisplay;
    ProgressDisplay* _display;
    Progress* _fore = nullptr;
    Retained<ProgressHistory> _history;
    Critical _lock;
    int32_t _percentMode = 0;
    int32_t _percentDone = 0;
    bool _percentPending = false;
    int32_t _percent = 0;
    int32_t _percentTotal = 0;
    Retained<Progress> _root;
    Thread* _thread = nullptr;
    bool _recorded = false;
};

// Publishes the manager's records when the changing operation ends, also when it fails.
class ProgressWillChange : public DisableCopying {
public:
    explicit ProgressWillChange(ProgressManager* manager) : _manager(manager) {}
    ~ProgressWillChange() override;
    void clear() { _manager = nullptr; }
    // Publishes now (a failure of the GUI side reaches the caller).
    void finish();

private:
    ProgressManager* _manager;
};

}  // namespace com
