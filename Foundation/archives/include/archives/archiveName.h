// Names of archive members as paths on disk.
//
// A member's name is outside input: an archive can name "../../.bashrc", "/etc/x" or "C:\x".
// Every path made from a member name goes through pathInFolder, which refuses absolute names,
// drive letters and ".." parts, so that a member never lands outside the folder it is extracted
// into. Both separators are read, since archives written on Windows use "\".
#pragma once

#include "core/comString.h"
#include "io/filePath.h"

namespace archive {

// Whether a member name stays inside the folder it is extracted into: not empty, no NUL, not
// beginning with a separator or a drive ("C:"), and no part that is "..".
bool isSafeName(const com::String& name);
// Raises e::Failure "Unsafe name in archive" with " - Name: %s" for a name that is not safe.
void checkName(const com::String& name);
// The path of a member below a folder, every "\" of the name written "/"; a name that is not safe
// raises as checkName does.
file::Path pathInFolder(const file::Path& folder, const com::String& name);
// The name with every `from` separator written `to`.
com::String withSeparators(const com::String& name, char from, char to);

}  // namespace archive
