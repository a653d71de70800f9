// The EduPoint export's column kinds on MariaDB and PostgreSQL: two small sheets written through
// the sheet routine and read back by python3's xlrd, a cell (or none) per kind for a row with
// values and one without (null texts, dates, numbers, yes/no, an unknown item, a missing AVETMISS
// row); the choice in its two forms, the flag's child codes, the choice list, the identity under
// a reference without a row, the archived state; hidden and empty-texted columns; a kind asked
// for a container it has not.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Analyses/ExportEduPointColumns.h"
#include "AnalysesTestSupport.h"
#include "Application/Application.h"
#include "SpreadsheetTestSupport.h"
#include "spreadsheets/ExcelWriter.h"
#include "system/comProgress.h"

using namespace analysestest;

namespace edupointtest {

// Fills the person, student and module tables, builds a sheet's columns from objects on the stack,
// and compares the saved workbook with expected lines. The columns hang on containers: a query for
// the table, a refer or a reverse for a row joined to it. One write per sheet goes into a shared
// book, which is saved once at the end; read() then turns every sheet into text lines that the
// expectations find by position.
class EduPointColumnsServer : public AnalysesServerTest {
protected:
    // The values are pieces of SQL, which is why 'Pat' carries its own quotes. A null pointer must
    // therefore become the bare word null, so that the column is null and not a text. A gender of
    // 0 stands for no known item.
    int person(const char* surname, const char* title, const char* dob, int gender)
    {
        return insert(schema::table::Person,
                      {{"surname", text(surname)},
                       {"givenName", "'Pat'"},
                       {"middleNames", "''"},
                       {"title", title != nullptr ? text(title) : "null"},
                       {"dob", dob != nullptr ? text(dob) : "null"},
                       {"gender", id(gender)}});
    }
    // A student with an AVETMISS row of the flag and its disabilities' codes, unless no flag.
    void learner(const char* identifier, int ofPerson, const char* flag, const std::vector<const char*>& codes = {})
    {
        // The insert gives back the new row's identity, which the AVETMISS row then refers to.
        const int made = insert(schema::table::Student, {{"person", id(ofPerson)}, {"identifier", text(identifier)}});
        if (flag == nullptr)
            return;
        const int avetmiss = insert(schema::table::StudentAvetmiss,
                                    {{"student", id(made)},
                                     {"indigenousStatus", "'4'"},
                                     {"disabilityAdvice", "1"},
                                     {"hasDisability", text(flag)}});
        // The codes belong to the AVETMISS row, not to the student, so codes passed with a null
        // flag are never reached.
        for (const char* code : codes)
            insert(schema::table::StudentDisability, {{"studentAvetmiss", id(avetmiss)}, {"disability", text(code)}});
    }
    // Every sheet's rows, their cells "|"-joined, no cell as nothing.
    static Lines read(const file::Path& written)
    {
        // The path reaches the script through stdin. The script's lines must start in the first
        // column, since Python reads the indentation.
        return linesOf(spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + R"(
book = xlrd.open_workbook(sys.stdin.read())
for sheet in book.sheets():
    print('sheet:' + sheet.name)
    for r in range(sheet.nrows):
        print('|'.join(cell_value(sheet.cell(r, c)) or '' for c in range(sheet.ncols)))
)",
                                               written.cString()));
    }
};

