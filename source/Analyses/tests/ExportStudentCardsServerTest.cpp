// The student cards export on MariaDB and PostgreSQL: the stored module list shown, missing or
// without "modules" an empty list and "Export" greyed; adding modules from the page's own list
// (120 stored, two added: 122, in order), removing one; the workbook as python3's xlrd reads it
// (no title row, the headings and widths, a triple a successful assessment, the latest
// enrolment's employer); neither employer nor student, or no module, nothing exported with the
// attention; a student with more lines than a row holds refused with nothing saved.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Analyses/ExportStudentCardsPage.h"
#include "AnalysesTestSupport.h"
#include "Application/Application.h"
#include "RecordingOpener.h"
#include "ShellPageSupport.h"
#include "SpreadsheetTestSupport.h"
#include "containers/adtSet.h"
#include "formats/Json.h"
#include "schema/ModelOfChoiceItem.h"

using namespace analysestest;

namespace studentcardstest {

using Page = ExportStudentCardsPage;

class StudentCardsServer : public AnalysesServerTest {
protected:
    void TearDown() override
    {
        shown.clear();
        AnalysesServerTest::TearDown();
    }
    void store(const std::string& json)
    {
        com::Retained<json::JsonObject> setting = json::JsonObject::create();
        if (!json.empty()) {
            com::Retained<json::JsonArray> list = json::JsonArray::create();
            std::size_t at = 0;
            while (at < json.size()) {
                const std::size_t end = json.find(',', at);
                list->appendNumber(std::stoi(json.substr(at, end - at)));
                at = end == std::string::npos ? json.size() : end + 1;
            }
            setting->replace("modules", list.get());
        } else {
            setting->replace("other", json::JsonArray::create());
        }
        Application::singleton()->settingSave(com::String(Page::SettingName), setting);
    }
    Page& showPage()
    {
        shown = Page::create();
        show(shown);
        return *shown;
    }
    int module(const std::string& code, const std::string& name)
    {
        return insert(schema::table::Module, {{"identifier", text(code)}, {"name", text(name)}});
    }
    static bool live(qv::Page& page, const std::string& link)
    {
        qv::Link* found = shelltest::findLink(page.makeActionMenu(), link);
        return found != nullptr && found->isEnabled();
    }
    static std::string joined(const std::vector<std::int32_t>& modules)
    {
        std::string text;
        for (std::int32_t each : modules)
            text += (text.empty() ? "" : ",") + std::to_string(each);
        return text;
    }
    // The attention the page's menus show.
    bool attention(const std::string& text) const
    {
        const std::vector<std::string> lines = menuLines();
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }

