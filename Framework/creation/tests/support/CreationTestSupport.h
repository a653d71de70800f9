// Helpers of the schema writer's tests: a schema of the builder's own, a worker that only writes
// its statements down, and the creation steps run over a whole schema.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "builder/FrameworkBuilder.h"
#include "core/comCritical.h"
#include "creation/CreateDatabaseWorker.h"
#include "formula/FieldCompiler.h"
#include "odbc/odbcCommand.h"
#include "schema/Framework.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfTable.h"
#include "system/comProcess.h"

namespace creationtest {

inline com::Atom* atom(const char* text) { return com::Atom::intern(text); }

// The process object of the test's thread, made before the autorelease scopes of the fixtures so
// that they stand inside its pools; progress needs it.
struct ProcessOfTheTest {
    com::Process process;
};

// An empty schema of the test's own, with the function library, gone with the fixture.
class SchemaFixture {
public:
    SchemaFixture()
    {
        framework::installBuiltIns();
        framework = framework::Framework::buildEmpty();
    }
    ~SchemaFixture()
    {
        framework.clear();
        framework::Framework::setBuiltIns(nullptr);
    }

    com::AutoreleaseScope schemaScope;
    com::Retained<framework::Framework> framework;
    framework::FrameworkBuilder build;
};

// The creation steps over every choice list and table of the schema, in the job's order; with
// `whole`, new tables are made whole as the job makes them.
inline void createSchema(framework::CreateDatabaseWorker& worker, framework::Framework* schema, bool items = true,
                         bool whole = false)
{
    framework::Framework::Choices::Iterate choices(schema);
    while (framework::ModelOfChoice* choice = choices.next())
        worker.createChoiceTable(choice, whole);
    framework::CreateTable tables(worker);
    framework::Framework::Tables::Iterate each(schema);
    while (framework::ModelOfTable* table = each.next())
        if (!table->isMemory())
            tables.createTable(table, whole);
    worker.endNewTables();
    framework::ForeignKeys keys(worker);
    framework::Framework::Tables::Iterate again(schema);
    while (framework::ModelOfTable* table = again.next())
        if (!table->isMemory())
            keys.createKeys(table);
    if (!items)
        return;
    framework::Framework::Choices::Iterate lists(schema);
    while (framework::ModelOfChoice* choice = lists.next())
        worker.addChoiceItems(choice);
}

// A worker of a product without a connection: it runs nothing and keeps its statements.
template <class Worker>
struct Dry {
    Dry() : command(new odbc::Command(&critical)), worker(command) { worker.setStatementLog(&log); }
    ~Dry() { command->release(); }
    com::Critical critical;
    odbc::Command* command;
    Worker worker;
    std::vector<std::string> log;
};

// The statements as one text, a line each.
inline std::string lines(const std::vector<std::string>& log)
{
    std::string text;
    for (const std::string& statement : log)
        text += statement + "\n";
    return text;
}

}  // namespace creationtest
