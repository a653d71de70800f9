/*
 * Writes the SQL conditions that look for text without regard to case, and prepares the patterns
 * and pieces of text for them. appendLikeIgnoringCase holds the differences between the databases;
 * the two word conditions wrap its test of the Word table in the select that leads from a word to
 * its owners. The statements are only appended to the caller's text, and nothing is run here.
 */
#include "records/LikeIgnoringCase.h"

#include "odbc/odbcException.h"

namespace fabrication {

// Column and pattern go into the text as they come, so a literal pattern must bring its own
// quotes. Negated on PostgreSQL, a column a and the pattern 'b%' give "a not ilike 'b%'".
void appendLikeIgnoringCase(com::String& text, std::int32_t dbmsKind, const char* column, const char* pattern,
                            bool negated)
{
    const char* no = negated ? "not " : "";
    switch (dbmsKind) {
    case odbc::PostgreSql: text.appendFormat("%s %silike %s", column, no, pattern); break;
    case odbc::Firebird: text.appendFormat("upper(%s) %slike upper(%s)", column, no, pattern); break;
    // Plain like leaves the treatment of case to the collation of the column.
    default: text.appendFormat("%s %slike %s", column, no, pattern); break;
    }
}

// Puts LikeEscape before each wildcard and before LikeEscape itself, so that the percent sign of
// "50%" stands for itself. This works only in a condition that takes LikeEscape as its escape.
com::String likeLiteral(const com::String& text)
{
    com::String escaped("");
    for (int at = 0; at < text.length(); ++at) {
        const char c = text.characterAtIndex(at);
        if (c == '%' || c == '_' || c == '[' || c == LikeEscape)
            escaped.appendCharacter(LikeEscape);
        escaped.appendCharacter(c);
    }
    return escaped;
}

namespace {

// Changes ASCII letters alone; the bytes of a longer UTF-8 sequence pass through untouched.
char smallLetter(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// The length of the UTF-8 sequence a byte begins; a stray continuation byte counts alone.
int sequenceLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

}  // namespace

// The starts hold the offset of each character and then the end of the text, so pieces are cut
// between characters and never inside one. With a length of three, "AbabA" gives "aba" and "bab";
// the second "aba" is dropped. A text with fewer characters gives none.
std::vector<com::String> trigramsOf(const com::String& text)
{
    std::vector<int> starts;
    const char* bytes = text.text();
    const int length = text.length();
    for (int at = 0; at < length; at += sequenceLength(static_cast<unsigned char>(bytes[at])))
        starts.push_back(at);
    starts.push_back(length);
    std::vector<com::String> trigrams;
    for (std::size_t first = 0; first + TrigramLength < starts.size(); ++first) {
        com::String trigram("");
        for (int at = starts[first]; at < starts[first + TrigramLength] && at < length; ++at)
            trigram.appendCharacter(smallLetter(bytes[at]));
        bool again = false;
        for (const com::String& earlier : trigrams)
            again = again || earlier.equals(trigram);
        if (!again)
            trigrams.push_back(trigram);
    }
    return trigrams;
}

// Takes the first run of TrigramLength plain ASCII characters; a wildcard, an escape or a byte
// beyond ASCII starts the run anew. With a length of three, "a%bcde" gives "bcd". Without such a
// run the trigram is left as it was.
bool trigramOfTyped(const com::String& typed, com::String& trigram)
{
    const char* bytes = typed.text();
    int run = 0;
    for (int at = 0; at < typed.length(); ++at) {
        const unsigned char c = static_cast<unsigned char>(bytes[at]);
        // The escape of a pattern is the backslash where none is named.
        const bool literal = c >= 0x20 && c < 0x80 && c != '%' && c != '_' && c != '[' && c != '\\' && c != LikeEscape;
        run = literal ? run + 1 : 0;
        if (run == TrigramLength) {
            trigram = com::String("");
            for (int from = at - TrigramLength + 1; from <= at; ++from)
                trigram.appendCharacter(smallLetter(bytes[from]));
            return true;
        }
    }
    return false;
}

// An owner comes once for each of its words that match, so rows may repeat. The text ends inside
// the where clause, which lets a caller add further conditions with "and".
void appendOwnersOfWord(com::String& text, std::int32_t dbmsKind, const NameWords& words, const char* pattern)
{
    text.appendFormat("select [%s].[%s] from [%s] where [%s].[word] in (select [Word].[_identity] from [Word] where ",
                      words.table, words.owner, words.table, words.table);
    appendLikeIgnoringCase(text, dbmsKind, "[Word].[word]", pattern);
    text.appendCharacter(')');
}

void appendNameWordCondition(com::String& text, std::int32_t dbmsKind, const NameWords& words, const char* alias,
                             const char* pattern)
{
    if (dbmsKind == odbc::PostgreSql) {
        text.appendFormat("[%s].[_identity] in (", alias);
        appendOwnersOfWord(text, dbmsKind, words, pattern);
        text.appendCharacter(')');
        return;
    }
    text.appendFormat("exists (select * from [%s] inner join [Word] on [Word].[_identity] = [%s].[word] where "
                      "[%s].[%s] = [%s].[_identity] and ",
                      words.table, words.table, words.table, words.owner, alias);
    appendLikeIgnoringCase(text, dbmsKind, "[Word].[word]", pattern);
    text.appendCharacter(')');
}

}  // namespace fabrication
