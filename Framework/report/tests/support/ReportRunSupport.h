// Running report templates in tests: an executor that records every call in order and keeps the
// memory output of each run, and plain-text templates compiled from a string.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/comException.h"
#include "io/comMemoryStream.h"
#include "platform/ProcessStart.h"
#include "platform/System.h"
#include "report/ReportBase.h"
#include "report/TxtReport.h"

namespace reporttest {

class RecordingExecutor : public framework::ReportExecutor {
public:
    static RecordingExecutor* create(framework::ReportBase* report)
    {
        auto* executor = com::autorelease(new RecordingExecutor());
        executor->setReport(report, nullptr);
        return executor;
    }
    com::Progress* openOutput(com::Stream*& out) override
    {
        calls.push_back("openOutput");
        out = stream ? stream.get() : static_cast<com::Stream*>(openMemory());
        return progress;
    }
    void finish() override
    {
        calls.push_back("finish");
        outputs.push_back(memory() ? memoryText().text() : "");
    }
    void deliver() override { calls.push_back("deliver"); }
    void close() override
    {
        calls.push_back("close");
        ReportExecutor::close();
    }
    void setPhoneNumber(com::String const& text) override { calls.push_back(std::string("phone ") + text.text()); }
    void addAddress(int kind, com::String const& displayName, com::String const& address) override
    {
        calls.push_back("address " + std::to_string(kind) + " '" + displayName.text() + "' <" + address.text() + ">");
    }
    void setSubject(com::String const& text) override { calls.push_back(std::string("subject '") + text.text() + "'"); }
    void addInline(com::String const& name, com::MemoryStreamBlock* content) override
    {
        calls.push_back(std::string("inline ") + name.text());
        parts.emplace_back(content ? std::string(content->data(), size_t(content->size())) : std::string());
    }
    void addAttachment(com::String const& name, com::MemoryStreamBlock* content) override
    {
        calls.push_back(std::string("attachment ") + name.text());
        parts.emplace_back(content ? std::string(content->data(), size_t(content->size())) : std::string());
    }

    std::vector<std::string> calls;
    std::vector<std::string> outputs;
    // The bytes of each inline and attachment part, in the order of their calls.
    std::vector<std::string> parts;
    // When set, the run writes here instead of into memory.
    com::Retained<com::Stream> stream;
    com::Progress* progress = nullptr;
};

// A structure dump's lines, each ended by "\n".
struct DumpLines : com::StreamWriter {
    void newLine() override { text += "\n"; }
    void write(const void* data, int32_t count) override { text.append(static_cast<const char*>(data), size_t(count)); }
    std::string text;
};

// The block of a template's bytes.
inline com::MemoryStreamBlock* templateBlock(std::string const& text)
{
    com::MemoryStream* memory = com::MemoryStream::create(0);
    int32_t written = 0;
    if (!text.empty())
        memory->write(text.data(), int32_t(text.size()), written);
    return memory->takeBlock();
}

// An outside tool run to its end through the platform, found along PATH and with no shell between:
// its exit code, its standard output and, apart, its standard error.
inline platform::CapturedRun runTool(std::vector<std::string> const& command, std::string const& folder = {})
{
    platform::CaptureOptions options;
    options.separateErrors = true;
    options.searchPath = true;
    options.folder = folder;
    return platform::runAndCapture(command, options);
}

// The groups an RTF text leaves open at its end (escaped braces are text), or -1 once it closes one
// it never opened.
inline int rtfGroupBalance(std::string const& rtf)
{
    int depth = 0;
    for (size_t at = 0; at < rtf.size(); ++at) {
        if (rtf[at] == '\\')
            ++at;
        else if (rtf[at] == '{')
            ++depth;
        else if (rtf[at] == '}' && --depth < 0)
            return -1;
    }
    return depth;
}

// A name in the temporary folder that no other test process uses at the same time.
inline std::filesystem::path temporaryPath(std::string const& name)
{
    return std::filesystem::temp_directory_path() / (std::to_string(platform::system::processId()) + "-" + name);
}

// Statements as a word processor stores them in RTF: {If X} typed as text is \{If X\}. A brace
// before a capital letter opens a statement, RTF's own groups stay.
inline std::string typedStatements(std::string const& text)
{
    std::string result;
    bool inStatement = false;
    for (size_t at = 0; at < text.size(); ++at) {
        char c = text[at];
        if (c == '{' && at + 1 < text.size() && std::isupper(static_cast<unsigned char>(text[at + 1]))) {
            result += "\\{";
            inStatement = true;
        } else if (c == '}' && inStatement) {
            result += "\\}";
            inStatement = false;
        } else {
            result += c;
        }
    }
    return result;
}

// The whole text of the exception the action raises, lines joined by "\n".
inline std::string failureOf(std::function<void()> const& action)
{
    try {
        action();
    } catch (com::Exception& failure) {
        return failure.traceText().cString();
    }
    return "no exception";
}

inline std::string assertionOf(std::function<void()> const& action)
{
    try {
        action();
    } catch (e::Assertion const& assertion) {
        return assertion.expression();
    }
    return "no assertion";
}

}  // namespace reporttest
