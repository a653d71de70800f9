// Classifications over catalogues laid out for the test: a flat list, a list split by state with
// an archived code, a foldered list with special codes and further descriptions, and a state list
// limited by a national one; their look-ups, pick lists and suggestions.
#include "schema/ModelOfClassification.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClassificationCatalogue.h"
#include "SchemaTestSupport.h"
#include "StreamTestSupport.h"
#include "reference/catSchema.h"
#include "reference/catWriter.h"

namespace model_of_classification_test {

using namespace framework;
using schematest::CatalogueClassification;
using schematest::CatalogueEntry;
using schematest::CurrentFramework;
using schematest::failure;
using schematest::text;

// A code that applies in state n carries the bit 1 << n, so Queensland, state 3, is 1 << 3 = 8.
// Bit 0 is not set, and state 99 has no bit, which is why even "Everywhere" is not found for
// states 0 and 99.
constexpr int allStates = 0x3FE;  // bits 1 to 9

// The five lists that SetUp opens. Their titles, their order and their archived codes are chosen
// for the expectations below, so a change to an entry usually changes the expected text of several
// tests.
std::vector<CatalogueClassification> lists()
{
    CatalogueClassification flat("Flat", "Flat List", 2);
    flat.codes = {{"01", "Apple"}, {"02", "banana"}, {"03", "Cherry pie"}};

    CatalogueClassification split("Split", "Split List", 2);
    split.hasState = split.hasArchive = true;
    // After code and title come the state bits and whether the code is current. The false on "04"
    // makes it an archived code: it keeps its title in look-ups but is not offered as a new
    // choice.
    split.codes = {{"01", "New South Wales only", 1 << 1},
                   {"02", "Queensland only", 1 << 3},
                   {"03", "Everywhere", allStates},
                   {"04", "Old code", allStates, false}};

    CatalogueClassification foldered("Foldered", "Foldered List", 4);
    foldered.hasSpecific = true;
    // Each level holds the leading characters of the codes beneath it, one for Group and two for
    // Kind: 1101 lies in 1 Animals and in 11 Mammals.
    foldered.folders = {{"Group", 1, false, {{"1", "Animals"}, {"2", "Plants"}}},
                        {"Kind", 2, true, {{"11", "Mammals"}, {"12", "Birds"}, {"21", "Trees"}}}};
    foldered.codes = {{"1101", "Dog", 0, true, "", "canine"},
                      {"1102", "Cat", 0, true, "", "feline"},
                      {"1201", "Eagle"},
                      {"2101", "Oak"}};
    // Special codes stand outside the folders: no Group begins with 0 or 9. They must still be
    // found by code and by title.
    foldered.specials = {{"0000", "Not stated", 0, true, "", "none"}, {"9999", "Unknown"}};
    // Further descriptions give a code a second title. "EAGLE" on 2101 is there on purpose: it
    // matches the title of 1201 when case is ignored, so that one text stands for two codes.
    foldered.descriptions = {{"1101", "Puppy"}, {"2101", "EAGLE"}};

    CatalogueClassification national("FundingNational", "Funding (National)", 2);
    national.codes = {{"11", "Government funded"}, {"20", "Fee for service"}};
    CatalogueClassification state("FundingState", "Funding (State)", 3);
    state.hasState = state.hasArchive = state.hasNational = true;
    state.nationalLimit = "FundingNational";
    // The fifth value is the national code that a state code reports under, as findNational
    // returns it.
    state.codes = {{"A01", "Queensland funded", 1 << 3, true, "11"},
                   {"A02", "Queensland funded before", 1 << 3, false, "11"},
                   {"B01", "New South Wales fee", 1 << 1, true, "20"}};
    // A02 is put before A01 although it is archived. A default for national code 11 must step over
    // it, and the pick list shows that its order comes from here and not from the codes above.
    state.limits = {{"11", {"A02", "A01"}}, {"20", {"B01"}}};
    return {flat, split, foldered, national, state};
}

// A catalogue on disk, open while the test runs, with the classifications of a framework text read
// against it.
class Classifications : public ::testing::Test {
protected:
    // Writes the catalogue, makes it the current one and binds the classifications to it, in that
    // order. A test may call this again to change catalogues; classifications that it goes on
    // using must then be built again, and the others removed and new ones read.
    void open(std::vector<CatalogueClassification> const& catalogue)
    {
        streamtest::writeFile(folder.file("catalogue.cff").native(), schematest::classificationCatalogue(catalogue));
        schema = cat::Schema::create(folder.file("catalogue.cff"));
        ModelOfClassification::setCatalogue(schema);
        ModelOfClassification::bindCatalogue();
    }
    void read(const char* text) { schematest::readClassifications(framework.get(), text); }
    // The catalogue has to be open before the text is read, since reading checks each name and
    // code length against it. Just Split is given a title, so the others show the title from the
    // catalogue.
    void SetUp() override
    {
        open(lists());
        read("<application><classification name=\"Flat\" length=\"2\"/>"
             "<classification name=\"Split\" length=\"2\"><title>Split by state</title></classification>"
             "<classification name=\"Foldered\" length=\"4\"/><classification name=\"FundingNational\" length=\"2\"/>"
             "<classification name=\"FundingState\" length=\"3\"/></application>");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on
        // half-read classifications.
        ASSERT_EQ(std::vector<std::string>{}, framework.messages());
    }
    // The catalogue is set for the class as a whole, not for one object. It is cleared here,
    // before the members of the fixture are destroyed, so that it does not carry over into the
    // next test.
    void TearDown() override { ModelOfClassification::setCatalogue(nullptr); }

