// Benchmark (not a test): 10,000 new records of a six-column table inserted in one transaction,
// then each updated in a second one, on MariaDB and on PostgreSQL. Each phase runs three times on
// a fresh table (the best time counts). The servers are those tools/test-servers starts:
//   tools/test-servers start /tmp/bench-servers     (export the two lines it prints)
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTO_TESTS=OFF -DVANTO_BENCH=ON
//         -DCMAKE_CXX_FLAGS=-Wno-error=restrict   (GCC 12 at -O3 warns falsely in filePath.cpp)
//   cmake --build build/bench -j4 --target record_bench
//   build/bench/bench/record_bench
//   tools/test-servers stop /tmp/bench-servers
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BenchServers.h"
#include "TestValueKinds.h"
#include "core/comCritical.h"
#include "core/comException.h"
#include "formats/xmlItem.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "platform/System.h"
#include "records/Record.h"
#include "schema/Framework.h"
#include "schema/FrameworkSourceXml.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfTable.h"
#include "system/comProcess.h"

namespace {

constexpr int RecordCount = 10000;
constexpr int Rounds = 3;

using bench::Clock;
using bench::seconds;
using bench::Server;

// The table model: six columns of three kinds.
struct Model {
    Model()
    {
        xml::Item* document = xml::Item::createDocument();
        framework.adopt(new framework::Framework(
            framework::FrameworkSourceXml::forDocumentElement(document->addElement("application"))));
        framework->becomeCurrent();
        table = new framework::ModelOfTable(nullptr);
        table->setName(com::Atom::intern("Learner"));
        table->setModified(false);
        table->addSystemFields();
        framework->addTable(table);
        table->release();
        const char* names[] = {"given", "family", "email", "age", "score", "born"};
        const framework::FrameworkType* types[] = {&framework::frameworkType::string, &framework::frameworkType::string,
                                                   &framework::frameworkType::string, &framework::frameworkType::number,
                                                   &framework::frameworkType::number, &framework::frameworkType::date};
        for (int i = 0; i < 6; ++i) {
            auto* field = new framework::ModelOfTableStorage(nullptr, types[i]);
            field->setName(com::Atom::intern(names[i]));
            table->addField(field);
            field->release();
            fields[i] = field;
        }
    }
    com::Retained<framework::Framework> framework;
    framework::ModelOfTable* table;
    framework::ModelOfTableField* fields[6];
};

struct Learner : fabrication::Record {
    explicit Learner(Model& model)
        : Record(model.table), given(*this, model.fields[0]), family(*this, model.fields[1]),
          email(*this, model.fields[2]), age(*this, model.fields[3]), score(*this, model.fields[4]),
          born(*this, model.fields[5])
    {}
    recordtest::TextValue given, family, email;
    recordtest::IntegerValue age, score;
    recordtest::DateValue born;
};

const Server servers[] = {
    {"MariaDB", "VANTO_TEST_MARIADB_SOCKET", bench::mariaDB,
     "create table [Learner] ([_identity] integer not null auto_increment primary key, [_ordinal] integer not null, "
     "[given] varchar(100), [family] varchar(100), [email] varchar(100), [age] integer, [score] integer, [born] "
     "date)"},
    {"PostgreSQL", "VANTO_TEST_PGSQL_SOCKET_DIR", bench::postgreSQL,
     "create table [Learner] ([_identity] integer not null default nextval('\"Learner___identities\"') primary "
     "key, [_ordinal] integer not null, [given] varchar(100), [family] varchar(100), [email] varchar(100), [age] "
     "integer, [score] integer, [born] date)"},
};

void runServer(Model& model, const Server& server, const std::string& address)
{
    com::Critical critical;
    const std::string name = "vanto_record_bench";
    bool postgres = server.connection == bench::postgreSQL;
    {
        com::AutoreleaseScope scope;
        com::Retained<odbc::Database> admin(
            odbc::Database::open(&critical, server.connection(address, "").c_str(), "bench"));
        admin->queryCommand()->execute(("drop database if exists " + name).c_str());
        admin->queryCommand()->execute(("create database " + name).c_str());
    }
    double bestInsert = 1e9, bestUpdate = 1e9;
    {
        com::AutoreleaseScope scope;
        com::Retained<odbc::Database> database(
            odbc::Database::open(&critical, server.connection(address, name).c_str(), "bench"));
        for (int round = 0; round < Rounds; ++round) {
            com::AutoreleaseScope inner;
            odbc::Command* setup = database->queryCommand();
            setup->execute("drop table if exists [Learner]");
            if (postgres) {
                setup->execute("drop sequence if exists [Learner___identities]");
                setup->execute("create sequence [Learner___identities]");
            }
            setup->execute(server.createTable);

            std::vector<std::unique_ptr<Learner>> learners;
            for (int i = 0; i < RecordCount; ++i) {
                auto learner = std::make_unique<Learner>(model);
                learner->given.storage.set(("Given" + std::to_string(i)).c_str());
                learner->family.storage.set("Family");
                learner->email.storage.set(("learner" + std::to_string(i) + "@example.com").c_str());
                learner->age.storage.set(20 + i % 40);
                learner->score.storage.set(i);
                learner->born.storage.setYear(1990 + i % 20);
                learner->born.storage.setMonth(1 + i % 12);
                learner->born.storage.setDay(1 + i % 28);
                learners.push_back(std::move(learner));
            }
            Clock::time_point start = Clock::now();
            {
                odbc::Transaction transaction(database->alterCommand());
                for (auto& learner : learners)
                    learner->save(transaction);
                transaction.commit();
            }
            double inserted = seconds(start);
            for (auto& learner : learners)
                learner->score.storage.set(learner->score.storage.value() + 1);
            start = Clock::now();
            {
                odbc::Transaction transaction(database->alterCommand());
                for (auto& learner : learners)
                    learner->save(transaction);
                transaction.commit();
            }
            double updated = seconds(start);
            bestInsert = inserted < bestInsert ? inserted : bestInsert;
            bestUpdate = updated < bestUpdate ? updated : bestUpdate;
        }
        std::printf("%-10s %d records, best of %d: insert %.3f s, update %.3f s\n", server.name, RecordCount, Rounds,
                    bestInsert, bestUpdate);
    }
    {
        com::AutoreleaseScope scope;
        com::Retained<odbc::Database> admin(
            odbc::Database::open(&critical, server.connection(address, "").c_str(), "bench"));
        admin->queryCommand()->execute(("drop database " + name + (postgres ? " with (force)" : "")).c_str());
    }
}

}  // namespace

int main()
{
    com::Process process;
    com::AutoreleaseRoot root;
    Model model;
    return bench::onEachServer(
        servers, [&](const Server& server, const std::string& address) { runServer(model, server, address); });
}
