// The report lists, the report's view, editor and delete page on MariaDB and PostgreSQL over the
// whole schema: pages read back as text (links with their state, grid rows, forms), rows written
// and read with the server's own client, templates added from files the test writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "FailureText.h"
#include "FolderTestSupport.h"
#include "PageTextSupport.h"
#include "Report/Execute.h"
#include "Report/ExecutePage.h"
#include "Report/ReportPages.h"
#include "Report/VersionPages.h"
#include "ReportRunSupport.h"
#include "ViewServerSupport.h"
#include "XmlPackageSupport.h"
#include "entries/DeletePage.h"
#include "entries/TextEntries.h"
#include "platform/Files.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMemo.h"

namespace reportpagestest {

using Lines = std::vector<std::string>;
using namespace reports;

class ReportPagesServer : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        viewtest::ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        registerReportPages();
        registerReportListPages();
        folder = privateHome.folder;
    }

    int report(const char* name, int type, const char* builtin = nullptr)
    {
        const int made = insert(schema::table::Report,
                                {{"name", std::string("'") + name + "'"},
                                 {"type", type < 0 ? "0" : id(reportTypeItem(type)->identity())},
                                 {"bulkOnly", "0"},
                                 {"current", "null"}});
        if (builtin != nullptr)
            insert(schema::table::ReportBuiltin, {{"name", std::string("'") + builtin + "'"}, {"report", id(made)}});
        return made;
    }
    int version(int owner, const char* stamp, const char* comment, bool current)
    {
        const int made = insert(schema::table::ReportVersion,
                                {{"report", id(owner)},
                                 {"version", std::string("'") + stamp + "'"},
                                 {"comment", std::string("'") + comment + "'"}});
        if (current)
            other("update [Report] set [current] = " + id(made) + " where [_identity] = " + id(owner));
        return made;
    }
    void ask(int owner, const char* name)
    {
        insert(schema::table::ReportAsk,
               {{"report", id(owner)}, {"name", std::string("'") + name + "'"}, {"type", "'String'"}, {"typed", "''"}});
    }
    // Pumps until the fore page's thread has ended.
    void settle()
    {
        pump();
        for (int i = 0; i < 3000 && controller()->foreThread(); ++i) {
            pump();
            process.loop().wait(10);
        }
        pump();
    }
    // "text" for a working link, "(text)" for a greyed one, "-" for none.
    std::string link(const std::string& text) const
    {
        if (qv::Link* found = findLink(text))
            return found->isEnabled() ? text : "(" + text + ")";
        for (const std::string& line : menuLines())
            if (line.find(text) != std::string::npos)
                return "(" + text + ")";
        return "-";
    }
    void click(const std::string& text)
    {
        qv::Link* found = findLink(text);
        ASSERT_NE(nullptr, found) << text << "\n" << ::testing::PrintToString(menuLines());
        found->click();
        settle();
    }
    // The names a list's grid shows, in order.
    Lines listed(ReportListPage& page)
    {
        Lines names;
        for (const std::string& row : viewtest::gridRows(page.grid().grid()))
            if (row[0] == '*')
                names.push_back(row.substr(1, row.find('|') - 1));
        return names;
    }
    void type(ReportListPage& page, const char* text)
    {
        page.reportEntry().editText().setString(com::String(text));
        page.reportEntry().textChanged();
        page.advanceFrom(&page.reportEntry());
        pump();
    }
    void choose(fabrication::SimpleGridEntry& grid, int row)
    {
        grid.select(row, 0);
        fore()->refresh();
        pump();
    }
    Lines stored(const std::string& sql) { return rows(sql); }
    std::string counts()
    {
        return single("select count(*) from [Report]") + "/" + single("select count(*) from [ReportVersion]") + "/" +
            single("select count(*) from [ReportAsk]");
    }

    // Adds a template file as a person does, through the manage page's link; the text of the page
    // shown then.
    std::string added(const char* link, const std::string& file, const std::string& bytes)
    {
        shelltest::ChosenFiles files;
        com::Retained<ManageReportsPage> manage = ManageReportsPage::create();
        show(manage);
        const std::string path = folder + "/" + file;
        testing_support::writeFile(path, bytes);
        files.answers = {path};
        click(link);
        std::string text;
        for (const std::string& line : document())
            text += line + "\n";
        return text;
    }

    // The steps after an add's import, as a person takes them: the report page saved as it came,
    // then its first version with a comment.
    void saveReportAndFirstVersion()
    {
        auto* edit = dynamic_cast<EditReportPage*>(fore());
        ASSERT_NE(nullptr, edit) << ::testing::PrintToString(document());
        edit->saveAndFinish();
        settle();
        auto* first = dynamic_cast<EditReportVersionPage*>(fore());
        ASSERT_NE(nullptr, first) << ::testing::PrintToString(document());
        first->commentEntry().memo()->setString(com::String("First"));
        pump();
        first->saveAndFinish();
        settle();
    }

    std::string folder;
};

// ---- The lists ----------------------------------------------------------------------------------

