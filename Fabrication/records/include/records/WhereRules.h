// The condition kinds of a Where: each writes its piece of SQL after the clause keyword or joiner
// of its level and binds its parameters in the order of its markers.
//
// The right-hand side is a "?" bound to a buffer, a second column, or literal text. A kind whose
// name ends in Const owns its buffer, filled once when the rule is added; a plain kind points at
// a buffer of another object (a value's storage, a record's identity) and compares with whatever
// that buffer holds when the statement runs.
#pragma once

#include "records/Where.h"

namespace fabrication {

class SubQuery;

// "exists (...)" or "not exists (...)" with the sub-query's select.
class WhereSubQueryExist : public WhereRule {
public:
    WhereSubQueryExist(SubQuery& subQuery, bool exists) : _exists(exists), _subQuery(&subQuery) {}
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;

private:
    bool _exists;
    SubQuery* _subQuery;
};

}  // namespace fabrication
