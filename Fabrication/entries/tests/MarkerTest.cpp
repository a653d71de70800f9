// Markers rewritten in place, the writer their closures receive, and pop-up choice lists.

#include <gtest/gtest.h>

#include "EntriesTestSupport.h"
#include "entries/FormWriter.h"
#include "entries/Marker.h"
#include "entries/SectWriter.h"
#include "toolkit/qvSect.h"

using namespace entriestest;
using Words = std::vector<std::string>;

namespace {

// A marker owner whose closure writes the current content and counts its runs.
struct Status {
    Status() { marker.writer().bind(this, &Status::write); }
    void write(fabrication::Marker*, fabrication::MarkerWriter& writer)
    {
        ++runs;
        writer.text(content);
        if (withLink)
            writer.link(fabrication::noRight(), com::String("Check"));
    }

    fabrication::Marker marker{com::String("Status")};
    com::String content;
    bool withLink = false;
    int runs = 0;
};

class Markers : public testing_support::WriterDesk {
protected:
    Schema schema;
};

TEST_F(Markers, ARewriteBeforeTheFirstWriteDoesNothing)
{
    Status status;
    status.marker.rewrite(nullptr);
    EXPECT_EQ(status.runs, 0);
    EXPECT_EQ(status.marker.glyph(), nullptr);
}

TEST_F(Markers, RewritesReplaceTheStretchOnly)
{
    Status status;
    status.content = "first";
    write->text("before ");
    status.marker.write(write);
    write->text(" after");
    qv::Para* para = write->currentPara();
    write->close();
    EXPECT_EQ(partsOf(para), (Words{"text before ", "marker", "text first", "end marker", "text  after"}));

    status.content = "second";
    status.withLink = true;
    status.marker.rewrite(nullptr);
    status.content = "third {Agent|s}";
    status.marker.rewrite(nullptr);
    EXPECT_EQ(partsOf(para),
              (Words{"text before ", "marker", "text third Agents", "link", "text Check", "end", "end marker",
                     "text  after"}));
    EXPECT_EQ(status.runs, 3);

    // A marker no longer in a paragraph is left alone.
    para->removePart(status.marker.glyph());
    status.marker.rewrite(nullptr);
    EXPECT_EQ(status.runs, 3);
}

TEST_F(Markers, AMarkerWithoutAClosureWritesAnEmptyStretch)
{
    fabrication::Marker marker;
    marker.write(write);
    EXPECT_EQ(partsOf(write->currentPara()), (Words{"marker", "end marker"}));
    EXPECT_NE(failureOf([&] { marker.write(nullptr); }).find("write"), std::string::npos);
}

TEST_F(Markers, TheFormWriterLabelsAMarker)
{
    Status status;
    status.content = "Matches";
    fabrication::PageWriter page(document);
    fabrication::FormWriter form(page, false);
    form.writeMarkerWithLabel(status.marker);
    form.closeBlock();
    std::vector<CellPlan> cells = cellsOf(form.grid()->firstBlock());
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].text, "Status:");
    EXPECT_EQ(cells[1].text, "Matches");
}

TEST_F(Markers, TheMarkerWritersParts)
{
    Agent agent(schema);
    RootEntries root;
    TextEntry name(root, agent.name);
    qv::TickValue ticked;
    fabrication::MarkerWriter writer;
    writer.attach(write);
    EXPECT_NE(failureOf([&] { writer.lastLink(); }).find("_link"), std::string::npos);
    // Without a tick the action holder takes an assignment that nothing runs.
    EXPECT_TRUE(writer.tickAction().isEmpty());
    writer.label(com::String("Name"));
    writer.entryLabel(name);
    writer.boldText(com::String("bold"));
    writer.tick(ticked);
    writer.setTickEnabled(false);
    writer.write(name);
    EXPECT_NE(name.field(), nullptr);
    EXPECT_EQ(partsOf(write->currentPara()), (Words{"text  Name:  Name: bold", "tick", "edit"}));

    name.failsToDraw = true;
    name.releaseFields();
    const std::string failure = failureOf([&] { writer.write(name); });
    EXPECT_NE(failure.find("Field failed to draw in MarkerWriter::write()"), std::string::npos);
    EXPECT_NE(failure.find(" - Field: Name"), std::string::npos);
}

TEST_F(Markers, AnElectListStopsAtTwenty)
{
    fabrication::ElectWriter writer;
    for (int i = 1; i <= 25; ++i)
        writer.addFormat(false, "Item %d", i);
    EXPECT_EQ(writer.elect()->count(), 20);
    EXPECT_EQ(text(writer.elect()->item(19).text()), "Item 20");

    fabrication::ElectWriter skipped;
    skipped.add(true, com::String("one"));
    skipped.addFormat(true, "two %d", 2);
    EXPECT_EQ(skipped.elect()->count(), 0);

    fabrication::ElectWriter localized;
    localized.add(false, com::String("Add {a Agent}"));
    EXPECT_EQ(text(localized.elect()->item(0).text()), "Add an Agent");
}

}  // namespace
