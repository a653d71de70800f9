// The structure check of an e-mail package's body: the tree of elements, comments and sentences,
// and the bracket rules of the text.
#include "core/comException.h"
#include "report/XmlReportDocument.h"

namespace framework {

void XmlReportStructure::check()
{
    try {
        readChildren(_document, 0);
    } catch (com::Exception& failure) {
        failure.add("Structure of template is invalid");
        failure.add(" - Template: %s", _document->name().cString());
        throw;
    }
}

void XmlReportStructure::readChildren(XmlReportElement* element, int depth)
{
    for (xml::Item* node = element->node()->first(); node; node = node->next()) {
        switch (node->type()) {
        case xml::Attribute: break;
        case xml::Text: readText(element, node); break;
        case xml::Element:
            // The reading recurses once per level: a body nested without bound is refused here.
            if (depth + 1 > XmlReportDocument::maximumDepth)
                failAt(node, "Report template (Zip file) email.html nests its elements too deeply");
            readChildren(element->addElement(node), depth + 1);
            break;
        case xml::Comment: element->addComment(node); break;
        case xml::Prolog:
            // The XML declaration belongs to the reader, not to the message.
            break;
        case xml::Processing:
            failAt(node, "Report template (Zip file) email.html holds an unexpected processing instruction");
        default: failAt(node, "Report template (Zip file) email.html holds an unexpected item");
        }
    }
}

void XmlReportStructure::readText(XmlReportElement* element, xml::Item* node)
{
    com::String const& value = node->value();
    const char* text = value.cString();
    int n = value.length();
    // The reader never makes an empty text node; one would simply hold no sentence.
    int i = 0;
    int line = node->line();
    int column = node->column();
    int counted = 0;
    auto advanceTo = [&](int to) {
        for (; counted < to; ++counted) {
            if (text[counted] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
    };
    while (i < n) {
        XmlReportSentence* sentence = element->addSentence(node, i);
        advanceTo(i);
        sentence->setLineAndColumn(line, column);
        if (text[i] == '{') {
            sentence->beginStatement();
            ++i;
        }
        while (i < n) {
            char c = text[i];
            if (c == '{') {
                if (sentence->isStatement())
                    failInText(node, "Nested curly brackets", i);
                break;
            }
            if (c == '}') {
                if (!sentence->isStatement())
                    failInText(node, "Closing curly bracket without opening bracket", i);
                ++i;
                break;
            }
            sentence->addCharacter(c);
            ++i;
        }
        if (sentence->isStatement() && text[i - 1] != '}')
            failInText(node, "Missing closing curly bracket", i);
        sentence->setEnd(i);
    }
}

void XmlReportStructure::failAt(xml::Item* node, char const* message)
{
    com::String description;
    node->describe(description);
    e::Failure failure(message);
    failure.add(" - Source: (%d:%d) %s", node->line(), node->column(), description.cString());
    throw failure;
}

void XmlReportStructure::failInText(xml::Item* node, char const* message, int at)
{
    com::String description;
    node->describe(description);
    const char* text = node->value().cString();
    int left = node->value().length() - at;
    e::Failure failure(message);
    failure.add(" - Source: (%d:%d) %s", node->line(), node->column(), description.cString());
    if (at > 0) {
        int before = at < 16 ? at : 16;
        failure.add(" - Before: \"%.*s\"", before, text + at - before);
    }
    if (left > 0)
        failure.add(" - After: \"%.*s\"", left < 16 ? left : 16, text + at);
    throw failure;
}

}  // namespace framework
