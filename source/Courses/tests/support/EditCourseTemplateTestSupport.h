// The course template editor's server fixture: a course with a folder and three modules,
// report-to rows for Victoria and Queensland with variations of the modules' nominal hours;
// templates and their rows written through the server's own client; the editor driven as a user
// would, and read back as the rows and the Attention panel show it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Courses/EditCourseTemplatePage.h"
#include "CoursesTestSupport.h"
#include "EditCourseTestSupport.h"
#include "HeardStatements.h"
#include "ToolkitTestSupport.h"
#include "schema/Localize.h"
#include "values/comClock.h"

namespace coursetemplatetest {

using Lines = std::vector<std::string>;
using coursestest::shown;
using coursestest::textOf;

inline std::string localized(const char* text) { return textOf(framework::localize(com::String(text))); }

using coursestest::Heard;

// A course with two folders and three modules, report-to rows for Victoria and Queensland, and
// variations of the modules' nominal hours for each.
class EditCourseTemplateServer : public coursestest::CourseRowsServer {
protected:
    void SetUp() override
    {
        CourseRowsServer::SetUp();
        if (HasFatalFailure())
            return;
        other("update [Course] set [vetFeeHelp] = 0 where [_identity] = " + id(retail));
        core = insert(schema::table::CourseFolder, {{"course", id(retail)}, {"name", "'Core'"}, {"sequence", "1"}});
        m1 = module("SIRXCEG001", "Engage the customer", 10);
        m2 = module("SIRXCOM002", "Work in a team", 20);
        m3 = module("SIRXIND001", "Work effectively", 30);
        victoria = insert(schema::table::ReportTo, {{"state", "2"}, {"identifier", "'VIC'"}});
        queensland = insert(schema::table::ReportTo, {{"state", "3"}, {"identifier", "'QLD'"}});
        insert(schema::table::ModuleVariation,
               {{"module", id(m1)}, {"reportTo", id(victoria)}, {"nominalHours", "15"}});
        insert(schema::table::ModuleVariation,
               {{"module", id(m2)}, {"reportTo", id(queensland)}, {"nominalHours", "25"}});
        // The report-to choices come from the bodies the application read.
        application->reloadTrainingOrganisation();
        // The templates as drawn have no employers.
        apptest::usePolicy(R"({"employer": false})");
    }
    void TearDown() override
    {
        com::pinLocalNow(0);
        for (const std::string& name : registered)
            PageFactories::remove(name);
        kept.clear();
        CourseRowsServer::TearDown();
    }

    std::string item(framework::ModelOfChoiceItem* choice) const { return id(int(choice->identity())); }

    int module(const std::string& code, const std::string& name, int hours)
    {
        return insert(schema::table::Module,
                      {{"identifier", "'" + code + "'"}, {"name", "'" + name + "'"}, {"nominalHours", id(hours)}});
    }
    // A template of the course with the behaviour; its identity.
    int courseTemplate(const std::string& name, framework::ModelOfChoiceItem* behaviour, int reportTo = 0)
    {
        std::vector<std::pair<std::string, std::string>> values = {
            {"course", id(retail)}, {"name", "'" + name + "'"}, {"behaviour", item(behaviour)}};
        if (reportTo != 0)
            values.emplace_back("reportTo", id(reportTo));
        return insert(schema::table::CourseTemplate, values);
    }
    // A module row of the template: start and end each a type with a count or a date (SQL literals).
    int moduleRow(int owner, int module, const std::string& startType, const std::string& startCount,
                  const std::string& endType, const std::string& endCount, const std::string& extra = {})
    {
        std::vector<std::pair<std::string, std::string>> values = {
            {"courseTemplate", id(owner)},      {"module", id(module)},
            {"courseFolder", id(core)},         {"proposedStartType", startType},
            {"proposedStartCount", startCount}, {"proposedEndType", endType},
            {"proposedEndCount", endCount}};
        if (!extra.empty())
            values.emplace_back("scheduledHours", extra);
        return insert(schema::table::CourseTemplateHasModule, values);
    }
    std::string type(const char* name)
    {
        for (framework::ModelOfChoiceItem* each : {CHOICE(ProposedType, date), CHOICE(ProposedType, days),
                                                   CHOICE(ProposedType, weeks), CHOICE(ProposedType, months)})
            if (textOf(each->name()->text()) == name)
                return item(each);
        return "null";
    }

    EditCourseTemplatePage* open(EditCourseTemplatePage* page)
    {
        leave();
        kept = page;
        show(page);
        return page;
    }
    EditCourseTemplatePage* edit(int identity)
    {
        return open(EditCourseTemplatePage::create(var::Identity::create(identity)));
    }

