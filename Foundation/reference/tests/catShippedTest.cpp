// The catalogue that ships beside the program: it opens, holds the 48 classifications with their
// declared code lengths, finds every code of its sources with its title the way the classification
// model looks codes up, offers suggestions, carries the training register's tables empty, and is
// made again byte for byte from the same data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "CatalogueWalk.h"
#include "StreamTestSupport.h"
#include "formats/CSV.h"
#include "io/comFileStream.h"
#include "platform/ProcessStart.h"
#include "reference/catCycle.h"
#include "reference/catField.h"
#include "reference/catSchema.h"
#include "reference/catTable.h"
#include "values/AvetmissState.h"

namespace cat_shipped_test {

// The folder of source data. The tests read its lists directly and also pass it to the catalogue
// maker.
const std::string Data = std::string(VANTO_SOURCE_DIR) + "/Foundation/reference/data";

// A classification's row of the "Classification" table and its folder levels' names.
struct Row {
    // Declared length of a code in characters.
    int32_t size = 0;
    // Set when some codes are kept apart in a table named after the classification with "Special"
    // added; the ordinary ones are then in the table with "Code" added.
    bool hasSpecial = false;
    // Set when each entry carries a number with one bit for each state it applies to.
    bool hasState = false;
    // Name endings of the folder tables, outermost level first: MajorGroup for Anzsco means the
    // table AnzscoMajorGroup.
    std::vector<std::string> folders;
};

// One schema serves the whole suite, since the tests only read it. Its table positions are shared
// too and outlast each test, so a helper must position a table itself before it reads from it.
class ShippedCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        schema = cat::Schema::create(VANTO_CATALOGUE);
        // Keeps the schema past the scopes that individual tests open; TearDownTestSuite gives up
        // this hold.
        schema->retain();
    }
    static void TearDownTestSuite()
    {
        schema->release();
        schema = nullptr;
    }

    // Finds the classification by walking the whole list and, on success, leaves Classification
    // standing on its row.
    static Row row(const std::string& name)
    {
        cat::Table* classification = schema->table("Classification");
        cat::Cycle::Iterate rows(classification->cycle("byName"));
        while (rows.next()) {
            if (com::Atom::text(classification->atomField("name")->value()) != name)
                continue;
            Row found;
            found.size = classification->numberField("size")->value();
            found.hasSpecial = classification->booleanField("hasSpecial")->value();
            found.hasState = classification->booleanField("hasState")->value();
            cat::Table* folder = schema->table("ClassificationFolder");
            // This cycle gives the levels of the row Classification stands on, so it has to be
            // walked before that table moves. For a flat classification it is empty, and so is the
            // list.
            cat::Cycle::Iterate levels(folder->cycle("bySize"));
            while (levels.next())
                found.folders.push_back(com::Atom::text(folder->atomField("name")->value()));
            return found;
        }
        // ADD_FAILURE records the failure without leaving the function, so an empty row is
        // returned and the caller goes on as if the classification were flat.
        ADD_FAILURE() << "no classification " << name;
        return Row();
    }

    // The first record of a table's "byCode" cycle (as its owner stands) that `accept` takes.
    template <class Accept>
    static bool walkByCode(const std::string& table, Accept accept)
    {
        // On success the table stays on the accepted record, which the callers use in two ways: to
        // read its title, and to make it the owner of the next folder level. When nothing is
        // accepted the walk runs to its end and the table has no record.
        cat::Table* entries = schema->table(table.c_str());
        cat::Cycle::Iterate walk(entries->cycle("byCode"));
        while (walk.next())
            if (accept(std::string(entries->codeField("code")->value())))
                return true;
        return false;
    }

    // A code's title as the classification model finds it: special codes first, then a folder of
    // every level whose code begins the code, then the code table; with states, only an entry that
    // has the state's bit.
    static bool findTitle(const std::string& name, const std::string& code, std::string& title, int state = 0)
    {
        // Also puts Classification on the row, as the walks below may depend on that position.
        const Row classification = row(name);
        // Tests the record the table stands on. For state 3 the mask is 8, so an entry holding 8
        // or 12 applies and one holding 4 does not. Without states each entry applies.
        auto applies = [&](cat::Table* table) {
            return !classification.hasState || (table->numberField("state")->value() & (1 << state)) != 0;
        };
        // Reads from the record that walkByCode stopped on, so it has to be called before that
        // table is moved again.
        auto answer = [&](const std::string& table) {
            title = schema->table(table.c_str())->stringField("description")->value();
            return true;
        };
        // Special codes have to come before the folders: a code that fits no folder ends the
        // lookup there, and a special code need not fit one.
        if (classification.hasSpecial && walkByCode(name + "Special", [&](const std::string& c) {
                return c == code && applies(schema->table((name + "Special").c_str()));
            }))
            return answer(name + "Special");
        // Each level found becomes the owner of the next, so the levels must be taken from the
        // outermost inwards. For 111111 in Anzsco the groups 1, 11, 111 and 1111 are accepted in
        // turn. A folder code longer than the code itself does not match.
        for (const std::string& folder : classification.folders)
            if (!walkByCode(name + folder, [&](const std::string& c) { return code.compare(0, c.size(), c) == 0; }))
                return false;
        // With special codes the bare name is not the table to search: Anzsco then keeps its
        // ordinary codes in AnzscoCode.
        const std::string codes = classification.hasSpecial ? name + "Code" : name;
        // The state is tested inside the walk, not after it, so an entry with the right code for
        // another state is passed over and a later one with the same code can still be found.
        if (walkByCode(codes, [&](const std::string& c) { return c == code && applies(schema->table(codes.c_str())); }))
            return answer(codes);
        return false;
    }

    // Checks every row of a source file: its code is found with its title.
    static int checkSource(const std::string& name, const std::string& file, int code, int title,
                           bool (*keep)(const std::string&) = nullptr)
    {
        // A scope for each file, so what reading one list leaves behind is released before the
        // next.
        com::AutoreleaseScope scope;
        csv::CSVReader reader;
        // The sources are UTF-8 while the catalogue holds one byte for a character, as the \xFC of
        // T\xFCrkiye below shows. Without this the titles with such letters would not compare
        // equal.
        reader.setUtf8(true);
        reader.open(com::FileStream::openForRead(file::Path::fromNative(Data + "/" + file)));
        reader.readRecord();  // the header
        int checked = 0;
        while (reader.readRecord()) {
            const std::string expectedCode = reader.field(code).cString();
            // Rows left out by the filter are not counted, so the caller's expected number is that
            // of the rows kept.
            if (keep && !keep(expectedCode))
                continue;
            // A list split by state is looked up for the first state it names.
            avetmiss::AvetmissState first;
            // Some sources have an ordinary title in this column, not states. That does no harm,
            // because findTitle ignores the state unless the classification has states.
            if (reader.fieldCount() > 2) {
                const std::string states = reader.field(2).cString();
                // Takes the text before the first space, "NSW" of "NSW VIC". Without a space, find
                // gives npos and substr returns the whole field.
                first.setFromCode(com::String(states.substr(0, states.find(' ')).c_str()));
            }
            std::string found;
            // Expectations rather than assertions, so that one bad row does not hide those after
            // it; the code in the message tells which row it was.
            EXPECT_TRUE(findTitle(name, expectedCode, found, first.value())) << name << " " << expectedCode;
            EXPECT_EQ(found, reader.field(title).cString()) << name << " " << expectedCode;
            ++checked;
        }
        // The count lets the caller notice a file that is empty or a filter that drops too much,
        // which would otherwise pass with nothing checked.
        return checked;
    }

    static cat::Schema* schema;
};

