#include "Compliance/CompetencyCompletionThread.h"

#include <system_error>

#include "Application/Application.h"
#include "CompetencyCompletionPageParts.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "io/comFileStream.h"
#include "io/comStream.h"
#include "io/filePath.h"
#include "platform/Files.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/StringValue.h"
#include "system/comProgress.h"

namespace {

// One file of the set, written into the set's staging folder; the set puts it in place with the
// others (writeFiles).
class CompetencyCompletionFile : public com::DisableCopying {
public:
    CompetencyCompletionFile(const file::Path& folder, const char* name)
    {
        file::Path path = folder;
        path.appendName(com::String(name));
        _stream = com::FileStream::createPrivate(path);
        _writer = com::WriteToStream::create(_stream.get());
    }
    ~CompetencyCompletionFile() override
    {
        if (_done)
            return;
        _writer.clear();
        try {
            _stream->close();
        } catch (com::Exception&) {
            // The failure that stopped the writing is the one to report; the set is not put in.
        }
    }
    com::StreamWriter& writer() { return *_writer; }
    // The single-space line of a file that received no record.
    void writeEmptyLine()
    {
        _writer->writeChar(' ');
        _writer->newLine();
    }
    // The last writes reach the file: a failure of theirs fails the set.
    void commit()
    {
        _writer.clear();
        _stream->close();
        _done = true;
    }

private:
    com::Retained<com::FileStream> _stream;
    com::Retained<com::StreamWriter> _writer;
    bool _done = false;
};

// Named by the step that failed: only the last one moves files.
[[noreturn]] void failCompetencyFiles(const char* what, const char* label, const std::string& path,
                                      const platform::Error& error)
{
    e::Win32 failure = e::Win32::fromErrno(error.code(), error.call());
    failure.beginContext();
    failure.add(what);
    failure.add(" - %s: %s", label, path.c_str());
    throw failure;
}

// The training organisation's name, read again as the file is written.
class CompetencyCompletionOrganisationName : public fabrication::Query {
public:
    CompetencyCompletionOrganisationName()
        : Query(schema::table::TrainingOrganisation), name(*this, schema::column::TrainingOrganisation_name)
    {}
    fabrication::StringValue name;
};

com::String competencyText(const odbc::CharT& chars) { return chars.isNull() ? com::String() : chars.toString(); }

com::Progress* competencyProgress(com::Progress* progress)
{
    return progress != nullptr ? progress : com::ProgressBlackHole::create();
}

// The lines of one activity file: per item of the table's rows found in the array, a line for each
// Australian state with counts, in state order.
void writeActivityLines(const CompetencyCompletionDetail& detail, const CompetencyCompletionArray& items,
                        CompetencyCompletionCodes& codes, int identifierWidth, CompetencyCompletionFile& file,
                        com::Progress* progress)
{
    progress->clearPercent();
    const std::int32_t count = codes.count();
    codes.selectSorted(&codes.byIdentifier);
    std::int32_t done = 0;
    bool written = false;
    com::StreamWriter& writer = file.writer();
    while (codes.fetch()) {
        progress->setPercent(++done, count);
        const CompetencyCompletionStates* item = nullptr;
        if (!items.find(codes.identity(), item))
            continue;
        const com::String identifier = competencyText(codes.identifier.storage());
        const com::String name = competencyText(codes.name.storage());
        com::State::Iterate states(com::State::Australian, com::State::ByCode);
        for (com::State state; states.next(state);) {
            const CompetencyCompletionNumber* number = nullptr;
            if (!item->number(state, number))
                continue;
            CompetencyCompletionThread::writeText(writer, detail.organisationIdentifier(), 10);
            CompetencyCompletionThread::writeNumber(writer, detail.year(), 4);
            CompetencyCompletionThread::writeText(writer, identifier, identifierWidth);
            CompetencyCompletionThread::writeText(writer, name, 100);
            CompetencyCompletionThread::writeText(writer, com::String(state.code()), 4);
            CompetencyCompletionThread::writeNumber(writer, number->total, 6);
            CompetencyCompletionThread::writeNumber(writer, number->successful, 6);
            writer.newLine();
            written = true;
        }
    }
    if (!written)
        file.writeEmptyLine();
}

}  // namespace

void competencyCompletionFolder(file::Path& path)
{
    Application::singleton()->documentsFolder(path, com::String(CompetencyCompletionThread::FolderName));
}

void competencyCompletionFolderText(com::String& text)
{
    Application::singleton()->describeDocumentsFolder(text, com::String(CompetencyCompletionThread::FolderName));
}

CompetencyCompletionThread::CompetencyCompletionThread(qv::Page* page, CompetencyCompletionDetail* detail)
    : qv::Thread(page), _detail(detail)
{}

CompetencyCompletionThread* CompetencyCompletionThread::create(qv::Page* page, com::Progress* progress,
                                                               CompetencyCompletionDetail* detail)
{
    com::Object::assertValid(detail, "detail", __FILE__, __LINE__);
    auto* thread = com::autorelease(new CompetencyCompletionThread(page, detail));
    if (progress != nullptr)
        thread->setProgress(progress);
    return thread;
}