// Each list filters by the typed text and lists every report without it; a report picked in the
// picker opens its view (run and management lists) or is the select page's answer.
TEST_P(ReportPagesServer, TheListsFilterByTypedTextAndOpenOrReturnAPickedReport)
{
    const int alpha = report("Alpha letter", 1);
    report("Beta notice", 2);
    report("Gamma mail", 0);
    const Lines all = {"Alpha letter", "Beta notice", "Gamma mail"};
    for (int which = 0; which < 3; ++which) {
        SCOPED_TRACE(which);
        com::Retained<var::Identity> result = var::Identity::create(0);
        com::Retained<ReportListPage> page;
        if (which == 0)
            page = ViewReportsPage::create();
        else if (which == 1)
            page = ManageReportsPage::create();
        else
            page = SelectReportPage::create(result, nullptr, com::String(), true);
        show(page);
        EXPECT_EQ(document()[0], which == 2 ? "Select a Report" : "Reports");
        EXPECT_EQ(listed(*page), all);
        type(*page, "Beta");
        EXPECT_EQ(listed(*page), (Lines{"Beta notice"}));
        type(*page, "");
        EXPECT_EQ(listed(*page), all);

        page->reportEntry().suggestionChosen(alpha);
        page->advanceFrom(&page->reportEntry());
        pump();
        if (which < 2) {
            auto* view = dynamic_cast<ViewReportPage*>(fore());
            ASSERT_NE(nullptr, view);
            EXPECT_EQ(view->report(), alpha);
        } else {
            EXPECT_EQ(result->identity(), alpha);
            EXPECT_NE(fore(), page.get());
        }
    }

    // The select page's title: kept, or the caller's pattern over the report's caption; the
    // caller's typed text is the first search.
    com::Retained<var::Identity> result = var::Identity::create(0);
    com::Retained<SelectReportPage> select = SelectReportPage::create(result, nullptr, com::String("Select {}"), false);
    show(select);
    EXPECT_EQ(document()[0], "Select Report");
    EXPECT_EQ(link("Cancel"), "Cancel");
    EXPECT_EQ(document()[0], "Select Report") << ::testing::PrintToString(document());
}

// "Execute {Report}" asks for one row the user may run; Enter on a denied row does nothing.
TEST_P(ReportPagesServer, ExecuteNeedsOneRowTheUserMayRun)
{
    const int allowed = report("Allowed", 1);
    const int denied = report("Denied", 1);
    viewtest::grantRights(*application, {}, {std::uint32_t(denied)});
    com::Retained<ViewReportsPage> page = ViewReportsPage::create();
    show(page);
    choose(page->grid(), denied);
    EXPECT_EQ(link("Execute Report"), "(Execute Report)");
    // The greyed link followed, and a double click on the row, are refused alike.
    EXPECT_EQ("Access Denied\n - Access denied to: Execute Report\nYour Roles do not give the right to run this "
              "Report.",
              shelltest::followGreyed(window(), "Execute Report"));
    com::Retained<var::Identity> row = var::Identity::create(denied);
    EXPECT_EQ("Access Denied\n - Access denied to: Execute Report\nYour Roles do not give the right to run this "
              "Report.",
              testing_support::failureText([&] { page->grid().openRecord(row); }));
    pump();
    EXPECT_EQ(fore(), page.get());
    choose(page->grid(), allowed);
    EXPECT_EQ(link("Execute Report"), "Execute Report");
    page->grid().openRecord(var::Identity::create(allowed));
    // The run page starts; the report has no version to prepare, so its thread ends in an error.
    settle();
    EXPECT_NE(fore(), page.get());
}

// The management grid names the catalogue entry of a built-in report, greys archived rows and
// greys delete for a built-in report; the select grid greys it too.
TEST_P(ReportPagesServer, ABuiltInReportCannotBeDeletedFromEitherGrid)
{
    const int builtin = report("Certificate", 1, "certificate");
    const int plain = report("Letter", 1);
    const int old = report("Old letter", 1);
    other("update [Report] set [_archived] = CURRENT_TIMESTAMP where [_identity] = " + id(old));

    com::Retained<ManageReportsPage> manage = ManageReportsPage::create();
    show(manage);
    manage->grid().setArchivedTicked(true);
    manage->refresh();
    pump();
    const Lines shown = viewtest::gridRows(manage->grid().grid());
    EXPECT_EQ(Lines(shown.begin() + 1, shown.end()),
              (Lines{"*Certificate|RTF|certificate", "*Letter|RTF|", "*(Old letter)|RTF|"}))
        << ::testing::PrintToString(shown);
    choose(manage->grid(), builtin);
    EXPECT_EQ(link("Delete Report"), "(Delete Report)");
    choose(manage->grid(), plain);
    EXPECT_EQ(link("Delete Report"), "Delete Report");

    com::Retained<SelectReportPage> select =
        SelectReportPage::create(var::Identity::create(0), nullptr, com::String(), true);
    show(select);
    choose(select->grid(), builtin);
    EXPECT_EQ(link("Delete Report"), "(Delete Report)");
    choose(select->grid(), plain);
    EXPECT_EQ(link("Delete Report"), "Delete Report");
}

