// Fields: inline items that can be enabled or disabled (labels here; links, tick boxes, edits,
// memos and option menus elsewhere), and labels, whose text is drawn in the inactive ink while
// they are disabled.
//
// A field may follow another (its master, retained): its effective state is that of the root of
// its enabled-by chain, and it has no say of its own while it follows. The dependants of a field
// form a list through their next-dependant links, newest first. Whenever the effective state may
// have changed, enabledDidChange runs on the field and on every field that follows it, inside
// one paint lock, so the window repaints once. A field also retains an optional parameter object
// it acts on. GUI thread only.
#pragma once

#include "core/comObject.h"
#include "toolkit/qvPartOfPara.h"

namespace qv {

class Field : public ItemOfPara {
public:
    Field() = default;
    void dealloc() override;

    bool isEnabled() const;
    bool enabledBy(Field*& out) const;
    void setEnabled(bool enabled);
    void setEnabledBy(Field* master);
    void enabledDidChangeAll();
    void setParameterObject(com::Object* object) { _parameterObject = object; }
    com::Object* parameterObject() const { return _parameterObject; }
    bool ownEnabledFlag() const { return _enabled; }

    bool asField(Field*& out) override
    {
        out = this;
        return true;
    }
    // The effective state changed: a disabled focus moves the focus on, then the field
    // repaints itself.
    virtual void enabledDidChange();

private:
    void leaveMaster();

    com::Retained<Field> _enabledBy;
    Field* _firstDependant = nullptr;
    bool _enabled = true;
    Field* _nextDependant = nullptr;
    com::Retained<com::Object> _parameterObject;
};

class Label : public Field {
public:
    static Label* create();
    void itemSize(Metrics& out) override { out = Metrics(); }
    void paint(Canvas& canvas, int x, int y) override;
    // Repaints the label's text from where it was placed, in the ink of its state.
    void paintAlone(Canvas& canvas, int x, int y) override;
    void placed(Para::LineCursor& cursor, Glyph*& owner) override { _placedCursor = cursor; }

private:
    Para::LineCursor _placedCursor;
};

class EndOfLabel : public ItemOfPara {
public:
    static EndOfLabel* create();
    void itemSize(Metrics& out) override { out = Metrics(); }
    void paint(Canvas& canvas, int x, int y) override;
};

}  // namespace qv
