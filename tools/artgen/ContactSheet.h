// A review picture: every picture of a group drawn small on a checkerboard with its name below.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace art {

struct ContactItem {
    std::string label;
    cairo_surface_t* picture; // not owned
};

bool writeContactSheet(const std::vector<ContactItem>& items, const std::string& title,
                       const std::string& path);

} // namespace art
