// The source of a model object read from a framework file.
//
// A FrameworkSourceXml stands on one xml::Item (retained) of the document that the XML layer read,
// which knows its line and column. Its errors go to the error list of the current Framework, so a
// Framework must exist whenever one reports (e::Assertion "_singleton!=0" otherwise).
//
// Readers walk the children of an element with one At per child: the At owns a source made for
// that child and releases it when it ends, so a child's source survives only if a model object
// retained it.
#pragma once

#include "containers/comAtom.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "formats/xmlItem.h"
#include "schema/FrameworkSource.h"

namespace framework {

class FrameworkSourceXml : public FrameworkSource {
public:
    class At;

    // A source for an item: its text is the item's value when the item is an attribute; the
    // delimiter is the double quote.
    explicit FrameworkSourceXml(::xml::Item* item);
    // A copy of another source (text, delimiter, item and file name) with a range.
    FrameworkSourceXml(FrameworkSourceXml const* other, int start, int end);
    // The source of a framework file's document element: its file name is the document's name.
    // Autoreleased.
    static FrameworkSourceXml* forDocumentElement(::xml::Item* item);

    using FrameworkSource::range;
    FrameworkSource* range(int start, int end) override;
    // The file name given to the source; a source made for a child item takes the name of the
    // document its item was read from, so that errors inside included files name those files.
    com::String documentName() const override;
    bool lineAndColumn(int& line, int& column) const override;
    // The XML layer's description of the item, identified by its "name" attribute.
    void describe(com::String& text) const override;
    ::xml::Item* xml() const override;
    // Adds the error to the current Framework's list.
    com::Success* report(bool hasRange, int start, int end, com::String const& message) override;

    com::String const& fileName() const { return _fileName; }

    void dealloc() override;

private:
    com::String _fileName;
    com::Retained<::xml::Item> _xml;
};

// Owns the source of one child item for the time a reader visits it.
class FrameworkSourceXml::At : public com::DisableCopying {
public:
    explicit At(::xml::Item* item);
    ~At() override;

    FrameworkSourceXml* source() const { return _source; }
    FrameworkSourceXml* operator->() const { return _source; }

private:
    FrameworkSourceXml* _source;
};

}  // namespace framework
