// The form writer, inspected as the cells it places: the column plans of the ordinary and the
// two-sided form with their side states, label wording and mandatory marks, immutable fields,
// option strips, "{Add}", inline texts, and the summaries of references written through it.

#include <gtest/gtest.h>

#include <memory>

#include "EntriesTestSupport.h"
#include "entries/FormWriter.h"
#include "entries/LinkNumber.h"
#include "entries/Marker.h"
#include "entries/SectWriter.h"
#include "records/ReverseValue.h"
#include "toolkit/qvSect.h"

using namespace entriestest;
using fabrication::FormWriter;
using Words = std::vector<std::string>;

namespace {

class Forms : public testing_support::ToolkitDesk {
protected:
    void SetUp() override
    {
        ToolkitDesk::SetUp();
        writerOfPage = std::make_unique<fabrication::PageWriter>(document);
    }
    void TearDown() override
    {
        writerOfPage.reset();
        ToolkitDesk::TearDown();
    }
    qv::Block* onlyBlock(FormWriter& writer)
    {
        writer.closeBlock();
        qv::Block* block = writer.grid()->firstBlock();
        EXPECT_NE(block, nullptr);
        EXPECT_EQ(block->nextBlock(), nullptr);
        return block;
    }

    Schema schema;
    HooksApplication application;
    com::Retained<qv::Document> document = qv::Document::create();
    std::unique_ptr<fabrication::PageWriter> writerOfPage;
    fabrication::PageWriter& page() { return *writerOfPage; }
    Agent agent{schema};
    RootEntries root;
};

constexpr int R = qv::Para::Right;
constexpr int L = qv::Para::Left;

TEST_F(Forms, OrdinaryFormPlacesSidedPairsAfterAnEmptyCell)
{
    FormWriter writer(page(), false);
    writer.writeFieldLabel(com::String("Name"), false);
    writer.writeText(com::String("Smith"));
    EXPECT_EQ(writer.side(), 0);
    // Side 1 after a finished row: an empty two-column cell, the indent cell, label and field.
    writer.writeLabelOnSide(1, com::String("Note"), true);
    writer.writeText(com::String("one"));
    EXPECT_EQ(writer.side(), 0);
    // A side-2 label then starts a new row.
    writer.writeLabelOnSide(2, com::String("Code"), true);
    writer.writeText(com::String("two"));
    // The indent cell is made once; later the column is only reserved.
    writer.writeLabelOnSide(1, com::String("Office"), true);
    writer.writeText(com::String("three"));
    writer.writeWideText(com::String("wide"));
    writer.writeFieldOnlyText(com::String("field only"));

    const std::vector<CellPlan> expected = {
        {0, 0, 1, "Name*:", R},     {0, 1, 1, "Smith", L},   {1, 0, 2, "", -1},     {1, 2, 1, "", L},
        {1, 3, 1, "Note:", R},      {1, 4, 1, "one", L},     {2, 0, 1, "Code:", R}, {2, 1, 1, "two", L},
        {3, 0, 2, "", -1},          {3, 3, 1, "Office:", R}, {3, 4, 1, "three", L}, {4, 0, 2, "wide", L},
        {5, 1, 1, "field only", L},
    };
    EXPECT_EQ(cellsOf(onlyBlock(writer)), expected);
}

TEST_F(Forms, TwoSidedFormKeepsPairsOnOneRow)
{
    FormWriter writer(1, page());
    writer.writeFieldLabel(com::String("Name"), true);
    writer.writeText(com::String("a"));
    EXPECT_EQ(writer.side(), 1);
    writer.writeLabelOnSide(2, com::String("Note"), true);
    writer.writeText(com::String("b"));
    EXPECT_EQ(writer.side(), 0);
    // A side-0 label starts a new row; a side-1 pair after it takes the indent column first.
    writer.writeFieldLabel(com::String("Code"), true);
    writer.writeText(com::String("c"));
    writer.writeLabelOnSide(1, com::String("Office"), true);
    writer.writeText(com::String("d"));
    writer.writeFieldLabel(com::String("More"), true);
    writer.writeText(com::String("e"));
    writer.writeWideText(com::String("wide"));
    writer.writeFieldOnlyText(com::String("field only"));

    const std::vector<CellPlan> expected = {
        {0, 0, 1, "Name:", R},      {0, 1, 1, "a", L},     {0, 2, 1, "Note:", R}, {0, 3, 1, "b", L},
        {1, 0, 1, "Code:", R},      {1, 1, 1, "c", L},     {1, 2, 1, "", L},      {1, 3, 1, "Office:", R},
        {1, 4, 1, "d", L},          {2, 0, 1, "More:", R}, {2, 1, 1, "e", L},     {3, 0, 5, "wide", L},
        {4, 1, 4, "field only", L},
    };
    EXPECT_EQ(cellsOf(onlyBlock(writer)), expected);
}

TEST_F(Forms, SidesDisabledSpanTheRow)
{
    FormWriter writer(1, page());
    writer.setSidesDisabled(true);
    writer.writeFieldLabel(com::String("Name"), true);
    writer.writeText(com::String("a"));
    EXPECT_EQ(writer.side(), 0);
    writer.writeFieldLabel(com::String("Note"), true);
    EXPECT_NE(failureOf([&] { writer.writeLabelOnSide(1, com::String("Code"), true); }).find("!_sidesDisabled"),
              std::string::npos);
    std::vector<CellPlan> cells = cellsOf(onlyBlock(writer));
    ASSERT_GE(cells.size(), 2u);
    EXPECT_EQ(cells[1], (CellPlan{0, 1, 4, "a", L}));
}

TEST_F(Forms, LabelsMarkRequiredFieldsAndImmutableFieldsShowText)
{
    TextEntry name(root, agent.name), note(root, agent.note), code(root, agent.code);
    agent.code.set(com::String("C-17"));
    {
        FormWriter writer(page(), false);
        writer.writeEntry(name);
        writer.writeEntry(note);
        writer.writeEntry(code);
        std::vector<CellPlan> cells = cellsOf(onlyBlock(writer));
        ASSERT_EQ(cells.size(), 6u);
        EXPECT_EQ(cells[0].text, "Name*:");
        EXPECT_EQ(cells[2].text, "Note:");
        // Editing: the immutable code is shown as text, no field made.
        EXPECT_EQ(cells[5].text, "C-17");
        EXPECT_EQ(code.field(), nullptr);
        EXPECT_NE(name.field(), nullptr);
        qv::Cell* label = writer.grid()->firstBlock()->firstCell();
        EXPECT_TRUE(firstText(label->firstPara())->font()->isBold());
    }
    {
        FormWriter writer(page(), true);
        writer.writeEntry(code);
        EXPECT_NE(code.field(), nullptr);
    }
    // A field that fails to appear is a programming error that names the field.
    name.failsToDraw = true;
    name.releaseFields();
    FormWriter writer(page(), true);
    const std::string failure = failureOf([&] { writer.writeEntry(name); });
    EXPECT_NE(failure.find("Field failed to draw in makeDocument()"), std::string::npos) << failure;
    EXPECT_NE(failure.find(" - Field: Name"), std::string::npos) << failure;
}

TEST_F(Forms, AutoLabelsFollowTheBooleanEntrysForm)
{
    struct Flag : TextEntry, fabrication::BooleanEntryFace {
        using TextEntry::TextEntry;
        fabrication::ValueEntry& entry() override { return *this; }
        bool showsOptionMenu() override { return options; }
        bool options = false;
    };
    Flag flag(root, agent.name);
    FormWriter writer(page(), false);
    writer.writeEntryAutoLabel(flag);
    flag.releaseFields();
    flag.options = true;
    writer.writeEntryAutoLabel(flag);
    flag.releaseFields();
    writer.writeEntryShortAutoLabel(flag);
    std::vector<CellPlan> cells = cellsOf(onlyBlock(writer));
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[0].text, "Name:");
    EXPECT_EQ(cells[2].text, "Name*:");
    EXPECT_EQ(cells[4].text, "Na*:");
}

