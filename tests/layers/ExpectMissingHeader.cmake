# Compiles a file of one line, #include <HEADER>, with the include folders INCLUDES (split
# at |), and passes only when the compiler fails because it finds no such header.
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/probe.cpp "#include <${HEADER}>\n")
string(REPLACE "|" ";" folders "${INCLUDES}")
list(TRANSFORM folders PREPEND "-I")
execute_process(
  COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${folders} ${WORK}/probe.cpp
  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "${HEADER} is found from this layer, and the include compiles")
endif()
string(FIND "${errors}" "${HEADER}: No such file or directory" at)
if(at EQUAL -1)
  message(FATAL_ERROR "The include of ${HEADER} fails, but not for want of the header:\n${errors}")
endif()
