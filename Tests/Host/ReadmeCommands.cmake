# The commands of the README's table of what works, each run as the README gives it (its picture
# written into the test's scratch folder), checked against what Host/README.md says its frame
# shows: the host's listing of the shown windows, the focused window and the texts of the last
# frame (--windows --texts), and the requests it prints. Also the lobby's answers to the player: a
# deletion, and the refusals of an empty and of a taken name; the login window's answers to its
# buttons, Escape on the character creation, and a chat line long enough to wrap three times. CASE
# names one row (or one of these answers); every run of it also logs none of the lines a newcomer
# reads as errors.
#
#     cmake -DHOST=pandrel-host -DSOURCE=<source tree> -DWORK=<scratch folder> -DCASE=<case>
#           -P ReadmeCommands.cmake

cmake_policy(SET CMP0054 NEW)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(game "${SOURCE}/Host/SampleGame.game")
set(login "${SOURCE}/Host/SampleLogin.login")

# Runs the host with the README's arguments (a relative file name taken from the source tree),
# writing into WORK/work, or into the work folder given after WORK_FOLDER; the output goes to the
# variable named by OUT.
function(run_host OUT)
  cmake_parse_arguments(RUN "" "WORK_FOLDER" "" ${ARGN})
  if(NOT RUN_WORK_FOLDER)
    set(RUN_WORK_FOLDER "${WORK}/work")
  endif()
  set(arguments "")
  set(after_screenshot FALSE)
  foreach(argument IN LISTS RUN_UNPARSED_ARGUMENTS)
    if(after_screenshot)
      set(argument "${WORK}/${argument}")
    elseif(argument MATCHES "^(Host|Tests)/")
      set(argument "${SOURCE}/${argument}")
    endif()
    set(after_screenshot FALSE)
    if(argument STREQUAL "--screenshot")
      set(after_screenshot TRUE)
    endif()
    list(APPEND arguments "${argument}")
  endforeach()
  execute_process(COMMAND "${HOST}" ${arguments} --work "${RUN_WORK_FOLDER}" --windows --texts
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${arguments} failed (${result}):\n${output}")
  endif()
  string(REGEX MATCH "[^\n]*(UIScript not found|Failed to find function|Invalid Command ID|XMLUI ERROR|cannot write)[^\n]*"
         alarm "${output}")
  if(alarm)
    message(FATAL_ERROR "${arguments} logged: ${alarm}")
  endif()
  set(${OUT} "${output}" PARENT_SCOPE)
endfunction()

function(fail_with output what)
  string(REGEX MATCHALL "pandrel-host: (window|focus|text|request) [^\n]*" listing "${output}")
  list(JOIN listing "\n" listing)
  message(FATAL_ERROR "${what}; the run listed\n${listing}")
endfunction()

# The line of the output that starts with PREFIX (a plain text); empty when there is none.
function(find_line output prefix OUT)
  string(FIND "${output}" "${prefix}" at)
  set(line "")
  if(NOT at EQUAL -1)
    string(SUBSTRING "${output}" ${at} -1 rest)
    string(REGEX MATCH "^[^\n]*" line "${rest}")
  endif()
  set(${OUT} "${line}" PARENT_SCOPE)
endfunction()

function(expect_shown output)
  foreach(name IN LISTS ARGN)
    if(NOT output MATCHES "pandrel-host: window ${name} shown ")
      fail_with("${output}" "${name} is not shown")
    endif()
  endforeach()
endfunction()

function(expect_not_shown output)
  foreach(name IN LISTS ARGN)
    if(output MATCHES "pandrel-host: window ${name} shown ")
      fail_with("${output}" "${name} is still shown")
    endif()
  endforeach()
endfunction()

# The windows are listed from the front-most.
function(expect_in_front output front behind)
  string(FIND "${output}" "pandrel-host: window ${front} shown " front_at)
  string(FIND "${output}" "pandrel-host: window ${behind} shown " behind_at)
  if(front_at EQUAL -1 OR behind_at EQUAL -1 OR front_at GREATER behind_at)
    fail_with("${output}" "${front} is not in front of ${behind}")
  endif()
endfunction()

# Each text is drawn somewhere in the frame, whole or not.
function(expect_drawn output)
  foreach(text IN LISTS ARGN)
    string(FIND "${output}" "\"${text}\"" at)
    if(at EQUAL -1)
      fail_with("${output}" "the frame does not show \"${text}\"")
    endif()
  endforeach()
endfunction()

# Each text is drawn whole somewhere in the frame.
function(expect_texts output)
  foreach(text IN LISTS ARGN)
    string(FIND "${output}" "\"${text}\"\n" at)
    if(at EQUAL -1)
      fail_with("${output}" "the frame does not show \"${text}\" whole")
    endif()
  endforeach()
endfunction()

# No text of the frame matches any of the patterns (regular expressions).
function(expect_no_texts output)
  foreach(pattern IN LISTS ARGN)
    if(output MATCHES "pandrel-host: text [^\n]*\"${pattern}\"")
      fail_with("${output}" "the frame still shows \"${pattern}\"")
    endif()
  endforeach()
endfunction()

# How many times the frame draws the text.
function(count_text output text OUT)
  string(REGEX MATCHALL "pandrel-host: text [-0-9]+ [-0-9]+ [0-9]+ [0-9]+ \"${text}\"" found "${output}")
  list(LENGTH found count)
  set(${OUT} ${count} PARENT_SCOPE)
endfunction()

# No text of the frame is cut by its clip.
function(expect_nothing_cut output)
  string(REGEX MATCHALL "pandrel-host: text [^\n]* cut\n" cut "${output}")
  if(cut)
    fail_with("${output}" "texts are cut: ${cut}")
  endif()
endfunction()

# The boxes of the texts that match FIRST and SECOND (regular expressions) do not overlap.
function(expect_texts_apart output first second)
  text_place("${output}" "${first}" a)
  text_place("${output}" "${second}" b)
  math(EXPR a_right "${a_x} + ${a_width}")
  math(EXPR a_bottom "${a_y} + ${a_height}")
  math(EXPR b_right "${b_x} + ${b_width}")
  math(EXPR b_bottom "${b_y} + ${b_height}")
  if(a_x LESS b_right AND b_x LESS a_right AND a_y LESS b_bottom AND b_y LESS a_bottom)
    fail_with("${output}" "\"${first}\" is written across \"${second}\"")
  endif()
endfunction()

function(expect_requests output)
  foreach(request IN LISTS ARGN)
    string(FIND "${output}" "pandrel-host: request ${request}\n" at)
    if(at EQUAL -1)
      fail_with("${output}" "the UI did not send \"${request}\"")
    endif()
  endforeach()
endfunction()

function(expect_no_request output name)
  if(output MATCHES "pandrel-host: request ${name}[ \n]")
    fail_with("${output}" "the UI sent ${name}")
  endif()
endfunction()

function(expect_focus output name)
  if(NOT output MATCHES "pandrel-host: focus ${name}\n")
    fail_with("${output}" "${name} does not have the focus")
  endif()
endfunction()

# The text's place in the frame: X, Y, WIDTH and HEIGHT into the variables PREFIX_x and so on.
function(text_place output text prefix)
  string(REGEX MATCH "pandrel-host: text ([-0-9]+) ([-0-9]+) ([0-9]+) ([0-9]+) \"${text}\"" found "${output}")
  if(NOT found)
    fail_with("${output}" "the frame does not show \"${text}\"")
  endif()
  set(${prefix}_x ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(${prefix}_y ${CMAKE_MATCH_2} PARENT_SCOPE)
  set(${prefix}_width ${CMAKE_MATCH_3} PARENT_SCOPE)
  set(${prefix}_height ${CMAKE_MATCH_4} PARENT_SCOPE)
endfunction()

if(CASE STREQUAL "sample-screen")
  # Frame windows, tabs, lists, a tree, edit boxes, gauges, item grids, a report list, a colour
  # picker, a property grid, a Flash panel and a web page in WebKitGTK.
  run_host(out --screenshot frame.png)
  expect_shown("${out}" SampleFrameWnd SampleTabWnd SampleListWnd SampleTreeWnd SampleMultiEditWnd SampleGaugeWnd
               SampleItemWnd SampleItemGridWnd SampleReportWnd SampleColorWnd SamplePropertyWnd SamplePictureWnd
               SampleViewportWnd SampleWebWnd SampleChatWnd)
  expect_texts("${out}" Sample Tabs Lists Pictures Notes "Flash panel" "Quest journal" Colour "R:" "G:" "B:" Jam
               "Sword of Dawn")
  expect_nothing_cut("${out}")
  # The page's title, which the page gives its caption once it has loaded.
  expect_drawn("${out}" "Notice Board")
  if(NOT out MATCHES "the sample's web page loaded after")
    fail_with("${out}" "the web page did not load")
  endif()
  # The character view shows its figure only, no camera values.
  expect_no_texts("${out}" "yaw [-0-9]+")
elseif(CASE STREQUAL "click")
  # A click on "Show" shows the result window in front of the picture window, the button's
  # tooltip fading in.
  run_host(out --frames 10 --input Host/SampleClick.input --screenshot after.png)
  expect_shown("${out}" SampleResultWnd)
  expect_in_front("${out}" SampleResultWnd SamplePictureWnd)
  expect_texts("${out}" "Result" "Opens the result window")
elseif(CASE STREQUAL "typing")
  # "Pandrel" typed into the focused edit box; then, in Japanese and in both Chinese clients, "Pa"
  # and a composition (drawn a character at a time) with the input method's candidate box listing
  # its four words; in Korean, "Pa" and the Hangul composed after it.
  run_host(typed --frames 60 --input Host/SampleType.input --screenshot typed.png)
  expect_focus("${typed}" NameEdit)
  expect_texts("${typed}" Pandrel)
  foreach(language 2 3 4)
    run_host(composing --frames 60 --language ${language} --input Host/SampleCompose.input
             --screenshot composing-${language}.png)
    expect_focus("${composing}" NameEdit)
    expect_texts("${composing}" Pa h o Nihon NIHON nihon Japan)
  endforeach()
  run_host(hangul --frames 20 --language 0 --input Host/SampleHangul.input --screenshot hangul.png)
  expect_focus("${hangul}" NameEdit)
  expect_texts("${hangul}" Pa "안녕")
elseif(CASE STREQUAL "tooltips")
  run_host(inventory --frames 10 --input Host/SampleInventory.input --screenshot inventory.png)
  expect_texts("${inventory}" "Iron Arrow" "Count 25")
  run_host(hover --frames 30 --input Host/SampleHover.input --screenshot hover.png)
  expect_texts("${hover}" "Opens the result window")
elseif(CASE STREQUAL "tabs-and-ask")
  # The "Options" tab shows its page's buttons instead of the "Controls" page's; "Ask" opens the
  # root window's question box.
  run_host(tabs --frames 10 --input Host/SampleTabs.input --screenshot tabs.png)
  expect_texts("${tabs}" Sound Music Voice)
  expect_no_texts("${tabs}" "Item 1")
  run_host(ask --frames 12 --input Host/SampleAsk.input --screenshot ask.png)
  expect_shown("${ask}" DialogBox)
  expect_in_front("${ask}" DialogBox SampleResultWnd)
  expect_texts("${ask}" "A question from the sample. Answer it with OK." OK)
elseif(CASE STREQUAL "login")
  # The login window, the server list with Cinder selected and described, and the lobby with its
  # four characters, one of them waiting to be deleted.
  run_host(login_out --frames 20 --login Host/SampleLogin.login --screenshot login.png)
  expect_texts("${login_out}" Account Password Login Quit)
  expect_not_shown("${login_out}" WindowDebugInfoManagerWnd)
  run_host(servers --frames 70 --login Host/SampleLogin.login --screenshot servers.png)
  expect_texts("${servers}" "Open to players under 18 / Event server")
  foreach(server Aster Brook Cinder Dune Ember)
    count_text("${servers}" ${server} shown)
    if(shown EQUAL 0)
      fail_with("${servers}" "the server list does not show ${server}")
    endif()
  endforeach()
  run_host(lobby --frames 90 --login Host/SampleLogin.login --screenshot lobby.png)
  expect_shown("${lobby}" SampleLobbyWnd)
  expect_texts("${lobby}" Aldric Brenna Corvin Dalia "Deletion in : 0d 23h 30m" Start New Delete)
elseif(CASE STREQUAL "creation")
  # "New", "Elwin" typed and "Create": the creation panel with the name, then the lobby again
  # with Elwin among the characters.
  run_host(creation --frames 88 --login Host/SampleLogin.login --input Host/SampleLobby.input --screenshot creation.png)
  expect_shown("${creation}" SampleCharacterCreateWnd)
  expect_texts("${creation}" Elwin Create Cancel)
  run_host(created --frames 94 --login Host/SampleLogin.login --input Host/SampleLobby.input --screenshot created.png)
  expect_shown("${created}" SampleLobbyWnd)
  expect_texts("${created}" Aldric Brenna Corvin Dalia Elwin)
  expect_requests("${created}" "RequestNewCharacter" "RequestCharacterCreate Elwin 0 0 0 0 0 0 0 0 0 0 0 0")
elseif(CASE STREQUAL "game")
  run_host(out --frames 21 --game Host/SampleGame.game --screenshot game.png)
  expect_shown("${out}" SampleTargetWnd SampleBuffWnd SampleMinimapWnd SampleNpcWnd SampleShopWnd
               SamplePrivateStoreWnd ChatWnd vChatWnd SampleWnd SampleTradeWnd ShortcutWndHorizontal
               SampleInventoryWnd SamplePartyWnd vTaskWnd SampleMultiSellWnd)
  # The developers' window-information overlay is none of the player's windows.
  expect_not_shown("${out}" WindowDebugInfoManagerWnd)
  expect_texts("${out}" "Orc Archer  Lv. 40 (-12)" "Aldric  Lv. 52  HP 1290/2410  MP 540/940" "Status"
               ": You shall not pass the bridge!" "Zovuz: 3,250,000,000" "Welcome, traveller. What will it be?"
               "A straight, two-edged sword.")
  expect_requests("${out}" "RequestManorList" "AnswerTradeRequest 0"
                  "SendFriendChatMessage Brenna \"On my way, give me ten minutes.\"")
  # The minimap's grid labels among them: none stands on the map's edge.
  expect_nothing_cut("${out}")
elseif(CASE STREQUAL "login-to-game")
  run_host(out --login Host/SampleLogin.login --game Host/SampleGame.game --screenshot ingame.png)
  expect_not_shown("${out}" LobbyWnd SampleLobbyWnd)
  expect_shown("${out}" SampleWnd SampleTargetWnd ShortcutWndHorizontal)
  expect_requests("${out}" "RequestGameStart 0 0 0 0 0" "RequestManorList")
  expect_texts("${out}" "Aldric  Lv. 52  HP 1290/2410  MP 540/940")
elseif(CASE STREQUAL "keys")
  # F1 and 2 use the bar's first two slots, a double click uses the potion, Alt+C, Alt+T and
  # Alt+X close the status window, the trade and the exchange, K the bar, I the inventory, and
  # Enter puts the caret in the chat line.
  run_host(out --frames 34 --game Host/SampleGame.game --input Host/SampleGameKeys.input --screenshot keys.png)
  expect_requests("${out}" "RequestMagicSkillUse 1068 0 0" "RequestMagicSkillUse 1011 0 0" "RequestUseItem 5004 0")
  expect_not_shown("${out}" SampleWnd SampleTradeWnd SampleMultiSellWnd ShortcutWndHorizontal SampleInventoryWnd)
  expect_shown("${out}" ChatWnd)
  expect_focus("${out}" ChatEditBox)
elseif(CASE STREQUAL "kept")
  # A window dragged in one run stands where it was left in the next run of the same work folder.
  run_host(first --frames 30 --game Host/SampleGame.game --input Tests/Fixtures/Host/DragStatusWindow.input
           WORK_FOLDER "${WORK}/kept")
  run_host(second --frames 21 --game Host/SampleGame.game --screenshot kept.png WORK_FOLDER "${WORK}/kept")
  if(NOT second MATCHES "pandrel-host: window SampleWnd shown 512 250 ")
    fail_with("${second}" "the status window is not where the first run left it (512, 250)")
  endif()
  # It comes back in front, as the player left it, of the messenger's conversation the game opens
  # over it later.
  expect_in_front("${second}" SampleWnd vChatWnd)
elseif(CASE STREQUAL "size-and-language")
  # On a larger screen the sample windows spread apart: each wholly on the screen, none covering
  # another. The Korean client runs the sample as well.
  run_host(large --frames 10 --size 1920x1080)
  string(REGEX MATCHALL "pandrel-host: window Sample[A-Za-z]+ shown [-0-9]+ [-0-9]+ [0-9]+ [0-9]+" shown "${large}")
  set(rects "")
  foreach(line IN LISTS shown)
    string(REGEX MATCH "window ([A-Za-z]+) shown ([-0-9]+) ([-0-9]+) ([0-9]+) ([0-9]+)" parts "${line}")
    set(name ${CMAKE_MATCH_1})
    math(EXPR right "${CMAKE_MATCH_2} + ${CMAKE_MATCH_4}")
    math(EXPR bottom "${CMAKE_MATCH_3} + ${CMAKE_MATCH_5}")
    if(CMAKE_MATCH_2 LESS 0 OR CMAKE_MATCH_3 LESS 0 OR right GREATER 1920 OR bottom GREATER 1080)
      fail_with("${large}" "${name} leaves the 1920 x 1080 screen")
    endif()
    foreach(other IN LISTS rects)
      string(REPLACE "," ";" other "${other}")
      list(GET other 0 other_name)
      list(GET other 1 left2)
      list(GET other 2 top2)
      list(GET other 3 right2)
      list(GET other 4 bottom2)
      if(CMAKE_MATCH_2 LESS right2 AND left2 LESS right AND CMAKE_MATCH_3 LESS bottom2 AND top2 LESS bottom)
        fail_with("${large}" "${name} and ${other_name} overlap")
      endif()
    endforeach()
    list(APPEND rects "${name},${CMAKE_MATCH_2},${CMAKE_MATCH_3},${right},${bottom}")
  endforeach()
  run_host(korean --frames 10 --language 0)
  if(NOT korean MATCHES "of 1280x960 in Korean \\(language 0\\)")
    fail_with("${korean}" "the run was not in Korean")
  endif()
elseif(CASE STREQUAL "lobby-deletion")
  # Delete with Aldric selected: the server answers, and the lobby shows him waiting to be deleted
  # under a deletion time of his own (the label over his name: the server's day, not a second of
  # it gone yet); a game start with him sends nothing.
  run_host(out --frames 97 --login Host/SampleLogin.login --input Tests/Fixtures/Host/LobbyDeleteCharacter.input)
  expect_requests("${out}" "RequestCharacterDelete 0")
  expect_no_request("${out}" RequestGameStart)
  count_text("${out}" "Deletion in : [0-9]+d [0-9]+h [0-9]+m" waiting)
  if(NOT waiting EQUAL 2)
    fail_with("${out}" "${waiting} characters wait for their deletion, not Corvin and Aldric")
  endif()
  text_place("${out}" Aldric name)
  text_place("${out}" "Deletion in : 1d 0h 0m" label)
  math(EXPR name_middle "${name_x} + ${name_width} / 2")
  math(EXPR label_middle "${label_x} + ${label_width} / 2")
  math(EXPR apart "${name_middle} - ${label_middle}")
  if(apart GREATER 2 OR apart LESS -2 OR NOT label_y LESS name_y)
    fail_with("${out}" "Aldric's deletion time does not stand over his name")
  endif()
  # Each deletion time stays clear of the other characters' names.
  foreach(label "Deletion in : 1d 0h 0m" "Deletion in : 0d 23h 30m")
    foreach(name Brenna Dalia)
      expect_texts_apart("${out}" "${label}" ${name})
    endforeach()
  endforeach()
  expect_texts_apart("${out}" "Deletion in : 0d 23h 30m" Aldric)
elseif(CASE STREQUAL "login-answers")
  # "Login" with empty boxes says what is missing; "Quit" ends the program, and the run with it.
  run_host(empty --frames 12 --login Host/SampleLogin.login --input Tests/Fixtures/Host/LoginEmptyBoxes.input)
  expect_shown("${empty}" DialogBox)
  expect_texts("${empty}" "Enter your account.")
  expect_no_request("${empty}" RequestAuthLogin)
  run_host(quit --frames 20 --login Host/SampleLogin.login --input Tests/Fixtures/Host/LoginQuit.input)
  if(NOT quit MATCHES "the UI asked the program to exit in frame 6; the run ends there\n.*pandrel-host: 7 frames")
    fail_with("${quit}" "Quit did not end the run")
  endif()
elseif(CASE STREQUAL "lobby-escape")
  # Escape on the character creation goes back to the lobby, as Cancel does, creating nothing.
  run_host(out --frames 92 --login Host/SampleLogin.login --input Tests/Fixtures/Host/LobbyEscapeCreation.input)
  expect_requests("${out}" RequestNewCharacter)
  expect_no_request("${out}" RequestCharacterCreate)
  expect_shown("${out}" SampleLobbyWnd)
  expect_not_shown("${out}" SampleCharacterCreateWnd)
elseif(CASE STREQUAL "chat-long-line")
  # A chat line that wraps over three lines is the chat's newest line, whole in view.
  run_host(out --frames 32 --game Host/SampleGame.game --input Tests/Fixtures/Host/ChatLongLine.input)
  expect_texts("${out}" ": The caravan leaves the north camp at dawn and we still need two archers, a healer and someone who knows the old road.")
elseif(CASE STREQUAL "lobby-empty-name")
  # "Create" with an empty name: the server refuses it, the message says why, the creation stays.
  run_host(out --frames 84 --login Host/SampleLogin.login --input Tests/Fixtures/Host/LobbyEmptyName.input)
  expect_requests("${out}" "RequestCharacterCreate \"\" 0 0 0 0 0 0 0 0 0 0 0 0")
  expect_shown("${out}" DialogBox SampleCharacterCreateWnd)
  expect_texts("${out}" "The name is empty or too long.")
elseif(CASE STREQUAL "lobby-taken-name")
  # A second "Aldric" (in any letter case) is refused as taken; the first stays.
  run_host(out --frames 88 --login Host/SampleLogin.login --input Tests/Fixtures/Host/LobbyTakenName.input)
  expect_requests("${out}" "RequestCharacterCreate aldric 0 0 0 0 0 0 0 0 0 0 0 0")
  expect_shown("${out}" DialogBox SampleCharacterCreateWnd)
  expect_texts("${out}" "That name is already taken.")
  expect_focus("${out}" NameEdit)
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()
