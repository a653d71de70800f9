// The schema's display templates rendered through the content visitor of the value kinds, as text
// and into a document: one case a row, the values of the row given by the paths the template
// reads. The schema does not depend on the value kinds, so this test is a program of its own.

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "SchemaDefinitionSupport.h"
#include "ToolkitTestSupport.h"
#include "builder/FrameworkBuilder.h"
#include "definition/schemaHandles.h"
#include "entries/WriteDisplay.h"
#include "formula/FrameworkConstant.h"
#include "formula/FrameworkConstantIdentity.h"
#include "formula/ModelOfContent.h"
#include "records/ContentValue.h"
#include "records/Record.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableVariable.h"
#include "toolkit/qvField.h"
#include "toolkit/qvPara.h"
#include "toolkit/qvPartOfPara.h"
#include "toolkit/qvSect.h"
#include "toolkit/qvWrite.h"
#include "ui/winFont.h"
#include "values/comClock.h"

namespace {

using namespace framework;
using schemadefinitiontest::builtSchema;

// The values of one row, by the variable of the path that reaches each: the scope a template's
// variables are read in. A value it does not hold is unknown, which fails the rendering.
class Row : public com::Object, public FrameworkScopeOfContent {
public:
    // The map is keyed by the variable's address, so a template finds a value only when pathOf
    // arrives at the very variable object the template was built with. Setting a path twice
    // replaces the value read, while the earlier object stays retained until the row goes.
    void set(ModelOfTableVariable* variable, FrameworkValue* value)
    {
        _values[variable] = value;
        // The map holds bare pointers and this list does the owning: a value that is also a
        // com::Object lives as long as the row. For a value that is not one, the cast gives null
        // and the entry keeps nothing alive.
        _kept.emplace_back(dynamic_cast<com::Object*>(value));
    }
    bool findValueOfVariable(FrameworkValue*& out, ModelOfTableVariable const* variable) override
    {
        // A path set to a null constant is found and answers true; only a path never set answers
        // false, and then the out parameter is left as it was. Null and unknown are thus two
        // different results.
        auto found = _values.find(variable);
        if (found == _values.end())
            return false;
        out = found->second;
        return true;
    }
    com::String scopeName() const override { return com::String("Row"); }

private:
    std::map<ModelOfTableVariable const*, FrameworkValue*> _values;
    std::vector<com::Retained<com::Object>> _kept;
};

// A content column shown over a row.
class Shown : public com::Object, public FrameworkValueContent {
public:
    Shown(ModelOfTableContent* column, Row* row) : _content(dynamic_cast<ModelOfContent*>(column->content())), _row(row)
    {}
    ModelOfContent* content() const override { return _content; }
    FrameworkScopeOfContent* scopeOfContent() override { return _row; }
    // Stays false even when the template renders to nothing, so a person without a surname is
    // still a value that is present and merely shows as empty text.
    bool isNull() const override { return false; }
    bool nullable() const override { return false; }
    com::String title() const override { return com::String("Shown"); }
    FrameworkType const& valueType() const override { return frameworkType::content; }

private:
    ModelOfContent* _content;
    com::Retained<Row> _row;
};

ModelOfTableVariable* pathOf(std::initializer_list<ModelOfTableField*> columns)
{
    // Columns are joined one by one from a null variable, just as Working::path does for the
    // templates, which is what lets Row match the two by pointer. {ModuleEnrolment_mark} and
    // {ModuleEnrolment_mark, Mark_name} are separate keys, and a row must set both if both are
    // read.
    FrameworkBuilder builder;
    ModelOfTableVariable* variable = nullptr;
    for (ModelOfTableField* column : columns)
        builder.joinVariable(variable, column);
    return variable;
}

FrameworkValue* text(const char* text)
{
    // A null pointer gives a null string and "" a string that is present but empty. The templates
    // ask different questions of the two: isNull of a surname, isEmpty of the middle names.
    return text ? static_cast<FrameworkValue*>(FrameworkConstantString::create(com::String(text)))
                : FrameworkConstantString::createNull();
}
FrameworkValue* date(const char* iso)
{
    // A null date is still a known value. It is what makes the isNull test of a date template true
    // and brings up the proposed date; leaving the path out of the row would fail the rendering
    // instead.
    if (!iso)
        return FrameworkConstantDate::createNull();
    com::Clock day;
    day.setIsoDate(iso);
    return FrameworkConstantDate::create(day);
}

// A person's names as the parts of the names column.
Row* person(const char* given, const char* middle, const char* surname)
{
    using namespace schema::column;
    Row* row = com::autorelease(new Row());
    row->set(pathOf({Person_givenName}), text(given));
    row->set(pathOf({Person_middleNames}), text(middle));
    row->set(pathOf({Person_surname}), text(surname));
    return row;
}
// Person_name is itself a content column, so a path ending in it has to yield content again. The
// Shown carries the person's own row as its scope, and the name's parts are looked up there and
// not in the enrolment's or student's row around it.
FrameworkValue* names(Row* person) { return com::autorelease(new Shown(schema::column::Person_name, person)); }

// The parts of a document's paragraph: texts, bold ones in stars, a grey (disabled) label in
// brackets.
std::string recorded(qv::Document* document)
{
    std::string parts;
    // Only the first paragraph is read, the one render opens. Stars go round each bold piece
    // separately, and both kinds of label end in "]". A label that is enabled by mistake therefore
    // reads "<01/03/2024]" and fails against "[01/03/2024]".
    for (qv::PartOfPara* part = document->firstPara()->firstPart(); part; part = part->nextPart()) {
        qv::Text* piece = nullptr;
        if (part->asText(piece))
            parts += piece->font()->isBold() ? "*" + std::string(piece->text().cString()) + "*"
                                             : std::string(piece->text().cString());
        else if (auto* label = dynamic_cast<qv::Label*>(part))
            parts += label->isEnabled() ? "<" : "[";
        else if (dynamic_cast<qv::EndOfLabel*>(part))
            parts += "]";
    }
    return parts;
}

class SchemaTemplates : public testing_support::ToolkitDesk {
protected:
    void SetUp() override
    {
        ToolkitDesk::SetUp();
        // A fatal failure in SetUp keeps the test body from running, which matters because the
        // body dereferences schema handles at once, for example for the title of a choice item.
        ASSERT_TRUE(builtSchema());
    }

