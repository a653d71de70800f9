// Helpers of the AVETMISS tests: the text of a failure, the records of a list, and a few records
// linked as the files link them.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Avetmiss/AvetmissCollection.h"
#include "core/comException.h"

namespace avetmisstest {

// The whole message of what `work` throws (empty when it throws nothing).
template <class Work>
std::string failureOf(Work work)
{
    try {
        work();
    } catch (com::Exception& failure) {
        return failure.traceText().cString();
    }
    return "";
}

// A text of any bytes, NULs included (com::String's own copies stop at a NUL).
inline com::String bytes(const std::string& data)
{
    if (data.empty())
        return com::String("");
    com::String::Ref* ref = com::String::Ref::create(int(data.size()));
    std::memcpy(ref->characters(), data.data(), data.size());
    ref->setLength(int(data.size()));
    return com::String(ref);
}

inline std::string text(const com::String& value) { return std::string(value.text(), size_t(value.length())); }

// The records (or summaries) of one list of the collection, in list order.
template <class Kind>
std::vector<Kind*> listOf(AvetmissCollection* collection)
{
    std::vector<Kind*> out;
    typename com::Contains<AvetmissCollection, Kind>::Iterate walk(collection);
    while (Kind* record = walk.next())
        out.push_back(record);
    return out;
}

}  // namespace avetmisstest
