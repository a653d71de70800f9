/*
 * Checks the plain arithmetic beneath layout: scaling by a fraction with rounding, and rectangles,
 * points and sizes.
 */
#include <gtest/gtest.h>

#include <climits>

#include "ui/winMulDiv.h"
#include "ui/winRect.h"

namespace {

struct MulDivCase {
    int32_t number, numerator, denominator, expected;
};

TEST(MulDiv, RoundsHalvesAwayFromZeroAndAnswersMinusOneWhenItCannot)
{
    // -1 is also the answer when no result exists, so a caller can't tell it from a true -1.
    // INT32_MIN * -1 is 2147483648, one more than fits.
    const MulDivCase cases[] = {
        {10, 3, 4, 8},  // 7.5
        {-10, 3, 4, -8},  // -7.5
        {10, -3, -4, 8},  // signs of both
        {7, 1, 3, 2},  // 2.33
        {8, 1, 3, 3},  // 2.67
        {2986, 900, 1000, 2687},  // a size step scaled by a 9-point owner
        {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},  // the product needs 64 bits
        {1, 1, 0, -1},  // zero divisor
        {INT32_MAX, 2, 1, -1},  // result beyond 32 bits
        {INT32_MIN, -1, 1, -1},
    };
    for (const MulDivCase& c : cases)
        EXPECT_EQ(win::MulDiv(c.number, c.numerator, c.denominator), c.expected)
            << c.number << " * " << c.numerator << " / " << c.denominator;
}

TEST(Rect, DisjointIntersectionIsEmptyNeverNegative)
{
    win::Rect right(0, 0, 10, 10);
    right.intersect(win::Rect(20, 5, 30, 8));
    // The left edge becomes 20 and the right one would be 10; it is raised to 20, so the width is
    // 0. The other axis keeps its overlap of 5 to 8.
    EXPECT_EQ(right, win::Rect(20, 5, 20, 8));
    win::Rect below(0, 0, 10, 10);
    below.intersect(2, 20, 8, 30);
    EXPECT_EQ(below, win::Rect(2, 20, 8, 20));
    EXPECT_EQ(below.width(), 6);
    EXPECT_EQ(below.height(), 0);
}

TEST(Rect, ContainsItsLeftAndTopEdgesButNotItsRightAndBottom)
{
    win::Rect rect(10, 20, 30, 40);
    EXPECT_TRUE(rect.contains(10, 20));
    EXPECT_TRUE(rect.contains(29, 39));
    EXPECT_FALSE(rect.contains(30, 25));
    EXPECT_FALSE(rect.contains(15, 40));
    EXPECT_FALSE(rect.contains(9, 25));
}

TEST(Geometry, PointsAndSizesMadeFromOthers)
{
    EXPECT_EQ(win::Point(3, 4, 10, 20), win::Point(13, 24));
    EXPECT_EQ(win::Point(win::Point(3, 4), win::Size(10, 20)), win::Point(13, 24));
    EXPECT_EQ(win::Point(win::Point(3, 4), -1, -2), win::Point(2, 2));
    // An inverted rectangle gives a negative size.
    EXPECT_EQ(win::Size(win::Rect(10, 10, 4, 30)), win::Size(-6, 20));
    win::Rect bounds = win::Rect::bounds(5, 6, 10, 20);
    EXPECT_EQ(bounds, win::Rect(5, 6, 15, 26));
    // The left and top edges stay, the other two follow: 5 + 1 and 6 + 2.
    bounds.setSize(1, 2);
    EXPECT_EQ(bounds, win::Rect(5, 6, 6, 8));
}

}  // namespace
