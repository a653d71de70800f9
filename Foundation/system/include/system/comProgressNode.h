// The display side of progress: the handle a display keeps for each step, the change records it
// takes, and the display base itself.
//
// A display (a page's progress grid, or the black hole that shows nothing) lives on the GUI
// thread. After a worker changed the tree, the display's progressDidChange runs on the GUI thread
// and takes the waiting records one by one with takeChange.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"

namespace com {

class Progress;
class ProgressManager;

// The display's handle on one step. While a waiting record also holds it, it keeps its step alive.
class ProgressNode : public Object {
public:
    explicit ProgressNode(Progress* progress);
    void dealloc() override;
    void didBecomeUnique() override;
    void didBecomeShared() override;

    int32_t depth() const { return _depth; }
    int32_t tag() const { return _tag; }
    void setTag(int32_t tag) { _tag = tag; }
    Object* object() const { return _object; }
    void setObject(Object* object) { _object = object; }
    Progress* progress() const { return _progress; }
    // The step is going away (its dealloc).
    void clearProgress();

    // Queries answered on the step's owner thread only (false elsewhere).
    bool hasUnfinishedSteps();
    bool isCurrent();

private:
    int32_t _depth;
    int32_t _tag = 0;
    Retained<Object> _object;
    Progress* _progress;
    bool _holdsProgress = false;
};

// One change for a display to draw.
class ProgressChange : public DisableCopying {
public:
    enum Kind : int32_t { Removed = 0, Fresh = 1, PercentOnly = 2, Update = 3 };
    enum PercentMode : int32_t { NoPercent = 0, Busy = 1, Value = 2 };

    ProgressChange() = default;
    void reset();
    void assign(const ProgressChange& other);
    void setNode(ProgressNode* changed) { node = changed; }
    void setParentNode(ProgressNode* parent) { parentNode = parent; }

    int32_t level = 0;
    bool isFore = false;
    bool isOnCurrentPath = false;
    int32_t itemCount = 0;
    String itemCaption;
    int32_t itemTotal = 0;
    Retained<ProgressNode> parentNode;
    int32_t percentMode = NoPercent;
    int32_t percent = 0;
    Retained<ProgressNode> node;
    String caption;
    int64_t weightDone = 0;
    int64_t weightTotal = 0;
    int32_t kind = Fresh;
};

// A waiting record and the records after it.
class ProgressHistory : public Object {
public:
    void dealloc() override;
    ProgressChange change;
    Retained<ProgressHistory> next;
};

class ProgressDisplay : public Object {
public:
    void dealloc() override;
    // Called on the GUI thread after changes were recorded: take them with takeChange.
    virtual void progressDidChange() = 0;

    // The root step; the first call makes the manager and its root.
    Progress* rootProgress();
    // From now on the tree still changes but records nothing for this display.
    void detach();
    // The next waiting change; false when there is none (or no manager).
    bool takeChange(ProgressChange& change);
    // A waiting percent change of the fore step, in hundredths of a percent (scale 10000).
    bool takePercent(int32_t& percent, int32_t& scale);
    ProgressManager* manager() const { return _manager; }

private:
    Retained<ProgressManager> _manager;
};

}  // namespace com
