/*
 * Counts enrolments per course and module enrolments per module, and writes both as sections of a
 * workbook in one of two forms. Each thread works out its period and passes it in a Form to
 * audit::writeWorkbook, which does the rest. Courses and modules are loaded into Lines, where
 * based-on links are resolved so that a line's counts go to the line it reports as. The order
 * matters: roots must be resolved before anything is counted, and counting module enrolments needs
 * both sets of lines, because the kind of the course decides whether a module counts.
 */
#include "Analyses/ReportAuditActivityRequestPages.h"

#include <algorithm>

#include "Application/Application.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "spreadsheets/ExcelWriter.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"

namespace audit {

constexpr fabrication::Comparison OnOrAfter = 2;

// Throws rather than returning nothing, so one link to a record that was not loaded ends the whole
// report. Enrolments are read after the courses and modules, which is how such a link can turn up.
Line& Lines::find(std::int32_t identity)
{
    const auto found = _lines.find(identity);
    if (found == _lines.end()) {
        e::Failure failure("A record was added while the report read the records");
        failure.add(" - Table: %s", _table);
        failure.add(" - Identity: %d", identity);
        throw failure;
    }
    return found->second;
}

// Must run after the last line is added, since a line may be based on one that is read later.
// resolve keeps pointers to lines while it walks, and adds none itself.
void Lines::resolveRoots()
{
    for (auto& [identity, line] : _lines)
        resolve(line);
}

// Leaves out lines that report as another, since their counts went to that root. A line with a
// count is kept even if archived. One without counts is kept just when keepLive is set and it is
// not archived. The pointers refer into this object, which must outlive the result.
std::vector<const Line*> Lines::section(int kind, bool keepLive) const
{
    std::vector<const Line*> kept;
    for (const auto& [identity, line] : _lines)
        if (line.root == nullptr && line.kind == kind &&
            (line.enrolments > 0 || line.completions > 0 || (keepLive && !line.archived)))
            kept.push_back(&line);
    // The sort is stable, so lines with equal codes keep the order in which the lines are held.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Line* a, const Line* b) { return a->code.compareTo(b->code) < 0; });
    return kept;
}

// Follows the based-on links from one line to the line it reports as, then gives that root to all
// lines passed on the way. If A is based on B and B on C, which is based on none, the chain is A,
// B, C: A and B get root C, and C gets none. The walk ends because each turn either stops or adds
// a line not yet in the chain.
void Lines::resolve(Line& line)
{
    if (line.resolved)
        return;
    std::vector<Line*> chain{&line};
    Line* end = nullptr;
    for (Line* at = &line; end == nullptr;) {
        if (at->basedOnIdentity == 0) {
            end = at;
            break;
        }
        // A line resolved by an earlier call already knows its root, so the walk stops there and
        // takes over its target.
        Line& next = find(at->basedOnIdentity);
        if (next.resolved) {
            end = &next.target();
            break;
        }
        // Meeting a line of the chain again means the links form a loop. With A based on B, B on C
        // and C on B, the second meeting with B makes B and C report as themselves. They are
        // removed from the chain, and A gets root B.
        const auto again = std::find(chain.begin(), chain.end(), &next);
        if (again != chain.end()) {
            // The loop's lines report as themselves; those leading into it to the first met.
            for (auto each = again; each != chain.end(); ++each) {
                (*each)->root = nullptr;
                (*each)->resolved = true;
            }
            chain.erase(again, chain.end());
            end = &next;
            break;
        }
        chain.push_back(&next);
        at = &next;
    }
    // The end is itself in the chain when the walk stopped at a line based on none. It must then
    // keep a null root, which is how section recognises a line that reports as itself.
    for (Line* each : chain) {
        each->root = each == end ? nullptr : end;
        each->resolved = true;
    }
}

// The rows of Course or Module: the system's archive time, the based-on link and the texts.
class Records : public fabrication::Query {
public:
    // One class reads both tables, as the caller passes the table with its matching columns. What
    // a code in the kind column means is left to loadCourses and loadModules.
    Records(framework::ModelOfTable* table, framework::ModelOfTableRefer* basedOnColumn,
            framework::ModelOfTableString* identifierColumn, framework::ModelOfTableString* nameColumn,
            framework::ModelOfTableChoice* reportAsColumn, framework::ModelOfTableClassification* kindColumn)
        : Query(table), archived(*this, table), basedOn(*this, basedOnColumn), identifier(*this, identifierColumn),
          name(*this, nameColumn), reportAs(*this, reportAsColumn), kind(*this, kindColumn)
    {}
    fabrication::ArchivedValue archived;
    fabrication::ReferValue basedOn;
    fabrication::StringValue identifier;
    fabrication::StringValue name;
    fabrication::ChoiceValue reportAs;
    // The course's recognition, the module's type.
    fabrication::ClassificationValue kind;
};

// Turns a missing link into 0, the value that resolve and the counting loops take to mean no
// record.
std::int32_t identityOf(const fabrication::ReferValue& refer)
{
    return refer.identityBuffer().isNull() ? 0 : refer.identityBuffer().value();
}

Line lineOf(Records& rows)
{
    // Sets the parts that courses and modules share. The kind and the based-on identity are left
    // for the caller, whose rules differ.
    Line line;
    line.identity = rows.identity();
    line.archived = !rows.archived.isNull();
    line.code = rows.identifier.displayText();
    line.name = rows.name.displayText();
    return line;
}

void loadCourses(Lines& courses, com::Progress* progress)
{
    using namespace schema::column;
    Records rows(schema::table::Course, Course_basedOn, Course_identifier, Course_name, Course_reportAs,
                 Course_recognition);
    WorkbookReportThread::RowCount counting(progress, "Course", 1);
    rows.select();
    fabrication::QueryClosing closing(rows);
    while (rows.fetch()) {
        counting.next();
        Line line = lineOf(rows);
        const com::String recognition = rows.kind.code();
        // Recognition picks the section, and a code other than these three makes an other course.
        line.kind = recognition.equals("11") ? Qualification
            : recognition.equals("12")       ? AccreditedCourse
            : recognition.equals("13")       ? SkillSet
                                             : OtherCourse;
        // The link is followed just for the basedOn choice. Two further choices override
        // recognition: a course with code 11 that is reported as blank becomes an other course,
        // which also makes its module enrolments count by module. With the remaining choices the
        // link is ignored and the kind stands.
        if (rows.reportAs.is(schema::item::CourseReportAs_basedOn))
            line.basedOnIdentity = identityOf(rows.basedOn);
        else if (rows.reportAs.isOneOf(schema::item::CourseReportAs_basedOnNoCompletion,
                                       schema::item::CourseReportAs_blank))
            line.kind = OtherCourse;
        courses.add(std::move(line));
    }
    courses.resolveRoots();
}

void loadModules(Lines& modules, com::Progress* progress)
{
    using namespace schema::column;
    Records rows(schema::table::Module, Module_basedOn, Module_identifier, Module_name, Module_reportAs, Module_type);
    WorkbookReportThread::RowCount counting(progress, "Module", 1);
    rows.select();
    fabrication::QueryClosing closing(rows);
    while (rows.fetch()) {
        counting.next();
        Line line = lineOf(rows);
        // Unlike for courses, no reportAs choice changes a module's kind. The choice merely
        // decides whether the based-on link is followed.
        line.kind = rows.kind.code().equals("C") ? UnitOfCompetency : OtherModule;
        if (rows.reportAs.is(schema::item::ModuleReportAs_basedOn))
            line.basedOnIdentity = identityOf(rows.basedOn);
        modules.add(std::move(line));
    }
    modules.resolveRoots();
}

// The enrolments counted, with their course and dates.
class Enrolments : public fabrication::Query {
public:
    Enrolments()
        : Query(schema::table::Enrolment), completionDate(*this, schema::column::Enrolment_completionDate),
          course(*this, schema::column::Enrolment_course),
          enrolmentDate(*this, schema::column::Enrolment_enrolmentDate), status(*this, schema::column::Enrolment_status)
    {}
    fabrication::DateValue completionDate;
    fabrication::ReferValue course;
    fabrication::DateValue enrolmentDate;
    fabrication::ChoiceValue status;
};

// The module enrolments counted, with their enrolment's course and date.
class ModuleEnrolments : public fabrication::Query {
public:
    class Enrolment : public fabrication::ReferValue {
    public:
        explicit Enrolment(fabrication::ValueContainer& modules)
            : ReferValue(modules, schema::column::ModuleEnrolment_enrolment),
              course(*this, schema::column::Enrolment_course),
              enrolmentDate(*this, schema::column::Enrolment_enrolmentDate)
        {}
        fabrication::ReferValue course;
        fabrication::DateValue enrolmentDate;
    };
    ModuleEnrolments()
        : Query(schema::table::ModuleEnrolment), actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
          enrolment(*this), module(*this, schema::column::ModuleEnrolment_module),
          status(*this, schema::column::ModuleEnrolment_status)
    {}
    fabrication::DateValue actualEndDate;
    Enrolment enrolment;
    fabrication::ReferValue module;
    fabrication::ChoiceValue status;
};

// Where a form differs: its period and how a row counts, its rows above the sections, its section
// order and its sections' heading rows.
struct Form {
    // Serves as the sheet's name, its title row and the file's name, so it has to suit all three.
    const char* title;
    // ASQA: the completions' cut-off; VRQA: 1 January of last year.
    com::Clock since;
    // Read just when victorian is set, so the other form can leave it at 0.
    int thisYear = 0;
    bool victorian = false;
};

void countEnrolments(const Form& form, Lines& courses, com::Progress* progress)
{
    using namespace schema::item;
    Enrolments rows;
    // The Victorian form takes enrolments of any status by enrolment date. The other takes
    // completed ones from the cut-off on, together with current ones whatever their dates.
    if (form.victorian) {
        rows.addDateCompare(rows.enrolmentDate, OnOrAfter, form.since);
    } else {
        rows.Where::open(false);
        // The inner group ties the completion date to the completed status. Without it the date
        // would also apply to the enrolled and training rows, which need no completion date to be
        // listed.
        rows.Where::open(true);
        rows.addChoiceEquals(rows.status, EnrolmentStatus_completedSuccessfully);
        rows.addDateCompare(rows.completionDate, OnOrAfter, form.since);
        rows.Where::close();
        rows.addChoiceIn2(rows.status, EnrolmentStatus_enrolled, EnrolmentStatus_training);
        rows.Where::close();
    }
    WorkbookReportThread::RowCount counting(progress, "Enrolment", 1);
    rows.select();
    fabrication::QueryClosing closing(rows);
    while (rows.fetch()) {
        counting.next();
        // An enrolment without a course is on no line.
        const std::int32_t course = identityOf(rows.course);
        if (course == 0)
            continue;
        // The count goes to the line the course reports as, so a course based on another adds to
        // that one's figures and has no row of its own.
        Line& target = courses.find(course).target();
        // The line's two counters change meaning with the form. For the Victorian one, completions
        // holds this year's enrolments and enrolments the other rows: with thisYear 2024, an
        // enrolment of 2024 raises completions and one of 2023 raises enrolments. writeSection
        // sets its headings to match.
        const bool second = form.victorian ? rows.enrolmentDate.storage().year() == form.thisYear
                                           : rows.status.is(EnrolmentStatus_completedSuccessfully);
        ++(second ? target.completions : target.enrolments);
    }
}

void countModuleEnrolments(const Form& form, Lines& courses, Lines& modules, com::Progress* progress)
{
    using namespace schema::item;
    ModuleEnrolments rows;
    if (form.victorian) {
        rows.addDateCompare(rows.enrolment.enrolmentDate, OnOrAfter, form.since);
    } else {
        // Grouped as in countEnrolments, with the actual end date in place of the completion date
        // and proposed in place of enrolled.
        rows.Where::open(false);
        rows.Where::open(true);
        rows.addChoiceEquals(rows.status, ModuleEnrolmentStatus_assessed);
        rows.addDateCompare(rows.actualEndDate, OnOrAfter, form.since);
        rows.Where::close();
        rows.addChoiceIn2(rows.status, ModuleEnrolmentStatus_proposed, ModuleEnrolmentStatus_training);
        rows.Where::close();
    }
    WorkbookReportThread::RowCount counting(progress, "Module Enrolment", 1);
    rows.select();
    fabrication::QueryClosing closing(rows);
    while (rows.fetch()) {
        counting.next();
        // The zero tests in the condition below come before find, because 0 stands for a missing
        // link and looking it up would end the report. The kind tested is that of the course's
        // target, so a course based on a qualification is treated as that qualification and its
        // modules are skipped.
        const std::int32_t course = identityOf(rows.enrolment.course);
        const std::int32_t module = identityOf(rows.module);
        // Units count only for enrolments in other courses: the others are counted by course.
        if (course == 0 || module == 0 || courses.find(course).target().kind != OtherCourse)
            continue;
        Line& target = modules.find(module).target();
        const bool second = form.victorian ? rows.enrolment.enrolmentDate.storage().year() == form.thisYear
                                           : rows.status.is(ModuleEnrolmentStatus_assessed);
        ++(second ? target.completions : target.enrolments);
    }
}

void writeSection(excel::ExcelWriter& book, const Form& form, const char* name, const std::vector<const Line*>& lines)
{
    book.newRow();
    book.nextTitleRow();
    book.writeString(com::String(name));
    // The skipped cell puts this word above the first of the two year columns, which start in the
    // third column.
    if (form.victorian) {
        book.skipCell();
        book.writeString(com::String("Enrolments"));
    }
    book.nextHeadingRow();
    book.writeString(com::String("Code"));
    book.setColumnWidth(15);
    book.writeString(com::String("Name"));
    book.setColumnWidth(60);
    // The order of the headings must follow the cells below: enrolments under last year, then
    // completions under this year.
    if (form.victorian) {
        book.writeIntegerHeading(form.thisYear - 1);
        book.setColumnWidth(10);
        book.writeIntegerHeading(form.thisYear);
        book.setColumnWidth(10);
    } else {
        book.writeString(com::String("Enrolments"));
        book.setColumnWidth(10);
        book.writeString(com::String("Completions"));
        book.setColumnWidth(10);
    }
    for (const Line* line : lines) {
        // Tested before each line. A list too long for the sheet raises a failure instead of being
        // cut, and since the book is saved last, no partial workbook is saved.
        if (book.sheetIsFull())
            throw excel::ExcelWriter::sheetFullFailure(name, book.rowIndex());
        book.newRow();
        book.writeString(line->code);
        book.writeString(line->name);
        book.writeInteger(line->enrolments);
        book.writeInteger(line->completions);
    }
}

file::Path writeWorkbook(const Form& form, com::Progress* progress)
{
    com::AutoreleaseScope scope;
    Lines courses("Course");
    Lines modules("Module");
    loadCourses(courses, progress);
    countEnrolments(form, courses, progress);
    loadModules(modules, progress);
    countModuleEnrolments(form, courses, modules, progress);

    const com::String title(form.title);
    file::Path path;
    Application::singleton()->temporaryFilePath(path, com::String::formatted("%s.xls", form.title));
    excel::ExcelWriter book;
    book.beginBook();
    book.addSheet(title);
    book.nextTitleRow();
    book.writeString(title);
    const char* const asqa[] = {
        "A list of Qualifications, Units of Competencies, Accredited Courses & Skill Sets on scope",
        "Enrolments = Number of Current Enrolments", "Completions = Completions in the last 12 months"};
    const char* const vrqa[] = {
        "A list of Qualifications, Units of Competencies, Accredited Courses & Skill Sets on scope",
        "NOTE: Enrolments are counted as those signed up in the year (based on Enrolment Date in Vanto)",
        "NOTE: To hide Qualifications, Accredited Courses and Skill Sets that are no longer on your scope, Archive "
        "the appropriate Course entry in Vanto",
        "NOTE: Units of Competency & Other Modules are a recount/alternative view of the Other Courses.",
        "For example, a First Aid enrolment made up of two units Provide First Aid & CPR will get counted once under "
        "the Other Course (First Aid) and also once under each of the Units of Competency (Provide First Aid & CPR)."};
    // The two arrays differ in length, so they are copied into a vector to give both forms one
    // type for the loop.
    const std::vector<const char*> lines = form.victorian ? std::vector<const char*>(std::begin(vrqa), std::end(vrqa))
                                                          : std::vector<const char*>(std::begin(asqa), std::end(asqa));
    for (const char* line : lines) {
        book.newRow();
        book.writeString(com::String(line));
    }
    com::Calendar today;
    today.setToday();
    book.newRow();
    book.writeFormat("As at %02d/%02d/%04d", today.day, today.month, today.year);

    struct Section {
        const char* name;
        Lines& lines;
        int kind;
        // Passed to section as keepLive: a live course is listed even without enrolments, while a
        // module needs at least one count.
        bool courses;
    };
    const Section asqaOrder[] = {
        {"Qualifications", courses, Qualification, true}, {"Accredited Courses", courses, AccreditedCourse, true},
        {"Skill Sets", courses, SkillSet, true},          {"Units of Competency", modules, UnitOfCompetency, false},
        {"Other Courses", courses, OtherCourse, true},    {"Other Modules", modules, OtherModule, false}};
    // Differs from the other order just in placing Other Courses before Units of Competency, which
    // fits the note that the units are a recount of those courses.
    const Section vrqaOrder[] = {{"Qualifications", courses, Qualification, true},
                                 {"Accredited Courses", courses, AccreditedCourse, true},
                                 {"Skill Sets", courses, SkillSet, true},
                                 {"Other Courses", courses, OtherCourse, true},
                                 {"Units of Competency", modules, UnitOfCompetency, false},
                                 {"Other Modules", modules, OtherModule, false}};
    // Both arrays must keep the same number of entries. With different lengths the conditional
    // would yield pointers, which a range-based loop cannot walk. A section without lines still
    // gets its title and heading rows.
    for (const Section& section : form.victorian ? vrqaOrder : asqaOrder)
        writeSection(book, form, section.name, section.lines.section(section.kind, section.courses));
    book.saveAs(path);
    return path;
}

}  // namespace audit

