/*
 * Delivers a finished report as an opened or printed document, an e-mail or an SMS. The code
 * relies on openOutput being called first to provide the stream, then on the report being written
 * to it, then on deliver; for RTF, finish comes in between, because it closes the file and may
 * replace it with a PDF. The two message executors share a fallback: when a message may not or
 * cannot go out, its text is saved as a file and the reason is counted on the detail. Messages
 * sent for an Event are recorded afterwards, in a transaction of their own. A message executor
 * keeps its service for later messages.
 */
#include "Report/Executors.h"

#include <cstdint>
#include <string>
#include <vector>

#include "Application/Application.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "formats/COMWord.h"
#include "formats/RtfFields.h"
#include "io/comFileStream.h"
#include "io/comMemoryStream.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/EventAlter.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"

namespace reports {

namespace {

// Empty means that the clock provides the stamp. The value is shared by the message executors of
// the whole process and stays until it is set again.
std::string stampForTesting;

void requireMessage(const EmailMessage* message)
{
    if (message == nullptr)
        throw e::Assertion("_message", __FILE__, __LINE__);
}

// Makes a new event of type sent that takes its enrolment and subject from the event the message
// was written for: "Welcome" with the e-mail suffix becomes "Welcome sent by Email". Loading and
// saving use the same transaction, and an exception on the way leaves before the commit is
// reached.
void recordDelivery(std::int32_t event, const com::String& messageId, const char* suffix)
{
    // Declared first and so destroyed last, after the transaction and both records.
    com::AutoreleaseScope scope;
    odbc::Transaction transaction(Application::singleton()->alterCommand());
    EventAlter sentFor;
    sentFor.loadInTransaction(transaction, event);
    EventAlter made;
    made.type.setItem(CHOICE(EventType, sent));
    made.date.storage().setDayNumber(com::todayDayNumber());
    made.enrolment.storeIdentity(sentFor.enrolment.identity());
    com::String subject = sentFor.subject.displayText();
    subject.append(suffix);
    made.subject.set(subject);
    made.comment.storage().set(messageId.text());
    made.sent.setPresent(true);
    // The link back to the original event; the enrolment alone would not tell which message went
    // out.
    made.sent.sent.storeIdentity(event);
    made.save(transaction);
    transaction.commit();
}

// The record of a message that went out: a failure says the message was sent, so that nobody sends
// it again.
void recordSent(void (*record)(std::int32_t, const com::String&), std::int32_t event, const com::String& messageId)
{
    try {
        record(event, messageId);
    } catch (com::Exception& failure) {
        failure.add("The message was sent but not recorded");
        failure.add(" - Event: %d", event);
        failure.add(" - Message id: %s", messageId.text());
        // Rethrows the same exception object, so the caller sees its original type together with
        // the lines added above.
        throw;
    }
}

}  // namespace

void recordEmailDelivery(std::int32_t event, const com::String& messageId)
{
    recordDelivery(event, messageId, " sent by Email");
}

void recordSmsDelivery(std::int32_t event, const com::String& messageId)
{
    recordDelivery(event, messageId, " sent by SMS");
}

// ---- RtfExecutor --------------------------------------------------------------------------------

namespace {

// Throws one failure that lists each field found with its line and column, so a template with
// several of them can be put right in one go. Returns quietly when there are none.
void refuseFieldsTakingIn(const file::Path& letter)
{
    // The converter updates every field as it makes the PDF: one that takes in a file (a picture
    // by its name, a text, a link) would put whatever the machine holds there into a letter that
    // goes out. The letter's own pictures are in it, and stay.
    com::Retained<com::FileStream> file = com::FileStream::openForRead(letter);
    std::string text;
    char buffer[65536];
    for (;;) {
        std::int32_t read = 0;
        file->read(buffer, std::int32_t(sizeof buffer), read);
        if (read <= 0)
            break;
        // Appends by count, since the last piece is usually shorter than the buffer and the bytes
        // may include zeros. With full reads, a letter of 150000 bytes arrives as 65536, 65536 and
        // 18928.
        text.append(buffer, size_t(read));
    }
    file->close();
    // The search runs on the joined text, so a field that straddles two pieces is still seen
    // whole.
    const std::vector<rtf::OutsideField> fields = rtf::fieldsTakingInFromOutside(text);
    if (fields.empty())
        return;
    e::Failure failure(
        "The letter cannot be made a PDF: a field of it takes in a file or a link from outside the letter, which "
        "the PDF would show; put the picture or the text into the template itself");
    for (const rtf::OutsideField& field : fields)
        failure.add(" - Field: %s (line %d, column %d)", field.instruction.c_str(), field.line, field.column);
    failure.add(" - Letter: %s", letter.cString());
    throw failure;
}

}  // namespace

// The two flags are independent: asPdf takes effect in finish, print in deliver. With both set, it
// is the PDF that gets printed.
RtfExecutor* RtfExecutor::create(framework::ReportBase* report, com::Progress* progress, bool print, bool asPdf)
{
    auto* executor = com::autorelease(new RtfExecutor());
    executor->setReport(report, progress);
    executor->_print = print;
    executor->_asPdf = asPdf;
    return executor;
}

com::Progress* RtfExecutor::openOutput(com::Stream*& out)
{
    out = openOutputFile(_path, com::String(".rtf"));
    return beginExecuteStep();
}

// The order matters. The file is closed before it is checked and converted, so both steps work on
// the complete document, and the check comes before the conversion, so a refused letter never
// becomes a PDF.
void RtfExecutor::finish()
{
    closeOutputFile();
    if (!_asPdf)
        return;
    refuseFieldsTakingIn(_path);
    // A copy, because the converter still needs the .rtf path as its source: letter.rtf gives
    // letter.pdf beside it.
    file::Path pdf = _path;
    pdf.setExtension(com::String(".pdf"));
    // Beside the document in the temporary folder, so it goes with it when the program closes.
    Application::singleton()->noteTemporaryWrite(pdf);
    ole::COMWordApplication::convertToPdf(_path, pdf);
    // Switched only after the conversion has returned; from here on deliver opens or prints the
    // PDF. If the conversion throws, _path still names the RTF.
    _path = pdf;
}

void RtfExecutor::deliver()
{
    if (_print)
        _path.print();
    else
        _path.openDocument();
}

// ---- Saving instead of sending ------------------------------------------------------------------

void MessageExecutor::dealloc()
{
    _detail.clear();
    ReportExecutor::dealloc();
}

// Null and an empty string both go back to using the clock.
void MessageExecutor::setStampForTesting(const char* stamp) { stampForTesting = stamp != nullptr ? stamp : ""; }

com::String MessageExecutor::safeFileText(const com::String& text)
{
    std::string safe = text.text();
    for (char& c : safe) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 32 || code >= 127 || std::string("\"/:<>\\|").find(c) != std::string::npos)
            c = '_';
    }
    return com::String(safe.c_str());
}