cat::Schema* ShippedCatalogue::schema = nullptr;

TEST_F(ShippedCatalogue, TheClassificationsWithTheirDeclaredSizes)
{
    // In name order, as the byName cycle gives them. The lists are compared whole, so an extra,
    // missing or misplaced classification fails just as a wrong length does. A new classification
    // has to be added at its place in this order.
    const std::pair<const char*, int> declared[] = {
        {"Anzsco", 6},
        {"Anzsic2", 2},
        {"Attendance", 1},
        {"Citizenship", 1},
        {"CommencingCourse", 1},
        {"ConcessionType", 1},
        {"Country", 4},
        {"DeliveryMode", 2},
        {"DeliveryMode7", 2},
        {"DeliveryModeCombination", 3},
        {"DeliveryModeNational", 2},
        {"DeliveryModePredominant", 1},
        {"Disability", 2},
        {"EligibilityExemption", 1},
        {"EmploymentStatus", 2},
        {"EnrolmentCategory", 1},
        {"FieldOfEducation4", 4},
        {"FieldOfEducation6", 6},
        {"FundingSource", 3},
        {"FundingSourceNational", 2},
        {"Gender", 1},
        {"HELPModeOfAttendance", 1},
        {"HighestSchoolLevelCompleted", 2},
        {"IndigenousStatus", 1},
        {"Language", 4},
        {"LevelOfEducation", 3},
        {"ModuleType", 1},
        {"Outcome", 2},
        {"OutcomeNational", 2},
        {"PriorEducation", 3},
        {"PriorEducationRecognition", 1},
        {"ProficiencyInSpokenEnglish", 1},
        {"RAPTDeliveryMode", 1},
        {"RAPTDeliveryStrategy", 2},
        {"Recognition", 2},
        {"SchoolType", 2},
        {"SpecificFunding", 2},
        {"StudyReason", 2},
        {"SurveyContactStatus", 1},
        {"TrainingOrganisationType", 2},
        {"TrainingPlanDeveloped", 1},
        {"TrainingType", 1},
        {"VetFeeHelp", 1},
        {"VicEnrolmentStatus", 2},
        {"VicIndustryOfEmployment", 1},
        {"VicOccupation", 1},
        {"WaOutcome", 3},
        {"YesNoNotSpecified", 1},
    };
    std::vector<std::pair<std::string, int>> rows;
    cat::Table* classification = schema->table("Classification");
    cat::Cycle::Iterate byName(classification->cycle("byName"));
    while (byName.next())
        rows.emplace_back(com::Atom::text(classification->atomField("name")->value()),
                          classification->numberField("size")->value());
    const std::vector<std::pair<std::string, int>> expected(std::begin(declared), std::end(declared));
    EXPECT_EQ(rows, expected);
    classification->reset();

    // The preloaded lists and the ones the register looks fixed codes up in are flat.
    for (const char* flat : {"Disability", "PriorEducation", "LevelOfEducation", "ModuleType", "Recognition"}) {
        // Flat means a single walk of one table is enough to find a code: no folders to go
        // through, no second table and no state to test.
        const Row r = row(flat);
        EXPECT_TRUE(r.folders.empty() && !r.hasSpecial && !r.hasState) << flat;
    }
    // The order is part of the check, because findTitle goes down the levels in it.
    EXPECT_EQ(row("Anzsco").folders,
              (std::vector<std::string>{"MajorGroup", "SubMajorGroup", "MinorGroup", "UnitGroup"}));
    EXPECT_TRUE(row("ConcessionType").hasState);
}

