#pragma once
// Named pipes that hold a reader until the test lets it go: a reader opening one waits for a writer.

#include <string>

namespace testing_support {

// Makes a named pipe for the owner alone; answers whether it was made.
bool makeNamedPipe(const std::string& path);

// Opens the pipe for writing and closes it at once, so that a reader waiting on it reads an empty
// file; answers whether a reader was there to let go.
bool releaseNamedPipeReader(const std::string& path);

}  // namespace testing_support
