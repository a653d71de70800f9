#include "system/comProgressManager.h"

#include <cstdio>

#include "core/comException.h"
#include "system/comCallGui.h"
#include "system/comProgress.h"
#include "system/comThread.h"

namespace com {
namespace {

// The hand-off that runs the display's progressDidChange on the GUI thread.
class ProgressNotification : public CallGui {
public:
    explicit ProgressNotification(ProgressManager* manager) : _manager(manager) {}
    void run() override { _manager->notifyDisplay(); }
    void dealloc() override
    {
        _manager.clear();
        CallGui::dealloc();
    }

private:
    Retained<ProgressManager> _manager;
};

bool onCurrentPath(const Progress* step)
{
    for (const Progress* p = step; p->parent(); p = p->parent())
        if (p->parent()->currentChild() != p)
            return false;
    return true;
}

bool isForeStep(const Progress* step) { return !step->currentChild() && onCurrentPath(step); }

}  // namespace

ProgressManager::ProgressManager(ProgressDisplay* display) : _display(display) {}

void ProgressManager::createRoot()
{
    _root.adopt(new Progress(this, nullptr, Progress::Current));
    _fore = _root;
}

void ProgressManager::dealloc()
{
    detachDisplay();
    _fore = nullptr;
    _root.clear();
    Object::dealloc();
}

void ProgressManager::didBecomeShared()
{
    if (_display)
        _strongDisplay = _display;
}

void ProgressManager::didBecomeUnique()
{
    // Releasing the display may end this manager: nothing may follow the release.
    ProgressDisplay* display = _strongDisplay.take();
    com::release(display);
}

// The frame of every changing operation: the change under the lock, the publishing after it.
// Records made before a failure are published too.
Progress* ProgressManager::change(const std::function<Progress*()>& body)
{
    ProgressWillChange will(this);
    Progress* result;
    {
        Critical::Enter lock(_lock);
        _recorded = false;
        result = body();
        if (!_recorded)
            will.clear();
    }
    will.finish();
    return result;
}

ProgressWillChange::~ProgressWillChange()
{
    if (!_manager)
        return;
    try {
        _manager->publish();
    } catch (...) {
        // Already leaving through another failure; that one is what the worker sees.
    }
}

void ProgressWillChange::finish()
{
    ProgressManager* manager = _manager;
    _manager = nullptr;
    if (manager)
        manager->publish();
}

void ProgressManager::publish()
{
    if (!_display)
        return;
    if (Thread::isMainThread()) {
        _display->progressDidChange();
        return;
    }
    Retained<ProgressNotification> notification;
    notification.adopt(new ProgressNotification(this));
    CallGui::callRetained(notification);
}

void ProgressManager::notifyDisplay()
{
    if (_display)
        _display->progressDidChange();
}

void ProgressManager::tellWaiting()
{
    {
        Critical::Enter lock(_lock);
        if (!_display || (!_history && !_percentPending))
            return;
    }
    publish();
}

// Records

ProgressChange* ProgressManager::waitingChangeFor(Progress* step)
{
    ProgressNode* node = step->_node;
    if (!node)
        return nullptr;
    for (ProgressHistory* h = _history; h; h = h->next)
        if (h->change.node.get() == node)
            return &h->change;
    return nullptr;
}

ProgressChange& ProgressManager::changeFor(Progress* step)
{
    if (!_display)
        throw e::Assertion("_display!=0", __FILE__, __LINE__);
    ProgressNode* node = step->displayNode();
    if (ProgressChange* waiting = waitingChangeFor(step))
        return *waiting;
    Retained<ProgressHistory> record;
    record.adopt(new ProgressHistory());
    record->change.setNode(node);
    if (!_history) {
        _history = record;
    } else {
        ProgressHistory* last = _history;
        while (last->next)
            last = last->next;
        last->next = record;
    }
    return record->change;
}

void ProgressManager::recordChange(Progress* step, bool isFore, bool isOnCurrentPath, int32_t kind)
{
    if (!_display)
        return;
    ProgressChange& c = changeFor(step);
    if (!(kind == ProgressChange::PercentOnly &&
          (c.kind == ProgressChange::Removed || c.kind == ProgressChange::Update)))
        c.kind = kind;
    c.setParentNode(Progress::node(step->_parent));
    c.level = step->_depth + (step->_itemCount > 0 ? 1 : 0);
    c.caption = step->_caption;
    c.itemTotal = step->_itemTotal;
    if (step->_itemTotal > 0) {
        c.itemCount = step->_itemCount;
        c.itemCaption = step->_itemCaption;
    }
    c.weightTotal = step->_weightTotal;
    if (step->_weightTotal > 0)
        c.weightDone = step->_weightDone;
    c.isFore = isFore;
    c.isOnCurrentPath = isOnCurrentPath;
    if (step == _fore) {
        c.percentMode = _percentMode;
        c.percent = _percent;
    }
    _recorded = true;
}

void ProgressManager::recordAsItIs(Progress* step)
{
    recordChange(step, isForeStep(step), onCurrentPath(step), ProgressChange::Update);
}

void ProgressManager::markDone(Progress* step)
{
    for (Progress* child = step->_firstChild; child; child = child->_nextSibling)
        if (child->_state != Progress::Removed)
            markDone(child);
    step->_state = Progress::Removed;
    if (_display) {
        changeFor(step).kind = ProgressChange::Removed;
        _recorded = true;
    }
}

void ProgressManager::finishChildren(Progress* step)
{
    for (Progress* child = step->_firstChild; child; child = child->_nextSibling)
        if (child->_state != Progress::Removed)
            markDone(child);
    step->_currentChild = nullptr;
}

void ProgressManager::assertOnForePath(Progress* step)
{
    Object::assertValid(step, "progress", __FILE__, __LINE__);
    if (!onCurrentPath(step))
        throw e::Assertion("Only the fore node (or parents of fore node) can receive additional progress.", __FILE__,
                           __LINE__);
}

void ProgressManager::makeFore(Progress* step)
{
    _fore = step;
    _percentMode = 0;
    _percentDone = 0;
    _percent = 0;
    _percentTotal = 0;
    _percentPending = false;
}

// Steps

void ProgressManager::appendChild(Progress* step, Progress* child)
{
    if (!step->_firstChild) {
        step->_firstChild = child;
        return;
    }
    Progress* last = step->_firstChild;
    while (last->_nextSibling)
        last = last->_nextSibling;
    last->_nextSibling = child;
}

void ProgressManager::appendPendingStep(Progress* step, const String& caption, const String& itemCaption,
                                        int32_t itemTotal)
{
    Progress* child = new Progress(this, step, Progress::Pending);
    child->_planned = true;
    child->_caption = caption;
    if (itemTotal > 0) {
        child->_itemCaption = itemCaption;
        child->_itemTotal = itemTotal;
    }
    appendChild(step, child);
    recordChange(child, false, false, ProgressChange::Update);
}

Progress* ProgressManager::appendStep(Progress* step, const String& caption, const String& itemCaption,
                                      int32_t itemTotal, int64_t weightTotal, bool makeCurrent)
{
    Progress* child = new Progress(this, step, makeCurrent ? Progress::Current : Progress::Pending);
    child->_caption = caption;
    if (itemTotal > 0) {
        child->_itemCaption = itemCaption;
        child->_itemTotal = itemTotal;
        if (weightTotal > 0)
            child->_weightTotal = weightTotal;
    }
    appendChild(step, child);
    if (makeCurrent) {
        step->_currentChild = child;
        makeFore(child);
    }
    recordChange(child, makeCurrent, makeCurrent, ProgressChange::Update);
    return child;
}

namespace {

Progress* firstPending(Progress* step)
{
    for (Progress* child = step->firstChild(); child; child = child->nextSibling())
        if (child->state() == Progress::Pending)
            return child;
    return nullptr;
}

}  // namespace

Progress* ProgressManager::beginNextStep(Progress* step, const String& caption, const String& itemCaption,
                                         int32_t itemTotal, int64_t weightTotal)
{
    Progress* child = firstPending(step);
    if (!child)
        return appendStep(step, caption.isEmpty() ? String("Next Step...") : caption, itemCaption, itemTotal,
                          weightTotal, true);
    child->_state = Progress::Current;
    if (itemTotal > 0) {
        child->_itemCaption = itemCaption;
        child->_itemTotal = itemTotal;
        if (weightTotal > 0)
            child->_weightTotal = weightTotal;
    }
    if (!caption.isEmpty())
        child->_caption = caption;
    step->_currentChild = child;
    makeFore(child);
    recordChange(child, true, true, ProgressChange::Update);
    return child;
}

Progress* ProgressManager::beginPendingOrNewStep(Progress* step, const String& caption, const String& itemCaption,
                                                 int32_t itemTotal)
{
    Progress* child = firstPending(step);
    if (!child)
        return appendStep(step, caption, itemCaption, itemTotal, 0, true);
    child->_state = Progress::Current;
    if (itemTotal > 0) {
        child->_itemCaption = itemCaption;
        child->_itemTotal = itemTotal;
    }
    child->_caption = caption;
    step->_currentChild = child;
    makeFore(child);
    recordChange(child, true, true, ProgressChange::Update);
    return child;
}

void ProgressManager::finishCurrentChild(Progress* step, bool onPath)
{
    Progress* child = step->_currentChild;
    if (!child) {
        if (step->_parent)
            recordChange(step, false, onPath, ProgressChange::Update);
        return;
    }
    if (child->_state != Progress::Current)
        throw e::Assertion("progress->_state==Progress::Current", __FILE__, __LINE__);
    if (child->_keep || child->_planned) {
        child->_state = Progress::Done;
        for (Progress* grandchild = child->_firstChild; grandchild; grandchild = grandchild->_nextSibling) {
            if (grandchild->_keep || grandchild->_state == Progress::Removed)
                continue;
            markDone(grandchild);
            if (child->_currentChild == grandchild)
                child->_currentChild = nullptr;
        }
        finishCurrentChild(child, false);
        // The finished step's own line shows it as no longer current.
        recordChange(child, false, false, ProgressChange::Update);
    } else {
        markDone(child);
    }
}

void ProgressManager::attachThread(Thread* thread)
{
    Critical::Enter lock(_lock);
    Object::assertValid(thread, "thread", __FILE__, __LINE__);
    if (_thread)
        throw e::Assertion("_thread==0", __FILE__, __LINE__);
    _thread = thread;
    if (_root)
        _root->_ownerThread = thread;
}

void ProgressManager::addPendingStep(Progress* step, const String& caption, const String& itemCaption,
                                     int32_t itemTotal)
{
    change([&]() -> Progress* {
        assertOnForePath(step);
        appendPendingStep(step, caption, itemCaption, itemTotal);
        return nullptr;
    });
}

Progress* ProgressManager::nextStep(Progress* step, const String& caption, const String& itemCaption, int32_t itemTotal,
                                    int64_t weightTotal)
{
    return change([&]() -> Progress* {
        assertOnForePath(step);
        finishCurrentChild(step, true);
        return beginNextStep(step, caption, itemCaption, itemTotal, weightTotal);
    });
}

Progress* ProgressManager::beginStep(Progress* step, const String& caption, const String& itemCaption,
                                     int32_t itemTotal)
{
    return change([&]() -> Progress* {
        assertOnForePath(step);
        finishCurrentChild(step, true);
        return beginPendingOrNewStep(step, caption, itemCaption, itemTotal);
    });
}

// Items

void ProgressManager::countItem(Progress* step, int64_t weight, const String* caption)
{
    assertOnForePath(step);
    if (step->_itemTotal == 0)
        throw e::Assertion("Progress node does not have any items", __FILE__, __LINE__);
    finishChildren(step);
    const bool alreadyTelling = _recorded || _fore != step;
    makeFore(step);
    if (caption)
        step->_caption = *caption;
    const int64_t doneBefore = step->_weightTotal > 0 ? step->_weightDone : step->_itemCount;
    step->_itemCount += 1;
    if (step->_itemCount > step->_itemTotal)
        step->_itemTotal = step->_itemCount;
    if (step->_weightTotal > 0) {
        step->_weightDone += weight;
        if (step->_weightDone > step->_weightTotal)
            step->_weightTotal = step->_weightDone;
    }
    recordChange(step, true, true, ProgressChange::Update);
    // On a worker, a bare count that moves no 200th of a long step waits in the step's record
    // for the next change worth a call: each call holds the worker until the GUI thread has run,
    // which over the 200,000 lines of a national export cost more than the export, while a bar
    // moves two pixels a 200th and the display shows counts from its timer anyway. Steps of 200
    // items or fewer tell every one.
    if (!caption && !alreadyTelling && !Thread::isMainThread()) {
        const int64_t total = step->_weightTotal > 0 ? step->_weightTotal : step->_itemTotal;
        const int64_t done = step->_weightTotal > 0 ? step->_weightDone : step->_itemCount;
        if (total > 200 && done < total && doneBefore * 200 / total == done * 200 / total)
            _recorded = false;
    }
}

void ProgressManager::nextItem(Progress* step, int64_t weight)
{
    change([&]() -> Progress* {
        countItem(step, weight, nullptr);
        return nullptr;
    });
}

void ProgressManager::nextItemNamed(Progress* step, int64_t weight, const String& caption)
{
    change([&]() -> Progress* {
        countItem(step, weight, &caption);
        return nullptr;
    });
}

// Percent

void ProgressManager::setPercent(Progress* step, int32_t done, int32_t total)
{
    change([&]() -> Progress* {
        if (step != _fore)
            throw e::Assertion("Only the fore progress node can have a percent bar!", __FILE__, __LINE__);
        if (total <= 0) {
            if (_percentMode == ProgressChange::Busy)
                return nullptr;
            _percentMode = ProgressChange::Busy;
            _percentDone = _percent = _percentTotal = 0;
            _percentPending = false;
            recordChange(step, true, true, ProgressChange::PercentOnly);
            return nullptr;
        }
        if (done < 0)
            done = 0;
        if (done > total)
            done = total;
        _percentDone = done;
        _percentTotal = total;
        int32_t percent = static_cast<int32_t>((int64_t(done) * 10000 + total / 2) / total);
        if (_percentMode != ProgressChange::Value) {
            _percentMode = ProgressChange::Value;
            _percent = percent;
            recordChange(step, true, true, ProgressChange::PercentOnly);
            return nullptr;
        }
        if (percent == _percent)
            return nullptr;
        // On a worker a move within half a percent waits for the next call, as a bare count
        // does.
        const bool told = Thread::isMainThread() || percent / 50 != _percent / 50 || percent == 10000;
        _percent = percent;
        if (!_display)
            return nullptr;
        if (ProgressChange* waiting = waitingChangeFor(step)) {
            waiting->percentMode = _percentMode;
            waiting->percent = _percent;
        } else {
            _percentPending = true;
        }
        if (told)
            _recorded = true;
        return nullptr;
    });
}

// Captions and items

void ProgressManager::setCaption(Progress* step, const String& caption)
{
    change([&]() -> Progress* {
        if (step->_parent && !caption.equals(step->_caption)) {
            step->_caption = caption;
            recordAsItIs(step);
        }
        return nullptr;
    });
}

void ProgressManager::setCurrentChildCaption(Progress* step, const String& caption)
{
    change([&]() -> Progress* {
        Progress* child = step->_currentChild;
        if (!child)
            return nullptr;
        if (child->_state == Progress::Current)
            child->_keep = true;
        if (!caption.equals(child->_caption)) {
            child->_caption = caption;
            recordAsItIs(child);
        }
        return nullptr;
    });
}

void ProgressManager::setItemTotal(Progress* step, int32_t total)
{
    change([&]() -> Progress* {
        if (step->_parent && total != step->_itemTotal) {
            step->_itemTotal = total;
            recordAsItIs(step);
        }
        return nullptr;
    });
}

void ProgressManager::setItems(Progress* step, const String& itemCaption, int32_t itemTotal, int64_t weightTotal)
{
    change([&]() -> Progress* {
        step->_itemCaption = itemCaption;
        step->_itemTotal = itemTotal;
        step->_weightTotal = weightTotal;
        recordAsItIs(step);
        return nullptr;
    });
}

void ProgressManager::keep(Progress* step)
{
    Critical::Enter lock(_lock);
    if (step->_state == Progress::Current)
        step->_keep = true;
}

void ProgressManager::keepCurrentChild(Progress* step)
{
    Critical::Enter lock(_lock);
    if (step->_currentChild && step->_currentChild->_state == Progress::Current)
        step->_currentChild->_keep = true;
}

// The display side

bool ProgressManager::takeChange(ProgressChange& change)
{
    Critical::Enter lock(_lock);
    change.reset();
    if (_percentPending) {
        change.kind = ProgressChange::PercentOnly;
        change.percentMode = ProgressChange::Value;
        change.percent = _percent;
        _percentPending = false;
        return true;
    }
    if (!_history)
        return false;
    change.assign(_history->change);
    Retained<ProgressHistory> first = _history;
    _history = first->next.get();
    return true;
}

bool ProgressManager::takePercent(int32_t& percent, int32_t& scale)
{
    Critical::Enter lock(_lock);
    if (!_percentPending)
        return false;
    if (_percentTotal == 0) {
        percent = 0;
        scale = 0;
    } else {
        percent = _percent;
        scale = 10000;
    }
    _percentPending = false;
    return true;
}

void ProgressManager::detachDisplay()
{
    ProgressDisplay* strong = nullptr;
    ProgressHistory* records = nullptr;
    {
        Critical::Enter lock(_lock);
        strong = _strongDisplay.take();
        records = _history.take();
        _display = nullptr;
    }
    // Released outside the lock: their ends may come back to this manager.
    com::release(records);
    com::release(strong);
}

int32_t ProgressManager::percentMode()
{
    Critical::Enter lock(_lock);
    return _percentMode;
}

int32_t ProgressManager::percent()
{
    Critical::Enter lock(_lock);
    return _percent;
}

int32_t ProgressManager::percentDone()
{
    Critical::Enter lock(_lock);
    return _percentDone;
}

int32_t ProgressManager::percentTotal()
{
    Critical::Enter lock(_lock);
    return _percentTotal;
}

}  // namespace com
