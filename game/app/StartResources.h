// What the game cannot start without: the fallbacks that stand in for every other missing
// resource. A text whose language font is missing is drawn in the common font, and a missing
// picture shows the placeholder picture; with either of those gone too, screens would be
// built of nothing. Each is read for real, so a file that is there but unreadable counts.
#pragma once

#include <string>
#include <vector>

// The resources (as found through the search paths) that are missing or unreadable; empty
// when the game can start.
std::vector<std::string> MissingStartResources();
