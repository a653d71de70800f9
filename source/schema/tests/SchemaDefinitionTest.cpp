// The schema built through the shell's start-up step over the shipped catalogue: its tables with
// their flags, system columns and texts; the choice lists, items and classifications with their
// handles; and the names interned before the program's main.

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "SchemaDefinitionSupport.h"
#include "containers/comAtom.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableField.h"
#include "values/comCalendar.h"

namespace {

using namespace framework;
using schemadefinitiontest::builtSchema;
using schemadefinitiontest::dataRecords;
using schemadefinitiontest::words;

// Looks a table up by name in the built schema. The finder reports through its reference argument,
// so the pointer starts as null and callers test it before use. The text is interned first because
// the finder takes an atom, not characters.
ModelOfTable* tableNamed(const char* name)
{
    ModelOfTable* table = nullptr;
    builtSchema()->findTableByName(table, com::Atom::intern(name));
    return table;
}

// Does for choice lists what tableNamed does for tables. Two calls with the same name can be
// compared by pointer with a handle, which is how the tests below prove that a handle reaches the
// listed object.
ModelOfChoice* choiceNamed(const char* name)
{
    ModelOfChoice* choice = nullptr;
    builtSchema()->findChoiceByName(choice, com::Atom::intern(name));
    return choice;
}

// Collects the item names in the order the list keeps them; the walk ends at the first null.
// Nothing is sorted here, so comparing the result with an expected vector checks the order as well
// as the contents.
std::vector<std::string> itemNames(ModelOfChoice* choice)
{
    std::vector<std::string> names;
    ModelOfChoice::Items::Iterate walk(choice);
    while (ModelOfChoiceItem* item = walk.next())
        names.push_back(com::Atom::text(item->name()));
    return names;
}

// The schema, built once for the test program before the test reads it.
class SchemaDefinition : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the bodies may walk
    // builtSchema() without testing it again.
    void SetUp() override { ASSERT_TRUE(builtSchema()); }
};

// The stamp, version and fingerprint; the tables in byte order with their flags counted.
TEST_F(SchemaDefinition, KeepsTheTablesInByteOrderWithTheirFlags)
{
    Framework* schema = builtSchema();
    ASSERT_TRUE(schema);
    EXPECT_EQ(226, schema->version());
    EXPECT_STREQ("9f4188d0dcca16ba2870626eae5c99e7", schema->declaredHash().text());
    com::Calendar stamp;
    stamp.setClock(schema->stamp());
    // The six parts are compared as one vector, so a failure prints the whole date and time
    // instead of a single differing part.
    EXPECT_EQ((std::vector<int>{2019, 6, 25, 18, 57, 22}),
              (std::vector<int>{stamp.year, stamp.month, stamp.day, stamp.hour, stamp.minute, stamp.second}));

    std::vector<std::string> names;
    int memory = 0, archived = 0, singleton = 0, modified = 0;
    Framework::Tables::Iterate walk(schema);
    while (ModelOfTable* table = walk.next()) {
        names.push_back(com::Atom::text(table->name()));
        // Each flag is added as a number, so a total is the count of tables that have it.
        memory += table->isMemory();
        archived += table->isArchived();
        singleton += table->isSingleton();
        modified += table->isModified();
        // Archiving implies modification tracking: a table with the first flag and without the
        // second is reported by name, and the walk goes on.
        if (table->isArchived()) {
            EXPECT_TRUE(table->isModified()) << names.back();
        }
    }
    EXPECT_EQ(179u, names.size());
    EXPECT_EQ(27, memory);
    EXPECT_EQ(35, archived);
    EXPECT_EQ(4, singleton);
    // Starts at 1 so that each name is compared with the one before it; 179 names give 178
    // comparisons. The strict less-than also rules out duplicate names.
    for (size_t i = 1; i < names.size(); ++i)
        EXPECT_LT(std::strcmp(names[i - 1].c_str(), names[i].c_str()), 0) << names[i - 1] << " " << names[i];
    auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    // These two pairs tell byte order from an order that ignores case. In "CHESSN" the second byte
    // 'H' (0x48) comes before the 'a' (0x61) of "CancellationReason", while an alphabetical order
    // would reverse them. In the same way 'S' comes before 'e' in the next pair.
    EXPECT_LT(at("CHESSN"), at("CancellationReason"));
    EXPECT_LT(at("VSRSettings"), at("VetFeeHelpCan"));
    // A second walk gathers the names behind the count of 4. A set is used because only membership
    // matters here.
    std::set<std::string> singletons;
    Framework::Tables::Iterate again(schema);
    while (ModelOfTable* table = again.next())
        if (table->isSingleton())
            singletons.insert(com::Atom::text(table->name()));
    EXPECT_EQ(
        (std::set<std::string>{"Locadex", "TrainingOrganisation", "UniqueStudentIdentifierSettings", "VSRSettings"}),
        singletons);
    // Each table's handle is the table of its name.
    EXPECT_EQ(tableNamed("Enrolment"), schema::table::Enrolment);
    EXPECT_EQ(tableNamed("CHESSN"), schema::table::CHESSN);
    EXPECT_EQ(tableNamed("XeroSettings"), schema::table::XeroSettings);
}

