// libFuzzer target: any bytes as an answer of the SMS gateway, read by the reader of one of its
// three requests. The first byte picks the reader (send, balance, check), the second the status
// (200, 400, 401, 500); the rest is the body. Each reader takes the answer or refuses it with a
// failure naming it; an assertion is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "SMS/SMSService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int statuses[] = {200, 400, 401, 500};
    const int reader = data[0] % 3;
    const int status = statuses[data[1] % 4];
    const std::string body(reinterpret_cast<const char*>(data) + 2, size - 2);
    fuzz::attempt([&] {
        std::string taken;
        if (reader == 0) {
            SMSMessage* message = SMSMessage::create();
            message->to = "+61412345678";
            smsAnswer::readSend(status, body, message);
            taken = fuzz::bytes(message->messageId) + (message->sent ? " sent" : "");
        } else if (reader == 1) {
            SMSBalance* balance = SMSBalance::create();
            smsAnswer::readBalance(status, body, balance);
            taken = std::to_string(balance->balance) + " " + std::to_string(balance->credit) + " " +
                fuzz::bytes(balance->type);
        } else {
            smsAnswer::readCheck(status, body);
            taken = "accepted";
        }
        return taken;
    });
    return 0;
}
