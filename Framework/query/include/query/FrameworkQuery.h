// The running form of a query model: one SQL select written from the model (its fields, joins,
// withins, type restriction, conditions and sort), executed on a read-only query connection and
// read one row ahead, so that the current row always knows whether it is the first, the last or
// one in the middle.
//
// A query is a value (the identity of its current row, with the position tests of report
// formulas), a scope named "Query" that answers the model's fields with the result columns of the
// current row, and a row of the model (ModelOfQueryRow). Queries nest: an inner query restricted
// to the current row of an outer one registers a rewinder with the outer query, which executes the
// inner query again each time it moves.
//
// Everything outside the query reaches the SQL as "?" parameters: within identities, and every
// value of a condition that is not a column of this query (constants included), so no text of a
// report changes the statement. The SQL of a function in a condition comes from the template of
// the connection's dialect.
//
// Ownership: the query retains its model, its binds, result columns, withins and the rewinders
// inner queries registered with it; a rewinder sits in the within list of its inner query and
// the rewinder list of its outer one. While the query stands on a row it holds a command, and so
// one of the database's query connections; it gives it back when the rows end, when it becomes
// empty and when it goes. A query belongs to the thread that runs its report; no locks.
#pragma once

#include <memory>
#include <vector>

#include "containers/comContains.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcException.h"
#include "odbc/odbcLongData.h"
#include "query/ModelOfQuery.h"
#include "schema/FrameworkContext.h"
#include "schema/FrameworkValue.h"

namespace odbc {
class Command;
class Database;
}  // namespace odbc

namespace framework {

class FrameworkQuery;
class ModelOfChoice;
class ModelOfClassification;
class ModelOfTableFormula;

// Where running queries take their commands: the application's database, set once at start-up
// (the shell sets it; tests set one over their own database).
class FrameworkQueryCommands {
public:
    // A new command on a read-only query connection, autoreleased.
    virtual odbc::Command* queryCommand() = 0;
    // The product the commands talk to, which chooses the SQL of functions.
    virtual odbc::DbmsKind dbmsKind() = 0;

    static FrameworkQueryCommands* current();
    // Not retained; null clears it.
    static void setCurrent(FrameworkQueryCommands* commands);

protected:
    ~FrameworkQueryCommands() = default;
};

// The commands of one database. A query that finds all of the database's query connections held
// by open queries fails with a message that names the limit, instead of waiting.
class DatabaseQueryCommands : public FrameworkQueryCommands {
public:
    static constexpr int QueryConnections = 8;

    // The database is retained, unless its owner outlives the commands and keeps it (the
    // application's own); the kind is learnt from its first connection.
    explicit DatabaseQueryCommands(odbc::Database* database, bool retain = true);
    ~DatabaseQueryCommands();

    odbc::Command* queryCommand() override;
    odbc::DbmsKind dbmsKind() override;

private:
    odbc::Database* _database;
    com::Retained<odbc::Database> _retained;
    odbc::DbmsKind _kind = odbc::UnknownDbms;
    bool _knowsKind = false;
};

// One parameter of a condition: the current content of a value evaluated once, when the SQL was
// written, bound anew at every execution.
class FrameworkQueryBind : public com::Object, public com::Contains<FrameworkQuery, FrameworkQueryBind>::Item {
public:
    enum Kind : int { Date, Identity, Number, Time, Text, Boolean, Choice, Classification, Money, EFTSL, TimeOfDay };

    // The kind follows the model value's type; e::Assertion "Unknown value type" with " - Type: %s"
    // for a type no parameter can carry. Autoreleased.
    static FrameworkQueryBind* create(FrameworkContext* context, ModelOfValue* value);

    // Sets the buffer from the value (NULL for a null value) and binds it as input parameter
    // `number`.
    void bind(odbc::Command* command, int number);
    Kind kind() const { return _kind; }

    void dealloc() override;

private:
    FrameworkQueryBind(Kind kind, FrameworkValue* value);

