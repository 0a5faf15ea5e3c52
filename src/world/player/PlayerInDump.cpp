// What a player sees of its own character, beside the windows in the UI dump: the models it wears
// (its wing among them) and what it is doing (its state); and the models the other players in view wear.

#include "core/Hooks.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "ui/framework/UITreeDump.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/Wing.h"
#include "world/units/CharacterState.h"
#include "world/units/Heltmet.h"
#include "world/units/PlayerBase.h"
#include "world/units/PlayerManager.h"
#include "world/units/PlayerMeshControl.h"
#include "world/units/Weapon.h"

namespace {

// The model a sub-model unit has loaded and hangs (its first child), by its name without the
// copy's mark; empty while none has loaded.
std::string Loaded(const Engine::Component* part) {
    if (!part || part->transform()->childCount() == 0)
        return {};
    std::string name = part->transform()->GetChild(0)->sceneObject()->name();
    if (const auto at = name.find("(Clone)"); at != std::string::npos)
        name.erase(at);
    return name;
}

// The state by the name a test reads (the world's own words leave the quiet states unnamed).
const char* StateKey(CharacterStateType type) {
    switch (type) {
        case CharacterStateType::IDLE_STATE:
            return "idle";
        case CharacterStateType::FIGHT_IDLE_STATE:
            return "fightIdle";
        case CharacterStateType::DEAD_STATE:
            return "dead";
        case CharacterStateType::MOVE_STATE:
            return "move";
        case CharacterStateType::PUSH_MOVE_STATE:
            return "pushed";
        case CharacterStateType::SKILL_STATE:
            return "skill";
        case CharacterStateType::HIT_STATE:
            return "hit";
        case CharacterStateType::Mine_STATE:
            return "mine";
        default:
            return "other";
    }
}

}  // namespace

ORRIN_REGISTER {
    UITreeDump::Sections().Add([](nlohmann::json& dump) {
        const MainCharacter* own = MainCharacter::instance();
        const MainCharacterController* control = own ? own->m_control.Get() : nullptr;
        const PlayerMeshControl* mesh = control ? control->MeshController() : nullptr;
        if (!mesh)
            return;
        nlohmann::json player;
        std::string body = mesh->sceneObject()->name();
        if (const auto at = body.find("(Clone)"); at != std::string::npos)
            body.erase(at);
        player["body"] = body;
        player["weapon"] = Loaded(mesh->weapon());
        player["helmet"] = Loaded(mesh->heltmet());
        player["wing"] = Loaded(control->m_wing.Get());
        if (const auto state = control->m_fsmMachine.GetState())
            player["state"] = StateKey(state->GetType());
        dump["player"] = std::move(player);
    });
    UITreeDump::Sections().Add([](nlohmann::json& dump) {
        if (!PlayerManager::HasInstance())
            return;
        nlohmann::json others = nlohmann::json::array();
        for (const auto& [id, ref] : PlayerManager::instance().players()) {
            const PlayerBase* unit = ref.Get();
            const PlayerMeshControl* mesh = unit ? unit->MeshController() : nullptr;
            if (!mesh)
                continue;
            std::string body = mesh->sceneObject()->name();
            if (const auto at = body.find("(Clone)"); at != std::string::npos)
                body.erase(at);
            others.push_back({{"id", id},
                              {"name", unit->Info().m_name},
                              {"body", body},
                              {"weapon", Loaded(mesh->weapon())},
                              {"wing", Loaded(unit->m_wing.Get())}});
        }
        dump["others"] = std::move(others);
    });
}
