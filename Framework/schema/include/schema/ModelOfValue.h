// The model values: everything a formula, a report template or a query can name and evaluate
// (constants, formulas, variables, query fields and table variables).
//
// ModelOfValue is an interface mixed into the classes that implement it; those are reference
// counted through their com::Object part (almost always a ModelOfObject), and nothing is deleted
// through the interface. ModelOfValueReadOnly gives the answers of a value that cannot be assigned;
// ModelOfValueVisitor is the double dispatch over the kinds. The kinds of value (constants,
// formulas, queries, variables) bring their own visits with them.
//
// Operations that resolve or report answer com::Success::succeeded or com::Success::failed (compared
// by identity); only value, the broken invariants and the operations a kind does not support throw.
#pragma once

#include <vector>

#include "containers/comAtom.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "system/comArgument.h"

namespace framework {

class FrameworkContext;
class FrameworkScopeOfContent;
class FrameworkSource;
class FrameworkType;
class FrameworkValue;
class ModelOfQuery;
class ModelOfTable;
class ModelOfTableVariable;
class ModelOfValue;
class ModelOfValueReadOnly;
class ModelOfValueVisitor;

// The candidates of one name resolution: distinct values in the order they were found. Not
// counted: the scopes and the context that offer candidates hold them for the whole resolution.
class ModelOfValueSet : public com::DisableCopying {
public:
    // False when the value is already a candidate.
    bool insert(ModelOfValue* value);
    bool contains(ModelOfValue const* value) const;
    int count() const { return int(_values.size()); }
    bool isEmpty() const { return _values.empty(); }
    // True with the value when there is exactly one.
    bool single(ModelOfValue*& out) const;
    ModelOfValue* at(int index) const { return _values.at(size_t(index)); }
    void clear() { _values.clear(); }

private:
    std::vector<ModelOfValue*> _values;
};

class ModelOfValue {
public:
    // Calls the one visitor operation of the value's kind.
    virtual void accept(ModelOfValueVisitor& visitor) = 0;
    // The current value in the context: e::Failure "Data value is NULL!" when findValue finds the
    // value null, "Data value not found!" when it finds none; each followed by the lines
    // " - name: %s", " - title: %s", " - file: %s @ %d:%d" and " - xml: %s".
    virtual FrameworkValue* value(FrameworkContext* context);
    // The failure that value raises when findValue answered known with a null value, or not known:
    // a formula node that asks its parameters' findValue itself ends with it as value would.
    [[noreturn, gnu::noinline, gnu::cold]] void failValue(bool known) const;
    // True with the current value (which may be null) when the context knows one.
    virtual bool findValue(FrameworkValue*& out, FrameworkContext* context) = 0;
    // The value from an explicit provider; only table variables support it (e::ShouldNotGetHere).
    virtual bool valueFrom(FrameworkValue*& out, int flags, FrameworkScopeOfContent* provider);
    // The query-building hooks; by default nothing is added (null, succeeded).
    virtual com::Success* addToQuery(ModelOfValue*& out, ModelOfQuery* query, ModelOfTable* table);
    virtual com::Success* extendQuery(ModelOfValue*& out, ModelOfQuery* query, ModelOfTable* table);
    // The members of the value named by a path of words; e::NotWrittenYet with " - Name: %s" (the
    // words joined by blanks) unless a kind resolves members.
    virtual com::Success* member(ModelOfValueSet& answers, FrameworkSource* source, com::Atomi::Chain* path,
                                 bool nameIsCousin, bool punctuated);
    // The table behind the value; none by default.
    virtual bool table(ModelOfTable*& out);
    virtual bool isImmutable() const = 0;
    virtual bool isNullable() const = 0;
    virtual com::Success* assignee(ModelOfValue*& out) = 0;
    virtual com::Atom* name() const = 0;
    virtual com::Atomi::Chain* naturalName() const = 0;
    // A printable path of the value; "?" by default.
    virtual com::String pathText() const;
    // Registers with its query what the value needs; nothing by default.
    virtual com::Success* require(FrameworkSource* source);
    // Whether a content may show the value: succeeded by default; a value that cannot be shown
    // (a field whose compilation failed, or one that is being compiled and so would show itself)
    // records why at the source and answers failed.
    virtual com::Success* checkUsable(FrameworkSource* source);
    // The value to show in place of this one; itself by default.
    virtual com::Success* summaryValue(ModelOfValue*& out, FrameworkSource* source);
    // The counted object behind the value, which whoever keeps the value retains (null for a value
    // that is no com::Object). By default a cast across the hierarchy finds it, which costs a search
    // of the type tree; the kinds that formulas are built of by the hundred thousand answer
    // themselves.
    virtual com::Object* object();
    // The source of the model object behind the value; e::Assertion "object" when the value is not
    // a ModelOfObject.
    virtual FrameworkSource* source() const;
    // The source of the model object behind the value when it has one, else the fallback.
    virtual FrameworkSource* sourceOr(FrameworkSource* fallback) const;
    // 2 for values that depend on no data, 3 for table variables and query fields; formulas,
    // queries and variables answer the level they hold.
    virtual int valueLevel() const = 0;
    // The postcode and state values that belong to a suburb value; other values report
    // "ModelOfValue is not of type suburb (and editable)!" at the source.
    virtual com::Success* suburbParts(ModelOfValue*& postcode, ModelOfValue*& state, FrameworkSource* source);
    virtual com::String title() const = 0;
    virtual FrameworkType const& type() const = 0;
    // Makes each part of a composed value accept the visitor, in order; a leaf has none.
    virtual void visitParts(ModelOfValueVisitor& visitor);

protected:
    ModelOfValue() = default;
    ModelOfValue(ModelOfValue const&) = default;
    ModelOfValue& operator=(ModelOfValue const&) = default;
    ~ModelOfValue() = default;
};

// A value that cannot be assigned or stored: the constants, formula nodes, queries and query fields.
class ModelOfValueReadOnly : public ModelOfValue {
public:
    bool isImmutable() const override { return false; }
    bool isNullable() const override { return false; }
    com::Success* assignee(ModelOfValue*& out) override;

protected:
    ~ModelOfValueReadOnly() = default;
};

class ModelOfValueVisitor {
public:
    // The fallback for any value.
    virtual void visit(ModelOfValue& value) = 0;
    // The fallback of the read-only kinds; passes the value to visit.
    virtual void visitReadOnly(ModelOfValueReadOnly& value);
    // One visit per constant kind, each passing the constant to visitReadOnly by default. The
    // constant comes as its read-only face, since the constant kinds live above this module: the
    // visit names the kind, so an override may cast to it (FrameworkConstantBoolean and the rest).
    virtual void visitConstantBoolean(ModelOfValueReadOnly& constant);
    virtual void visitConstantChoice(ModelOfValueReadOnly& constant);
    virtual void visitConstantContent(ModelOfValueReadOnly& constant);
    virtual void visitConstantDate(ModelOfValueReadOnly& constant);
    virtual void visitConstantIdentity(ModelOfValueReadOnly& constant);
    virtual void visitConstantMoney(ModelOfValueReadOnly& constant);
    virtual void visitConstantNumber(ModelOfValueReadOnly& constant);
    virtual void visitConstantString(ModelOfValueReadOnly& constant);
    virtual void visitConstantTime(ModelOfValueReadOnly& constant);
    // The formula nodes of the formula layer (a choice, a function call, an in-test), as their
    // read-only face: by default the visitor walks into their parts (visitParts), so a visitor that
    // knows only visit sees every leaf.
    virtual void visitFormulaChoice(ModelOfValueReadOnly& node);
    virtual void visitFormulaFunction(ModelOfValueReadOnly& node);
    virtual void visitFormulaIn(ModelOfValueReadOnly& node);
    // A table variable or a join; passes it to visit.
    virtual void visitTableVariable(ModelOfTableVariable& variable);
    // The values of the query layer above: a query, one of its fields (joined tables too), as their
    // read-only face (passed to visitReadOnly), and a model variable of a report (passed to visit).
    virtual void visitQuery(ModelOfValueReadOnly& query);
    virtual void visitQueryField(ModelOfValueReadOnly& field);
    virtual void visitModelVariable(ModelOfValue& variable);

protected:
    ~ModelOfValueVisitor() = default;
};

}  // namespace framework