TEST_F(Forms, AddReadsAddOrEdit)
{
    for (bool adding : {true, false}) {
        FormWriter writer(page(), adding);
        writer.writeHeading(com::String("{Add} {a Agent}"));
        writer.writeFieldLabel(com::String("{Add} {Agent.name}"), true);
        // Plain localize leaves "{Add}" to the adding flag's default.
        writer.writeText(com::String("{Agent|s}"));
        std::vector<CellPlan> cells = cellsOf(onlyBlock(writer));
        ASSERT_EQ(cells.size(), 3u);
        EXPECT_EQ(cells[0].text, adding ? "Add an Agent" : "Edit an Agent");
        EXPECT_EQ(cells[1].text, adding ? "Add Name:" : "Edit Name:");
        EXPECT_EQ(cells[2].text, "Agents");
        qv::Text* heading = firstText(writer.grid()->firstBlock()->firstCell()->firstPara());
        EXPECT_TRUE(heading->font()->isBold());
        EXPECT_EQ(heading->font()->size(), win::Font::sizeOfStep(4));
    }
}

TEST_F(Forms, OptionStrips)
{
    struct Chosen {
        std::vector<int> numbers;
        void run(qv::Link* link) { numbers.push_back(fabrication::linkNumber(link)); }
    } chosen;
    FormWriter writer(page(), false);
    writer.optionAction().bind(&chosen, &Chosen::run);
    writer.writeOptionLinks(fabrication::noRight(), 2, 1, com::String("Detail"), true);
    writer.writeOptionLinks(fabrication::noRight(), 2, 2, com::String("Common {Agent|s}"), true);
    writer.writeOptionLinks(fabrication::noRight(), 2, 3, com::String("Other"), false);
    writer.writeMoreLink(fabrication::noRight());
    writer.closeBlock();
    // A current value that matches no option shows every option as a link.
    writer.writeOptionLinks(fabrication::noRight(), 9, 1, com::String("Detail"), true);
    writer.writeOptionLinks(fabrication::noRight(), 9, 2, com::String("Common"), true);
    writer.closeBlock();

    qv::Cell* first = writer.grid()->firstBlock()->firstCell();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->columns(), 2);
    qv::Para* strip = first->firstPara();
    EXPECT_EQ(partsOf(strip),
              (Words{"link", "text Detail", "end", "text  | ", "text Common Agents", "text  | ", "link", "text Other",
                     "end", "text  | ", "link", "text More", "end", "skip 10"}));
    std::vector<qv::Link*> links;
    for (qv::PartOfPara* part = strip->firstPart(); part != nullptr; part = part->nextPart()) {
        qv::Link* link = nullptr;
        if (part->asLink(link))
            links.push_back(link);
    }
    ASSERT_EQ(links.size(), 3u);
    EXPECT_TRUE(links[0]->isEnabled());
    EXPECT_FALSE(links[1]->isEnabled());
    links[0]->action().call(links[0]);
    EXPECT_EQ(chosen.numbers, (std::vector<int>{1}));
    EXPECT_EQ(firstText(strip)->font()->size(), win::Font::sizeOfStep(4));
    EXPECT_FALSE(firstText(strip)->font()->isBold());

    qv::Cell* second = writer.grid()->firstBlock()->nextBlock()->firstCell();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(partsOf(second->firstPara()),
              (Words{"link", "text Detail", "end", "text  | ", "link", "text Common", "end"}));
}

