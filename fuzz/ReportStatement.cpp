// libFuzzer target: any bytes as the text of one report template statement (what a document
// reader cuts out between a pair of braces). The reader must give tokens, and the parsers an
// expression, a name or a recorded error: every parse that answers failed has recorded an error
// in the template's list, and nothing the text holds raises an assertion, crashes or hangs.
//
// The same bytes, cut at line ends, are then a whole template of statements that the shared
// interpreter reads in its two passes over a small schema of students and enrolments (with bulk
// identities for Student): blocks, scopes, declarations, includes and value formats must end in
// statements or recorded errors, never in an assertion.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "builder/FrameworkBuilder.h"
#include "core/comException.h"
#include "formula/FunctionLibrary.h"
#include "report/ReportDocument.h"
#include "report/ReportInterpret.h"
#include "report/ReportInterpretBase.h"
#include "schema/Framework.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"

namespace {

using namespace framework;

// A report variable.
class Variable : public ModelOfObject, public ModelOfValue {
public:
    Variable(FrameworkType const& type, char const* name) : ModelOfObject(nullptr), _type(type), _name(name) {}
    void accept(ModelOfValueVisitor& visitor) override { visitor.visit(*this); }
    bool findValue(FrameworkValue*&, FrameworkContext*) override { return false; }
    bool isImmutable() const override { return false; }
    bool isNullable() const override { return true; }
    com::Success* assignee(ModelOfValue*& out) override
    {
        out = this;
        return &com::Success::succeeded;
    }
    com::Atom* name() const override { return com::Atom::intern(_name); }
    com::Atomi::Chain* naturalName() const override { return nullptr; }
    int valueLevel() const override { return 3; }
    com::String title() const override { return com::String(_name); }
    FrameworkType const& type() const override { return _type; }
    com::Object* object() override { return this; }

private:
    FrameworkType const& _type;
    char const* _name;
};

// The names of the statements: one-word variables of the basic kinds and a choice, Status, whose
// list holds the items active and withdrawn.
class Names : public ModelOfScope {
public:
    Names()
    {
        status.adopt(new ModelOfChoice(nullptr));
        status->setName(com::Atom::intern("Status"));
        for (char const* name : {"active", "withdrawn"}) {
            com::Retained<ModelOfChoiceItem> item;
            item.adopt(new ModelOfChoiceItem(nullptr));
            item->setName(com::Atom::intern(name));
            status->addItem(item);
        }
        for (auto [type, name] : {std::pair<FrameworkType const*, char const*>{&frameworkType::number, "n"},
                                  {&frameworkType::string, "s"},
                                  {&frameworkType::boolean, "b"},
                                  {&frameworkType::date, "d"},
                                  {&frameworkType::money, "m"},
                                  {&status->type(), "Status"}})
            values[com::Atomi::intern(name)] = new Variable(*type, name);
    }
    com::Success* findName(ModelOfValueSet&, FrameworkSource*, com::Atom*, bool) override
    {
        return &com::Success::succeeded;
    }
    com::Success* findPath(ModelOfValueSet& answers, FrameworkSource*, com::Atomi::Chain* path, bool, bool) override
    {
        if (path && !path->next()) {
            auto found = values.find(path->atom());
            if (found != values.end())
                answers.insert(found->second);
        }
        return &com::Success::succeeded;
    }
    com::Success* checkScope(ModelOfValueSet&, FrameworkSource*, ModelOfTable*) override
    {
        return &com::Success::succeeded;
    }
    com::Atom* scopeName() const override { return com::Atom::intern("fuzz"); }
    com::Atomi::Chain* scopeNaturalName() const override { return nullptr; }

