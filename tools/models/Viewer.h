// Looking at a generated model without a window: a software drawing of four views into a PNG.
#pragma once

#include <string>

namespace gen {

bool ViewModel(const std::string& glb, const std::string& png);

}  // namespace gen
