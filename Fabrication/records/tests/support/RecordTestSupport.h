// Helpers of the records' tests: a schema of a few tables, record classes over them with the test
// value kinds, and the same tables made by hand on a real server.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "SchemaTestSupport.h"
#include "TestValueKinds.h"
#include "core/comCritical.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcException.h"
#include "records/Numbering.h"
#include "records/Query.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/SqlSelect.h"
#include "records/SuperValue.h"
#include "records/Value.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"

namespace recordtest {

inline std::string text(const com::String& string) { return string.isNull() ? std::string() : string.cString(); }

// The schema of the tests: a plain table, one with timestamps and the singleton flag, and one
// with a memory field and an immutable one.
struct Schema {
    schematest::CurrentFramework framework;
    framework::ModelOfTable* person = schematest::makeTable("Person", false);
    framework::ModelOfTableField* name = field(person, "name", framework::frameworkType::string);
    framework::ModelOfTableNumber* age = schematest::addField<framework::ModelOfTableNumber>(person, "age");
    framework::ModelOfTableNumber* friendOf = schematest::addField<framework::ModelOfTableNumber>(person, "friendOf");

    framework::ModelOfTable* setting = schematest::makeTable("Setting", true, false, true);
    framework::ModelOfTableField* value = field(setting, "value", framework::frameworkType::string);

    framework::ModelOfTable* enrolment = schematest::makeTable("Enrolment", false);
    framework::ModelOfTableField* code = field(enrolment, "code", framework::frameworkType::string, true);
    framework::ModelOfTableField* note = field(enrolment, "note", framework::frameworkType::string, false, true);
    framework::ModelOfTableField* fee = field(enrolment, "fee", framework::frameworkType::number);

    framework::ModelOfTable* student = schematest::makeTable("Student", false);
    framework::ModelOfTableRefer* personField = referTo(student, "person", person);
    framework::ModelOfTableField* school = field(student, "school", framework::frameworkType::string);

    framework::ModelOfTableField* memo = field(person, "memo", framework::frameworkType::memo);
    framework::ModelOfTable* pet = schematest::makeTable("Pet", false);
    framework::ModelOfTableField* petName = field(pet, "name", framework::frameworkType::string);

    framework::ModelOfTable* passport = schematest::makeTable("Passport", false);
    framework::ModelOfTableRefer* holder = referTo(passport, "holder", person);
    framework::ModelOfTableField* number = field(passport, "number", framework::frameworkType::string);

    static framework::ModelOfTableRefer* referTo(framework::ModelOfTable* table, const char* name,
                                                 framework::ModelOfTable* referred)
    {
        auto* made =
            schematest::addField<framework::ModelOfTableRefer>(table, name, framework::ModelOfTableRefer::Refer);
        made->setTable(referred);
        return made;
    }
    static framework::ModelOfTableField* field(framework::ModelOfTable* table, const char* name,
                                               framework::FrameworkType const& type, bool immutable = false,
                                               bool memory = false)
    {
        auto* made = schematest::addField<framework::ModelOfTableStorage>(table, name, &type);
        made->setImmutable(immutable);
        made->setMemory(memory);
        return made;
    }
};

struct Person : fabrication::Record {
    explicit Person(Schema& schema, fabrication::SuperValue* owner = nullptr)
        : Record(schema.person, owner), name(*this, schema.name), age(*this, schema.age)
    {}
    TextValue name;
    IntegerValue age;
};

struct Setting : fabrication::Record {
    explicit Setting(Schema& schema) : Record(schema.setting), value(*this, schema.value) {}
    TextValue value;
};

struct Enrolment : fabrication::Record {
    explicit Enrolment(Schema& schema)
        : Record(schema.enrolment), code(*this, schema.code), note(*this, schema.note), fee(*this, schema.fee)
    {}
    TextValue code;
    TextValue note;
    IntegerValue fee;
};

// The rows of Person: name, age, the memo read after each row, and the name of a pet of the person
// (a left join that repeats a person with several pets).
struct PersonQuery : fabrication::Query {
    explicit PersonQuery(Schema& schema, bool withPets = false)
        : Query(schema.person), name(*this, schema.name), age(*this, schema.age), memo(*this, schema.memo)
    {
        if (withPets)
            pet.emplace(*this, schema.petName, "Pet", "owner", "_identity");
    }
    TextValue name;
    IntegerValue age;
    MemoValue memo;
    std::optional<JoinedValue> pet;
};

// A row that extends a Person row.
struct Student : fabrication::Record {
    explicit Student(Schema& schema)
        : Record(schema.student), person(*this, schema.personField, schema), school(*this, schema.school)
    {}
    fabrication::SuperValueOf<Person> person;
    TextValue school;
};

// A passport of a person: the reference to its holder brings in the holder's name.
struct Passport : fabrication::Record {
    explicit Passport(Schema& schema)
        : Record(schema.passport), holder(*this, schema.holder), holderName(holder, schema.name),
          number(*this, schema.number)
    {}
    fabrication::ReferValue holder;
    TextValue holderName;
    TextValue number;
};

// A query's select as text, written on a command that is not connected (no condition binds).
inline std::string selectText(fabrication::Query& query, fabrication::Sort* sort = nullptr,
                              fabrication::Sort* extra = nullptr)
{
    com::Critical critical;
    com::Retained<odbc::Command> command;
    command.adopt(new odbc::Command(&critical));
    fabrication::SqlSelect select(true);
    std::uint16_t parameter = 0;
    query.writeSelectText(select, *command, parameter, sort, extra);
    return select.text().text();
}

// The expression of the assertion the call fails, or "(nothing thrown)".
template <class Call>
std::string assertionOf(Call call)
{
    try {
        call();
    } catch (e::Assertion& failure) {
        return failure.expression();
    }
    return "(nothing thrown)";
}

// The first column of the first row a query answers, as text: "NULL" for null, "(none)" without
// a row.
inline std::string firstColumn(odbc::Database* database, const char* sql)
{
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    command->execute(sql);
    std::string answer = "(none)";
    if (command->fetch()) {
        odbc::Char<100> value;
        command->getChar(1, value);
        answer = value.isNull() ? "NULL" : value.text();
    }
    command->reset();
    return answer;
}

// The test tables on a real server, made by hand as the schema writer will: an identity issued by
// the server (on PostgreSQL from the sequence "<table>___identities"), the row version, then the
// columns given (bracketed SQL).
inline void createTable(odbc::Command& command, bool mariaDB, const char* table, const char* columns,
                        bool timestamps = false, bool singleton = false)
{
    std::string sql;
    if (mariaDB) {
        sql = std::string("create table [") + table + "] ([_identity] integer not null auto_increment primary key";
    } else {
        command.execute(com::String::formatted("create sequence [%s___identities]", table));
        sql = std::string("create table [") + table + "] ([_identity] integer not null default nextval('\"" + table +
            "___identities\"') primary key";
    }
    sql += ", [_ordinal] integer not null";
    if (timestamps)
        sql += mariaDB ? ", [_created] datetime null, [_modified] datetime null"
                       : ", [_created] timestamp null, [_modified] timestamp null";
    if (singleton)
        sql += ", [_singleton] integer not null";
    sql += std::string(", ") + columns + ")";
    command.execute(sql.c_str());
}

}  // namespace recordtest
