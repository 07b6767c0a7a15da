// One reset for every game global: the records, the live-screen pointers, the scene makers and
// each subsystem's statics. A new run of the game (and each test scenario) starts from here.
// A subsystem that keeps state outside the node tree adds its reset to GameReset.cpp, not to
// the tests.
#pragma once

void ResetGameGlobals();
