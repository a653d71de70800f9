// Benchmark (not a test): our gzip sinks, file to file, for tools/bench to time beside gzip(1).
//
//     gzip_bench deflate IN OUT [LEVEL]   a gzip member at the level (6, gzip's own, by default)
//     gzip_bench inflate IN OUT
//     gzip_bench zip FOLDER OUT           every file of the folder (names in byte order) into a zip
//
// tools/bench runs deflate beside `gzip -6 -c` and inflate beside `gzip -d -c` on the same file
// and checks that what we inflate is the data again.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "archives/Gzip.h"
#include "archives/ZipWriter.h"
#include "core/comException.h"
#include "io/comFileStream.h"
#include "platform/System.h"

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

// Each file of the folder into a new zip archive, as `zip -9 -r` puts a folder's files.
void zipFolder(const std::string& folder, const char* to)
{
    com::AutoreleaseScope scope;
    std::vector<std::string> names;
    platform::Result<platform::Folder> listing = platform::Folder::open(folder);
    if (!listing)
        throw e::Failure(com::String::formatted("Could not list %s", folder.c_str()));
    for (std::string name; listing->next(name);)
        if (name[0] != '.')
            names.push_back(name);
    std::sort(names.begin(), names.end());
    (void)platform::system::unlink(to);
    ZipWriter* zip = ZipWriter::createNewFile(file::Path::fromNative(to));
    for (const std::string& name : names)
        zip->addFile(file::Path::fromNative(folder + "/" + name), com::String(name.c_str()), com::Clock(), 0, nullptr);
    zip->close();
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
        if (mode == "zip" && argc == 4) {
            zipFolder(argv[2], argv[3]);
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
