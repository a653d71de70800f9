// A schema of persons with names and an address, and the word index of the person search: Word
// (word) and PersonNames (person, word), which link a person to the words of its names. The
// country list comes from a catalogue laid out for the tests; the names and the address are
// declared through the builder, which makes their parts and their content.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ClassificationCatalogue.h"
#include "KindsTestSupport.h"
#include "StreamTestSupport.h"
#include "builder/FrameworkBuilder.h"
#include "formula/FunctionLibrary.h"
#include "records/NamesValue.h"
#include "records/Record.h"
#include "reference/catSchema.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTableAddress.h"
#include "schema/ModelOfTableFormula.h"

namespace peopletest {

inline com::Atom* atom(const char* text) { return com::Atom::intern(text); }

struct People {
    People()
    {
        schematest::CatalogueClassification country("Country", "Country", 4);
        country.codes = {
            {"0001", "At Sea"}, {"1101", "Australia"}, {"1102", "Norfolk Island"}, {"2100", "United Kingdom"}};
        streamtest::writeFile(folder.file("catalogue.cff").native(), schematest::classificationCatalogue({country}));
        catalogue = cat::Schema::create(folder.file("catalogue.cff"));
        framework::ModelOfClassification::setCatalogue(catalogue);
        framework::ModelOfClassification::bindCatalogue();
        schematest::readClassifications(framework.get(),
                                        "<application><classification name=\"Country\" length=\"4\"/></application>");
        framework->addBuiltInChoices();
        // The built contents test their parts with the library's functions.
        framework::addBuiltInFunctions(framework.get());

        framework::FrameworkBuilder build;
        person = kindstest::makeTable("Person", false);
        names = build.addNamesField(person, atom("names"));
        address = build.addAddressField(person, nullptr, com::String(""));
        word = kindstest::makeTable("Word", false);
        wordText = kindstest::stringField(word, "word", 40, false);
        personNames = kindstest::makeTable("PersonNames", false);
        namesPerson = kindstest::referField(personNames, "person", person, false);
        namesWord = kindstest::referField(personNames, "word", word, false);
    }
    ~People() { framework::ModelOfClassification::setCatalogue(nullptr); }

    schematest::CurrentFramework framework;
    streamtest::TemporaryFolder folder;
    com::Retained<cat::Schema> catalogue;
    framework::ModelOfTable* person = nullptr;
    framework::ModelOfTableNames* names = nullptr;
    framework::ModelOfTableAddress* address = nullptr;
    framework::ModelOfTable* word = nullptr;
    framework::ModelOfTableString* wordText = nullptr;
    framework::ModelOfTable* personNames = nullptr;
    framework::ModelOfTableRefer* namesPerson = nullptr;
    framework::ModelOfTableRefer* namesWord = nullptr;
};

template <class Base>
struct PersonOf : Base {
    explicit PersonOf(People& people) : Base(people.person), names(*this, people.names), address(*this, people.address)
    {}
    fabrication::NamesValue names;
    fabrication::AddressValue address;
};
using Person = PersonOf<fabrication::Record>;
using Persons = PersonOf<fabrication::Query>;

// A person read through a reference: its names only.
struct PersonNamesRefer : fabrication::ReferValue {
    PersonNamesRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* model, People& people)
        : ReferValue(container, model), names(this, people.names)
    {}
    fabrication::NamesValue names;
};

// The columns of a table in bracketed SQL, each allowing null (the tests save persons without an
// address): content fields have none, classifications are codes.
inline std::string columnsOf(framework::ModelOfTable* table)
{
    std::string columns;
    framework::ModelOfTable::Fields::Iterate walk(table);
    while (framework::ModelOfTableField* field = walk.next()) {
        framework::ModelOfTableSpecial* special = nullptr;
        framework::ModelOfTableContent* content = nullptr;
        framework::ModelOfTableString* string = nullptr;
        framework::ModelOfTableClassification* classification = nullptr;
        if (field->asSpecial(special) || field->asContent(content) || field->memory())
            continue;
        std::string type = "integer";
        if (field->asString(string))
            type = "varchar(" + std::to_string(string->length()) + ")";
        else if (field->asClassification(classification))
            type = "varchar(" + std::to_string(classification->classification()->codeLength()) + ")";
        if (!columns.empty())
            columns += ", ";
        columns += std::string("[") + com::Atom::text(field->name()) + "] " + type + " null";
    }
    return columns;
}

}  // namespace peopletest
