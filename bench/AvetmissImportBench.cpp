// Benchmark (not a test), on MariaDB and on PostgreSQL: the whole AVETMISS import of a Victorian
// release 7.0 data set into an empty database, from the thread's start to its end. The set is this
// program's own: 20,000 clients with their postal details, 25,000 program enrolments (5,000
// clients enrolled in a second program, each program enrolment with its own commencement date) of
// 50 programs of 8 subjects, and 200,000 training activities, one a subject of the program, over
// 10 delivery locations; written into the folder given and read once by the layout script before
// the runs. A run that records an error (a warning is none: it is printed), or whose rows are not
// all there, is a failure. Prints the
// seconds of each server, the statements the run sends, both of them for the set's lines (the
// statements a line, the seconds per 100,000 lines) and the peak resident memory.
//
//   avetmiss_import_bench FOLDER
//
// VANTO_BENCH_ONLY=MariaDB (or PostgreSQL) runs on that server alone; VANTO_BENCH_DIVISOR=N (or
// VANTO_IMPORT_BENCH_SHARE=N) makes every set of 1/N of the size, for a look in a debug build and
// for the test build's run of each mode to its end; VANTO_IMPORT_BENCH_KINDS=1 also
// prints the statements sent by kind (the statement's first word and its first table), most first,
// and =2 the text of the first of each kind beside it.
//
//   avetmiss_import_bench --modules FOLDER [COUNT]
//
// The import of an NCVER 7.0 set of 50,000 subjects (or COUNT) (one organisation, one location, nothing else)
// into an empty database, each server's twice in turns: with the record layer's code check, which
// asks the code's key for another row holding the code before each module goes in, and without it
// (the schema's code fields not compared as codes for that run; the key is written either way).
// Prints each server's seconds with the check and without it ("KEY OURS peer PEER").
//
//   avetmiss_import_bench --modules-marks FOLDER [COUNT]
//
// The same import with the commit marks the sign-in keeps, each module's commit writing its mark,
// and without them (the database keeping no marks for that run), the code check on in both.
//
//   avetmiss_import_bench --modules-alone FOLDER COUNT
//
// One import of a set of COUNT subjects, as the program imports (the code check and the commit
// marks on), on each server: its seconds ("KEY SECONDS"), so that a set four times the size can be
// held to four times the time, a module costing as much however many the run has made.
//
//   avetmiss_import_bench --again FOLDER
//
// The whole import's set at a twentieth of its size (1,000 clients, 1,250 program enrolments,
// 10,000 activities) into an empty database, then again into the database it made, without
// "Merge Enrolments": every enrolment is refused as one the database holds, and nothing is
// written. Prints the seconds of the second import.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Application/Application.h"
#include "Avetmiss/AvetmissCollection.h"
#include "AvetmissBenchParents.h"
#include "BenchMemory.h"
#include "BenchPrograms.h"
#include "Import/ImportAvetmissThread.h"
#include "Import/ImportOptions.h"
#include "ImportThreadSupport.h"
#include "definition/schemaHandles.h"
#include "io/filePath.h"
#include "odbc/odbcBuffer.h"
#include "platform/System.h"
#include "recordclasses/raw/RawBrand.h"
#include "reference/comLocadex.h"
#include "schema/ModelOfTableIdentifier.h"
#include "values/comCalendar.h"

