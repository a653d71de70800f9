// The e-mail package document: its items, the loading of the archive and its body, and the
// structure dump.
#include <string>

#include "core/comException.h"
#include "formats/xmlReader.h"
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
        // The count is added up before the write, so the piece that passes the limit is not
        // stored; an entry of exactly the limit is accepted. The 64-bit total has room for the sum
        // of the 32-bit counts.
        _total += count;
        if (_total > XmlReportDocument::maximumEntrySize)
            tooLarge(_name);
        _memory->write(data, count, taken);
    }
    // Static, so that extractStream can refuse an entry by its declared size with the same message
    // before a sink exists.
    [[noreturn]] static void tooLarge(com::String const& name)
    {
        e::Failure failure("Report template (Zip file) entry is too large");
        failure.add(" - Entry: %s", name.cString());
        // The shift turns bytes into whole MiB: 1048576 shows as 1.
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
    // An item without a node gives position 0:0 and no description. The result starts with a
    // space, so callers put it straight after a word, as in "element (3:5)".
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

// Gives the child over to its parent: the list holds its own reference, the creator's is released,
// and the pointer returned stays valid as long as the parent keeps the child.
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
    // The start is an offset into the node's value, so one text node can be cut into several
    // sentences that share it.
    return added(this, new XmlReportSentence(node, start));
}

void XmlReportElement::dealloc()
{
    Children::removeAll();
    XmlReportItem::dealloc();
}

void XmlReportElement::dumpChildren(com::StreamWriter& writer, XmlReportDocument* document)
{
    // Elements dump their own children in turn, so the recursion goes as deep as the elements are
    // nested.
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
    // The sentence is a slice of the node's value: with start 5 and length 3, "Dear Sir" gives
    // "Sir". The value must therefore stay as it was when it was cut. Without a node the result is
    // empty.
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
    // Loading gives the document its node and its archive. The check then cuts the tree into
    // items, which the interpretation needs, and a throw from any step lets the Retained give up
    // the document.
    document->load(source);
    XmlReportStructure(document).check();
    XmlReportInterpret::interpret(document);
    return com::autorelease(document.take());
}

namespace {

com::MemoryStream* extractStream(ZipReaderFile* entry)
{
    FRAMEWORK_CHECK(entry, "entry", xmlDocumentSource);
    // An entry that admits to being too large is refused before anything is inflated; the sink
    // below counts the real bytes of the others.
    if (entry->uncompressedSize() > static_cast<uint64_t>(XmlReportDocument::maximumEntrySize))
        LimitedSink::tooLarge(entry->name());
    // The declared size is the archive's word only: memory grows with the bytes actually inflated.
    uint64_t hint = entry->uncompressedSize() < (1u << 20) ? entry->uncompressedSize() : (1u << 20);
    // At most 1 MiB is asked for at the start, which also keeps the cast within 32 bits: an entry
    // declared as 5 MiB starts with 1 MiB, one of 10 KiB with 10 KiB.
    com::MemoryStream* memory = com::MemoryStream::create(static_cast<int32_t>(hint));
    LimitedSink sink(memory, entry->name());
    entry->extractTo(sink, nullptr);
    // Writing leaves the position at the end, and a reader given this stream has to begin at the
    // first byte.
    memory->seekFromBeginning(0);
    return memory;
}

}  // namespace

com::MemoryStreamBlock* XmlReportDocument::extract(ZipReaderFile* entry) { return extractStream(entry)->takeBlock(); }

namespace {

constexpr const char* WhatAPackageHolds =
    " - An e-mail template is a zip archive holding the message as email.html, the pictures it shows under "
    "inline/ and the files it attaches under attachment/";

// The fault of a body the XML reader refused, in a person's words: the reader's own names its
// states and charsets.
const char* faultInWords(const com::String& reader)
{
    // The first match decides, so a text that fits two tests gets the words of the earlier one,
    // and an unknown text gets the general answer at the end. The parts are matched letter for
    // letter, case included, and have to be kept in step with the reader's messages. The results
    // are literals, so the pointer outlives the local copy.
    const std::string text = reader.cString();
    auto has = [&](const char* part) { return text.find(part) != std::string::npos; };
    if (has("UTF-8") || has("UTF-16") || has("continuation") || has("Charset:"))
        return "a byte that is not a character of the file's encoding";
    if (has("Unknown encoding"))
        return "its first line declares an encoding that is not read (UTF-8, ISO-8859-1 and windows-1252 are)";
    if (has("Document ends"))
        return "the file ends before its elements are all closed";
    if (has("Missmatched tags"))
        return "an element closed by the end tag of another";
    if (has("Stack full"))
        return "elements nested too deeply to be read";
    return "a tag, an attribute or a character where XML allows none";
}

}  // namespace

void XmlReportDocument::load(com::MemoryBlock* source)
{
    // A null source becomes an empty block, so the zip reader is given a block in either case.
    com::MemoryBlock* bytes = source ? source : com::MemoryStream::create(0)->takeBlock();
    try {
        // The archive is kept after loading because addParts goes through its entries again when
        // the report is run.
        _archive = ZipReader::openInMemory(bytes);
    } catch (const com::Exception&) {
        // The bytes come from a file the person chose: the zip reader's own checks say nothing to
        // them, what the file must be does.
        e::Failure refused("Report template (Zip file) is not a zip archive");
        refused.add("%s", WhatAPackageHolds);
        throw refused;
    }
    ZipReaderFile* entry = nullptr;
    // The name is fixed: without this entry there is no message to send, and the refusal says what
    // a package has to hold.
    if (!_archive->findFile(entry, com::String("email.html"))) {
        e::Failure refused("Report template (Zip file) does not contain email.html");
        refused.add("%s", WhatAPackageHolds);
        throw refused;
    }
    com::MemoryStream* body = extractStream(entry);
    // Two kinds of failure leave this block differently. One from the XML reader is replaced by a
    // new failure with the row, the column and the plain words of faultInWords.
    try {
        // An encoding the file does not name is UTF-8, as XML reads it: an editor's UTF-8 without a
        // declaration ("Café") is read, where the reader's own default is ASCII.
        setNode(xml::Item::read(body, nullptr, com::Atom::intern("email.html"), 0, false, xml::AutomaticUtf8));
    } catch (const e::Xml& fault) {
        e::Failure refused("Report template (Zip file) does not contain a valid email.html file (in XML format)");
        refused.add(" - Where: line %d, column %d of email.html", fault.row(), fault.column());
        refused.add(" - Fault: %s", faultInWords(fault.traceText()));
        refused.add(" - email.html must hold the message as XML: HTML with every element closed, in UTF-8 unless its "
                    "first line declares another encoding (<?xml version=\"1.0\" encoding=\"windows-1252\"?>)");
        throw refused;
    } catch (com::Exception& failure) {
        // Any other failure keeps its type and its own lines: it is caught by reference, gets this
        // line added and is thrown on as the same object.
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
    // The items go first, then the archive the document has held since load.
    Children::removeAll();
    _archive.clear();
    ReportDocument::release();
    XmlReportItem::dealloc();
}

}  // namespace framework
