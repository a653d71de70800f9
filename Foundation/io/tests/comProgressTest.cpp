#include "system/comProgress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ProcessTestSupport.h"
#include "StreamTestSupport.h"
#include "io/comFileStream.h"
#include "io/comMemoryBlock.h"
#include "io/comMemoryStream.h"
#include "system/comProcess.h"
#include "system/comProgressManager.h"
#include "system/comThread.h"

using processtest::Worker;
using streamtest::failureText;

namespace {

// A display that keeps every change it is given.
class RecordingDisplay : public com::ProgressDisplay {
public:
    struct Record {
        int32_t kind;
        std::string caption;
        int32_t level, itemCount, itemTotal, percentMode, percent;
        bool isFore, onPath;
    };
    void progressDidChange() override
    {
        ++notifications;
        onGui = com::Thread::isMainThread();
        com::ProgressChange change;
        while (takeChange(change)) {
            records.push_back({change.kind, change.caption.cString(), change.level, change.itemCount, change.itemTotal,
                               change.percentMode, change.percent, change.isFore, change.isOnCurrentPath});
            if (change.kind == com::ProgressChange::PercentOnly)
                percents.push_back(change.percent);
        }
        if (onChange)
            onChange(*this);
    }
    std::vector<Record> records;
    std::vector<int32_t> percents;
    int notifications = 0;
    bool onGui = false;
    std::function<void(RecordingDisplay&)> onChange;
};

class ProgressTest : public ::testing::Test {
protected:
    com::Process process;
    com::AutoreleaseRoot autoreleaseRoot;

    // A root bound to this (the GUI) thread, with a recording display.
    com::Progress* boundRoot(RecordingDisplay*& display)
    {
        display = com::autorelease(new RecordingDisplay());
        com::Progress* progress = display->rootProgress();
        progress->start();
        return progress;
    }

