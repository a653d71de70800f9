// The record classes on real MariaDB and PostgreSQL servers over the whole schema: each row goes
// in and comes back as it was, with its parts and addresses, and a stale save is refused.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OdbcServerFixture.h"
#include "RecordClassesTestSupport.h"
#include "definition/schemaHandles.h"
#include "io/comMemoryStream.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/AgentAlter.h"
#include "recordclasses/alter/DeliveryLocationAlter.h"
#include "recordclasses/alter/LocadexAlter.h"
#include "recordclasses/alter/TrainingPlanAlter.h"
#include "records/Record.h"

namespace {

using namespace recordclassestest;

void address(fabrication::AddressValue& value, const std::string& street, const char* postcode, const char* suburb)
{
    value.street1.set(street.c_str());
    value.street2.set("Level 2");
    value.country.setAustralia();
    value.postcode.set(postcode);
    value.state.setItemNumber(2);
    value.suburb.set(suburb);
}

std::vector<std::string> lines(fabrication::AddressValue& value)
{
    return {text(value.street1.displayText()),  text(value.street2.displayText()), text(value.country.displayText()),
            text(value.postcode.displayText()), std::to_string(value.state.key()), text(value.suburb.displayText())};
}

class RecordServer : public SchemaServerTest {
protected:
    void save(fabrication::Record& record)
    {
        odbc::Transaction transaction(database->alterCommand());
        record.save(transaction);
        transaction.commit();
    }
};

TEST_P(RecordServer, AnAgentKeepsItsThreeAddressesAndAStaleSaveIsRefused)
{
    com::AutoreleaseScope scope;
    AgentAlter agent;
    std::string name = "Agent " + std::to_string(newIdentity());
    agent.name.set(name.c_str());
    agent.commission.set("10% of tuition");
    agent.email.set("agent@example.com");
    address(agent.address, "1 Main Street", "3000", "MELBOURNE");
    address(agent.mailingAddress, "PO Box 12", "2000", "SYDNEY");
    address(agent.overseasAddress, "5 Queen Street", "4000", "BRISBANE");
    save(agent);
    ASSERT_FALSE(agent.isNew());

    AgentAlter read;
    read.loadUsing(database->queryCommand(), agent.identity());
    EXPECT_EQ(name, text(read.name.displayText()));
    EXPECT_EQ("10% of tuition", text(read.commission.displayText()));
    EXPECT_EQ("agent@example.com", text(read.email.displayText()));
    EXPECT_EQ(lines(agent.address), lines(read.address));
    EXPECT_EQ(lines(agent.mailingAddress), lines(read.mailingAddress));
    EXPECT_EQ(lines(agent.overseasAddress), lines(read.overseasAddress));
    EXPECT_NE(lines(read.address), lines(read.mailingAddress));
    EXPECT_TRUE(read.group.isNull());
    EXPECT_TRUE(read.archived.isNull());

    // Two readers of one row: the second to save has changed what it never saw.
    AgentAlter other;
    other.loadUsing(database->queryCommand(), agent.identity());
    read.phone.set("03 9999 0000");
    save(read);
    other.phone.set("02 8888 0000");
    odbc::Transaction transaction(database->alterCommand());
    EXPECT_THROW(other.save(transaction), e::RecordHasChanged);
}

TEST_P(RecordServer, ADeliveryLocationSavesAndReadsItsEmployerPart)
{
    int employer = newIdentity();
    std::string employerName = "Employer " + std::to_string(employer);
    insert("Employer", employer, {{"name", "'" + employerName + "'"}});
    flush();

    com::AutoreleaseScope scope;
    DeliveryLocationAlter location;
    std::string identifier = "L" + std::to_string(employer);
    location.identifier.set(identifier.c_str());
    location.name.set("Head office");
    address(location.address, "1 Main Street", "3000", "MELBOURNE");
    location.isEmployer.setPresent(true);
    location.isEmployer.employer.storeIdentity(employer);
    save(location);

    DeliveryLocationAlter read;
    read.loadUsing(database->queryCommand(), location.identity());
    EXPECT_EQ(identifier, text(read.identifier.displayText()));
    EXPECT_EQ("Head office", text(read.name.displayText()));
    EXPECT_EQ(lines(location.address), lines(read.address));
    EXPECT_TRUE(read.isEmployer.isPresent());
    EXPECT_EQ(employer, read.isEmployer.employer.identity());
    EXPECT_EQ(employerName, text(read.isEmployer.employer.name.displayText()));

    // Without the part: its row goes, and reads back absent.
    read.isEmployer.setPresent(false);
    save(read);
    DeliveryLocationAlter again;
    again.loadUsing(database->queryCommand(), location.identity());
    EXPECT_FALSE(again.isEmployer.isPresent());
    EXPECT_TRUE(again.isEmployer.employer.isNull());
}

TEST_P(RecordServer, TheListingIsOneRowThatKeepsItsDataAndTime)
{
    com::AutoreleaseScope scope;
    LocadexAlter listing;
    // A NUL among the bytes: binary data, not text.
    std::string bytes("postcodes\0and suburbs ", 22);
    bytes += std::to_string(newIdentity());
    com::MemoryStream* data = com::MemoryStream::create(int32_t(bytes.size()));
    std::int32_t written = 0;
    data->write(bytes.data(), int32_t(bytes.size()), written);
    // The one row, inserted the first time and updated after.
    listing.selectSingleton(database->queryCommand());
    listing.data.set(data);
    listing.updated.storage().setNow();
    save(listing);

    LocadexAlter read;
    ASSERT_TRUE(read.selectSingleton(database->queryCommand()));
    EXPECT_EQ(listing.identity(), read.identity());
    ASSERT_TRUE(read.data.stream());
    com::MemoryStream* back = read.data.stream()->toMemoryStream(nullptr);
    EXPECT_EQ(bytes, std::string(back->bytes(), back->size()));
    EXPECT_EQ(listing.updated.storage().year(), read.updated.storage().year());
    EXPECT_EQ(listing.updated.storage().minute(), read.updated.storage().minute());
}

ODBC_ON_BOTH_SERVERS(RecordServer);

// A memory table's record holds no values and never reaches a database.
TEST(RecordClasses, ATrainingPlanHasNoValuesOfItsOwn)
{
    ASSERT_TRUE(schemadefinitiontest::builtSchema());
    TrainingPlanAlter plan;
    EXPECT_TRUE(schema::table::TrainingPlan->isMemory());
    EXPECT_EQ(nullptr, plan.ValueContainer::Values::first());
}

}  // namespace