// The add links start the import of their kind, the select page's add the RTF import; a completed
// add has made a report with its type and first version, and opens its view (or is the answer).
TEST_P(ReportPagesServer, AddImportsATemplateOfItsKindAndOpensTheNewReport)
{
    shelltest::ChosenFiles files;
    com::Retained<ManageReportsPage> manage = ManageReportsPage::create();
    show(manage);
    const Lines menus = menuLines();
    Lines titles;
    for (const char* each : {"Add a Report", "Add an Email Report", "Add an SMS Report"}) {
        files.asked.clear();
        click(each);
        ASSERT_EQ(files.asked.size(), 1u) << each;
        titles.push_back(files.asked[0].title + "|" + files.asked[0].extension);
        // Cancelled: the process is left and nothing was made.
        EXPECT_EQ(fore(), manage.get());
    }
    EXPECT_EQ(titles, (Lines{"Open Report Template|rtf", "Open Email Template|zip", "Open SMS Template|txt"}));
    EXPECT_EQ(counts(), "0/0/0");

    const std::string path = folder + "/Reminder.txt";
    testing_support::writeFile(path, "{Ask For Note As String}Hello {Note}\r\n");
    files.answers = {path};
    click("Add an SMS Report");
    auto* edit = dynamic_cast<EditReportPage*>(fore());
    ASSERT_NE(nullptr, edit) << ::testing::PrintToString(document());
    EXPECT_EQ(std::string(edit->report().name.displayText().text()), "Reminder");
    EXPECT_TRUE(edit->report().type.item() == reportTypeItem(SmsKind));
    const Lines editShown = document();
    edit->saveAndFinish();
    settle();
    auto* version = dynamic_cast<EditReportVersionPage*>(fore());
    ASSERT_NE(nullptr, version) << ::testing::PrintToString(document());
    EXPECT_EQ(counts(), "0/0/0");
    version->commentEntry().memo()->setString(com::String("First"));
    pump();
    version->saveAndFinish();
    settle();
    auto* view = dynamic_cast<ViewReportPage*>(fore());
    ASSERT_NE(nullptr, view) << ::testing::PrintToString(document());
    EXPECT_EQ(stored("select [name], [type], [current] from [Report]"),
              (Lines{"Reminder|" + id(reportTypeItem(SmsKind)->identity()) + "|" +
                     single("select max([_identity]) from [ReportVersion]")}));
    EXPECT_EQ(counts(), "1/1/1");

    // The select page adds through the same steps; the new report is its answer.
    com::Retained<var::Identity> result = var::Identity::create(0);
    com::Retained<SelectReportPage> select = SelectReportPage::create(result, nullptr, com::String(), true);
    show(select);
    const std::string letter = folder + "/Welcome.rtf";
    testing_support::writeFile(letter, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\sectd\\pard Welcome\\par}");
    files.answers = {letter};
    click("Add a Report");
    saveReportAndFirstVersion();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(std::to_string(result->identity()), single("select [_identity] from [Report] where [name] = 'Welcome'"));
    EXPECT_EQ(single("select [type] from [Report] where [name] = 'Welcome'"), id(reportTypeItem(RtfKind)->identity()));
    EXPECT_NE(single("select [current] from [Report] where [name] = 'Welcome'"), "");
}

// A template that names the settings or the identifier key store, added as a person adds one, is
// refused while it is read: the error page names the words and their place, no report is made,
// and nothing of a stored setting shows.
TEST_P(ReportPagesServer, AnAddedTemplateNamingASecretIsRefusedAndShowsNothingOfIt)
{
    insert(schema::table::Setting,
           {{"name", "'InstallationKey'"}, {"json", "'{\"key\":\"c2VjcmV0LW9mLXRoZS10ZXN0\"}'"}});
    Lines hidden = {"InstallationKey", "c2VjcmV0LW9mLXRoZS10ZXN0"};
    const std::string settings =
        "{Include System Setting Globally}{End Include}{Repeat System Setting}{Name} {Json}{End Repeat}";
    const std::string keys = "{Ask For Keys As USI Settings}{Keys's Key Store}";
    com::MemoryStreamBlock* package = reporttest::bodyPackage(
        "<html>{Send From}College {Email 'office@college.example'}{End Send}<p>Keys " + keys + "</p></html>");
    struct Case {
        const char* link;
        const char* file;
        std::string bytes;
        const char* error;
    };
    const Case cases[] = {
        {"Add an SMS Report", "Settings.txt", "Hi " + settings, "System Setting is not available to reports"},
        {"Add an Email Report", "Keys.zip", std::string(package->data(), size_t(package->size())),
         "USI Settings is not available to reports"},
        {"Add a Report", "Letter.rtf",
         "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\sectd" +
             reporttest::typedStatements("\\pard Hi " + settings + "\\par") + "}",
         "System Setting is not available to reports"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.file);
        const std::string text = added(each.link, each.file, each.bytes);
        EXPECT_EQ(nullptr, dynamic_cast<EditReportPage*>(fore())) << text;
        const std::string name = std::string(each.file).substr(0, std::string(each.file).find('.'));
        EXPECT_NE(std::string::npos, text.find(std::string("Error: ") + each.error)) << text;
        EXPECT_NE(std::string::npos, text.find(name + " @ 1:")) << text;
        for (const std::string& secret : hidden)
            EXPECT_EQ(std::string::npos, text.find(secret)) << secret << "\n" << text;
    }
    EXPECT_EQ(counts(), "0/0/0");
}

