// The copy of every row of another data source into a new database: the identifier rows, the
// choice items and the rows of every table, identities included, so that every reference stays
// valid. Each table is copied by one select on the source and inserts of a batch of rows each on
// the target, whose parameters are the select's own result buffers; per row only long values are
// read again.

#include <algorithm>
#include <deque>
#include <memory>

#include "CreationContext.h"
#include "core/comException.h"
#include "creation/CreateDatabaseWorker.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcException.h"
#include "odbc/odbcLongData.h"
#include "odbc/odbcTransaction.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "system/comProgress.h"

namespace framework {

using creation::line;
using creation::withContext;

void CreateDatabaseWorker::setTransferSource(odbc::Database* source, int schemaVersion)
{
    withContext(
        [&] {
            com::AutoreleaseScope scope;
            com::Retained<odbc::Command> command(source->queryCommand());
            odbc::Integer version;
            command->execute("select [version] from [Framework] where [_singleton] = 0");
            bool found = command->fetch();
            if (found)
                command->getInteger(1, version);
            command->reset();
            if (!found)
                throw e::Assertion("TRANSFER Framework table is empty", __FILE__, __LINE__);
            if (version.value() != schemaVersion) {
                e::Assertion failure("TRANSFER Framework version does not match", __FILE__, __LINE__);
                failure.add(" - Framework: %d", version.value());
                failure.add(" - Expecting: %d", schemaVersion);
                throw failure;
            }
            _sourceDatabase = source;
            _source = command;
        },
        {"TRANSFER Framework table is not available"});
    _transferring = true;
}

void CreateDatabaseWorker::openTransferSource(com::Critical* critical, const com::String& dataSource, int schemaVersion)
{
    com::AutoreleaseScope scope;
    com::Retained<odbc::Database> source(odbc::Database::openConnectionString(critical, dataSource, "", ""));
    setTransferSource(source, schemaVersion);
}

// A transfer goes only into a database without rows: copied identities would collide with rows
// already there, half-way through.
void CreateDatabaseWorker::checkTransferTarget(const com::String& dataSource)
{
    MeasureDatabase::Tables::Iterate tables(_snapshot);
    while (MeasureTable* table = tables.next()) {
        if (selectInteger(com::String::formatted("select count(*) from %s[%s]", _prefix.text(), table->name().text())) >
            0) {
            e::Failure failure("Cannot transfer into a database that already holds data");
            failure.add(" - Data Source: %s", dataSource.text());
            throw failure;
        }
    }
}

namespace {

// The columns of one table's copy, as the source's select names them and the target's insert
// takes them.
class TransferColumns : public ModelOfTableVisitor {
public:
    void visitField(ModelOfTableField&) override { throw e::ShouldNotGetHere(__FILE__, __LINE__); }
    void visitAlias(ModelOfTableAlias&) override {}
    void visitContent(ModelOfTableContent&) override {}
    void visitFormula(ModelOfTableFormula&) override {}
    void visitNames(ModelOfTableNames&) override {}
    void visitSpecial(ModelOfTableSpecial&) override {}
    void visitBoolean(ModelOfTableBoolean& field) override { integer(field); }
    void visitChoice(ModelOfTableChoice& field) override { integer(field); }
    void visitEFTSL(ModelOfTableEFTSL& field) override { integer(field); }
    void visitMoney(ModelOfTableMoney& field) override { integer(field); }
    void visitNumber(ModelOfTableNumber& field) override { integer(field); }
    void visitPercent(ModelOfTablePercent& field) override { integer(field); }
    void visitRefer(ModelOfTableRefer& field) override { integer(field); }
    void visitSequence(ModelOfTableSequence& field) override { integer(field); }
    void visitDate(ModelOfTableDate& field) override { add(name(field), Kind::Date); }
    void visitTime(ModelOfTableTime& field) override { add(name(field), Kind::Time); }
    void visitTimeOfDay(ModelOfTableTimeOfDay&) override { throw e::NotWrittenYet(__FILE__, __LINE__); }
    void visitClassification(ModelOfTableClassification& field) override
    {
        text(name(field), field.classification()->codeLength());
    }
    void visitString(ModelOfTableString& field) override { text(name(field), field.length()); }
    void visitMemo(ModelOfTableMemo& field) override { add(name(field), Kind::Memo); }
    void visitBinary(ModelOfTableBinary& field) override { add(name(field), Kind::Image); }

