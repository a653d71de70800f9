#include "platform/SharedLibrary.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <gnu/libc-version.h>

#include <string>

namespace {

using platform::SharedLibrary;

// A bare name would be searched for along the loader's path, where a planted library could answer.
// The C library is there under this name, and still it is not loaded.
TEST(SharedLibrary, OnlyAnAbsolutePathIsLoaded)
{
    SharedLibrary library;
    std::string error;
    EXPECT_EQ(library.open("libc.so.6", error), SharedLibrary::Outcome::Failed);
    EXPECT_EQ(error, "not an absolute path: libc.so.6");
    EXPECT_FALSE(library.isOpen());
    EXPECT_EQ(library.symbol("malloc"), nullptr);
}

TEST(SharedLibrary, MissingFileAndLoadedLibrary)
{
    SharedLibrary library;
    std::string error;
    EXPECT_EQ(library.open("/nonexistent/folder/library.so", error), SharedLibrary::Outcome::Missing);
    EXPECT_EQ(library.open("/proc/self/status", error), SharedLibrary::Outcome::Failed);
    EXPECT_FALSE(error.empty());

    // The C library of this process, by the absolute path the loader reports for it.
    Dl_info info{};
    ASSERT_NE(::dladdr(reinterpret_cast<void*>(&::gnu_get_libc_version), &info), 0);
    ASSERT_EQ(info.dli_fname[0], '/');
    ASSERT_EQ(library.open(info.dli_fname, error), SharedLibrary::Outcome::Loaded) << error;
    EXPECT_EQ(library.symbol("gnu_get_libc_version"), reinterpret_cast<void*>(&::gnu_get_libc_version));
    EXPECT_EQ(library.symbol("no_such_symbol_anywhere"), nullptr);
    SharedLibrary moved(std::move(library));
    EXPECT_FALSE(library.isOpen());
    EXPECT_TRUE(moved.isOpen());
}

}  // namespace
