// The analysed template and the executor that receives its runs.
//
// A ReportBase is a template compiled once (its document: the pieces of the template with their
// statements); it is run any number of times, each run writing through a ReportExecutor that the
// caller chose by the template's kind. The protocol is the same for every kind: openOutput, the
// statements' calls (addresses, subject, phone number), the package's attachments and inline
// files, finish, then deliver and close. A run that fails carries "Executing report" and the
// report's name, and is neither delivered nor closed, so no partial output leaves the program.
//
// Counted. A report and an executor belong to one thread at a time and take no locks.
#pragma once

#include <functional>
#include <vector>

#include "core/comObject.h"
#include "core/comString.h"
#include "io/comFileStream.h"
#include "io/comMemoryStream.h"
#include "io/filePath.h"
#include "report/ReportDocument.h"
#include "shell/PageModel.h"
#include "system/comProgress.h"

namespace com {
class StreamWriter;
}  // namespace com

namespace qv {
class Sect;
class Write;
}  // namespace qv

namespace framework {

class ErrorPage;
class FrameworkValue;
class FrameworkVariable;

class ReportBase : public com::Object {
public:
    // The document of the report, or null.
    virtual ReportDocument* document() const = 0;

    com::String name() const;
    void dump(com::StreamWriter& writer);
    // False also for a document without an error list.
    bool hasErrors() const;
    // A new page listing the document's errors (autoreleased).
    ErrorPage* errorPage() const;
    // The analysed template as the page after a run shows it: the report's name in bold, then
    // each line of the dump as it is (template text is not localised); nothing without a document.
    std::vector<PageParagraph> listing() const;
    // The listing as new paragraphs of the section, through the caller's writer.
    void writeListing(qv::Write* write, qv::Sect* sect) const;
    void execute(FrameworkValue* contextValue, ReportExecutor* executor);
    // One run with the answers of the questions; e::Assertion "document()!=0" without a document.
    void executeWith(adt::Set<FrameworkVariable>* answers, ReportExecutor* executor);

    // The questions of the template, in template order.
    class IterateAsk {
    public:
        explicit IterateAsk(ReportBase const* report);
        bool next(ReportAsk*& out);

    private:
        std::vector<ReportAsk*> _asks;
        size_t _at = 0;
    };
};

// One run of a document through the protocol: the executor's output is opened, walk writes into
// its stream, the executor is told to finish, and only a run that got there is delivered and
// closed. A failure gains "Executing report" and " - Name: %s".
void runReport(ReportDocument const& document, ReportExecutor* executor,
               std::function<void(com::Stream* stream, com::Progress* progress)> const& walk);

class ReportExecutor : public com::Object {
public:
    // 0 Bcc, 1 Cc, 2 From, 3 To.
    enum AddressKind { Bcc = 0, Cc = 1, From = 2, To = 3 };

    void dealloc() override;

    // After a run has written all its output.
    virtual void finish() = 0;
    // Opens a run's output: the stream the document writes into goes to out; the result is the
    // progress node the run reports to.
    virtual com::Progress* openOutput(com::Stream*& out) = 0;
    // Closes the output file and drops the memory.
    virtual void close();
    virtual void addAttachment(com::String const& name, com::MemoryStreamBlock* content) {}
    virtual void addAddress(int kind, com::String const& displayName, com::String const& address) {}
    virtual void addInline(com::String const& name, com::MemoryStreamBlock* content) {}
    virtual void setSubject(com::String const& text) {}
    // Hands the finished output on.
    virtual void deliver() = 0;
    virtual void setPhoneNumber(com::String const& text) {}

    // Kept, both retained; the factories of the executors call it right after construction.
    void setReport(ReportBase* report, com::Progress* progress);
    ReportBase* report() const { return _report; }
    com::Progress* progress() const { return _progress; }

    // Steps of the progress node.
    void addStep(com::String const& caption);
    com::Progress* nextStep();
    com::Progress* beginExecuteStep();

    // A new empty memory as the output (the one before dropped).
    com::MemoryStream* openMemory();
    com::MemoryStream* memory() const { return _memory; }
    // The memory's bytes; e::Assertion "_memory!=0" without one, as copyMemoryTo and saveAs.
    com::String memoryText() const;
    void copyMemoryTo(com::Stream* stream);
    // The memory into a file at the path, created or truncated and the user's alone (a report
    // holds students' data); failures gain "Saving report", " - Name: %s" and " - As: %s".
    void saveAs(file::Path const& path);
    // The same into a new file: false, with nothing written, when a file has the name already,
    // so that callers picking free names cannot overwrite what another run saved meanwhile.
    bool saveAsNew(file::Path const& path);

    // A new file in the temporary folder named after the report, with the extension unless the
    // name ends with it already (in any case); the path it was made at goes to path. Autoreleased.
    com::FileStream* createOutputFile(file::Path& path, com::String const& extension);
    // The same, kept as the output file.
    com::FileStream* openOutputFile(file::Path& path, com::String const& extension);
    void closeOutputFile();
    com::FileStream* outputFile() const { return _outputFile; }

    // The file name createOutputFile asks for: the report's name after its last backslash, with
    // the extension unless it ends with it (compared without regard to case).
    static com::String outputFileName(com::String const& reportName, com::String const& extension);

private:
    bool save(file::Path const& path, bool onlyNew);

    com::Retained<com::FileStream> _outputFile;
    com::Retained<com::MemoryStream> _memory;
    com::Retained<com::Progress> _progress;
    com::Retained<ReportBase> _report;
};

}  // namespace framework
