# Two runs of the host's sample game in one fresh work folder: the first drags the status window
# "SampleWnd" and steps an option by its key, the second only steps the option again. Each run
# ends with the player's logout, which saves the window layout, and the host's exit, which writes
# the changed settings files. The second run must find both: the window where the first left it
# (so its logout saves the same place again) and the option's value to step on from.
#
#     cmake -DHOST=pandrel-host -DSOURCE=<source tree> -DWORK=<scratch folder> -P SettingsKeptBetweenRuns.cmake

file(REMOVE_RECURSE "${WORK}")

function(run_game input)
  execute_process(COMMAND "${HOST}" --frames 30 --game "${SOURCE}/Host/SampleGame.game"
                          --input "${SOURCE}/Tests/Fixtures/Host/${input}" --work "${WORK}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the run with ${input} failed (${result}):\n${output}")
  endif()
endfunction()

# The file's lines (the host writes UTF-16) as one text, a line break after each.
function(expect_lines file expected)
  file(STRINGS "${WORK}/System/${file}" lines ENCODING UTF-16LE)
  list(JOIN lines "\n" text)
  string(FIND "${text}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} lacks\n${expected}\nit holds\n${text}")
  endif()
endfunction()

run_game(DragStatusWindow.input)
expect_lines(WindowsInfo.ini "[SampleWnd]\nx=512\ny=250")
expect_lines(Option.ini "[Game]\nShowShopMsg=1")

run_game(ShopMessagesKey.input)
expect_lines(WindowsInfo.ini "[SampleWnd]\nx=512\ny=250")
expect_lines(Option.ini "[Game]\nShowShopMsg=2")