ReportASQAAuditActivityRequestThread* ReportASQAAuditActivityRequestThread::create(qv::Page* page,
                                                                                   com::Progress* progress)
{
    auto* thread = com::autorelease(new ReportASQAAuditActivityRequestThread(page));
    thread->setProgress(progress);
    return thread;
}

int32_t ReportASQAAuditActivityRequestThread::run(com::Progress* progress)
{
    progress->setCaption(com::String(Title));
    openWritten(writeWorkbook(progress));
    return 0;
}

file::Path ReportASQAAuditActivityRequestThread::writeWorkbook(com::Progress* progress)
{
    // Completions of the last twelve months: 29 February gives 1 March of the year before.
    com::Calendar cutOff;
    cutOff.setToday();
    cutOff.addYears(-1);
    return audit::writeWorkbook({.title = Title, .since = com::Clock(cutOff)}, progress);
}

ReportVRQAAuditActivityRequestThread* ReportVRQAAuditActivityRequestThread::create(qv::Page* page,
                                                                                   com::Progress* progress)
{
    auto* thread = com::autorelease(new ReportVRQAAuditActivityRequestThread(page));
    thread->setProgress(progress);
    return thread;
}

int32_t ReportVRQAAuditActivityRequestThread::run(com::Progress* progress)
{
    progress->setCaption(com::String(Title));
    openWritten(writeWorkbook(progress));
    return 0;
}

