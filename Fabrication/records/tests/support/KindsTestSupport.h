// The schema the value kinds' tests share, its record classes and the same tables on a real
// server.
//
// Person is archivable (with creation and change times); an Office has a required head, a
// Person; an Agent has a required person, a nullable contact (both Persons, so the second join of
// the table needs an alias of its own) and a nullable office, inside which the office's required
// head is joined too; a Sample has a column of every scalar kind and a boolean without a column.
// The <Table>Refer classes are written by hand, as the record classes will generate them.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>

#include "RecordTestSupport.h"
#include "records/ChoiceValues.h"
#include "records/FixedPointValues.h"
#include "records/LongValues.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"
#include "records/TimeValue.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableString.h"

namespace kindstest {

using schematest::addField;
using schematest::makeTable;

// The length reaches the database through columnsOf, which writes it into the column type: length
// 20 becomes varchar(20).
inline framework::ModelOfTableString* stringField(framework::ModelOfTable* table, const char* name, int length,
                                                  bool nullable)
{
    auto* field = addField<framework::ModelOfTableString>(table, name, &framework::frameworkType::string);
    field->setLength(length);
    field->setNullable(nullable);
    return field;
}

// The referred table has to be made before the field that points to it, which is why Schema
// declares person, then office, then agent. The nullable flag also decides whether columnsOf
// writes "null" or "not null" for the column.
inline framework::ModelOfTableRefer* referField(framework::ModelOfTable* table, const char* name,
                                                framework::ModelOfTable* referred, bool nullable)
{
    auto* field = addField<framework::ModelOfTableRefer>(table, name, framework::ModelOfTableRefer::Refer);
    field->setTable(referred);
    field->setNullable(nullable);
    return field;
}

// Relies on the form of addField that takes no type argument, so it suits field classes that need
// nothing beyond a name. String and reference fields have helpers of their own because they also
// need a length or a referred table.
template <class Field>
Field* nullableField(framework::ModelOfTable* table, const char* name)
{
    auto* field = addField<Field>(table, name);
    field->setNullable(true);
    return field;
}

// A choice list of the current framework, its items numbered from 1 in the order given:
// (name, title, abbreviation, identifier).
inline framework::ModelOfChoice* makeChoice(const char* name, std::initializer_list<std::array<const char*, 4>> items)
{
    // The adopted reference lasts only until the function returns. The plain pointer handed back
    // therefore depends on the framework holding the choice after addChoice.
    com::Retained<framework::ModelOfChoice> choice;
    choice.adopt(new framework::ModelOfChoice(nullptr));
    choice->setName(com::Atom::intern(name));
    choice->setSortByOccurrence(true);
    // Identifiers are one character long, so the items passed in need one-letter identifiers, such
    // as "A" and "C" in the Status list.
    choice->setIdentifierLength(1);
    int identity = 0;
    for (const auto& [itemName, title, abbreviation, identifier] : items) {
        com::Retained<framework::ModelOfChoiceItem> item;
        item.adopt(new framework::ModelOfChoiceItem(nullptr));
        item->setName(com::Atom::intern(itemName));
        item->setTitle(title);
        item->setAbbreviation(abbreviation);
        item->setIdentifier(identifier);
        // Counted up before use, so the first item gets 1 and zero is never given out: in Status,
        // active is 1 and closed is 2. Reordering the items in a call renumbers them.
        item->setIdentity(++identity);
        choice->addItem(item);
    }
    choice->setDefaultTitle();
    // The choice goes to whichever framework is current, so one must be installed before this is
    // called; in Schema the framework member sees to that.
    framework::Framework::singleton()->addChoice(choice);
    return choice;
}

// Binds the field in one of two ways: to the given choice, or through a member function of the
// field that binds it itself. When a preset is given the choice argument is ignored, and Schema
// passes nullptr for it. The result is always nullable, so an Export row can be made with only
// some of its choices filled.
inline framework::ModelOfTableChoice* choiceField(framework::ModelOfTable* table, const char* name,
                                                  framework::ModelOfChoice* choice,
                                                  void (framework::ModelOfTableChoice::*preset)() = nullptr)
{
    auto* field = addField<framework::ModelOfTableChoice>(table, name);
    if (preset)
        (field->*preset)();
    else
        field->setChoice(choice);
    field->setNullable(true);
    return field;
}

// Builds the model in its member initializers, which run in declaration order whatever the
// constructor says. The order of the members is therefore the order of construction: framework,
// built-in lists, then each table before the fields in it and before the tables that refer to it.
// Moving a member up can make it use a pointer not yet set.
struct Schema {
    Schema()
    {
        // The constructor body runs after all the member initializers, so these field pointers are
        // already set. Settings that only one field needs are made here and not in the shared
        // helpers.
        contact->setNullDisplay("No contact");
        shown->setDisplay("Shown", "Hidden", "Unknown");
        // A memory field is skipped by columnsOf, so the Sample table on a server has no "kept"
        // column although the record class has a value for it.
        kept->setMemory(true);
    }