TEST_F(ShippedCatalogue, EveryCodeOfTheSourcesWithItsTitle)
{
    // The code and title are column numbers counted from 0, and rows is the number expected after
    // the filter.
    struct Source {
        const char* classification;
        const char* file;
        int code;
        int title;
        bool (*keep)(const std::string&);
        int rows;
    };
    // The Anzsic file is read twice, since it holds codes of several levels in one column: the
    // filter for two digits picks those of Anzsic2, and the one for a single capital letter picks
    // those of VicIndustryOfEmployment.
    const Source sources[] = {
        {"Country", "abs/sacc-countries.csv", 1, 2, nullptr, 255},
        {"Language", "abs/ascl-language.csv", 1, 2, nullptr, 435},
        {"FieldOfEducation4", "abs/asced-narrow-fields.csv", 1, 2, nullptr, 71},
        {"FieldOfEducation6", "abs/asced-detailed-fields.csv", 1, 2, nullptr, 356},
        {"Anzsco", "abs/anzsco-occupation-code.csv", 1, 2, nullptr, 1023},
        {"VicOccupation", "abs/anzsco-major-group.csv", 1, 2, nullptr, 8},
        {"Anzsic2", "abs/anzsic-anzsic.csv", 3, 2,
         [](const std::string& c) { return c.size() == 2 && c[0] >= '0' && c[0] <= '9'; }, 86},
        {"VicIndustryOfEmployment", "abs/anzsic-anzsic.csv", 3, 2,
         [](const std::string& c) { return c.size() == 1 && c[0] >= 'A' && c[0] <= 'Z'; }, 19},
        {"Country", "lists/CountrySpecial.csv", 0, 1, nullptr, 3},
        {"Language", "lists/LanguageSpecial.csv", 0, 1, nullptr, 3},
        {"Anzsco", "lists/AnzscoSpecial.csv", 0, 1, nullptr, 1},
    };
    for (const Source& s : sources)
        EXPECT_EQ(checkSource(s.classification, s.file, s.code, s.title, s.keep), s.rows) << s.file;

    // Every project list of the classifications file.
    com::AutoreleaseScope scope;
    csv::CSVReader reader;
    reader.setUtf8(true);
    reader.open(com::FileStream::openForRead(file::Path::fromNative(Data + "/classifications.csv")));
    reader.readRecord();
    int lists = 0;
    while (reader.readRecord()) {
        // Column 5 tells where a classification's codes come from. Only rows marked "list" have a
        // file of their own, named after column 0.
        if (std::string(reader.field(5).cString()) != "list")
            continue;
        const std::string name = reader.field(0).cString();
        // The number of rows is not compared here; the count of lists below only proves that this
        // loop ran for each of them.
        checkSource(name, "lists/" + name + ".csv", 0, 1);
        ++lists;
    }
    EXPECT_EQ(lists, 40);

    // Titles written out here do not depend on the reader, so a mistake that changed source and
    // catalogue text alike would still show. The escapes are single bytes of the catalogue's text:
    // \x96 is a dash and \xFC a u with two dots.
    const char* const spotChecks[][3] = {
        {"Country", "1101", "Australia"},
        {"Language", "1201", "English"},
        {"Language", "9700", "Sign Languages, nfd"},
        {"FieldOfEducation4", "1201", "General Education Programmes"},
        {"Anzsco", "111111", "Chief Executive or Managing Director"},
        {"Anzsco", "GEN19", "General education \x96 not occupation specific"},
        {"Country", "4215", "T\xFCrkiye"},
    };
    for (const auto& check : spotChecks) {
        std::string title;
        EXPECT_TRUE(findTitle(check[0], check[1], title)) << check[1];
        EXPECT_EQ(title, check[2]);
    }
    // A code whose first digits match no folder is not found; a state's code only for its state.
    std::string title;
    // No top folder of Country has a code that begins 0999, so the lookup ends at the first level
    // without reaching the code table.
    EXPECT_FALSE(findTitle("Country", "0999", title));
    // The same code is asked for with two states: only the state's bit in the entry makes the
    // difference between these two answers.
    EXPECT_TRUE(findTitle("ConcessionType", "C", title, avetmiss::AvetmissState::Qld));
    EXPECT_FALSE(findTitle("ConcessionType", "C", title, avetmiss::AvetmissState::NSW));
}

