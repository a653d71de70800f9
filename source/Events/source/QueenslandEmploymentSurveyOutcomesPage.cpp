/*
 * Counts the answers to the employment survey for each course over a period and writes them to a
 * workbook with one column per course. A click on Print sets _running and rebuilds the page,
 * makeThread then creates one thread, and that thread collects the rows into _courses, prints them
 * and opens the file. _running decides whether the page shows its form or the progress view, and
 * _thread keeps a second run from starting within the same click. When the thread finishes, the
 * page goes back to the form.
 */
#include "Events/QueenslandEmploymentSurveyOutcomesPage.h"

#include <algorithm>

#include "Application/Application.h"
#include "DatesPeriod.h"
#include "Events/FailureContext.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcCommand.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableChoice.h"
#include "spreadsheets/ExcelWriter.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"

namespace surveyoutcomes {

using fabrication::Comparison;
// The codes that addDateCompare takes for the lower and the upper end of the period.
constexpr Comparison AtLeast = 2;
constexpr Comparison AtMost = 4;
constexpr int ColumnWidth = 20;

}  // namespace surveyoutcomes

// ---- The query ----------------------------------------------------------------------------------

QueenslandEmploymentSurveyOutcomesThread::Surveys::Surveys(const com::Clock& from, const com::Clock& thru)
    : Query(schema::table::QueenslandEmploymentSurvey), event(*this, schema::column::QueenslandEmploymentSurvey_event),
      question1(*this, schema::column::QueenslandEmploymentSurvey_question1),
      question2(*this, schema::column::QueenslandEmploymentSurvey_question2),
      question3(*this, schema::column::QueenslandEmploymentSurvey_question3),
      question4(*this, schema::column::QueenslandEmploymentSurvey_question4)
{
    addChoiceEquals(event.type, CHOICE(EventType, queenslandEmploymentSurvey));
    addDateCompare(event.date, surveyoutcomes::AtLeast, from);
    addDateCompare(event.date, surveyoutcomes::AtMost, thru);
}

QueenslandEmploymentSurveyOutcomesThread::Surveys::~Surveys() = default;

// Lets the collecting loop reach the four answer columns by index: 0 gives question1 and 3 gives
// question4. The caller must keep question below Questions, and the order here must match the
// questions array in writeWorkbook, or counts land under another question's caption.
fabrication::ChoiceValue& QueenslandEmploymentSurveyOutcomesThread::Surveys::answer(int question)
{
    fabrication::ChoiceValue* answers[Questions] = {&question1, &question2, &question3, &question4};
    return *answers[question];
}

std::int32_t QueenslandEmploymentSurveyOutcomesThread::Course::answered(int question, std::int32_t item) const
{
    // Uses find because the method is const and must not add an entry; an item that nobody chose
    // has none and reads as 0.
    const auto found = answers[question].find(item);
    return found == answers[question].end() ? 0 : found->second;
}

// ---- The thread ---------------------------------------------------------------------------------

QueenslandEmploymentSurveyOutcomesThread* QueenslandEmploymentSurveyOutcomesThread::create(qv::Page* page,
                                                                                           com::Progress* progress,
                                                                                           const com::Clock& from,
                                                                                           const com::Clock& thru)
{
    auto* thread = com::autorelease(new QueenslandEmploymentSurveyOutcomesThread(page, from, thru));
    thread->setProgress(progress);
    return thread;
}

int32_t QueenslandEmploymentSurveyOutcomesThread::run(com::Progress* progress)
{
    // Both steps are announced before any work starts; print() moves on to the second one with
    // nextStep().
    progress->addStep(com::String("Collect"));
    progress->addStep(com::String("Print"));
    // The map's pointers lead into courses that _courses owns, so the two are always emptied
    // together and a repeated run starts its counts from zero.
    _courses.clear();
    _coursesByIdentity.clear();
    const file::Path written = events::withContext("Could not print outcomes", [&] {
        collect(progress);
        return print(progress);
    });
    openWritten(written);
    return 0;
}

// Finds the column for a course, making it at its first row. The map answers by identity, while
// _courses holds the print order by code, so two courses that share a code but differ in identity
// still get separate columns.
QueenslandEmploymentSurveyOutcomesThread::Course&
QueenslandEmploymentSurveyOutcomesThread::courseOf(CourseRefer& course)
{
    const auto found = _coursesByIdentity.find(course.identity());
    if (found != _coursesByIdentity.end())
        return *found->second;
    auto made = std::make_unique<Course>();
    made->code = course.identifier.displayText();
    made->name = course.name.displayText();
    // After every course of an equal code, so that equal codes keep the order they came in.
    const auto place = std::upper_bound(
        _courses.begin(), _courses.end(), made->code,
        [](const com::String& code, const std::unique_ptr<Course>& each) { return code.compareTo(each->code) < 0; });
    // Inserting may move the vector's unique_ptrs, but the courses they own stay where they are,
    // so the references and map pointers handed out earlier remain valid. With codes A and C
    // present, B goes in at index 1 and C's Course keeps its address.
    Course& kept = **_courses.insert(place, std::move(made));
    _coursesByIdentity.emplace(course.identity(), &kept);
    return kept;
}

