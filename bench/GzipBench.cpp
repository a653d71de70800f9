// Benchmark (not a test): our gzip sinks, file to file, for tools/bench to time beside gzip(1).
//
//     gzip_bench deflate IN OUT [LEVEL]   a gzip member at the level (6, gzip's own, by default)
//     gzip_bench inflate IN OUT
//
// tools/bench runs deflate beside `gzip -6 -c` and inflate beside `gzip -d -c` on the same file
// and checks that what we inflate is the data again.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "archives/Gzip.h"
#include "core/comException.h"
#include "io/comFileStream.h"

namespace {

// Copies a file through a gzip or gunzip sink into another file.
template <class Filter, class... Arguments>
void copyThrough(const char* from, const char* to, Arguments... arguments)
{
    com::AutoreleaseScope scope;
    com::FileStream* in = com::FileStream::openForRead(file::Path::fromNative(from));
    com::FileStream* out = com::FileStream::createAlways(file::Path::fromNative(to));
    com::Stream::Sink sink(out);
    Filter filter(sink, arguments...);
    in->writeTo(filter, nullptr);
    filter.finish();
    out->close();
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    try {
        if (mode == "deflate" && (argc == 4 || argc == 5)) {
            copyThrough<GzipSink>(argv[2], argv[3], argc == 5 ? std::atoi(argv[4]) : 6);
            return 0;
        }
        if (mode == "inflate" && argc == 4) {
            copyThrough<GunzipSink>(argv[2], argv[3]);
            return 0;
        }
    } catch (com::Exception& failure) {
        std::fprintf(stderr, "gzip_bench: %s\n", failure.traceText().cString());
        return 1;
    }
    std::fprintf(stderr, "usage: gzip_bench deflate IN OUT [LEVEL] | inflate IN OUT\n");
    return 2;
}
