// The client of the SMS gateway (its REST API, version 2, over HTTPS): text messages to Australian
// mobile phones, the account's balance, and the check of an account's credentials before they are
// stored.
//
// Every operation is synchronous: it opens its own connection, sends one form, reads the JSON
// answer and returns or raises. A service holds a copy of the settings it was made with, so a page
// or a report thread may use it while the application's settings are replaced. Messages and
// balances belong to one thread at a time; the client takes no locks.
//
// What goes out: the account's user name and key travel with the basic scheme from the first
// request on, and a 401 is the answer at once, so a message is posted once. The text, the number
// and the sender go out as UTF-8, converted from Windows-1252. What comes back is outside input: an
// answer that is not of the expected shape fails with "The SMS gateway gave an unexpected answer",
// its status and at most 200 bytes of its body, never with an assertion; a time-out or a lost
// connection after the message went out says that it may have been sent, and the client never
// sends it again by itself.
#pragma once

#include <cstdint>
#include <string>

#include "Application/OutsideServices.h"
#include "core/comObject.h"
#include "core/comString.h"

namespace com {
class Progress;
}

// The mobile number in international form: a number that begins with "+" keeps the "+" and its
// digits at any length; else it must begin "04" and give "+614" and eight more digits, blanks,
// dashes and other characters dropped. False, and the result unchanged, when it is no mobile.
bool formatMobileNumber(com::String& result, const com::String& number);

// One message: the text, the destination in international form, and what the last send gave.
class SMSMessage : public com::Object {
public:
    // A new empty message, autoreleased.
    static SMSMessage* create();

    com::String text;
    com::String to;
    com::String messageId;
    bool sent = false;

private:
    SMSMessage() : text(""), to(""), messageId("") {}
};

// The account's balance in cents, the messages it can still send and its type; valid once read
// from an answer.
class SMSBalance : public com::Object {
public:
    // A new object in its reset state, autoreleased.
    static SMSBalance* create();
    void reset();

    int32_t balance = 0;
    int32_t credit = 0;
    com::String type;
    bool valid = false;

private:
    SMSBalance() : type("") {}
};

class SMSService : public com::Object {
public:
    static constexpr const char* SuccessCode = "0000";
    // The key store's key under "Software\Tessaveron\Vanto" whose values name another server.
    static constexpr const char* ServerKey = "SMS";

    // A new service over a copy of the settings, autoreleased.
    static SMSService* create(const SMSSettings* settings);
    // The same over the application's settings.
    static SMSService* createForApplication();
    // The build's host of the gateway, and the web address the pages show.
    static const char* builtHost();
    static const char* webSite();

    bool isEnabled() const { return _settings.enabled(); }
    // Seconds to connect and for each wait for data (0: the client's defaults).
    void setTimeout(int seconds) { _timeout = seconds; }

    // Sends the message; on return it holds the gateway's id and sent is true. A failure of any
    // kind leaves sent false and the id empty. A disabled service is a programming fault.
    void send(SMSMessage* message, com::Progress* progress);
    // The account's balance; a disabled service sends nothing and a refused account (401) reads
    // nothing, both leaving it invalid without a failure.
    void loadBalance(SMSBalance* answer);
    // True when the gateway accepts the credentials; a refusal of any kind is a failure. It sends
    // whether or not the service is enabled.
    bool checkAccount();

private:
    SMSService() = default;

    SMSSettings _settings;
    int _timeout = 0;
};

// The readers of the gateway's answers, given the status and the body as they came (the status of
// a send or balance outside 200 to 299 has already failed). Each fails with "The SMS gateway gave
// an unexpected answer" on an answer of another shape, and with "Click Send error", the code and
// the gateway's error text on a refusal.
namespace smsAnswer {

// The message's id and sent; a refusal names the message's destination too.
void readSend(int status, const std::string& body, SMSMessage* message);
// The balance, credit, type and valid.
void readBalance(int status, const std::string& body, SMSBalance* answer);
// The answer to a check: returns on "0000".
void readCheck(int status, const std::string& body);

}  // namespace smsAnswer
