// Benchmark (not a test): our gzip sinks against gzip(1) on the same 100 MB, file to file.
//
// Deflate runs at gzip -6's level (zlib level 6) beside `gzip -6`, inflate beside `gzip -d`; each is
// timed three times and the best time counts. The data is a generated listing of enrolment-like
// records (it compresses about as NAT files do), or a file named on the command line.
//
// Build it against an optimised build without sanitizers, from the top of the tree:
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTO_TESTS=OFF
//   cmake --build build/bench -j4 --target vanto_archives
//   g++ -std=c++20 -O2 bench/GzipBench.cpp -o build/bench/gzip-bench
//       -IFoundation/archives/include -IFoundation/io/include -IFoundation/system/include
//       -IFoundation/values/include -IFoundation/containers/include -IFoundation/core/include
//       -IPlatform/include -Lbuild/bench/Foundation -Lbuild/bench -lvanto_archives -lvanto_io
//       -lvanto_system -lvanto_values -lvanto_containers -lvanto_core -lvanto_platform
//       -lz -lmspack -lcryptopp -luuid -lpthread -ldl
//   build/bench/gzip-bench [file]
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "archives/Gzip.h"
#include "core/comException.h"
#include "io/comFileStream.h"
#include "platform/KnownFolders.h"
#include "platform/ProcessStart.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// 100 MB of records: numbers, codes, names and dates, as a data export writes them.
void makeData(const std::string& path)
{
    static const char* const words[] = {"Certificate", "Diploma", "Statement", "Attainment", "Withdrawn",
                                        "Competent",   "Fee",     "Invoice",   "Payment",    "Result"};
    std::mt19937 random(20240305);
    std::string data;
    data.reserve(100000000 + 200);
    char line[200];
    for (int record = 0; data.size() < 100000000; ++record) {
        int n = std::snprintf(line, sizeof line, "%08d,%s,%s %s,BSB%05u,%04u-%02u-%02u,%u.%02u\r\n", record,
                              words[random() % 10], words[random() % 10], words[random() % 10],
                              unsigned(random() % 99999), 2000 + unsigned(random() % 25), 1 + unsigned(random() % 12),
                              1 + unsigned(random() % 28), unsigned(random() % 5000), unsigned(random() % 100));
        data.append(line, size_t(n));
    }
    data.resize(100000000);
    com::AutoreleaseScope scope;
    com::FileStream* out = com::FileStream::createAlways(file::Path::fromNative(path));
    out->writeAll(data.data(), int32_t(data.size()));
    out->close();
}

// Copies a file through a gzip or gunzip sink into another file.
template <class Filter, class... Arguments>
double ours(const std::string& from, const std::string& to, Arguments... arguments)
{
    com::AutoreleaseScope scope;
    Clock::time_point start = Clock::now();
    com::FileStream* in = com::FileStream::openForRead(file::Path::fromNative(from));
    com::FileStream* out = com::FileStream::createAlways(file::Path::fromNative(to));
    com::Stream::Sink sink(out);
    Filter filter(sink, arguments...);
    in->writeTo(filter, nullptr);
    filter.finish();
    out->close();
    return seconds(start);
}

// gzip(1) on a file of its own, as it is used from a shell: `gzip -6 -k -f` or `gzip -d -k -f`.
double theirs(const std::vector<std::string>& arguments)
{
    Clock::time_point start = Clock::now();
    int code = platform::waitForProcess(platform::startProcess("/usr/bin/gzip", arguments, ""));
    if (code != 0)
        std::fprintf(stderr, "gzip ended with %d\n", code);
    return seconds(start);
}

template <class Run>
double best(Run run)
{
    double fastest = 1e9;
    for (int i = 0; i < 3; ++i)
        fastest = std::min(fastest, run());
    return fastest;
}

}  // namespace

int64_t fileSize(const std::string& path)
{
    int32_t size = 0;
    file::Path::fromNative(path).fileSize(size);
    return size;
}

int main(int argc, char** argv)
{
    try {
        std::string folder = platform::privateTemporaryFolder() + "/";
        std::string data = folder + "data";
        if (argc > 1)
            file::Path::fromNative(argv[1]).copyTo(file::Path::fromNative(data));
        else
            makeData(data);
        // gzip names its output after its input: a copy of the data for it to compress.
        file::Path::fromNative(data).copyTo(file::Path::fromNative(folder + "theirs"));
        const double megabytes = double(fileSize(data)) / 1e6;

        double deflateOurs = best([&] { return ours<GzipSink>(data, folder + "ours.gz", 6); });
        double deflateTheirs = best([&] { return theirs({"-6", "-k", "-f", folder + "theirs"}); });
        double inflateOurs = best([&] { return ours<GunzipSink>(folder + "ours.gz", folder + "ours.out"); });
        double inflateTheirs = best([&] { return theirs({"-d", "-k", "-f", folder + "theirs.gz"}); });
        double level9 = best([&] { return ours<GzipSink>(data, folder + "ours9.gz", 9); });

        std::printf("%.0f MB; packed by us at 6: %lld bytes, by gzip -6: %lld bytes, by us at 9: %lld bytes\n",
                    megabytes, (long long)fileSize(folder + "ours.gz"), (long long)fileSize(folder + "theirs.gz"),
                    (long long)fileSize(folder + "ours9.gz"));
        std::printf("deflate level 6: ours %.2f s (%.0f MB/s), gzip -6 %.2f s (%.0f MB/s): %.2fx\n", deflateOurs,
                    megabytes / deflateOurs, deflateTheirs, megabytes / deflateTheirs, deflateTheirs / deflateOurs);
        std::printf("inflate:         ours %.2f s (%.0f MB/s), gzip -d %.2f s (%.0f MB/s): %.2fx\n", inflateOurs,
                    megabytes / inflateOurs, inflateTheirs, megabytes / inflateTheirs, inflateTheirs / inflateOurs);
        std::printf("deflate level 9 (the level the system stores with): %.2f s (%.0f MB/s)\n", level9,
                    megabytes / level9);
        int same = platform::waitForProcess(platform::startProcess("/usr/bin/cmp", {data, folder + "ours.out"}, ""));
        std::printf("inflated output %s the data\n", same == 0 ? "equals" : "DIFFERS FROM");
        for (const char* name : {"data", "theirs", "theirs.gz", "ours.gz", "ours9.gz", "ours.out"})
            file::Path::fromNative(folder + name).deleteFile();
        return same;
    } catch (com::Exception& failure) {
        std::fprintf(stderr, "%s\n", failure.traceText().cString());
        return 1;
    }
}