void CompetencyCompletionThread::dealloc()
{
    _detail = nullptr;
    qv::Thread::dealloc();
}

std::int32_t CompetencyCompletionThread::run(com::Progress* progress)
{
    _completed = runExport(*_detail, progress);
    return 0;
}

bool CompetencyCompletionThread::runExport(CompetencyCompletionDetail& detail, com::Progress* progress)
{
    com::AutoreleaseScope scope;
    progress = competencyProgress(progress);
    try {
        for (const char* caption :
             {"Organisation Details", "Qualification Activity", "Unit of Competency Activity", "Save Organisation",
              "Save Qualification Activity", "Save Unit of Competency Activity"})
            progress->addStep(com::String(caption));
        detail.calculate(progress);
        writeFiles(detail, progress);
    } catch (e::ThreadTerminated&) {
        // "Cancel": the thread ends quietly; the files of an earlier run stay as they were.
        return false;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Failed to complete Competency Completion Export");
        throw;
    }
    return true;
}

void CompetencyCompletionThread::writeFiles(const CompetencyCompletionDetail& detail, com::Progress* progress)
{
    progress = competencyProgress(progress);
    file::Path folder;
    competencyCompletionFolder(folder);
    // The three files are one set: written beside the folder, they are put in together, so that a
    // failure, a stop or a kill leaves the earlier run's three (platform/Files.h).
    if (platform::Result<platform::FolderLock> lock = platform::FolderLock::takeIfFree(folder.native());
        lock && lock->holds())
        // One whose record is damaged stays whole beside the folder, with a note saying why.
        (void)platform::StagedFileSet::recoverAbandoned(folder.native(), StagingPrefix);
    platform::StagedFileSet staged;
    if (platform::Result<void> made = staged.make(folder.native(), StagingPrefix); !made)
        failCompetencyFiles("Could not make folder", "Folder", staged.failedPath(), made.error());
    staged.setNote(NoteName,
                   "A Competency Completion export was putting its files in this folder and stopped before\r\n"
                   "they were all in place. Do not send them: export again.\r\n");
    const file::Path staging = file::Path::fromNative(staged.path());
    writeOrganisation(detail, staging, progress->nextStep());
    writeQualificationActivity(detail, staging, progress->nextStep());
    writeUnitActivity(detail, staging, progress->nextStep());
    if (platform::Result<void> synced = staged.sync(); !synced)
        failCompetencyFiles("Could not write file", "File", staged.failedPath(), synced.error());
    platform::Result<platform::FolderLock> lock = platform::FolderLock::take(folder.native());
    if (!lock)
        failCompetencyFiles("Could not lock folder", "Folder", folder.native(), lock.error());
    if (platform::Result<void> moved = staged.moveIn({OrganisationFile, QualificationFile, UnitFile}); !moved)
        failCompetencyFiles("Could not move file", "To", staged.failedPath(), moved.error());
}

void CompetencyCompletionThread::writeOrganisation(const CompetencyCompletionDetail& detail, const file::Path& folder,
                                                   com::Progress*)
{
    com::AutoreleaseScope scope;
    CompetencyCompletionOrganisationName organisation;
    organisation.select();
    if (!organisation.fetch())
        throw e::Failure("No training organisation has been entered");
    const com::String name = competencyText(organisation.name.storage());
    organisation.close();
    CompetencyCompletionFile file(folder, OrganisationFile);
    com::StreamWriter& writer = file.writer();
    writeText(writer, detail.organisationIdentifier(), 10);
    writeText(writer, name, 100);
    writeText(writer, com::String("N"), 1);
    writeNumber(writer, detail.year(), 4);
    writer.newLine();
    file.commit();
}

namespace {

// One activity file over the rows of the course or module table and the detail's items of them.
void writeActivityFile(const CompetencyCompletionDetail& detail, const CompetencyCompletionArray& items,
                       CompetencyCompletionCodes& codes, int identifierWidth, const file::Path& folder,
                       const char* name, com::Progress* progress)
{
    com::AutoreleaseScope scope;
    CompetencyCompletionFile file(folder, name);
    writeActivityLines(detail, items, codes, identifierWidth, file, competencyProgress(progress));
    file.commit();
}

}  // namespace

void CompetencyCompletionThread::writeQualificationActivity(const CompetencyCompletionDetail& detail,
                                                            const file::Path& folder, com::Progress* progress)
{
    CompetencyCompletionCodes courses(false);
    writeActivityFile(detail, detail.courses(), courses, 10, folder, QualificationFile, progress);
}

void CompetencyCompletionThread::writeUnitActivity(const CompetencyCompletionDetail& detail, const file::Path& folder,
                                                   com::Progress* progress)
{
    CompetencyCompletionCodes modules(true);
    writeActivityFile(detail, detail.modules(), modules, 12, folder, UnitFile, progress);
}

void CompetencyCompletionThread::writeText(com::StreamWriter& writer, const com::String& text, int width)
{
    writer.writeFormat("%-*.*s", width, width, text.text());
}

void CompetencyCompletionThread::writeNumber(com::StreamWriter& writer, std::int32_t value, int width)
{
    // The precision pads with zeros and, like the width, never cuts a longer number.
    writer.writeFormat("%*.*d", width, width, value);
}
