// libFuzzer target: any bytes as a staging folder's record (the file a file set's swap leaves on
// the disk, read back by the next set of the folder). The reader takes a whole record or none;
// one it takes is written again and must read back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/Files.h"

namespace {

std::string described(const platform::StagedFileSet::Record& record)
{
    std::string text;
    for (const std::string& name : record.setNames)
        text += "s " + name + "\n";
    for (const platform::StagedFileSet::Linked& link : record.linked)
        text += "l " + std::to_string(link.device) + " " + std::to_string(link.inode) + " " + link.name + "\n";
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<platform::StagedFileSet::Record> record = platform::StagedFileSet::readRecord(bytes);
    if (!record)
        return 0;
    for (const std::string& name : record->setNames)
        if (name.empty() || name.find('/') != std::string::npos)
            fuzz::fault("a set name read is no file name", name);
    for (const platform::StagedFileSet::Linked& link : record->linked)
        if (link.name.empty() || link.name.find('/') != std::string::npos)
            fuzz::fault("a link read is no file name", link.name);
    const std::optional<platform::StagedFileSet::Record> again =
        platform::StagedFileSet::readRecord(platform::StagedFileSet::recordBytes(*record));
    if (!again || described(*again) != described(*record))
        fuzz::fault("a record written again reads otherwise", described(*record));
    return 0;
}
