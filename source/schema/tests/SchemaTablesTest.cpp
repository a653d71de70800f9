// The tables' columns and unique keys as the definition declares them: spot cases of each kind of
// detail, the handles of columns, parts, archived columns and keys.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SchemaDefinitionSupport.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAddress.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "schema/ModelOfTableUnique.h"

namespace {

using namespace framework;
using schemadefinitiontest::builtSchema;
using schemadefinitiontest::dataRecords;

// Builds the schema before each test body, because the bodies read the table, column and key
// handles directly. The two helpers turn a field name into a field and a key into its list of
// column names, so that handles can be compared with what the tables hold.
class SchemaTables : public ::testing::Test {
protected:
    // builtSchema keeps the schema after the first call, so later tests reuse it. A fatal
    // assertion in SetUp keeps the test body from running, so no handle is followed without a
    // schema.
    void SetUp() override { ASSERT_TRUE(builtSchema()); }

    static ModelOfTableField* field(ModelOfTable* table, const char* name)
    {
        // Starts at null so that a name the table lacks shows up as a null result instead of an
        // indeterminate pointer.
        ModelOfTableField* found = nullptr;
        table->findFieldByName(found, com::Atom::intern(name));
        return found;
    }
    // Keeps the order in which the key holds its columns. Callers compare whole vectors, so course
    // then sequence differs from sequence then course.
    static std::vector<std::string> keyColumns(ModelOfTableUnique* unique)
    {
        std::vector<std::string> names;
        ModelOfTableUnique::Fields::Iterate walk(unique);
        while (ModelOfTableUniqueField* each = walk.next())
            names.push_back(com::Atom::text(each->field()->name()));
        return names;
    }
};

// Every declared column and key is in its table, and its handle is the one found by name.
TEST_F(SchemaTables, DeclaresEveryColumnAndKey)
{
    int columns = 0, keys = 0, allowNulls = 0;
    Framework::Tables::Iterate walk(builtSchema());
    while (ModelOfTable* table = walk.next()) {
        ModelOfTable::Fields::Iterate fields(table);
        // Counts a field only when its name does not start with an underscore and it is not a
        // part. Agent's "_archived", for example, adds 0. What remains must match the data file's
        // "column" records one for one.
        while (ModelOfTableField* each = fields.next())
            columns += com::Atom::text(each->name())[0] != '_' && !each->isPart();
        ModelOfTable::Uniques::Iterate uniques(table);
        while (ModelOfTableUnique* unique = uniques.next()) {
            ++keys;
            // The flag adds 1 or 0, giving the number of keys that accept nulls across the schema.
            allowNulls += unique->allowNulls();
            EXPECT_STREQ("", unique->title().text()) << com::Atom::text(table->name());
        }
    }
    EXPECT_EQ(int(dataRecords("column").size()), columns);
    EXPECT_EQ(int(dataRecords("key").size()), keys);
    // Unlike the two totals above, this one is not read from the data file: declaring or removing
    // a key that allows nulls means changing the 3.
    EXPECT_EQ(3, allowNulls);
    // Compares pointers, so the handle must be the very field object in the table, not merely one
    // with the same name.
    EXPECT_EQ(field(schema::table::Enrolment, "student"), schema::column::Enrolment_student);
    EXPECT_EQ(field(schema::table::Person, "postalAddress1"), schema::column::Person_postalAddress1);
    EXPECT_EQ(field(schema::table::Agent, "_archived"), schema::archived::Agent);
    EXPECT_EQ(schema::table::Person, schema::column::Student_person->refer());
}

// One case of each detail the tables declare.
TEST_F(SchemaTables, GivesTheColumnsTheirDetails)
{
    ModelOfTable* person = schema::table::Person;
    // The address is looked up both by its whole name, postalAddress, and by its numbered pieces,
    // since each has to be a field of the table.
    for (const char* part :
         {"givenName", "middleNames", "surname", "postalAddress", "postalAddress1", "postalAddress2", "postalSuburb",
          "postalState", "postalPostcode", "postalCountry", "residentialAddress1", "residentialCountry"})
        EXPECT_TRUE(field(person, part)) << part;
    EXPECT_TRUE(schema::column::Person_postalAddress1->nullable());
    EXPECT_FALSE(schema::column::Person_postalSuburb->nullable());
    EXPECT_STREQ("Postal Address 1", schema::column::Person_postalAddress1->title().text());
    // The cast gives null if the column is of another kind, and the assertion then ends the test
    // before the pointer is used.
    auto* state = dynamic_cast<ModelOfTableChoice*>(schema::column::Person_postalState);
    ASSERT_TRUE(state);
    EXPECT_EQ(schema::State_, state->choice());
    auto* surname = dynamic_cast<ModelOfTableString*>(schema::column::Person_surname);
    ASSERT_TRUE(surname);
    EXPECT_EQ(40, surname->length());

    // nullIf must give the field of the same table: Enrolment and PreEnrolment each have their own
    // vetInSchools.
    EXPECT_EQ(field(schema::table::Enrolment, "vetInSchools"), schema::column::Enrolment_school->nullIf());
    EXPECT_EQ(field(schema::table::PreEnrolment, "vetInSchools"), schema::column::PreEnrolment_school->nullIf());
    for (ModelOfTableRefer* reportTo : {schema::column::Enrolment_reportTo, schema::column::Search_reportTo})
        EXPECT_STREQ("{ReportTo}", reportTo->title().text());
    EXPECT_TRUE(schema::column::Enrolment_reportTo->immutable());

    ModelOfTableString* abn = schema::column::TrainingOrganisation_abn;
    // Length and shortest are both 14, the size of the sample with its blanks: 11 digits and 3
    // spaces. A shorter or longer text is thus outside the declared bounds.
    EXPECT_EQ(14, abn->length());
    EXPECT_STREQ("00 000 000 000", abn->sample().text());
    EXPECT_EQ(14, abn->shortest());

    ModelOfTableBoolean* asDeliveryLocation = schema::column::Employer_useAsDeliveryLocation;
    EXPECT_STREQ("Add Employer as a Delivery Location", asDeliveryLocation->displayYes().text());
    EXPECT_STREQ("Employer is not a Delivery Location", asDeliveryLocation->displayNo().text());
    EXPECT_TRUE(asDeliveryLocation->memory());
    // This column has a text for null as well as for yes, so an unset value is shown as an answer
    // of its own.
    EXPECT_STREQ("Sometimes", schema::column::FundingType_vetFeeHelp->displayNull().text());
    EXPECT_STREQ("Always", schema::column::FundingType_vetFeeHelp->displayYes().text());
    EXPECT_TRUE(schema::column::Employer_mailingAsAbove->memory());

    // The column leads back to its key. The key's handle bears the same name but lives in
    // schema::unique, and the key covers course as well.
    EXPECT_EQ(schema::unique::CourseFolder_sequence, schema::column::CourseFolder_sequence->unique());
    EXPECT_EQ((std::vector<std::string>{"course", "sequence"}), keyColumns(schema::unique::CourseFolder_sequence));
    EXPECT_EQ((std::vector<std::string>{"student", "course", "enrolmentDate"}),
              keyColumns(schema::unique::Enrolment_course));
    // One of the three keys counted in DeclaresEveryColumnAndKey.
    EXPECT_TRUE(schema::unique::Intake_group->allowNulls());
}

// The memory tables whose texts pages show, and the bounds of the settings.
TEST_F(SchemaTables, GivesThePolicySearchAndSettingsTheirDetails)
{
    // Policy: the dates and texts a policy may leave empty are nullable, its switches are not.
    struct Nullable {
        // Held by the base type so that columns of different kinds fit in one list.
        ModelOfTableField* column;
        bool nullable;
    } policy[] = {
        {schema::column::Policy_invoiceDueSince, true},     {schema::column::Policy_invoiceDueDays, true},
        {schema::column::Policy_smsDomain, true},           {schema::column::Policy_vetFeeHelpNumber, true},
        {schema::column::Policy_academicTranscript, false}, {schema::column::Policy_usiToEnrol, false},
    };
    for (const Nullable& each : policy)
        EXPECT_EQ(each.nullable, each.column->nullable()) << com::Atom::text(each.column->name());
    EXPECT_TRUE(schema::table::Policy->isMemory());
    EXPECT_TRUE(schema::table::Search->isMemory());

    ModelOfTableBoolean* verified = schema::column::Search_usiVerified;
    // The yes text is "Either", not a plain yes. As the column is not nullable, the two texts
    // cover each value it can hold.
    EXPECT_STREQ("Either", verified->displayYes().text());
    EXPECT_STREQ("Not yet verified", verified->displayNo().text());
    EXPECT_FALSE(verified->nullable());

    ModelOfTableNumber* every = schema::column::InvoiceDue_everyCount;
    // Tries both sides of each bound: 0 and 100 are refused, 1 and 99 taken. Comparing vectors
    // shows all four answers in one failure.
    EXPECT_EQ((std::vector<bool>{false, true, true, false}),
              (std::vector<bool>{every->accepts(0), every->accepts(1), every->accepts(99), every->accepts(100)}));
    EXPECT_EQ(11, schema::column::SMSSettings_senderName->length());
    EXPECT_EQ(100, schema::column::User_pass->length());
    EXPECT_STREQ("Old Password", schema::column::Password_confirm->title().text());
    EXPECT_EQ(250, schema::column::VSRSettings_pass->length());
}

}  // namespace
