// Entry pages in a headless page window: the build cycle (load once until the step is undone), a
// context that passes the page over, the ended session, titles, the focus walk on Enter and the
// page settings, whose failed store must not lose them.
#include <gtest/gtest.h>

#include "PageTestSupport.h"

namespace {

using namespace entriestest;

// A page of two text entries over an agent that counts its loads and default actions.
class CountingPage : public fabrication::EntryPage {
public:
    explicit CountingPage(Schema& schema)
        : EntryPage(com::String("{Agent|s}")), agent(schema), name(*this, agent.name, "Name"),
          note(*this, agent.note, "Note")
    {}
    void load() override { ++loads; }
    void writeBody(fabrication::SectWriter& writer) override
    {
        fabrication::FormWriter form(writer, false);
        form.writeEntry(name);
        form.writeEntry(note);
    }
    void writeActionMenu(fabrication::MenuWriter& writer) override
    {
        writer.link(fabrication::noRight(), com::String("Go"));
    }
    void defaultAction() override { ++defaults; }

    Agent agent;
    LineEntry name;
    LineEntry note;
    int loads = 0;
    int defaults = 0;
};

class AnsweredContext : public fabrication::PageContext {
public:
    bool isAnswered() override { return true; }
};

// "Existing {Agent}?" with two answers, which it keeps.
class ExistingAgent : public fabrication::PageContext {
public:
    void writeQuestionMenu(fabrication::MenuWriter& writer, const com::Closure<qv::Link*>& answered) override
    {
        writer.setTitle(com::String("Existing {Agent}?"));
        const char* answers[] = {"Yes, Use Existing {Agent}", "No, Continue Adding {Agent}"};
        for (int item = 1; item <= 2; ++item) {
            writer.link(fabrication::noRight(), com::String(answers[item - 1]));
            writer.setLinkValue(item);
            writer.linkAction() = answered;
        }
    }
    void answer(qv::Page* page, int item) override
    {
        answeredOn = page;
        chosen = item;
    }
    qv::Page* answeredOn = nullptr;
    int chosen = 0;
};

class EntryPageTest : public shelltest::PageDesk {
protected:
    CountingPage* showPage()
    {
        page.adopt(new CountingPage(schema));
        home->pushPageForAnswer(page, qv::Page::Completion(home.get(), &shelltest::HomePage::completed), nullptr);
        pump();
        return page;
    }