file::Path ReportVRQAAuditActivityRequestThread::writeWorkbook(com::Progress* progress)
{
    com::Calendar start;
    start.setToday();
    // Read before the date is changed, as it is needed both for the headings and for the start of
    // the period.
    const int thisYear = start.year;
    // The day goes to 1 first, because that day exists in every month. Changing the month first on
    // the 31st would pass through a date such as 31 February.
    start.setDay(1);
    start.setMonth(1);
    start.setYear(thisYear - 1);
    return audit::writeWorkbook({.title = Title, .since = com::Clock(start), .thisYear = thisYear, .victorian = true},
                                progress);
}

ReportASQAAuditActivityRequestPage* ReportASQAAuditActivityRequestPage::create()
{
    return com::autorelease(new ReportASQAAuditActivityRequestPage());
}

ReportASQAAuditActivityRequestPage::ReportASQAAuditActivityRequestPage()
    : WorkbookReportPage(com::String(ReportASQAAuditActivityRequestThread::Title))
{}

ReportVRQAAuditActivityRequestPage* ReportVRQAAuditActivityRequestPage::create()
{
    return com::autorelease(new ReportVRQAAuditActivityRequestPage());
}

ReportVRQAAuditActivityRequestPage::ReportVRQAAuditActivityRequestPage()
    : WorkbookReportPage(com::String(ReportVRQAAuditActivityRequestThread::Title))
{}
