// The local copy of the postcode listing: one cache file for each installation of the program,
// holding the compiled listing's image exactly as the database keeps it, so that a sign-in only
// fetches the listing from the database when the database holds a newer one.
//
// The installation's identity is a UUID made on first use and kept in the current user's key
// store under the application's key. The cache lies in Tessaveron/Locadex/<identity>.cache below
// the user's data folder ($XDG_DATA_HOME).
#pragma once

#include <cstdint>

#include "core/comString.h"
#include "reference/comLocadex.h"

namespace file {
class Path;
}

// The installation's identity as 36-character text, made and kept on first use; false when it
// can be neither read nor kept.
bool installationIdentity(com::String& text);
// The cache file's path, its two folders made when missing; false, the path untouched, without an
// installation identity. Folders that cannot be made raise.
bool locadexCachePath(file::Path& path);
// The cached listing (autoreleased), or null and false when there is none or it cannot be read as
// a listing; never raises.
bool readLocadexCache(com::Locadex::Memory*& store);
// Replaces the cache file's whole content with the listing's image; nothing without a path.
// Failures raise.
void writeLocadexCache(com::Locadex::Memory* store);

// Which listing the program uses, as a sign-in finds the database's: the cached one when there is
// one, and the database's own when it is newer than the cache.
class PostcodeListing {
public:
    // The database's listing is dated `updated` (a clock value; 0 when it has none). Takes the
    // cached listing into use when there is one, and answers whether the database's listing is
    // newer than what is in use now.
    static bool takeCached(std::int64_t updated);
    // The database's listing image: read, cached and taken into use. A damaged image is refused
    // by its reader and leaves the listing in use; the answer is then false.
    static bool takeFromDatabase(com::Stream* image);
};
