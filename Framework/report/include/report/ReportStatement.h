// The statements read from the sentences of a report template, and the visitor that walks them.
//
// A statement is a model object that keeps the position of the words it was read from, so that a
// later error can quote them. The interpretation makes one object per statement and links the
// objects when it closes a block: an end points to its opening statement, a repeat and a rewind to
// the include whose rows they use. The document keeps the statements that run once at the start
// of every run (questions, declarations, includes) in its global set, and marks them global as it
// takes them. The execution walks the statements through ReportStatementVisitor.
//
// The block statements (If, Else If, Else, Include, Repeat, Send and the RTF sections) are scopes:
// they stand on the interpreter's scope stack while their block is read, and on the evaluation
// context's stack while it runs. A plain block offers no names; an include offers the names of its
// query's table.
//
// Counted; each statement retains what it holds and lets it go in dealloc. Statements belong to
// the thread that reads and runs their template. A bulk include consumes its identities as it
// runs, so one serves one run.
#pragma once

#include <vector>

#include "schema/FrameworkContext.h"
#include "schema/ModelOfContext.h"
#include "schema/ModelOfObject.h"
#include "schema/ModelOfValue.h"

namespace framework {

class FrameworkConstantIdentity;
class FrameworkQuery;
class ModelOfQuery;
class ModelOfVariable;
class ReportSentence;
class ReportStatementVisitor;

// A model value a statement holds: the value and the counted object behind it, retained.
class ReportHeldValue {
public:
    void set(ModelOfValue* value)
    {
        _value = value;
        _object = value ? value->object() : nullptr;
    }
    void clear() { set(nullptr); }
    ModelOfValue* get() const { return _value; }

private:
    ModelOfValue* _value = nullptr;
    com::Retained<com::Object> _object;
};

class ReportStatement : public ModelOfObject {
public:
    explicit ReportStatement(FrameworkSource* source) : ModelOfObject(source) {}

