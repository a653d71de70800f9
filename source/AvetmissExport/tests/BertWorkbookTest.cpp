// The BERT workbook of a collection, read back with python3's xlrd: its two sheets with their
// title rows, headings and widths, a row per student and course, the middle names, and the cases
// that degrade (no postal record, a name that does not continue the prefix, an activity without
// course).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Avetmiss/AvetmissCollection.h"
#include "AvetmissExport/BertWorkbook.h"
#include "OutsideTool.h"
#include "StreamTestSupport.h"
#include "values/comCalendar.h"

namespace bertworkbooktest {

// Builds small collections in memory, has bertworkbook::write turn one into an .xls file, and
// compares a text dump of that file with one expected string. The dump comes from a python
// process, so the check does not rely on the code that wrote the file. Records are added out of
// order, so the expected text also pins down the sorting. The middle name rule is tested a second
// time by direct calls, without a workbook. The date helper turns a year, month and day into the
// clock value that the records hold.
com::Clock day(int year, int month, int dayOfMonth)
{
    com::Calendar calendar;
    calendar.setYear(year);
    calendar.setMonth(month);
    calendar.setDay(dayOfMonth);
    return com::Clock(calendar.clock());
}

// Every sheet as xlrd reads it: its name, each column's width in characters, then each row's cells
// ("" for an empty one, dates as y-m-d, numbers as integers) joined by "|".
std::string readBack(const std::string& path)
{
    // Column records are loaded only with formatting_info=True, and xlrd gives their widths in
    // 1/256 of a character, hence the division; a column without a record prints "-". Numbers
    // arrive as floats, so int() makes 450.0 print as 450. Empty cells at the end of a row lose
    // their separators through rstrip, so a title row prints as its title alone and a blank row as
    // an empty line.
    const char* script = R"(
import sys, xlrd
book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
for sheet in book.sheets():
    print('sheet', sheet.name)
    print('widths', ' '.join(str(sheet.colinfo_map[c].width // 256) if c in sheet.colinfo_map else '-' for c in range(sheet.ncols)))
    for r in range(sheet.nrows):
        cells = []
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            if cell.ctype == xlrd.XL_CELL_DATE:
                y, m, d = xlrd.xldate_as_tuple(cell.value, book.datemode)[:3]
                cells.append('%04d-%02d-%02d' % (y, m, d))
            elif cell.ctype == xlrd.XL_CELL_NUMBER:
                cells.append(str(int(cell.value)))
            else:
                cells.append(str(cell.value))
        print('|'.join(cells).rstrip('|'))
)";
    // With -c, python puts the first argument after the script into sys.argv[1], so path has to
    // come directly after it.
    return testing_support::runTool({"/usr/bin/python3", "-c", script, path}).output;
}

TEST(BertWorkbook, TheSheetsRowsAndWidthsWithTheCasesThatDegrade)
{
    // Declared before the collection, so it is destroyed last, after every use of the records
    // below.
    com::AutoreleaseScope scope;
    AvetmissCollection* collection =
        AvetmissCollection::create(avetmiss::AvetmissRelease(2), avetmiss::AvetmissSystem(13));
    auto* retail = collection->addCourse();
    retail->setIdentifier(com::String("SIR30216"));
    retail->nameText = com::String("Certificate III in Retail");
    // The hours and their null flag are separate fields, so both are set for each course.
    retail->nominalHours = 450;
    retail->nominalHoursNull = false;
    auto* business = collection->addCourse();
    business->setIdentifier(com::String("BSB20115"));
    business->nameText = com::String("Certificate II in Business");
    business->nominalHours = 300;
    business->nominalHoursNull = false;
    // Every activity shares this one unit, so the rows of a student differ only by course.
    auto* unit = collection->addModule();
    unit->setIdentifier(com::String("SIRXSLS001"));

    struct Student {
        const char* identifier;
        const char* name;
        const char* family;  // null: no postal record
        const char* given;
    };
    // Listed as S3, S1, S4, S2, S5 while both sheets are expected in identifier order.
    const Student students[] = {
        {"S3", "Smith, Jane  Mary Ann ", "Smith", "Jane"},  // middle names trimmed
        {"S1", "BROWN, TOM", "Brown", "Tom"},  // the prefix alone, another case
        {"S4", "Longfamilyname, Anothe", "Longfamilyname", "Annabel"},  // cut: no longer the prefix
        {"S2", "Citizen, John", nullptr, nullptr},  // no postal record
        {"S5", "Smithers, Janet", "Smith", "Jane"},  // the prefix but no blank after it
    };
    for (const Student& each : students) {
        auto* student = collection->addStudent();
        student->setIdentifier(com::String(each.identifier));
        student->nameText = com::String(each.name);
        student->dateOfBirth = day(2000, 1, 2);
        // Without a postal record the title and all name columns stay empty too, although nameText
        // is set: S2 shows only its identifier, date of birth and course.
        if (each.family != nullptr) {
            auto* postal = collection->addPostal();
            postal->setStudent(student);
            postal->title = com::String("Ms");
            postal->surname = com::String(each.family);
            postal->givenNames = com::String(each.given);
            postal->suburb = com::String("Brisbane");
            postal->postcode = com::String("4000");
            // Expected in the sheet as the two-digit text 03.
            postal->state = com::State(3);
            postal->mobile = com::String("0400 000 000");
            postal->email = com::String("a@example.com");
        }
        // Two courses for the first student, given in the other order, and one activity without
        // course; one course for every other student.
        const bool first = std::string(each.identifier) == "S3";
        // S3 gets three activities and the others one each, which makes seven rows on each sheet.
        // The expected order for S3 is BSB20115, SIR30216, then the row without course.
        for (AvetmissCourse* course :
             first ? std::vector<AvetmissCourse*>{retail, nullptr, business} : std::vector<AvetmissCourse*>{business}) {
            auto* activity = collection->addActivity();
            activity->setStudent(student);
            activity->setModule(unit);
            if (course != nullptr)
                activity->setCourse(course);
            activity->startDate = day(2019, 2, 1);
            activity->endDate = day(2019, 6, 30);
        }
    }
    streamtest::TemporaryFolder folder;
    const file::Path path = folder.file("BERT AVETMISS Export.xls");
    bertworkbook::write(*collection, path);
    // The cells from Suburb to Date of Birth, equal for each student with a postal record. The
    // last separator leads to the course code; the row without course drops it, because readBack
    // strips trailing separators.
    const std::string rest = "|Brisbane|4000|03|||0400 000 000|a@example.com|2000-01-02|";
    EXPECT_EQ(readBack(path.native()),
              "sheet Applicants\n"
              "widths 13 5 12 12 12 20 20 20 9 8 12 12 12 20 13 12 30 10\n"
              "Applicants\n"
              "\n"
              "Student ID|Title|First Name|Middle Name(s)|Surname|Address Line 1|Address Line 2|Suburb|Postcode|State|"
              "Home Phone|Work Phone|Mobile|Email Address|Date of Birth|Course Code|Course Name|Nominal Hours\n"
              "S1|Ms|Tom||Brown||" +
                  rest +
                  "BSB20115|Certificate II in Business|300\n"
                  "S2||||||||||||||2000-01-02|BSB20115|Certificate II in Business|300\n"
                  "S3|Ms|Jane|Mary Ann|Smith||" +
                  rest +
                  "BSB20115|Certificate II in Business|300\n"
                  "S3|Ms|Jane|Mary Ann|Smith||" +
                  rest +
                  "SIR30216|Certificate III in Retail|450\n"
                  "S3|Ms|Jane|Mary Ann|Smith||" +
                  rest.substr(0, rest.size() - 1) +
                  "\n"
                  "S4|Ms|Annabel||Longfamilyname||" +
                  rest +
                  "BSB20115|Certificate II in Business|300\n"
                  "S5|Ms|Jane||Smith||" +
                  rest +
                  "BSB20115|Certificate II in Business|300\n"
                  "sheet Units\n"
                  "widths 13 15 12 10 10\n"
                  "Units\n"
                  "\n"
                  "Student ID|Unit Code|Course Code|Unit Start Date|Unit Finish Date\n"
                  "S1|SIRXSLS001|BSB20115|2019-02-01|2019-06-30\n"
                  "S2|SIRXSLS001|BSB20115|2019-02-01|2019-06-30\n"
                  "S3|SIRXSLS001|BSB20115|2019-02-01|2019-06-30\n"
                  "S3|SIRXSLS001|SIR30216|2019-02-01|2019-06-30\n"
                  "S3|SIRXSLS001||2019-02-01|2019-06-30\n"
                  "S4|SIRXSLS001|BSB20115|2019-02-01|2019-06-30\n"
                  "S5|SIRXSLS001|BSB20115|2019-02-01|2019-06-30\n");
}

TEST(BertWorkbook, MiddleNames)
{
    struct Case {
        const char* name;
        const char* middle;
    };
    // The prefix here is "Smith, Jane", 11 characters, compared without regard to case. "smith,
    // jane  Mary " leaves "  Mary ", trimmed to "Mary". "Smith, Janet" goes on with a letter
    // instead of a blank, "Smyth" differs in its third letter, and "Smith, Ja" is shorter than the
    // prefix, so all three give an empty result.
    const Case cases[] = {
        {"Smith, Jane", ""},  {"smith, jane  Mary ", "Mary"}, {"Smith, Jane Mary Ann", "Mary Ann"},
        {"Smith, Janet", ""}, {"Smyth, Jane Mary", ""},       {"Smith, Ja", ""},
    };
    // The full name is added to the failure message, since all cases share one expectation.
    for (const Case& c : cases)
        EXPECT_EQ(std::string(
                      bertworkbook::middleNames(com::String(c.name), com::String("Smith"), com::String("Jane")).text()),
                  c.middle)
            << c.name;
}

}  // namespace bertworkbooktest
