// Wing training replies.
//
// 100 successful training replies, each applied as the dispatcher would (decoded, processed,
// released) and followed by one frame: once with the character window built and then hidden (its
// pages follow the model-change event each success raises, so the player's model copies are made
// again), once with no character window, in the same run. The figure is the cost per reply.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "config/TableWriter.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/GameGlobalData.h"
#include "core/resources/ResourceSystem.h"
#include "growth/character/UIMainCharacter.h"
#include "growth/wings/WingProcessers.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "protocol/block_17xxx.pb.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "world/player/PlayerData.h"

namespace {

constexpr float kDelta = 1.0f / 30.0f;
constexpr int kReplies = 100;

std::string DataFile(const std::string& relative) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Setup {
    Engine::TestWorld world;
    bool windowLayout = false;

    Setup() {
        Engine::Log::SetEcho(false);
        std::string list = "<root>";
        for (const char* name : {"UIMainCharacter", "UIMainCharacter_1"}) {
            const std::string xml = DataFile(std::string("UI/") + name + ".xml");
            if (xml.empty())
                continue;
            windowLayout = true;
            world.WriteResource(std::string("UI/") + name + ".xml", xml);
            list += std::string("<e head=\"") + name + "\" value=\"UI/" + name + "\" type=\"1\"/>";
        }
        world.WriteResource("ResourcePathList.xml", list + "</root>");
        world.WriteResource("Common.atlas", DataFile("Common.atlas"));
        world.WriteResource("UI/UIRoot.xml", DataFile("UI/UIRoot.xml"));
        OrrinCommon::ResLoader::ResourceSystem::Init(nullptr);
        if (auto root = Engine::Resources::Load<Engine::Prefab>("UI/UIRoot"))
            root->InstantiateScene();
        // The client's UI root is always there: it fixes the screen anchors once laid out. A run
        // without it pays for anchors that the client never updates.
        UIRootInstrance::instance();
        TableWriter w;
        for (int id = 1; id <= 2; ++id) {
            WingDef row;
            row.m_id = id;
            row.m_level = id;
            row.m_next_id = id == 1 ? 2 : 0;
            row.m_level_pray = 100;
            row.SavePublicData(w);
        }
        WingDefManagerInstance::instance().LoadBytes(w.Take());
        GameGlobalData::instance().playerData().m_info.m_wings = 1;
        Engine::Loop::RunFrame(kDelta);
    }
};

std::string Reply(int wing, int value) {
    ProtoNetWorkMessage::gs2c_wing_train reply;
    reply.set_wing(wing);
    reply.set_value(value);
    return reply.SerializeAsString();
}

void Replies(benchmark::State& state, bool withWindow) {
    Setup s;
    // Both runs settle the same number of frames first, so that only the window differs.
    if (withWindow)
        UIManager::instance().OpenUI<UIMainCharacter>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    for (int i = 0; i < 10; ++i)
        Engine::Loop::RunFrame(kDelta);
    if (withWindow)
        UIManager::instance().CloseUI<UIMainCharacter>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    Engine::Loop::RunFrame(kDelta);
    const std::string bodies[2] = {Reply(2, 10), Reply(1, 20)};
    auto* builder = NetWorkMessage::Processergs2c_wing_train::GetBuilder();
    for (auto _ : state) {
        for (int i = 0; i < kReplies; ++i) {
            const std::string& body = bodies[i % 2];
            MessageBase* h = builder->Create();
            h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr);
            h->process();
            h->Release();
            Engine::Loop::RunFrame(kDelta);
        }
    }
    state.SetItemsProcessed(state.iterations() * kReplies);
    state.counters["per reply"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kReplies),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["window layout"] = s.windowLayout ? 1 : 0;
}

void BM_WingTrainReplies_NoCharacterWindow(benchmark::State& state) {
    Replies(state, false);
}
void BM_WingTrainReplies_CharacterWindowHidden(benchmark::State& state) {
    Replies(state, true);
}
BENCHMARK(BM_WingTrainReplies_NoCharacterWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WingTrainReplies_CharacterWindowHidden)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
