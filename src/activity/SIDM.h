#pragma once

#include "core/SingleInstance.h"

// The sign-in activity data of the role in play; dropped at each role change.
class SIDM : public SingleInstance::SingleInstance<SIDM> {};
