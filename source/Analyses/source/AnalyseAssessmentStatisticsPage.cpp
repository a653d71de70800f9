/*
 * Builds the assessment statistics document: module enrolments whose actual end date falls in a
 * period are read sorted by student, counted for each assessor and overall, and written as RTF
 * tables. A Collection holds everything for one run; collect fills its look-up maps and counters,
 * and print reads them, so collect comes first. Names are loaded from the database once and
 * afterwards found through small indexes that the tables share. The page shows a form with the
 * period, starts the thread on Print, shows progress while it runs and returns to the form when it
 * ends.
 */
#include "Analyses/AnalyseAssessmentStatisticsPage.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Application/Application.h"
#include "Shared/Documents.h"
#include "Shared/PeriodEntries.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Query.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableRefer.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"

namespace assessmentstatistics {

using fabrication::Comparison;
constexpr Comparison AtLeast = 2;
constexpr Comparison AtMost = 4;
// Size of the industry array in each Summary, and the limit lookUpCourse enforces before it hands
// out an index. Raising it widens the tables too, by 27 for every industry met.
constexpr int Industries = 7;
constexpr int Shaded = 1000;

// The module enrolments of the period, a student's rows together.
class Assessed : public fabrication::Query {
public:
    // Reaches the course and the student through the enrolment, so that the query can both sort by
    // them and return them with the module enrolment's own columns.
    class Enrolment : public fabrication::ReferValue {
    public:
        explicit Enrolment(fabrication::ValueContainer& rows)
            : ReferValue(rows, schema::column::ModuleEnrolment_enrolment),
              course(*this, schema::column::Enrolment_course), student(*this, schema::column::Enrolment_student)
        {}
        fabrication::ReferValue course;
        fabrication::ReferValue student;
    };
    class Funding : public fabrication::ReferValue {
    public:
        explicit Funding(fabrication::ValueContainer& rows)
            : ReferValue(rows, schema::column::ModuleEnrolment_funding), type(*this, schema::column::Funding_type)
        {}
        fabrication::ReferValue type;
    };

    // The Sort and its SortBy entries refer to the values they sort by, so those members are
    // declared, and therefore constructed, before them. Student has to stay the first sort key:
    // collect recognises a new student only by a change from the row before.
    Assessed(const com::Clock& from, const com::Clock& thru)
        : Query(schema::table::ModuleEnrolment), actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
          assessor(*this, schema::column::ModuleEnrolment_assessor),
          attendedHours(*this, schema::column::ModuleEnrolment_attendedHours), enrolment(*this), funding(*this),
          mark(*this, schema::column::ModuleEnrolment_mark),
          scheduledHours(*this, schema::column::ModuleEnrolment_scheduledHours),
          status(*this, schema::column::ModuleEnrolment_status), order(*this), _student(order, enrolment.student),
          _course(order, enrolment.course), _assessor(order, assessor), _status(order, status), _mark(order, mark)
    {
        Where::clear();
        // Only assessed and withdrawn module enrolments are read; collect treats every row that is
        // not withdrawn as assessed.
        addChoiceIn2(status, schema::item::ModuleEnrolmentStatus_assessed,
                     schema::item::ModuleEnrolmentStatus_withdrawn);
        addDateCompare(actualEndDate, AtLeast, from);
        addDateCompare(actualEndDate, AtMost, thru);
    }