    bool isGlobal() const { return _global; }
    void setGlobal() { _global = true; }
    // True only for a statement that writes a value.
    virtual bool isValue() const { return false; }
    // Calls the visit of the statement's kind; e::Assertion "visitor!=0" without a visitor.
    virtual void accept(ReportStatementVisitor* visitor) = 0;

private:
    bool _global = false;
};

// The question of a template that the runner asks before a run: its variable, and the query of
// the rows it chooses from (none for a plain value).
class ReportAsk {
public:
    virtual ModelOfQuery* query() const = 0;
    virtual ModelOfVariable* variable() const = 0;

protected:
    ~ReportAsk() = default;
};

// The base of the block statements: on either stack it offers nothing.
class ReportStatementScope : public ReportStatement, public FrameworkScopeFace, public ModelOfEmptyScope {
public:
    using ReportStatement::ReportStatement;
};

class ReportStatementAsk : public ReportStatement, public ReportAsk {
public:
    using ReportStatement::ReportStatement;
    void accept(ReportStatementVisitor* visitor) override;
    ModelOfQuery* query() const override { return _query; }
    ModelOfVariable* variable() const override { return _variable; }
    void setQuery(ModelOfQuery* query);
    void setVariable(ModelOfVariable* variable);
    void dealloc() override;

private:
    com::Retained<ModelOfQuery> _query;
    com::Retained<ModelOfVariable> _variable;
};

// A change of a variable by a value: {Assign} and {Increment}.
class ReportStatementOnVariable : public ReportStatement {
public:
    ReportStatementOnVariable(FrameworkSource* source, ModelOfValue* variable, ModelOfValue* value);
    ModelOfValue* value() const { return _value.get(); }
    ModelOfValue* variable() const { return _variable.get(); }
    void dealloc() override;

private:
    ReportHeldValue _value;
    ReportHeldValue _variable;
};

class ReportStatementAssign : public ReportStatementOnVariable {
public:
    using ReportStatementOnVariable::ReportStatementOnVariable;
    void accept(ReportStatementVisitor* visitor) override;
};

class ReportStatementDeclare : public ReportStatement {
public:
    // The initial value may be none.
    ReportStatementDeclare(FrameworkSource* source, ModelOfVariable* variable, ModelOfValue* value);
    void accept(ReportStatementVisitor* visitor) override;
    ModelOfValue* value() const { return _value.get(); }
    ModelOfVariable* variable() const { return _variable; }
    void dealloc() override;

private:
    ReportHeldValue _value;
    com::Retained<ModelOfVariable> _variable;
};

class ReportStatementElse : public ReportStatementScope {
public:
    using ReportStatementScope::ReportStatementScope;
    void accept(ReportStatementVisitor* visitor) override;
};

class ReportStatementElseIf : public ReportStatementScope {
public:
    ReportStatementElseIf(FrameworkSource* source, ModelOfValue* condition);
    void accept(ReportStatementVisitor* visitor) override;
    ModelOfValue* condition() const { return _condition.get(); }
    void dealloc() override;

private:
    ReportHeldValue _condition;
};

class ReportStatementEmail : public ReportStatement {
public:
    ReportStatementEmail(FrameworkSource* source, com::String const& address)
        : ReportStatement(source), _address(address)
    {}
    void accept(ReportStatementVisitor* visitor) override;
    com::String const& address() const { return _address; }

private:
    com::String _address;
};

class ReportStatementIf : public ReportStatementScope {
public:
    ReportStatementIf(FrameworkSource* source, ModelOfValue* condition);
    void accept(ReportStatementVisitor* visitor) override;
    ModelOfValue* condition() const { return _condition.get(); }
    void dealloc() override;

private:
    ReportHeldValue _condition;
};

class ReportStatementEndIf : public ReportStatement {
public:
    ReportStatementEndIf(FrameworkSource* source, ReportStatementIf* opening);
    void accept(ReportStatementVisitor* visitor) override;
    ReportStatementIf* statementIf() const { return _if; }
    void dealloc() override;

private:
    com::Retained<ReportStatementIf> _if;
};

class ReportStatementEndInclude : public ReportStatement {
public:
    using ReportStatement::ReportStatement;
    void accept(ReportStatementVisitor* visitor) override;
};

// The rows of a query over one table, named by the include's name. Inside its block, and after it
// for the rest of the enclosing block, names resolve against the included table.
class ReportStatementInclude : public ReportStatementScope {
public:
    using ReportStatementScope::ReportStatementScope;
    void accept(ReportStatementVisitor* visitor) override;

    // The scope of the query; e::Assertion "_query" without one.
    com::Success* findName(ModelOfValueSet& answers, FrameworkSource* source, com::Atom* name, bool qualified) override;
    com::Success* findPath(ModelOfValueSet& answers, FrameworkSource* source, com::Atomi::Chain* path, bool qualified,
                           bool punctuated) override;
    com::Success* checkScope(ModelOfValueSet& answers, FrameworkSource* source, ModelOfTable* table) override;

    // Whether the text between the include and its end is passed over when the document is
    // written: the block only declares the query.
    virtual bool skipsBlock() const { return true; }

    // The run-time half. The rows to announce to a progress step (0 when none can be counted).
    virtual int rowCount(FrameworkQuery* query);
    // The run-time query of the include, executed; autoreleased.
    virtual FrameworkQuery* makeQuery(FrameworkContext* context);
    // Positions on the first row for which the skip condition does not hold; true with a row.
    // Each row passed over counts one item on the progress, when given.
    virtual bool first(FrameworkContext* context, com::Progress* progress);
    // Moves to the next row for which the skip condition does not hold; false at the end.
    virtual bool next(FrameworkContext* context, com::Progress* progress);
    // Back to the first row for a new pass over the document, unless the query follows another
    // query's row, is empty or stands there already.
    virtual void rewindQuery(FrameworkContext* context);
    // The query bound to the include's model query in the context, or null.
    FrameworkQuery* queryIn(FrameworkContext* context) const;

