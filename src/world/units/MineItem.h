#pragma once

#include <any>
#include <optional>

#include "core/TimeTaskManager.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "protocol/records.pb.h"

namespace Engine::UI {
class Sprite;
}
class OtherPlayerHead;

// One special-mine reward over a player's head. Over the player's own head a newly shown reward
// is moved into the bag after a minute, with a warning ten seconds before.
class MineItem : public Engine::Behaviour {
public:
    void Set(const ProtoNetWorkMessage::mine& data);
    void Clear() { minedata.reset(); }
    void Warning(const std::any& o) { (void)o; }
    void RequestIntoBag(const std::any& o);

    std::optional<ProtoNetWorkMessage::mine> minedata;
    Engine::Ref<Engine::UI::Sprite> icon;
    Engine::Ref<OtherPlayerHead> playerHead;

protected:
    void OnDestroy() override;

private:
    TimeTaskManager::TaskPtr m_intoBag;
    TimeTaskManager::TaskPtr m_warning;
    static const Engine::ClassInfo<MineItem> s_class;
};
