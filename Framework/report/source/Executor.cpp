/*
 * Connects a report to its document and to the executor that takes its output. ReportBase passes
 * its calls on to the document and copes with having none, except when it is executed. runReport
 * sets the order of a run: open the output, walk the document, finish, deliver, close.
 * ReportExecutor keeps the result in a memory stream or a temporary file, and offers helpers to
 * save it, name it and report progress.
 */
#include <string>
#include <vector>

#include "core/comException.h"
#include "io/comFileStream.h"
#include "io/comMemoryStream.h"
#include "platform/Win32Error.h"
#include "report/ReportBase.h"
#include "schema/FrameworkAssertion.h"
#include "shell/ErrorPage.h"
#include "shell/FrameworkApplication.h"
#include "system/comProgress.h"
#include "toolkit/qvWrite.h"

namespace framework {

namespace {

char const* const executorSource = "Framework/source/Report/Executor";

}  // namespace

// ---------------------------------------------------------------------------------------------
// ReportBase

com::String ReportBase::name() const
{
    ReportDocument* owned = document();
    return owned ? owned->name() : com::String();
}

void ReportBase::dump(com::StreamWriter& writer)
{
    if (ReportDocument* owned = document())
        owned->dump(writer);
}

namespace {

// The dump's lines; a line is ended by newLine.
struct ListingLines : com::StreamWriter {
    void newLine() override
    {
        lines.push_back(current);
        current.clear();
    }
    void write(const void* data, int32_t count) override
    {
        // A line may arrive in several pieces, so they are gathered until newLine ends it. The
        // data is taken by its count and needs no terminator.
        current.append(static_cast<const char*>(data), size_t(count));
    }
    std::vector<std::string> lines;
    std::string current;
};

}  // namespace

// Gives the report's name in bold, then one plain paragraph for each line of the dump. Without a
// document the list is empty and has no title either.
std::vector<PageParagraph> ReportBase::listing() const
{
    std::vector<PageParagraph> paragraphs;
    ReportDocument* owned = document();
    if (!owned)
        return paragraphs;
    PageParagraph title;
    title.add(PageRun::Bold, name());
    paragraphs.push_back(title);
    ListingLines lines;
    owned->dump(lines);
    // A last line that was never ended is still kept. An empty remainder adds nothing, so a dump
    // of one ended line gives one paragraph, not two.
    if (!lines.current.empty())
        lines.newLine();
    for (const std::string& line : lines.lines) {
        PageParagraph paragraph;
        paragraph.add(PageRun::Plain, com::String(line.c_str()));
        paragraphs.push_back(paragraph);
    }
    return paragraphs;
}

void ReportBase::writeListing(qv::Write* write, qv::Sect* sect) const
{
    for (const PageParagraph& paragraph : listing()) {
        write->newPara(sect, false);
        writeParagraph(write, paragraph);
    }
}

bool ReportBase::hasErrors() const
{
    ReportDocument* owned = document();
    return owned && owned->hasErrors();
}

ErrorPage* ReportBase::errorPage() const
{
    ReportDocument* owned = document();
    return ErrorPage::create(owned ? owned->errors() : nullptr);
}

void ReportBase::execute(FrameworkValue* contextValue, ReportExecutor* executor)
{
    ReportDocument* owned = document();
    // Unlike the queries above, which answer for a missing document with an empty result,
    // execution demands one.
    FRAMEWORK_CHECK(owned != nullptr, "document()!=0", executorSource);
    owned->execute(contextValue, executor);
}

void ReportBase::executeWith(adt::Set<FrameworkVariable>* answers, ReportExecutor* executor)
{
    ReportDocument* owned = document();
    FRAMEWORK_CHECK(owned != nullptr, "document()!=0", executorSource);
    owned->executeWith(answers, executor);
}

// The Ask statements are gathered here once, so next only steps through a list. A null report, or
// one without a document or global statements, gives an empty list.
ReportBase::IterateAsk::IterateAsk(ReportBase const* report)
{
    ReportDocument* owned = report ? report->document() : nullptr;
    if (!owned || !owned->globalStatements())
        return;
    adt::Set<ReportStatement>::Iterate walk(owned->globalStatements());
    ReportStatement* statement = nullptr;
    while (walk.next(statement))
        if (auto* ask = dynamic_cast<ReportStatementAsk*>(statement))
            _asks.push_back(ask);
}

bool ReportBase::IterateAsk::next(ReportAsk*& out)
{
    // At the end out is set to null, and further calls keep returning false.
    if (_at >= _asks.size()) {
        out = nullptr;
        return false;
    }
    out = _asks[_at++];
    return true;
}

void runReport(ReportDocument const& document, ReportExecutor* executor,
               std::function<void(com::Stream* stream, com::Progress* progress)> const& walk)
{
    FRAMEWORK_CHECK(executor != nullptr, "executor!=0", executorSource);
    try {
        // Temporaries of the walk are released when this scope ends, before deliver runs. What
        // delivery needs must therefore be held by the executor itself, as its memory stream and
        // output file are.
        com::AutoreleaseScope scope;
        com::Stream* stream = nullptr;
        com::Progress* progress = executor->openOutput(stream);
        walk(stream, progress);
        executor->finish();
    } catch (com::Exception& failure) {
        failure.add("Executing report");
        failure.add(" - Name: %s", document.name().text());
        throw;
    }
    executor->deliver();
    executor->close();
}

// ---------------------------------------------------------------------------------------------
// ReportExecutor

void ReportExecutor::dealloc()
{
    _outputFile.clear();
    _memory.clear();
    _progress.clear();
    _report.clear();
    com::Object::dealloc();
}

// After this the memory helpers fail their checks until openMemory is called again, so the result
// has to be read or saved first.
void ReportExecutor::close()
{
    closeOutputFile();
    _memory.clear();
}

void ReportExecutor::setReport(ReportBase* report, com::Progress* progress)
{
    _report = report;
    _progress = progress;
}

void ReportExecutor::addStep(com::String const& caption)
{
    if (_progress)
        _progress->setCaption(caption);
}

com::Progress* ReportExecutor::nextStep() { return _progress ? _progress->nextStep() : nullptr; }

com::Progress* ReportExecutor::beginExecuteStep()
{
    return _progress ? _progress->nextStepNamed(com::String("Execute")) : nullptr;
}

com::MemoryStream* ReportExecutor::openMemory()
{
    // Replaces the stream of an earlier run, so each output starts empty.
    _memory = com::MemoryStream::create(0);
    return _memory;
}

com::String ReportExecutor::memoryText() const
{
    FRAMEWORK_CHECK(_memory, "_memory!=0", executorSource);
    com::String text;
    // Takes the whole stream by its size, wherever its position stands.
    text.appendCharacters(_memory->bytes(), _memory->getSize());
    return text;
}

void ReportExecutor::copyMemoryTo(com::Stream* stream)
{
    FRAMEWORK_CHECK(_memory, "_memory!=0", executorSource);
    FRAMEWORK_CHECK(stream != nullptr, "stream!=0", executorSource);
    _memory->seekFromBeginning(0);
    stream->writeAll(_memory->bytes(), _memory->getSize());
}

void ReportExecutor::saveAs(file::Path const& path) { save(path, false); }

bool ReportExecutor::saveAsNew(file::Path const& path) { return save(path, true); }

// With onlyNew set, a file that exists already is left alone and answered with false. Every other
// trouble, also when opening, is an exception, so false has just this one meaning.
bool ReportExecutor::save(file::Path const& path, bool onlyNew)
{
    FRAMEWORK_CHECK(_memory, "_memory!=0", executorSource);
    try {
        com::AutoreleaseScope scope;
        com::FileStream* file = nullptr;
        if (!onlyNew) {
            file = com::FileStream::createPrivate(path);
        } else {
            try {
                file = com::FileStream::createNewPrivate(path);
            } catch (e::Win32& failure) {
                // Only these two codes mean that the name is taken; any other is thrown again as a
                // real failure.
                if (failure.code() == platform::win32::FileExists || failure.code() == platform::win32::AlreadyExists)
                    return false;
                throw;
            }
        }
        copyMemoryTo(file);
        // Closed inside the try, so that an error raised while closing is also reported with the
        // report's name and path.
        file->close();
        return true;
    } catch (com::Exception& failure) {
        failure.add("Saving report");
        failure.add(" - Name: %s", _report ? _report->name().text() : "");
        failure.add(" - As: %s", path.native().c_str());
        throw;
    }
}

// Cuts the folders off a report's name and makes sure of the extension. With ".rtf",
// "Letters\Bulk/Welcome" becomes "Bulk/Welcome", then "Welcome", then "Welcome.rtf"; "Welcome.RTF"
// stays as it is, since case is ignored.
com::String ReportExecutor::outputFileName(com::String const& reportName, com::String const& extension)
{
    com::String name = reportName;
    // Either separator: names from the other system carry backslashes, our own paths slashes.
    int slash = 0;
    if (reportName.findLast('\\', slash))
        name.setFromIndex(reportName, slash + 1);
    // A copy is searched and read from, so that name is not set from its own characters.
    com::String after = name;
    if (after.findLast('/', slash))
        name.setFromIndex(after, slash + 1);
    if (!name.hasSuffixIgnoringCase(extension))
        name.append(extension);
    return name;
}

com::FileStream* ReportExecutor::createOutputFile(file::Path& path, com::String const& extension)
{
    // Without a report the name is empty, and the file name is then the extension alone.
    com::String fileName = outputFileName(_report ? _report->name() : com::String(), extension);
    com::FileStream* file = FrameworkApplication::singleton()->createTemporaryFile(path, fileName);
    if (!file) {
        e::Failure failure("Could not create the report's output file");
        failure.add(" - Name: %s", fileName.text());
        throw failure;
    }
    return file;
}

com::FileStream* ReportExecutor::openOutputFile(file::Path& path, com::String const& extension)
{
    // Kept in the member so that closeOutputFile can close it; createOutputFile alone leaves the
    // closing to its caller.
    _outputFile = createOutputFile(path, extension);
    return _outputFile;
}

void ReportExecutor::closeOutputFile()
{
    // Does nothing when no file is open, so close may be called for runs that used only memory,
    // and more than once.
    if (_outputFile)
        _outputFile->close();
    _outputFile.clear();
}

}  // namespace framework