    bool isBulk() const { return _bulk; }
    ModelOfQuery* query() const { return _query; }
    // The include's name: the query's name words.
    com::Atomi::Chain* nameChain() const;
    void setQuery(ModelOfQuery* query);
    // Rows for which the condition holds are passed over.
    ModelOfValue* skip() const { return _skip.get(); }
    void setSkip(ModelOfValue* condition) { _skip.set(condition); }
    // The value the query was related to ("="), or none.
    ModelOfValue* value() const { return _value.get(); }
    void setValue(ModelOfValue* value) { _value.set(value); }

    void dealloc() override;

protected:
    com::Atom* modelScopeName() const override;
    com::Atomi::Chain* modelScopeChain() const override;
    com::String runScopeName() const override { return com::String("Include"); }
    void setBulk() { _bulk = true; }

private:
    ModelOfQuery* checkedQuery() const;
    // The skip condition holds for the current row.
    bool skipsRow(FrameworkContext* context) const;

    bool _bulk = false;
    com::Retained<ModelOfQuery> _query;
    ReportHeldValue _skip;
    ReportHeldValue _value;
};

// The include that runs the whole template once for each of a list of records.
class ReportStatementIncludeBulk : public ReportStatementInclude {
public:
    explicit ReportStatementIncludeBulk(FrameworkSource* source);

    bool skipsBlock() const override { return false; }

    // The number of identities the run started with.
    int rowCount(FrameworkQuery* query) override;
    // Restricted to the first identity not yet consumed.
    FrameworkQuery* makeQuery(FrameworkContext* context) override;
    // Consume the identities; records that are not there are passed over.
    bool first(FrameworkContext* context, com::Progress* progress) override;
    bool next(FrameworkContext* context, com::Progress* progress) override;
    // Nothing: a bulk include moves from record to record, never back.
    void rewindQuery(FrameworkContext* context) override {}

    // Keeps the identities and makes the query over the table named by the caption, titled by the
    // alias; failed, with the error recorded, when the table is not there.
    com::Success* setBulk(FrameworkSource* source, com::Atomi::Chain* tableName, com::Atomi::Chain* alias,
                          std::vector<int> const& identities);

    int count() const { return _count; }
    std::vector<int> const& identities() const { return _identities; }
    FrameworkConstantIdentity* identity() const { return _identity; }

    void dealloc() override;

private:
    // The next identity, taken off the list; false when none is left.
    bool takeHead(int& head);

