/*
 * Counts enrolments over the current year and the four before it and writes them as a landscape
 * RTF document. The thread builds a Report, whose constructor fixes the year boundaries and loads
 * the courses, then calls countEnrolments and writeDocument in that order. Counting fills the
 * tables held in the Report by course, postcode and equity group, and writing only reads them. In
 * each row of counts the total sits at index 0, so year index k is stored at k + 1.
 */
#include "Analyses/ReportEnrolmentStatisticsPage.h"

#include <cstdint>
#include <map>
#include <vector>

#include "Application/FundingRules.h"
#include "Shared/Documents.h"
#include "core/comException.h"
#include "core/comInteger.h"
#include "definition/schemaHandles.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/IdentifierValue.h"
#include "records/NamesValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"

namespace enrolmentstatistics {

namespace c = schema::column;

constexpr fabrication::Comparison AtLeast = 2;
// The row total, then the five years oldest first.
constexpr int Columns = 6;

// One course, one postcode or a total.
struct Counts {
    std::int32_t active[Columns] = {};
    std::int32_t cancelled[Columns] = {};
    std::int32_t commenced[Columns] = {};
    std::int32_t completedSuccessfully[Columns] = {};
    std::int32_t completedUnsuccessfully[Columns] = {};
    // Still empty in an entry the postcode map has just made, which is how postcodeFor recognises
    // a new one.
    com::String code;
    // The course's identity or the postcode's number; the totals leave it at 0.
    std::int32_t key = 0;
    com::String name;
};

// The year must be 0 to Columns - 2: year 2 raises row[0] and row[3]. Callers have to sort out the
// -1 of yearIndex first, since it would raise the total twice and no year.
void count(std::int32_t (&row)[Columns], int year)
{
    ++row[0];
    ++row[year + 1];
}

// The enrolments with their course, concession, reporting state and status, the student's
// AVETMISS details, date of birth and residential postcode.
class Enrolments : public fabrication::Query {
public:
    // The values hang on chains: reportTo to state, student to avetmiss and its three
    // classifications, student to person and on to dob and residential. Members are constructed in
    // declaration order, so each must be declared after the one it is built from.
    Enrolments()
        : Query(schema::table::Enrolment), commencement(*this, c::Enrolment_commencementDate),
          completion(*this, c::Enrolment_completionDate), course(*this, c::Enrolment_course),
          concessionType(*this, c::Enrolment_defaultConcessionType), reportTo(*this, c::Enrolment_reportTo),
          state(reportTo, c::ReportTo_state), status(*this, c::Enrolment_status), student(*this, c::Enrolment_student),
          avetmiss(student, c::StudentAvetmiss_student), disability(avetmiss, c::StudentAvetmiss_hasDisability),
          indigenous(avetmiss, c::StudentAvetmiss_indigenousStatus), language(avetmiss, c::StudentAvetmiss_language),
          person(student, c::Student_person), dob(person, c::Person_dob),
          residential(person, c::Person_residentialAddress)
    {}
    fabrication::DateValue commencement;
    fabrication::DateValue completion;
    CourseRefer course;
    fabrication::ClassificationValue concessionType;
    fabrication::ReferValue reportTo;
    fabrication::AvetmissStateValue state;
    fabrication::ChoiceValue status;
    fabrication::ReferValue student;
    fabrication::ReverseValue avetmiss;
    fabrication::ClassificationValue disability;
    fabrication::ClassificationValue indigenous;
    fabrication::ClassificationValue language;
    fabrication::ReferValue person;
    fabrication::DateValue dob;
    fabrication::AddressValue residential;
};

class Courses : public fabrication::Query {
public:
    // _name ties the name column to order, so it is declared last, after both. Selecting by order
    // then gives the courses by name.
    Courses()
        : Query(schema::table::Course), identifier(*this, c::Course_identifier), name(*this, c::Course_name),
          order(*this), _name(order, name)
    {}
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::Sort order;

private:
    fabrication::SortBy _name;
};

// The equity rows, in the order they are counted.
enum Equity { All, Concession, Disability, Indigenous, NonEnglish, Aged21To30, AgedOver30, Aged20OrUnder, Groups };

// Good for one run: the counts start at zero in the constructor and countEnrolments adds to them,
// so a second call would count the same enrolments twice.
class Report {
public:
    using Row = std::int32_t (Counts::*)[Columns];

    Report()
    {
        com::Calendar day;
        day.setToday();
        // Day and month are set before the year changes, so the calendar never holds 29 February
        // in a year without one.
        day.setDay(1);
        day.setMonth(1);
        day.setYear(day.year - 4);
        // Six boundaries enclose five years. In 2024 they are 1 January of 2020 to 2025; the last
        // only closes 2024, and its year is not printed.
        for (int k = 0; k < Columns; ++k) {
            _years[k] = day.year;
            _boundaries[k] = day.dayNumber();
            day.setYear(day.year + 1);
        }
        loadCourses();
    }

