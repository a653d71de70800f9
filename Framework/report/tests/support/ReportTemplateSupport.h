// A template of statement sentences read by the shared interpreter in its two passes, over a
// small schema of students (with a "type" choice), enrolments and module enrolments.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ReportTestSupport.h"
#include "report/ReportInterpret.h"

namespace reporttest {

// Counts the statements it was given, so that a test sees each attached once.
class CountingSentence : public TestSentence {
public:
    void setStatement(framework::ReportStatement* made) override
    {
        ++given;
        TestSentence::setStatement(made);
    }
    int given = 0;
};

// The shared interpreter; its bulk includes are kept unless a test asks for the base's hook.
class TemplateInterpreter : public framework::ReportInterpret {
public:
    using ReportInterpret::ReportInterpret;
    bool baseBulkInclude = false;
    std::vector<framework::ReportStatementIncludeBulk*> bulks;

protected:
    com::Success* bulkInclude(framework::ReportStatementIncludeBulk* statement) override
    {
        if (baseBulkInclude)
            return ReportInterpret::bulkInclude(statement);
        bulks.push_back(statement);
        return &com::Success::succeeded;
    }
};

// The schema: StudentType (local, overseas; no identifiers) and EnrolmentStatus (active,
// withdrawn; one-character identifiers); the secret table Vault (code) and Locker (number), which
// sub-types it; Badge (a secret pin, which its summary shows); Student (surname, birth date, type,
// a secret password, pw (an alias of the password), hint (a formula of the password), card (a
// content showing it), vault and locker (references)), Enrolment (student, fee, status, start,
// done, count, badge) and ModuleEnrolment (enrolment, result).
class ReportTemplate : public querytest::BuiltSchema {
protected:
    void SetUp() override
    {
        using namespace framework;
        BuiltSchema::SetUp();
        FrameworkBuilder build;
        auto atom = [](char const* text) { return com::Atom::intern(text); };
        ModelOfChoice* studentType = build.addChoice(atom("StudentType"), true, 0);
        build.addChoiceItem(studentType, atom("local"));
        build.addChoiceItem(studentType, atom("overseas"));
        ModelOfChoice* status = build.addChoice(atom("EnrolmentStatus"), true, 1);
        build.addChoiceItem(status, atom("active"));
        build.addChoiceItem(status, atom("withdrawn"));
        ModelOfTable* vault = build.addTable(atom("Vault"), false, false, false, false);
        build.setTableSecret(vault);
        build.addStringField(vault, atom("code"), frameworkType::string, 40, "X", 1);
        ModelOfTable* student = build.addTable(atom("Student"), false, false, false, false);
        build.addStringField(student, atom("surname"), frameworkType::string, 40, "Citizen", 1);
        build.addDateField(student, atom("birthDate"));
        build.addChoiceField(student, atom("type"), studentType);
        ModelOfTableField* password =
            build.addStringField(student, atom("password"), frameworkType::string, 40, "X", 1);
        build.setSecret(password);
        // Neither is secret itself: what they reach is.
        ModelOfTableVariable* reached = nullptr;
        build.joinVariable(reached, password);
        build.setAliasVariable(build.addAliasField(student, atom("pw")), reached);
        build.addReferField(student, atom("vault"), vault, 0);
        // Computed from the password: a formula and a display content.
        FrameworkValueStack values;
        values.push(reached);
        build.pushString(&values, com::String("!"));
        build.pushFunction(&values, atom("+"), frameworkType::string, frameworkType::string);
        build.setFormula(&values, build.addFormulaField(student, atom("hint")));
        com::Retained<FrameworkContentStack> contents;
        contents.adopt(new FrameworkContentStack());
        build.pushContent(contents, build.addContentField(student, atom("card")));
        build.addText(contents, "Password: ");
        values.push(reached);
        build.addValue(contents, &values, 0);
        // A sub-type of the secret table: each of its rows is a vault's, and a student's locker.
        ModelOfTable* locker = build.addTable(atom("Locker"), false, false, false, false);
        build.addReferField(locker, atom("vault"), vault, 4);
        build.addStringField(locker, atom("number"), frameworkType::string, 10, "1", 1);
        build.addReferField(student, atom("locker"), locker, 0);
        // A badge shown by a summary that reads its secret pin.
        ModelOfTable* badge = build.addTable(atom("Badge"), false, false, false, false);
        ModelOfTableField* pin = build.addStringField(badge, atom("pin"), frameworkType::string, 10, "1", 1);
        build.setSecret(pin);
        build.pushContent(contents, build.addContentField(badge, atom("summary")));
        ModelOfTableVariable* pinValue = nullptr;
        build.joinVariable(pinValue, pin);
        values.push(pinValue);
        build.addValue(contents, &values, 0);
        ModelOfTable* enrolment = build.addTable(atom("Enrolment"), false, false, false, false);
        build.addReferField(enrolment, atom("student"), student, 0);
        build.addMoneyField(enrolment, atom("fee"));
        build.addChoiceField(enrolment, atom("status"), status);
        build.addDateField(enrolment, atom("start"));
        build.addBooleanField(enrolment, atom("done"));
        build.addNumberField(enrolment, atom("count"));
        build.addReferField(enrolment, atom("badge"), badge, 0);
        ModelOfTable* moduleEnrolment = build.addTable(atom("ModuleEnrolment"), false, false, false, false);
        build.addReferField(moduleEnrolment, atom("enrolment"), enrolment, 0);
        build.addStringField(moduleEnrolment, atom("result"), frameworkType::string, 10, "C", 1);
        framework->completeNames();
    }
    void TearDown() override
    {
        reset();
        BuiltSchema::TearDown();
    }
    void reset()
    {
        interpreter.reset();
        sentences.clear();
        document.reset();
    }

    // Reads the template, one sentence a line (line N is sentence N), in both passes; the errors
    // as "line: message [start,end]".
    std::vector<std::string> interpret(std::vector<std::string> const& template_,
                                       std::function<void(TemplateInterpreter&)> const& prepare = {})
    {
        reset();
        document = std::make_unique<TestDocument>();
        document->start(com::String("Letter"));
        interpreter = std::make_unique<TemplateInterpreter>(*document);
        for (size_t index = 0; index < template_.size(); ++index) {
            auto sentence = std::make_unique<CountingSentence>();
            sentence->beginStatement();
            for (char c : template_[index])
                sentence->addCharacter(c);
            sentence->setLineAndColumn(int(index + 1), 1);
            sentences.push_back(std::move(sentence));
        }
        if (prepare)
            prepare(*interpreter);
        interpreter->interpretPasses([this] {
            for (auto& sentence : sentences)
                interpreter->interpretSentence(*document, *sentence);
        });
        return errors();
    }
    std::vector<std::string> errors() const
    {
        std::vector<std::string> lines;
        framework::FrameworkErrorContainer::Iterate walk(document->errors());
        while (framework::FrameworkError* error = walk.next())
            lines.push_back(std::to_string(error->line()) + ": " + placed(*error));
        return lines;
    }
    // The statement of line N.
    framework::ReportStatement* at(int line) const { return sentences.at(size_t(line - 1))->statement.get(); }

    std::unique_ptr<TestDocument> document;
    std::unique_ptr<TemplateInterpreter> interpreter;
    std::vector<std::unique_ptr<CountingSentence>> sentences;
};

}  // namespace reporttest