    // The template as text, and as the document records it.
    std::pair<std::string, std::string> render(ModelOfTableContent* column, Row* row)
    {
        // The visitors need a container of the column's table, but nothing is stored in this
        // record: the values come from the row, through the scope that Shown hands out.
        fabrication::Record container(column->table());
        com::Retained<Shown> shown;
        shown.adopt(new Shown(column, row));
        fabrication::TextDisplay text;
        fabrication::ContentValueVisitor asText(container, text);
        asText.visitContent(static_cast<FrameworkValueContent*>(shown.get()));
        com::Retained<qv::Document> document = qv::Document::create();
        com::Retained<qv::Write> write = qv::Write::create();
        write->newPara(document, false);
        {
            // The inner block ends the page display and its visitor before the writer they work on
            // is closed. The document is read back only after that close.
            fabrication::WriteDisplay page(write);
            fabrication::ContentValueVisitor intoDocument(container, page);
            intoDocument.visitContent(static_cast<FrameworkValueContent*>(shown.get()));
        }
        write->close();
        return {text.result().text(), recorded(document)};
    }

    // Rows are autoreleased and the case table holds them by bare pointer, so they must outlast
    // the whole body. As a member of the fixture, the scope lives until the test object is
    // destroyed.
    com::AutoreleaseScope scope;
};

TEST_F(SchemaTemplates, RenderAsTextAndIntoADocument)
{
    using namespace schema::column;
    auto status = [](ModelOfChoiceItem* item) { return FrameworkConstantChoice::create(item); };
    auto moduleEnrolment = [&](ModelOfChoiceItem* state, const char* actualStart, const char* proposedStart,
                               const char* mark) {
        // One builder fills each path that the date, mark and trainer templates of a module
        // enrolment read, so a case may render any of them and still find no unknown value.
        Row* row = com::autorelease(new Row());
        row->set(pathOf({ModuleEnrolment_status}), status(state));
        row->set(pathOf({ModuleEnrolment_actualStartDate}), date(actualStart));
        row->set(pathOf({ModuleEnrolment_proposedStartDate}), date(proposedStart));
        // The end dates repeat the start dates given. A case for the end date thus passes its date
        // as the start: "end proposed" gives 2024-06-01 as proposedStart and expects 01/06/2024.
        row->set(pathOf({ModuleEnrolment_actualEndDate}), date(actualStart));
        row->set(pathOf({ModuleEnrolment_proposedEndDate}), date(proposedStart));
        ModelOfTable* marks = schema::table::Mark;
        // The reference and the name behind it are set together. With a mark the identity is 1, a
        // number that only has to be not null, since the template asks isNull of the reference;
        // without one both are null.
        row->set(pathOf({ModuleEnrolment_mark}),
                 mark ? static_cast<FrameworkValue*>(FrameworkConstantIdentity::create(1, marks->type()))
                      : FrameworkConstantIdentity::createNull(marks->type()));
        row->set(pathOf({ModuleEnrolment_mark, Mark_name}), text(mark));
        row->set(pathOf({ModuleEnrolment_assessor, Trainer_person, Person_name}), names(person("Ann", "", "Assessor")));
        row->set(pathOf({ModuleEnrolment_trainer, Trainer_person, Person_name}), names(person("Tom", "", "Trainer")));
        return row;
    };
    auto intake = [](const char* identifier, const char* name) {
        Row* row = com::autorelease(new Row());
        row->set(pathOf({Intake_identifier}), text(identifier));
        row->set(pathOf({Intake_name}), text(name));
        return row;
    };
    auto student = [](const char* identifier) {
        Row* row = com::autorelease(new Row());
        row->set(pathOf({Student_identifier}), text(identifier));
        // These names must stay the same as those rendered on their own into personName below,
        // because the student's expected text is put together from that result.
        row->set(pathOf({Student_person, Person_name}), names(person("John", nullptr, "Smith")));
        return row;
    };
    ModelOfChoiceItem* training = CHOICE(ModuleEnrolmentStatus, training);
    ModelOfChoiceItem* assessed = CHOICE(ModuleEnrolmentStatus, assessed);
    ModelOfChoiceItem* didNotStart = CHOICE(ModuleEnrolmentStatus, didNotStart);
    std::string trainingTitle = training->title().cString();
    // The name's rendering is taken as found and reused in the student case, so that case checks
    // the identifier, the blank and the nesting without fixing the layout of Person_name.
    auto [personName, personDocument] = render(Person_name, person("John", nullptr, "Smith"));
    struct Case {
        const char* name;
        ModelOfTableContent* column;
        Row* row;
        // Strings rather than literals, as some expectations are joined at run time. Where text
        // and document differ, the difference is the bold or grey mark-up: "I1 Night" against
        // "*I1* Night".
        std::string text, document;
    } const cases[] = {
        {"full name", Person_fullName, person("John", "", "Smith"), "John Smith", "John Smith"},
        {"full name, no middle names", Person_fullName, person("John", nullptr, "Smith"), "John Smith", "John Smith"},
        {"full name with middle names", Person_fullName, person("John", "Paul", "Smith"), "John Paul Smith",
         "John Paul Smith"},
        {"full name without surname", Person_fullName, person("John", "Paul", nullptr), "", ""},
        {"given names", Person_givenNames, person("John", "Paul", "Smith"), "John Paul", "John Paul"},
        {"short name", Person_shortName, person("John", "Paul", "Smith"), "John Smith", "John Smith"},
        {"short name without surname", Person_shortName, person("John", "Paul", nullptr), "", ""},
        {"intake", Intake_summary, intake("I1", "Night"), "I1 Night", "*I1* Night"},
        {"intake without name", Intake_summary, intake("I1", nullptr), "", ""},
        {"student", Student_summary, student("S1"), "S1 " + personName, "*S1* " + personDocument},
        {"start proposed", ModuleEnrolment_startDate, moduleEnrolment(training, nullptr, "2024-03-01", nullptr),
         "01/03/2024", "[01/03/2024]"},
        {"start actual", ModuleEnrolment_startDate, moduleEnrolment(training, "2024-03-05", "2024-03-01", nullptr),
         "05/03/2024", "05/03/2024"},
        {"start, did not start", ModuleEnrolment_startDate,
         moduleEnrolment(didNotStart, "2024-03-05", "2024-03-01", nullptr), "", ""},
        {"end proposed", ModuleEnrolment_endDate, moduleEnrolment(training, nullptr, "2024-06-01", nullptr),
         "01/06/2024", "[01/06/2024]"},
        {"end, did not start", ModuleEnrolment_endDate,
         moduleEnrolment(didNotStart, "2024-03-05", "2024-03-01", nullptr), "", ""},
        {"mark when assessed", ModuleEnrolment_markOrStatus, moduleEnrolment(assessed, nullptr, nullptr, "Competent"),
         "Competent", "Competent"},
        {"status without mark", ModuleEnrolment_markOrStatus, moduleEnrolment(training, nullptr, nullptr, nullptr),
         trainingTitle, trainingTitle},
        {"mark in training", ModuleEnrolment_markOrStatus, moduleEnrolment(training, nullptr, nullptr, "Interim"),
         "Interim", "Interim"},
    };
    // The checks in the loop are not fatal, so one wrong template does not hide the cases after
    // it; the case's name tells which one failed.
    for (const Case& each : cases) {
        auto [asText, document] = render(each.column, each.row);
        EXPECT_EQ(each.text, asText) << each.name;
        EXPECT_EQ(each.document, document) << each.name;
    }
    // The student case compares against personName, so it would also pass if that came out empty.
    // This check rules that out.
    EXPECT_NE(std::string::npos, personName.find("Smith"));

    // The assessor of an assessed row, the trainer of any other.
    std::string assessor =
        render(ModuleEnrolment_trainerOrAssessor, moduleEnrolment(assessed, nullptr, nullptr, "C")).first;
    std::string trainer =
        render(ModuleEnrolment_trainerOrAssessor, moduleEnrolment(training, nullptr, nullptr, "C")).first;
    // Both rows hold Ann as assessor and Tom as trainer, so the status alone decides which name
    // appears.
    EXPECT_EQ(render(Person_name, person("Ann", "", "Assessor")).first, assessor);
    EXPECT_EQ(render(Person_name, person("Tom", "", "Trainer")).first, trainer);
    // Without this, the two comparisons above would also hold if each name rendered to the same
    // text, such as an empty one.
    EXPECT_NE(assessor, trainer);
}

}  // namespace
