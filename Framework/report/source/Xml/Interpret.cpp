// The e-mail interpretation: the statements of the body's sentences, with the Send blocks that
// give the addresses and the subject.
#include "core/comException.h"
#include "report/FrameworkSourceReport.h"
#include "report/ReportAtoms.h"
#include "report/XmlReport.h"

#include "ReportCommon.h"

namespace framework {

using namespace reportcommon;
namespace flow = reportFlow;
namespace a = reportAtom;

namespace {

com::Atomi* const wordSend = com::Atomi::intern("Send");
com::Atomi* const wordEmail = com::Atomi::intern("Email");
// In the order of XmlReportExecute::SendKind.
com::Atomi* const sendWords[] = {com::Atomi::intern("Bcc"), com::Atomi::intern("Cc"), com::Atomi::intern("From"),
                                 com::Atomi::intern("Subject"), com::Atomi::intern("To")};

}  // namespace

XmlReportInterpret::XmlReportInterpret(XmlReportDocument* document) : ReportInterpret(*document), _document(document)
{
    _sendHandler = [this](ReportStatement*& out, ReportSentence& sentence) {
        return parseSendBlockStatement(out, sentence);
    };
}

void XmlReportInterpret::interpret(XmlReportDocument* document)
{
    XmlReportInterpret interpreter(document);
    document->accept(&interpreter);
}

void XmlReportInterpret::visitChildren(XmlReportElement* element)
{
    for (XmlReportItem* child = element->firstChild(); child; child = child->nextItem())
        child->accept(this);
}

void XmlReportInterpret::visitDocument(XmlReportDocument* document)
{
    interpretPasses([&] { visitChildren(document); });
}

void XmlReportInterpret::visitElement(XmlReportElement* element) { visitChildren(element); }

void XmlReportInterpret::visitSentence(XmlReportSentence* sentence)
{
    if (sentence->isStatement()) {
        interpretSentence(*_document, *sentence);
        return;
    }
    if (sentence->isBlank() || !isFlowTop(flow::Include))
        return;
    com::String text;
    sentence->text(text);
    com::Retained<FrameworkSourceReport> at;
    at.adopt(new FrameworkSourceReport(_document->errors(), text, '\'', sentence->line(), sentence->column()));
    at->error(com::String("Text not allowed within an {Include} statement"));
}

com::Success* XmlReportInterpret::parseStatementWord(ReportStatement*& out, ReportSentence& sentence)
{
    if (accept(wordSend)) {
        for (int kind = 0; kind < static_cast<int>(std::size(sendWords)); ++kind)
            if (accept(sendWords[kind]))
                return parseSend(out, kind);
        return interpretValue(out, sentence);
    }
    return ReportInterpret::parseStatementWord(out, sentence);
}

com::Success* XmlReportInterpret::parseSend(ReportStatement*& out, int kind)
{
    if (isCollecting()) {
        // The block opens even where it is refused, so that its {End Send} still matches.
        com::Success* placed = checkInside({flow::Document, flow::Section});
        if (pushFlowScope(flow::Send, nullptr, &_sendHandler) != succeeded)
            return failed;
        return placed;
    }
    if (expectEnd() != succeeded || checkNotInside({flow::Include}) != succeeded)
        return failed;
    auto* send = com::autorelease(new ReportStatementSend(statementSource(), kind));
    if (pushFlowScope(flow::Send, send, &_sendHandler) != succeeded)
        return failed;
    out = send;
    return succeeded;
}

com::Success* XmlReportInterpret::parseSendBlockStatement(ReportStatement*& out, ReportSentence& sentence)
{
    if (accept(wordEmail)) {
        com::String address;
        if (acceptString(address))
            return parseEmail(out, address);
        return interpretValue(out, sentence);
    }
    if (acceptPair(a::End, wordSend))
        return parseEndSend(out);
    return interpretRestricted(out, sentence);
}

com::Success* XmlReportInterpret::parseEmail(ReportStatement*& out, com::String const& address)
{
    if (isCollecting())
        return succeeded;
    if (expectEnd() != succeeded || checkInside({flow::Send}) != succeeded)
        return failed;
    out = com::autorelease(new ReportStatementEmail(statementSource(), address));
    return succeeded;
}

com::Success* XmlReportInterpret::parseEndSend(ReportStatement*& out)
{
    if (isCollecting())
        return popFlow({flow::Send});
    com::Retained<ReportStatementScope> scope;
    if (expectEnd() != succeeded || popFlow({flow::Send}, scope) != succeeded)
        return failed;
    auto* send = dynamic_cast<ReportStatementSend*>(scope.get());
    FRAMEWORK_CHECK(send != nullptr, "statementScope->as<ReportStatementSend>(statementSend)",
                    "Framework/source/Report/Xml/Interpret");
    out = com::autorelease(new ReportStatementEndSend(statementSource(), send));
    return succeeded;
}

}  // namespace framework
