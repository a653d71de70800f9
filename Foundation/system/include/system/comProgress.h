// Progress of a worker: a tree of steps with items, weights, captions and a percent bar.
//
// The worker receives the root step as the argument of its run. Every operation first checks
// that it is called on the step's owner thread (calls from any other thread do nothing and give
// the neutral result) and then the worker's stop request, so each one is a cancellation point
// that throws e::ThreadTerminated. The manager (comProgressManager.h) carries the changes out
// under its lock and tells the display on the GUI thread.
#pragma once

#include <cstdarg>
#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"
#include "system/comProgressNode.h"

namespace com {

class ProgressManager;
class ProgressNode;
class ProgressDisplay;
class Thread;

class Progress : public Object {
public:
    enum State : int32_t {
        Pending = 0,  // declared by addStep, not yet begun
        Current = 1,  // being worked on
        Done = 2,  // finished and still listed
        Removed = 3,  // finished and dropped from the display
    };

    Progress(ProgressManager* manager, Progress* parent, int32_t state);

    void dealloc() override;
    void didBecomeUnique() override;
    void didBecomeShared() override;

    // Binding and queries.
    void start();
    Progress* child();
    bool getChild(Progress*& out);
    bool getParent(Progress*& out);
    bool getRoot(Progress*& out);
    bool getFore(Progress*& out);
    bool hasActiveChildren();
    bool isCurrentChild();
    bool isFore();
    bool isDone();
    int32_t itemCount();
    int32_t itemTotal();
    String itemCaption();
    String caption();
    int32_t percentDone();
    int32_t percentTotal();
    void checkTerminated();
    ProgressNode* displayNode();
    // The same as displayNode, null-safe.
    static ProgressNode* node(Progress* progress);

    // Steps.
    void addStep(const String& caption);
    void addStepFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void addStepOfItems(const String& caption, const String& itemCaption, int32_t itemTotal);
    Progress* nextStep();
    Progress* nextStepNamed(const String& caption);
    Progress* nextStepNamedFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    Progress* nextStepOfItems(const String& itemCaption, int32_t itemTotal);
    Progress* nextStepOfWeightedItems(const String& itemCaption, int32_t itemTotal, int64_t weightTotal);
    Progress* beginStep(const String& caption);
    Progress* beginStepFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    Progress* stepOfItems(const String& caption, const String& itemCaption, int32_t itemTotal);
    void keep();
    void keepChild();
    // Other names the system uses for the same operations.
    void announceStep(const String& caption) { addStep(caption); }
    void announceStep(const String& caption, const String& itemCaption, int32_t itemTotal)
    {
        addStepOfItems(caption, itemCaption, itemTotal);
    }
    void keepCurrentChild() { keepChild(); }

    // Items and weights.
    void nextItem();
    void nextItemNamed(const String& caption);
    void nextItemNamedFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void nextItemWeighted(int64_t weight);
    void nextItemWeightedNamed(int64_t weight, const String& caption);
    void nextItemWeightedNamedFormat(int64_t weight, const char* format, ...) __attribute__((format(printf, 3, 4)));
    Progress* nextChildItem();
    void setItems(const String& itemCaption, int32_t itemTotal);
    void setWeightedItems(const String& itemCaption, int32_t itemTotal, int64_t weightTotal);
    void setItemTotal(int32_t total);

    // Texts and percent.
    void setCaption(const String& caption);
    void setCaptionFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void setChildCaption(const String& caption);
    void setChildCaptionFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void setCurrentChildCaption(const String& caption) { setChildCaption(caption); }
    void setPercent(int32_t done, int32_t total);
    void clearPercent() { setPercent(0, 0); }
    // Tells the display of the records still waiting for a telling (ProgressManager::tellWaiting);
    // nothing once the node no longer holds its manager.
    void tellWaiting();

    // Read by the manager and the displays.
    int32_t state() const { return _state; }
    int32_t depth() const { return _depth; }
    Progress* parent() const { return _parent; }
    Progress* currentChild() const { return _currentChild; }
    Progress* firstChild() const { return _firstChild; }
    Progress* nextSibling() const { return _nextSibling; }
    Thread* ownerThread() const { return _ownerThread; }
    ProgressManager* manager() const { return _manager; }

    // Cursor over a node's children.
    class Iterate : public DisableCopying {
    public:
        explicit Iterate(Progress* parent);
        bool next(Progress*& out);

    private:
        Progress* _next;
    };

private:
    friend class ProgressManager;

    // The owner check: true when the caller may act (and the stop check passed).
    bool mayAct();

    bool _planned = false;
    Progress* _currentChild = nullptr;
    int32_t _depth = 0;
    Progress* _firstChild = nullptr;
    int32_t _itemCount = 0;
    String _itemCaption;
    int32_t _itemTotal = 0;
    ProgressManager* _manager = nullptr;  // retained only while this node is shared
    Progress* _nextSibling = nullptr;
    ProgressNode* _node = nullptr;  // retained
    Progress* _parent = nullptr;
    bool _keep = false;
    int32_t _state = Pending;
    String _caption;
    Thread* _ownerThread = nullptr;
    int64_t _weightDone = 0;
    int64_t _weightTotal = 0;
    bool _holdsManager = false;
};

// The display that shows nothing: for callees that require a progress where none is shown.
class ProgressBlackHole : public ProgressDisplay {
public:
    // The root of a new black-hole display (the display is autoreleased).
    static Progress* create();
    // The same, bound to the calling thread.
    static Progress* progress();
    void progressDidChange() override;
};

}  // namespace com
