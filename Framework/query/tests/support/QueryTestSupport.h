// Helpers of the query model's tests: a small schema declared through the builder (persons and
// students with a super table, courses, enrolments with their transcript cousin), report query
// elements read from XML text as the content builder reads them, and the framework's errors as
// "line:column: message" lines.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "FormulaTestSupport.h"
#include "SchemaTestSupport.h"
#include "builder/FrameworkBuilder.h"
#include "formula/FieldCompiler.h"
#include "formula/ModelOfContentBuilder.h"
#include "formula/ModelOfFormula.h"
#include "query/ModelOfQuery.h"

namespace querytest {

using framework::ModelOfQuery;

// A context that knows the values of some models besides the queries pushed on it.
class Values : public framework::FrameworkContext {
public:
    Values() { reset(); }
    std::map<framework::ModelOfObject const*, framework::FrameworkValue*> values;

protected:
    bool findGlobalValueOfModel(framework::FrameworkValue*& out, framework::ModelOfObject const* model) override
    {
        auto found = values.find(model);
        if (found == values.end())
            return false;
        out = found->second;
        return true;
    }
};

// The outcomes of the model's operations, compared by identity.
inline com::Success* const yes = &com::Success::succeeded;
inline com::Success* const no = &com::Success::failed;

// A date from its ISO text (YYYY-MM-DD).
inline com::Clock day(char const* iso)
{
    com::Clock clock;
    clock.setIsoDate(iso);
    return clock;
}

// A framework of its own for each test, with the function library, and sources for the
// operations that take one.
class BuiltSchema : public ::testing::Test {
protected:
    void SetUp() override
    {
        framework::installBuiltIns();
        framework = framework::Framework::buildEmpty();
    }
    void TearDown() override
    {
        documents.clear();
        framework.clear();
        framework::Framework::setBuiltIns(nullptr);
    }

    // A source on a new element of that name.
    framework::FrameworkSourceXml* statement(char const* name = "statement")
    {
        com::Retained<xml::Item> document;
        document = xml::Item::createDocument();
        documents.push_back(document);
        return com::autorelease(new framework::FrameworkSourceXml(document->addElement(name)));
    }
    std::vector<std::string> errors() const { return schematest::placedErrors(framework); }
    void clearErrors() { framework->FrameworkErrorContainer::removeAll(); }

