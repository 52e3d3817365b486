#pragma once

#include <string>
#include <vector>

#include "platform/net/ZipArchive.h"

namespace seafront {

/// A zip archive that holds these files uncompressed.
std::string ZipBytes(const std::vector<ZipArchive::Entry>& entries);

}  // namespace seafront
