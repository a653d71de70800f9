/*
 * Decides whether a name stored in an archive may become a path below a folder, and builds that
 * path. pathInFolder lets checkName raise before it joins anything; the check takes both slashes
 * as separators, since withSeparators turns backslashes into slashes only afterwards.
 */
#include "archives/archiveName.h"

#include <cstring>

#include "core/comException.h"

namespace archive {

bool isSafeName(const com::String& name)
{
    const char* text = name.cString();
    int length = name.length();
    if (length == 0 || int(std::strlen(text)) != length)
        return false;
    if (text[0] == '/' || text[0] == '\\' || (length >= 2 && text[1] == ':'))
        return false;
    int partStart = 0;
    // Going on to i == length closes the last part as well, so "a/.." is refused at i = 4, while
    // "..." has three characters and passes.
    for (int i = 0; i <= length; ++i) {
        if (i < length && text[i] != '/' && text[i] != '\\')
            continue;
        if (i - partStart == 2 && text[partStart] == '.' && text[partStart + 1] == '.')
            return false;
        partStart = i + 1;
    }
    return true;
}

void checkName(const com::String& name)
{
    if (isSafeName(name))
        return;
    e::Failure failure("Unsafe name in archive");
    failure.add(" - Name: %s", name.cString());
    throw failure;
}

file::Path pathInFolder(const file::Path& folder, const com::String& name)
{
    checkName(name);
    file::Path path;
    path.setFolderAndName(folder, withSeparators(name, '\\', '/'));
    return path;
}

com::String withSeparators(const com::String& name, char from, char to)
{
    com::String result(name);
    for (int i = 0; i < result.length(); ++i)
        if (result.characterAtIndex(i) == from)
            result.setCharacterAtIndex(i, to);
    return result;
}

}  // namespace archive
