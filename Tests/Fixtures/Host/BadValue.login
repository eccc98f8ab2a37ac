# A value that must be a number and is not stops the host with its line.
0 server 1 Aster eighteen 3 Smooth
