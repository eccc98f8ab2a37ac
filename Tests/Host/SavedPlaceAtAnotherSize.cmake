# Two runs of the host's sample game in one fresh work folder, on screens of two sizes: the first at
# BEFORE (playing INPUT when given) saves the status window's place "SampleWnd" at the player's
# logout, and the game server keeps the layout; the second at AFTER gets the layout back, brought
# to its screen's size, and prints its window listing. The status window must stand wholly on the
# screen and under no other window or icon; with PLACE ("X,Y") it must stand there, the saved place
# kept in its share of the free room.
#
#     cmake -DHOST=pandrel-host -DSOURCE=<source tree> -DWORK=<scratch folder> -DBEFORE=800x600
#           -DAFTER=1280x960 [-DINPUT=<input script>] [-DPLACE=X,Y] -P SavedPlaceAtAnotherSize.cmake

file(REMOVE_RECURSE "${WORK}")

include("${CMAKE_CURRENT_LIST_DIR}/WindowListing.cmake")

function(run_game size frames)
  run_host_game("the run at ${size}" --frames ${frames} --size ${size} --game "${SOURCE}/Host/SampleGame.game"
                --work "${WORK}" ${ARGN})
  set(output "${output}" PARENT_SCOPE)
endfunction()

if(INPUT)
  run_game(${BEFORE} 30 --input "${SOURCE}/${INPUT}")
else()
  run_game(${BEFORE} 24)
endif()
run_game(${AFTER} 21 --windows)

read_window_listing("${output}")
string(REGEX MATCH "^([0-9]+)x([0-9]+)$" size_parts "${AFTER}")
expect_window(SampleWnd shown)
expect_on_screen("${found_window}" ${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
list(JOIN found_window "," status)
foreach(other IN LISTS windows)
  if(NOT other STREQUAL status)
    expect_apart("${status}" "${other}")
  endif()
endforeach()
if(PLACE)
  list(SUBLIST found_window 2 2 place)
  list(JOIN place "," place)
  if(NOT place STREQUAL PLACE)
    message(FATAL_ERROR "the status window stands at ${place}, not at ${PLACE}; the windows are\n${listing}")
  endif()
endif()
