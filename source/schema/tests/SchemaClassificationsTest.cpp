// The schema's classifications over the shipped catalogue: every code of the national lists that
// are kept in folders (Country, Language) is found with the title its source list gives, whichever
// code is looked up first.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "SchemaDefinitionSupport.h"
#include "containers/comAtom.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "core/comUnicode.h"
#include "schema/Framework.h"
#include "schema/ModelOfClassification.h"
#include "schema/PickList.h"
#include "values/comState.h"

namespace schema_classifications_test {

// The fields of a line of the ABS lists: comma-separated, each maybe quoted with doubled quotes.
std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        if (quoted && c == '"' && at + 1 < line.size() && line[at + 1] == '"')
            fields.back() += line[++at];
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.emplace_back();
        else if (c != '\r')
            fields.back() += c;
    }
    return fields;
}

// The code and title of each line of a source list (its second and third fields) after its header.
std::vector<std::pair<std::string, std::string>> sourceCodes(const char* file)
{
    std::ifstream in(std::string(VANTO_SOURCE_DIR) + "/Foundation/reference/data/abs/" + file);
    std::vector<std::pair<std::string, std::string>> codes;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> fields = fieldsOf(line);
        if (fields.size() >= 3)
            codes.emplace_back(fields[1], fields[2]);
    }
    return codes;
}

TEST(SchemaClassifications, EveryCodeOfTheFolderedListsIsFoundWithItsTitleInEitherOrder)
{
    framework::Framework* schema = schemadefinitiontest::builtSchema();
    ASSERT_TRUE(schema);
    for (auto [name, file] : {std::pair{"Country", "sacc-countries.csv"}, {"Language", "ascl-language.csv"}}) {
        framework::ModelOfClassification* classification = nullptr;
        ASSERT_TRUE(schema->findClassificationByName(classification, com::Atom::intern(name))) << name;
        std::vector<std::pair<std::string, std::string>> codes = sourceCodes(file);
        ASSERT_GT(codes.size(), 100u) << file;
        for (bool reversed : {false, true}) {
            ASSERT_EQ(&com::Success::succeeded, classification->build(schema, false)) << name;
            if (reversed)
                std::reverse(codes.begin(), codes.end());
            int missing = 0;
            for (const auto& [code, expected] : codes) {
                com::AutoreleaseScope scope;
                com::String title;
                if (!classification->findTitle(com::String(code.c_str()), title, com::State(0))) {
                    ADD_FAILURE() << name << " " << code << " not found" << (reversed ? " (reversed)" : "");
                    if (++missing == 5)
                        break;
                    continue;
                }
                // The lists are UTF-8, the program's texts Windows-1252.
                EXPECT_EQ(expected, com::utf8FromAnsi(title.text())) << name << " " << code;
            }
        }
    }
}

// A code typed into a classification's field suggests the codes that begin with it, first in code
// order, in the lists kept in folders too (a field of education under its broad field), whatever
// folder was looked in last.
TEST(SchemaClassifications, ATypedCodeSuggestsTheEntriesItBegins)
{
    framework::Framework* schema = schemadefinitiontest::builtSchema();
    ASSERT_TRUE(schema);
    const struct {
        const char* classification;
        const char* typed;
        const char* first;
    } cases[] = {
        {"LevelOfEducation", "514", "514"},      {"Anzsco", "511111", "511111"},
        {"FieldOfEducation4", "0803", "0803"},   {"FieldOfEducation4", "08", "0801"},
        {"FieldOfEducation6", "0803", "080301"}, {"Anzsco", "1", "111111"},
    };
    for (const auto& each : cases) {
        com::AutoreleaseScope scope;
        framework::ModelOfClassification* classification = nullptr;
        ASSERT_TRUE(schema->findClassificationByName(classification, com::Atom::intern(each.classification)))
            << each.classification;
        framework::SuggestionList suggestions;
        classification->suggest(com::String(each.typed), suggestions, com::String(""), com::State(0));
        std::vector<std::string> codes;
        for (int at = 0; at < suggestions.count(); ++at)
            codes.push_back(suggestions.at(at).second.text.cString());
        if (codes.empty()) {
            ADD_FAILURE() << each.classification << " " << each.typed << " suggests nothing";
            continue;
        }
        EXPECT_EQ(each.first, codes.front()) << each.classification << " " << each.typed;
    }
}

}  // namespace schema_classifications_test