    enum class Kind { Integer, Date, Time, Text, Memo, Image };
    struct Column {
        com::String name;
        Kind kind;
        int length;  // of a text
    };

    void integer(const com::String& column) { add(column, Kind::Integer); }
    void integer(ModelOfTableField& field) { integer(name(field)); }
    void time(const com::String& column) { add(column, Kind::Time); }
    // Each text gets a buffer of its own column's length: the program's schema holds texts longer
    // than 200 (the register password), which a fixed set of buffer sizes refused.
    void text(const com::String& column, int length) { add(column, Kind::Text, length); }

    // The plain columns first, then the long ones, in the order they were added.
    std::vector<Column> ordered() const
    {
        std::vector<Column> plain, longs;
        for (const Column& column : _columns)
            (column.kind == Kind::Memo || column.kind == Kind::Image ? longs : plain).push_back(column);
        plain.insert(plain.end(), longs.begin(), longs.end());
        return plain;
    }

private:
    static com::String name(ModelOfTableField& field) { return com::String(com::Atom::text(field.name())); }
    void add(const com::String& column, Kind kind, int length = 0) { _columns.push_back({column, kind, length}); }

    std::vector<Column> _columns;
};

// The buffers of a batch of rows: one set of the columns a row, each buffer the source's result
// column while its row is fetched and the target's parameter while the batch is inserted.
class TransferRows {
public:
    using Kind = TransferColumns::Kind;

    TransferRows(const std::vector<TransferColumns::Column>& columns, int rows) : _columns(columns)
    {
        for (int row = 0; row < rows; ++row)
            for (const TransferColumns::Column& column : columns)
                _buffers.push_back(make(column));
    }

    int columnCount() const { return int(_columns.size()); }
    const TransferColumns::Column& column(int at) const { return _columns[at]; }
    void* buffer(int row, int at) const { return _buffers[row * _columns.size() + at]; }

private:
    void* make(const TransferColumns::Column& column)
    {
        switch (column.kind) {
        case Kind::Integer: return &_integers.emplace_back();
        case Kind::Date: return &_dates.emplace_back();
        case Kind::Time: return &_times.emplace_back();
        case Kind::Memo: return &_memos.emplace_back();
        case Kind::Image: return &_images.emplace_back();
        case Kind::Text: return _texts.emplace_back(std::make_unique<odbc::CharN>(column.length)).get();
        }
        throw e::ShouldNotGetHere(__FILE__, __LINE__);
    }

