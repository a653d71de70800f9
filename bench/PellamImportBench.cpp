// Benchmark (not a test), on MariaDB and on PostgreSQL: the e-learning import's catch-up of the
// seven days before today, run whole by its thread against the loopback fake of the gateway, the
// site, the storage and the converter, over a stand-in of the site's database that this program
// fills on the MariaDB server. Each day holds 500 pairs of student and module in the activity
// report, 100 engagements in the export and 300 rows each of submissions, feedback and grades
// (of 500 students in five of 50 units each, marked by ten trainers: two thirds of the feedback
// pending and its gradebook grade competent, the other third competent in both and so left out
// of the grades). Counted (elapsed, once): the thread's run; printed with the
// events written, the packages queued, the statements of each marking job for each of its rows
// and the peak resident memory of the process so far. The servers are those tools/test-servers
// starts; tools/bench does all of it.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "Application/Application.h"
#include "BenchFiller.h"
#include "BenchMemory.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Import/ImportPellam.h"
#include "Import/ImportPellamJob.h"
#include "PellamFakeService.h"
#include "PellamSiteTables.h"
#include "PellamSpreadsheets.h"
#include "ViewServerSupport.h"
#include "formats/Json.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "system/comProgress.h"
#include "values/varVariable.h"

namespace {

constexpr int Days = 7;
constexpr int Students = 500;
constexpr int Units = 50;
constexpr int UnitsEach = 5;
constexpr int Trainers = 10;
constexpr int Pairs = 500;
constexpr int Engagements = 100;
constexpr int MarkingRows = 300;

std::string n(int count) { return " from seq_1_to_" + std::to_string(count) + ";\n"; }

// The local midnight `back` days before today, as the site stores times.
std::time_t midnight(int back)
{
    std::time_t now = std::time(nullptr);
    std::tm day{};
    ::localtime_r(&now, &day);
    day.tm_mday -= back;
    day.tm_hour = day.tm_min = day.tm_sec = 0;
    day.tm_isdst = -1;
    return std::mktime(&day);
}

// Unit k (from 1) of student s's five, as SQL of the series' student and slot expressions.
std::string unitOf(const std::string& student, const std::string& slot)
{
    return "((" + student + " - 1) * " + std::to_string(UnitsEach) + " + " + slot + ") % " + std::to_string(Units) +
        " + 1";
}

// The site: its users, units and enrolments, and each day's marking rows, the pair of student and
// unit going through the 2,500 of them so that a student's unit is marked once.
std::string siteRows()
{
    std::string sql = "insert into mdl_user select 1000 + seq, concat('0', 1000 + seq), 'Jo', concat('Student', seq)" +
        n(Students) + "insert into mdl_user select 2000 + seq, concat('tr', seq), 'Tom', concat('Trainer', seq)" +
        n(Trainers) + "insert into mdl_role_assignments (userid, roleid) select 2000 + seq, 3" + n(Trainers) +
        "insert into mdl_course select 100 + seq, concat('Unit ', seq, ' (UNT', 100 + seq, ')')" + n(Units) +
        "insert into mdl_enrol select seq, 100 + seq" + n(Units) +
        "insert into mdl_assign select seq, 100 + seq, concat('Submit assessment task for Unit ', seq)" + n(Units) +
        "insert into mdl_grade_items select seq, 100 + seq, 'mod', 'assign', seq, "
        "concat('Submit assessment task for Unit ', seq)" +
        n(Units) + "insert into mdl_user_enrolments (enrolid, userid) select " +
        unitOf("((seq - 1) div 5 + 1)", "(seq - 1) % 5") + ", 1000 + (seq - 1) div 5 + 1" + n(Students * UnitsEach);
    for (int day = 0; day < Days; ++day) {
        const std::string p = "(" + std::to_string(day * MarkingRows) + " + seq)";
        const std::string student = "((" + p + " - 1) % " + std::to_string(Students) + " + 1)";
        const std::string unit = unitOf(student, "(" + p + " - 1) div " + std::to_string(Students));
        const std::string at = std::to_string(midnight(Days - day)) + " + 20 * seq + ";
        const std::string grader = "2000 + (" + unit + ") % " + std::to_string(Trainers) + " + 1";
        sql += "insert into mdl_assign_submission select " + p + ", " + unit + ", 1000 + " + student +
            ", 'submitted', " + at + "9 * 3600" + n(MarkingRows) +
            "insert into mdl_assignsubmission_onlinetext (submission, onlineformat, onlinetext) select " + p +
            ", 1, '<p>My answers to the assessment task, with the workplace evidence my supervisor signed.</p>'" +
            n(MarkingRows) + "insert into mdl_assign_grades select " + p + ", " + unit + ", 1000 + " + student + ", " +
            grader + ", if(" + p + " % 3 = 0, 1, 3), " + at + "12 * 3600" + n(MarkingRows) +
            "insert into mdl_assignfeedback_comments (grade, commentformat, commenttext) select " + p +
            ", 1, '<p>Well done: every criterion is met.</p>'" + n(MarkingRows) +
            "insert into mdl_grade_grades select " + p + ", " + unit + ", 1000 + " + student + ", " + grader +
            ", 1, 1, '<p>Competent in the gradebook.</p>', " + at + "15 * 3600" + n(MarkingRows);
    }
    // The keys a Moodle database has on the columns the import's statements join and select by.
    return sql +
        "create unique index mdl_user_enrolments_enrolid_userid on mdl_user_enrolments (enrolid, userid);"
        "create index mdl_user_enrolments_userid on mdl_user_enrolments (userid);"
        "create index mdl_enrol_courseid on mdl_enrol (courseid); create index mdl_assign_course on mdl_assign "
        "(course);"
        "create unique index mdl_user_username on mdl_user (username);"
        "create index mdl_role_assignments_userid on mdl_role_assignments (userid);"
        "create index mdl_assign_grades_assignment_userid on mdl_assign_grades (assignment, userid);"
        "create index mdl_assign_grades_userid on mdl_assign_grades (userid);"
        "create index mdl_assignfeedback_comments_grade on mdl_assignfeedback_comments (grade);"
        "create index mdl_assign_submission_assignment_userid on mdl_assign_submission (assignment, userid);"
        "create index mdl_assignsubmission_onlinetext_submission on mdl_assignsubmission_onlinetext (submission);"
        "create unique index mdl_grade_grades_userid_itemid on mdl_grade_grades (userid, itemid);"
        "create index mdl_grade_grades_itemid on mdl_grade_grades (itemid);"
        "create index mdl_grade_items_courseid on mdl_grade_items (courseid);"
        "create index mdl_comments_contextid on mdl_comments (contextid, commentarea, itemid);"
        "create index mdl_files_contextid on mdl_files (contextid, component, filearea, itemid);"
        "analyze table mdl_user, mdl_user_enrolments, mdl_enrol, mdl_assign, mdl_assign_grades, mdl_assign_submission, "
        "mdl_grade_grades, mdl_grade_items;";
}

std::string unitName(int unit) { return "Unit " + std::to_string(unit) + " (UNT" + std::to_string(100 + unit) + ")"; }
int unitOf(int student, int slot) { return ((student - 1) * UnitsEach + slot) % Units + 1; }

// The activity report the site gives for each day: every student viewed the first of its units.
std::string activityReport()
{
    std::vector<pellamtest::OdsRow> rows = {pellamtest::activityHeadings()};
    for (int student = 1; student <= Pairs; ++student) {
        const int unit = unitOf(student, 0);
        rows.push_back({{"1/03/24, 09:00"},
                        {"Jo Student" + std::to_string(student)},
                        {"-"},
                        {"Course: " + unitName(unit)},
                        {"System"},
                        {"Course viewed"},
                        {"The user with id '" + std::to_string(1000 + student) + "' viewed the course with id '" +
                         std::to_string(100 + unit) + "'."},
                        {"web"},
                        {"10.0.0.1"}});
    }
    return pellamtest::odsBytes(pellamtest::odsContent(rows));
}

// The engagement export: the seven days' 100 engagements each, in the site's long form of time.
std::string engagementExport()
{
    std::vector<pellamtest::OdsRow> rows = {pellamtest::engagementHeadings()};
    for (int day = 0; day < Days; ++day)
        for (int each = 0; each < Engagements; ++each) {
            const int student = (day * Engagements + each) % Students + 1;
            const int unit = unitOf(student, day % UnitsEach);
            const std::time_t at = midnight(Days - day) + 10 * 3600 + 60 * each;
            std::tm local{};
            ::localtime_r(&at, &local);
            char modified[80];
            std::strftime(modified, sizeof modified, "%A, %-d %B %Y, %-I:%M %p", &local);
            rows.push_back({{"Jo Student" + std::to_string(student)},
                            {"Tom Trainer" + std::to_string(unit % Trainers + 1)},
                            {unitName(unit)},
                            {std::to_string(at), "float"},
                            {"Face-to-face meeting"},
                            {"30 minutes"},
                            {"Went through the assessment task and the evidence still due"},
                            {""},
                            {"Tom"},
                            {"tom"},
                            {"tom@example.org"},
                            {modified},
                            {modified}});
        }
    return pellamtest::odsBytes(pellamtest::odsContent(rows));
}

// The application's side: the students with an enrolment each, the units, five module enrolments
// of each student in training since January, the trainers and the marks.
void fill(odbc::Command* query, bool postgres)
{
    bench::Filler filler(query, postgres);
    filler.fill("Person", Students + Trainers,
                {{"givenName", "case when {n} <= " + std::to_string(Students) + " then 'Jo' else 'Tom' end"},
                 {"surname",
                  "case when {n} <= " + std::to_string(Students) +
                      " then concat('Student', {n}) else "
                      "concat('Trainer', {n} - " +
                      std::to_string(Students) + ") end"},
                 {"middleNames", "''"}});
    filler.fill("Student", Students, {{"person", "{n}"}, {"identifier", "concat('0', 1000 + {n})"}});
    filler.fill("Trainer", Trainers, {{"person", std::to_string(Students) + " + {n}"}});
    filler.fill("Course", 1, {{"identifier", "'C1'"}, {"name", "'Certificate III'"}});
    filler.fill("ReportTo", 1, {});
    filler.fill("Enrolment", Students,
                {{"student", "{n}"},
                 {"course", "1"},
                 {"reportTo", "1"},
                 {"status", bench::item(schema::item::EnrolmentStatus_training)},
                 {"uuid", "concat('e', {n})"}});
    filler.fill("Module", Units, {{"identifier", "concat('UNT', 100 + {n})"}, {"name", "concat('Unit ', {n})"}});
    filler.fill("ModuleEnrolment", Students * UnitsEach,
                {{"enrolment", "({n} - 1) {div} 5 + 1"},
                 {"module", unitOf("(({n} - 1) {div} 5 + 1)", "({n} - 1) % 5")},
                 {"status", bench::item(schema::item::ModuleEnrolmentStatus_training)},
                 {"uuid", "concat('m', {n})"},
                 {"moduleDate", "date '2024-01-01'"},
                 {"actualStartDate", "date '2024-01-01'"},
                 {"proposedStartDate", "date '2024-01-01'"}});
    filler.fill("Mark", 3,
                {{"name", "case {n} when 1 then 'Competent' when 2 then 'Continuing' else 'Not yet competent' end"}});
    filler.analyze();
    query->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    query->reset();
}

void saveJson(const char* name, const std::string& text)
{
    json::JsonObject* object = nullptr;
    if (!json::Json::parse(com::String(text.c_str()))->isObject(object))
        throw e::Failure(com::String::formatted("the setting %s is no object", name));
    Application::singleton()->settingSave(name, object);
}

// The restart points of the five jobs at the first of the seven days.
void storeRestarts()
{
    char day[16];
    const std::time_t first = midnight(Days);
    std::tm local{};
    ::localtime_r(&first, &local);
    std::strftime(day, sizeof day, "%Y-%m-%d", &local);
    const std::string at = std::string(day) + "T00:00:00";
    const std::string marking = R"({"restart": {"modified": ")" + at + R"(", "id": 0}})";
    saveJson("ImportPellam",
             R"({"activity": {"restart": {"date": ")" + std::string(day) +
                 R"("}}, "engagement": {"restart": {"modified": ")" + at + R"("}}, "submission": )" + marking +
                 R"(, "feedback": )" + marking + R"(, "grade": )" + marking + "}");
    saveJson("Quernel-Queue", R"({"id": 1000})");
}