    Kind _kind;
    FrameworkValue* _value;
    com::Retained<com::Object> _valueObject;
    odbc::Integer _integer;
    odbc::Date _date;
    odbc::Time _time;
    std::unique_ptr<odbc::CharN> _text;
};

// One result column: reads its SQL column of the current row into its buffer and offers it as a
// value of its kind. Column 0 takes no SQL column (content).
class FrameworkQueryField : public com::Object, public com::Contains<FrameworkQuery, FrameworkQueryField>::Item {
public:
    // The model is retained.
    explicit FrameworkQueryField(ModelOfQueryField* model);

    virtual void read(odbc::Command* command) = 0;
    virtual void clear() = 0;
    // The column as a value.
    virtual FrameworkValue* asValue() = 0;

    ModelOfQueryField* model() const { return _model; }
    int column() const { return _column; }
    void setColumn(int column) { _column = column; }
    FrameworkQuery* query() const { return parent(); }

    void dealloc() override;

protected:
    com::String modelTitle() const;
    bool modelNullable() const;

private:
    int _column = 0;
    com::Retained<ModelOfQueryField> _model;
};

// A within restriction of a query: a fixed identity, or the identity of a value (an outer query
// or one of its columns) read at every execution.
class FrameworkQueryWithin : public com::Object, public com::Contains<FrameworkQuery, FrameworkQueryWithin>::Item {
public:
    FrameworkQueryWithin() = default;

    void setFixed(int identity);
    // The value is retained.
    void setTracked(FrameworkValueIdentity* value);
    // Reads a tracked value into the parameter; true when the restriction is null (no row can
    // match).
    bool refresh();
    // Lets go of the value's query.
    virtual void detach() {}

    FrameworkQuery* rewindee() const { return com::Contains<FrameworkQuery, FrameworkQueryWithin>::Item::parent(); }
    odbc::Integer& parameter() { return _parameter; }
    FrameworkValueIdentity* value() const { return _value; }

