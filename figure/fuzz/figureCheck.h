#pragma once

// Reads any byte string as a figure file with the fixed-scale view, then
// visits every step and back, updates everything, hit-tests a grid of points,
// drags every object that can be grabbed and draws every step through a
// recording canvas. Checks that a parse reports at most one error and never
// succeeds after one, and that parsing the same text again, into the same
// figure or a new one, and reloading it give the same objects and steps; that
// a step drawn twice draws the same shapes without new trace marks, every
// shape in a colour and within the reach of a drawing surface; and that a text
// placed by default is drawn, and hit, at its anchor. Shared by the fuzzer and
// the corpus replay.

#include <cstddef>
#include <cstdint>
#include <string>

// Empty when every check holds, else what failed.
std::string checkFigureText(const std::uint8_t* data, std::size_t size);
