// The training register records over a fixture catalogue: binding, find, load, searches, supersedes
// walks, the details pages and the register used from two threads at once.

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "EntriesTestSupport.h"
#include "EnvironmentScope.h"
#include "RecordingOpener.h"
#include "StreamTestSupport.h"
#include "TgaFixture.h"
#include "entries/Tga.h"
#include "platform/System.h"

using namespace entriestest;
using fabrication::TgaQualification;
using fabrication::TgaUnit;
using Strings = std::vector<std::string>;

namespace {

// A catalogue file of the fixture (less what `omit` names), opened.
class RegisterFile {
public:
    // Writes the fixture's bytes to a file in a folder of its own and opens a schema on it, so two
    // instances can be open side by side, as when a broken catalogue stands beside the sound one.
    explicit RegisterFile(const std::set<std::string>& omit = {})
    {
        const file::Path path = _folder.file("register.cff");
        // The stream is a temporary, destroyed at the end of this statement, so the bytes are
        // flushed and the file closed before the schema opens it on the next line.
        std::ofstream(path.native(), std::ios::binary) << tgaFixtureBytes(omit);
        _schema = cat::Schema::create(com::String(path.native().c_str()));
    }
    cat::Schema* schema() const { return _schema; }

private:
    // Declared before the schema on purpose: members are destroyed in reverse order, so this
    // object's hold on the schema goes before the folder does.
    streamtest::TemporaryFolder _folder;
    com::Retained<cat::Schema> _schema;
};

// Shares one catalogue among the suite's tests, because opening it for each would repeat the same
// work. The binding of the kinds is process-wide state, which a test may undo, so SetUp puts it
// back.
class Register : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        file = new RegisterFile();
        // Drops whatever binding was held before this suite, so that the kinds are bound to this
        // suite's schema.
        fabrication::undefineTrainingRegister();
        fabrication::defineTrainingRegister(file->schema());
    }
    static void TearDownTestSuite()
    {
        // Unbinds before the file is deleted; the other way round, the kinds would still be bound
        // to a schema whose owner has gone.
        fabrication::undefineTrainingRegister();
        delete file;
        file = nullptr;
    }
    // Runs on top of a binding that usually still stands, so defining twice with the same schema
    // has to be harmless. It matters after a test that ends unbound, as
    // EachMissingPieceFailsItsKindsBinding does.
    void SetUp() override { fabrication::defineTrainingRegister(file->schema()); }

    // A member, so it spans the whole test body; the tests keep plain pointers from create() and
    // never release them.
    com::AutoreleaseScope scope;
    static RegisterFile* file;
};

RegisterFile* Register::file = nullptr;

// Drains a cursor and keeps the identifiers in the order they came. It is a template because each
// kind has its own Iterate type, and takes a forwarding reference so that a cursor can be made in
// the call itself.
template <class Cursor>
Strings identifiersOf(Cursor&& cursor)
{
    Strings out;
    com::String identifier;
    com::String name;
    while (cursor.next(identifier, name))
        out.push_back(text(identifier));
    return out;
}

