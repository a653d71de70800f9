// The named colours and the named font the program declares, by their display names:
// "Paper (Selected)" is theme::named::paperSelected, "Default Font" is
// theme::named::defaultFont. All colours are user-defined.
#pragma once

#include "ui/themeColor.h"
#include "ui/themeFocus.h"
#include "ui/themeFont.h"
#include "ui/themeSurround.h"

namespace theme::named {

extern Color desk;
extern Color entrySelected, entry, entryShadow, entryInactive;
extern Color entryInkSelected, entryInk;
extern Color entrySuggestionSelected, entrySuggestion;
extern Color entryWarningSelected, entryWarning;
extern Focus focus;
extern Color linkSelected, link, linkHoverSelected, linkHover, linkInactiveSelected, linkInactive;
extern Color menu, menuAttention, menuHover, menuInk, menuQuestion;
extern Color paperSelected;
extern Surround paper;
extern Color paperEvenSelected, paperEven, paperInkSelected, paperInk, paperInactiveSelected, paperInactive;
extern Color paperOddSelected, paperOdd;
extern Color pdf, shadow;

extern Font defaultFont;

}  // namespace theme::named
