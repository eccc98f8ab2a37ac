# The host's sample game on a screen smaller than the 1280 x 960 it is laid out for. CASE "layout"
# plays it at SIZE and reads the window tree the host prints after the last frame: every HUD
# window is shown and wholly on the screen, the game's other windows wait as icons, and no two
# shown windows or icons overlap. CASE "restore" clicks the shop's icon (routed input) and finds
# the shop window shown again at its own place, its icon gone, the other icons still there. CASE
# "label" rests the pointer on the shop's icon, which shows the window's title under the icon.
#
#     cmake -DHOST=pandrel-host -DSOURCE=<source tree> -DWORK=<scratch folder> -DCASE=layout|restore|label
#           -DSIZE=800x600 -P SmallScreenLayout.cmake

file(REMOVE_RECURSE "${WORK}")
set(arguments --frames 24 --size ${SIZE} --game "${SOURCE}/Host/SampleGame.game" --work "${WORK}" --windows)
if(CASE STREQUAL "restore")
  list(APPEND arguments --input "${SOURCE}/Tests/Fixtures/Host/RestoreShopIcon.input")
elseif(CASE STREQUAL "label")
  list(APPEND arguments --input "${SOURCE}/Tests/Fixtures/Host/RestOnShopIcon.input" --texts)
endif()
# Minimising and restoring reach the windows' scripts, which take those events.
include("${CMAKE_CURRENT_LIST_DIR}/WindowListing.cmake")
run_host_game("the run" ${arguments})
string(REGEX MATCH "^([0-9]+)x([0-9]+)$" size_parts "${SIZE}")
set(screen_width ${CMAKE_MATCH_1})
set(screen_height ${CMAKE_MATCH_2})

read_window_listing("${output}")

set(hud SampleBuffWnd SampleTargetWnd SampleMinimapWnd SampleWnd SamplePartyWnd ChatWnd ShortcutWndHorizontal)
set(icons SampleNpcWnd SampleShopWnd SamplePrivateStoreWnd SampleTradeWnd SampleMultiSellWnd SampleInventoryWnd vChatWnd)

if(CASE STREQUAL "label")
  # The label, the shop window's title, starts at the icon's left and right under it.
  expect_window(SampleShopWnd icon)
  list(GET found_window 2 x)
  list(GET found_window 3 y)
  list(GET found_window 5 height)
  math(EXPR label_y "${y} + ${height}")
  if(NOT output MATCHES "pandrel-host: text ${x} ${label_y} [0-9]+ [0-9]+ \"Shop\"\n")
    message(FATAL_ERROR "no label \"Shop\" at ${x},${label_y} under the shop's icon:\n${output}")
  endif()
  return()
endif()

if(CASE STREQUAL "restore")
  # The shop stands at its own place (the top left corner, 343 pixels down), not where its icon was.
  expect_window(SampleShopWnd shown)
  if(NOT found_window STREQUAL "SampleShopWnd;shown;18;343;320;220")
    message(FATAL_ERROR "the shop came back at ${found_window}; the windows are\n${listing}")
  endif()
  expect_no_window(SampleShopWnd icon)
  list(REMOVE_ITEM icons SampleShopWnd)
  foreach(name IN LISTS icons)
    expect_window(${name} icon)
  endforeach()
  return()
endif()

foreach(name IN LISTS hud)
  expect_window(${name} shown)
  expect_on_screen("${found_window}" ${screen_width} ${screen_height})
endforeach()
foreach(name IN LISTS icons)
  expect_window(${name} icon)
endforeach()

# No two shown windows or icons overlap.
list(LENGTH windows count)
math(EXPR last "${count} - 1")
foreach(first RANGE ${last})
  math(EXPR next "${first} + 1")
  if(next GREATER last)
    break()
  endif()
  list(GET windows ${first} a)
  foreach(second RANGE ${next} ${last})
    list(GET windows ${second} b)
    expect_apart("${a}" "${b}")
  endforeach()
endforeach()
