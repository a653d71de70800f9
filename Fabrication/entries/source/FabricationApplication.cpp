/*
 * Registers the application object, gives neutral answers for what a derived application may
 * offer, and forms the keys under which pages keep their settings. By default there is no new
 * window, no stored setting and no ended session. pageKey reduces the type name of a page to its
 * bare class name, so the same class finds its settings again.
 */
#include "entries/FabricationApplication.h"

#include <cstring>

namespace fabrication {

namespace {

// A decimal length at `at` and the part of that length after it; false when there is no digit,
// the length runs past `end` or it is zero.
bool lengthPrefixed(const char*& at, const char* end, const char*& part, long& length)
{
    if (at >= end || *at < '0' || *at > '9')
        return false;
    length = 0;
    while (at < end && *at >= '0' && *at <= '9') {
        length = length * 10 + (*at - '0');
        // Tested after each digit, which keeps the number no larger than the text left and so
        // prevents an overflow on a long run of digits.
        if (length > end - at)
            return false;
        ++at;
    }
    // Tested again because the digits themselves used up text: in "2a" the length 2 passes the
    // first test with two characters left, but after the digit only one remains.
    if (length <= 0 || length > end - at)
        return false;
    part = at;
    at += length;
    return true;
}

}  // namespace

FabricationApplication::FabricationApplication(const char* name, const char* registryName, const char* dataKeyName)
    : FrameworkApplication(name, registryName, dataKeyName)
{
    _instance = this;
}

FabricationApplication::~FabricationApplication()
{
    // An older object must not unregister a newer one that has taken its place.
    if (_instance == this)
        _instance = nullptr;
}

bool FabricationApplication::fillTableChoices(framework::ModelOfTable* table, qv::OptionValue& options)
{
    return false;
}

bool FabricationApplication::offersNewWindow() { return false; }

void FabricationApplication::goHome() {}

bool FabricationApplication::showItem(bool disabled) { return true; }

bool FabricationApplication::loadPageSettings(json::JsonObject*& out, const com::String& pageKey)
{
    // Null and false tell the page that nothing is stored, and it starts without settings.
    out = nullptr;
    return false;
}

// Returns normally, so the page takes its settings as stored; with this default they last only
// until the page's next load.
void FabricationApplication::storePageSettings(const com::String& pageKey, json::JsonObject* settings) {}

bool FabricationApplication::sessionEnded() { return false; }

void FabricationApplication::writeSessionTerminated(SectWriter& writer) {}

std::int32_t FabricationApplication::rightNow(const Right&) { return 0; }

com::String FabricationApplication::rightDenied(const Right&) { return com::String(); }

// For "N11fabrication8EditPageE" the parts are "fabrication" and "EditPage"; the last is kept, so
// the key equals that of "8EditPage". A name that fits neither form is used whole, and null counts
// as an empty name.
void FabricationApplication::pageKey(com::String& out, const char* className)
{
    const char* name = className != nullptr ? className : "";
    if (*name == '*')
        ++name;
    const char* end = name + std::strlen(name);

    // "8EditPage": the length must take exactly the rest.
    const char* at = name;
    const char* part = nullptr;
    long length = 0;
    if (lengthPrefixed(at, end, part, length) && at == end) {
        out.setCharacters(part, int(length));
        return;
    }

    // "N" length-prefixed parts "E": the last part.
    if (*name == 'N' && end - name >= 2 && end[-1] == 'E') {
        at = name + 1;
        const char* last = nullptr;
        long lastLength = 0;
        // The closing E is left out of the range. Anything that is not a part, such as template
        // arguments, ends the loop early, and the whole name becomes the key.
        while (at < end - 1 && lengthPrefixed(at, end - 1, part, length)) {
            last = part;
            lastLength = length;
        }
        if (at == end - 1 && last != nullptr) {
            out.setCharacters(last, int(lastLength));
            return;
        }
    }
    out.setText(name);
}

}  // namespace fabrication