    // Finds a classification of the fixture by name. As it returns a value it can use just the
    // non-fatal check, and a failed look-up is reported with the name.
    ModelOfClassification* get(const char* name)
    {
        ModelOfClassification* found = nullptr;
        EXPECT_TRUE(framework->findClassificationByName(found, schematest::atom(name))) << name;
        return found;
    }
    // Turns a look-up into one text to compare. The return value alone decides between title and
    // "-"; a look-up that claimed success without writing its answer would show up as "unchanged".
    static std::string title(ModelOfClassification* classification, const char* code, int state)
    {
        com::String found("unchanged");
        return classification->findTitle(com::String(code), found, com::State(state)) ? text(found) : "-";
    }
    // Look-ups by code, each with the title it finds or "-".
    struct TitleCase {
        ModelOfClassification* classification;
        const char* code;
        int state;
        const char* title;
    };
    static void expectTitles(std::vector<TitleCase> const& cases)
    {
        for (TitleCase const& each : cases)
            EXPECT_EQ(each.title, title(each.classification, each.code, each.state)) << each.code << " " << each.state;
    }
    // One entry for each row as "value:code=text", so the blank row reads "0:=---" and a code
    // reads "1:02=Queensland only".
    static std::string options(OptionList const& list)
    {
        std::string out;
        for (int i = 0; i < list.count(); ++i)
            out += (out.empty() ? "" : " ") + std::to_string(list.at(i).value) + ":" + text(list.at(i).code) + "=" +
                text(list.at(i).text);
        return out;
    }
    // Each suggestion as "first|second" with the marked stretches in brackets.
    static std::string suggestions(SuggestionList const& list)
    {
        // Puts brackets round the stretch given by start and length: "Cat" with start 0 and length
        // 2 becomes "[Ca]t". A length of 0 means nothing is marked, and the text is returned as it
        // is.
        auto marked = [](HighlightedText const& t) {
            std::string s = text(t.text);
            if (t.length > 0)
                s = s.substr(0, size_t(t.start)) + "[" + s.substr(size_t(t.start), size_t(t.length)) + "]" +
                    s.substr(size_t(t.start + t.length));
            return s;
        };
        std::string out;
        for (int i = 0; i < list.count(); ++i)
            out += (out.empty() ? "" : "; ") + marked(list.at(i).first) + "|" + marked(list.at(i).second);
        return out;
    }

