#include "app/MoviePlay.h"

#include "core/DebugHelper.h"
#include "platform/ClassRegistry.h"
#include "platform/Scenes.h"

ORRIN_CLASS(MoviePlay, "MoviePlay")
    .Field("m_name", &MoviePlay::m_name)
    .Field("m_Time", &MoviePlay::m_Time)
    .Field("m_SceneName", &MoviePlay::m_SceneName);

namespace {

void LoadScene(const std::string& name) {
    // A player made in code may have no scene to go to.
    if (!name.empty())
        Engine::Scenes::Load(name);
}

}  // namespace

void MoviePlay::OnStart() {
    LoadScene(m_SceneName);
}

Engine::Routine MoviePlay::playMovice() {
    // This build has no video output, so the movie is over as soon as it starts.
    co_await Engine::EndOfFrame{};
    DebugHelper::Log(DebugTypeEnum::OtherLog, "over");
    m_isPlaying = false;
    LoadScene(m_SceneName);
}