    fabrication::DateValue actualEndDate;
    fabrication::ReferValue assessor;
    fabrication::NumberValue attendedHours;
    Enrolment enrolment;
    Funding funding;
    fabrication::ReferValue mark;
    fabrication::NumberValue scheduledHours;
    fabrication::ChoiceValue status;
    fabrication::Sort order;

private:
    fabrication::SortBy _student;
    fabrication::SortBy _course;
    fabrication::SortBy _assessor;
    fabrication::SortBy _status;
    fabrication::SortBy _mark;
};

class TrainerRow : public fabrication::Record {
public:
    TrainerRow() : Record(schema::table::Trainer), person(*this, schema::column::Trainer_person) {}
    PersonRefer person;
};

class CourseRow : public fabrication::Record {
public:
    CourseRow()
        : Record(schema::table::Course), identifier(*this, schema::column::Course_identifier),
          industry(*this, schema::column::Course_industry)
    {}
    fabrication::IdentifierValue identifier;
    IndustryRefer industry;
};

class FundingTypeRow : public fabrication::Record {
public:
    FundingTypeRow() : Record(schema::table::FundingType), code(*this, schema::column::FundingType_code) {}
    fabrication::ClassificationValue code;
};

class MarkRow : public fabrication::Record {
public:
    MarkRow()
        : Record(schema::table::Mark), outcome(*this, schema::column::Mark_outcome),
          name(*this, schema::column::Mark_name)
    {}
    fabrication::ClassificationValue outcome;
    fabrication::StringValue name;
};

// Null becomes 0, which the look-ups below use as the key for none: the Unknown assessor, the Not
// assigned industry, a module without a funding type.
std::int32_t identityOf(fabrication::ReferValue& value) { return value.isNull() ? 0 : value.identity(); }

// Null hours count as zero, so the module still adds to the number of modules.
std::int32_t numberOf(fabrication::NumberValue& value)
{
    return value.isNull() ? 0 : std::int32_t(value.storage().value());
}

struct Pair {
    std::int32_t hours = 0;
    std::int32_t modules = 0;
};

// One combination counted for one assessor.
struct Detail {
    // The identity of the course, whereas funding and industry hold the indexes given out by
    // lookUpFunding and lookUpCourse, and mark holds the key returned by lookUpMark.
    std::int32_t course = 0;
    std::int32_t funding = 0;
    std::int32_t hours = 0;
    std::int32_t industry = 0;
    std::int32_t mark = 0;
    // A fresh Detail stands for one module enrolment; merging adds these ones up.
    std::int32_t modules = 1;
    // Hours and modules are left out because they are the sums that merging builds, not part of
    // what identifies a combination.
    bool sameKey(const Detail& other) const
    {
        return course == other.course && funding == other.funding && industry == other.industry && mark == other.mark;
    }
};

// The counters behind one table row. Its students figure is a count of distinct students, which
// works only while a student's rows arrive together and the counted flag is cleared between
// students.
struct Summary {
    std::array<Pair, Industries> industries{};
    std::int32_t hours = 0;
    std::int32_t modules = 0;
    std::int32_t students = 0;
    // Whether the current student is already in students. Three modules of one student give
    // students 1 and modules 3.
    bool counted = false;
    // The industry must be an index from lookUpCourse, 0 to 6, since the array access is not range
    // checked.
    void update(const Detail& detail)
    {
        if (!counted) {
            ++students;
            counted = true;
        }
        hours += detail.hours;
        modules += detail.modules;
        industries[std::size_t(detail.industry)].hours += detail.hours;
        industries[std::size_t(detail.industry)].modules += detail.modules;
    }
};

// The inherited Summary is the assessor's own total; the two maps split the same modules by
// funding index and by mark key. The modules and hours of each map add up to that total, but the
// students need not: someone with modules under two funding codes is 1 in each row and 1 in the
// total.
struct Assessor : Summary {
    std::vector<Detail> details;
    // Made on the first module enrolment counted: an assessor without one has no tables.
    std::unique_ptr<std::map<std::int32_t, Summary>> fundings;
    std::unique_ptr<std::map<std::int32_t, Summary>> marks;
    std::int32_t trainer = 0;
    com::String name;

    // Adds one module enrolment to the total, to its funding row and to its mark row. The detail
    // list is optional because the overall figures need no detail rows.
    void count(const Detail& detail, bool withDetails)
    {
        if (withDetails) {
            bool merged = false;
            // A linear search keeps the combinations in the order they were first met, which is
            // the order they are printed in. Two modules of 20 and 30 hours with the same course,
            // funding, industry and mark end as one entry of 2 modules and 50 hours.
            for (Detail& each : details)
                if (each.sameKey(detail)) {
                    each.hours += detail.hours;
                    each.modules += detail.modules;
                    merged = true;
                    break;
                }
            if (!merged)
                details.push_back(detail);
        }
        update(detail);
        if (!fundings) {
            fundings = std::make_unique<std::map<std::int32_t, Summary>>();
            marks = std::make_unique<std::map<std::int32_t, Summary>>();
        }
        (*fundings)[detail.funding].update(detail);
        (*marks)[detail.mark].update(detail);
    }
    // Has to reach the rows of both maps as well as the total, because each Summary keeps its own
    // flag; a row left out would miss the next student.
    void clearCounted()
    {
        counted = false;
        // Both maps are made together in count, so testing one covers the other.
        if (!fundings)
            return;
        for (auto& [key, summary] : *fundings)
            summary.counted = false;
        for (auto& [key, summary] : *marks)
            summary.counted = false;
    }
};

// A name and the identity or index after it: namesakes each keep their own entry, in a stable
// order.
using NameKey = std::pair<std::string, std::int32_t>;

// The second part separates equal names. Two assessors of the same name with identities 12 and 40
// stay two entries, 12 first; with the name alone the later one would replace the earlier.
NameKey nameKey(const com::String& name, std::int32_t identity) { return {std::string(name.cString()), identity}; }

class Collection {
public:
    Collection(const com::Clock& from, const com::Clock& thru) : _from(from), _thru(thru)
    {
        _all.name = com::String("All Assessor(s)");
        _unknown.name = com::String("Unknown");
    }

