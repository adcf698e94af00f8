#pragma once

// The arithmetic of the trace animation, apart from the window.

#include <functional>

// Points drawn by one step of the line trace of `pointCount` points, so that
// the trace takes about `drawingTime` in steps of `interval` ms. Each step
// moves on by at least one point, whatever the settings, so every trace ends.
int linePointsPerStep(int pointCount, int drawingTime, int interval);

// The indices of a run of `count` points that one pass of the point-by-point
// trace draws: 0, then pixelLength(i * spacing) for i = 1, 2, ... while below
// `count`, each index once. `worldPerPixel` lets the pass skip the values of
// i that land on an index already drawn, so a pass costs at most about
// `count` steps however fine the spacing is against the pixels.
void forEachDotIndex(int count, double spacing, double worldPerPixel, const std::function<int(double)>& pixelLength,
                     const std::function<void(int)>& visit);
