// The copy of every row of another data source into a new database: the identifier rows, the
// choice items and the rows of every table, identities included, so that every reference stays
// valid. Each table is copied by one select on the source and one insert on the target whose
// parameters are the select's own result buffers; per row only long values are read again.

#include <deque>
#include <memory>

#include "CreationContext.h"
#include "core/comException.h"
#include "creation/CreateDatabaseWorker.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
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

// The buffers of one table's copy: each bound as a result column of the source's select and as
// a parameter of the target's insert, long values after the others.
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
        void* buffer;
    };

    void integer(const com::String& column) { add(column, Kind::Integer); }
    void integer(ModelOfTableField& field) { integer(name(field)); }
    void time(const com::String& column) { add(column, Kind::Time); }
    void text(const com::String& column, int length)
    {
        if (length > 200)
            throw e::Assertion("length<=200", __FILE__, __LINE__);
        _texts.push_back(std::make_unique<odbc::CharN>(length));
        _columns.push_back({column, Kind::Text, _texts.back().get()});
    }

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
    void add(const com::String& column, Kind kind)
    {
        void* buffer = nullptr;
        switch (kind) {
        case Kind::Integer: buffer = &_integers.emplace_back(); break;
        case Kind::Date: buffer = &_dates.emplace_back(); break;
        case Kind::Time: buffer = &_times.emplace_back(); break;
        case Kind::Memo: buffer = &_memos.emplace_back(); break;
        case Kind::Image: buffer = &_images.emplace_back(); break;
        case Kind::Text: break;
        }
        _columns.push_back({column, kind, buffer});
    }

    std::vector<Column> _columns;
    std::deque<odbc::Integer> _integers;
    std::deque<odbc::Date> _dates;
    std::deque<odbc::Time> _times;
    std::deque<std::unique_ptr<odbc::CharN>> _texts;
    std::deque<odbc::Memo> _memos;
    std::deque<odbc::Image> _images;
};

using odbc::Command;

// One buffer as the source's result column and the target's parameter of the same number.
template <class Buffer>
void bindBoth(Command* source, Command* target, std::uint16_t number, void* buffer,
              void (Command::*column)(std::uint16_t, Buffer&),
              void (Command::*parameter)(std::uint16_t, std::int16_t, Buffer&))
{
    (source->*column)(number, *static_cast<Buffer*>(buffer));
    (target->*parameter)(number, 1, *static_cast<Buffer*>(buffer));
}

// Copies the rows of `select` on the source into `table` through the columns, which the select
// names in order; the counter sees each row.
template <class EachRow>
void copyRows(odbc::Command* source, odbc::Command* target, const com::String& table,
              const std::vector<TransferColumns::Column>& columns, const com::String& order, EachRow eachRow)
{
    using Kind = TransferColumns::Kind;
    com::String select("select "), insert = com::String::formatted("insert into [%s] (", table.text()),
                                   values(") values (");
    bool first = true;
    for (const TransferColumns::Column& column : columns) {
        if (!first) {
            select.appendText(", ");
            insert.appendText(", ");
            values.appendText(", ");
        }
        first = false;
        select.appendFormat("[%s]", column.name.text());
        insert.appendFormat("[%s]", column.name.text());
        values.appendText("?");
    }
    select.appendFormat(" from [%s] order by %s", table.text(), order.text());
    insert.append(values);
    insert.appendCharacter(')');
    // Result columns are bound once the select has its result.
    source->execute(select);
    std::uint16_t number = 0;
    for (const TransferColumns::Column& column : columns) {
        ++number;
        switch (column.kind) {
        case Kind::Integer:
            bindBoth(source, target, number, column.buffer, &Command::bindInteger, &Command::bindIntegerParameter);
            break;
        case Kind::Date:
            bindBoth(source, target, number, column.buffer, &Command::bindDate, &Command::bindDateParameter);
            break;
        case Kind::Time:
            bindBoth(source, target, number, column.buffer, &Command::bindTime, &Command::bindTimeParameter);
            break;
        case Kind::Text:
            bindBoth(source, target, number, column.buffer, &Command::bindChar, &Command::bindCharParameter);
            break;
        case Kind::Memo:
        case Kind::Image: break;
        }
    }
    while (source->fetch()) {
        eachRow();
        std::uint16_t at = 0;
        for (const TransferColumns::Column& column : columns) {
            ++at;
            if (column.kind == Kind::Memo) {
                auto* memo = static_cast<odbc::Memo*>(column.buffer);
                source->getMemo(at, *memo);
                target->bindMemoParameter(at, 1, *memo);
            } else if (column.kind == Kind::Image) {
                auto* image = static_cast<odbc::Image*>(column.buffer);
                source->getImage(at, *image);
                target->bindImageParameter(at, 1, *image);
            } else if (column.kind == Kind::Time) {
                auto* time = static_cast<odbc::Time*>(column.buffer);
                if (!time->isNull())
                    time->setFraction(0);
            }
        }
        target->execute(insert);
    }
    source->reset();
    target->resetParameters();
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
