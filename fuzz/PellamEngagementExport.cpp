// libFuzzer target: any bytes as the "content.xml" of the e-learning site's engagement export,
// read into the run's records over maps that hold one student, trainer and module. An export is
// read (its refused rows logged) or refused; an assertion is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "Import/ImportPellamEngagement.h"
#include "Import/ImportPellamEvent.h"
#include "Import/ImportPellamLog.h"
#include "formats/xmlItem.h"
#include "io/comMemoryStream.h"
#include "system/comProgress.h"

namespace {

ImportPellamItem* itemOf(std::int32_t moodleId, const char* name, const char* identifier)
{
    ImportPellamItem* item = ImportPellamItem::create();
    item->moodleId = moodleId;
    item->name = name;
    item->identifier = identifier;
    return item;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::attempt([&] {
        ImportPellamLog log;
        ImportPellamCore core(nullptr, &log);
        ImportPellamEvent event(&core, &log);
        ImportPellamEngagementJob job(&core, &event, &log);
        core.makeMaps();
        core.addStudent(itemOf(501, "Ann Lee", "10001"));
        core.addTrainer(itemOf(600, "Tom Trainer", "tom"));
        core.addModule(itemOf(11, "Unit A", "AAA101"));
        com::MemoryStream* stream =
            com::MemoryStream::fromString(com::String(reinterpret_cast<const char*>(data), int(size)));
        job.readExport(xml::Item::read(stream, 1, false), com::ProgressBlackHole::create());
        return std::to_string(job.engagements()->count());
    });
    return 0;
}