    com::AutoreleaseScope pool;
    com::Retained<framework::Framework> framework;
    std::vector<com::Retained<xml::Item>> documents;
};

// The schema:
//   Person (email, notes); Student extends Person (super field person) with identifier, email
//   (hiding the person's), names, mentor and buddy (Students), secret (memory), password (a
//   secret), familyName (an alias of names' surname), label (the formula identifier + surname),
//   pw (an alias of the password) and vault (a reference to Vault);
//   Course (code, title); Enrolment (student, course, agent and witness, both Persons captioned
//   "Contact", title, startDate, status, type); Transcript, a cousin of Enrolment through its
//   first unique key (enrolment, number), with heading, the formula enrolment.title; Note, whose only key starts with its text, so it is no
//   cousin; Vault, a secret cousin of Enrolment (enrolment, code).
class QuerySchema : public BuiltSchema {
protected:
    void SetUp() override
    {
        using namespace framework;
        BuiltSchema::SetUp();
        FrameworkBuilder build;
        auto atom = [](char const* text) { return com::Atom::intern(text); };

        status = build.addChoice(atom("Status"), true, 0);
        enrolled = build.addChoiceItem(status, atom("enrolled"));
        withdrawn = build.addChoiceItem(status, atom("withdrawn"));
        kind = build.addChoice(atom("EnrolmentType"), true, 0);
        award = build.addChoiceItem(kind, atom("award"));
        build.addChoiceItem(kind, atom("shortCourse"));

        person = build.addTable(atom("Person"), false, false, false, false);
        build.addStringField(person, atom("email"), frameworkType::string, 60, "a@b", 1);
        build.addStringField(person, atom("notes"), frameworkType::string, 200, "X", 1);

        student = build.addTable(atom("Student"), false, false, false, false);
        ModelOfTableRefer* studentPerson = build.addReferField(student, atom("person"), person, 4);
        // One student a person, as the schema has it: a query over persons reaches the student as a
        // cousin that extends the query's own row.
        build.addUniqueField(build.addUnique(student, atom("byPerson"), false), studentPerson);
        identifier = build.addStringField(student, atom("identifier"), frameworkType::string, 10, "S1", 1);
        build.addStringField(student, atom("email"), frameworkType::string, 60, "a@b", 1);
        names = build.addNamesField(student, atom("names"));
        build.addReferField(student, atom("mentor"), student, 0);
        build.addReferField(student, atom("buddy"), student, 0);
        build.setMemory(build.addStringField(student, atom("secret"), frameworkType::string, 10, "X", 1));
        ModelOfTableField* password =
            build.addStringField(student, atom("password"), frameworkType::string, 40, "X", 1);
        build.setSecret(password);
        ModelOfTableAlias* familyName = build.addAliasField(student, atom("familyName"));
        ModelOfTableVariable* surname = nullptr;
        build.joinVariable(surname, names->surname());
        build.setAliasVariable(familyName, surname);
        label = build.addFormulaField(student, atom("label"));
        FrameworkValueStack values;
        ModelOfTableVariable* variable = nullptr;
        build.joinVariable(variable, identifier);
        values.push(variable);
        values.push(surname);
        build.pushFunction(&values, atom("+"), frameworkType::string, frameworkType::string);
        build.setFormula(&values, label);
        // A formula with a text holding a quote and a backslash, which SQL must write literally.
        greeting = build.addFormulaField(student, atom("greeting"));
        values.push(surname);
        build.pushString(&values, com::String("it's \\"));
        build.pushFunction(&values, atom("=="), frameworkType::string, frameworkType::string);
        build.setFormula(&values, greeting);

        course = build.addTable(atom("Course"), false, false, false, false);
        build.addStringField(course, atom("code"), frameworkType::string, 10, "C1", 1);
        build.addStringField(course, atom("title"), frameworkType::string, 80, "X", 1);

        enrolment = build.addTable(atom("Enrolment"), false, false, false, false);
        build.addReferField(enrolment, atom("student"), student, 0);
        build.addReferField(enrolment, atom("course"), course, 0);
        build.setNaturalName(build.addReferField(enrolment, atom("agent"), person, 0), "Contact");
        build.setNaturalName(build.addReferField(enrolment, atom("witness"), person, 0), "Contact");
        build.addStringField(enrolment, atom("title"), frameworkType::string, 80, "X", 1);
        build.addDateField(enrolment, atom("startDate"));
        build.addChoiceField(enrolment, atom("status"), status);
        type = build.addChoiceField(enrolment, atom("type"), kind);

        transcript = build.addTable(atom("Transcript"), false, false, false, false);
        ModelOfTableRefer* transcriptEnrolment = build.addReferField(transcript, atom("enrolment"), enrolment, 0);
        ModelOfTableField* number = build.addNumberField(transcript, atom("number"));
        ModelOfTableUnique* key = build.addUnique(transcript, atom("byEnrolment"), false);
        build.addUniqueField(key, transcriptEnrolment);
        build.addUniqueField(key, number);
        // A formula of the cousin over its own joining reference: the enrolment's title.
        heading = build.addFormulaField(transcript, atom("heading"));
        ModelOfTableVariable* enrolmentTitle = nullptr;
        build.joinVariable(enrolmentTitle, transcriptEnrolment);
        ModelOfTableField* title = nullptr;
        enrolment->findFieldByName(title, atom("title"));
        build.joinVariable(enrolmentTitle, title);
        values.push(enrolmentTitle);
        build.setFormula(&values, heading);

        note = build.addTable(atom("Note"), false, false, false, false);
        ModelOfTableField* text = build.addStringField(note, atom("text"), frameworkType::string, 80, "X", 1);
        ModelOfTableRefer* noteEnrolment = build.addReferField(note, atom("enrolment"), enrolment, 0);
        ModelOfTableUnique* byText = build.addUnique(note, atom("byText"), false);
        build.addUniqueField(byText, text);
        build.addUniqueField(byText, noteEnrolment);

        // A secret cousin of the enrolment: out of reach of every name.
        vault = build.addTable(atom("Vault"), false, false, false, false);
        build.setTableSecret(vault);
        ModelOfTableRefer* vaultEnrolment = build.addReferField(vault, atom("enrolment"), enrolment, 0);
        build.addStringField(vault, atom("code"), frameworkType::string, 40, "X", 1);
        ModelOfTableUnique* byVaultEnrolment = build.addUnique(vault, atom("byEnrolment"), false);
        build.addUniqueField(byVaultEnrolment, vaultEnrolment);
        // Two fields of the student that are no secrets but reach one.
        ModelOfTableVariable* reached = nullptr;
        build.joinVariable(reached, password);
        build.setAliasVariable(build.addAliasField(student, atom("pw")), reached);
        build.addReferField(student, atom("vault"), vault, 0);

        framework->completeNames();
    }
    // A "query" element read as the content builder reads it: attributes with the builder as
    // context, the query pushed as a scope (it stays pushed), then its elements.
    ModelOfQuery* readQuery(std::string const& text, framework::ModelOfContentBuilder& context,
                            bool* attributesRead = nullptr)
    {
        com::Retained<xml::Item> document;
        document = schematest::readXml(text);
        documents.push_back(document);
        auto* source = com::autorelease(new framework::FrameworkSourceXml(document->body()));
        auto* query = com::autorelease(new ModelOfQuery(source, 3, false));
        const bool read = query->readAttributes(&context) == &com::Success::succeeded;
        if (attributesRead)
            *attributesRead = read;
        if (!read)
            return query;
        context.pushScope(query);
        query->readElements();
        return query;
    }

