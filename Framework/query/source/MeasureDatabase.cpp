#include "query/MeasureDatabase.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "core/comException.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcException.h"
#include "query/MeasureCatalogue.h"
#include "system/comProgress.h"

namespace framework {

namespace {

bool sameName(const com::String& a, const com::String& b)
{
    int length = a.length();
    return length == b.length() && (length == 0 || std::memcmp(a.cString(), b.cString(), size_t(length)) == 0);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The model

MeasureGenerator::MeasureGenerator(const com::String& name) : _name(name) {}

MeasureColumn::MeasureColumn(const com::String& name, std::int32_t length, bool nullable, std::int32_t type)
    : _name(name), _length(length), _nullable(nullable), _type(type)
{}

MeasureIndexColumn::MeasureIndexColumn(const com::String& name, std::int32_t ordinal,
                                       const com::String& referencedColumn)
    : _name(name), _ordinal(ordinal), _referencedColumn(referencedColumn)
{}

MeasureIndex::MeasureIndex(const com::String& name) : _name(name) {}

namespace {

// The first child of the parent's list of that kind that passes the test, into `out`.
template <class Child, class Parent, class Test>
bool findFirst(const Parent* parent, Child*& out, Test test)
{
    typename com::Contains<Parent, Child>::Iterate children(parent);
    while (Child* child = children.next())
        if (test(child)) {
            out = child;
            return true;
        }
    return false;
}

// The first child of exactly that name.
template <class Child, class Parent>
bool findNamed(const Parent* parent, const com::String& name, Child*& out)
{
    return findFirst(parent, out, [&](const Child* child) { return sameName(child->name(), name); });
}

// Appends a new child, made from the arguments, to the parent's list of that kind; the list holds it.
template <class Child, class Parent, class... Arguments>
Child* append(Parent* parent, const Arguments&... arguments)
{
    com::Retained<Child> child;
    child.adopt(new Child(arguments...));
    static_cast<com::Contains<Parent, Child>*>(parent)->add(child);
    return child;
}

// A foreign key whose only column is `column`.
bool isForeignKeyOn(const MeasureIndex* index, const com::String& column)
{
    const MeasureIndexColumn* first = index->columns().first();
    return index->isForeignKey() && first && !first->next() && sameName(first->name(), column);
}

}  // namespace

bool MeasureIndex::findColumn(const com::String& name, MeasureIndexColumn*& out) const
{
    return findNamed(this, name, out);
}

MeasureIndexColumn* MeasureIndex::addColumn(const com::String& name, std::int32_t ordinal,
                                            const com::String& referencedColumn)
{
    return append<MeasureIndexColumn>(this, name, ordinal, referencedColumn);
}

void MeasureIndex::dealloc()
{
    Columns::removeAll();
    com::Object::dealloc();
}

MeasureTable::MeasureTable(const com::String& name) : _name(name) {}

bool MeasureTable::findColumn(const com::String& name, MeasureColumn*& out) const { return findNamed(this, name, out); }

bool MeasureTable::findIndex(const com::String& name, MeasureIndex*& out) const { return findNamed(this, name, out); }

bool MeasureTable::findForeignKeyOnColumn(const com::String& column, MeasureIndex*& out) const
{
    return findFirst(this, out, [&](const MeasureIndex* index) { return isForeignKeyOn(index, column); });
}

bool MeasureTable::findIndexLedBy(const com::String& column, MeasureIndex*& out) const
{
    return findFirst(this, out, [&](const MeasureIndex* index) {
        const MeasureIndexColumn* first = index->columns().first();
        return !index->isForeignKey() && first && sameName(first->name(), column);
    });
}

bool MeasureTable::findForeignKey(const com::String& column, const com::String& referencedTable,
                                  MeasureIndex*& out) const
{
    return findFirst(this, out, [&](const MeasureIndex* index) {
        return isForeignKeyOn(index, column) && sameName(index->referencedTable(), referencedTable);
    });
}

bool MeasureTable::firstForeignKey(MeasureIndex*& out) const
{
    return findFirst(this, out, [](const MeasureIndex* index) { return index->isForeignKey(); });
}

bool MeasureTable::firstPlainIndex(MeasureIndex*& out) const
{
    return findFirst(this, out, [](const MeasureIndex* index) { return index->isPlain(); });
}

bool MeasureTable::primaryKey(MeasureIndex*& out) const
{
    return findFirst(this, out, [](const MeasureIndex* index) { return index->primary(); });
}

MeasureColumn* MeasureTable::addColumn(const com::String& name, std::int32_t length, bool nullable, std::int32_t type)
{
    return append<MeasureColumn>(this, name, length, nullable, type);
}

MeasureIndex* MeasureTable::addIndex(const com::String& name) { return append<MeasureIndex>(this, name); }

void MeasureTable::dealloc()
{
    Indexes::removeAll();
    Columns::removeAll();
    com::Object::dealloc();
}

bool MeasureDatabase::findTable(const com::String& name, MeasureTable*& out) const
{
    return findNamed(this, name, out);
}

bool MeasureDatabase::findGenerator(const com::String& name, MeasureGenerator*& out) const
{
    return findNamed(this, name, out);
}

MeasureTable* MeasureDatabase::addTable(const com::String& name) { return append<MeasureTable>(this, name); }

MeasureGenerator* MeasureDatabase::addGenerator(const com::String& name)
{
    return append<MeasureGenerator>(this, name);
}

void MeasureDatabase::dealloc()
{
    Tables::removeAll();
    Generators::removeAll();
    com::Object::dealloc();
}

// ---------------------------------------------------------------------------------------------
// Measuring

namespace {

// Text values are names (and type names). The longest identifier of the products measured is
// SQL Server's 128 characters; the buffers hold twice that, for client encodings of two bytes a
// character. A longer value is refused rather than cut: a cut name would be taken for another.
constexpr int NameCapacity = 256;
// SQL_NO_TOTAL: the driver cut the value and cannot tell its length.
constexpr odbc::Length NoTotal = -4;

class Text : public odbc::CharN {
public:
    Text() : CharN(NameCapacity) {}
    // The value fetched; the empty text for NULL.
    com::String value() const
    {
        odbc::Length indicator = this->indicator();
        if (indicator == NoTotal || indicator > capacity()) {
            e::Failure failure("Name is too long!");
            failure.add(" - Name: %.*s...", capacity(), text());
            throw failure;
        }
        return toString();
    }
    // For context lines: the value as fetched, "" for NULL.
    const char* shown() const { return isNull() ? "" : text(); }
};

// Closes a result on every way out: reset after its rows were read, abandoned on a failure.
class Result : public com::DisableCopying {
public:
    explicit Result(MeasureCatalogue& catalogue) : _catalogue(catalogue) {}
    ~Result() override
    {
        if (_open)
            _catalogue.abandon();
    }
    template <class Row>
    void rows(Row row)
    {
        while (_catalogue.fetch())
            row();
        _open = false;
        _catalogue.reset();
    }

private:
    MeasureCatalogue& _catalogue;
    bool _open = true;
};

// MySQL data types (INFORMATION_SCHEMA.columns.data_type) and their ODBC type codes.
struct MySqlType {
    const char* name;
    std::int32_t code;
};
constexpr MySqlType mySqlTypes[] = {
    {"date", 91},
    {"datetime", 93},
    {"int", 4},
    {"longblob", -4},
    {"text", -1},
    {"longtext", -1},
    {"time", 92},
    {"varchar", 12},
    // The other standard types, which the program does not make itself: a user's own table that
    // holds one anywhere in the database must not stop every upgrade.
    {"tinyint", -6},
    {"smallint", 5},
    {"mediumint", 4},
    {"bigint", -5},
    {"decimal", 3},
    {"float", 7},
    {"double", 8},
    {"char", 1},
    {"tinytext", -1},
    {"mediumtext", -1},
    {"tinyblob", -4},
    {"blob", -4},
    {"mediumblob", -4},
    {"timestamp", 93},
};

std::int32_t mySqlTypeCode(const com::String& dataType)
{
    for (const MySqlType& type : mySqlTypes)
        if (dataType.compare(type.name) == 0)
            return type.code;
    throw e::Failure("Unknown type!");
}

// A MySQL character length, which may pass the largest 32-bit length: that one stands for it, as the
// longest text any column of the model can hold. NULL (no character column) is 0.
std::int32_t characterLength(const Text& length)
{
    if (length.isNull())
        return 0;
    const char* digits = length.text();
    char* end = nullptr;
    errno = 0;
    unsigned long long value = std::strtoull(digits, &end, 10);
    if (end == digits || *end || errno == ERANGE || *digits == '-')
        throw e::Failure("Unknown length!");
    return value > std::uint64_t(INT32_MAX) ? INT32_MAX : std::int32_t(value);
}

// SQL_DATE of ODBC 3, and SQL Server's wide varchar, as which its driver reports a date column.
constexpr std::int32_t DateType = 91;
constexpr std::int32_t WideVarcharType = -9;

// The keys of the tables of the connection's schema, as PostgreSQL's driver gives them table by
// table: indexes with the primary key first, then the plain ones, then the unique ones, each by
// name; a key's columns in their order. Expression columns of an index have no attribute and are
// left out.
constexpr const char* PostgresIndexes =
    "select t.relname, ic.relname, case when i.indisunique then 0 else 1 end, k.ordinal, a.attname, "
    "null, null from pg_catalog.pg_index i "
    "join pg_catalog.pg_class t on t.oid = i.indrelid "
    "join pg_catalog.pg_namespace n on n.oid = t.relnamespace "
    "join pg_catalog.pg_class ic on ic.oid = i.indexrelid "
    "cross join lateral unnest(i.indkey) with ordinality as k(attnum, ordinal) "
    "join pg_catalog.pg_attribute a on a.attrelid = t.oid and a.attnum = k.attnum "
    "where n.nspname = current_schema() "
    "order by t.relname, i.indisprimary desc, i.indisunique, ic.relname, k.ordinal";
constexpr const char* PostgresForeignKeys =
    "select t.relname, c.conname, 1, k.ordinal, a.attname, r.relname, ra.attname "
    "from pg_catalog.pg_constraint c "
    "join pg_catalog.pg_class t on t.oid = c.conrelid "
    "join pg_catalog.pg_namespace n on n.oid = t.relnamespace "
    "join pg_catalog.pg_class r on r.oid = c.confrelid "
    "cross join lateral unnest(c.conkey, c.confkey) with ordinality as k(attnum, refnum, ordinal) "
    "join pg_catalog.pg_attribute a on a.attrelid = c.conrelid and a.attnum = k.attnum "
    "join pg_catalog.pg_attribute ra on ra.attrelid = c.confrelid and ra.attnum = k.refnum "
    "where c.contype = 'f' and n.nspname = current_schema() "
    "order by t.relname, c.conname, k.ordinal";
constexpr const char* PostgresPrimaryKeys =
    "select t.relname, ic.relname, 0, k.ordinal, a.attname, null, null from pg_catalog.pg_index i "
    "join pg_catalog.pg_class t on t.oid = i.indrelid "
    "join pg_catalog.pg_namespace n on n.oid = t.relnamespace "
    "join pg_catalog.pg_class ic on ic.oid = i.indexrelid "
    "cross join lateral unnest(i.indkey) with ordinality as k(attnum, ordinal) "
    "join pg_catalog.pg_attribute a on a.attrelid = t.oid and a.attnum = k.attnum "
    "where i.indisprimary and n.nspname = current_schema() "
    "order by t.relname, k.ordinal";

class Measurement : public com::DisableCopying {
public:
    Measurement(MeasureCatalogue& catalogue, com::Progress* progress, MeasureDatabase* database)
        : _catalogue(catalogue), _progress(progress), _database(database), _kind(catalogue.dbmsKind())
    {}

    void run()
    {
        bool mySql = _kind == odbc::MySql;
        if (mySql) {
            for (const char* caption :
                 {MeasureDatabase::TablesStep, MeasureDatabase::ColumnsStep, MeasureDatabase::ConstraintsStep,
                  MeasureDatabase::ConstraintColumnsStep, MeasureDatabase::IndexesStep})
                _progress->addStep(caption);
        } else {
            for (const char* caption :
                 {MeasureDatabase::TablesStep, MeasureDatabase::ColumnsStep, MeasureDatabase::IndexesStep,
                  MeasureDatabase::ForeignKeysStep, MeasureDatabase::PrimaryKeysStep})
                _progress->addStep(caption);
            if (_kind == odbc::Firebird)
                _progress->addStep(MeasureDatabase::GeneratorsStep);
        }
        _catalogue.inTransaction([&] {
            if (mySql) {
                mySqlTables();
                mySqlColumns();
                mySqlConstraints();
                mySqlConstraintColumns();
                mySqlPlainIndexes();
            } else if (_kind == odbc::PostgreSql) {
                catalogueTables();
                eachTable([&](MeasureTable* table) { columnsOf(table); });
                eachTableOfRows(PostgresIndexes, "Loading table indexes", [](MeasureTable* table, const KeyRow& row) {
                    addIndexColumn(table, row.name, row.nonUnique, row.ordinal, row.column);
                });
                eachTableOfRows(PostgresForeignKeys, "Loading table foreign keys",
                                [](MeasureTable* table, const KeyRow& row) {
                                    addForeignKeyColumn(table, row.name, row.ordinal, row.column, row.referencedTable,
                                                        row.referencedColumn);
                                });
                eachTableOfRows(PostgresPrimaryKeys, "Loading table primary keys",
                                [](MeasureTable* table, const KeyRow& row) {
                                    addPrimaryKeyColumn(table, row.name, row.ordinal, row.column);
                                });
            } else {
                catalogueTables();
                eachTable([&](MeasureTable* table) { columnsOf(table); });
                eachTable([&](MeasureTable* table) { indexesOf(table); });
                eachTable([&](MeasureTable* table) { foreignKeysOf(table); });
                eachTable([&](MeasureTable* table) { primaryKeyOf(table); });
                if (_kind == odbc::Firebird)
                    generators();
            }
        });
    }

private:
    // A table named by a row of INFORMATION_SCHEMA: it must have been measured.
    MeasureTable* measuredTable(const Text& name)
    {
        MeasureTable* table = nullptr;
        if (!_database->findTable(name.value(), table))
            throw e::Failure("Table not found!");
        return table;
    }

    void mySqlTables()
    {
        _progress->nextStep();
        Text name;
        Result result(_catalogue);
        _catalogue.execute("select table_name from INFORMATION_SCHEMA.tables where table_schema = DATABASE() and "
                           "table_type = 'BASE TABLE'");
        _catalogue.bindText(1, name);
        result.rows([&] { _database->addTable(name.value()); });
    }

    void mySqlColumns()
    {
        _progress->nextStep();
        // MySQL reports the length as a 64-bit number, 4294967295 for longtext and longblob, which
        // a 32-bit integer column refuses ("Numeric value out of range"): it is read as text.
        Text table, column, dataType, length, nullable;
        Result result(_catalogue);
        // INFORMATION_SCHEMA.columns lists the columns of views too, whose tables are not measured:
        // only those of base tables are read, so that a view does not stop the measurement. Names
        // compare as bytes there, as everywhere in the model.
        _catalogue.execute(
            "select table_name, column_name, data_type, character_maximum_length, is_nullable from "
            "INFORMATION_SCHEMA.columns where table_schema = DATABASE() and binary table_name in (select "
            "table_name from INFORMATION_SCHEMA.tables where table_schema = DATABASE() and table_type "
            "= 'BASE TABLE')");
        _catalogue.bindText(1, table);
        _catalogue.bindText(2, column);
        _catalogue.bindText(3, dataType);
        _catalogue.bindText(4, length);
        _catalogue.bindText(5, nullable);
        result.rows([&] {
            try {
                MeasureTable* measured = measuredTable(table);
                std::int32_t type = mySqlTypeCode(dataType.value());
                measured->addColumn(column.value(), characterLength(length), nullable.equals("YES"), type);
            } catch (com::Exception& failure) {
                failure.add("Loading table columns");
                failure.add(" - Table: %s", table.shown());
                failure.add(" - Column: %s", column.shown());
                failure.add(" - Type: %s", dataType.shown());
                throw;
            }
        });
    }

    void mySqlConstraints()
    {
        _progress->nextStep();
        Text name, table, type;
        Result result(_catalogue);
        _catalogue.execute("select constraint_name, table_name, constraint_type from "
                           "INFORMATION_SCHEMA.table_constraints where table_schema = DATABASE()");
        _catalogue.bindText(1, name);
        _catalogue.bindText(2, table);
        _catalogue.bindText(3, type);
        result.rows([&] {
            try {
                com::String kind = type.value();
                // MariaDB lists CHECK constraints here too (a JSON column brings one of its own):
                // they are no keys.
                if (kind.compare("CHECK") == 0)
                    return;
                MeasureTable* measured = measuredTable(table);
                bool primary = kind.compare("PRIMARY KEY") == 0;
                bool unique = kind.compare("UNIQUE") == 0;
                if (!primary && !unique && kind.compare("FOREIGN KEY") != 0)
                    throw e::Failure("Unknown type!");
                MeasureIndex* index = measured->addIndex(name.value());
                index->setPrimary(primary);
                index->setUnique(unique);
            } catch (com::Exception& failure) {
                failure.add("Loading table constraints");
                failure.add(" - Table: %s", table.shown());
                failure.add(" - Constraint: %s", name.shown());
                failure.add(" - Type: %s", type.shown());
                throw;
            }
        });
    }

    void mySqlConstraintColumns()
    {
        _progress->nextStep();
        Text name, table, column, referencedTable, referencedColumn;
        odbc::Integer ordinal;
        Result result(_catalogue);
        _catalogue.execute("select constraint_name, table_name, column_name, ordinal_position, referenced_table_name, "
                           "referenced_column_name from INFORMATION_SCHEMA.key_column_usage where table_schema = "
                           "DATABASE()");
        _catalogue.bindText(1, name);
        _catalogue.bindText(2, table);
        _catalogue.bindText(3, column);
        _catalogue.bindInteger(4, ordinal);
        _catalogue.bindText(5, referencedTable);
        _catalogue.bindText(6, referencedColumn);
        result.rows([&] {
            try {
                MeasureTable* measured = measuredTable(table);
                MeasureIndex* index = nullptr;
                if (!measured->findIndex(name.value(), index))
                    throw e::Failure("Constrant not found!");
                if (!referencedTable.isNull())
                    index->setReferencedTable(referencedTable.value());
                index->addColumn(column.value(), ordinal.value(), referencedColumn.value());
            } catch (com::Exception& failure) {
                failure.add("Loading table constraint columns");
                failure.add(" - Table: %s", table.shown());
                failure.add(" - Constraint: %s", name.shown());
                failure.add(" - Column: %s", column.shown());
                throw;
            }
        });
    }

    // The non-unique indexes, which INFORMATION_SCHEMA lists as no constraint. The index MariaDB
    // makes for a foreign key without one has the key's name: that index is the key, measured
    // already.
    void mySqlPlainIndexes()
    {
        _progress->nextStep();
        Text name, table, column;
        odbc::Integer ordinal;
        Result result(_catalogue);
        _catalogue.execute("select index_name, table_name, column_name, seq_in_index from "
                           "INFORMATION_SCHEMA.statistics where table_schema = DATABASE() and non_unique = 1 order by "
                           "table_name, index_name, seq_in_index");
        _catalogue.bindText(1, name);
        _catalogue.bindText(2, table);
        _catalogue.bindText(3, column);
        _catalogue.bindInteger(4, ordinal);
        result.rows([&] {
            try {
                MeasureTable* measured = measuredTable(table);
                bool appended;
                MeasureIndex* index = indexNamed(measured, name.value(), appended);
                if (index->isPlain() && !index->unique())
                    index->addColumn(column.value(), ordinal.value());
            } catch (com::Exception& failure) {
                failure.add("Loading table indexes");
                failure.add(" - Table: %s", table.shown());
                failure.add(" - Index: %s", name.shown());
                failure.add(" - Column: %s", column.shown());
                throw;
            }
        });
    }

    void catalogueTables()
    {
        _progress->nextStep();
        Text name;
        Result result(_catalogue);
        _catalogue.tables("TABLE");
        _catalogue.bindText(3, name);
        result.rows([&] { _database->addTable(name.value()); });
    }

    // One pass over every measured table, counting the tables as the step's items.
    template <class Read>
    void eachTable(Read read)
    {
        com::Progress* step = _progress->nextStep();
        com::Progress* items = step ? step->stepOfItems("Tables", "Table", _database->tables().count()) : nullptr;
        MeasureDatabase::Tables::Iterate tables(_database);
        while (MeasureTable* table = tables.next()) {
            if (items)
                items->nextItemNamed(table->name());
            read(table);
        }
    }

    void columnsOf(MeasureTable* table)
    {
        Text name, typeName;
        odbc::Integer dataType, size, nullable;
        Result result(_catalogue);
        _catalogue.columns(table->name());
        _catalogue.bindText(4, name);
        _catalogue.bindInteger(5, dataType);
        _catalogue.bindText(6, typeName);
        _catalogue.bindInteger(7, size);
        _catalogue.bindInteger(11, nullable);
        result.rows([&] {
            std::int32_t type = dataType.value();
            if (_kind == odbc::SqlServer && type == WideVarcharType && typeName.equals("date"))
                type = DateType;
            table->addColumn(name.value(), size.value(), nullable.equalsValue(1), type);
        });
    }

    // The index of that name, appended when the table has none yet.
    static MeasureIndex* indexNamed(MeasureTable* table, const com::String& name, bool& appended)
    {
        MeasureIndex* index = nullptr;
        appended = !table->findIndex(name, index);
        return appended ? table->addIndex(name) : index;
    }

    void indexesOf(MeasureTable* table)
    {
        Text indexName, column;
        odbc::Integer nonUnique, ordinal;
        Result result(_catalogue);
        _catalogue.statistics(table->name());
        _catalogue.bindInteger(4, nonUnique);
        _catalogue.bindText(6, indexName);
        _catalogue.bindInteger(8, ordinal);
        _catalogue.bindText(9, column);
        result.rows([&] {
            // The table's own statistics come as a row without an index.
            if (indexName.isNull() || column.isNull())
                return;
            addIndexColumn(table, indexName.value(), nonUnique.isTrue(), ordinal.value(), column.value());
        });
    }

    static void addIndexColumn(MeasureTable* table, const com::String& name, bool nonUnique, std::int32_t ordinal,
                               const com::String& column)
    {
        bool appended;
        MeasureIndex* index = indexNamed(table, name, appended);
        if (appended)
            index->setUnique(!nonUnique);
        index->addColumn(column, ordinal);
    }

    void foreignKeysOf(MeasureTable* table)
    {
        if (_kind == odbc::MySql)
            throw e::Assertion("d.dbms()!=odbc::dbms::MySql", __FILE__, __LINE__);
        Text referencedTable, referencedColumn, column, name;
        odbc::Integer ordinal;
        Result result(_catalogue);
        _catalogue.foreignKeys(table->name());
        _catalogue.bindText(3, referencedTable);
        _catalogue.bindText(4, referencedColumn);
        _catalogue.bindText(8, column);
        _catalogue.bindInteger(9, ordinal);
        _catalogue.bindText(12, name);
        result.rows([&] {
            addForeignKeyColumn(table, name.value(), ordinal.value(), column.value(), referencedTable.value(),
                                referencedColumn.value());
        });
    }

    static void addForeignKeyColumn(MeasureTable* table, const com::String& name, std::int32_t ordinal,
                                    const com::String& column, const com::String& referencedTable,
                                    const com::String& referencedColumn)
    {
        bool appended;
        MeasureIndex* index = indexNamed(table, name, appended);
        index->setReferencedTable(referencedTable);
        MeasureIndexColumn* present = nullptr;
        if (!index->findColumn(column, present))
            index->addColumn(column, ordinal, referencedColumn);
    }

    void primaryKeyOf(MeasureTable* table)
    {
        Text column, name;
        odbc::Integer ordinal;
        Result result(_catalogue);
        _catalogue.primaryKeys(table->name());
        _catalogue.bindText(4, column);
        _catalogue.bindInteger(5, ordinal);
        _catalogue.bindText(6, name);
        result.rows([&] { addPrimaryKeyColumn(table, name.value(), ordinal.value(), column.value()); });
    }

    static void addPrimaryKeyColumn(MeasureTable* table, const com::String& name, std::int32_t ordinal,
                                    const com::String& column)
    {
        bool appended;
        MeasureIndex* index = indexNamed(table, name, appended);
        index->setPrimary(true);
        MeasureIndexColumn* present = nullptr;
        if (!index->findColumn(column, present))
            index->addColumn(column, ordinal);
    }

    // PostgreSQL's driver answers a table's indexes, foreign keys and primary key with catalogue
    // queries of its own, sent table by table, and looks the index columns' names up with another
    // columns query: some 8 ms of server time a table, seconds for a measurement of the program's
    // two hundred tables, which every database creation, check and upgrade begins with. The same
    // rows for every table of the schema come here from one query over pg_catalog a kind, in the
    // driver's order, and each table takes its own as the step passes it.
    struct KeyRow {
        com::String name;
        bool nonUnique = false;
        std::int32_t ordinal = 0;
        com::String column;
        com::String referencedTable;
        com::String referencedColumn;
    };

    template <class Apply>
    void eachTableOfRows(const char* sql, const char* context, Apply apply)
    {
        com::Progress* step = _progress->nextStep();
        com::Progress* items = step ? step->stepOfItems("Tables", "Table", _database->tables().count()) : nullptr;
        std::multimap<std::string, KeyRow> rows;
        if (_database->tables().count() > 0)
            readKeyRows(sql, context, rows);
        MeasureDatabase::Tables::Iterate tables(_database);
        while (MeasureTable* table = tables.next()) {
            if (items)
                items->nextItemNamed(table->name());
            auto range = rows.equal_range(std::string(table->name().cString()));
            for (auto row = range.first; row != range.second; ++row)
                apply(table, row->second);
        }
    }

    // Rows of the table, the key's name, whether it is unique, the column's place in the key, the
    // column, and for a foreign key the table and column it refers to.
    void readKeyRows(const char* sql, const char* context, std::multimap<std::string, KeyRow>& rows)
    {
        Text table, name, column, referencedTable, referencedColumn;
        odbc::Integer nonUnique, ordinal;
        Result result(_catalogue);
        _catalogue.execute(sql);
        _catalogue.bindText(1, table);
        _catalogue.bindText(2, name);
        _catalogue.bindInteger(3, nonUnique);
        _catalogue.bindInteger(4, ordinal);
        _catalogue.bindText(5, column);
        _catalogue.bindText(6, referencedTable);
        _catalogue.bindText(7, referencedColumn);
        result.rows([&] {
            try {
                rows.emplace(std::string(table.value().cString()),
                             KeyRow{name.value(), nonUnique.isTrue(), ordinal.value(), column.value(),
                                    referencedTable.value(), referencedColumn.value()});
            } catch (com::Exception& failure) {
                failure.add(context);
                failure.add(" - Table: %s", table.shown());
                failure.add(" - Key: %s", name.shown());
                throw;
            }
        });
    }

    void generators()
    {
        _progress->nextStep();
        Text name;
        Result result(_catalogue);
        _catalogue.execute("select rdb$generator_name from rdb$generators where rdb$generator_name not like '%$%'");
        _catalogue.bindText(1, name);
        result.rows([&] {
            com::String generator = name.value();
            generator.trimRight();
            _database->addGenerator(generator);
        });
    }

    MeasureCatalogue& _catalogue;
    com::Progress* _progress;
    MeasureDatabase* _database;
    std::int32_t _kind;
};

}  // namespace

MeasureDatabase* MeasureDatabase::create(odbc::Command* command, com::Progress* progress)
{
    MeasureCatalogueOfCommand catalogue(command);
    return create(catalogue, progress);
}

MeasureDatabase* MeasureDatabase::create(MeasureCatalogue& catalogue, com::Progress* progress)
{
    if (!progress)
        throw e::Assertion("progress!=0", __FILE__, __LINE__);
    com::Retained<MeasureDatabase> database;
    database.adopt(new MeasureDatabase());
    Measurement(catalogue, progress, database).run();
    return com::autorelease(database.take());
}

}  // namespace framework