TEST_F(ShippedCatalogue, Suggestions)
{
    auto offered = [](const char* pattern) {
        std::vector<std::string> codes;
        // The concrete table is asked for because the suggestions belong to Country, while the
        // records may lie in a table derived from it. The code is then read from the table that
        // was moved.
        cat::Suggest::Iterate found(schema->table("Country")->suggest("suggest"), pattern);
        cat::Table* concrete = nullptr;
        while (found.next(concrete))
            codes.push_back(concrete->codeField("code")->value());
        return codes;
    };
    for (const char* typed : {"aus", "AUS", "Australia"}) {
        const std::vector<std::string> codes = offered(typed);
        // The place in the list is left open; it is enough that the country is among those
        // offered.
        EXPECT_NE(std::find(codes.begin(), codes.end(), "1101"), codes.end()) << typed;
        // A list of suggestions stays short, at 16 records or fewer, even for a pattern that many
        // titles match.
        EXPECT_LE(codes.size(), 16u);
    }
    // A later word of a title: "Korea, Republic of (South)".
    const std::vector<std::string> south = offered("south");
    EXPECT_NE(std::find(south.begin(), south.end(), "6203"), south.end());
}

TEST_F(ShippedCatalogue, TheTrainingRegisterIsThereAndEmpty)
{
    const std::pair<const char*, std::vector<const char*>> tables[] = {
        {"AccreditedCourse", {"byIdentifier", "byName"}},
        {"AccreditedModule", {"byIdentifier", "byName"}},
        {"Qualification", {"byIdentifier", "byName"}},
        {"SkillSet", {"byIdentifier", "byName"}},
        {"Unit", {"byIdentifier", "byName"}},
        {"TrainingOrganisation", {"byIdentifier", "byName"}},
        {"TrainingPackage", {"byIdentifier", "byName"}},
        {"Asco", {"byCode"}},
    };
    for (const auto& t : tables) {
        // The lookups of table and cycle throw when a name is missing, so this loop proves that
        // each one exists as well as that it is empty.
        cat::Table* table = schema->table(t.first);
        for (const char* cycle : t.second) {
            cat::Cycle::Iterate walk(table->cycle(cycle));
            EXPECT_FALSE(walk.next()) << t.first << " " << cycle;
        }
    }
    // The fields and related tables the register binds.
    cat::Table* qualification = schema->table("Qualification");
    // A link is compared with the table object itself, so it must lead to that very table and not
    // just to one with a similar name.
    EXPECT_EQ(qualification->linkField("anzsco")->link(), schema->table("Anzsco"));
    EXPECT_EQ(qualification->linkField("foe")->link(), schema->table("FieldOfEducation4"));
    // These calls have no expectation because the lookup is the check: a missing name or a field
    // of another kind throws and fails the test.
    qualification->booleanField("superseded");
    qualification->cycle("byNameInTrainingPackage");
    schema->table("Unit")->numberField("nominalHours");
    schema->table("UnitSupersedes")->booleanField("equivalent");
    schema->table("TrainingPackageUnit")->cycle("byName");
    schema->table("TrainingOrganisationAlias")->stringField("name");
    EXPECT_EQ(schema->table("TrainingOrganisation")->linkField("type")->link(),
              schema->table("TrainingOrganisationType"));
    schema->table("FundingSourceNationalLimit")->linkField("code");
    // An empty pattern asks for the root's own records, so getting none shows that the index has
    // nothing to offer.
    cat::Suggest::Iterate packages(schema->table("TrainingPackage")->suggest("suggest"), "");
    EXPECT_FALSE(packages.next());

    // And the whole file reads through.
    EXPECT_GT(cattest::walkSchema(schema), 1000);
}