    // Must stay the first member: the next initializer calls through it, and makeChoice reaches it
    // as the singleton. Being first, it is also destroyed last. The flag below it exists only to
    // run addBuiltInChoices at this point; the comma expression drops the call and yields true.
    schematest::CurrentFramework framework;
    // The state, system and release lists, as loading a schema makes them.
    bool builtInChoices = (framework->addBuiltInChoices(), true);
    // The second argument asks for the creation and change times, the third for the archive time.
    // PersonOf and SampleOf have values for all three, so their tables are made with both set.
    framework::ModelOfTable* person = makeTable("Person", true, true);
    framework::ModelOfTableString* personName = stringField(person, "name", 20, true);
    framework::ModelOfTableString* personCode = stringField(person, "code", 10, true);

    framework::ModelOfTable* office = makeTable("Office", false);
    framework::ModelOfTableString* officeName = stringField(office, "name", 20, true);
    // Not nullable, so an Office row on a server needs a head, and a Person row has to be there
    // first to supply its identity.
    framework::ModelOfTableRefer* head = referField(office, "head", person, false);

    framework::ModelOfTable* agent = makeTable("Agent", false);
    // This field and contact refer to the same table and differ in name and nullability, so a
    // value must be built with the right one of the two models.
    framework::ModelOfTableRefer* agentPerson = referField(agent, "person", person, false);
    framework::ModelOfTableRefer* contact = referField(agent, "contact", person, true);
    framework::ModelOfTableRefer* agentOffice = referField(agent, "office", office, true);

    framework::ModelOfTable* sample = makeTable("Sample", true, true);
    framework::ModelOfTableString* text = stringField(sample, "text", 10, true);
    framework::ModelOfTableString* word = stringField(sample, "word", 10, false);
    framework::ModelOfTableBoolean* flag = nullableField<framework::ModelOfTableBoolean>(sample, "flag");
    framework::ModelOfTableBoolean* shown = nullableField<framework::ModelOfTableBoolean>(sample, "shown");
    framework::ModelOfTableBoolean* kept = nullableField<framework::ModelOfTableBoolean>(sample, "kept");
    framework::ModelOfTableNumber* count = nullableField<framework::ModelOfTableNumber>(sample, "count");
    framework::ModelOfTableDate* born = nullableField<framework::ModelOfTableDate>(sample, "born");
    framework::ModelOfTableMoney* fee = nullableField<framework::ModelOfTableMoney>(sample, "fee");
    framework::ModelOfTablePercent* rate = nullableField<framework::ModelOfTablePercent>(sample, "rate");
    framework::ModelOfTableEFTSL* load = nullableField<framework::ModelOfTableEFTSL>(sample, "load");
    framework::ModelOfTableTime* seen = nullableField<framework::ModelOfTableTime>(sample, "seen");

