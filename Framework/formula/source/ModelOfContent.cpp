#include "formula/ModelOfContent.h"

#include "schema/FrameworkAssertion.h"

namespace framework {

namespace {

constexpr char const* sourceName = "Framework/source/ModelOfContent";

void checkVisitor(ModelOfContentVisitor* visitor) { FRAMEWORK_CHECK(visitor != nullptr, "visitor!=0", sourceName); }

}  // namespace

ModelOfContent::ModelOfContent(FrameworkSource* from) : ModelOfObject(from) {}

ModelOfContent::~ModelOfContent() = default;

void ModelOfContent::accept(ModelOfContentVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitContent(this);
}

void ModelOfContent::dealloc()
{
    Children::removeAll();
    ModelOfObject::dealloc();
}

void ModelOfContentBold::accept(ModelOfContentVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitBold(this);
}

void ModelOfContentGrey::accept(ModelOfContentVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitGrey(this);
}

void ModelOfContentEol::accept(ModelOfContentVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitEol(this);
}

void ModelOfContentText::accept(ModelOfContentVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitText(this);
}

ModelOfContentValue::ModelOfContentValue(ModelOfValue* value, FrameworkSource* from)
    : ModelOfContent(from), _value(value), _valueObject(dynamic_cast<com::Object*>(value))
{
    FRAMEWORK_CHECK(value == nullptr || _valueObject, "value is counted", sourceName);
}

void ModelOfContentValue::accept(ModelOfContentVisitor* visitor)
{
    checkVisitor(visitor);
    visitor->visitValue(this);
}

void ModelOfContentValue::dealloc()
{
    _valueObject.clear();
    _value = nullptr;
    ModelOfContent::dealloc();
}

void ModelOfContentVisitor::visitBold(ModelOfContentBold* node) { visitContent(node); }

void ModelOfContentVisitor::visitChildren(ModelOfContent* node)
{
    for (ModelOfContent* child = node->first(); child; child = child->next())
        child->accept(this);
}

void ModelOfContentVisitor::visitGrey(ModelOfContentGrey* node) { visitContent(node); }

void ModelOfContentVisitor::visitEol(ModelOfContentEol* node) { visitContent(node); }

void ModelOfContentVisitor::visitText(ModelOfContentText* node) { visitContent(node); }

void ModelOfContentVisitor::visitValue(ModelOfContentValue* node) { visitContent(node); }

ModelOfContentWriter::ModelOfContentWriter() { _content.adopt(new ModelOfContent()); }

void ModelOfContentWriter::appendText(com::String const& text)
{
    com::Retained<ModelOfContent> node;
    node.adopt(new ModelOfContentText(text));
    _content->addChild(node);
}

void ModelOfContentWriter::appendEol()
{
    com::Retained<ModelOfContent> node;
    node.adopt(new ModelOfContentEol());
    _content->addChild(node);
}

}  // namespace framework
