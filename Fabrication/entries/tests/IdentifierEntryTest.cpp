// The identifier entry on real servers: the number its field's numbering proposes for a new
// record, shown in a disabled field, turned off and on with setUsed, and a typed identifier when
// the numbering is off.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EntriesTestSupport.h"
#include "RecordTestSupport.h"
#include "SignedInSupport.h"
#include "creation/CreateDatabaseJob.h"
#include "creation/CreateDatabaseWorker.h"
#include "entries/TextEntries.h"
#include "odbc/odbcTransaction.h"
#include "records/IdentifierValue.h"
#include "schema/ModelOfTableIdentifier.h"
#include "toolkit/qvSect.h"

namespace {

using entriestest::text;
using Words = std::vector<std::string>;

struct Tables {
    schematest::CurrentFramework framework;
    framework::ModelOfTable* student = schematest::makeTable("Student", false);
    framework::ModelOfTableIdentifier* number = numberField(student);

    static framework::ModelOfTableIdentifier* numberField(framework::ModelOfTable* table)
    {
        auto* field = schematest::addField<framework::ModelOfTableIdentifier>(table, "number");
        field->setLength(10);
        field->setNullable(true);
        field->setAutomate(true);
        field->setTitle("Student Number");
        return field;
    }
};

struct Student : fabrication::Record {
    explicit Student(Tables& t) : Record(t.student), number(*this, t.number) {}
    fabrication::IdentifierValue number;
};

// A server test whose application is connected, with a headless toolkit for the fields.
class IdentifierEntryTest : public recordtest::ApplicationServerTest {
protected:
    void SetUp() override
    {
        platform::WindowSystem::install(std::make_unique<platform::HeadlessWindowSystem>(&loop));
        win::Display::installServices();
        theme = std::make_unique<testing_support::TestTheme>();
        ApplicationServerTest::SetUp();
        document = qv::Document::create();
        write = qv::Write::create();
        write->newPara(document, false);
    }
    void TearDown() override
    {
        write.clear();
        document.clear();
        ApplicationServerTest::TearDown();
        theme->end();
        platform::WindowSystem::install(nullptr);
    }
    void prepare() override
    {
        com::AutoreleaseScope scope;
        recordtest::createTable(*database->queryCommand(), isMariaDB(), "Student", "[number] varchar(10) null");
        std::unique_ptr<framework::CreateDatabaseWorker> worker =
            framework::CreateDatabaseWorker::create(database->alterCommand());
        framework::CreateDatabaseJob::createFrameworkIdentifierTable(*worker);
        run("insert into [FrameworkIdentifier] ([_ordinal], [name], [format], [previous], [isEnabled]) "
            "values (1, 'Student.number', 'S####', 0, 1)");
    }
    qv::Edit* make(fabrication::IdentifierEntry& entry)
    {
        entry.makeField(write);
        return dynamic_cast<qv::Edit*>(entry.field());
    }

    platform::MessageLoop loop;
    std::unique_ptr<testing_support::TestTheme> theme;
    com::Retained<qv::Document> document;
    com::Retained<qv::Write> write;
    Tables tables;
    entriestest::ReportingRoot root;
};

TEST_P(IdentifierEntryTest, ProposesTheNextNumberInADisabledField)
{
    Student student(tables);
    fabrication::IdentifierEntry entry(root, student.number);
    EXPECT_TRUE(entry.used());
    entry.prepare(true);
    EXPECT_EQ(text(student.number.string()), "S0001");
    EXPECT_EQ(text(entry.text()), "") << "no field made yet";
    qv::Edit* edit = make(entry);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(text(entry.text()), "S0001");
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(entry.lastEmpty());
    EXPECT_TRUE(entry.lastValid());
    entry.setEnabled(true);
    EXPECT_FALSE(edit->isEnabled()) << "automatic numbering keeps the field disabled";

    // Turned off: the value is the empty text, not null, and the field greys.
    entry.setUsed(false, true);
    EXPECT_FALSE(student.number.isNull());
    EXPECT_EQ(text(student.number.string()), "");
    EXPECT_EQ(text(entry.text()), "");
    EXPECT_FALSE(edit->isEnabled());
    entry.setUsed(true, true);
    EXPECT_EQ(text(student.number.string()), "S0001");
    EXPECT_EQ(text(entry.text()), "S0001");
    EXPECT_TRUE(student.number.isAutomaticText());
    EXPECT_TRUE(root.pairs.empty());

    // Stored and saved, the proposal is taken on the insert.
    ASSERT_TRUE(entry.validate(false));
    entry.store();
    {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(application.alterCommand());
        student.save(transaction);
        transaction.commit();
    }
    EXPECT_EQ(recordtest::firstColumn(database, "select [number] from [Student]"), "S0001");
}

TEST_P(IdentifierEntryTest, WithoutNumberingTheUserTypesTheIdentifier)
{
    run("update [FrameworkIdentifier] set [isEnabled] = 0");
    Student student(tables);
    fabrication::IdentifierEntry entry(root, student.number);
    entry.prepare(true);
    EXPECT_TRUE(student.number.isNull());
    qv::Edit* edit = make(entry);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isEnabled());

    for (char c : std::string("ab 12"))
        edit->character(c);
    EXPECT_EQ(text(entry.text()), "AB12") << "upper case, no blanks";
    EXPECT_EQ(root.pairs, Words{"text unchecked"});
    EXPECT_TRUE(entry.validate(true));
    EXPECT_EQ(root.pairs, (Words{"text unchecked", "text valid"}));
    entry.store();
    EXPECT_EQ(text(student.number.string()), "AB12");
    EXPECT_FALSE(student.number.isAutomaticText());

    // Emptied, the optional identifier validates and stores as null.
    for (int i = 0; i < 4; ++i)
        edit->backspace();
    EXPECT_EQ(root.pairs.back(), "empty valid");
    EXPECT_TRUE(entry.validate(false));
    EXPECT_TRUE(student.number.isNull());
    entry.store();
    EXPECT_TRUE(student.number.isNull());

    entry.setUsed(false, true);
    EXPECT_FALSE(edit->isEnabled());
    entry.setUsed(true, true);
    EXPECT_TRUE(edit->isEnabled()) << "numbering off: the user types again";
}

// An identifier read as stored in small letters, or with a blank, is shown and saved again so:
// upper case and no blanks are what typing gives, and the stored one names its row.
TEST_P(IdentifierEntryTest, AStoredIdentifierIsShownAsStored)
{
    run("update [FrameworkIdentifier] set [isEnabled] = 0");
    // Blanks around it, which a typed one loses, kept too while nobody changes it.
    for (const char* stored : {"s0001", "S 0002", "S0003 "}) {
        SCOPED_TRACE(stored);
        Student student(tables);
        student.number.set(com::String(stored));
        fabrication::IdentifierEntry entry(root, student.number);
        entry.prepare(false);
        make(entry);
        EXPECT_EQ(text(entry.text()), stored);
        EXPECT_TRUE(entry.validate(false));
        entry.store();
        EXPECT_EQ(text(student.number.string()), stored);
    }
}

ODBC_ON_BOTH_SERVERS(IdentifierEntryTest);

}  // namespace
