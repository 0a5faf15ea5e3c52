#pragma once

#include <utility>
#include <vector>

class MessageCharacterController;

// Units a search found, each with its distance, in the order the search found them.
using UnitDistanceList = std::vector<std::pair<MessageCharacterController*, float>>;