TEST_F(Forms, InlineTextsAndLinks)
{
    application.hideDisabled = true;
    FormWriter writer(page(), false);
    writer.newWideCell();
    writer.writeInlineText(com::String());
    EXPECT_EQ(writer.write()->currentPara()->firstPart(), nullptr);
    writer.writeInlineText(com::String("{Agent}"));
    writer.writeInlineLabel(com::String("Name"), false);
    agent.note.set(com::String());
    writer.writeInlineValue(agent.note);
    agent.name.set(com::String("Smith"));
    writer.writeInlineValue(agent.name);
    writer.writeYesNo(agent.note);
    writer.writeTextLink(greyedForTest(), com::String("Hidden"));
    writer.writeTextLink(fabrication::noRight(), com::String("Shown"));
    qv::Field* shown = writer.lastLink();
    writer.writeStar();
    EXPECT_EQ(
        partsOf(writer.write()->currentPara()),
        (Words{"text Agent", "text  ", "text  Name*: Smith", "text  Yes", "link", "text Shown", "end", "text \xAB"}));
    EXPECT_NE(dynamic_cast<qv::Link*>(shown), nullptr);
    EXPECT_NE(failureOf([] {
                  FormWriter loose(false);
                  loose.breakLine();
              }).find("_write"),
              std::string::npos);
    EXPECT_NE(failureOf([] {
                  FormWriter loose(false);
                  loose.newWideCell();
              }).find("_grid"),
              std::string::npos);
}

