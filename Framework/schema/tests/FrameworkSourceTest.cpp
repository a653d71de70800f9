// Sources and the error list: a source for a range, the routes of the error forms into one report,
// and the errors the list keeps of what reported them.
#include "schema/FrameworkSource.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "SchemaTestSupport.h"
#include "schema/FrameworkError.h"
#include "schema/FrameworkSourceXml.h"

namespace framework_source_test {

using namespace framework;
using schematest::CurrentFramework;
using schematest::failure;

// A source of a template statement that keeps what reaches report.
class RecordingSource : public FrameworkSource {
public:
    // One call of report as it arrived. The cases fill it by position, as in {true, 3, 7, "m"}, so
    // the order of the members matters, and the defaulted comparison lets a whole report be
    // expected at once.
    struct Report {
        // Tells an error at position 0 from an error without a range; both have 0 as start and
        // end.
        bool hasRange;
        int start;
        int end;
        std::string message;
        bool operator==(const Report&) const = default;
    };

    RecordingSource() : FrameworkSource(com::String("total + 1"), '{') {}
    // A ranged source is an object of its own with its own reports, so what it records does not
    // appear in its parent's list.
    RecordingSource(RecordingSource const* parent, int start, int end) : FrameworkSource(parent, start, end) {}

    using FrameworkSource::range;
    // Keeps the rule the tests ask of sources: the range a source already has is the source
    // itself, and another one is a new autoreleased source. The using declaration above is needed
    // because this override would otherwise hide the form that takes a single position.
    FrameworkSource* range(int start, int end) override
    {
        return isRange(start, end) ? this : com::autorelease(new RecordingSource(this, start, end));
    }
    com::String documentName() const override { return com::String("Letter"); }
    void describe(com::String& text) const override { text.clear(); }
    // Answers failed, as the error forms pass this result on and their callers return it directly.
    com::Success* report(bool hasRange, int start, int end, com::String const& message) override
    {
        reports.push_back({hasRange, start, end, message.cString()});
        return &com::Success::failed;
    }

