// Password hashes in the MD5-crypt form "$1$salt$hash" that the user table stores.
#pragma once

#include "core/comObject.h"
#include "core/comString.h"

namespace com {

class Pass : public DisableCopying {
public:
    // "$1$", 8 random characters of the crypt alphabet, "$".
    static void makeSalt(String& out);
    // The hash text of password under the salt characters of salt ("$1$" up to 8 characters "$";
    // anything after that "$" is ignored, so a stored hash serves as its own salt).
    static void crypt(String& out, const String& salt, const String& password);
    // The hash of a new password under a fresh salt.
    static void hash(String& out, const String& password);
    // Whether password hashes to stored; a malformed stored text fails instead of answering false.
    static bool check(const String& stored, const String& password);
};

}  // namespace com
