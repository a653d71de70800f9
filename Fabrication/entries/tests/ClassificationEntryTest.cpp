// The classification entry over a catalogue laid out for the test: an option menu up to sixteen
// codes and a search field from seventeen; codes that follow the record's state and a national
// code chosen in another entry; typed titles resolved, anything else sent to the selection page.
#include <gtest/gtest.h>

#include "ClassificationCatalogue.h"
#include "StreamTestSupport.h"
#include "ValueEntriesTestSupport.h"
#include "entries/ChoiceEntries.h"
#include "entries/ClassificationEntry.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "reference/catSchema.h"
#include "reference/varReference.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableVariable.h"
#include "shell/SelectClassificationPage.h"
#include "toolkit/qvProcess.h"
#include "values/AvetmissState.h"

namespace {

using namespace entriestest;
using fabrication::ClassificationEntry;
using Items = std::vector<std::string>;

constexpr int allStates = 0x3FE;

schematest::CatalogueClassification numbered(const char* name, int count, int states, bool hasState)
{
    schematest::CatalogueClassification list(name, name, 2);
    list.hasState = hasState;
    for (int i = 1; i <= count; ++i)
        list.codes.emplace_back(com::String::formatted("%02d", i).cString(),
                                com::String::formatted("%s %02d", name, i).cString(), states);
    return list;
}

struct Enrolment : fabrication::Record {
    Enrolment(framework::ModelOfTable* table, std::vector<framework::ModelOfTableField*> const& fields)
        : Record(table), state(*this, static_cast<framework::ModelOfTableChoice*>(fields[0])),
          flat(*this, static_cast<framework::ModelOfTableClassification*>(fields[1])),
          longer(*this, static_cast<framework::ModelOfTableClassification*>(fields[2])),
          split(*this, static_cast<framework::ModelOfTableClassification*>(fields[3])),
          splitLong(*this, static_cast<framework::ModelOfTableClassification*>(fields[4])),
          national(*this, static_cast<framework::ModelOfTableClassification*>(fields[5])),
          limited(*this, static_cast<framework::ModelOfTableClassification*>(fields[6]))
    {}
    fabrication::AvetmissStateValue state;
    fabrication::ClassificationValue flat;
    fabrication::ClassificationValue longer;
    fabrication::ClassificationValue split;
    fabrication::ClassificationValue splitLong;
    fabrication::ClassificationValue national;
    fabrication::ClassificationValue limited;
};

// An entry that keeps the process it starts instead of showing it.
class Watched : public ClassificationEntry {
public:
    using ClassificationEntry::ClassificationEntry;
    void startProcess(qv::Process* process) override { started = process; }
    framework::SelectClassificationPage* page() const
    {
        return started ? dynamic_cast<framework::SelectClassificationPage*>(started->stepAtIndex(0)) : nullptr;
    }
    com::Retained<qv::Process> started;
};

class ClassificationEntryTest : public ValueEntriesDesk {
protected:
    void SetUp() override
    {
        ValueEntriesDesk::SetUp();
        schematest::CatalogueClassification split("Split", "Split", 2);
        split.hasState = true;
        split.codes = {{"01", "New South Wales only", 1 << 1},
                       {"02", "Victoria only", 1 << 2},
                       {"03", "Not the ACT", allStates & ~(1 << 8)}};
        schematest::CatalogueClassification national("Nat", "Funding", 2);
        national.hasState = true;
        national.codes = {{"11", "Government funded", allStates}, {"20", "Fee for service", allStates}};
        schematest::CatalogueClassification limited("Lim", "Local funding", 3);
        limited.hasNational = true;
        limited.nationalLimit = "Nat";
        limited.codes = {{"A01", "Government A", 0, true, "11"},
                         {"B01", "Fee B", 0, true, "20"},
                         {"B02", "Fee B two", 0, true, "20"}};
        limited.limits = {{"11", {"A01"}}, {"20", {"B01", "B02"}}};
        streamtest::writeFile(
            folder.file("catalogue.cff").native(),
            schematest::classificationCatalogue({numbered("Flat", 16, 0, false), numbered("Long", 17, 0, false), split,
                                                 numbered("SplitLong", 17, 1 << 1, true), national, limited}));
        catalogue = cat::Schema::create(folder.file("catalogue.cff"));
        framework::ModelOfClassification::setCatalogue(catalogue);
        framework::ModelOfClassification::bindCatalogue();
        schematest::readClassifications(
            schema.framework.get(),
            "<application><classification name=\"Flat\" length=\"2\"/><classification name=\"Long\" length=\"2\"/>"
            "<classification name=\"Split\" length=\"2\"/><classification name=\"SplitLong\" length=\"2\"/>"
            "<classification name=\"Nat\" length=\"2\"/><classification name=\"Lim\" length=\"3\"/></application>");
        table = schematest::makeTable("Enrolment", false);
        auto* state =
            kindstest::choiceField(table, "avetmissState", nullptr, &framework::ModelOfTableChoice::bindAvetmissState);
        fields.push_back(state);
        for (const char* name : {"Flat", "Long", "Split", "SplitLong", "Nat", "Lim"}) {
            framework::ModelOfClassification* list = nullptr;
            ASSERT_TRUE(schema.framework->findClassificationByName(list, com::Atom::intern(name)));
            auto* field = kindstest::addField<framework::ModelOfTableClassification>(
                table, com::String::formatted("c%s", name).cString());
            field->setClassification(list);
            field->setNullable(true);
            field->setTitle(name);
            if (list->hasState()) {
                framework::ModelOfTableVariable* variable = nullptr;
                table->variableFor(variable, schema.framework->source(), state);
                field->setStateRestriction(variable);
            }
            fields.push_back(field);
        }
        framework::ModelOfTableVariable* variable = nullptr;
        table->variableFor(variable, schema.framework->source(), fields[5]);
        static_cast<framework::ModelOfTableClassification*>(fields[6])->setNationalRestriction(variable);
        enrolment = std::make_unique<Enrolment>(table, fields);
    }
    void TearDown() override
    {
        enrolment.reset();
        framework::ModelOfClassification::setCatalogue(nullptr);
        ValueEntriesDesk::TearDown();
    }
    static void type(ClassificationEntry& entry, const char* text) { entry.editText().setString(com::String(text)); }

