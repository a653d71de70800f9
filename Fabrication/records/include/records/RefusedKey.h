// A save or a delete the server refused by a key, told in the words of the schema, never in the
// driver's: the statement, its columns and the server's text stay in the refusal's detail.
//
// A save refused by a unique key of its table is a KeyTaken, which the record layer throws in place
// of the driver's e::Duplicate wherever a row is written (an insert alone or with others, an
// update, one value's update): the refusal names the key as database creation named its index (the
// table, "_" and the key's name, kept within the server's length of names), which is read back to
// the key of the schema, and the record gives the values it holds in the key's fields. Its words
// name the fields by their captions and the row that holds them: a key of one text field as a code
// found taken before the save is told ("Identifier \"s0001\" is already used: another Student holds
// \"S0001\"", as the server's key compared them), any other by its fields ("An Enrolment with
// Student \"S0001\", Course \"BSB40120\" and Enrolment Date 01/03/2019 already exists"). A page
// shows a key of one text at that text's entry and any other on its "Duplicate" page, with the
// fields that change it; an import lists them with what it says of its
// own (its option that merges). A referred row is named by the text field of its keys (a
// student's identifier, a course's code, else a text of a key of several: a folder's name), read on
// a connection of its own after the refusal (a PostgreSQL transaction refused takes no statement),
// or by its number where it has none or cannot be read.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/comString.h"
#include "odbc/odbcException.h"

namespace odbc {
class Command;
}

namespace framework {
class ModelOfTable;
class ModelOfTableField;
class ModelOfTableUnique;
}  // namespace framework

namespace fabrication {

class Record;
class Value;

class KeyTaken : public e::Duplicate {
public:
    // The values are the refused record's of the key's fields, in the key's order; the refusal is
    // the driver's lines, null for one found before the save.
    KeyTaken(const framework::ModelOfTableUnique* key, std::vector<const Value*> values, const com::String& words,
             e::Trace* refused, const com::String& constraint);
    KeyTaken(const KeyTaken& other);
    ~KeyTaken() override;
    // Null for a code found taken before the save.
    const framework::ModelOfTableUnique* key() const { return _key; }
    // The refused record's values: read them only while that record lives (the page's own).
    const std::vector<const Value*>& values() const { return _values; }
    const com::String& words() const { return _words; }
    // Whether the key is one text field alone (a code, a student's number), told as a text another
    // row holds.
    bool isTextTaken() const;
    // The refusal as the driver gave it, for a page's error detail; null when nothing was sent.
    e::Trace* refused() const { return _refused.get(); }
    void describe(com::Retained<e::Trace>& list) const override;

private:
    const framework::ModelOfTableUnique* _key;
    std::vector<const Value*> _values;
    com::String _words;
    com::Retained<e::Trace> _refused;
};

// The unique key of the table that the refusal names, on a server of the kind (odbc's dbms kinds),
// null for none of the table's. MySQL 8 writes the key after its table and a dot; both forms are
// read, and a name the server folded compares all the same.
framework::ModelOfTableUnique* uniqueOfRefusal(const e::Duplicate& refused, const framework::ModelOfTable* table,
                                               std::int32_t dbmsKind);

// The words of a taken key, each field given by the words of its value ("\"S0001\"", "01/03/2019";
// "none" for no value): "An Enrolment with Student \"S0001\", Course \"BSB40120\" and Enrolment Date
// 01/03/2019 already exists". A code's key column is named as its code.
com::String keyTakenWords(const framework::ModelOfTableUnique& key,
                          const std::function<com::String(const framework::ModelOfTableField&)>& valueWords);

// The words of a text taken by another row, as the key compared them: "Identifier \"s0001\" is
// already used: another Student holds \"S0001\"".
com::String textTakenWords(const Value& value, const com::String& held);

// The words of a value as a refusal names it: a text in quotes, a reference by the row it refers
// to (see above), another value as it shows itself, and "none" for no value.
com::String refusedValueWords(const Value& value);

// Throws the KeyTaken of the record's refused save when the refusal names one of the record's
// table's unique keys; returns otherwise, for the caller to pass the refusal on as it came.
void throwKeyTaken(const Record& record, const e::Duplicate& refused, std::int32_t dbmsKind);

// Throws the KeyTaken of rows of the table saved together, one of which the server refused without
// saying which, in the words of the key's fields alone: "A Module Enrolment with the Enrolment,
// Module and Start Date of one of those saved together already exists".
void throwKeyTakenAmong(const framework::ModelOfTable& table, const e::Duplicate& refused, std::int32_t dbmsKind);

// The text another row holds in the value's column where the server finds it equal to the value,
// read on the command (outside the refused transaction); empty when no other row does.
com::String heldByAnotherRow(odbc::Command& command, const Value& value);

// The reference whose foreign key the server named (a refused delete's holder: database creation
// names a table's key on its column "Table__column", kept within the server's length of names);
// null for a name of no reference of the current schema.
framework::ModelOfTableField* referenceOfKey(const com::String& constraint, std::int32_t dbmsKind);

}  // namespace fabrication
