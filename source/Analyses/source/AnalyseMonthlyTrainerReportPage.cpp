/*
 * Writes a monthly report as an RTF document, with a section for each trainer, a table for each
 * student in it and a line for each unit that needs action. The Units query selects and sorts the
 * module enrolments, and writeReport walks them once, starting a new section or table whenever the
 * trainer or student differs from the row before. That grouping works only because the sort keeps
 * their rows together. The thread runs writeReport for the month it was given and opens the
 * resulting file.
 */
#include "Analyses/AnalyseMonthlyTrainerReportPage.h"

#include "Application/Installation.h"
#include "Shared/Documents.h"
#include "definition/schemaHandles.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableRefer.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace trainerreport {

using fabrication::Comparison;
constexpr Comparison AtMost = 4;

// Single and Double are border and row codes, Shaded is the shading given to addColumn, and
// Centred and Right are tab alignments. Single and Right are both 1 but are not interchangeable in
// meaning.
constexpr int Single = 1;
constexpr int Double = 3;
constexpr int Shaded = 1000;
constexpr int Centred = 2;
constexpr int Right = 1;
// A unit in training whose proposed end is more than this many days before the month is urgent.
constexpr std::int32_t OverdueDays = 60;

// The module enrolments to act on, a trainer's rows together and within them a student's.
class Units : public fabrication::Query {
public:
    // Carries the student along with the enrolment reference, so that a unit's student can be
    // sorted on and printed from the same fetched row.
    class Enrolment : public fabrication::ReferValue {
    public:
        explicit Enrolment(fabrication::ValueContainer& units)
            : ReferValue(units, schema::column::ModuleEnrolment_enrolment),
              student(*this, schema::column::Enrolment_student)
        {}
        StudentRefer student;
    };

    Units()
        : Query(schema::table::ModuleEnrolment), actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
          actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate), enrolment(*this),
          module(*this, schema::column::ModuleEnrolment_module),
          proposedEndDate(*this, schema::column::ModuleEnrolment_proposedEndDate),
          proposedStartDate(*this, schema::column::ModuleEnrolment_proposedStartDate),
          status(*this, schema::column::ModuleEnrolment_status),
          trainer(*this, schema::column::ModuleEnrolment_trainer), mark(*this, schema::column::ModuleEnrolment_mark),
          order(*this),
          _trainerNames(order, trainer.person.name.family, trainer.person.name.given, trainer.person.name.middle),
          _trainer(order, trainer),
          _studentNames(order, enrolment.student.person.name.family, enrolment.student.person.name.given,
                        enrolment.student.person.name.middle),
          _student(order, enrolment.student), _module(order, module.name)
    {}

    // Units proposed to start by the end of the month, and every unit in training.
    void restrictTo(const com::Clock& monthLast)
    {
        // The outer group, opened with false, means "or", and the inner one, opened with true,
        // means "and". For a March report a proposed unit starting on 31 March is selected and one
        // starting on 1 April is not. A unit in training is selected whatever its dates are, even
        // when they are missing.
        Where::clear();
        Where::open(false);
        Where::open(true);
        addChoiceEquals(status, schema::item::ModuleEnrolmentStatus_proposed);
        addDateCompare(proposedStartDate, AtMost, monthLast);
        Where::close();
        addChoiceEquals(status, schema::item::ModuleEnrolmentStatus_training);
        Where::close();
    }

    fabrication::DateValue actualEndDate;
    fabrication::DateValue actualStartDate;
    Enrolment enrolment;
    ModuleRefer module;
    fabrication::DateValue proposedEndDate;
    fabrication::DateValue proposedStartDate;
    fabrication::ChoiceValue status;
    TrainerRefer trainer;
    MarkRefer mark;
    // Members are initialised in the order of their declaration. The sort has to come after the
    // values and before the terms below, because each term is built from the sort and from one or
    // more of those values.
    fabrication::Sort order;

private:
    // Each name followed by its identity: namesakes' rows never interleave.
    fabrication::SortByNames _trainerNames;
    fabrication::SortBy _trainer;
    fabrication::SortByNames _studentNames;
    fabrication::SortBy _student;
    fabrication::SortBy _module;
};

