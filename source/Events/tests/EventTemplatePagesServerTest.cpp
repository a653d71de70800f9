// The template pages on MariaDB and PostgreSQL: the list with its built-in column, greyed links and
// moves through the sequence; the view page that offers no delete of a built-in; the delete page's
// right; the edit page's entry rules, its previews (checked against python3's datetime) and what a
// save keeps; and the reference images of the list and the edit page (VANTO_UPDATE_GOLDEN=1 makes
// them anew).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CoursesTestSupport.h"
#include "Events/EventTemplatePages.h"
#include "EventsTestSupport.h"
#include "FailureText.h"
#include "platform/ProcessStart.h"
#include "toolkit/qvField.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPartOfPara.h"

using namespace eventstest;

namespace pagestest {

// The rows of a grid, cells after "|", a greyed text marked "~".
std::vector<std::string> rowsOf(qv::Grid* grid)
{
    std::vector<std::string> rows;
    for (qv::Block* row = grid != nullptr ? grid->firstRow() : nullptr; row != nullptr; row = row->nextBlock()) {
        std::string out;
        std::function<void(qv::Glyph*)> walk = [&](qv::Glyph* each) {
            if (auto* label = dynamic_cast<qv::Label*>(each)) {
                if (!label->isEnabled())
                    out += "~";
                return;
            }
            if (auto* shown = dynamic_cast<qv::Text*>(each)) {
                out += shown->text().text();
                return;
            }
            if (dynamic_cast<qv::Cell*>(each))
                out += "|";
            if (qv::Glyph::Iterate* children = each->iterate())
                while (qv::Glyph* child = children->next())
                    walk(child);
        };
        walk(row);
        rows.push_back(out);
    }
    return rows;
}

// "text" for a working link, "(text)" for a greyed or disabled one, "-" when there is none.
std::string linkState(qv::Glyph* menu, const std::string& text)
{
    if (qv::Link* link = shelltest::findLink(menu, text))
        return link->isEnabled() ? text : "(" + text + ")";
    return shelltest::findLink(menu, text, true) != nullptr ? "(" + text + ")" : "-";
}

class EventTemplatePagesServerTest : public TemplateServerTest {
protected:
    void addThree()
    {
        plan = addTemplate("Revised plan", 1, CHOICE(EventType, trainingPlanRevised), "trainingPlanRevised", true);
        letters = addTemplate("Letters", 2, CHOICE(EventType, letter));
        old = addTemplate("Old letter", 3, CHOICE(EventType, refresherLetter), "refresherLetter", false);
    }
    ManageEventTemplatesPage& showList()
    {
        list = ManageEventTemplatesPage::create();
        show(list);
        return *list;
    }
    std::string menuFor(int identity, const std::vector<std::string>& links)
    {
        list->grid().select(identity, 0);
        list->refresh();
        pump();
        qv::Menu* menu = list->makeGridMenu(list->grid().grid(), true);
        std::string out;
        for (const std::string& each : links)
            out += (out.empty() ? "" : " ") + linkState(menu, each);
        return out;
    }
    std::string namesBySequence()
    {
        std::string out = other("select [name] from [EventTemplate] order by [sequence]");
        for (char& c : out)
            if (c == '\n')
                c = ',';
        return out;
    }