void MessageExecutor::saveOutput(const char* pattern, const char* repeat, const com::String& address,
                                 const char* reason)
{
    std::string stamp = stampForTesting;
    if (stamp.empty()) {
        com::Calendar now;
        now.setNow();
        now.toLocal();
        stamp = now.fileStampText();
    }
    const com::String safe = safeFileText(address);
    file::Path path;
    path.setFolderAndName(_folder, com::String::formatted(pattern, stamp.c_str(), safe.text()));
    // The file is made only where none stands, so two runs saving for one address in one second
    // each keep their message under the next free name.
    for (int counter = 1; !saveAsNew(path); ++counter)
        path.setFolderAndName(_folder, com::String::formatted(repeat, stamp.c_str(), counter, safe.text()));
    // Reached only once the file has been saved, so a save that throws is not counted here.
    _detail->countUnsent(reason, _folder);
    // The first four files saved by this executor are opened for the user; from the fifth on they
    // are only stored, which keeps a large run from opening a window per message.
    if (++_saved <= 4)
        path.openDocument();
}

// The steps announced here must match the nextStep calls of the subclasses. The first message has
// three: one after making the service, one at the end of openOutput and one in deliver. Later
// messages reuse the service and have two.
void MessageExecutor::beginOutput(bool serviceMade, const char* folder)
{
    if (com::Progress* steps = progress()) {
        if (!serviceMade)
            steps->addStep(com::String("Service"));
        steps->addStep(com::String("Execute"));
        steps->addStep(com::String("Send"));
    }
    Application::singleton()->documentsFolder(_folder, com::String(folder));
}

// ---- EmailExecutor ------------------------------------------------------------------------------

EmailExecutor* EmailExecutor::create(ExecuteReport* detail, com::Progress* progress)
{
    if (detail == nullptr)
        throw e::Assertion("detail", __FILE__, __LINE__);
    auto* executor = com::autorelease(new EmailExecutor(detail));
    executor->setReport(detail->report(), progress);
    return executor;
}

void EmailExecutor::dealloc()
{
    _message.clear();
    _service.clear();
    MessageExecutor::dealloc();
}

// Service and message are created together on the first call, so testing _service covers both.
com::Progress* EmailExecutor::openOutput(com::Stream*& out)
{
    beginOutput(_service.get() != nullptr, "Email");
    if (!_service) {
        _service = EmailService::createForApplication();
        _message = EmailMessage::create();
        nextStep();
    }
    // The same message object serves one e-mail after another, so it is cleared before the report
    // adds addresses and files for the next one.
    _message->clear();
    out = openMemory();
    return nextStep();
}

// A second From replaces the first, while To, Cc and Bcc each add another recipient. Needs
// openOutput to have run, since the message is created there.
void EmailExecutor::addAddress(int kind, const com::String& displayName, const com::String& address)
{
    requireMessage(_message);
    if (kind == From) {
        _message->from()->email = address;
        _message->from()->name = displayName;
        return;
    }
    int recipient = 0;
    switch (kind) {
    case Bcc: recipient = EmailMessageTo::Bcc; break;
    case Cc: recipient = EmailMessageTo::Cc; break;
    case To: recipient = EmailMessageTo::To; break;
    default: COM_SHOULD_NOT_GET_HERE();
    }
    EmailMessageTo* to = _message->addRecipient();
    to->kind = recipient;
    to->email = address;
    to->name = displayName;
}

