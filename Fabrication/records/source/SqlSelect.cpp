#include "records/SqlSelect.h"

#include <algorithm>
#include <cstdarg>

#include "records/Numbering.h"

namespace fabrication {

DeferredJoin::~DeferredJoin() = default;

SqlSelect::SqlSelect(bool trailingMode) : _trailingMode(trailingMode) {}

void SqlSelect::setHead(std::uint16_t count, const char* text)
{
    _text.setText(text);
    _columnCount = count;
}

void SqlSelect::setHeadFormat(std::uint16_t count, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    _text.formatList(format, arguments);
    va_end(arguments);
    _columnCount = count;
}

void SqlSelect::countColumn() { nextNumber(_columnCount); }

void SqlSelect::addColumn(const char* format, ...)
{
    countColumn();
    va_list arguments;
    va_start(arguments, format);
    _text.appendFormatList(format, arguments);
    va_end(arguments);
}

void SqlSelect::addTrailingColumn(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    if (_trailingMode) {
        _trailing.appendFormatList(format, arguments);
    } else {
        countColumn();
        _text.appendFormatList(format, arguments);
    }
    va_end(arguments);
}

void SqlSelect::appendText(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    _text.appendFormatList(format, arguments);
    va_end(arguments);
}

void SqlSelect::addJoin(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    _joins.appendFormatList(format, arguments);
    va_end(arguments);
}

void SqlSelect::deferJoin(DeferredJoin& join)
{
    // The sort names the join again after it was written.
    if (std::find(_deferred.begin(), _deferred.end(), &join) == _deferred.end() &&
        std::find(_written.begin(), _written.end(), &join) == _written.end())
        _deferred.push_back(&join);
}

void SqlSelect::writeDeferredJoins(odbc::Command& command, std::uint16_t& parameter)
{
    std::vector<DeferredJoin*> joins;
    joins.swap(_deferred);
    for (DeferredJoin* join : joins) {
        _written.push_back(join);
        join->writeDeferredJoin(*this, command, parameter);
    }
}

void SqlSelect::from(const com::Atom* table)
{
    _text.append(_trailing);
    _text.appendFormat(" from [%s]", com::Atom::text(table));
    _text.append(_joins);
}

void SqlSelect::fromAliased(const com::Atom* table, const com::Atom* alias)
{
    _text.append(_trailing);
    _text.appendFormat(" from [%s] [%s]", com::Atom::text(table), com::Atom::text(alias));
    _text.append(_joins);
}

}  // namespace fabrication
