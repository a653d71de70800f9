#pragma once
// Helpers of the text-format tests (JSON, CSV, Base64, MIME, XML, HTTP).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "OutsideTool.h"
#include "core/comString.h"
#include "io/comMemoryStream.h"
#include "io/comStream.h"
#include "platform/System.h"

namespace formatstest {

// What a python3 script writes, given `input`; a failing script fails the test.
inline std::string python(const std::string& script, const std::string& input = std::string())
{
    std::string errors;
    int status = -1;
    std::string output = testing_support::runPythonWithInput(script, input, &errors, &status);
    if (status != 0)
        ADD_FAILURE() << "python3 failed: " << errors;
    return output;
}

// The characters of a string, to compare with literals and to show in failure messages.
inline std::string str(const com::String& text) { return std::string(text.text(), size_t(text.length())); }

// A new empty file (the caller removes it).
inline std::string temporaryFile(const char* stem)
{
    return platform::system::mkstemp(std::string("/tmp/") + stem + "-XXXXXX").value().path;
}

// Keeps every byte written to it, and the size announced beforehand (-1 while none was).
class BytesSink : public com::Sink {
public:
    void prepareForSize(int32_t size) override { sizeHint = size; }
    void write(const void* data, int32_t count, int32_t& taken) override
    {
        bytes.append(static_cast<const char*>(data), size_t(count));
        taken = count;
    }
    std::string bytes;
    int32_t sizeHint = -1;
};

// A memory stream holding the bytes, positioned at its start (autoreleased).
inline com::MemoryStream* streamOf(const std::string& bytes)
{
    com::MemoryStream* stream = com::MemoryStream::create(0);
    stream->writeAll(bytes.data(), int32_t(bytes.size()));
    stream->seekFromBeginning(0);
    return stream;
}

// The bytes of a stream from its position on; the position is kept.
inline std::string bytesOf(com::Stream* stream)
{
    com::StreamPreservePosition keep(stream);
    std::string bytes;
    char buffer[4096];
    for (;;) {
        int32_t count = 0;
        stream->readPart(buffer, sizeof buffer, count);
        if (count == 0)
            break;
        bytes.append(buffer, count);
    }
    return bytes;
}

}  // namespace formatstest
