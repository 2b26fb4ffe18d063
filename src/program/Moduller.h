#pragma once

#include "app/windows/Modul.h"

#include <memory>
#include <vector>

namespace program {

// The program's subsystems, in the order they are installed. A new subsystem is one more line
// here and a folder of its own.
std::vector<std::unique_ptr<app::Modul>> programModulleri();

}  // namespace program