// A template with an Include whose table name is missing (its reader stopped at Within), added as
// a person adds one, ends in the template's own error at that word: no report is made.
TEST_P(ReportPagesServer, AnAddedTemplateIncludingNoTableIsRefusedAtItsWord)
{
    const std::string statements = "{Include Enrolments m As Within Student}{End Include}";
    com::MemoryStreamBlock* package = reporttest::bodyPackage(
        "<html>{Send From}College {Email 'office@college.example'}{End Send}<p>" + statements + "</p></html>");
    struct Case {
        const char* link;
        const char* file;
        std::string bytes;
    };
    const Case cases[] = {
        {"Add an SMS Report", "Within.txt", "Hi " + statements},
        {"Add an Email Report", "Within.zip", std::string(package->data(), size_t(package->size()))},
        {"Add a Report", "Within.rtf",
         "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\sectd" +
             reporttest::typedStatements("\\pard Hi " + statements + "\\par") + "}"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.file);
        const std::string text = added(each.link, each.file, each.bytes);
        EXPECT_EQ(nullptr, dynamic_cast<EditReportPage*>(fore())) << text;
        EXPECT_NE(std::string::npos, text.find("Error: Expecting name.")) << text;
        EXPECT_NE(std::string::npos, text.find("Within @ 1:")) << text;
    }
    EXPECT_EQ(counts(), "0/0/0");
}

// ---- One report ---------------------------------------------------------------------------------

// The view writes the report, its current version's prompts and its versions newest first with
// the current one marked; a built-in report names its catalogue entry and has no prompts here.
TEST_P(ReportPagesServer, TheViewShowsTheReportItsPromptsAndItsVersions)
{
    const int letter = report("Letter", 1);
    version(letter, "2020-01-01 09:00:00", "First", false);
    const int second = version(letter, "2021-02-03 10:20:30", "Second", true);
    version(letter, "2019-05-05 08:00:00", "Oldest", false);
    ask(second, "Note");
    ask(second, "Date");
    const int builtin = report("Certificate", 1, "certificate");
    version(builtin, "2022-01-01 00:00:00", "Catalogue", true);

    com::Retained<ViewReportPage> view = ViewReportPage::create(var::Identity::create(letter));
    show(view);
    const Lines shown = document();
    EXPECT_EQ(shown,
              (Lines{"Report",
                     "Name:|Letter|Type:|RTF|Bulk only?:|No, show in all print menus|Current:|03/02/2021 "
                     "10:20:30|Prompts|Ask for:|Note|Ask for:|Date",
                     "Report Versions", "Current?|Version|Comment",
                     "Yes|03/02/2021 10:20:30|Second|01/01/2020 09:00:00|First|05/05/2019 08:00:00|Oldest"}))
        << ::testing::PrintToString(shown);
    const Lines versions = viewtest::gridRows(view->versions().grid());
    EXPECT_EQ(versions,
              (Lines{" Current?|Version|Comment", "*Yes|03/02/2021 10:20:30|Second", "*|01/01/2020 09:00:00|First",
                     "*|05/05/2019 08:00:00|Oldest"}))
        << ::testing::PrintToString(versions);
    com::String detail;
    view->detail(detail);
    EXPECT_STREQ(detail.cString(), "Letter");

    show(view = ViewReportPage::create(var::Identity::create(builtin)));
    EXPECT_EQ(document(),
              (Lines{"Report",
                     "Name:|Certificate|Built in:|certificate|Type:|RTF|Bulk only?:|No, show in all print "
                     "menus|Current:|01/01/2022 00:00:00",
                     "Report Versions", "Current?|Version|Comment", "Yes|01/01/2022 00:00:00|Catalogue"}))
        << ::testing::PrintToString(document());
}

// The view as drawn, with an older version selected: the form, the prompts, the marked grid and the
// menus. The rows' times are fixed so that the Details menu draws the same each run.
TEST_P(ReportPagesServer, TheViewLooksAsDrawn)
{
    const int letter = report("Enrolment letter", 1);
    const int older = version(letter, "2020-01-01 09:00:00", "First draft", false);
    ask(version(letter, "2021-02-03 10:20:30", "Signed off", true), "Note");
    for (const char* table : {"Report"})
        other(std::string("update [") + table +
              "] set [_created] = '2021-02-03 10:20:30', [_modified] = '2021-02-03 10:20:30'");
    com::Retained<ViewReportPage> view = ViewReportPage::create(var::Identity::create(letter));
    show(view);
    choose(view->versions(), older);
    EXPECT_EQ(
        "ok\n",
        testing_support::clientMatchesGolden(window(), win::Rect(), "view-report.png", "source/Report/tests/data"));
}