namespace {

int share = 1;
int modulesCount = 50000;
int subjectsAlone() { return std::max(1, modulesCount / share); }
int clients() { return 20000 / share; }
int enrolments() { return 25000 / share; }
constexpr int Programs = 50;
constexpr int SubjectsEach = 8;
constexpr int Locations = 10;

// A USI of its own for each client, that the USI rules take: nine characters of the USI alphabet
// from the number, then their check character, as a college's set holds them.
com::String usiOf(int number)
{
    static const char Alphabet[] = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    constexpr int N = sizeof Alphabet - 1;
    char usi[11] = {};
    int sum = 0;
    for (int at = 8; at >= 0; --at, number /= N)
        usi[at] = Alphabet[number % N];
    for (int at = 0; at < 9; ++at) {
        const int p = int(std::strchr(Alphabet, usi[at]) - Alphabet) * (at % 2 == 0 ? 2 : 1);
        sum += p / N + p % N;
    }
    usi[9] = Alphabet[(N - sum % N) % N];
    return com::String(usi);
}

AvetmissCollection* generate()
{
    AvetmissCollection* collection =
        AvetmissCollection::create(avetmiss::AvetmissRelease(2), avetmiss::AvetmissSystem(2));
    collection->chooseOrganisationFile();
    collection->chooseCourseFile();
    AvetmissOrganisation* organisation = collection->addOrganisation();
    organisation->setIdentifier(com::String("90001"));
    organisation->nameText = com::String("Benchmark Training College");
    organisation->typeIdentifier = com::String("91");
    organisation->state.setValueUnchecked(2);
    std::vector<AvetmissLocation*> locations;
    for (int i = 0; i < Locations; ++i) {
        AvetmissLocation* location = collection->addLocation();
        location->setIdentifier(com::String::formatted("L%04d", i));
        location->nameText = com::String::formatted("Campus %d", i);
        location->postcode = com::String("3053");
        location->suburb = com::String("CARLTON");
        location->countryIdentifier = com::String("1101");
        location->state.setValueUnchecked(2);
        location->setOrganisation(organisation);
        locations.push_back(location);
    }
    std::vector<AvetmissCourse*> programs;
    std::vector<AvetmissModule*> subjects;
    for (int i = 0; i < Programs; ++i) {
        AvetmissCourse* program = collection->addCourse();
        program->setIdentifier(com::String::formatted("BSB4%04d", i));
        program->nameText = com::String::formatted("Certificate IV in Business %d", i);
        program->setNominalHours(600 + i);
        program->recognitionIdentifier = com::String("11");
        program->levelOfEducation = com::String("514");
        program->fieldOfEducation = com::String("0803");
        program->anzsco = com::String("511111");
        program->vetFlag = com::String("Y");
        programs.push_back(program);
        for (int s = 0; s < SubjectsEach; ++s) {
            AvetmissModule* subject = collection->addModule();
            subject->setIdentifier(com::String::formatted("BSBOPS%02d%d", i, s));
            subject->nameText = com::String::formatted("Coordinate business operations %d.%d", i, s);
            subject->fieldOfEducation = com::String("080301");
            subject->vetFlag = com::String("Y");
            subject->setNominalHours(20 + 10 * s);
            subjects.push_back(subject);
        }
    }
    std::vector<AvetmissStudent*> students;
    for (int i = 0; i < clients(); ++i) {
        AvetmissStudent* student = collection->addStudent();
        student->setIdentifier(com::String::formatted("S%08d", i));
        student->nameText = com::String::formatted("Surname%d, Given", i);
        student->highestSchoolLevel = com::String("12");
        student->yearHighestSchoolLevel = com::String("2010");
        student->gender = com::String(i % 2 ? "F" : "M");
        student->dateOfBirth = avetmissBenchDate(1 + i % 28, 1 + i % 12, 1960 + i % 40);
        student->postcode = com::String("3053");
        student->suburb = com::String("CARLTON");
        student->indigenousStatus = com::String("4");
        student->language = com::String("1201");
        student->employmentStatus = com::String("01");
        student->countryIdentifier = com::String("1101");
        student->disabilityFlag = com::String("N");
        student->priorEducationFlag = com::String("N");
        student->atSchoolFlag = com::String("N");
        student->surveyContactStatus = com::String("A");
        student->streetNumber = com::String::formatted("%d", 1 + i % 300);
        student->streetName = com::String("High Street");
        student->uniqueStudentIdentifier = usiOf(i);
        student->state.setValueUnchecked(2);
        AvetmissPostal* postal = collection->addPostal();
        postal->setStudent(student);
        postal->title = com::String(i % 2 ? "Ms" : "Mr");
        postal->givenNames = com::String("Given");
        postal->surname = com::String::formatted("Surname%d", i);
        postal->streetNumber = com::String::formatted("%d", 1 + i % 300);
        postal->streetName = com::String("High Street");
        postal->suburb = com::String("CARLTON");
        postal->postcode = com::String("3053");
        postal->state.setValueUnchecked(2);
        postal->email = com::String::formatted("student%d@example.org", i);
        students.push_back(student);
    }
    const com::String outcomes[] = {com::String("20"), com::String("20"), com::String("30"), com::String("70")};
    for (int e = 0; e < enrolments(); ++e) {
        // A client's second program is the one after the first, begun half a year later.
        const int round = e / clients();
        AvetmissCourse* program = programs[size_t((e + round) % Programs)];
        const com::Clock commenced = avetmissBenchDate(1 + e % 28, 1 + 6 * round, 2024);
        for (int s = 0; s < SubjectsEach; ++s) {
            AvetmissActivity* activity = collection->addActivity();
            activity->setOrganisation(organisation);
            activity->setLocation(locations[size_t((e + s) % Locations)]);
            activity->setStudent(students[size_t(e % clients())]);
            activity->setModule(subjects[size_t(((e + round) % Programs) * SubjectsEach + s)]);
            activity->setCourse(program);
            activity->startDate = avetmissBenchDate(1 + e % 28, 2 + 6 * round, 2024);
            activity->endDate = avetmissBenchDate(1 + e % 28, 4 + 6 * round + s / 4, 2024);
            activity->deliveryMode = com::String("10");
            activity->outcomeNational = outcomes[(e + s) % 4];
            activity->fundingNational = com::String("11");
            activity->commencingCourse = com::String("3");
            activity->studyReason = com::String("01");
            activity->vetInSchools = com::String("N");
            activity->concessionType = com::String("Z");
            activity->commencementDate = commenced;
            activity->eligibilityExemption = com::String("N");
            activity->vetFeeHelp = com::String("N");
            activity->deliveryABN = com::String("51824753556");
            activity->setScheduledHours(20 + 10 * s);
        }
    }
    return collection;
}

// The set of subjects alone, each a module of its own code.
AvetmissCollection* generateModules()
{
    AvetmissCollection* collection =
        AvetmissCollection::create(avetmiss::AvetmissRelease(2), avetmiss::AvetmissSystem(9));
    collection->chooseOrganisationFile();
    AvetmissOrganisation* organisation = collection->addOrganisation();
    organisation->setIdentifier(com::String("90001"));
    organisation->nameText = com::String("Benchmark Training College");
    organisation->typeIdentifier = com::String("91");
    organisation->state.setValueUnchecked(2);
    AvetmissLocation* location = collection->addLocation();
    location->setIdentifier(com::String("L0001"));
    location->nameText = com::String("Campus");
    location->postcode = com::String("3053");
    location->suburb = com::String("CARLTON");
    location->countryIdentifier = com::String("1101");
    location->state.setValueUnchecked(2);
    location->setOrganisation(organisation);
    for (int i = 0; i < subjectsAlone(); ++i) {
        AvetmissModule* subject = collection->addModule();
        subject->setIdentifier(com::String::formatted("BSB%06d", i));
        subject->nameText = com::String::formatted("Coordinate business operations %d", i);
        subject->subjectFlag = com::String("C");
        subject->fieldOfEducation = com::String("080301");
        subject->vetFlag = com::String("Y");
        subject->setNominalHours(20 + i % 80);
    }
    return collection;
}

// The lines of the set's files: the organisation, its locations, the programs and subjects, each
// client with its postal details, and the activities.
long lines()
{
    return 1 + Locations + Programs * (1 + SubjectsEach) + 2L * clients() + long(enrolments()) * SubjectsEach;
}

std::atomic<long> statementCount{0};
bool byKind = false;
std::mutex kindsLock;
std::map<std::string, long> kinds;
// The text of the first statement of each kind, shown with VANTO_IMPORT_BENCH_KINDS=2.
bool withTexts = false;
std::map<std::string, std::string> firstTexts;

// "insert [ModuleEnrolment]": the statement's first word and the first table it names.
std::string kindOf(const char* sql)
{
    const std::string text(sql);
    std::string kind = text.substr(0, text.find(' '));
    const size_t open = text.find('[', text.find(kind == "select" ? " from " : " "));
    if (open != std::string::npos)
        kind += " " + text.substr(open, text.find(']', open) + 1 - open);
    return kind;
}

void countStatement(const char* sql)
{
    ++statementCount;
    if (!byKind)
        return;
    const std::string kind = kindOf(sql);
    std::lock_guard<std::mutex> hold(kindsLock);
    if (++kinds[kind] == 1 && withTexts)
        firstTexts[kind] = sql;
}

void printKinds(const char* name)
{
    std::vector<std::pair<long, std::string>> sorted;
    for (const auto& [kind, count] : kinds)
        sorted.emplace_back(count, kind);
    std::sort(sorted.rbegin(), sorted.rend());
    for (const auto& [count, kind] : sorted) {
        std::printf("%-10s %9ld %s\n", name, count, kind.c_str());
        if (withTexts)
            std::printf("%-10s           %s\n", name, firstTexts[kind].c_str());
    }
    kinds.clear();
    firstTexts.clear();
}

// The run's failures, each with its lines: what it listed but its warnings, which say what it
// imported and how; the warnings are counted on standard error, beside the first of them.
std::vector<std::vector<std::string>> failuresOf(const char* name, adt::List<e::Trace>* errors)
{
    const std::vector<std::vector<std::string>> failures = importtest::failureLines(errors);
    const size_t warnings = size_t(errors->count()) - failures.size();
    if (warnings > 0) {
        std::fprintf(stderr, "%s: %zu warnings, the first:\n", name, warnings);
        for (const std::vector<std::string>& listed : importtest::errorLines(errors))
            if (importtest::isWarning(listed)) {
                for (const std::string& line : listed)
                    std::fprintf(stderr, "%s\n", line.c_str());
                break;
            }
    }
    return failures;
}

// Fails with the first three failures' lines.
[[noreturn]] void failWith(const std::vector<std::vector<std::string>>& failures)
{
    std::string shown;
    for (size_t at = 0; at < failures.size() && at < 3; ++at) {
        shown += "\n";
        for (const std::string& line : failures[at])
            shown += line + "\n";
    }
    throw e::Failure(com::String::formatted("the import recorded %d errors:%s", int(failures.size()), shown.c_str()));
}

// An empty database has the brand its set-up gives, which the enrolments take.
void addBrand(viewtest::ViewApplication& application)
{
    RawBrand brand;
    brand.name.set("Benchmark");
    odbc::Transaction transaction(application.database()->alterCommand());
    brand.save(transaction);
    transaction.commit();
    application.brands().clear();
    application.brands().add(brand.identity(), com::String("Benchmark"), false);
}

// One import of the whole import's set, on the thread's own commands as the program runs it; its
// seconds, and what it listed in `errors`.
double importSet(const std::string& folder, com::Locadex::Store* listing, adt::List<e::Trace>* errors)
{
    com::AutoreleaseScope scope;
    com::Retained<ImportAvetmissThread> thread;
    thread.adopt(new ImportAvetmissThread(nullptr, file::Path((folder + "/").c_str())));
    ImportOptions* options = ImportOptions::createForRelease(avetmiss::AvetmissRelease(2));
    options->avetmissSystem = avetmiss::AvetmissSystem(2);
    thread->setOptions(options);
    thread->setErrors(errors);
    thread->setListing(listing);
    const bench::Clock::time_point start = bench::Clock::now();
    thread->run(nullptr);
    const double seconds = bench::seconds(start);
    thread.clear();
    scope.pool()->drain();
    return seconds;
}

// The rows the whole import's set makes, as the import made them; a failure where any is missing.
void expectSetRows(odbc::Command* command)
{
    const long students = bench::countAnswer(command, "select count(*) from [Student]");
    const long enrolled = bench::countAnswer(command, "select count(*) from [Enrolment]");
    const long modules = bench::countAnswer(command, "select count(*) from [ModuleEnrolment]");
    if (students != clients() || enrolled != enrolments() || modules != enrolments() * SubjectsEach)
        throw e::Failure(com::String::formatted("the import made %ld students, %ld enrolments and %ld module "
                                                "enrolments",
                                                students, enrolled, modules));
}

// The body given the program's application on a new database of the server with its brand, and
// the application's query command; the database dropped afterwards.
template <class Body>
void onSetDatabase(testsupport::Server server, const char* prefix, Body&& body)
{
    const std::string database = testsupport::uniqueDatabaseName(prefix);
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        addBrand(*application);
        body(application->database()->queryCommand());
        scope.pool()->drain();
        application.reset();
    }
    testsupport::dropDatabase(server, database);
}

