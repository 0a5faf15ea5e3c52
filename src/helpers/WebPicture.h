#pragma once

#include <functional>
#include <string>

#include "platform/Routine.h"

// Fetches a picture by its address and, once it has arrived, hands the address to `show` (textures
// and materials take a picture by address). A failed fetch is logged and shows nothing. Started on
// the behaviour that shows the picture, so it ends with it.
Engine::Routine FetchWebPicture(std::string address, std::function<void(const std::string&)> show);
