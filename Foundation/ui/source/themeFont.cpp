/*
 * Holds a named font's face and size, in hundredths of a point, and the list of win::Font objects
 * that follow it. A change from set, choose or load goes through apply, which realizes the linked
 * fonts again and then has the theme store the setting, if asked, and tell its observers.
 */
#include "ui/themeFont.h"

#include <atomic>

#include "system/comRegistry.h"
#include "ui/themeTheme.h"
#include "ui/winCanvas.h"
#include "ui/winFont.h"
#include "ui/winMulDiv.h"
#include "uiChecks.h"

namespace theme {

namespace {

// While this is null, choose fails with CDERR_INITIALIZATION instead of showing a dialog.
std::atomic<Font::Chooser> chooser{nullptr};

constexpr uint32_t CDERR_INITIALIZATION = 0x0002;

// "Default Font" and "Size" give "Default Font Size", so renaming a font loses its stored setting.
com::String valueName(const char* name, const char* what) { return com::String::formatted("%s %s", name, what); }

bool isValidPointSize(int pointSize)
{
    return pointSize >= Font::MinimumPointSize && pointSize <= Font::MaximumPointSize;
}

}  // namespace

// Returns the chooser it replaces, so a caller can put that one back.
Font::Chooser Font::setChooser(Chooser replacement) { return chooser.exchange(replacement); }

Font::Font(const char* name, const char* face, int pointSize)
{
    UI_CHECK(name != nullptr, "name!=0");
    UI_CHECK(face != nullptr && face[0] != 0, "face!=0 && face[0]!=0");
    UI_CHECK(isValidPointSize(pointSize), "pointSize>=800 && pointSize<=72000");
    // The checks come first, so a font with bad arguments never enters the theme's list.
    Theme::registerFont(this);
    _name = name;
    _defaultFace = face;
    _defaultPointSize = _pointSize = pointSize;
    _face.setText(face);
}

Font::~Font()
{
    Theme::unregisterFont(this);
    releaseFonts();
}

void Font::set(const com::String& face, int pointSize) { apply(face, pointSize, true); }

void Font::apply(const com::String& face, int pointSize, bool save)
{
    if (face.equals(_face) && pointSize == _pointSize)
        return;
    _face = face;
    _pointSize = pointSize;
    // The linked fonts are renewed before the theme tells its observers, who may measure or draw
    // with them at once.
    for (win::Font* font = fonts(); font != nullptr; font = font->next())
        font->realize();
    Theme::fontDidChange(this, save);
}

void Font::reset() { set(com::String(_defaultFace), _defaultPointSize); }

void Font::choose(win::Window* window)
{
    UI_CHECK(window != nullptr, "window!=0");
    Choice choice;
    choice.face.setTextUpTo(_face.cString(), 31);
    // At 96 dpi, 900 becomes -12 and converts back to 900, but 1000 becomes -13 and converts back
    // to 975. That is why a point size given by the chooser is preferred to its height.
    choice.height = -win::MulDiv(_pointSize, win::Canvas::dpiY.load(), 7200);
    Chooser show = chooser.load();
    bool chosen = false;
    // A chooser that fails without saying why must not leave an earlier dialog's failure standing.
    e::CommDlg::setLastError(show == nullptr ? CDERR_INITIALIZATION : 0);
    if (show != nullptr)
        chosen = show(window, choice);
    if (chosen) {
        // The answer is checked as stored values are: the declared face or size stands in for
        // an empty face or a size out of range.
        int pointSize =
            choice.pointSize != 0 ? choice.pointSize : -win::MulDiv(choice.height, 7200, win::Canvas::dpiY.load());
        set(choice.face.isEmpty() ? com::String(_defaultFace) : choice.face,
            isValidPointSize(pointSize) ? pointSize : _defaultPointSize);
        return;
    }
    // No choice and no error code means that the user cancelled, which is not a failure.
    e::CommDlg failure;
    if (failure.code() == 0)
        return;
    failure.add("Choosing '%s' Font", _name);
    throw failure;
}

void Font::load(com::Registry* registry)
{
    com::String face;
    // A missing value takes the declared one and still counts as sound; only a stored but unusable
    // value turns saving off.
    if (!registry->getString(face, valueName(_name, "Name")))
        face.setText(_defaultFace);
    int32_t pointSize = 0;
    if (!registry->getInteger(pointSize, valueName(_name, "Size")))
        pointSize = _defaultPointSize;
    // A damaged store must not give every font a size of nothing: the declared value stands in,
    // and the user's stored value is left as it is.
    bool sound = true;
    if (face.isEmpty()) {
        face.setText(_defaultFace);
        sound = false;
    }
    if (!isValidPointSize(pointSize)) {
        pointSize = _defaultPointSize;
        sound = false;
    }
    apply(face, pointSize, sound);
}

void Font::save(com::Registry* registry) const
{
    registry->setString(valueName(_name, "Name"), _face);
    registry->setInteger(valueName(_name, "Size"), _pointSize);
}

void Font::link(win::Font* font)
{
    // The new font points to the rest of the list before it becomes the head, so a reader on
    // another thread finds a whole list. Head and link are not swapped in one step, so only one
    // thread at a time may link.
    font->_next = _fonts.load(std::memory_order_relaxed);
    _fonts.store(font, std::memory_order_release);
}

void Font::releaseFonts()
{
    win::Font* font = _fonts.exchange(nullptr);
    while (font != nullptr) {
        // Read before the release, which may destroy the font.
        win::Font* next = font->next();
        font->_next = nullptr;
        font->release();
        font = next;
    }
}

}  // namespace theme
