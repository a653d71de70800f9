// A block of content held as a constant: the value that "breakInLines" answers and that the report
// engine writes. It holds (and retains) its ModelOfContent, or none when null. As the scope of the
// content it knows no table variables: a constant block shows no record.
#pragma once

#include "formula/FrameworkConstant.h"
#include "formula/ModelOfContent.h"
#include "schema/FrameworkContext.h"

namespace framework {

class FrameworkConstantContent : public FrameworkConstant<FrameworkValueContent>, public FrameworkScopeOfContent {
public:
    static FrameworkConstantContent* createNull();
    // The content is retained.
    static FrameworkConstantContent* create(ModelOfContent* content);

    void accept(ModelOfValueVisitor& visitor) override { visitor.visitConstantContent(*this); }
    bool isNull() const override { return !_content; }
    void setNull() override { _content.clear(); }
    // "_content!=0" when null.
    ModelOfContent* content() const override;
    FrameworkScopeOfContent* scopeOfContent() override { return this; }
    bool findValueOfVariable(FrameworkValue*&, ModelOfTableVariable const*) override { return false; }
    com::String scopeName() const override { return com::String("FrameworkConstantContent"); }
    FrameworkType const& type() const override;
    FrameworkType const& valueType() const override { return type(); }

    void dealloc() override;

private:
    FrameworkConstantContent() = default;
    FrameworkConstantNames const& names() const override;
    com::Retained<ModelOfContent> _content;
};

}  // namespace framework
