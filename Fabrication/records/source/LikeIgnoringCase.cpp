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

}  // namespace fabrication
