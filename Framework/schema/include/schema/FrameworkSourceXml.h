// The source of a model object read from a framework file, and the reading operations that every
// schema reader uses to take names, texts, booleans, integers and dotted paths out of attributes
// and element text.
//
// A FrameworkSourceXml stands on one xml::Item (retained) of the document that the XML layer read,
// which knows its line and column. Its errors go to the error list of the current Framework, so a
// Framework must exist whenever one reports (e::Assertion "_singleton!=0" otherwise). Reading never
// throws for a fault of the file: each problem becomes one FrameworkError, the operation answers
// com::Success::failed and the caller goes on, so that one pass collects every problem of an
// element. A missing attribute or empty element answers failed without a message; the caller
// decides whether that is an error.
//
// Readers walk the children of an element with one At per child: the At owns a source made for
// that child and releases it when it ends, so a child's source survives only if a model object
// retained it. A source that nobody retained is kept for the thread's next At, its item let go,
// since a load visits tens of thousands of children and keeps few of their sources. While its At
// lasts, a source only borrows its item, which the document holds for the visit, and takes an
// attribute's value as its text only when an error, a range or a holder needs it; a source that
// outlives its At retains the item and has its text from then on.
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
    class Children;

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
    com::Success* errorWithLines(FrameworkError*& recorded, com::String const& message) override;

    // The reading operations. Those with an attribute name read that attribute of the source's
    // element; given a null name they read the item itself. Results are trimmed of blanks.
    com::Success* readString(com::Atom* attribute, com::String& text);
    com::Success* readText(com::String& text) { return readString(nullptr, text); }
    // "yes" and "true" are true, "no" and "false" false, case-sensitive; the flag stays as it was
    // on failure.
    com::Success* readBoolean(com::Atom* attribute, bool& flag);
    // An optionally signed decimal integer; a fraction after it is dropped. A number beyond 32
    // bits is "Invalid integer value", never a wrapped value. The integer stays on failure.
    com::Success* readInteger(com::Atom* attribute, int& value);
    // A name checked by validateName.
    com::Success* readName(com::Atom* attribute, com::Atom*& name, bool capital);
    // A dotted path of names; a leading "@" marks it qualified and is not part of the atom.
    com::Success* readPath(com::Atom* attribute, com::Atom*& path, bool& qualified);
    // A path that must not be qualified.
    com::Success* readRelativePath(com::Atom* attribute, com::Atom*& path);
    // The attribute of that name and the element's text, both required.
    com::Success* readAttributeAndText(com::Atom* attribute, com::String& attributeText, com::String& elementText);
    // readAttributeAndText, then the attribute's text as a name.
    com::Success* readNamedText(com::Atom* attribute, com::Atom*& name, com::String& elementText, bool capital);
    // A letter A..Z or a..z (a capital with capital set, else a small letter), then letters and
    // digits; the atom of the text.
    com::Success* validateName(com::Atom*& name, com::String const& text, bool capital);

    // Reports every child item of the element but comments and attributes: "Unexpected element"
    // or "Unexpected item" at each. For elements that hold nothing but attributes.
    void reportChildItems();
    // Walks the child items of an element but comments and attributes: each child element goes
    // to visit(source, name) with a source of its own for the visit; any other item is reported
    // "Unexpected item".
    template <class Visit>
    static void eachChildElement(::xml::Item* element, Visit visit);

    com::String const& fileName() const { return _fileName; }

    void dealloc() override;

private:
    friend class At;
    // The trimmed value of the source's own attribute or text, in place, when no attribute is
    // named: the common read, which then makes no string.
    bool ownValue(com::Atom* attribute, char const*& characters, int& length) const;
    com::Success* validateName(com::Atom*& name, char const* characters, int length, bool capital);
    struct Lent {};
    // A source that borrows its item, for an At.
    FrameworkSourceXml(::xml::Item* item, Lent);
    // Clears a source nobody else holds for a later At, or stands it on that At's item.
    void park();
    void restartAt(::xml::Item* item);
    // Moves the source to another item, retained when the source holds its item.
    void standOn(::xml::Item* item);
    // A source that outlives its At retains its item and has its text.
    void keepItem();
    // The attribute's value as the text, for a source of an At that has not taken it yet.
    void takeText()
    {
        if (_textPending)
            takeItemText();
    }
    void takeItemText();

    // Whether _xml is retained (else an At lends it), and whether the text is still the item's
    // value to take; first, so that they take the spare end of the base and a source keeps its
    // size.
    bool _holdsItem;
    bool _textPending = false;
    com::String _fileName;
    ::xml::Item* _xml;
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

// Walks the child items of an element, all of them or those whose kind is in a mask, by the raw
// links of the items. The readers only read the document, which the framework holds while it
// loads, so no child leaves it under a walk, and a walk needs none of the references and
// autorelease entries that xml::Item::Iterate takes for a walk that detaches.
class FrameworkSourceXml::Children : public com::DisableCopying {
public:
    explicit Children(::xml::Item const* element, int mask = ~0)
        : _next(element ? element->first() : nullptr), _mask(mask)
    {}

    bool next(::xml::Item*& out)
    {
        while (_next && (_next->type() & _mask) == 0)
            _next = _next->next();
        if (!_next)
            return false;
        out = _next;
        _next = _next->next();
        return true;
    }

private:
    ::xml::Item* _next;
    int _mask;
};

template <class Visit>
void FrameworkSourceXml::eachChildElement(::xml::Item* element, Visit visit)
{
    Children walk(element);
    ::xml::Item* item;
    while (walk.next(item)) {
        const int kind = item->type();
        if (kind == ::xml::Comment || kind == ::xml::Attribute)
            continue;
        At at(item);
        if (kind == ::xml::Element)
            visit(at.source(), item->name());
        else
            at->error("Unexpected item");
    }
}

}  // namespace framework
