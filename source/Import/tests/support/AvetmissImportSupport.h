// AVETMISS data sets for the import tests: a small collection described in JSON under tests/data
// (title index to value, as the layout script of the AVETMISS tests reads them) written into NAT
// files by that independent script, and the run of the import thread over them in the test's own
// thread.
#pragma once

#include <string>
#include <vector>

#include "AvetmissFixture.h"
#include "Import/ImportAvetmissThread.h"
#include "Import/ImportOptions.h"
#include "ImportThreadSupport.h"
#include "StreamTestSupport.h"

namespace avetmissimporttest {

using Lines = std::vector<std::string>;

inline std::string importData(const std::string& name) { return VANTO_SOURCE_DIR "/source/Import/tests/data/" + name; }

// Writes the set of the JSON fixture into the folder through the layout script, which checks it
// too; the script's complaint when it fails.
inline std::string writeSet(const std::string& json, const char* release, int system, const std::string& folder)
{
    int status = 0;
    std::string out =
        avetmisstest::natfiles({"write", release, std::to_string(system), importData(json), folder}, &status);
    if (status != 0)
        return out;
    out = avetmisstest::natfiles({"set", release, std::to_string(system), folder}, &status);
    return status != 0 ? out : std::string();
}

// The lines of the steps that later parts of the import fill, which a set with records of their
// kinds reaches.
inline bool isLaterStep(const Lines& lines)
{
    static const char* const later[] = {"Unable to import Students",          "Unable to import Enrolments",
                                        "Unable to import Module Enrolments", "Unable to import Enrolment",
                                        "Unable to import Module Enrolment",  "Unable to import RAPT Enrolment"};
    for (const char* line : later)
        if (!lines.empty() && lines[0] == line)
            return true;
    return false;
}

// The recorded errors but those of the later steps.
inline std::vector<Lines> errorsOf(adt::List<e::Trace>* errors)
{
    std::vector<Lines> kept;
    for (const Lines& lines : importtest::errorLines(errors))
        if (!isLaterStep(lines))
            kept.push_back(lines);
    return kept;
}

// One import of the path with options of that release and system, run here; its thread.
inline com::Retained<ImportAvetmissThread> runImport(const std::string& path, int release, int system,
                                                     adt::List<e::Trace>* errors, bool singleModuleEnrolments = false,
                                                     ImportTally* tally = nullptr)
{
    com::Retained<ImportAvetmissThread> thread;
    thread.adopt(new ImportAvetmissThread(nullptr, file::Path(path.c_str())));
    thread->setTally(tally);
    ImportOptions* options = ImportOptions::createForRelease(avetmiss::AvetmissRelease(release));
    options->avetmissSystem = avetmiss::AvetmissSystem(system);
    options->singleModuleEnrolments = singleModuleEnrolments;
    thread->setOptions(options);
    thread->setErrors(errors);
    thread->run(nullptr);
    return thread;
}

}  // namespace avetmissimporttest
