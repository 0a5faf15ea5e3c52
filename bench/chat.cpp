// The chat: a message through the send checks (the forbidden-word search and the keyword mask)
// with 5,000 forbidden words and 5,000 keywords, against empty tables; and messages filed into
// the store at 20 a second (one every 1.5 frames) with the chat window open on their channel, so
// that each one lays the list out again, against the window closed: the filing is timed, the
// frames between messages are not.

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "config/FobiddenWordDefManager.h"
#include "config/KeywordDefManager.h"
#include "config/TableWriter.h"
#include "config/WordMatcher.h"
#include "config/tables/GuildTeamChat.h"
#include "core/resources/ResourceSystem.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "social/Chat.h"
#include "social/SMSManager.h"
#include "social/UIChat.h"
#include "ui/framework/UIManager.h"

namespace {

constexpr float kDelta = 1.0f / 30.0f;

std::string DataFile(const std::string& relative) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WordTables(int count) {
    TableWriter f, k;
    for (int i = 1; i <= count; ++i) {
        FobiddenWordDef w;
        w.m_id = i;
        w.m_word = "forbid" + std::to_string(i * 7919);
        w.SavePublicData(f);
        KeywordDef key;
        key.m_id = i;
        key.m_key = "key" + std::to_string(i * 104729);
        key.SavePublicData(k);
    }
    FobiddenWordDefManagerInstance::instance().LoadBytes(f.Take());
    KeywordDefManagerInstance::instance().LoadBytes(k.Take());
}

void BM_SendChecks(benchmark::State& state) {
    Engine::TestWorld world;
    Engine::Log::SetEcho(false);
    WordTables(static_cast<int>(state.range(0)));
    // A typical line: some words, one masked key, no forbidden word.
    const std::string text = "anyone for the boss at the east gate? key104729 bring potions please";
    for (auto _ : state) {
        const bool illegal = Chat::CheckForbiddenWord(text);
        std::string sent = Chat::ChatOptimization(text);
        benchmark::DoNotOptimize(illegal);
        benchmark::DoNotOptimize(sent);
    }
    state.SetLabel(state.range(0) ? "5000 words and keys" : "empty tables");
}
BENCHMARK(BM_SendChecks)->Arg(0)->Arg(5000)->MinWarmUpTime(0.2)->Unit(benchmark::kMicrosecond);

// The same checks as they were made before the one-pass search, word by word over both tables:
// the baseline the search is measured against.
void BM_SendChecksWordByWord(benchmark::State& state) {
    Engine::TestWorld world;
    Engine::Log::SetEcho(false);
    WordTables(static_cast<int>(state.range(0)));
    const std::string text = "anyone for the boss at the east gate? key104729 bring potions please";
    for (auto _ : state) {
        bool illegal = false;
        for (const auto& [id, row] : FobiddenWordDefManagerInstance::instance().data())
            if (text.find(std::string_view(row.m_word)) != std::string::npos) {
                illegal = true;
                break;
            }
        std::string sent = text;
        for (const auto& [id, row] : KeywordDefManagerInstance::instance().data()) {
            const std::string key(std::string_view(row.m_key));
            std::size_t at = sent.find(key);
            while (at != std::string::npos) {
                sent.replace(at, key.size(), std::string(key.size(), '*'));
                at = sent.find(key, at + key.size());
            }
        }
        benchmark::DoNotOptimize(illegal);
        benchmark::DoNotOptimize(sent);
    }
    state.SetLabel("5000 words and keys, word by word");
}
// What the first search after a load pays: the search made over the 5,000 words.
void BM_ForbiddenWordsFirstSearch(benchmark::State& state) {
    Engine::TestWorld world;
    Engine::Log::SetEcho(false);
    WordTables(static_cast<int>(state.range(0)));
    const auto& table = FobiddenWordDefManagerInstance::instance();
    WordMatcher matcher;
    for (auto _ : state) {
        matcher.Build(table.words());
        benchmark::DoNotOptimize(matcher.AnyIn("a line"));
    }
}
BENCHMARK(BM_ForbiddenWordsFirstSearch)->Arg(5000)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_SendChecksWordByWord)->Arg(5000)->MinWarmUpTime(0.2)->Unit(benchmark::kMicrosecond);

void BM_PushedMessages(benchmark::State& state) {
    Engine::TestWorld world;
    Engine::Log::SetEcho(false);
    world.WriteResource("UI/UIChat.xml", DataFile("UI/UIChat.xml"));
    world.WriteResource("UI/UIRoot.xml", DataFile("UI/UIRoot.xml"));
    world.WriteResource("Common.atlas", DataFile("Common.atlas"));
    world.WriteResource("ResourcePathList.xml",
                        "<root><e head=\"UIChat\" value=\"UI/UIChat\" type=\"1\"/></root>");
    if (!OrrinCommon::ResLoader::ResourceSystem::Init(nullptr)) {
        state.SkipWithError("resources");
        return;
    }
    Engine::Resources::Load<Engine::Prefab>("UI/UIRoot")->InstantiateScene();
    SMSManager& store = SMSManager::instance();
    store.sendChannel = ChatChannel_Type::World;
    const bool open = state.range(0) != 0;
    UIManager::instance().OpenUI<UIChat>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    world.Step(10, kDelta);
    if (!open) {
        UIManager::instance().CloseUI<UIChat>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        world.Step(10, kDelta);
    }
    UIChat* window = UIManager::instance().GetUI<UIChat>();
    if (!(window && window->loaded())) {
        // Without its layout the "open" run does the closed run's work and compares nothing.
        state.SkipWithError("the chat window's layout did not load");
        return;
    }
    // The list is full from the start: every message pushes one out, as in a busy channel.
    int n = 0;
    auto push = [&] {
        store.Add(std::make_shared<SMSData>(ChatChannel_Type::World, 1, 9, "Ann", 1, 1, 30,
                                            "message number " + std::to_string(n++), 0, false,
                                            SMS_Type::text));
    };
    for (int i = 0; i < 50; ++i)
        push();
    world.Step(1, kDelta);
    for (auto _ : state) {
        push();
        // 20 a second at 30 frames a second: the message and its share of frames.
        world.Step(n % 2 == 0 ? 2 : 1, kDelta);
    }
    state.counters["loaded"] = window && window->loaded() ? 1 : 0;
    state.SetLabel(open ? "window open" : "window closed");
}
// Warmed up, so that neither argument pays the process's first allocations in its measurement.
BENCHMARK(BM_PushedMessages)->Arg(0)->Arg(1)->MinWarmUpTime(0.2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