    // Adds to the counters without resetting them, so it is meant to run once for each Collection,
    // before print.
    void collect(com::Progress* step);
    void print(file::Path& written);

private:
    Assessor& lookUpAssessor(std::int32_t trainer);
    void lookUpCourse(std::int32_t course);
    std::int32_t lookUpFunding(std::int32_t fundingType);
    std::int32_t lookUpMark(bool withdrawn, std::int32_t mark, bool& creditTransfer);
    void clearCounted();
    std::vector<Assessor*> assessorsInOrder();

    void writeTitleBlock(rtf::RtfPrinter& printer, const com::String& subtitle);
    void writeAssessorSection(rtf::RtfPrinter& printer, Assessor& assessor, bool all);
    void writeIndustryTable(rtf::RtfPrinter& printer, const Assessor& owner, const char* heading,
                            const std::map<std::int32_t, Summary>* summaries,
                            const std::map<NameKey, std::int32_t>& order);
    void writeIndustryHeader(rtf::RtfPrinter& printer, const char* heading);
    void writeSummaryRow(rtf::RtfPrinter& printer, const com::String& label, const Summary& summary, int border);
    void writeTotalRow(rtf::RtfPrinter& printer, const Summary& summary);
    void writeCounts(rtf::RtfPrinter& printer, const Summary& summary);
    void writeDetailRows(rtf::RtfPrinter& printer, const Assessor& assessor);