    // Members are destroyed in reverse order, so this order counts: the framework goes first, then
    // the schema, then the folder with the catalogue file, and the autorelease scope last.
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    com::Retained<cat::Schema> schema;
    CurrentFramework framework;
};

TEST_F(Classifications, PropertiesComeFromTheCatalogue)
{
    ModelOfClassification* split = get("Split");
    // A title in the framework text goes before the one in the catalogue; Flat has none in its
    // text and takes "Flat List".
    EXPECT_EQ("Split by state", text(split->title()));
    EXPECT_EQ("Flat List", text(get("Flat")->title()));
    EXPECT_TRUE(split->hasState());
    EXPECT_TRUE(split->hasArchive());
    ModelOfClassification* foldered = get("Foldered");
    EXPECT_TRUE(foldered->hasSpecial());
    EXPECT_TRUE(foldered->hasDescription());
    EXPECT_TRUE(foldered->canSelectFolder());
    // Folders are counted from 0: Group is 0 and Kind is 1, and asking for 2 fails below.
    EXPECT_EQ(2, foldered->numberOfFolders());
    EXPECT_EQ("Kind", std::string(com::Atom::text(foldered->folder(1).name())));
    // The catalogue names the limiting list, and the classification resolves that name to the very
    // object the framework holds.
    EXPECT_EQ(get("FundingNational"), get("FundingState")->nationalLimit());
    EXPECT_EQ("Classification of Split", text(split->type().title()));
    EXPECT_TRUE(split->type().typeIs(frameworkType::classification));
    EXPECT_NE(std::string::npos,
              failure([&] { foldered->folder(2); }).find("indexOfFolder>=0 && indexOfFolder<_numberOfFolders"));
    // Asking a list without national codes for one is a mistake of the caller and fails with the
    // condition, instead of answering "not found". The same goes for a default code where no
    // national limit exists.
    EXPECT_NE(std::string::npos, failure([&] {
                                     com::String out;
                                     split->findNational(com::String("01"), out, com::State(1));
                                 }).find("_hasNational"));
    EXPECT_NE(std::string::npos, failure([&] {
                                     com::String out;
                                     split->defaultCodeForNational(out, com::String(), com::State(1));
                                 }).find("_nationalLimit"));
}

TEST_F(Classifications, LookUpsByStateFolderAndArchive)
{
    ModelOfClassification* split = get("Split");
    ModelOfClassification* foldered = get("Foldered");
    const std::vector<TitleCase> cases = {
        {split, "02", 3, "Queensland only"},
        {split, "02", 2, "-"},
        {split, "02", 0, "-"},
        {split, "03", 99, "-"},  // overseas: no bit, so no split code applies
        {split, "04", 1, "Old code"},  // archived codes keep their titles
        {foldered, "1102", 0, "Cat"},
        {foldered, "9999", 0, "Unknown"},
        {foldered, "3101", 0, "-"},  // no folder holds it
        {get("Flat"), "02", 5, "banana"},
    };
    expectTitles(cases);

    com::String answer;
    EXPECT_TRUE(foldered->findSpecific(com::String("1101"), answer, com::State(0)));
    EXPECT_EQ("canine", text(answer));
    // Special codes carry a specific text too, and it is found although no folder holds the code.
    EXPECT_TRUE(foldered->findSpecific(com::String("0000"), answer, com::State(0)));
    EXPECT_EQ("none", text(answer));
    EXPECT_TRUE(get("FundingState")->findNational(com::String("B01"), answer, com::State(1)));
    EXPECT_EQ("20", text(answer));

    // By title: ignoring case; in a base table two entries of one description are ambiguous.
    struct ByTitle {
        ModelOfClassification* classification;
        const char* title;
        int state;
        const char* code;
    };
    // "eagle" fits the title of 1201 and the further description of 2101, and with two candidates
    // the look-up gives none. "Mammals" shows that folders can be found by title: its code has two
    // characters where the list uses four. In Split the state still counts, so "Queensland only"
    // is not found from state 1.
    const std::vector<ByTitle> byTitle = {
        {split, "queensland ONLY", 3, "02"}, {split, "Queensland only", 1, "-"},   {split, "Everywhere", 0, "-"},
        {foldered, "puppy", 0, "1101"},      {foldered, "eagle", 0, "-"},          {foldered, "Not stated", 0, "0000"},
        {foldered, "Mammals", 0, "11"},      {get("Flat"), "CHERRY PIE", 0, "03"},
    };
    for (ByTitle const& each : byTitle) {
        // The starting text guards against a look-up that reports success and leaves the code as
        // it was.
        com::String code("unchanged");
        const bool found = each.classification->findCodeByTitle(com::String(each.title), code, com::State(each.state));
        EXPECT_EQ(each.code, found ? text(code) : "-") << each.title;
    }

    EXPECT_FALSE(split->isEmpty(com::State(3)));
    // State 0 does not make the list empty, although the look-ups above find no title in Split for
    // it. State 99 does, because none of the codes apply there.
    EXPECT_FALSE(split->isEmpty(com::State(0)));
    EXPECT_FALSE(split->isEmpty(com::State(7))) << "the everywhere code";
    EXPECT_TRUE(split->isEmpty(com::State(99)));
    // The codes of FundingState carry the bits of states 1 and 3, so state 5 has nothing to offer
    // while state 3 does.
    EXPECT_TRUE(get("FundingState")->isEmpty(com::State(5)));
    EXPECT_FALSE(get("FundingState")->isEmpty(com::State(3)));
}

// The index of codes is made at the first look-up, whichever folder that look-up stands on; the
// codes of every other folder are found too, in either order.
TEST_F(Classifications, CodeLookUpsFindTheCodesOfEveryFolderInEitherOrder)
{
    ModelOfClassification* foldered = get("Foldered");
    // The two orders start in different folders, 11 and 21. Each ends with a code whose folder
    // exists but which is not in it, 2102 and 1202, so that finding the folder is not taken for
    // finding the code.
    const std::vector<std::vector<std::pair<const char*, const char*>>> orders = {
        {{"1101", "Dog"}, {"1201", "Eagle"}, {"2101", "Oak"}, {"1102", "Cat"}, {"2102", "-"}},
        {{"2101", "Oak"}, {"1201", "Eagle"}, {"1102", "Cat"}, {"1101", "Dog"}, {"1202", "-"}},
    };
    for (const auto& order : orders) {
        // Building again before each order makes its first look-up the one that creates the index;
        // otherwise the second order would use the index left by the first.
        ASSERT_EQ(&com::Success::succeeded, foldered->build(framework.get(), false));
        for (const auto& [code, expected] : order)
            EXPECT_EQ(expected, title(foldered, code, 0)) << "after " << order.front().first << ": " << code;
    }
}

TEST_F(Classifications, CodeLookUpsTakeTheFirstEntryThatAppliesAndFollowARebuild)
{
    ModelOfClassification* flat = get("Flat");
    ModelOfClassification* split = get("Split");
    // These look-ups come before the change of catalogue on purpose: they make the indexes of the
    // old lists, which the rebuild then has to replace.
    ASSERT_EQ("banana", title(flat, "02", 0));
    ASSERT_EQ("Queensland only", title(split, "02", 3));

    // Another catalogue, its lists out of code order, one code held for two states and twice for one.
    CatalogueClassification newFlat("Flat", "Flat List", 2);
    newFlat.codes = {{"02", "Pear"}, {"01", "Apple"}};
    CatalogueClassification newSplit("Split", "Split List", 2);
    newSplit.hasState = true;
    // Code 05 is there three times. State 2 must get "Victoria", state 3 the first of its two
    // entries, "Queensland", and state 4 none. The list starts with 09 and ends with 01, so a
    // search that relied on sorted codes would miss some.
    newSplit.codes = {{"09", "Last", allStates},
                      {"05", "Victoria", 1 << 2},
                      {"05", "Queensland", 1 << 3},
                      {"05", "Queensland again", 1 << 3},
                      {"01", "First", allStates}};
    // Opening binds the new catalogue, but both classifications were read against the old one, so
    // each is built again before it is asked.
    open({newFlat, newSplit});
    ASSERT_EQ(&com::Success::succeeded, flat->build(framework.get(), false));
    ASSERT_EQ(&com::Success::succeeded, split->build(framework.get(), false));
    // "03" was in the old Flat and must be gone. "0" is the start of several codes and "" of any
    // text, yet neither is found: a code has to match in full.
    const std::vector<TitleCase> cases = {
        {flat, "02", 0, "Pear"},        {flat, "03", 0, "-"},  {split, "05", 2, "Victoria"},
        {split, "05", 3, "Queensland"}, {split, "05", 4, "-"}, {split, "09", 5, "Last"},
        {split, "01", 1, "First"},      {split, "0", 1, "-"},  {split, "", 1, "-"},
    };
    expectTitles(cases);
}

TEST_F(Classifications, ArchivedCodesAreNotOfferedAsDefaultsOrIterated)
{
    ModelOfClassification* state = get("FundingState");
    com::String code;
    // Under national code 11 the limits give A02 and then A01. A02 is archived, so the default is
    // A01.
    EXPECT_TRUE(state->defaultCodeForNational(code, com::String("11"), com::State(3)));
    EXPECT_EQ("A01", text(code)) << "A02 comes first but is archived";
    // B01 carries the bit of state 1, yet it is the default when state 3 asks: the codes under a
    // national code are not narrowed by state here.
    EXPECT_TRUE(state->defaultCodeForNational(code, com::String("20"), com::State(3)));
    EXPECT_EQ("B01", text(code));
    EXPECT_FALSE(state->defaultCodeForNational(code, com::String("99"), com::State(3)));
    // An empty national code is no wildcard. As the national list has codes, one must be given
    // before there is a default.
    EXPECT_FALSE(state->defaultCodeForNational(code, com::String(), com::State(3))) << "the national list has codes";

    auto iterated = [](ModelOfClassification* classification, int stateNumber) {
        std::string out;
        ModelOfClassification::CodeIterate walk(classification, com::State(stateNumber));
        com::String each, title;
        while (walk.next(each, title))
            out += (out.empty() ? "" : " ") + text(each);
        return out;
    };
    // Archived 04 applies in every state and is still left out, whereas the look-up by code above
    // found its title.
    EXPECT_EQ("02 03", iterated(get("Split"), 3));
    EXPECT_EQ("01 03", iterated(get("Split"), 1));
    EXPECT_EQ("", iterated(get("Split"), 99));
    // The code cycle hangs on the folder that the last look-up left standing.
    ModelOfClassification* foldered = get("Foldered");
    // The look-up matters for its side effect: it leaves Kind standing on 11 Mammals, and the walk
    // then gives just the codes of that folder, 1101 and 1102. It is an ASSERT because the walk
    // depends on where it stands.
    ASSERT_TRUE(foldered->folder(1).contains(com::String("1101")));
    EXPECT_EQ("1101 1102", iterated(foldered, 0));
    std::string specials;
    ModelOfClassification::SpecialIterate walk(foldered);
    com::String c, t;
    while (walk.next(c, t))
        specials += text(c) + "=" + text(t) + " ";
    EXPECT_EQ("0000=Not stated 9999=Unknown ", specials);

    ModelOfClassification::Folder const& kind = foldered->folder(1);
    // A folder takes a full code and compares its own part of it: 2101 falls under 21 Trees, while
    // there is no 22 for 2201.
    EXPECT_TRUE(kind.contains(com::String("2101")));
    EXPECT_FALSE(kind.contains(com::String("2201")));
    // singleCode answers for the entry the folder stands on. Animals holds 11 and 12, so there is
    // no single code beneath it.
    ASSERT_TRUE(foldered->folder(0).contains(com::String("1")));
    EXPECT_FALSE(foldered->folder(0).singleCode(c, t, com::State(0))) << "Animals hold two kinds";
    // Asked again because look-ups have moved the folders since. On 21 Trees the one code is 2101,
    // so both code and title are given.
    ASSERT_TRUE(kind.contains(com::String("2101")));
    EXPECT_TRUE(kind.singleCode(c, t, com::State(0)));
    EXPECT_EQ("2101 Oak", text(c) + " " + text(t));
    std::string levels;
    ModelOfClassification::Folder::Iterate folders(foldered->folder(0));
    while (folders.next(c, t))
        levels += text(c) + "=" + text(t) + " ";
    EXPECT_EQ("1=Animals 2=Plants ", levels);
}

TEST_F(Classifications, FaultsOfTheDefinitionAndTheCatalogue)
{
    // SetUp has read a Flat and a Split already. Both messages and classifications are cleared so
    // that the first Flat below is new and the second is the duplicate.
    framework.clearErrors();
    framework->Framework::Classifications::removeAll();
    read(R"(<application>
<classification name="Flat" length="2"/>
<classification name="Flat" length="2"/>
<classification length="2"/>
<classification name="Wide" length="21"/>
<classification name="Nameless"/>
<classification name="Missing" length="2"/>
<classification name="Split" length="3" colour="red">x<title>T</title><other/></classification>
</application>)");
    // Places are line and column in the text read above, whose lines must therefore start at its
    // left edge. In 5:29 column 29 is where the length attribute of Wide begins. For Split the
    // faults come in reading order, the attribute at 41, the loose text at 54 and the unknown
    // element at 71. The code length is compared last, so its message, placed at the start of the
    // element, follows them.
    EXPECT_EQ((std::vector<std::string>{
                  "3:1: Duplicate classification",
                  "4:1: Name is missing",
                  "5:29: Length must be between 1 and 20",
                  "6:1: Code length is missing",
                  "7:1: Classification not found in catalogue!",
                  "8:41: Unexpected attribute",
                  "8:54: Unexpected item",
                  "8:71: Unexpected element",
                  "8:1: Code Length (3) does not match Classification size (2) found in catalogue!",
              }),
              framework.placed());

    // Made by hand, without a source, to reach build directly. The fault that reading turned into
    // a message is thrown as an exception here.
    com::Retained<ModelOfClassification> built;
    built.adopt(new ModelOfClassification(nullptr));
    built->setName(schematest::atom("Missing"));
    built->setCodeLength(2);
    EXPECT_NE(std::string::npos,
              failure([&] { built->build(framework.get(), false); }).find("Classification not found in catalogue!"));
    // The check above sees just the text; this one fixes the type of the exception. ADD_FAILURE is
    // reached if nothing is thrown, and another type would escape and fail the test.
    try {
        built->build(framework.get(), false);
        ADD_FAILURE();
    } catch (e::ClassificationNotInCatalogue const&) {
    }

    CatalogueClassification deep("Deep", "Deep", 6);
    // Six levels with parts of 1 to 6 characters. The levels themselves fit the code length of 6,
    // so it is their number that makes the build fail.
    for (int level = 1; level <= 6; ++level)
        deep.folders.push_back({"Level" + std::to_string(level), level, false, {}});
    open({deep});
    com::Retained<ModelOfClassification> six;
    six.adopt(new ModelOfClassification(nullptr));
    six->setName(schematest::atom("Deep"));
    six->setCodeLength(6);
    EXPECT_NE(std::string::npos, failure([&] { six->build(framework.get(), false); }).find("To many folders!"));

    // Binding with no catalogue set must fail with a message that names what is lacking.
    ModelOfClassification::setCatalogue(nullptr);
    std::string unbound = failure([] { ModelOfClassification::bindCatalogue(); });
    EXPECT_NE(std::string::npos, unbound.find("CATALOGUE")) << unbound;

    // A catalogue with a System table and nothing else opens as a schema, but binding finds no
    // tables of classifications. The message has to hold both the step that failed and its cause.
    cat::Writer bare;
    bare.setSystem(bare.record(bare.table("System")));
    streamtest::writeFile(folder.file("bare.cff").native(), bare.bytes());
    com::Retained<cat::Schema> empty = cat::Schema::create(folder.file("bare.cff"));
    ModelOfClassification::setCatalogue(empty);
    const std::string missing = failure([] { ModelOfClassification::bindCatalogue(); });
    EXPECT_NE(std::string::npos, missing.find("Cannot initialize classifications")) << missing;
    EXPECT_NE(std::string::npos, missing.find("Table not found in catalogue schema")) << missing;
}

TEST_F(Classifications, PickListsOfferCurrentCodesForTheState)
{
    OptionList list;
    ModelOfClassification* split = get("Split");
    // The first flag asks for the blank row, the text is the current code, and the last flag says
    // whether special codes are offered, as the two calls on Foldered show.
    split->fillOptions(list, true, com::String(), com::State(3), true);
    EXPECT_EQ("0:=--- 1:02=Queensland only 1:03=Everywhere", options(list));
    // 04 is archived, yet it is offered because it is the current code; without that, a record
    // that holds it could not show its own value.
    split->fillOptions(list, false, com::String("04"), com::State(3), true);
    EXPECT_EQ("1:02=Queensland only 1:03=Everywhere 1:04=Old code", options(list)) << "the current code is offered";
    // When no code applies the blank row is left out too, even though it was asked for.
    split->fillOptions(list, true, com::String(), com::State(0), true);
    EXPECT_EQ("", options(list));
    get("Foldered")->fillOptions(list, false, com::String(), com::State(0), true);
    EXPECT_NE(std::string::npos, options(list).find("1:9999=Unknown"));
    get("Foldered")->fillOptions(list, false, com::String(), com::State(0), false);
    EXPECT_EQ(std::string::npos, options(list).find("Unknown"));

    ModelOfClassification* state = get("FundingState");
    state->fillNationalOptions(list, true, com::String(), com::String("11"), com::State(3));
    EXPECT_EQ("0:=--- 1:A01=Queensland funded", options(list));
    // As the current code A02 is offered although archived, and it stands before A01 because the
    // rows follow the order of the limits.
    state->fillNationalOptions(list, true, com::String("A02"), com::String("11"), com::State(3));
    EXPECT_EQ("0:=--- 1:A02=Queensland funded before 1:A01=Queensland funded", options(list));
    state->fillNationalOptions(list, true, com::String(), com::String(), com::State(3));
    EXPECT_EQ("", options(list)) << "the national list has codes for the state";
    // A national code that has no limits gives an empty list, again without the blank row.
    state->fillNationalOptions(list, true, com::String(), com::String("77"), com::State(3));
    EXPECT_EQ("", options(list));
    EXPECT_NE(std::string::npos, failure([&] {
                                     split->fillNationalOptions(list, true, com::String(), com::String(),
                                                                com::State(3));
                                 }).find("_nationalLimit"));

    // Typed text: the current code wins among entries of one description.
    com::String code("2101");
    // The code is read as well as written: it comes in as the current code and stays if its entry
    // fits the text, here through the further description "EAGLE" of 2101.
    EXPECT_TRUE(get("Foldered")->findCodeForText(com::String("Eagle"), code, com::State(0)));
    EXPECT_EQ("2101", text(code));
    code.setText("1101");
    // 1101 does not fit the text, so the current code cannot decide between 1201 and 2101. Unlike
    // findCodeByTitle, which gives up when two fit, this look-up answers with one of them.
    EXPECT_TRUE(get("Foldered")->findCodeForText(com::String("eagle"), code, com::State(0)));
    EXPECT_EQ("2101", text(code)) << "the last walked wins";
    code.setText("01");
    // When nothing fits, the code of the caller is left as it was.
    EXPECT_FALSE(split->findCodeForText(com::String("Everywhere"), code, com::State(0)));
    EXPECT_EQ("01", text(code));
    EXPECT_TRUE(split->findCodeForText(com::String("EVERYWHERE"), code, com::State(2)));
    EXPECT_EQ("03", text(code));
}

TEST_F(Classifications, ShortListsCountPerStateAndStopAtSixteen)
{
    // Makes a list of the given size with codes 000, 001 and so on. The remainder by 1000 keeps a
    // code at three digits, the length given to the list. With states, even entries get 1 << 1 and
    // odd ones 1 << 2, so 32 entries make 16 for each of the two states.
    auto many = [](const char* name, int count, bool hasState) {
        CatalogueClassification list(name, name, 3);
        list.hasState = hasState;
        for (int i = 0; i < count; ++i) {
            char code[16];
            std::snprintf(code, sizeof code, "%03d", i % 1000);
            // Split lists: half the codes for New South Wales, half for Victoria.
            list.codes.push_back({code, std::string("Entry ") + code, hasState ? 1 << (1 + i % 2) : 0});
        }
        return list;
    };
    // Special codes count towards the limit: 15 and one special make 16 and are still short, 16
    // and one special make 17 and are not.
    CatalogueClassification fifteenAndSpecial = many("Fifteen", 15, false);
    fifteenAndSpecial.specials = {{"999", "Special"}};
    CatalogueClassification sixteenAndSpecial = many("Sixteen", 16, false);
    sixteenAndSpecial.specials = {{"999", "Special"}};
    // The split lists show that the count goes by state and not by the whole list: Split32 has
    // more entries than Flat17 and is short, while Split34 has 17 in each state.
    open({fifteenAndSpecial, sixteenAndSpecial, many("Flat17", 17, false), many("Split32", 32, true),
          many("Split34", 34, true)});
    // The classifications from SetUp are not in the catalogue just opened, so they are removed
    // before the new ones are read.
    framework->Framework::Classifications::removeAll();
    read("<application><classification name=\"Fifteen\" length=\"3\"/><classification name=\"Sixteen\" length=\"3\"/>"
         "<classification name=\"Flat17\" length=\"3\"/><classification name=\"Split32\" length=\"3\"/>"
         "<classification name=\"Split34\" length=\"3\"/></application>");
    EXPECT_TRUE(get("Fifteen")->isShort());
    EXPECT_FALSE(get("Sixteen")->isShort());
    EXPECT_FALSE(get("Flat17")->isShort());
    EXPECT_TRUE(get("Split32")->isShort()) << "16 a state";
    EXPECT_FALSE(get("Split34")->isShort()) << "17 for one state";
}

TEST_F(Classifications, SuggestionsGiveWordsThenCodePrefixes)
{
    SuggestionList list;
    ModelOfClassification* foldered = get("Foldered");
    // Typed text is matched with the start of a word in the title, ignoring case, and the mark
    // keeps the letters of the title. The specific text "canine" of 1101 also starts with these
    // letters but is not searched.
    foldered->suggest(com::String("ca"), list, com::String(), com::State(0));
    EXPECT_EQ("[Ca]t|1102", suggestions(list));
    SuggestionList digits;
    // Digits match the start of a code, and the mark moves to the second text. The folder 11 comes
    // before the codes it holds.
    foldered->suggest(com::String("11"), digits, com::String(), com::State(0));
    EXPECT_EQ("Mammals|[11]; Dog|[11]01; Cat|[11]02", suggestions(digits));
    SuggestionList state;
    ModelOfClassification* split = get("Split");
    // The word need not be the first in the title. "New South Wales only" has it too, but does not
    // apply in state 3.
    split->suggest(com::String("only"), state, com::String(), com::State(3));
    EXPECT_EQ("Queensland [only]|02", suggestions(state));
    SuggestionList archived;
    // 04 is archived and comes up because it is given as the current code. 02 fits the typed "0"
    // as well, but state 1 leaves it out.
    split->suggest(com::String("0"), archived, com::String("04"), com::State(1));
    EXPECT_EQ("New South Wales only|[0]1; Everywhere|[0]3; Old code|[0]4", suggestions(archived));
    SuggestionList none;
    split->suggest(com::String("0"), none, com::String(), com::State(99));
    // Empty text would be the start of every word and code; it gives no suggestions instead of the
    // whole list.
    split->suggest(com::String(), none, com::String(), com::State(1));
    EXPECT_EQ(0, none.count());
}

TEST(SuggestionList, KeepsTenAndPassesOverEmptyAndRepeatedTexts)
{
    SuggestionList list;
    // The remainder by 11 gives the texts "entry 0" to "entry 10", and the twelfth is "entry 0"
    // again. Of eleven different texts ten are kept, so both the limit and the repeat are met in
    // one run.
    for (int i = 0; i < 12; ++i) {
        Suggestion suggestion;
        suggestion.first.set(com::String::formatted("entry %d", i % 11));
        list.add(suggestion);
    }
    Suggestion empty;
    EXPECT_FALSE(list.add(empty));
    EXPECT_EQ(10, list.count());
    // A second list with room to spare, so the refusal of the repeated text cannot come from the
    // limit of ten.
    SuggestionList repeated;
    Suggestion one;
    one.first.set(com::String("one"));
    EXPECT_TRUE(repeated.add(one));
    EXPECT_FALSE(repeated.add(one));
}

}  // namespace model_of_classification_test
