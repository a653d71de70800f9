// Benchmark programs (not tests) of the Foundation: each run does one piece of work on files that
// tools/bench generates, as a program of the system would, so that tools/bench can time it beside
// the outside program that does the same work (xmllint, python3, base64, md5sum) and read its
// peak memory. Where the work is one part of a run (saving a tree that was read first) or the
// peer is a loop of our own (the atom table against std::unordered_set), the run times that part
// alone and prints "seconds <s>", which tools/bench can take instead of the process's time.
//
//     foundation_bench xml-read IN          the item tree of an XML document
//     foundation_bench xml-save IN OUT      the same, saved indented (the save timed)
//     foundation_bench json-read IN         the value tree of a JSON document
//     foundation_bench json-write IN OUT    the same, written compact (the writing timed)
//     foundation_bench csv-read IN          every record of a UTF-8 CSV file
//     foundation_bench base64-encode IN OUT one unbroken line of base-64 (OUT "-": standard output)
//     foundation_bench base64-encode-lines IN OUT  lines of 76 characters and CR LF
//     foundation_bench base64-decode IN OUT
//     foundation_bench md5 IN               prints the digest as md5sum does
//     foundation_bench atoms N NAMES        interns the first N names, then looks each up again
//     foundation_bench unordered-set N NAMES  the same with std::unordered_set<std::string>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <unordered_set>
#include <vector>

#include "containers/comAtom.h"
#include "core/comException.h"
#include "crypto/comMD5.h"
#include "formats/Base64.h"
#include "formats/CSV.h"
#include "formats/Json.h"
#include "formats/xmlItem.h"
#include "io/comFileStream.h"

namespace {

// Processor time of the process (std::clock), as tools/bench counts the peers': on a shared
// machine wall time mostly measures the wait for a processor.
double processorSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

file::Path path(const char* native) { return file::Path::fromNative(native); }

// Every line of a file, as the names to intern.
std::vector<std::string> readNames(const char* file, size_t count)
{
    std::vector<std::string> names;
    names.reserve(count);
    FILE* in = std::fopen(file, "r");
    if (!in)
        throw e::Failure("Could not open the names");
    char line[256];
    while (names.size() < count && std::fgets(line, sizeof line, in)) {
        size_t n = std::strcspn(line, "\r\n");
        names.emplace_back(line, n);
    }
    std::fclose(in);
    return names;
}

void printSeconds(double start) { std::printf("seconds %.6f\n", processorSeconds() - start); }

int atoms(size_t count, const char* file)
{
    std::vector<std::string> names = readNames(file, count);
    double start = processorSeconds();
    size_t found = 0;
    for (const std::string& name : names)
        found += com::Atom::intern(name.data(), int(name.size())) != nullptr;
    for (const std::string& name : names)
        found += com::Atom::intern(name.data(), int(name.size())) != nullptr;
    printSeconds(start);
    return found == 2 * names.size() ? 0 : 1;
}

int unorderedSet(size_t count, const char* file)
{
    std::vector<std::string> names = readNames(file, count);
    double start = processorSeconds();
    std::unordered_set<std::string> set;
    size_t found = 0;
    for (const std::string& name : names)
        found += set.insert(name).first != set.end();
    for (const std::string& name : names)
        found += set.find(name) != set.end();
    printSeconds(start);
    return found == 2 * names.size() ? 0 : 1;
}

int run(int argc, char** argv)
{
    std::string mode = argc > 1 ? argv[1] : "";
    auto need = [&](int n) {
        if (argc != n + 2)
            throw e::Failure("Wrong number of arguments");
    };
    com::AutoreleaseScope scope;
    if (mode == "xml-read") {
        need(1);
        xml::Item* document = xml::Item::readFile(path(argv[2]), 1, false);
        return document->countItems() > 0 ? 0 : 1;
    }
    if (mode == "xml-save") {
        need(2);
        xml::Item* document = xml::Item::readFile(path(argv[2]), 1, false);
        double start = processorSeconds();
        document->saveToFile(path(argv[3]), 1);
        printSeconds(start);
        return 0;
    }
    if (mode == "json-read") {
        need(1);
        return json::Json::parse(com::FileStream::openForRead(path(argv[2]))) ? 0 : 1;
    }
    if (mode == "json-write") {
        need(2);
        json::Json* value = json::Json::parse(com::FileStream::openForRead(path(argv[2])));
        double start = processorSeconds();
        value->writeToFile(path(argv[3]), false);
        printSeconds(start);
        return 0;
    }
    if (mode == "csv-read") {
        need(1);
        csv::CSVReader reader;
        reader.setMultiLine(true);
        reader.setUtf8(true);
        reader.open(com::FileStream::openForRead(path(argv[2])));
        // Every field fetched as its text, as python's reader hands over every field of a row.
        int64_t fields = 0;
        int64_t characters = 0;
        com::String text;
        while (reader.readRecord()) {
            for (int index = 0; index < reader.fieldCount(); ++index) {
                reader.field(text, index);
                characters += text.length();
            }
            fields += reader.fieldCount();
        }
        return fields > 0 && characters > 0 ? 0 : 1;
    }
    if (mode == "base64-encode" || mode == "base64-encode-lines" || mode == "base64-decode") {
        need(2);
        com::FileStream* in = com::FileStream::openForRead(path(argv[2]));
        // "-" writes to standard output (a file, a pipe or a device the caller chose).
        com::FileStream* out = std::string(argv[3]) == "-" ? com::FileStream::standardOutput()
                                                           : com::FileStream::createAlways(path(argv[3]));
        if (mode == "base64-encode")
            base64::Base64::encodeStreamToStream(out, base64::Base64Encoder::SingleLine, in);
        else if (mode == "base64-encode-lines")
            base64::Base64::encodeStreamToStream(out, base64::Base64Encoder::Lines76, in);
        else
            base64::Base64::decodeStreamToStream(out, in);
        out->close();
        return 0;
    }
    if (mode == "md5") {
        need(1);
        com::MD5Sink md5;
        com::FileStream::openForRead(path(argv[2]))->writeTo(md5, nullptr);
        com::String digest;
        md5.hexDigest(digest);
        std::printf("%s  %s\n", digest.cString(), argv[2]);
        return 0;
    }
    if (mode == "atoms" || mode == "unordered-set") {
        need(2);
        size_t count = std::strtoul(argv[2], nullptr, 10);
        return mode == "atoms" ? atoms(count, argv[3]) : unorderedSet(count, argv[3]);
    }
    std::fprintf(stderr, "usage: foundation_bench MODE ARGUMENTS (see bench/FoundationBench.cpp)\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (com::Exception& failure) {
        std::fprintf(stderr, "foundation_bench: %s\n", failure.traceText().cString());
        return 1;
    }
}
