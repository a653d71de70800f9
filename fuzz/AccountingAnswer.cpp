// libFuzzer target: any bytes as a refused answer of the accounting service. The first byte picks
// the status (401, 403, 500); the rest is the body, read as the service's form of name=value pairs.
// Every input ends in the refusal's failure; an assertion is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Accounting/XeroService.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int statuses[] = {401, 403, 500};
    const int status = statuses[data[0] % 3];
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    fuzz::attempt([&]() -> std::string { accounting::refused(status, body); });
    return 0;
}
