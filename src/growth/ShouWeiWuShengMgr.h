#pragma once

#include "core/SingleInstance.h"

// The guard experience of the role in play; dropped at each role change.
class ShouWeiWuShengMgr : public SingleInstance::SingleInstance<ShouWeiWuShengMgr> {};