TEST_F(Forms, LinkLabelsAskTheApplication)
{
    application.hideDisabled = true;
    FormWriter writer(page(), false);
    writer.writeOptionalLinkLabel(fabrication::noRight(), com::String("Office"));
    EXPECT_NE(writer.lastLink(), nullptr);
    writer.writeText(com::String("x"));
    writer.writeOptionalLinkLabel(greyedForTest(), com::String("Hidden"));
    writer.writeText(com::String("y"));
    application.hideDisabled = false;
    writer.writeOptionalLinkLabel(greyedForTest(), com::String("Greyed"));
    EXPECT_FALSE(writer.lastLink()->isEnabled());
    std::vector<CellPlan> cells = cellsOf(onlyBlock(writer));
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[0], (CellPlan{0, 0, 1, "Office:", R}));
    EXPECT_EQ(cells[2], (CellPlan{1, 0, 1, "", R}));
    EXPECT_EQ(cells[3], (CellPlan{1, 1, 1, "y", L}));
    EXPECT_EQ(cells[4], (CellPlan{2, 0, 1, "Greyed:", R}));
}

TEST_F(Forms, ReferencesWriteTheirSummaries)
{
    // A generated reference class writes its display values; the base its own text.
    struct OfficeRefer : fabrication::ReferValue {
        using ReferValue::ReferValue;
        void writeSummary(fabrication::SummaryWriter& writer) override
        {
            auto& form = dynamic_cast<FormWriter&>(writer);
            form.writeText(com::String("Office "));
            form.writeValue(*this);
        }
    };
    struct Spy : fabrication::SummaryWriter {
        void writeValue(fabrication::Value& value) override { seen = &value; }
        void writeInlineValue(fabrication::Value&) override { ADD_FAILURE(); }
        void writeLabel(fabrication::Value&) override { ADD_FAILURE(); }
        fabrication::Value* seen = nullptr;
    };
    struct Office : fabrication::Record {
        explicit Office(Schema& schema) : Record(schema.office), agent(*this, schema.agentOffice) {}
        fabrication::ReverseValue agent;
    } office(schema);
    struct OfficeAgent : fabrication::Record {
        explicit OfficeAgent(Schema& schema) : Record(schema.agent), office(*this, schema.agentOffice) {}
        OfficeRefer office;
    } other(schema);

    Spy spy;
    office.agent.writeSummary(spy);
    EXPECT_EQ(spy.seen, &office.agent);
    agent.office.writeSummary(spy);
    EXPECT_EQ(spy.seen, &agent.office);

    FormWriter writer(page(), false);
    writer.writeReferValueWithLabel(agent.office);
    agent.office.setIdentity(42);
    writer.writeReferValueWithLabel(agent.office);
    other.office.setIdentity(7);
    writer.newWideCell();
    writer.writeReferValue(other.office);
    writer.newWideCell();
    writer.writeValue(office.agent);
    std::vector<CellPlan> cells = cellsOf(onlyBlock(writer));
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[1].text, "");
    EXPECT_EQ(cells[3].text, "#42");
    EXPECT_EQ(cells[4].text, "Office #7");
    EXPECT_EQ(cells[5].text, "");
}

TEST_F(Forms, PlacementInBlocks)
{
    FormWriter writer(page(), false);
    writer.writeWideText(com::String("first"));
    writer.closeBlock();
    qv::Block* first = writer.grid()->firstBlock();
    // A form block inserted before the block of a glyph.
    qv::Glyph* glyph = first->firstCell();
    writer.insertBefore(glyph);
    writer.writeWideText(com::String("before"));
    writer.closeBlock();
    EXPECT_EQ(writer.grid()->firstBlock()->nextBlock(), first);
    EXPECT_EQ(cellsOf(writer.grid()->firstBlock())[0].text, "before");
    EXPECT_NE(failureOf([&] { writer.setBlock(nullptr); }).find("block"), std::string::npos);
    EXPECT_NE(failureOf([&] { writer.insertBefore(document); }).find("glyph->findBlock(block)"), std::string::npos);

    // A restart goes on in a new grid with a new adding flag.
    writer.restart(page(), true);
    EXPECT_NE(writer.grid(), first->grid());
    EXPECT_TRUE(writer.adding());
}

}  // namespace
