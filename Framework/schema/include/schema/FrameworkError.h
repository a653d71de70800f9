// Errors found while a schema file or a report template is read.
//
// The readers do not stop at the first error: each becomes a FrameworkError in a
// FrameworkErrorContainer, placed by the FrameworkSource that reported it (document name, line,
// column and a description of the item), with an optional marked stretch of the source text and
// any number of comment lines. The Framework is itself a container; the report engine keeps one
// of its own for each template.
//
// The container owns its errors (one reference each) and keeps them in the order reported; an
// error goes when it is removed or the container is destroyed. An error copies what it needs of
// its source and keeps no reference to it.
#pragma once

#include "containers/adtList.h"
#include "containers/comContains.h"
#include "core/comObject.h"
#include "core/comString.h"

namespace framework {

class FrameworkErrorContainer;
class FrameworkSource;

class FrameworkError : public com::Object, public com::Contains<FrameworkErrorContainer, FrameworkError>::Item {
public:
    FrameworkError();

    // Appends an explanation line.
    void addComment(com::String const& text);

    char openingDelimiter() const { return _delimiter; }
    // The closer that matches the delimiter: '>' for '<', ')' for '(', ']' for '[', '}' for '{';
    // any other character closes itself.
    char closingDelimiter() const;
    // "%s @ %d:%d" with location, line and column, or the location alone when both are 0.
    com::String locationText() const;

    com::String const& sourceText() const { return _sourceText; }
    adt::List<com::String> const* comments() const { return _comments.get(); }
    bool hasStretch() const { return _hasStretch; }
    com::String const& objectName() const { return _objectName; }
    com::String const& message() const { return _message; }
    int stretchStart() const { return _stretchStart; }
    int stretchEnd() const { return _stretchEnd; }
    int column() const { return _column; }
    com::String const& location() const { return _location; }
    int line() const { return _line; }

    void dealloc() override;

private:
    friend class FrameworkErrorContainer;

    com::String _sourceText;
    char _delimiter = '"';
    com::Retained<adt::List<com::String>> _comments;
    bool _hasStretch = false;
    com::String _objectName;
    com::String _message;
    int _stretchStart = 0;
    int _stretchEnd = 0;
    int _column = 0;
    com::String _location;
    int _line = 0;
};

class FrameworkErrorContainer : public com::Contains<FrameworkErrorContainer, FrameworkError> {
public:
    // Makes an error from the source (its description, document name, line and column; its text,
    // the delimiter and the stretch only when hasStretch), appends it and answers it.
    // e::Assertion "source!=0" for a null source.
    FrameworkError* addError(FrameworkSource* source, com::String const& message, bool hasStretch, int stretchStart,
                             int stretchEnd, char delimiter);

    bool hasErrors() const { return first() != nullptr; }
};

}  // namespace framework
