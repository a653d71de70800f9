// The model the definition built, written out table by table (columns with kind, parameters,
// flags and their three texts after the completion pass; keys with their columns in order), equals
// the expected listing made from the schema's description by a reading of its own
// (tools/schema-listing). A "?" in the listing stands for what the description leaves to the model.

#include <gtest/gtest.h>

#include <strings.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SchemaDefinitionSupport.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "schema/ModelOfTableUnique.h"

namespace {

using namespace framework;
using schemadefinitiontest::builtSchema;

// Returns the atom's characters as a std::string, so the callers below can join the result with +
// and index it.
std::string text(com::Atom const* atom) { return com::Atom::text(atom); }

// A sample as one word: its blanks as underscores.
std::string sample(com::String const& value)
{
    // A sample such as "Smith Street" has to stay one word, since matches() splits both lines at
    // blanks and compares them word by word. value is left alone; the replacing is done in a copy.
    std::string out = value.text();
    std::replace(out.begin(), out.end(), ' ', '_');
    return out;
}

// An empty chain is written "-", so the last text of a column line has at least one word after its
// bar.
std::string naturalName(com::Atomi::Chain const* chain)
{
    std::string out = schemadefinitiontest::words(chain);
    return out.empty() ? "-" : out;
}

// Tries the field's class by casts, first match wins, so a class tested here must come before any
// class it derives from. Each branch writes a kind word and at least one parameter word, "-" when
// there is nothing to tell, as the listing's lines are compared by position.
std::string kindAndParameters(ModelOfTableField* field)
{
    // Indexed by the integer value of the reference's strength, so the words must stand in the
    // order of the enumerators, and a strength above 4 needs a word here first.
    static const char* const strengths[] = {"refer", "parent", "container", "extend", "super"};
    std::ostringstream out;
    if (auto* refer = dynamic_cast<ModelOfTableRefer*>(field)) {
        out << strengths[int(refer->strength())] << " ->" << text(refer->refer()->name());
        if (!refer->nullDisplay().isEmpty())
            out << " null=" << refer->nullDisplay().text();
    } else if (auto* string = dynamic_cast<ModelOfTableString*>(field)) {
        // Identifiers are handled inside the string branch and differ in their kind word and the
        // "automatic" mark. Other string columns go by the name of their type.
        out << (dynamic_cast<ModelOfTableIdentifier*>(field) ? "identifier" : text(field->type().name()))
            << " length=" << string->length() << " sample=" << sample(string->sample())
            << " shortest=" << string->shortest();
        auto* identifier = dynamic_cast<ModelOfTableIdentifier*>(field);
        if (identifier && identifier->automate())
            out << " automatic";
        if (string->notSpecified())
            out << " not-specified";
    } else if (auto* sequence = dynamic_cast<ModelOfTableSequence*>(field)) {
        // A sequence that is not counted within a unique key is written "within=-".
        out << "sequence within=" << (sequence->unique() ? text(sequence->unique()->name()) : "-");
    } else if (auto* number = dynamic_cast<ModelOfTableNumber*>(field)) {
        out << "number ";
        // The range comes as one word, such as "range=1..9", and is left out when the number has
        // none.
        if (number->range())
            out << "range=" << number->minimum() << ".." << number->maximum() << " ";
        out << "length=" << number->width() << " sample=" << sample(number->sample());
    } else if (auto* boolean = dynamic_cast<ModelOfTableBoolean*>(field)) {
        out << "boolean ";
        // The three display texts stand behind "display=" with slashes between; an empty text
        // still leaves its slash, so yes, no and null keep their places.
        if (boolean->displayGiven())
            out << "display=" << boolean->displayYes().text() << "/" << boolean->displayNo().text() << "/"
                << boolean->displayNull().text();
        else
            out << "-";
    } else if (auto* choice = dynamic_cast<ModelOfTableChoice*>(field)) {
        out << "choice of=" << text(choice->choice()->name());
    } else if (auto* classification = dynamic_cast<ModelOfTableClassification*>(field)) {
        out << "classification of=" << text(classification->classification()->name());
    } else if (dynamic_cast<ModelOfTablePercent*>(field)) {
        out << "percent -";
    } else if (dynamic_cast<ModelOfTableAlias*>(field)) {
        out << "alias -";
    } else if (dynamic_cast<ModelOfTableFormula*>(field)) {
        out << "formula -";
    } else if (dynamic_cast<ModelOfTableNames*>(field)) {
        out << "names -";
    } else if (dynamic_cast<ModelOfTableAddress*>(field)) {
        out << "address -";
    } else if (dynamic_cast<ModelOfTableContent*>(field)) {
        out << "content -";
    } else {
        // Kinds with no class tested above are told apart by the type's name alone.
        out << text(field->type().name()) << " -";
    }
    return out.str();
}

// Joins the flags with commas and no blanks, so that a column which is nullable and kept in memory
// gives the single word "null,memory". The order is that of the tests below, and the expected
// listing must use the same one.
std::string flags(ModelOfTableField* field)
{
    std::string out;
    auto add = [&](const std::string& flag) { out += (out.empty() ? "" : ",") + flag; };
    if (field->nullable())
        add("null");
    if (field->immutable())
        add("immutable");
    if (field->memory())
        add("memory");
    if (field->nullIf())
        add("null-if=" + text(field->nullIf()->name()));
    return out.empty() ? "-" : out;
}

// The model's tables in the listing's form, a line each.
std::vector<std::string> dump()
{
    std::vector<std::string> lines;
    // Tables are written in the order the schema holds them. The test compares line i with line i,
    // so a table declared elsewhere in the order shows as a difference even when its contents are
    // right.
    Framework::Tables::Iterate tables(builtSchema());
    while (ModelOfTable* table = tables.next()) {
        std::string tableFlags;
        // The first element spells out its type, which fixes the element type of the list; the
        // bare braces after it could not be deduced alone.
        for (auto [on, name] : {std::pair{table->isModified(), "modified"},
                                {table->isArchived(), "archived"},
                                {table->isMemory(), "memory"},
                                {table->isSingleton(), "singleton"}})
            if (on)
                tableFlags += (tableFlags.empty() ? "" : ",") + std::string(name);
        // "modified" is implied by archived and not stated with it in the heading when not declared.
        lines.push_back("table " + text(table->name()) + " " + (tableFlags.empty() ? "-" : tableFlags));
        ModelOfTable::Fields::Iterate fields(table);
        while (ModelOfTableField* field = fields.next()) {
            // Columns whose name starts with an underscore get no line, so the listing must not
            // have one for them either. An empty name is no trouble, as index 0 of an empty string
            // reads the terminator.
            if (text(field->name())[0] == '_')
                continue;
            // The bars are set off by blanks and so become words of their own; matches() finds the
            // natural name by the last of them.
            lines.push_back(std::string(field->isPart() ? "  part " : "  column ") + text(field->name()) + " " +
                            kindAndParameters(field) + " " + flags(field) + " | " + field->title().text() + " | " +
                            field->abbreviation().text() + " | " + naturalName(field->naturalName()));
        }
        ModelOfTable::Uniques::Iterate uniques(table);
        while (ModelOfTableUnique* unique = uniques.next()) {
            std::string columns;
            ModelOfTableUnique::Fields::Iterate keyFields(unique);
            // Follows the key's own order of columns, which may differ from the table's, so a
            // changed order alters the line.
            while (ModelOfTableUniqueField* each = keyFields.next())
                columns += (columns.empty() ? "" : ",") + text(each->field()->name());
            lines.push_back("  key " + text(unique->name()) + " " + columns +
                            (unique->allowNulls() ? " allow-nulls" : ""));
        }
        ModelOfTable::Indexes::Iterate indexes(table);
        while (ModelOfTableIndex* index = indexes.next()) {
            std::string columns;
            for (ModelOfTableField* each : index->fields())
                columns += (columns.empty() ? "" : ",") + text(each->name());
            lines.push_back("  index " + text(index->name()) + " " + columns);
        }
    }
    return lines;
}

// Splits at runs of white space, so an empty text between bars adds no word: "| Name |  | -"
// becomes "|", "Name", "|", "|", "-".
std::vector<std::string> tokens(const std::string& line)
{
    std::vector<std::string> out;
    std::istringstream stream(line);
    std::string each;
    while (stream >> each)
        out.push_back(each);
    return out;
}

// Equal, where "?" in the expected line stands for any one word of the model's, and natural names
// compare without regard to case.
bool matches(const std::string& expected, const std::string& actual)
{
    if (expected == actual)
        return true;
    std::vector<std::string> want = tokens(expected), have = tokens(actual);
    // A "?" natural name (the last text) stands for all the words after the last bar.
    auto lastBar = [](const std::vector<std::string>& words) {
        // The search runs backwards and base() turns its result into the forward position just
        // after the bar. Without a bar that is the start of the words.
        return std::find(words.rbegin(), words.rend(), "|").base();
    };
    // Holds when "?" is the sole word after the last bar. Then both lines are cut there: "a | ?"
    // and "a | unit of study" both become "a |", which spares the natural names from the word
    // count below.
    if (!want.empty() && want.back() == "?" && lastBar(want) == want.end() - 1) {
        want.erase(lastBar(want), want.end());
        have.erase(lastBar(have), have.end());
    }
    if (want.size() != have.size())
        return false;
    for (size_t i = 0; i < want.size(); ++i) {
        if (want[i] == have[i] || strcasecmp(want[i].c_str(), have[i].c_str()) == 0)
            continue;
        // A "?" inside a word leaves the rest of it open. For "length=?" the mark is 7, so
        // "length=40" passes by its first seven characters; a bare "?" has mark 0 and accepts any
        // word.
        size_t mark = want[i].find('?');
        if (mark != std::string::npos && want[i].compare(0, mark, have[i], 0, mark) == 0)
            continue;
        return false;
    }
    return true;
}

TEST(SchemaDump, EqualsTheExpectedListing)
{
    // Stops here when there is no schema, since dump() walks it without a further test.
    ASSERT_TRUE(builtSchema());
    // A file that cannot be opened yields no lines, and the comparison of the counts then fails.
    std::ifstream file(std::string(VANTO_SOURCE_DIR) + "/source/schema/tests/data/tables.listing");
    std::vector<std::string> expected;
    for (std::string line; std::getline(file, line);)
        if (!line.empty())
            expected.push_back(line);
    for (std::string& line : expected)
        schemadefinitiontest::mendListing(line);
    std::vector<std::string> actual = dump();
    // Ends the test on unequal counts, because the loop below uses one index for both lists.
    ASSERT_EQ(expected.size(), actual.size());
    // At most 40 differences are reported, as one line out of place can put many later ones out of
    // step.
    int differing = 0;
    for (size_t i = 0; i < expected.size() && differing < 40; ++i)
        if (!matches(expected[i], actual[i])) {
            ++differing;
            ADD_FAILURE() << "expected " << expected[i] << "\n     got " << actual[i];
        }
}

}  // namespace