    // Made before the Export table because statusField takes the finished choice. It is the only
    // choice of this table with items listed here; the other four choice fields are bound by
    // presets.
    framework::ModelOfChoice* status =
        makeChoice("Status", {{{"active", "Active", "Act", "A"}}, {{"closed", "Closed", "Cl", "C"}}});
    framework::ModelOfTable* exported = makeTable("Export", false);
    framework::ModelOfTableChoice* statusField = choiceField(exported, "status", status);
    framework::ModelOfTableChoice* state =
        choiceField(exported, "state", nullptr, &framework::ModelOfTableChoice::bindState);
    framework::ModelOfTableChoice* avetmissState =
        choiceField(exported, "avetmissState", nullptr, &framework::ModelOfTableChoice::bindAvetmissState);
    framework::ModelOfTableChoice* system =
        choiceField(exported, "system", nullptr, &framework::ModelOfTableChoice::bindAvetmissSystem);
    framework::ModelOfTableChoice* release =
        choiceField(exported, "release", nullptr, &framework::ModelOfTableChoice::bindAvetmissRelease);
    framework::ModelOfTableMemo* notes = nullableField<framework::ModelOfTableMemo>(exported, "notes");
    framework::ModelOfTableBinary* document = nullableField<framework::ModelOfTableBinary>(exported, "document");
};

// The caller supplies the reference's model, so one class serves Agent's person, Agent's contact
// and Office's head. The name value uses the same field model in each; what tells them apart is
// the reference it is built in, passed as this.
struct PersonRefer : fabrication::ReferValue {
    PersonRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* model, Schema& schema)
        : ReferValue(container, model), name(this, schema.personName)
    {}
    fabrication::StringValue name;
};

// Passes itself on as the container of head, which nests one reference in another: an Agent
// reaches the head's name through office, then head, then name. With its own person and contact,
// an Agent thus refers to Person in three places.
struct OfficeRefer : fabrication::ReferValue {
    OfficeRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* model, Schema& schema)
        : ReferValue(container, model), name(this, schema.officeName), head(*this, schema.head, schema)
    {}
    fabrication::StringValue name;
    PersonRefer head;
};

// The base is a parameter so that one list of values can serve a single record or a query over
// many rows. The base is constructed first, with the table's model, and only then can the values
// take *this as their container. The created, modified and archived values take the table and not
// a field.
template <class Base>
struct PersonOf : Base {
    explicit PersonOf(Schema& schema)
        : Base(schema.person), name(*this, schema.personName), code(*this, schema.personCode),
          created(*this, schema.person), modified(*this, schema.person), archived(*this, schema.person)
    {}
    fabrication::StringValue name;
    fabrication::StringValue code;
    fabrication::CreatedValue created;
    fabrication::ModifiedValue modified;
    fabrication::ArchivedValue archived;
};
using Person = PersonOf<fabrication::Record>;

// The schema is handed on to the reference members because they look up the models of their own
// inner values in it.
template <class Base>
struct AgentOf : Base {
    explicit AgentOf(Schema& schema)
        : Base(schema.agent), person(*this, schema.agentPerson, schema), contact(*this, schema.contact, schema),
          office(*this, schema.agentOffice, schema)
    {}
    PersonRefer person;
    PersonRefer contact;
    OfficeRefer office;
};
using Agent = AgentOf<fabrication::Record>;
using Agents = AgentOf<fabrication::Query>;

// Each value class matches the kind of its field model, so a new column needs four changes: the
// field in Schema, the member here, its initializer and, if it is not stored as an integer, a
// branch in columnsOf.
template <class Base>
struct SampleOf : Base {
    explicit SampleOf(Schema& schema)
        : Base(schema.sample), text(*this, schema.text), word(*this, schema.word), flag(*this, schema.flag),
          shown(*this, schema.shown), kept(*this, schema.kept), count(*this, schema.count), born(*this, schema.born),
          fee(*this, schema.fee), rate(*this, schema.rate), load(*this, schema.load), seen(*this, schema.seen),
          created(*this, schema.sample), modified(*this, schema.sample), archived(*this, schema.sample)
    {}
    fabrication::StringValue text;
    fabrication::StringValue word;
    fabrication::BooleanValue flag;
    fabrication::BooleanValue shown;
    fabrication::BooleanValue kept;
    fabrication::NumberValue count;
    fabrication::DateValue born;
    fabrication::MoneyValue fee;
    fabrication::PercentValue rate;
    fabrication::EFTSLValue load;
    fabrication::TimeValue seen;
    fabrication::CreatedValue created;
    fabrication::ModifiedValue modified;
    fabrication::ArchivedValue archived;
};
using Sample = SampleOf<fabrication::Record>;
using Samples = SampleOf<fabrication::Query>;

