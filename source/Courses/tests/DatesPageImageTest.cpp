// The dates page drawn headless with the pinned fonts at 96 dpi, its start and end entries in each
// of the four modes, compared with the reference images (VANTO_UPDATE_GOLDEN=1 makes them anew,
// for a change looked at by eye).

#include <gtest/gtest.h>

#include "CoursesTestSupport.h"

using namespace coursestest;

namespace imagetest {

using DatesPageImage = DatesDesk;

TEST_F(DatesPageImage, EachModeMatchesItsReferenceImage)
{
    const int modes[] = {ProposedEntry::FixedDays, ProposedEntry::NoDates, ProposedEntry::FixedZeroDays,
                         ProposedEntry::Free};
    for (int mode : modes) {
        SCOPED_TRACE(mode);
        // Each row as a user left it: an explicit start, an end two weeks long, attended 12 hours.
        DatesPage& shownPage = showPage([](DatesSample& sample) {
            sample.startType.setItem(CHOICE(ProposedType, date));
            sample.startDate.date().assign(dateOf(5, 7, 2021));
            sample.endType.setItem(CHOICE(ProposedType, weeks));
            sample.endCount.storage().set(2);
            sample.attended.setItem(CHOICE(AttendedType, attended));
            sample.hours.storage().set(12);
        });
        shownPage.base.date.assign(dateOf(1, 7, 2021));
        shownPage.base.set = true;
        shownPage.start.setMode(mode, 0);
        shownPage.end.setMode(mode, 1);
        shownPage.recompute();
        rewrite();
        const std::string name = "dates-mode-" + std::to_string(mode) + ".png";
        EXPECT_EQ(
            testing_support::clientMatchesGolden(window(), win::Rect(), name.c_str(), "source/Courses/tests/data"),
            "ok\n");
    }
}

}  // namespace imagetest