    void countEnrolments(com::Progress* progress)
    {
        namespace i = schema::item;
        Enrolments rows;
        rows.Where::clear();
        com::Calendar first;
        first.setDayNumber(_boundaries[0]);
        // Either date on or after the first boundary is enough, so an enrolment begun before the
        // window but completed inside it is fetched too.
        rows.Where::open(false);
        rows.addDateCompare(rows.commencement, AtLeast, com::Clock(first));
        rows.addDateCompare(rows.completion, AtLeast, com::Clock(first));
        rows.Where::close();
        rows.addChoiceNotIn2(rows.status, i::EnrolmentStatus_enrolled, i::EnrolmentStatus_didNotStart);
        WorkbookReportThread::RowCount counting(progress, "Record", 1);
        rows.select();
        // Closes the query on every way out, as countOne throws for an unknown course.
        fabrication::QueryClosing closing(rows);
        while (rows.fetch()) {
            counting.next();
            countOne(rows);
        }
    }

    file::Path writeDocument()
    {
        com::AutoreleaseScope scope;
        shared::LandscapeRtf document{com::String("Enrolment Statistics.rtf")};
        rtf::RtfPrinter& out = *document.printer;
        out.beginParagraphWithSize(40);
        out.writeRawText("\\qc\\b ");
        out.writeCText("Enrolment Statistics");
        out.endParagraph();
        out.beginDefaultParagraph();
        out.endParagraph();

        writeTableHead(out, "Enrolments Commenced each Year", "Statistic");
        // The printed order differs from the enum's, so each label names its row. The groups
        // overlap: one enrolment can count under concession, disability and an age band, so the
        // rows do not add up to All.
        const struct {
            const char* label;
            Equity row;
        } equities[] = {{"Enrolments for students with concession card", Concession},
                        {"Enrolments for students from non-English speaking background", NonEnglish},
                        {"Enrolments for students who are indigenous", Indigenous},
                        {"Enrolments for students with disability", Disability},
                        {"Enrolments for students over 30 years of age", AgedOver30},
                        {"Enrolments for students over 20 and under 30 years of age", Aged21To30},
                        {"Enrolments for students under 20 years of age", Aged20OrUnder},
                        {"All Enrolments", All}};
        for (const auto& each : equities) {
            // Only the label cell is written here, because writeCounts adds the counts and ends
            // the row.
            out.beginRow(1, false);
            out.cell(com::String(each.label));
            writeCounts(out, _equity[each.row]);
        }

        // Pointers to members let one loop print all five tables from the same Counts objects.
        const struct {
            const char* title;
            Row row;
        } tables[] = {{"Enrolments Active each Year", &Counts::active},
                      {"Enrolments Commenced each Year", &Counts::commenced},
                      {"Enrolments Completed Successfully each Year", &Counts::completedSuccessfully},
                      {"Enrolments Completed Unsuccessfully each Year", &Counts::completedUnsuccessfully},
                      {"Enrolments Cancelled each Year", &Counts::cancelled}};
        for (const auto& table : tables) {
            writeTableHead(out, table.title, "Course");
            for (const Counts& course : _courses) {
                // The total is the sum of the years, so a zero here means the course has nothing
                // in this table.
                if ((course.*table.row)[0] < 1)
                    continue;
                out.beginRow(1, false);
                // The cell's group first, so that the bold ends with the code; stored texts are
                // data, a tilde in a course name no markup.
                out.writeRawString(com::String("{\\b "));
                out.writeData(course.code);
                out.writeRawText("} ");
                out.writeData(course.name);
                out.endCell();
                writeCounts(out, course.*table.row);
            }
            writeTotal(out, _courseTotal.*table.row);
        }

        writeTableHead(out, "Enrolments Commenced each Year", "Postcode");
        // The map is ordered by number, so postcodes print in ascending order. Unlike courses,
        // rows of zeros are not left out.
        for (const auto& [number, postcode] : _postcodes) {
            out.beginRow(1, false);
            out.writeData(postcode.code);
            out.endCell();
            writeCounts(out, postcode.commenced);
        }
        // Kept outside the map and printed after it. These enrolments are part of the postcode
        // total as well, so the column adds up.
        out.beginRow(1, false);
        out.writeCText("Unknown");
        out.endCell();
        writeCounts(out, _unknownPostcode.commenced);
        writeTotal(out, _postcodeTotal.commenced);
        file::Path written;
        document.end(written);
        return written;
    }

private:
    void loadCourses()
    {
        Courses rows;
        rows.selectSorted(&rows.order);
        fabrication::QueryClosing closing(rows);
        while (rows.fetch()) {
            Counts course;
            course.code = rows.identifier.displayText();
            course.key = rows.identity();
            course.name = rows.name.displayText();
            // The size before push_back is the position the course is about to take. Positions are
            // stored and not pointers, because the vector may move its elements as it grows.
            _courseIndex[course.key] = _courses.size();
            _courses.push_back(std::move(course));
        }
    }

