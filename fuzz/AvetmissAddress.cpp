// libFuzzer target: any bytes as one or two address lines (split at the first line feed), parsed
// as an address that may be postal and as one that may not. The parser never throws: every
// finding is a message in its lists; an address it passes fits the AVETMISS field lengths.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "reference/AvetmissAddress.h"

namespace {

using avetmiss::AvetmissAddress;

void checkLength(const char* part, const com::String& value, int maximum)
{
    if (value.length() > maximum)
        fuzz::fault("a passed address has a part longer than its field",
                    std::string(part) + ": " + fuzz::bytes(value) + " (" + std::to_string(value.length()) + " > " +
                        std::to_string(maximum) + ")");
}

void parse(int kind, const std::string& first, const std::string* second)
{
    const fuzz::Outcome outcome = fuzz::attempt([&] {
        AvetmissAddress address;
        const com::String line1(first.data(), int(first.size()));
        const bool passed = second ? address.parseLines(kind, line1, com::String(second->data(), int(second->size())))
                                   : address.parseLine(kind, line1);
        if (passed) {
            checkLength("building name", address.buildingName(), AvetmissAddress::BuildingNameLength);
            checkLength("flat/unit", address.flatUnit(), AvetmissAddress::FlatUnitLength);
            checkLength("street number", address.streetNumber(), AvetmissAddress::StreetNumberLength);
            checkLength("street name", address.streetName(), AvetmissAddress::StreetNameLength);
            checkLength("delivery box", address.deliveryBox(), AvetmissAddress::DeliveryBoxLength);
        }
        return std::string();
    });
    if (!outcome.read)
        fuzz::fault("the address parser threw", outcome.text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const size_t feed = text.find('\n');
    for (int kind : {AvetmissAddress::PostalAllowed, 0}) {
        if (feed == std::string::npos) {
            parse(kind, text, nullptr);
        } else {
            const std::string second = text.substr(feed + 1);
            parse(kind, text.substr(0, feed), &second);
        }
    }
    return 0;
}