    int _count = 0;
    std::vector<int> _identities;
    com::Retained<FrameworkConstantIdentity> _identity;
};

// The variable is of number or money type, the value of the same.
class ReportStatementIncrement : public ReportStatementOnVariable {
public:
    using ReportStatementOnVariable::ReportStatementOnVariable;
    void accept(ReportStatementVisitor* visitor) override;
};

class ReportStatementRepeat : public ReportStatementScope {
public:
    // The sentence is not retained: the document that owns it owns the statement too.
    ReportStatementRepeat(FrameworkSource* source, ReportStatementInclude* include, ReportSentence* sentence);
    void accept(ReportStatementVisitor* visitor) override;
    ReportStatementInclude* include() const { return _include; }
    ReportSentence* sentence() const { return _sentence; }
    void dealloc() override;

private:
    com::Retained<ReportStatementInclude> _include;
    ReportSentence* _sentence;
};

class ReportStatementEndRepeat : public ReportStatement {
public:
    ReportStatementEndRepeat(FrameworkSource* source, ReportStatementRepeat* repeat);
    void accept(ReportStatementVisitor* visitor) override;
    ReportStatementRepeat* repeat() const { return _repeat; }
    void dealloc() override;

private:
    com::Retained<ReportStatementRepeat> _repeat;
};

class ReportStatementRewind : public ReportStatement {
public:
    ReportStatementRewind(FrameworkSource* source, ReportStatementInclude* include);
    void accept(ReportStatementVisitor* visitor) override;
    ReportStatementInclude* include() const { return _include; }
    void dealloc() override;

private:
    com::Retained<ReportStatementInclude> _include;
};

// An e-mail header block: 0 Bcc, 1 Cc, 2 From, 3 Subject, 4 To.
class ReportStatementSend : public ReportStatementScope {
public:
    ReportStatementSend(FrameworkSource* source, int kind) : ReportStatementScope(source), _kind(kind) {}
    void accept(ReportStatementVisitor* visitor) override;
    int kind() const { return _kind; }

private:
    int _kind;
};

class ReportStatementEndSend : public ReportStatement {
public:
    ReportStatementEndSend(FrameworkSource* source, ReportStatementSend* send);
    void accept(ReportStatementVisitor* visitor) override;
    ReportStatementSend* send() const { return _send; }
    void dealloc() override;

private:
    com::Retained<ReportStatementSend> _send;
};

class ReportStatementSMS : public ReportStatement {
public:
    ReportStatementSMS(FrameworkSource* source, ModelOfValue* number);
    void accept(ReportStatementVisitor* visitor) override;
    ModelOfValue* number() const { return _number.get(); }
    void dealloc() override;

private:
    ReportHeldValue _number;
};

// The format codes of a value: 0 Code or Identifier, 1 the default, 2 to 9 the date forms (Day
// Month, … Day Of Month Upper), 10 Short or Abbreviation, 11 Title.
class ReportStatementValue : public ReportStatement {
public:
    ReportStatementValue(FrameworkSource* source, ModelOfValue* value);
    bool isValue() const override { return true; }
    void accept(ReportStatementVisitor* visitor) override;
    ModelOfValue* value() const { return _value.get(); }
    int format() const { return _format; }
    void setFormat(int format) { _format = format; }
    void dealloc() override;

private:
    int _format = 1;
    ReportHeldValue _value;
};

// The RTF statements, defined with the RTF interpreter.
class ReportStatementRtfList;
class ReportStatementRtfSections;

class ReportStatementVisitor {
public:
    // e::Assertion "host!=0" for no statement.
    void visit(ReportStatement* statement);

    virtual void visitAsk(ReportStatementAsk* statement) = 0;
    virtual void visitAssign(ReportStatementAssign* statement) = 0;
    virtual void visitDeclare(ReportStatementDeclare* statement) = 0;
    virtual void visitElse(ReportStatementElse* statement) = 0;
    virtual void visitElseIf(ReportStatementElseIf* statement) = 0;
    virtual void visitEmail(ReportStatementEmail* statement) = 0;
    virtual void visitEndIf(ReportStatementEndIf* statement) = 0;
    virtual void visitEndInclude(ReportStatementEndInclude* statement) = 0;
    virtual void visitEndRepeat(ReportStatementEndRepeat* statement) = 0;
    virtual void visitEndSend(ReportStatementEndSend* statement) = 0;
    virtual void visitIf(ReportStatementIf* statement) = 0;
    virtual void visitInclude(ReportStatementInclude* statement) = 0;
    virtual void visitIncrement(ReportStatementIncrement* statement) = 0;
    virtual void visitRepeat(ReportStatementRepeat* statement) = 0;
    virtual void visitRewind(ReportStatementRewind* statement) = 0;
    virtual void visitRtfList(ReportStatementRtfList* statement) = 0;
    virtual void visitRtfSections(ReportStatementRtfSections* statement) = 0;
    virtual void visitSend(ReportStatementSend* statement) = 0;
    virtual void visitSMS(ReportStatementSMS* statement) = 0;
    virtual void visitValue(ReportStatementValue* statement) = 0;

protected:
    ~ReportStatementVisitor() = default;
};

}  // namespace framework
