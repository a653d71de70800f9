// make_catalogue DATA OUTPUT: makes the catalogue that ships beside the program from the data folder
// (Foundation/reference/data). The build runs it; the same data always gives the same file.
#include <cstdio>

#include "catMaker.h"
#include "core/comException.h"
#include "io/comFileStream.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_catalogue DATA OUTPUT\n");
        return 2;
    }
    com::AutoreleaseScope scope;
    try {
        const std::string bytes = cat::maker::layOut(cat::maker::readClassifications(argv[1]));
        com::FileStream* file = com::FileStream::createAlways(file::Path::fromNative(argv[2]));
        file->writeAll(bytes.data(), static_cast<int32_t>(bytes.size()));
        file->close();
    } catch (com::Exception& failure) {
        std::fprintf(stderr, "make_catalogue: %s\n", failure.traceText().cString());
        return 1;
    }
    return 0;
}
