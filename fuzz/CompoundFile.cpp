// libFuzzer target: any bytes as a compound file held in memory. The drive must open and walk it,
// every stream read to its end and the "Workbook" stream framed as BIFF records and its strings
// read, or refuse it with a com::Exception other than an e::Assertion; anything else (an
// assertion, a crash, a read outside the input, a hang) is a fault. Seeds: fuzz/corpus/CompoundFile/
// (files our writer made, with whole-block and mini-stream streams, folders and a workbook stream).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/comException.h"
#include "io/comMemoryStream.h"
#include "spreadsheets/biffReader.h"
#include "spreadsheets/poifsDrive.h"
#include "spreadsheets/poifsEntry.h"
#include "spreadsheets/poifsStream.h"

namespace {

class Types : public biff::Types {
public:
    uint16_t continueType() const override { return 0x003C; }
    const char* nameOf(uint16_t) const override { return ""; }
};

void readStreams(poifs::Entry* root)
{
    std::vector<poifs::Entry*> folders{root};
    char buffer[4096];
    while (!folders.empty()) {
        poifs::Entry::Iterate children(folders.back());
        folders.pop_back();
        poifs::Entry* child;
        while (children.next(child)) {
            if (child->isFolder()) {
                folders.push_back(child);
                continue;
            }
            try {
                poifs::Stream* stream = child->openRead();
                for (int32_t read = 1; read > 0;)
                    stream->read(buffer, sizeof buffer, read);
            } catch (const e::Assertion&) {
                throw;
            } catch (com::Exception&) {
            }
        }
    }
}

void readWorkbook(poifs::Entry* root)
{
    static const Types types;
    poifs::Entry* workbook = nullptr;
    if (!root->findFile("Workbook", workbook))
        return;
    biff::Reader* reader = workbook->biffReader(&types);
    do {
        // Every record as a string: the counts and CONTINUE records are the input's.
        com::String text;
        try {
            reader->readLongString(text);
        } catch (const e::Assertion&) {
            throw;
        } catch (com::Exception&) {
        }
    } while (reader->next());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (size_t(1) << 24))
        return 0;
    fuzz::attempt([&] {
        com::MemoryStream* stream = com::MemoryStream::create(int32_t(size));
        stream->writeAll(data, int32_t(size));
        poifs::Drive* drive = poifs::Drive::openBlock(stream->takeBlock());
        readStreams(drive->root());
        readWorkbook(drive->root());
        return std::string();
    });
    return 0;
}
