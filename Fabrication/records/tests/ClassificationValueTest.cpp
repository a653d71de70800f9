// Classification values over a catalogue laid out for the test: a country list and a list whose
// codes depend on the state, looked up through the record's AVETMISS state.
#include <gtest/gtest.h>

#include <string>

#include "ClassificationTestSupport.h"

namespace classification_value_test {

using namespace kindstest;

class ClassificationValueTest : public ::testing::Test, public PlaceTables {
protected:
    void SetUp() override { build(); }
};

TEST_F(ClassificationValueTest, TitlesThroughTheRecordsState)
{
    Place row(*this);
    // No state: the state-dependent code is looked up with none, which finds it nowhere.
    row.funding.set("01");
    EXPECT_EQ("", text(row.funding.lookupTitle()));
    EXPECT_FALSE(row.funding.isKnown());
    row.state.set(avetmiss::AvetmissState(avetmiss::AvetmissState::NSW));
    EXPECT_EQ("01 New South Wales only", text(row.funding.displayText()));
    EXPECT_TRUE(row.funding.isKnown());
    row.state.set(avetmiss::AvetmissState(avetmiss::AvetmissState::Qld));
    EXPECT_EQ("", text(row.funding.lookupTitle()));
    EXPECT_TRUE(row.funding.isKnownCode("03"));
    EXPECT_EQ("New South Wales only", text(row.funding.titleInState(com::State(com::State::NSW))));

    // Countries: not by state; null shows an empty code, a blank and an empty title.
    EXPECT_EQ(" ", text(row.country.displayText()));
    EXPECT_FALSE(row.country.isAustralian());
    row.country.setAustralia();
    EXPECT_EQ("1101 Australia", text(row.country.displayText()));
    EXPECT_TRUE(row.country.isAustralian());
    EXPECT_TRUE(row.country.isOneOf("2100", "1101"));
    EXPECT_EQ("1101", text(row.country.nationalTitle()));
    row.country.set("1102");
    EXPECT_TRUE(row.country.isAustralian());
    bool changed = false;
    row.country.setIfChanged(changed, "1102");
    EXPECT_FALSE(changed);
    row.country.setIfChanged(changed, "2100");
    EXPECT_TRUE(changed);
    EXPECT_FALSE(row.country.isAustralian());
    EXPECT_TRUE(row.country.set("210000"));

    // A null code: setCodeOf gives an empty code that is not null; assign gives null.
    fabrication::CountryValue other(row, countryField);
    row.country.setCodeOf(other);
    EXPECT_FALSE(row.country.isNull());
    EXPECT_EQ("", text(row.country.code()));
    row.country.assign(other);
    EXPECT_TRUE(row.country.isNull());
    EXPECT_EQ("(as=dynamic_cast<ClassificationValue const*>(&value))!=0", [&] {
        try {
            row.country.assign(row.state);
        } catch (e::Assertion& failure) {
            return std::string(failure.expression());
        }
        return std::string("(nothing thrown)");
    }());
}

TEST_F(ClassificationValueTest, WithoutAStateValue)
{
    struct Loose : fabrication::Record {
        explicit Loose(PlaceTables& t) : Record(t.place), funding(*this, t.fundingField) {}
        fabrication::ClassificationValue funding;
    } row(*this);
    row.funding.set("03");
    EXPECT_EQ("Cannot lookup classification without state", text(row.funding.lookupTitle()));
    EXPECT_FALSE(row.funding.isKnown());
    // The formula face reads the same code.
    auto* face = dynamic_cast<framework::FrameworkValueClassification*>(row.funding.frameworkValue());
    ASSERT_NE(nullptr, face);
    EXPECT_EQ("03", text(face->code()));
}

}  // namespace classification_value_test
