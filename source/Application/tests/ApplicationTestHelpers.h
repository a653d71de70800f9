// What several of the module's tests read back: a failure's trace and a JSON object from its text.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/comException.h"
#include "formats/Json.h"

namespace apptesthelpers {

inline std::string traceOf(const com::Exception& failure) { return failure.traceText().text(); }

inline json::JsonObject* object(const char* text)
{
    json::JsonObject* parsed = nullptr;
    EXPECT_TRUE(json::Json::parse(com::String(text))->isObject(parsed)) << text;
    return parsed;
}

}  // namespace apptesthelpers
