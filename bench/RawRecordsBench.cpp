// Benchmark (not a test), on MariaDB and on PostgreSQL: 10,000 enrolments, each with one funding,
// written through one RawEnrolment reset for every row, in one transaction, beside a bare ODBC
// loop that runs the same two inserts written by hand with the same columns and asks for each
// enrolment's identity the same way. Each runs five times, each first every other round; the
// least processor time of each counts. The schema is the application's, defined in memory over
// the shipped catalogue, and the database is made by the creation job; the referred rows are not
// made, so the foreign keys are not checked on the connection of either. The servers are those
// tools/test-servers starts (export the two lines it prints); tools/bench does all of it.
#include <cstdio>
#include <ctime>
#include <string>

#include "BenchSchema.h"
#include "BenchServers.h"
#include "core/comCritical.h"
#include "creation/CreateDatabaseJob.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/raw/RawEnrolment.h"
#include "system/comProcess.h"
#include "system/comProgress.h"

namespace {

constexpr int Rounds = 5;
constexpr int Rows = 10000;

using bench::Server;

double processorSince(std::clock_t start) { return double(std::clock() - start) / CLOCKS_PER_SEC; }

// The rows' texts; the references are identities of rows that do not exist.
std::string text(const char* what, int row) { return what + std::to_string(row); }

// The referred rows are not made: the transaction's session checks no foreign key.
bool onPostgreSQL = false;

void uncheckedForeignKeys(odbc::Command* command)
{
    command->execute(onPostgreSQL ? "set session_replication_role = replica" : "set foreign_key_checks = 0");
    command->reset();
}

double throughRawRecords(odbc::Database* database, int round)
{
    com::AutoreleaseScope scope;
    RawEnrolment enrolment;
    odbc::Transaction transaction(database->alterCommand());
    uncheckedForeignKeys(transaction.command());
    std::clock_t start = std::clock();
    for (int row = 0; row < Rows; ++row) {
        enrolment.reset();
        for (fabrication::ClassificationValue* code :
             {&enrolment.attendance, &enrolment.defaultConcessionType, &enrolment.eligibilityExemption,
              &enrolment.enrolmentCategory, &enrolment.studyReason, &enrolment.trainingPlanDeveloped,
              &enrolment.trainingType})
            code->set("@");
        for (fabrication::ReferValue* refer : {&enrolment.brand, &enrolment.course, &enrolment.defaultDeliveryLocation,
                                               &enrolment.defaultDeliveryMethod, &enrolment.reportTo})
            refer->setIdentity(1 + row % 50);
        // One enrolment of a student in a course a day.
        enrolment.student.setIdentity(1 + round * Rows + row);
        enrolment.ecafId.set(text("E", row).c_str());
        enrolment.uuid.set(text("U", round * Rows + row).c_str());
        enrolment.employerIsPlacement.storage().set(0);
        enrolment.vetFeeHelp.storage().set(0);
        enrolment.vetInSchools.storage().set(0);
        enrolment.tuitionFee.storage().set(150000);
        enrolment.status.storage().set(1);
        enrolment.enrolmentDate.storage().setYear(2021);
        enrolment.enrolmentDate.storage().setMonth(3);
        enrolment.enrolmentDate.storage().setDay(1 + row % 28);
        RawEnrolment::Funding* funding = nullptr;
        enrolment.funding.addNew(funding);
        funding->apprenticeshipContract.set(text("C", row).c_str());
        funding->type.setIdentity(1 + row % 5);
        enrolment.save(transaction);
    }
    transaction.commit();
    return processorSince(start);
}

const char* const enrolmentInsert =
    "insert into [Enrolment] ([_ordinal], [_created], [_modified], [attendance], [brand], [course], "
    "[defaultConcessionType], [defaultDeliveryLocation], [defaultDeliveryMethod], [ecafId], [eligibilityExemption], "
    "[employerIsPlacement], [enrolmentCategory], [enrolmentDate], [reportTo], [status], [student], [studyReason], "
    "[trainingPlanDeveloped], [trainingType], [tuitionFee], [uuid], [vetFeeHelp], [vetInSchools]) values (1, "
    "CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
const char* const fundingInsert =
    "insert into [Funding] ([_ordinal], [_created], [_modified], [apprenticeshipContract], [enrolment], [type]) "
    "values (1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, ?, ?, ?)";

constexpr std::int16_t Input = 1;  // SQL_PARAM_INPUT

double bareLoop(odbc::Database* database, int round)
{
    com::AutoreleaseScope scope;
    odbc::Command* command = database->alterCommand();
    odbc::CharN code(10), ecafId(20), uuid(40), contract(20);
    odbc::Integer refer, student, no, fee, status, identity, type;
    odbc::Date date;
    const com::String enrolmentSql(enrolmentInsert), fundingSql(fundingInsert), table("Enrolment");
    odbc::Transaction transaction(command);
    uncheckedForeignKeys(command);
    std::clock_t start = std::clock();
    for (int row = 0; row < Rows; ++row) {
        code.set("@");
        refer.set(1 + row % 50);
        student.set(1 + round * Rows + row);
        ecafId.set(text("E", row).c_str());
        uuid.set(text("V", round * Rows + row).c_str());
        no.set(0);
        fee.set(150000);
        status.set(1);
        date.setYear(2021);
        date.setMonth(3);
        date.setDay(1 + row % 28);
        std::uint16_t parameter = 0;
        command->bindCharParameter(++parameter, Input, code);
        command->bindIntegerParameter(++parameter, Input, refer);
        command->bindIntegerParameter(++parameter, Input, refer);
        command->bindCharParameter(++parameter, Input, code);
        command->bindIntegerParameter(++parameter, Input, refer);
        command->bindIntegerParameter(++parameter, Input, refer);
        command->bindCharParameter(++parameter, Input, ecafId);
        command->bindCharParameter(++parameter, Input, code);
        command->bindIntegerParameter(++parameter, Input, no);
        command->bindCharParameter(++parameter, Input, code);
        command->bindDateParameter(++parameter, Input, date);
        command->bindIntegerParameter(++parameter, Input, refer);
        command->bindIntegerParameter(++parameter, Input, status);
        command->bindIntegerParameter(++parameter, Input, student);
        command->bindCharParameter(++parameter, Input, code);
        command->bindCharParameter(++parameter, Input, code);
        command->bindCharParameter(++parameter, Input, code);
        command->bindIntegerParameter(++parameter, Input, fee);
        command->bindCharParameter(++parameter, Input, uuid);
        command->bindIntegerParameter(++parameter, Input, no);
        command->bindIntegerParameter(++parameter, Input, no);
        command->execute(enrolmentSql);
        command->reset();
        command->lastIdentity(table, identity);
        contract.set(text("C", row).c_str());
        type.set(1 + row % 5);
        parameter = 0;
        command->bindCharParameter(++parameter, Input, contract);
        command->bindIntegerParameter(++parameter, Input, identity);
        command->bindIntegerParameter(++parameter, Input, type);
        command->execute(fundingSql);
        command->reset();
    }
    transaction.commit();
    return processorSince(start);
}

// The rows of the table, by the server's count.
int rowsOf(odbc::Database* database, const char* table)
{
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    command->execute(com::String::formatted("select count(*) from [%s]", table));
    odbc::Integer count;
    command->bindInteger(1, count);
    command->fetch();
    command->reset();
    return count.value();
}

void runServer(framework::Framework* schema, const Server& server, const std::string& address)
{
    com::Critical critical;
    const std::string name = "vanto_raw_bench";
    bench::createDatabase(server, address, name);
    {
        com::AutoreleaseScope scope;
        com::Retained<odbc::Database> database(
            odbc::Database::open(&critical, server.connection(address, name).c_str(), "bench"));
        framework::CreateDatabaseJob(schema, nullptr)
            .run(database->alterCommand(), com::ProgressBlackHole::progress(), com::String());
        onPostgreSQL = bench::isPostgreSQL(server);
        int round = 0, oursRows = 0, peerRows = 0;
        auto counted = [&](int& rows, auto write) {
            int before = rowsOf(database, "Funding");
            double seconds = write(database.get(), round++);
            rows = rowsOf(database, "Funding") - before;
            return seconds;
        };
        double bestOurs = 0, bestPeer = 0;
        bench::bestOfAlternating(
            Rounds, [&] { return counted(oursRows, throughRawRecords); }, [&] { return counted(peerRows, bareLoop); },
            bestOurs, bestPeer);
        bench::reportPair(server.name, "enrolments with a funding each through one reset RawEnrolment", oursRows, Rows,
                          peerRows, Rounds, "hand-written inserts", bestOurs, bestPeer, "raw");
    }
    bench::dropDatabase(server, address, name);
}

}  // namespace

int main()
{
    com::Process process;
    com::AutoreleaseRoot root;
    com::Retained<cat::Schema> catalogue;
    com::Retained<framework::Framework> schema = bench::defineSchema(catalogue, [](auto define) { define(); });
    return bench::onEachServer(bench::bothServers, [&](const Server& server, const std::string& address) {
        runServer(schema, server, address);
    });
}