    void dealloc() override;

private:
    bool _fixed = true;
    odbc::Integer _parameter;
    FrameworkValueIdentity* _value = nullptr;
    com::Retained<com::Object> _valueObject;
};

class FrameworkQueryRewinder : public FrameworkQueryWithin,
                               public com::Contains<FrameworkQuery, FrameworkQueryRewinder>::Item {
public:
    void detach() override;
};

class FrameworkQuery : public com::Object,
                       public com::Contains<FrameworkQuery, FrameworkQueryBind>,
                       public com::Contains<FrameworkQuery, FrameworkQueryField>,
                       public com::Contains<FrameworkQuery, FrameworkQueryRewinder>,
                       public com::Contains<FrameworkQuery, FrameworkQueryWithin>,
                       public FrameworkScope,
                       public ModelOfQueryRow {
public:
    using Binds = com::Contains<FrameworkQuery, FrameworkQueryBind>;
    using Fields = com::Contains<FrameworkQuery, FrameworkQueryField>;
    using Rewinders = com::Contains<FrameworkQuery, FrameworkQueryRewinder>;
    using Withins = com::Contains<FrameworkQuery, FrameworkQueryWithin>;

    // Writes the SQL, applies the restrictions (one record when single is given) and executes it
    // on the current commands; the result stands on its first row or is empty. Autoreleased.
    static FrameworkQuery* create(ModelOfQuery* model, FrameworkValueIdentity* single, FrameworkContext* context);
    // The same without executing, with the SQL of functions for that product: the text as it
    // stands after create, for reading.
    static FrameworkQuery* prepare(ModelOfQuery* model, FrameworkValueIdentity* single, FrameworkContext* context,
                                   odbc::DbmsKind kind);

    // Executes again from the first row, then rewinds the queries that depend on this one.
    void rewind() override;
    // Moves to the next row and rewinds the dependants; false once finished.
    bool next() override;
    // The rows the query selects now, by a separate "select count(*)".
    int count();

    // The whole statement as it is executed (with its order by).
    com::String statement() const;
    // The binds in the order of the statement's "?" marks (after the within marks).
    int bindCount() const { return int(_bindOrder.size()); }

    // The row: the column of a field of this query's model.
    bool findValueOfField(FrameworkValue*& out, ModelOfQueryField const* field) override;
    ModelOfTable* table() const;
    ModelOfQuery* model() const { return _model; }

    // The scope "Query": the model's value is this query.
    bool findValueOfModel(FrameworkValue*& out, ModelOfObject const* model) override;
    com::String scopeName() const override { return com::String("Query"); }

    // The value.
    int identity() const override;
    void setIdentity(int identity, ModelOfTable* table) override;
    void setValue(FrameworkValue const* source) override;
    bool isNull() const override { return _identity.isNull(); }
    bool nullable() const override { return false; }
    void copyValue(FrameworkValue const* source) override;
    void setNull() override;
    // A snapshot of the current identity that no longer follows the query.
    FrameworkValue* frameworkValue() override;
    com::String title() const override;
    FrameworkType const& valueType() const override { return *_type; }
    bool addRewinder(FrameworkQueryRewinder* rewinder) override;
    void removeRewinder(FrameworkQueryRewinder* rewinder) override;
    bool isEmpty() override { return _isEmpty; }
    bool isFinished() override { return _isFinished; }
    bool isFirst() override { return _isFirst; }
    bool isLast() override { return _isLast; }
    bool isMiddle() override { return !_isFinished && !_isFirst && !_isLast; }
    bool hasNext() override { return !_isFinished && !_isLast; }
    bool isOnly() override { return !_isFinished && _isFirst && _isLast; }

    void dealloc() override;

private:
    class ConditionWriter;

    FrameworkQuery(ModelOfQuery* model, FrameworkContext* context, odbc::DbmsKind kind);

    void writeSelect();
    void writeFields(ModelOfQueryFields* fields);
    void writeField(ModelOfQueryField* field);
    void writeJoin(ModelOfQueryTable* joined);
    void writeCousin(ModelOfQueryTable* joined);
    void writeColumn(ModelOfQueryField* field);
    void addColumn(FrameworkQueryField* column, bool hasColumn);
    void writeRestrictions(FrameworkValueIdentity* single);
    void writeWhere();
    void writeCondition(ModelOfValue* condition);
    // The formula field as an SQL expression of the select list with its result column; false
    // (nothing written) when the formula has no SQL form or a type no column reads.
    bool writeFormulaColumn(ModelOfQueryField* field, ModelOfTableFormula* formula);
    // The SQL expression of the formula in the select list; false when it has none or its type
    // has no column to read it.
    bool formulaSql(com::String& text, ModelOfQueryField* field, ModelOfTableFormula* formula);
    // True when every formula field of the list and of its joins has its SQL expression.
    bool allFormulasInSql(ModelOfQueryFields* fields);
    // The longest text a formula written in SQL gives.
    static constexpr int FormulaTextLength = 250;

    // Every within's parameter read anew; true when one is null.
    bool refreshWithins();
    int bindParameters(odbc::Command* command);
    void execute();
    void fetchRow(bool first);
    void readRow();
    void clearRow();
    void becomeEmpty();
    void rewindDependants();

    com::Retained<odbc::Command> _command;
    int _columnCount = 0;
    FrameworkContext* _context;
    com::String _fromClause;
    int _fromOffset = 0;
    odbc::Integer _identity;
    bool _isEmpty = true;
    bool _isFinished = true;
    bool _isFirst = false;
    bool _isLast = false;
    odbc::DbmsKind _kind;
    com::Retained<ModelOfQuery> _model;
    bool _noRows = false;
    // The formulas are selected as SQL and none is computed from the row: the entries made only
    // for their variables select nothing.
    bool _skipFormulaVariables = false;
    com::String _orderBy;
    com::String _selectList;
    com::String _sql;
    int _tableCount = 0;
    FrameworkType const* _type;
    bool _whereWritten = false;
    // The binds in the order of their marks in the statement; a bind written twice by a
    // dialect's template stands twice.
    std::vector<FrameworkQueryBind*> _bindOrder;
};

}  // namespace framework
