// The training register match entries over the fixture register: the marker texts and the lock.

#include <gtest/gtest.h>

#include <fstream>

#include "StreamTestSupport.h"
#include "TgaFixture.h"
#include "ValueEntriesTestSupport.h"
#include "entries/TgaEntries.h"
#include "records/IdentifierValue.h"
#include "schema/ModelOfTableIdentifier.h"
#include "toolkit/qvPara.h"

using namespace entriestest;

namespace {

// A code column: a text read as a code.
struct CodeOf : fabrication::StringValue {
    using StringValue::StringValue;
    // The display text serves as the code, so a stored "0803" reads back as "0803" with its
    // leading zero.
    com::String code() const { return displayText(); }
};

// The classification entry's face that the code match entry uses: setCode and the current code.
class CodeBox : public fabrication::ValueEntry {
public:
    // The box keeps a reference to the value, so the record holding that column must outlive it.
    CodeBox(fabrication::EntryContainer& container, CodeOf& value) : ValueEntry(container), _value(value) {}
    // Writes the edit buffer alone. The bound value stays as it was until something stores into
    // it, so a test can set a differing code without touching the record.
    void setCode(const com::String& code) { _text.setString(code); }
    com::String text() const { return _text.text(); }
    qv::Field* field() override { return _edit; }
    bool validate(bool) override { return true; }
    // Until this runs field() is null, so a test that asks whether the field is enabled must make
    // it first. The edit is bound to _text, which is why setCode shows through it.
    void makeField(qv::Write* write) override { _edit = write->editText(_text, com::String("0000"), 6); }
    void storeField() override {}
    fabrication::Value& value() override { return _value; }
    const fabrication::Value& value() const override { return _value; }
    void prepare(bool) override {}
    void releaseFields() override { _edit.clear(); }
    void refresh() override {}
    void store() override {}

private:
    CodeOf& _value;
    com::EditText _text{10};
    com::Retained<qv::Edit> _edit;
};

using CodeEntry = fabrication::TgaCodeEntryOf<CodeBox, CodeOf>;

// The columns are handed in because they belong to different owners: the identifier's comes from
// the fixture's own table, the rest from the shared test schema. Each value registers with the
// record through *this, so the Record base has to be built before them.
struct Course : fabrication::Record {
    Course(framework::ModelOfTable* model, framework::ModelOfTableIdentifier* code, kindstest::Schema& schema)
        : Record(model), identifier(*this, code), name(*this, schema.text), vet(*this, schema.flag),
          foe(*this, schema.word)
    {}
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::BooleanValue vet;
    CodeOf foe;
};

// The marker's stretch as text: links in brackets, line breaks as "/".
std::string shown(qv::Para* para)
{
    // Parts are tested in turn and one of no known kind adds nothing. A space, a link, the text
    // "Edit" and the link's end come out as " [Edit]".
    std::string all;
    for (qv::PartOfPara* part = para->firstPart(); part != nullptr; part = part->nextPart()) {
        qv::Text* run = nullptr;
        qv::Link* link = nullptr;
        if (part->asText(run))
            all += text(run->text());
        else if (part->asLink(link))
            all += "[";
        else if (dynamic_cast<qv::EndOfLink*>(part) != nullptr)
            all += "]";
        else if (dynamic_cast<qv::LineBreak*>(part) != nullptr)
            all += "/";
    }
    return all;
}

// Links come in paragraph order, so index n is the nth opening bracket in shown(). The pointers
// belong to the paragraph, and a click can rewrite the marker, so fetch the list afresh after
// every click.
std::vector<qv::Link*> linksOf(qv::Para* para)
{
    std::vector<qv::Link*> links;
    for (qv::PartOfPara* part = para->firstPart(); part != nullptr; part = part->nextPart()) {
        qv::Link* link = nullptr;
        if (part->asLink(link))
            links.push_back(link);
    }
    return links;
}

class MatchEntries : public ValueEntriesDesk {
protected:
    void SetUp() override
    {
        // The base goes first: the schema, root, document and write used below and in the tests
        // come from it.
        ValueEntriesDesk::SetUp();
        const file::Path path = folder.file("register.cff");
        // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
        // before the catalogue is created from the path.
        std::ofstream(path.native(), std::ios::binary) << tgaFixtureBytes();
        catalogue = cat::Schema::create(com::String(path.native().c_str()));
        // The register is defined globally, so one left by an earlier test is dropped before this
        // fixture's catalogue is put in place.
        fabrication::undefineTrainingRegister();
        fabrication::defineTrainingRegister(catalogue);
        courseTable = schematest::makeTable("Course", false);
        code = schematest::addField<framework::ModelOfTableIdentifier>(courseTable, "code");
        code->setLength(12);
        code->setNullable(true);
        code->setTitle("Code");
        schema.text->setTitle("Name");
        schema.text->setLength(60);
        schema.flag->setTitle("VET");
        // Built last, since its values are constructed on the columns set up above.
        course = std::make_unique<Course>(courseTable, code, schema);
    }
    void TearDown() override
    {
        // The record goes before the base teardown because its values still refer to the schema's
        // columns.
        course.reset();
        fabrication::undefineTrainingRegister();
        ValueEntriesDesk::TearDown();
    }

