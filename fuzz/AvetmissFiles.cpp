// libFuzzer target: any bytes as a whole NAT or RAPT file set. The input after its first byte is
// read as a zip stream with detection, and as the content of each file of a set under the release
// and system its first byte chooses (system 12 the two RAPT files, any other the ten NAT files).
// Whatever is read, writing the collection again either succeeds or fails naming the field it
// refused.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Avetmiss/AvetmissCollection.h"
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

    // As every file of a set: always read.
    const fuzz::Outcome outcome = fuzz::attempt([&] {
        com::MemoryStream* zip = com::MemoryStream::create(0);
        ZipWriter* writer = ZipWriter::create(zip);
        com::MemoryStream* content = com::MemoryStream::create(int32_t(size));
        content->writeAll(data + 1, int32_t(size - 1));
        if (systemCode == 12) {
            for (const char* name : (data[0] & 0x80) ? OlderRaptNames : RaptNames)
                writer->addStream(content, com::String(name), com::Clock(), 0, nullptr);
        }
        for (const char* name : Names) {
            if (systemCode == 12)
                break;
            const bool a =
                (data[0] & 0x80) && (std::string(name) == "NAT00010.txt" || std::string(name) == "NAT00030.txt");
            std::string entry = name;
            if (a)
                entry.insert(8, "A");
            writer->addStream(content, com::String(entry.c_str()), com::Clock(), 0, nullptr);
        }
        writer->close();
        zip->seekFromBeginning(0);
        AvetmissCollection* collection = AvetmissCollection::createFromZipStream(release, system, zip, nullptr);
        writeAgain(collection);
        return std::string();
    });
    if (!outcome.read && outcome.text.find("File not found") == std::string::npos)
        fuzz::fault("a set of readable files was refused", outcome.text);
    return 0;
}
