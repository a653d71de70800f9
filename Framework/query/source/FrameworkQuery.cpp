/*
 * Turns a ModelOfQuery into one SQL select, runs it and walks its rows as a value whose identity
 * and fields formulas can read. prepare writes the select list and the joins, then the where
 * clause, whose conditions ConditionWriter translates. execute refreshes the withins, binds the
 * parameters and reads the first row; next moves on from there, with the command kept one row
 * ahead so that the last row is known. Queries nested in this one register rewinders with it and
 * run again when it moves or rewinds.
 */
#include "query/FrameworkQuery.h"

#include "FrameworkQueryColumns.h"
#include "QueryCommon.h"
#include "core/comException.h"
#include "formula/FrameworkConstant.h"
#include "formula/FrameworkConstantIdentity.h"
#include "formula/ModelOfFormula.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcDatabase.h"
#include "schema/FrameworkAssertion.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfFunction.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "schema/ModelOfTableVariable.h"

namespace framework {

using namespace querycommon;

namespace {

constexpr char const* frameworkQuerySource = "Framework/source/FrameworkQuery";

// The marks a condition writes for its parameters until the statement is complete: a dialect's
// template may move or repeat an argument, so the binds are put in the order of the "?" marks only
// when the text is final.
constexpr char markStart = '\x01';
constexpr char markEnd = '\x02';

// Not owned: what setCurrent is given has to stay alive until another pointer or null replaces it.
// The queries read it again each time they run, and create and execute check that it is set.
FrameworkQueryCommands* currentCommands = nullptr;

char const* nameOf(com::Atom const* atom) { return com::Atom::text(atom); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Commands

FrameworkQueryCommands* FrameworkQueryCommands::current() { return currentCommands; }

void FrameworkQueryCommands::setCurrent(FrameworkQueryCommands* commands) { currentCommands = commands; }

// With retain, _retained holds the database as well; without it the caller has to keep the
// database alive for as long as this object is used.
DatabaseQueryCommands::DatabaseQueryCommands(odbc::Database* database, bool retain) : _database(database)
{
    if (retain)
        _retained = database;
}

DatabaseQueryCommands::~DatabaseQueryCommands() = default;

odbc::Command* DatabaseQueryCommands::queryCommand()
{
    // Every open query holds a connection until its rows end: past the pool's size there is
    // nothing to wait for.
    // A connection kept apart for batches (MySQL's) serves no query.
    bool free = _database->queryCount() < QueryConnections;
    // Reached with the pool at its limit: one idle connection that is not of the Batches kind is
    // enough, and the search stops there. With none the call throws e::Failure and does not wait.
    for (int i = 0; !free && i < _database->queryCount(); ++i) {
        const odbc::Connection* connection = _database->queryConnection(i);
        free = !connection->isBusy() && connection->kind() != odbc::ConnectionKind::Batches;
    }
    if (!free)
        throw e::Failure(com::String::formatted("All %d query connections of the database are held by open queries",
                                                QueryConnections));
    return _database->queryCommand();
}

// Asks once and keeps the answer. The first call takes a query command, so it can fail as
// queryCommand does when the connections are all held; the scope lets that command go again before
// the method returns.
odbc::DbmsKind DatabaseQueryCommands::dbmsKind()
{
    if (!_knowsKind) {
        com::AutoreleaseScope scope;
        _kind = odbc::DbmsKind(queryCommand()->dbmsKind());
        _knowsKind = true;
    }
    return _kind;
}

// ---------------------------------------------------------------------------------------------
// Withins

void FrameworkQueryWithin::setFixed(int identity)
{
    // From here on refresh no longer looks at a value: the number given now is bound at each run,
    // whatever its source does later.
    _fixed = true;
    _parameter.set(identity);
    _value = nullptr;
    _valueObject.clear();
}

// The parameter stays null until refresh copies the identity, so a tracked within has to be
// refreshed before it is bound. execute and count do so through refreshWithins.
void FrameworkQueryWithin::setTracked(FrameworkValueIdentity* value)
{
    _fixed = false;
    _parameter.setNull();
    _value = value;
    // A cast across to another base class: it gives null when the value is not a com::Object.
    _valueObject = dynamic_cast<com::Object*>(value);
}

// True means that the parameter is null and the query can have no rows, since an SQL comparison
// with null matches nothing. A tracked within takes the value's identity of this moment: when the
// outer row has moved from 7 to 9, the next refresh sets 9.
bool FrameworkQueryWithin::refresh()
{
    if (_fixed)
        return _parameter.isNull();
    FRAMEWORK_CHECK(_value != nullptr, "_value", frameworkQuerySource);
    if (_value->isNull()) {
        _parameter.setNull();
        return true;
    }
    _parameter.set(_value->identity());
    return false;
}

void FrameworkQueryWithin::dealloc()
{
    _value = nullptr;
    _valueObject.clear();
    com::Object::dealloc();
}

// Takes this rewinder off the list of the value it tracks, so that the value does not later try to
// rewind a query that is gone. A fixed within has no value and nothing to undo.
void FrameworkQueryRewinder::detach()
{
    if (value())
        value()->removeRewinder(this);
}

// ---------------------------------------------------------------------------------------------
// Creation and the SQL

FrameworkQuery::FrameworkQuery(ModelOfQuery* model, FrameworkContext* context, odbc::DbmsKind kind)
    : _context(context), _kind(kind), _model(model), _type(&model->table()->queryType())
{}

// Writes the SQL without running it. The select has to come first, because the restrictions are
// appended to the text that it leaves in _sql.
FrameworkQuery* FrameworkQuery::prepare(ModelOfQuery* model, FrameworkValueIdentity* single, FrameworkContext* context,
                                        odbc::DbmsKind kind)
{
    FRAMEWORK_CHECK(model != nullptr, "model!=0", frameworkQuerySource);
    FRAMEWORK_CHECK(model->table() != nullptr, "table!=0", frameworkQuerySource);
    com::Retained<FrameworkQuery> query;
    query.adopt(new FrameworkQuery(model, context, kind));
    query->writeSelect();
    query->writeRestrictions(single);
    // The local reference is released on return, so a second one is taken for the autorelease.
    // When a writer throws before this line, the local reference alone frees the query.
    query->retain();
    return com::autorelease(query.get());
}

// The dialect is settled here for the life of the query: functions and literals are written for
// it, and a later rewind runs the same text on the commands that are current then. Those have to
// belong to the same product.
FrameworkQuery* FrameworkQuery::create(ModelOfQuery* model, FrameworkValueIdentity* single, FrameworkContext* context)
{
    FrameworkQueryCommands* commands = FrameworkQueryCommands::current();
    FRAMEWORK_CHECK(commands != nullptr, "FrameworkQueryCommands::current()!=0", frameworkQuerySource);
    FrameworkQuery* query = prepare(model, single, context, commands->dbmsKind());
    query->execute();
    return query;
}

void FrameworkQuery::writeSelect()
{
    com::Atom* name = _model->table()->name();
    _noRows = false;
    _fromClause.format("[%s]", nameOf(name));
    _tableCount = 1;
    // The identity of the main table is column 1, where readRow expects it, so the first field
    // that has a column gets number 2.
    _selectList.format("[%s].[_identity]", nameOf(name));
    _columnCount = 1;
    // Found out by a trial run before any field is written. Fields that serve formulas alone can
    // be left out when the formulas all have an SQL form; if one is still computed from the row,
    // its inputs have to be fetched.
    _skipFormulaVariables = _model->formulasInSql() && allFormulasInSql(_model);
    writeFields(_model);
    _sql = "select ";
    _sql.append(_selectList);
    _sql.appendText(" from ");
    // Points at the f of "from": the text appended last has six characters, and the first is a
    // space. count puts its own select in front of the text that starts here.
    _fromOffset = _sql.length() - 5;
    // One opening bracket for each join after the first; writeJoin and writeCousin close it before
    // they add the next join. Tables a, b and c give ([a] left join [b] on ...) left join [c] on
    // ..., so the fields have to be written before this loop, when _tableCount is final.
    for (int i = 2; i < _tableCount; ++i)
        _sql.appendCharacter('(');
    _sql.append(_fromClause);
    // The order is kept apart from _sql, because the where clause still has to come between them;
    // execute joins the two.
    if (ModelOfQuerySort* sort = _model->defaultSort()) {
        bool first = true;
        ModelOfQuerySort::Fields::Iterate walk(sort);
        while (ModelOfQuerySortField* field = walk.next()) {
            // The alias of the list that holds the field: a table that stands twice is sorted by
            // the right instance.
            _orderBy.appendText(first ? " order by " : ", ");
            _orderBy.appendFormat("[%s].[%s]%s", nameOf(field->field()->list()->alias()),
                                  nameOf(field->field()->tableField()->name()), field->descending() ? " desc" : "");
            first = false;
        }
    }
}

void FrameworkQuery::writeFields(ModelOfQueryFields* fields)
{
    FRAMEWORK_CHECK(fields != nullptr, "fields!=0", frameworkQuerySource);
    ModelOfQueryFields::Entries::Iterate walk(fields);
    while (ModelOfQueryField* field = walk.next())
        writeField(field);
}

// Takes over the new column's reference and numbers it by its place in the select list, so a
// caller that passes hasColumn appends exactly one expression to _selectList. A content field
// passes false and leaves the count alone: after column 3 it takes no number, and the next stored
// field gets 4.
void FrameworkQuery::addColumn(FrameworkQueryField* column, bool hasColumn)
{
    com::Retained<FrameworkQueryField> kept;
    kept.adopt(column);
    if (hasColumn)
        column->setColumn(++_columnCount);
    Fields::add(column);
}

void FrameworkQuery::writeColumn(ModelOfQueryField* field)
{
    FRAMEWORK_CHECK(field->tableField()->table() != nullptr, "model->table()!=0", frameworkQuerySource);
    _selectList.appendFormat(", [%s].[%s]", nameOf(field->list()->alias()), nameOf(field->tableField()->name()));
}

// A table entry goes first, because it brings a join and fields of its own; any other entry adds
// one column object or none. The chain of types ends in an assertion, so that a type without a
// branch stops the preparation and is not silently left out.
void FrameworkQuery::writeField(ModelOfQueryField* field)
{
    FRAMEWORK_CHECK(field != nullptr, "field!=0", frameworkQuerySource);
    ModelOfTableField* model = field->tableField();
    FRAMEWORK_CHECK(model != nullptr, "field->model()!=0", frameworkQuerySource);
    ModelOfQueryTable* joined = nullptr;
    if (field->isTable(joined)) {
        if (joined->isCousin())
            writeCousin(joined);
        else
            writeJoin(joined);
        return;
    }
    if (_skipFormulaVariables && field->forFormulasOnly())
        return;
    ModelOfTableFormula* formula = nullptr;
    // Formula fields are computed from the row, unless the model asks for their SQL form; memory
    // fields have no column.
    if (model->asFormula(formula)) {
        // A false answer is no error here: the formula gets no column, and findValueOfField will
        // not find it in the row.
        if (_model->formulasInSql())
            writeFormulaColumn(field, formula);
        return;
    }
    if (model->memory())
        return;
    FrameworkType const& type = model->type();
    if (type.typeIs(frameworkType::boolean)) {
        writeColumn(field);
        addColumn(new FrameworkQueryBoolean(field), true);
    } else if (type.typeIs(frameworkType::choice)) {
        ModelOfTableChoice* choice = nullptr;
        FRAMEWORK_CHECK(model->asChoice(choice), "model->asChoice(choice)", frameworkQuerySource);
        FRAMEWORK_CHECK(choice->choice() != nullptr, "choice->choice()!=0", frameworkQuerySource);
        writeColumn(field);
        addColumn(new FrameworkQueryChoice(field, choice->choice()), true);
    } else if (type.typeIs(frameworkType::classification)) {
        ModelOfTableClassification* classification = nullptr;
        FRAMEWORK_CHECK(model->asClassification(classification) && classification->classification(),
                        "model->asClassification(ModelOfClassification)", frameworkQuerySource);
        writeColumn(field);
        addColumn(new FrameworkQueryClassification(field, classification->classification()), true);
    } else if (type.typeIs(frameworkType::content)) {
        addColumn(new FrameworkQueryContent(field), false);
    } else if (type.typeIs(frameworkType::date)) {
        writeColumn(field);
        addColumn(new FrameworkQueryDate(field), true);
    } else if (type.typeIs(frameworkType::EFTSL)) {
        writeColumn(field);
        addColumn(new FrameworkQueryEFTSL(field), true);
    } else if (type.typeIs(frameworkType::identity)) {
        // Adds no column: the row's own identity is read from column 1 already.
        return;
    } else if (type.typeIs(frameworkType::memo)) {
        writeColumn(field);
        addColumn(new FrameworkQueryMemo(field), true);
    } else if (type.typeIs(frameworkType::money)) {
        writeColumn(field);
        addColumn(new FrameworkQueryMoney(field), true);
    } else if (type.typeIs(frameworkType::number)) {
        writeColumn(field);
        addColumn(new FrameworkQueryNumber(field), true);
    } else if (type.typeIs(frameworkType::suburb) || type.typeIs(frameworkType::string)) {
        ModelOfTableString* string = nullptr;
        const bool suburb = type.typeIs(frameworkType::suburb);
        FRAMEWORK_CHECK(model->asString(string), suburb ? "model->asSuburb(suburb)" : "model->asString(string)",
                        frameworkQuerySource);
        writeColumn(field);
        if (suburb)
            addColumn(new FrameworkQuerySuburb(field, string->length() + 1), true);
        else
            addColumn(new FrameworkQueryString(field, string->length() + 1), true);
    } else if (type.typeIs(frameworkType::time)) {
        writeColumn(field);
        addColumn(new FrameworkQueryDateTime(field), true);
    } else if (type.typeIs(frameworkType::timeOfDay)) {
        writeColumn(field);
        addColumn(new FrameworkQueryTimeOfDay(field), true);
    } else {
        e::Assertion failure("Unknown field type", frameworkQuerySource, __LINE__);
        failure.add(" - Table: %s", nameOf(model->table() ? model->table()->name() : nullptr));
        failure.add(" - Field: %s", nameOf(model->name()));
        failure.add(" - Type: %s", type.title().cString());
        throw failure;
    }
}

// Joins the table that a reference in the enclosing row points to, then writes that table's
// fields. The on clause names the alias of the enclosing list, which therefore has to stand in the
// from clause already; going into the fields after the join is written keeps that order at each
// depth.
void FrameworkQuery::writeJoin(ModelOfQueryTable* joined)
{
    ModelOfTableRefer* refer = nullptr;
    FRAMEWORK_CHECK(joined->tableField()->asRefer(refer), "model->asRefer(refer)", frameworkQuerySource);
    FRAMEWORK_CHECK(refer->refer() != nullptr, "refer->refer()!=0", frameworkQuerySource);
    writeColumn(joined);
    addColumn(new FrameworkQueryRefer(joined, refer->refer()), true);
    // Without fields of its own the reference column says all; a required join still filters.
    if (!joined->ModelOfQueryFields::first() && !joined->required())
        return;
    if (_tableCount > 1)
        _fromClause.appendCharacter(')');
    com::Atom* table = joined->table()->name();
    _fromClause.appendFormat(" %s join [%s]", joined->required() ? "inner" : "left", nameOf(table));
    if (joined->alias() != table)
        _fromClause.appendFormat(" [%s]", nameOf(joined->alias()));
    _fromClause.appendFormat(" on [%s].[_identity] = [%s].[%s]", nameOf(joined->alias()),
                             nameOf(joined->list()->alias()), nameOf(refer->name()));
    ++_tableCount;
    writeFields(joined);
}

// The reverse of writeJoin: here the other table holds the reference and points back at the
// enclosing row. One row can thus become several: three cousin rows that refer to identity 7 make
// the query return 7 three times, and count counts them so. The join is written even without
// fields, because the cousin's identity can come from no other place.
void FrameworkQuery::writeCousin(ModelOfQueryTable* joined)
{
    ModelOfTableRefer* refer = nullptr;
    FRAMEWORK_CHECK(joined->tableField()->asRefer(refer), "model->asRefer(refer)", frameworkQuerySource);
    FRAMEWORK_CHECK(refer->refer() != nullptr, "refer->refer()!=0", frameworkQuerySource);
    FRAMEWORK_CHECK(refer->table() != nullptr, "model->table()!=0", frameworkQuerySource);
    // The cousin's own alias and the enclosing list's alias, so that a repeated table joins the
    // right instance.
    _selectList.appendFormat(", [%s].[_identity]", nameOf(joined->alias()));
    addColumn(new FrameworkQueryRefer(joined, refer->table()), true);
    if (_tableCount > 1)
        _fromClause.appendCharacter(')');
    com::Atom* table = refer->table()->name();
    _fromClause.appendFormat(" %s join [%s]", joined->required() ? "inner" : "left", nameOf(table));
    if (joined->alias() != table)
        _fromClause.appendFormat(" [%s]", nameOf(joined->alias()));
    _fromClause.appendFormat(" on [%s].[%s] = [%s].[_identity]", nameOf(joined->alias()), nameOf(refer->name()),
                             nameOf(joined->list()->alias()));
    ++_tableCount;
    writeFields(joined);
}

// Opens one restriction. Withins, type and conditions share _whereWritten, so whichever comes
// first writes "where" and those after it "and".
void FrameworkQuery::writeWhere()
{
    _sql.appendText(_whereWritten ? " and " : " where ");
    _whereWritten = true;
}

// The order of the parts is fixed by bindParameters, which numbers the withins first and the binds
// of the conditions after them. The type in between is written as a number and takes no parameter.
// A query for a single identity may have neither withins nor conditions.
void FrameworkQuery::writeRestrictions(FrameworkValueIdentity* single)
{
    if (single) {
        FRAMEWORK_CHECK(_model->Withins::first() == nullptr, "model->withinIsEmpty()", frameworkQuerySource);
        FRAMEWORK_CHECK(_model->ModelOfQueryConditionContainer::Items::first() == nullptr, "model->conditionsIsEmpty()",
                        frameworkQuerySource);
        if (single->isNull()) {
            // The statement stays without its where clause and would read the whole table, so
            // _noRows has to keep execute and count from running it.
            _noRows = true;
            return;
        }
        com::Retained<FrameworkQueryWithin> within;
        within.adopt(new FrameworkQueryWithin());
        // Tracked, so that a later run takes the identity that the value has then. This is a plain
        // within and no rewinder: a change of the value does not make the query run again by
        // itself.
        within->setTracked(single);
        Withins::add(within);
        writeWhere();
        _sql.appendFormat("[%s].[_identity] = ?", nameOf(_model->table()->name()));
        return;
    }
    ModelOfQuery::Withins::Iterate withins(_model);
    while (ModelOfQueryWithin* modelWithin = withins.next()) {
        auto* identity = dynamic_cast<FrameworkValueIdentity*>(modelWithin->value()->value(_context));
        FRAMEWORK_CHECK(identity != nullptr, "identity!=0", frameworkQuerySource);
        com::Retained<FrameworkQueryRewinder> rewinder;
        rewinder.adopt(new FrameworkQueryRewinder());
        // Added to this query before addRewinder is called, which checks that the rewinder already
        // has a rewindee.
        Withins::add(rewinder);
        // True means that the value can move, as an outer query does, so its identity is read
        // again at each refresh. Otherwise a number is taken here once and kept.
        if (identity->addRewinder(rewinder))
            rewinder->setTracked(identity);
        else if (identity->isNull())
            _noRows = true;
        else
            rewinder->setFixed(identity->identity());
        ModelOfQueryField* field = modelWithin->field();
        writeWhere();
        _sql.appendFormat("[%s].[%s] = ?", nameOf(field->list()->alias()), nameOf(field->tableField()->name()));
    }
    // The type an Ask statement asked for: its identity is a number of the schema, not outside text.
    if (ModelOfQueryField* typeField = _model->typeField()) {
        writeWhere();
        _sql.appendFormat("[%s].[%s] = %d", nameOf(typeField->list()->alias()), nameOf(typeField->tableField()->name()),
                          _model->typeItem() ? _model->typeItem()->identity() : 0);
    }
    ModelOfQuery::Items::Iterate items(_model);
    while (ModelOfQueryConditionItem* item = items.next()) {
        ModelOfQueryCondition* condition = nullptr;
        FRAMEWORK_CHECK(item->isCondition(condition), "conditionItem->isCondition(condition)", frameworkQuerySource);
        FRAMEWORK_CHECK(condition->condition() != nullptr, "condition->condition()", frameworkQuerySource);
        writeWhere();
        writeCondition(condition->condition());
    }
    // The marks become "?" in the order they stand, each naming its bind.
    com::String final;
    std::vector<FrameworkQueryBind*> binds;
    // Collected in the order they were added, so that the index in the vector is the number that
    // stands between the marks.
    Binds::Iterate walk(this);
    while (FrameworkQueryBind* bind = walk.next())
        binds.push_back(bind);
    char const* text = _sql.cString();
    for (int i = 0; i < _sql.length(); ++i) {
        if (text[i] != markStart) {
            final.appendCharacter(text[i]);
            continue;
        }
        int number = 0;
        // The digits 1 and 2 give 0 * 10 + 1 = 1 and then 1 * 10 + 2 = 12, the index of the bind.
        // A template that swaps parameters 0 and 1 leaves _bindOrder as 1, 0; one that repeats
        // parameter 0 has it bound twice.
        for (++i; text[i] != markEnd; ++i)
            number = number * 10 + (text[i] - '0');
        _bindOrder.push_back(binds.at(size_t(number)));
        final.appendCharacter('?');
    }
    // The select list holds no marks, since parameter refuses them there. The text before "from"
    // therefore keeps its length, and _fromOffset still points at the right place.
    _sql = final;
}

// ---------------------------------------------------------------------------------------------
// Conditions

// Writes one condition: functions by the template of the connection's product, in-lists with
// their items' identities, fields of this query as columns, and every other value as a marked
// parameter.
//
// The formula of a formula field is written in its place, its table variables as the entries of
// the field's own row and its constants, which are the schema's, as literals; a choice of values
// is a CASE. In the select list nothing may become a parameter: the count and the binds of the
// restrictions know only the where clause.
class FrameworkQuery::ConditionWriter : public com::DisableCopying, public ModelOfValueVisitor {
public:
    // Without a row the writer works on a condition itself: constants and table variables become
    // parameters. With a row, as the other constructor sets it, it is inside a field's formula,
    // where constants are written out and table variables are looked up in that row.
    ConditionWriter(FrameworkQuery* query, com::String& out) : _out(out), _query(query) {}
    // A writer of a formula of a field of the list, with its constants as literals.
    ConditionWriter(FrameworkQuery* query, com::String& out, ModelOfQueryFields* row, bool inSelect)
        : _out(out), _query(query), _row(row), _inSelect(inSelect)
    {}

    void visit(ModelOfValue& value) override { parameter(value); }
    void visitReadOnly(ModelOfValueReadOnly& value) override { parameter(value); }
    void visitConstantNumber(ModelOfValueReadOnly& constant) override
    {
        auto& number = dynamic_cast<FrameworkConstantNumber&>(constant);
        if (!_row)
            parameter(constant);
        else if (number.isNull())
            _out.appendText("NULL");
        else
            _out.appendFormat("%d", number.number());
    }
    // A choice stands for its item's identity, the same number that visitFormulaIn lists, so that
    // the two can be compared.
    void visitConstantChoice(ModelOfValueReadOnly& constant) override
    {
        auto& choice = dynamic_cast<FrameworkConstantChoice&>(constant);
        if (!_row)
            parameter(constant);
        else if (choice.isNull())
            _out.appendText("NULL");
        else
            _out.appendFormat("%d", choice.item()->identity());
    }
    void visitConstantString(ModelOfValueReadOnly& constant) override
    {
        auto& string = dynamic_cast<FrameworkConstantString&>(constant);
        if (!_row)
            parameter(constant);
        else if (string.isNull())
            _out.appendText("NULL");
        else
            literal(string.string());
    }
    void visitTableVariable(ModelOfTableVariable& variable) override
    {
        if (!_row) {
            parameter(variable);
            return;
        }
        // The entry of the same row that the variable reads.
        ModelOfValue* entry = nullptr;
        // The search starts from _row and not from the query as a whole: with a table joined
        // twice, the formula of each instance reads its own alias. The entry found is visited by
        // this same writer, so a formula field among the inputs is expanded in turn.
        if (!_query->_model->findValueOfVariable(_row, entry, &variable) || !entry)
            refuse(variable, "a field the query does not read");
        entry->accept(*this);
    }
    void visitFormulaFunction(ModelOfValueReadOnly& node) override
    {
        auto& call = dynamic_cast<ModelOfFormulaFunction&>(node);
        ModelOfFunction* function = call.function();
        if (!function->sqlEnabled())
            throw e::Failure(
                com::String::formatted("The condition calls %s, which has no SQL form", nameOf(function->name())));
        // Each argument is written into a text of its own, because the function's template decides
        // where it goes. The argument writers share the query, so marks stay unique through nested
        // calls: with two binds so far, the next parameters are numbered 2 and 3 in whichever
        // argument they stand.
        std::vector<com::String> arguments(size_t(call.parameterCount()));
        for (int i = 0; i < call.parameterCount(); ++i) {
            ConditionWriter argument(_query, arguments[size_t(i)], _row, _inSelect);
            call.parameter(i)->accept(argument);
        }
        _out.append(function->sqlText(_query->_kind, arguments.data(), call.parameterCount()));
    }
    // With a choice stored in [T].[c] and items of identities 3 and 5 the text is [T].[c] in (3,
    // 5).
    void visitFormulaIn(ModelOfValueReadOnly& node) override
    {
        auto& in = dynamic_cast<ModelOfFormulaIn&>(node);
        in.choice()->accept(*this);
        for (int i = 0; i < in.itemCount(); ++i)
            _out.appendFormat(i == 0 ? " in (%d" : ", %d", in.item(i)->identity());
        _out.appendText(")");
    }
    // The first equal candidate's result, else the default: a tested value that is null equals
    // none, in memory as in SQL.
    void visitFormulaChoice(ModelOfValueReadOnly& node) override
    {
        auto& choice = dynamic_cast<ModelOfFormulaChoice&>(node);
        _out.appendText("(CASE ");
        choice.choiceIf()->accept(*this);
        for (int i = 0; i < choice.choiceCount(); ++i) {
            _out.appendText(" WHEN ");
            choice.choiceIs(i)->accept(*this);
            _out.appendText(" THEN ");
            choice.choiceThen(i)->accept(*this);
        }
        _out.appendText(" ELSE ");
        choice.choiceElse()->accept(*this);
        _out.appendText(" END)");
    }
    void visitQueryField(ModelOfValueReadOnly& value) override
    {
        auto& field = dynamic_cast<ModelOfQueryField&>(value);
        // A field of another query, such as an enclosing one, has no column in this statement, so
        // its current value is bound as a parameter.
        if (field.query() != _query->_model) {
            parameter(value);
            return;
        }
        ModelOfTableField* model = field.tableField();
        ModelOfTableFormula* formula = nullptr;
        ModelOfQueryTable* joined = nullptr;
        // A row of the query (a joined table, the query itself) stands for its identity.
        if (field.isTable(joined)) {
            _out.appendFormat("[%s].[_identity]", nameOf(joined->alias()));
            return;
        }
        if (model->asFormula(formula) && formula->value()) {
            com::String text;
            // The inner writer gets the field's own list as its row, so the formula's constants
            // become literals even within a condition, while _inSelect passes on whether
            // parameters are allowed. The brackets keep the formula whole among the operators
            // around it.
            ConditionWriter inner(_query, text, field.list(), _inSelect);
            formula->value()->accept(inner);
            _out.appendCharacter('(');
            _out.append(text);
            _out.appendCharacter(')');
            return;
        }
        // A formula field that comes this far has no value to expand, so it is refused like the
        // fields without a column.
        if (model->asFormula(formula) || model->memory() || model->type().typeIs(frameworkType::content))
            refuse(value, "a field that is not stored");
        FRAMEWORK_CHECK(model->table() != nullptr, "model->table()!=0", frameworkQuerySource);
        if (model->type().typeIs(frameworkType::boolean))
            _out.appendFormat("([%s].[%s] <> 0)", nameOf(field.list()->alias()), nameOf(model->name()));
        else
            _out.appendFormat("[%s].[%s]", nameOf(field.list()->alias()), nameOf(model->name()));
    }
    void visitQuery(ModelOfValueReadOnly& value) override
    {
        // The query used as a value means its current row, hence the identity column of its main
        // table. A different query is bound by the identity it has at that time.
        if (&value == static_cast<ModelOfValueReadOnly*>(_query->_model.get()))
            _out.appendFormat("[%s].[_identity]", nameOf(_query->_model->table()->name()));
        else
            parameter(value);
    }

private:
    // Throws e::Failure, which formulaSql catches to fall back on computing the formula from the
    // row. For a restriction nothing here catches it, and it leaves prepare.
    [[noreturn]] void refuse(ModelOfValue& value, char const* what)
    {
        throw e::Failure(com::String::formatted("The condition holds %s, %s, which has no SQL form", what,
                                                value.pathText().cString()));
    }
    // A text of the schema as an SQL literal: quotes doubled, and on MySQL, where a backslash
    // escapes, backslashes too.
    void literal(com::String const& text)
    {
        _out.appendCharacter('\'');
        // The text it's becomes 'it''s', and on MySQL a\b becomes 'a\\b'.
        for (char const* c = text.cString(); *c; ++c) {
            if (*c == '\'' || (*c == '\\' && _query->_kind == odbc::MySql))
                _out.appendCharacter(*c);
            _out.appendCharacter(*c);
        }
        _out.appendCharacter('\'');
    }
    void parameter(ModelOfValue& value)
    {
        if (_inSelect)
            refuse(value, "a value that would be a parameter of the select list");
        FrameworkQueryBind* bind = FrameworkQueryBind::create(_query->_context, &value);
        // The count before the add is the index of the new bind: the third parameter gets number
        // 2. The same value met twice gets two binds.
        int number = _query->Binds::count();
        _query->Binds::add(bind);
        // A boolean travels as 1 or 0 and is compared as booleans are stored, so that it is a
        // truth value in every dialect, as a boolean column is.
        bool boolean = bind->kind() == FrameworkQueryBind::Boolean;
        _out.appendFormat(boolean ? "(%c%d%c <> 0)" : "%c%d%c", markStart, number, markEnd);
    }

    com::String& _out;
    FrameworkQuery* _query;
    ModelOfQueryFields* _row = nullptr;
    bool _inSelect = false;
};

// Answers false for a formula without a value, for a type other than boolean, number or plain
// string, and for a formula that the writer refuses. In the last case the text may already hold
// the part written before the refusal, so a caller has to drop it.
bool FrameworkQuery::formulaSql(com::String& text, ModelOfQueryField* field, ModelOfTableFormula* formula)
{
    FrameworkType const& type = formula->type();
    if (!formula->value() ||
        !(type.typeIs(frameworkType::boolean) || type.typeIs(frameworkType::number) ||
          (type.typeIs(frameworkType::string) && !type.typeIs(frameworkType::suburb))))
        return false;
    try {
        ConditionWriter writer(this, text, field->list(), true);
        formula->value()->accept(writer);
    } catch (e::Failure&) {
        // No SQL form: the formula is computed from the row.
        return false;
    }
    return true;
}

// Goes down into joined tables and cousins too. A single formula without an SQL form makes the
// answer false for the whole query; a query without formula fields gives true. The texts are only
// a trial, and writeFormulaColumn produces them again.
bool FrameworkQuery::allFormulasInSql(ModelOfQueryFields* fields)
{
    ModelOfQueryFields::Entries::Iterate walk(fields);
    while (ModelOfQueryField* field = walk.next()) {
        ModelOfQueryTable* joined = nullptr;
        ModelOfTableFormula* formula = nullptr;
        com::String text;
        if (field->isTable(joined)) {
            if (!allFormulasInSql(joined))
                return false;
        } else if (field->tableField()->asFormula(formula) && !formulaSql(text, field, formula)) {
            return false;
        }
    }
    return true;
}

bool FrameworkQuery::writeFormulaColumn(ModelOfQueryField* field, ModelOfTableFormula* formula)
{
    FrameworkType const& type = formula->type();
    com::String text;
    // Settled before the select list is touched, so that a refused formula leaves the list and the
    // column numbers in step.
    if (!formulaSql(text, field, formula))
        return false;
    // For an unknown truth value neither WHEN holds, and a CASE without ELSE gives NULL; an ELSE 0
    // would turn unknown into false.
    if (type.typeIs(frameworkType::boolean)) {
        // A truth value is no column value on every product: it becomes 1, 0 or NULL.
        _selectList.appendFormat(", CASE WHEN %s THEN 1 WHEN NOT (%s) THEN 0 END", text.cString(), text.cString());
        addColumn(new FrameworkQueryBoolean(field), true);
    } else if (type.typeIs(frameworkType::number)) {
        _selectList.appendFormat(", %s", text.cString());
        addColumn(new FrameworkQueryNumber(field), true);
    } else if (type.typeIs(frameworkType::string) && !type.typeIs(frameworkType::suburb)) {
        _selectList.appendFormat(", %s", text.cString());
        addColumn(new FrameworkQueryString(field, FormulaTextLength + 1), true);
    }
    return true;
}

void FrameworkQuery::writeCondition(ModelOfValue* condition)
{
    com::String text;
    ConditionWriter writer(this, text);
    condition->accept(writer);
    // The restrictions are joined by "and", which binds tighter than "or". Without the brackets, a
    // condition a or b after [T].[c] = ? would read as ([T].[c] = ? and a) or b and let in rows
    // outside the within.
    _sql.appendCharacter('(');
    _sql.append(text);
    _sql.appendCharacter(')');
}

// ---------------------------------------------------------------------------------------------
// Execution and moving

com::String FrameworkQuery::statement() const
{
    // Before the first run the order stands in _orderBy, afterwards at the end of _sql with
    // _orderBy empty, so the text is the same both times.
    com::String text(_sql);
    text.append(_orderBy);
    return text;
}

// Goes on after a null, so that the parameters of all withins are up to date and not just those
// before it.
bool FrameworkQuery::refreshWithins()
{
    bool anyNull = false;
    Withins::Iterate walk(this);
    while (FrameworkQueryWithin* within = walk.next())
        if (within->refresh())
            anyNull = true;
    return anyNull;
}

// ODBC numbers the parameters from 1 in the order of the "?" marks. Two withins and three marks
// give 1 and 2 for the withins and 3 to 5 for _bindOrder, and the answer is 5.
int FrameworkQuery::bindParameters(odbc::Command* command)
{
    int number = 0;
    Withins::Iterate withins(this);
    while (FrameworkQueryWithin* within = withins.next())
        command->bindIntegerParameter(std::uint16_t(++number), inputParameter, within->parameter());
    for (FrameworkQueryBind* bind : _bindOrder)
        bind->bind(command, ++number);
    return number;
}

void FrameworkQuery::execute()
{
    // The old command goes before a new one is asked for, so that a rewind does not hold one
    // connection while it looks for another.
    _command.clear();
    // Ends the run before a command is requested, so an empty query takes no connection.
    if (refreshWithins() || _noRows) {
        becomeEmpty();
        return;
    }
    com::AutoreleaseScope scope;
    // Done once: with _orderBy cleared, a second run does not append the order again.
    if (!_orderBy.isEmpty()) {
        _sql.append(_orderBy);
        _orderBy.clear();
    }
    FrameworkQueryCommands* commands = FrameworkQueryCommands::current();
    FRAMEWORK_CHECK(commands != nullptr, "FrameworkQueryCommands::current()!=0", frameworkQuerySource);
    _command = commands->queryCommand();
    bindParameters(_command);
    _command->execute(_sql);
    fetchRow(true);
}

// Expects the command to stand on a row that has not been read. Identity and fields are taken
// before the fetch, because that moves the command to the following row; when there is none, the
// row just read is the last.
void FrameworkQuery::readRow()
{
    _command->getInteger(1, _identity);
    Fields::Iterate walk(this);
    while (FrameworkQueryField* field = walk.next())
        field->read(_command);
    _isLast = !_command->fetch();
}

// Leaves identity and fields null and drops the command, so that a query at its end no longer
// holds a connection while the report goes on.
void FrameworkQuery::clearRow()
{
    _isLast = false;
    _identity.setNull();
    Fields::Iterate walk(this);
    while (FrameworkQueryField* field = walk.next())
        field->clear();
    _command.clear();
}

void FrameworkQuery::becomeEmpty()
{
    _isFirst = false;
    _isFinished = true;
    _isEmpty = true;
    clearRow();
}

// With rows A, B and C, the first call fetches A, reads it and fetches B. The second reads B and
// fetches C; the third reads C, finds nothing after it and sets _isLast. The fourth fetches
// nothing: it sets _isFinished and clears the row. Calls after that change nothing until the query
// runs again.
void FrameworkQuery::fetchRow(bool first)
{
    if (first) {
        if (_command->fetch()) {
            _isFirst = true;
            _isFinished = false;
            _isEmpty = false;
            _isLast = false;
            readRow();
        } else {
            _isFinished = true;
            _isEmpty = true;
            _isFirst = false;
            clearRow();
        }
        return;
    }
    if (_isFinished)
        return;
    _isFirst = false;
    if (_isLast) {
        _isFinished = true;
        clearRow();
    } else {
        readRow();
    }
}

bool FrameworkQuery::next()
{
    fetchRow(false);
    // Needed at the end of the rows too: the identity is null then, and the nested queries that
    // track it become empty and do not stay on rows of the last outer one.
    rewindDependants();
    return !_isFinished;
}

// execute alone would leave the nested queries on rows that belong to the earlier outer row, so
// they follow it here.
void FrameworkQuery::rewind()
{
    execute();
    rewindDependants();
}

void FrameworkQuery::rewindDependants()
{
    Rewinders::IterateWithRemove walk(this);
    while (FrameworkQueryRewinder* rewinder = walk.next()) {
        // The inner rewind runs that query again and then its own dependants, so one move reaches
        // all the levels below. A rewinder that has lost its query is dropped during the walk,
        // which is why the iterator has to allow removal.
        if (FrameworkQuery* inner = rewinder->rewindee())
            inner->rewind();
        else
            walk.remove(rewinder);
    }
}

// Works on a command of its own, so the current row stays where it is; while the query is open, a
// second connection has to be available. Joins and restrictions are those of the query itself, so
// the answer is the number of rows that a walk would give.
int FrameworkQuery::count()
{
    if (_noRows || refreshWithins())
        return 0;
    com::AutoreleaseScope scope;
    odbc::Command* command = FrameworkQueryCommands::current()->queryCommand();
    bindParameters(command);
    com::String text("select count(*) ");
    text.appendText(_sql.cString() + _fromOffset);
    // After the first run _sql ends with the order. A count has no use for it and some products
    // refuse it there, so the text is cut in front of it.
    int cut = 0;
    if (text.findText(" order by ", cut))
        text = com::String(text.cString(), cut);
    command->execute(text);
    FRAMEWORK_CHECK(command->fetch(), "command->fetch()", frameworkQuerySource);
    odbc::Integer rows;
    command->getInteger(1, rows);
    command->reset();
    return rows.value();
}

// ---------------------------------------------------------------------------------------------
// The row, the scope and the value

bool FrameworkQuery::findValueOfField(FrameworkValue*& out, ModelOfQueryField const* field)
{
    FRAMEWORK_CHECK(field != nullptr, "modelOfField!=0", frameworkQuerySource);
    // The answer is false as well for a field of this query that got no column object, such as a
    // memory field or a formula left to be computed.
    if (field->query() != _model)
        return false;
    Fields::Iterate walk(this);
    while (FrameworkQueryField* column = walk.next())
        if (column->model() == field) {
            out = column->asValue();
            FRAMEWORK_CHECK(out != nullptr, "answer!=0", frameworkQuerySource);
            return true;
        }
    return false;
}

ModelOfTable* FrameworkQuery::table() const { return _model->table(); }

bool FrameworkQuery::findValueOfModel(FrameworkValue*& out, ModelOfObject const* model)
{
    if (model != static_cast<ModelOfObject const*>(_model.get()))
        return false;
    // The query itself is the value of its model: it stands for the current row, and a holder of
    // it sees the identity change as the query moves.
    out = this;
    return true;
}

int FrameworkQuery::identity() const
{
    // Past the last row, or in an empty query, the identity is null and this check fails, so a
    // caller has to test for null first.
    FRAMEWORK_CHECK(!_identity.isNull(), "!_identity.isNull()", frameworkQuerySource);
    return _identity.value();
}

void FrameworkQuery::setIdentity(int identity, ModelOfTable* table)
{
    FRAMEWORK_CHECK(table && _type->typeIs(table->type()), "_type.typeIs(table->type())", frameworkQuerySource);
    // Changes the identity alone: the fields keep what was read from the row, and nested queries
    // are not rewound.
    _identity.set(identity);
}

void FrameworkQuery::setValue(FrameworkValue const*) { COM_SHOULD_NOT_GET_HERE(); }

void FrameworkQuery::copyValue(FrameworkValue const*)
{
    throw e::Assertion("Should never set a query's value", frameworkQuerySource, __LINE__);
}

void FrameworkQuery::setNull()
{
    throw e::Assertion("Should never set a query's value", frameworkQuerySource, __LINE__);
}

// A constant made from the current row: unlike the query itself, it keeps this identity after the
// query has moved on.
FrameworkValue* FrameworkQuery::frameworkValue()
{
    return _identity.isNull() ? FrameworkConstantIdentity::createNull(*_type)
                              : FrameworkConstantIdentity::create(_identity.value(), *_type);
}

com::String FrameworkQuery::title() const { throw e::NotWrittenYet(frameworkQuerySource, __LINE__); }

bool FrameworkQuery::addRewinder(FrameworkQueryRewinder* rewinder)
{
    FRAMEWORK_CHECK(rewinder != nullptr, "rewinder", frameworkQuerySource);
    FRAMEWORK_CHECK(rewinder->rewindee() != nullptr, "rewinder->rewindee()", frameworkQuerySource);
    Rewinders::Iterate walk(this);
    // True without adding, because the answer tells the caller that this value moves and has to be
    // tracked. An inner query with two withins on this one is registered once and so runs once for
    // each move, while both withins still read the new identity.
    while (FrameworkQueryRewinder* each = walk.next())
        if (each->rewindee() == rewinder->rewindee())
            return true;
    Rewinders::add(rewinder);
    return true;
}

void FrameworkQuery::removeRewinder(FrameworkQueryRewinder* rewinder)
{
    FRAMEWORK_CHECK(rewinder != nullptr, "rewinder", frameworkQuerySource);
    // A rewinder that found its rewindee registered already was never added.
    if (rewinder->com::Contains<FrameworkQuery, FrameworkQueryRewinder>::Item::parent() == this)
        Rewinders::remove(rewinder);
}

void FrameworkQuery::dealloc()
{
    _command.clear();
    Binds::removeAll();
    Fields::removeAll();
    Rewinders::removeAll();
    Withins::IterateWithRemove walk(this);
    while (FrameworkQueryWithin* within = walk.next()) {
        // detach has to reach the value that the within tracks, so it comes before the removal,
        // which may free the within.
        within->detach();
        walk.remove(within);
    }
    _bindOrder.clear();
    _model.clear();
    com::Object::dealloc();
}

}  // namespace framework
