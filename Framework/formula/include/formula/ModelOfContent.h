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
#include "schema/FrameworkSourceXml.h"
#include "schema/ModelOfContext.h"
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

    // One attribute of the node's element; the base reports "Unexpected attribute" at it.
    virtual com::Success* readAttribute(FrameworkSourceXml* source, com::Atom* name, ModelOfContext* context);
    // Every attribute of the node's element in document order, stopping at the first that fails.
    virtual com::Success* readAttributes(ModelOfContext* context);
    // A child element the builder does not know; the base reports "Unexpected element" at it.
    virtual com::Success* readElement(FrameworkSourceXml* source, com::Atom* name);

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
    // "name" (a path resolved by the context; "Name already set") and "format" ("abbreviation";
    // "Format already set", "Name is not set yet", "Unknown format").
    com::Success* readAttribute(FrameworkSourceXml* source, com::Atom* name, ModelOfContext* context) override;
    // "Name not set" without a name.
    com::Success* readAttributes(ModelOfContext* context) override;
    ModelOfValue* value() const { return _value; }
    int format() const { return _format; }
    void setFormat(int format) { _format = format; }

    void dealloc() override;

private:
    void setValue(ModelOfValue* value);

    int _format = 1;
    bool _formatSet = false;
    ModelOfValue* _value;
    com::Retained<com::Object> _valueObject;
};

// Children shown when the test holds. Its test is read from the "test" attribute; a test whose
// value is null counts as false.
class ModelOfContentIf : public ModelOfContent {
public:
    using ModelOfContent::ModelOfContent;
    void accept(ModelOfContentVisitor* visitor) override;
    // "Test formula already set" for a second test, "Test formula type is not boolean".
    com::Success* readAttribute(FrameworkSourceXml* source, com::Atom* name, ModelOfContext* context) override;
    // "Test formula not set" when no test was read.
    com::Success* readAttributes(ModelOfContext* context) override;
    // "_test!=0" without a test, "boolean!=0" for a value of another kind; null is false.
    bool evaluate(FrameworkContext* context);
    ModelOfValue* test() const { return _test; }
    void setTest(ModelOfValue* test);

    void dealloc() override;

private:
    ModelOfValue* _test = nullptr;
};

// One case of a choose; the else case has no test and always holds.
class ModelOfContentChooseCase : public ModelOfContent {
public:
    using ModelOfContent::ModelOfContent;
    void accept(ModelOfContentVisitor* visitor) override;
    // "Test fomula already set" (so spelled) for a second test; an else case takes no attribute.
    com::Success* readAttribute(FrameworkSourceXml* source, com::Atom* name, ModelOfContext* context) override;
    com::Success* readAttributes(ModelOfContext* context) override;
    bool evaluate(FrameworkContext* context);
    bool isElse() const { return _isElse; }
    void setElse(bool isElse) { _isElse = isElse; }
    ModelOfValue* test() const { return _test; }
    void setTest(ModelOfValue* test);

    void dealloc() override;

private:
    bool _isElse = false;
    ModelOfValue* _test = nullptr;
};

// The children of its first case whose test holds; children that are no case are skipped.
class ModelOfContentChoose : public ModelOfContent {
public:
    using ModelOfContent::ModelOfContent;
    void accept(ModelOfContentVisitor* visitor) override;
    // True with the first case that holds; false leaving the argument alone.
    bool findCase(ModelOfContentChooseCase*& found, FrameworkContext* context);
};

// The kinds of the report engine's blocks: their attributes and meaning come with the report
// engine; here they are visited.
#define FORMULA_CONTENT_KIND(Name)                                                                                     \
    class ModelOfContent##Name : public ModelOfContent {                                                               \
    public:                                                                                                            \
        using ModelOfContent::ModelOfContent;                                                                          \
        void accept(ModelOfContentVisitor* visitor) override;                                                          \
    };
FORMULA_CONTENT_KIND(Label)
FORMULA_CONTENT_KIND(Paragraph)
FORMULA_CONTENT_KIND(Query)
FORMULA_CONTENT_KIND(Repeat)
FORMULA_CONTENT_KIND(Scope)
FORMULA_CONTENT_KIND(Section)
FORMULA_CONTENT_KIND(Summary)
FORMULA_CONTENT_KIND(Title)
#undef FORMULA_CONTENT_KIND

// The kinds of content nodes, one visit each; visitChildren accepts each child in order and every
// other visit falls back to visitContent, so a visitor that walks children in visitContent walks
// every kind.
class ModelOfContentVisitor {
public:
    virtual void visitContent(ModelOfContent* node) = 0;
    virtual void visitBold(ModelOfContentBold* node);
    virtual void visitChildren(ModelOfContent* node);
    virtual void visitChoose(ModelOfContentChoose* node);
    virtual void visitChooseCase(ModelOfContentChooseCase* node);
    virtual void visitGrey(ModelOfContentGrey* node);
    virtual void visitEol(ModelOfContentEol* node);
    virtual void visitIf(ModelOfContentIf* node);
    virtual void visitLabel(ModelOfContentLabel* node);
    virtual void visitParagraph(ModelOfContentParagraph* node);
    virtual void visitQuery(ModelOfContentQuery* node);
    virtual void visitRepeat(ModelOfContentRepeat* node);
    virtual void visitScope(ModelOfContentScope* node);
    virtual void visitSection(ModelOfContentSection* node);
    virtual void visitSummary(ModelOfContentSummary* node);
    virtual void visitText(ModelOfContentText* node);
    virtual void visitTitle(ModelOfContentTitle* node);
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
