# Outside libraries; each module names the ones it uses (Foundation/CMakeLists.txt).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(CRYPTOPP REQUIRED IMPORTED_TARGET libcrypto++)
pkg_check_modules(UUID REQUIRED IMPORTED_TARGET uuid)
pkg_check_modules(ODBC REQUIRED IMPORTED_TARGET odbc)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(MSPACK REQUIRED IMPORTED_TARGET libmspack)
pkg_check_modules(PANGOCAIRO REQUIRED IMPORTED_TARGET pangocairo cairo)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11 xext cairo-xlib)
# The tests' own sessions beside the program: the servers' client libraries (Platform/tests/support).
if(VANTO_TESTS)
  pkg_check_modules(MARIADB_CLIENT REQUIRED IMPORTED_TARGET libmariadb)
  pkg_check_modules(PQ REQUIRED IMPORTED_TARGET libpq)
  # Their picture comparison reads PNG files (Foundation/ui/tests/support).
  pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
endif()