    Schema schema;
    PageApplication application;
    com::Retained<CountingPage> page;
};

TEST_F(EntryPageTest, LoadsOnceABuildCycleUntilTheStepIsUndone)
{
    showPage();
    ASSERT_EQ(fore(), page.get());
    EXPECT_EQ("Agents", title());
    page->refresh();
    pump();
    EXPECT_EQ(1, page->loads);
    page->stepUndone();
    page->refresh();
    pump();
    EXPECT_EQ(2, page->loads);
}

TEST_F(EntryPageTest, AnAnsweredContextPassesThePageOver)
{
    page.adopt(new CountingPage(schema));
    page->setContext(com::autorelease(new AnsweredContext()));
    home->pushPageForAnswer(page, qv::Page::Completion(home.get(), &shelltest::HomePage::completed), nullptr);
    pump();
    EXPECT_EQ(0, page->loads);
    EXPECT_EQ(1, home->completions);
    EXPECT_EQ(fore(), home.get());
}

TEST_F(EntryPageTest, TheContextAsksItsQuestionInASideMenu)
{
    page.adopt(new CountingPage(schema));
    com::Retained<ExistingAgent> context;
    context.adopt(new ExistingAgent());
    page->setContext(context);
    home->pushPageForAnswer(page, qv::Page::Completion(home.get(), &shelltest::HomePage::completed), nullptr);
    pump();
    qv::Body* question = menu("Existing Agent?");
    ASSERT_NE(nullptr, question);
    EXPECT_EQ(std::vector<std::string>({"[Yes, Use Existing Agent]", "[No, Continue Adding Agent]"}),
              shelltest::textLines(question));
    click(shelltest::findLink(question, "No, Continue Adding Agent"));
    EXPECT_EQ(page.get(), context->answeredOn);
    EXPECT_EQ(2, context->chosen);
}

TEST_F(EntryPageTest, AnEndedSessionShowsOnlyItsTextAndNoMenus)
{
    application.ended = true;
    showPage();
    EXPECT_EQ(std::vector<std::string>({"Agents", "Your session has ended."}), document());
    EXPECT_EQ(nullptr, page->makeActionMenu());
    EXPECT_EQ(nullptr, page->makeDetailsMenu());
    EXPECT_EQ(nullptr, page->makeOptionsMenu());
}

TEST_F(EntryPageTest, EnterMovesToTheNextEntryAndFromTheLastRunsTheDefaultAction)
{
    showPage();
    ASSERT_TRUE(page->name.focus());
    pump();
    // A required entry left blank does not let the focus go.
    type(platform::VK_RETURN);
    qv::Glyph* stays = nullptr;
    ASSERT_TRUE(page->focus(stays));
    EXPECT_EQ(stays, page->name.field());
    for (char c : std::string("Smith"))
        headless->typeCharacter(static_cast<unsigned char>(c));
    pump();
    type(platform::VK_RETURN);
    qv::Glyph* focused = nullptr;
    ASSERT_TRUE(page->focus(focused));
    EXPECT_EQ(focused, page->note.field());
    EXPECT_EQ(0, page->defaults);
    type(platform::VK_RETURN);
    EXPECT_EQ(1, page->defaults);
    EXPECT_NE(std::string::npos, failureOf([&] { page->advanceFrom(nullptr); }).find("after"));
}

// A rebuild makes new fields: the entry that had the focus has it again.
TEST_F(EntryPageTest, TheFocusComesBackToItsEntryAfterARefresh)
{
    showPage();
    ASSERT_TRUE(page->note.focus());
    pump();
    page->refresh();
    pump();
    qv::Glyph* focused = nullptr;
    ASSERT_TRUE(page->focus(focused));
    EXPECT_EQ(focused, page->note.field());
}

TEST_F(EntryPageTest, FillTitleAndNameProcess)
{
    showPage();
    struct Case {
        const char* pattern;
        const char* name;
        const char* filled;
    } cases[] = {{"", "Smith", "{Agent|s}"},
                 {"Select {} Now", "Smith", "Select Smith Now"},
                 {"{}", "Smith", "Smith"},
                 {"Plain title", "Smith", "Plain title"}};
    for (const Case& c : cases) {
        com::String out;
        page->fillTitle(out, com::String(c.pattern), com::String(c.name));
        EXPECT_EQ(c.filled, text(out)) << c.pattern;
    }
    EXPECT_NE(std::string::npos,
              failureOf([&] { page->nameProcess(nullptr, com::String("x"), com::String("y")); }).find("process"));
}

// Settings never asked for writing are not stored; written ones are stored when the page stops
// being fore; a store that fails keeps them due, and the next one stores them.
TEST_F(EntryPageTest, SettingsAreStoredWhenWrittenAndKeptWhenTheStoreFails)
{
    showPage();
    // The page stops being fore under another page and comes back.
    auto leaveAndReturn = [&] {
        com::Retained<qv::Page> other;
        other.adopt(new qv::Page(com::String("Other")));
        page->pushPage(other);
        pump();
        ASSERT_EQ(fore(), other.get());
        other->previousStep();
        pump();
        ASSERT_EQ(fore(), page.get());
    };
    leaveAndReturn();
    EXPECT_EQ(0, application.stores);

    json::JsonObject* settings = nullptr;
    ASSERT_TRUE(page->settings(settings, true));
    settings->addString("note", com::String("sorted by name"));
    application.failStores = 1;
    leaveAndReturn();
    EXPECT_EQ(1, application.stores);
    EXPECT_TRUE(application.stored.empty());
    EXPECT_TRUE(page->settingsChanged());

    leaveAndReturn();
    EXPECT_EQ(2, application.stores);
    EXPECT_EQ("sorted by name", application.stored["CountingPage"]);
    EXPECT_FALSE(page->settingsChanged());

    // Read back from the application for the new fore period.
    ASSERT_TRUE(page->settings(settings, false));
    com::String note;
    EXPECT_TRUE(settings->findString(note, "note"));
    EXPECT_EQ("sorted by name", text(note));
}

}  // namespace
