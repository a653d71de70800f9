// The classification kinds' fixture: a catalogue laid out for the test with a country list and a
// list whose codes depend on the state, and a Place table whose record holds an AVETMISS state,
// a country and a state-dependent code looked up through that state.
#pragma once

#include <gtest/gtest.h>

#include "ClassificationCatalogue.h"
#include "KindsTestSupport.h"
#include "StreamTestSupport.h"
#include "records/ClassificationValue.h"
#include "reference/catSchema.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTableVariable.h"

namespace kindstest {

// Writes a small catalogue file to a temporary folder, loads it, sets it as the catalogue
// ModelOfClassification uses, and then builds the Place table on the classifications read against
// it. build() has to run before a Place record is constructed, because the record's values take
// the field pointers that build() fills in. The catalogue is set through static calls, so it is
// shared by the whole process until the destructor takes it away.
class PlaceTables {
public:
    // The body runs before the members are destroyed, so the static setting is cleared while the
    // catalogue is still retained.
    ~PlaceTables() { framework::ModelOfClassification::setCatalogue(nullptr); }

    // Writes and binds the catalogue, then makes the table.
    void build()
    {
        schematest::CatalogueClassification country("Country", "Country", 4);
        country.codes = {{"1101", "Australia"}, {"1102", "Norfolk Island"}, {"2100", "United Kingdom"}};
        schematest::CatalogueClassification split("Split", "Split List", 2);
        split.hasState = true;
        // The third value is a mask of states: 1 << 1 sets bit 1 alone and 0x3FE sets bits 1 to 9,
        // so a lookup for bit 2 matches 03 but not 01.
        split.codes = {{"01", "New South Wales only", 1 << 1}, {"03", "Everywhere", 0x3FE}};
        streamtest::writeFile(folder.file("catalogue.cff").native(),
                              schematest::classificationCatalogue({country, split}));
        catalogue = cat::Schema::create(folder.file("catalogue.cff"));
        framework::ModelOfClassification::setCatalogue(catalogue);
        framework::ModelOfClassification::bindCatalogue();
        schematest::readClassifications(schema.framework.get(),
                                        "<application><classification name=\"Country\" length=\"4\"/>"
                                        "<classification name=\"Split\" length=\"2\"/></application>");
        // A failed ASSERT returns from build() only, with place and its fields still null; the
        // calling test goes on unless it checks for the failure.
        ASSERT_TRUE(schema.framework->findClassificationByName(countries, com::Atom::intern("Country")));
        ASSERT_TRUE(schema.framework->findClassificationByName(splits, com::Atom::intern("Split")));

        place = makeTable("Place", false);
        stateField = choiceField(place, "avetmissState", nullptr, &framework::ModelOfTableChoice::bindAvetmissState);
        countryField = classificationField("country", countries, false);
        // Comes after stateField, which a field made with byState true is tied to.
        fundingField = classificationField("funding", splits, true);
    }

    // A classification field of the table given, Place by default.
    framework::ModelOfTableClassification* classificationField(const char* name,
                                                               framework::ModelOfClassification* classification,
                                                               bool byState, framework::ModelOfTable* table = nullptr)
    {
        auto* field = addField<framework::ModelOfTableClassification>(table ? table : place, name);
        field->setClassification(classification);
        field->setNullable(true);
        if (byState) {
            framework::ModelOfTableVariable* variable = nullptr;
            // The variable stands on Place's own state field even when another table is passed, so
            // place and stateField must be set first.
            place->variableFor(variable, schema.framework->source(), stateField);
            field->setStateRestriction(variable);
        }
        return field;
    }

    // Declared first and so destroyed last, after the schema and catalogue below.
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    Schema schema;
    com::Retained<cat::Schema> catalogue;
    framework::ModelOfClassification* countries = nullptr;
    framework::ModelOfClassification* splits = nullptr;
    framework::ModelOfTable* place = nullptr;
    framework::ModelOfTableChoice* stateField = nullptr;
    framework::ModelOfTableClassification* countryField = nullptr;
    framework::ModelOfTableClassification* fundingField = nullptr;
};

struct Place : fabrication::Record {
    explicit Place(PlaceTables& tables)
        : Record(tables.place), state(*this, tables.stateField), country(*this, tables.countryField),
          funding(*this, tables.fundingField)
    {}
    fabrication::AvetmissStateValue state;
    fabrication::CountryValue country;
    fabrication::ClassificationValue funding;
};

}  // namespace kindstest
