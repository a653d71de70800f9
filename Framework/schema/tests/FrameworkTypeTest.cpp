// The type lattice: the kind-of test over the basic types and the types that tables, choice lists
// and classifications carry, the ways from a type to its model object, names and titles.
#include "schema/FrameworkType.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "schema/ModelOfChoice.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTable.h"

namespace framework_type_test {

using namespace framework;
namespace type = framework::frameworkType;

// Evaluated while static objects are initialised, before main and in an order the linker picks:
// the built-in types must already be whole.
const bool emailIsStringAtStartUp = type::email.typeIs(type::string);

// Model objects that belong to no framework, which is enough for their types to work. There are
// two tables so that the type of one can be tested against that of the other. The tests keep plain
// pointers and references into these objects, so the fixture must outlive them.
struct Models {
    Models()
    {
        student.adopt(new ModelOfTable(nullptr));
        student->setName(com::Atom::intern("Student"));
        course.adopt(new ModelOfTable(nullptr));
        course->setName(com::Atom::intern("Course"));
        gender.adopt(new ModelOfChoice(nullptr));
        gender->setName(com::Atom::intern("Gender"));
        country.adopt(new ModelOfClassification(nullptr));
        country->setName(com::Atom::intern("Country"));
    }
    com::Retained<ModelOfTable> student, course;
    com::Retained<ModelOfChoice> gender;
    com::Retained<ModelOfClassification> country;
};

// Checks the stored result and does not call typeIs afresh: by the time a test runs all static
// objects are ready, and a new call would say nothing about start-up.
TEST(FrameworkType, BuiltInTypesExistBeforeStartUpCode) { EXPECT_TRUE(emailIsStringAtStartUp); }

TEST(FrameworkType, Lattice)
{
    Models m;
    FrameworkType const& T = m.student->type();
    // The alter type has two lines of descent, one to its own table and one to the basic alter
    // type. The latter leads on through query and identity to any, so alterT is a kind of all of
    // these.
    FrameworkType const& alterT = m.student->alterType();
    // Although alter is a kind of query, the alter type of a table is not a kind of that table's
    // query type. The two meet only in the table and in the basic types above them.
    FrameworkType const& queryT = m.student->queryType();
    FrameworkType const& U = m.course->type();
    FrameworkType const& gender = m.gender->type();
    FrameworkType const& country = m.country->type();
    // Each row asks whether type is a kind of other. The question has a direction, so several
    // pairs appear both ways round, such as email and string. The members are references because a
    // type is known by its address, and a copy would be another object.
    struct Case {
        const char* what;
        FrameworkType const& type;
        FrameworkType const& other;
        bool is;
    } const cases[] = {
        {"any is any", type::any, type::any, true},
        {"any is not string", type::any, type::string, false},
        {"email is string", type::email, type::string, true},
        {"string is not email", type::string, type::email, false},
        {"email is not phone", type::email, type::phone, false},
        {"address is content", type::address, type::content, true},
        {"content is not address", type::content, type::address, false},
        {"sequence is number", type::sequence, type::number, true},
        {"alter is query", type::alter, type::query, true},
        {"alter is identity", type::alter, type::identity, true},
        {"query is identity", type::query, type::identity, true},
        {"query is not alter", type::query, type::alter, false},
        {"identity is not query", type::identity, type::query, false},
        {"date is not time", type::date, type::time, false},
        {"table is identity", T, type::identity, true},
        {"table is not query", T, type::query, false},
        {"table is not its alter type", T, alterT, false},
        {"table is not its query type", T, queryT, false},
        {"table is not another table", T, U, false},
        {"alter type is the table", alterT, T, true},
        {"alter type is alter", alterT, type::alter, true},
        {"alter type is query", alterT, type::query, true},
        {"alter type is identity", alterT, type::identity, true},
        {"alter type is any", alterT, type::any, true},
        {"alter type is not the query type", alterT, queryT, false},
        {"alter type is not another table", alterT, U, false},
        {"query type is the table", queryT, T, true},
        {"query type is query", queryT, type::query, true},
        {"query type is identity", queryT, type::identity, true},
        {"query type is not alter", queryT, type::alter, false},
        {"query type is not the alter type", queryT, alterT, false},
        {"choice list is choice", gender, type::choice, true},
        {"choice is not the choice list", type::choice, gender, false},
        {"choice list is not classification", gender, type::classification, false},
        {"classification is classification", country, type::classification, true},
        {"classification is not string", country, type::string, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.is, c.type.typeIs(c.other)) << c.what;

    // Year and postcode are kinds of string and not of number. Address is left out because it
    // descends from content, and so does not count as a string.
    FrameworkType const* stringKinds[] = {&type::ABN, &type::ACN,   &type::CHESSN,   &type::email,  &type::identifier,
                                          &type::LUI, &type::phone, &type::postcode, &type::street, &type::suburb,
                                          &type::TFN, &type::URL,   &type::USI,      &type::VSN,    &type::year};
    for (FrameworkType const* kind : stringKinds) {
        EXPECT_TRUE(kind->typeIs(type::string)) << kind->title().cString();
        EXPECT_TRUE(kind->typeIs(type::any)) << kind->title().cString();
        // The negative check matters too: without it, a typeIs that always answered yes would pass
        // this loop.
        EXPECT_FALSE(kind->typeIs(type::content)) << kind->title().cString();
    }
    // The basic types directly below any. Types with a nearer base are not listed here: email has
    // string, sequence has number, address has content and alter has query.
    FrameworkType const* direct[] = {
        &type::binary,  &type::boolean,   &type::choice, &type::classification, &type::content,  &type::date,
        &type::EFTSL,   &type::identity,  &type::memo,   &type::money,          &type::number,   &type::ordinal,
        &type::percent, &type::singleton, &type::string, &type::time,           &type::timeOfDay};
    for (FrameworkType const* kind : direct) {
        // Both bases are compared by address. A type with no second base of its own gives any for
        // it and not null, so code that follows either base always gets a type.
        EXPECT_EQ(&type::any, &kind->base()) << kind->title().cString();
        EXPECT_EQ(&type::any, &kind->secondBase()) << kind->title().cString();
    }
}

TEST(FrameworkType, FromATypeToItsModel)
{
    Models m;
    // Marks that the argument was left alone; never followed.
    auto* const tableSentinel = reinterpret_cast<ModelOfTable*>(uintptr_t(0x10000));
    // Each kind of look-up has its own marker, so a failed one can be told from one that succeeded
    // or that wrote null.
    auto* const choiceSentinel = reinterpret_cast<ModelOfChoice*>(uintptr_t(0x10000));
    auto* const classificationSentinel = reinterpret_cast<ModelOfClassification*>(uintptr_t(0x10000));
    // A null in a row means that the look-up of that kind must fail and leave its argument alone.
    // At most one of the three is set, as a type leads to one kind of model object.
    struct Case {
        const char* what;
        FrameworkType const& type;
        ModelOfTable* table;
        ModelOfChoice* choice;
        ModelOfClassification* classification;
    } const cases[] = {
        {"a basic type", type::identity, nullptr, nullptr, nullptr},
        {"the any type", type::any, nullptr, nullptr, nullptr},
        {"a table", m.student->type(), m.student, nullptr, nullptr},
        {"an alter type", m.student->alterType(), m.student, nullptr, nullptr},
        {"a query type", m.student->queryType(), m.student, nullptr, nullptr},
        {"a choice list", m.gender->type(), nullptr, m.gender, nullptr},
        {"a classification", m.country->type(), nullptr, nullptr, m.country},
    };
    for (const Case& c : cases) {
        ModelOfTable* table = tableSentinel;
        ModelOfChoice* choice = choiceSentinel;
        ModelOfClassification* classification = classificationSentinel;
        // The type of a table, its alter type and its query type all lead back to the same table.
        // The basic identity type is what they descend from but belongs to no table, so the answer
        // for it is no.
        EXPECT_EQ(c.table != nullptr, c.type.typeOfIdentity(table)) << c.what;
        // For the choice list, the table look-up fails and table keeps its marker, while the
        // choice look-up below succeeds and replaces its marker with gender.
        EXPECT_EQ(c.table ? c.table : tableSentinel, table) << c.what;
        EXPECT_EQ(c.choice != nullptr, c.type.typeOfChoice(choice)) << c.what;
        EXPECT_EQ(c.choice ? c.choice : choiceSentinel, choice) << c.what;
        EXPECT_EQ(c.classification != nullptr, c.type.typeOfClassification(classification)) << c.what;
        EXPECT_EQ(c.classification ? c.classification : classificationSentinel, classification) << c.what;
    }
}

TEST(FrameworkType, NamesAndTitles)
{
    Models m;
    // A basic type made with the number 36 has no name among the built-in ones and falls back to
    // type and Type, as its row expects.
    type::BasicFrameworkType const outside(36, &type::any);
    // A name does not identify a type. The three types of a table share the table's name and
    // differ only in their titles, and those of choice lists and classifications are all named
    // type, with the model's name appearing only in the title.
    struct Case {
        FrameworkType const& type;
        const char* name;
        const char* title;
    } const cases[] = {
        {type::any, "any", "Any"},
        {type::ABN, "ABN", "ABN"},
        {type::address, "address", "Address"},
        {type::timeOfDay, "timeOfDay", "Time of day"},
        {type::year, "year", "Year"},
        {outside, "type", "Type"},
        {m.student->type(), "Student", "Table of Student"},
        {m.student->alterType(), "Student", "Alter of Student"},
        {m.student->queryType(), "Student", "Query of Student"},
        {m.gender->type(), "type", "Choice of Gender"},
        {m.country->type(), "type", "Classification of Country"},
    };
    for (const Case& c : cases) {
        // Interning the same text gives the same atom, so names are compared as atoms, while
        // titles are compared character by character.
        EXPECT_EQ(com::Atom::intern(c.name), c.type.name()) << c.title;
        EXPECT_STREQ(c.title, c.type.title().cString());
    }
}

}  // namespace framework_type_test
