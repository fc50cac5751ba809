// The brackmere program: its command line and the game set-up live beside main.cpp.