// The links of the view and its versions grid for an ordinary and a built-in report, and for a
// user without the edit right, who may still run what the report permission allows.
TEST_P(ReportPagesServer, TheViewsLinksFollowBuiltInTheEditRightAndTheCurrentVersion)
{
    const int letter = report("Letter", 1);
    const int older = version(letter, "2020-01-01 09:00:00", "Older", false);
    const int current = version(letter, "2021-01-01 09:00:00", "Current", true);
    const int builtin = report("Certificate", 1, "certificate");
    const int catalogue = version(builtin, "2022-01-01 00:00:00", "Catalogue", true);
    const int older2 = version(builtin, "2021-01-01 00:00:00", "Older", false);
    const Lines names = {"Edit Report",
                         "Delete Report",
                         "Add a Report Version",
                         "Edit Report Version",
                         "Execute Report Version",
                         "Edit Template",
                         "Open Template",
                         "Make Report Version Current",
                         "Delete Report Version"};
    auto states = [&] {
        Lines out;
        for (const std::string& name : names)
            out.push_back(link(name));
        return out;
    };
    struct Case {
        const char* name;
        int report;
        int selected;
        bool editDenied;
        Lines links;
    };
    const Case cases[] = {
        {"older version",
         letter,
         older,
         false,
         {"Edit Report", "Delete Report", "Add a Report Version", "Edit Report Version", "Execute Report Version",
          "Edit Template", "Open Template", "Make Report Version Current", "Delete Report Version"}},
        {"current version",
         letter,
         current,
         false,
         {"Edit Report", "Delete Report", "Add a Report Version", "Edit Report Version", "Execute Report Version",
          "Edit Template", "Open Template", "(Make Report Version Current)", "(Delete Report Version)"}},
        {"built in",
         builtin,
         older2,
         false,
         {"Edit Report", "(Delete Report)", "(Add a Report Version)", "(Edit Report Version)", "Execute Report Version",
          "(Edit Template)", "Open Template", "Make Report Version Current", "(Delete Report Version)"}},
        {"no edit right",
         letter,
         older,
         true,
         {"(Edit Report)", "Delete Report", "(Add a Report Version)", "(Edit Report Version)", "Execute Report Version",
          "(Edit Template)", "(Open Template)", "(Make Report Version Current)", "(Delete Report Version)"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        viewtest::grantRights(*application,
                              each.editDenied ? std::vector<framework::ModelOfChoiceItem*>{schema::item::Entry_report}
                                              : std::vector<framework::ModelOfChoiceItem*>{});
        com::Retained<ViewReportPage> view = ViewReportPage::create(var::Identity::create(each.report));
        show(view);
        choose(view->versions(), each.selected);
        EXPECT_EQ(states(), each.links);
    }
    (void)catalogue;

    // Making the older version current changes the report's row, and the grid follows.
    viewtest::grantRights(*application);
    com::Retained<ViewReportPage> view = ViewReportPage::create(var::Identity::create(letter));
    show(view);
    choose(view->versions(), older);
    click("Make Report Version Current");
    EXPECT_EQ(single("select [current] from [Report] where [_identity] = " + id(letter)), id(older));
    choose(view->versions(), older);
    EXPECT_EQ(link("Make Report Version Current"), "(Make Report Version Current)");
}

// A report without a type (made elsewhere) has no kind of template: adding and running a version
// are greyed.
TEST_P(ReportPagesServer, AReportWithoutATypeGreysAddingAndRunningVersions)
{
    const int untyped = report("Untyped", -1);
    const int made = version(untyped, "2020-01-01 09:00:00", "", true);
    com::Retained<ViewReportPage> view = ViewReportPage::create(var::Identity::create(untyped));
    show(view);
    choose(view->versions(), made);
    EXPECT_EQ(link("Add a Report Version"), "(Add a Report Version)");
    EXPECT_EQ(link("Execute Report Version"), "(Execute Report Version)");
    view->versions().addRecord(var::Identity::create(0));
    view->versions().execute();
    pump();
    EXPECT_EQ(fore(), view.get());

    // Run from the list all the same, it fails as the user's report, not as an internal error.
    com::Retained<ViewReportsPage> list = ViewReportsPage::create();
    show(list);
    list->grid().openRecord(var::Identity::create(untyped));
    settle();
    const Lines shown = document();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Report Untyped has no type"), shown.end())
        << ::testing::PrintToString(shown);
}

// The editor saves the name; a name already used is said at the name and saves nothing.
TEST_P(ReportPagesServer, TheEditorRefusesADuplicateName)
{
    const int letter = report("Letter", 1);
    report("Notice", 2);
    com::Retained<EditReportPage> edit = EditReportPage::create(var::Identity::create(letter));
    show(edit);
    EXPECT_EQ(document(), (Lines{"Edit Report", "Name*:||Type:|RTF|Bulk only?*:|"}))
        << ::testing::PrintToString(document());
    for (const char* name : {"Notice", "Reminder"}) {
        auto* field = dynamic_cast<qv::Edit*>(edit->nameEntry().field());
        ASSERT_NE(nullptr, field);
        field->selectAll();
        for (const char* c = name; *c != 0; ++c)
            field->character(*c);
        pump();
        bool saved = false;
        {
            com::AutoreleaseScope scope;
            saved = edit->save();
        }
        pump();
        EXPECT_EQ(saved, std::string(name) == "Reminder") << name;
        // A name taken is said at the name, and the page stays.
        if (!saved) {
            EXPECT_EQ(shelltest::attentionLines(window()),
                      (std::vector<std::string>{"Name \"Notice\" is already used: another Report holds \"Notice\""}));
            EXPECT_EQ(fore(), edit.get()) << name;
        }
        pump();
    }
    EXPECT_EQ(stored("select [name] from [Report] order by [name]"), (Lines{"Notice", "Reminder"}));
}

// Deleting a report takes its versions and their prompts with it, in one transaction; a built-in
// report is refused and keeps everything.
TEST_P(ReportPagesServer, DeleteTakesEveryVersionAndRefusesABuiltInReport)
{
    const int letter = report("Letter", 1);
    for (const char* stamp : {"2020-01-01 00:00:00", "2021-01-01 00:00:00", "2022-01-01 00:00:00"})
        ask(version(letter, stamp, "v", true), "Note");
    const int builtin = report("Certificate", 1, "certificate");
    ask(version(builtin, "2022-01-01 00:00:00", "Catalogue", true), "Student");
    EXPECT_EQ(counts(), "2/4/4");

    com::Retained<DeleteReportPage> refused = DeleteReportPage::create(var::Identity::create(builtin));
    show(refused);
    try {
        refused->confirmDelete();
        ADD_FAILURE() << "deleted";
    } catch (e::Failure& failure) {
        EXPECT_NE(std::string(failure.traceText().text()).find("Report Certificate is built in and cannot be deleted"),
                  std::string::npos)
            << failure.traceText().text();
    }
    pump();
    EXPECT_EQ(counts(), "2/4/4");

    com::Retained<DeleteReportPage> deleting = DeleteReportPage::create(var::Identity::create(letter));
    show(deleting);
    EXPECT_EQ(document(), (Lines{"Delete Report?", "Name:|Letter"})) << ::testing::PrintToString(document());
    deleting->confirmDelete();
    pump();
    EXPECT_EQ(counts(), "1/1/1");
    EXPECT_EQ(stored("select [name] from [Report]"), (Lines{"Certificate"}));
}

// Without the delete right on reports, a report's delete page reached so or left open as the
// right went is drawn with "Confirm Delete" greyed, and a delete driven past it is refused, the
// report and its versions kept.
TEST_P(ReportPagesServer, AReportsDeleteDrawnWithoutTheDeleteRightGreysItsLinkAndRefuses)
{
    const int letter = report("Letter", 1);
    ask(version(letter, "2021-01-01 09:00:00", "Current", true), "Note");
    auto denyDelete = [&] {
        PermissionTables::Rows rows;
        rows.entry.push_back(
            {schema::item::Entry_report, 1, Permission::Skip, Permission::Deny, Permission::Skip, Permission::Skip});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    };
    for (const bool deniedWhileOpen : {false, true}) {
        SCOPED_TRACE(deniedWhileOpen ? "left open" : "reached");
        viewtest::grantRights(*application);
        if (!deniedWhileOpen)
            denyDelete();
        com::Retained<DeleteReportPage> remove = DeleteReportPage::create(var::Identity::create(letter));
        show(remove);
        if (deniedWhileOpen) {
            EXPECT_EQ("Confirm Delete", link("Confirm Delete"));
            denyDelete();
            remove->refresh();
            pump();
        }
        // The page refuses its own build, writing no link; a delete driven all the same is refused.
        EXPECT_TRUE(remove->buildRefused());
        EXPECT_EQ("-", link("Confirm Delete"));
        EXPECT_EQ(
            "Access Denied\n - Access denied to: Confirm Delete\nYour Roles do not give the right to delete Reports.",
            testing_support::failureText([&] { remove->confirmDelete(); }));
        pump();
        EXPECT_EQ(counts(), "1/1/1");
    }
    viewtest::grantRights(*application);
}

// A version's delete asks the edit right on reports, as the versions grid does. Without it, the
// page reached so or left open as the right went refuses its own build, and a delete driven all
// the same is refused, the version kept.
TEST_P(ReportPagesServer, AVersionsDeleteDrawnWithoutTheEditRightGreysItsLinkAndRefuses)
{
    const int letter = report("Letter", 1);
    const int older = version(letter, "2020-01-01 09:00:00", "Older", false);
    version(letter, "2021-01-01 09:00:00", "Current", true);
    const std::vector<framework::ModelOfChoiceItem*> editDenied = {schema::item::Entry_report};
    for (const bool deniedWhileOpen : {false, true}) {
        SCOPED_TRACE(deniedWhileOpen ? "left open" : "reached");
        viewtest::grantRights(*application,
                              deniedWhileOpen ? std::vector<framework::ModelOfChoiceItem*>{} : editDenied);
        com::Retained<DeleteReportVersionPage> remove = DeleteReportVersionPage::create(var::Identity::create(older));
        show(remove);
        if (deniedWhileOpen) {
            viewtest::grantRights(*application, editDenied);
            remove->refresh();
            pump();
        }
        EXPECT_TRUE(remove->buildRefused());
        EXPECT_EQ("-", link("Confirm Delete"));
        EXPECT_EQ(
            "Access Denied\n - Access denied to: Confirm Delete\nYour Roles do not give the right to edit Reports.",
            testing_support::failureText([&] { remove->confirmDelete(); }));
        EXPECT_EQ("2", single("select count(*) from [ReportVersion]"));
    }
}

// ---- The README's examples ----------------------------------------------------------------------

// The template examples the README explains (docs/templates) are added as a person adds them and
// run for one enrolment (the letter also for one without units, its other branch), and the READMEs
// show each template and what it writes word for word: a changed example, output or README fails
// here. The letter's template is read as LibreOffice
// shows it and the letter written back by unrtf; the message, with no SMS service, is the file the
// run saved under the number the template sent it to.
TEST_P(ReportPagesServer, TheReadmeTemplateExamplesRunAsTheReadmeShows)
{
    // The run opens what it writes with the desktop's opener: a script that keeps the paths.
    platform::makePrivateFolder(folder + "/bin").check();
    const std::string opener = folder + "/bin/xdg-open";
    testing_support::writeFile(opener, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + folder + "/opened'\n");
    platform::makeExecutable(opener).check();
    privateHome.environment.set("PATH", folder + "/bin:/usr/bin:/bin");

    const int person =
        insert(schema::table::Person, {{"givenName", "'Jo'"}, {"surname", "'Ames'"}, {"mobile", "'0412 345 678'"}});
    const int student = insert(schema::table::Student, {{"identifier", "'S1'"}, {"person", id(person)}});
    const int course =
        insert(schema::table::Course, {{"identifier", "'BSB30120'"}, {"name", "'Certificate III in Business'"}});
    const int enrolment = insert(schema::table::Enrolment,
                                 {{"student", id(student)},
                                  {"course", id(course)},
                                  {"enrolmentDate", "'2027-02-01'"},
                                  {"tuitionFee", "125000"}});
    // A second enrolment of hers with no units yet: the letter's other branch.
    const int withoutUnits = insert(schema::table::Enrolment,
                                    {{"student", id(student)},
                                     {"course", id(course)},
                                     {"enrolmentDate", "'2027-03-01'"},
                                     {"tuitionFee", "125000"}});
    const int competent = insert(schema::table::Mark, {{"name", "'Competent'"}, {"isSuccess", "1"}});
    const int notYet = insert(schema::table::Mark, {{"name", "'Not Yet Competent'"}, {"isSuccess", "0"}});
    struct Unit {
        const char* code;
        const char* name;
        const char* start;
        framework::ModelOfChoiceItem* status;
        int mark = 0;
    };
    // Made in an order that is neither their start's nor their codes'; two assessed already, one
    // of them not attained.
    const Unit units[] = {
        {"BSBWHS311", "Assist with maintaining workplace safety", "'2027-02-15'",
         CHOICE(ModuleEnrolmentStatus, proposed)},
        {"BSBCRT311", "Apply critical thinking skills in a team environment", "'2027-02-01'",
         CHOICE(ModuleEnrolmentStatus, training)},
        {"BSBTEC301", "Design and produce business documents", "'2027-03-01'", CHOICE(ModuleEnrolmentStatus, assessed),
         competent},
        {"BSBXCM301", "Engage in workplace communication", "'2027-02-08'", CHOICE(ModuleEnrolmentStatus, assessed),
         notYet},
    };
    for (const Unit& unit : units) {
        const int module =
            insert(schema::table::Module,
                   {{"identifier", std::string("'") + unit.code + "'"}, {"name", std::string("'") + unit.name + "'"}});
        insert(schema::table::ModuleEnrolment,
               {{"enrolment", id(enrolment)},
                {"module", id(module)},
                {"uuid", std::string("'") + unit.code + "'"},
                {"proposedStartDate", unit.start},
                {"status", id(unit.status->identity())},
                {"mark", unit.mark != 0 ? id(unit.mark) : "null"}});
    }
    // Later the enrolment is completed: its certificate and a statement of the unit attained (not
    // of the one Not Yet Competent), each an event with its numbered row, as saving them in the
    // program makes them.
    other("update [Enrolment] set [status] = " + id(CHOICE(EnrolmentStatus, completedSuccessfully)->identity()) +
          " where [_identity] = " + id(enrolment));
    auto award = [&](framework::ModelOfChoiceItem* type, framework::ModelOfTable* table, const char* number) {
        const int event =
            insert(schema::table::Event,
                   {{"enrolment", id(enrolment)}, {"type", id(type->identity())}, {"date", "'2027-06-30'"}});
        insert(table, {{"event", id(event)}, {"number", std::string("'") + number + "'"}});
        return event;
    };
    const int certificate = award(CHOICE(EventType, certificate), schema::table::Certificate, "0001");
    const int statement = award(CHOICE(EventType, statementOfAttainment), schema::table::StatementOfAttainment, "0002");

    // A run of a template: what it is run for (an enrolment, or its award's event) and what it writes.
    struct Run {
        const char* context;
        int identity;
        std::string written;
    };
    struct Case {
        const char* file;
        const char* link;
        const char* room;  // the answer to the template's question, or none
        const char* savedAs;  // how the name of what the run wrote ends
        std::vector<Run> runs;
    };
    const std::string welcome = "Dear Jo,\n\nWelcome to Certificate III in Business. You enrolled on ";
    const std::string fee = ", and your tuition fee is $1,250.00.\n\n";
    const Case cases[] = {
        // Both branches of the letter: each ends its own line.
        {"Welcome letter.rtf",
         "Add a Report",
         nullptr,
         ".rtf",
         {{"Enrolment", enrolment,
           welcome + "1st February, 2027" + fee +
               "Your units, in the order they start:\nBSBCRT311 Apply critical thinking skills in a team "
               "environment\nBSBXCM301 Engage in workplace communication\nBSBWHS311 Assist with maintaining "
               "workplace safety\nBSBTEC301 Design and produce business documents\nYours sincerely,\n"},
          {"Enrolment", withoutUnits,
           welcome + "1st March, 2027" + fee + "Your units are still to be chosen.\nYours sincerely,\n"}}},
        {"Class reminder.txt",
         "Add an SMS Report",
         "Room 4",
         " SMS sent to 0412 345 678.txt",
         {{"Enrolment", enrolment, "Hi Jo, class is in Room 4 tomorrow. 2 units to go.\n"}}},
        {"Certificate.rtf",
         "Add a Report",
         nullptr,
         ".rtf",
         {{"Event", certificate,
           "CERTIFICATE\n\nThis is to certify that\nJo Ames\nhas fulfilled the requirements for\nBSB30120 "
           "Certificate III in Business\n\nCertificate number 0001, issued on 30th June, 2027.\n"}}},
        {"Statement of attainment.rtf",
         "Add a Report",
         nullptr,
         ".rtf",
         {{"Event", statement,
           "STATEMENT OF ATTAINMENT\n\nThis is a statement that\nJo Ames\nhas attained the following units of "
           "competency towards BSB30120 Certificate III in Business:\nBSBTEC301 Design and produce business "
           "documents: Competent\nStatement number 0002, issued on 30th June, 2027.\n"}}},
    };
    // The README shows each template as a person types it and what it writes, as text blocks.
    // The letter and the message in the README, the awards in the templates' own README.
    const std::string readme = testing_support::readFile(std::string(VANTO_SOURCE_DIR) + "/README.md") +
        testing_support::readFile(std::string(VANTO_SOURCE_DIR) + "/docs/templates/README.md");
    auto shown = [&readme](const std::string& text) {
        return readme.find("```text\n" + text + "```\n") != std::string::npos;
    };
    // unrtf heads the text with lines of its own, down to a rule of dashes.
    auto rtfText = [](const std::string& path) {
        platform::CapturedRun read = reporttest::runTool({"unrtf", "--text", "--nopict", path});
        return read.output.substr(read.output.find("-----\n") + 6);
    };
    // A letter's template as its word processor shows it: LibreOffice's text of it, without the
    // byte order mark it begins with.
    auto typedText = [this](const std::string& path) {
        const std::string name = path.substr(path.rfind('/') + 1);
        reporttest::runTool({"soffice", "-env:UserInstallation=file://" + folder + "/profile", "--headless",
                             "--convert-to", "txt:Text (encoded):UTF8", "--outdir", folder, path},
                            folder);
        const std::string text = testing_support::readFile(folder + "/" + name.substr(0, name.rfind('.')) + ".txt");
        return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
    };
    // Compared without white space: the PDF's text breaks a long line where the page does, and parts
    // a raised "st" from its number.
    auto words = [](const std::string& text) {
        std::string out;
        std::istringstream read(text);
        for (std::string word; read >> word;)
            out += word;
        return out;
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.file);
        const std::string file = std::string(VANTO_SOURCE_DIR) + "/docs/templates/" + each.file;
        const std::string asTyped =
            std::string(each.file).ends_with(".rtf") ? typedText(file) : testing_support::readFile(file);
        EXPECT_TRUE(shown(asTyped)) << asTyped;
        shelltest::ChosenFiles files;
        com::Retained<ManageReportsPage> manage = ManageReportsPage::create();
        show(manage);
        files.answers = {file};
        click(each.link);
        saveReportAndFirstVersion();
        ASSERT_FALSE(HasFatalFailure());
        const std::string name = std::string(each.file).substr(0, std::string(each.file).rfind('.'));
        const std::string stored = single("select [current] from [Report] where [name] = '" + name + "'");
        ASSERT_FALSE(stored.empty()) << ::testing::PrintToString(rows("select [name], [current] from [Report]"))
                                     << ::testing::PrintToString(document());
        const int current = std::stoi(stored);

        for (const Run& ran : each.runs) {
            SCOPED_TRACE(ran.identity);
            EXPECT_TRUE(shown(ran.written)) << ran.written;
            (void)platform::removeFile(folder + "/opened");
            com::Retained<ExecuteReportPage> run =
                ExecuteReportPage::createForVersion(current, com::String(ran.context), ran.identity, false);
            show(run);
            settle();
            if (each.room != nullptr) {
                ASSERT_TRUE(run->asking()) << ::testing::PrintToString(document());
                // The enrolment's question is the context's; the room's is the one shown to be typed.
                fabrication::StringEntry* room = nullptr;
                for (ExecuteReportPage::Ask* ask : run->askRows())
                    if (auto* typed = dynamic_cast<fabrication::StringEntry*>(ask->shownEntry()))
                        room = typed;
                ASSERT_NE(nullptr, room);
                room->buffer().setString(com::String(each.room));
                pump();
                click("Execute Report");
            }
            ASSERT_TRUE(run->done()) << ::testing::PrintToString(document());
            const std::string opened = testing_support::readFile(folder + "/opened");
            ASSERT_FALSE(opened.empty()) << ::testing::PrintToString(document());
            const std::string path = opened.substr(0, opened.find('\n'));
            EXPECT_TRUE(path.ends_with(each.savedAs)) << path;
            // unrtf parts paragraphs by their marks: two run together show on one line.
            const std::string written = path.ends_with(".rtf") ? rtfText(path) : testing_support::readFile(path);
            EXPECT_EQ(ran.written, written);
            if (!path.ends_with(".rtf"))
                continue;
            // The same document as LibreOffice prints it: every line of it in the PDF's text.
            const std::string stem = path.substr(path.rfind('/') + 1, path.rfind('.') - path.rfind('/') - 1);
            reporttest::runTool({"soffice", "-env:UserInstallation=file://" + folder + "/profile", "--headless",
                                 "--convert-to", "pdf", "--outdir", folder, path},
                                folder);
            const std::string printed =
                words(reporttest::runTool({"pdftotext", folder + "/" + stem + ".pdf", "-"}).output);
            EXPECT_NE(std::string::npos, printed.find(words(ran.written))) << printed;
        }
    }
}

ODBC_ON_BOTH_SERVERS(ReportPagesServer);

}  // namespace reportpagestest