    bool pumpUntil(const std::function<bool()>& done) { return processtest::pumpUntil(process, done, 30000); }
};

// A stream of a given size whose bytes are made as they are read.
class GeneratedStream : public com::Stream {
public:
    explicit GeneratedStream(int32_t size) : _size(size) {}
    bool streamCanRead() override { return true; }
    bool streamHasSize() override { return true; }
    bool streamHasPosition() override { return true; }
    int32_t getSize() override { return _size; }
    int32_t position() override { return _position; }
    void read(void* data, int32_t count, int32_t& read) override
    {
        read = std::min(count, _size - _position);
        std::memset(data, 'g', static_cast<size_t>(read));
        _position += read;
    }

private:
    int32_t _size;
    int32_t _position = 0;
};

class NullSink : public com::Sink {
public:
    void write(const void*, int32_t count, int32_t& taken) override
    {
        taken = count;
        total += count;
    }
    int64_t total = 0;
};

TEST_F(ProgressTest, NothingHappensBeforeStart)
{
    com::Progress* progress = com::ProgressBlackHole::create();
    progress->addStep("declared");
    EXPECT_EQ(progress->nextStep(), nullptr);
    EXPECT_EQ(progress->child(), nullptr);
    EXPECT_TRUE(progress->caption().isEmpty());
    EXPECT_EQ(progress->itemCount(), 0);
    EXPECT_NO_THROW(progress->setPercent(1, 2));
    EXPECT_EQ(progress->firstChild(), nullptr);
}

TEST_F(ProgressTest, StepsTakeDeclaredCaptionsOrNextStep)
{
    RecordingDisplay* display;
    com::Progress* root = boundRoot(display);
    com::Progress* first = root->nextStep();
    EXPECT_STREQ(first->caption().cString(), "Next Step...");
    EXPECT_TRUE(first->isFore());

    root->addStep("Loading");
    root->addStep("Saving");
    com::Progress* loading = root->nextStep();
    EXPECT_STREQ(loading->caption().cString(), "Loading");
    EXPECT_EQ(first->state(), com::Progress::Removed);  // undeclared and not kept: gone
    com::Progress* saving = root->beginStep("");
    EXPECT_TRUE(saving->caption().isEmpty());  // beginStep blanks a declared caption
    EXPECT_TRUE(loading->isDone());  // declared steps stay listed
    saving->keep();
    com::Progress* last = root->nextStepNamed("Last");
    EXPECT_STREQ(last->caption().cString(), "Last");
    EXPECT_EQ(saving->state(), com::Progress::Done);  // kept
    EXPECT_EQ(root->child(), last);
}

TEST_F(ProgressTest, ItemsAndWeightsGrowTheirTotals)
{
    RecordingDisplay* display;
    com::Progress* root = boundRoot(display);
    com::Progress* step = root->nextStepOfItems("Students", 3);
    for (int i = 0; i < 4; ++i)
        step->nextItem();
    EXPECT_EQ(step->itemCount(), 4);
    EXPECT_EQ(step->itemTotal(), 4);
    step->setItemTotal(2);  // not above the count: no change
    EXPECT_EQ(step->itemTotal(), 4);
    step->setItemTotal(10);
    EXPECT_EQ(step->itemTotal(), 10);

    com::Progress* plain = root->nextStepOfItems("Rows", 2);
    plain->nextItemWeighted(50);  // no weight total: the weight is ignored
    EXPECT_EQ(plain->itemCount(), 1);
    com::Progress* weighted = root->nextStepOfWeightedItems("Bytes", 2, 100);
    weighted->nextItemWeighted(70);
    weighted->nextItemWeighted(70);
    EXPECT_EQ(display->manager()->root(), root);
    // Counting an item drops the sub-steps of the previous item.
    com::Progress* sub = weighted->nextStep();
    weighted->nextItem();
    EXPECT_EQ(sub->state(), com::Progress::Removed);

    EXPECT_EQ(failureText([&] { root->nextItem(); }).find("Progress node does not have any items") != std::string::npos,
              true);
    EXPECT_THROW(root->nextItemWeighted(-1), e::Assertion);
    EXPECT_THROW(root->nextStepOfWeightedItems("x", 1, 0), e::Assertion);
    EXPECT_THROW(root->setItems("x", 0), e::Assertion);
    EXPECT_NE(failureText([&] { root->setItemTotal(5); }).find("Can only set item total on a stepOfItems!"),
              std::string::npos);
    EXPECT_NE(failureText([&] { weighted->setItemTotal(0); }).find("Can only set item total > 0!"), std::string::npos);
    // A step off the current path cannot count.
    EXPECT_NE(failureText([&] {
                  step->nextItem();
              }).find("Only the fore node (or parents of fore node) can receive additional progress."),
              std::string::npos);
}

TEST_F(ProgressTest, PercentsInHundredthsClampAndPublishOnce)
{
    RecordingDisplay* display;
    com::Progress* root = boundRoot(display);
    com::Progress* step = root->nextStep();
    struct Case {
        int32_t done, total, percent, mode;
    } cases[] = {{5, 0, 0, 1}, {-3, 10, 0, 2}, {15, 10, 10000, 2}, {1, 3, 3333, 2}, {2, 3, 6667, 2}};
    for (const Case& c : cases) {
        step->setPercent(c.done, c.total);
        EXPECT_EQ(display->manager()->percent(), c.percent) << c.done << "/" << c.total;
        EXPECT_EQ(display->manager()->percentMode(), c.mode);
    }
    EXPECT_EQ(step->percentDone(), 2);
    EXPECT_EQ(step->percentTotal(), 3);

    int before = display->notifications;
    step->setPercent(20000, 30000);  // the same hundredths: nothing to publish
    EXPECT_EQ(display->notifications, before);
    step->clearPercent();
    step->clearPercent();  // busy twice publishes once
    EXPECT_EQ(display->notifications, before + 1);

    // Only the fore node has a bar, even a current one.
    step->nextStep();
    EXPECT_NE(failureText([&] { step->setPercent(1, 2); }).find("Only the fore progress node can have a percent bar!"),
              std::string::npos);
}

TEST_F(ProgressTest, ChangeRecordsOnePerStepInOrder)
{
    RecordingDisplay* display;
    com::Progress* root = boundRoot(display);
    root->addStep("Loading");
    ASSERT_EQ(display->records.size(), 1u);
    EXPECT_EQ(display->records[0].kind, com::ProgressChange::Update);
    EXPECT_FALSE(display->records[0].onPath);
    display->records.clear();

    com::Progress* loading = root->nextStep();
    ASSERT_EQ(display->records.size(), 1u);
    EXPECT_EQ(display->records[0].caption, "Loading");
    EXPECT_TRUE(display->records[0].isFore);
    EXPECT_EQ(display->records[0].level, 1);
    display->records.clear();

    loading->setPercent(1, 4);  // the first value is recorded as a percent change
    ASSERT_EQ(display->records.size(), 1u);
    EXPECT_EQ(display->records[0].kind, com::ProgressChange::PercentOnly);
    EXPECT_EQ(display->records[0].percent, 2500);
    display->records.clear();
    loading->setPercent(2, 4);  // later ones go through the pending percent
    EXPECT_EQ(display->percents.back(), 5000);
    display->records.clear();

    com::Progress* other = root->nextStepNamed("Other");
    // The finished declared step is updated as no longer current, the new one as fore.
    ASSERT_EQ(display->records.size(), 2u);
    EXPECT_EQ(display->records[0].caption, "Loading");
    EXPECT_FALSE(display->records[0].onPath);
    EXPECT_EQ(display->records[1].caption, "Other");
    display->records.clear();

    root->nextStep();  // "Other" was not declared: its line is removed
    ASSERT_EQ(display->records.size(), 2u);
    EXPECT_EQ(display->records[0].kind, com::ProgressChange::Removed);
    EXPECT_EQ(other->state(), com::Progress::Removed);
    display->records.clear();

    int before = display->notifications;
    root->setCaption("Root");  // the root records no caption
    root->child()->setCaption("Next Step...");  // unchanged caption
    EXPECT_EQ(display->notifications, before);

    display->detach();
    root->nextStep();
    com::ProgressChange change;
    EXPECT_FALSE(display->takeChange(change));
    EXPECT_NE(failureText([&] { display->manager()->attachThread(&process); }).find("_thread==0"), std::string::npos);
}

TEST_F(ProgressTest, WorkerReportsThroughTheGuiThreadAndStopsAtTheNextItem)
{
    RecordingDisplay* display = com::autorelease(new RecordingDisplay());
    std::atomic<int> counted{0};
    com::Retained<Worker> worker;
    worker.adopt(new Worker([&](com::Progress* progress) {
        // A step of 200 items tells every count; past its total it grows with them.
        com::Progress* step = progress->nextStepOfItems("Rows", 200);
        for (;;) {
            step->nextItem();
            ++counted;
        }
    }));
    worker->setProgress(display->rootProgress());
    display->onChange = [&](RecordingDisplay&) {
        if (counted == 50)
            worker->terminate();
    };
    worker->threadStart();
    ASSERT_TRUE(pumpUntil([&] { return worker->finished.load(); }));
    EXPECT_TRUE(display->onGui);
    EXPECT_TRUE(worker->endedByStop());
    EXPECT_EQ(counted.load(), 51);  // the item during whose report the stop came was counted
    EXPECT_NE(worker->trace_.find("Thread has been terminated!"), std::string::npos);
}

// Each telling holds a worker until the GUI thread has run it: a worker tells a long step's bare
// counts a 200th at a time and a percent half a percent at a time, the rest waiting in the records.
TEST_F(ProgressTest, AWorkerTellsLongStepsAndPercentsA200thAtATime)
{
    RecordingDisplay* display = com::autorelease(new RecordingDisplay());
    std::vector<int32_t> toldCounts;
    std::vector<int> tellings;  // of each of the worker's three loops
    display->onChange = [&](RecordingDisplay& shown) {
        if (!shown.records.empty() && shown.records.back().itemTotal == 200000)
            toldCounts.push_back(shown.records.back().itemCount);
    };
    com::Retained<Worker> worker;
    worker.adopt(new Worker([&](com::Progress* progress) {
        com::Progress* step = progress->nextStepOfItems("row", 200000);
        int before = display->notifications;
        for (int i = 1; i <= 200000; ++i) {
            if (i == 500)
                step->nextItemNamed("Row 500");  // a caption is told at once
            else
                step->nextItem();
        }
        tellings.push_back(display->notifications - before);
        com::Progress* few = progress->nextStepOfItems("row", 200);
        before = display->notifications;
        for (int i = 0; i < 200; ++i)
            few->nextItem();
        tellings.push_back(display->notifications - before);
        com::Progress* bar = progress->nextStep();
        bar->setPercent(0, 10000);
        before = display->notifications;
        for (int i = 1; i <= 10000; ++i)
            bar->setPercent(i, 10000);
        tellings.push_back(display->notifications - before);
        // A run that ends between tellings: its last count reaches the display as it ends.
        com::Progress* rest = progress->nextStepOfItems("row", 10000);
        for (int i = 0; i < 5010; ++i)
            rest->nextItem();
    }));
    worker->setProgress(display->rootProgress());
    worker->threadStart();
    ASSERT_TRUE(pumpUntil([&] { return worker->finished.load(); }));
    EXPECT_TRUE(worker->trace_.empty()) << worker->trace_;
    ASSERT_EQ(tellings.size(), 3u);
    // A 200th of the items between tellings and the named item, each with the count of its
    // moment, after the step's start with none; the last with the whole.
    EXPECT_EQ(tellings[0], 201);
    ASSERT_GE(toldCounts.size(), 4u);
    EXPECT_TRUE(std::is_sorted(toldCounts.begin(), toldCounts.end()));
    EXPECT_NE(std::find(toldCounts.begin(), toldCounts.end(), 500), toldCounts.end());
    EXPECT_EQ(std::vector<int32_t>(toldCounts.begin(), toldCounts.begin() + 4),
              (std::vector<int32_t>{0, 500, 1000, 2000}));
    EXPECT_EQ(toldCounts.back(), 200000);
    // A step of 200 items, one telling each.
    EXPECT_EQ(tellings[1], 200);
    // Every half percent, ending with the whole.
    EXPECT_EQ(tellings[2], 200);
    ASSERT_FALSE(display->records.empty());
    EXPECT_EQ(display->records.back().itemTotal, 10000);
    EXPECT_EQ(display->records.back().itemCount, 5010);
    ASSERT_FALSE(display->percents.empty());
    EXPECT_EQ(display->percents.back(), 10000);
    EXPECT_TRUE(std::is_sorted(display->percents.begin(), display->percents.end()));
}

TEST_F(ProgressTest, LargeStreamCopyReportsEveryPieceAndStopsPromptly)
{
    const int32_t size = 300 * 1048576;
    {
        // The whole copy on the GUI thread: one percent per hundredth, ending at 10,000.
        RecordingDisplay* display;
        com::Progress* root = boundRoot(display);
        com::Retained<GeneratedStream> stream;
        stream.adopt(new GeneratedStream(size));
        NullSink sink;
        stream->writeTo(sink, root);
        EXPECT_EQ(sink.total, size);
        ASSERT_FALSE(display->percents.empty());
        EXPECT_EQ(display->percents.back(), 10000);
        EXPECT_GE(display->percents.size(), 9000u);  // nearly every hundredth is seen
        EXPECT_TRUE(std::is_sorted(display->percents.begin(), display->percents.end()));
    }
    // On a worker, a stop request ends the copy at its next piece.
    RecordingDisplay* display = com::autorelease(new RecordingDisplay());
    std::atomic<int64_t> copied{0};
    com::Retained<Worker> worker;
    worker.adopt(new Worker([&](com::Progress* progress) {
        com::Retained<GeneratedStream> stream;
        stream.adopt(new GeneratedStream(size));
        NullSink sink;
        try {
            stream->writeTo(sink, progress);
        } catch (...) {
            copied = sink.total;
            throw;
        }
    }));
    worker->setProgress(display->rootProgress());
    display->onChange = [&](RecordingDisplay& d) {
        if (!d.percents.empty() && d.percents.back() >= 100)
            worker->terminate();  // at 1 %
    };
    worker->threadStart();
    ASSERT_TRUE(pumpUntil([&] { return worker->finished.load(); }));
    EXPECT_TRUE(worker->endedByStop());
    EXPECT_LT(copied.load(), int64_t(size) / 50);  // it stopped within a few pieces of 1 %
    EXPECT_NE(worker->trace_.find("Could not write stream to sink"), std::string::npos);
}

TEST_F(ProgressTest, FileCopyCountsMegabytesAndAStopRemovesThePartialCopy)
{
    streamtest::TemporaryFolder folder;
    file::Path source = folder.file("big.bin");
    file::Path target = folder.file("copy.bin");
    {
        // A sparse file of 300 MiB costs no disk.
        com::FileStream* file = com::FileStream::createNew(source);
        file->setSize(300 * 1048576);
        file->close();
    }
    RecordingDisplay* display = com::autorelease(new RecordingDisplay());
    std::vector<int32_t> totals;
    com::Retained<Worker> worker;
    worker.adopt(new Worker([&](com::Progress* progress) { source.copyWithProgress(progress, target); }));
    worker->setProgress(display->rootProgress());
    display->onChange = [&](RecordingDisplay& d) {
        totals.push_back(d.manager()->percentTotal());
        if (d.manager()->percentDone() >= 5)
            worker->terminate();
    };
    worker->threadStart();
    ASSERT_TRUE(pumpUntil([&] { return worker->finished.load(); }));
    ASSERT_FALSE(totals.empty());
    EXPECT_EQ(totals.back(), 300);  // counted in MiB
    EXPECT_FALSE(worker->endedByStop());  // the copy's own failure, not the stop, ends it
    EXPECT_EQ(worker->trace_.substr(0, worker->trace_.find("\n - To:")),
              "Could not copy file\n - From: " + std::string(source.cString()));
    EXPECT_FALSE(target.exists());

    // Small files count in bytes; without a progress it is a plain copy.
    streamtest::writeFile(folder.file("small.txt").native(), "12345");
    RecordingDisplay* small;
    com::Progress* root = boundRoot(small);
    folder.file("small.txt").copyWithProgress(root, folder.file("small2.txt"));
    EXPECT_EQ(small->manager()->percentTotal(), 5);
    EXPECT_EQ(small->percents.back(), 10000);
    folder.file("small.txt").copyWithProgress(nullptr, folder.file("small3.txt"));
    EXPECT_EQ(streamtest::readFile(folder.file("small3.txt").native()), "12345");
}

TEST_F(ProgressTest, LineReadersReportTheirPosition)
{
    RecordingDisplay* display;
    com::Progress* root = boundRoot(display);
    com::MemoryStream* stream = com::MemoryStream::create(0);
    for (int i = 0; i < 50; ++i)
        stream->writeAll("x\n", 2);
    stream->seekFromBeginning(0);
    com::ReadFromStream* reader = stream->reader(root);
    while (!reader->atEnd())
        reader->readLine();
    EXPECT_EQ(display->percents.back(), 10000);

    // The block reader over 50 bytes reports with a step of one byte and ends.
    RecordingDisplay* blockDisplay;
    com::Progress* blockRoot = boundRoot(blockDisplay);
    com::MemoryStream* block = com::MemoryStream::create(0);
    block->writeAll(std::string(50, 'b').data(), 50);
    com::ReadFromBlock* blockReader = block->takeBlock()->reader(blockRoot);
    EXPECT_STREQ(blockReader->readLine().cString(), std::string(50, 'b').c_str());
    EXPECT_TRUE(blockReader->atEnd());
    EXPECT_EQ(blockDisplay->percents.back(), 10000);

    // A block written with a progress reports before each piece of 64 KiB and at the end.
    RecordingDisplay* writeDisplay;
    com::Progress* writeRoot = boundRoot(writeDisplay);
    com::MemoryStream* big = com::MemoryStream::create(0);
    std::string bytes(150000, 'w');
    big->writeAll(bytes.data(), 150000);
    NullSink sink;
    big->takeBlock()->writeTo(sink, writeRoot);
    EXPECT_EQ(sink.total, 150000);
    EXPECT_EQ(writeDisplay->percents, (std::vector<int32_t>{0, 4369, 8738, 10000}));
}

}  // namespace