    // The column of the day, -1 for none (before the first year, after the last, or null).
    int yearIndex(const fabrication::DateValue& date) const
    {
        // A null date becomes day 0, which lies before the first boundary and so ends as -1. Each
        // year includes its own 1 January and excludes the next one.
        const std::int32_t d = date.isNull() ? 0 : date.storage().dayNumber();
        for (int k = 0; k < Columns - 1; ++k)
            if (d >= _boundaries[k] && d < _boundaries[k + 1])
                return k;
        return -1;
    }

    Counts& courseFor(const Enrolments& row)
    {
        const auto found = _courseIndex.find(row.course.identity());
        if (found == _courseIndex.end()) {
            // A course added by another workstation since the courses were read.
            e::Failure failure("An enrolment's course was not among the courses read");
            failure.add(" - Course: %s %s", row.course.identifier.displayText().cString(),
                        row.course.name.displayText().cString());
            throw failure;
        }
        // The reference stays valid because no course is added once the constructor has finished.
        return _courses[found->second];
    }

    Counts& postcodeFor(const Enrolments& row)
    {
        const fabrication::StringValue& postcode = row.residential.postcode;
        // Null, empty and non-numeric postcodes all share the unknown entry.
        if (postcode.isNull())
            return _unknownPostcode;
        const com::String text = postcode.displayText();
        int number = 0;
        bool empty = true;
        if (!com::parseInteger(text.cString(), number, empty) || empty)
            return _unknownPostcode;
        // Creates a zeroed entry on first use. Texts that parse to the same number share it and
        // appear under the first text seen. References into a map survive later insertions.
        Counts& made = _postcodes[number];
        if (made.code.isEmpty()) {
            made.key = number;
            made.code = text;
        }
        return made;
    }

    void countOne(const Enrolments& row)
    {
        namespace i = schema::item;
        // Looked up before anything is counted, so a missing course throws without leaving this
        // enrolment half counted.
        Counts& course = courseFor(row);
        Counts& postcode = postcodeFor(row);
        // First active year; it stays at the first column for an enrolment that commenced before
        // the window.
        int o = 0;
        const int commenced = yearIndex(row.commencement);
        if (commenced >= 0) {
            o = commenced;
            for (Counts* each : {&course, &_courseTotal, &postcode, &_postcodeTotal})
                count(each->commenced, commenced);
            // Equity counts go by commencement only, so the equity table shows enrolments
            // commenced.
            countEquity(row, commenced);
        }
        // Last active year; without a completion date the enrolment counts as active up to the
        // current year.
        int t = Columns - 2;
        if (!row.completion.isNull()) {
            t = yearIndex(row.completion);
            if (t >= 0) {
                // Stays null for any other status: such an enrolment enters no outcome table,
                // though its completion year still ends its active span.
                Row outcome = nullptr;
                if (row.status.is(i::EnrolmentStatus_cancelled))
                    outcome = &Counts::cancelled;
                else if (row.status.is(i::EnrolmentStatus_completedSuccessfully))
                    outcome = &Counts::completedSuccessfully;
                else if (row.status.is(i::EnrolmentStatus_completedUnsuccessfully))
                    outcome = &Counts::completedUnsuccessfully;
                if (outcome != nullptr) {
                    count(course.*outcome, t);
                    count(_courseTotal.*outcome, t);
                }
            }
        }
        // With columns for 2020 to 2024, commenced 2021 and completed 2023 give o = 1 and t = 3:
        // one each in 2021, 2022 and 2023, and three in the total. The total here is therefore
        // enrolment years and not enrolments. A t of -1 skips the loop.
        for (int year = o; year <= t; ++year) {
            count(course.active, year);
            count(_courseTotal.active, year);
        }
    }

    void countEquity(const Enrolments& row, int year)
    {
        // A missing or empty code is no concession in any state; isConcession relies on this test
        // having been made.
        if (!row.concessionType.isNull() && !row.concessionType.code().isEmpty() && isConcession(row))
            count(_equity[Concession], year);
        if (row.disability.code() == "Y")
            count(_equity[Disability], year);
        const com::String indigenous = row.indigenous.code();
        if (indigenous == "1" || indigenous == "2" || indigenous == "3")
            count(_equity[Indigenous], year);
        if (!row.language.isNull()) {
            const com::String language = row.language.code();
            if (language != "1201" && language != "@@@@")
                count(_equity[NonEnglish], year);
        }
        if (!row.dob.isNull()) {
            com::Calendar born, commenced;
            row.dob.storage().toCalendar(born);
            // Not null here: countEquity is called only when yearIndex found a column for the
            // commencement.
            row.commencement.storage().toCalendar(commenced);
            int age = commenced.year - born.year;
            // Takes off a year when the birthday has not yet come. Born in September 1990 and
            // commenced in May 2021 gives 31, then 30, which falls in Aged21To30 and not
            // AgedOver30.
            if (commenced.month < born.month || (commenced.month == born.month && commenced.day < born.day))
                --age;
            if (age > 30)
                count(_equity[AgedOver30], year);
            else if (age <= 20)
                count(_equity[Aged20OrUnder], year);
            else
                count(_equity[Aged21To30], year);
        }
        count(_equity[All], year);
    }

