/*
 * Holds one reported error and builds it from the source it occurred in. The container copies
 * message, object name and location out of the source, so an error can be shown without asking the
 * source again.
 */
#include "schema/FrameworkError.h"

#include "core/comException.h"
#include "schema/FrameworkSource.h"

namespace framework {

FrameworkError::FrameworkError() { _comments.adopt(new adt::List<com::String>()); }

void FrameworkError::addComment(com::String const& text)
{
    COM_ASSERT(_comments);
    _comments->append(text);
}

char FrameworkError::closingDelimiter() const
{
    // Only brackets have a different partner; a quote, for example, closes with itself.
    switch (_delimiter) {
    case '<': return '>';
    case '(': return ')';
    case '[': return ']';
    case '{': return '}';
    default: return _delimiter;
    }
}

com::String FrameworkError::locationText() const
{
    if (_line == 0 && _column == 0)
        return _location;
    return com::String::formatted("%s @ %d:%d", _location.cString(), _line, _column);
}

void FrameworkError::dealloc()
{
    _comments.clear();
    com::Object::dealloc();
}

FrameworkError* FrameworkErrorContainer::addError(FrameworkSource* source, com::String const& message, bool hasStretch,
                                                  int stretchStart, int stretchEnd, char delimiter)
{
    COM_ASSERT(source!=0);
    com::Retained<FrameworkError> error;
    error.adopt(new FrameworkError());
    error->_message = message;
    // Without a stretch the source text isn't copied, and the stretch fields keep their initial
    // values.
    if (hasStretch) {
        error->_hasStretch = true;
        error->_sourceText = source->text();
        error->_delimiter = delimiter;
        error->_stretchStart = stretchStart;
        error->_stretchEnd = stretchEnd;
    }
    source->describe(error->_objectName);
    error->_location = source->documentName();
    int line = 0, column = 0;
    if (source->lineAndColumn(line, column)) {
        error->_line = line;
        error->_column = column;
    }
    add(error);
    return error;
}

}  // namespace framework