com::String dateOf(const fabrication::DateValue& value) { return value.storage().toText(); }

// A cell of our own text, bold when it begins with "\b".
void textCell(rtf::RtfPrinter& printer, const char* text)
{
    // Raw text reaches the document as RTF, which is what makes "\b" switch to bold instead of
    // being printed. The rest of such a text also goes out raw, so it must not contain a backslash
    // or a brace that is meant to be seen.
    if (text[0] == '\\')
        printer.writeRawString(com::String(text));
    else
        printer.writeString(com::String(text));
    printer.endCell();
}

void dateCell(rtf::RtfPrinter& printer, const fabrication::DateValue& date, bool bold)
{
    if (bold)
        printer.writeRawString(com::String("\\b "));
    printer.writeString(dateOf(date));
    printer.endCell();
}

// Start, End and Actions of a unit against the month's first and last day.
void writeUnitCells(rtf::RtfPrinter& printer, Units& units, std::int32_t monthFirst, std::int32_t monthLast)
{
    // Every path writes exactly three cells. With the unit code and title written by the caller
    // they fill the five columns, so a new branch must keep to three or the row no longer fits its
    // heading.
    const fabrication::DateValue& proposedEnd = units.proposedEndDate;
    if (units.actualStartDate.isNull()) {
        const fabrication::DateValue& proposedStart = units.proposedStartDate;
        // Possible for a unit in training, which the query selects without looking at its dates.
        if (proposedStart.isNull()) {
            textCell(printer, "\\b Missing");
            textCell(printer, "\\b Missing");
            textCell(printer, "\\b Error");
            return;
        }
        // Only a start before the month counts as overdue. In a March report 28 February is
        // overdue and 1 March is not.
        const bool overdue = proposedStart.storage().dayNumber() < monthFirst;
        dateCell(printer, proposedStart, overdue);
        if (proposedEnd.isNull())
            textCell(printer, "\\b Missing");
        else
            dateCell(printer, proposedEnd, false);
        textCell(printer, overdue ? "\\b First Contact Overdue" : "First Contact");
        return;
    }
    dateCell(printer, units.actualStartDate, false);
    // Without a proposed end there is nothing to compare with the month, so the unit is put up for
    // assessment at once.
    if (proposedEnd.isNull()) {
        textCell(printer, "\\b Missing");
        textCell(printer, "\\b Assessment");
        return;
    }
    const std::int32_t end = proposedEnd.storage().dayNumber();
    if (end < monthFirst) {
        dateCell(printer, proposedEnd, true);
        // In a March report of a year without a leap day, an end on 31 December lies 60 days
        // before 1 March and is still overdue. An end on 30 December lies 61 days before and is
        // urgent.
        textCell(printer, monthFirst - end <= OverdueDays ? "\\b Assessment Overdue" : "\\b Assessment Urgent!");
        return;
    }
    dateCell(printer, proposedEnd, false);
    // An end on the last day of the month still falls due in it. Only for a later end does the
    // mark matter: its name replaces the monthly contact as the action.
    if (end <= monthLast)
        textCell(printer, "Assessment");
    else if (units.mark.isNull())
        textCell(printer, "Monthly Contact");
    else
        printer.dataCell(units.mark.name.displayText());
}