TEST_F(ShippedCatalogue, MadeAgainByteForByte)
{
    streamtest::TemporaryFolder folder;
    // Two runs with different output names show that neither the path nor the run itself leaves a
    // trace in the bytes.
    const std::string made[] = {folder.file("first.cff").native(), folder.file("second.cff").native()};
    // An assertion, because comparing the files makes no sense once a run has failed. The maker
    // reports success with 0.
    for (const std::string& output : made)
        ASSERT_EQ(platform::waitForProcess(platform::startProcess(VANTO_MAKE_CATALOGUE, {Data, output}, "")), 0);
    const std::string shipped = streamtest::readFile(VANTO_CATALOGUE);
    // Both are held against the shipped file, not just against each other, so a catalogue that was
    // made from other data than the sources here fails too.
    EXPECT_EQ(streamtest::readFile(made[0]), shipped);
    EXPECT_EQ(streamtest::readFile(made[1]), shipped);
}

}  // namespace cat_shipped_test

namespace cat_shipped_test {

// A register file puts its records in the register, by code and by title; a line of an unknown
// kind is refused and nothing is written.
TEST(CatalogueMaker, ARegisterFileFillsTheRegister)
{
    streamtest::TemporaryFolder folder;
    const std::string register_ = folder.file("register.csv").native();
    // The stream is a temporary, closed at the end of this statement, so the lines are on disk
    // before the maker starts. The unit's name holds a comma and needs its quotes, and the
    // qualifications are given in the opposite order to their identifiers.
    std::ofstream(register_) << "kind,identifier,name\n"
                                "Unit,BSBWHS201,\"Contribute to health, and safety\"\n"
                                "Qualification,SIR30216,Certificate III in Retail\n"
                                "Qualification,BSB40120,certificate IV in Business\n";
    const std::string made = folder.file("walk.cff").native();
    // The register is an optional third argument; the test above runs the maker without it.
    ASSERT_EQ(platform::waitForProcess(platform::startProcess(VANTO_MAKE_CATALOGUE, {Data, made, register_}, "")), 0);
    // Held by a retaining pointer, as this test opens no autorelease scope of its own.
    com::Retained<cat::Schema> walk = cat::Schema::create(com::String(made.c_str()));
    // Gives the rows in the order of the cycle, each as "identifier|name", so one comparison
    // covers both the order and the contents.
    auto listed = [&](const char* tableName, const char* cycle) {
        cat::Table* table = walk->table(tableName);
        std::vector<std::string> rows;
        cat::Cycle::Iterate each(table->cycle(cycle));
        while (each.next())
            rows.push_back(std::string(table->codeField("identifier")->value()) + "|" +
                           table->stringField("name")->value());
        return rows;
    };
    // BSB comes before SIR although the file lists SIR first.
    EXPECT_EQ(listed("Qualification", "byIdentifier"),
              (std::vector<std::string>{"BSB40120|certificate IV in Business", "SIR30216|Certificate III in Retail"}));
    // By title the order turns round, III before IV, so the two cycles cannot have been filled
    // from the same order.
    EXPECT_EQ(listed("Qualification", "byName"),
              (std::vector<std::string>{"SIR30216|Certificate III in Retail", "BSB40120|certificate IV in Business"}));
    EXPECT_EQ(listed("Unit", "byName"), (std::vector<std::string>{"BSBWHS201|Contribute to health, and safety"}));
    cat::Table* unit = walk->table("Unit");
    cat::Cycle::Iterate units(unit->cycle("byIdentifier"));
    // The field below needs a record to read: without one it would give 0, not the stored value.
    ASSERT_TRUE(units.next());
    // The register file has no column for the hours. They are stored as -1, which keeps "not
    // given" apart from a real 0.
    EXPECT_EQ(unit->numberField("nominalHours")->value(), -1);
    // A kind with no lines still has its table and cycles, only without records.
    EXPECT_TRUE(listed("SkillSet", "byIdentifier").empty());

    // Opening the stream again empties the file first, so the earlier lines are gone and the
    // unknown kind "Course" is the only entry.
    std::ofstream(register_) << "kind,identifier,name\nCourse,BSB40120,Certificate IV in Business\n";
    // A new name, since the catalogue made above still exists and would defeat the check that no
    // file was written.
    const std::string refused = folder.file("refused.cff").native();
    // The maker ends with 1 when it refuses its input.
    EXPECT_EQ(platform::waitForProcess(platform::startProcess(VANTO_MAKE_CATALOGUE, {Data, refused, register_}, "")),
              1);
    EXPECT_FALSE(std::filesystem::exists(refused));
}

}  // namespace cat_shipped_test
