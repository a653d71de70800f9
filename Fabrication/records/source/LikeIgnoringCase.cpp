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

}  // namespace fabrication
