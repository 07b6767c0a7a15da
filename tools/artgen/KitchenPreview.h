// A review picture of the whole day scene put together from the manifest's pictures at the
// kitchen's fixed positions, one per restaurant level, so that sizes and style can be judged
// in place (the contact sheets show each picture alone).
#pragma once

#include "tools/artgen/PictureManifest.h"

#include <string>
#include <vector>

namespace art {

bool writeKitchenPreview(const std::vector<PictureEntry>& pictures, int level, const std::string& path);

} // namespace art
