# Runs of the host in a fresh work folder where something other than a plain file stands at the name
# of a file the run writes (the definition cache at the start, the settings files as the game
# ends). No run may hang, and nothing may be written outside the work folder:
# - cache-folder, cache-pipe: "Interface.xdat" is a folder or a pipe; the run stops at once with
#   exit code 1 and says why, and the folder or the pipe is left as it was.
# - settings-pipe: "WindowsInfo.ini" is a pipe; the game ends, the layout is not saved (said in the
#   log) and the pipe is left as it was.
# - settings-links: "WindowsInfo.ini" is a symbolic link and "Option.ini" a hard link to files
#   beside the work folder; the game saves both, each link is replaced by a file of its own, and
#   the files they led to keep their bytes.
#
#     cmake -DHOST=pandrel-host -DSOURCE=<source tree> -DWORK=<scratch folder> -DCASE=<case> -P HostileWorkFolder.cmake

file(REMOVE_RECURSE "${WORK}" "${WORK}-outside")
file(MAKE_DIRECTORY "${WORK}/System" "${WORK}-outside")
set(system "${WORK}/System")

# Runs the host (the game to its logout with GAME set), failing after a minute: a run that waits
# on a pipe never ends by itself.
function(run_host game)
  set(arguments --frames 30 --work "${WORK}")
  if(game)
    list(APPEND arguments --game "${SOURCE}/Host/SampleGame.game" --input "${SOURCE}/Tests/Fixtures/Host/DragStatusWindow.input")
  endif()
  execute_process(COMMAND "${HOST}" ${arguments} TIMEOUT 60
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(result "${result}" PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
endfunction()

function(expect_output text)
  string(FIND "${output}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the output lacks \"${text}\" (result ${result}):\n${output}")
  endif()
endfunction()

function(expect_result expected)
  if(NOT "${result}" STREQUAL "${expected}")
    message(FATAL_ERROR "the run ended with \"${result}\", not ${expected}:\n${output}")
  endif()
endfunction()

function(make_pipe path)
  execute_process(COMMAND mkfifo "${path}" RESULT_VARIABLE made)
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "cannot make the pipe ${path}")
  endif()
endfunction()

function(expect_kind path kind)
  execute_process(COMMAND stat -c %F "${path}" OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT found STREQUAL kind)
    message(FATAL_ERROR "${path} is a \"${found}\", not a \"${kind}\"")
  endif()
endfunction()

if(CASE STREQUAL "cache-folder" OR CASE STREQUAL "cache-pipe")
  if(CASE STREQUAL "cache-folder")
    file(MAKE_DIRECTORY "${system}/Interface.xdat")
    set(kind "directory")
    set(said "is a folder")
  else()
    make_pipe("${system}/Interface.xdat")
    set(kind "fifo")
    set(said "is not a regular file")
  endif()
  run_host(FALSE)
  expect_result(1)
  expect_output("Interface.xdat ${said}: the definition cache cannot be written there")
  expect_kind("${system}/Interface.xdat" "${kind}")
elseif(CASE STREQUAL "settings-pipe")
  make_pipe("${system}/WindowsInfo.ini")
  run_host(TRUE)
  expect_result(0)
  expect_output("Failed to write file 'WindowsInfo.ini': it is not a regular file")
  expect_output("Config: failed to write 'WindowsInfo.ini'; the file on disk is kept as it was")
  expect_kind("${system}/WindowsInfo.ini" "fifo")
elseif(CASE STREQUAL "settings-links")
  file(WRITE "${WORK}-outside/WindowsInfo.ini" "outside layout\n")
  file(WRITE "${WORK}-outside/Option.ini" "outside options\n")
  file(CREATE_LINK "${WORK}-outside/WindowsInfo.ini" "${system}/WindowsInfo.ini" SYMBOLIC)
  file(CREATE_LINK "${WORK}-outside/Option.ini" "${system}/Option.ini")
  run_host(TRUE)
  expect_result(0)
  foreach(name WindowsInfo.ini Option.ini)
    expect_kind("${system}/${name}" "regular file")
  endforeach()
  file(READ "${WORK}-outside/WindowsInfo.ini" layout)
  file(READ "${WORK}-outside/Option.ini" options)
  if(NOT layout STREQUAL "outside layout\n" OR NOT options STREQUAL "outside options\n")
    message(FATAL_ERROR "a file outside the work folder was written:\n${layout}${options}")
  endif()
  # The layout is saved in the encoding the file was read in, here UTF-8.
  file(READ "${system}/WindowsInfo.ini" saved)
  string(FIND "${saved}" "[SampleWnd]" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the layout was not saved in the work folder: ${saved}")
  endif()
else()
  message(FATAL_ERROR "unknown case \"${CASE}\"")
endif()
file(REMOVE_RECURSE "${WORK}" "${WORK}-outside")
