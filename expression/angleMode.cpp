/*
 * Defines the program-wide angle mode, which starts at 0, radians.
 */
#include "expression/angleMode.h"

int angleMode = 0;
