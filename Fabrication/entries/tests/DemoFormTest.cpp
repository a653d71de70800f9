// The demonstration form rendered headless with the pinned fonts at 96 dpi and compared with its
// reference image (VANTO_UPDATE_GOLDEN=1 makes the image anew, for a change looked at by eye).

#include <gtest/gtest.h>

#include "DemoForm.h"

using namespace entriestest;

namespace {

using DemoFormImage = testing_support::OneWindowDesk<testing_support::DocumentWindow>;

TEST_F(DemoFormImage, MatchesItsReferenceImage)
{
    DemoForm form;
    window = testing_support::openDocumentWindow(720, 600);
    window->documentManager()->setDocument(form.write());
    window->show();
    window->documentManager()->relayout();
    pump();
    EXPECT_EQ(
        testing_support::clientMatchesGolden(window, win::Rect(), "demo-form.png", "Fabrication/entries/tests/data"),
        "ok\n");
}

}  // namespace
