/*
 * Keeps a text together with its highlighted stretches, each stored as the number of plain
 * characters before it and its own length. Appending measures the plain tail first and adds it to
 * the gap of the next stretch. Text and stretches are reset together, so the stretches never cover
 * more than the text holds.
 */
#include "core/comHighlightedText.h"

#include <algorithm>

namespace com {

// A text of 10 with stretches {2, 3} and {1, 2} leaves 10 - 5 - 3 = 2.
int HighlightedText::plainAfterLast() const
{
    int plain = _text.length();
    for (const Highlight& stretch : _stretches)
        plain -= stretch.gap + stretch.length;
    return plain;
}

void HighlightedText::addStretch(int gap, int length)
{
    // Touching stretches merge, which lets isFullyHighlighted() look at the first one only.
    if (gap == 0 && !_stretches.empty())
        _stretches.back().length += length;
    else
        _stretches.push_back(Highlight{gap, length});
}

void HighlightedText::append(const String& s) { _text.append(s); }

void HighlightedText::appendHighlighted(int start, int length, const String& s)
{
    // A stretch that begins before s keeps only its part inside s.
    if (start < 0) {
        // Start -2 with length 5 becomes start 0 with length 3.
        length += start;
        start = 0;
    }
    if (length <= 0 || start > s.length()) {
        append(s);
        return;
    }
    length = std::min(length, s.length() - start);
    const int plain = plainAfterLast();
    _text.append(s);
    if (length > 0)
        addStretch(plain + start, length);
}

void HighlightedText::set(const String& s)
{
    _stretches.clear();
    _text = s;
}

void HighlightedText::clear()
{
    _stretches.clear();
    _text = String();
}

void HighlightedText::appendFrom(const HighlightedText& other)
{
    const int plain = plainAfterLast();
    for (size_t i = 0; i < other._stretches.size(); ++i) {
        const Highlight& stretch = other._stretches[i];
        // Later gaps count from the stretch before them, so only the first one changes.
        addStretch(i == 0 ? stretch.gap + plain : stretch.gap, stretch.length);
    }
    _text.append(other._text);
}

void HighlightedText::assign(const HighlightedText& other)
{
    // Without this, clear() would empty the source too.
    if (&other == this)
        return;
    clear();
    appendFrom(other);
}

bool HighlightedText::isFullyHighlighted() const
{
    return !_stretches.empty() && _stretches.front().gap == 0 && _stretches.front().length == _text.length();
}

}  // namespace com