void writeHeader(rtf::RtfPrinter& printer, const com::String& trainer, const com::String& period, bool notice)
{
    printer.beginHeader();
    printer.beginParagraphWithSize(28);
    // This is RTF's space after a paragraph, 120 twips or 6 points. When the notice follows, the
    // title goes without it and the notice sets it instead, so the gap comes below the whole
    // header.
    if (!notice)
        printer.writeRawString(com::String("\\sa120 "));
    // The title stands at the left, the trainer is centred at 95 and the period ends at 190, which
    // is also the full width of the tables.
    printer.addTabStop(95, Centred, 0);
    printer.addTabStop(190, Right, 0);
    // The braces form an RTF group, so bold ends with the title and does not run on into the
    // trainer and period.
    printer.writeRawString(com::String("{\\b "));
    printer.writeString(com::String(AnalyseMonthlyTrainerReportThread::Title));
    printer.writeRawString(com::String("}"));
    printer.tab();
    printer.writeData(trainer);
    printer.tab();
    printer.writeString(period);
    printer.endParagraph();
    if (notice) {
        printer.beginParagraphWithSize(18);
        printer.writeRawString(com::String("\\sa120 "));
        printer.writeString(
            com::String("It is a requirement that learners engage with their learning program at least once a month."));
        printer.endParagraph();
        printer.writeString(com::String(
            "Learner engagement may comprise: group training, online activity, assessment submission, face-to-face "
            "meetings, and IT-enabled discussions (email, phone, Skype, webinar) with you, the trainer. Trainer sent "
            "emails or voicemail messages left for a learner does not constitute engagement."));
        printer.endParagraph();
        printer.writeString(com::String("Structured Group training, online activity, assessment submissions are "
                                        "reported and documented by Pellam. "));
        printer.writeRawString(com::String("{\\b "));
        // The trainer's: the right single quotation mark of Windows-1252.
        printer.writeString(com::String("It is the trainer\x92s responsibility to document all other forms of student "
                                        "engagement"));
        printer.writeRawString(com::String("}"));
        printer.writeString(com::String(" - via the Trainer Reporting database in moodle."));
        printer.endParagraph();
    }
    printer.endHeader();
}

void writeStudentHeading(rtf::RtfPrinter& printer, StudentRefer& student)
{
    // Stays set while the student's unit rows are written. writeReport clears it before the gap
    // that precedes the next student and before a new section.
    printer.keepWithNext = true;
    printer.beginParagraphWithSize(22);
    printer.resetColumns();
    printer.setTopBorder(0);
    printer.setLeftBorder(0);
    // A single borderless cell across the whole width. It equals the sum of the five columns
    // below, 25 + 90 + 20 + 20 + 35 = 190, so a changed width there must be balanced to keep both
    // tables aligned.
    printer.addColumn(190, 0, 0);
    printer.beginHeaderRow(Single, false);
    printer.writeRawString(com::String("{\\b "));
    printer.writeData(student.identifier.displayText());
    printer.writeRawString(com::String("} "));
    // A unit whose enrolment has no student still gets a heading, with the name left blank.
    printer.writeData(student.isNull() ? com::String() : student.person.name.surnameFirst());
    printer.endCell();
    printer.endRow();
    printer.beginDefaultParagraph();
    // Drops the single wide column, since the five columns would otherwise be added after it.
    printer.resetColumns();
    printer.setTopBorder(Single);
    printer.setLeftBorder(Single);
    for (int width : {25, 90, 20, 20, 35})
        printer.addColumn(width, Shaded, Single);
    printer.beginHeaderRow(Double, false);
    // In the row's own group, before the first cell's: the whole row bold.
    printer.writeRawText("\\b ");
    for (const char* heading : {"Unit Code", "Unit Title", "Start", "End", "Actions"})
        printer.cell(com::String(heading));
    printer.endRow();
    // The unit rows that follow use these same columns. Only the heading row is meant to be
    // shaded.
    printer.setColumnsShading(0);
}

}  // namespace trainerreport

AnalyseMonthlyTrainerReportThread* AnalyseMonthlyTrainerReportThread::create(qv::Page* page, com::Progress* progress,
                                                                             std::int32_t monthStart)
{
    auto* thread = com::autorelease(new AnalyseMonthlyTrainerReportThread(page, monthStart));
    thread->setProgress(progress);
    return thread;
}

int32_t AnalyseMonthlyTrainerReportThread::run(com::Progress* progress)
{
    progress->setCaption(com::String(Title));
    // The file is opened only after writeReport has returned, when the document has been ended and
    // its path is known.
    openWritten(writeReport(progress, _monthStart));
    return 0;
}