// The status value uses the general choice class, while the four preset fields each have a value
// class of their own. These pair with the bind function given in Schema, so a field's preset and
// its value class should change together.
template <class Base>
struct ExportOf : Base {
    explicit ExportOf(Schema& schema)
        : Base(schema.exported), status(*this, schema.statusField), state(*this, schema.state),
          avetmissState(*this, schema.avetmissState), system(*this, schema.system), release(*this, schema.release),
          notes(*this, schema.notes), document(*this, schema.document)
    {}
    fabrication::ChoiceValue status;
    fabrication::StateValue state;
    fabrication::AvetmissStateValue avetmissState;
    fabrication::AvetmissSystemValue system;
    fabrication::AvetmissReleaseValue release;
    fabrication::MemoValue notes;
    fabrication::BinaryValue document;
};
using Export = ExportOf<fabrication::Record>;
using Exports = ExportOf<fabrication::Query>;

// The columns of a table model in bracketed SQL: the fields with a column, by kind (integers for
// references, choices, booleans, numbers, money, percent and EFTSL; timestamps for times; long
// text and binary objects of the product; classification codes as texts of their code length),
// and the archive time where the table has one.
inline std::string columnsOf(framework::ModelOfTable* table, bool mariaDB)
{
    // For Person on PostgreSQL the result is "[name] varchar(20) null, [code] varchar(10) null,
    // [_archived] timestamp null".
    std::string columns;
    framework::ModelOfTable::Fields::Iterate walk(table);
    while (framework::ModelOfTableField* field = walk.next()) {
        framework::ModelOfTableSpecial* special = nullptr;
        // Special fields are left out because recordtest::createTable writes the identity, the
        // ordinal and the creation and change times itself, and the archive time is added at the
        // end.
        if (field->asSpecial(special) || field->memory())
            continue;
        framework::ModelOfTableString* string = nullptr;
        framework::ModelOfTableDate* date = nullptr;
        framework::ModelOfTableTime* time = nullptr;
        framework::ModelOfTableMemo* memo = nullptr;
        framework::ModelOfTableBinary* binary = nullptr;
        framework::ModelOfTableClassification* classification = nullptr;
        // Integer is the fallback, so a field kind without a branch below becomes an integer
        // column with no error. Each pointer above is read only in the branch whose test has just
        // set it.
        std::string type = "integer";
        // The type names differ by server because PostgreSQL has no datetime, longtext or
        // longblob, while MariaDB has no bytea and limits its plain text type to 64 KB.
        if (field->asString(string))
            type = "varchar(" + std::to_string(string->length()) + ")";
        else if (field->asDate(date))
            type = "date";
        else if (field->asTime(time))
            type = mariaDB ? "datetime" : "timestamp";
        else if (field->asMemo(memo))
            type = mariaDB ? "longtext" : "text";
        else if (field->asBinary(binary))
            type = mariaDB ? "longblob" : "bytea";
        else if (field->asClassification(classification))
            type = "varchar(" + std::to_string(classification->classification()->codeLength()) + ")";
        if (!columns.empty())
            columns += ", ";
        columns += std::string("[") + com::Atom::text(field->name()) + "] " + type +
            (field->nullable() ? " null" : " not null");
    }
    // The text starts with a comma, so an archivable table needs at least one ordinary column
    // before it.
    if (table->archivedField())
        columns += mariaDB ? ", [_archived] datetime null" : ", [_archived] timestamp null";
    return columns;
}

// The mariaDB flag must match the server behind the command, since it selects both the column
// types and the way identities are issued. No foreign keys are written, only plain integers such
// as "[person] integer not null" for Agent, so the tables can be created in any order.
inline void createTable(odbc::Command& command, bool mariaDB, framework::ModelOfTable* table)
{
    // The namespace is spelled out because this function hides the other of the same name. The
    // column text is a temporary that lives until the call ends, long enough for the callee to
    // copy it into its statement.
    recordtest::createTable(command, mariaDB, com::Atom::text(table->name()), columnsOf(table, mariaDB).c_str(),
                            table->createdField() != nullptr);
}

// Keeps null apart from empty, so a test can tell a null column from one holding "". The function
// of the same name in recordtest turns both into an empty text.
inline std::string text(const com::String& string)
{
    return string.isNull() ? std::string("(null)") : string.cString();
}

}  // namespace kindstest
