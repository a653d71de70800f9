#include "schema/ModelOfObject.h"

#include <cstdarg>

#include "core/comException.h"

namespace framework {

ModelOfObject::ModelOfObject(FrameworkSource* source) : _source(source) {}

com::Success* ModelOfObject::error(com::String const& message) const
{
    COM_ASSERT(_source!=0);
    return _source->error(message);
}

com::Success* ModelOfObject::errorFormat(char const* format, ...) const
{
    COM_ASSERT(_source!=0);
    va_list arguments;
    va_start(arguments, format);
    com::String message;
    message.formatList(format, arguments);
    va_end(arguments);
    return _source->error(message);
}

xml::Item* ModelOfObject::xml() const
{
    COM_ASSERT(_source!=0);
    return _source->xml();
}

void ModelOfObject::dealloc()
{
    _source.clear();
    com::Object::dealloc();
}

}  // namespace framework