TEST_P(EduPointColumnsServer, TheCellsOfEachKind)
{
    using namespace schema::column;
    const int female = static_cast<int>(schema::item::Gender_female->identity());
    const int male = static_cast<int>(schema::item::Gender_male->identity());
    // Seven codes for five code columns, so that the last two have nowhere to go.
    learner("S1", person("Ann", "Ms", "2000-01-02", female), "Y", {"11", "12", "13", "14", "15", "16", "17"});
    // No AVETMISS row, no title, date or gender item.
    learner("S2", person("Bob", nullptr, nullptr, 0), nullptr);
    // Codes are stored here although the flag is "N": the export must go by the flag and leave
    // them out.
    learner("S3", person("Cy", "Mr", "2001-02-03", male), "N", {"11", "12"});
    learner("S4", person("Di", "Dr", "2002-03-04", female), "Y", {"18", "19"});
    // A lower-case flag: it is exported as it stands, but does not count as a yes, so the code 11
    // stays out.
    learner("S5", person("Ed", "Mr", "2003-04-05", male), "y", {"11"});
    const int based =
        insert(schema::table::Module, {{"identifier", "'M1'"}, {"name", "'One'"}, {"scheduledHours", "12"}});
    other("update [Module] set [_archived] = CURRENT_TIMESTAMP where [_identity] = " + id(based));
    insert(schema::table::Module,
           {{"identifier", "'M2'"}, {"name", "'Two'"}, {"scheduledHours", "null"}, {"basedOn", id(based)}});
    insert(schema::table::Module, {{"identifier", "'M3'"}, {"name", "'Three'"}, {"scheduledHours", "null"}});
    // M1 and M3 were inserted without a basedOn; setting it to null makes certain that their
    // reference has no row.
    other("update [Module] set [basedOn] = null where [identifier] in ('M1', 'M3')");

    file::Path written;
    Application::singleton()->temporaryFilePath(written, com::String("Columns.xls"));
    excel::ExcelWriter book;
    book.beginBook();
    {
        ExportEduPointSheet sheet;
        // The order of declaration is the order of the columns in the sheet. Containers such as
        // this query, ofPerson and avetmiss give no column themselves; they say from which row the
        // columns declared on them take their values.
        ExportEduPointColumnQuery students(sheet, schema::table::Student);
        ExportEduPointColumnString identifier(students, "Id", "Identifier", Student_identifier);
        ExportEduPointColumnRefer ofPerson(students, Student_person);
        ExportEduPointColumnString title(ofPerson, "Title", "Title", Person_title);
        ExportEduPointColumnDate dob(ofPerson, "DOB", "DOB", Person_dob);
        // The last argument picks the form of the choice: 2 gives "Female" here, while the alias
        // below reads the same column with 1 and gives "F".
        ExportEduPointColumnChoice gender(ofPerson, "Gender", "Gender", Person_gender, 2);
        ExportEduPointColumnAlias genderCode(ofPerson, "G", "G", gender, 1);
        const framework::ModelOfChoiceItem* const women[] = {schema::item::Gender_female};
        ExportEduPointColumnChoiceIn isFemale(ofPerson, "Female", "Female", gender, women, 1);
        ExportEduPointColumnReverse avetmiss(students, StudentAvetmiss_student);
        ExportEduPointColumnClassification indigenous(avetmiss, "Indigenous", "Indigenous",
                                                      StudentAvetmiss_indigenousStatus);
        ExportEduPointColumnYesNo advice(avetmiss, "Advice", "Advice", StudentAvetmiss_disabilityAdvice);
        ExportEduPointColumnCodeFlag flag(avetmiss, "Flag", "Flag", StudentAvetmiss_hasDisability,
                                          StudentDisability_studentAvetmiss, StudentDisability_disability);
        // The five items share one flag and take its codes in turn: for S4 with 18 and 19, D1 is
        // 18, D2 is 19 and the other three have no cell.
        ExportEduPointColumnCodeItem item1(avetmiss, "D1", "D1", flag);
        ExportEduPointColumnCodeItem item2(avetmiss, "D2", "D2", flag);
        ExportEduPointColumnCodeItem item3(avetmiss, "D3", "D3", flag);
        ExportEduPointColumnCodeItem item4(avetmiss, "D4", "D4", flag);
        ExportEduPointColumnCodeItem item5(avetmiss, "D5", "D5", flag);
        // Null texts hide the column altogether, while the empty texts of the next one keep a
        // column with an empty caption. That is why the heading has 18 cells and not 19.
        ExportEduPointColumnEmpty absent(sheet, nullptr, nullptr);
        ExportEduPointColumnEmpty blank(sheet, "", "");
        ExportEduPointColumnAscii constant(students, "Kind", "Kind", "Student");
        ExportEduPointColumnInteger one(students, "One", "One", 1);
        sheet.write(book, students.query, com::String("Students"), com::ProgressBlackHole::progress());
        try {
            // Only containers can hold other columns, so asking a text column for its container
            // must throw. Reaching the next line is the failure.
            identifier.container();
            ADD_FAILURE() << "a text column gave a container";
        } catch (const e::ShouldNotGetHere& failure) {
            const std::string said = failure.traceText().text();
            EXPECT_NE(said.find("Should not get here!"), std::string::npos) << said;
        }
    }
    {
        ExportEduPointSheet sheet;
        ExportEduPointColumnQuery modules(sheet, schema::table::Module);
        ExportEduPointColumnString code(modules, "Code", "Code", Module_identifier);
        ExportEduPointColumnNumber hours(modules, "Hours", "Hours", Module_scheduledHours);
        ExportEduPointColumnArchived active(modules, "Active", "Active", schema::table::Module);
        ExportEduPointColumnRefer basedOn(modules, Module_basedOn);
        ExportEduPointColumnIdentity basedOnIdentity(basedOn, "Based", "Based");
        sheet.write(book, modules.query, com::String("Modules"), com::ProgressBlackHole::progress());
    }
    book.saveAs(written);

    Lines got = read(written);
    // Sheet name, three heading rows and five students, then sheet name, three heading rows and
    // three modules: 16 lines. The fixed indexes below depend on this, hence the assertion that
    // ends the test.
    ASSERT_EQ(got.size(), 1u + 3 + 5 + 1 + 3 + 3) << ::testing::PrintToString(got);
    EXPECT_EQ(got[1],
              "s:FIELD:|s:Id|s:Title|s:DOB|s:Gender|s:G|s:Female|s:Indigenous|s:Advice|s:Flag|s:D1|s:D2|s:D3|"
              "s:D4|s:D5|s:|s:Kind|s:One");
    EXPECT_EQ(got[3], "s:Example Row Only" + std::string(17, '|'));
    // The students in the order the database gives them; seven disabilities give the first five.
    std::sort(got.begin() + 4, got.begin() + 9);
    const std::string s1 = got[4];
    // The birth date arrives as a number, as a date in a workbook is stored; only its kind is
    // checked, not its value.
    const std::string prefix = "|s:S1|s:Ms|n:";
    ASSERT_EQ(s1.rfind(prefix, 0), 0u) << s1;
    EXPECT_NE(s1.find("|s:Female|s:F|b:1|s:4|s:Y|s:Y|s:1"), std::string::npos) << s1;
    EXPECT_NE(s1.find("|s:11|s:12|s:13|s:14|s:15||s:Student|n:1"), std::string::npos) << s1;
    // Null does not look the same in every kind: the title and the flag give an empty text, while
    // the date, the gender in its three columns, the indigenous status and the advice give no
    // cell. An unknown gender is thus not "not female".
    EXPECT_EQ(got[5], "|s:S2|s:|||||||s:|||||||s:Student|n:1");
    EXPECT_NE(got[6].find("|s:Male|s:M|b:0|s:4|s:Y|s:N|||||||s:Student|n:1"), std::string::npos) << got[6];
    EXPECT_NE(got[7].find("|s:Female|s:F|b:1|s:4|s:Y|s:Y|s:18|s:19|||||s:Student|n:1"), std::string::npos) << got[7];
    EXPECT_NE(got[8].find("|s:Male|s:M|b:0|s:4|s:Y|s:y|||||||s:Student|n:1"), std::string::npos) << got[8];
    EXPECT_EQ(got[9], "sheet:Modules");
    std::sort(got.begin() + 13, got.end());
    // M1 is archived and therefore not active; a reference without a row gives the identity 0, not
    // a missing cell. M2 and M3 show the null hours as no cell.
    EXPECT_EQ(got[13], "|s:M1|n:12|b:0|n:0");
    EXPECT_EQ(got[14], "|s:M2||b:1|n:" + std::to_string(based));
    EXPECT_EQ(got[15], "|s:M3||b:1|n:0");
}

// A TEST_P runs only once its suite is instantiated, which this does for the two servers.
ODBC_ON_BOTH_SERVERS(EduPointColumnsServer);

}  // namespace edupointtest
