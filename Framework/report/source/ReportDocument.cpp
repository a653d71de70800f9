/*
 * Starts a report document, runs it and lets its parts go. start comes first: it makes the error
 * container and the set that addGlobalStatement needs, and it refuses to run again until release
 * has cleared the errors. execute turns a context value into a set of answers and hands them to
 * executeWith.
 */
#include "report/ReportDocument.h"

#include "io/filePath.h"
#include "report/ReportExecute.h"
#include "schema/FrameworkAssertion.h"

namespace framework {

namespace {

char const* const documentSource = "Framework/source/Report/Document";

}  // namespace

ReportErrors* ReportErrors::create(com::String const& templateName)
{
    return com::autorelease(new ReportErrors(templateName));
}

void ReportErrors::dealloc()
{
    FrameworkErrorContainer::removeAll();
    com::Object::dealloc();
}

void ReportDocument::start(com::String const& name)
{
    FRAMEWORK_CHECK(!_errors, "_errors==0", documentSource);
    file::Path safe(name);
    safe.makeValidFileName();
    _name = safe;
    _errors = ReportErrors::create(_name);
    _globalStatementSet.adopt(new adt::Set<ReportStatement>());
}

void ReportDocument::execute(FrameworkValue* contextValue, ReportExecutor* executor)
{
    com::Retained<adt::Set<FrameworkVariable>> answers(ReportExecute::contextAnswers(contextValue));
    executeWith(answers, executor);
}

void ReportDocument::release()
{
    _errors.clear();
    _globalStatementSet.clear();
}

void ReportDocument::addGlobalStatement(ReportStatement* statement)
{
    FRAMEWORK_CHECK(statement != nullptr, "statement!=0", documentSource);
    FRAMEWORK_CHECK(_globalStatementSet, "_globalStatementSet!=0", documentSource);
    statement->setGlobal();
    _globalStatementSet->insert(statement);
}

// Text is kept only while a statement is set, but blankness is tracked either way: a tab, line
// break or space leaves the sentence blank, and a letter ends that.
void ReportSentence::addCharacter(char c)
{
    if (_statement && c != '\0')
        _text.appendCharacter(c);
    if (c != '\t' && c != '\n' && c != '\r' && c != ' ')
        _blank = false;
}

}  // namespace framework
