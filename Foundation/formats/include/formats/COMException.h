// The failure of an automation call, spelling its result out. Automation servers do not exist
// on Linux; the class stays because the conversion to PDF reports its failures in these terms.
#pragma once

#include <cstdint>

#include "core/comException.h"
#include "core/comString.h"

namespace ole {

class COMException : public com::Exception {
public:
    COMException() = default;
    explicit COMException(const char* function) : _function(function) {}
    explicit COMException(const com::String& function) : _function(function) {}
    explicit COMException(int32_t result) : _result(result) {}
    COMException(int32_t result, const char* function) : _function(function), _result(result) {}
    COMException(int32_t result, const com::String& function) : _function(function), _result(result) {}
    COMException(const COMException&) = default;

    void describe(com::Retained<e::Trace>& list) const override;

    const com::String& function() const { return _function; }
    int32_t result() const { return _result; }

private:
    com::String _function;
    int32_t _result = 0;
};

}  // namespace ole
