// The words of a person-name search text. A word is a run of ASCII letters; every other
// character separates words, so a word never holds a digit, a blank, a hyphen or a quote. The
// name-word rules of a query's conditions (Where::addPersonNameLike) bind each word as a
// parameter. Only the suggestions' one statement (NamesValue::writeWordSearch) still writes its
// words as literals, which is safe only because of that alphabet: widening it (to accented
// letters, say) means binding those words too.
//
// The suggestions of the search show each found name with the beginnings that the words match
// highlighted.
#pragma once

#include "core/comHighlightedText.h"
#include "core/comObject.h"
#include "core/comString.h"

namespace fabrication {

class Names : public com::DisableCopying {
public:
    static constexpr int MaximumWords = 16;

    class Iterate {
    public:
        explicit Iterate(const Names& names) : _names(names) {}
        // The next word and true; false after the last.
        bool next(com::String& word);

    private:
        const Names& _names;
        int _index = 0;
    };

    Names() = default;

    // Keeps the text and cuts it into words in order; words after the sixteenth are ignored.
    void set(const com::String& text);
    // The one word when there is exactly one.
    bool single(com::String& word) const;
    // Whether one of the words begins with the given word, ignoring case; partial then tells
    // whether that word is longer than the given one.
    bool contains(const com::String& word, bool& partial) const;
    // The head of a word as the word index keeps it beside the word (PersonNames.head): its first
    // HeadLength letters, or all of a shorter word, in small letters.
    static constexpr int HeadLength = 3;
    static com::String head(const com::String& word);
    // Appends the text with the beginnings of its words that a search word matches highlighted.
    void highlight(com::HighlightedText& highlighted, const com::String& text) const;
    void highlightFormat(com::HighlightedText& highlighted, const char* format, ...) const
        __attribute__((format(printf, 3, 4)));

    const com::String& text() const { return _text; }
    int count() const { return _count; }
    const com::String& word(int index) const { return _words[index]; }

private:
    com::String _text;
    com::String _words[MaximumWords];
    int _count = 0;
};

}  // namespace fabrication
