// libFuzzer target: any bytes as an answer of the e-mail delivery service, read by the reader of
// one of its three requests. The first byte picks the reader (domains, send, statistics), the
// second the status (200, 400, 401, 500); the rest is the body. Each reader takes the answer or
// refuses it with a failure naming it; an assertion is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Email/EmailService.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int statuses[] = {200, 400, 401, 500};
    const int reader = data[0] % 3;
    const int status = statuses[data[1] % 4];
    const std::string body(reinterpret_cast<const char*>(data) + 2, size - 2);
    fuzz::attempt([&] {
        std::string trace;
        std::string taken;
        if (reader == 0) {
            adt::SortedList<com::String> list;
            emailAnswer::readDomains(status, body, list, trace);
            adt::SortedList<com::String>::Iterate walk(&list);
            for (com::String name; walk.next(name);)
                taken += fuzz::bytes(name) + "\n";
        } else if (reader == 1) {
            EmailMessage* message = EmailMessage::create();
            message->from()->email = "office@example.org";
            message->addRecipient()->email = "ann@example.org";
            emailAnswer::readSend(status, body, message, trace);
            taken = fuzz::bytes(message->id);
        } else {
            EmailStatistics* statistics = EmailStatistics::create();
            emailAnswer::readStatistics(status, body, statistics, trace);
            taken = std::to_string(statistics->_accepted) + " " + std::to_string(statistics->_delivered) + " " +
                std::to_string(statistics->_failed);
        }
        return taken + "\n" + trace;
    });
    return 0;
}