    com::Retained<Page> shown;
};

// The stored list: its modules in the grid; missing, or without "modules", none and "Export"
// greyed. Adding starts from the page's own list: 120 stored, more than a grid page, two added
// make 122 in order; removing one leaves the rest.
TEST_P(StudentCardsServer, TheStoredModulesAndTheirChanges)
{
    const int a = module("A1", "Alpha"), b = module("B1", "Beta");
    {
        Page& page = showPage();
        EXPECT_TRUE(page.modules().empty());
        EXPECT_FALSE(live(page, "Export"));
    }
    store("");
    EXPECT_TRUE(showPage().modules().empty());
    store(id(b) + "," + id(a));
    Page& page = showPage();
    EXPECT_EQ(joined(page.modules()), id(b) + "," + id(a));
    EXPECT_TRUE(live(page, "Export"));
    std::string shownRows;
    for (const std::string& row : viewtest::gridRows(page.grid.grid()))
        shownRows += row + "\n";
    EXPECT_NE(shownRows.find("A1|Alpha"), std::string::npos) << shownRows;
    EXPECT_NE(shownRows.find("B1|Beta"), std::string::npos) << shownRows;

    bulkInsert(schema::table::Module, 122, {{"identifier", "{text}"}, {"name", "{text}"}});
    const std::vector<std::string> many = rows("select [_identity] from [Module] where [identifier] like 't%' "
                                               "order by [_identity]");
    ASSERT_EQ(many.size(), 122u);
    std::string stored;
    for (std::size_t at = 0; at < 120; ++at)
        stored += (stored.empty() ? "" : ",") + many[at];
    store(stored);
    Page& full = showPage();
    ASSERT_EQ(full.modules().size(), 120u);
    com::Retained<adt::Set<unsigned int>> added;
    added.adopt(new adt::Set<unsigned int>);
    added->insert(static_cast<unsigned int>(std::stoi(many[121])));
    added->insert(static_cast<unsigned int>(std::stoi(many[120])));
    added->insert(static_cast<unsigned int>(std::stoi(many[0])));
    full.grid.recordsReturned(added);
    pump();
    EXPECT_EQ(joined(showPage().modules()), stored + "," + many[121] + "," + many[120]);
    shown->grid.deleteRecord(var::Identity::create(std::stoi(many[5])));
    pump();
    const std::vector<std::int32_t> left = showPage().modules();
    EXPECT_EQ(left.size(), 121u);
    EXPECT_EQ(std::find(left.begin(), left.end(), std::stoi(many[5])), left.end());
}

// The workbook: sheet "Student Cards" without a title row, the headings and widths, then a row a
// student: the latest enrolment's employer (by completion, then enrolment date), identifier,
// names, USI, and a triple a successful assessment of a chosen module (two of one module two
// triples; an unsuccessful mark or a module not chosen none). Neither employer nor student, or no
// module: the attention and nothing exported. More lines than a row holds: refused, nothing saved.
TEST_P(StudentCardsServer, TheWorkbookHoldsEachStudentsSuccessfulModules)
{
    using namespace schema::item;
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    const int acme = insert(schema::table::Employer, {{"name", "'Acme'"}});
    const int later = insert(schema::table::Employer, {{"name", "'Later Pty'"}});
    const int a = module("A1", "Alpha"), b = module("B1", "Beta"), c = module("C1", "Gamma");
    const int pass = insert(schema::table::Mark, {{"code", "'C'"}, {"name", "'Competent'"}, {"isSuccess", "1"}});
    const int fail = insert(schema::table::Mark, {{"code", "'NYC'"}, {"name", "'Not yet'"}, {"isSuccess", "0"}});
    const int smith = student("S1", "Smith", "Ann");
    other("update [Person] set [middleNames] = 'Lee' where [_identity] = (select [person] from [Student] where "
          "[_identity] = " +
          id(smith) + ")");
    insert(schema::table::UniqueStudentIdentifier, {{"student", id(smith)}, {"usi", "'ABCDE12345'"}});
    const int first = enrolment(EnrolmentStatus_completedSuccessfully,
                                {{"student", id(smith)},
                                 {"employer", id(acme)},
                                 {"enrolmentDate", "'2018-01-01'"},
                                 {"completionDate", "'2018-12-01'"}});
    const int second = enrolment(EnrolmentStatus_completedSuccessfully,
                                 {{"student", id(smith)},
                                  {"employer", id(later)},
                                  {"enrolmentDate", "'2019-01-01'"},
                                  {"completionDate", "'2019-06-01'"}});
    moduleEnrolment(first, ModuleEnrolmentStatus_assessed,
                    {{"module", id(b)}, {"mark", id(pass)}, {"actualEndDate", "'2018-05-01'"}});
    moduleEnrolment(second, ModuleEnrolmentStatus_assessed,
                    {{"module", id(b)}, {"mark", id(pass)}, {"actualEndDate", "'2019-05-01'"}});
    moduleEnrolment(second, ModuleEnrolmentStatus_assessed, {{"module", id(a)}, {"mark", id(pass)}});
    moduleEnrolment(second, ModuleEnrolmentStatus_assessed,
                    {{"module", id(c)}, {"mark", id(fail)}, {"actualEndDate", "'2019-05-02'"}});
    // Another student of Acme with nothing successful is not listed.
    const int jones = student("S2", "Jones", "Bo");
    const int third = enrolment(EnrolmentStatus_enrolled, {{"student", id(jones)}, {"employer", id(acme)}});
    moduleEnrolment(third, ModuleEnrolmentStatus_training, {{"module", id(a)}});
    store(id(a) + "," + id(b) + "," + id(c));
    Page& page = showPage();

    // Neither employer nor student.
    page.exportClicked();
    pump();
    EXPECT_TRUE(attention("Must enter an Employer or Student")) << ::testing::PrintToString(menuLines());
    EXPECT_EQ(opener.opened(), "");

    ASSERT_TRUE(page.search.employer.loadReferred(acme));
    page.exportClicked();
    pump();
    const std::string opened = opener.opened(true);
    ASSERT_EQ(0u, opened.find("1|")) << opened << ::testing::PrintToString(menuLines());
    const std::string path = opened.substr(2, opened.find('\n') - 2);
    EXPECT_NE(std::string::npos, path.find("/Student Cards.xls")) << path;
    const std::string read =
        spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows +
                                    spreadsheettest::xlrdFirstSheetWidths,
                                path);
    EXPECT_EQ(linesOf(read),
              (Lines{"sheet:Student Cards",
                     "bold:s:Employer|bold:s:Identifier|bold:s:Surname|bold:s:Given Names|bold:s:USI|"
                     "bold:s:Module Code 1|bold:s:Module Name 1|bold:s:End Date 1|bold:s:Module Code 2|"
                     "bold:s:Module Name 2|bold:s:End Date 2|bold:s:Module Code 3|bold:s:Module Name 3|"
                     "bold:s:End Date 3",
                     "s:Later Pty|s:S1|s:Smith|s:Ann Lee|s:ABCDE12345|s:A1|s:Alpha||s:B1|s:Beta|date:2018-05-01|"
                     "s:B1|s:Beta|date:2019-05-01",
                     "widths:30,10,15,15,10,10,20,10,10,20,10,10,20,10"}))
        << read;

