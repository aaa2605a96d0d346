# Plays brenk through from a fresh data folder, then checks in a second process what the run left there.
# cmake -DWORK_DIR=dir -DASSETS_DIR=dir -DCHECKER=path [-DRECORD=file] -P PlayThrough.cmake -- brenk <args...>
#       --check <expectations...>
# RECORD, when given, is stored as the game's record before the run: the first launch of a player who has played.
cmake_policy(VERSION 3.25)
set(run "")
set(check "")
set(part "")
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE ${last})
	set(argument "${CMAKE_ARGV${index}}")
	if(part STREQUAL "" AND argument STREQUAL "--")
		set(part run)
	elseif(part STREQUAL "run" AND argument STREQUAL "--check")
		set(part check)
	elseif(NOT part STREQUAL "")
		list(APPEND ${part} "${argument}")
	endif()
endforeach()

# A first launch every time: nothing stored by an earlier run of the test.
set(data ${WORK_DIR}/data)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${data})
set(ENV{BRENK_DATA_DIR} ${data})

# A development build keeps the analytics from every backend unless its settings say otherwise; the run plays with a
# copy of the assets that says so, so what the game sends is recorded.
set(assets ${WORK_DIR}/assets)
file(COPY ${ASSETS_DIR}/ DESTINATION ${assets})
set(settings_file ${assets}/Resources/MTAnalyticsSettings.json)
file(READ ${settings_file} settings)
string(JSON settings SET "${settings}" SendAnalyticsInDebug true)
file(WRITE ${settings_file} "${settings}")
set(ENV{BRENK_ASSETS_DIR} ${assets})

if(DEFINED RECORD)
	execute_process(COMMAND ${CHECKER} --store-record ${RECORD} RESULT_VARIABLE result ERROR_VARIABLE err TIMEOUT 60)
	if(NOT result STREQUAL "0")
		message(FATAL_ERROR "the starting record was not stored: ${err}")
	endif()
endif()

execute_process(COMMAND ${run} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 850)
message("${out}${err}")
if(NOT result STREQUAL "0")
	message(FATAL_ERROR "brenk ended with ${result}, expected 0")
endif()
execute_process(COMMAND ${CHECKER} ${check} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
message("${out}${err}")
if(NOT result STREQUAL "0")
	message(FATAL_ERROR "the play-through's record or analytics are not as expected")
endif()