file::Path AnalyseMonthlyTrainerReportThread::writeReport(com::Progress* progress, std::int32_t monthStart)
{
    using namespace trainerreport;
    com::AutoreleaseScope scope;
    com::Calendar month;
    month.setDayNumber(monthStart);
    const com::String period = com::String::formatted("%s %04d", month.monthName(), int(month.year));
    const std::int32_t monthFirst = month.dayNumber();
    com::Calendar last = month;
    // Relies on monthStart being the first of a month: 1 February becomes 1 March and then the
    // last day of February, 28 or 29. Starting from 15 February it would give 14 March.
    last.addMonths(1);
    last.addDays(-1);
    const std::int32_t monthLast = last.dayNumber();
    const bool notice = Installation::learnerEngagementNotice();

    rtf::RtfStyle style;
    style.setFontAndSize(16, 1);
    shared::LandscapeRtf document(com::String::formatted("%s.rtf", Title), style);
    rtf::RtfPrinter& printer = *document.printer;
    printer.beginFooter();
    printer.beginParagraphWithSize(22);
    // SECTIONPAGES counts the pages of the current section, so together with the restarted
    // numbering a trainer's part reads as a document of its own. The footer is written once
    // because later RTF sections take it over.
    printer.writeRawString(com::String("Page {\\field{\\*\\fldinst {PAGE}}} of {\\field{\\*\\fldinst {SECTIONPAGES "
                                       "\\\\* MERGEFORMAT}}}"));
    printer.endParagraph();
    printer.endFooter();
    {
        // The block ends the row count and closes the query before the document is finished.
        Units units;
        units.restrictTo(com::Clock(last));
        // One statement for the report: the rows are not counted first.
        RowCount counting(progress, "Module", 1);
        units.selectSorted(&units.order);
        // Declared once the select has run, it closes the query when the block is left, also when
        // writing a row throws.
        fabrication::QueryClosing closing(units);
        // Here -1 means no row yet, while 0 stands for a unit without a trainer or student.
        // Starting from 0 would leave a first group of such units without its header or heading.
        std::int64_t trainer = -1, student = -1;
        while (units.fetch()) {
            // Releases the temporary objects of a row at its end, so that a long report does not
            // collect them until the whole run is over.
            com::AutoreleaseScope row;
            counting.next();
            const std::int64_t trainerIdentity = units.trainer.isNull() ? 0 : units.trainer.identity();
            // Compares identities and not names, so two trainers with the same name get separate
            // sections.
            if (trainerIdentity != trainer) {
                // The first trainer uses the section the document begins with. A break here as
                // well would put an empty section in front.
                if (trainer != -1) {
                    printer.keepWithNext = false;
                    printer.beginParagraph(16, 1);
                    printer.nextSection();
                    printer.writeRawLine("\\pgnrestart");
                }
                trainer = trainerIdentity;
                writeHeader(printer,
                            trainerIdentity == 0 ? com::String("Unknown") : units.trainer.person.name.surnameFirst(),
                            period, notice);
                // Forces a new heading even if the next trainer's first student is the one just
                // written. It also leaves out the gap between students, which has no place at the
                // top of a section.
                student = -1;
            }
            StudentRefer& of = units.enrolment.student;
            const std::int64_t studentIdentity = of.isNull() ? 0 : of.identity();
            if (studentIdentity != student) {
                // The separating paragraph goes only between two students of the same trainer,
                // since student is -1 right after a new header.
                if (student != -1) {
                    printer.keepWithNext = false;
                    printer.beginDefaultParagraph();
                    printer.endParagraph();
                }
                student = studentIdentity;
                writeStudentHeading(printer, of);
            }
            printer.beginRow(Single, false);
            printer.dataCell(units.module.identifier.displayText());
            printer.dataCell(units.module.name.displayText());
            writeUnitCells(printer, units, monthFirst, monthLast);
            printer.endRow();
        }
    }
    file::Path written;
    // Finishes the document and fills in the path that is returned to the caller.
    document.end(written);
    return written;
}

AnalyseMonthlyTrainerReportPage* AnalyseMonthlyTrainerReportPage::create(std::int32_t monthStart)
{
    return com::autorelease(new AnalyseMonthlyTrainerReportPage(monthStart));
}

AnalyseMonthlyTrainerReportPage::AnalyseMonthlyTrainerReportPage(std::int32_t monthStart)
    : WorkbookReportPage(com::String("Monthly {Trainer} Report")), _monthStart(monthStart)
{}
