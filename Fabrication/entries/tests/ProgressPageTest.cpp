// The progress page with a real worker: the job reports into the page's display, Cancel stops it
// and leaves the page where it was, a clean end moves on, a failure ends on the error page, and
// Cancel once the job has ended does nothing.
#include <gtest/gtest.h>

#include "PageTestSupport.h"
#include "entries/ProgressPage.h"
#include "platform/Event.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPageController.h"

namespace {

using namespace entriestest;

// A job that names its step, then waits for the test to let it go (or for a stop request) and
// ends cleanly or with an error.
class GatedJob : public qv::Thread {
public:
    GatedJob(qv::Page* page, platform::Event& go, bool fail) : qv::Thread(page), _go(go), _fail(fail) {}
    int32_t run(com::Progress* progress) override
    {
        step = progress->nextStepNamed(com::String("Reading students"));
        started.set();
        if (waitFor(_go, 60000))
            checkTerminated();
        if (_fail)
            throw e::Failure("The import failed");
        return 0;
    }
    platform::Event started;
    com::Retained<com::Progress> step;

private:
    platform::Event& _go;
    bool _fail;
};

class ImportPage : public fabrication::ProgressPage {
public:
    explicit ImportPage(bool fail) : ProgressPage(com::String("Import Students")), _fail(fail) {}
    qv::Thread* makeThread() override
    {
        if (ran)
            return nullptr;
        ran = true;
        job = com::autorelease(new GatedJob(this, go, _fail));
        job->setProgress(progress());
        return job;
    }
    platform::Event go;
    com::Retained<GatedJob> job;
    bool ran = false;

private:
    bool _fail;
};

class ProgressPageTest : public shelltest::GuiProcess, public shelltest::PageDesk {
protected:
    ImportPage* show(bool fail)
    {
        page.adopt(new ImportPage(fail));
        home->pushPageForAnswer(page, qv::Page::Completion(home.get(), &shelltest::HomePage::completed), nullptr);
        pump();
        EXPECT_EQ(page.get(), fore());
        // The job's progress calls run on this thread: pump while it starts.
        for (int i = 0; i < 6000 && page->job && !page->job->started.isSet(); ++i) {
            pump();
            testing_support::pumpMessages(process.loop());
            process.loop().wait(10);
        }
        EXPECT_TRUE(page->job && page->job->started.isSet());
        return page;
    }

    PageApplication application;
    com::Retained<ImportPage> page;
};

TEST_F(ProgressPageTest, ShowsTheJobsStepThenMovesOnWhenItEnds)
{
    show(false);
    ASSERT_NE(page->progress(), nullptr);
    EXPECT_EQ(page->job->progress(), page->progress());
    com::Progress* step = page->job->step;
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(page->progress(), step->parent());
    EXPECT_EQ((std::vector<std::string>{"[Cancel]"}), shelltest::textLines(page->makeActionMenu()));
    EXPECT_EQ(0, home->completions);

    page->go.set();
    waitForThread(process);
    EXPECT_EQ(home.get(), fore());
    EXPECT_EQ(1, home->completions);
    EXPECT_FALSE(page->job->endedByStop());

    // The job has ended: Cancel finds nothing to stop and moves nothing.
    page->cancel();
    pump();
    EXPECT_EQ(home.get(), fore());
    EXPECT_EQ(1, home->completions);
}

TEST_F(ProgressPageTest, CancelStopsTheWorkerWithoutAnErrorPage)
{
    show(false);
    page->cancel();
    waitForThread(process);
    EXPECT_TRUE(page->job->stopRequested());
    EXPECT_TRUE(page->job->endedByStop());
    EXPECT_EQ(page.get(), fore());
    EXPECT_EQ(0, home->completions);
}

TEST_F(ProgressPageTest, AFailingJobEndsOnTheErrorPage)
{
    show(true);
    page->go.set();
    waitForThread(process);
    auto* error = dynamic_cast<qv::Error*>(fore());
    ASSERT_NE(error, nullptr) << title();
    EXPECT_NE(shelltest::textLines(window()->document())[1].find("The import failed"), std::string::npos);
    EXPECT_EQ(0, home->completions);
}

}  // namespace