    com::Clock _from;
    com::Clock _thru;
    // Every module enrolment is counted here and again in one assessor or in _unknown. Neither of
    // these two is in the assessor maps, so code that walks all assessors must name them
    // separately.
    Assessor _all;
    Assessor _unknown;
    // Owns the assessors. Each lives in its own allocation, so the references returned by
    // lookUpAssessor and the pointers in _assessors stay valid as the maps grow.
    std::map<std::int32_t, std::unique_ptr<Assessor>> _assessorMap;
    // The same assessors sorted by name for printing; the pointers are borrowed from _assessorMap.
    std::map<NameKey, Assessor*> _assessors;
    std::map<std::int32_t, std::int32_t> _courseIndustry;
    std::map<std::int32_t, com::String> _courseMap;
    // Funding type identity to index. Several types can lead to one index, while _fundingMap,
    // _fundingOrder and _fundingByCode have one entry for each code.
    std::map<std::int32_t, std::int32_t> _fundingIndex;
    std::map<std::int32_t, com::String> _fundingMap;
    std::map<NameKey, std::int32_t> _fundingOrder;
    std::map<std::string, std::int32_t> _fundingByCode;
    // Industry identity to array index, in the order the industries are first met. The columns are
    // printed in the name order of _industryOrder instead.
    std::map<std::int32_t, std::int32_t> _industryIndex;
    std::map<std::int32_t, com::String> _industryMap;
    std::map<NameKey, std::int32_t> _industryOrder;
    // Holds only the marks that are credit transfers, so being present is the answer and the
    // stored value is never read.
    std::map<std::int32_t, bool> _creditTransferMarks;
    std::map<std::int32_t, com::String> _markMap;
    std::map<NameKey, std::int32_t> _markOrder;
};

// Finds the assessor or loads and registers a new one on first sight. The record is loaded before
// either map is touched, so a failed load leaves no half-made entry.
Assessor& Collection::lookUpAssessor(std::int32_t trainer)
{
    if (trainer == 0)
        return _unknown;
    auto found = _assessorMap.find(trainer);
    if (found != _assessorMap.end())
        return *found->second;
    TrainerRow row;
    row.load(trainer);
    auto made = std::make_unique<Assessor>();
    made->trainer = trainer;
    made->name = row.person.isNull() ? com::String() : row.person.name.surnameFirst();
    Assessor& assessor = *made;
    // The pointer is taken before the unique_ptr is moved into the owning map; the move hands over
    // ownership but leaves the object where it is.
    _assessors[nameKey(assessor.name, trainer)] = &assessor;
    _assessorMap[trainer] = std::move(made);
    return assessor;
}

// Records the course's text and its industry index on first sight. It must run before
// _courseIndustry or _courseMap is read for that course, as those reads use at(), which throws for
// a missing key.
void Collection::lookUpCourse(std::int32_t course)
{
    if (_courseMap.count(course) != 0)
        return;
    CourseRow row;
    row.load(course);
    _courseMap[course] = row.identifier.displayText();
    const std::int32_t industry = row.industry.isNull() ? 0 : row.industry.identity();
    auto known = _industryIndex.find(industry);
    if (known == _industryIndex.end()) {
        // The number of industries known so far is the next free index: 0 for the first, 6 for the
        // seventh.
        const auto index = std::int32_t(_industryMap.size());
        // An eighth industry stops the whole report, since there is no slot for it in the arrays.
        // Courses without an industry take up one of the seven as Not assigned.
        if (index == Industries)
            throw e::Failure(com::String("Too many industries involved!"));
        const com::String name = industry == 0 ? com::String("Not assigned") : row.industry.name.displayText();
        _industryIndex[industry] = index;
        _industryMap[index] = name;
        _industryOrder[nameKey(name, index)] = index;
        known = _industryIndex.find(industry);
    }
    _courseIndustry[course] = known->second;
}

// Returns the index of the type's code, loading the type only the first time. Two types with the
// same code get the same index, so their modules are counted together.
std::int32_t Collection::lookUpFunding(std::int32_t fundingType)
{
    auto known = _fundingIndex.find(fundingType);
    if (known != _fundingIndex.end())
        return known->second;
    com::String text;
    if (fundingType != 0) {
        FundingTypeRow row;
        row.load(fundingType);
        text = row.code.code();
    }
    // Funding types of one code share their index, and so their row of every table.
    std::int32_t index = 0;
    auto shared = _fundingByCode.find(text.cString());
    if (shared != _fundingByCode.end()) {
        index = shared->second;
    } else {
        // Counted from the types seen, not from the codes, so numbers may be skipped but are never
        // reused. If types A and B share a code and C has another, A gets 1, B shares 1, and C
        // gets 3 because two types are known by then.
        index = std::int32_t(_fundingIndex.size()) + 1;
        _fundingMap[index] = text;
        // A code comes here only once, so 0 is enough as the second part of the key.
        _fundingOrder[nameKey(text, 0)] = index;
        _fundingByCode[text.cString()] = index;
    }
    _fundingIndex[fundingType] = index;
    return index;
}

// Returns the key of the mark's row and reports through creditTransfer whether its hours are to be
// dropped. The flag is set on both the cached and the loading path, so the caller can rely on it
// every time.
std::int32_t Collection::lookUpMark(bool withdrawn, std::int32_t mark, bool& creditTransfer)
{
    // Withdrawn modules share key 0 whatever mark they carry, which gives them a single Withdrawn
    // row.
    const std::int32_t key = withdrawn ? 0 : mark;
    if (_markMap.count(key) != 0) {
        creditTransfer = _creditTransferMarks.count(key) != 0;
        return key;
    }
    com::String name("Withdrawn");
    creditTransfer = false;
    if (!withdrawn) {
        MarkRow row;
        row.load(mark);
        // The outcome code alone decides this: 60 makes the mark a credit transfer, whatever its
        // name says.
        creditTransfer = std::string(row.outcome.code().cString()) == "60";
        name = row.name.displayText();
    }
    _markMap[key] = name;
    _markOrder[nameKey(name, key)] = key;
    if (creditTransfer)
        _creditTransferMarks[key] = true;
    return key;
}

// Called when the student changes. It covers every assessor, because the student before may have
// had modules with several of them.
void Collection::clearCounted()
{
    _all.clearCounted();
    _unknown.clearCounted();
    for (auto& [key, assessor] : _assessorMap)
        assessor->clearCounted();
}

void Collection::collect(com::Progress* step)
{
    try {
        Assessed rows(_from, _thru);
        const std::int32_t count = rows.count();
        // With nothing to count the maps stay empty; print still writes the document, with zero
        // totals and without the funding and mark tables.
        if (count == 0)
            return;
        step->setItemTotal(count);
        rows.selectSorted(&rows.order);
        fabrication::QueryClosing closing(rows);
        std::int32_t previous = 0;
        while (rows.fetch()) {
            com::AutoreleaseScope row;
            step->nextItem();
            Detail detail;
            const std::int32_t student = identityOf(rows.enrolment.student);
            Assessor& assessor = lookUpAssessor(identityOf(rows.assessor));
            detail.course = identityOf(rows.enrolment.course);
            // Comes before the read of _courseIndustry two lines on, which depends on the entry
            // made here.
            lookUpCourse(detail.course);
            detail.funding = lookUpFunding(identityOf(rows.funding.type));
            detail.industry = _courseIndustry.at(detail.course);
            const bool withdrawn = rows.status.is(schema::item::ModuleEnrolmentStatus_withdrawn);
            bool creditTransfer = false;
            detail.mark = lookUpMark(withdrawn, identityOf(rows.mark), creditTransfer);
            // Withdrawn modules count the hours attended, credit transfers none, the rest the
            // hours scheduled. With 40 scheduled and 12 attended that is 12, 0 or 40. The title
            // block tells the reader the same rule, so the two have to change together.
            detail.hours =
                withdrawn ? numberOf(rows.attendedHours) : (creditTransfer ? 0 : numberOf(rows.scheduledHours));
            // The flags are cleared before the new student's first row is counted. For rows of
            // students 5, 5, 8 this happens at the first 5 and at 8, which gives two students.
            // Rows without a student share 0 and count as one.
            if (student != previous)
                clearCounted();
            // The assessor keeps the details and _all does not. A student with two assessors is 1
            // for each of them but 1 in _all, so the assessors' students can add up to more than
            // the overall total.
            assessor.count(detail, true);
            _all.count(detail, false);
            previous = student;
        }
    } catch (e::ThreadTerminated&) {
        // Caught ahead of the general handler so that a stopped thread passes through without
        // being given the text of a failure.
        throw;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not collect statistics");
        // Rethrows the same object, which was caught by reference, so the context added above
        // travels with it.
        throw;
    }
}

std::vector<Assessor*> Collection::assessorsInOrder()
{
    std::vector<Assessor*> ordered;
    for (auto& [key, assessor] : _assessors)
        ordered.push_back(assessor);
    return ordered;
}

// ---- The document -------------------------------------------------------------------------------

void Collection::writeTitleBlock(rtf::RtfPrinter& printer, const com::String& subtitle)
{
    printer.beginParagraphWithSize(48);
    // Written raw because these are RTF control words, \qc for centred and \b for bold, and must
    // not appear as text.
    printer.writeRawString(com::String("\\qc\\b "));
    printer.writeString(com::String("Assessment Statistics"));
    printer.endParagraph();
    printer.beginParagraphWithSize(24);
    printer.writeRawString(com::String("\\qc\\b "));
    // Each date's text is kept before the next is made.
    printer.writeString(com::String(_from.dateText()));
    printer.writeString(com::String(" to "));
    printer.writeString(com::String(_thru.dateText()));
    printer.endParagraph();
    printer.beginParagraphWithSize(16);
    printer.writeRawString(com::String("\\qc "));
    printer.endParagraph();
    printer.writeRawString(com::String("{\\b Stu} = Number of students assessed, {\\b Mod} = Number of modules "
                                       "assessed, {\\b Hours} = Total scheduled hours of modules assessed"));
    printer.endParagraph();
    printer.writeRawString(com::String("Credit Transfer contributes zero hours, Withdrawn contributes attended hours"));
    printer.endParagraph();
    printer.endParagraph();
    printer.beginParagraphWithSize(48);
    printer.writeRawString(com::String("\\qc\\b "));
    printer.writeData(subtitle);
    printer.endParagraph();
    printer.beginParagraphWithSize(16);
    printer.endParagraph();
}

void Collection::writeCounts(rtf::RtfPrinter& printer, const Summary& summary)
{
    printer.cellFormat("%i", int(summary.students));
    printer.cellFormat("%i", int(summary.modules));
    printer.cellFormat("%i", int(summary.hours));
    // Walks the same order as writeIndustryHeader, which keeps each pair of figures under its
    // industry. An industry the row has no modules in shows zeros, so that every row has the same
    // number of cells.
    for (const auto& [name, index] : _industryOrder) {
        printer.cellFormat("%i", int(summary.industries[std::size_t(index)].modules));
        printer.cellFormat("%i", int(summary.industries[std::size_t(index)].hours));
    }
}

// Writes two header rows, industry names above and column headings below. The columns set up for
// the second row stay in force for the summary and total rows that follow, so this has to come
// before them.
void Collection::writeIndustryHeader(rtf::RtfPrinter& printer, const char* heading)
{
    printer.resetColumns();
    printer.setTopBorder(1);
    printer.setLeftBorder(1);
    printer.addColumn(0, Shaded, 1);
    for (std::size_t i = 0; i < _industryOrder.size(); ++i)
        printer.addColumn(27, Shaded, 1);
    printer.beginHeaderRow(4, false);
    printer.endCell();
    for (const auto& [name, index] : _industryOrder)
        printer.dataCell(_industryMap.at(index));
    printer.endRow();

    printer.resetColumns();
    printer.setTopBorder(4);
    printer.setLeftBorder(1);
    printer.addColumn(0, Shaded, 1);
    printer.addColumn(12, Shaded, 4);
    printer.addColumn(12, Shaded, 4);
    printer.addColumn(15, Shaded, 1);
    for (std::size_t i = 0; i < _industryOrder.size(); ++i) {
        printer.addColumn(12, Shaded, 4);
        printer.addColumn(15, Shaded, 1);
    }
    printer.beginHeaderRow(3, false);
    // In the row's own group, before the first cell's: the whole row bold.
    printer.writeRawText("\\b ");
    printer.cell(com::String(heading));
    // Follows the first heading so that the label column stays as it is and only the figures'
    // headings are right-aligned.
    printer.writeRawText("\\qr ");
    for (const char* each : {"Stu", "Mod", "Hours"})
        printer.cell(com::String(each));
    for (std::size_t i = 0; i < _industryOrder.size(); ++i) {
        printer.cell(com::String("Mod"));
        printer.cell(com::String("Hours"));
    }
    printer.endRow();
    // Takes the shading off the columns but keeps their layout, so the body rows are plain.
    printer.setColumnsShading(0);
}

void Collection::writeSummaryRow(rtf::RtfPrinter& printer, const com::String& label, const Summary& summary, int border)
{
    printer.beginRow(border, false);
    printer.dataCell(label);
    printer.writeRawText("\\qr ");
    writeCounts(printer, summary);
    printer.endRow();
}

void Collection::writeTotalRow(rtf::RtfPrinter& printer, const Summary& summary)
{
    printer.beginRow(1, false);
    printer.writeRawText("\\qr ");
    printer.writeRawString(com::String("\\b "));
    printer.cell(com::String("Total:"));
    writeCounts(printer, summary);
    printer.endRow();
}

// Writes one row for each funding code or mark the owner has, in the shared name order, then the
// owner's total. A null map, that of an assessor without any module enrolment, writes nothing, not
// even a header.
void Collection::writeIndustryTable(rtf::RtfPrinter& printer, const Assessor& owner, const char* heading,
                                    const std::map<std::int32_t, Summary>* summaries,
                                    const std::map<NameKey, std::int32_t>& order)
{
    if (summaries == nullptr)
        return;
    // Counts down to the last row, which gets a different border. It reaches 0 only because every
    // key in the summaries also has an entry in the order, made by the look-up that returned the
    // key.
    std::size_t left = summaries->size();
    writeIndustryHeader(printer, heading);
    for (const auto& [label, key] : order) {
        auto found = summaries->find(key);
        // The order lists what was met anywhere in the report, so an assessor usually has only
        // some of it.
        if (found == summaries->end())
            continue;
        --left;
        writeSummaryRow(printer, com::String(label.first.c_str()), found->second, left == 0 ? 3 : 4);
    }
    // Taken from the owner, not summed from the rows, since a student can appear in several rows
    // and must count once here.
    writeTotalRow(printer, owner);
}

// The overall section opens the document and lists the assessors against each other; the others
// start on a new page. Both kinds end with the funding and mark tables.
void Collection::writeAssessorSection(rtf::RtfPrinter& printer, Assessor& assessor, bool all)
{
    if (all) {
        writeTitleBlock(printer, assessor.name);
        writeIndustryHeader(printer, "Assessor");
        for (Assessor* each : assessorsInOrder())
            writeSummaryRow(printer, each->name, *each, 4);
        // Unknown is not among the sorted assessors, so it is written by itself, as the last row
        // and even when all its figures are zero.
        writeSummaryRow(printer, com::String("Unknown"), _unknown, 3);
        writeTotalRow(printer, _all);
        printer.endParagraph();
    } else {
        // A paragraph between the table before and the break: LibreOffice drops a page break
        // that follows a table at once.
        printer.endParagraph();
        printer.writeRawLine("\\page");
        writeTitleBlock(printer, assessor.name);
    }
    writeIndustryTable(printer, assessor, "Funding Code", assessor.fundings.get(), _fundingOrder);
    printer.endParagraph();
    writeIndustryTable(printer, assessor, "Mark", assessor.marks.get(), _markOrder);
}

// Turns the identities and indexes of each detail back into text. Every at() finds its key because
// collect looked up each part before it counted the detail.
void Collection::writeDetailRows(rtf::RtfPrinter& printer, const Assessor& assessor)
{
    for (const Detail& detail : assessor.details) {
        printer.beginRow(1, false);
        printer.dataCell(assessor.name);
        printer.dataCell(_courseMap.at(detail.course));
        printer.dataCell(_industryMap.at(detail.industry));
        printer.dataCell(_fundingMap.at(detail.funding));
        printer.dataCell(_markMap.at(detail.mark));
        printer.cellFormat("%i", int(detail.modules));
        printer.cellFormat("%i", int(detail.hours));
        printer.endRow();
    }
}

// Writes the overall section, one for each assessor by name and one for Unknown, then a landscape
// section listing every combination. The path is handed back through written when the document is
// ended.
void Collection::print(file::Path& written)
{
    com::AutoreleaseScope scope;
    rtf::RtfStyle style;
    // The fixed columns take 39 and each industry 27 more: 120 with three industries, 147 with
    // four, from where the page is turned.
    style.page = _industryMap.size() > 3 ? rtf::RtfStyle::A4Landscape : rtf::RtfStyle::A4Portrait;
    shared::LandscapeRtf document(com::String(AnalyseAssessmentStatisticsThread::FileName), style);
    rtf::RtfPrinter& printer = *document.printer;
    writeAssessorSection(printer, _all, true);
    for (Assessor* each : assessorsInOrder())
        writeAssessorSection(printer, *each, false);
    writeAssessorSection(printer, _unknown, false);

    rtf::RtfStyle landscape;
    landscape.page = rtf::RtfStyle::A4Landscape;
    printer.beginSection(landscape);
    writeTitleBlock(printer, com::String("Statistics"));
    printer.resetColumns();
    printer.setTopBorder(1);
    printer.setLeftBorder(1);
    printer.addWeightedColumn(20, Shaded, 1);
    printer.addColumn(20, Shaded, 1);
    printer.addWeightedColumn(10, Shaded, 1);
    printer.addColumn(25, Shaded, 1);
    printer.addWeightedColumn(10, Shaded, 1);
    printer.addColumn(12, Shaded, 1);
    printer.addColumn(15, Shaded, 1);
    printer.beginHeaderRow(3, false);
    printer.writeRawText("\\b ");
    for (const char* each : {"Assessor", "Course", "Industry", "Funding Code", "Mark"})
        printer.cell(com::String(each));
    printer.writeRawText("\\qr ");
    printer.cell(com::String("Mod"));
    printer.cell(com::String("Hours"));
    printer.endRow();
    printer.setColumnsShading(0);
    for (Assessor* each : assessorsInOrder())
        writeDetailRows(printer, *each);
    // _all has no details of its own; the assessors and Unknown together list every module once.
    writeDetailRows(printer, _unknown);
    document.end(written);
}

}  // namespace assessmentstatistics