    // A query over the table of that name, made in code, with no parent.
    ModelOfQuery* queryOver(char const* table)
    {
        ModelOfQuery* query =
            ModelOfQuery::createByName(statement("query"), com::Atom::intern(table), nullptr, nullptr);
        EXPECT_NE(nullptr, query) << table;
        return query;
    }

    // A query on an element built in code (XML text refuses a repeated attribute), its attributes
    // and elements read without a context.
    template <class Build>
    ModelOfQuery* queryInCode(Build build)
    {
        com::Retained<xml::Item> document;
        document = xml::Item::createDocument();
        documents.push_back(document);
        xml::Item* element = document->addElement("query");
        element->addAttribute("table", com::String("Enrolment"));
        build(element);
        auto* query =
            com::autorelease(new ModelOfQuery(com::autorelease(new framework::FrameworkSourceXml(element)), 3, false));
        if (query->readAttributes(nullptr) == &com::Success::succeeded)
            query->readElements();
        return query;
    }

    framework::ModelOfChoice* status = nullptr;
    framework::ModelOfChoiceItem* enrolled = nullptr;
    framework::ModelOfChoiceItem* withdrawn = nullptr;
    framework::ModelOfChoice* kind = nullptr;
    framework::ModelOfChoiceItem* award = nullptr;
    framework::ModelOfTable* person = nullptr;
    framework::ModelOfTable* student = nullptr;
    framework::ModelOfTableField* identifier = nullptr;
    framework::ModelOfTableNames* names = nullptr;
    framework::ModelOfTableFormula* label = nullptr;
    framework::ModelOfTableFormula* greeting = nullptr;
    framework::ModelOfTable* course = nullptr;
    framework::ModelOfTable* enrolment = nullptr;
    framework::ModelOfTableChoice* type = nullptr;
    framework::ModelOfTable* transcript = nullptr;
    framework::ModelOfTableFormula* heading = nullptr;
    framework::ModelOfTable* note = nullptr;
    framework::ModelOfTable* vault = nullptr;
};

// The words of a caption written with blanks, ":" and "'s" as separate words ("Student 's Email").
inline com::Atomi::Chain* caption(char const* text) { return com::String(text).toAtomiChain(); }

}  // namespace querytest

