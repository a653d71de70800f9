// Helpers of the XML tests: a well over bytes in chosen blocks, a sink into bytes, quick
// reading and writing.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "FormatsTestSupport.h"
#include "core/comException.h"
#include "formats/xmlItem.h"
#include "formats/xmlReader.h"
#include "formats/xmlWriter.h"
#include "io/comStream.h"

namespace xmltest {

class BytesWell : public com::Well {
public:
    explicit BytesWell(std::string bytes, int block = 16384) : _bytes(std::move(bytes)), _block(block) {}
    void writeTo(com::Sink& sink, com::Progress*) override
    {
        for (size_t at = 0; at < _bytes.size(); at += size_t(_block)) {
            const int n = int(std::min(_bytes.size() - at, size_t(_block)));
            sink.writeAll(_bytes.data() + at, n);
        }
    }

private:
    std::string _bytes;
    int _block;
};

using formatstest::BytesSink;

inline xml::Item* parse(const std::string& text, int whitespace = 1, bool lenient = false, int block = 16384,
                        xml::Charset charset = xml::Automatic, com::Atom* file = nullptr)
{
    BytesWell well(text, block);
    return xml::Item::read(well, nullptr, file, whitespace, lenient, charset);
}

inline std::string written(const xml::Item* item, int format = 1, int keepApostrophes = 0)
{
    BytesSink sink;
    if (item->isDocument())
        item->writeChildren(sink, format, keepApostrophes);
    else
        item->writeItem(sink, format, keepApostrophes);
    return sink.bytes;
}

// The whole trace of what the action raises; fails the test when it raises nothing.
template <class Action>
std::string failure(Action action)
{
    try {
        action();
    } catch (com::Exception& ex) {
        return ex.traceText().cString();
    }
    ADD_FAILURE() << "no exception";
    return std::string();
}

inline std::string parseFailure(const std::string& text, int whitespace = 1, bool lenient = false,
                                xml::Charset charset = xml::Automatic)
{
    return failure([&] { parse(text, whitespace, lenient, 16384, charset); });
}

}  // namespace xmltest
