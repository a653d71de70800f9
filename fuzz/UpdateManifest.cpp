// libFuzzer target: any bytes as the update server's manifest, read as the update check reads it
// once its signature passed: the XML document, its "quernel" body, the nine component elements
// (versions, builds, package checksums and sizes) and the report elements compiled into the
// built-in report catalogue. Every violation is refused with its message.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Application/BuiltinReports.h"
#include "Application/UpdateInfo.h"
#include "FuzzSupport.h"
#include "formats/xmlItem.h"
#include "io/comMemoryStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::attempt([&] {
        com::MemoryStream* stream = com::MemoryStream::create(int32_t(size));
        if (size > 0)
            stream->writeAll(data, int32_t(size));
        stream->seekFromBeginning(0);
        xml::Item* root = xml::Item::readStrict(stream, nullptr, nullptr)->body("quernel");
        com::Retained<UpdateInfo> info = UpdateInfo::create();
        info->readServerValues(root);
        std::string taken;
        for (int i = 0; i < UpdateInfo::RowCount; ++i) {
            com::String value;
            info->row(i).serverValueText(value);
            taken += fuzz::bytes(value) + " " + info->row(i).packageHash + " " +
                std::to_string(info->row(i).packageSize) + "\n";
        }
        BuiltinReports::shared().compile(root);
        for (const com::Retained<BuiltinReport>& report : BuiltinReports::shared().reports()) {
            taken += fuzz::bytes(report->name);
            for (const com::Retained<BuiltinReportVersion>& version : report->versions) {
                taken += " " + std::to_string(version->time.value()) + ":" + fuzz::bytes(version->summary);
                for (const com::Retained<BuiltinReportVersionAsk>& ask : version->asks)
                    taken +=
                        "," + fuzz::bytes(ask->name) + "=" + fuzz::bytes(ask->type) + "/" + fuzz::bytes(ask->typed);
            }
            taken += "\n";
        }
        BuiltinReports::shared().clear();
        return taken;
    });
    return 0;
}