void QueenslandEmploymentSurveyOutcomesThread::collect(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    events::withContext("Could not collect outcomes", [&] {
        odbc::Command* reading = Application::singleton()->queryCommand();
        Surveys rows(_from, _thru);
        // The count runs first, on the same command, to give the progress its total; with no rows
        // the select below is skipped and the workbook simply has no course columns.
        const std::int32_t count = rows.countOn(reading);
        RowCount counting(progress, "#", count);
        if (count == 0)
            return;
        rows.selectUsing(reading, nullptr, nullptr, 0, 0);
        // Declared after rows and therefore destroyed before it, on a normal end as well as on an
        // exception, so it still has a live query to act on.
        fabrication::QueryClosing closing(rows);
        while (rows.fetch()) {
            counting.next();
            Course& course = courseOf(rows.event.enrolment.course);
            // The identity stored is the enrolment's, not the student's, so a student with two
            // enrolments in one course adds two entries. Only enrolments with a survey in the
            // period get this far.
            course.enrolments.insert(rows.event.enrolment.identity());
            // A new item starts at zero in the map and is then raised: rows answering a question
            // with items 1, 2 and 1 leave item 1 at 2 and item 2 at 1.
            for (int question = 0; question < Questions; ++question)
                ++course.answers[question][rows.answer(question).itemNumber()];
        }
    });
}

file::Path QueenslandEmploymentSurveyOutcomesThread::print(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    return events::withContext("Could not print outcomes", [&] {
        progress->nextStep();
        file::Path path;
        // The file is named after the localized title, so its name follows the user's language
        // just as the sheet's heading does.
        Application::singleton()->temporaryFilePath(
            path, com::String::formatted("%s.xls", framework::localize(com::String(Title)).cString()));
        writeWorkbook(path);
        return path;
    });
}

void QueenslandEmploymentSurveyOutcomesThread::writeWorkbook(const file::Path& path)
{
    const com::String title = framework::localize(com::String(Title));
    excel::ExcelWriter writer;
    writer.beginBook();
    // A sheet's name holds 31 characters, fewer than the title may have.
    writer.addSheet(excel::Sheet::fittingName(writer.book(), title));
    writer.nextTitleRow();
    writer.writeString(title);
    com::Clock today;
    today.setToday();
    // The entries hold references, not copies; today is a local declared before the array, so it
    // outlives the loop that reads it.
    const struct {
        const char* label;
        const com::Clock& date;
    } dates[] = {{"As at:", today}, {"From:", _from}, {"Thru:", _thru}};
    for (const auto& each : dates) {
        writer.newRow();
        writer.writeHeadingRight(com::String(each.label));
        writer.writeClock(each.date);
    }
    writer.newRow();
    writer.nextHeadingRow();
    // Two empty headings stand over the label and detail columns that courseRow fills, which puts
    // "Qual 1" in the third column, right above the first course's cells.
    for (int blank = 0; blank < 2; ++blank) {
        writer.skipCell();
        writer.setColumnWidth(surveyoutcomes::ColumnWidth);
    }
    for (size_t at = 0; at < _courses.size(); ++at) {
        // The number is the course's place in _courses plus one, not an identity, so it can differ
        // between runs. The cast is needed because %d reads an int and size_t may be wider.
        writer.writeHeading(com::String::formatted("Qual %d", int(at + 1)));
        writer.setColumnWidth(surveyoutcomes::ColumnWidth);
    }
    // A row of a label and a cell for every course, in the columns' order.
    auto courseRow = [&](const com::String& label, const com::String& detail, auto&& cell) {
        writer.newRow();
        writer.writeHeading(label);
        // The detail cell is passed over when empty rather than left out; otherwise the row's
        // course values would sit one column too far left.
        if (detail.isEmpty())
            writer.skipCell();
        else
            writer.writeString(detail);
        for (const std::unique_ptr<Course>& course : _courses)
            cell(*course);
    };
    courseRow(com::String("Qualification code"), com::String(), [&](const Course& c) { writer.writeString(c.code); });
    courseRow(com::String("Qualification description"), com::String(),
              [&](const Course& c) { writer.writeString(c.name); });
    courseRow(com::String("Number of students enrolled"), com::String(),
              [&](const Course& c) { writer.writeInteger(c.students()); });
    // In the same order as the array in answer(), since one index picks the caption here and the
    // counts in answered().
    framework::ModelOfTableChoice* questions[Questions] = {
        schema::column::QueenslandEmploymentSurvey_question1, schema::column::QueenslandEmploymentSurvey_question2,
        schema::column::QueenslandEmploymentSurvey_question3, schema::column::QueenslandEmploymentSurvey_question4};
    for (int question = 0; question < Questions; ++question) {
        const com::String caption = framework::localize(questions[question]->title());
        // Walks the items the choice defines, not the ones that were counted, so an item nobody
        // picked still gets a row of zeros, while a counted number that matches no item appears
        // nowhere.
        framework::ModelOfChoice::Items::Iterate items(questions[question]->choice());
        while (framework::ModelOfChoiceItem* item = items.next()) {
            const std::int32_t number = item->identity();
            courseRow(caption, framework::localize(item->title()),
                      [&](const Course& c) { writer.writeInteger(c.answered(question, number)); });
        }
    }
    writer.saveAs(path);
}

