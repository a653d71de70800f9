// Where a framework object was read from, and the one way to report an error there.
//
// Every object that the framework reads from a text keeps a FrameworkSource: schema objects read
// from XML (FrameworkSourceXml), content trees and report statements read from a template. The
// source holds the text that positions refer to (an attribute's value, a statement), the delimiter
// that frames it in a message (a double quote for XML, an opening brace for statements) and an
// optional character range within it. A reader reports through the error forms below; each form
// ends in report, which the derived class sends to its own error list, and each answers
// com::Success::failed, so that a reader reports and returns in one step.
//
// Reference counted. A source never changes its text, delimiter or range after construction; a
// source for another range of the same text is a new object (range). Model objects retain their
// source for their whole life, errors record what they need of it.
#pragma once

#include "core/comArena.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "system/comArgument.h"

namespace xml {
class Item;
}

namespace framework {

class FrameworkError;

class FrameworkSource : public com::Object {
public:
    // A whole item: no range.
    FrameworkSource(com::String const& text, char delimiter);
    // A range of the parent's text, with its delimiter.
    FrameworkSource(FrameworkSource const* parent, int start, int end);

    // A source for that range of the same text: this one when it already has exactly that range,
    // else a new one of the same class (autoreleased). The statement parsers call it subRange.
    virtual FrameworkSource* range(int position);
    virtual FrameworkSource* range(int start, int end) = 0;

    // error reports at this source's own range, errorAt at one position, errorBetween at a range
    // (errorAtRange to the statement parsers); the f forms format first (printf rules).
    virtual com::Success* error(com::String const& message);
    virtual com::Success* errorAt(int position, com::String const& message);
    virtual com::Success* errorBetween(int start, int end, com::String const& message);
    virtual com::Success* errorHere(com::String const& message);
    virtual com::Success* errorf(char const* format, ...) __attribute__((format(printf, 2, 3)));
    virtual com::Success* errorAtf(int position, char const* format, ...) __attribute__((format(printf, 3, 4)));
    virtual com::Success* errorBetweenf(int start, int end, char const* format, ...)
        __attribute__((format(printf, 4, 5)));
    // Reports at this source's own range like error and hands back the recorded error, so that the
    // caller can add its lines ("Could be ..."). A source whose list keeps no records hands back
    // null; the XML and report sources always hand one back.
    virtual com::Success* errorWithLines(FrameworkError*& recorded, com::String const& message);

    // The name of the document the text belongs to (the XML file, the report template).
    virtual com::String documentName() const = 0;
    // The line and column of the source in its document; false when the source does not know them.
    virtual bool lineAndColumn(int& line, int& column) const;
    // A description of the location, such as the XML item's path.
    virtual void describe(com::String& text) const = 0;
    // The XML item of the source; e::Assertion "FrameworkSource is not XML!" for other sources.
    virtual ::xml::Item* xml() const;
    // Records one error and answers com::Success::failed (addError to the statement parsers).
    virtual com::Success* report(bool hasRange, int start, int end, com::String const& message) = 0;

    bool isRange(int start, int end) const { return _hasRange && _start == start && _end == end; }

    com::String const& text() const { return _text; }
    char delimiter() const { return _delimiter; }
    bool hasRange() const { return _hasRange; }
    int start() const { return _start; }
    int end() const { return _end; }

    // Every formula node keeps a range: sources come from the arena, apart from the nodes, which
    // evaluation reads while it never reads a range.
    static void* operator new(size_t size) { return com::Arena::allocateApart(size); }
    static void operator delete(void* piece, size_t size) { com::Arena::releaseApart(piece, size); }

protected:
    // Makes a source nobody else holds stand for a whole text again, as one made for it would;
    // the text is set apart (setText), by the time anything reads it.
    void restart(char delimiter);
    void setText(com::String const& text) { _text = text; }

private:
    // The start fills the tail of com::Object: a formula has a range a node, and 40 bytes take a
    // smaller allocation than 48.
    int _start;
    com::String _text;
    int _end;
    char _delimiter;
    bool _hasRange;
};

}  // namespace framework
