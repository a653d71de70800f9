// libFuzzer target: any bytes as the "content.xml" of the e-learning site's activity report, read
// into the students and modules of the day over a run whose maps hold one student and one module.
// A report is read or refused; an assertion is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "Import/ImportPellamActivity.h"
#include "Import/ImportPellamEvent.h"
#include "Import/ImportPellamLog.h"
#include "formats/xmlItem.h"
#include "io/comMemoryStream.h"
#include "system/comProgress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::attempt([&] {
        ImportPellamLog log;
        ImportPellamCore core(nullptr, &log);
        ImportPellamEvent event(&core, &log);
        ImportPellamActivityJob job(&core, &event, &log);
        core.makeMaps();
        ImportPellamItem* student = ImportPellamItem::create();
        student->moodleId = 501;
        student->name = "Ann Lee";
        core.addStudent(student);
        ImportPellamItem* module = ImportPellamItem::create();
        module->moodleId = 11;
        module->name = "Unit";
        module->identifier = "AAA101";
        core.addModule(module);
        com::MemoryStream* stream =
            com::MemoryStream::fromString(com::String(reinterpret_cast<const char*>(data), int(size)));
        xml::Item* document = xml::Item::read(stream, 1, false);
        ImportPellamActivityStudentMap* map = job.readActivities(document, com::ProgressBlackHole::create());
        return std::to_string(map->count());
    });
    return 0;
}
