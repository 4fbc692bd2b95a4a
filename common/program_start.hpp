#pragma once

// The first step of every program's main, before anything can open a file, a socket or a
// connection. Descriptors 0, 1 and 2 are made sure to be open, a closed one on /dev/null, so that
// nothing else, the X connection above all, takes a standard stream's number and receives what is
// written to that stream. Then the command line is kept for programName, programArguments and the
// fatal-error line.
void startProgram(int argc, char* argv[]);