void runServer(testsupport::Server server, const char* name, const std::string& folder, com::Locadex::Store* listing)
{
    onSetDatabase(server, "vanto_import_bench", [&](odbc::Command* command) {
        com::Retained<adt::List<e::Trace>> errors;
        errors.adopt(new adt::List<e::Trace>());
        statementCount = 0;
        odbc::Command::setStatementHook(countStatement);
        const double seconds = importSet(folder, listing, errors);
        odbc::Command::setStatementHook(nullptr);
        const long statements = statementCount;
        if (const auto failures = failuresOf(name, errors); !failures.empty())
            failWith(failures);
        expectSetRows(command);
        std::printf("%-10s AVETMISS import of a Victorian 7.0 set of %d clients, %d program enrolments, %d "
                    "activities: %.1f s; %ld statements; peak resident %.0f MB\n",
                    name, clients(), enrolments(), enrolments() * SubjectsEach, seconds, statements,
                    bench::peakMegabytes());
        std::printf("%-10s %ld lines: %.2f statements a line, %.1f s per 100,000 lines\n", name, lines(),
                    double(statements) / double(lines()), seconds * 100000.0 / double(lines()));
        if (byKind)
            printKinds(name);
        std::printf("%s-avetmiss-import-seconds %.6f\n", name, seconds);  // tools/bench
        std::printf("%s-avetmiss-import-peak-mb %.1f\n", name, bench::peakMegabytes());
        std::fflush(stdout);
    });
}

