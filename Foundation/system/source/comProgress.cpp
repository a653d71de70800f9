#include "system/comProgress.h"

#include "core/comException.h"
#include "system/comProgressManager.h"
#include "system/comThread.h"

namespace com {

Progress::Progress(ProgressManager* manager, Progress* parent, int32_t state)
    : _depth(parent ? parent->_depth + 1 : 0), _manager(manager), _parent(parent), _state(state),
      _ownerThread(manager ? manager->thread() : nullptr)
{}

void Progress::dealloc()
{
    _currentChild = nullptr;
    Progress* child = _firstChild;
    _firstChild = nullptr;
    while (child) {
        Progress* next = child->_nextSibling;
        child->_nextSibling = nullptr;
        child->_parent = nullptr;
        child->release();
        child = next;
    }
    if (ProgressNode* node = _node) {
        _node = nullptr;
        node->clearProgress();
        node->release();
    }
    _parent = nullptr;
    _nextSibling = nullptr;
    if (_holdsManager) {
        _holdsManager = false;
        com::release(_manager);
    }
    Object::dealloc();
}

void Progress::didBecomeShared()
{
    if (_manager && !_holdsManager) {
        _holdsManager = true;
        _manager->retain();
    }
}

void Progress::didBecomeUnique()
{
    if (!_holdsManager)
        return;
    _holdsManager = false;
    // Releasing the manager may end this step too: nothing may follow the release.
    _manager->release();
}

bool Progress::mayAct()
{
    Thread* owner = _ownerThread;
    if (!owner || !owner->isCurrent())
        return false;
    owner->checkTerminated();
    return true;
}

// Binding and queries

void Progress::start()
{
    Object::assertValid(_manager, "_manager", __FILE__, __LINE__);
    _manager->attachThread(Thread::current());
    _ownerThread = _manager->thread();
}

Progress* Progress::child() { return mayAct() ? _currentChild : nullptr; }

bool Progress::getChild(Progress*& out)
{
    if (!mayAct() || !_currentChild)
        return false;
    out = _currentChild;
    return true;
}

bool Progress::getParent(Progress*& out)
{
    if (!mayAct() || !_parent)
        return false;
    out = _parent;
    return true;
}

bool Progress::getRoot(Progress*& out)
{
    if (!mayAct())
        return false;
    Progress* p = this;
    while (p->_parent)
        p = p->_parent;
    out = p;
    return true;
}

bool Progress::getFore(Progress*& out)
{
    Progress* root = nullptr;
    if (!getRoot(root))
        return false;
    while (root->_currentChild)
        root = root->_currentChild;
    out = root;
    return true;
}

bool Progress::hasActiveChildren()
{
    if (!mayAct())
        return false;
    for (Progress* c = _firstChild; c; c = c->_nextSibling)
        if (c->_state != Removed)
            return true;
    return false;
}

bool Progress::isCurrentChild() { return mayAct() && _parent && _parent->_currentChild == this; }

bool Progress::isFore()
{
    if (!mayAct() || _currentChild)
        return false;
    for (Progress* p = this; p->_parent; p = p->_parent)
        if (p->_parent->_currentChild != p)
            return false;
    return true;
}

bool Progress::isDone() { return mayAct() && _state == Done; }
int32_t Progress::itemCount() { return mayAct() ? _itemCount : 0; }
int32_t Progress::itemTotal() { return mayAct() ? _itemTotal : 0; }
String Progress::itemCaption() { return mayAct() ? _itemCaption : String(); }
String Progress::caption() { return mayAct() ? _caption : String(); }
int32_t Progress::percentDone() { return mayAct() && _manager ? _manager->percentDone() : 0; }
int32_t Progress::percentTotal() { return mayAct() && _manager ? _manager->percentTotal() : 0; }
void Progress::checkTerminated() { mayAct(); }

ProgressNode* Progress::displayNode()
{
    if (!_node)
        _node = new ProgressNode(this);
    return _node;
}

ProgressNode* Progress::node(Progress* progress) { return progress ? progress->displayNode() : nullptr; }

// Steps

void Progress::addStep(const String& caption)
{
    if (mayAct())
        _manager->addPendingStep(this, caption, String(), 0);
}

void Progress::addStepFormat(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    String text;
    text.formatList(format, arguments);
    va_end(arguments);
    addStep(text);
}

void Progress::addStepOfItems(const String& caption, const String& itemCaption, int32_t itemTotal)
{
    if (mayAct())
        _manager->addPendingStep(this, caption, itemCaption, itemTotal);
}

Progress* Progress::nextStep() { return mayAct() ? _manager->nextStep(this, String(), String(), 0, 0) : nullptr; }

Progress* Progress::nextStepNamed(const String& caption)
{
    return mayAct() ? _manager->nextStep(this, caption, String(), 0, 0) : nullptr;
}

Progress* Progress::nextStepNamedFormat(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    String text;
    text.formatList(format, arguments);
    va_end(arguments);
    return nextStepNamed(text);
}

Progress* Progress::nextStepOfItems(const String& itemCaption, int32_t itemTotal)
{
    return mayAct() ? _manager->nextStep(this, String(), itemCaption, itemTotal, 0) : nullptr;
}

Progress* Progress::nextStepOfWeightedItems(const String& itemCaption, int32_t itemTotal, int64_t weightTotal)
{
    if (weightTotal <= 0)
        throw e::Assertion("weightTotal>0", __FILE__, __LINE__);
    return mayAct() ? _manager->nextStep(this, String(), itemCaption, itemTotal, weightTotal) : nullptr;
}

Progress* Progress::beginStep(const String& caption)
{
    return mayAct() ? _manager->beginStep(this, caption, String(), 0) : nullptr;
}

Progress* Progress::beginStepFormat(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    String text;
    text.formatList(format, arguments);
    va_end(arguments);
    return beginStep(text);
}

Progress* Progress::stepOfItems(const String& caption, const String& itemCaption, int32_t itemTotal)
{
    return mayAct() ? _manager->beginStep(this, caption, itemCaption, itemTotal) : nullptr;
}

void Progress::keep()
{
    if (mayAct())
        _manager->keep(this);
}

void Progress::keepChild()
{
    if (mayAct())
        _manager->keepCurrentChild(this);
}

// Items and weights

void Progress::tellWaiting()
{
    if (_holdsManager)
        _manager->tellWaiting();
}

void Progress::nextItem()
{
    if (mayAct())
        _manager->nextItem(this, 0);
}

void Progress::nextItemNamed(const String& caption)
{
    if (mayAct())
        _manager->nextItemNamed(this, 0, caption);
}

void Progress::nextItemNamedFormat(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    String text;
    text.formatList(format, arguments);
    va_end(arguments);
    nextItemNamed(text);
}

void Progress::nextItemWeighted(int64_t weight)
{
    if (weight < 0)
        throw e::Assertion("weight>=0", __FILE__, __LINE__);
    if (mayAct())
        _manager->nextItem(this, weight);
}

void Progress::nextItemWeightedNamed(int64_t weight, const String& caption)
{
    if (weight < 0)
        throw e::Assertion("weight>=0", __FILE__, __LINE__);
    if (mayAct())
        _manager->nextItemNamed(this, weight, caption);
}

void Progress::nextItemWeightedNamedFormat(int64_t weight, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    String text;
    text.formatList(format, arguments);
    va_end(arguments);
    nextItemWeightedNamed(weight, text);
}

Progress* Progress::nextChildItem()
{
    if (!mayAct())
        return nullptr;
    // Counting an item of the current child needs one.
    if (!_currentChild)
        throw e::Assertion("_currentChild!=0", __FILE__, __LINE__);
    Progress* child = _currentChild;
    child->nextItem();
    return child;
}

void Progress::setItems(const String& itemCaption, int32_t itemTotal)
{
    if (itemTotal <= 0)
        throw e::Assertion("itemTotal>0", __FILE__, __LINE__);
    if (mayAct())
        _manager->setItems(this, itemCaption, itemTotal, 0);
}

void Progress::setWeightedItems(const String& itemCaption, int32_t itemTotal, int64_t weightTotal)
{
    if (itemTotal <= 0)
        throw e::Assertion("itemTotal>0", __FILE__, __LINE__);
    if (weightTotal <= 0)
        throw e::Assertion("weightTotal>0", __FILE__, __LINE__);
    if (mayAct())
        _manager->setItems(this, itemCaption, itemTotal, weightTotal);
}

void Progress::setItemTotal(int32_t total)
{
    if (!mayAct())
        return;
    if (_itemTotal < 1)
        throw e::Assertion("Can only set item total on a stepOfItems!", __FILE__, __LINE__);
    if (total <= 0)
        throw e::Assertion("Can only set item total > 0!", __FILE__, __LINE__);
    if (total <= _itemCount)
        return;
    _manager->setItemTotal(this, total);
}

// Texts and percent

void Progress::setCaption(const String& caption)
{
    if (mayAct())
        _manager->setCaption(this, caption);
}

void Progress::setCaptionFormat(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    String text;
    text.formatList(format, arguments);
    va_end(arguments);
    setCaption(text);
}

void Progress::setChildCaption(const String& caption)
{
    if (mayAct())
        _manager->setCurrentChildCaption(this, caption);
}

void Progress::setChildCaptionFormat(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    String text;
    text.formatList(format, arguments);
    va_end(arguments);
    setChildCaption(text);
}

void Progress::setPercent(int32_t done, int32_t total)
{
    if (mayAct())
        _manager->setPercent(this, done, total);
}

// Iterate

Progress::Iterate::Iterate(Progress* parent) : _next(nullptr)
{
    if (!parent)
        throw e::Assertion("parent!=NULL", __FILE__, __LINE__);
    _next = parent->_firstChild;
}

bool Progress::Iterate::next(Progress*& out)
{
    if (!_next)
        return false;
    out = _next;
    _next = _next->_nextSibling;
    return true;
}

// ProgressBlackHole

Progress* ProgressBlackHole::create()
{
    ProgressBlackHole* display = com::autorelease(new ProgressBlackHole());
    return display->rootProgress();
}

Progress* ProgressBlackHole::progress()
{
    Progress* root = create();
    root->start();
    return root;
}

void ProgressBlackHole::progressDidChange()
{
    ProgressChange change;
    while (takeChange(change)) {
    }
}

}  // namespace com
