// libFuzzer target: any bytes as a whole NAT or RAPT file set. The input after its first byte is
// read as a zip stream with detection and as a zip file, and as the content of each file of a set
// under the release and system its first byte chooses (system 12 the two RAPT files, any other the
// ten NAT files), the set held in a zip and loose in a folder. Whatever is read, writing the
// collection again either succeeds or fails naming the field it refused.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Avetmiss/AvetmissCollection.h"
#include "FuzzFiles.h"
#include "FuzzSupport.h"
#include "archives/ZipWriter.h"
#include "io/comMemoryStream.h"
#include "values/comClock.h"

namespace {

const char* const Names[] = {"NAT00010.txt", "NAT00020.txt", "NAT00030.txt", "NAT00060.txt", "NAT00080.txt",
                             "NAT00085.txt", "NAT00090.txt", "NAT00100.txt", "NAT00120.txt", "NAT00130.txt"};
// The RAPT files, under the names older exports used when the first byte's high bit is set.
const char* const RaptNames[] = {"RAPT Student.txt", "RAPT Enrolment.txt"};
const char* const OlderRaptNames[] = {"Student.txt", "Enrol.txt"};

void writeAgain(const AvetmissCollection* collection)
{
    com::MemoryStream* out = com::MemoryStream::create(0);
    try {
        collection->exportZipStream(out, nullptr);
    } catch (const e::Assertion&) {
        throw;
    } catch (const com::Exception& failure) {
        const std::string text = failure.traceText().cString();
        if (text.find(" - Field: ") == std::string::npos && text.find("Empty key") == std::string::npos)
            fuzz::fault("a refused export names no field", text);
    }
}

// The names of the set's files the first byte chooses: RAPT under its own or its older names, NAT
// with the organisation and program files under their A names when the high bit is set.
std::vector<std::string> setNames(uint8_t first, int systemCode)
{
    std::vector<std::string> names;
    if (systemCode == 12) {
        for (const char* name : (first & 0x80) ? OlderRaptNames : RaptNames)
            names.push_back(name);
        return names;
    }
    for (const char* name : Names) {
        std::string entry = name;
        if ((first & 0x80) && (entry == "NAT00010.txt" || entry == "NAT00030.txt"))
            entry.insert(8, "A");
        names.push_back(entry);
    }
    return names;
}

// A set of readable files is read, whether from a zip or a folder: a refusal may only say that a
// file is missing.
void expectRead(const fuzz::Outcome& outcome, const char* where)
{
    if (!outcome.read && outcome.text.find("File not found") == std::string::npos)
        fuzz::fault(where, outcome.text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 65536)
        return 0;
    const avetmiss::AvetmissRelease release(1 + data[0] % 3);
    const int systemCode = 1 + (data[0] / 3) % 14;
    const avetmiss::AvetmissSystem system(systemCode);

    // As a zip stream: it may be refused, but only with a failure.
    fuzz::attempt([&] {
        com::MemoryStream* stream = com::MemoryStream::create(int32_t(size));
        stream->writeAll(data + 1, int32_t(size - 1));
        stream->seekFromBeginning(0);
        AvetmissCollection* collection = AvetmissCollection::create(release, system);
        collection->importZipStream(stream, true, nullptr);
        writeAgain(collection);
        return std::string();
    });

    // As a zip file, read under the chosen release and system.
    const std::string zipFile = fuzz::inputFile("AvetmissFiles.zip", data + 1, size - 1);
    fuzz::attempt([&] {
        writeAgain(AvetmissCollection::createFromZipFile(release, system, file::Path(zipFile.c_str()), nullptr));
        return std::string();
    });

    // As every file of a set in a zip: always read.
    const std::vector<std::string> names = setNames(data[0], systemCode);
    expectRead(fuzz::attempt([&] {
                   com::MemoryStream* zip = com::MemoryStream::create(0);
                   ZipWriter* writer = ZipWriter::create(zip);
                   com::MemoryStream* content = com::MemoryStream::create(int32_t(size));
                   content->writeAll(data + 1, int32_t(size - 1));
                   for (const std::string& name : names)
                       writer->addStream(content, com::String(name.c_str()), com::Clock(), 0, nullptr);
                   writer->close();
                   zip->seekFromBeginning(0);
                   writeAgain(AvetmissCollection::createFromZipStream(release, system, zip, nullptr));
                   return std::string();
               }),
               "a set of readable files in a zip was refused");

    // As every file of a set loose in a folder, which holds no file of an earlier input: always read.
    const std::string folder = platform::privateTemporaryFolder() + "/AvetmissFiles";
    (void)platform::system::mkdir(folder, 0700);
    for (const std::vector<std::string>& each :
         {setNames(0, 1), setNames(0x80, 1), setNames(0, 12), setNames(0x80, 12)})
        for (const std::string& name : each)
            (void)platform::system::unlink(folder + "/" + name);
    for (const std::string& name : names)
        fuzz::inputFile(("AvetmissFiles/" + name).c_str(), data + 1, size - 1);
    expectRead(fuzz::attempt([&] {
                   writeAgain(
                       AvetmissCollection::createFromFolder(release, system, file::Path(folder.c_str()), nullptr));
                   return std::string();
               }),
               "a set of readable files in a folder was refused");
    return 0;
}
