// Classification values over a catalogue laid out for the test: a country list and a list whose
// codes depend on the state, looked up through the record's AVETMISS state.
#include <gtest/gtest.h>

#include <string>

#include "ClassificationCatalogue.h"
#include "KindsTestSupport.h"
#include "StreamTestSupport.h"
#include "records/ClassificationValue.h"
#include "reference/catSchema.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTableVariable.h"

namespace {

using namespace kindstest;
using schematest::CatalogueClassification;

class ClassificationValueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CatalogueClassification country("Country", "Country", 4);
        country.codes = {{"1101", "Australia"}, {"1102", "Norfolk Island"}, {"2100", "United Kingdom"}};
        CatalogueClassification split("Split", "Split List", 2);
        split.hasState = true;
        split.codes = {{"01", "New South Wales only", 1 << 1}, {"03", "Everywhere", 0x3FE}};
        streamtest::writeFile(folder.file("catalogue.cff").native(),
                              schematest::classificationCatalogue({country, split}));
        catalogue = cat::Schema::create(folder.file("catalogue.cff"));
        framework::ModelOfClassification::setCatalogue(catalogue);
        framework::ModelOfClassification::bindCatalogue();
        schematest::readClassifications(schema.framework.get(),
                                        "<application><classification name=\"Country\" length=\"4\"/>"
                                        "<classification name=\"Split\" length=\"2\"/></application>");
        ASSERT_TRUE(schema.framework->findClassificationByName(countries, com::Atom::intern("Country")));
        ASSERT_TRUE(schema.framework->findClassificationByName(splits, com::Atom::intern("Split")));

        place = makeTable("Place", false);
        stateField = choiceField(place, "avetmissState", nullptr, &framework::ModelOfTableChoice::bindAvetmissState);
        countryField = classificationField("country", countries, false);
        fundingField = classificationField("funding", splits, true);
    }
    void TearDown() override { framework::ModelOfClassification::setCatalogue(nullptr); }

public:
    framework::ModelOfTable* place = nullptr;
    framework::ModelOfTableChoice* stateField = nullptr;
    framework::ModelOfTableClassification* countryField = nullptr;
    framework::ModelOfTableClassification* fundingField = nullptr;

protected:
    framework::ModelOfTableClassification*
    classificationField(const char* name, framework::ModelOfClassification* classification, bool byState)
    {
        auto* field = addField<framework::ModelOfTableClassification>(place, name);
        field->setClassification(classification);
        field->setNullable(true);
        if (byState) {
            framework::ModelOfTableVariable* variable = nullptr;
            place->variableFor(variable, schema.framework->source(), stateField);
            field->setStateRestriction(variable);
        }
        return field;
    }

    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    Schema schema;
    com::Retained<cat::Schema> catalogue;
    framework::ModelOfClassification* countries = nullptr;
    framework::ModelOfClassification* splits = nullptr;
};

TEST_F(ClassificationValueTest, TitlesThroughTheRecordsState)
{
    struct Place : fabrication::Record {
        Place(ClassificationValueTest& t)
            : Record(t.place), state(*this, t.stateField), country(*this, t.countryField),
              funding(*this, t.fundingField)
        {}
        fabrication::AvetmissStateValue state;
        fabrication::CountryValue country;
        fabrication::ClassificationValue funding;
    } row(*this);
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
        Loose(ClassificationValueTest& t) : Record(t.place), funding(*this, t.fundingField) {}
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

}  // namespace
