// The schema as constant rows, made by tools/schema-generate from data/schema.tsv; the definition
// walks them in order and fills the handle each row points at.
#pragma once

#include "definition/schemaHandles.h"

namespace schema::rows {

enum TableFlag { TableModified = 1, TableArchived = 2, TableMemory = 4, TableSingleton = 8 };

// An item of a choice list; items of a built-in list name only the identity they are bound by.
struct ItemRow {
    const char* name;
    const char* caption;
    const char* abbreviation;
    const char* identifier;
    int identity;
    framework::ModelOfChoiceItem** handle;
};

// A choice list with its items (firstItem, itemCount in items); a built-in list is the model's own.
struct ChoiceRow {
    const char* name;
    bool byDeclaration;
    bool memory;
    int identifierLength;
    const char* caption;
    bool builtIn;
    int firstItem;
    int itemCount;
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
};

extern const char* const stamp;
extern const int version;
extern const char* const fingerprint;
extern const ItemRow items[];
extern const int itemCount;
extern const ChoiceRow choices[];
extern const int choiceCount;
extern const ClassificationRow classifications[];
extern const int classificationCount;
extern const TableRow tables[];
extern const int tableCount;
// Every name of the schema and the names other parts of the program look for by identity.
extern const char* const names[];
extern const int nameCount;
extern const char* const namesIgnoringCase[];
extern const int nameIgnoringCaseCount;

}  // namespace schema::rows
