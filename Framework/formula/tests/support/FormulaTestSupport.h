// Helpers of the formula layer's tests: a model value of a given type (what a report variable
// declares), and value holders for the kinds that no class of this layer holds (suburb,
// classification, content, query), so that copies and comparisons can be tried on every kind.
#pragma once

#include <string>

#include "containers/comAtom.h"
#include "core/comException.h"
#include "schema/FrameworkContext.h"
#include "schema/FrameworkType.h"
#include "schema/FrameworkValue.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfObject.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfValue.h"
#include "values/comClock.h"

namespace formulatest {

// A named model value of one type, as a report's variable declaration is.
class TestModel : public framework::ModelOfObject, public framework::ModelOfValue {
public:
    static TestModel* create(framework::FrameworkType const& type, const char* name = "x", bool nullable = true)
    {
        return com::autorelease(new TestModel(type, name, nullable));
    }
    void accept(framework::ModelOfValueVisitor& visitor) override { visitor.visit(*this); }
    bool findValue(framework::FrameworkValue*& out, framework::FrameworkContext* context) override
    {
        return context && context->findValueOfModel(out, this);
    }
    bool isImmutable() const override { return false; }
    bool isNullable() const override { return _nullable; }
    com::Success* assignee(framework::ModelOfValue*& out) override
    {
        out = this;
        return &com::Success::succeeded;
    }
    com::Atom* name() const override { return com::Atom::intern(_name.c_str()); }
    com::Atomi::Chain* naturalName() const override { return nullptr; }
    int valueLevel() const override { return 3; }
    com::String title() const override { return com::String(_name.c_str()); }
    framework::FrameworkType const& type() const override { return _type; }
    com::Object* object() override { return this; }

protected:
    TestModel(framework::FrameworkType const& type, const char* name, bool nullable = true)
        : ModelOfObject(nullptr), _type(type), _name(name), _nullable(nullable)
    {}

private:
    framework::FrameworkType const& _type;
    std::string _name;
    bool _nullable;
};

// Two tables and two choice lists: Gender with the items female (identity 1) and male (2), and
// Other with an item of its own, also named female.
struct Models {
    Models()
    {
        student = table("Student");
        course = table("Course");
        gender = choice("Gender");
        female = item(gender, "female", 1);
        male = item(gender, "male", 2);
        other = choice("Other");
        item(other, "female", 1);
    }
    static com::Retained<framework::ModelOfTable> table(const char* name)
    {
        com::Retained<framework::ModelOfTable> made;
        made.adopt(new framework::ModelOfTable(nullptr));
        made->setName(com::Atom::intern(name));
        return made;
    }
    static com::Retained<framework::ModelOfChoice> choice(const char* name)
    {
        com::Retained<framework::ModelOfChoice> made;
        made.adopt(new framework::ModelOfChoice(nullptr));
        made->setName(com::Atom::intern(name));
        return made;
    }
    // Held by the list.
    static framework::ModelOfChoiceItem* item(framework::ModelOfChoice* list, const char* name, int identity)
    {
        com::Retained<framework::ModelOfChoiceItem> made;
        made.adopt(new framework::ModelOfChoiceItem(nullptr));
        made->setName(com::Atom::intern(name));
        made->setIdentity(identity);
        list->addItem(made);
        return made;
    }
    com::Retained<framework::ModelOfTable> student, course;
    com::Retained<framework::ModelOfChoice> gender, other;
    framework::ModelOfChoiceItem* female = nullptr;
    framework::ModelOfChoiceItem* male = nullptr;
};

// A suburb name held in memory.
class SuburbValue : public com::Object, public framework::FrameworkValueSuburb {
public:
    static SuburbValue* create(const char* text)
    {
        auto* value = com::autorelease(new SuburbValue());
        if (text)
            value->setString(text);
        return value;
    }
    bool isNull() const override { return _isNull; }
    bool nullable() const override { return true; }
    void setNull() override { _isNull = true; }
    com::String title() const override { return com::String("Suburb"); }
    framework::FrameworkType const& valueType() const override { return framework::frameworkType::suburb; }
    void setString(com::String const& text) override
    {
        _text = text;
        _isNull = false;
    }
    com::String string() const override { return _text; }

private:
    bool _isNull = true;
    com::String _text;
};

// A classification code held in memory, with no classification behind it.
class ClassificationValue : public com::Object, public framework::FrameworkValueClassification {
public:
    static ClassificationValue* create(const char* code)
    {
        auto* value = com::autorelease(new ClassificationValue());
        if (code)
            value->setCode(code);
        return value;
    }
    bool isNull() const override { return _isNull; }
    bool nullable() const override { return true; }
    void setNull() override { _isNull = true; }
    com::String title() const override { return com::String("Country"); }
    framework::FrameworkType const& valueType() const override { return framework::frameworkType::classification; }
    framework::ModelOfClassification* classification() const override { return nullptr; }
    com::String code() const override { return _code; }
    com::String description() const override { return com::String::formatted("Described %s", _code.cString()); }
    // The description in a state names the state's number.
    com::String descriptionInState(com::State state) const override
    {
        return com::String::formatted("Described %s in %d", _code.cString(), state.value());
    }
    void setCode(com::String const& code) override
    {
        _code = code;
        _isNull = false;
    }

private:
    bool _isNull = true;
    com::String _code;
};

// A content block and a query without rows: only their refusals matter here.
class ContentValue : public com::Object, public framework::FrameworkValueContent {
public:
    bool isNull() const override { return false; }
    bool nullable() const override { return false; }
    com::String title() const override { return com::String("Content"); }
    framework::FrameworkType const& valueType() const override { return framework::frameworkType::content; }
    framework::ModelOfContent* content() const override { return nullptr; }
    framework::FrameworkScopeOfContent* scopeOfContent() override { return nullptr; }
};

// A query of `rows` rows standing on row `at` (1-based; past the last when finished).
class QueryValue : public com::Object, public framework::FrameworkValueQuery {
public:
    explicit QueryValue(framework::FrameworkType const& type, int rows = 0, int at = 1)
        : _type(type), _rows(rows), _at(at)
    {}
    bool isNull() const override { return false; }
    bool nullable() const override { return false; }
    com::String title() const override { return com::String("Query"); }
    framework::FrameworkType const& valueType() const override { return _type; }
    int identity() const override { return 7; }
    void setIdentity(int, framework::ModelOfTable*) override {}
    bool isEmpty() override { return _rows == 0; }
    bool isFinished() override { return _at > _rows; }
    bool isFirst() override { return !isFinished() && _at == 1; }
    bool isLast() override { return !isFinished() && _at == _rows; }
    bool isMiddle() override { return !isFinished() && !isFirst() && !isLast(); }
    bool hasNext() override { return !isFinished() && !isLast(); }
    bool isOnly() override { return isFirst() && isLast(); }
    bool next() override { return ++_at <= _rows; }
    void rewind() override { _at = 1; }

private:
    framework::FrameworkType const& _type;
    int _rows;
    int _at;
};

// A date from its ISO text (YYYY-MM-DD).
inline com::Clock isoDate(const char* text)
{
    com::Clock clock;
    clock.setIsoDate(text);
    return clock;
}

// The checked expression of the e::Assertion an operation raises, or "" when none.
template <class Operation>
std::string assertionOf(Operation operation)
{
    try {
        operation();
    } catch (const e::Assertion& ex) {
        return ex.expression() ? ex.expression() : "(none)";
    }
    return {};
}

// The trace text of the exception an operation raises, or "" when none.
template <class Operation>
std::string failureOf(Operation operation)
{
    try {
        operation();
    } catch (const com::Exception& ex) {
        return ex.traceText().cString();
    }
    return {};
}

}  // namespace formulatest
