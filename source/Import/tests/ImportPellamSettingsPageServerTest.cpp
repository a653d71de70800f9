// The e-learning import's settings page on MariaDB and PostgreSQL, headless: the stored values in
// their edits, each secret shown only as set or not set; a typed password stored sealed (the
// stored setting read with the server's client never holds it), one left blank kept; the lists
// typed with ";"; the page refused without the edit right on users; the page reached by its name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "FailureText.h"
#include "Import/ImportPages.h"
#include "Import/ImportPellamSettingsPage.h"
#include "ViewServerSupport.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvLink.h"

namespace importpellamsettingspage {

const char* const SitePassword = "Pw-s1te-4242";

class ImportPellamSettingsPageServer : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        registerImportPages();
        ImportPellamSettings settings;
        settings.setText("siteHost", "moodle.example.org");
        settings.setText("siteUser", "importer");
        settings.setSecret(ImportPellamSettings::SitePassword, SitePassword);
        settings.setExemptStudents({"Kim Tutor (tr)", "Pat Staff"});
        savePellamSettings(*application, settings);
    }
    std::string text(ImportPellamSettingsPage* page, const char* member)
    {
        return page->editOf(member)->text().text().text();
    }
    std::string stored() { return single("select [json] from [Setting] where [name] = 'ImportPellamConnections'"); }
    std::string shown()
    {
        std::string all;
        for (const std::string& line : document())
            all += line + "\n";
        return all;
    }
};

TEST_P(ImportPellamSettingsPageServer, TheSettingsAreEditedWithTheirSecretsSealed)
{
    com::AutoreleaseScope scope;
    qv::Page* made = PageFactories::makePage("ImportPellamSettingsPage");
    auto* page = dynamic_cast<ImportPellamSettingsPage*>(made);
    ASSERT_NE(page, nullptr);
    show(page);
    ASSERT_EQ(fore(), page);
    EXPECT_EQ(text(page, "siteHost"), "moodle.example.org");
    EXPECT_EQ(text(page, "exemptStudents"), "Kim Tutor (tr); Pat Staff");
    EXPECT_EQ(text(page, ImportPellamSettings::SitePassword), "");
    EXPECT_TRUE(page->editOf(ImportPellamSettings::SitePassword)->password());
    const std::string before = shown();
    EXPECT_EQ(before.find("4242"), std::string::npos) << before;
    EXPECT_NE(before.find("(set)"), std::string::npos) << before;
    EXPECT_NE(before.find("(not set)"), std::string::npos) << before;

    // A host and a password typed, a list of names with blanks and an empty name.
    page->editOf("hostingHost")->text().setString("gateway.example.org");
    page->editOf(ImportPellamSettings::HostingPassword)->text().setString("Gw-typed-9191");
    page->editOf("skippedTrainerUsers")->text().setString(" service1 ;; admin ");
    qv::Link* save = findLink("Save Changes");
    ASSERT_NE(save, nullptr);
    save->click();
    pump();
    EXPECT_NE(fore(), page);
    const std::string json = stored();
    EXPECT_EQ(json.find("9191"), std::string::npos) << json;
    EXPECT_EQ(json.find("4242"), std::string::npos) << json;
    ImportPellamSettings loaded;
    loadPellamSettings(*application, loaded);
    EXPECT_STREQ(loaded.text("hostingHost").cString(), "gateway.example.org");
    EXPECT_STREQ(loaded.secret(ImportPellamSettings::HostingPassword).cString(), "Gw-typed-9191");
    // The password left blank is kept.
    EXPECT_STREQ(loaded.secret(ImportPellamSettings::SitePassword).cString(), SitePassword);
    const std::vector<com::String> skipped = loaded.skippedTrainerUsers();
    ASSERT_EQ(skipped.size(), 2u);
    EXPECT_STREQ(skipped[0].cString(), "service1");
    EXPECT_STREQ(skipped[1].cString(), "admin");

    // Without the edit right on users the page saves nothing, and says why.
    grantRights(*application, {schema::item::Entry_user});
    auto* refused = ImportPellamSettingsPage::create();
    show(refused);
    refused->editOf("siteHost")->text().setString("other.example.org");
    EXPECT_EQ("Access Denied\n - Access denied to: Save Changes\nYour Roles do not give the right to edit Users.",
              testing_support::failureText([&] { refused->save(); }));
    qv::Link* greyed = shelltest::findWindowLink(window(), "Save Changes", true);
    ASSERT_NE(greyed, nullptr);
    EXPECT_FALSE(greyed->isEnabled());
    // Followed all the same, it says why and stays on the settings.
    EXPECT_EQ("Access Denied\n - Access denied to: Save Changes\nYour Roles do not give the right to edit Users.",
              testing_support::failureText([&] { greyed->click(); }));
    pump();
    EXPECT_EQ(fore(), refused);
    loadPellamSettings(*application, loaded);
    EXPECT_STREQ(loaded.text("siteHost").cString(), "moodle.example.org");
}

