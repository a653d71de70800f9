// A text with highlighted stretches: a suggestion's main text and detail with the typed letters
// marked, as the name search and the pickers make them and the edit field's pop-up draws them.
// Kept here, below both, so that the records that find the stretches never see the screen.
#pragma once

#include <vector>

#include "core/comObject.h"
#include "core/comString.h"

namespace com {

// The stretches never overlap and lie inside the text.
class HighlightedText : public DisableCopying {
public:
    // One highlighted stretch: `gap` plain characters after the previous stretch (or the start),
    // then `length` highlighted ones.
    struct Highlight {
        int gap;
        int length;
    };

    HighlightedText() = default;
    explicit HighlightedText(const String& text) : _text(text) {}

    void append(const String& s);
    // Appends s with s[start .. start + length) highlighted; a stretch reaching past s is cut at
    // its end, one that touches the last stretch joins it.
    void appendHighlighted(int start, int length, const String& s);
    void set(const String& s);
    void clear();
    void appendFrom(const HighlightedText& other);
    void assign(const HighlightedText& other);
    bool isFullyHighlighted() const;
    // The texts only (case-sensitive); stretches are not compared.
    bool equals(const HighlightedText& other) const { return _text == other._text; }

    const String& text() const { return _text; }
    const std::vector<Highlight>& stretches() const { return _stretches; }

private:
    // The plain characters after the last stretch.
    int plainAfterLast() const;
    void addStretch(int gap, int length);

    std::vector<Highlight> _stretches;
    String _text;
};

}  // namespace com
