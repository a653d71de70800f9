/*
 * Declares the program's named colours and its font as global objects, each of which puts itself
 * on the theme's list when constructed. They must all exist before the theme does, because
 * registering throws afterwards. Objects in one file are constructed from top to bottom, so a
 * partner has to stand above the colour that refers to it.
 */
#include "ui/themeNamed.h"

namespace theme::named {

using win::rgb;

// A "(Selected)" colour comes first; its partner names it.
Color desk("Desk", rgb(128, 160, 240));
Color entrySelected("Entry (Selected)", rgb(0, 48, 160));
// Naming the partner links both ways: entrySelected now has entry as its partner too.
Color entry(entrySelected, "Entry", rgb(255, 255, 255));
Color entryShadow("Entry Shadow", rgb(128, 128, 128));
Color entryInactive("Entry Inactive", rgb(224, 224, 224));
Color entryInkSelected("Entry Ink (Selected)", rgb(255, 255, 255));
Color entryInk(entryInkSelected, "Entry Ink", rgb(0, 0, 0));
Color entrySuggestionSelected("Entry Suggestion (Selected)", rgb(128, 255, 255));
Color entrySuggestion(entrySuggestionSelected, "Entry Suggestion", rgb(0, 0, 255));
Color entryWarningSelected("Entry Warning (Selected)", rgb(255, 32, 160));
Color entryWarning(entryWarningSelected, "Entry Warning", rgb(255, 0, 0));
// A Focus computes its mixing table from this colour, so a new value here shifts the tint of the
// rings.
Focus focus("Focus", rgb(142, 189, 217));
Color linkSelected("Link (Selected)", rgb(128, 255, 255));
Color link(linkSelected, "Link", rgb(0, 0, 255));
Color linkHoverSelected("Link Hover (Selected)", rgb(255, 32, 160));
Color linkHover(linkHoverSelected, "Link Hover", rgb(192, 32, 32));
Color linkInactiveSelected("Link Inactive (Selected)", rgb(192, 192, 192));
Color linkInactive(linkInactiveSelected, "Link Inactive", rgb(128, 128, 128));
Color menu("Menu", rgb(0, 64, 192));
Color menuAttention("Menu Attention", rgb(255, 0, 0));
Color menuHover("Menu Hover", rgb(0, 255, 255));
Color menuInk("Menu Ink", rgb(255, 255, 255));
Color menuQuestion("Menu Question", rgb(0, 148, 72));
Color paperSelected("Paper (Selected)", rgb(0, 64, 208));
// A Surround also holds a pen of its own in this colour, for drawing frames.
Surround paper(paperSelected, "Paper", rgb(255, 255, 208));
Color paperEvenSelected("Paper Even (Selected)", rgb(0, 48, 160));
Color paperEven(paperEvenSelected, "Paper Even", rgb(255, 240, 160));
Color paperInkSelected("Paper Ink (Selected)", rgb(255, 255, 255));
Color paperInk(paperInkSelected, "Paper Ink", rgb(0, 0, 0));
Color paperInactiveSelected("Paper Inactive (Selected)", rgb(192, 192, 192));
Color paperInactive(paperInactiveSelected, "Paper Inactive", rgb(128, 128, 128));
Color paperOddSelected("Paper Odd (Selected)", rgb(0, 64, 176));
Color paperOdd(paperOddSelected, "Paper Odd", rgb(255, 255, 176));
Color pdf("PDF", rgb(255, 255, 255));
Color shadow("Shadow", rgb(128, 128, 128));

// 900 is 9 points, or 12 pixels at 96 dpi. Face and size also stand in when the store has none or
// holds unusable ones.
Font defaultFont("Default Font", "Verdana", 900);

}  // namespace theme::named
