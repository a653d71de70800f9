#include <gtest/gtest.h>

#include "ToolkitTestSupport.h"
#include "toolkit/qvPercent.h"
#include "toolkit/qvWrite.h"

namespace {

using namespace testing_support;
using Percents = ToolkitDesk;

qv::Percent* barOf(int width)
{
    qv::Percent* bar = qv::Percent::create();
    bar->layout(width);
    return bar;
}

TEST_F(Percents, ValuesFillInProportionWithinTheInnerWidth)
{
    EXPECT_TRUE(barOf(102)->busy());
    struct Case {
        int numerator, denominator, filled;
    };
    for (const Case& c : {Case{5, 10, 50}, Case{3, 0, 100}, Case{-4, 10, 0}, Case{10, 10, 100}, Case{1, 3, 33}}) {
        qv::Percent* bar = barOf(102);
        EXPECT_EQ(bar->setValue(c.numerator, c.denominator), c.filled) << c.numerator << "/" << c.denominator;
        EXPECT_FALSE(bar->busy());
        EXPECT_TRUE(bar->changed());
    }
    // Byte counts past 2^28 are scaled down before they are shown.
    qv::Percent* bytes = barOf(102);
    EXPECT_EQ(bytes->setValue64(1500000000, 3000000000), 50);
    EXPECT_EQ(bytes->setValue64(-1, int64_t(1) << 40), 0);

    // The width stays within 62 and 402; the fill follows it.
    qv::Percent* bar = barOf(30);
    EXPECT_EQ(bar->width(), 62);
    bar->setValue(1, 2);
    bar->layout(1000);
    EXPECT_EQ(bar->width(), 402);
    EXPECT_EQ(bar->filled(), 200);
}

TEST_F(Percents, OnlyBusyChangedOrFilledBarsAnimate)
{
    qv::Percent* bar = barOf(102);
    EXPECT_TRUE(bar->tick());
    bar->setValue(0, 10);
    win::Font::DC screen;
    com::Retained<win::Bitmap> bitmap = win::Bitmap::createCompatible(screen, 120, 20);
    win::Bitmap::DC dc(bitmap);
    qv::Canvas canvas(dc, nullptr);
    bar->paint(canvas, 0, 0);
    EXPECT_FALSE(bar->changed());
    EXPECT_FALSE(bar->tick());
    // The same value again marks nothing; another one does.
    bar->setValue(0, 20);
    EXPECT_FALSE(bar->changed());
    bar->setValue(1, 20);
    EXPECT_TRUE(bar->tick());
    // Three ticks so far; the phase wraps after fifteen.
    for (int i = 0; i < 12; ++i)
        bar->tick();
    EXPECT_EQ(bar->phase(), 0);
    bar->setIndeterminate();
    EXPECT_TRUE(bar->busy());
}

TEST_F(Percents, TheFillAndTheStripesTileFromThePhase)
{
    win::Font::DC screen;
    com::Retained<win::Bitmap> bitmap = win::Bitmap::createCompatible(screen, 120, 40);
    win::Bitmap::DC dc(bitmap);
    qv::Canvas canvas(dc, nullptr);

    // Half filled at phase 0: fill tiles from the inner left edge, then the empty track.
    qv::Percent* half = barOf(102);
    half->setValue(5, 10);
    half->paint(canvas, 0, 0);
    for (int row = 0; row < 10; ++row) {
        for (int column : {0, 14, 15, 49})
            EXPECT_EQ(canvas.pixel(1 + column, 1 + row), qv::Percent::stripe(column % 15, row)) << column;
        for (int column : {50, 99})
            EXPECT_EQ(canvas.pixel(1 + column, 1 + row), qv::Percent::stripe(15, row)) << column;
    }

    // Busy at phase 3: the tile's last three columns lead, whole tiles follow from offset 3.
    qv::Percent* busy = barOf(102);
    for (int i = 0; i < 3; ++i)
        busy->tick();
    busy->paint(canvas, 0, 20);
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(canvas.pixel(1, 21 + row), qv::Percent::stripe(28, row));
        EXPECT_EQ(canvas.pixel(3, 21 + row), qv::Percent::stripe(30, row));
        EXPECT_EQ(canvas.pixel(4, 21 + row), qv::Percent::stripe(16, row));
        EXPECT_EQ(canvas.pixel(4 + 15 + 2, 21 + row), qv::Percent::stripe(18, row));
    }
    // The patterns tile: their first and last columns differ as a tile's neighbours do.
    EXPECT_EQ(qv::Percent::stripe(15, 0), win::rgb(180, 180, 180));
    EXPECT_EQ(qv::Percent::stripe(0, 0), win::rgb(69, 92, 142));
}

TEST_F(Percents, AWrittenBarIsListedByItsBody)
{
    com::Retained<qv::Document> document = qv::Document::create();
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    write->text("Copying ");
    qv::Percent* first = write->percent();
    qv::Percent* second = write->percent();
    write->close();
    EXPECT_EQ(document->firstPercent(), second);
    EXPECT_EQ(second->nextPercent(), first);
    document->firstPara()->removePart(second);
    EXPECT_EQ(document->firstPercent(), first);
    EXPECT_EQ(first->nextPercent(), nullptr);
}

}  // namespace
