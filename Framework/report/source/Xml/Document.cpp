// The e-mail package document: its items, the loading of the archive and its body, and the
// structure dump.
#include "core/comException.h"
#include "io/comMemoryStream.h"
#include "io/comStream.h"
#include "report/XmlReport.h"
#include "schema/FrameworkAssertion.h"

namespace framework {

namespace {

char const* const xmlDocumentSource = "Framework/source/Report/Xml/Document";

void xmlDumpLine(com::StreamWriter& writer, char const* text)
{
    writer.writeText(text);
    writer.newLine();
}

// Takes an entry's bytes into memory and refuses them once they pass the limit, whatever size
// the archive declares.
class LimitedSink : public com::Sink {
public:
    LimitedSink(com::MemoryStream* memory, com::String const& name) : _memory(memory), _name(name) {}
    void write(const void* data, int32_t count, int32_t& taken) override
    {
        _total += count;
        if (_total > XmlReportDocument::maximumEntrySize)
            tooLarge(_name);
        _memory->write(data, count, taken);
    }
    [[noreturn]] static void tooLarge(com::String const& name)
    {
        e::Failure failure("Report template (Zip file) entry is too large");
        failure.add(" - Entry: %s", name.cString());
        failure.add(" - Limit: %d MiB", static_cast<int>(XmlReportDocument::maximumEntrySize >> 20));
        throw failure;
    }

private:
    com::MemoryStream* _memory;
    com::String _name;
    int64_t _total = 0;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Items

com::String XmlReportItem::nodeLine() const
{
    com::String description;
    if (_node)
        _node->describe(description);
    return com::String::formatted(" (%d:%d) %s", _node ? _node->line() : 0, _node ? _node->column() : 0,
                                  description.cString());
}

void XmlReportItem::dealloc()
{
    _node.clear();
    com::Object::dealloc();
}

namespace {

template <class Made>
Made* added(XmlReportElement* parent, Made* child)
{
    parent->XmlReportElement::Children::add(child);
    child->release();
    return child;
}

}  // namespace

XmlReportElement* XmlReportElement::addElement(xml::Item* node) { return added(this, new XmlReportElement(node)); }

XmlReportComment* XmlReportElement::addComment(xml::Item* node) { return added(this, new XmlReportComment(node)); }

XmlReportSentence* XmlReportElement::addSentence(xml::Item* node, int start)
{
    return added(this, new XmlReportSentence(node, start));
}

void XmlReportElement::dealloc()
{
    Children::removeAll();
    XmlReportItem::dealloc();
}

void XmlReportElement::dumpChildren(com::StreamWriter& writer, XmlReportDocument* document)
{
    for (XmlReportItem* child = firstChild(); child; child = child->nextItem())
        child->dump(writer, document);
}

void XmlReportElement::dump(com::StreamWriter& writer, XmlReportDocument* document)
{
    writer.writeFormat("element%s", nodeLine().cString());
    writer.newLine();
    dumpChildren(writer, document);
    xmlDumpLine(writer, "end element");
}

void XmlReportComment::dump(com::StreamWriter& writer, XmlReportDocument*)
{
    writer.writeFormat("comment%s", nodeLine().cString());
    writer.newLine();
}

void XmlReportSentence::text(com::String& out) const
{
    out = com::String();
    if (node())
        out.appendCharacters(node()->value().cString() + _start, _length);
}

void XmlReportSentence::dump(com::StreamWriter& writer, XmlReportDocument*)
{
    writer.writeFormat("text%s", nodeLine().cString());
    writer.newLine();
    if (!text().isEmpty()) {
        writer.writeFormat(" - is: {%s}", text().cString());
        writer.newLine();
    }
    if (isBlank())
        xmlDumpLine(writer, " - white space");
}

void XmlReportSentence::dealloc()
{
    _statement.clear();
    XmlReportItem::dealloc();
}

// ---------------------------------------------------------------------------------------------
// The document

XmlReportDocument* XmlReportDocument::create(com::MemoryBlock* source, com::String const& name)
{
    com::Retained<XmlReportDocument> document;
    document.adopt(new XmlReportDocument());
    document->start(name);
    document->load(source);
    XmlReportStructure(document).check();
    XmlReportInterpret::interpret(document);
    return com::autorelease(document.take());
}

namespace {

com::MemoryStream* extractStream(ZipReaderFile* entry)
{
    FRAMEWORK_CHECK(entry, "entry", xmlDocumentSource);
    if (entry->uncompressedSize() > static_cast<uint64_t>(XmlReportDocument::maximumEntrySize))
        LimitedSink::tooLarge(entry->name());
    // The declared size is the archive's word only: memory grows with the bytes actually inflated.
    uint64_t hint = entry->uncompressedSize() < (1u << 20) ? entry->uncompressedSize() : (1u << 20);
    com::MemoryStream* memory = com::MemoryStream::create(static_cast<int32_t>(hint));
    LimitedSink sink(memory, entry->name());
    entry->extractTo(sink, nullptr);
    memory->seekFromBeginning(0);
    return memory;
}

}  // namespace

com::MemoryStreamBlock* XmlReportDocument::extract(ZipReaderFile* entry) { return extractStream(entry)->takeBlock(); }

void XmlReportDocument::load(com::MemoryBlock* source)
{
    com::MemoryBlock* bytes = source ? source : com::MemoryStream::create(0)->takeBlock();
    _archive = ZipReader::openInMemory(bytes);
    ZipReaderFile* entry = nullptr;
    if (!_archive->findFile(entry, com::String("email.html")))
        throw e::Failure("Report template (Zip file) does not contain email.html");
    com::MemoryStream* body = extractStream(entry);
    try {
        setNode(xml::Item::read(body, nullptr, com::Atom::intern("email.html"), 0, false, xml::Automatic));
    } catch (com::Exception& failure) {
        failure.add("Report template (Zip file) does not contain a valid email.html file (in XML format)");
        throw;
    }
}

void XmlReportDocument::dump(com::StreamWriter& writer)
{
    xmlDumpLine(writer, "document");
    dumpChildren(writer, this);
    xmlDumpLine(writer, "end document");
}

void XmlReportDocument::dealloc()
{
    Children::removeAll();
    _archive.clear();
    ReportDocument::release();
    XmlReportItem::dealloc();
}

}  // namespace framework
