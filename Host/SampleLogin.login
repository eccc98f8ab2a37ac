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
# The server login's answer: the account's characters (name, alignment, seconds until deletion),
# then the lobby.
70 character Aldric 1200
70 character Brenna -5000
70 character Corvin 0 86400
70 character Dalia
72 characters
