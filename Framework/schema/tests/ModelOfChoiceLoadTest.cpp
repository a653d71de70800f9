// The identities of choice items loaded from their tables on real MariaDB and PostgreSQL servers:
// the lists in the database in one batch, read one result set after the other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OdbcServerFixture.h"
#include "SchemaTestSupport.h"
#include "schema/ModelOfChoice.h"
#include "system/comProcess.h"
#include "system/comProgress.h"
#include "system/comProgressManager.h"
#include "system/comProgressNode.h"

namespace model_of_choice_load_test {

using namespace framework;
using schematest::CurrentFramework;

using ChoiceLoad = OdbcServerTest;

std::string identities(ModelOfChoice* choice)
{
    std::string out;
    ModelOfChoice::Items::Iterate walk(choice);
    while (ModelOfChoiceItem* item = walk.next())
        out += (out.empty() ? "" : " ") + std::string(com::Atom::text(item->name())) + "=" +
            std::to_string(item->identity());
    return out;
}

TEST_P(ChoiceLoad, ListsInOneBatchReadTheirResultsInTurn)
{
    for (const char* table : {"Gender", "Status"}) {
        run(com::String::formatted("create table [%s] ([_identity] integer, [name] varchar(100))", table).cString());
    }
    run("insert into [Gender] ([_identity], [name]) values (7, 'female')");
    run("insert into [Gender] ([_identity], [name]) values (8, 'male')");
    run("insert into [Gender] ([_identity], [name]) values (9, 'unknownRow')");
    run("insert into [Status] ([_identity], [name]) values (21, 'open')");

    com::AutoreleaseScope scope;
    CurrentFramework framework;
    xml::Item* root = schematest::readXml(R"(<application>
<choice name="Gender"><item name="female"/><item name="male"/><item name="other"/></choice>
<choice name="Scratch" memory="yes"><item name="c"/><item name="a"/><item name="b"/></choice>
<choice name="Status"><item name="open"/><item name="closed"/></choice>
</application>)")
                          ->body();
    std::vector<ModelOfChoice*> lists;
    xml::Item::Iterate walk(root, xml::Element);
    xml::Item* element;
    while (walk.next(element)) {
        FrameworkSourceXml::At at(element);
        auto* choice = new ModelOfChoice(at.source());
        ASSERT_EQ(&com::Success::succeeded, choice->read(framework.get()));
        framework->addChoice(choice);
        choice->release();
        lists.push_back(choice);
    }
    ModelOfChoice::loadItems(database->batchCommand(), lists);
    EXPECT_EQ("female=7 male=8 other=0", identities(lists[0]));
    EXPECT_EQ("a=1 b=2 c=3", identities(lists[1]));
    EXPECT_EQ("closed=0 open=21", identities(lists[2]));

    // Loading again starts from 0: an item whose row went keeps no stale identity.
    run("delete from [Gender] where [name] = 'male'");
    ModelOfChoice::loadItems(database->batchCommand(), lists);
    EXPECT_EQ("female=7 male=0 other=0", identities(lists[0]));
    // Lists in memory only: nothing is sent.
    ModelOfChoice::loadItems(database->batchCommand(), {lists[1]});
    EXPECT_EQ("a=1 b=2 c=3", identities(lists[1]));
}

// Each step's caption with its item total and count, as the display is told of them.
class StepDisplay : public com::ProgressDisplay {
public:
    void progressDidChange() override
    {
        com::ProgressChange change;
        while (takeChange(change))
            if (change.caption.cString() && *change.caption.cString())
                steps.push_back(std::string(change.caption.cString()) + " " + std::to_string(change.itemCount) + "/" +
                                std::to_string(change.itemTotal));
    }
    std::vector<std::string> steps;
};

TEST_P(ChoiceLoad, TheFrameworkLoadsEveryListInOneStep)
{
    for (const char* table : {"Gender", "Level", "Status"})
        run(com::String::formatted("create table [%s] ([_identity] integer, [name] varchar(100))", table).cString());
    run("insert into [Gender] ([_identity], [name]) values (7, 'female')");
    run("insert into [Level] ([_identity], [name]) values (3, 'high')");
    run("insert into [Level] ([_identity], [name]) values (4, 'low')");
    run("insert into [Status] ([_identity], [name]) values (21, 'open')");

    // Progress is reported by the thread that owns it: the process's own here.
    com::Process process;
    com::AutoreleaseRoot autoreleaseRoot;
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    schematest::loadTables(R"(<application>
<choice name="Gender"><item name="female"/></choice><choice name="Level"><item name="low"/><item name="high"/></choice>
<choice name="Scratch" memory="yes"><item name="c"/><item name="a"/><item name="b"/></choice>
<choice name="Status"><item name="open"/></choice></application>)");
    ASSERT_EQ(std::vector<std::string>{}, framework.messages());
    StepDisplay* display = com::autorelease(new StepDisplay());
    com::Progress* root = display->rootProgress();
    root->start();
    framework->loadChoiceItems(database->batchCommand(), root);
    std::string all;
    Framework::Choices::Iterate walk(framework.get());
    while (ModelOfChoice* choice = walk.next())
        all += (all.empty() ? "" : "; ") + identities(choice);
    EXPECT_EQ("female=7; high=3 low=4; a=1 b=2 c=3; open=21", all);
    // One step counts the four lists; the three in the database move it on in turn.
    ASSERT_FALSE(display->steps.empty());
    EXPECT_EQ("Load choice items 0/4", display->steps.front());
}

ODBC_ON_BOTH_SERVERS(ChoiceLoad);

}  // namespace model_of_choice_load_test
