#pragma once

// How a long implicit plot keeps the window responsive: the plot calls
// samplingYield now and then, which lets the toolkit handle what is waiting
// (a new Plot among it) and tells the plot whether to go on.

// Set by the Plot command, cleared by every sampling run.
extern bool samplingCancelled;

// Handles every pending event, then answers !samplingCancelled. A call made
// while the toolkit is yielding already returns at once. The argument is
// not used.
bool samplingYield(int);