    std::vector<TransferColumns::Column> _columns;
    std::vector<void*> _buffers;
    std::deque<odbc::Integer> _integers;
    std::deque<odbc::Date> _dates;
    std::deque<odbc::Time> _times;
    std::deque<std::unique_ptr<odbc::CharN>> _texts;
    std::deque<odbc::Memo> _memos;
    std::deque<odbc::Image> _images;
};

using odbc::Command;
using Kind = TransferColumns::Kind;

// How many rows one insert carries. One statement a row spent the copy in round trips to the
// server; a statement of many rows of parameters needs one a batch. Firebird has no insert of
// several rows of values, and SQL Server takes at most 2100 parameters a statement.
int batchRows(std::int32_t dbmsKind, int columns)
{
    if (dbmsKind == odbc::Firebird)
        return 1;
    return std::clamp(2000 / std::max(columns, 1), 1, 100);
}

// The insert of `rows` rows of the columns into the table.
com::String insertText(const com::String& table, const std::vector<TransferColumns::Column>& columns, int rows)
{
    com::String insert = com::String::formatted("insert into [%s] (", table.text()), values;
    for (size_t at = 0; at < columns.size(); ++at) {
        insert.appendFormat(at ? ", [%s]" : "[%s]", columns[at].name.text());
        values.appendText(at ? ", ?" : "(?");
    }
    values.appendCharacter(')');
    insert.appendText(") values ");
    for (int row = 0; row < rows; ++row) {
        if (row)
            insert.appendText(", ");
        insert.append(values);
    }
    return insert;
}

// The row's buffers as the source's result columns; long values are read, not bound.
void bindRowColumns(Command* source, const TransferRows& buffers, int row)
{
    for (int at = 0; at < buffers.columnCount(); ++at) {
        auto number = std::uint16_t(at + 1);
        void* buffer = buffers.buffer(row, at);
        switch (buffers.column(at).kind) {
        case Kind::Integer: source->bindInteger(number, *static_cast<odbc::Integer*>(buffer)); break;
        case Kind::Date: source->bindDate(number, *static_cast<odbc::Date*>(buffer)); break;
        case Kind::Time: source->bindTime(number, *static_cast<odbc::Time*>(buffer)); break;
        case Kind::Text: source->bindChar(number, *static_cast<odbc::CharN*>(buffer)); break;
        case Kind::Memo:
        case Kind::Image: break;
        }
    }
}

// The row's buffers as the parameters of its place in the insert: the plain ones, or the long
// ones (whose storage moves as each value is read).
void bindRowParameters(Command* target, const TransferRows& buffers, int row, bool longs)
{
    for (int at = 0; at < buffers.columnCount(); ++at) {
        auto number = std::uint16_t(row * buffers.columnCount() + at + 1);
        void* buffer = buffers.buffer(row, at);
        Kind kind = buffers.column(at).kind;
        if ((kind == Kind::Memo || kind == Kind::Image) != longs)
            continue;
        switch (kind) {
        case Kind::Integer: target->bindIntegerParameter(number, 1, *static_cast<odbc::Integer*>(buffer)); break;
        case Kind::Date: target->bindDateParameter(number, 1, *static_cast<odbc::Date*>(buffer)); break;
        case Kind::Time: target->bindTimeParameter(number, 1, *static_cast<odbc::Time*>(buffer)); break;
        case Kind::Text: target->bindCharParameter(number, 1, *static_cast<odbc::CharN*>(buffer)); break;
        case Kind::Memo: target->bindMemoParameter(number, 1, *static_cast<odbc::Memo*>(buffer)); break;
        case Kind::Image: target->bindImageParameter(number, 1, *static_cast<odbc::Image*>(buffer)); break;
        }
    }
}

// Reads the long values of the fetched row into its buffers and drops the fractions of its times.
void readRowRest(Command* source, const TransferRows& buffers, int row)
{
    for (int at = 0; at < buffers.columnCount(); ++at) {
        auto number = std::uint16_t(at + 1);
        void* buffer = buffers.buffer(row, at);
        switch (buffers.column(at).kind) {
        case Kind::Memo: source->getMemo(number, *static_cast<odbc::Memo*>(buffer)); break;
        case Kind::Image: source->getImage(number, *static_cast<odbc::Image*>(buffer)); break;
        case Kind::Time:
            if (auto* time = static_cast<odbc::Time*>(buffer); !time->isNull())
                time->setFraction(0);
            break;
        default: break;
        }
    }
}

// Copies the rows of `select` on the source into `table` through the columns, which the select
// names in order, a batch of rows an insert; the counter sees each row.
template <class EachRow>
void copyRows(odbc::Command* source, odbc::Command* target, const com::String& table,
              const std::vector<TransferColumns::Column>& columns, const com::String& order, EachRow eachRow)
{
    com::String select("select ");
    for (size_t at = 0; at < columns.size(); ++at)
        select.appendFormat(at ? ", [%s]" : "[%s]", columns[at].name.text());
    select.appendFormat(" from [%s] order by %s", table.text(), order.text());
    int batch = batchRows(target->dbmsKind(), int(columns.size()));
    TransferRows buffers(columns, batch);
    // A failed statement leaves both commands bound to the buffers; the next statement on either
    // (the job's unlock) would read them after they are gone.
    struct Unbind {
        Command* source;
        Command* target;
        ~Unbind()
        {
            source->resetQuietly();
            target->resetParametersQuietly();
        }
    } unbind{source, target};
    com::String insert = insertText(table, columns, batch);
    for (int row = 0; row < batch; ++row)
        bindRowParameters(target, buffers, row, false);
    source->execute(select);
    int filled = 0;
    for (;;) {
        // Result columns are bound once the select has its result, to the buffers of the row's
        // place in the batch.
        bindRowColumns(source, buffers, filled);
        if (!source->fetch())
            break;
        eachRow();
        readRowRest(source, buffers, filled);
        bindRowParameters(target, buffers, filled, true);
        if (++filled == batch) {
            target->executePrepared(insert);
            filled = 0;
        }
    }
    source->reset();
    target->resetParameters();
    if (filled > 0) {
        for (int row = 0; row < filled; ++row) {
            bindRowParameters(target, buffers, row, false);
            bindRowParameters(target, buffers, row, true);
        }
        target->executePrepared(insertText(table, columns, filled));
        target->resetParameters();
    }
}

}  // namespace

void CreateDatabaseWorker::transferIdentifiers()
{
    beginExplicitIdentities("FrameworkIdentifier");
    {
        TransferColumns columns;
        for (const char* integer : {"_ordinal", "_identity"})
            columns.integer(integer);
        columns.text("name", 200);
        columns.text("format", 100);
        columns.integer("previous");
        columns.integer("isEnabled");
        columns.text("share", 200);
        odbc::Transaction transaction(_command);
        // The rows a share refers to come first: by identity, as they were made.
        copyRows(_source, _command, "FrameworkIdentifier", columns.ordered(), "[_identity]", [] {});
        transaction.commit();
    }
    endExplicitIdentities("FrameworkIdentifier");
}

void CreateDatabaseWorker::transferChoiceItems(ModelOfChoice* choice)
{
    if (choice->isMemory())
        return;
    com::String table(com::Atom::text(choice->name()));
    bool fixed = choice->hasFixedIdentities();
    if (!fixed)
        beginExplicitIdentities(table);
    {
        TransferColumns columns;
        for (const char* integer : {"_ordinal", "_identity"})
            columns.integer(integer);
        columns.text("abbreviation", 100);
        columns.integer("abbreviationIsCustom");
        if (choice->identifierLength() > 0)
            columns.text("identifier", 100);
        columns.text("name", 100);
        columns.text("title", 100);
        columns.integer("titleIsCustom");
        odbc::Transaction transaction(_command);
        copyRows(_source, _command, table, columns.ordered(), "[_identity]", [] {});
        transaction.commit();
    }
    if (!fixed)
        endExplicitIdentities(table);
}

void CreateDatabaseWorker::transferTable(ModelOfTable* table, com::Progress* step)
{
    com::String name(com::Atom::text(table->name()));
    withContext(
        [&] {
            int count = selectIntegerOn(_source, com::String::formatted("select count(*) from [%s]", name.text()));
            com::Progress* items =
                step ? step->stepOfItems("Copying entries", "Entry", count > 0 ? count : 1) : nullptr;
            beginExplicitIdentities(name);
            TransferColumns columns;
            columns.integer("_ordinal");
            columns.integer("_identity");
            if (table->isSingleton())
                columns.integer("_singleton");
            if (table->createdField())
                columns.time("_created");
            if (table->modifiedField())
                columns.time("_modified");
            if (table->archivedField())
                columns.time("_archived");
            ModelOfTable::Fields::Iterate fields(table);
            while (ModelOfTableField* field = fields.next())
                if (field->isUserField())
                    field->accept(columns);
            {
                odbc::Transaction transaction(_command);
                copyRows(_source, _command, name, columns.ordered(), "[_identity]", [&] {
                    if (items)
                        items->nextItem();
                });
                transaction.commit();
            }
            endExplicitIdentities(name);
        },
        {"Could not transfer entries", line(" - Table: %s", name)});
}

std::int32_t CreateDatabaseWorker::selectIntegerOn(odbc::Command* command, const com::String& sql)
{
    odbc::Integer value;
    command->execute(sql);
    if (!command->fetch())
        throw e::Assertion("transfer().fetch()", __FILE__, __LINE__);
    command->getInteger(1, value);
    command->reset();
    return value.value();
}

}  // namespace framework
