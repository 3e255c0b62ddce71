#pragma once
// Work of a unit for the end of the program after a fatal failure (the printer cancels the
// job that is open), run before the main form goes and the program exits with code 1.

void AtFatalEnd(void (*work)());

// Runs the work in the order it was given; for the application object's fatal end.
void RunFatalEndWork();
