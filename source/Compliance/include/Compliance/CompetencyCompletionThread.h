// The worker thread of the competency completion export: it counts the year (the detail's
// calculate) and writes the three fixed-width files the competency completion collection takes in
// into the export folder "Competency Completion". Every line ends with CR LF; text fields are
// left-justified, padded and cut to their width, numbers zero-padded to theirs. The three are one
// set: written into a staging folder beside the export folder and put in together only when all
// are complete (platform/Files.h), so a failure, a stop or a kill part-way leaves the earlier
// run's three as they were.
#pragma once

#include <cstdint>

#include "Compliance/CompetencyCompletion.h"
#include "core/comObject.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPageController.h"

namespace com {
class Progress;
class StreamWriter;
}  // namespace com
namespace file {
class Path;
}
namespace qv {
class Page;
}

// The export folder (made when missing).
void competencyCompletionFolder(file::Path& path);
// Where that folder is, in words.
void competencyCompletionFolderText(com::String& text);

class CompetencyCompletionThread : public qv::Thread {
public:
    static constexpr const char* FolderName = "Competency Completion";
    static constexpr const char* OrganisationFile = "Organisation file.txt";
    static constexpr const char* QualificationFile = "Qualification Activity file.txt";
    static constexpr const char* UnitFile = "Unit of Competency Activity file.txt";
    // The prefix of the set's staging folders beside the export folder, and the note the folder
    // holds while the files are moved in one by one (where it cannot be swapped whole).
    static constexpr const char* StagingPrefix = ".Competency Completion.";
    static constexpr const char* NoteName = "Competency Completion Unfinished.txt";

    // Asserts a valid detail ("detail"); the thread reports on the page's progress.
    static CompetencyCompletionThread* create(qv::Page* page, com::Progress* progress,
                                              CompetencyCompletionDetail* detail);
    void dealloc() override;
    std::int32_t run(com::Progress* progress) override;

    // The export's body without a thread: the six steps, the calculation and the files; true when
    // the files were written. A stop request ends it quietly (false); any other failure gets
    // "Failed to complete Competency Completion Export".
    static bool runExport(CompetencyCompletionDetail& detail, com::Progress* progress);
    // Whether the run wrote the files; read once the thread has ended.
    bool completed() const { return _completed; }
    // The three files into the export folder, each in the next step of the progress.
    static void writeFiles(const CompetencyCompletionDetail& detail, com::Progress* progress);
    static void writeOrganisation(const CompetencyCompletionDetail& detail, const file::Path& folder,
                                  com::Progress* progress);
    static void writeQualificationActivity(const CompetencyCompletionDetail& detail, const file::Path& folder,
                                           com::Progress* progress);
    static void writeUnitActivity(const CompetencyCompletionDetail& detail, const file::Path& folder,
                                  com::Progress* progress);

    // The two field forms: text cut and padded to the width, a number zero-padded to it.
    static void writeText(com::StreamWriter& writer, const com::String& text, int width);
    static void writeNumber(com::StreamWriter& writer, std::int32_t value, int width);

private:
    CompetencyCompletionThread(qv::Page* page, CompetencyCompletionDetail* detail);

    com::Retained<CompetencyCompletionDetail> _detail;
    bool _completed = false;
};
