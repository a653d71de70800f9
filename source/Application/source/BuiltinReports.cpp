#include "Application/BuiltinReports.h"

#include "Application/UpdateInfo.h"
#include "core/comException.h"
#include "formats/xmlItem.h"
#include "system/comApplication.h"

namespace {

// The manifest names the report elements after the catalogue they make, although they stand
// directly under its root; the messages keep those names.
[[noreturn]] void violation(const char* text) { throw e::Failure(text); }

bool attribute(xml::Item* element, const char* name, com::String& value) { return element->getAttribute(name, value); }

}  // namespace

BuiltinReports& BuiltinReports::shared()
{
    static com::ApplicationLocal<BuiltinReports> catalogue;
    return catalogue.get();
}

void BuiltinReports::clear()
{
    _reports.clear();
    _pendingCount = 0;
}

void BuiltinReports::compile(xml::Item* root)
{
    clear();
    try {
        xml::Item::Iterate each(root, xml::Element, "report");
        xml::Item* element = nullptr;
        while (each.next(element)) {
            com::Retained<BuiltinReport> report = compileReport(element);
            _reports.push_back(report);
            ++_pendingCount;
        }
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not compile builtin reports");
        throw;
    }
}

BuiltinReport* BuiltinReports::compileReport(xml::Item* element)
{
    com::String name;
    try {
        if (!attribute(element, "name", name))
            violation("Missing <catalogue><report name=>");
        for (const com::Retained<BuiltinReport>& other : _reports)
            if (other->name.equalsIgnoringCase(name))
                violation("Duplicate <catalogue><report name=>");
        com::Retained<BuiltinReport> report;
        report.adopt(new BuiltinReport());
        report->name = name;
        xml::Item::Iterate each(element, xml::Element, "version");
        xml::Item* child = nullptr;
        while (each.next(child)) {
            com::Retained<BuiltinReportVersion> version = compileVersion(report, child);
            // Ordered by time: before the first later version, else at the end.
            auto at = report->versions.begin();
            while (at != report->versions.end() && (*at)->time.compare(version->time) <= 0)
                ++at;
            report->versions.insert(at, version);
        }
        return com::autorelease(report.take());
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not compile builtin report");
        failure.add(" - Name: %s", name.text());
        throw;
    }
}

BuiltinReportVersion* BuiltinReports::compileVersion(BuiltinReport* report, xml::Item* element)
{
    com::String timeText;
    try {
        if (!attribute(element, "time", timeText))
            violation("Missing <catalogue><report><version time=>");
        com::Retained<BuiltinReportVersion> version;
        version.adopt(new BuiltinReportVersion());
        version->time.setIsoDateTime(timeText.text());
        xml::Item* summary = nullptr;
        if (!element->findChild(xml::Element, "summary", summary))
            violation("Missing <catalogue><report><version><summary>");
        if (!summary->getText(version->summary))
            violation("Missing <catalogue><report><version><summary> text");
        for (const com::Retained<BuiltinReportVersion>& other : report->versions)
            if (other->time.compare(version->time) == 0)
                violation("Duplicate <catalogue><report><version time=>");
        // The template's checksum and size, so that its download can be checked and limited.
        com::String hash, size;
        if (!attribute(element, "sha256", hash))
            violation("Missing <catalogue><report><version sha256=>");
        if (!updateServer::readDigest(hash, version->templateHash))
            throw e::InvalidFormat(hash);
        if (!attribute(element, "size", size))
            violation("Missing <catalogue><report><version size=>");
        if (!updateServer::readByteCount(size, version->templateSize))
            throw e::InvalidFormat(size);
        xml::Item::Iterate each(element, xml::Element, "ask");
        xml::Item* child = nullptr;
        while (each.next(child))
            version->asks.push_back(compileAsk(version, child));
        return com::autorelease(version.take());
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not compile builtin report version");
        failure.add(" - Time: %s", timeText.text());
        throw;
    }
}

BuiltinReportVersionAsk* BuiltinReports::compileAsk(BuiltinReportVersion* version, xml::Item* element)
{
    com::String name;
    try {
        if (!attribute(element, "name", name))
            violation("Missing <catalogue><report><version><ask name=>");
        for (const com::Retained<BuiltinReportVersionAsk>& other : version->asks)
            if (other->name.equalsIgnoringCase(name))
                violation("Duplicate <catalogue><report><version><ask name=>");
        com::Retained<BuiltinReportVersionAsk> ask;
        ask.adopt(new BuiltinReportVersionAsk());
        ask->name = name;
        if (!attribute(element, "type", ask->type))
            violation("Missing <catalogue><report><version><ask type=>");
        if (!attribute(element, "typed", ask->typed))
            violation("Missing <catalogue><report><version><ask typed=>");
        return com::autorelease(ask.take());
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not compile builtin report version ask");
        failure.add(" - Name: %s", name.text());
        throw;
    }
}

void BuiltinReports::markInstalled(const com::String& name, const com::Clock& time)
{
    for (const com::Retained<BuiltinReport>& report : _reports) {
        BuiltinReportVersion* latest = report->latest();
        if (!report->needsDownload || !latest || !report->name.equalsIgnoringCase(name) ||
            latest->time.compare(time) != 0)
            continue;
        report->needsDownload = false;
        --_pendingCount;
    }
}
