#pragma once

// How a long implicit plot keeps the window responsive: the plot calls
// samplingYield now and then, which lets the toolkit handle what is waiting
// (a new Plot among it) and tells the plot whether to go on.

#include <chrono>

// Set by the Plot command, cleared by every sampling run.
extern bool samplingCancelled;

// A turn of the toolkit costs as much as hundreds of cells of a plot, so the
// toolkit gets one at most this often: too seldom to slow a plot down, too
// often for a person to notice the wait.
constexpr std::chrono::milliseconds samplingYieldInterval{10};

// Handles every pending event, unless it did so less than
// samplingYieldInterval ago, then answers !samplingCancelled. A call made
// while the toolkit is yielding already returns at once. The argument is not
// used.
bool samplingYield(int);

// The next samplingYield handles what is pending, however recent the last
// one was: a sampling run starts with it.
void restartSamplingYield();
