// E-mail packages for tests: zip archives made in memory by the archive writer, and the checks an
// outside reader makes of a message body (xmllint and python3's xml.etree).
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ReportRunSupport.h"
#include "ReportTemplateSupport.h"
#include "archives/ZipWriter.h"
#include "io/comMemoryStream.h"
#include "report/XmlReport.h"

namespace reporttest {

using PackageEntries = std::vector<std::pair<std::string, std::string>>;

// A zip archive of the entries, in order (autoreleased).
inline com::MemoryStreamBlock* package(PackageEntries const& entries)
{
    com::MemoryStream* archive = com::MemoryStream::create(0);
    ZipWriter* zip = ZipWriter::create(archive);
    for (auto const& [name, bytes] : entries) {
        com::MemoryStream* content = com::MemoryStream::create(0);
        int32_t written = 0;
        if (!bytes.empty())
            content->write(bytes.data(), int32_t(bytes.size()), written);
        content->seekFromBeginning(0);
        zip->addStream(content, com::String(name.c_str()), com::Clock(), 0, nullptr);
    }
    zip->close();
    archive->seekFromBeginning(0);
    return archive->takeBlock();
}

// A package holding only the body.
inline com::MemoryStreamBlock* bodyPackage(std::string const& body) { return package({{"email.html", body}}); }

inline std::string temporaryFile(std::string const& stem, std::string const& bytes)
{
    std::filesystem::path file = temporaryPath(stem + ".xml");
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
}

// "ok" when xmllint reads the bytes as well-formed XML, else its complaint.
inline std::string xmllint(std::string const& bytes)
{
    std::string file = temporaryFile("body", bytes);
    platform::CapturedRun read = runTool({"xmllint", "--noout", "--nonet", file});
    std::filesystem::remove(file);
    return read.exitCode == 0 ? "ok" : read.output + read.errors;
}

// The text content of the document as python3's xml.etree reads it (itertext joined), or its
// complaint.
inline std::string etreeText(std::string const& bytes)
{
    std::string file = temporaryFile("etree", bytes);
    platform::CapturedRun read = runTool(
        {"/usr/bin/python3", "-c",
         "import sys,xml.etree.ElementTree as E;sys.stdout.write(''.join(E.parse(sys.argv[1]).getroot().itertext()))",
         file});
    std::filesystem::remove(file);
    return read.exitCode == 0 ? read.output : "etree: " + read.output + read.errors;
}

// Runs packages over the template schema.
class XmlReportFixture : public ReportTemplate {
protected:
    framework::XmlReport* compile(PackageEntries const& entries)
    {
        return framework::XmlReport::create(package(entries), com::String("Welcome"));
    }
    // The body of one run (with the executor's calls other than the protocol's when asked), or the
    // template's errors ("line:column: message [start,end]"), or the failure's text.
    std::string run(PackageEntries const& entries, std::vector<std::string>* calls = nullptr)
    {
        std::string output;
        std::string failure = failureOf([&] {
            framework::XmlReport* report = compile(entries);
            if (report->hasErrors()) {
                output = placedLines(*report->document());
                return;
            }
            RecordingExecutor* executor = RecordingExecutor::create(report);
            report->execute(nullptr, executor);
            output = executor->outputs.at(0);
            if (calls)
                for (std::string const& call : executor->calls)
                    if (call != "openOutput" && call != "finish" && call != "deliver" && call != "close")
                        calls->push_back(call);
            parts = executor->parts;
        });
        return failure == "no exception" ? output : failure;
    }
    std::string body(std::string const& text, std::vector<std::string>* calls = nullptr)
    {
        return run({{"email.html", text}}, calls);
    }
    std::vector<std::string> parts;
};

}  // namespace reporttest
