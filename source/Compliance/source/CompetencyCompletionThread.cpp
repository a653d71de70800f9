#include "Compliance/CompetencyCompletionThread.h"

#include <system_error>

#include "Application/Application.h"
#include "CompetencyCompletionPageParts.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "io/comFileStream.h"
#include "io/comStream.h"
#include "io/filePath.h"
#include "platform/FileRename.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/StringValue.h"
#include "system/comProgress.h"

namespace {

// One file written whole: its lines go to a temporary file beside it, which replaces the file
// only on commit. Dropped before that, the temporary file goes and the old file stays.
class CompetencyCompletionFile : public com::DisableCopying {
public:
    CompetencyCompletionFile(const file::Path& folder, const char* name)
    {
        _path = folder;
        _path.appendName(com::String(name));
        _temporary = _path;
        _temporary.appendFormat(".part");
        _stream = com::FileStream::createPrivate(_temporary);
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
            // The failure that stopped the writing is the one to report.
        }
        try {
            _temporary.deleteFile();
        } catch (com::Exception&) {
            // A temporary file left behind is overwritten by the next run.
        }
    }
    com::StreamWriter& writer() { return *_writer; }
    // The single-space line of a file that received no record.
    void writeEmptyLine()
    {
        _writer->writeChar(' ');
        _writer->newLine();
    }
    // A failure of the last writes or of the move leaves the old file and no temporary one.
    void commit()
    {
        _writer.clear();
        _stream->close();
        try {
            platform::renameReplacing(_temporary.native(), _path.native());
        } catch (const std::system_error& failure) {
            e::Win32 moved = e::Win32::fromErrno(failure.code().value(), "MoveFileEx");
            moved.beginContext();
            moved.add("Could not move file");
            moved.add(" - From: %s", _temporary.cString());
            moved.add(" - To: %s", _path.cString());
            throw moved;
        }
        _done = true;
    }

private:
    file::Path _path;
    file::Path _temporary;
    com::Retained<com::FileStream> _stream;
    com::Retained<com::StreamWriter> _writer;
    bool _done = false;
};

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
    writeOrganisation(detail, folder, progress->nextStep());
    writeQualificationActivity(detail, folder, progress->nextStep());
    writeUnitActivity(detail, folder, progress->nextStep());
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