// The caption of the marking job the run is in, "" in any other step: the steps below the root
// read on the thread that makes them.
com::Progress* root = nullptr;
std::string markingStep()
{
    for (com::Progress* step = root; step != nullptr; step = step->currentChild()) {
        const std::string caption = step->caption().cString();
        if (caption == "Submission" || caption == "Feedback" || caption == "Grade")
            return caption;
    }
    return "";
}

std::map<std::string, long> statements;
void countStatement(const char*)
{
    if (const std::string step = markingStep(); !step.empty())
        ++statements[step];
}

void runServer(testsupport::Server server, const char* name)
{
    pellamtest::FakeService fake;
    if (fake.port == 0)
        throw e::Failure(com::String("the fake of the site did not start"));
    fake.write("activity", activityReport());
    fake.write("engagement", engagementExport());
    fake.write("unlisted", "");
    bench::onNewDatabase(server, "vanto_pellam_bench", [&](viewtest::ViewApplication& application) {
        odbc::Command* query = application.database()->queryCommand();
        fill(query, server == testsupport::Server::PostgreSQL);
        ImportPellamSettings settings = fake.useWithSiteUser("s1tePass");
        fake.useStorage(settings);
        savePellamSettings(application, settings);
        storeRestarts();

        statements.clear();
        odbc::Command::setStatementHook(&countStatement);
        const int requestsBefore = fake.requestCount();
        const bench::Clock::time_point start = bench::Clock::now();
        {
            com::AutoreleaseScope scope;
            com::Retained<var::String> report(var::String::create());
            root = com::ProgressBlackHole::progress();
            ImportPellamThread::create(ImportPellamPage::create(), nullptr, report.get())->run(root);
            root = nullptr;
        }
        const double took = bench::seconds(start);
        odbc::Command::setStatementHook(nullptr);
        const long events = bench::rowCount(query, "Event");
        const long moduleEvents = bench::rowCount(query, "ModuleEvent");
        // The package counter has gone on by the packages queued.
        json::JsonObject* counter = nullptr;
        std::int32_t next = 0;
        if (!application.settingLoad(counter, com::String("Quernel-Queue")) || !counter->findNumber(next, "id"))
            throw e::Failure(com::String("the package counter is gone"));
        const long queued = next - 1000;
        std::printf("%-10s e-learning import of %d days (%d activity pairs, %d engagements, %d submissions, feedback "
                    "and grades each a day): %.3f s; %ld events, %ld module events, %ld packages queued, %d requests "
                    "to the fake; peak "
                    "%.0f MiB so far\n",
                    name, Days, Pairs, Engagements, MarkingRows, took, events, moduleEvents, queued,
                    fake.requestCount() - requestsBefore, bench::peakMegabytes());
        for (const char* job : {"Submission", "Feedback", "Grade"})
            std::printf("%-10s   %s job: %ld statements, %.1f a row\n", name, job, statements[job],
                        double(statements[job]) / (Days * MarkingRows));
        std::printf("%s-pellam-import-seconds %.6f\n", name, took);  // tools/bench
        std::printf("%s-pellam-import-peak-mib %.1f\n", name, bench::peakMegabytes());  // tools/bench
    });
}

}  // namespace

int main()
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // The site's days are Melbourne's, as the import's tests have them.
    ::setenv("TZ", "Australia/Melbourne", 1);
    ::tzset();
    const std::string site = testsupport::uniqueDatabaseName("pellam_bench_site");
    testsupport::createDatabase(testsupport::Server::MariaDB, site);
    testsupport::runSql(testsupport::Server::MariaDB, site, std::string(pellamtest::SiteTables) + siteRows());
    const std::string connection = testsupport::connectionString(testsupport::Server::MariaDB, site);
    ImportPellamCore::installSiteDatabaseOpener([connection](const ImportPellamSettings&) {
        return odbc::Database::open(&Application::singleton()->critical(), connection.c_str(), "Moodle");
    });
    const int status =
        bench::onBothServersHeadless([](com::Process&, platform::HeadlessWindowSystem&, testsupport::Server server,
                                        const char* name) { runServer(server, name); });
    ImportPellamCore::installSiteDatabaseOpener(nullptr);
    testsupport::dropDatabase(testsupport::Server::MariaDB, site);
    return status;
}