// _ordinal always; _created and _modified with modified; the nullable _archived with archived;
// _singleton with singleton; each with its title.
TEST_F(SchemaDefinition, GivesEachTableTheSystemColumnsOfItsFlags)
{
    Framework::Tables::Iterate walk(builtSchema());
    while (ModelOfTable* table = walk.next()) {
        std::string name = com::Atom::text(table->name());
        // Finds a column of the current table by name and gives null when none was set. It
        // captures by reference, so it serves the table of this round of the walk.
        auto field = [&](const char* column) {
            ModelOfTableField* found = nullptr;
            table->findFieldByName(found, com::Atom::intern(column));
            return found;
        };
        // One row for each system column: its name, whether this table's flags call for it, and
        // its title. The title is a std::string because two of them are built from the table name;
        // for Enrolment the first is "{Enrolment} Ordinal", with the braces kept as a marker.
        struct System {
            const char* column;
            bool present;
            std::string title;
        } systems[] = {
            {"_ordinal", true, "{" + name + "} Ordinal"},
            {"_created", table->isModified(), "Date Created"},
            {"_modified", table->isModified(), "Date Modified"},
            {"_archived", table->isArchived(), "Date Archived"},
            {"_singleton", table->isSingleton(), "{" + name + "} Singleton"},
        };
        for (const System& system : systems) {
            ModelOfTableField* column = field(system.column);
            // Checks both directions: a flag without its column fails, and so does a column
            // without its flag. The titles are read only for columns that exist.
            ASSERT_EQ(system.present, column != nullptr) << name << "." << system.column;
            if (column) {
                EXPECT_EQ(system.title, column->title().text()) << name << "." << system.column;
            }
        }
        // The table's own accessor must give the very column found by name, not merely an equal
        // one.
        if (table->isArchived()) {
            EXPECT_EQ(field("_archived"), table->archivedField()) << name;
            EXPECT_TRUE(table->archivedField()->nullable()) << name;
        }
    }
}

