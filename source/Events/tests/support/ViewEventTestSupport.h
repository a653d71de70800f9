// Helpers of the event view page's tests: an enrolment of a student in a course reporting to
// Queensland (a second to Victoria, a third to New South Wales), events and their rows written
// through the server's own client, a delegate whose part of the page a test gives, and the pages
// the event view page opens by name caught with their arguments.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Events/ViewEventDelegate.h"
#include "Events/ViewEventPage.h"
#include "ViewServerSupport.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/SectWriter.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvField.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPartOfPara.h"
#include "values/varVariable.h"

namespace vieweventtest {

// A page's text after the enrolment rows, one line each: the end of the form's first line (after
// the enrolment date), then the section's further lines.
inline std::string afterEnrolment(const std::vector<std::string>& body)
{
    if (body.empty())
        return "";
    const std::string marker = "Enrolment Date:|";
    std::string first = body.front();
    const size_t at = first.find(marker);
    first = at == std::string::npos ? first : first.substr(at + marker.size() + 10);
    if (!first.empty() && first.front() == '|')
        first.erase(0, 1);
    std::string out = first + "\n";
    for (size_t line = 1; line < body.size(); ++line)
        out += body[line] + "\n";
    return out;
}

// The delegate of the tests: its part of the page is what the test's body writes.
class TestDelegate : public ViewEventDelegate {
public:
    using Body = std::function<void(TestDelegate&, fabrication::SectWriter&, fabrication::FormWriter&)>;
    using ViewEventDelegate::ViewEventDelegate;

    static Body& body()
    {
        static Body written;
        return written;
    }
    static void create(ViewEventPage& page, Item* type)
    {
        com::Retained<TestDelegate> delegate;
        delegate.adopt(new TestDelegate(page, type));
        delegate->attach();
    }
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override
    {
        if (body())
            body()(*this, section, form);
    }
    // A main-grid column of the mark and a total row after the rows, as a fee view writes them.
    void writeModuleColumnTitles(fabrication::GridWriter& writer) override
    {
        if (extraColumns)
            writer.writeTextCell(com::String("Extra"));
    }
    void writeModuleCells(fabrication::GridWriter& writer) override
    {
        if (extraColumns)
            writer.writeTextCell(com::String("x"));
    }
    void afterModuleRows(fabrication::GridWriter& writer) override
    {
        if (extraColumns) {
            writer.addRow();
            writer.writeTextCell(com::String("Total"));
        }
    }
    void writeUnitOfStudyColumnTitles(fabrication::GridWriter& writer) override
    {
        writer.writeTextCell(com::String("Census"));
    }
    void writeUnitOfStudyCells(fabrication::GridWriter& writer) override
    {
        writer.writeValueCell(unitQuery().censusDate);
    }
    using ViewEventDelegate::eventQuery;
    using ViewEventDelegate::moduleQuery;
    using ViewEventDelegate::page;