// The set imported, then again into the database it made: the second finds every enrolment the
// database holds, refuses each without "Merge Enrolments", and writes nothing.
void runAgain(testsupport::Server server, const char* name, const std::string& folder, com::Locadex::Store* listing)
{
    onSetDatabase(server, "vanto_import_again_bench", [&](odbc::Command* command) {
        com::Retained<adt::List<e::Trace>> errors;
        errors.adopt(new adt::List<e::Trace>());
        const double first = importSet(folder, listing, errors);
        if (const auto failures = failuresOf(name, errors); !failures.empty())
            failWith(failures);
        expectSetRows(command);
        errors.adopt(new adt::List<e::Trace>());
        statementCount = 0;
        odbc::Command::setStatementHook(countStatement);
        const double again = importSet(folder, listing, errors);
        odbc::Command::setStatementHook(nullptr);
        const long statements = statementCount;
        // Each enrolment refused at its line, naming the option that would take it in.
        const auto failures = failuresOf(name, errors);
        long refused = 0;
        for (const std::vector<std::string>& lines : failures)
            for (const std::string& line : lines)
                if (line.find("Merge Enrolments") != std::string::npos) {
                    ++refused;
                    break;
                }
        if (refused != enrolments() || long(failures.size()) != refused)
            failWith(failures);
        std::fprintf(stderr, "%s: the first refusal of the second import:\n", name);
        for (const std::string& line : failures.front())
            std::fprintf(stderr, "%s\n", line.c_str());
        expectSetRows(command);
        std::printf("%-10s AVETMISS import of a set of %d clients, %d program enrolments, %d activities: %.1f s, "
                    "then again into the database it made, its %ld enrolments refused: %.1f s, %ld statements\n",
                    name, clients(), enrolments(), enrolments() * SubjectsEach, first, refused, again, statements);
        std::printf("%s-avetmiss-import-again-seconds %.6f\n", name, again);  // tools/bench
        std::fflush(stdout);
    });
}

