// The client of the e-mail delivery service (its HTTP API, version 3, over HTTPS): the messages it
// sends with their recipients and files, the account's active sending domains and one month of
// delivery totals.
//
// Every operation is synchronous: it opens its own connection, sends one request, reads the answer
// and returns or raises. A service holds a copy of the settings it was made with, so a page or a
// report thread may use it while the application's settings are replaced. Messages, statistics and
// lists belong to one thread at a time; the client takes no locks.
//
// What goes out: the account's key travels as the password of the basic scheme from the first
// request on, so each message is uploaded once. Every field is converted from Windows-1252 to UTF-8;
// display names are written as quoted strings, and line breaks in names and the subject become
// blanks, so no field can add a recipient or a header line. What comes back is outside input: an
// answer that is not of the expected shape fails with "The e-mail service gave an unexpected
// answer", its status and at most 200 bytes of its body, never with an assertion. Each operation
// leaves a trace of what it read (no key, password or message body) in the documents folder
// "Email", written for the owner alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Application/OutsideServices.h"
#include "containers/adtSortedList.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "io/comStream.h"

namespace com {
class Progress;
}

class EmailAddress : public com::Object {
public:
    static EmailAddress* create();

    com::String email;
    com::String name;

protected:
    EmailAddress() : email(""), name("") {}
};

// A recipient: the kind names the form field that carries it.
class EmailMessageTo : public EmailAddress {
public:
    enum Kind { Bcc = 0, Cc = 1, To = 2 };

    static EmailMessageTo* create();
    // "bcc", "cc" or "to"; any other kind is a programming fault.
    static const char* formField(int kind);

    int32_t kind = To;

private:
    EmailMessageTo() = default;
};

// A file sent with the message; the content is retained.
class EmailMessageFile : public com::Object {
public:
    enum Kind { Attachment = 0, Inline = 1 };

    static EmailMessageFile* create(int kind, const com::String& name, com::Stream* content);
    // "attachment" or "inline"; any other kind is a programming fault.
    static const char* formField(int kind);
    void dealloc() override;

    int32_t kind = Attachment;
    com::String name;
    com::Retained<com::Stream> content;

private:
    EmailMessageFile() = default;
};

// A message: its sender (made with it), the recipients and files in the order added, the body and
// subject, and what the last send gave: the service's identifier and whether it was accepted.
class EmailMessage : public com::Object {
public:
    static EmailMessage* create();
    void dealloc() override;

    // Empties sender, body, subject, recipients and files and sets sent false; the id stays until
    // the next send replaces it.
    void clear();
    EmailAddress* from() const { return _from; }
    // A new recipient of kind To, appended.
    EmailMessageTo* addRecipient();
    bool toIsEmpty() const { return _recipients.empty(); }
    // The first recipient of kind To.
    bool firstTo(EmailMessageTo*& recipient) const;
    // A file of the kind and name (names compared case-sensitively) takes the new content; else a
    // new file is appended.
    EmailMessageFile* addFile(int kind, const com::String& name, com::Stream* content);
    bool findFile(EmailMessageFile*& file, int kind, const com::String& name) const;

    const std::vector<com::Retained<EmailMessageTo>>& recipients() const { return _recipients; }
    const std::vector<com::Retained<EmailMessageFile>>& files() const { return _files; }

    com::String html;
    com::String subject;
    com::String id;
    bool sent = false;

private:
    EmailMessage();

    com::Retained<EmailAddress> _from;
    std::vector<com::Retained<EmailMessageTo>> _recipients;
    std::vector<com::Retained<EmailMessageFile>> _files;
};

// The totals of the last month; valid once read from an answer.
class EmailStatistics : public com::Object {
public:
    static EmailStatistics* create();
    void reset();

    int32_t _accepted = 0;
    int32_t _delivered = 0;
    int32_t _failed = 0;
    bool _valid = false;

private:
    EmailStatistics() = default;
};

class EmailService : public com::Object {
public:
    static constexpr const char* AcceptedText = "Queued. Thank you.";
    // The key store's key under "Software\Tessaveron\Vanto" whose values name another server.
    static constexpr const char* ServerKey = "Email";

    // A new service over a copy of the settings, autoreleased.
    static EmailService* create(const EmailSettings* settings);
    // The same over the application's settings.
    static EmailService* createForApplication();
    // The build's host of the service, and the web address the pages show.
    static const char* builtHost();
    static const char* webSite();

    bool isEnabled() const { return _settings.enabled(); }
    // Seconds to connect and for each wait for data (0: the client's defaults).
    void setTimeout(int seconds) { _timeout = seconds; }

    // The names of the account's active domains, the list emptied first.
    void listDomains(adt::SortedList<com::String>& list);
    // Sends the message; on return it holds the service's id and sent is true. An address that is
    // empty or could name a second one is refused before anything is sent. A failure of any kind
    // leaves sent false and the id empty; a time-out or a connection lost after the message
    // went out says that it may have been sent. A send is never repeated by the client.
    void send(EmailMessage* message, com::Progress* progress);
    // The last month's totals; a disabled service sends nothing and leaves them invalid.
    void loadStatistics(EmailStatistics* answer);

private:
    EmailService() = default;

    EmailSettings _settings;
    int _timeout = 0;
};

// The readers of the service's answers, given the status and the body as they came. Each fails
// with "The e-mail service gave an unexpected answer" on an answer of another shape.
namespace emailAnswer {

// The active domains' names into the list (the list is not emptied); the trace gets each item's
// name and state as read.
void readDomains(int status, const std::string& body, adt::SortedList<com::String>& list, std::string& trace);
// The accepted message's id and sent, or the refusal: "Failed to send email" with the sender, the
// To recipients, the subject and the service's error.
void readSend(int status, const std::string& body, EmailMessage* message, std::string& trace);
// The three totals and valid; an empty body of a good answer, or a refused key (401), leaves them
// invalid.
void readStatistics(int status, const std::string& body, EmailStatistics* answer, std::string& trace);

}  // namespace emailAnswer