    static inline bool extraColumns = false;
};

// The names of the event types without a view delegate of their own, sorted.
inline std::vector<std::string> genericViewTypes()
{
    std::vector<std::string> generic;
    framework::ModelOfChoice::Items::Iterate walk(schema::EventType_);
    while (framework::ModelOfChoiceItem* type = walk.next())
        if (!ViewEventDelegate::hasOwnFactory(type))
            generic.push_back(type->name()->text());
    std::sort(generic.begin(), generic.end());
    return generic;
}

// The pages the event view page opens by name, each caught with the number and text it got.
struct Caught {
    std::string name;
    int number = 0;
    std::string text;
    com::Object* object = nullptr;
};

// The pages caught instead of opened.
inline const char* const caughtNames[] = {"EditEventPage",          "DeleteEventPage",     "BulkEventViewPage",
                                          "BulkEventEditPage",      "BulkEventDeletePage", "ExecuteParchmentRulePage",
                                          "EditEventPage.openSend", "ExecuteReportPage",   "ViewStudentPage",
                                          "ViewCoursePage",         "ViewReportToPage",    "ViewTrainerPage",
                                          "ViewIntakeGroupPage"};

class ViewEventServerTest : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        Policy::global().load(nullptr);
        std::string sql;
        sql += insertSql(schema::table::ReportTo, {{"_identity", "1"}, {"state", "3"}, {"identifier", "'QLD'"}});
        sql += insertSql(schema::table::ReportTo, {{"_identity", "2"}, {"state", "2"}, {"identifier", "'VIC'"}});
        sql += insertSql(schema::table::ReportTo, {{"_identity", "3"}, {"state", "1"}, {"identifier", "'NSW'"}});
        sql +=
            insertSql(schema::table::Person,
                      {{"_identity", "1"}, {"surname", "'Citizen'"}, {"givenName", "'Jane'"}, {"middleNames", "''"}});
        sql += insertSql(schema::table::Student, {{"_identity", "1"}, {"person", "1"}, {"identifier", "'S0001'"}});
        sql += insertSql(schema::table::Course,
                         {{"_identity", "1"}, {"identifier", "'BSB30120'"}, {"name", "'Certificate III in Business'"}});
        for (int enrolment = 1; enrolment <= 3; ++enrolment)
            sql += insertSql(schema::table::Enrolment,
                             {{"_identity", std::to_string(enrolment)},
                              {"student", "1"},
                              {"course", "1"},
                              {"reportTo", std::to_string(enrolment)},
                              {"enrolmentDate", "'2025-02-0" + std::to_string(enrolment + 2) + "'"}});
        other(sql);
        for (const char* name : caughtNames) {
            const std::string key = name;
            PageFactories::addPage(key, [this, key](const PageArguments& given) -> qv::Page* {
                caught.push_back({key, given.number, given.text, given.object});
                return nullptr;
            });
        }
    }
    void TearDown() override
    {
        for (const char* name : caughtNames)
            PageFactories::remove(name);
        for (framework::ModelOfChoiceItem* type : registered)
            ViewEventDelegate::registerFactory(type, nullptr);
        TestDelegate::body() = nullptr;
        TestDelegate::extraColumns = false;
        Policy::global().load(nullptr);
        ViewServerTest::TearDown();
    }

    // The type shown by the test delegate with the body given.
    void useTestDelegate(framework::ModelOfChoiceItem* type, TestDelegate::Body body)
    {
        ViewEventDelegate::registerFactory(type, &TestDelegate::create);
        registered.push_back(type);
        TestDelegate::body() = std::move(body);
    }

    static std::string item(const framework::ModelOfChoiceItem* choice) { return std::to_string(choice->identity()); }

    // An event of the enrolment (1: Queensland) of the type, with the columns given; its identity.
    int addEvent(framework::ModelOfChoiceItem* type, std::vector<std::pair<std::string, std::string>> values = {},
                 int enrolment = 1)
    {
        values.emplace_back("type", item(type));
        values.emplace_back("enrolment", std::to_string(enrolment));
        bool dated = false;
        for (const auto& value : values)
            dated = dated || value.first == "date";
        if (!dated)
            values.emplace_back("date", "'2025-03-04'");
        return insert(schema::table::Event, std::move(values));
    }

    ViewEventPage& view(int event, fabrication::PageContext* context = nullptr)
    {
        page = ViewEventPage::create(var::Identity::create(event), context);
        show(page);
        return *page;
    }
    // The document's lines after its title.
    std::vector<std::string> body() const
    {
        std::vector<std::string> lines = document();
        if (!lines.empty())
            lines.erase(lines.begin());
        return lines;
    }
    // The page built again, its document's lines after the title.
    std::vector<std::string> rebuilt()
    {
        page->refresh();
        pump();
        return body();
    }
    // "text" for a working link of the page's menus, "(text)" for a greyed one, "-" for none.
    // "text" for a working link, "(text)" for a greyed one (a label), "-" for none, in the glyph
    // tree of a menu or document.
    static std::string fieldState(qv::Glyph* glyph, const std::string& text)
    {
        std::string found = "-";
        qv::Field* open = nullptr;
        std::string written;
        // A field's text runs from the field to the next item that is no text (its end).
        auto finish = [&]() {
            if (open != nullptr && written == text && found == "-")
                found = open->isEnabled() && dynamic_cast<qv::Link*>(open) != nullptr ? text : "(" + text + ")";
            open = nullptr;
        };
        std::function<void(qv::Glyph*)> walk = [&](qv::Glyph* each) {
            if (auto* field = dynamic_cast<qv::Field*>(each)) {
                finish();
                open = field;
                written.clear();
                return;
            }
            if (auto* shown = dynamic_cast<qv::Text*>(each)) {
                if (open != nullptr)
                    written += shown->text().text();
                return;
            }
            if (dynamic_cast<qv::PartOfPara*>(each) != nullptr) {
                finish();
                return;
            }
            if (qv::Glyph::Iterate* children = each->iterate())
                while (qv::Glyph* child = children->next())
                    walk(child);
            finish();
        };
        if (glyph != nullptr)
            walk(glyph);
        finish();
        return found;
    }
    // The state of the link in the page's action menu.
    std::string actionState(const std::string& text) { return fieldState(page->makeActionMenu(), text); }
    std::string documentState(const std::string& text) { return fieldState(window()->document(), text); }
    void click(const std::string& text)
    {
        qv::Link* link = shelltest::findLink(page->makeActionMenu(), text);
        if (link == nullptr)
            link = findLink(text);
        ASSERT_NE(nullptr, link) << text;
        link->action().call(link);
        pump();
    }
    // The user's rights on the event type, each flag denied when set.
    void denyEvent(framework::ModelOfChoiceItem* type, bool add, bool drop, bool edit, bool viewRight)
    {
        PermissionTables::Rows rows;
        auto flag = [](bool denied) { return denied ? Permission::Deny : Permission::Skip; };
        rows.event.push_back({type, 1, flag(add), flag(drop), flag(edit), flag(viewRight)});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    }

    com::Retained<ViewEventPage> page;
    std::vector<Caught> caught;
    std::vector<framework::ModelOfChoiceItem*> registered;
};

}  // namespace vieweventtest
