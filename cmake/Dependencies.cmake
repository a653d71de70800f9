# Outside libraries, attached to the lowest layer that uses them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(CRYPTOPP REQUIRED IMPORTED_TARGET libcrypto++)
pkg_check_modules(UUID REQUIRED IMPORTED_TARGET uuid)
pkg_check_modules(ODBC REQUIRED IMPORTED_TARGET odbc)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)

add_library(vanto_deps_platform INTERFACE)
target_link_libraries(vanto_deps_platform INTERFACE Threads::Threads ${CMAKE_DL_LIBS})

add_library(vanto_deps_foundation INTERFACE)
target_link_libraries(vanto_deps_foundation INTERFACE PkgConfig::CRYPTOPP PkgConfig::UUID PkgConfig::ODBC PkgConfig::CURL)
