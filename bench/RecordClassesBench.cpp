// Benchmark (not a test), on MariaDB and on PostgreSQL: 100,000 rows of InvoiceDue read through a
// query whose one value is an InvoiceRefer, which brings nine tables into the select (the
// invoice, its event, the event's enrolment with its course, report-to body, student and the
// student's person, trainer and the trainer's person), beside a bare ODBC loop that runs a
// nine-table join written by hand and binds the same columns itself. Each runs seven times, each
// first every other round; the least processor time of each counts. The schema is the
// application's, defined in memory over the shipped catalogue; the tables are made by hand with
// the columns the join reads. The servers are those tools/test-servers starts (export the two
// lines it prints); tools/bench does all of it.
#include <cstdio>
#include <ctime>
#include <string>

#include "BenchServers.h"
#include "builder/FrameworkBuilder.h"
#include "core/comCritical.h"
#include "definition/schemaDefinition.h"
#include "definition/schemaHandles.h"
#include "formula/FieldCompiler.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "recordclasses/References.h"
#include "records/Query.h"
#include "reference/catSchema.h"
#include "schema/Framework.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTableRefer.h"
#include "system/comProcess.h"

namespace {

// Each side of the comparison is timed this many times. The same number goes to bestOfAlternating
// and to reportPair, so the report states the rounds that were run.
constexpr int Rounds = 7;
// This must equal the length of the last series in rows, which fills InvoiceDue. The inner joins
// neither drop nor repeat a row, because each reference there hits exactly one identity, so both
// loops should count this number.
constexpr int Rows = 100000;

using bench::Server;

// The base is built before the member, so invoice is handed a Query that already has its table.
// InvoiceRefer is the only value declared here; throughQuery adds nothing to the select itself.
struct Dues : fabrication::Query {
    Dues() : Query(schema::table::InvoiceDue), invoice(*this, schema::column::InvoiceDue_invoice) {}
    InvoiceRefer invoice;
};

// The tables with the columns the join reads; {id} stands for each product's identity column.
const char* const tables[] = {
    "create table [Person] ([_identity] {id}, [_ordinal] integer not null, [givenName] varchar(40), "
    "[middleNames] varchar(40), [surname] varchar(40))",
    "create table [Student] ([_identity] {id}, [_ordinal] integer not null, [identifier] varchar(10), "
    "[person] integer not null)",
    "create table [Trainer] ([_identity] {id}, [_ordinal] integer not null, [person] integer not null)",
    "create table [ReportTo] ([_identity] {id}, [_ordinal] integer not null, [state] integer not null)",
    "create table [Course] ([_identity] {id}, [_ordinal] integer not null, [identifier] varchar(16), "
    "[name] varchar(110), [vetFeeHelp] integer)",
    "create table [Enrolment] ([_identity] {id}, [_ordinal] integer not null, [course] integer not null, "
    "[enrolmentDate] date, [reportTo] integer not null, [student] integer not null, [trainer] integer)",
    "create table [Event] ([_identity] {id}, [_ordinal] integer not null, [date] date, [enrolment] integer not null, "
    "[type] integer not null)",
    "create table [Invoice] ([_identity] {id}, [_ordinal] integer not null, [event] integer not null)",
    "create table [InvoiceDue] ([_identity] {id}, [_ordinal] integer not null, [invoice] integer not null)",
};

// The rows: {n} is the series of the product (seq / i) and {to} its end; 1,000 invoices each of
// its own event and enrolment, 50 courses, 5 report-to bodies, 20 trainers.
const char* const rows[] = {
    "insert into [Person] ([_identity], [_ordinal], [givenName], [middleNames], [surname]) select {n}, 1, "
    "{concat('Given', {n})}, '', {concat('Surname', {n})} from {series 1020}",
    "insert into [Student] ([_identity], [_ordinal], [identifier], [person]) select {n}, 1, {concat('S', {n})}, {n} "
    "from {series 1000}",
    "insert into [Trainer] ([_identity], [_ordinal], [person]) select {n}, 1, 1000 + {n} from {series 20}",
    "insert into [ReportTo] ([_identity], [_ordinal], [state]) select {n}, 1, {n} from {series 5}",
    "insert into [Course] ([_identity], [_ordinal], [identifier], [name], [vetFeeHelp]) select {n}, 1, "
    "{concat('BSB', {n})}, {concat('Certificate of course ', {n})}, 0 from {series 50}",
    "insert into [Enrolment] ([_identity], [_ordinal], [course], [enrolmentDate], [reportTo], [student], [trainer]) "
    "select {n}, 1, 1 + {n} % 50, date '2021-03-04', 1 + {n} % 5, {n}, 1 + {n} % 20 from {series 1000}",
    "insert into [Event] ([_identity], [_ordinal], [date], [enrolment], [type]) select {n}, 1, date '2021-03-05', {n}, "
    "3 from {series 1000}",
    "insert into [Invoice] ([_identity], [_ordinal], [event]) select {n}, 1, {n} from {series 1000}",
    "insert into [InvoiceDue] ([_identity], [_ordinal], [invoice]) select {n}, 1, 1 + {n} % 1000 from "
    "{series 100000}",
};

// The statement in the product's words.
std::string inProduct(std::string sql, bool postgres)
{
    // It edits sql in place and resumes the search behind the text just put in, so a replacement
    // that contained its own marker could not loop for ever.
    auto replace = [&](const std::string& from, const std::string& to) {
        for (size_t at = sql.find(from); at != std::string::npos; at = sql.find(from, at + to.size()))
            sql.replace(at, from.size(), to);
    };
    // The identity is a plain key without a generator, because the inserts in rows give each
    // identity themselves. The references are computed from the same series and depend on those
    // exact numbers.
    replace("{id}", "integer not null primary key");
    // This has to run before {n} is replaced, since the end of a concat marker is found by the {n}
    // inside it. The search starts again from the front each time; the marker just handled is
    // gone, so the loop ends.
    for (size_t at = sql.find("{concat("); at != std::string::npos; at = sql.find("{concat(")) {
        // A concat marker must hold one literal followed by exactly this text. The positions below
        // are computed from it without a check for a marker written otherwise.
        size_t comma = sql.find(", {n})}", at);
        // The 8 is the length of "{concat(", and the literal keeps its quotes.
        std::string literal = sql.substr(at + 8, comma - at - 8);
        // The 7 is the length of ", {n})}", so the whole marker goes. {concat('S', {n})} becomes
        // 'S' || i on PostgreSQL and concat('S', seq) on MariaDB.
        sql.replace(at, comma + 7 - at, postgres ? literal + " || i" : "concat(" + literal + ", seq)");
    }
    // {series 50} becomes generate_series(1, 50) i on PostgreSQL, where the alias also names the
    // column, and seq_1_to_50 on MariaDB, a table of its Sequence engine whose column is seq. Both
    // count from 1 and include the end.
    for (size_t at = sql.find("{series "); at != std::string::npos; at = sql.find("{series ")) {
        size_t end = sql.find('}', at);
        std::string to = sql.substr(at + 8, end - at - 8);
        sql.replace(at, end + 1 - at, postgres ? "generate_series(1, " + to + ") i" : "seq_1_to_" + to);
    }
    // The names i and seq must match the column that the series replacement provides. This comes
    // last because it would otherwise destroy the ending that the concat step looks for.
    replace("{n}", postgres ? "i" : "seq");
    return sql;
}

// The join written by hand: inner where the reference may not be null, left for the trainer.
const char* const handJoin =
    "select [InvoiceDue].[_identity], [InvoiceDue].[_ordinal], [InvoiceDue].[invoice], [Event].[_identity], "
    "[Event].[date], [Enrolment].[_identity], [Course].[_identity], [Course].[identifier], [Course].[name], "
    "[Course].[vetFeeHelp], [Enrolment].[enrolmentDate], [ReportTo].[_identity], [ReportTo].[state], "
    "[Student].[_identity], [Student].[identifier], [Person].[_identity], [Person].[givenName], "
    "[Person].[middleNames], [Person].[surname], [Trainer].[_identity], [Person1].[_identity], "
    "[Person1].[givenName], [Person1].[middleNames], [Person1].[surname], [Event].[type] from [InvoiceDue] "
    "inner join [Invoice] on [Invoice].[_identity] = [InvoiceDue].[invoice] "
    "inner join [Event] on [Event].[_identity] = [Invoice].[event] "
    "inner join [Enrolment] on [Enrolment].[_identity] = [Event].[enrolment] "
    "inner join [Course] on [Course].[_identity] = [Enrolment].[course] "
    "inner join [ReportTo] on [ReportTo].[_identity] = [Enrolment].[reportTo] "
    "inner join [Student] on [Student].[_identity] = [Enrolment].[student] "
    "inner join [Person] on [Person].[_identity] = [Student].[person] "
    "left join [Trainer] on [Trainer].[_identity] = [Enrolment].[trainer] "
    "left join [Person] [Person1] on [Person1].[_identity] = [Trainer].[person]";

// std::clock counts the processor time of this process, so the work of the database server and the
// time spent waiting for it stay out of the figure.
double processorSince(std::clock_t start) { return double(std::clock() - start) / CLOCKS_PER_SEC; }

// The query object is built before the clock starts, and the time is taken before the locals are
// destroyed, so neither counts. The scope is declared first and therefore ends last, after dues
// has gone.
double throughQuery(odbc::Database* database, int& count)
{
    com::AutoreleaseScope scope;
    Dues dues;
    odbc::Command* command = database->queryCommand();
    std::clock_t start = std::clock();
    // Putting the select on the command falls inside the timed stretch, as execute and the binds
    // do in bareLoop.
    dues.selectOn(command);
    count = 0;
    while (dues.fetch())
        ++count;
    return processorSince(start);
}

// It is the counterpart of throughQuery: same connection, same way of getting the command, and the
// clock covers execute, binding, fetching and reset.
double bareLoop(odbc::Database* database, int& count)
{
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    // The variables stand outside the fetch loop because the columns are bound once and each fetch
    // uses the same ones.
    odbc::Integer identity, ordinal, invoice, event, enrolment, course, vetFeeHelp, reportTo, state, student, person,
        trainer, trainerPerson, type;
    // The lengths repeat the varchar lengths in tables, for example 110 for the course name; a
    // column made longer there needs its buffer made longer here.
    odbc::CharN courseIdentifier(16), courseName(110), studentIdentifier(10), given(40), middle(40), surname(40),
        trainerGiven(40), trainerMiddle(40), trainerSurname(40);
    odbc::Date date, enrolmentDate;
    std::clock_t start = std::clock();
    command->execute(handJoin);
    // ODBC numbers columns from 1, so the counter starts at 0 and is raised before each use. The
    // binds must follow the select list of handJoin in order, 25 in all; a column added in one
    // place must be added at the same position in the other.
    std::uint16_t column = 0;
    command->bindInteger(++column, identity);
    command->bindInteger(++column, ordinal);
    command->bindInteger(++column, invoice);
    command->bindInteger(++column, event);
    command->bindDate(++column, date);
    command->bindInteger(++column, enrolment);
    command->bindInteger(++column, course);
    command->bindChar(++column, courseIdentifier);
    command->bindChar(++column, courseName);
    command->bindInteger(++column, vetFeeHelp);
    command->bindDate(++column, enrolmentDate);
    command->bindInteger(++column, reportTo);
    command->bindInteger(++column, state);
    command->bindInteger(++column, student);
    command->bindChar(++column, studentIdentifier);
    command->bindInteger(++column, person);
    command->bindChar(++column, given);
    command->bindChar(++column, middle);
    command->bindChar(++column, surname);
    // This column and the next four come from the left joins and would be null for an enrolment
    // without a trainer. The rows made here give every enrolment one, numbered 1 to 20.
    command->bindInteger(++column, trainer);
    command->bindInteger(++column, trainerPerson);
    command->bindChar(++column, trainerGiven);
    command->bindChar(++column, trainerMiddle);
    command->bindChar(++column, trainerSurname);
    // The event's type closes the select list, away from the event's other columns, so it is bound
    // last.
    command->bindInteger(++column, type);
    count = 0;
    while (command->fetch())
        ++count;
    // The command is reset while the bound variables still exist, and within the measured time.
    command->reset();
    return processorSince(start);
}

// It builds a fresh database, fills it, times both ways of reading over one connection, and drops
// the database again.
void runServer(const Server& server, const std::string& address)
{
    // The critical section is declared outside the block because the database opened below is
    // given its address and must not outlive it.
    com::Critical critical;
    const std::string name = "vanto_classes_bench";
    bool postgres = bench::isPostgreSQL(server);
    bench::createDatabase(server, address, name);
    {
        // The block ends before dropDatabase so that the connection is released first; PostgreSQL
        // refuses to drop a database that still has sessions.
        com::AutoreleaseScope scope;
        com::Retained<odbc::Database> database(
            odbc::Database::open(&critical, server.connection(address, name).c_str(), "bench"));
        odbc::Command* setup = database->queryCommand();
        for (const char* sql : tables)
            setup->execute(inProduct(sql, postgres).c_str());
        // Persons 1 to 1000 belong to the students and 1001 to 1020 to the trainers, which is why
        // the trainers' insert adds 1000. An InvoiceDue with n = 1000 refers to invoice 1, since 1
        // + 1000 % 1000 is 1.
        for (const char* sql : rows)
            setup->execute(inProduct(sql, postgres).c_str());
        double bestQuery = 0, bestBare = 0;
        // The lambdas write these by reference on each run, so the report gets the counts of the
        // last round of each side.
        int queryRows = 0, bareRows = 0;
        bench::bestOfAlternating(
            Rounds, [&] { return throughQuery(database, queryRows); }, [&] { return bareLoop(database, bareRows); },
            bestQuery, bestBare);
        bench::reportPair(server.name, "rows holding an invoice reference", queryRows, Rows, bareRows, Rounds,
                          "hand-written join", bestQuery, bestBare, "invoice");
    }
    bench::dropDatabase(server, address, name);
}

}  // namespace

// The schema is shared by both servers, so it is completed here once, before a Dues is
// constructed.
int main()
{
    com::Process process;
    com::AutoreleaseRoot root;
    com::Retained<cat::Schema> catalogue = cat::Schema::create(com::String(VANTO_CATALOGUE));
    framework::ModelOfClassification::setCatalogue(catalogue);
    framework::installBuiltIns();
    // It is declared outside the block because the builder ends with the block, while the
    // framework has to last through the runs.
    com::Retained<framework::Framework> schema;
    {
        com::AutoreleaseScope scope;
        framework::FrameworkBuilder builder;
        schema = builder.framework();
        framework::ModelOfClassification::bindCatalogue();
        // The local variable schema does not hide the namespace: a name before :: is looked up
        // among namespaces and types only. The tables and columns have to be defined before
        // completeNames is called on the framework.
        schema::define(builder);
        schema->completeNames();
    }
    return bench::onEachServer(bench::bothServers, runServer);
}