    void choose(EditCourseTemplatePage& page, framework::ModelOfChoiceItem* behaviour)
    {
        coursestest::choose(page.behaviourEntry(), behaviour);
        pump();
    }
    void chooseReportTo(EditCourseTemplatePage& page, int reportTo)
    {
        ASSERT_NE(page.reportToEntry().field(), nullptr);
        page.reportToEntry().options().selectByValue(reportTo);
        pump();
    }
    void typeDate(fabrication::DateEntry& entry, const char* text)
    {
        coursestest::type(entry, text);
        pump();
    }
    // The behaviour menu's items by their captions.
    Lines behaviourChoices(EditCourseTemplatePage& page)
    {
        Lines items;
        qv::OptionValue& options = page.behaviourEntry().options();
        qv::OptionItem* each = nullptr;
        for (int at = 0; options.itemAt(at, each); ++at)
            if (each->value() != 0)
                items.push_back(textOf(each->text()));
        return items;
    }
    // The module rows by module: the record layer keeps the rows in the order the server gives.
    std::vector<EditCourseTemplatePage::ModuleEntry*> rowsByModule(EditCourseTemplatePage& page)
    {
        std::vector<EditCourseTemplatePage::ModuleEntry*> rows = page.moduleRows();
        std::sort(rows.begin(), rows.end(),
                  [](auto* a, auto* b) { return a->child().module.identity() < b->child().module.identity(); });
        return rows;
    }
    std::vector<int> nominalHours(EditCourseTemplatePage& page)
    {
        std::vector<int> hours;
        for (EditCourseTemplatePage::ModuleEntry* row : rowsByModule(page))
            hours.push_back(row->nominalHours);
        return hours;
    }
    // What the Attention panel shows of the text, empty when it shows nothing of it.
    std::string shownAttention(const std::string& text)
    {
        for (const std::string& line : menuLines())
            if (line.find(text) != std::string::npos)
                return text;
        return {};
    }
    bool saved(EditCourseTemplatePage& page)
    {
        bool done = false;
        try {
            com::AutoreleaseScope scope;
            done = page.save();
        } catch (com::Exception& failure) {
            ADD_FAILURE() << failure.traceText().text();
        }
        pump();
        return done;
    }
    // The module rows of a template as "module|start type|start count|end type|end count|hours",
    // hours -1 for none.
    Lines moduleRows(int owner)
    {
        return rows("select [module], [proposedStartType], [proposedStartCount], [proposedEndType], "
                    "[proposedEndCount], coalesce([scheduledHours], -1) from [CourseTemplateHasModule] where "
                    "[courseTemplate] = " +
                    id(owner) + " order by [module]");
    }
    // A module row of the template with a fixed start and end (ISO dates) in the folder.
    int datedModuleRow(int owner, int module, int place, const std::string& start, const std::string& end)
    {
        return insert(schema::table::CourseTemplateHasModule,
                      {{"courseTemplate", id(owner)},
                       {"module", id(module)},
                       {"courseFolder", id(place)},
                       {"proposedStartType", type("date")},
                       {"proposedStartDate", "'" + start + "'"},
                       {"proposedEndType", type("date")},
                       {"proposedEndDate", "'" + end + "'"}});
    }
    int unitOfStudy(const std::string& code, const std::string& name)
    {
        return insert(schema::table::UnitOfStudy, {{"identifier", "'" + code + "'"}, {"name", "'" + name + "'"}});
    }
    // A unit of study from 1 to 31 March 2026 (census on the 10th) in the template.
    void unitRow(int owner)
    {
        const int unit =
            insert(schema::table::UnitOfStudy, {{"identifier", "'UOS" + id(++units) + "'"}, {"name", "'Loan unit'"}});
        templateUnit(owner, unit, "2026-03-01", "2026-03-10", "2026-03-31");
    }
    // The unit in the template with its start, census and end (ISO dates).
    void templateUnit(int owner, int unit, const std::string& start, const std::string& census, const std::string& end)
    {
        insert(schema::table::CourseTemplateHasUnitOfStudy,
               {{"courseTemplate", id(owner)},
                {"unitOfStudy", id(unit)},
                {"proposedStartDate", "'" + start + "'"},
                {"censusDate", "'" + census + "'"},
                {"proposedEndDate", "'" + end + "'"}});
    }
    // Each date typed and left: refused with the Attention panel's message, or passed (none).
    struct Typed {
        fabrication::DateEntry* entry;
        const char* typed;
        std::string refused;
    };
    void typeEach(const std::vector<Typed>& cases)
    {
        for (const Typed& each : cases) {
            coursestest::type(*each.entry, each.typed);
            pump();
            EXPECT_EQ(each.refused.empty(), each.entry->validate(false)) << each.typed;
            pump();
            if (!each.refused.empty()) {
                EXPECT_EQ(each.refused, shownAttention(each.refused)) << each.typed;
            }
        }
    }
    // A picker of that name that remembers what it was asked with.
    void fakePicker(const std::string& name, PageArguments& asked)
    {
        registered.push_back(name);
        PageFactories::addPage(name, [&asked](const PageArguments& given) -> qv::Page* {
            asked = given;
            return EditCourseTemplatePage::create(var::Identity::create(0));
        });
    }

    int units = 0;
    int core = 0, m1 = 0, m2 = 0, m3 = 0, victoria = 0, queensland = 0;
    com::Retained<EditCourseTemplatePage> kept;
    std::vector<std::string> registered;
};

}  // namespace coursetemplatetest
