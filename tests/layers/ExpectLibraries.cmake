# Lists the shared libraries PROGRAM loads (ldd) and passes when it "loads" or "loads no"
# (EXPECT) Qt Gui and Qt Widgets.
execute_process(COMMAND ldd ${PROGRAM} RESULT_VARIABLE result OUTPUT_VARIABLE libraries)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ldd ${PROGRAM} failed")
endif()
string(REGEX MATCHALL "libQt6(Gui|Widgets)\\.so[.0-9]* =>" windowing "${libraries}")
list(LENGTH windowing count)
if(EXPECT STREQUAL "loads" AND NOT count EQUAL 2)
  message(FATAL_ERROR "${PROGRAM} should load Qt Gui and Qt Widgets:\n${libraries}")
elseif(EXPECT STREQUAL "loads no" AND NOT count EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} loads ${windowing}:\n${libraries}")
endif()