// ---- The thread ---------------------------------------------------------------------------------

AnalyseAssessmentStatisticsThread* AnalyseAssessmentStatisticsThread::create(qv::Page* page, com::Progress* progress,
                                                                             const com::Clock& from,
                                                                             const com::Clock& thru)
{
    auto* thread = com::autorelease(new AnalyseAssessmentStatisticsThread(page, from, thru));
    thread->setProgress(progress);
    return thread;
}

// Opens the document only after writeReport has returned its path; a failure there leaves by
// exception and nothing is opened.
int32_t AnalyseAssessmentStatisticsThread::run(com::Progress* progress)
{
    openWritten(writeReport(progress, _from, _thru));
    return 0;
}

file::Path AnalyseAssessmentStatisticsThread::writeReport(com::Progress* progress, const com::Clock& from,
                                                          const com::Clock& thru)
{
    file::Path written;
    try {
        // Both steps are announced before the work begins. nextStepOfItems then enters the first,
        // which collect advances row by row, and nextStep enters the second.
        progress->addStep(com::String("Collect"));
        progress->addStep(com::String("Print"));
        assessmentstatistics::Collection collection(from, thru);
        collection.collect(progress->nextStepOfItems(com::String("#"), 1));
        progress->nextStep();
        collection.print(written);
    } catch (e::ThreadTerminated&) {
        throw;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not print Assessment Statistics");
        throw;
    }
    return written;
}

