# The scripted login of the sample (pandrel-host --login Host/SampleLogin.login): the engine's
# server list, then the login server's replies at the frames they come. See Host/SampleLoginUI.cpp.
0 server 1 Aster 18 3 Smooth relax
0 server 2 Brook 15 0 Busy new
0 server 3 Cinder 12 1 Full event
0 server 4 Dune 15 0 Smooth restrict
0 server 5 Ember 18 0 Smooth
30 login hero
40 version 1 7
50 notice 0 0
60 serverlist
65 select Cinder
# The server login's answer: the account's characters (name, alignment, seconds until deletion:
# Corvin's 23 hours and 30 minutes and 45 seconds read "0d 23h 30m" for the first seconds the lobby
# counts down), then the lobby.
70 character Aldric 15500
70 character Brenna -15500
70 character Corvin 0 84645
70 character Dalia
72 characters
# The player picks Aldric and presses Start: the game-start request goes to the server (with
# --game, the game script plays from the next frame on).
95 start Aldric
