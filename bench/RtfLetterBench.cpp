// Benchmark (not a test), on MariaDB and on PostgreSQL: a bulk run of RTF letters, one letter a
// student, from one template of about 57 KB (a letterhead picture of 25 KB, a header and footer,
// the student's module enrolments in a {List} row, two conditions), over students with eight module
// enrolments each. The letters are written to a stream that counts them and keeps nothing, as a
// file would take them.
//
// - 1,000 letters: the template compiled and run for 1,000 identities (wall time, best of three);
// - peak memory: the process's peak resident size after the 1,000 letters, and how much it grew
//   when 2,000 followed (the output is streamed and the template held once, so it should not).
//
// The servers are those tools/test-servers starts (export the two lines it prints); tools/bench
// does all of it.
#include <cstdio>
#include <string>
#include <vector>

#include "BenchMemory.h"
#include "BenchServers.h"
#include "builder/FrameworkBuilder.h"
#include "formula/FunctionLibrary.h"
#include "io/comMemoryStream.h"
#include "query/FrameworkQuery.h"
#include "report/RtfReport.h"
#include "schema/Framework.h"
#include "schema/FrameworkError.h"
#include "system/comProcess.h"

namespace {

constexpr int Students = 2000;
constexpr int ModulesEach = 8;
constexpr int Rounds = 3;

using bench::Clock;
using bench::peakMegabytes;
using bench::seconds;
using bench::Server;

// Takes the letters and keeps only their size and the number of table rows in them.
class CountingStream : public com::Stream {
public:
    bool streamCanWrite() override { return true; }
    void write(const void* data, int32_t count, int32_t& written) override
    {
        bytes += count;
        written = count;
        tail.append(static_cast<const char*>(data), size_t(count));
        for (size_t at = tail.find("\\row"); at != std::string::npos; at = tail.find("\\row", at + 4))
            ++rows;
        tail.erase(0, tail.size() > 3 ? tail.size() - 3 : 0);
    }
    long long bytes = 0;
    long long rows = 0;
    std::string tail;
};

class CountingExecutor : public framework::ReportExecutor {
public:
    com::Progress* openOutput(com::Stream*& out) override
    {
        out = stream.get();
        return nullptr;
    }
    void finish() override {}
    void deliver() override {}
    com::Retained<CountingStream> stream;
};

// Statements typed as text are \{ and \} in the RTF.
std::string typed(std::string const& text)
{
    std::string result;
    for (char c : text)
        result += c == '{' ? std::string("\\{") : c == '}' ? std::string("\\}") : std::string(1, c);
    return result;
}

std::string letterTemplate()
{
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Liberation Serif;}{\\f1\\fswiss "
                      "Liberation Sans;}}{\\colortbl;\\red0\\green0\\blue0;\\red128\\green128\\blue128;}\r\n"
                      "{\\*\\generator Bench;}\\paperw11906\\paperh16838\\margl1134\\margr1134\r\n"
                      "\\sectd\\sbknone\\pgndec{\\header\\pard\\plain {\\loch Acme Training College}\\par }"
                      "{\\footer\\pard\\plain {\\loch 1 Main Street, Melbourne}\\par }\r\n";
    // The letterhead: a picture of 25 KB of hexadecimal data.
    rtf += "\\pard\\plain {\\*\\shppict{\\pict\\pngblip\\picw400\\pich100\r\n";
    static const char hex[] = "0123456789abcdef";
    for (int line = 0; line < 200; ++line) {
        for (int at = 0; at < 128; ++at)
            rtf += hex[(line * 7 + at * 13) & 15];
        rtf += "\r\n";
    }
    rtf += "}}\\par\r\n";
    rtf += "\\pard\\plain " +
        typed("{Ask For Student}{Include Modules As Module Enrolment Within Student = Student}{End Include}") +
        "\\par\r\n";
    rtf += "\\pard\\plain Dear " + typed("{Surname}") + ",\\par\r\n";
    rtf += "\\pard\\plain " + typed("{If Count > 3}") + "Thank you for your continued enrolment.\\par\r\n";
    rtf += "\\pard\\plain " + typed("{End If}{If Count <= 3}") + "Welcome to the college.\\par\r\n";
    rtf += "\\pard\\plain " + typed("{End If}") + "\\par\r\n";
    std::string row = "\\trowd\\trgaph108\\trleft0\\trbrdrt\\brdrs\\brdrw10 \\clbrdrb\\brdrs\\brdrw10 "
                      "\\cellx3000\\clbrdrb\\brdrs\\brdrw10 \\cellx6000\r\n";
    rtf += row + "\\pard\\plain\\intbl {\\b Module}\\cell {\\b Result}\\cell\\row\r\n";
    rtf += row + "\\pard\\plain\\intbl " + typed("{List Modules}{Code}") + "\\cell " + typed("{Result}") +
        "\\cell\\row\r\n";
    // Body text to the size of a real letter.
    while (rtf.size() < 57000)
        rtf += "\\pard\\plain {\\loch Please read the enclosed information about your course, its units and the "
               "dates of your assessments, and keep this letter with your records.}\\par\r\n";
    rtf += "\\pard\\plain Yours sincerely\\par\r\n}";
    return rtf;
}

void declareTables()
{
    framework::FrameworkBuilder build;
    auto atom = [](char const* text) { return com::Atom::intern(text); };
    framework::ModelOfTable* student = build.addTable(atom("Student"), false, false, false, false);
    build.addStringField(student, atom("surname"), framework::frameworkType::string, 40, "Citizen", 1);
    build.addNumberField(student, atom("count"));
    framework::ModelOfTable* module = build.addTable(atom("ModuleEnrolment"), false, false, false, false);
    build.addReferField(module, atom("student"), student, 0);
    build.addStringField(module, atom("code"), framework::frameworkType::string, 12, "BSBWOR", 1);
    build.addStringField(module, atom("result"), framework::frameworkType::string, 4, "C", 1);
    build.framework()->completeNames();
}

void fill(odbc::Database* database)
{
    odbc::Command* command = database->queryCommand();
    command->execute("create table [Student] ([_identity] int primary key, [surname] varchar(40) null, "
                     "[count] int null)");
    command->execute("create table [ModuleEnrolment] ([_identity] int primary key, [student] int null, "
                     "[code] varchar(12) null, [result] varchar(4) null)");
    command->execute("create index [ModuleEnrolmentStudent] on [ModuleEnrolment] ([student])");
    for (int first = 1; first <= Students; first += 500) {
        std::string students = "insert into [Student] values ";
        std::string modules = "insert into [ModuleEnrolment] values ";
        for (int id = first; id < first + 500 && id <= Students; ++id) {
            students += (id == first ? "(" : ",(") + std::to_string(id) + ",'Student " + std::to_string(id) + "'," +
                std::to_string(id % 7) + ")";
            for (int m = 0; m < ModulesEach; ++m) {
                int key = (id - 1) * ModulesEach + m + 1;
                modules += (id == first && m == 0 ? "(" : ",(") + std::to_string(key) + "," + std::to_string(id) +
                    ",'BSB" + std::to_string(100 + m) + "','C')";
            }
        }
        command->execute(students.c_str());
        command->execute(modules.c_str());
    }
}

// The letters of the first count students, compiled and run; the bytes written to out.
double run(const std::string& text, int count, long long& bytes, long long& rows)
{
    com::AutoreleaseScope scope;
    Clock::time_point start = Clock::now();
    std::vector<int> identities;
    for (int id = 1; id <= count; ++id)
        identities.push_back(id);
    com::MemoryStream* memory = com::MemoryStream::create(int32_t(text.size()));
    int32_t written = 0;
    memory->write(text.data(), int32_t(text.size()), written);
    framework::RtfReport* report =
        framework::RtfReport::create(memory->takeBlock(), com::String("Letter"), com::String("Student"), identities);
    if (report->hasErrors()) {
        e::Failure failure("The benchmark's template has errors");
        framework::FrameworkErrorContainer::Iterate walk(report->document()->errors());
        while (framework::FrameworkError* error = walk.next())
            failure.add("%d:%d: %s", error->line(), error->column(), error->message().text());
        throw failure;
    }
    com::Retained<CountingExecutor> executor;
    executor.adopt(new CountingExecutor());
    executor->stream.adopt(new CountingStream());
    executor->setReport(report, nullptr);
    report->execute(nullptr, executor.get());
    bytes = executor->stream->bytes;
    rows = executor->stream->rows;
    return seconds(start);
}

void runServer(const Server& server, const std::string& address)
{
    const std::string name = "vanto_rtf_letter_bench";
    const std::string text = letterTemplate();
    com::Critical critical;
    bench::createDatabase(server, address, name);
    {
        com::AutoreleaseScope scope;
        com::Retained<odbc::Database> database(
            odbc::Database::open(&critical, server.connection(address, name).c_str(), "bench"));
        fill(database.get());
        framework::DatabaseQueryCommands commands(database);
        framework::FrameworkQueryCommands::setCurrent(&commands);
        double best = 1e9;
        long long bytes = 0, rows = 0;
        for (int round = 0; round < Rounds; ++round) {
            double time = run(text, 1000, bytes, rows);
            best = time < best ? time : best;
        }
        double peak = peakMegabytes();
        long long more = 0, moreRows = 0;
        run(text, 2000, more, moreRows);
        double grown = peakMegabytes() - peak;
        framework::FrameworkQueryCommands::setCurrent(nullptr);
        std::printf(
            "%-10s 1,000 letters from a template of %zu bytes, best of %d: %.3f s, %lld bytes and %lld table rows "
            "written; peak resident %.1f MB, grown by %.1f MB for 2,000 letters (%lld bytes)\n",
            server.name, text.size(), Rounds, best, bytes, rows, peak, grown, more);
        std::printf("%s-letters-seconds %.6f\n", server.name, best);
        std::printf("%s-peak-mb %.6f\n", server.name, peak);
        std::printf("%s-growth-mb %.6f\n", server.name, grown);
    }
    bench::dropDatabase(server, address, name);
}

}  // namespace

int main()
{
    com::Process process;
    com::AutoreleaseRoot root;
    com::Retained<framework::Framework> library;
    library.adopt(new framework::Framework(nullptr));
    library->becomeCurrent();
    framework::addBuiltInFunctions(library);
    declareTables();
    return bench::onEachServer(bench::bothServers,
                               [&](const Server& server, const std::string& address) { runServer(server, address); });
}
