#include <gtest/gtest.h>

#include <string>

#include "SchemaTestSupport.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableField.h"

namespace localize_test {

using schematest::text;

TEST(Localize, ExpandsBraceMarkers)
{
    com::AutoreleaseScope scope;
    schematest::CurrentFramework framework;
    struct Table {
        const char* name;
        const char* title;
    } tables[] = {{"Agent", "Agent"},    {"Rto", "RTO Campus"},     {"Usv", "US Visa"},
                  {"Hro", "HR Officer"}, {"Hour", "Hour Block"},    {"Course", "Course"},
                  {"User", "User"},      {"Unit", "Unit of Study"}, {"Update", "Update"}};
    for (const Table& each : tables)
        schematest::makeTable(each.name)->setTitle(each.title);
    framework::ModelOfTable* agent = schematest::table("Agent");
    agent->setAbbreviation("Agt");
    schematest::addField<framework::ModelOfTableStorage>(agent, "name", &framework::frameworkType::string);

    struct Case {
        const char* text;
        bool adding;
        const char* expected;
    } cases[] = {
        {"{Agent}", false, "Agent"},
        {"Add {a Agent}", false, "Add an Agent"},
        {"{Agent|s}", false, "Agents"},
        {"{Agent-}", false, "Agt"},
        {"{Agent-|s} list", false, "Agts list"},
        {"{Agent.name}", false, "Name"},
        {"{Agent.name|s}", false, "Names"},
        // Articles: capitals R then T take "an", U then S and H then R "a"; a word in H takes "an",
        // one in U by how the U is spoken.
        {"{a Rto}", false, "an RTO Campus"},
        {"{a Usv}", false, "a US Visa"},
        {"Add {a User}", false, "Add a User"},
        {"{a Unit}", false, "a Unit of Study"},
        {"{a Update}", false, "an Update"},
        {"{a Hro}", false, "a HR Officer"},
        {"{a Hour}", false, "an Hour Block"},
        {"{a Course}", false, "a Course"},
        {"{Add} {Agent}", true, "Add Agent"},
        {"{Add} {Agent}", false, "Edit Agent"},
        {"{a Add}", true, "{a Add}"},
        {"{{Agent}", false, "{Agent}"},
        {"a{}b", false, "ab"},
        {"{Unknown} stays", false, "{Unknown} stays"},
        {"{Nope-} rest {Agent}", false, "{Nope-} rest Agent"},
        {"{Agent.nothing}", false, "{Agent.nothing}"},
        {"no markers", false, "no markers"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(each.expected, text(framework::localizeWithArticle(each.text, each.adding))) << each.text;
    EXPECT_EQ("Course folder: Agents", text(framework::localizeFormat("%s folder: {Agent|s}", "Course")));

    // A result longer than the scanner's old 1,023 characters grows instead of being cut.
    std::string longText = std::string(1100, 'x') + " {Agent|s}";
    EXPECT_EQ(std::string(1100, 'x') + " Agents", text(framework::localize(longText.c_str())));
}

}  // namespace localize_test

// The plural of a caption: its last word by the English rules, a question's mark kept at the end, a
// word of one or two letters left alone; the noun before "of study" or before a participle takes the
// plural instead.
TEST(Localize, PluralsOfCaptions)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Student", "Students"},
        {"USI", "USIs"},
        {"Country", "Countries"},
        {"Day", "Days"},
        {"Box", "Boxes"},
        {"Church", "Churches"},
        {"Person", "People"},
        {"Course Status?", "Course Statuses?"},
        {"How did you hear about us?", "How did you hear about us?"},
        {"Unit of study", "Units of study"},
        {"Unit Of Study", "Units Of Study"},
        {"Training Plan Revised", "Training Plans Revised"},
        {"Training Need", "Training Needs"},
    };
    for (const auto& [caption, plural] : cases)
        EXPECT_EQ(plural, std::string(framework::pluralize(com::String(caption)).text())) << caption;
}