    std::vector<Report> reports;
};

// Uses an XML source, where asking for a range twice must not pile up new objects.
TEST(FrameworkSource, ARangeOfItsOwnIsTheSourceItself)
{
    com::AutoreleaseScope scope;
    xml::Item* document = schematest::readXml("<application><field formula='total + 1'/></application>");
    // The steps go from the document to application, to field, to formula. Attributes are children
    // too and come before any content, so the first child of field is its attribute.
    xml::Item* attribute = document->first()->first()->first();
    com::Retained<FrameworkSourceXml> whole;
    whole.adopt(new FrameworkSourceXml(attribute));

    FrameworkSource* range = whole->range(3, 7);
    ASSERT_NE(whole.get(), range);
    EXPECT_EQ(range, range->range(3, 7));
    EXPECT_NE(range, range->range(3, 8));
    EXPECT_EQ(range, range->range(3, 7)) << "asked twice";
    EXPECT_TRUE(range->isRange(3, 7));
    EXPECT_FALSE(whole->hasRange());
    // A range keeps the whole text and marks a stretch of it, so text() is not cut down to
    // positions 3 to 7.
    EXPECT_STREQ("total + 1", range->text().cString());
    // The snippet writes the attribute in single quotes, but an attribute's source gives the
    // double quote as its delimiter whatever the file used.
    EXPECT_EQ('"', range->delimiter());
    EXPECT_EQ(attribute, range->xml());
    // One side is made a std::string so that the characters are compared and not the two pointers.
    EXPECT_EQ(whole->documentName().cString(), std::string(range->documentName().cString()));

    // A single position is a range whose start and end are equal, here 4 and 4.
    FrameworkSource* position = whole->range(4);
    EXPECT_TRUE(position->isRange(4, 4));
    EXPECT_EQ(position, position->range(4));
}

// Covers each form with the report it must end in. A form without a position uses the source's own
// range, 3 to 7; a form with one replaces that range, so errorAt(5) gives 5 and 5.
TEST(FrameworkSource, EveryErrorFormEndsInOneReport)
{
    com::AutoreleaseScope scope;
    com::Retained<RecordingSource> whole;
    whole.adopt(new RecordingSource());
    // The cast holds because the override makes nothing but RecordingSource objects. The ranged
    // source is autoreleased and lives until the scope above ends.
    RecordingSource* ranged = static_cast<RecordingSource*>(whole->range(3, 7));
    using Report = RecordingSource::Report;
    struct Case {
        const char* what;
        RecordingSource* source;
        // The forms ending in f build their message the printf way, so "%d%%" with 9 becomes "9%".
        std::function<com::Success*(FrameworkSource*)> call;
        Report expected;
    } const cases[] = {
        {"error", ranged, [](FrameworkSource* s) { return s->error("m"); }, {true, 3, 7, "m"}},
        {"errorHere", ranged, [](FrameworkSource* s) { return s->errorHere("m"); }, {true, 3, 7, "m"}},
        {"errorAt", ranged, [](FrameworkSource* s) { return s->errorAt(5, "m"); }, {true, 5, 5, "m"}},
        {"errorBetween", ranged, [](FrameworkSource* s) { return s->errorBetween(1, 2, "m"); }, {true, 1, 2, "m"}},
        {"errorf", ranged, [](FrameworkSource* s) { return s->errorf("m %d", 4); }, {true, 3, 7, "m 4"}},
        {"errorAtf", ranged, [](FrameworkSource* s) { return s->errorAtf(5, "m %s", "x"); }, {true, 5, 5, "m x"}},
        {"errorBetweenf",
         ranged,
         [](FrameworkSource* s) { return s->errorBetweenf(1, 2, "%d%%", 9); },
         {true, 1, 2, "9%"}},
        {"errorWithLines",
         ranged,
         [](FrameworkSource* s) {
             FrameworkError* recorded = nullptr;
             return s->errorWithLines(recorded, "m");
         },
         {true, 3, 7, "m"}},
        {"error without a range", whole, [](FrameworkSource* s) { return s->error("m"); }, {false, 0, 0, "m"}},
        {"errorAt without a range", whole, [](FrameworkSource* s) { return s->errorAt(0, "m"); }, {true, 0, 0, "m"}},
    };
    for (const Case& c : cases) {
        // Most cases share one source, so the reports of the case before have to go first.
        c.source->reports.clear();
        EXPECT_EQ(&com::Success::failed, c.call(c.source)) << c.what;
        // Fatal, because the next line reads the first report.
        ASSERT_EQ(1u, c.source->reports.size()) << c.what;
        EXPECT_EQ(c.expected, c.source->reports[0]) << c.what << ": " << c.source->reports[0].message;
    }
}

// RecordingSource overrides neither lineAndColumn nor xml, so this shows the base class: the first
// answers false, and the second is a failure and not a null result.
TEST(FrameworkSource, OnlyXmlSourcesHaveAnItemOrAPosition)
{
    com::AutoreleaseScope scope;
    com::Retained<RecordingSource> source;
    source.adopt(new RecordingSource());
    int line = -1, column = -1;
    EXPECT_FALSE(source->lineAndColumn(line, column));
    EXPECT_NE(std::string::npos, failure([&] { source->xml(); }).find("FrameworkSource is not XML!"));
}

TEST(FrameworkErrorContainer, AnErrorKeepsWhatItsSourceTells)
{
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    // The formula attribute is on the third line of this text, which is checked below as a plain
    // number.
    xml::Item* document = schematest::readXml("<application>\n  <table name='Student'>\n"
                                              "    <field name='total' formula='total + 1'/>\n  </table>\n"
                                              "</application>",
                                              "Student.xml");
    xml::Item *table, *field;
    ASSERT_TRUE(document->first()->findChild("table", table));
    ASSERT_TRUE(table->findChild("field", field));
    // The field has no content, so its last child is its last attribute, formula.
    xml::Item* formula = field->last();
    FrameworkSourceXml::At at(formula);

    // The same source reports three ways: without a range, with a given stretch, and through a
    // ranged source that also hands the error back. The three entries must then stand in the list
    // in this order.
    EXPECT_EQ(&com::Success::failed, at->error("Whole"));
    EXPECT_EQ(&com::Success::failed, at->errorBetween(2, 4, "Stretch"));
    FrameworkError* lined = nullptr;
    EXPECT_EQ(&com::Success::failed, at->range(6, 9)->errorWithLines(lined, "Lined"));

    FrameworkErrorContainer::Iterate walk(framework.get());
    FrameworkError* whole = walk.next();
    FrameworkError* stretch = walk.next();
    // Both pointers are used below, so the test stops if the list is shorter.
    ASSERT_TRUE(whole && stretch);
    // The recorded error comes back, for the caller's further lines.
    EXPECT_EQ(lined, walk.next());
    ASSERT_NE(nullptr, lined);
    EXPECT_STREQ("Lined", lined->message().cString());
    EXPECT_EQ(6, lined->stretchStart());
    EXPECT_EQ(nullptr, walk.next());
    EXPECT_STREQ("Whole", whole->message().cString());
    EXPECT_STREQ("Student.xml", whole->location().cString());
    EXPECT_EQ(formula->line(), whole->line());
    EXPECT_EQ(formula->column(), whole->column());
    // The comparisons above take their values from the item itself; this fixed number would show
    // an item that had its own line wrong.
    EXPECT_EQ(3, whole->line());
    com::String described;
    // The expected name of the object is built with the item's own description, so the test does
    // not depend on its exact wording.
    formula->describeWithValues(described, com::Atom::intern("name"));
    EXPECT_STREQ(described.cString(), whole->objectName().cString());
    EXPECT_NE(nullptr, std::strstr(whole->objectName().cString(), "total")) << "identified by its name attribute";
    // Without a stretch the error keeps no source text, and start and delimiter stay at their
    // defaults.
    EXPECT_FALSE(whole->hasStretch());
    EXPECT_TRUE(whole->sourceText().isEmpty());
    EXPECT_EQ(0, whole->stretchStart());
    EXPECT_EQ('"', whole->openingDelimiter());

    EXPECT_TRUE(stretch->hasStretch());
    // The error holds the full text and the two positions, so a display can show the stretch in
    // its surroundings.
    EXPECT_STREQ("total + 1", stretch->sourceText().cString());
    EXPECT_EQ(2, stretch->stretchStart());
    EXPECT_EQ(4, stretch->stretchEnd());
    EXPECT_EQ('"', stretch->openingDelimiter());
    EXPECT_EQ('"', stretch->closingDelimiter());
}

TEST(FrameworkErrorContainer, ListsLocatesAndDelimits)
{
    com::AutoreleaseScope scope;
    // A list by itself, with no framework around it; errors are added to it directly.
    FrameworkErrorContainer errors;
    EXPECT_FALSE(errors.hasErrors());
    // A missing source is refused before anything is added, so the list is still empty afterwards.
    EXPECT_NE(std::string::npos, failure([&] { errors.addError(nullptr, "m", false, 0, 0, '"'); }).find("source!=0"));
    EXPECT_FALSE(errors.hasErrors());

    com::Retained<RecordingSource> source;
    source.adopt(new RecordingSource());
    FrameworkError* first = errors.addError(source, "first", false, 0, 0, '(');
    FrameworkError* second = errors.addError(source, "second", true, 4, 9, '(');
    EXPECT_TRUE(errors.hasErrors());
    EXPECT_EQ(first, errors.first());
    EXPECT_EQ(second, errors.last());
    EXPECT_EQ('"', first->openingDelimiter()) << "the delimiter is taken only with a stretch";
    EXPECT_EQ('(', second->openingDelimiter());
    EXPECT_STREQ("total + 1", second->sourceText().cString());
    EXPECT_STREQ("Letter", first->locationText().cString()) << "a source without a position shows its name alone";
    // This source has no position to give, so the line stays 0.
    EXPECT_EQ(0, first->line());

    // Opening brackets close with their counterparts; quotes and the zero character close with
    // themselves.
    struct Closing {
        char opening, closing;
    } const closings[] = {{'<', '>'}, {'(', ')'}, {'[', ']'}, {'{', '}'}, {'"', '"'}, {'\'', '\''}, {0, 0}};
    for (const Closing& c : closings) {
        // The stretch flag is true even for 0 to 0, as the opening character would otherwise be
        // ignored.
        FrameworkError* error = errors.addError(source, "m", true, 0, 0, c.opening);
        EXPECT_EQ(c.closing, error->closingDelimiter()) << int(c.opening);
    }

    // Comments are further lines under an error and keep the order in which they were added.
    second->addComment("one");
    second->addComment("two");
    com::String comment;
    ASSERT_TRUE(second->comments()->first(comment));
    EXPECT_STREQ("one", comment.cString());
    ASSERT_TRUE(second->comments()->last(comment));
    EXPECT_STREQ("two", comment.cString());

    // Holds the error past removeAll. The list must then clear the error's parent, which would
    // otherwise point at a list that no longer has it, and this reference must be the last one
    // left.
    com::Retained<FrameworkError> kept(first);
    errors.removeAll();
    EXPECT_FALSE(errors.hasErrors());
    EXPECT_EQ(nullptr, kept->parent());
    EXPECT_EQ(1, kept->retainCount()) << "the list gave its reference back";
}

TEST(FrameworkError, LocationText)
{
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    // Two line ends and one space come before the table, which puts it at 3:2.
    xml::Item* document = schematest::readXml("<application>\n\n <table/></application>", "Main.xml");
    FrameworkSourceXml::At at(document->first()->first());
    at->error("m");
    EXPECT_EQ(std::vector<std::string>{"Main.xml @ 3:2: m"}, framework.errors());
}

}  // namespace framework_source_test
