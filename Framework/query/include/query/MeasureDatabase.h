// The structure a live database actually has: its tables with their columns and keys, and on
// Firebird its generators, read from the catalogue so that database creation and upgrade can
// compare the database with the schema.
//
// MeasureDatabase::create reads the whole structure in one transaction and changes nothing in the
// database. MySQL (MariaDB too) is read through INFORMATION_SCHEMA queries (its plain indexes from
// the statistics, after the constraints), PostgreSQL through one pg_catalog query for each kind of
// key, every other product through the ODBC catalogue functions, one table at a time. After that the model changes only
// through its owner, who keeps it in step with the changes it makes itself (the add and remove
// operations, and setName for a table or column it renames).
//
// Ownership: every class is counted. A parent retains its children in the order they were added,
// which is the order in which the catalogue returned them, and releases them when it goes; a child
// knows its parent but does not retain it. The model belongs to the one thread that measured it.
//
// Names are compared byte for byte: names that differ only in letter case are different names.
#pragma once

#include <cstdint>

#include "containers/comContains.h"
#include "core/comObject.h"
#include "core/comString.h"

namespace odbc {
class Command;
}

namespace com {
class Progress;
}

namespace framework {

class MeasureCatalogue;
class MeasureDatabase;
class MeasureIndex;
class MeasureTable;

// A Firebird generator, its name without the trailing spaces of the catalogue's CHAR column.
class MeasureGenerator : public com::Object, public com::Contains<MeasureDatabase, MeasureGenerator>::Item {
public:
    explicit MeasureGenerator(const com::String& name);
    const com::String& name() const { return _name; }
    void setName(const com::String& name) { _name = name; }
    MeasureDatabase* database() const { return parent(); }

private:
    com::String _name;
};

class MeasureColumn : public com::Object, public com::Contains<MeasureTable, MeasureColumn>::Item {
public:
    MeasureColumn(const com::String& name, std::int32_t length, bool nullable, std::int32_t type);

    const com::String& name() const { return _name; }
    void setName(const com::String& name) { _name = name; }
    // The column size the catalogue reports (on MySQL the maximum character length); 0 for none.
    std::int32_t length() const { return _length; }
    void setLength(std::int32_t length) { _length = length; }
    bool nullable() const { return _nullable; }
    // An ODBC SQL data type code: 12 varchar, 4 integer, 91 date, -1 long varchar and so on.
    std::int32_t type() const { return _type; }
    void setType(std::int32_t type) { _type = type; }
    MeasureTable* table() const { return parent(); }

private:
    com::String _name;
    std::int32_t _length;
    bool _nullable;
    std::int32_t _type;
};

// One column of a key: its position in the key as the catalogue counts it (from 1), and for a
// foreign key the column it refers to.
class MeasureIndexColumn : public com::Object, public com::Contains<MeasureIndex, MeasureIndexColumn>::Item {
public:
    MeasureIndexColumn(const com::String& name, std::int32_t ordinal, const com::String& referencedColumn);