    streamtest::TemporaryFolder folder;
    com::Retained<cat::Schema> catalogue;
    framework::ModelOfTable* table = nullptr;
    std::vector<framework::ModelOfTableField*> fields;
    std::unique_ptr<Enrolment> enrolment;
};

TEST_F(ClassificationEntryTest, SixteenCodesGiveAMenuSeventeenASearchField)
{
    ClassificationEntry flat(root, enrolment->flat);
    written(flat);
    EXPECT_TRUE(flat.usesOptions());
    EXPECT_EQ(17, flat.options().itemCount());
    EXPECT_EQ("*---", itemsOf(flat.options()).front());
    flat.options().select(3);
    EXPECT_EQ("03", text(enrolment->flat.code()));
    EXPECT_EQ("03", text(flat.text()));
    EXPECT_EQ((std::vector<Report>{{false, true}}), root.reports);

    enrolment->longer.set(com::String("05"));
    Watched longer(root, enrolment->longer);
    written(longer);
    EXPECT_FALSE(longer.usesOptions());
    EXPECT_EQ("Long 05", text(longer.editText().text()));
    EXPECT_EQ("05", text(longer.editText().message()));
    // A typed title resolves; its code becomes the message and the value.
    type(longer, "long 12");
    EXPECT_EQ((std::vector<Report>{{false, false}}), root.reports);
    EXPECT_TRUE(longer.check());
    EXPECT_EQ("12", text(longer.editText().message()));
    EXPECT_EQ("12", text(enrolment->longer.code()));
    // A typed code stands for itself: the field shows its title, the code is the message and the
    // value, and the change is reported once.
    type(longer, "07");
    root.forget();
    EXPECT_TRUE(longer.check());
    EXPECT_EQ("Long 07", text(longer.editText().text()));
    EXPECT_EQ("07", text(longer.editText().message()));
    EXPECT_EQ("07", text(enrolment->longer.code()));
    EXPECT_EQ((std::vector<Report>{{false, true}}), root.reports);
    // Digits longer than a code are refused with the length it takes, and no page opens; fewer
    // digits may begin a code, and the page shows them.
    type(longer, "123456");
    EXPECT_FALSE(longer.check());
    EXPECT_EQ("Long must be 2 digits long!", root.lastMessage());
    EXPECT_EQ(nullptr, longer.page());
    EXPECT_EQ("07", text(enrolment->longer.code()));
    type(longer, "1");
    EXPECT_FALSE(longer.check());
    EXPECT_NE(nullptr, longer.page());
    longer.started.clear();
    // Neither a title nor a code: the selection page opens, whatever the flag.
    type(longer, "Long 99");
    EXPECT_FALSE(longer.check());
    ASSERT_NE(nullptr, longer.page());
    // The page's answer is taken; an answer without a code changes nothing.
    bool accepted = true;
    longer.pickerClosed(nullptr, var::Classification::create(com::String(""), com::String("")), accepted);
    EXPECT_EQ("07", text(enrolment->longer.code()));
    root.forget();
    longer.pickerClosed(nullptr, var::Classification::create(com::String("09"), com::String("Long 09")), accepted);
    EXPECT_EQ("09", text(enrolment->longer.code()));
    EXPECT_EQ("Long 09", text(longer.editText().text()));
    EXPECT_EQ((std::vector<Report>{{false, true}}), root.reports);
    // Suggestions: titles that hold the text.
    qv::Edit* edit = nullptr;
    ASSERT_TRUE(longer.field()->asEdit(edit));
    type(longer, "long");
    qv::Edit::Suggestions list(edit);
    longer.suggest(list);
    ASSERT_EQ(10, list.count);
    EXPECT_EQ("Long 01", text(list.items[0].text.text()));
    EXPECT_EQ("01", text(list.items[0].detail.text()));
    // A required field left blank: the message on a check, the page on Enter.
    root.allowsEmpty = 0;
    type(longer, "");
    longer.started.clear();
    EXPECT_FALSE(longer.check());
    EXPECT_EQ("Long cannot be left blank!", root.lastMessage());
    EXPECT_EQ(nullptr, longer.page());
    EXPECT_FALSE(longer.validate(true));
    EXPECT_NE(nullptr, longer.page());
}

TEST_F(ClassificationEntryTest, CodesFollowTheState)
{
    fabrication::AvetmissStateEntry state(root, enrolment->state);
    ClassificationEntry split(root, enrolment->split);
    Watched splitLong(root, enrolment->splitLong);
    written(state);
    written(split);
    written(splitLong);
    // Without a state: no items, a disabled field.
    EXPECT_EQ(Items{}, itemsOf(split.options()));
    EXPECT_FALSE(split.field()->isEnabled());
    EXPECT_FALSE(splitLong.usesOptions());
    EXPECT_FALSE(splitLong.field()->isEnabled());

    ASSERT_TRUE(state.options().selectByValue(1));  // New South Wales
    EXPECT_EQ((Items{"*---", "New South Wales only", "Not the ACT"}), itemsOf(split.options()));
    EXPECT_TRUE(split.field()->isEnabled());
    EXPECT_TRUE(splitLong.field()->isEnabled());
    split.options().select(2);
    type(splitLong, "SplitLong 03");
    EXPECT_TRUE(splitLong.check());

    // Another state rebuilds the items, keeps a code still valid and clears typed text.
    ASSERT_TRUE(state.options().selectByValue(2));  // Victoria
    EXPECT_EQ((Items{"---", "Victoria only", "*Not the ACT"}), itemsOf(split.options()));
    EXPECT_EQ("", text(splitLong.editText().text()));
    EXPECT_TRUE(splitLong.noCodes());
    EXPECT_FALSE(splitLong.field()->isEnabled());
    // No code for the state stores an empty code, not null.
    splitLong.store();
    EXPECT_FALSE(enrolment->splitLong.isNull());
    EXPECT_EQ("", text(enrolment->splitLong.code()));

    ASSERT_TRUE(state.options().selectByValue(8));  // the ACT
    split.prepare(false);
    EXPECT_EQ(Items{"---"}, itemsOf(split.options()));
}

// A required list without a code for the state is greyed and takes a blank: its label is unmarked,
// where a list with codes for the state keeps its mark.
TEST_F(ClassificationEntryTest, ARequiredListWithoutCodesForTheStateIsNotMarked)
{
    for (int list : {3, 4})
        fields[std::size_t(list)]->setNullable(false);
    struct Case {
        int state;
        const char* split;
        const char* splitLong;
    } cases[] = {{1, "Split*:", "SplitLong*:"}, {2, "Split*:", "SplitLong:"}};
    for (const Case& each : cases) {
        enrolment->state.set(avetmiss::AvetmissState(each.state));
        ClassificationEntry split(root, enrolment->split);
        ClassificationEntry splitLong(root, enrolment->splitLong);
        split.prepare(false);
        splitLong.prepare(false);
        fabrication::PageWriter page(document);
        fabrication::FormWriter writer(page, false);
        writer.writeEntry(split);
        writer.writeEntry(splitLong);
        writer.closeBlock();
        const std::vector<CellPlan> cells = cellsOf(writer.grid()->firstBlock());
        ASSERT_EQ(cells.size(), 4u) << each.state;
        EXPECT_EQ(cells[0].text, each.split) << each.state;
        EXPECT_EQ(cells[2].text, each.splitLong) << each.state;
        EXPECT_EQ(splitLong.field()->isEnabled(), each.state == 1) << each.state;
    }
}

TEST_F(ClassificationEntryTest, ANationalCodeLimitsTheCodes)
{
    enrolment->state.set(avetmiss::AvetmissState(1));
    root.allowsEmpty = 0;
    ClassificationEntry national(root, enrolment->national);
    ClassificationEntry limited(root, enrolment->limited);
    written(national);
    written(limited);
    EXPECT_TRUE(limited.usesOptions());
    ASSERT_TRUE(national.options().selectByCode(com::String("20")));
    EXPECT_EQ((Items{"Fee B", "Fee B two"}), itemsOf(limited.options()));
    EXPECT_TRUE(limited.field()->isEnabled());
    // One match is selected and the menu disabled.
    ASSERT_TRUE(national.options().selectByCode(com::String("11")));
    EXPECT_EQ("A01", text(limited.text()));
    EXPECT_FALSE(limited.field()->isEnabled());
    // No national code empties the list.
    national.options().selectNothing();
    EXPECT_EQ(Items{}, itemsOf(limited.options()));
    EXPECT_FALSE(limited.field()->isEnabled());
}

}  // namespace