    com::Retained<ModelOfChoice> status;
    std::map<com::Atomi*, ModelOfValue*> values;
};

class Document : public ReportDocument {
public:
    void dump(com::StreamWriter&) override {}
    void executeWith(adt::Set<FrameworkVariable>*, ReportExecutor*) override {}
    ~Document() { release(); }
};

class Sentence : public ReportSentence {
public:
    void setStatement(ReportStatement* statement) override { made = statement; }
    com::Retained<ReportStatement> made;
};

// Reads each statement as an expression, then again from its start as a variable name and as a
// plain name, and checks that every failure left its error.
class Interpreter : public ReportInterpretBase {
protected:
    com::Success* interpretStatement(ReportStatement*& out, ReportSentence&) override
    {
        ModelOfValue* value = nullptr;
        if (checked([&] { return parseExpression(value); }) == &com::Success::succeeded)
            checked([&] { return expectEnd(); });
        com::Atomi::Chain* name = nullptr;
        ReportTokenRange range;
        bool qualified = false, punctuated = false;
        rewind();
        checked([&] { return readVariableNameBeforeAnd(name, range, qualified, punctuated); });
        rewind();
        checked([&] { return readNameBeforeAsGloballyWithin(name, range); });
        rewind();
        int number = 0;
        com::String text;
        while (acceptNumber(number) || acceptString(text) || accept(com::Atomi::intern(",")))
            ;
        out = com::autorelease(new ReportStatementEndInclude(statementSource()));
        return &com::Success::succeeded;
    }

private:
    template <class Parse>
    com::Success* checked(Parse&& parse)
    {
        ReportErrors* errors = statementSource()->errors();
        int const before = errors->count();
        com::Success* answer = parse();
        if (answer == &com::Success::failed && errors->count() == before)
            fuzz::fault("a parse failed without recording an error", statementText().cString());
        return answer;
    }
};

// The shared interpreter; the bulk include of a format is taken as read.
class Template : public ReportInterpret {
public:
    using ReportInterpret::ReportInterpret;

protected:
    com::Success* bulkInclude(ReportStatementIncludeBulk*) override { return &com::Success::succeeded; }
};

void buildSchema(Framework* library)
{
    FrameworkBuilder build;
    auto atom = [](char const* text) { return com::Atom::intern(text); };
    ModelOfChoice* studentType = build.addChoice(atom("StudentType"), true, 0);
    build.addChoiceItem(studentType, atom("local"));
    build.addChoiceItem(studentType, atom("overseas"));
    ModelOfChoice* status = build.addChoice(atom("EnrolmentStatus"), true, 1);
    build.addChoiceItem(status, atom("active"));
    ModelOfTable* student = build.addTable(atom("Student"), false, false, false, false);
    build.addStringField(student, atom("surname"), frameworkType::string, 40, "Citizen", 1);
    build.addDateField(student, atom("birthDate"));
    build.addChoiceField(student, atom("type"), studentType);
    ModelOfTable* enrolment = build.addTable(atom("Enrolment"), false, false, false, false);
    build.addReferField(enrolment, atom("student"), student, 0);
    build.addMoneyField(enrolment, atom("fee"));
    build.addNumberField(enrolment, atom("count"));
    build.addBooleanField(enrolment, atom("done"));
    build.addChoiceField(enrolment, atom("status"), status);
    library->completeNames();
}

// The bytes cut at line ends, one statement a line (at most 200).
void interpretTemplate(const uint8_t* data, size_t size)
{
    Document document;
    document.start(com::String("Fuzz"));
    std::vector<std::unique_ptr<Sentence>> sentences;
    for (size_t at = 0; at < size && sentences.size() < 200;) {
        auto& sentence = sentences.emplace_back(std::make_unique<Sentence>());
        sentence->beginStatement();
        sentence->setLineAndColumn(int(sentences.size()), 1);
        for (; at < size && data[at] != '\n'; ++at)
            sentence->addCharacter(char(data[at]));
        ++at;
    }
    Template reader(document);
    reader.setBulk(com::String("Student"), {1, 2});
    reader.interpretPasses([&] {
        for (auto& sentence : sentences)
            reader.interpretSentence(document, *sentence);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 8192)
        return 0;
    com::AutoreleaseScope scope;
    // Made for each input: only one framework may live at a time, and the corpus replay runs the
    // other targets, which make their own, in the same process.
    com::Retained<Framework> library;
    library.adopt(new Framework(nullptr));
    library->becomeCurrent();
    addBuiltInFunctions(library);
    buildSchema(library);
    static Names* const names = new Names();
    try {
        Document document;
        document.start(com::String("Fuzz"));
        Sentence sentence;
        sentence.beginStatement();
        for (size_t at = 0; at < size; ++at)
            sentence.addCharacter(char(data[at]));
        Interpreter interpreter;
        interpreter.pushScope(names);
        ReportErrors* errors = document.errors();
        interpreter.interpretSentence(document, sentence);
        // A statement that made nothing either held no token or recorded why.
        if (!sentence.made && !errors->hasErrors() && interpreter.tokenCount() > 0)
            fuzz::fault("a statement was refused without an error", sentence.text().cString());
        interpretTemplate(data, size);
    } catch (e::Assertion const& assertion) {
        fuzz::fault("outside input raised an assertion", assertion.traceText().cString());
    }
    return 0;
}