    const com::String& name() const { return _name; }
    // A renamed column keeps its place in every index that holds it.
    void setName(const com::String& name) { _name = name; }
    std::int32_t ordinal() const { return _ordinal; }
    // Empty unless the key is a foreign key.
    const com::String& referencedColumn() const { return _referencedColumn; }
    MeasureIndex* index() const { return parent(); }

private:
    com::String _name;
    std::int32_t _ordinal;
    com::String _referencedColumn;
};

// A primary key, unique constraint, foreign key or plain index of a table, known by its name. A
// constraint that the catalogue reports under the name of an index is the same MeasureIndex,
// carrying both natures.
class MeasureIndex : public com::Object,
                     public com::Contains<MeasureTable, MeasureIndex>::Item,
                     public com::Contains<MeasureIndex, MeasureIndexColumn> {
public:
    using Columns = com::Contains<MeasureIndex, MeasureIndexColumn>;

    explicit MeasureIndex(const com::String& name);

    const com::String& name() const { return _name; }
    void setName(const com::String& name) { _name = name; }
    bool primary() const { return _primary; }
    void setPrimary(bool primary) { _primary = primary; }
    bool unique() const { return _unique; }
    void setUnique(bool unique) { _unique = unique; }
    // For a foreign key the table it refers to; empty otherwise.
    const com::String& referencedTable() const { return _referencedTable; }
    void setReferencedTable(const com::String& table) { _referencedTable = table; }
    bool isForeignKey() const { return !_referencedTable.isEmpty(); }
    // Neither the primary key nor a foreign key.
    bool isPlain() const { return !_primary && !isForeignKey(); }
    MeasureTable* table() const { return parent(); }

    Columns& columns() { return *this; }
    const Columns& columns() const { return *this; }
    // The first key column of exactly that name.
    bool findColumn(const com::String& name, MeasureIndexColumn*& out) const;
    // Appends a key column and returns it (held by the index).
    MeasureIndexColumn* addColumn(const com::String& name, std::int32_t ordinal,
                                  const com::String& referencedColumn = com::String());

    void dealloc() override;

private:
    com::String _name;
    com::String _referencedTable;
    bool _primary = false;
    bool _unique = false;
};

class MeasureTable : public com::Object,
                     public com::Contains<MeasureDatabase, MeasureTable>::Item,
                     public com::Contains<MeasureTable, MeasureColumn>,
                     public com::Contains<MeasureTable, MeasureIndex> {
public:
    using Columns = com::Contains<MeasureTable, MeasureColumn>;
    using Indexes = com::Contains<MeasureTable, MeasureIndex>;

    explicit MeasureTable(const com::String& name);

    const com::String& name() const { return _name; }
    void setName(const com::String& name) { _name = name; }
    MeasureDatabase* database() const { return parent(); }

    Columns& columns() { return *this; }
    const Columns& columns() const { return *this; }
    Indexes& indexes() { return *this; }
    const Indexes& indexes() const { return *this; }

    // Look-ups: true with the first match, or false leaving `out` alone.
    bool findColumn(const com::String& name, MeasureColumn*& out) const;
    bool findIndex(const com::String& name, MeasureIndex*& out) const;
    // The first foreign key of exactly one column, that column being `column`.
    bool findForeignKeyOnColumn(const com::String& column, MeasureIndex*& out) const;
    // The same, the key also referring to `referencedTable`.
    bool findForeignKey(const com::String& column, const com::String& referencedTable, MeasureIndex*& out) const;
    // The first index, not a foreign key, whose first column is `column`.
    bool findIndexLedBy(const com::String& column, MeasureIndex*& out) const;
    bool firstForeignKey(MeasureIndex*& out) const;
    bool firstPlainIndex(MeasureIndex*& out) const;
    bool primaryKey(MeasureIndex*& out) const;

    // Appends a column (after the caller made it in the database) and returns it.
    MeasureColumn* addColumn(const com::String& name, std::int32_t length, bool nullable, std::int32_t type);
    // Appends an index of that name, neither primary nor unique, and returns it.
    MeasureIndex* addIndex(const com::String& name);
    // Unlink the child and release it: e::Assertion "child!=0" for none and
    // "item->_parent==static_cast<Parent*>(this)" for a child of another parent.
    void removeColumn(MeasureColumn* column) { Columns::remove(column); }
    void removeIndex(MeasureIndex* index) { Indexes::remove(index); }

    void dealloc() override;

private:
    com::String _name;
};

class MeasureDatabase : public com::Object,
                        public com::Contains<MeasureDatabase, MeasureGenerator>,
                        public com::Contains<MeasureDatabase, MeasureTable> {
public:
    using Generators = com::Contains<MeasureDatabase, MeasureGenerator>;
    using Tables = com::Contains<MeasureDatabase, MeasureTable>;

    // Step captions, announced to the progress before the work begins.
    static constexpr const char* TablesStep = "Tables";
    static constexpr const char* ColumnsStep = "Columns";
    static constexpr const char* ConstraintsStep = "Constraints";
    static constexpr const char* ConstraintColumnsStep = "Constraints Columns";
    static constexpr const char* IndexesStep = "Indexes";
    static constexpr const char* ForeignKeysStep = "Foriegn Keys";
    static constexpr const char* PrimaryKeysStep = "Primary Keys";
    static constexpr const char* GeneratorsStep = "Generators";

    // Measures the database the command is connected to and returns the model, autoreleased.
    // `progress` is the calling worker's step (e::Assertion "progress!=0" for none); its stop
    // request ends the measurement. Every failure passes to the caller, after the transaction
    // rolled back, and no model is returned.
    static MeasureDatabase* create(odbc::Command* command, com::Progress* progress);
    // The same over any catalogue.
    static MeasureDatabase* create(MeasureCatalogue& catalogue, com::Progress* progress);

    Generators& generators() { return *this; }
    const Generators& generators() const { return *this; }
    Tables& tables() { return *this; }
    const Tables& tables() const { return *this; }

    bool findTable(const com::String& name, MeasureTable*& out) const;
    bool findGenerator(const com::String& name, MeasureGenerator*& out) const;

    MeasureTable* addTable(const com::String& name);
    MeasureGenerator* addGenerator(const com::String& name);
    // e::Assertion "child!=0" for none, "item->_parent==static_cast<Parent*>(this)" for a table
    // of another database.
    void removeTable(MeasureTable* table) { Tables::remove(table); }

    void dealloc() override;
};

}  // namespace framework
