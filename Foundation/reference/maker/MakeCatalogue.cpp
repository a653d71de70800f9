// make_catalogue DATA OUTPUT [REGISTER]: makes the catalogue that ships beside the program from the
// data folder (Foundation/reference/data), its training register empty, or holding the records of
// the register file given (a catalogue for a walk of the program; catMaker.h gives its lines). The
// build runs it; the same data always gives the same file. The
// build text of the data (its "build.txt") follows the tables as a "$Build: text$" marker, which the
// update check compares with the server's.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "catMaker.h"
#include "core/comException.h"
#include "io/comFileStream.h"

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: make_catalogue DATA OUTPUT [REGISTER]\n");
        return 2;
    }
    com::AutoreleaseScope scope;
    try {
        std::vector<cat::maker::RegisterRecord> records;
        if (argc == 4)
            records = cat::maker::readRegister(argv[3]);
        std::string bytes = cat::maker::layOut(cat::maker::readClassifications(argv[1]), records);
        std::ifstream buildFile(std::string(argv[1]) + "/build.txt", std::ios::binary);
        std::string build((std::istreambuf_iterator<char>(buildFile)), std::istreambuf_iterator<char>());
        while (!build.empty() && (build.back() == '\n' || build.back() == '\r' || build.back() == ' '))
            build.pop_back();
        if (!build.empty())
            bytes += "$Build: " + build + "$";
        com::FileStream* file = com::FileStream::createAlways(file::Path::fromNative(argv[2]));
        file->writeAll(bytes.data(), static_cast<int32_t>(bytes.size()));
        file->close();
    } catch (com::Exception& failure) {
        std::fprintf(stderr, "make_catalogue: %s\n", failure.traceText().cString());
        return 1;
    }
    return 0;
}
