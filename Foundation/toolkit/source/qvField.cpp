#include "toolkit/qvField.h"

#include "toolkit/qvCanvas.h"
#include "ui/themeNamed.h"

namespace qv {

void Field::dealloc()
{
    leaveMaster();
    _parameterObject.clear();
    ItemOfPara::dealloc();
}

bool Field::isEnabled() const
{
    const Field* root = this;
    while (root->_enabledBy)
        root = root->_enabledBy;
    return root->_enabled;
}

bool Field::enabledBy(Field*& out) const
{
    if (!_enabledBy)
        return false;
    out = _enabledBy;
    return true;
}

void Field::setEnabled(bool enabled)
{
    if (enabled == _enabled)
        return;
    _enabled = enabled;
    if (_enabledBy)
        return;
    PaintLock lock(this);
    enabledDidChangeAll();
}

void Field::leaveMaster()
{
    Field* master = _enabledBy;
    if (master == nullptr)
        return;
    for (Field** link = &master->_firstDependant; *link != nullptr; link = &(*link)->_nextDependant) {
        if (*link == this) {
            *link = _nextDependant;
            break;
        }
    }
    _nextDependant = nullptr;
    _enabledBy.clear();
}

void Field::setEnabledBy(Field* master)
{
    if (master == _enabledBy.get() || master == this)
        return;
    const bool was = isEnabled();
    com::Retained<Field> keep(this);
    leaveMaster();
    if (master != nullptr) {
        _enabledBy = master;
        _nextDependant = master->_firstDependant;
        master->_firstDependant = this;
    }
    if (isEnabled() != was) {
        PaintLock lock(this);
        enabledDidChangeAll();
    }
}

void Field::enabledDidChangeAll()
{
    enabledDidChange();
    for (Field* dependant = _firstDependant; dependant != nullptr; dependant = dependant->_nextDependant)
        dependant->enabledDidChangeAll();
}

void Field::enabledDidChange()
{
    if (!isEnabled() && hasFocus())
        focusNext();
    repaint();
}

Label* Label::create() { return com::autorelease(new Label()); }

void Label::paint(Canvas& canvas, int x, int y)
{
    if (!isEnabled())
        canvas.setInk(&theme::named::paperInactive);
}

void Label::paintAlone(Canvas& canvas, int x, int y)
{
    if (para() == nullptr)
        return;
    Para::LineCursor cursor = _placedCursor;
    cursor.offset(x - _position.x, y - _position.y);
    canvas.setInk(isEnabled() ? &theme::named::paperInk : &theme::named::paperInactive);
    nextPaint(canvas, cursor);
}

EndOfLabel* EndOfLabel::create() { return com::autorelease(new EndOfLabel()); }

void EndOfLabel::paint(Canvas& canvas, int x, int y) { canvas.setInk(&theme::named::paperInk); }

}  // namespace qv