// The processor time of the last import of the subjects' set, this process's own (the client's).
double lastProcessorSeconds = 0;

// One import of the subjects' set into an empty database, the code check and the commit marks on
// or off; its seconds.
double importModules(testsupport::Server server, const std::string& folder, bool checked, bool marked)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_import_modules_bench");
    testsupport::createDatabase(server, database);
    double seconds = 0;
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        // The fields the schema compares as codes, once it is built: the check is off for this run
        // alone.
        framework::ModelOfTableField* const codes[] = {
            schema::column::Course_identifier, schema::column::Module_identifier,
            schema::column::DeliveryLocation_identifier, schema::column::Package_identifier};
        for (framework::ModelOfTableField* code : codes)
            code->setComparedAsCode(checked);
        // The sign-in keeps the marks; a run without them commits as a database without their table.
        if (!marked)
            application->database()->setCommitMarks("");
        odbc::Command* command = application->database()->queryCommand();
        com::Retained<adt::List<e::Trace>> errors;
        errors.adopt(new adt::List<e::Trace>());
        com::Retained<ImportAvetmissThread> thread;
        thread.adopt(new ImportAvetmissThread(nullptr, file::Path((folder + "/").c_str())));
        ImportOptions* options = ImportOptions::createForRelease(avetmiss::AvetmissRelease(2));
        options->avetmissSystem = avetmiss::AvetmissSystem(9);
        thread->setOptions(options);
        thread->setErrors(errors);
        const double processor = bench::processorSeconds();
        const bench::Clock::time_point start = bench::Clock::now();
        thread->run(nullptr);
        seconds = bench::seconds(start);
        lastProcessorSeconds = bench::processorSeconds() - processor;
        if (const auto failures = failuresOf(server == testsupport::Server::MariaDB ? "MariaDB" : "PostgreSQL", errors);
            !failures.empty())
            failWith(failures);
        const long modules = bench::countAnswer(command, "select count(*) from [Module]");
        if (modules != subjectsAlone())
            throw e::Failure(com::String::formatted("the import made %ld modules", modules));
        for (framework::ModelOfTableField* code : codes)
            code->setComparedAsCode(true);
        thread.clear();
        errors.clear();
        scope.pool()->drain();
        application.reset();
    }
    testsupport::dropDatabase(server, database);
    return seconds;
}