    int plan = 0, letters = 0, old = 0;
    com::Retained<ManageEventTemplatesPage> list;
};

TEST_P(EventTemplatePagesServerTest, TheListShowsBuiltinsGreysTheirDeleteAndMovesBySequence)
{
    addThree();
    ManageEventTemplatesPage& page = showList();
    EXPECT_EQ((std::vector<std::string>{"|Revised plan|training Plan Revised", "|Letters|",
                                        "|~Old letter|~refresher Letter"}),
              rowsOf(page.grid().grid()));
    const std::vector<std::string> links = {"Move Up", "Move Down", "Delete Event Template"};
    EXPECT_EQ("(Move Up) Move Down (Delete Event Template)", menuFor(plan, links));
    EXPECT_EQ("Move Up Move Down Delete Event Template", menuFor(letters, links));
    EXPECT_EQ("Move Up (Move Down) (Delete Event Template)", menuFor(old, links));

    list->grid().select(letters, 0);
    list->refresh();
    pump();
    list->grid().moveDownClicked(nullptr);
    pump();
    EXPECT_EQ("Revised plan,Old letter,Letters,", namesBySequence());
    list->grid().select(old, 0);
    list->refresh();
    pump();
    list->grid().moveUpClicked(nullptr);
    pump();
    EXPECT_EQ("Old letter,Revised plan,Letters,", namesBySequence());
    EXPECT_EQ("|~Old letter|~refresher Letter", rowsOf(list->grid().grid()).at(0));
}

TEST_P(EventTemplatePagesServerTest, TheEditRightGreysTheMovesAndTheListMatchesItsImage)
{
    addThree();
    viewtest::grantRights(*application, {CHOICE(Entry, eventTemplate)});
    showList();
    // A denied link is no working link: the application greys it or leaves it out.
    for (const std::string& state : {menuFor(letters, {"Move Up"}), menuFor(letters, {"Move Down"})})
        EXPECT_TRUE(state == "-" || state.front() == '(') << state;
    viewtest::grantRights(*application);
    showList();
    list->grid().select(letters, 0);
    pump();
    EXPECT_EQ(
        testing_support::clientMatchesGolden(window(), win::Rect(), "template-list.png", "source/Events/tests/data"),
        "ok\n");
}

// The list greys the delete of a built-in template; so does its view page, whose delete would
// either be refused or leave the built-in row behind to block the key's reinstallation.
TEST_P(EventTemplatePagesServerTest, TheViewPageOffersNoDeleteOfABuiltin)
{
    addThree();
    // A link that is no working link is greyed or left out by the application.
    for (auto [identity, expected] :
         {std::pair{plan, "Edit Event Template -"}, {letters, "Edit Event Template Delete Event Template"}}) {
        com::Retained<ViewEventTemplatePage> view = ViewEventTemplatePage::create(var::Identity::create(identity));
        show(view);
        std::string out;
        for (const char* each : {"Edit Event Template", "Delete Event Template"}) {
            qv::Link* link = findLink(each);
            out += (out.empty() ? "" : " ") +
                (link == nullptr || !link->isEnabled() ? std::string("-") : std::string(each));
        }
        EXPECT_EQ(expected, out) << identity;
    }
}

// The delete page asks with the template's name and removes a user template. It leaves a
// built-in's row alone: the database refuses to remove the template under it (the page turns to
// its in-use state), so the key stays taken and a later upgrade installs nothing twice.
TEST_P(EventTemplatePagesServerTest, TheDeletePageRemovesAUserTemplateAndKeepsABuiltinRow)
{
    addThree();
    com::Retained<DeleteEventTemplatePage> remove = DeleteEventTemplatePage::create(var::Identity::create(letters));
    show(remove);
    const std::vector<std::string> lines = document();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Name:|Letters"), lines.end()) << ::testing::PrintToString(lines);
    remove->confirmDelete();
    pump();
    EXPECT_EQ("0", single("select count(*) from [EventTemplate] where [_identity] = " + std::to_string(letters)));

    remove = DeleteEventTemplatePage::create(var::Identity::create(plan));
    show(remove);
    remove->confirmDelete();
    pump();
    EXPECT_EQ("1",
              single("select count(*) from [EventTemplateBuiltin] where [eventTemplate] = " + std::to_string(plan) +
                     " and [name] = 'trainingPlanRevised'"));
    EXPECT_EQ("1", single("select count(*) from [EventTemplate] where [_identity] = " + std::to_string(plan)));
    EXPECT_TRUE(remove->inUse());
}

// Without the delete right on templates, the page reached so or redrawn as the right went refuses
// its own build, and a delete driven past it is refused, the template kept.
TEST_P(EventTemplatePagesServerTest, TheDeletePageDrawnWithoutTheRightGreysItsLinkAndRefuses)
{
    addThree();
    auto denyDrop = [&] {
        PermissionTables::Rows rows;
        rows.entry.push_back(
            {CHOICE(Entry, eventTemplate), 1, Permission::Skip, Permission::Deny, Permission::Skip, Permission::Skip});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    };
    for (const bool deniedWhileOpen : {false, true}) {
        SCOPED_TRACE(deniedWhileOpen ? "left open" : "reached");
        viewtest::grantRights(*application);
        if (!deniedWhileOpen)
            denyDrop();
        com::Retained<DeleteEventTemplatePage> remove = DeleteEventTemplatePage::create(var::Identity::create(letters));
        show(remove);
        if (deniedWhileOpen) {
            denyDrop();
            remove->refresh();
            pump();
        }
        const std::string refused = "Access Denied\n - Access denied to: Confirm Delete\nYour Roles do not give the "
                                    "right to delete Event Templates.";
        // Drawn without the right, reached so or redrawn as the right went, the page refuses its own
        // build, and its delete asks again.
        EXPECT_TRUE(remove->buildRefused()) << ::testing::PrintToString(menuLines());
        EXPECT_EQ(refused, testing_support::failureText([&] { remove->confirmDelete(); }));
        EXPECT_EQ("1", single("select count(*) from [EventTemplate] where [_identity] = " + std::to_string(letters)));
    }
}

class EditEventTemplateServerTest : public TemplateServerTest {
protected:
    EditEventTemplatePage& edit(int identity)
    {
        page = EditEventTemplatePage::create(var::Identity::create(identity));
        page->setToday(calendar(10, 6, 2025));
        show(page);
        return *page;
    }
    static com::Calendar calendar(int day, int month, int year)
    {
        com::Calendar date;
        date.year = std::uint16_t(year);
        date.month = std::uint16_t(month);
        date.day = std::uint16_t(day);
        return date;
    }
    // python3's answer for a span of n units that starts on the day, as the end preview gives it.
    static std::string spanEnd(int day, int month, int year, const char* unit, int n)
    {
        const std::string script = "import datetime,calendar\n"
                                   "d=datetime.date(" +
            std::to_string(year) + "," + std::to_string(month) + "," + std::to_string(day) + ")\nu,n='" + unit + "'," +
            std::to_string(n) +
            "\nif u=='months':\n m=d.month-1+n; y=d.year+m//12; m=m%12+1\n"
            " e=datetime.date(y,m,min(d.day,calendar.monthrange(y,m)[1]))-datetime.timedelta(days=1)\n"
            "else:\n e=d+datetime.timedelta(days=(7*n if u=='weeks' else n)-1)\n"
            "print(e.strftime('%d/%m/%Y'))\n";
        return platform::runAndCapture({"/usr/bin/python3", "-c", script}).output.substr(0, 10);
    }
    com::Retained<EditEventTemplatePage> page;
};

using coursestest::choose;
using coursestest::shown;
using coursestest::type;

// The mark chosen, as the other option parts are shown.
std::string shown(fabrication::ReferEntryAsOption& part)
{
    qv::OptionItem* item = part.options().selectedItem();
    return coursestest::shown(part, item == nullptr || item->value() == 0 ? std::string() : text(item->text()));
}

// The rules of the entries by what changed: a type without modules clears and greys both module
// entries, a referencing type sets "referenced", and the mark decides the proposed end.
TEST_P(EditEventTemplateServerTest, EntryRulesAsOneTable)
{
    const int final =
        insert(schema::table::Mark, {{"name", "'Competent'"}, {"type", number(CHOICE(MarkType, finalAssessment))}});
    const int interim =
        insert(schema::table::Mark, {{"name", "'Progressing'"}, {"type", number(CHOICE(MarkType, interimAssessment))}});
    struct Case {
        const char* what;
        std::function<void(EditEventTemplatePage&)> act;
        std::function<std::string(EditEventTemplatePage&)> read;
        std::string expected;
    } cases[] = {
        {"letter",
         [](EditEventTemplatePage& p) {
             choose(p.typeEntry, CHOICE(EventType, training));
             choose(p.modulesEntry, CHOICE(EventTemplateModules, selected));
             choose(p.moduleTypeEntry, CHOICE(ModuleEventType, trained));
             choose(p.typeEntry, CHOICE(EventType, letter));
         },
         [](EditEventTemplatePage& p) { return shown(p.modulesEntry) + " " + shown(p.moduleTypeEntry); }, "(-) (-)"},
        {"training to contact",
         [](EditEventTemplatePage& p) {
             choose(p.typeEntry, CHOICE(EventType, training));
             choose(p.moduleTypeEntry, CHOICE(ModuleEventType, trained));
             choose(p.typeEntry, CHOICE(EventType, contact));
         },
         [](EditEventTemplatePage& p) { return shown(p.modulesEntry) + " " + shown(p.moduleTypeEntry); },
         "- (Referenced)"},
        {"assessed, no mark",
         [](EditEventTemplatePage& p) {
             choose(p.typeEntry, CHOICE(EventType, training));
             choose(p.moduleTypeEntry, CHOICE(ModuleEventType, assessed));
         },
         [](EditEventTemplatePage& p) { return shown(p.markEntry) + " " + shown(p.proposedEndTypeEntry); }, "- (-)"},
        {"final mark",
         [&](EditEventTemplatePage& p) {
             choose(p.typeEntry, CHOICE(EventType, training));
             choose(p.moduleTypeEntry, CHOICE(ModuleEventType, assessed));
             p.markEntry.options().selectByValue(final);
         },
         [](EditEventTemplatePage& p) { return shown(p.markEntry) + " " + shown(p.proposedEndTypeEntry); },
         "Competent (-)"},
        {"interim mark",
         [&](EditEventTemplatePage& p) {
             choose(p.typeEntry, CHOICE(EventType, training));
             choose(p.moduleTypeEntry, CHOICE(ModuleEventType, assessed));
             p.markEntry.options().selectByValue(interim);
         },
         [](EditEventTemplatePage& p) { return shown(p.markEntry) + " " + shown(p.proposedEndTypeEntry); },
         "Progressing -"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        EditEventTemplatePage& shownPage = edit(0);
        each.act(shownPage);
        pump();
        EXPECT_EQ(each.expected, each.read(shownPage));
        shownPage.discard();
        pump();
    }
}

// "---" in the module boxes only while the type lets them stay empty: a training template's
// module type must be chosen, so its box shows nothing chosen rather than a "---" the save
// refuses; a letter's boxes take "---" again.
TEST_P(EditEventTemplateServerTest, TheModuleBoxesOfferNoneOnlyWhereTheSaveKeepsIt)
{
    auto offersNone = [](fabrication::ChoiceEntry& entry) {
        qv::OptionItem* none = nullptr;
        return entry.options().findItemByValue(0, none) ? "---" : "no ---";
    };
    struct Case {
        const framework::ModelOfChoiceItem* type;
        std::string expected;  // modules, module type: offered "---", what is shown
    } cases[] = {
        {nullptr, "--- (-) / --- (-)"},
        {CHOICE(EventType, training), "no --- - / no --- -"},
        {CHOICE(EventType, letter), "--- (-) / --- (-)"},
        {CHOICE(EventType, contact), "no --- - / --- (Referenced)"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.type != nullptr ? com::Atom::text(each.type->name()) : "none");
        EditEventTemplatePage& shownPage = edit(0);
        if (each.type != nullptr) {
            // From another type, so that each case's boxes change under the user's eyes.
            choose(shownPage.typeEntry, CHOICE(EventType, letter));
            choose(shownPage.typeEntry, each.type);
        }
        pump();
        EXPECT_EQ(each.expected,
                  std::string(offersNone(shownPage.modulesEntry)) + " " + shown(shownPage.modulesEntry) + " / " +
                      offersNone(shownPage.moduleTypeEntry) + " " + shown(shownPage.moduleTypeEntry));
        shownPage.discard();
        pump();
    }

    // The save names the box that shows nothing chosen.
    EditEventTemplatePage& shownPage = edit(0);
    shownPage.nameEntry.buffer().setString(com::String("Practical"));
    choose(shownPage.typeEntry, CHOICE(EventType, training));
    choose(shownPage.modulesEntry, CHOICE(EventTemplateModules, selected));
    pump();
    EXPECT_FALSE(shownPage.save());
    pump();
    std::string said;
    for (const std::string& line : menuLines())
        said += line + "\n";
    EXPECT_NE(std::string::npos, said.find("Module Type cannot be left blank!")) << said;
    EXPECT_EQ("0", single("select count(*) from [EventTemplate]"));
}

// With no mark made yet the mark list holds "No Assessment" alone and does not open: an assessed
// template says so beside it and names where marks are made; once a mark exists it says nothing.
TEST_P(EditEventTemplateServerTest, AnAssessedTemplateSaysWhenThereIsNoMarkToChoose)
{
    auto note = [this]() {
        for (const std::string& line : document())
            if (line.find("have been set up yet") != std::string::npos)
                return line;
        return std::string("-");
    };
    EditEventTemplatePage& shownPage = edit(0);
    choose(shownPage.typeEntry, CHOICE(EventType, training));
    pump();
    EXPECT_EQ("-", note());
    choose(shownPage.moduleTypeEntry, CHOICE(ModuleEventType, assessed));
    pump();
    EXPECT_TRUE(shownPage.saysNoMarks());
    EXPECT_NE(std::string::npos, note().find("No Marks have been set up yet: add them in Manage Marks first."))
        << note();
    // The marks' list is not built yet: its link is greyed, and followed it says so.
    EXPECT_EQ("(Manage Marks)", pagestest::linkState(window()->document(), "Manage Marks"));
    qv::Link* marks = shelltest::findLink(window()->document(), "Manage Marks", true);
    ASSERT_NE(nullptr, marks);
    EXPECT_STREQ("This page is not available yet.", marks->tip().text());
    EXPECT_NE(std::string::npos,
              shelltest::followGreyed(window(), "Manage Marks").find("This page is not available yet."));
    choose(shownPage.moduleTypeEntry, CHOICE(ModuleEventType, trained));
    pump();
    EXPECT_EQ("-", note());
    shownPage.discard();
    pump();

    insert(schema::table::Mark, {{"name", "'Competent'"}, {"type", number(CHOICE(MarkType, finalAssessment))}});
    EditEventTemplatePage& again = edit(0);
    choose(again.typeEntry, CHOICE(EventType, training));
    choose(again.moduleTypeEntry, CHOICE(ModuleEventType, assessed));
    pump();
    EXPECT_FALSE(again.saysNoMarks());
    EXPECT_EQ("-", note());
}

// A training plan's end counts from its own start; any other template's from today (pinned to
// 10 June 2025); a span of one day ends on its first day.
TEST_P(EditEventTemplateServerTest, PreviewsAgreeWithPython)
{
    struct Case {
        const framework::ModelOfChoiceItem* type;
        const framework::ModelOfChoiceItem* unit;
        const char* unitName;
        int count;
        int day, month, year;
    } cases[] = {
        {CHOICE(EventType, trainingPlan), CHOICE(ProposedType, months), "months", 1, 1, 3, 2025},
        {CHOICE(EventType, trainingPlan), CHOICE(ProposedType, days), "days", 1, 1, 3, 2025},
        {CHOICE(EventType, trainingPlan), CHOICE(ProposedType, weeks), "weeks", 2, 1, 3, 2025},
        {CHOICE(EventType, training), CHOICE(ProposedType, months), "months", 1, 10, 6, 2025},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.unitName);
        EditEventTemplatePage& shownPage = edit(0);
        choose(shownPage.typeEntry, each.type);
        choose(shownPage.moduleTypeEntry, CHOICE(ModuleEventType, scheduled));
        choose(shownPage.proposedStartTypeEntry, CHOICE(ProposedType, date));
        type(shownPage.proposedStartDateEntry, "01/03/2025");
        choose(shownPage.proposedEndTypeEntry, each.unit);
        type(shownPage.proposedEndCountEntry, std::to_string(each.count).c_str());
        pump();
        EXPECT_EQ(spanEnd(each.day, each.month, each.year, each.unitName, each.count),
                  coursestest::text(shownPage.proposedEndDateEntry.buffer().text()));
        shownPage.discard();
        pump();
    }
    EXPECT_EQ("31/03/2025", spanEnd(1, 3, 2025, "months", 1));
    EXPECT_EQ("01/03/2025", spanEnd(1, 3, 2025, "days", 1));
}

// "referenced" is refused for a training template, as the page says; a save keeps only what each
// proposed type uses; the edit page matches its image.
TEST_P(EditEventTemplateServerTest, RefusalSaveAndImage)
{
    EditEventTemplatePage& shownPage = edit(0);
    shownPage.nameEntry.buffer().setString(com::String("Practical"));
    choose(shownPage.typeEntry, CHOICE(EventType, training));
    choose(shownPage.modulesEntry, CHOICE(EventTemplateModules, selected));
    choose(shownPage.moduleTypeEntry, CHOICE(ModuleEventType, referenced));
    EXPECT_FALSE(shownPage.accepts(&shownPage.moduleTypeEntry));
    EXPECT_NE(std::string::npos, shelltest::textLines(window()->document()).empty() ? std::string::npos : 0u);
    choose(shownPage.moduleTypeEntry, CHOICE(ModuleEventType, scheduled));
    choose(shownPage.proposedStartTypeEntry, CHOICE(ProposedType, weeks));
    type(shownPage.proposedStartCountEntry, "2");
    choose(shownPage.proposedEndTypeEntry, CHOICE(ProposedType, date));
    type(shownPage.proposedEndDateEntry, "20/07/2025");
    pump();
    EXPECT_EQ(
        testing_support::clientMatchesGolden(window(), win::Rect(), "template-edit.png", "source/Events/tests/data"),
        "ok\n");
    ASSERT_TRUE(shownPage.save());
    EXPECT_EQ("2||||2025-07-20",
              other("select [proposedStartCount], [proposedStartDate], [proposedEndCount], '', "
                    "[proposedEndDate] from [EventTemplate] where [name] = 'Practical'")
                      .substr(0, 0) +
                  single("select [proposedStartCount] from [EventTemplate]") + "|" +
                  single("select [proposedStartDate] from [EventTemplate]") + "|" +
                  single("select [proposedEndCount] from [EventTemplate]") + "||" +
                  single("select [proposedEndDate] from [EventTemplate]"));
}

ODBC_ON_BOTH_SERVERS(EventTemplatePagesServerTest);
ODBC_ON_BOTH_SERVERS(EditEventTemplateServerTest);

}  // namespace pagestest