    // The marker written in a paragraph of its own; later rewrites go to the same paragraph.
    qv::Para* place(fabrication::TgaMatch& entry)
    {
        // A fresh paragraph keeps the markers apart when a test places several, so shown() sees
        // one entry's text at a time.
        write->newPara(document, false);
        entry.marker().write(write);
        return write->currentPara();
    }

    // Needs a field already made, by written() or makeField(); otherwise field() is null here.
    static bool enabled(fabrication::EntryWithFocus& entry) { return entry.field()->isEnabled(); }

    streamtest::TemporaryFolder folder;
    com::Retained<cat::Schema> catalogue;
    framework::ModelOfTable* courseTable = nullptr;
    framework::ModelOfTableIdentifier* code = nullptr;
    std::unique_ptr<Course> course;
    // Entries receive the address of this pointer, not the record, so assigning it later switches
    // the record under an entry that already exists. Null means no record was found.
    fabrication::TgaObject* current = nullptr;
};

TEST_F(MatchEntries, WithoutARecordOnlyTheIdentifierSaysSoAndEverythingIsEnabled)
{
    fabrication::TgaIdentifierEntry identifier(root, course->identifier, &current);
    fabrication::TgaNameEntry name(root, course->name, &current);
    fabrication::TgaIsVetEntry vet(root, course->vet, &current);
    identifier.entry().makeField(write);  // preparing would ask the numbering
    written(name.entry());
    written(vet.entry());
    // Clearing leaves the identifier locked even with no record, hence editable() is false below.
    // The name and flag stay open in the same situation.
    identifier.clearMatch();
    name.updateMatch();
    qv::Para* identifierMarker = place(identifier);
    qv::Para* nameMarker = place(name);
    qv::Para* vetMarker = place(vet);
    name.refresh();
    vet.refresh();
    EXPECT_EQ(shown(identifierMarker), "/No match found on training.gov.au");
    EXPECT_EQ(shown(nameMarker), "");
    EXPECT_EQ(shown(vetMarker), "");
    EXPECT_FALSE(identifier.editable());
    EXPECT_TRUE(enabled(name.entry()));
    EXPECT_TRUE(enabled(vet.entry()));
}

TEST_F(MatchEntries, TheIdentifierLocksAndLinksToTheDetailsPage)
{
    auto* qualification = fabrication::TgaQualification::create();
    // An assertion rather than an expectation: everything after it depends on the loaded record.
    ASSERT_TRUE(qualification->find(com::String("SIR30207")));
    current = qualification;
    fabrication::TgaIdentifierEntry identifier(root, course->identifier, &current);
    identifier.entry().makeField(write);
    qv::Para* marker = place(identifier);
    // Unlocked with a record: no marker at all.
    EXPECT_EQ(shown(marker), "");
    identifier.clearMatch();
    identifier.refreshMarker();
    EXPECT_EQ(shown(marker), " [Edit]/Matches with [training.gov.au]");
    // A click is imitated by calling the link's action with the link itself as sender. Index 0 is
    // "Edit"; index 1 would be the link to the details page.
    linksOf(marker)[0]->action().call(linksOf(marker)[0]);
    EXPECT_TRUE(identifier.editable());
    EXPECT_TRUE(enabled(identifier.entry()));
    EXPECT_EQ(shown(marker), "");

    // Adopting copies the register's identifier into the value and locks.
    identifier.adopt();
    // Read from the record's value, not from the field, to show that adopting reaches the record
    // directly.
    EXPECT_EQ(text(course->identifier.displayText()), "SIR30207");
    EXPECT_FALSE(identifier.editable());
}

TEST_F(MatchEntries, TheNameMatchesExactlyAndTakesTheTitle)
{
    auto* qualification = fabrication::TgaQualification::create();
    ASSERT_TRUE(qualification->find(com::String("SIR30207")));
    current = qualification;
    // Set before the field is written, so both the stored name and the field's text start equal to
    // the register's title.
    course->name.set(com::String("Certificate III in Retail"));
    fabrication::TgaNameEntry name(root, course->name, &current);
    written(name.entry());
    qv::Para* marker = place(name);
    // This decides the lock from the match; the refresh after it brings the field's enabled state
    // and the marker into line.
    name.updateMatch();
    name.refresh();
    EXPECT_FALSE(name.editable());
    EXPECT_FALSE(enabled(name.entry()));
    EXPECT_EQ(shown(marker), " [Edit]");

    // "Edit" unlocks; the same text now matches on its own line.
    linksOf(marker)[0]->action().call(linksOf(marker)[0]);
    EXPECT_TRUE(name.editable());
    EXPECT_TRUE(enabled(name.entry()));
    EXPECT_EQ(shown(marker), "/Matches with training.gov.au");

    // A difference in case is a difference; taking the title locks again.
    name.entry().buffer().setString(com::String("certificate iii in retail"));
    // The buffer was changed directly, so the change notice that typing would cause is given by
    // hand.
    name.entryDidChange(&name.entry());
    EXPECT_EQ(shown(marker), "/Differs from training.gov.au - /[Certificate III in Retail]");
    // The unlocked marker has no "Edit" link, so index 0 is now the title offered for taking.
    linksOf(marker)[0]->action().call(linksOf(marker)[0]);
    EXPECT_EQ(text(name.entry().text()), "Certificate III in Retail");
    EXPECT_FALSE(name.editable());
    EXPECT_FALSE(enabled(name.entry()));
    EXPECT_EQ(shown(marker), " [Edit]");
    // Taking the title went through the buffer as one undoable step, so a single undo brings back
    // the lower-case text.
    name.entry().buffer().undo();
    EXPECT_EQ(text(name.entry().text()), "certificate iii in retail");

    // A new find: a changed record's title is taken at once.
    name.resetMatch();
    EXPECT_TRUE(name.editable());
    // The same object loads another record, so current needs no new assignment.
    ASSERT_TRUE(qualification->find(com::String("BSB40207")));
    name.updateMatchConverted();
    EXPECT_EQ(text(name.entry().text()), "Certificate IV in Business");
    EXPECT_FALSE(name.editable());
}

TEST_F(MatchEntries, OrganisationNamesMatchIgnoringCaseAndOfferTheirAliases)
{
    auto* organisation = fabrication::TgaTrainingOrganisation::create();
    // This organisation yields no names to offer, so the marker is the bare invitation with no
    // alias lines.
    ASSERT_TRUE(organisation->find(com::String("0003")));
    current = organisation;
    fabrication::TgaNamesEntry names(root, course->name, &current);
    written(names.entry());
    qv::Para* marker = place(names);
    EXPECT_EQ(shown(marker), "/Select from training.gov.au");

    // Another organisation with one name: its title, locked.
    ASSERT_TRUE(organisation->find(com::String("0002")));
    names.updateMatchConverted();
    names.refresh();
    EXPECT_EQ(text(names.entry().text()), "Solo Training");
    EXPECT_FALSE(names.editable());
    EXPECT_EQ(shown(marker), " [Edit]");

    // One with several names: emptied, and every name offered in order.
    ASSERT_TRUE(organisation->find(com::String("0001")));
    names.updateMatchConverted();
    names.refresh();
    EXPECT_EQ(text(names.entry().text()), "");
    EXPECT_TRUE(names.editable());
    EXPECT_EQ(shown(marker), "/Select from training.gov.au/ - [Acme Institute]/ - [Beta College]");
    // Index 1 is the second alias, so this shows that the clicked link decides which name is
    // taken, not merely the first one.
    linksOf(marker)[1]->action().call(linksOf(marker)[1]);
    EXPECT_EQ(text(names.entry().text()), "Beta College");
    EXPECT_FALSE(names.editable());
    EXPECT_EQ(shown(marker), " [Edit]");

    // A name differing only in case matches.
    names.resetMatch();
    names.entry().buffer().setString(com::String("ACME INSTITUTE"));
    names.refresh();
    EXPECT_EQ(shown(marker), "/Matches with training.gov.au");
    names.entry().buffer().setString(com::String("Acme"));
    names.refresh();
    EXPECT_EQ(shown(marker), "/Differs from training.gov.au/ - [Acme Institute]/ - [Beta College]");
    // A link the entry did not write takes nothing.
    names.takeAliasClicked(nullptr);
    EXPECT_EQ(text(names.entry().text()), "Acme");

    // The value is set while the field still reads "Acme". That updateMatch() locks shows it
    // compares the stored name, again ignoring case.
    course->name.set(com::String("beta college"));
    names.updateMatch();
    EXPECT_FALSE(names.editable());
}

TEST_F(MatchEntries, TheVetFlagFollowsTheRegisterKind)
{
    auto* accredited = fabrication::TgaAccreditedCourse::create();
    ASSERT_TRUE(accredited->find(com::String("10001NAT")));
    current = accredited;
    fabrication::TgaIsVetEntry vet(root, course->vet, &current);
    written(vet.entry());
    qv::Para* marker = place(vet);
    vet.updateMatch();
    // An accredited course gives no verdict on the flag, so there is neither a marker nor a lock.
    EXPECT_EQ(shown(marker), "");
    EXPECT_TRUE(vet.editable());

    auto* qualification = fabrication::TgaQualification::create();
    ASSERT_TRUE(qualification->find(com::String("SIR30207")));
    current = qualification;
    // The flag is still unset while a qualification calls for it, so refreshing reports the
    // difference without changing the flag.
    vet.refresh();
    EXPECT_EQ(shown(marker), "/Differs from training.gov.au");
    vet.updateMatchConverted();  // a changed record sets the flag
    vet.refresh();
    EXPECT_TRUE(vet.entry().booleanValue());
    EXPECT_FALSE(vet.editable());
    EXPECT_EQ(shown(marker), " [Edit]");
    linksOf(marker)[0]->action().call(linksOf(marker)[0]);
    EXPECT_EQ(shown(marker), "/Matches with training.gov.au");

    bool stored = false;
    // The accredited course goes first, while stored is false, so the true seen afterwards can
    // come only from the qualification.
    vet.storeFromReporting(*accredited, stored);
    EXPECT_FALSE(stored);
    vet.storeFromReporting(*qualification, stored);
    EXPECT_TRUE(stored);
}

TEST_F(MatchEntries, ACodeMatchesItsRegisterCodeAndTakesIt)
{
    auto* qualification = fabrication::TgaQualification::create();
    ASSERT_TRUE(qualification->find(com::String("BSB40207")));  // no codes
    current = qualification;
    // The member pointer picks which of the register object's codes this entry compares with.
    CodeEntry foe(root, course->foe, &current, &fabrication::TgaObject::fieldOfEducation);
    foe.entry().makeField(write);
    qv::Para* marker = place(foe);
    foe.updateMatch();
    foe.refresh();
    // An empty register code: enabled, no marker.
    EXPECT_TRUE(foe.editable());
    EXPECT_TRUE(enabled(foe.entry()));
    EXPECT_EQ(shown(marker), "");
    foe.adopt();  // nothing to adopt
    // With no register code, adopting must leave the column null rather than store an empty text.
    EXPECT_TRUE(course->foe.isNull());

    ASSERT_TRUE(qualification->find(com::String("SIR30207")));
    foe.updateMatchConverted();  // a changed record's code is taken, and locks
    foe.refresh();
    EXPECT_EQ(text(foe.entry().text()), "0803");
    EXPECT_FALSE(foe.editable());
    EXPECT_FALSE(enabled(foe.entry()));
    EXPECT_EQ(shown(marker), " [Edit]");
    linksOf(marker)[0]->action().call(linksOf(marker)[0]);
    EXPECT_TRUE(enabled(foe.entry()));
    EXPECT_EQ(shown(marker), "/Matches with training.gov.au");

    foe.entry().setCode(com::String("1101"));
    foe.entryDidChange(&foe.entry());
    // The code stands as plain text and its description is the link, so index 0 below takes "0803"
    // in place of "1101".
    EXPECT_EQ(shown(marker), "/Differs from training.gov.au/ - 0803 [Business and Management]");
    linksOf(marker)[0]->action().call(linksOf(marker)[0]);
    EXPECT_EQ(text(foe.entry().text()), "0803");
    EXPECT_FALSE(foe.editable());

    bool stored = false;
    foe.storeFromReporting(*qualification, stored);
    EXPECT_TRUE(stored);
    // The clicks changed the entry's text; storing from the register is what puts "0803" in the
    // record, and the match below then keeps the entry locked.
    EXPECT_EQ(text(course->foe.code()), "0803");
    foe.updateMatch();
    EXPECT_FALSE(foe.editable());
}

}  // namespace