namespace querytest {

// The tables of the running queries, declared through the builder and created on the servers by
// plain DDL:
//   T: a (date, may be null), r and u2 (U), s (V), flag (boolean), n (number), m (money), status
//      (Status: enrolled, withdrawn), note (string 20), at (time), scratch (a memory number);
//   U: b (string 20); V: c (number); W: e (string 20), t (T), W's first key starts with t, so W is
//   a cousin of T.
struct RuntimeTables {
    void declare()
    {
        using namespace framework;
        FrameworkBuilder build;
        auto atom = [](char const* text) { return com::Atom::intern(text); };
        status = build.addChoice(atom("Status"), true, 0);
        enrolled = build.addChoiceItem(status, atom("enrolled"));
        withdrawn = build.addChoiceItem(status, atom("withdrawn"));
        // As the database would number them.
        enrolled->setIdentity(1);
        withdrawn->setIdentity(2);
        u = build.addTable(atom("U"), false, false, false, false);
        build.addStringField(u, atom("b"), frameworkType::string, 20, "X", 1);
        v = build.addTable(atom("V"), false, false, false, false);
        build.addNumberField(v, atom("c"));
        t = build.addTable(atom("T"), false, false, false, false);
        build.allowNull(build.addDateField(t, atom("a")));
        build.addReferField(t, atom("r"), u, 0);
        build.addReferField(t, atom("s"), v, 0);
        build.addReferField(t, atom("u2"), u, 0);
        build.addBooleanField(t, atom("flag"));
        build.addNumberField(t, atom("n"));
        build.addMoneyField(t, atom("m"));
        build.addChoiceField(t, atom("status"), status);
        build.addStringField(t, atom("note"), frameworkType::string, 20, "X", 1);
        build.addTimeField(t, atom("at"));
        build.setMemory(build.addNumberField(t, atom("scratch")));
        w = build.addTable(atom("W"), false, false, false, false);
        build.addStringField(w, atom("e"), frameworkType::string, 20, "X", 1);
        ModelOfTableRefer* wt = build.addReferField(w, atom("t"), t, 0);
        build.addUniqueField(build.addUnique(w, atom("byT"), false), wt);
        build.framework()->completeNames();
    }

    framework::ModelOfChoice* status = nullptr;
    framework::ModelOfChoiceItem* enrolled = nullptr;
    framework::ModelOfChoiceItem* withdrawn = nullptr;
    framework::ModelOfTable* t = nullptr;
    framework::ModelOfTable* u = nullptr;
    framework::ModelOfTable* v = nullptr;
    framework::ModelOfTable* w = nullptr;
};

// Queries over the runtime tables built in code: entries by path and calls of built-in functions.
class RuntimeSchema : public BuiltSchema, public RuntimeTables {
protected:
    void SetUp() override
    {
        BuiltSchema::SetUp();
        declare();
    }

    // A query over T (or another table) made in code, with the entries of the paths in order.
    ModelOfQuery* queryOver(char const* table, std::vector<char const*> const& paths)
    {
        ModelOfQuery* query = ModelOfQuery::createByName(statement(), com::Atom::intern(table), nullptr, nullptr);
        EXPECT_NE(nullptr, query) << table;
        for (char const* path : paths)
            entry(query, path);
        return query;
    }
    framework::ModelOfQueryField* entry(ModelOfQuery* query, char const* path)
    {
        framework::ModelOfQueryField* found = nullptr;
        EXPECT_EQ(&com::Success::succeeded,
                  query->findFieldByPath(query, found, statement(), com::Atom::intern(path), false));
        EXPECT_NE(nullptr, found) << path;
        return found;
    }
    // A call of a built-in function on its parameters.
    framework::ModelOfValue* call(char const* name, std::vector<framework::ModelOfValue*> const& parameters)
    {
        std::vector<framework::FrameworkType const*> types;
        for (auto* parameter : parameters)
            types.push_back(&parameter->type());
        framework::ModelOfFunction* function = nullptr;
        EXPECT_TRUE(
            framework->findFunctionByNameAndTypes(function, com::Atom::intern(name), types.data(), int(types.size())))
            << name;
        return framework::ModelOfFormulaFunction::create(statement(), function, parameters.data(),
                                                         int(parameters.size()));
    }
};

}  // namespace querytest