// ---- The page -----------------------------------------------------------------------------------

AssessmentPeriodPage::AssessmentPeriodPage(const char* title)
    : ProgressPage(com::String(title)), datesTypeEntry(*this, search.datesType),
      datesFromEntry(*this, search.datesFrom), datesThruEntry(*this, search.datesThru)
{
    // The form starts on last month. The type and the two dates are set separately and have to
    // agree, so the dates are worked out from the same choice.
    search.datesType.setItem(CHOICE(DatesType, lastMonth));
    com::Calendar from, thru;
    periodDateRange(CHOICE(DatesType, lastMonth), from, thru);
    search.datesFrom.storage().setSystemTime(from);
    search.datesThru.storage().setSystemTime(thru);
}

void AssessmentPeriodPage::writeBody(fabrication::SectWriter& writer)
{
    if (_running) {
        ProgressPage::writeBody(writer);
        return;
    }
    fabrication::FormWriter form(writer, false);
    form.writePeriod(com::String("Assessment"), false, datesTypeEntry, datesFromEntry, datesThruEntry);
    // Comes after the period entries, so anything it adds stands below them.
    writeMoreForm(form);
}

void AssessmentPeriodPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    // While a report runs the Print link is not offered, so a second run can't be started from the
    // menu.
    if (_running) {
        ProgressPage::writeActionMenu(writer);
        return;
    }
    writer.link(fabrication::noRight(), com::String("Print"));
    writer.linkAction().bind(this, &AssessmentPeriodPage::print);
}

