#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "config/IXmlCofig.h"
#include "core/SingleInstance.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace Engine {
class Prefab;
}

// Makes the current map's portals work: a circle effect on each, and a map change when the player
// steps into one (checked every 20th frame). Stepping in starts the change once; the player must
// leave the circle before the same portal triggers again.
class MapClick : public SingleInstance::ComponentSingleInstance<MapClick> {
public:
    static constexpr const char* kEffect = "Effect/fx_sences/chuansongzhen";
    static constexpr int kCheckFrames = 20;

    // Sets up the portals of the newly loaded map from its portal section.
    void CreatePorClickPos(const PortalXmlConfig& config);
    // The first portal (in section order) the player stands at least 1 unit inside of.
    const PortalInfo* CheckInfo() const;
    // One portal check, as the per-frame step runs it every 20th frame.
    void CheckPortals();
    // Asks the server to go through the portal to nextMapID, unless a change is already pending.
    void BeginTransport(std::int32_t nextMapID);

    std::vector<PortalInfo> m_info;
    std::vector<Engine::Ref<Engine::SceneObject>> m_infoObj;
    // The portal the player was last found standing in.
    std::optional<std::int32_t> m_in;

protected:
    void OnUpdate() override;

private:
    std::shared_ptr<Engine::Prefab> m_TransObj;
    // What a drawn world view shows of each portal.
    std::vector<Engine::Ref<Engine::SceneObject>> m_markers;
};
