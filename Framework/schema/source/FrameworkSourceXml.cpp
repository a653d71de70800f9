#include "schema/FrameworkSourceXml.h"

#include "core/comException.h"
#include "schema/Framework.h"

namespace framework {

namespace {

com::Success* failed() { return &com::Success::failed; }

}  // namespace

FrameworkSourceXml::FrameworkSourceXml(xml::Item* item)
    : FrameworkSource(item->type() == xml::Attribute ? item->value() : com::String(), '"'), _xml(item)
{}

FrameworkSourceXml::FrameworkSourceXml(FrameworkSourceXml const* other, int start, int end)
    : FrameworkSource(other, start, end), _fileName(other->_fileName), _xml(other->_xml)
{}

FrameworkSourceXml* FrameworkSourceXml::forDocumentElement(xml::Item* item)
{
    auto* source = new FrameworkSourceXml(item);
    source->_fileName = com::Atom::text(item->file());
    return com::autorelease(source);
}

FrameworkSource* FrameworkSourceXml::range(int start, int end)
{
    if (isRange(start, end))
        return this;
    return com::autorelease(new FrameworkSourceXml(this, start, end));
}

com::String FrameworkSourceXml::documentName() const
{
    if (!_fileName.isEmpty())
        return _fileName;
    return com::String(com::Atom::text(_xml->file()));
}

bool FrameworkSourceXml::lineAndColumn(int& line, int& column) const
{
    line = _xml->line();
    column = _xml->column();
    return true;
}

void FrameworkSourceXml::describe(com::String& text) const
{
    _xml->describeWithValues(text, com::Atom::intern("name"));
}

xml::Item* FrameworkSourceXml::xml() const { return _xml; }

com::Success* FrameworkSourceXml::report(bool hasRange, int start, int end, com::String const& message)
{
    Framework::singleton()->addError(this, message, hasRange, start, end, delimiter());
    return failed();
}

void FrameworkSourceXml::dealloc()
{
    _xml.clear();
    FrameworkSource::dealloc();
}

FrameworkSourceXml::At::At(xml::Item* item) : _source(new FrameworkSourceXml(item)) {}

FrameworkSourceXml::At::~At() { _source->release(); }

}  // namespace framework
