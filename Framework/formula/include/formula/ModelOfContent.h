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

#include <vector>

#include "containers/comContains.h"
#include "core/comString.h"
#include "schema/FrameworkContext.h"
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

// The nodes of the report engine's blocks, read from their elements by the content builder.

class ModelOfContentBuilder;
class ModelOfTable;

// A node that names one value with its "name" attribute: a second name is reported "Name already
// set" and the first kept; a name the context does not resolve fails the node, and so does one it
// resolves to nothing ("Name not set"). The value is retained.
class ModelOfContentNamed : public ModelOfContent {
public:
    using ModelOfContent::ModelOfContent;
    com::Success* readAttribute(FrameworkSourceXml* source, com::Atom* name, ModelOfContext* context) override;
    // Null until a name was read.
    ModelOfValue* value() const { return _value; }
    void setValue(ModelOfValue* value);

    void dealloc() override;

private:
    ModelOfValue* _value = nullptr;
    com::Retained<com::Object> _valueObject;
};

// The caption of the named value, or nothing without a name; its children are content.
class ModelOfContentLabel : public ModelOfContentNamed {
public:
    using ModelOfContentNamed::ModelOfContentNamed;
    void accept(ModelOfContentVisitor* visitor) override;
};

// The title of the named value, which it must name ("Name not set" fails it otherwise).
class ModelOfContentTitle : public ModelOfContentNamed {
public:
    using ModelOfContentNamed::ModelOfContentNamed;
    void accept(ModelOfContentVisitor* visitor) override;
    com::Success* readAttributes(ModelOfContext* context) override;
};

// A paragraph of its children, justified left (1), center (2), right (3) or full (4); 0 when not
// given. A justification that is none of the four, and a second one, are reported and the node
// kept.
class ModelOfContentParagraph : public ModelOfContent {
public:
    enum Justify : int { NotGiven = 0, Left = 1, Center = 2, Right = 3, Full = 4 };
    using ModelOfContent::ModelOfContent;
    void accept(ModelOfContentVisitor* visitor) override;
    com::Success* readAttribute(FrameworkSourceXml* source, com::Atom* name, ModelOfContext* context) override;
    int justify() const { return _justify; }

private:
    int _justify = NotGiven;
    bool _justifyRead = false;
};

class ModelOfContentSection : public ModelOfContent {
public:
    using ModelOfContent::ModelOfContent;
    void accept(ModelOfContentVisitor* visitor) override;
};

// Its children once for each row of a value of a table type (a query), named by its "query"
// attribute; a value of another type is reported and the node kept without a query, as it is
// after "Query already set" for a second one. While a row is shown the node stands on the
// evaluation context's scopes, where it holds nothing.
class ModelOfContentRepeat : public ModelOfContent, public FrameworkScopeFace {
public:
    using ModelOfContent::ModelOfContent;
    void accept(ModelOfContentVisitor* visitor) override;
    com::Success* readAttribute(FrameworkSourceXml* source, com::Atom* name, ModelOfContext* context) override;
    // Null when no query was accepted.
    ModelOfValue* query() const { return _query; }

    void dealloc() override;

protected:
    com::String runScopeName() const override { return com::String("Repeat"); }

private:
    ModelOfValue* _query = nullptr;
    com::Retained<com::Object> _queryObject;
    bool _queryRead = false;
};

// A naming scope of its own around its children, which declares no names: the builder pushes it
// while it reads them, and a report pushes it while it shows them.
class ModelOfContentScope : public ModelOfContent, public ModelOfEmptyScope, public FrameworkScopeFace {
public:
    using ModelOfContent::ModelOfContent;
    void accept(ModelOfContentVisitor* visitor) override;
};

// A named model query of a report, read from the element by the query layer (which makes these
// nodes through the maker it installs on the builder): the content after it names the query's
// fields, and its child elements are the query's definition. It retains the query.
class ModelOfContentQuery : public ModelOfContent {
public:
    using ModelOfContent::ModelOfContent;
    void accept(ModelOfContentVisitor* visitor) override;
    // The query's definition from the element's children; nothing in the base.
    virtual com::Success* readChildren(ModelOfContentBuilder& builder);
    ModelOfQuery* query() const { return _query; }
    // The query's scope face, which the builder opens after the node; null before the query is read.
    ModelOfScope* scope() const { return _scope; }

    void dealloc() override;

protected:
    // The query with its scope face and the counted object behind both, which is retained.
    void setQuery(ModelOfQuery* query, ModelOfScope* scope, com::Object* object);

private:
    ModelOfQuery* _query = nullptr;
    ModelOfScope* _scope = nullptr;
    com::Retained<com::Object> _queryObject;
};

// What makes query nodes for the builder: the query layer, above this one, installs it.
class ModelOfContentQueryMaker {
public:
    // A new node on the element's source, handed over to the caller.
    virtual ModelOfContentQuery* makeQuery(FrameworkSource* source) = 0;

protected:
    ~ModelOfContentQueryMaker() = default;
};

class ModelOfContentSummary;

// One group of a summary: the values of one table in a row (the key), or the values given
// directly (no key). It retains the key and the values.
class ModelOfContentSummaryGroup : public com::Object,
                                   public com::Contains<ModelOfContentSummary, ModelOfContentSummaryGroup>::Item {
public:
    explicit ModelOfContentSummaryGroup(ModelOfTable* key);
    ModelOfTable* key() const { return _key; }
    std::vector<ModelOfValue*> const& values() const { return _values; }
    void add(ModelOfValue* value);

    void dealloc() override;

private:
    com::Retained<ModelOfTable> _key;
    std::vector<ModelOfValue*> _values;
    std::vector<com::Retained<com::Object>> _valueObjects;
};

// The values that sum up a record: the one its "name" attribute names and those of its "field"
// children, each collected in groups. A value that stands for a record gives the values of its
// table's fields instead, depth first through the records it refers to, each under the key of its
// field's table; consecutive values of one key share a group. In reports it shows nothing.
class ModelOfContentSummary : public ModelOfContent,
                              public com::Contains<ModelOfContentSummary, ModelOfContentSummaryGroup> {
public:
    using Groups = com::Contains<ModelOfContentSummary, ModelOfContentSummaryGroup>;

    using ModelOfContent::ModelOfContent;
    void accept(ModelOfContentVisitor* visitor) override;
    // "name" only ("Unexpected Attribute"; "Name already set" for a second one).
    com::Success* readAttribute(FrameworkSourceXml* source, com::Atom* name, ModelOfContext* context) override;
    // The element's children: "field" elements, anything else "Unexpected Element".
    virtual com::Success* readChildren(ModelOfContentBuilder& builder);
    virtual com::Success* readChildElement(FrameworkSourceXml* source, com::Atom* name, ModelOfContentBuilder& builder);
    // One "field" element with one "name", whose value must be usable.
    virtual com::Success* readField(FrameworkSourceXml* source, ModelOfContentBuilder& builder);

    // The value under the key (null for a value given directly), or the values of the record it
    // stands for.
    void collect(ModelOfTable* key, ModelOfValue* value, FrameworkSource* source);

    void dealloc() override;

private:
    void collectIn(ModelOfTable* key, ModelOfValue* value, FrameworkSource* source, std::vector<ModelOfTable*>& path);
    bool _named = false;
};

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
    // Appends and retains a node of any kind: e::Assertion "child!=0" for none and
    // "item->_parent==0" for one that has a parent already.
    void append(ModelOfContent* child);
    // The root, handed over (the writer keeps a reference until it goes).
    ModelOfContent* content() const { return _content; }

private:
    com::Retained<ModelOfContent> _content;
};

}  // namespace framework