// Declared texts are kept; natural names not declared are the words of the title, its markers
// resolved.
TEST_F(SchemaDefinition, GivesTheDeclaredTableTexts)
{
    // A null abbreviation means the row makes no claim about it. Titles are expected with markers
    // unresolved and natural names with them resolved: CourseFolder keeps the title "{Course}
    // Folder" but is named "Course Folder".
    struct Case {
        const char* table;
        const char* title;
        const char* abbreviation;
        const char* naturalName;
    } cases[] = {
        {"Agent", "Agent", nullptr, "Agent"},
        {"TrainingOrganisation", "RTO", nullptr, "RTO"},
        {"HearAboutUs", "How did you hear about us?", nullptr, "How did you hear about us?"},
        {"CourseFolder", "{Course} Folder", "Folder", "Course Folder"},
        {"Invoice", "{EventType.invoice}", nullptr, "Invoice"},
        {"VetFeeHelpUc", "{Title.vetFeeHelpUc} Submission", "Submission", "Unit Of Study Completion Submission"},
        {"UniqueStudentIdentifierSettings", "{UniqueStudentIdentifier} Settings", nullptr, "USI Settings"},
        {"TrainingPlanMethod", "Delivery and Assessment Method", nullptr, "Delivery and Assessment Method"},
    };
    for (const Case& each : cases) {
        ModelOfTable* table = tableNamed(each.table);
        // Fatal, because the lines below dereference the table.
        ASSERT_TRUE(table) << each.table;
        EXPECT_STREQ(each.title, table->title().text()) << each.table;
        if (each.abbreviation) {
            EXPECT_STREQ(each.abbreviation, table->abbreviation().text()) << each.table;
        }
        // Natural names are words compared without regard to case.
        EXPECT_TRUE(com::Atomi::Chain::equals(
            com::Atomi::Chain::fromWords(each.naturalName, int(std::strlen(each.naturalName))), table->naturalName()))
            << each.table << ": " << words(table->naturalName());
    }
}

TEST_F(SchemaDefinition, DeclaresTheChoiceListsItemsAndClassifications)
{
    Framework* schema = builtSchema();
    ASSERT_TRUE(schema);
    // The 49 declared lists beside the model's four.
    EXPECT_EQ(53, schema->choiceCount());
    // Both totals cover only the lists declared in the data records, so the 297 items leave out
    // those of the model's four own lists.
    int items = 0, memory = 0;
    for (const auto& record : dataRecords("choice")) {
        ModelOfChoice* choice = choiceNamed(record[1].c_str());
        ASSERT_TRUE(choice) << record[1];
        // The qualified call names which collection is counted; the classifications of the schema
        // are counted in the same way below.
        items += choice->Items::count();
        memory += choice->isMemory();
    }
    EXPECT_EQ(297, items);
    EXPECT_EQ(13, memory);
    EXPECT_EQ(48, schema->Framework::Classifications::count());
    EXPECT_EQ(choiceNamed("Gender"), schema::Gender_);
    EXPECT_EQ(choiceNamed("State"), schema::State_);
    // The State list is reached in three ways, by name, by handle and through the schema's
    // accessor, and all must give one object.
    EXPECT_EQ(schema->state(), schema::State_);
    // "Gender" names both a choice list and a classification. The two finders keep them apart, and
    // the handles differ as well: Gender_ for the list, GenderCode_ for the classification.
    ModelOfClassification* gender = nullptr;
    ASSERT_TRUE(schema->findClassificationByName(gender, com::Atom::intern("Gender")));
    EXPECT_EQ(gender, schema::GenderCode_);
    EXPECT_EQ(1, schema::GenderCode_->codeLength());
    EXPECT_EQ(4, schema::Country_->codeLength());
    EXPECT_EQ(6, schema::Anzsco_->codeLength());
}

