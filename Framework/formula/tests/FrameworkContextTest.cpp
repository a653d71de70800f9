// The evaluation context: the innermost scope answers, pops take the scopes above with them,
// content scopes block the scope stack, and nothing answers before reset.
#include "schema/FrameworkContext.h"

#include <gtest/gtest.h>

#include "FormulaTestSupport.h"
#include "formula/FrameworkConstant.h"

namespace framework_context_test {

using namespace framework;
using namespace formulatest;

// Answers one value for every model it is asked about.
class Scope : public com::Object, public FrameworkScope {
public:
    explicit Scope(FrameworkValue* value) : _value(value) {}
    bool findValueOfModel(FrameworkValue*& out, ModelOfObject const*) override
    {
        out = _value;
        return _value != nullptr;
    }
    com::String scopeName() const override { return com::String("Scope"); }

private:
    FrameworkValue* _value;
};

class ContentScope : public com::Object, public FrameworkScopeOfContent {
public:
    explicit ContentScope(FrameworkValue* value) : _value(value) {}
    bool findValueOfVariable(FrameworkValue*& out, ModelOfTableVariable const*) override
    {
        ++asked;
        out = _value;
        return _value != nullptr;
    }
    com::String scopeName() const override { return com::String("ContentScope"); }
    int asked = 0;

private:
    FrameworkValue* _value;
};

template <class T, class... Arguments>
com::Retained<T> make(Arguments... arguments)
{
    com::Retained<T> object;
    object.adopt(new T(arguments...));
    return object;
}

// A context whose fallbacks answer a value of their own.
class Fallback : public FrameworkContext {
public:
    FrameworkValue* global = nullptr;

protected:
    bool findGlobalValueOfModel(FrameworkValue*& out, ModelOfObject const*) override
    {
        out = global;
        return global != nullptr;
    }
    bool findGlobalValueOfVariable(FrameworkValue*& out, ModelOfTableVariable const*) override
    {
        out = global;
        return global != nullptr;
    }
};

TEST(FrameworkContext, ScopesFromTheInnermostOutwards)
{
    com::AutoreleaseScope pool;
    FrameworkValue* one = FrameworkConstantNumber::create(1);
    FrameworkValue* two = FrameworkConstantNumber::create(2);
    FrameworkValue* fallback = FrameworkConstantNumber::create(3);
    auto a = make<Scope>(one), b = make<Scope>(two), silent = make<Scope>(nullptr);
    ModelOfObject* model = TestModel::create(frameworkType::number);
    Fallback context;
    FrameworkValue* out = nullptr;
    // Before reset nothing answers, not even the fallbacks.
    context.global = fallback;
    EXPECT_FALSE(context.findValueOfModel(out, model));
    EXPECT_FALSE(context.findValueOfVariable(out, nullptr));
    context.reset();
    EXPECT_TRUE(context.findValueOfModel(out, model));
    EXPECT_EQ(fallback, out);

    context.pushScope(a);
    context.pushScope(b);
    context.pushScope(silent);
    EXPECT_TRUE(context.findValueOfModel(out, model));
    EXPECT_EQ(two, out);
    // Popping A pops everything above it; B is then no longer there.
    context.popScope(a);
    EXPECT_FALSE(context.hasScopes());
    EXPECT_EQ("Scope was not in stack!", assertionOf([&] { context.popScope(b.get()); }));
    EXPECT_EQ("scope!=0", assertionOf([&] { context.pushScope(nullptr); }));
    // The popped scopes stay alive until the pool drains.
    EXPECT_EQ(2, a->retainCount());
}

TEST(FrameworkContext, ContentScopes)
{
    com::AutoreleaseScope pool;
    FrameworkValue* upper = FrameworkConstantString::create("upper");
    FrameworkValue* fallback = FrameworkConstantString::create("global");
    auto lower = make<ContentScope>(FrameworkConstantString::create("lower"));
    auto silent = make<ContentScope>(nullptr);
    auto top = make<ContentScope>(upper);
    auto scope = make<Scope>(upper);
    Fallback context;
    context.global = fallback;
    context.reset();
    FrameworkValue* out = nullptr;
    EXPECT_TRUE(context.findValueOfVariable(out, nullptr));
    EXPECT_EQ(fallback, out);

    context.pushScope(scope);
    context.pushScopeOfContent(lower);
    context.pushScopeOfContent(top);
    EXPECT_TRUE(context.findValueOfVariable(out, nullptr));
    EXPECT_EQ(upper, out);
    // Only the innermost is asked, whatever it answers.
    context.pushScopeOfContent(silent);
    EXPECT_FALSE(context.findValueOfVariable(out, nullptr));
    EXPECT_EQ(0, lower->asked);

    // While content is pushed the scope stack is closed, and a refused push changes nothing.
    EXPECT_EQ("_scopeOfContent->isEmpty()", assertionOf([&] { context.pushScope(make<Scope>(nullptr).get()); }));
    EXPECT_EQ("_scopeOfContent->isEmpty()", assertionOf([&] { context.popScope(scope.get()); }));
    EXPECT_TRUE(context.hasScopes());
    context.popScopeOfContent(lower);
    EXPECT_FALSE(context.hasScopesOfContent());
    EXPECT_EQ("Scope was not in stack!", assertionOf([&] { context.popScopeOfContent(top.get()); }));
    EXPECT_EQ("scopeOfContent!=0", assertionOf([&] { context.pushScopeOfContent(nullptr); }));
    context.popScope(scope);
    EXPECT_FALSE(context.hasScopes());
}

}  // namespace framework_context_test
