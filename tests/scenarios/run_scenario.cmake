# Runs one scenario file through the game's own checker:
#   cmake -DRUNWAY=<runway binary> -DSCENARIO=<file.scn> -P run_scenario.cmake
# The checker prints every mismatch (line, command, expected, got).
if(NOT RUNWAY OR NOT SCENARIO)
  message(FATAL_ERROR "usage: cmake -DRUNWAY=<binary> -DSCENARIO=<file> -P run_scenario.cmake")
endif()
execute_process(COMMAND ${RUNWAY} --scenario ${SCENARIO} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "scenario ${SCENARIO} failed (exit status ${status})")
endif()
