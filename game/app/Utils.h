// Start-up helpers.
#pragma once

class Utils {
public:
    // Seeds the C library's generator from the wall clock in milliseconds plus one value the
    // generator gave before; leaves it unseeded when the clock cannot be read.
    static void initRandomSeed();
};