void AssessmentPeriodPage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    shared::followPeriodEntries(entry, datesTypeEntry, datesFromEntry, datesThruEntry);
}

void AssessmentPeriodPage::print(qv::Link*)
{
    // Entries that don't pass the check leave the form as it is and start nothing.
    if (!check())
        return;
    _running = true;
    // The thread of the run before is kept until now. It has to be let go before the refresh,
    // because makeThread makes a new one only when there is none.
    _thread.clear();
    refresh();
}

qv::Thread* AssessmentPeriodPage::makeThread()
{
    // Returns a thread once for each run: not while the form is shown, not a second time while one
    // is held, and not before there is a progress to report to.
    if (!_running || _thread || !progress())
        return nullptr;
    // The dates are read here, when the thread is made. The page keeps its own hold on the thread,
    // which threadDidFinish still needs.
    _thread = newThread(progress(), search.datesFrom.storage().clock(), search.datesThru.storage().clock());
    return _thread.get();
}

void AssessmentPeriodPage::threadDidFinish(e::Trace* trace)
{
    // The form again after every run; a failure over it, a stop quietly.
    _running = false;
    refresh();
    // Uses the finished thread, which is why it isn't cleared here. The general handling of the
    // trace follows only if this call has not dealt with it.
    if (!WorkbookReportThread::showNotOpened(*this, _thread, trace))
        EntryPage::threadDidFinish(trace);
}

void AssessmentPeriodPage::dealloc()
{
    // Lets go of the thread before the base class takes the page down.
    _thread.clear();
    ProgressPage::dealloc();
}

AnalyseAssessmentStatisticsPage* AnalyseAssessmentStatisticsPage::create()
{
    auto* page = com::autorelease(new AnalyseAssessmentStatisticsPage());
    // Called on the finished page, after all its constructors have run.
    page->prepareEntries();
    return page;
}
