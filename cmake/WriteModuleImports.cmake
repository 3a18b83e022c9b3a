# Writes the linker's dynamic list of what a loadable module takes from the executable: every
# symbol the module leaves undefined, and its weak and unique ones (inline functions, their
# static locals, vtables and type information), so that the module shares the executable's
# copies instead of keeping second ones. The executable exports these and nothing else.
# Called as: cmake -DNM=... -DMODULE=... -DOUTPUT=... -P WriteModuleImports.cmake
execute_process(COMMAND "${NM}" -D --format=posix "${MODULE}" OUTPUT_VARIABLE table
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot read the symbols of ${MODULE}")
endif()
string(REPLACE "\n" ";" rows "${table}")
set(list "{\n")
foreach(row IN LISTS rows)
  # A versioned name belongs to a system library, never to the executable.
  if(row MATCHES "^([^ @]+) ([UWVuw])( |$)")
    string(APPEND list "  ${CMAKE_MATCH_1};\n")
  endif()
endforeach()
string(APPEND list "};\n")
file(WRITE "${OUTPUT}.new" "${list}")
# Unchanged lists keep their time, so the executable is not linked again for nothing.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