    // No module chosen: nothing exported, the attention says what is missing.
    store("");
    Page& none = showPage();
    ASSERT_TRUE(none.search.employer.loadReferred(acme));
    none.exportClicked();
    pump();
    EXPECT_TRUE(attention("Include these Modules")) << ::testing::PrintToString(menuLines());
    file::Path nothing;
    EXPECT_THROW(none.exportTo(nothing), e::Failure);
    EXPECT_FALSE(nothing.fileExists());

    // More successful lines than a row holds: refused, naming the student, nothing saved.
    bulkInsert(schema::table::ModuleEnrolment, Page::MostLines,
               {{"enrolment", id(second)},
                {"module", id(a)},
                {"mark", id(pass)},
                {"status", item(ModuleEnrolmentStatus_assessed)},
                {"moduleDate", isMariaDB() ? "date_add('1990-01-01', interval seq day)" : "date '1990-01-01' + seq"},
                {"uuid", "{text}"}});
    store(id(a));
    Page& many = showPage();
    ASSERT_TRUE(many.search.student.loadReferred(smith));
    file::Path refused;
    try {
        many.exportTo(refused);
        ADD_FAILURE() << "exported";
    } catch (const e::Failure& failure) {
        const std::string lines = failure.traceText().text();
        EXPECT_NE(lines.find("Student Cards hold at most 83 Module lines a Student"), std::string::npos) << lines;
        EXPECT_NE(lines.find("S1 Smith, Ann Lee"), std::string::npos) << lines;
    }
    EXPECT_FALSE(refused.fileExists());
}

ODBC_ON_BOTH_SERVERS(StudentCardsServer);

}  // namespace studentcardstest
