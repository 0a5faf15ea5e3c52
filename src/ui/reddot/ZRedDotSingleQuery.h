#pragma once

#include "ui/reddot/ZRedDot.h"

// Reminders that ask one feature manager (or a few, first true wins).

namespace RedDot {
class ZRedDotActivityMall : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotArtifact : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotArtifactHC : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotArtifactLQ : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotArtifactSQ : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotBaEquip : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotChengJiu : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotDanChongReward : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotFightSoul : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotFightSoulHC : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotShootSoul : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotFourInages : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotFriend : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotMail : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotSocial : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotGodDragon : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotGoldDraw : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotGuildRedPacket : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotShaBaKe : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotShenLian : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotShenLianSL : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotShenLianCTG : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotShenLianSWD : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotSkill : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotTianFuReminder : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotTianFuBossReminder : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotTurnIntoGold : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

// Raises the VIP reminder event on every evaluation.
class ZRedDotVip : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotXunLongReward : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZredDotGodCast : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZredDotHuanWuDevelop : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZredDotWuHun : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

// Always dark: its panel is told through its UI event, and a shown dot only ever comes
// from the forced form of the registry.
class ZRedDotGrowthFundReminder : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

// Always dark: every warehouse change hides it.
class ZRedDotLotteryCangKu : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

// Always dark; its callback tells the refining view whatever the state.
class ZRedDotShenLianQH : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

// Always dark.
class ZReddotCultivate : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

// The private-chat dot. The chat window forces its state; the check asks the chat store.
class ZRedDotPrivateChat : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
    void ChangeStateReminder(bool isShow);

    // Not read by the check.
    bool isUnread = false;
};

class ZRedDotWorldBoss : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override { return CheckWorldBossReminder(); }
    bool CheckWorldBossReminder() const;
};

class ZRedEquipHandbook : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override { return IsShow(); }
    bool IsShow() const;
};

// Asks the hot-update module; dark while it, its class or its method is missing.
class ZRedDotTimeLimitActivityReminder : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

}  // namespace RedDot
