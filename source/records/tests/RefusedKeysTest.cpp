// Every unique key of the schema, refused as each server names it, is read back to that key and
// told in words: the row that would hold it and each field by its caption, never the names of the
// schema or of the index.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OdbcServerFixture.h"
#include "RecordClassesTestSupport.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/HearAboutUsAlter.h"
#include "records/Record.h"
#include "records/RefusedKey.h"
#include "schema/Framework.h"
#include "schema/Localize.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableUnique.h"

namespace {

std::string textOf(const com::Atom* atom) { return com::Atom::text(atom); }

// The caption a refusal gives a key's field: a code's key column is its code's.
std::string captionOf(const framework::ModelOfTableField& field)
{
    framework::ModelOfTable::Fields::Iterate fields(field.table());
    while (framework::ModelOfTableField* each = fields.next())
        if (each->codeKey() == &field)
            return framework::localize(each->title()).cString();
    return framework::localize(field.title()).cString();
}

TEST(RefusedKeys, EveryUniqueKeyIsReadBackAndToldByTheCaptionsOfItsFields)
{
    framework::Framework::Tables::Iterate tables(schemadefinitiontest::builtSchema());
    bool any = false;
    while (framework::ModelOfTable* table = tables.next()) {
        framework::ModelOfTable::Uniques::Iterate keys(table);
        while (framework::ModelOfTableUnique* key = keys.next()) {
            any = true;
            const std::string named = textOf(table->name()) + "." + textOf(key->name());
            SCOPED_TRACE(named);
            // As MariaDB, MySQL 8 (after the table and a dot) and PostgreSQL name its index, cut at
            // each server's length of names.
            for (const std::int32_t kind : {std::int32_t(odbc::MySql), std::int32_t(odbc::PostgreSql)}) {
                const com::String index =
                    odbc::shortenedName(com::String(textOf(table->name()).c_str()), "_",
                                        com::String(textOf(key->name()).c_str()), odbc::nameLimit(kind));
                std::vector<com::String> given{index};
                if (kind == odbc::MySql)
                    given.push_back(com::String::formatted("%s.%s", textOf(table->name()).c_str(), index.cString()));
                for (const com::String& constraint : given)
                    EXPECT_EQ(fabrication::uniqueOfRefusal(e::Duplicate(constraint), table, kind), key)
                        << constraint.cString();
            }
            const std::string words = fabrication::keyTakenWords(*key, [](const framework::ModelOfTableField& field) {
                                          return com::String::formatted("<%s>", textOf(field.name()).c_str());
                                      }).cString();
            const std::string holder =
                framework::localize(com::String::formatted("{a %s}", textOf(table->name()).c_str())).cString();
            ASSERT_FALSE(holder.empty());
            EXPECT_EQ(words.substr(1, holder.size() - 1), holder.substr(1)) << words;
            EXPECT_EQ(std::toupper(static_cast<unsigned char>(holder[0])), static_cast<unsigned char>(words[0]))
                << words;
            EXPECT_EQ(words.substr(words.size() - 15), " already exists") << words;
            framework::ModelOfTableUnique::Fields::Iterate fields(key);
            while (framework::ModelOfTableUniqueField* field = fields.next())
                EXPECT_NE(words.find(captionOf(*field->field()) + " <" + textOf(field->field()->name()) + ">"),
                          std::string::npos)
                    << words;
            // Captions in words, never a template of the schema nor the index's name.
            EXPECT_EQ(words.find_first_of("{}[]"), std::string::npos) << words;
            EXPECT_EQ(words.find(named), std::string::npos) << words;
        }
    }
    EXPECT_TRUE(any);
}

class RefusedKeysServer : public recordclassestest::SchemaServerTest {};

// Rows saved in one statement that the server's key refuses: a twin within the statement is named
// by its own value, and a row that met a stored one, which the refusal does not name, is told by
// the key's fields alone, never by another row's values.
TEST_P(RefusedKeysServer, RowsSavedTogetherAreRefusedInWords)
try {
    com::AutoreleaseScope scope;
    const std::string tag = std::to_string(newIdentity());
    const std::string stored = "Stored " + tag, twin = "Twin " + tag;
    {
        HearAboutUsAlter row;
        row.name.set(stored.c_str());
        row.specify.storage().set(0);
        odbc::Transaction transaction(database->alterCommand());
        row.save(transaction);
        transaction.commit();
    }
    struct Saved {
        std::vector<std::string> names;
        std::string said;
    };
    const std::vector<Saved> cases{
        {{twin, "Other " + tag, twin},
         "Name \"" + twin + "\" is already used: another How did you hear about us? holds \"" + twin + "\""},
        {{"New " + tag, stored},
         "An How did you hear about us? with the Name of one of those saved together already exists"},
    };
    for (const Saved& each : cases) {
        SCOPED_TRACE(each.names.back());
        std::vector<std::unique_ptr<HearAboutUsAlter>> rows;
        std::vector<fabrication::Record*> together;
        for (const std::string& name : each.names) {
            rows.push_back(std::make_unique<HearAboutUsAlter>());
            rows.back()->name.set(name.c_str());
            rows.back()->specify.storage().set(0);
            together.push_back(rows.back().get());
        }
        odbc::Transaction transaction(database->alterCommand());
        try {
            fabrication::Record::insertTogether(transaction, together);
            ADD_FAILURE() << "saved";
        } catch (fabrication::KeyTaken& taken) {
            EXPECT_EQ(std::string(taken.words().cString()), each.said);
            ASSERT_NE(taken.refused(), nullptr);
            EXPECT_NE(std::string(e::Trace::text(taken.refused()).cString()).find("insert"), std::string::npos);
        } catch (com::Exception& failure) {
            ADD_FAILURE() << failure.traceText().text();
        }
    }
    EXPECT_EQ(rows(clientSql("select count(*) from [HearAboutUs] where [name] like '%" + tag + "'")),
              (std::vector<std::vector<std::string>>{{"1"}}));
} catch (com::Exception& failure) {
    FAIL() << failure.traceText().text();
}

ODBC_ON_BOTH_SERVERS(RefusedKeysServer);

}  // namespace
