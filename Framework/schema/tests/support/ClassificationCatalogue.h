// Catalogue files for the classification tests, laid out with cat::Writer the way classifications
// bind them: the shared "Classification" and "ClassificationFolder" tables, and per list its base
// table (with special codes, selectable folders or descriptions), folder levels, code table,
// description, special and limit tables. Cycles "byDescription" run in case-insensitive order of
// the descriptions, as the look-ups by title expect; the "suggest" index keys every word of each
// description.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "StreamTestSupport.h"
#include "core/comObject.h"
#include "reference/catSchema.h"

namespace framework {
class Framework;
}

namespace schematest {

struct CatalogueEntry {
    CatalogueEntry(std::string code_, std::string description_, int states_ = 0, bool current_ = true,
                   std::string national_ = {}, std::string specific_ = {})
        : code(std::move(code_)), description(std::move(description_)), states(states_), current(current_),
          national(std::move(national_)), specific(std::move(specific_))
    {}

    std::string code;
    std::string description;
    int states = 0;  // bit n for state n
    bool current = true;
    std::string national;
    std::string specific;
};

struct CatalogueFolder {
    CatalogueFolder(std::string name_, int size_, bool canSelect_, std::vector<CatalogueEntry> entries_)
        : name(std::move(name_)), size(size_), canSelect(canSelect_), entries(std::move(entries_))
    {}

    std::string name;
    int size = 0;
    bool canSelect = false;
    std::vector<CatalogueEntry> entries;
};

struct CatalogueClassification {
    CatalogueClassification(std::string name_, std::string title_, int size_)
        : name(std::move(name_)), title(std::move(title_)), size(size_)
    {}

    std::string name;
    std::string title;
    int size = 0;
    bool hasState = false;
    bool hasArchive = false;
    bool hasNational = false;
    bool hasSpecific = false;
    std::string nationalLimit;
    std::vector<CatalogueFolder> folders;  // in increasing size
    std::vector<CatalogueEntry> codes;
    std::vector<CatalogueEntry> specials;
    // Further descriptions of codes: the code, and the description under which it is found too.
    std::vector<CatalogueEntry> descriptions;
    // For a list limited by a national one: each national code with the codes of this list it allows.
    std::vector<std::pair<std::string, std::vector<std::string>>> limits;
};

// The bytes of a catalogue holding these classifications.
std::string classificationCatalogue(std::vector<CatalogueClassification> const& classifications);

// The classification Country with its code length of 4 and the code 1101, Australia.
CatalogueClassification countryClassification();

// A catalogue of these classifications in a temporary folder, the one classifications are built
// from while the object lives.
class OpenCatalogue {
public:
    explicit OpenCatalogue(std::vector<CatalogueClassification> classifications);
    ~OpenCatalogue();
    OpenCatalogue(const OpenCatalogue&) = delete;
    OpenCatalogue& operator=(const OpenCatalogue&) = delete;

    // Each classification of the catalogue made, built and added to the framework, as a
    // "classification" element of a framework file would.
    void addTo(framework::Framework* framework) const;

private:
    com::AutoreleaseScope _scope;
    std::vector<CatalogueClassification> _classifications;
    streamtest::TemporaryFolder _folder;
    com::Retained<cat::Schema> _schema;
};

}  // namespace schematest
