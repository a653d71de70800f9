// The e-mail package as a report document: a zip archive whose email.html is the message body,
// well-formed XML with statements between braces in its text, beside the "inline\" and
// "attachment\" entries the message shows and carries.
//
// The document is a tree that mirrors the elements, comments and texts of email.html; each text
// node is cut into sentences (a run of text, or one statement). Attribute values are never cut:
// braces in them are plain characters. The tree keeps the parsed nodes, and the document keeps the
// archive open, because every run hands the inline and attachment entries to the executor again.
//
// The package comes from outside the program: every fault of its bytes (not a zip, no body, a
// body that is not XML, a body nested without bound, an entry inflating past its limit, bracket
// faults) fails the compile with e::Failure naming the place; none reaches an assertion.
#pragma once

#include "archives/ZipReader.h"
#include "containers/comContains.h"
#include "formats/xmlItem.h"
#include "io/comMemoryBlock.h"
#include "io/comMemoryStream.h"
#include "report/ReportDocument.h"

namespace framework {

class XmlReportComment;
class XmlReportDocument;
class XmlReportElement;
class XmlReportSentence;

class XmlReportVisitor {
public:
    virtual void visitDocument(XmlReportDocument* document) = 0;
    virtual void visitComment(XmlReportComment* comment) = 0;
    virtual void visitElement(XmlReportElement* element) = 0;
    virtual void visitSentence(XmlReportSentence* sentence) = 0;

protected:
    ~XmlReportVisitor() = default;
};

class XmlReportItem : public com::Object, public com::Contains<XmlReportElement, XmlReportItem>::Item {
public:
    using Link = com::Contains<XmlReportElement, XmlReportItem>::Item;

    explicit XmlReportItem(xml::Item* node) : _node(node) {}
    virtual void dump(com::StreamWriter& writer, XmlReportDocument* document) = 0;
    virtual void accept(XmlReportVisitor* visitor) = 0;

    xml::Item* node() const { return _node; }
    XmlReportElement* parentElement() const { return Link::parent(); }
    XmlReportItem* nextItem() const { return Link::next(); }
    XmlReportItem* previousItem() const { return Link::previous(); }
    // " (%d:%d) %s": the node's line, column and description.
    com::String nodeLine() const;
    void dealloc() override;

protected:
    void setNode(xml::Item* node) { _node = node; }

private:
    com::Retained<xml::Item> _node;
};

class XmlReportElement : public XmlReportItem, public com::Contains<XmlReportElement, XmlReportItem> {
public:
    using Children = com::Contains<XmlReportElement, XmlReportItem>;

    explicit XmlReportElement(xml::Item* node) : XmlReportItem(node) {}
    void dump(com::StreamWriter& writer, XmlReportDocument* document) override;
    void accept(XmlReportVisitor* visitor) override { visitor->visitElement(this); }

    XmlReportItem* firstChild() const { return Children::first(); }
    XmlReportElement* addElement(xml::Item* node);
    XmlReportComment* addComment(xml::Item* node);
    XmlReportSentence* addSentence(xml::Item* node, int start);
    void dealloc() override;

protected:
    void dumpChildren(com::StreamWriter& writer, XmlReportDocument* document);
};

class XmlReportComment : public XmlReportItem {
public:
    explicit XmlReportComment(xml::Item* node) : XmlReportItem(node) {}
    void dump(com::StreamWriter& writer, XmlReportDocument* document) override;
    void accept(XmlReportVisitor* visitor) override { visitor->visitComment(this); }
};

class XmlReportSentence : public XmlReportItem, public ReportSentence {
public:
    XmlReportSentence(xml::Item* node, int start) : XmlReportItem(node), _start(start) {}
    void dump(com::StreamWriter& writer, XmlReportDocument* document) override;
    void accept(XmlReportVisitor* visitor) override { visitor->visitSentence(this); }
    void setStatement(ReportStatement* statement) override { _statement = statement; }
    ReportStatement* statement() const { return _statement; }

    // The sentence's characters of its node's text.
    using ReportSentence::text;
    void text(com::String& out) const;
    int start() const { return _start; }
    int length() const { return _length; }
    void setEnd(int index) { _length = index - _start; }
    void dealloc() override;

private:
    int _start;
    int _length = 0;
    com::Retained<ReportStatement> _statement;
};

class XmlReportDocument : public XmlReportElement, public ReportDocument {
public:
    // Each archive entry is inflated to at most this many bytes.
    static constexpr int64_t maximumEntrySize = 32 * 1024 * 1024;
    // Elements below the document the body may nest; deeper is a structure error.
    static constexpr int maximumDepth = 256;

    // Loaded, checked and interpreted; faults of the package raise e::Failure, statement errors are
    // kept in the document. Autoreleased.
    static XmlReportDocument* create(com::MemoryBlock* source, com::String const& name);

    void accept(XmlReportVisitor* visitor) override { visitor->visitDocument(this); }
    using XmlReportElement::dump;
    void dump(com::StreamWriter& writer) override;
    void executeWith(adt::Set<FrameworkVariable>* answers, ReportExecutor* executor) override;

    ZipReader* archive() const { return _archive; }
    // The entry's bytes, refused with "Report template (Zip file) entry is too large" and its name
    // past maximumEntrySize. Autoreleased.
    static com::MemoryStreamBlock* extract(ZipReaderFile* entry);

    void dealloc() override;

private:
    XmlReportDocument() : XmlReportElement(nullptr) {}
    void load(com::MemoryBlock* source);

    com::Retained<ZipReader> _archive;
};

// Builds the tree under the document from its parsed body and cuts the texts into sentences; the
// first fault raises e::Failure under "Structure of template is invalid".
class XmlReportStructure : public com::DisableCopying {
public:
    explicit XmlReportStructure(XmlReportDocument* document) : _document(document) {}
    void check();

private:
    void readChildren(XmlReportElement* element, int depth);
    void readText(XmlReportElement* element, xml::Item* node);
    [[noreturn]] void failAt(xml::Item* node, char const* message);
    [[noreturn]] void failInText(xml::Item* node, char const* message, int at);

    XmlReportDocument* _document;
};

}  // namespace framework
