// The e-mail execution: the walk over the template tree with its explicit stack, the Send blocks
// that give the addresses and the subject, and the package's parts handed to the executor.
#include "core/comException.h"
#include "io/comMemoryStream.h"
#include "report/XmlReport.h"
#include "schema/FrameworkAssertion.h"

namespace framework {

namespace {

char const* const xmlExecuteSource = "Framework/source/Report/Xml/Execute";

}  // namespace

XmlReportExecute::XmlReportExecute(XmlReportDocument* document, ReportExecutor* executor, com::Stream* stream,
                                   com::Progress* progress)
    : ReportExecute(document, executor, progress), _xmlDocument(document), _output(stream)
{}

XmlReportExecute::~XmlReportExecute()
{
    // The two elements go before the document that made them.
    _boldElement.clear();
    _greyElement.clear();
    _formatDocument.clear();
}

void XmlReportExecute::run(adt::Set<FrameworkVariable>* answers)
{
    setAnswers(answers);
    // The stack starts with one level for the document itself. A null child means that nothing in
    // the level has been visited yet, so the walk begins with the first child.
    _stack.assign(1, Level{_xmlDocument, nullptr});
    _output.start(_xmlDocument->node());
    declare();
    visitDocument(_xmlDocument);
}

// ---------------------------------------------------------------------------------------------
// Writing

void XmlReportExecute::writeText(com::String const& text)
{
    // Between a Send and its end, text is gathered for the name or the subject and does not reach
    // the body.
    if (_capturing)
        _capture.append(text);
    else
        _output.writeText(text);
}

void XmlReportExecute::writeEmail(com::String const& text)
{
    // In a block that wants an address, a written e-mail value becomes the address instead of part
    // of the name, and a later one replaces an earlier one. In a Subject block it is ordinary
    // text.
    if (_capturing && _addressWanted)
        _address = text;
    else
        writeText(text);
}

void XmlReportExecute::writeBold(com::String const& text)
{
    // A name or a subject is plain text, so the capture takes the words without the element.
    if (_capturing)
        _capture.append(text);
    else
        _output.addElement("b", text);
}

void XmlReportExecute::writeSuperscript(com::String const& text)
{
    if (_capturing)
        _capture.append(text);
    else
        _output.addElement("sup", text);
}

// A label inside a Send block belongs to the name or the subject like any other text.
void XmlReportExecute::writeLabel(com::String const& text) { writeText(text); }

void XmlReportExecute::writeCode(com::String const& text)
{
    // Both calls look at the capture themselves, so a code inside a Send block ends up there with
    // its space but without the bold.
    writeBold(text);
    writeText(com::String(" "));
}

void XmlReportExecute::makeFormatDocument()
{
    // The format elements are made at the first bold or grey content and then reused for the rest
    // of the run.
    if (_formatDocument)
        return;
    _formatDocument = xml::Item::createDocument();
    _boldElement = _formatDocument->addElement("b");
    _greyElement = _formatDocument->addElement("span");
    _greyElement->addAttribute("style", com::String("color: #ccc"));
}

// Inside a Send block the content's text goes to the capture alone: an element opened on the
// output there would be left in the body empty.
void XmlReportExecute::visitFormatted(ModelOfContent* node, xml::Item* element)
{
    if (_capturing) {
        visitChildren(node);
        return;
    }
    // Entering and leaving come in pairs around the children, whose output lands inside the
    // element.
    _output.enterElement(isSkipping(), element);
    visitChildren(node);
    _output.leaveElement(isSkipping());
}

void XmlReportExecute::visitBold(ModelOfContentBold* node)
{
    makeFormatDocument();
    visitFormatted(node, _boldElement);
}

void XmlReportExecute::visitGrey(ModelOfContentGrey* node)
{
    makeFormatDocument();
    visitFormatted(node, _greyElement);
}

void XmlReportExecute::visitEol(ModelOfContentEol*)
{
    // In the capture a break becomes a space, which keeps the words on either side apart.
    if (_capturing)
        _capture.appendCharacter(' ');
    else
        _output.addElement("br", com::String());
}

// ---------------------------------------------------------------------------------------------
// Send blocks

void XmlReportExecute::visitSend(ReportStatementSend* host)
{
    if (isSkipping())
        return;
    FRAMEWORK_CHECK(host, "host", xmlExecuteSource);
    // Both are emptied so that nothing of an earlier block remains when this one gives no name or
    // no address.
    _address = com::String();
    _capture = com::String();
    _capturing = true;
    _addressWanted = host->kind() != Subject;
}

void XmlReportExecute::visitEmail(ReportStatementEmail* host)
{
    // Outside a Send block, and in a Subject block, no address is wanted and the statement does
    // nothing.
    if (isSkipping() || !_addressWanted)
        return;
    _address = host->address();
}

void XmlReportExecute::visitEndSend(ReportStatementEndSend* host)
{
    // The test is on capturing because a block skipped at its start never began one, and its end
    // must then send nothing.
    if (!_capturing)
        return;
    FRAMEWORK_CHECK(host && host->send(), "host->send()", xmlExecuteSource);
    // A To block holding the text "Ann Lee" and an e-mail value ends as addAddress with To, "Ann
    // Lee" and that value. A Subject passes on the capture alone.
    switch (host->send()->kind()) {
    case Bcc: executor()->addAddress(ReportExecutor::Bcc, _capture, _address); break;
    case Cc: executor()->addAddress(ReportExecutor::Cc, _capture, _address); break;
    case From: executor()->addAddress(ReportExecutor::From, _capture, _address); break;
    case Subject: executor()->setSubject(_capture); break;
    case To: executor()->addAddress(ReportExecutor::To, _capture, _address); break;
    default: throw e::ShouldNotGetHere(xmlExecuteSource, __LINE__);
    }
    // From here on, text goes to the body again.
    _addressWanted = false;
    _capturing = false;
}

// ---------------------------------------------------------------------------------------------
// The walk

XmlReportItem* XmlReportExecute::failingItem() const
{
    // If the current level has no child yet, it has just been opened or positioned, and the
    // element it belongs to, noted one level below, is the nearest item to name. At the untouched
    // root there is none.
    if (_stack.back().child)
        return _stack.back().child;
    if (_stack.size() > 1)
        return _stack[_stack.size() - 2].child;
    return nullptr;
}

void XmlReportExecute::visitDocument(XmlReportDocument*)
{
    for (;;) {
        // The reference holds just until accept: opening a level can move the stack's storage, so
        // each turn fetches the top again.
        Level& top = _stack.back();
        XmlReportItem* next = top.child ? top.child->nextItem() : top.parent->firstChild();
        if (next) {
            // The position is noted before the visit, because goToSentence may replace it during
            // the visit and failingItem reads it after a throw.
            top.child = next;
            try {
                next->accept(this);
            } catch (com::Exception& failure) {
                // The failure gets the place in email.html, and for text the words too, before it
                // is thrown on.
                if (XmlReportItem* item = failingItem()) {
                    failure.add(" - Source:%s", item->nodeLine().cString());
                    if (auto* sentence = dynamic_cast<XmlReportSentence*>(item)) {
                        com::String text;
                        sentence->text(text);
                        failure.add(" - Text: '%s'", text.cString());
                    }
                }
                throw;
            }
            continue;
        }
        // When a level runs out of children the walk closes it and goes on after its element in
        // the level below; when the root runs out, the walk is over.
        if (_stack.size() == 1)
            break;
        closeLevel();
    }
    _output.finish();
}

void XmlReportExecute::openLevel(XmlReportElement* element)
{
    // The output is entered before the level is pushed, so if that throws, the stack still names
    // the element as the current child.
    _output.enterElement(isQuiet(), element->node());
    _stack.push_back(Level{element, nullptr});
}

void XmlReportExecute::closeLevel()
{
    // The root level was not opened through openLevel and must stay, since the walk reads the top
    // of the stack on every turn.
    FRAMEWORK_CHECK(_stack.size() > 1, "_stackAt>0", xmlExecuteSource);
    _output.leaveElement(isQuiet());
    _stack.pop_back();
}

// Opening the level is all a visit does; the loop in visitDocument then takes the children one by
// one.
void XmlReportExecute::visitElement(XmlReportElement* element) { openLevel(element); }

void XmlReportExecute::visitComment(XmlReportComment* comment) { _output.writeComment(isQuiet(), comment->node()); }

void XmlReportExecute::visitSentence(XmlReportSentence* sentence)
{
    if (sentence->isStatement()) {
        _output.markRemovable(isQuiet());
        if (sentence->statement())
            ReportStatementVisitor::visit(sentence->statement());
        return;
    }
    com::String text;
    sentence->text(text);
    // White space goes to the body as it stands. In a capture a run becomes one space, and none if
    // a space is already there: "Ann", a break with indentation and "Lee" give "Ann Lee".
    if (sentence->isBlank()) {
        if (!_capturing)
            _output.writeWhite(isSkipping(), text);
        else if (isProducing() && !_capture.endsWithCharacter(' '))
            _capture.appendCharacter(' ');
        return;
    }
    if (isSkipping())
        return;
    if (_capturing)
        _capture.append(text);
    else
        _output.writeTemplateText(text);
}

// Makes the stack lead to the element and returns the index of its level. Levels already on the
// path stay open. With the document, html, body and p at 0 to 3, asking for a div beside p finds
// body at 2, closes p, opens div and returns 3.
int XmlReportExecute::ensurePath(XmlReportElement* element)
{
    XmlReportElement* parent = element->parentElement();
    if (!parent) {
        // An element without a parent has to be the document this run started with, whose level is
        // 0.
        FRAMEWORK_CHECK(_stack[0].parent == element, "_stack[0].parent==parent", xmlExecuteSource);
        return 0;
    }
    int parentLevel = ensurePath(parent);
    // The element is already open, so its level must be the next one up; deeper levels are left
    // for the caller to close.
    if (_stack[parentLevel].child == element) {
        FRAMEWORK_CHECK(static_cast<int>(_stack.size()) - 1 > parentLevel, "_stackAt>stackAt", xmlExecuteSource);
        FRAMEWORK_CHECK(_stack[parentLevel + 1].parent == element, "_stack[stackAt].parent==parent", xmlExecuteSource);
        return parentLevel + 1;
    }
    while (static_cast<int>(_stack.size()) - 1 > parentLevel)
        closeLevel();
    // Noting the element as the current child lets the walk go on with its next sibling once its
    // level closes.
    _stack[parentLevel].child = element;
    openLevel(element);
    return parentLevel + 1;
}

void XmlReportExecute::goToSentence(ReportSentence* sentence)
{
    auto* target = dynamic_cast<XmlReportSentence*>(sentence);
    FRAMEWORK_CHECK(target != nullptr, "sentence!=0", xmlExecuteSource);
    // The stack is rearranged at once, while the visit that asked for the jump is still running;
    // the loop picks up the new position on its next turn.
    int at = ensurePath(target->parentElement());
    while (static_cast<int>(_stack.size()) - 1 > at)
        closeLevel();
    // The loop moves on from the noted child, so the item before the target is noted. If the
    // target comes first this is null, which makes the loop take the first child.
    _stack[at].child = target->previousItem();
}

// ---------------------------------------------------------------------------------------------
// Parts

void XmlReportExecute::addParts(XmlReportDocument* document, ReportExecutor* executor)
{
    static char const inlinePrefix[] = "inline\\";
    static char const attachmentPrefix[] = "attachment\\";
    for (ZipReaderFile* entry = document->archive()->first(); entry; entry = entry->next()) {
        com::String const& name = entry->name();
        // Windows keeps picture previews of a folder in a file of this name; it is not a part of
        // the message.
        if (name.hasSuffixIgnoringCase("\\Thumbs.db"))
            continue;
        bool isInline = name.hasPrefixIgnoringCase(inlinePrefix);
        bool isAttachment = !isInline && name.hasPrefixIgnoringCase(attachmentPrefix);
        if (!isInline && !isAttachment)
            continue;
        // sizeof counts the closing zero, hence the minus one: "inline\\" is 7 characters long,
        // and "inline\logo.png" gives the part "logo.png".
        int prefix =
            isInline ? static_cast<int>(sizeof inlinePrefix) - 1 : static_cast<int>(sizeof attachmentPrefix) - 1;
        com::String part;
        part.appendCharacters(name.cString() + prefix, name.length() - prefix);
        // An empty rest is the folder's own entry. A further separator means a subfolder, whose
        // files are left out.
        if (part.isEmpty() || part.contains('\\'))
            continue;
        // One entry's bytes at a time: the executor keeps what it needs.
        com::AutoreleaseScope scope;
        com::MemoryStreamBlock* block = XmlReportDocument::extract(entry);
        if (isInline)
            executor->addInline(part, block);
        else
            executor->addAttachment(part, block);
    }
}

// ---------------------------------------------------------------------------------------------
// The run and the report

void XmlReportDocument::executeWith(adt::Set<FrameworkVariable>* answers, ReportExecutor* executor)
{
    runReport(*this, executor, [&](com::Stream* stream, com::Progress* progress) {
        {
            // The inner block ends the execution, and its output with it, before the parts are
            // handed over.
            XmlReportExecute execution(this, executor, stream, progress);
            execution.run(answers);
        }
        XmlReportExecute::addParts(this, executor);
    });
}

XmlReport* XmlReport::create(com::MemoryBlock* source, com::String const& name)
{
    com::Retained<XmlReport> report;
    report.adopt(new XmlReport());
    report->_document = XmlReportDocument::create(source, name);
    return com::autorelease(report.take());
}

void XmlReport::dealloc()
{
    _document.clear();
    ReportBase::dealloc();
}

}  // namespace framework
