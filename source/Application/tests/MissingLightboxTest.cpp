// The award deferral lightbox in a headless window: the console's name opens it with the heading
// of its kind, a user without the right to add the event gets the failure before anything is read
// or written, and the end of its thread closes it or shows the failure. (What the thread writes
// is tested on real servers by Application_award_tests.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application/MissingLightbox.h"
#include "Application/PageFactories.h"
#include "ApplicationTestSupport.h"
#include "ShellPageSupport.h"
#include "core/comException.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvPageManager.h"

namespace {

using apptest::TestApplication;

class MissingLightboxTest : public shelltest::GuiProcess, public shelltest::PageDesk {
protected:
    void SetUp() override
    {
        PageDesk::SetUp();
        MissingLightbox::registerFactory();
    }
    void TearDown() override
    {
        PageFactories::remove("MissingLightbox");
        PageDesk::TearDown();
    }
    qv::Body* shownBox() const { return window()->pageManager()->lightbox(); }
    // Pumps until the shown lightbox's thread has ended.
    void waitForLightbox(qv::Lightbox* box)
    {
        for (int i = 0; i < 6000 && box->hasThread(); ++i) {
            pump();
            testing_support::pumpMessages(process.loop());
            process.loop().wait(10);
        }
        pump();
    }
    static std::string joined(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        return text;
    }

    TestApplication application;
};

// The console's deferral of statements of participation, by a browse user, who may not add the
// event: the heading shows, and the thread fails at once with the reason, on an error page. The application
// has no database at all: the failure says what the check found, not that there is nothing to read.
TEST_F(MissingLightboxTest, WithoutTheRightNothingIsReadOrWritten)
{
    application.permissions().makeReadOnly();
    PageFactories::Arguments arguments;
    arguments.number = MissingParticipation;
    PageFactories::showLightbox(home, "MissingLightbox", arguments);
    pump();
    ASSERT_NE(nullptr, shownBox());
    EXPECT_NE(std::string::npos,
              joined(shelltest::textLines(shownBox()))
                  .find("Create Statement of Participations not issued (Complete Successfully)"))
        << joined(shelltest::textLines(shownBox()));
    auto* box = dynamic_cast<MissingLightbox*>(controller()->lightbox());
    ASSERT_NE(nullptr, box);
    waitForLightbox(box);
    auto* error = dynamic_cast<qv::Error*>(fore());
    ASSERT_NE(nullptr, error);
    EXPECT_NE(std::string::npos, joined(document()).find("You are not allowed to add \"Award Deferred\" events."))
        << joined(document());
}

// The lightbox as the controller sees it once the work has ended.
class EndedLightbox : public MissingLightbox {
public:
    EndedLightbox() : MissingLightbox(MissingCertificate) {}
    qv::Thread* makeThread() override { return nullptr; }
};

TEST_F(MissingLightboxTest, ACleanEndClosesTheLightboxAFailureShowsIt)
{
    com::Retained<EndedLightbox> box;
    box.adopt(new EndedLightbox());
    home->showLightbox(box, nullptr);
    pump();
    ASSERT_NE(nullptr, shownBox());
    EXPECT_NE(std::string::npos, joined(shelltest::textLines(shownBox())).find("Create Certificates not issued"));
    box->threadDidFinish(nullptr);
    pump();
    EXPECT_EQ(nullptr, shownBox());
    EXPECT_EQ(home.get(), fore());

    box.adopt(new EndedLightbox());
    home->showLightbox(box, nullptr);
    pump();
    box->threadDidFinish(e::Trace::create(com::String("The database went away")));
    pump();
    EXPECT_NE(nullptr, dynamic_cast<qv::Error*>(fore()));
    EXPECT_NE(std::string::npos, joined(document()).find("The database went away"));
}

TEST_F(MissingLightboxTest, OnlyTheFourKindsMakeALightbox)
{
    for (int kind : {-1, 4})
        EXPECT_THROW(MissingLightbox::create(MissingKind(kind)), e::OutOfBounds) << kind;
}

}  // namespace
