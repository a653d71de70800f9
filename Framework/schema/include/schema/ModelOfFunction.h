// One built-in function of the formula layer's library: its formula name, the words of its
// report-template caption, its parameter and result types, how it computes in memory (evaluate)
// and the SQL templates a query writes it with. The Framework holds the functions in a list that
// each registration enters at its head, so that the function registered last is found first.
//
// SQL templates. In a template each "_" stands for the next parameter in order; "_1" to "_7" name
// a parameter by its number, so a dialect may take parameters out of order or more than once
// (SQL Server's DATEADD(day, n, d)). An underscore right after a letter or a digit belongs to a
// name ("CURRENT_DATE") and stands for nothing. A template in order holds exactly one "_" per
// parameter. The default template is the one the query writer uses for a connection of a kind
// that has none of its own; MySQL/MariaDB, PostgreSQL, SQL Server and Firebird may each carry
// their own. A function without any template has no SQL form (sqlEnabled false).
//
// Storage: the types, the pieces of every template and their text live inside the object (the
// text in one buffer of 256 characters for all templates), so a function is one allocation
// besides its caption chain. Functions are made once when the Framework is built and are read
// only afterwards, from any thread; evaluate keeps no state in the function and hands its result
// over autoreleased into the calling thread's pool.
//
// Failures are programming errors: e::Assertion with the source "Framework/source/ModelOfFunction".
#pragma once

#include <cstdint>

#include "containers/comAtom.h"
#include "containers/comContains.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "odbc/odbcException.h"

namespace framework {

class Framework;
class FrameworkType;
class FrameworkValue;

class ModelOfFunction : public com::Object, public com::Contains<Framework, ModelOfFunction>::Item {
public:
    static constexpr int MaximumParameters = 7;
    static constexpr int MaximumPieces = MaximumParameters + 1;
    static constexpr int SqlBufferSize = 256;

    // The caption is retained; "parameterCount>=0 && parameterCount<=sizeOfArray(_parameterType)"
    // for a count outside 0 to 7.
    ModelOfFunction(FrameworkType const& resultType, com::Atom* name, com::Atomi::Chain* caption,
                    FrameworkType const* const* parameterTypes, int parameterCount);
    ~ModelOfFunction() override;

    com::Atom* name() const { return _name; }
    com::Atomi::Chain* caption() const { return _caption; }
    int parameterCount() const { return _parameterCount; }
    // "at>=0 && at<_parameterCount".
    FrameworkType const& parameterType(int at) const;
    FrameworkType const& resultType() const { return *_resultType; }
    bool hasName(com::Atom const* name) const { return _name == name; }
    bool hasCaption(com::Atomi::Chain const* caption) const;

    // The result from the argument values, in parameter order; see the library for each function.
    virtual FrameworkValue* evaluate(FrameworkValue* const* values, int count) = 0;
    // Same count, each argument type a kind of its parameter's type.
    virtual bool matchesTypes(FrameworkType const* const* types, int count) const;
    bool matchesNameAndTypes(com::Atom const* name, FrameworkType const* const* types, int count) const
    {
        return hasName(name) && matchesTypes(types, count);
    }
    bool matchesCaptionAndTypes(com::Atomi::Chain const* caption, FrameworkType const* const* types, int count) const
    {
        return hasCaption(caption) && matchesTypes(types, count);
    }

    // The default template, or none to clear every template. e::Assertion "sqlAt<_parameterCount"
    // for a placeholder too many, "sqlAt==_parameterCount" for one too few and
    // "sqlBufferAt+1<sizeOfArray(_sqlBuffer)" when the text does not fit.
    void setSql(char const* sqlTemplate);
    // The template of one dialect (MySql, PostgreSql, SqlServer, Firebird); a numbered template
    // must name every parameter ("sqlAt==_parameterCount").
    void setSql(odbc::DbmsKind kind, char const* sqlTemplate);
    bool sqlEnabled() const { return _templates[0].enabled; }
    // Piece `at` of the default template, written before parameter `at` (after the last at
    // _parameterCount); none where nothing is written. "at>=0 && at<=_parameterCount".
    char const* sqlPiece(int at) const;
    // The SQL of a call on a connection of that kind: its own template, else the default, with
    // each placeholder replaced by its argument's SQL. e::Assertion "function->sqlEnabled()"
    // without a template, "count==_parameterCount" for a wrong number of arguments.
    com::String sqlText(odbc::DbmsKind kind, com::String const* arguments, int count) const;

    void dealloc() override;

private:
    struct Template {
        bool enabled = false;
        int8_t placeholders = 0;
        // Piece i is written before placeholder i, the last after the last placeholder; -1 for
        // none, else its offset in _sqlBuffer.
        int16_t piece[MaximumPieces + 1];
        int8_t parameter[MaximumPieces];
    };
    static constexpr int TemplateCount = 5;
    static int templateOf(odbc::DbmsKind kind);
    void parse(Template& into, char const* sqlTemplate);

    com::Atom* _name;
    com::Retained<com::Atomi::Chain> _caption;
    FrameworkType const* _parameterType[MaximumParameters];
    int _parameterCount;
    FrameworkType const* _resultType;
    Template _templates[TemplateCount];
    int _sqlBufferUsed = 0;
    char _sqlBuffer[SqlBufferSize];
};

}  // namespace framework
