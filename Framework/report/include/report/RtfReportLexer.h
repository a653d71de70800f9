// The tokens of RTF text, as the template structure reader and the skipping output see them.
//
// The reader does not parse RTF: it finds the words that shape a template (groups, paragraphs,
// table rows and cells, sections, the braces typed as text that hold statements) and passes over
// everything else as keywords and characters, so any byte sequence yields tokens and nothing is
// ever refused. A token points into the text it was read from; the text must outlive it.
#pragma once

#include "core/comObject.h"
#include "core/comString.h"

namespace framework {

class RtfReportToken : public com::DisableCopying {
public:
    enum Kind {
        None,
        Bin,
        BorderDef,
        Cell,
        CellDef,
        Char,
        Close,
        Column,
        Data,
        End,
        Footer,
        Intbl,
        Junk,
        Keyword,
        Line,
        Object,
        Open,
        Page,
        Par,
        Pard,
        ParSkip,
        Quote,
        Row,
        RowDef,
        Rtf,
        Sect,
        Sectd,
        SectFormat,
        Skip,
        Star,
        Start,
        Table,
        Text,
        TextFormat,
        Trowd,
        KindCount
    };

    // "report::RtfReportToken" for a number that is no kind.
    static const char* kindName(int kind);

    // Each answers the token's sub-kind when it is of that kind.
    bool borderDef(int& out) const { return subKindOf(BorderDef, out); }
    bool cellDef(int& out) const { return subKindOf(CellDef, out); }
    bool rowDef(int& out) const { return subKindOf(RowDef, out); }
    bool sectFormat(int& out) const { return subKindOf(SectFormat, out); }
    bool textFormat(int& out) const { return subKindOf(TextFormat, out); }

    // The token's characters are the text, or the text and the space that ended the word;
    // e::Assertion "s" for a null text.
    bool matches(const char* text) const;
    com::String text() const;

    void setEnd(const char* end, int kind);
    // An empty token of no kind at the position.
    void resetAt(const char* position);

    int value = 0;
    const char* start = "";
    int subKind = 0;
    int length = 0;
    const char* end = start;
    int kind = None;
    int parameter = 0;

private:
    bool subKindOf(int wanted, int& out) const;
};

class RtfReportLexer : public com::DisableCopying {
public:
    explicit RtfReportLexer(RtfReportToken& token) : _token(token) {}

    // Reads from head to tail; a null tail keeps the end of the last range. e::Assertion
    // "tail>head" for an empty range.
    void start(const char* head, const char* tail);
    // The next token that is not Junk; false at the end, the token then empty there.
    bool next();
    // The kind of the next token, which stays unread; Junk before it is passed for good. Through
    // a star the word behind it answers: its own kind when listed, Star otherwise. Junk at the end.
    int peekKind(bool allowStar);

    const char* position() const { return _at; }
    const char* tail() const { return _end; }

private:
    const char* _at = nullptr;
    const char* _end = nullptr;
    RtfReportToken& _token;
};

}  // namespace framework