    // The states with a rule of their own keep it; the others count every code, as the
    // enrolment's own concession rule has it for them.
    static bool isConcession(const Enrolments& row)
    {
        const com::String code = row.concessionType.code();
        // An enrolment without a state gets 0 and so takes the default branch.
        const int state = row.state.isNull() ? 0 : row.state.get().value();
        switch (state) {
        case 1: return code != "N";
        case 2:
        case 5: return code != "Z";
        case 3: return code == "C";
        default: return concessionTypeIsConcession(state, code);
        }
    }

    void writeTableHead(rtf::RtfPrinter& out, const char* title, const char* first) const
    {
        out.beginParagraphWithSize(40);
        out.writeRawText("\\sb120 ");
        out.writeCText(title);
        out.endParagraph();
        out.beginDefaultParagraph();
        // Drops the previous table's columns before the seven of this one are defined: the first
        // cell, five years and the total.
        out.resetColumns();
        out.setTopBorder(1);
        out.setLeftBorder(1);
        out.addColumn(0, 1000, 1);
        for (int k = 0; k < Columns; ++k)
            out.addColumn(20, 1000, 1);
        out.beginHeaderRow(3, false);
        out.writeRawText("\\b");
        out.cell(com::String(first));
        // Right-aligns the year headings with the same setting writeCounts uses, so they stand
        // above their figures.
        out.writeRawText("\\qr\\ri120 ");
        for (int k = 0; k < Columns - 1; ++k)
            out.cellFormat("%d", _years[k]);
        out.cell(com::String("Total"));
        out.endRow();
        // The heading's shading is taken off again, so the rows that follow do not inherit it.
        out.setColumnsShading(0);
    }

    static void writeCounts(rtf::RtfPrinter& out, const std::int32_t (&row)[Columns])
    {
        // The total is stored first but printed last, hence the loop from 1 and index 0 after it.
        // The caller must have begun the row and written its first cell; the row is ended here.
        out.writeRawText("\\qr\\ri120 ");
        for (int k = 1; k < Columns; ++k)
            out.cellFormat("%d", row[k]);
        out.cellFormat("%d", row[0]);
        out.endRow();
    }

    static void writeTotal(rtf::RtfPrinter& out, const std::int32_t (&row)[Columns])
    {
        out.beginRow(1, false);
        out.writeRawText("\\b\\qr Total:");
        out.endCell();
        writeCounts(out, row);
    }

    // First day of each year as a day number, with the day after the last year at the end.
    std::int32_t _boundaries[Columns] = {};
    int _years[Columns] = {};
    std::int32_t _equity[Groups][Columns] = {};
    std::vector<Counts> _courses;
    // From a course's identity to its position in _courses, which itself stays in printing order.
    std::map<std::int32_t, std::size_t> _courseIndex;
    Counts _courseTotal;
    std::map<int, Counts> _postcodes;
    Counts _postcodeTotal;
    Counts _unknownPostcode;
};

}  // namespace enrolmentstatistics

ReportEnrolmentStatisticsThread* ReportEnrolmentStatisticsThread::create(qv::Page* page, com::Progress* progress)
{
    auto* thread = com::autorelease(new ReportEnrolmentStatisticsThread(page));
    thread->setProgress(progress);
    return thread;
}

int32_t ReportEnrolmentStatisticsThread::run(com::Progress* progress)
{
    progress->setCaption(com::String(Title));
    openWritten(writeDocument(progress));
    return 0;
}

file::Path ReportEnrolmentStatisticsThread::writeDocument(com::Progress* progress)
{
    try {
        // Constructed inside the try, so a failure while loading the courses gets the same added
        // context as one while counting or writing.
        enrolmentstatistics::Report report;
        report.countEnrolments(progress);
        return report.writeDocument();
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not collect statistics");
        throw;
    }
}

ReportEnrolmentStatisticsPage* ReportEnrolmentStatisticsPage::create()
{
    return com::autorelease(new ReportEnrolmentStatisticsPage());
}

ReportEnrolmentStatisticsPage::ReportEnrolmentStatisticsPage()
    : WorkbookReportPage(com::String(ReportEnrolmentStatisticsThread::Title))
{}
