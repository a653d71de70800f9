// The schema as constant rows, made by tools/schema-generate from data/schema.tsv; the definition
// walks them in order and fills the handle each row points at. Every list of rows ends at an empty
// row (a null name, or a null table for a step), and a row points at the lists it owns, so that a
// row added to the data file changes only its own lines of the made file.
#pragma once

#include "definition/schemaHandles.h"

namespace framework {
class FrameworkType;
}

namespace schema::rows {

enum TableFlag { TableModified = 1, TableArchived = 2, TableMemory = 4, TableSingleton = 8, TableSecret = 16 };

enum ColumnFlag {
    FlagNull = 1,
    FlagImmutable = 2,
    FlagMemory = 4,
    FlagNotSpecified = 8,
    FlagSecret = 16,
    FlagCode = 32,
    // The column that keeps the table's code in its comparison form (ModelOfTableField::codeKey).
    FlagCodeKey = 64,
};

enum ColumnKind {
    KindString,
    KindABN,
    KindEmail,
    KindPhone,
    KindTFN,
    KindUSI,
    KindYear,
    KindIdentifier,
    KindNumber,
    KindSequence,
    KindPercent,
    KindMoney,
    KindEFTSL,
    KindDate,
    KindTime,
    KindBoolean,
    KindMemo,
    KindBinary,
    KindChoice,
    KindClassification,
    KindRefer,
    KindAddress,
    KindNames,
    KindContent,
    KindFormula,
    KindAlias,
    // A part that an address or names column made beside it, found by its name.
    KindPart,
};

// A column with what its kind takes. The handle points at the handle of the column's own class;
// the target at the handle of the referred table, the choice list or the classification.
struct ColumnRow {
    const char* name;
    ColumnKind kind;
    int flags;
    void* handle;
    void* target = nullptr;
    const framework::FrameworkType* type = nullptr;
    int length = 0;
    const char* sample = nullptr;
    int shortest = 0;
    bool ranged = false;
    int minimum = 0;
    int maximum = 0;
    bool automatic = false;
    // The upper bound is the year after the current one when that is later than maximum.
    bool untilNextYear = false;
    int strength = 0;
    // Display texts: a boolean's for yes, no and null; a reference's for null.
    const char* yes = nullptr;
    const char* no = nullptr;
    const char* null = nullptr;
    // An address column's prefix: null without one.
    const char* prefix = nullptr;
    const char* prefixText = nullptr;
    // The unique key a sequence numbers within.
    const char* unique = nullptr;
    const char* nullIf = nullptr;
    const char* title = nullptr;
    const char* abbreviation = nullptr;
    const char* naturalName = nullptr;
};

struct KeyRow {
    const char* name;
    bool allowNulls;
    const char* const* columns;  // the names of its columns, ending at a null
    framework::ModelOfTableUnique** handle;
};

// A plain index of a table.
struct IndexRow {
    framework::ModelOfTable** table;
    const char* name;
    const char* const* columns;  // the names of its columns, ending at a null
};

// An item of a choice list; items of a built-in list name only the identity they are bound by.
struct ItemRow {
    const char* name;
    const char* caption;
    const char* abbreviation;
    const char* identifier;
    int identity;
    framework::ModelOfChoiceItem** handle;
};

// A choice list with its items; a built-in list is the model's own.
struct ChoiceRow {
    const char* name;
    bool byDeclaration;
    bool memory;
    int identifierLength;
    const char* caption;
    bool builtIn;
    const ItemRow* items;
    framework::ModelOfChoice** handle;
};

struct ClassificationRow {
    const char* name;
    int codeLength;
    framework::ModelOfClassification** handle;
};

struct TableRow {
    const char* name;
    int flags;
    const char* title;
    const char* abbreviation;
    const char* naturalName;
    framework::ModelOfTable** handle;
    framework::ModelOfTableField** archived;
    const ColumnRow* columns;
    const KeyRow* keys;
};

// A second name of a table.
struct AliasedTableRow {
    const char* name;
    framework::ModelOfTable** table;
    const char* naturalName;
};

// One step of a join path: a column of a table, taken backwards (from the table it refers to)
// when marked so.
struct StepRow {
    framework::ModelOfTable** table;
    const char* column;
    bool backward;
};

enum LinkKind { LinkAlias, LinkState, LinkNational, LinkBase, LinkShare, LinkRestrict };

// A link of a column of a table to a path: the alias's source, a classification's state or
// national restriction, an identifier's numbering base, the one step naming the identifier whose
// numbering it shares, or a reference's restriction field with its value path (null: the row
// itself).
struct LinkRow {
    LinkKind kind;
    framework::ModelOfTable** table;
    const char* column;
    const StepRow* steps;
    const StepRow* valueSteps;
};

extern const char* const stamp;
extern const int version;
extern const char* const fingerprint;
extern const ChoiceRow choices[];
extern const ClassificationRow classifications[];
extern const TableRow tables[];
extern const IndexRow indexes[];
extern const AliasedTableRow aliasedTables[];
extern const LinkRow links[];
// Every name of the schema and the names other parts of the program look for by identity, ending
// at a null.
extern const char* const names[];
extern const char* const namesIgnoringCase[];

}  // namespace schema::rows
