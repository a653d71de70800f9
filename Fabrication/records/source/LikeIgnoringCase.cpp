#include "records/LikeIgnoringCase.h"

#include "odbc/odbcException.h"

namespace fabrication {

void appendLikeIgnoringCase(com::String& text, std::int32_t dbmsKind, const char* column, const char* pattern,
                            bool negated)
{
    const char* no = negated ? "not " : "";
    switch (dbmsKind) {
    case odbc::PostgreSql: text.appendFormat("%s %silike %s", column, no, pattern); break;
    case odbc::Firebird: text.appendFormat("upper(%s) %slike upper(%s)", column, no, pattern); break;
    default: text.appendFormat("%s %slike %s", column, no, pattern); break;
    }
}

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
