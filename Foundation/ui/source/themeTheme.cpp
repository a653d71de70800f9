#include "ui/themeTheme.h"

#include "core/comException.h"
#include "system/comRegistry.h"
#include "ui/themeColor.h"
#include "ui/themeFont.h"
#include "ui/themeNamed.h"
#include "ui/winCanvas.h"
#include "ui/winFont.h"

namespace theme {

namespace {

// Another instance of the program changed the theme: reload the fonts it stored.
void themeChanged()
{
    if (Theme* theme = Theme::instance())
        theme->reloadFonts();
}

}  // namespace

Theme::Theme()
{
    Enter enter(*this);
    if (instance() != nullptr)
        throw e::Failure("Singleton theme::Theme() created twice!");
    try {
        com::AutoreleaseScope scope;
        {
            win::Font::DC measuring;
            win::Canvas::dpiX = win::gdi::getDeviceCaps(measuring.handle(), win::LOGPIXELSX);
            win::Canvas::dpiY = win::gdi::getDeviceCaps(measuring.handle(), win::LOGPIXELSY);
            _instance.store(this, std::memory_order_release);
            for (Color* color = _colors; color != nullptr; color = color->next())
                color->prepare();
            com::Registry* registry = com::Registry::create();
            registry->createCurrentUser(RegistryKey);
            // Naming the declared font links the program's named colours and font in with the
            // theme, wherever the theme is used.
            (void)&named::defaultFont;
            for (Font* font = _fonts; font != nullptr; font = font->next())
                font->prepare(registry);
            _broadcast = com::Broadcast::create(BroadcastName, themeChanged);
        }
        // Changes made while building were counted but are told to nobody.
        _pending = false;
        _lockCount = 0;
    } catch (com::Exception& ex) {
        shutdown();
        ex.beginContext();
        ex.add("Could not register theme");
        throw;
    }
}

Theme::~Theme() { shutdown(); }

bool Theme::changedSince(int32_t& generation)
{
    Theme* theme = instance();
    if (theme == nullptr)
        return false;
    int32_t current = theme->generation();
    if (current == generation)
        return false;
    generation = current;
    return true;
}

void Theme::addObserver(DidChange* observer)
{
    Theme* theme = instance();
    if (theme == nullptr || observer == nullptr)
        return;
    Enter enter(*theme);
    for (DidChange* present = theme->_observers; present != nullptr; present = present->_next)
        if (present == observer)
            return;
    observer->_next = theme->_observers;
    theme->_observers = observer;
}

void Theme::removeObserver(DidChange* observer)
{
    Theme* theme = instance();
    if (theme == nullptr)
        return;
    Enter enter(*theme);
    for (DidChange** link = &theme->_observers; *link != nullptr; link = &(*link)->_next) {
        if (*link == observer) {
            *link = observer->_next;
            observer->_next = nullptr;
            return;
        }
    }
}

Theme::DidChange::~DidChange() { Theme::removeObserver(this); }

void Theme::colorDidChange(Color* color)
{
    Theme* theme = instance();
    if (theme == nullptr)
        return;
    for (Color* present = _colors; present != nullptr; present = present->next())
        if (present == color) {
            theme->changed();
            return;
        }
}

void Theme::fontDidChange(Font* font) { fontDidChange(font, true); }

void Theme::fontDidChange(Font* font, bool save)
{
    Theme* theme = instance();
    if (theme == nullptr || !isRegistered(font))
        return;
    if (save) {
        // A setting that cannot be stored is still in force for this run.
        try {
            com::AutoreleaseScope scope;
            com::Registry* registry = com::Registry::create();
            registry->createCurrentUser(RegistryKey);
            font->save(registry);
        } catch (...) {
        }
    }
    theme->changed();
}

void Theme::registerColor(Color* color)
{
    if (instance() != nullptr)
        throw e::Failure("theme::Color can only be declared as global variables!");
    color->_next = _colors;
    _colors = color;
}

void Theme::registerFont(Font* font)
{
    if (instance() != nullptr)
        throw e::Failure("theme::Font can only be declared as global variables!");
    font->_next = _fonts;
    _fonts = font;
}

void Theme::unregisterColor(Color* color)
{
    for (Color** link = &_colors; *link != nullptr; link = &(*link)->_next)
        if (*link == color) {
            *link = color->_next;
            return;
        }
}

void Theme::unregisterFont(Font* font)
{
    for (Font** link = &_fonts; *link != nullptr; link = &(*link)->_next)
        if (*link == font) {
            *link = font->_next;
            return;
        }
}

bool Theme::isRegistered(const Font* font)
{
    for (Font* present = _fonts; present != nullptr; present = present->next())
        if (present == font)
            return true;
    return false;
}

void Theme::changed()
{
    Enter enter(*this);
    ++_generation;
    if (_lockCount != 0) {
        _pending = true;
        return;
    }
    _pending = false;
    for (DidChange* observer = _observers; observer != nullptr;) {
        DidChange* next = observer->_next;  // an observer may remove itself
        try {
            observer->themeDidChange();
        } catch (...) {
        }
        observer = next;
    }
    if (_broadcast)
        _broadcast->send();
}

Theme::ChangeLock::ChangeLock() : _theme(instance())
{
    if (_theme != nullptr) {
        Enter enter(*_theme);
        ++_theme->_lockCount;
    }
}

Theme::ChangeLock::~ChangeLock()
{
    // Only the theme this lock counted on, and only while it is still the theme.
    if (_theme == nullptr || _theme != instance())
        return;
    Enter enter(*_theme);
    if (--_theme->_lockCount == 0 && _theme->_pending) {
        try {
            _theme->changed();
        } catch (...) {
        }
    }
}

void Theme::reloadFonts()
{
    Enter enter(*this);
    ChangeLock lock;
    com::AutoreleaseScope scope;
    com::Registry* registry = com::Registry::create();
    if (!registry->openCurrentUser(RegistryKey))
        return;
    for (Font* font = _fonts; font != nullptr; font = font->next())
        font->load(registry);
}

void Theme::shutdown()
{
    Enter enter(*this);
    ++_lockCount;
    _observers = nullptr;
    for (Color* color = _colors; color != nullptr; color = color->next())
        color->release();
    // The fonts are the program's own objects and outlive the theme: they go back to their declared
    // faces and sizes, as before any theme read the store, so that a later theme of the process (a
    // test's next) reads its store afresh and does not write back what this one had chosen.
    for (Font* font = _fonts; font != nullptr; font = font->next()) {
        font->releaseFonts();
        font->_face.setText(font->_defaultFace);
        font->_pointSize = font->_defaultPointSize;
    }
    Theme* self = this;
    _instance.compare_exchange_strong(self, nullptr);
}

}  // namespace theme
