# vanto_module(NAME name [DIR dir] [DEPENDS module...] [SUPPORT_DEPENDS module...] [TEST_DEPENDS module...]
#              [PACKAGES target...] [PRIVATE_PACKAGES target...])
#
# One module: a static library from DIR/source, public headers in DIR/include/<name>/ (so every
# include names its module, "core/comString.h"), and one GoogleTest executable from DIR/tests.
# A module sees only its own headers and those of the modules it depends on, directly or through
# them: an include of a higher module from a lower one does not compile.
#
# Test helpers in DIR/tests/support form vanto_<name>_testsupport, which carries the helpers of
# the modules below it, so a module's tests can use every helper of its dependencies.
# SUPPORT_DEPENDS names modules that the helpers use beyond the module's own (the schema's helpers
# make databases with the creation job); the helpers of the modules above get them too.
# TEST_DEPENDS names modules that only the module's own test executable links, with their helpers
# (the schema's tests that start it through the shell); the modules above do not get them. When VANTO_TEST_MODULES names modules, only those get a test executable (the thread
# build).
# UNITY_GROUPS names a CMake file that puts sources of the library in unity batches of its own
# choosing (UNITY_GROUP), for sources whose costs to compile differ too much for batches of a
# number of files; the sources it leaves out make one batch more.
function(vanto_module)
  cmake_parse_arguments(M "" "NAME;DIR;UNITY_GROUPS" "DEPENDS;SUPPORT_DEPENDS;TEST_DEPENDS;PACKAGES;PRIVATE_PACKAGES" ${ARGN})
  if(NOT M_DIR)
    set(M_DIR ${CMAKE_CURRENT_SOURCE_DIR}/${M_NAME})
  endif()
  set(lib vanto_${M_NAME})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${M_DIR}/source/*.cpp ${M_DIR}/source/*.c)
  if(sources)
    add_library(${lib} STATIC ${sources})
    target_include_directories(${lib} PUBLIC ${M_DIR}/include PRIVATE ${M_DIR}/source)
    set(scope PUBLIC)
    if(M_UNITY_GROUPS AND CMAKE_UNITY_BUILD)
      set_source_files_properties(${sources} PROPERTIES UNITY_GROUP ${M_NAME})
      include(${M_UNITY_GROUPS})
      set_target_properties(${lib} PROPERTIES UNITY_BUILD_MODE GROUP)
    else()
      vanto_unity_batches(${lib} ${sources})
    endif()
  else()
    add_library(${lib} INTERFACE)
    target_include_directories(${lib} INTERFACE ${M_DIR}/include)
    set(scope INTERFACE)
  endif()
  foreach(dep IN LISTS M_DEPENDS)
    target_link_libraries(${lib} ${scope} vanto_${dep})
  endforeach()
  if(M_PACKAGES)
    target_link_libraries(${lib} ${scope} ${M_PACKAGES})
  endif()
  if(M_PRIVATE_PACKAGES)
    if(sources)
      target_link_libraries(${lib} PRIVATE ${M_PRIVATE_PACKAGES})
    else()
      target_link_libraries(${lib} INTERFACE ${M_PRIVATE_PACKAGES})
    endif()
  endif()

  if(NOT VANTO_TESTS)
    return()
  endif()

  set(support vanto_${M_NAME}_testsupport)
  file(GLOB support_sources CONFIGURE_DEPENDS ${M_DIR}/tests/support/*.cpp)
  if(support_sources)
    add_library(${support} STATIC ${support_sources})
    vanto_unity_batches(${support} ${support_sources})
    vanto_test_code(${support})
    set(sscope PUBLIC)
    target_compile_definitions(${support} PRIVATE VANTO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  else()
    add_library(${support} INTERFACE)
    set(sscope INTERFACE)
  endif()
  if(EXISTS ${M_DIR}/tests/support)
    target_include_directories(${support} ${sscope} ${M_DIR}/tests/support)
  endif()
  target_link_libraries(${support} ${sscope} ${lib} GTest::gtest GTest::gmock)
  foreach(dep IN LISTS M_DEPENDS M_SUPPORT_DEPENDS)
    target_link_libraries(${support} ${sscope} vanto_${dep}_testsupport)
  endforeach()

  if(VANTO_TEST_MODULES AND NOT M_NAME IN_LIST VANTO_TEST_MODULES)
    return()
  endif()
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${M_DIR}/tests/*.cpp)
  list(FILTER tests EXCLUDE REGEX "/tests/support/")
  if(tests)
    set(exe ${M_NAME}_tests)
    add_executable(${exe} ${tests})
    vanto_unity_batches(${exe} ${tests})
    target_include_directories(${exe} PRIVATE ${M_DIR}/tests)
    vanto_test_code(${exe})
    target_link_libraries(${exe} PRIVATE ${support} GTest::gtest_main)
    foreach(dep IN LISTS M_TEST_DEPENDS)
      target_link_libraries(${exe} PRIVATE vanto_${dep}_testsupport)
    endforeach()
    target_compile_definitions(${exe} PRIVATE
      VANTO_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VANTO_BINARY_DIR="${CMAKE_BINARY_DIR}")
    vanto_test_shards(${exe})
  endif()
endfunction()

# vanto_test_shards(exe)
#
# The program's cases as CTest entries of many cases each (tools/test-shard): as CTest starts, a
# program newer than its plan is asked for its cases, which are dealt into shards of about the same
# cost, whole suites together; each shard runs as one process, and its output names each case that
# failed, crashed or hung. Suites named "…Child" run only inside a child process that a parent test
# starts (tests/support/ChildTests.h): they are not tests of their own. A program whose target has
# VANTO_TESTS_WALK set runs the program in windows and waits on them: its shards take one of
# the "walks" slots of the resource file tools/test hands CTest.
function(vanto_test_shards exe)
  set(plan "${CMAKE_CURRENT_BINARY_DIR}/${exe}_shards.cmake")
  set(include "${CMAKE_CURRENT_BINARY_DIR}/${exe}_include.cmake")
  set(walks "$<IF:$<BOOL:$<TARGET_PROPERTY:${exe},VANTO_TESTS_WALK>>,--walks,--no-walks>")
  # The plan's arguments, one a line, for `tools/test-shard plan-all`: the first stale plan CTest
  # meets plans every stale program of the build at once, one a core, where one after another a
  # fresh build's two-core run spent its first ten seconds listing cases.
  file(GENERATE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${exe}_plan.args" CONTENT
"$<TARGET_FILE:${exe}>\n${plan}\n${CMAKE_CURRENT_BINARY_DIR}\n${walks}\nVANTO_SOURCE_DIR=${CMAKE_SOURCE_DIR}\n")
  file(GENERATE OUTPUT ${include} CONTENT
"if(NOT EXISTS \"${plan}\" OR \"$<TARGET_FILE:${exe}>\" IS_NEWER_THAN \"${plan}\")
  execute_process(COMMAND \"${VANTO_PYTHON}\" \"${CMAKE_SOURCE_DIR}/tools/test-shard\" plan-all \"${CMAKE_BINARY_DIR}\"
                  RESULT_VARIABLE ignored OUTPUT_QUIET ERROR_QUIET)
endif()
if(NOT EXISTS \"${plan}\" OR \"$<TARGET_FILE:${exe}>\" IS_NEWER_THAN \"${plan}\")
  execute_process(COMMAND \"${VANTO_PYTHON}\" \"${CMAKE_SOURCE_DIR}/tools/test-shard\" plan
                          \"$<TARGET_FILE:${exe}>\" \"${plan}\" \"${CMAKE_CURRENT_BINARY_DIR}\" \"${walks}\"
                          \"VANTO_SOURCE_DIR=${CMAKE_SOURCE_DIR}\"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(result)
    add_test(${exe}_NOT_PLANNED \"${exe}_NOT_PLANNED\")
    message(WARNING \"${exe}: its cases could not be listed: \${output}\")
  endif()
endif()
if(EXISTS \"${plan}\")
  include(\"${plan}\")
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()

# vanto_test_code(target)
#
# The target's sources are test code: compiled with VANTO_TEST_CODE_OPTIONS, and GoogleTest with
# the standard headers the tests use read from a header precompiled once a build instead of parsed
# again in each batch (about a second of every test batch under the sanitizers).
# GCC takes a precompiled header only where it was made position-independent in the same way, so
# the test programs (-fPIE) and the helpers' libraries (-fPIC) each read one of their own, made by
# a holder target of that kind. CMAKE_DISABLE_PRECOMPILE_HEADERS=ON parses them in each batch.
function(vanto_test_code target)
  target_compile_options(${target} PRIVATE ${VANTO_TEST_CODE_OPTIONS})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set(holder vanto_test_headers_program)
  else()
    set(holder vanto_test_headers)
  endif()
  if(NOT TARGET ${holder})
    set(source ${CMAKE_BINARY_DIR}/vanto_test_headers.cpp)
    if(NOT EXISTS ${source})
      file(WRITE ${source} "// Holds the test code's precompiled header.\n")
    endif()
    if(type STREQUAL "EXECUTABLE")
      add_executable(${holder} ${source})
      target_link_libraries(${holder} PRIVATE GTest::gtest_main)
    else()
      add_library(${holder} STATIC ${source})
    endif()
    target_link_libraries(${holder} PRIVATE GTest::gtest)
    target_compile_options(${holder} PRIVATE ${VANTO_TEST_CODE_OPTIONS})
    target_precompile_headers(${holder} PRIVATE ${VANTO_TEST_HEADERS})
    set_target_properties(${holder} PROPERTIES UNITY_BUILD OFF)
    vanto_test_code_launcher(${holder})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${holder})
  vanto_test_code_launcher(${target})
endfunction()

# ccache takes a source compiled over a precompiled header only when it may overlook the header's
# macros and time stamps; the sloppiness configured is kept beside them.
function(vanto_test_code_launcher target)
  if(NOT CCACHE_PROGRAM OR CMAKE_DISABLE_PRECOMPILE_HEADERS)
    return()
  endif()
  if(NOT DEFINED CACHE{VANTO_CCACHE_SLOPPINESS})
    execute_process(COMMAND ${CCACHE_PROGRAM} --get-config sloppiness
                    OUTPUT_VARIABLE configured OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    string(REGEX REPLACE "^,|,$" "" sloppiness "${configured},pch_defines,time_macros")
    set(VANTO_CCACHE_SLOPPINESS ${sloppiness} CACHE INTERNAL "ccache's sloppiness for the test code")
  endif()
  set_target_properties(${target} PROPERTIES
    CXX_COMPILER_LAUNCHER "env;CCACHE_SLOPPINESS=${VANTO_CCACHE_SLOPPINESS};${CCACHE_PROGRAM}")
endfunction()

# vanto_unity_batches(target source...)
#
# The target's sources in as many unity batches as VANTO_UNITY_BATCH gives, rounded to the nearest,
# of about the same number of files each: a last batch of a few files paid for the headers of a
# whole one (a test program's batch of one file cost 8 seconds beside 30 for its twelve), and its
# files now join the others (at most half a batch more each).
function(vanto_unity_batches target)
  list(FILTER ARGN INCLUDE REGEX "\\.cpp$")
  list(LENGTH ARGN files)
  math(EXPR batches "(${files} + ${VANTO_UNITY_BATCH} / 2) / ${VANTO_UNITY_BATCH}")
  if(batches LESS 1)
    set(batches 1)
  endif()
  math(EXPR size "(${files} + ${batches} - 1) / ${batches}")
  set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE ${size})
endfunction()
