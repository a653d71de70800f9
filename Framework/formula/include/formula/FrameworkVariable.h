// Framework variables: the current value of one model variable while a report or query runs (a
// report parameter, a variable a statement assigns, a loop variable).
//
// A variable is at once a FrameworkScope, answering with its value when a formula asks the
// evaluation context for its own model, and a value of one kind that statements assign with
// setValue. create makes the kind that fits the model's type, null; the report engine assigns it
// and pushes its scope (enterScope) around the content that may read it. nullable and title are
// the model's. Reading a null variable raises "!_isNull" ("_value!=0" for choice and identity
// variables), naming the kind's source; a failed setter leaves the variable unchanged.
//
// Counted: the creators return the variable autoreleased and the caller retains it. The variable
// retains its model (a counted model object) and, for a choice, its list and item. Variables
// belong to the thread that runs the report; nothing here takes a lock.
#pragma once

#include "core/comObject.h"
#include "schema/FrameworkContext.h"
#include "schema/FrameworkValue.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfValue.h"

namespace framework {

class ModelOfObject;

class FrameworkVariable : public com::Object, public FrameworkScope {
public:
    // A null variable of the kind the model's type asks for: boolean, a choice list, date, identity
    // (tables, their alter and query types), memo, money, number (sequences too), string (the
    // fifteen string kinds too), time, time of day, tested in that order. Any other type raises
    // e::Assertion "Type mismatch" with the line "Cannot create a variable of type %s".
    static FrameworkVariable* create(ModelOfValue* model);

    // Pushes the variable's scope.
    virtual void enterScope(FrameworkContext* context);
    // The variable's value for its own model only.
    bool findValueOfModel(FrameworkValue*& out, ModelOfObject const* model) final;
    ModelOfObject const* soleModel() const final { return _modelObject.get(); }
    com::String scopeName() const override;
    virtual FrameworkValue* value() = 0;

    ModelOfValue* model() const { return _model; }

    void dealloc() override;

protected:
    FrameworkVariable() = default;
    // The model must be a counted model object ("model"); it is retained.
    void setModel(ModelOfValue* model);

    ModelOfValue* _model = nullptr;

private:
    com::Retained<ModelOfObject> _modelObject;
};

// The parts the kinds share, over their value face.
template <class Face>
class FrameworkVariableOf : public FrameworkVariable, public Face {
public:
    FrameworkValue* value() override { return this; }
    bool isNull() const override { return _isNull; }
    bool nullable() const override { return _model->isNullable(); }
    void setNull() override { _isNull = true; }
    com::String title() const override { return _model->title(); }

protected:
    void checkNotNull(char const* source) const;

    bool _isNull = true;
};

class FrameworkVariableBoolean : public FrameworkVariableOf<FrameworkValueBoolean> {
public:
    bool boolean() const override;
    void setBoolean(bool value) override;
    FrameworkType const& valueType() const override;

private:
    bool _value = false;
};

class FrameworkVariableChoice : public FrameworkVariableOf<FrameworkValueChoice> {
public:
    explicit FrameworkVariableChoice(ModelOfChoice* choice) : _choice(choice) {}

    bool isNull() const override { return !_value; }
    void setNull() override { _value.clear(); }
    ModelOfChoice* choice() const override { return _choice; }
    // "_value!=0" when null.
    ModelOfChoiceItem* item() const override;
    // An absent item makes the value null; "_choice==as->choice()" for an item of another list.
    void setItem(ModelOfChoiceItem* item) override;
    FrameworkType const& valueType() const override { return _choice->type(); }

    void dealloc() override;

private:
    com::Retained<ModelOfChoice> _choice;
    com::Retained<ModelOfChoiceItem> _value;
};

class FrameworkVariableDate : public FrameworkVariableOf<FrameworkValueDate> {
public:
    // "model->valueType().typeIs(frameworkType::date)"; the variable holds the date.
    static FrameworkVariableDate* create(ModelOfValue* model, com::Clock const& date);
    com::Clock date() const override;
    void setDate(com::Clock const& date) override;
    FrameworkType const& valueType() const override;

private:
    com::Clock _value;
};

// The identity of a row of the table its type names; 0 is null.
class FrameworkVariableIdentity : public FrameworkVariableOf<FrameworkValueIdentity> {
public:
    explicit FrameworkVariableIdentity(FrameworkType const& type) : _type(&type) {}
    // "model->valueType().typeIs(frameworkType::identity)"; the type is the model's, the identity
    // is stored without the table check of setIdentity.
    static FrameworkVariableIdentity* create(ModelOfValue* model, int identity);

    bool isNull() const override { return _value == 0; }
    void setNull() override { _value = 0; }
    int identity() const override;
    // "_type.typeIs(table->type())"; an identity of 0 makes the value null.
    void setIdentity(int identity, ModelOfTable* table) override;
    FrameworkType const& valueType() const override { return *_type; }

private:
    FrameworkType const* _type;
    int _value = 0;
};

class FrameworkVariableMemo : public FrameworkVariableOf<FrameworkValueMemo> {
public:
    com::String memo() const override;
    void setMemo(com::String const& memo) override;
    FrameworkType const& valueType() const override;

private:
    com::String _value;
};

class FrameworkVariableMoney : public FrameworkVariableOf<FrameworkValueMoney> {
public:
    int money() const override;
    void setMoney(int cents) override;
    FrameworkType const& valueType() const override;

private:
    int _value = 0;
};

class FrameworkVariableNumber : public FrameworkVariableOf<FrameworkValueNumber> {
public:
    int number() const override;
    void setNumber(int number) override;
    FrameworkType const& valueType() const override;

private:
    int _value = 0;
};

class FrameworkVariableString : public FrameworkVariableOf<FrameworkValueString> {
public:
    // "model->valueType().typeIs(frameworkType::string)"; the variable holds the text.
    static FrameworkVariableString* create(ModelOfValue* model, com::String const& text);
    com::String string() const override;
    com::String const* heldString() const override { return &_value; }
    void setString(com::String const& text) override;
    FrameworkType const& valueType() const override;

private:
    com::String _value;
};

class FrameworkVariableTime : public FrameworkVariableOf<FrameworkValueTime> {
public:
    // "model->valueType().typeIs(frameworkType::time)"; the variable holds the time.
    static FrameworkVariableTime* create(ModelOfValue* model, com::Clock const& time);
    com::Clock time() const override;
    void setTime(com::Clock const& time) override;
    FrameworkType const& valueType() const override;

private:
    com::Clock _value;
};

class FrameworkVariableTimeOfDay : public FrameworkVariableOf<FrameworkValueTimeOfDay> {
public:
    com::Clock timeOfDay() const override;
    void setTimeOfDay(com::Clock const& time) override;
    FrameworkType const& valueType() const override;

private:
    com::Clock _value;
};

}  // namespace framework
