/*
 * Builds a Win32 failure's text without throwing it, and ties a temporary folder on disk to an
 * object's lifetime.
 */
#include "StreamTestSupport.h"

#include <cstdlib>

#include "platform/KnownFolders.h"
#include "platform/System.h"

namespace streamtest {

std::string win32Lines(uint32_t code, const char* function)
{
    e::Win32 failure(code, function);
    return failure.traceText().cString();
}

TemporaryFolder::TemporaryFolder()
{
    // The template must end in XXXXXX, which mkdtemp replaces with a unique suffix, so the slash
    // is added afterwards.
    std::string made = platform::system::mkdtemp(platform::privateTemporaryFolder() + "/test-XXXXXX").value();
    _path = file::Path::fromNative(made + "/");
}

TemporaryFolder::~TemporaryFolder()
{
    // A failed removal is recorded as a non-fatal test failure.
    if (!testing_support::removeTree(_path.native()))
        ADD_FAILURE() << "could not remove " << _path.native();
}

file::Path TemporaryFolder::file(const char* name) const
{
    file::Path result;
    result.setFolderAndName(_path, name);
    return result;
}

}  // namespace streamtest
