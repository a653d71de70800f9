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
#include "schema/ModelOfObject.h"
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

private:
    TestModel(framework::FrameworkType const& type, const char* name, bool nullable)
        : ModelOfObject(nullptr), _type(type), _name(name), _nullable(nullable)
    {}
    framework::FrameworkType const& _type;
    std::string _name;
    bool _nullable;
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
    com::String description() const override { return com::String(); }
    com::String descriptionInState(com::State) const override { return com::String(); }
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

class QueryValue : public com::Object, public framework::FrameworkValueQuery {
public:
    explicit QueryValue(framework::FrameworkType const& type) : _type(type) {}
    bool isNull() const override { return false; }
    bool nullable() const override { return false; }
    com::String title() const override { return com::String("Query"); }
    framework::FrameworkType const& valueType() const override { return _type; }
    int identity() const override { return 7; }
    void setIdentity(int, framework::ModelOfTable*) override {}
    bool isEmpty() override { return true; }
    bool isFinished() override { return true; }
    bool isFirst() override { return false; }
    bool isLast() override { return false; }
    bool isMiddle() override { return false; }
    bool hasNext() override { return false; }
    bool isOnly() override { return false; }
    bool next() override { return false; }
    void rewind() override {}

private:
    framework::FrameworkType const& _type;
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
