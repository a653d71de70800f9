#include "report/ReportStatement.h"

#include "core/comException.h"
#include "formula/FrameworkConstantIdentity.h"
#include "query/ModelOfQuery.h"
#include "query/ModelOfVariable.h"
#include "schema/FrameworkAssertion.h"
#include "schema/ModelOfTable.h"

#include "ReportCommon.h"

namespace framework {

using namespace reportcommon;

namespace {

template <class Visitor>
Visitor* checked(Visitor* visitor)
{
    FRAMEWORK_CHECK(visitor != nullptr, "visitor!=0", statementSource);
    return visitor;
}

}  // namespace

void ReportStatementVisitor::visit(ReportStatement* statement)
{
    FRAMEWORK_CHECK(statement != nullptr, "host!=0", statementSource);
    statement->accept(this);
}

// ---------------------------------------------------------------------------------------------
// Block statements

// ---------------------------------------------------------------------------------------------
// Each kind's visit and what it holds

void ReportStatementAsk::accept(ReportStatementVisitor* visitor) { checked(visitor)->visitAsk(this); }
void ReportStatementAsk::setQuery(ModelOfQuery* query) { _query = query; }
void ReportStatementAsk::setVariable(ModelOfVariable* variable) { _variable = variable; }
void ReportStatementAsk::dealloc()
{
    _query.clear();
    _variable.clear();
    ReportStatement::dealloc();
}

ReportStatementOnVariable::ReportStatementOnVariable(FrameworkSource* source, ModelOfValue* variable,
                                                     ModelOfValue* value)
    : ReportStatement(source)
{
    _variable.set(variable);
    _value.set(value);
}
void ReportStatementOnVariable::dealloc()
{
    _value.clear();
    _variable.clear();
    ReportStatement::dealloc();
}

void ReportStatementAssign::accept(ReportStatementVisitor* visitor) { checked(visitor)->visitAssign(this); }

ReportStatementDeclare::ReportStatementDeclare(FrameworkSource* source, ModelOfVariable* variable, ModelOfValue* value)
    : ReportStatement(source), _variable(variable)
{
    _value.set(value);
}
void ReportStatementDeclare::accept(ReportStatementVisitor* visitor) { checked(visitor)->visitDeclare(this); }
void ReportStatementDeclare::dealloc()
{
    _value.clear();
    _variable.clear();
    ReportStatement::dealloc();
}

void ReportStatementElse::accept(ReportStatementVisitor* visitor) { checked(visitor)->visitElse(this); }

ReportStatementElseIf::ReportStatementElseIf(FrameworkSource* source, ModelOfValue* condition)
    : ReportStatementScope(source)
{
    _condition.set(condition);
}
void ReportStatementElseIf::accept(ReportStatementVisitor* visitor) { checked(visitor)->visitElseIf(this); }
void ReportStatementElseIf::dealloc()
{
    _condition.clear();
    ReportStatementScope::dealloc();
}

void ReportStatementEmail::accept(ReportStatementVisitor* visitor) { checked(visitor)->visitEmail(this); }

ReportStatementIf::ReportStatementIf(FrameworkSource* source, ModelOfValue* condition) : ReportStatementScope(source)
{
    _condition.set(condition);
}
void ReportStatementIf::accept(ReportStatementVisitor* visitor) { checked(visitor)->visitIf(this); }
void ReportStatementIf::dealloc()
{
    _condition.clear();
    ReportStatementScope::dealloc();
}

ReportStatementEndIf::ReportStatementEndIf(FrameworkSource* source, ReportStatementIf* opening)
    : ReportStatement(source), _if(opening)
{}
void ReportStatementEndIf::accept(ReportStatementVisitor* visitor) { checked(visitor)->visitEndIf(this); }
void ReportStatementEndIf::dealloc()
{
    _if.clear();
    ReportStatement::dealloc();
}

void ReportStatementEndInclude::accept(ReportStatementVisitor* visitor) { checked(visitor)->visitEndInclude(this); }

void ReportStatementIncrement::accept(ReportStatementVisitor* visitor) { checked(visitor)->visitIncrement(this); }

ReportStatementRepeat::ReportStatementRepeat(FrameworkSource* source, ReportStatementInclude* include,
                                             ReportSentence* sentence)
    : ReportStatementScope(source), _include(include), _sentence(sentence)
{}
void ReportStatementRepeat::accept(ReportStatementVisitor* visitor) { checked(visitor)->visitRepeat(this); }
void ReportStatementRepeat::dealloc()
{
    _include.clear();
    _sentence = nullptr;
    ReportStatementScope::dealloc();
}

ReportStatementEndRepeat::ReportStatementEndRepeat(FrameworkSource* source, ReportStatementRepeat* repeat)
    : ReportStatement(source), _repeat(repeat)
{}
void ReportStatementEndRepeat::accept(ReportStatementVisitor* visitor) { checked(visitor)->visitEndRepeat(this); }
void ReportStatementEndRepeat::dealloc()
{
    _repeat.clear();
    ReportStatement::dealloc();
}

ReportStatementRewind::ReportStatementRewind(FrameworkSource* source, ReportStatementInclude* include)
    : ReportStatement(source), _include(include)
{}
void ReportStatementRewind::accept(ReportStatementVisitor* visitor) { checked(visitor)->visitRewind(this); }
void ReportStatementRewind::dealloc()
{
    _include.clear();
    ReportStatement::dealloc();
}

void ReportStatementSend::accept(ReportStatementVisitor* visitor) { checked(visitor)->visitSend(this); }

ReportStatementEndSend::ReportStatementEndSend(FrameworkSource* source, ReportStatementSend* send)
    : ReportStatement(source), _send(send)
{}
void ReportStatementEndSend::accept(ReportStatementVisitor* visitor) { checked(visitor)->visitEndSend(this); }
void ReportStatementEndSend::dealloc()
{
    _send.clear();
    ReportStatement::dealloc();
}

ReportStatementSMS::ReportStatementSMS(FrameworkSource* source, ModelOfValue* number) : ReportStatement(source)
{
    _number.set(number);
}
void ReportStatementSMS::accept(ReportStatementVisitor* visitor) { checked(visitor)->visitSMS(this); }
void ReportStatementSMS::dealloc()
{
    _number.clear();
    ReportStatement::dealloc();
}

ReportStatementValue::ReportStatementValue(FrameworkSource* source, ModelOfValue* value) : ReportStatement(source)
{
    _value.set(value);
}
void ReportStatementValue::accept(ReportStatementVisitor* visitor) { checked(visitor)->visitValue(this); }
void ReportStatementValue::dealloc()
{
    _value.clear();
    ReportStatement::dealloc();
}

// ---------------------------------------------------------------------------------------------
// Includes

void ReportStatementInclude::accept(ReportStatementVisitor* visitor) { checked(visitor)->visitInclude(this); }

ModelOfQuery* ReportStatementInclude::checkedQuery() const
{
    FRAMEWORK_CHECK(_query, "_query", statementSource);
    return _query;
}

com::Success* ReportStatementInclude::findName(ModelOfValueSet& answers, FrameworkSource* source, com::Atom* name,
                                               bool qualified)
{
    return checkedQuery()->findName(answers, source, name, qualified);
}

com::Success* ReportStatementInclude::findPath(ModelOfValueSet& answers, FrameworkSource* source,
                                               com::Atomi::Chain* path, bool qualified, bool punctuated)
{
    return checkedQuery()->findPath(answers, source, path, qualified, punctuated);
}

com::Success* ReportStatementInclude::checkScope(ModelOfValueSet& answers, FrameworkSource* source, ModelOfTable* table)
{
    return checkedQuery()->checkScope(answers, source, table);
}

com::Atom* ReportStatementInclude::modelScopeName() const { return checkedQuery()->scopeName(); }
com::Atomi::Chain* ReportStatementInclude::modelScopeChain() const { return checkedQuery()->scopeNaturalName(); }
com::Atomi::Chain* ReportStatementInclude::nameChain() const { return checkedQuery()->scopeNaturalName(); }

void ReportStatementInclude::setQuery(ModelOfQuery* query) { _query = query; }

void ReportStatementInclude::dealloc()
{
    _query.clear();
    _skip.clear();
    _value.clear();
    ReportStatementScope::dealloc();
}

ReportStatementIncludeBulk::ReportStatementIncludeBulk(FrameworkSource* source) : ReportStatementInclude(source)
{
    ReportStatementInclude::setBulk();
}

com::Success* ReportStatementIncludeBulk::setBulk(FrameworkSource* source, com::Atomi::Chain* tableName,
                                                  com::Atomi::Chain* alias, std::vector<int> const& identities)
{
    _identities = identities;
    _count = int(identities.size());
    ModelOfQuery* made = ModelOfQuery::createByCaption(source, tableName, alias, nullptr);
    if (!made)
        return &com::Success::failed;
    setQuery(made);
    _identity = FrameworkConstantIdentity::createNull(made->table()->type());
    return succeeded;
}

void ReportStatementIncludeBulk::dealloc()
{
    _identities.clear();
    _identity.clear();
    ReportStatementInclude::dealloc();
}

}  // namespace framework