// The import of the subjects' set twice in turns on each server, with one switch on and off: the
// record layer's code check, or the commit marks.
// The subjects' set written into the folder; false where it could not be.
bool writeModules(const std::string& folder)
{
    com::AutoreleaseRoot root;
    (void)platform::system::mkdir(folder, 0755);
    try {
        generateModules()->exportFolder(file::Path::fromNative(folder + "/"), nullptr);
    } catch (com::Exception& failure) {
        std::fprintf(stderr, "%s\n", failure.traceText().cString());
        return false;
    }
    return true;
}

int benchModules(const std::string& folder, bool marks)
{
    if (!writeModules(folder))
        return 1;
    return bench::onBothServersHeadless(
        [&](com::Process&, platform::HeadlessWindowSystem&, testsupport::Server server, const char* name) {
            // In turns, without, with, with, without, so that both meet the machine as it is and a
            // load that grows or falls over the four falls on both alike; a smaller set, which
            // measures nothing (the test build's run), once each.
            double off = importModules(server, folder, marks, !marks);
            double offProcessor = lastProcessorSeconds;
            double on = importModules(server, folder, true, true);
            double onProcessor = lastProcessorSeconds;
            if (share == 1) {
                on = (on + importModules(server, folder, true, true)) / 2;
                onProcessor = (onProcessor + lastProcessorSeconds) / 2;
                off = (off + importModules(server, folder, marks, !marks)) / 2;
                offProcessor = (offProcessor + lastProcessorSeconds) / 2;
            }
            const char* what = marks ? "commit marks" : "code check";
            std::printf("%-10s AVETMISS import of %d subjects alone, in turns: %.1f s with the %s, %.1f s without (the "
                        "client's processor %.1f s and %.1f s)\n",
                        name, subjectsAlone(), on, what, off, onProcessor, offProcessor);
            std::printf("%s-import-modules%s-seconds %.6f peer %.6f\n", name, marks ? "-marks" : "", on,
                        off);  // tools/bench
            std::fflush(stdout);
        });
}