// ---- The page -----------------------------------------------------------------------------------

QueenslandEmploymentSurveyOutcomesPage* QueenslandEmploymentSurveyOutcomesPage::create()
{
    return com::autorelease(new QueenslandEmploymentSurveyOutcomesPage());
}

void QueenslandEmploymentSurveyOutcomesPage::open(fabrication::EntryStart& start)
{
    start.startPageInProcess(create());
}

QueenslandEmploymentSurveyOutcomesPage::QueenslandEmploymentSurveyOutcomesPage()
    : ProgressPage(com::String(QueenslandEmploymentSurveyOutcomesThread::Title)),
      datesTypeEntry(*this, search.datesType), fromEntry(*this, search.datesFrom), thruEntry(*this, search.datesThru)
{}

void QueenslandEmploymentSurveyOutcomesPage::load()
{
    // The type goes in before setPeriodDates is handed the search, so that the dates shown at
    // opening belong to last month.
    search.datesType.setItem(CHOICE(DatesType, lastMonth));
    events::setPeriodDates(search);
}

// Keeps the period type and the two dates in agreement: picking a type fills in the dates, and
// editing either date turns the type to custom.
void QueenslandEmploymentSurveyOutcomesPage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    if (entry == &datesTypeEntry)
        events::enterPeriodDates(search.datesType, fromEntry, thruEntry);
    else if (entry == &fromEntry || entry == &thruEntry)
        datesTypeEntry.setChoice(CHOICE(DatesType, custom));
}

bool QueenslandEmploymentSurveyOutcomesPage::allowsNull(fabrication::Entry* entry)
{
    // Both ends of the range are needed: an empty one would bound nothing.
    if (entry == &fromEntry || entry == &thruEntry)
        return false;
    return entry->allowsNull();
}

void QueenslandEmploymentSurveyOutcomesPage::defaultAction() { printClicked(); }

void QueenslandEmploymentSurveyOutcomesPage::writeBody(fabrication::SectWriter& writer)
{
    // The same flag switches the action menu, so during a run neither the form nor the Print link
    // is offered.
    if (_running) {
        ProgressPage::writeBody(writer);
        return;
    }
    fabrication::FormWriter form(writer, false);
    form.writePeriod(com::String("Assessment"), false, datesTypeEntry, fromEntry, thruEntry);
}

void QueenslandEmploymentSurveyOutcomesPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    if (_running) {
        ProgressPage::writeActionMenu(writer);
        return;
    }
    writer.link(fabrication::noRight(), com::String("Print"));
    writer.linkAction().bind(this, &QueenslandEmploymentSurveyOutcomesPage::printClicked);
}

void QueenslandEmploymentSurveyOutcomesPage::printClicked(qv::Link*)
{
    // defaultAction also leads here without the link, so hiding the link is not enough to prevent
    // a second start. During a run the form is not even checked.
    if (_running || !check())
        return;
    _running = true;
    // Letting go of the previous run's thread is what allows another Print: makeThread returns
    // null as long as _thread is set. Both this and the flag must be in place before refresh()
    // rebuilds the page.
    _thread.clear();
    refresh();
}

qv::Thread* QueenslandEmploymentSurveyOutcomesPage::makeThread()
{
    // One run for each "Print": the page asks again at every build while the run goes on.
    if (!_running || _thread || !progress())
        return nullptr;
    // The dates are read when the thread is made, not at the click; the form is not on the page in
    // between.
    _thread = QueenslandEmploymentSurveyOutcomesThread::create(this, progress(), search.datesFrom.storage().clock(),
                                                               search.datesThru.storage().clock());
    return _thread.get();
}

// The flag drops before refresh(), or the rebuilt page would show progress again. _thread is kept
// because showNotOpened needs it, and it stays set until the next click or dealloc.
void QueenslandEmploymentSurveyOutcomesPage::threadDidFinish(e::Trace* trace)
{
    // The form again after every run, with the error page over it after a failure.
    _running = false;
    refresh();
    if (WorkbookReportThread::showNotOpened(*this, _thread, trace))
        return;
    // Reached only when showNotOpened returned false; it calls EntryPage's version directly and so
    // passes over ProgressPage's own.
    EntryPage::threadDidFinish(trace);
}

void QueenslandEmploymentSurveyOutcomesPage::dealloc()
{
    _thread.clear();
    ProgressPage::dealloc();
}