// The order of the items and their texts, each list as the model keeps it.
TEST_F(SchemaDefinition, OrdersTheItemsByCaptionOrDeclaration)
{
    // The expected names stand in list order. ScheduleType shows an order that is not
    // alphabetical: sorting would put "fortnightly" first, not "once".
    struct Case {
        ModelOfChoice* choice;
        std::vector<std::string> items;
    } cases[] = {
        {schema::AttendedType_, {"attended", "didNotStart", "zeroHours"}},
        {schema::ScheduleType_, {"once", "weekly", "fortnightly", "monthly"}},
        {schema::AvetmissSetupAsOf_, {"quarter2", "quarter3", "quarter1", "endOfYear", "today"}},
        {schema::Gender_, {"female", "male", "notSpecified", "other"}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(each.items, itemNames(each.choice)) << com::Atom::text(each.choice->name());

    // Byte order: capitals before small letters, and the captions that begin with a brace last.
    std::vector<std::string> entries;
    ModelOfChoice::Items::Iterate walk(schema::Entry_);
    while (ModelOfChoiceItem* item = walk.next())
        entries.push_back(item->title().text());
    // Fatal, because the next checks index the first two entries.
    ASSERT_EQ(39u, entries.size());
    EXPECT_EQ("AVETMISS", entries[0]);
    EXPECT_EQ("Academic Transcript Rule", entries[1]);
    EXPECT_LT(std::find(entries.begin(), entries.end(), "RTO"), std::find(entries.begin(), entries.end(), "Report"));
    // '{' (0x7B) follows 'z' (0x7A) in byte order, so captions starting with a marker form the
    // tail. The first such caption is found, then everything from there on must start with a brace
    // too.
    auto braces = std::find_if(entries.begin(), entries.end(), [](const std::string& t) { return t[0] == '{'; });
    // Needed before the next check, since all_of is true for an empty range and would pass if no
    // caption began with a brace.
    ASSERT_NE(entries.end(), braces);
    EXPECT_TRUE(std::all_of(braces, entries.end(), [](const std::string& t) { return t[0] == '{'; }));
    EXPECT_EQ(schema::Entry_->Items::first(), CHOICE(Entry, avetmiss));
}

// Item texts and the handles that reach them.
TEST_F(SchemaDefinition, GivesTheItemsTheirTexts)
{
    // Caption and abbreviation are separate texts: didNotStart has "Did not start" and "Did Not
    // Start", completedSuccessfully has "Completed Successfully" and "Successful". An empty
    // identifier here means an empty string, as EXPECT_STREQ tells it from null.
    struct Case {
        ModelOfChoiceItem* item;
        const char* caption;
        const char* abbreviation;
        const char* identifier;
    } cases[] = {
        {CHOICE(Gender, female), "Female", "Female", "F"},
        {CHOICE(Gender, male), "Male", "Male", "M"},
        {CHOICE(Gender, notSpecified), "Not Specified", "Not Specified", "@"},
        {CHOICE(Gender, other), "Other", "Other", "X"},
        {CHOICE(CourseCountAs, nothing), "Not counted", "Nothing", ""},
        {CHOICE(ModuleCountAs, nothing), "Not counted", "Nothing", ""},
        {CHOICE(ModuleReportAs, nothing), "Not reported", "Nothing", ""},
        {CHOICE(AvetmissSetupInclude, nothing), "Nothing", "Nothing", ""},
        {CHOICE(AttendedType, didNotStart), "Did not start", "Did Not Start", ""},
        {CHOICE(EnrolmentStatus, completedSuccessfully), "Completed Successfully", "Successful", ""},
        {CHOICE(EventType, vetFeeHelpLink), "Link {Module|s} to {UnitOfStudy}", "Vet Fee Help Link", ""},
    };
    for (const Case& each : cases) {
        ASSERT_TRUE(each.item);
        std::string name = com::Atom::text(each.item->name());
        EXPECT_STREQ(each.caption, each.item->title().text()) << name;
        EXPECT_STREQ(each.abbreviation, each.item->abbreviation().text()) << name;
        EXPECT_STREQ(each.identifier, each.item->identifier().text()) << name;
    }
    EXPECT_EQ(1, schema::Gender_->identifierLength());
    // Two lists share one title, so a title cannot serve as a key; lists are looked up by name.
    EXPECT_STREQ("{AvetmissSetup} Include", schema::AvetmissSetupAsOf_->title().text());
    EXPECT_STREQ("{AvetmissSetup} Include", schema::AvetmissSetupInclude_->title().text());
    EXPECT_STREQ("Attended Type", schema::AttendedType_->title().text());
}

// The items of the model's own lists, bound by identity.
TEST_F(SchemaDefinition, BindsTheItemsOfTheBuiltInLists)
{
    // An identity is unique only within its list: 9 is "other" in State and "ncver" in
    // AvetmissState. Each row therefore also names the list that must be the item's parent.
    struct Case {
        ModelOfChoice* choice;
        ModelOfChoiceItem* item;
        int identity;
        const char* name;
    } cases[] = {
        {schema::State_, CHOICE(State, overseas), 99, "overseas"},
        {schema::State_, CHOICE(State, other), 9, "other"},
        {schema::State_, CHOICE(State, newSouthWales), 1, "newSouthWales"},
        {schema::AvetmissState_, CHOICE(AvetmissState, ncver), 9, "ncver"},
        {schema::AvetmissSystem_, CHOICE(AvetmissSystem, eReporting), 14, "eReporting"},
        {schema::AvetmissSystem_, CHOICE(AvetmissSystem, australianCapitalTerritory), 8, "australianCapitalTerritory"},
        {schema::AvetmissRelease_, CHOICE(AvetmissRelease, release80), 3, "release80"},
    };
    for (const Case& each : cases) {
        ASSERT_TRUE(each.item) << each.name;
        EXPECT_EQ(each.identity, each.item->identity()) << each.name;
        EXPECT_STREQ(each.name, com::Atom::text(each.item->name()));
        EXPECT_EQ(each.choice, each.item->parent()) << each.name;
    }
    EXPECT_STREQ("OVERSEAS", CHOICE(State, overseas)->abbreviation().text());
    EXPECT_STREQ("99", CHOICE(State, overseas)->identifier().text());
}

// Every name is an atom before main; one taken before the definition is the one the schema uses.
TEST(SchemaNames, InternsItsNamesBeforeMain)
{
    // Two sets, because the names live in two atom tables, one that respects case and one that
    // ignores it. A name recorded under several kinds is checked once.
    std::set<std::string> sensitive, insensitive;
    for (const char* kind : {"table", "choice", "item", "classification", "column", "key", "function", "name"})
        for (const auto& record : dataRecords(kind))
            sensitive.insert(record[1]);
    // A builtin record carries two names, in its second and fourth fields, and both must be
    // interned.
    for (const auto& record : dataRecords("builtin")) {
        sensitive.insert(record[1]);
        sensitive.insert(record[3]);
    }
    for (const auto& record : dataRecords("namei"))
        insensitive.insert(record[1]);
    EXPECT_EQ(11u, insensitive.size());
    // The 200 names beside the schema's own.
    EXPECT_EQ(189u, dataRecords("name").size());
    for (const std::string& name : sensitive) {
        com::Atom* atom = nullptr;
        // Uses find, not intern: interning would create a missing atom and the check could never
        // fail. No fixture runs for this test, and its body asks for the schema only at the end.
        EXPECT_TRUE(com::Atom::find(name.c_str(), int(name.size()), atom)) << name;
    }
    for (const std::string& name : insensitive) {
        // Interned first as written, the atom keeps that spelling whatever is asked later.
        std::string lower = name;
        // The cast keeps tolower defined for bytes above 127, which may be negative as plain char.
        for (char& c : lower)
            c = char(std::tolower((unsigned char)c));
        // Interning the lower-case form must return the existing atom with its first spelling. Had
        // a name with capitals not been interned yet, this call would fix the lower-case spelling
        // and the comparison would fail.
        EXPECT_STREQ(name.c_str(), com::Atomi::text(com::Atomi::intern(lower.c_str())));
    }
    com::Atom* enrolment = nullptr;
    ASSERT_TRUE(com::Atom::find("Enrolment", 9, enrolment));
    // The atom was found before this call to builtSchema(), and the table must carry that same
    // pointer. The handle is read only once the schema is there; without one, null is compared and
    // the check fails without a dereference.
    EXPECT_EQ(enrolment, builtSchema() ? schema::table::Enrolment->name() : nullptr);
}

}  // namespace