void EmailExecutor::setSubject(const com::String& text)
{
    requireMessage(_message);
    _message->subject = text;
}

// A null or empty block still adds a file under the given name, with no content.
void EmailExecutor::addFile(int kind, const com::String& name, com::MemoryStreamBlock* content)
{
    requireMessage(_message);
    com::MemoryStream* stream = com::MemoryStream::create(content != nullptr ? content->size() : 0);
    if (content != nullptr && content->size() > 0)
        stream->writeAll(content->data(), content->size());
    // Writing leaves the position at the end; without going back, a reader would find nothing.
    stream->seekFromBeginning(0);
    _message->addFile(kind, name, stream);
}

void EmailExecutor::addAttachment(const com::String& name, com::MemoryStreamBlock* content)
{
    addFile(EmailMessageFile::Attachment, name, content);
}

void EmailExecutor::addInline(const com::String& name, com::MemoryStreamBlock* content)
{
    addFile(EmailMessageFile::Inline, name, content);
}

// Either saves the message or sends it. The output is counted in both cases, before that choice is
// made.
void EmailExecutor::deliver()
{
    if (!_service)
        throw e::Assertion("_service", __FILE__, __LINE__);
    requireMessage(_message);
    com::Progress* step = nextStep();
    _detail->countOutput();
    EmailMessageTo* first = nullptr;
    const bool hasTo = _message->firstTo(first);
    // The first reason that fits wins, so a disabled service is reported as such even in test
    // mode. Null means the message may go out.
    const char* reason = !_service->isEnabled()     ? "The e-mail service is not enabled"
        : Application::singleton()->emailTestMode() ? "E-mail reports are in test mode"
        : _message->from()->email.isEmpty()         ? "The message has no From address"
                                                    : nullptr;
    if (reason != nullptr) {
        // first is read only when hasTo is true. A message with just Cc or Bcc recipients is saved
        // with an empty address in its name.
        saveOutput("%s Email to %s.xml", "%s#%d Email to %s.xml", hasTo ? first->email : com::String(""), reason);
        return;
    }
    _message->html = memoryText();
    _service->send(_message, step);
    // Recording needs an Event to link to and a To recipient; other messages are done once send
    // returns.
    if (!_detail->contextName.equals(com::String("Event")) || !hasTo)
        return;
    // Tested before recording, so no sent event is made for an e-mail that did not go out.
    if (!_message->sent) {
        e::Failure failure("Email not sent");
        failure.add(" - To: %s <%s>", first->name.text(), first->email.text());
        throw failure;
    }
    recordSent(&recordEmailDelivery, _detail->contextIdentity, _message->id);
}

// ---- SMSExecutor --------------------------------------------------------------------------------

SMSExecutor* SMSExecutor::create(ExecuteReport* detail, com::Progress* progress)
{
    if (detail == nullptr)
        throw e::Assertion("detail", __FILE__, __LINE__);
    auto* executor = com::autorelease(new SMSExecutor(detail));
    executor->setReport(detail->report(), progress);
    return executor;
}

void SMSExecutor::dealloc()
{
    _service.clear();
    MessageExecutor::dealloc();
}

com::Progress* SMSExecutor::openOutput(com::Stream*& out)
{
    beginOutput(_service.get() != nullptr, "SMS");
    if (!_service) {
        _service = SMSService::createForApplication();
        nextStep();
    }
    // Emptied for each message, so a number left from the previous one cannot receive this text.
    _mobile = com::String("");
    out = openMemory();
    return nextStep();
}

void SMSExecutor::deliver()
{
    if (!_service)
        throw e::Assertion("_service", __FILE__, __LINE__);
    com::Progress* step = nextStep();
    _detail->countOutput();
    com::String international;
    // formatMobileNumber both checks the number and fills international. It runs only when the two
    // tests before it have passed, which is why the saved file is named after _mobile as it was
    // given.
    const char* reason = !_service->isEnabled()       ? "The SMS service is not enabled"
        : Application::singleton()->smsTestMode()     ? "SMS reports are in test mode"
        : !formatMobileNumber(international, _mobile) ? "The number is no mobile number"
                                                      : nullptr;
    if (reason != nullptr) {
        saveOutput("%s SMS sent to %s.txt", "%s#%d SMS sent to %s.txt", _mobile, reason);
        return;
    }
    SMSMessage* message = SMSMessage::create();
    message->text = memoryText();
    message->to = international;
    _service->send(message, step);
    // An exception from send skips this, so only messages that send accepted are recorded.
    if (_detail->contextName.equals(com::String("Event")))
        recordSent(&recordSmsDelivery, _detail->contextIdentity, message->messageId);
}

}  // namespace reports
