# -Wall -Wextra on our own code always; as errors where KESTROM_WERROR is on.
function(kestrom_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(KESTROM_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Component classes register themselves from static initialisers, so the whole archive is
# linked: otherwise the linker drops the files nobody references by symbol.
function(kestrom_link_whole target)
  foreach(lib IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
  endforeach()
endfunction()

# One GoogleTest program per folder under tests/: every .cpp directly in the folder joins it.
include(GoogleTest)
function(kestrom_test_folder folder)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name "test_${folder}")
  add_executable(${name} ${sources})
  kestrom_warnings(${name})
  kestrom_link_whole(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  target_compile_definitions(${name} PRIVATE
    KESTROM_TEST_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures"
    KESTROM_DATA_DIR="${KESTROM_DATA_DIR}"
    KESTROM_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # Parameter values are often structs that print as raw bytes: keep the index in the names.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
endfunction()
