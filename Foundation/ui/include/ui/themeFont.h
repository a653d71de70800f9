// The named fonts of the interface and the user's choice of them.
//
// Each named font is a global object with a display name, a default face and a default point
// size (hundredths of a point, 800 to 72000); "Default Font" (Verdana, 9 points) is the one the
// program declares (themeNamed.h). It is the owner of the realised fonts that follow it
// (win::Font): their list is its own, emptied when the theme ends.
//
// The face and size are the only theme values stored: under the current user's key
// "Software\Tessaveron\Quovis", a string value "<name> Name" and an integer value "<name> Size".
// Stored values are checked when read: an empty face or a size outside 800 to 72000 gives the
// declared value, which is then not written back over what the user's store holds.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"

namespace com {
class Registry;
}

namespace win {
class Font;
class Window;
}  // namespace win

namespace theme {

class Font : public com::DisableCopying {
public:
    static constexpr int MinimumPointSize = 800;
    static constexpr int MaximumPointSize = 72000;

    // What a font chooser is shown and gives back: the face, and the character height as a
    // font request has it (minus the pixels).
    // A chooser that knows the size in hundredths of a point gives it as pointSize, which
    // then stands instead of the height (no rounding through pixels).
    struct Choice {
        com::String face;
        int32_t height = 0;
        int32_t pointSize = 0;
    };
    // Shows a chooser owned by the window; true when the user confirmed a choice. Otherwise it
    // leaves the reason with e::CommDlg::setLastError: 0 when the user cancelled.
    using Chooser = bool (*)(win::Window* owner, Choice& choice);
    // Installs the chooser and returns the previous one.
    static Chooser setChooser(Chooser chooser);

    Font(const char* name, const char* face, int pointSize);
    ~Font() override;

    // Nothing when the face (case counts) and size are the current ones; else stores them,
    // realises every font that follows this one, and tells the theme, which saves them.
    void set(const com::String& face, int pointSize);
    void set(const char* face, int pointSize) { set(com::String(face), pointSize); }
    void reset();
    // Lets the user choose face and size; cancelling changes nothing.
    void choose(win::Window* window);
    // Reads the stored face and size (declared ones where a value is missing or out of range).
    void load(com::Registry* registry);
    void prepare(com::Registry* registry) { load(registry); }
    void save(com::Registry* registry) const;
    // Releases every realised font that follows this one.
    void releaseFonts();

    const char* defaultFace() const { return _defaultFace; }
    int defaultPointSize() const { return _defaultPointSize; }
    const com::String& face() const { return _face; }
    // The head of the realised fonts that follow this one.
    win::Font* fonts() const { return _fonts.load(std::memory_order_acquire); }
    const char* name() const { return _name; }
    Font* next() const { return _next; }
    int pointSize() const { return _pointSize; }

private:
    friend class Theme;
    friend class win::Font;
    void apply(const com::String& face, int pointSize, bool save);
    // Links a new realised font at the head (the caller holds the theme's lock).
    void link(win::Font* font);

    const char* _defaultFace;
    int32_t _defaultPointSize;
    com::String _face;
    std::atomic<win::Font*> _fonts{nullptr};
    const char* _name;
    Font* _next = nullptr;
    int32_t _pointSize;
};

}  // namespace theme
