#include "system/comProgressNode.h"

#include "system/comProgress.h"
#include "system/comProgressManager.h"
#include "system/comThread.h"

namespace com {

// ProgressNode

ProgressNode::ProgressNode(Progress* progress) : _depth(progress ? progress->depth() : 0), _progress(progress) {}

void ProgressNode::dealloc()
{
    _object.clear();
    Object::dealloc();
}

void ProgressNode::didBecomeShared()
{
    if (_progress && !_holdsProgress) {
        _holdsProgress = true;
        _progress->retain();
    }
}

void ProgressNode::didBecomeUnique()
{
    if (!_holdsProgress)
        return;
    _holdsProgress = false;
    // Releasing the step may end this node too: nothing may follow the release.
    _progress->release();
}

void ProgressNode::clearProgress()
{
    _progress = nullptr;
    _holdsProgress = false;
}

bool ProgressNode::hasUnfinishedSteps()
{
    if (!_progress || !_progress->ownerThread() || !_progress->ownerThread()->isCurrent())
        return false;
    for (Progress* child = _progress->firstChild(); child; child = child->nextSibling())
        if (child->state() != Progress::Removed)
            return true;
    return false;
}

bool ProgressNode::isCurrent()
{
    if (!_progress || !_progress->ownerThread() || !_progress->ownerThread()->isCurrent())
        return false;
    return _progress->parent() && _progress->parent()->currentChild() == _progress;
}

// ProgressChange

void ProgressChange::reset()
{
    level = 0;
    isFore = false;
    isOnCurrentPath = false;
    itemCount = 0;
    itemCaption.clear();
    itemTotal = 0;
    parentNode.clear();
    percentMode = NoPercent;
    percent = 0;
    node.clear();
    caption.clear();
    weightDone = 0;
    weightTotal = 0;
    kind = Fresh;
}

void ProgressChange::assign(const ProgressChange& other)
{
    level = other.level;
    isFore = other.isFore;
    isOnCurrentPath = other.isOnCurrentPath;
    itemCount = other.itemCount;
    itemCaption = other.itemCaption;
    itemTotal = other.itemTotal;
    parentNode = other.parentNode.get();
    percentMode = other.percentMode;
    percent = other.percent;
    node = other.node.get();
    caption = other.caption;
    weightDone = other.weightDone;
    weightTotal = other.weightTotal;
    kind = other.kind;
}

void ProgressHistory::dealloc()
{
    change.reset();
    next.clear();
    Object::dealloc();
}

// ProgressDisplay

void ProgressDisplay::dealloc()
{
    if (_manager)
        _manager->detachDisplay();
    _manager.clear();
    Object::dealloc();
}

Progress* ProgressDisplay::rootProgress()
{
    if (!_manager) {
        _manager.adopt(new ProgressManager(this));
        _manager->createRoot();
    }
    return _manager->root();
}

void ProgressDisplay::detach()
{
    if (_manager)
        _manager->detachDisplay();
}

bool ProgressDisplay::takeChange(ProgressChange& change) { return _manager && _manager->takeChange(change); }

bool ProgressDisplay::takePercent(int32_t& percent, int32_t& scale)
{
    return _manager && _manager->takePercent(percent, scale);
}

}  // namespace com
