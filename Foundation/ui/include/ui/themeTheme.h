// The theme: brings the named colours and fonts to life and tells their changes.
//
// The application makes one theme at start-up, before any page is shown, and ends it when its
// message loop ends. Building it measures the screen's pixels per inch, makes the brush and pen
// of every colour, loads every font from the user's key store and registers the message
// "Quovis Theme Changed". Before it, colours and fonts have values but no brushes, pens or
// realised fonts; after it, the values remain.
//
// Every change raises the generation by one and is told to the observers (most recently added
// first; an observer's exception is ignored) and announced with "Quovis Theme Changed", on which
// every instance reloads its fonts from the key store. Change locks hold the telling back:
// changes within nested locks are told once, when the outermost lock ends. Elements that cache
// measurements poll changedSince with a remembered generation.
//
// The theme's lock (it is a com::Critical, re-entrant) guards the lock count, the pending flag,
// the generation, the observer list and the making of cached fonts. Observers are called with it
// held, so they may change colours and fonts, take change locks and read the theme. The global
// colour and font lists are linked only while the program's globals are made.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/comCritical.h"
#include "core/comObject.h"
#include "system/comProcess.h"

namespace theme {

class Color;
class Font;

class Theme : public com::Critical {
public:
    static constexpr const char* RegistryKey = "Software\\Tessaveron\\Quovis";
    static constexpr const char* BroadcastName = "Quovis Theme Changed";

    // An observer of theme changes; it adds itself once the theme exists, and its end removes it.
    class DidChange {
    public:
        DidChange() = default;
        virtual ~DidChange();
        DidChange(const DidChange&) = delete;
        DidChange& operator=(const DidChange&) = delete;
        virtual void themeDidChange() = 0;

    private:
        friend class Theme;
        DidChange* _next = nullptr;
    };

    // Holds the telling of changes back for its scope.
    class ChangeLock : public com::DisableCopying {
    public:
        ChangeLock();
        ~ChangeLock() override;

    private:
        Theme* _theme;
    };

    // Builds the one theme: "Singleton theme::Theme() created twice!" when one exists; other
    // failures shut the partly built theme down and carry "Could not register theme".
    Theme();
    ~Theme() override;

    static Theme* instance() { return _instance.load(std::memory_order_acquire); }
    // False without a theme or when nothing changed since the remembered generation; else true,
    // and the generation is remembered.
    static bool changedSince(int32_t& generation);
    // On the current theme, under its lock; nothing without one.
    static void addObserver(DidChange* observer);
    static void removeObserver(DidChange* observer);
    // Tell a change of a registered colour or font (a font is saved first, failures ignored).
    static void colorDidChange(Color* color);
    static void fontDidChange(Font* font);
    // Global lists, newest first; declaring once a theme exists throws.
    static void registerColor(Color* color);
    static void registerFont(Font* font);
    static void unregisterColor(Color* color);
    static void unregisterFont(Font* font);
    static bool isRegistered(const Font* font);
    static Color* colors() { return _colors; }
    static Font* fonts() { return _fonts; }

    // Counts a change and tells it, or keeps it pending while locked.
    void changed();
    // Loads every font from the key store, when the key exists.
    void reloadFonts();
    // Forgets the observers, drops brushes, pens and realised fonts, and clears the instance.
    void shutdown();

    int32_t generation() const { return _generation.load(); }
    int32_t lockCount() const { return _lockCount; }
    bool pending() const { return _pending; }

private:
    friend class Font;
    static void fontDidChange(Font* font, bool save);

    com::Retained<com::Broadcast> _broadcast;
    int32_t _lockCount = 1;
    bool _pending = false;
    DidChange* _observers = nullptr;
    std::atomic<int32_t> _generation{1};

    static inline std::atomic<Theme*> _instance{nullptr};
    static inline Color* _colors = nullptr;
    static inline Font* _fonts = nullptr;
};

}  // namespace theme
