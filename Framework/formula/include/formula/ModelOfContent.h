// Content: a small tree that says how a value is shown in a document (runs of text, values, bold
// and grey spans, line ends, and the blocks of report templates). A node is a model object that
// keeps its children in order of addition and knows its parent; a node belongs to at most one
// parent ("item->_parent==0"), and releasing a node releases its children. accept calls the
// visitor's operation of the node's kind.
//
// ModelOfContentWriter builds a content in code: a root with a text node for each appended text
// and a line-end node for each line end. The reading of content from template XML comes with the
// content builder.
#pragma once

#include "containers/comContains.h"
#include "core/comString.h"
#include "schema/ModelOfObject.h"
#include "schema/ModelOfValue.h"

namespace framework {

class ModelOfContentVisitor;

class ModelOfContent : public ModelOfObject,
                       public com::Contains<ModelOfContent, ModelOfContent>,
                       public com::Contains<ModelOfContent, ModelOfContent>::Item {
public:
    using Children = com::Contains<ModelOfContent, ModelOfContent>;

    explicit ModelOfContent(FrameworkSource* source = nullptr);
    ~ModelOfContent() override;

    // e::Assertion "visitor!=0" for none; a plain node calls visitContent.
    virtual void accept(ModelOfContentVisitor* visitor);
    ModelOfContent* parent() const { return Children::Item::parent(); }
    // Appends and retains the child.
    void addChild(ModelOfContent* child) { Children::add(child); }

    void dealloc() override;
};

// Children shown bold, or grey.
class ModelOfContentBold : public ModelOfContent {
public:
    using ModelOfContent::ModelOfContent;
    void accept(ModelOfContentVisitor* visitor) override;
};

class ModelOfContentGrey : public ModelOfContent {
public:
    using ModelOfContent::ModelOfContent;
    void accept(ModelOfContentVisitor* visitor) override;
};

// A line end.
class ModelOfContentEol : public ModelOfContent {
public:
    using ModelOfContent::ModelOfContent;
    void accept(ModelOfContentVisitor* visitor) override;
};

// A text written unchanged.
class ModelOfContentText : public ModelOfContent {
public:
    explicit ModelOfContentText(com::String const& text, FrameworkSource* source = nullptr)
        : ModelOfContent(source), _text(text)
    {}
    void accept(ModelOfContentVisitor* visitor) override;
    com::String const& text() const { return _text; }

private:
    com::String _text;
};

// A value shown in its normal text (format 1), its abbreviation (10) or its title only (11).
class ModelOfContentValue : public ModelOfContent {
public:
    // The value must be a counted object; it is retained.
    explicit ModelOfContentValue(ModelOfValue* value, FrameworkSource* source = nullptr);
    void accept(ModelOfContentVisitor* visitor) override;
    ModelOfValue* value() const { return _value; }
    int format() const { return _format; }
    void setFormat(int format) { _format = format; }

    void dealloc() override;

private:
    int _format = 1;
    ModelOfValue* _value;
    com::Retained<com::Object> _valueObject;
};

// The kinds of content nodes, one visit each; visitChildren accepts each child in order and every
// other visit falls back to visitContent. The conditional kinds come with the formulas.
class ModelOfContentVisitor {
public:
    virtual void visitContent(ModelOfContent* node) = 0;
    virtual void visitBold(ModelOfContentBold* node);
    virtual void visitChildren(ModelOfContent* node);
    virtual void visitGrey(ModelOfContentGrey* node);
    virtual void visitEol(ModelOfContentEol* node);
    virtual void visitText(ModelOfContentText* node);
    virtual void visitValue(ModelOfContentValue* node);

protected:
    ~ModelOfContentVisitor() = default;
};

// Builds a content in code: a new root, then a text node per text and a line-end node per line end.
class ModelOfContentWriter : public com::DisableCopying {
public:
    ModelOfContentWriter();
    void appendText(com::String const& text);
    void appendEol();
    // The root, handed over (the writer keeps a reference until it goes).
    ModelOfContent* content() const { return _content; }

private:
    com::Retained<ModelOfContent> _content;
};

}  // namespace framework
