// The schema declared in code: lists in name order, titles, options, joins, the worked examples of
// numbering bases, formulas and display content, the failed checks, and the column list a built
// schema writes compared with the same schema read from a file.
#include "builder/FrameworkBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ClassificationCatalogue.h"
#include "FormulaTestSupport.h"
#include "OutsideTool.h"
#include "SchemaTestSupport.h"
#include "StreamTestSupport.h"
#include "XmlTestSupport.h"
#include "formula/FieldCompiler.h"
#include "formula/FrameworkConstant.h"
#include "formula/ModelOfFormula.h"
#include "reference/catSchema.h"
#include "schema/FrameworkContext.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfClassification.h"
#include "values/comCalendar.h"

namespace framework_builder_test {

using namespace framework;
using schematest::atom;
using schematest::text;

// The classifications of the tests' catalogue: Country and a mark's Outcome.
std::vector<schematest::CatalogueClassification> classifications()
{
    // The 4 matches the length of the codes listed here, and it is the same 4 that the tests give
    // to addClassification and to the length attribute in the schema text. A change to one calls
    // for the same change to the others.
    schematest::CatalogueClassification country("Country", "Country", 4);
    country.codes = {{"1101", "Australia"}, {"2304", "Germany"}};
    schematest::CatalogueClassification outcome("Outcome", "Outcome", 2);
    outcome.codes = {{"20", "Competent"}, {"51", "Recognition of prior learning granted"}};
    return {country, outcome};
}

// A framework of the builder's own for each test, with the function library, over a catalogue
// that is open until the framework has gone.
class Builder : public ::testing::Test {
protected:
    // The function library goes in before the framework is built, because pushFunction looks a
    // function up by name and parameter types, and the composite fields build their content from
    // functions too.
    void SetUp() override
    {
        installBuiltIns();
        framework = Framework::buildEmpty();
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown before the fixture's members are destroyed, so the fixture lets
        // go of its framework here while the function library is still set. Left to the
        // destructor, that release would come after the library had been taken away.
        framework.clear();
        // The library is set through a static call and so outlives the fixture. Resetting it means
        // the next test starts from its own installBuiltIns.
        Framework::setBuiltIns(nullptr);
    }

    std::string names(ModelOfTable* table) { return schematest::fieldNames(table); }

    // The order of these four members matters, since C++ destroys them in reverse: the framework,
    // then the inner scope with whatever the test body autoreleased, then the catalogue, then the
    // outer scope. Objects of the test that refer to a classification are therefore gone before
    // the catalogue closes.
    com::AutoreleaseScope scope;
    schematest::OpenCatalogue catalogue{classifications()};
    com::AutoreleaseScope inner;
    com::Retained<Framework> framework;
};

// Joins the titles in the order the choice's own iterator gives them, so one string comparison
// checks both content and order, as in "Blue Red". A title of two words would read like two items,
// so the tests use single words.
std::string titles(ModelOfChoice* choice)
{
    std::string out;
    ModelOfChoice::Items::Iterate walk(choice);
    while (ModelOfChoiceItem* item = walk.next())
        out += (out.empty() ? "" : " ") + text(item->title());
    return out;
}

// A row: the value of each variable.
class Row : public FrameworkContext {
public:
    Row() { reset(); }
    // Keyed by the variable's address, not by its path. This works because joining the same steps
    // again gives the same variable, so a test can set a value under a freshly joined path and a
    // formula built earlier finds it. The map owns nothing: the values must stay alive for as long
    // as the row is used.
    std::map<ModelOfTableVariable const*, FrameworkValue*> values;

protected:
    // False means the row has no entry for the variable and leaves out untouched. That differs
    // from a null value, which a test has to store explicitly with createNull.
    bool findGlobalValueOfVariable(FrameworkValue*& out, ModelOfTableVariable const* variable) override
    {
        auto found = values.find(variable);
        if (found == values.end())
            return false;
        out = found->second;
        return true;
    }
};

// The formats of a value node that show a choice item's abbreviation and a classification's title.
constexpr int abbreviationFormat = 10;
// Any format other than these two falls back in valueText to a choice's title and a
// classification's code.
constexpr int titleOnlyFormat = 11;

// A value as the tests read it in a format: texts and numbers as they are, dates in ISO form, a
// choice by its title or abbreviation, a classification by its code or title, null as nothing.
std::string valueText(FrameworkValue* value, int format = 1)
{
    // A null value still has a type, so it would pass one of the casts below. Testing for null
    // first keeps a null choice, for example, from reaching item()->title().
    if (value->isNull())
        return "";
    if (auto* string = dynamic_cast<FrameworkValueString*>(value))
        return text(string->string());
    if (auto* boolean = dynamic_cast<FrameworkValueBoolean*>(value))
        return boolean->boolean() ? "true" : "false";
    if (auto* choice = dynamic_cast<FrameworkValueChoice*>(value))
        return text(format == abbreviationFormat ? choice->item()->abbreviation() : choice->item()->title());
    if (auto* classification = dynamic_cast<FrameworkValueClassification*>(value))
        return text(format == titleOnlyFormat ? classification->description() : classification->code());
    // The archive box test expects 12 and not 12.000000, so this relies on number() giving an
    // integral type; std::to_string writes six decimals for a floating one.
    if (auto* number = dynamic_cast<FrameworkValueNumber*>(value))
        return std::to_string(number->number());
    if (auto* date = dynamic_cast<FrameworkValueDate*>(value)) {
        com::Calendar calendar;
        calendar.setClock(date->date());
        // The ISO form of a four-digit year takes ten characters and the terminator, and snprintf
        // cuts off anything longer than the buffer.
        char iso[32];
        std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", calendar.year, calendar.month, calendar.day);
        return iso;
    }
    // A kind of value not handled above shows as a question mark, so the comparison in the test
    // fails visibly instead of passing as an empty text.
    return "?";
}

// The text a content shows in a row: texts and values as they are, bold in *stars*, grey in
// [brackets], the first case of a choose that holds.
class ContentText : public ModelOfContentVisitor {
public:
    // The context is borrowed, so the row handed in has to outlive the writer.
    explicit ContentText(FrameworkContext* context) : _context(context) {}
    // Inside this class the name text means this member and hides schematest::text. That is why
    // visitText appends a C string directly and visitValue goes through the free function
    // valueText.
    std::string text;