// A first run: the day and the package number make the settings the import needs; a second save
// with another day keeps the restart points stored; a mistyped day stores nothing.
TEST_P(ImportPellamSettingsPageServer, TheFirstRunsSettingsAreMadeOnceAndNeverOverwritten)
{
    com::AutoreleaseScope scope;
    auto* page = ImportPellamSettingsPage::create();
    show(page);
    page->editOf(ImportPellamSettingsPage::FirstDay)->text().setString("2024-03-01");
    page->editOf(ImportPellamSettingsPage::FirstPackage)->text().setString("1000");
    ASSERT_TRUE(page->save());
    const std::string jobs = single("select [json] from [Setting] where [name] = 'ImportPellam'");
    EXPECT_NE(jobs.find(R"("activity":{"restart":{"date":"2024-03-01"}})"), std::string::npos) << jobs;
    EXPECT_NE(jobs.find(R"("engagement":{"restart":{"modified":"2024-03-01T00:00:00"}})"), std::string::npos) << jobs;
    for (const char* job : {"submission", "feedback", "grade"})
        EXPECT_NE(jobs.find(std::string("\"") + job + R"(":{"restart":{"id":0,"modified":"2024-03-01T00:00:00"}})"),
                  std::string::npos)
            << jobs;
    EXPECT_NE(single("select [json] from [Setting] where [name] = 'Quernel-Queue'").find("1000"), std::string::npos);

    // The jobs have moved on; a second save with another day and number changes nothing of theirs.
    other("update [Setting] set [json] = replace([json], '\"id\":0,\"modified\":\"2024-03-01T00:00:00', "
          "'\"id\":7,\"modified\":\"2024-03-04T10:00:00') where [name] = 'ImportPellam'");
    page->editOf(ImportPellamSettingsPage::FirstDay)->text().setString("2024-02-01");
    page->editOf(ImportPellamSettingsPage::FirstPackage)->text().setString("5");
    ASSERT_TRUE(page->save());
    const std::string again = single("select [json] from [Setting] where [name] = 'ImportPellam'");
    EXPECT_EQ(again.find("2024-02-01"), std::string::npos) << again;
    EXPECT_NE(again.find(R"("id":7,"modified":"2024-03-04T10:00:00")"), std::string::npos) << again;
    EXPECT_NE(single("select [json] from [Setting] where [name] = 'Quernel-Queue'").find("1000"), std::string::npos);

    // An older setting whose jobs kept their time without the row id: a save gives them the id
    // before every row and keeps the time (a run refuses such a setting, naming this page's entry).
    other("update [Setting] set [json] = replace([json], '\"id\":7,', '') where [name] = 'ImportPellam'");
    ASSERT_TRUE(page->save());
    const std::string completed = single("select [json] from [Setting] where [name] = 'ImportPellam'");
    for (const char* job : {"submission", "feedback", "grade"})
        EXPECT_NE(
            completed.find(std::string("\"") + job + R"(":{"restart":{"id":0,"modified":"2024-03-04T10:00:00"}})"),
            std::string::npos)
            << completed;
    for (const char* entry : {ImportPellamSettings::FirstDayEntry, ImportPellamSettings::FirstPackageEntry})
        EXPECT_TRUE(std::any_of(ImportPellamSettingsPage::fields().begin(), ImportPellamSettingsPage::fields().end(),
                                [&](const ImportPellamSettingsPage::Field& field) {
                                    return std::string(field.label) == std::string(entry) + ":";
                                }))
            << entry;

    page->editOf(ImportPellamSettingsPage::FirstDay)->text().setString("1 March");
    page->editOf("siteHost")->text().setString("typo.example.org");
    EXPECT_THROW(page->save(), com::Exception);
    ImportPellamSettings loaded;
    loadPellamSettings(*application, loaded);
    EXPECT_STREQ(loaded.text("siteHost").cString(), "moodle.example.org");
}

ODBC_ON_BOTH_SERVERS(ImportPellamSettingsPageServer);

}  // namespace importpellamsettingspage
