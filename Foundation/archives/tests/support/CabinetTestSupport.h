// Cabinets for the tests, made by gcab, and a reader that extracts below a folder and records
// what it is told.
#pragma once

#include <string>
#include <vector>

#include "ArchiveTestSupport.h"
#include "archives/archiveName.h"
#include "archives/cabReader.h"
#include "io/comFileStream.h"

namespace archivetest {

// Extracts every file below a folder under its name in the cabinet.
class FolderReader : public cab::Reader {
public:
    struct Extracted {
        std::string name;
        com::Clock time;
        int attributes;
        bool execute;
    };

    explicit FolderReader(const file::Path& folder) : _folder(folder) {}

    com::Stream* openDestination(const com::String& name, int size) override
    {
        opened.push_back(name.cString());
        file::Path path = archive::pathInFolder(_folder, name);
        int slash = 0;
        path.findLast('/', slash);
        file::Path parent;
        parent.setLeft(path, slash + 1);
        parent.createFolders();
        return com::FileStream::createAlways(path);
    }
    void fileExtracted(const com::String& name, const com::Clock& time, int attributes, bool execute) override
    {
        extracted.push_back({name.cString(), time, attributes, execute});
    }
    void fileFailed(const com::String& name) override { failed.push_back(name.cString()); }
    void sourceProgress(int position, int size) override
    {
        sourcePosition = position;
        sourceSize = size;
    }

    std::vector<std::string> opened;
    std::vector<Extracted> extracted;
    std::vector<std::string> failed;
    int sourcePosition = -1;
    int sourceSize = -1;

private:
    file::Path _folder;
};

// Makes a cabinet with gcab from files below `source` (names relative to it, "/" between
// folders); `options` is "-c" for stored data or "-cz" for MSZIP. Answers its bytes.
inline std::string gcabCabinet(const std::string& source, const std::string& options,
                               const std::vector<std::string>& names)
{
    std::string output;
    std::vector<std::string> command{"gcab", options, "../made.cab"};
    command.insert(command.end(), names.begin(), names.end());
    EXPECT_EQ(exitCode(command, &output, source), 0) << output;
    return streamtest::readFile(source + "/../made.cab");
}

}  // namespace archivetest
