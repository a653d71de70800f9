// The course template editor on real servers: the form by the course and the report-to, the
// behaviour's rules over the module rows and the choices a unit of study leaves, proposed dates
// counted from the base date with a pinned clock, nominal hours by the report-to's variations, the
// checks before a save, the save of the rows by their present flag in one transaction, clones; the
// select and the save as SQL Server and Firebird receive them; the editor as drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Courses/EditCourseTemplatePage.h"
#include "CoursesTestSupport.h"
#include "EditCourseTemplateTestSupport.h"
#include "EditCourseTestSupport.h"
#include "HeardStatements.h"
#include "ToolkitTestSupport.h"
#include "entries/DeletePage.h"
#include "odbc/odbcCommand.h"
#include "schema/Localize.h"
#include "values/comClock.h"

namespace coursetemplatetest {

// What each course and report-to give the form: the course as a label, the loan heading with the
// attendance (shown once with Queensland too), Victoria's hours with " (PUSH)"; adding in a course
// asks the intake picker for that course's intakes.
TEST_P(EditCourseTemplateServer, TheFormFollowsTheCourseAndTheReportTo)
{
    const int loanCourse = course("LOAN01", "Diploma with loans");
    other("update [Course] set [vetFeeHelp] = 1 where [_identity] = " + id(loanCourse));
    const std::string loanHeading = localized("{Title.vetFeeHelp}");
    const std::string attendance = localized("{CourseTemplate.attendance}");
    const std::string supervised = localized("{CourseTemplate.uniqueSupervisedHours}");
    const struct {
        const char* what;
        bool loan;
        int reportTo;
        int attendanceShown;
        bool loanShown, victoriaShown, queenslandShown;
    } cases[] = {
        {"plain, no report-to", false, 0, 0, false, false, false},
        {"plain, Queensland", false, queensland, 1, false, false, true},
        {"plain, Victoria", false, victoria, 0, false, true, false},
        {"loan, Queensland", true, queensland, 1, true, false, false},
        {"loan, Victoria", true, victoria, 1, true, true, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        EditCourseTemplatePage* page = open(EditCourseTemplatePage::createInCourse(
            var::Identity::create(0), var::Identity::create(each.loan ? loanCourse : retail)));
        if (each.reportTo != 0)
            chooseReportTo(*page, each.reportTo);
        // The form's cells, in order.
        Lines cells;
        for (const std::string& line : document()) {
            size_t from = 0;
            for (size_t bar; (bar = line.find('|', from)) != std::string::npos; from = bar + 1)
                cells.push_back(line.substr(from, bar - from));
            cells.push_back(line.substr(from));
        }
        const std::string all = ::testing::PrintToString(cells);
        auto at = [&](const std::string& cell) { return std::find(cells.begin(), cells.end(), cell); };
        EXPECT_EQ(each.attendanceShown, std::count(cells.begin(), cells.end(), attendance + ":")) << all;
        EXPECT_EQ(each.loanShown, at(loanHeading) != cells.end()) << all;
        EXPECT_EQ(each.victoriaShown, at("Victoria") != cells.end()) << all;
        EXPECT_EQ(each.queenslandShown, at("Queensland") != cells.end()) << all;
        // Victoria's hours are followed by " (PUSH)".
        const auto hours = at(supervised + ":");
        EXPECT_EQ(each.victoriaShown, hours != cells.end() && hours + 1 < cells.end() && *(hours + 1) == " (PUSH)")
            << all;
        // The course is a label, not an entry.
        const auto course = at(localized("{CourseTemplate.course}") + ":");
        ASSERT_NE(course, cells.end()) << all;
        EXPECT_EQ(each.loan ? "LOAN01 Diploma with loans" : "SIR30212 Certificate III in Retail", *(course + 1)) << all;
    }
    PageArguments asked;
    fakePicker("SelectIntakePage", asked);
    EditCourseTemplatePage* page =
        open(EditCourseTemplatePage::createInCourse(var::Identity::create(0), var::Identity::create(retail)));
    com::Retained<qv::Page> picker = page->pageFor(&page->intakeEntry(), 0, 0);
    EXPECT_NE(picker.get(), nullptr);
    EXPECT_EQ(retail, asked.number);
    EXPECT_EQ("Select Intake", asked.caption);
}

// Each behaviour over a row with empty durations and one with weeks and months: completion fixes
// both to days (0 and 1 where empty), enables the mark and greys the two proposed dates;
// commencement fixes the start; no dates clears the types; the training plan frees the rows again
// with their values kept.
TEST_P(EditCourseTemplateServer, TheBehaviourSetsTheRowModes)
{
    const int owner = courseTemplate("Modes", CHOICE(CourseTemplateBehaviour, trainingPlan));
    moduleRow(owner, m1, "null", "null", "null", "null");
    moduleRow(owner, m2, type("weeks"), "2", type("months"), "3");
    EditCourseTemplatePage* page = edit(owner);
    auto state = [&]() {
        Lines out;
        for (EditCourseTemplatePage::ModuleEntry* row : rowsByModule(*page))
            out.push_back(shown(row->start) + " / " + shown(row->end));
        out.push_back("commencement " + shown(page->commencementEntry()) + " completion " +
                      shown(page->completionEntry()) + " mark " +
                      (page->markEntry().field() != nullptr && page->markEntry().field()->isEnabled() ? "on" : "off"));
        return out;
    };
    const struct {
        framework::ModelOfChoiceItem* behaviour;
        Lines expected;
    } cases[] = {
        {CHOICE(CourseTemplateBehaviour, completion),
         {"(Days) 0 (-) / (Days) 1 (-)", "(Days) 2 (-) / (Days) 3 (-)", "commencement (-) completion (-) mark on"}},
        {CHOICE(CourseTemplateBehaviour, trainingPlan),
         {"Days 0 (-) / Days 1 (-)", "Days 2 (-) / Days 3 (-)", "commencement - completion - mark off"}},
        {CHOICE(CourseTemplateBehaviour, commencement),
         {"(Days) (0) (-) / Days 1 (-)", "(Days) (0) (-) / Days 3 (-)", "commencement (-) completion (-) mark off"}},
        {CHOICE(CourseTemplateBehaviour, noDates),
         {"(-) (0) (-) / (-) (1) (-)", "(-) (0) (-) / (-) (3) (-)", "commencement - completion - mark off"}},
    };
    for (const auto& each : cases) {
        choose(*page, each.behaviour);
        page->refresh();
        pump();
        EXPECT_EQ(each.expected, state()) << textOf(each.behaviour->name()->text());
    }
}

// A unit-of-study row takes the commencement and completion choices away (a chosen one with them);
// deleting the last unit brings them back, undeleting it takes them again.
TEST_P(EditCourseTemplateServer, AUnitOfStudyNarrowsTheBehaviours)
{
    const int owner = courseTemplate("Units", CHOICE(CourseTemplateBehaviour, trainingPlan));
    moduleRow(owner, m1, type("days"), "0", type("days"), "5");
    unitRow(owner);
    const Lines all = {localized("Add Training Plan event"), localized("Add Commencement event"),
                       localized("Add Assessment and Completion events"),
                       localized("Add Training Plan event (No dates)")};
    const Lines narrowed = {all[0], all[3]};
    EditCourseTemplatePage* page = edit(owner);
    EXPECT_TRUE(page->hasUnits());
    EXPECT_EQ(narrowed, behaviourChoices(*page));
    ASSERT_EQ(1u, page->unitRows().size());
    page->markUnitOfStudy(*page->unitRows()[0], false);
    pump();
    EXPECT_EQ(all, behaviourChoices(*page));
    EXPECT_EQ(localized("Add Training Plan event"), shown(page->behaviourEntry()));
    page->markUnitOfStudy(*page->unitRows()[0], true);
    pump();
    EXPECT_EQ(narrowed, behaviourChoices(*page));

    // A stored commencement with a unit: the menu shows nothing, and a behaviour must be chosen.
    const int stored = courseTemplate("Units, commencing", CHOICE(CourseTemplateBehaviour, commencement));
    moduleRow(stored, m1, type("days"), "0", type("days"), "5");
    unitRow(stored);
    page = edit(stored);
    EXPECT_EQ(narrowed, behaviourChoices(*page));
    EXPECT_EQ("-", shown(page->behaviourEntry()));
    EXPECT_FALSE(saved(*page));
    const std::string blank = localized("{CourseTemplate.behaviour}") + " cannot be left blank!";
    EXPECT_EQ(blank, shownAttention(blank));
    EXPECT_EQ(item(CHOICE(CourseTemplateBehaviour, commencement)),
              single("select [behaviour] from [CourseTemplate] where [_identity] = " + id(stored)));
}

// Durations count from the commencement date, else the enrolment date; a cleared commencement with
// no enrolment date empties them; a cleared enrolment date with no commencement counts from today.
TEST_P(EditCourseTemplateServer, DurationsCountFromTheBaseDate)
{
    com::Calendar today;
    today.year = 2026;
    today.month = 6;
    today.day = 15;
    com::pinLocalNow(com::Clock(today).value());
    const int owner = courseTemplate("Dates", CHOICE(CourseTemplateBehaviour, trainingPlan));
    moduleRow(owner, m1, type("days"), "3", type("weeks"), "1");
    EditCourseTemplatePage* page = edit(owner);
    ASSERT_EQ(1u, page->moduleRows().size());
    EditCourseTemplatePage::ModuleEntry& row = *page->moduleRows()[0];
    auto dates = [&]() { return shown(row.start.datePart()) + " " + shown(row.end.datePart()); };
    // No base on opening: no dates.
    EXPECT_EQ("(-) (-)", dates());
    const struct {
        const char* what;
        fabrication::DateEntry* entry;
        const char* typed;
        std::string expected;
    } steps[] = {
        {"enrolment date", &page->enrolmentDateEntry(), "01/02/2026", "(04/02/2026) (11/02/2026)"},
        {"commencement wins", &page->commencementEntry(), "10/03/2026", "(13/03/2026) (20/03/2026)"},
        {"enrolment ignored", &page->enrolmentDateEntry(), "01/01/2026", "(13/03/2026) (20/03/2026)"},
        {"commencement cleared", &page->commencementEntry(), "", "(04/01/2026) (11/01/2026)"},
        {"enrolment cleared", &page->enrolmentDateEntry(), "", "(18/06/2026) (25/06/2026)"},
        {"commencement set again", &page->commencementEntry(), "10/03/2026", "(13/03/2026) (20/03/2026)"},
        {"commencement cleared, no enrolment", &page->commencementEntry(), "", "(-) (-)"},
    };
    for (const auto& step : steps) {
        typeDate(*step.entry, step.typed);
        EXPECT_EQ(step.expected, dates()) << step.what;
    }
}

// Every row's nominal hours follow the report-to: its variation of the module wins, without one the
// module's own; checked against the servers' own join.
TEST_P(EditCourseTemplateServer, TheReportToDecidesTheNominalHours)
{
    const int owner = courseTemplate("Hours", CHOICE(CourseTemplateBehaviour, trainingPlan));
    for (int each : {m1, m2, m3})
        moduleRow(owner, each, type("days"), "0", type("days"), "1", "5");
    auto expected = [&](int reportTo) {
        std::vector<int> hours;
        for (const std::string& line : rows(
                 "select coalesce([ModuleVariation].[nominalHours], [Module].[nominalHours]) from "
                 "[CourseTemplateHasModule] join [Module] on [Module].[_identity] = [CourseTemplateHasModule].[module] "
                 "left join [ModuleVariation] on [ModuleVariation].[module] = [Module].[_identity] and "
                 "[ModuleVariation].[reportTo] = " +
                 id(reportTo) + " where [courseTemplate] = " + id(owner) + " order by [Module].[_identity]"))
            hours.push_back(std::stoi(line));
        return hours;
    };
    EditCourseTemplatePage* page = edit(owner);
    EXPECT_EQ((std::vector<int>{10, 20, 30}), nominalHours(*page));
    EXPECT_EQ(expected(0), nominalHours(*page));
    chooseReportTo(*page, victoria);
    EXPECT_EQ((std::vector<int>{15, 20, 30}), nominalHours(*page));
    EXPECT_EQ(expected(victoria), nominalHours(*page));
    chooseReportTo(*page, queensland);
    EXPECT_EQ((std::vector<int>{10, 25, 30}), nominalHours(*page));
    EXPECT_EQ(expected(queensland), nominalHours(*page));
    // The grid shows them behind the scheduled hours.
    const std::string all = ::testing::PrintToString(document());
    EXPECT_NE(all.find(" of 25"), std::string::npos) << all;

    // The same select as the products without a server here receive it.
    const std::string sql = textOf(EditCourseTemplatePage::nominalHoursQuery(2));
    EXPECT_EQ("select [Module].[_identity], [Module].[nominalHours], [ModuleVariation].[nominalHours] from [Module] "
              "left join [ModuleVariation] on [ModuleVariation].[module] = [Module].[_identity] and "
              "[ModuleVariation].[reportTo] = ? where [Module].[_identity] in (?, ?)",
              sql);
    coursestest::expectInOtherDialects(sql);
}

// The checks before a save: only deleted module rows, and a completion row whose end is not in
// days (a row the modes would have fixed, set here as stored data could hold it).
TEST_P(EditCourseTemplateServer, TheChecksRefuseBeforeAnythingIsWritten)
{
    const std::string empty = localized("{CourseTemplate} must contain some {Module|s}");
    const std::string notDays = localized(
        "{CourseTemplateHasModule.proposedEndDate} must be in {ProposedType.days} if Behaviour is Completion");
    const int owner = courseTemplate("Checked", CHOICE(CourseTemplateBehaviour, trainingPlan));
    moduleRow(owner, m1, type("days"), "0", type("days"), "5");
    const Lines before = moduleRows(owner);

    EditCourseTemplatePage* page = edit(owner);
    page->markModule(*page->moduleRows()[0], false);
    pump();
    EXPECT_FALSE(saved(*page));
    EXPECT_EQ(empty, shownAttention(empty));
    EXPECT_EQ(before, moduleRows(owner));

    page = edit(owner);
    choose(*page, CHOICE(CourseTemplateBehaviour, completion));
    page->moduleRows()[0]->child().proposedEndType.setItem(CHOICE(ProposedType, weeks));
    EXPECT_FALSE(saved(*page));
    EXPECT_EQ(notDays, shownAttention(notDays));
    EXPECT_EQ(before, moduleRows(owner));

    // Completion with its end in days saves.
    page = edit(owner);
    choose(*page, CHOICE(CourseTemplateBehaviour, completion));
    EXPECT_TRUE(saved(*page)) << ::testing::PrintToString(menuLines());
    EXPECT_EQ(item(CHOICE(CourseTemplateBehaviour, completion)),
              single("select [behaviour] from [CourseTemplate] where [_identity] = " + id(owner)));
}

// One save inserts, updates and deletes the rows by their present flag with the template; a save
// that fails on one row keeps every row as it was. The statements as the other products take them.
TEST_P(EditCourseTemplateServer, TheSaveWritesTheRowsByTheirFlagInOneTransaction)
{
    const int owner = courseTemplate("Saved", CHOICE(CourseTemplateBehaviour, trainingPlan));
    moduleRow(owner, m1, type("days"), "0", type("days"), "5");
    moduleRow(owner, m2, type("days"), "1", type("weeks"), "2");
    const Lines before = moduleRows(owner);
    const std::string days = type("days"), weeks = type("weeks");
    // A row added as the module grid adds one.
    auto addRow = [&](EditCourseTemplatePage& page, int module) {
        CourseTemplateAlter::Module* child = nullptr;
        page.courseTemplate().modules.addNew(child);
        child->record().setPresent(true);
        child->module.loadReferred(module);
        child->courseFolder.loadReferred(core);
        child->proposedStartType.setItem(CHOICE(ProposedType, days));
        child->proposedStartCount.storage().set(2);
        child->proposedEndType.setItem(CHOICE(ProposedType, days));
        child->proposedEndCount.storage().set(3);
        page.modules().add(*child)->prepareEntries();
        page.refresh();
        pump();
    };
    auto change = [&](EditCourseTemplatePage& page) {
        page.markModule(*rowsByModule(page)[0], false);
        page.moduleGrid().showHours.setTicked(true);
        page.refresh();
        pump();
        coursestest::type(rowsByModule(page)[1]->scheduledHours, "12");
        pump();
    };

    // m2 again: the unique key refuses the new row, and nothing of the save stays.
    EditCourseTemplatePage* page = edit(owner);
    change(*page);
    addRow(*page, m2);
    EXPECT_FALSE(saved(*page));
    EXPECT_EQ(before, moduleRows(owner));
    leave();

    page = edit(owner);
    change(*page);
    addRow(*page, m3);
    typeDate(page->enrolmentDateEntry(), "01/02/2026");
    Lines written;
    {
        Heard heard;
        ASSERT_TRUE(saved(*page)) << ::testing::PrintToString(menuLines());
        written = heard.writes();
    }
    EXPECT_EQ((Lines{id(m2) + "|" + days + "|1|" + weeks + "|2|12", id(m3) + "|" + days + "|2|" + days + "|3|-1"}),
              moduleRows(owner));
    EXPECT_EQ("2026-02-01", single("select [enrolmentDate] from [CourseTemplate] where [_identity] = " + id(owner)));
    ASSERT_EQ(4u, written.size()) << ::testing::PrintToString(written);
    for (const std::string& sql : written)
        coursestest::expectInOtherDialects(sql);
}

// A clone keeps its source's course and name, so saving it unchanged is a duplicate; renamed, it
// is a new template with new rows, the source's left as they were.
TEST_P(EditCourseTemplateServer, ACloneIsANewTemplateWithNewRows)
{
    const int source = courseTemplate("Standard", CHOICE(CourseTemplateBehaviour, trainingPlan), victoria);
    moduleRow(source, m1, type("days"), "0", type("days"), "5");
    moduleRow(source, m2, type("weeks"), "1", type("months"), "2", "8");
    unitRow(source);
    const Lines sourceRows = moduleRows(source);

    var::Identity* copy = var::Identity::create(0);
    EditCourseTemplatePage* page = open(EditCourseTemplatePage::createClone(copy, var::Identity::create(source)));
    EXPECT_EQ("Standard", textOf(page->courseTemplate().name.displayText()));
    EXPECT_EQ(retail, page->courseTemplate().course.identity());
    EXPECT_FALSE(saved(*page));
    EXPECT_EQ("1", count("CourseTemplate"));
    EXPECT_NE(dynamic_cast<fabrication::DuplicatePage*>(fore()), nullptr);
    leave();

    page = open(EditCourseTemplatePage::createClone(copy, var::Identity::create(source)));
    page->nameEntry().buffer().setString(com::String("Standard copy"));
    pump();
    ASSERT_TRUE(saved(*page)) << ::testing::PrintToString(menuLines());
    ASSERT_NE(0, copy->identity());
    EXPECT_NE(source, copy->identity());
    EXPECT_EQ(
        (Lines{"Standard copy|" + id(retail) + "|" + id(victoria)}),
        rows("select [name], [course], [reportTo] from [CourseTemplate] where [_identity] = " + id(copy->identity())));
    EXPECT_EQ(sourceRows, moduleRows(source));
    EXPECT_EQ(sourceRows, moduleRows(copy->identity()));
    EXPECT_EQ("1", count("CourseTemplateHasUnitOfStudy", "[courseTemplate] = " + id(copy->identity())));
    EXPECT_EQ("1", count("CourseTemplateHasUnitOfStudy", "[courseTemplate] = " + id(source)));
}

// Each reference entry opens its picker by name with the entry's answer; the module row's trainer
// opens the trainer picker.
TEST_P(EditCourseTemplateServer, TheEntriesOpenTheirPickers)
{
    const int owner = courseTemplate("Pickers", CHOICE(CourseTemplateBehaviour, trainingPlan), victoria);
    moduleRow(owner, m1, type("days"), "0", type("days"), "5");
    PageArguments asked;
    for (const char* name :
         {"SelectDeliveryLocationPage", "SelectEmployerPage", "SelectFundingTypePage", "SelectTrainerPage"})
        fakePicker(name, asked);
    EditCourseTemplatePage* page = edit(owner);
    const struct {
        fabrication::ReferEntry* entry;
        const char* caption;
    } pickers[] = {
        {&page->deliveryLocationEntry(), "Select Delivery Location"},
        {&page->employerEntry(), ""},
        {&page->fundingEntry(), "Select Funding Type"},
        {&page->trainerEntry(), ""},
        {&page->moduleRows()[0]->trainer, ""},
    };
    for (const auto& each : pickers) {
        asked = PageArguments();
        com::Retained<qv::Page> picker = each.entry->askParentPageFor(each.entry, 0, 0);
        EXPECT_NE(picker.get(), nullptr) << each.caption;
        EXPECT_EQ(each.entry->selectionAnswer(), asked.object) << each.caption;
        EXPECT_EQ(each.caption, asked.caption);
        // The funding types offered are those of the template's report-to body.
        if (each.entry == &page->fundingEntry()) {
            EXPECT_EQ(victoria, asked.number);
        }
    }
    // Any other entry has none.
    EXPECT_EQ(page->pageFor(&page->nameEntry(), 0, 0), nullptr);
}

// A row's dates are refused in the page's Attention panel: a module's fixed start before the
// proposed commencement, its end before its start; a unit's census in the first fifth of the unit
// (1 to 31 March: 7 March at the earliest), its end before its census, and an empty unit date on
// saving.
TEST_P(EditCourseTemplateServer, TheRowsRefuseDatesOutOfOrder)
{
    const int owner = courseTemplate("Ordered", CHOICE(CourseTemplateBehaviour, trainingPlan));
    moduleRow(owner, m1, type("date"), "null", type("date"), "null");
    other("update [CourseTemplateHasModule] set [proposedStartDate] = '2026-03-12', [proposedEndDate] = "
          "'2026-03-20' where [courseTemplate] = " +
          id(owner));
    unitRow(owner);
    EditCourseTemplatePage* page = edit(owner);
    typeDate(page->commencementEntry(), "10/03/2026");
    EditCourseTemplatePage::ModuleEntry& module = *page->moduleRows()[0];
    EditCourseTemplatePage::UnitOfStudyEntry& unit = *page->unitRows()[0];
    typeEach({
        {&module.start.datePart(), "09/03/2026", "Start Date must be on or after Proposed Commencement Date"},
        {&module.start.datePart(), "10/03/2026", ""},
        {&module.end.datePart(), "09/03/2026", "End Date must be on or after Start Date"},
        {&module.end.datePart(), "10/03/2026", ""},
        {&unit.start, "01/03/2026", "Start Date must be on or after Proposed Commencement Date"},
    });
    // Without a commencement the unit's own order.
    typeDate(page->commencementEntry(), "");
    typeEach({
        {&unit.start, "01/03/2026", ""},
        {&unit.census, "06/03/2026",
         "Census Date can be no earlier than 20 per cent of the way through a unit of study, 07/03/2026"},
        {&unit.census, "07/03/2026", ""},
        {&unit.end, "06/03/2026", "End Date must be on or after Census Date"},
        {&unit.end, "31/03/2026", ""},
    });
    coursestest::type(unit.census, "");
    pump();
    const Lines before = rows("select [censusDate] from [CourseTemplateHasUnitOfStudy]");
    EXPECT_FALSE(saved(*page));
    const std::string blank = localized("{CourseTemplateHasUnitOfStudy.censusDate}") + " cannot be left blank!";
    EXPECT_EQ(blank, shownAttention(blank));
    EXPECT_EQ(before, rows("select [censusDate] from [CourseTemplateHasUnitOfStudy]"));
}

// "Simple Dates?" as the editor opens: never with a behaviour that fixes days or a row counted in
// days, weeks or months; otherwise by the policy, and without it only for a template with rows
// that adds dates. Its rows then show and edit the date alone.
TEST_P(EditCourseTemplateServer, SimpleDatesAsTheEditorOpens)
{
    const struct {
        const char* what;
        bool policy;
        framework::ModelOfChoiceItem* behaviour;
        const char* rowType;  // none: no row
        bool ticked;
    } cases[] = {
        {"plan, dated row", false, CHOICE(CourseTemplateBehaviour, trainingPlan), "date", true},
        {"no dates, dated row", false, CHOICE(CourseTemplateBehaviour, noDates), "date", false},
        {"plan, no row", false, CHOICE(CourseTemplateBehaviour, trainingPlan), nullptr, false},
        {"policy, no dates, no row", true, CHOICE(CourseTemplateBehaviour, noDates), nullptr, true},
        {"policy, row in weeks", true, CHOICE(CourseTemplateBehaviour, trainingPlan), "weeks", false},
        {"policy, completion", true, CHOICE(CourseTemplateBehaviour, completion), "date", false},
    };
    int named = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        application->takeLoginSettings(
            {{com::String("Policy"), com::String(each.policy ? R"({"simpleDates": true})" : "{}")}});
        const int owner = courseTemplate("Simple " + id(++named), each.behaviour);
        if (each.rowType != nullptr)
            moduleRow(owner, m1, type(each.rowType), "2", type(each.rowType), "2");
        EditCourseTemplatePage* page = edit(owner);
        EXPECT_EQ(each.ticked, page->moduleGrid().simpleDatesTick.isTicked());
        for (EditCourseTemplatePage::ModuleEntry* row : page->moduleRows()) {
            EXPECT_EQ(each.ticked, row->start.simpleDates() && row->end.simpleDates());
            // The date alone, or the type, count and date.
            EXPECT_EQ(each.ticked, shown(row->start).find(' ') == std::string::npos) << shown(row->start);
        }
    }
    application->takeLoginSettings({{com::String("Policy"), com::String("{}")}});
}

// The factories by name make the three kinds of editor.
TEST_P(EditCourseTemplateServer, TheEditorIsMadeByName)
{
    const int owner = courseTemplate("Named", CHOICE(CourseTemplateBehaviour, trainingPlan));
    PageArguments arguments;
    arguments.number = owner;
    for (const char* name :
         {"EditCourseTemplatePage", "EditCourseTemplatePage.createInCourse", "EditCourseTemplatePage.createClone"})
        EXPECT_NE(dynamic_cast<EditCourseTemplatePage*>(PageFactories::makePage(name, arguments)), nullptr) << name;
}

// The editor of a template of a loan course reporting to Victoria, with a unit of study, a trainer
// column and scheduled hours.
TEST_P(EditCourseTemplateServer, TheEditorAsDrawn)
{
    const int loanCourse = course("LOAN01", "Diploma with loans");
    other("update [Course] set [vetFeeHelp] = 1 where [_identity] = " + id(loanCourse));
    const int loanFolder =
        insert(schema::table::CourseFolder, {{"course", id(loanCourse)}, {"name", "'Core'"}, {"sequence", "1"}});
    const int owner = insert(schema::table::CourseTemplate,
                             {{"course", id(loanCourse)},
                              {"name", "'Loan intake'"},
                              {"reportTo", id(victoria)},
                              {"behaviour", item(CHOICE(CourseTemplateBehaviour, trainingPlan))},
                              {"uniqueSupervisedHours", "40"}});
    insert(schema::table::CourseTemplateHasModule,
           {{"courseTemplate", id(owner)},
            {"module", id(m1)},
            {"courseFolder", id(loanFolder)},
            {"proposedStartType", type("days")},
            {"proposedStartCount", "0"},
            {"proposedEndType", type("weeks")},
            {"proposedEndCount", "4"},
            {"scheduledHours", "12"}});
    unitRow(owner);
    edit(owner);
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "edit-course-template.png",
                                                   "source/Courses/tests/data"));
}

ODBC_ON_BOTH_SERVERS(EditCourseTemplateServer);

}  // namespace coursetemplatetest
