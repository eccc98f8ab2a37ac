# Running the host's sample game and reading the window listing it prints with --windows:
# "pandrel-host: window NAME shown|icon X Y WIDTH HEIGHT" lines. Included by the host's layout
# checks.

# Runs HOST with the arguments after LABEL; fails, naming LABEL, when the run fails or logs a line
# a newcomer reads as an error (a UI event no script takes, a script event its class lacks). The
# run's output becomes OUTPUT.
function(run_host_game label)
  execute_process(COMMAND "${HOST}" ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${label} failed (${result}):\n${output}")
  endif()
  string(REGEX MATCH "[^\n]*(Failed to find function|UIScript not found)[^\n]*" alarm "${output}")
  if(alarm)
    message(FATAL_ERROR "${label} logged: ${alarm}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

# The listing in OUTPUT as WINDOWS (each "NAME,KIND,X,Y,WIDTH,HEIGHT") and LISTING (one window a
# line, for messages).
function(read_window_listing output)
  string(REGEX MATCHALL "pandrel-host: window [^\n]*" lines "${output}")
  set(windows "")
  foreach(line IN LISTS lines)
    string(REPLACE " " ";" fields "${line}")
    list(SUBLIST fields 2 6 window)
    list(JOIN window "," entry)
    list(APPEND windows "${entry}")
  endforeach()
  list(JOIN windows "\n" listing)
  set(windows "${windows}" PARENT_SCOPE)
  set(listing "${listing}" PARENT_SCOPE)
endfunction()

# FOUND_WINDOW becomes the entry of NAME in KIND, as a list NAME;KIND;X;Y;WIDTH;HEIGHT.
function(expect_window name kind)
  foreach(entry IN LISTS windows)
    string(REPLACE "," ";" window "${entry}")
    list(GET window 0 found)
    list(GET window 1 found_kind)
    if(found STREQUAL name AND found_kind STREQUAL kind)
      set(found_window "${window}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${name} is not ${kind}; the windows are\n${listing}")
endfunction()

function(expect_no_window name kind)
  foreach(entry IN LISTS windows)
    if(entry MATCHES "^${name},${kind},")
      message(FATAL_ERROR "${name} is still ${kind}; the windows are\n${listing}")
    endif()
  endforeach()
endfunction()

# Fails unless the entry (a list NAME;KIND;X;Y;WIDTH;HEIGHT) lies wholly on a WIDTH x HEIGHT screen.
function(expect_on_screen window screen_width screen_height)
  list(GET window 0 name)
  list(GET window 2 x)
  list(GET window 3 y)
  list(GET window 4 width)
  list(GET window 5 height)
  math(EXPR right "${x} + ${width}")
  math(EXPR bottom "${y} + ${height}")
  if(x LESS 0 OR y LESS 0 OR right GREATER screen_width OR bottom GREATER screen_height)
    message(FATAL_ERROR "${name} at ${x},${y} (${width} x ${height}) leaves the ${screen_width} x ${screen_height} screen")
  endif()
endfunction()

# Two rectangles overlap when each starts before the other ends on both axes; touching is not
# overlapping. A and B are entries as the listing holds them ("NAME,KIND,X,Y,WIDTH,HEIGHT").
function(expect_apart a b)
  string(REPLACE "," ";" a_fields "${a}")
  string(REPLACE "," ";" b_fields "${b}")
  list(SUBLIST a_fields 2 4 a_rect)
  list(SUBLIST b_fields 2 4 b_rect)
  list(GET a_rect 0 ax)
  list(GET a_rect 1 ay)
  list(GET a_rect 2 aw)
  list(GET a_rect 3 ah)
  list(GET b_rect 0 bx)
  list(GET b_rect 1 by)
  list(GET b_rect 2 bw)
  list(GET b_rect 3 bh)
  math(EXPR a_right "${ax} + ${aw}")
  math(EXPR a_bottom "${ay} + ${ah}")
  math(EXPR b_right "${bx} + ${bw}")
  math(EXPR b_bottom "${by} + ${bh}")
  if(ax LESS b_right AND bx LESS a_right AND ay LESS b_bottom AND by LESS a_bottom)
    message(FATAL_ERROR "${a} and ${b} overlap; the windows are\n${listing}")
  endif()
endfunction()
