// The executors of a report run: each receives the output of every execution of the run and
// delivers it.
//
// RtfExecutor writes each output into a temporary RTF file named after the analysed report (a name
// the engine has already made safe as a file name, so no stored name reaches outside the numbered
// temporary folder), converts it to PDF when asked, and opens or prints the document.
// EmailExecutor builds a message from the package's output and sends it through the e-mail
// service; SMSExecutor sends the text through the SMS gateway. Both save the output as a file in
// the documents folder "Email" or "SMS" instead when the service is disabled, the run is in test
// mode, or the output cannot be sent (no From address, no mobile number); every such output is
// counted on the run with its reason, so a run that sent nothing does not look like one that did.
// The first four saved files of a run are opened.
//
// A message sent for an event is recorded as a new event of type sent, in a transaction of its
// own; a record that fails after the message went out says so, so nobody sends it again.
//
// An executor lives on the running thread for one run; its service and message are made at the
// first output and reused.
#pragma once

#include <cstdint>

#include "Email/EmailService.h"
#include "Report/Execute.h"
#include "SMS/SMSService.h"
#include "io/filePath.h"
#include "report/ReportBase.h"

namespace reports {

class RtfExecutor : public framework::ReportExecutor {
public:
    // Autoreleased.
    static RtfExecutor* create(framework::ReportBase* report, com::Progress* progress, bool print, bool asPdf);

    void finish() override;
    com::Progress* openOutput(com::Stream*& out) override;
    void deliver() override;

    const file::Path& path() const { return _path; }

private:
    RtfExecutor() = default;

    bool _print = false;
    file::Path _path;
    bool _asPdf = false;
};

// What the e-mail and SMS executors share: the run, the saved files and where they go.
class MessageExecutor : public framework::ReportExecutor {
public:
    void dealloc() override;

    // The stamp of saved files' names; empty: the local time. For tests.
    static void setStampForTesting(const char* stamp);
    // The text with each character a file name may not hold as "_".
    static com::String safeFileText(const com::String& text);

protected:
    explicit MessageExecutor(ExecuteReport* detail) : _detail(detail) {}
    // The output saved in the folder under the pattern ("%s" stamp, "%s" address) or, while that
    // file exists, the repeat pattern ("%s" stamp, "%d" counter, "%s" address); the first four
    // files of the executor are opened. The run counts it as not sent, for the reason.
    void saveOutput(const char* pattern, const char* repeat, const com::String& address, const char* reason);
    // Announces the steps of one output ("Service" first while the service is not made yet) and
    // sets the folder of the saved outputs, the documents folder of that name.
    void beginOutput(bool serviceMade, const char* folder);

    com::Retained<ExecuteReport> _detail;
    int _saved = 0;
    file::Path _folder;
};

class EmailExecutor : public MessageExecutor {
public:
    // Autoreleased; the report is the detail's.
    static EmailExecutor* create(ExecuteReport* detail, com::Progress* progress);
    void dealloc() override;

    void finish() override {}
    com::Progress* openOutput(com::Stream*& out) override;
    void addAttachment(const com::String& name, com::MemoryStreamBlock* content) override;
    void addAddress(int kind, const com::String& displayName, const com::String& address) override;
    void addInline(const com::String& name, com::MemoryStreamBlock* content) override;
    void setSubject(const com::String& text) override;
    void deliver() override;

    EmailMessage* message() const { return _message; }

private:
    explicit EmailExecutor(ExecuteReport* detail) : MessageExecutor(detail) {}
    void addFile(int kind, const com::String& name, com::MemoryStreamBlock* content);

    com::Retained<EmailMessage> _message;
    com::Retained<EmailService> _service;
};

class SMSExecutor : public MessageExecutor {
public:
    // Autoreleased; the report is the detail's.
    static SMSExecutor* create(ExecuteReport* detail, com::Progress* progress);
    void dealloc() override;

    void finish() override {}
    com::Progress* openOutput(com::Stream*& out) override;
    void deliver() override;
    void setPhoneNumber(const com::String& text) override { _mobile = text; }

private:
    explicit SMSExecutor(ExecuteReport* detail) : MessageExecutor(detail) {}

    com::Retained<SMSService> _service;
    com::String _mobile;
};

// A new event of type sent for the event the report was run for, in a transaction of its own: its
// enrolment, its subject with " sent by Email" or " sent by SMS", the message id as the comment.
// A missing event fails with the record layer's failure and records nothing.
void recordEmailDelivery(std::int32_t event, const com::String& messageId);
void recordSmsDelivery(std::int32_t event, const com::String& messageId);

}  // namespace reports
