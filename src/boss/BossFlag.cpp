#include "boss/BossFlag.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(BossFlag, "BossFlag").Field("bossId", &BossFlag::bossId);
