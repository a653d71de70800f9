// The mobile number rule as one table: the numbers staff type, with and without the layout the
// entries give them, against the international form the gateway is sent.
#include <gtest/gtest.h>

#include "SMS/SMSService.h"

namespace {

TEST(MobileNumber, OnlyAustralianMobilesOrPlusNumbersAreAccepted)
{
    struct Case {
        const char* number;
        const char* result;  // null: refused, the output untouched
    } cases[] = {
        {"0412 345 678", "+61412345678"},
        {"0412-345-678", "+61412345678"},
        {"0412345678", "+61412345678"},
        {"04 1a2 b345 678.", "+61412345678"},
        {"0412 345 67", nullptr},
        {"0412 345 6789", nullptr},
        {"0512 345 678", nullptr},
        {" 0412 345 678", nullptr},
        {"4123456789", nullptr},
        {"0", nullptr},
        {"", nullptr},
        {"+61 (4) 12", "+61412"},
        {"+64 21 555 0199", "+64215550199"},
        {"+", "+"},
        {"\xe9+61", nullptr},
        {"04\xef\xbc\x91\xef\xbc\x92"
         "12345678",
         "+61412345678"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.number);
        com::String result("untouched");
        EXPECT_EQ(each.result != nullptr, formatMobileNumber(result, com::String(each.number)));
        EXPECT_STREQ(each.result != nullptr ? each.result : "untouched", result.text());
    }
}

}  // namespace
