#pragma once

#include "core/SingleInstance.h"

// The auction house data of the role in play; dropped at each role change.
class UAuctionData : public SingleInstance::SingleInstance<UAuctionData> {};
