/*
 * Reads the settings of this installation from one registry key of the local machine, whose path
 * the application gives. The public methods only name a value and pass it to one of three readers:
 * for a switch, for a text, or for a list that may contain an identifier. Each read opens the key
 * again and nothing is cached here. When the application, the key or the value is missing, the
 * answer is false or the empty text, so an unset value means switched off.
 */
#include "Application/Installation.h"

#include <cstring>
#include <string>

#include "core/comException.h"
#include "system/comApplication.h"
#include "system/comRegistry.h"

namespace {

// Indexed by CaptionOverride, so the order must follow that enumeration; the strings are the names
// of the registry values.
constexpr const char* OverrideNames[Installation::OverrideCount] = {"Verification of Competency", "Units", "Stores",
                                                                    "Partial Completion", "Market Managers"};

// The machine's key of the application; false without one.
bool machineKey(com::Registry*& key)
{
    com::Application* application = com::Application::singleton();
    key = com::Registry::create();
    // The application is tested before its key is asked for. The key pointer is set even when this
    // returns false, so callers must go by the result.
    return application && key->openLocalMachine(application->registryKey());
}

// A 32-bit value of the machine's key that switches something on when not 0.
bool machineSwitch(const char* name)
{
    // Declared before the key is created, so the scope ends only after the last use of the key.
    com::AutoreleaseScope scope;
    com::Registry* key = nullptr;
    std::int32_t value = 0;
    // The conditions run from left to right: the value is read only from an opened key, and
    // compared only when it was read.
    return machineKey(key) && key->getInteger(value, name) && value != 0;
}

}  // namespace

// The override must be below OverrideCount, which is the size of the array and not an index into
// it.
const char* Installation::valueName(CaptionOverride override) { return OverrideNames[override]; }

bool Installation::captionOverride(CaptionOverride override) { return machineSwitch(OverrideNames[override]); }

bool Installation::ostrandImport() { return machineSwitch("Import RTO Ostrand"); }

bool Installation::recommencementSearches() { return machineSwitch("Recommencement Searches"); }

bool Installation::eduPointExport() { return machineSwitch("EduPoint Export"); }

bool Installation::customerElearningImport() { return machineSwitch("Customer E-learning Import"); }

bool Installation::moodleExport() { return machineSwitch("Moodle Export"); }

bool Installation::tuitionFeeFromHours() { return machineSwitch("Tuition Fee From Hours"); }

bool Installation::tuitionFeeSummaryCompact() { return machineSwitch("Tuition Fee Summary Compact"); }

bool Installation::offerForceRelease() { return machineSwitch("Offer Force Release"); }

bool Installation::slimsExport() { return machineSwitch("SLIMS Export"); }

bool Installation::learnerEngagementNotice() { return machineSwitch("Learner Engagement Notice"); }

namespace {

// A string value of the machine's key; empty when not set.
com::String machineText(const char* name)
{
    com::AutoreleaseScope scope;
    com::Registry* key = nullptr;
    com::String value("");
    // Any failure returns a fresh empty text, whatever the failed read left in value.
    if (!machineKey(key) || !key->getString(value, name))
        return com::String("");
    return value;
}

}  // namespace

com::String Installation::avetmissVendorEmail() { return machineText("AVETMISS Vendor Email"); }

com::String Installation::completionFromModulesDataSource()
{
    return machineText("Completion From Modules Data Source");
}

com::String Installation::competencyCompletionOnlineSystem()
{
    return machineText("Competency Completion Online System");
}

com::String Installation::siteCodeKey() { return machineText("Site Code Key"); }

com::String Installation::siteCodeBytes() { return machineText("Site Code Bytes"); }

namespace {

// Whether the identifier is one of a list value of the machine's key, identifiers separated by
// commas or blanks.
bool listed(const char* name, const com::String& identifier)
{
    // An empty identifier must stop here: a list such as "A, B" has an empty piece between the
    // comma and the blank, which would match it.
    if (identifier.isEmpty())
        return false;
    com::AutoreleaseScope scope;
    com::Registry* key = nullptr;
    com::String list;
    if (!machineKey(key) || !key->getString(list, name))
        return false;
    std::string text = list.text();
    // Walks piece by piece: "AB, CD" gives "AB" at 0 to 2, an empty piece at 3, then "CD" at 4 to
    // 6.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find_first_of(", \t", start);
        if (end == std::string::npos)
            end = text.size();
        // The whole piece has to match, case included, so "AB" is not found in a list that holds
        // only "ABC".
        if (text.compare(start, end - start, identifier.text()) == 0 && end - start == std::strlen(identifier.text()))
            return true;
        // After the last piece end is the size of the text, so start passes it and the loop ends.
        start = end + 1;
    }
    return false;
}

}  // namespace

bool Installation::isStudentLoanOrganisation(const com::String& identifier)
{
    return listed("Student Loan Organisations", identifier);
}

bool Installation::isProgramOrganisation(const com::String& identifier)
{
    return listed("Program Organisations", identifier);
}
