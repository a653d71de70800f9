/*
 * Splits typed text into words and uses them to test names and to mark the matches in shown text.
 * A word is a run of letters, and eachWord alone decides this for both set and highlight, so typed
 * and shown text are cut alike. The words fill the first _count places of a fixed array, which the
 * readers do not go beyond.
 */
#include "records/Names.h"

#include <cstdarg>

#include "core/comText.h"

namespace fabrication {

namespace {

// Calls found(start, length) for each run of letters in the text, in order, until it answers false.
template <class Found>
void eachWord(const com::String& text, Found&& found)
{
    const char* characters = text.text();
    const int length = text.length();
    int at = 0;
    while (at < length) {
        // The cast keeps bytes above 0x7F from reaching isAlpha as negative numbers.
        if (!com::isAlpha(static_cast<unsigned char>(characters[at]))) {
            ++at;
            continue;
        }
        const int start = at;
        while (at < length && com::isAlpha(static_cast<unsigned char>(characters[at])))
            ++at;
        if (!found(start, at - start))
            return;
    }
}

}  // namespace

bool Names::Iterate::next(com::String& word)
{
    if (_index >= _names._count)
        return false;
    word = _names._words[_index++];
    return true;
}

void Names::set(const com::String& text)
{
    _text = text;
    _count = 0;
    eachWord(_text, [&](int start, int length) {
        _words[_count++].setSubstring(_text, start, length);
        // Answering false once the array is full ends the walk before a word is written past its
        // end; later words are dropped.
        return _count < MaximumWords;
    });
    // Words left from a longer text set before must not linger behind the count.
    for (int index = _count; index < MaximumWords; ++index)
        _words[index].clear();
}

bool Names::single(com::String& word) const
{
    if (_count != 1)
        return false;
    word = _words[0];
    return true;
}

com::String Names::head(const com::String& word)
{
    com::String head("");
    const int length = word.length() < HeadLength ? word.length() : HeadLength;
    for (int at = 0; at < length; ++at)
        head.appendCharacter(char(com::toLower(static_cast<unsigned char>(word.text()[at]))));
    return head;
}

// Asks whether a kept word begins with the given one. With "smithson" kept, "smith" is found and
// partial becomes true; the first match decides, and without one partial is unchanged.
bool Names::contains(const com::String& word, bool& partial) const
{
    for (int index = 0; index < _count; ++index) {
        if (_words[index].hasPrefixIgnoringCase(word)) {
            partial = _words[index].length() > word.length();
            return true;
        }
    }
    return false;
}

// Text before cut has already been handed on. Searching "smi" in "Ann Smith" passes over "Ann",
// then hands on the whole "Ann Smith" with three characters marked from position 4; what follows
// the last match goes out unmarked.
void Names::highlight(com::HighlightedText& highlighted, const com::String& text) const
{
    const char* characters = text.text();
    int cut = 0;
    eachWord(text, [&](int start, int length) {
        for (int index = 0; index < _count; ++index) {
            const com::String& search = _words[index];
            if (search.commonPrefixLengthIgnoringCase(characters + start, text.length() - start) < search.length())
                continue;
            const int end = start + length;
            highlighted.appendHighlighted(start - cut, search.length(), com::String(characters + cut, end - cut));
            cut = end;
            // The first search word that fits marks the word, so no text is handed on twice.
            break;
        }
        return true;
    });
    if (cut < text.length())
        highlighted.append(com::String(characters + cut, text.length() - cut));
}

void Names::highlightFormat(com::HighlightedText& highlighted, const char* format, ...) const
{
    va_list arguments;
    va_start(arguments, format);
    com::String text;
    text.formatList(format, arguments);
    va_end(arguments);
    highlight(highlighted, text);
}

}  // namespace fabrication
