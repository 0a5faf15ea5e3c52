#pragma once

#include <cstdint>

#include "core/SingleInstance.h"
#include "platform/Ref.h"

class NPCTransport;

// The timed castle-war transport beside a transport NPC: asks the server to start, drives the
// shared progress bar and reports completion or interruption. Where the player goes is the server's.
class ProgressTransport : public SingleInstance::SingleInstance<ProgressTransport> {
public:
    enum class TransportState { Stop = 0, Pre = 1, Start = 2 };

    // Asked every frame while the player stands idle next to the NPC; only idle sends.
    void Pre(NPCTransport* transportNpc);
    void BeginProgress(float transportTime);
    // The server refused the start: the same NPC is not asked again until the player has left it.
    void ResetTransport();
    // The player is no longer beside this NPC.
    void Left(const NPCTransport* transportNpc);
    void SendCompleteMessage();
    // The bar's check: true (after telling the server) once the player moved or a map loads.
    bool interrupt();
    void SendinterruptMsg();
    // Breaks off a running transport: the player was hit.
    void Stop();

    Engine::Ref<NPCTransport> npc;
    TransportState state = TransportState::Stop;
    float time = 3;

private:
    // The NPC of the start request, kept so the later reports name it even when it is gone.
    std::int64_t m_npcId = 0;
    std::int32_t m_npcDataId = 0;
    // The NPC whose start was refused while the player has stood beside it since; 0 for none.
    std::int64_t m_refusedNpcId = 0;
};
