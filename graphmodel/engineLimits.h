#pragma once

// The most work one request may ask of the engine. The engine cuts a larger
// request down to these; the application's fields accept no more, so what a
// user asks for is what is computed.

namespace graphmodel {

// Intervals between the samples of one sampled curve. A million already
// exceeds any screen's pixel columns many times over.
inline constexpr int maxSampleIntervals = 1000000;

// Steps of a solution curve in each direction.
inline constexpr int maxSolverSteps = 1000000;

}  // namespace graphmodel