// Binds one kind at a time to a catalogue that lacks a single piece, and checks that the failure
// names both the kind and the piece.
TEST_F(Register, EachMissingPieceFailsItsKindsBinding)
{
    // One omission: `omit` is a table, or a table and its member joined by a dot, and `detail` is
    // the part of the message that must name it. The Anzsco.description case shows that a kind's
    // binding also covers the code tables it refers to, not just its own table.
    struct Case {
        const char* omit;
        void (*define)(cat::Schema*);
        const char* kind;
        const char* detail;
    };
    const Case cases[] = {
        {"AccreditedCourse", fabrication::TgaAccreditedCourse::define, "Accredited Course",
         " - Table: AccreditedCourse"},
        {"Anzsco.description", fabrication::TgaAccreditedCourse::define, "Accredited Course", " - Field: description"},
        {"AccreditedModule.foe", fabrication::TgaAccreditedModule::define, "Accredited Module", " - Field: foe"},
        {"Recognition", fabrication::TgaQualification::define, "Qualification", " - Table: Recognition"},
        {"Qualification.byNameInTrainingPackage", fabrication::TgaQualification::define, "Qualification",
         " - Cycle: byNameInTrainingPackage"},
        {"QualificationSupersedes.supersedes", fabrication::TgaQualification::define, "Qualification",
         " - Field: supersedes"},
        {"SkillSet.superseded", fabrication::TgaSkillSet::define, "Skill Set", " - Field: superseded"},
        {"Unit.nominalHours", fabrication::TgaUnit::define, "Unit of Competency", " - Field: nominalHours"},
        {"UnitSupersedes.equivalent", fabrication::TgaUnit::define, "Unit of Competency", " - Field: equivalent"},
        {"TrainingPackageUnit.byName", fabrication::TgaUnit::define, "Unit of Competency", " - Cycle: byName"},
        {"TrainingOrganisationAlias.name", fabrication::TgaTrainingOrganisation::define, "Training Organisation",
         " - Field: name"},
        {"TrainingPackage.suggest", fabrication::TgaTrainingPackage::define, "Training Package", " - Suggest: suggest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.omit);
        // SetUp or the turn before has left kinds bound to the sound catalogue, so each case
        // starts by clearing them.
        fabrication::undefineTrainingRegister();
        // Lives for one turn of the loop only. The last define of the turn uses the shared file,
        // so the kind under test is not left on this one when it goes.
        RegisterFile broken({c.omit});
        const std::string failure = failureOf([&] { c.define(broken.schema()); });
        EXPECT_NE(failure.find(std::string("Cannot initialize ") + c.kind + " catalogue"), std::string::npos)
            << failure;
        EXPECT_NE(failure.find(c.detail), std::string::npos) << failure;
        // The kind stays unbound: nothing reads a handle the catalogue lacks, and a sound catalogue
        // binds it afterwards.
        EXPECT_NO_THROW(c.define(file->schema()));
    }
    // Leaves nothing bound; the next test's SetUp binds the kinds again.
    fabrication::undefineTrainingRegister();
}

TEST_F(Register, FindReportsChangedForEveryKind)
{
    // The loop reads the results through the common base, while find is called on the concrete
    // type through a lambda. A null `other` leaves out the step that moves to a second record and
    // back.
    struct Case {
        const char* kind;
        fabrication::TgaObject* object;
        std::function<bool(const char*)> find;
        const char* present;
        const char* other;
    };
    auto* course = fabrication::TgaAccreditedCourse::create();
    auto* module = fabrication::TgaAccreditedModule::create();
    auto* qualification = TgaQualification::create();
    auto* skillSet = fabrication::TgaSkillSet::create();
    auto* unit = TgaUnit::create();
    auto* organisation = fabrication::TgaTrainingOrganisation::create();
    const Case cases[] = {
        {"course", course, [&](const char* id) { return course->find(com::String(id)); }, "10001NAT", nullptr},
        {"module", module, [&](const char* id) { return module->find(com::String(id)); }, "NATSAF001", nullptr},
        {"qualification", qualification, [&](const char* id) { return qualification->find(com::String(id)); },
         "SIR30207", "BSB40207"},
        {"skill set", skillSet, [&](const char* id) { return skillSet->find(com::String(id)); }, "SIRSS00001",
         "SIRSS00002"},
        {"unit", unit, [&](const char* id) { return unit->find(com::String(id)); }, "SIRXSLS001", "BSBWHS201"},
        {"organisation", organisation, [&](const char* id) { return organisation->find(com::String(id)); }, "0001",
         "0002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new object reports no change until its first find.
        EXPECT_FALSE(c.object->changed);
        ASSERT_TRUE(c.find(c.present));
        EXPECT_TRUE(c.object->changed);  // the first find after creation
        EXPECT_EQ(text(c.object->identifier), c.present);
        // Kept to show below that a miss leaves the name of the last record found.
        const std::string name = text(c.object->name);
        ASSERT_TRUE(c.find(c.present));
        EXPECT_FALSE(c.object->changed);
        if (c.other) {
            ASSERT_TRUE(c.find(c.other));
            EXPECT_TRUE(c.object->changed);
            // Goes back to the first record, so that the name saved above is again the one a miss
            // should keep.
            ASSERT_TRUE(c.find(c.present));
        }
        // Identifiers compare exactly; a miss empties the identifier, sets changed and keeps the rest
        // (units too: they no longer keep a stale identifier).
        EXPECT_FALSE(c.find("sir30207"));
        // The second miss in a row: the identifier is already empty by now, and changed must still
        // be true after it.
        EXPECT_FALSE(c.find("NOSUCH"));
        EXPECT_TRUE(c.object->changed);
        EXPECT_EQ(text(c.object->identifier), "");
        EXPECT_EQ(text(c.object->name), name);
    }
}

TEST_F(Register, RecordsLoadTheirCodesHoursAndPackage)
{
    // The same object is used for both finds. The second record has empty links, so it also shows
    // that codes and package left by SIR30207 are cleared rather than carried over.
    auto* qualification = TgaQualification::create();
    ASSERT_TRUE(qualification->find(com::String("SIR30207")));
    EXPECT_EQ(text(qualification->name), "Certificate III in Retail");
    EXPECT_EQ(text(qualification->anzsco.code), "351311");
    EXPECT_EQ(text(qualification->anzsco.description), "Chef");
    EXPECT_EQ(text(qualification->asco.code), "3322-11");
    EXPECT_EQ(text(qualification->fieldOfEducation.description), "Business and Management");
    EXPECT_EQ(text(qualification->levelOfEducation.code), "514");
    EXPECT_EQ(text(qualification->recognition.code), "11");
    EXPECT_EQ(text(qualification->recognition.description), "Nationally accredited qualification");
    EXPECT_TRUE(qualification->superseded);
    EXPECT_EQ(text(qualification->trainingPackage.code), "SIR07");
    EXPECT_EQ(text(qualification->trainingPackage.name), "Retail Services Training Package");
    EXPECT_TRUE(qualification->isVet());

    // Empty links give empty codes and an empty package.
    ASSERT_TRUE(qualification->find(com::String("BSB40207")));
    EXPECT_EQ(text(qualification->anzsco.code), "");
    EXPECT_EQ(text(qualification->anzsco.description), "");
    EXPECT_EQ(text(qualification->trainingPackage.code), "");
    EXPECT_EQ(text(qualification->trainingPackage.name), "");
    EXPECT_FALSE(qualification->superseded);

    // A fixed code the code table lacks keeps the code without a description.
    auto* skillSet = fabrication::TgaSkillSet::create();
    ASSERT_TRUE(skillSet->find(com::String("SIRSS00001")));
    EXPECT_EQ(text(skillSet->levelOfEducation.code), "991");
    EXPECT_EQ(text(skillSet->levelOfEducation.description), "");
    EXPECT_EQ(text(skillSet->recognition.code), "13");
    EXPECT_EQ(text(skillSet->recognition.description), "Nationally recognised skill set");

    auto* unit = TgaUnit::create();
    ASSERT_TRUE(unit->find(com::String("SIRXSLS001")));
    EXPECT_EQ(unit->nominalHours, 30);
    EXPECT_TRUE(unit->hasNominalHours);
    EXPECT_EQ(text(unit->type.code), "C");
    EXPECT_EQ(text(unit->type.description), "Unit of competency");
    EXPECT_EQ(text(unit->fieldOfEducation.code), "080301");
    // Moves the same object from 30 hours to none, so find has to reset the number, the flag and
    // the field of education left by SIRXSLS001.
    ASSERT_TRUE(unit->find(com::String("SIRXSLS002")));
    EXPECT_EQ(unit->nominalHours, 0);  // the register's -1
    EXPECT_FALSE(unit->hasNominalHours);
    EXPECT_TRUE(unit->superseded);
    EXPECT_EQ(text(unit->fieldOfEducation.code), "");

    auto* course = fabrication::TgaAccreditedCourse::create();
    ASSERT_TRUE(course->find(com::String("10001NAT")));
    EXPECT_EQ(text(course->recognition.code), "12");
    EXPECT_EQ(text(course->fieldOfEducation.description), "Food and Hospitality");
    EXPECT_FALSE(course->isVet());
    auto* module = fabrication::TgaAccreditedModule::create();
    ASSERT_TRUE(module->find(com::String("NATSAF001")));
    EXPECT_EQ(text(module->type.code), "M");
    EXPECT_EQ(text(module->fieldOfEducation.description), "Food and Beverage");
    // A module has no alias list at all, unlike an organisation, whose list exists even when
    // empty; code that handles both must test the pointer first.
    EXPECT_EQ(module->aliases, nullptr);
}

TEST_F(Register, OrganisationNamesAreOrderedAndKeptOnceIgnoringCase)
{
    auto* organisation = fabrication::TgaTrainingOrganisation::create();
    // The list is there before the first find, so the loop below can dereference it.
    ASSERT_NE(organisation->aliases, nullptr);
    ASSERT_TRUE(organisation->find(com::String("0001")));
    EXPECT_EQ(text(organisation->type.code), "91");
    Strings names;
    for (const com::String& alias : *organisation->aliases)
        names.push_back(text(alias));
    EXPECT_EQ(names, (Strings{"Acme Institute", "Beta College"}));
    // An organisation without other names empties the list left by 0001 but keeps the list itself.
    ASSERT_TRUE(organisation->find(com::String("0003")));
    EXPECT_TRUE(organisation->aliases->empty());
    EXPECT_EQ(text(organisation->type.code), "");
}

// The arguments are package, identifier filter, name filter, order (0 by identifier, 1 by name)
// and whether to leave out superseded records. An empty filter matches everything.
TEST_F(Register, SearchesFilterIgnoringCase)
{
    const com::String none;
    // Both filters empty list the whole cycle, in its order.
    EXPECT_EQ(identifiersOf(TgaQualification::Iterate(none, none, none, 0, 0)),
              (Strings{"BSB40207", "SIR30207", "SIR30212"}));
    EXPECT_EQ(identifiersOf(TgaQualification::Iterate(none, none, none, 1, 0)),
              (Strings{"SIR30207", "SIR30212", "BSB40207"}));
    EXPECT_EQ(identifiersOf(TgaQualification::Iterate(none, none, com::String("retail"), 0, 0)),
              (Strings{"SIR30207", "SIR30212"}));
    EXPECT_EQ(identifiersOf(TgaQualification::Iterate(none, com::String("sir30207"), none, 0, 0)),
              (Strings{"SIR30207"}));
    // "retail" matches SIR30207 and SIR30212; the last argument then drops SIR30207, which is
    // superseded.
    EXPECT_EQ(identifiersOf(TgaQualification::Iterate(none, none, com::String("retail"), 0, 1)), (Strings{"SIR30212"}));
    EXPECT_EQ(identifiersOf(fabrication::TgaSkillSet::Iterate(none, none, none, 0, 1)), (Strings{"SIRSS00001"}));
    // The filter "sirx" fits both SIRXSLS001 and SIRXSLS002, and the second is left out as
    // superseded.
    EXPECT_EQ(identifiersOf(TgaUnit::Iterate(none, com::String("sirx"), none, 1, 1)), (Strings{"SIRXSLS001"}));
    // Accredited kinds are never skipped as superseded.
    EXPECT_EQ(identifiersOf(fabrication::TgaAccreditedCourse::Iterate(none, com::String("safety"), 1)),
              (Strings{"10001NAT"}));
    EXPECT_EQ(identifiersOf(fabrication::TgaAccreditedModule::Iterate(com::String("nat"), none, 0)),
              (Strings{"NATSAF001"}));

    // Inside a package: the package's own cycles, or its unit rows followed to the units.
    const com::String sir("SIR07");
    // BSB40207 is missing here though it is in the full list, because its package link is empty.
    EXPECT_EQ(identifiersOf(TgaQualification::Iterate(sir, none, none, 0, 0)), (Strings{"SIR30207", "SIR30212"}));
    EXPECT_EQ(identifiersOf(fabrication::TgaSkillSet::Iterate(sir, none, none, 1, 0)),
              (Strings{"SIRSS00002", "SIRSS00001"}));
    EXPECT_EQ(identifiersOf(TgaUnit::Iterate(sir, none, none, 1, 0)), (Strings{"SIRXSLS002", "SIRXSLS001"}));
    EXPECT_EQ(identifiersOf(TgaUnit::Iterate(sir, none, none, 0, 1)), (Strings{"SIRXSLS001"}));

    // An unknown package is the caller's fault.
    EXPECT_NE(failureOf([&] {
                  // The cursor is dropped at once without a call to next, so the failure has to
                  // come from its construction.
                  TgaQualification::Iterate(com::String("NOPE"), none, none, 0, 0);
              }).find("TgaTrainingPackage::find(packageIdentifier)"),
              std::string::npos);
}

// Finds and cursors of a kind share the table's current record, so a cursor has to remember its
// own place and return to it on each next.
TEST_F(Register, ACursorKeepsItsPlaceAcrossFindsOnItsOwnThread)
{
    const com::String none;
    TgaQualification::Iterate cursor(none, none, none, 0, 0);
    auto* other = TgaQualification::create();
    com::String identifier;
    com::String name;
    Strings seen;
    while (cursor.next(identifier, name)) {
        seen.push_back(text(identifier));
        // The cursor's record is the table's current one until something else moves it.
        auto* here = TgaQualification::create();
        // Must come before the find below, which moves the table away from the cursor's record.
        ASSERT_TRUE(here->moveTo(TgaQualification::currentRecord()));
        EXPECT_EQ(text(here->identifier), text(identifier));
        // Moves the table to SIR30207 on each turn. A cursor that simply went on from the table's
        // position would go from BSB40207 to SIR30212, skipping SIR30207, and would then be sent
        // back to give SIR30212 again without end.
        ASSERT_TRUE(other->find(com::String("SIR30207")));
    }
    EXPECT_EQ(seen, (Strings{"BSB40207", "SIR30207", "SIR30212"}));
}

TEST_F(Register, SupersedesWalksFollowTheirRowsAndNest)
{
    auto* qualification = TgaQualification::create();
    // Sets the starting point of the walk: Supersedes takes no argument and works from the table's
    // current qualification.
    ASSERT_TRUE(qualification->find(com::String("SIR30212")));
    // Every qualification superseded directly or indirectly, as the course page collects them.
    Strings all;
    // A std::function, so that the lambda can call itself by name. It returns void because
    // ASSERT_TRUE needs that, and a failed assertion leaves only the innermost call.
    std::function<void()> walk = [&] {
        TgaQualification::Supersedes supersedes;
        com::String identifier;
        while (supersedes.next(identifier)) {
            all.push_back(text(identifier));
            // The nested walk moves the same shared row position, so the row is held here and
            // restored after it. Without that, the outer next would go on from wherever the inner
            // walk stopped.
            com::Retained<cat::Record> row = TgaQualification::Supersedes::currentRecord();
            walk();
            ASSERT_TRUE(TgaQualification::Supersedes::moveTo(row));
        }
    };
    walk();
    EXPECT_EQ(all, (Strings{"SIR30207", "BSB40207"}));  // the row with an empty link is skipped

    auto* unit = TgaUnit::create();
    ASSERT_TRUE(unit->find(com::String("SIRXSLS001")));
    // For units, next also tells whether the superseded unit is equivalent.
    TgaUnit::Supersedes units;
    com::String identifier;
    bool equivalent = false;
    ASSERT_TRUE(units.next(identifier, equivalent));
    EXPECT_EQ(text(identifier), "SIRXSLS002");
    EXPECT_TRUE(equivalent);
    EXPECT_FALSE(units.next(identifier, equivalent));

    auto* skillSet = fabrication::TgaSkillSet::create();
    ASSERT_TRUE(skillSet->find(com::String("SIRSS00002")));
    // A record that supersedes nothing ends its walk on the first next.
    fabrication::TgaSkillSet::Supersedes none;
    EXPECT_FALSE(none.next(identifier));
}

TEST_F(Register, PackagesAreFoundAndListed)
{
    // This find is static: it only positions the package table, and currentName then reads from
    // that position.
    EXPECT_TRUE(fabrication::TgaTrainingPackage::find(com::String("BSB07")));
    EXPECT_EQ(text(fabrication::TgaTrainingPackage::currentName()), "Business Services Training Package");
    EXPECT_FALSE(fabrication::TgaTrainingPackage::find(com::String("bsb07")));
    fabrication::TgaTrainingPackage::Iterate byName(1);
    fabrication::TgaTrainingPackage package;
    Strings names;
    while (byName.next(package))
        names.push_back(text(package.code));
    // An ASSERT, because front and back on an empty list would be undefined behaviour.
    ASSERT_EQ(names.size(), 16u);
    EXPECT_EQ(names.front(), "BSB07");
    // AAA01 and AAA02 have the same name, so the one with the higher identifier comes last.
    EXPECT_EQ(names.back(), "AAA02");  // "Shared Package", after "Retail ..."
}

// One thread walks a cursor while the other moves the same kind's table with finds; neither may
// see the other's position.
TEST_F(Register, AWorkersWalkAndGuiFindsGiveTheirOwnAnswers)
{
    const Strings expected{"BSB40207", "SIR30207", "SIR30212"};
    std::atomic<bool> stop{false};
    // Both threads count their wrong answers here, and the total is checked once after the join.
    // An ASSERT that returned before the join would destroy a running std::thread, which
    // terminates the program.
    std::atomic<int> wrong{0};
    std::thread worker([&] {
        // The fixture's scope belongs to the main thread, so the worker opens one of its own.
        com::AutoreleaseScope workerScope;
        for (int round = 0; round < 300; ++round) {
            const com::String none;
            TgaQualification::Iterate cursor(none, none, none, 0, 0);
            com::String identifier;
            com::String name;
            Strings seen;
            while (cursor.next(identifier, name)) {
                seen.push_back(text(identifier));
                // Offers the other thread a turn between two steps, where a shared position would
                // do the damage.
                std::this_thread::yield();
            }
            if (seen != expected)
                ++wrong;
        }
        stop = true;
    });
    auto* qualification = TgaQualification::create();
    int finds = 0;
    // Runs until the worker has finished and at least 300 finds are done, so the finds cover the
    // worker's whole run and still number enough if it ends early.
    while (!stop || finds < 300) {
        // The number of turns has no upper limit, so objects are given back on each turn instead
        // of piling up until the test ends.
        com::AutoreleaseScope inner;
        // Even turns ask for BSB40207 and odd ones for SIR30212, so each find moves the table, to
        // one end of the worker's list or the other.
        const char* id = finds % 2 ? "SIR30212" : "BSB40207";
        if (!qualification->find(com::String(id)) || text(qualification->identifier) != id)
            ++wrong;
        ++finds;
    }
    // The worker uses locals of this function by reference, so it has to finish before they go.
    worker.join();
    EXPECT_EQ(wrong.load(), 0);
}

// Needs no catalogue, hence no fixture: the addresses are built from the identifier alone.
TEST(RegisterDetails, AddressesEncodeTheIdentifierAndOpenWithoutAShell)
{
    EXPECT_EQ(text(fabrication::tgaTrainingDetailsAddress(com::String("SIR30207"))),
              "https://training.gov.au/Training/Details/SIR30207");
    EXPECT_EQ(text(fabrication::tgaOrganisationDetailsAddress(com::String("0001"))),
              "https://training.gov.au/Organisation/Details/0001");
    // The slash is encoded too, so "b/../" stays inside the last part of the path and cannot climb
    // out of it; "?", "&" and "#" likewise cannot start a query or a fragment.
    EXPECT_EQ(text(fabrication::tgaTrainingDetailsAddress(com::String("a b/../?x=1&y;$(id)#"))),
              "https://training.gov.au/Training/Details/a%20b%2F..%2F%3Fx%3D1%26y%3B%24%28id%29%23");

    // A stub xdg-open records the argument it was given.
    std::string lines;
    {
        entriestest::RecordingOpener opener;
        // Asserted before the site's address is changed, so that an early return leaves the
        // address as it was.
        ASSERT_TRUE(opener.ready());
        // Ends in a slash, and the expected lines below show that it is not doubled when the path
        // is added.
        fabrication::TgaSite::setAddress(com::String("https://example.test/register/"));
        // The semicolon and the space arrive encoded within a single argument, so nothing after
        // them can run as a command.
        fabrication::openTgaTrainingDetails(com::String("X;touch pwned"));
        fabrication::openTgaOrganisationDetails(com::String("0001"));
        // The address is shared by the whole process, so it is put back for later tests.
        fabrication::TgaSite::setAddress(com::String("https://training.gov.au"));
        lines = opener.opened();
    }
    EXPECT_EQ(lines,
              "1|https://example.test/register/Training/Details/X%3Btouch%20pwned\n"
              "1|https://example.test/register/Organisation/Details/0001\n");
}

}  // namespace
