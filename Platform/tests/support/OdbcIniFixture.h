#pragma once
// Tests that need their own ODBC driver and data source lists. unixODBC keeps the path of its
// system files once it has looked them up, so these tests run in a child process of the test
// program with ODBCSYSINI and ODBCINI pointing at files the parent writes (ChildTests.h). The
// child tests are named OdbcIniChild.* and skip themselves unless started that way.

#include <cstdlib>

namespace odbctest {

inline bool inOdbcIniChild() { return std::getenv("VANTO_ODBC_INI_CHILD") != nullptr; }

// The folder the parent wrote the files into (the child's ODBCSYSINI).
inline const char* odbcIniFolder() { return std::getenv("ODBCSYSINI"); }

}  // namespace odbctest

#define ODBC_INI_CHILD_ONLY()                                                                                          \
    do {                                                                                                               \
        if (!odbctest::inOdbcIniChild())                                                                               \
            GTEST_SKIP() << "runs inside OdbcIniParent only";                                                          \
    } while (0)
