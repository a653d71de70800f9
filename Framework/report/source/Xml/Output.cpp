// The output tree of an XML run: elements made lazily, white space and comments held back until
// content follows them, and skipped regions reconciled with the elements kept open around them.
#include "report/XmlReportOutput.h"

#include <cctype>

#include "core/comException.h"
#include "schema/FrameworkAssertion.h"

namespace framework {

namespace {

char const* const xmlOutputSource = "Framework/source/Report/Xml/Output";

// The length of "&#123;" or "&#x1F;" at the start of the text, else 0.
int numericReferenceLength(const char* text, int length)
{
    if (length < 4 || text[0] != '&' || text[1] != '#')
        return 0;
    int at = 2;
    bool hex = text[at] == 'x' || text[at] == 'X';
    if (hex)
        ++at;
    int digits = at;
    while (at < length &&
           (hex ? std::isxdigit(static_cast<unsigned char>(text[at]))
                : std::isdigit(static_cast<unsigned char>(text[at]))))
        ++at;
    if (at == digits || at >= length || text[at] != ';')
        return 0;
    return at + 1;
}

}  // namespace

com::String XmlReportOutput::escapeEvery(com::String const& text)
{
    if (!text.contains('&'))
        return text;
    com::String result;
    for (int at = 0; at < text.length(); ++at) {
        char c = text.cString()[at];
        if (c == '&')
            result.appendText("&amp;");
        else
            result.appendCharacter(c);
    }
    return result;
}

com::String XmlReportOutput::escapeTemplate(com::String const& text)
{
    if (!text.contains('&'))
        return text;
    com::String result;
    const char* bytes = text.cString();
    int length = text.length();
    for (int at = 0; at < length;) {
        int reference = numericReferenceLength(bytes + at, length - at);
        if (reference > 0) {
            result.appendCharacters(bytes + at, reference);
            at += reference;
            continue;
        }
        if (bytes[at] == '&')
            result.appendText("&amp;");
        else
            result.appendCharacter(bytes[at]);
        ++at;
    }
    return result;
}

void XmlReportOutput::ElementState::drop()
{
    in.clear();
    removable = false;
    white.clear();
    stale = false;
}

void XmlReportOutput::ElementState::push(bool comment, com::String const& text)
{
    if (stale) {
        white.clear();
        stale = false;
    }
    white.push_back(WhiteItem{comment, text});
}

XmlReportOutput::XmlReportOutput(com::Stream* stream) : _element(1), _stream(stream) {}

XmlReportOutput::~XmlReportOutput() = default;

XmlReportOutput::Level& XmlReportOutput::level(int at)
{
    while (static_cast<int>(_element.size()) <= at)
        _element.emplace_back();
    return _element[at];
}

void XmlReportOutput::start(xml::Item* templateDocument)
{
    Level& top = level(_elementAt);
    top.kept.in = templateDocument;
    top.out = xml::Item::createDocument();
}

void XmlReportOutput::flushText(Level& at)
{
    if (at.text.isEmpty())
        return;
    at.out->addText(at.text);
    at.text = com::String();
}

void XmlReportOutput::flushWhite(Level& at)
{
    for (WhiteItem const& item : at.kept.white) {
        if (!item.comment) {
            at.text.append(item.text);
            continue;
        }
        flushText(at);
        at.out->addComment(item.text);
    }
    at.kept.white.clear();
    at.kept.stale = false;
}

void XmlReportOutput::materialise(int at)
{
    Level& current = level(at);
    if (!current.out) {
        Level& parent = level(at > 0 ? at - 1 : 0);
        FRAMEWORK_CHECK(parent.out, "parent.out", xmlOutputSource);
        flushText(parent);
        xml::Item* in = current.kept.in;
        FRAMEWORK_CHECK(in, "kept.in", xmlOutputSource);
        current.out = parent.out->addElement(in->name());
        for (xml::Item* attribute = in->first(); attribute; attribute = attribute->next())
            if (attribute->type() == xml::Attribute)
                current.out->addAttribute(attribute->name(), escapeTemplate(attribute->value()));
    }
    flushWhite(current);
}

void XmlReportOutput::materialisePath()
{
    for (int at = 0; at <= _elementAt; ++at)
        materialise(at);
}

bool XmlReportOutput::sameElement(ElementState const& first, ElementState const& second)
{
    FRAMEWORK_CHECK(first.in, "state1.in", xmlOutputSource);
    FRAMEWORK_CHECK(second.in, "state2.in", xmlOutputSource);
    if (first.in->name() != second.in->name())
        return false;
    auto nextAttribute = [](xml::Item* item) {
        while (item && item->type() != xml::Attribute)
            item = item->next();
        return item;
    };
    xml::Item* one = nextAttribute(first.in->first());
    xml::Item* two = nextAttribute(second.in->first());
    while (one && two) {
        if (one->name() != two->name() || !(one->value() == two->value()))
            return false;
        one = nextAttribute(one->next());
        two = nextAttribute(two->next());
    }
    return !one && !two;
}

void XmlReportOutput::settle()
{
    while (_elementSkip < _elementAt && _elementSkip < _elementKept) {
        Level& next = level(_elementSkip + 1);
        if (!sameElement(next.skip, next.kept))
            break;
        next.skip.drop();
        ++_elementSkip;
    }
    while (_elementKept > _elementSkip)
        closeKept();
    while (_elementSkip < _elementAt) {
        Level& next = level(_elementSkip + 1);
        FRAMEWORK_CHECK(next.kept.isZero(), "kept.isZero()", xmlOutputSource);
        next.kept = std::move(next.skip);
        next.skip.drop();
        ++_elementSkip;
        _elementKept = _elementSkip;
    }
    FRAMEWORK_CHECK(_elementSkip == _elementAt, "_elementSkip==_elementAt", xmlOutputSource);
    FRAMEWORK_CHECK(_elementAt == _elementKept, "_elementAt==_elementKept", xmlOutputSource);
}

void XmlReportOutput::closeKept()
{
    FRAMEWORK_CHECK(_elementKept > 0, "_elementKept>0", xmlOutputSource);
    Level& kept = level(_elementKept);
    if (kept.out) {
        flushWhite(kept);
        flushText(kept);
        kept.out.clear();
    }
    kept.text = com::String();
    kept.kept.drop();
    --_elementKept;
}

void XmlReportOutput::enterElement(bool skipping, xml::Item* element)
{
    if (!skipping)
        settle();
    ++_elementAt;
    Level& entered = level(_elementAt);
    if (skipping) {
        if (_elementAt > _elementKept) {
            FRAMEWORK_CHECK(entered.kept.isZero(), "_element[_elementAt].kept.isZero()", xmlOutputSource);
            FRAMEWORK_CHECK(!entered.out, "_element[_elementAt].out==0", xmlOutputSource);
        }
        // Text written into a kept element that the template may continue joins it now, before
        // the level serves the skipped element.
        if (entered.out)
            flushText(entered);
        entered.skip.drop();
        entered.skip.in = element;
        return;
    }
    FRAMEWORK_CHECK(!entered.out, "_element[_elementAt].out==0", xmlOutputSource);
    FRAMEWORK_CHECK(entered.skip.isZero(), "_element[_elementAt].skip.isZero()", xmlOutputSource);
    entered.kept.drop();
    entered.kept.in = element;
    entered.text = com::String();
    _elementKept = _elementSkip = _elementAt;
}

void XmlReportOutput::leaveElement(bool skipping)
{
    FRAMEWORK_CHECK(_elementAt > 0, "_elementAt>0", xmlOutputSource);
    if (skipping) {
        if (_elementAt > _elementSkip)
            level(_elementAt).skip.drop();
        --_elementAt;
        if (_elementAt < _elementSkip)
            _elementSkip = _elementAt;
        level(_elementAt).skip.stale = true;
        return;
    }
    settle();
    Level& left = level(_elementAt);
    if (left.out || !left.kept.removable) {
        materialisePath();
        flushText(left);
    }
    left.kept.drop();
    left.out.clear();
    left.text = com::String();
    left.skip.drop();
    --_elementAt;
    _elementKept = _elementSkip = _elementAt;
    level(_elementAt).kept.stale = true;
}

void XmlReportOutput::writeWhite(bool skipping, com::String const& text)
{
    Level& current = level(_elementAt);
    (skipping ? current.skip : current.kept).push(false, text);
}

void XmlReportOutput::writeComment(bool skipping, xml::Item* comment)
{
    FRAMEWORK_CHECK(comment, "comment", xmlOutputSource);
    Level& current = level(_elementAt);
    (skipping ? current.skip : current.kept).push(true, comment->value());
}

void XmlReportOutput::markRemovable(bool skipping)
{
    if (skipping) {
        level(_elementAt).skip.removable = true;
        return;
    }
    settle();
    level(_elementAt).kept.removable = true;
}

void XmlReportOutput::appendText(com::String const& text)
{
    settle();
    materialisePath();
    level(_elementAt).text.append(text);
}

void XmlReportOutput::writeText(const char* data, int length)
{
    if (!data || length <= 0)
        return;
    com::String text;
    text.appendCharacters(data, length);
    appendText(escapeEvery(text));
}

void XmlReportOutput::writeTemplateText(com::String const& text)
{
    if (text.isEmpty())
        return;
    appendText(escapeTemplate(text));
}

xml::Item* XmlReportOutput::addElement(char const* name, com::String const& text)
{
    settle();
    materialisePath();
    Level& current = level(_elementAt);
    flushText(current);
    xml::Item* element = current.out->addElement(name);
    if (!text.isEmpty())
        element->addText(escapeEvery(text));
    return element;
}

void XmlReportOutput::finish()
{
    FRAMEWORK_CHECK(_elementAt == 0, "_elementAt==0", xmlOutputSource);
    FRAMEWORK_CHECK(_elementSkip == 0, "_elementSkip==0", xmlOutputSource);
    while (_elementKept > 0)
        closeKept();
    Level& top = level(0);
    FRAMEWORK_CHECK(_stream, "_stream!=0", xmlOutputSource);
    com::Stream::Sink sink(_stream);
    top.out->writeDocument(sink, 0, 1);
    top.kept.drop();
    top.skip.drop();
    top.out.clear();
    top.text = com::String();
    _stream.clear();
}

}  // namespace framework
