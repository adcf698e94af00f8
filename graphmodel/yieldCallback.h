#pragma once

// Called now and then by long computations so that the application can
// process pending events; false stops the computation. The engine passes 1.
using YieldCallback = bool (*)(int);
