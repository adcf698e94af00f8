#pragma once

// The program-wide angle unit of the trigonometric functions: 1 degrees,
// any other value radians. The application writes it; the evaluators and the
// graph model read it.
extern int angleMode;