int benchModulesAlone(const std::string& folder)
{
    if (!writeModules(folder))
        return 1;
    return bench::onBothServersHeadless(
        [&](com::Process&, platform::HeadlessWindowSystem&, testsupport::Server server, const char* name) {
            const double seconds = importModules(server, folder, true, true);
            std::printf("%-10s AVETMISS import of %d subjects alone: %.1f s, %.1f microseconds a module; the "
                        "client's processor %.1f s, %.1f microseconds a module; peak resident %.0f MB\n",
                        name, subjectsAlone(), seconds, seconds * 1e6 / subjectsAlone(), lastProcessorSeconds,
                        lastProcessorSeconds * 1e6 / subjectsAlone(), bench::peakMegabytes());
            std::printf("%s-import-modules-alone-seconds %.6f\n", name, seconds);  // tools/bench
            std::printf("%s-import-modules-alone-processor-seconds %.6f\n", name, lastProcessorSeconds);
            std::fflush(stdout);
        });
}

// The whole import's set written into the folder and read by the layout script; its postcode
// listing's file beside it. False where either failed.
bool writeSet(const std::string& folder)
{
    {
        com::AutoreleaseRoot root;
        (void)platform::system::mkdir(folder, 0755);
        try {
            AvetmissCollection* collection = generate();
            collection->exportFolder(file::Path::fromNative(folder + "/"), nullptr);
        } catch (com::Exception& failure) {
            std::fprintf(stderr, "%s\n", failure.traceText().cString());
            return false;
        }
    }
    // The set read line by line by the layout script, which owes nothing to the reader.
    const std::string check = "/usr/bin/python3 '" VANTO_SOURCE_DIR
                              "/source/Avetmiss/tests/data/natfiles.py' set 7.0 2 '" +
        folder + "' > /dev/null";
    if (std::system(check.c_str()) != 0) {
        std::fprintf(stderr, "the layout script refused the set in %s\n", folder.c_str());
        return false;
    }
    std::ofstream(folder + ".postcodes.csv")
        << "Pcode,Locality,State,Comment,Category\n3053,CARLTON,VIC,,Delivery Area\n";
    return true;
}

int benchSet(const std::string& folder, bool again)
{
    if (!writeSet(folder))
        return 1;
    const std::string csv = folder + ".postcodes.csv";
    return bench::onBothServersHeadless(
        [&](com::Process&, platform::HeadlessWindowSystem&, testsupport::Server server, const char* name) {
            com::Retained<com::Locadex::Store> listing;
            listing = com::Locadex::Memory::fromCsv(csv.c_str(), nullptr);
            if (again)
                runAgain(server, name, folder, listing);
            else
                runServer(server, name, folder, listing);
        });
}

}  // namespace

int main(int argc, char** argv)
{
    for (const char* knob : {"VANTO_IMPORT_BENCH_SHARE", "VANTO_BENCH_DIVISOR"})
        if (const char* given = std::getenv(knob))
            share = std::max(share, std::atoi(given));
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool counted = argc == 4 && std::atoi(argv[3]) > 0;
    if (counted)
        modulesCount = std::atoi(argv[3]);
    if ((argc == 3 || counted) && mode == "--modules")
        return benchModules(argv[2], false);
    if ((argc == 3 || counted) && mode == "--modules-marks")
        return benchModules(argv[2], true);
    if (counted && mode == "--modules-alone")
        return benchModulesAlone(argv[2]);
    if (argc == 3 && mode == "--again") {
        share *= 20;
        return benchSet(argv[2], true);
    }
    if (argc != 2 || mode.rfind("--", 0) == 0) {
        std::fprintf(stderr,
                     "usage: avetmiss_import_bench [--again] FOLDER\n"
                     "       avetmiss_import_bench --modules | --modules-marks FOLDER [COUNT]\n"
                     "       avetmiss_import_bench --modules-alone FOLDER COUNT\n");
        return 2;
    }
    if (const char* kindsAsked = std::getenv("VANTO_IMPORT_BENCH_KINDS")) {
        byKind = true;
        withTexts = std::string(kindsAsked) == "2";
    }
    return benchSet(argv[1], false);
}
