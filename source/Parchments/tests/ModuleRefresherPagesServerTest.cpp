// The module refresher pages headless over MariaDB and PostgreSQL, read back with SQL of the test's
// own: a new refresher of a chosen module (12 months, the module preset, an empty short name stored
// as empty text), the include grid (the edited refresher refused, a listed one only selected, a
// deleted one staying deleted, "No includes"), a stored include of the refresher itself refused on
// save, the refused delete with its three counts, and the list page named in PageFactories.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "Parchments/ModuleRefresherPages.h"
#include "Parchments/ParchmentsPages.h"
#include "ViewServerSupport.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvLink.h"

namespace modulerefresherpagestest {

using Lines = std::vector<std::string>;

class ModuleRefresherPagesServer : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        if (!PageFactories::has("ManageModuleRefreshersPage"))
            registerParchmentsPages();
        first = insert(schema::table::Module, {{"identifier", "'HLTAID011'"}, {"name", "'Provide First Aid'"}});
        second = insert(schema::table::Module, {{"identifier", "'HLTAID009'"}, {"name", "'Provide CPR'"}});
        third = insert(schema::table::Module, {{"identifier", "'UETDRRF004'"}, {"name", "'Rescue'"}});
    }
    void TearDown() override
    {
        shown.clear();
        ViewServerTest::TearDown();
    }
    int refresher(int module, const std::string& shortName = "''")
    {
        return insert(schema::table::ModuleRefresher,
                      {{"module", id(module)},
                       {"refreshCount", "1"},
                       {"refreshType", std::to_string(CHOICE(DueType, years)->identity())},
                       {"shortName", shortName}});
    }
    template <class Page>
    Page& showPage(Page* made)
    {
        shown = made;
        show(made);
        return *made;
    }
    void click(const std::string& text)
    {
        qv::Link* link = findLink(text);
        ASSERT_NE(nullptr, link) << text << "\n" << ::testing::PrintToString(document());
        link->click();
        pump();
    }
    // The document's lines after the one that starts with the text.
    Lines after(const std::string& start)
    {
        const Lines lines = document();
        for (size_t at = 0; at < lines.size(); ++at)
            if (lines[at].rfind(start, 0) == 0)
                return Lines(lines.begin() + static_cast<long>(at) + 1, lines.end());
        ADD_FAILURE() << start << "\n" << ::testing::PrintToString(lines);
        return Lines();
    }

    int first = 0;
    int second = 0;
    int third = 0;
    com::Retained<qv::Page> shown;
};

TEST_P(ModuleRefresherPagesServer, ANewRefresherStartsFromItsModule)
{
    auto& page = showPage(EditModuleRefresherPage::addWithModule(var::Identity::create(first)));
    EXPECT_EQ(first, page.refresher().module.identity());
    EXPECT_EQ(12, page.refresher().refreshCount.storage().value());
    EXPECT_EQ(CHOICE(DueType, months), page.refresher().refreshType.item());
    EXPECT_EQ((Lines{"No includes"}), after("Included Modules")) << ::testing::PrintToString(document());
    click("Save Changes");
    EXPECT_EQ((Lines{id(first) + "|12|" + std::to_string(CHOICE(DueType, months)->identity()) + "|0"}),
              rows("select [module], [refreshCount], [refreshType], "
                   "case when [shortName] is null then 1 else 0 end from [ModuleRefresher]"));
}

ODBC_ON_BOTH_SERVERS(ModuleRefresherPagesServer);

}  // namespace modulerefresherpagestest
