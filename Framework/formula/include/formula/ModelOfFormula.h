// Formula nodes: the inner nodes of a formula tree, whose leaves are constants, table variables,
// model variables and query values.
//
// ModelOfFormulaFunction calls one built-in function with a fixed list of parameters (every
// operator of the formula language is such a call); ModelOfFormulaChoice compares a tested value
// with candidates and yields the result paired with the first equal one, or a default;
// ModelOfFormulaIn tests whether a choice value is one of a set of items.
//
// A node is complete when create returns and never changes afterwards, so it may be shared by
// several formulas and threads; everything that changes during an evaluation lives in the
// FrameworkContext. Nodes retain their child values (not the items of an in-test, which belong to
// their choice list) and are handed over autoreleased. Their value level is 2 when they depend on
// no data and 3 when any part does. Evaluation evaluates every parameter of a call ("&&" does not
// short-circuit), but a choice stops at its first equal candidate.
#pragma once

#include <cstdint>
#include <new>
#include <vector>

#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfFunction.h"
#include "schema/ModelOfObject.h"
#include "schema/ModelOfValue.h"

namespace framework {

class ModelOfFormulaFunction final : public ModelOfObject, public ModelOfValueReadOnly {
public:
    // e::Assertion "function!=0", "function->parameterCount()==parameterCount", and "Type miss-match"
    // with " - Function: %s", " - Parameter: %d", " - Type: %s" and " - Expect: %s".
    static ModelOfValue* create(FrameworkSource* source, ModelOfFunction* function, ModelOfValue* const* parameters,
                                int parameterCount);
    // One-parameter calls of "isEmpty" (a string), "isNull" (any), "isOverseas" (a choice) and "not"
    // (a boolean) of the current framework.
    static ModelOfValue* createIsEmpty(FrameworkSource* source, ModelOfValue* value);
    static ModelOfValue* createIsNull(FrameworkSource* source, ModelOfValue* value);
    static ModelOfValue* createIsOverseas(FrameworkSource* source, ModelOfValue* value);
    static ModelOfValue* createNot(FrameworkSource* source, ModelOfValue* value);

    ModelOfFunction* function() const;
    int parameterCount() const { return _parameterCount; }
    // "at<=_parameterCount" outside 0 to count - 1.
    ModelOfValue* parameter(int at) const;

    void accept(ModelOfValueVisitor& visitor) override { visitor.visitFormulaFunction(*this); }
    void visitParts(ModelOfValueVisitor& visitor) override;
    com::Object* object() override { return this; }
    bool findValue(FrameworkValue*& out, FrameworkContext* context) override;
    com::Atom* name() const override;
    com::Atomi::Chain* naturalName() const override;
    com::String title() const override;
    int valueLevel() const override { return _valueLevel; }
    FrameworkType const& type() const override;

    void dealloc() override;

private:
    explicit ModelOfFormulaFunction(FrameworkSource* source) : ModelOfObject(source) {}
    // The node and its parameters are one allocation, the parameters right behind the node: a
    // template's formulas are thousands of small calls, and each allocation costs its header and,
    // in a growing heap, fresh pages.
    // Nodes come from the framework's arena, their parameters right behind them. The destroying
    // delete reads the count before the node goes, as the arena is told each piece's size.
    static void* operator new(size_t size, int parameterCount);
    static void operator delete(ModelOfFormulaFunction* node, std::destroying_delete_t);
    static void operator delete(void* pointer, int parameterCount);
    ModelOfValue** parameters() { return reinterpret_cast<ModelOfValue**>(this + 1); }
    ModelOfValue* const* parameters() const { return reinterpret_cast<ModelOfValue* const*>(this + 1); }

    com::Retained<ModelOfFunction> _function;
    int16_t _parameterCount = 0;
    // The parameters the node was made with room for (a call has at most 20).
    int16_t _capacity = 0;
    int _valueLevel = 2;
};

class ModelOfFormulaChoice final : public ModelOfObject, public ModelOfValueReadOnly {
public:
    // The caller guarantees the types. Every value is retained.
    static ModelOfValue* create(FrameworkSource* source, ModelOfValue* choiceIf, ModelOfValue* const* choiceIs,
                                ModelOfValue* const* choiceThen, int choiceCount, ModelOfValue* choiceElse);

    ModelOfValue* choiceIf() const { return _choiceIf; }
    int choiceCount() const { return _choiceCount; }
    // "at<=_choiceCount" outside 0 to count - 1.
    ModelOfValue* choiceIs(int at) const;
    ModelOfValue* choiceThen(int at) const;
    ModelOfValue* choiceElse() const { return _choiceElse; }

    void accept(ModelOfValueVisitor& visitor) override { visitor.visitFormulaChoice(*this); }
    void visitParts(ModelOfValueVisitor& visitor) override;
    com::Object* object() override { return this; }
    bool findValue(FrameworkValue*& out, FrameworkContext* context) override;
    com::Atom* name() const override;
    com::Atomi::Chain* naturalName() const override;
    com::String title() const override { return com::String("choice"); }
    int valueLevel() const override { return _valueLevel; }
    // The default result's type; "_choiceElse!=0".
    FrameworkType const& type() const override;

    void dealloc() override;

private:
    explicit ModelOfFormulaChoice(FrameworkSource* source) : ModelOfObject(source) {}
    // From the framework's arena like the calls, the candidates and then the results right behind
    // the node: evaluation reads them together.
    static void* operator new(size_t size, int choiceCount);
    static void operator delete(ModelOfFormulaChoice* node, std::destroying_delete_t);
    static void operator delete(void* pointer, int choiceCount);
    ModelOfValue** pairs() { return reinterpret_cast<ModelOfValue**>(this + 1); }
    ModelOfValue* const* pairs() const { return reinterpret_cast<ModelOfValue* const*>(this + 1); }

    int _choiceCount = 0;
    // The pairs the node was made with room for.
    int _capacity = 0;
    ModelOfValue* _choiceElse = nullptr;
    ModelOfValue* _choiceIf = nullptr;
    int _valueLevel = 2;
};

class ModelOfFormulaIn : public ModelOfObject, public ModelOfValueReadOnly {
public:
    // "choice!=0", "itemCount>0"; the items are copied, not retained.
    static ModelOfValue* create(FrameworkSource* source, ModelOfValue* choice, ModelOfChoiceItem* const* items,
                                int itemCount);

    ModelOfValue* choice() const;
    int itemCount() const { return int(_items.size()); }
    // "at<=_itemCount" outside 0 to count - 1.
    ModelOfChoiceItem* item(int at) const;

    void accept(ModelOfValueVisitor& visitor) override { visitor.visitFormulaIn(*this); }
    void visitParts(ModelOfValueVisitor& visitor) override;
    com::Object* object() override { return this; }
    // Null answers False; the item among the list True, else False (the shared constants).
    bool findValue(FrameworkValue*& out, FrameworkContext* context) override;
    com::Atom* name() const override { return choice()->name(); }
    com::Atomi::Chain* naturalName() const override { return choice()->naturalName(); }
    com::String title() const override { return choice()->title(); }
    int valueLevel() const override { return choice()->valueLevel(); }
    FrameworkType const& type() const override;

    void dealloc() override;

private:
    explicit ModelOfFormulaIn(FrameworkSource* source) : ModelOfObject(source) {}

    ModelOfValue* _choice = nullptr;
    std::vector<ModelOfChoiceItem*> _items;
};

}  // namespace framework