    void visitContent(ModelOfContent* node) override { visitChildren(node); }
    void visitBold(ModelOfContentBold* node) override { wrapped("*", node, "*"); }
    void visitGrey(ModelOfContentGrey* node) override { wrapped("[", node, "]"); }
    // A test that does not hold drops the whole subtree, including plain text and line ends inside
    // it.
    void visitIf(ModelOfContentIf* node) override
    {
        if (node->evaluate(_context))
            visitChildren(node);
    }
    // The else branch also has to come out of findCase, since nothing else here writes it. When
    // findCase answers false, the choose adds nothing.
    void visitChoose(ModelOfContentChoose* node) override
    {
        ModelOfContentChooseCase* found = nullptr;
        if (node->findCase(found, _context))
            visitChildren(found);
    }
    void visitText(ModelOfContentText* node) override { text += node->text().cString(); }
    void visitEol(ModelOfContentEol*) override { text += "\n"; }
    // The node's own format is passed on, which is how a state can show as VIC and a country by
    // its description while other values keep the default form.
    void visitValue(ModelOfContentValue* node) override
    {
        text += valueText(node->value()->value(_context), node->format());
    }

private:
    // The marks are written even when the children show nothing, so an empty bold would appear as
    // two stars. An expected text of "" therefore also proves that no bold or grey node was
    // entered.
    void wrapped(char const* open, ModelOfContent* node, char const* close)
    {
        text += open;
        visitChildren(node);
        text += close;
    }
    FrameworkContext* _context;
};

TEST_F(Builder, ListsTitlesAndOptions)
{
    FrameworkBuilder build;
    EXPECT_EQ(framework.get(), build.framework());
    ModelOfTable* table = build.addTable(atom("Thing"), false, false, false, false);
    // The names arrive as b, a, c, b, so the list below proves sorting by name and that a second b
    // is accepted. A search by name then gives the b that was added first.
    ModelOfTableField* firstB = build.addBooleanField(table, atom("b"));
    build.addBooleanField(table, atom("a"));
    build.addBooleanField(table, atom("c"));
    ModelOfTableField* secondB = build.addNumberField(table, atom("b"));
    EXPECT_EQ("_ordinal a b b c", names(table));
    ModelOfTableField* first = nullptr;
    ASSERT_TRUE(table->findFieldByName(first, atom("b")));
    EXPECT_EQ(firstB, first);
    EXPECT_NE(firstB, secondB);

    // The title is made from the name by splitting at capitals: dateOfBirth becomes "Date Of
    // Birth". The abbreviation starts out the same, and a later setTitle leaves it alone, so it
    // still reads "Date Of Birth" after the title is "Born".
    ModelOfTableField* titled = build.addDateField(table, atom("dateOfBirth"));
    EXPECT_EQ("Date Of Birth", text(titled->title()));
    build.setTitle(titled, "Born");
    EXPECT_EQ("Date Of Birth", text(titled->abbreviation()));
    EXPECT_EQ("@@@@", text(build.addYearField(table, atom("year"), false)->sample()));
    // Giving display texts does not make a boolean field nullable; that takes a separate call to
    // allowNull.
    EXPECT_FALSE(
        build.addBooleanFieldWithDisplay(table, atom("flag"), com::String("?"), com::String("N"), com::String("Y"))
            ->nullable());

    ModelOfTable* other = build.addTable(atom("Other"), false, false, false, false);
    ModelOfTableRefer* super = build.addReferField(table, atom("other"), other, ModelOfTableRefer::Super);
    EXPECT_EQ(super, table->super());
    // A table takes one super reference. The second attempt fails on the check that _super is
    // still empty, and the failure text carries that expression.
    EXPECT_NE(std::string::npos, schematest::failure([&] {
                                     build.addReferField(table, atom("again"), other, ModelOfTableRefer::Super);
                                 }).find("_super==0"));

    // With false as second argument the items are listed by title, so renaming Red to Amber moves
    // it ahead of Blue. With true, as for Step below, they keep the order in which they were
    // added: x stays first even when its title becomes Zed.
    ModelOfChoice* colour = build.addChoice(atom("Colour"), false, 0);
    ModelOfChoiceItem* red = build.addChoiceItem(colour, atom("red"));
    build.addChoiceItem(colour, atom("blue"));
    EXPECT_EQ("Blue Red", titles(colour));
    build.setItemTitle(red, "Amber");
    EXPECT_EQ("Amber Blue", titles(colour));
    ModelOfChoice* steps = build.addChoice(atom("Step"), true, 2);
    ModelOfChoiceItem* x = build.addChoiceItem(steps, atom("x"));
    build.addChoiceItem(steps, atom("y"));
    build.setItemTitle(x, "Zed");
    EXPECT_EQ("Zed Y", titles(steps));
    ModelOfChoiceItem* victoria = nullptr;
    EXPECT_TRUE(build.stateChoice()->findItemByIdentity(victoria, 2));

    // Joins: a path from the field's table, or back from the table a reference refers to.
    ModelOfTable* unit = build.addTable(atom("Unit"), false, false, false, false);
    ModelOfTableField* code = build.addStringField(unit, atom("code"), frameworkType::string, 10, "X", 1);
    ModelOfTableRefer* refer = build.addReferField(table, atom("unit"), unit, ModelOfTableRefer::Refer);
    // A null variable starts a new path at the table of the first field joined. Each further join
    // replaces the variable with a path one step longer, so unit followed by code reads unit.code.
    // Reusing a variable without setting it back to null would extend the old path.
    ModelOfTableVariable* variable = nullptr;
    build.joinVariable(variable, refer);
    EXPECT_EQ(table->findVariable(refer), variable);
    build.joinVariable(variable, code);
    EXPECT_EQ("unit.code", schematest::variablePath(variable));
    // The same reference gives two different variables: joined forwards it is found on the table
    // that holds the reference, joined in reverse on unit, the table it refers to.
    ModelOfTableVariable* reverse = nullptr;
    build.joinReverseVariable(reverse, refer);
    EXPECT_EQ(unit->findVariable(refer), reverse);
}

TEST_F(Builder, WorkedExamples)
{
    FrameworkBuilder build;
    FrameworkContentStack* contents = nullptr;
    FrameworkValueStack* values = nullptr;
    ModelOfTableVariable* variable = nullptr;
    FrameworkBuilder::resetWorkingReferences(contents, values, variable);
    com::Retained<FrameworkContentStack> contentStack;
    // The two stacks are owned differently: the content stack is a heap object kept by the
    // retained holder, while the value stack is a plain local. The pointers contents and values
    // only borrow them.
    contentStack.adopt(new FrameworkContentStack());
    FrameworkValueStack valueStack;
    contents = contentStack;
    values = &valueStack;

    ModelOfChoice* status = build.addChoice(atom("Status"), true, 0);
    ModelOfChoiceItem* didNotStart = build.addChoiceItem(status, atom("didNotStart"));
    ModelOfChoiceItem* withdrawn = build.addChoiceItem(status, atom("withdrawn"));
    ModelOfChoiceItem* enrolled = build.addChoiceItem(status, atom("enrolled"));

    // The numbering base of a transcript: the student's identifier, through the event and enrolment.
    ModelOfTable* student = build.addTable(atom("Student"), false, false, false, false);
    ModelOfTableField* identifier =
        build.addStringField(student, atom("identifier"), frameworkType::string, 10, "X", 1);
    ModelOfTable* enrolment = build.addTable(atom("Enrolment"), false, false, false, false);
    ModelOfTableRefer* enrolmentStudent = build.addReferField(enrolment, atom("student"), student, 0);
    ModelOfTable* event = build.addTable(atom("Event"), false, false, false, false);
    ModelOfTableRefer* eventEnrolment = build.addReferField(event, atom("enrolment"), enrolment, 1);
    ModelOfTable* transcript = build.addTable(atom("AcademicTranscript"), false, false, false, false);
    ModelOfTableRefer* transcriptEvent = build.addReferField(transcript, atom("event"), event, 3);
    build.setAbbreviation(transcriptEvent, "{Event}");
    build.setTitle(transcriptEvent, "{Event}");
    build.setNaturalName(transcriptEvent, "Event");
    build.setImmutable(transcriptEvent);
    ModelOfTableIdentifier* number = build.addIdentifierField(transcript, atom("number"), 20, "0000", 4, true, "");
    build.addUniqueField(build.addUnique(transcript, atom("event"), false), transcriptEvent);
    build.addUniqueField(build.addUnique(transcript, atom("number"), false), number);
    variable = nullptr;
    // The steps must follow the references outwards from the transcript: event, enrolment,
    // student, then the identifier itself. The casts are needed because a braced list in a
    // range-for has to have one element type, and three of the steps are references.
    for (ModelOfTableField* step :
         {static_cast<ModelOfTableField*>(transcriptEvent), static_cast<ModelOfTableField*>(eventEnrolment),
          static_cast<ModelOfTableField*>(enrolmentStudent), identifier})
        build.joinVariable(variable, step);
    build.setNumberingBase(number, variable);
    EXPECT_EQ("event.enrolment.student.identifier", schematest::variablePath(number->automateBase()));

    // A mark or a status code, whichever the status gives.
    ModelOfTable* mark = build.addTable(atom("Mark"), false, false, false, false);
    ModelOfTableField* markCode = build.addStringField(mark, atom("code"), frameworkType::string, 4, "CA", 1);
    ModelOfTable* moduleEnrolment = build.addTable(atom("ModuleEnrolment"), false, false, false, false);
    ModelOfTableField* moduleStatus = build.addChoiceField(moduleEnrolment, atom("status"), status);
    ModelOfTableRefer* moduleMark = build.addReferField(moduleEnrolment, atom("mark"), mark, 0);
    // The formula field is added without a type. It gets one from the value that setFormula takes
    // off the stack, which is why the type is checked only after that call.
    ModelOfTableFormula* markOrStatusCode = build.addFormulaField(moduleEnrolment, atom("markOrStatusCode"));
    ModelOfTableField* proposed = build.addDateField(moduleEnrolment, atom("proposedEndDate"));
    ModelOfTableField* actual = build.addDateField(moduleEnrolment, atom("actualEndDate"));
    build.allowNull(actual);
    // Starts from null on each call, so a path never carries over from the one before. Called
    // again with the same steps it must give the same variable, since the rows below are filled
    // through it.
    auto variableOf = [&](std::vector<ModelOfTableField*> steps) {
        ModelOfTableVariable* joined = nullptr;
        for (ModelOfTableField* step : steps)
            build.joinVariable(joined, step);
        return joined;
    };
    // Operands go on the stack in reading order: the value to test, then a pair of match and
    // result for each alternative, then the result for anything else. With 2 alternatives
    // pushChoice takes 1 + 2 * 2 + 1 = 6 entries and leaves one, which setFormula removes, so the
    // stack is empty again.
    values->push(variableOf({moduleStatus}));
    build.pushChoiceItem(values, didNotStart);
    build.pushString(values, com::String("DNS"));
    build.pushChoiceItem(values, withdrawn);
    build.pushString(values, com::String("W"));
    values->push(variableOf({moduleMark, markCode}));
    build.pushChoice(values, 2);
    build.setFormula(values, markOrStatusCode);
    EXPECT_TRUE(values->isEmpty());
    // Types are compared by address, because each frameworkType is a single shared object.
    EXPECT_EQ(&frameworkType::string, &markOrStatusCode->type());
    auto* choiceNode = dynamic_cast<ModelOfFormulaChoice*>(markOrStatusCode->value());
    ASSERT_NE(nullptr, choiceNode);

    // Recognition of prior learning: the mark's outcome is the code 51.
    ModelOfTableField* outcome =
        build.addClassificationField(mark, atom("outcome"), build.addClassification(atom("Outcome"), 2));
    ModelOfTableFormula* isRpl = build.addFormulaField(mark, atom("isRpl"));
    // This variable is used twice: as the operand of the comparison and, in the loop below, as the
    // key under which each row stores the outcome.
    variable = nullptr;
    build.joinVariable(variable, outcome);
    values->push(variable);
    build.pushString(values, com::String("51"));
    build.pushFunction(values, atom("=="), frameworkType::classification, frameworkType::string);
    build.setFormula(values, isRpl);
    EXPECT_EQ(&frameworkType::boolean, &isRpl->type());
    // The empty code is turned into a null pointer for the third case. The formula must still
    // answer false there; a null result would show as "" and fail the comparison.
    for (auto [code, expected] : {std::pair{"51", "true"}, std::pair{"20", "false"}, std::pair{"", "false"}}) {
        Row row;
        row.values[variable] = formulatest::ClassificationValue::create(*code ? code : nullptr);
        EXPECT_EQ(expected, valueText(isRpl->value()->value(&row))) << code;
    }

    // The end date: nothing before a start, the proposed date in grey without an actual one.
    ModelOfTableContent* endDate = build.addContentField(moduleEnrolment, atom("endDate"));
    // The content stack holds the open nodes, innermost on top. pushContent, addChoose, addCase,
    // addElse and addGrey each open one and drop closes it, while addValue adds a leaf and opens
    // nothing. Here the depth runs 1 for the field, 2 for the choose, 3 for a case and 4 for the
    // grey.
    build.pushContent(contents, endDate);
    build.addChoose(contents);
    values->push(variableOf({moduleStatus}));
    build.pushChoiceItem(values, didNotStart);
    build.pushFunction(values, atom("=="), frameworkType::choice, frameworkType::choice);
    // The test must already be on the value stack, because addCase pops it.
    build.addCase(contents, values);
    // This case is closed while still empty, so a student who did not start gets no date. It has
    // to come first: such a row has no actual date either, and the next case would otherwise show
    // the proposed one in grey.
    contents->drop();
    values->push(variableOf({actual}));
    build.pushFunction(values, atom("isNull"), frameworkType::any);
    build.addCase(contents, values);
    build.addGrey(contents);
    values->push(variableOf({proposed}));
    build.addValue(contents, values, 1);
    contents->drop();
    contents->drop();
    build.addElse(contents);
    values->push(variableOf({actual}));
    build.addValue(contents, values, 1);
    contents->drop();
    contents->drop();
    // The field's own node is still open after the last drop. Clearing it lets the next
    // pushContent start from an empty stack.
    contents->clear();

    // The archive box: its number in bold and its name, nothing while it has no number.
    ModelOfTable* box = build.addTable(atom("ArchiveBox"), false, false, false, false);
    ModelOfTableField* boxNumber = build.addNumberField(box, atom("number"));
    build.allowNull(boxNumber);
    ModelOfTableField* boxName = build.addStringField(box, atom("name"), frameworkType::string, 20, "X", 1);
    ModelOfTableContent* summary = build.addContentField(box, atom("summary"));
    build.pushContent(contents, summary);
    // The functions apply in the order they are pushed: isNull replaces the number with a boolean,
    // then the negation replaces that with its opposite, and addIf takes the result.
    values->push(variableOf({boxNumber}));
    build.pushFunction(values, atom("isNull"), frameworkType::any);
    build.pushFunction(values, atom("!"), frameworkType::boolean);
    build.addIf(contents, values);
    build.addBold(contents);
    values->push(variableOf({boxNumber}));
    build.addValue(contents, values, 1);
    // Closes the bold but not the if, so the space and the name follow unbolded and still vanish
    // together with the number.
    contents->drop();
    build.addText(contents, " ");
    values->push(variableOf({boxName}));
    build.addValue(contents, values, 1);
    contents->drop();
    contents->clear();
    EXPECT_TRUE(values->isEmpty());

    // Walks the children of the field's content rather than the content node itself, with a new
    // writer for each call so that no text carries over from one row to the next.
    auto show = [](ModelOfTableContent* field, Row& row) {
        ContentText writer(&row);
        writer.visitChildren(dynamic_cast<ModelOfContent*>(field->content()));
        return writer.text;
    };
    com::Clock proposedDate;
    proposedDate.setIsoDate("2024-06-30");
    com::Clock actualDate;
    actualDate.setIsoDate("2024-05-31");
    struct Case {
        ModelOfChoiceItem* status;
        bool hasActual;
        const char* code;
        const char* endDate;
    };
    // The mark is CA in each row, so DNS and W prove that a matching status wins over it, and
    // enrolled, which matches neither alternative, falls through to CA. For the dates, didNotStart
    // stops at the empty case, withdrawn has an actual date and reaches the else, and enrolled
    // without one shows the proposed date in brackets.
    for (Case const& each : {Case{didNotStart, false, "DNS", ""}, Case{withdrawn, true, "W", "2024-05-31"},
                             Case{enrolled, false, "CA", "[2024-06-30]"}}) {
        Row row;
        row.values[variableOf({moduleStatus})] = FrameworkConstantChoice::create(each.status);
        row.values[variableOf({moduleMark, markCode})] = FrameworkConstantString::create(com::String("CA"));
        row.values[variableOf({proposed})] = FrameworkConstantDate::create(proposedDate);
        // A missing date is stored as a typed null and not left out of the row, because isNull
        // needs a value to look at.
        row.values[variableOf({actual})] =
            each.hasActual ? FrameworkConstantDate::create(actualDate) : FrameworkConstantDate::createNull();
        EXPECT_EQ(each.code, valueText(markOrStatusCode->value()->value(&row))) << each.code;
        EXPECT_EQ(each.endDate, show(endDate, row)) << each.code;
    }
    // The name is set in both rounds, so the empty text of the second shows that the if hides the
    // name as well as the number.
    for (bool numbered : {true, false}) {
        Row row;
        row.values[variableOf({boxNumber})] =
            numbered ? FrameworkConstantNumber::create(12) : FrameworkConstantNumber::createNull();
        row.values[variableOf({boxName})] = FrameworkConstantString::create(com::String("Old files"));
        EXPECT_EQ(numbered ? "*12* Old files" : "", show(summary, row));
    }
}

// The expected texts are the failed expressions as the builder spells them, with its own names for
// locals and parameters. Renaming one of those in the builder means changing it here too.
TEST_F(Builder, EveryFailedCheckNamesItsExpression)
{
    FrameworkBuilder build;
    FrameworkValueStack values;
    com::Retained<FrameworkContentStack> contents;
    contents.adopt(new FrameworkContentStack());
    ModelOfTable* table = build.addTable(atom("T"), false, false, false, false);
    ModelOfTableFormula* formula = build.addFormulaField(table, atom("f"));
    // Leaves exactly count numbers on the stack, whatever the row before left there. Which pop
    // fails then depends only on the count.
    auto fill = [&](int count) {
        values.clear();
        for (int i = 0; i < count; ++i)
            build.pushNumber(&values, i);
    };
    struct Case {
        const char* expression;
        std::function<void()> action;
    };
    // The rows run in order and share both stacks. Operands are popped from the last to the first:
    // parameter[1] before parameter[0], and for a choice the else, then, is and if. With one
    // alternative a choice needs four entries, so 0, 1, 2 and 3 numbers each stop at a different
    // pop. Six alternatives would need 14 entries and only 12 are there, yet the failure is the
    // one on count, so the count is checked before anything is popped.
    const Case cases[] = {
        {"findFunctionByNameAndTypes(function, name, parameterType, 1)",
         [&] { build.pushFunction(&values, atom("noSuch"), frameworkType::any); }},
        {"value->pop(parameter[0])", [&] { fill(0), build.pushFunction(&values, atom("isNull"), frameworkType::any); }},
        {"findFunctionByNameAndTypes(function, name, parameterType, 2)",
         [&] { build.pushFunction(&values, atom("noSuch"), frameworkType::any, frameworkType::any); }},
        {"value->pop(parameter[1])",
         [&] { fill(0), build.pushFunction(&values, atom("+"), frameworkType::number, frameworkType::number); }},
        {"value->pop(parameter[0])",
         [&] { fill(1), build.pushFunction(&values, atom("+"), frameworkType::number, frameworkType::number); }},
        {"value->pop(choiceElse)", [&] { fill(0), build.pushChoice(&values, 1); }},
        {"value->pop(choiceThen[i])", [&] { fill(1), build.pushChoice(&values, 1); }},
        {"value->pop(choiceIs[i])", [&] { fill(2), build.pushChoice(&values, 1); }},
        {"value->pop(choiceIf)", [&] { fill(3), build.pushChoice(&values, 1); }},
        {"count>=0 && count<=5", [&] { fill(12), build.pushChoice(&values, 6); }},
        {"values->pop(value)", [&] { fill(0), build.setFormula(&values, formula); }},
        {"stack->peek(parent)", [&] { build.addBold(contents); }},
        {"stack->peek(parent)", [&] { build.addText(contents, "x"); }},
        {"value->pop(test)",
         [&] {
             // From this row on the content stack has an open node. The bold and text rows must
             // stay above it, since they need the stack empty, and the addCase and addValue rows
             // must stay below, since they have to get past the parent check to fail on the
             // missing value.
             build.pushContent(contents, build.addContentField(table, atom("c")));
             fill(0), build.addIf(contents, &values);
         }},
        {"value->pop(test)", [&] { fill(0), build.addCase(contents, &values); }},
        {"values->pop(value)", [&] { fill(0), build.addValue(contents, &values, 1); }},
        {"value->pop(parameter[0])",
         [&] {
             // The stack has one entry here, but it is a null pointer. It must fail on the same
             // pop as an empty stack would.
             values.clear();
             values.push(nullptr);
             build.pushFunction(&values, atom("isNull"), frameworkType::any);
         }},
    };
    for (Case const& each : cases)
        EXPECT_NE(std::string::npos, schematest::failure(each.action).find(each.expression)) << each.expression;
    // A function that is not found leaves the stack as it was.
    fill(1);
    // The text of the failure was checked in the table above and is ignored here. The one number
    // survives because the function is looked up before any operand is popped.
    schematest::failure([&] { build.pushFunction(&values, atom("noSuch"), frameworkType::any); });
    EXPECT_EQ(1, values.depth());
}

// The same schema declared in code and read from a file writes the same column list.
TEST(BuilderColumns, ABuiltSchemaWritesTheColumnsOfTheSameFile)
{
    com::AutoreleaseScope outer;
    schematest::OpenCatalogue catalogue{classifications()};
    // Declared outside the block, so the written list outlives the framework it came from. The
    // block ends before the second framework is made, so the two never exist together.
    std::string built;
    {
        com::AutoreleaseScope scope;
        // The composites build their content with the function library.
        installBuiltIns();
        com::Retained<Framework> framework = Framework::buildEmpty();
        FrameworkBuilder build;
        ModelOfChoice* gender = build.addChoice(atom("Gender"), false, 1);
        build.setItemIdentifier(build.addChoiceItem(gender, atom("female")), "F");
        build.setItemIdentifier(build.addChoiceItem(gender, atom("male")), "M");
        // Compared with the file below, the first flag stands for modified, which the file turns
        // off with modified="no", the second for archived and the third for memory. Person is thus
        // modified and archived, and Scratch is in memory only.
        ModelOfTable* person = build.addTable(atom("Person"), true, true, false, false);
        // The numbers and the sample answer to the file's length="40", the sample Smith and
        // shortest length="2".
        build.addStringField(person, atom("surname"), frameworkType::string, 40, "Smith", 2);
        build.addEmailField(person, atom("email"));
        ModelOfTable* student = build.addTable(atom("Student"), true, false, false, false);
        build.addReferField(student, atom("person"), person, ModelOfTableRefer::Super);
        // Matches the file's identifier field: length 10, sample S0000, shortest 5, numbered
        // automatically in the format S####.
        ModelOfTableIdentifier* code = build.addIdentifierField(student, atom("code"), 10, "S0000", 5, true, "S####");
        build.addChoiceField(student, atom("gender"), gender);
        build.addBinaryField(student, atom("photo"));
        build.allowNull(build.addDateField(student, atom("born")));
        build.addMoneyField(student, atom("fees"));
        build.addEftslField(student, atom("load"));
        build.addMemoField(student, atom("notes"));
        build.addBooleanField(student, atom("active"));
        // The file gives only the range 0 to 99 for rank. The 2 and the sample "99" are spelled
        // out on this side alone, and the written columns must still agree.
        build.addNumberRangeField(student, atom("rank"), 0, 99, 2, "99");
        // The alias is declared by name alone, while the file spells out the path person.surname.
        // The person reference has been added by this point.
        build.addAliasField(student, atom("surname"));
        build.addUniqueField(build.addUnique(student, atom("byCode"), false), code);
        build.addTable(atom("Scratch"), false, false, true, false);
        build.addAliasedTable(student, atom("Learner"), "Learner");
        ModelOfTable* contact = build.addTable(atom("Contact"), false, false, false, false);
        build.addClassificationField(contact, atom("birthCountry"), build.addClassification(atom("Country"), 4));
        build.addNamesField(contact, atom("names"));
        build.addAddressField(contact, atom("postal"), com::String());
        // A null name gives an address whose parts have no prefix, so it can stand beside the
        // postal one without a clash. Allowing null on street1 is the counterpart of null="yes" on
        // the file's address field.
        build.allowNull(build.addAddressField(contact, nullptr, com::String())->street1());
        // The list has to be written before the framework is cleared on the next line.
        built = xmltest::written(framework->ddlXml()->parentItem(), 1);
        framework.clear();
        Framework::setBuiltIns(nullptr);
    }
    com::AutoreleaseScope scope;
    schematest::CurrentFramework framework;
    framework->addBuiltInChoices();
    schematest::loadTables(R"(<application>
<choice name="Gender"><identifier length="1"/><item name="female"><identifier>F</identifier></item>
<item name="male"><identifier>M</identifier></item></choice>
<table name="Person" archived="yes"><string-field name="surname" length="40"><sample>Smith</sample><shortest length="2"/></string-field>
<email-field name="email"/></table>
<table name="Student"><super-field name="person" table="Person"/>
<identifier-field name="code" length="10" automate="yes"><sample>S0000</sample><shortest length="5"/><automate format="S####"/></identifier-field>
<choice-field name="gender" choice="Gender"/><binary-field name="photo"/><date-field name="born" null="yes"/>
<money-field name="fees"/><EFTSL-field name="load"/><memo-field name="notes"/><boolean-field name="active"/>
<number-field name="rank"><range minimum="0" maximum="99"/></number-field><alias-field name="surname" alias="person.surname"/>
<unique name="byCode"><field name="code"/></unique></table>
<table name="Scratch" memory="yes" modified="no"/><alias-table name="Learner" alias="Student"/>
<classification name="Country" length="4"/><table name="Contact" modified="no">
<classification-field name="birthCountry" classification="Country"/><names-field name="names"/>
<address-field prefix="postal"/><address-field null="yes"/></table>
</application>)");
    // Checked first, and fatal, so that an error in the schema text is reported as such and not as
    // a difference between two long lists.
    ASSERT_EQ(std::vector<std::string>{}, framework.messages());
    EXPECT_EQ(built, xmltest::written(framework->ddlXml()->parentItem(), 1));
    // Two lists that lack the same thing would still be equal, so these lines pin a few columns to
    // fixed text. The two suburbs differ in null="yes": it appears only for the address whose
    // street1 was allowed to be null, although allowNull was not called on the suburb itself.
    EXPECT_NE(std::string::npos, built.find("<field type=\"binary\" name=\"photo\"/>"));
    EXPECT_NE(std::string::npos, built.find("<field type=\"suburb\" name=\"postalSuburb\" length=\"50\"/>"));
    EXPECT_NE(std::string::npos, built.find("<field type=\"suburb\" name=\"suburb\" null=\"yes\" length=\"50\"/>"));
    EXPECT_NE(std::string::npos, built.find("<field type=\"string\" name=\"givenName\" length=\"40\"/>"));
    // With --noout and a dash, xmllint reads the list from standard input and reports errors only,
    // so exit code 0 means the list is well-formed XML. The test needs the tool on the machine
    // that runs it.
    platform::CapturedRun lint = testing_support::runTool({"xmllint", "--noout", "-"}, built);
    EXPECT_EQ(0, lint.exitCode) << lint.output;
}

// A classification comes from the open catalogue; one the catalogue lacks is refused with the
// catalogue's own failure and stays out of the framework.
TEST(BuilderClassifications, FromTheCatalogueOrNotAtAll)
{
    com::AutoreleaseScope scope;
    // Declared before the catalogue, so the folder and the file in it outlast the open catalogue.
    streamtest::TemporaryFolder folder;
    schematest::CatalogueClassification fruit("Fruit", "Fruit", 2);
    fruit.codes = {{"01", "Apple"}};
    streamtest::writeFile(folder.file("catalogue.cff").native(), schematest::classificationCatalogue({fruit}));
    com::Retained<cat::Schema> catalogue = cat::Schema::create(folder.file("catalogue.cff"));
    ModelOfClassification::setCatalogue(catalogue);
    {
        // Limits the life of the framework and of the classification made from the catalogue to
        // this block, so both are gone before the catalogue is taken away below.
        com::AutoreleaseScope inner;
        com::Retained<Framework> framework = Framework::buildEmpty();
        FrameworkBuilder build;
        ModelOfClassification* made = build.addClassification(atom("Fruit"), 2);
        EXPECT_EQ("Fruit", text(made->title()));
        // The exception alone would not show that nothing was left behind, so the framework is
        // searched for the refused name next, and for Fruit as proof that the search does find
        // what was added.
        EXPECT_THROW(build.addClassification(atom("Vegetable"), 2), e::ClassificationNotInCatalogue);
        ModelOfClassification* found = nullptr;
        EXPECT_FALSE(framework->findClassificationByName(found, atom("Vegetable")));
        EXPECT_TRUE(framework->findClassificationByName(found, atom("Fruit")));
        framework.clear();
    }
    // The catalogue is set statically and would otherwise stay set after this test has released
    // its own. The checks above are all EXPECT, which do not return on failure, so a failed one
    // still reaches this line.
    ModelOfClassification::setCatalogue(nullptr);
}

// Names fields: three parts beside the field, read or built, shown "Surname, Given Middle".
TEST_F(Builder, NamesFieldsMakeTheirPartsAndShowThem)
{
    schematest::loadTables(R"(<application>
<table name="Person" modified="no"><names-field name="names"><title>Full Name</title><value/></names-field></table>
<table name="Twice" modified="no"><names-field name="names"/><names-field name="other"/><names-field name="names"/></table>
<table name="Taken" modified="no"><string-field name="surname" length="9"><sample>x</sample><shortest length="1"/></string-field>
<names-field name="names"/><names-field/></table>
</application>)");
    // Each error starts with line and column, counted from the application element as 1:1. In the
    // second table the names field "other" starts at 3:62 and clashes on its first part,
    // givenName, because the parts have fixed names; the third, at 3:89, clashes on its own name.
    // In the last table surname is already taken. The errors come grouped by table from the last
    // to the first, so the order of this list matters.
    EXPECT_EQ((std::vector<std::string>{
                  "5:1: Duplicate field (surname)",
                  "5:28: Name is missing",
                  "3:62: Duplicate field (givenName)",
                  "3:89: Duplicate field",
                  "2:86: Content value already set",
              }),
              schematest::placedErrors(framework.get()));
    ModelOfTable* person = schematest::table("Person");
    EXPECT_EQ("_ordinal givenName middleNames names surname", names(person));
    ModelOfTableField* read = nullptr;
    ASSERT_TRUE(person->findFieldByName(read, atom("names")));
    EXPECT_EQ("Full Name", text(read->title()));
    ModelOfTableField* given = nullptr;
    ASSERT_TRUE(person->findFieldByName(given, atom("givenName")));
    EXPECT_TRUE(given->isPart());
    EXPECT_EQ("Given Name", text(given->title()));
    EXPECT_EQ(40, dynamic_cast<ModelOfTableString*>(given)->length());
    // The refused names field left nothing behind: neither "other" nor a second set of parts is in
    // the list.
    EXPECT_EQ("_ordinal givenName middleNames names surname", names(schematest::table("Twice")));

    FrameworkBuilder build;
    ModelOfTable* student = build.addTable(atom("Student"), false, false, false, false);
    ModelOfTableNames* built = build.addNamesField(student, atom("names"));
    EXPECT_EQ("_ordinal givenName middleNames names surname", names(student));
    auto* readNames = dynamic_cast<ModelOfTableNames*>(read);
    ASSERT_NE(nullptr, readNames);
    struct Case {
        const char* given;
        const char* middle;
        const char* surname;
        const char* shown;
    };
    // The same cases run over the field read from the file and the one declared in code, so both
    // ways of making it must give the same content.
    for (ModelOfTableNames* field : {readNames, built}) {
        // An empty middle name also drops the space before it, giving "*Citizen*, Jane". A null
        // surname hides the whole name although a given name is present.
        for (Case const& each : {Case{"Jane", "Mary Ann", "Citizen", "*Citizen*, Jane Mary Ann"},
                                 Case{"Jane", "", "Citizen", "*Citizen*, Jane"}, Case{"Jane", "", nullptr, ""}}) {
            Row row;
            auto string = [](const char* text) {
                return text ? FrameworkConstantString::create(com::String(text))
                            : FrameworkConstantString::createNull();
            };
            // The variables have to come from the field's own table: Person for the field that was
            // read and Student for the one that was built.
            ModelOfTable* table = field->table();
            row.values[table->findVariable(field->givenName())] = string(each.given);
            row.values[table->findVariable(field->middleNames())] = string(each.middle);
            row.values[table->findVariable(field->surname())] = string(each.surname);
            ContentText writer(&row);
            writer.visitChildren(dynamic_cast<ModelOfContent*>(field->content()));
            EXPECT_EQ(each.shown, writer.text) << each.shown;
        }
    }
}

// Addresses: six parts beside the address, read or built, shown as lines of an address.
TEST_F(Builder, AddressesMakeTheirPartsAndShowThem)
{
    // Country is declared here for the address's country part. The addresses built further down
    // are made in the same framework and find it there.
    schematest::loadTables(R"(<application><classification name="Country" length="4"/>
<table name="Person" modified="no"><address-field/></table></application>)");
    ASSERT_EQ(std::vector<std::string>{}, schematest::placedErrors(framework.get()));
    ModelOfTableField* read = nullptr;
    ASSERT_TRUE(schematest::table("Person")->findFieldByName(read, atom("address")));

    FrameworkBuilder build;
    ModelOfTable* student = build.addTable(atom("Student"), false, false, false, false);
    ModelOfTableAddress* built = build.addAddressField(student, atom("postal"), com::String());
    // With no name the field is called address and its parts keep their plain names, while the
    // third argument goes in front of their titles: state is titled "Mailing State". For the
    // postal address the prefix is part of the name, and postalAddress1 becomes "Postal Address
    // 1".
    ModelOfTableAddress* mailing = build.addAddressField(student, nullptr, com::String("Mailing"));
    EXPECT_EQ("_ordinal address address1 address2 country postalAddress postalAddress1 postalAddress2 postalCountry "
              "postalPostcode postalState postalSuburb postcode state suburb",
              names(student));
    EXPECT_EQ("Postal Address 1", text(built->street1()->title()));
    EXPECT_EQ("Postal Suburb", text(built->suburb()->abbreviation()));
    EXPECT_EQ("Mailing State", text(mailing->state()->title()));
    EXPECT_TRUE(built->street1()->isPart());
    // The cast brings both sides to one pointer type for the comparison. The suburb is tied to
    // street1 for being null, so the first street line decides whether there is an address.
    EXPECT_EQ(static_cast<ModelOfTableStorage*>(built->street1()), built->suburb()->nullIf());

    ModelOfChoiceItem* victoria = nullptr;
    ModelOfChoiceItem* overseas = nullptr;
    ASSERT_TRUE(build.stateChoice()->findItemByIdentity(victoria, 2));
    ASSERT_TRUE(build.stateChoice()->findItemByIdentity(overseas, 99));
    struct Case {
        const char* street1;
        const char* street2;
        const char* suburb;
        ModelOfChoiceItem* state;
        const char* postcode;
        const char* country;
        const char* shown;
    };
    // An empty and a null second line are both left out without a blank line. With the state
    // Victoria the last line holds suburb, abbreviation and postcode, and the country is not
    // shown. With the overseas state neither state nor postcode appears and the country gets a
    // line of its own. "Described 2304" is the description given by the test's classification
    // value, not the catalogue's title, which is Germany.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "No Address"},
        {"Unit 4", "12 Example Road", "MELBOURNE", victoria, "3000", "1101",
         "Unit 4\n12 Example Road\nMELBOURNE VIC 3000"},
        {"12 Example Road", "", "MELBOURNE", victoria, "3000", "1101", "12 Example Road\nMELBOURNE VIC 3000"},
        {"Hauptstrasse 1", nullptr, "Berlin", overseas, "", "2304", "Hauptstrasse 1\nBerlin\nDescribed 2304"},
        {"Flat 2", "Hauptstrasse 1", "Berlin", overseas, "", "2304", "Flat 2\nHauptstrasse 1\nBerlin\nDescribed 2304"},
    };
    auto string = [](const char* text) {
        return text ? FrameworkConstantString::create(com::String(text)) : FrameworkConstantString::createNull();
    };
    for (auto* field : {dynamic_cast<ModelOfTableAddress*>(read), built}) {
        // The cast gives null if the field read from the file is not an address, and the fatal
        // check stops the test before the pointer is used.
        ASSERT_NE(nullptr, field);
        ModelOfTable* table = field->table();
        for (Case const& each : cases) {
            Row row;
            row.values[table->findVariable(field->street1())] = string(each.street1);
            row.values[table->findVariable(field->street2())] = string(each.street2);
            row.values[table->findVariable(field->suburb())] = string(each.suburb);
            row.values[table->findVariable(field->postcode())] = string(each.postcode);
            // A null choice still needs to know which choice it belongs to, so createNull is given
            // the state choice, unlike the null strings.
            row.values[table->findVariable(field->state())] = each.state
                ? FrameworkConstantChoice::create(each.state)
                : FrameworkConstantChoice::createNull(build.stateChoice());
            row.values[table->findVariable(field->country())] = formulatest::ClassificationValue::create(each.country);
            ContentText writer(&row);
            writer.visitChildren(dynamic_cast<ModelOfContent*>(field->content()));
            EXPECT_EQ(each.shown, writer.text) << each.shown;
        }
    }
}

}  // namespace framework_builder_test
