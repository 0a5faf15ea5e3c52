// The main HUD's frame cost: the world with 0, 100 and 1,000 monsters in view, with and without
// the HUD parts of this build (a strip of 30 buffs with its details open, the HP/MP and experience
// displays taking 100 changes a second, the notice strip scrolling, the notice icon, the joystick
// dragged). Reported in microseconds per frame; the world without the HUD is the baseline.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/WinMain.h"
#include "app/net/MessageCreater.h"
#include "app/net/MessageProcesser.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/CharacterCombat.h"
#include "core/MessageBase.h"
#include "core/TimeTaskManager.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/Renderer.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "protocol/block_14xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/hud/ControlKey.h"
#include "ui/hud/MainItemTips.h"
#include "ui/hud/Marquee.h"
#include "ui/hud/MarqueeData.h"
#include "ui/hud/MinHpMp.h"
#include "ui/hud/NewTipsInfo.h"
#include "ui/hud/NewTipsManager.h"
#include "ui/hud/UIBuffList.h"
#include "world/combat/MainCharacterBuffs.h"
#include "world/units/MonsterManager.h"
#include "world/units/UnitProcessers.h"

namespace {

using namespace NetWorkMessage;
constexpr float kDelta = 1.0f / 30.0f;

void Queue(const std::string& body) {
    MessageBase* h = Processergs2c_look_info_monster::GetBuilder()->Create();
    h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr);
    MessageProcesser::instance().AddMessage(h);
}

Engine::SceneObject* Child(Engine::SceneObject* parent, const std::string& name) {
    Engine::SceneObject* o = Engine::SceneObject::Create(name);
    if (parent)
        o->transform()->SetParent(parent->transform(), false);
    return o;
}

struct Hud {
    explicit Hud(int units, bool withHud) {
        Engine::Log::SetEcho(false);
        WinMain::PinServerTime(1'000'000);
        MessageCreater::CreateMsgBuilder();
        Tables();
        for (int i = 0; i < units; ++i) {
            ProtoNetWorkMessage::gs2c_look_info_monster look;
            look.set_id(i + 1);
            look.set_monster_data_id(100);
            look.set_hp(100);
            look.set_hpmax(100);
            look.set_x((i % 100) * 100000);
            look.set_y((i / 100) * 100000);
            Queue(look.SerializeAsString());
        }
        MessageProcesser::instance().Update();
        if (withHud)
            BuildHud();
        for (int i = 0; i < 3; ++i)
            Engine::Loop::RunFrame(kDelta);
    }
    ~Hud() { WinMain::PinServerTime(std::nullopt); }

    static void Tables() {
        TableWriter w;
        MonsterPropertyDef row;
        row.m_id = 100;
        row.m_name = "Guard";
        row.m_scale = 1;
        row.SavePublicData(w);
        MonsterPropertyDefManagerInstance::instance().LoadBytes(w.Take());
        TableWriter b;
        for (int i = 0; i < 30; ++i) {
            BuffDef buff;
            buff.m_id = 1000 + i;
            buff.m_icon = "buff" + std::to_string(i);
            buff.m_name = "Buff";
            buff.m_desc = "A buff of the benchmark.";
            buff.SavePublicData(b);
        }
        BuffDefManagerInstance::instance().LoadBytes(b.Take());
    }

    void BuildHud() {
        // The buff strip with 30 buffs and its details shown.
        Engine::SceneObject* strip = Child(nullptr, "Buffs");
        strip->AddComponent<Engine::UI::Grid>();
        Engine::SceneObject* templ = Child(strip, "BuffNode");
        auto* node = templ->AddComponent<UIBuffNode>();
        node->m_icon = Child(templ, "Icon")->AddComponent<Engine::UI::Sprite>();
        node->m_timeLabel = Child(templ, "Time")->AddComponent<Engine::UI::Label>();
        Engine::SceneObject* details = Child(nullptr, "Details");
        details->set_active(false);
        Engine::SceneObject* view = Child(details, "BuffScrollView");
        Child(view, "Grid")->AddComponent<Engine::UI::Grid>();
        Engine::SceneObject* row = Child(details, "Node");
        auto* info = row->AddComponent<UIBuffInfo>();
        info->m_icon = Child(row, "Icon")->AddComponent<Engine::UI::Sprite>();
        info->m_timeLabel = Child(row, "Time")->AddComponent<Engine::UI::Label>();
        info->m_label = Child(row, "Desc")->AddComponent<Engine::UI::Label>();
        details->AddComponent<UIBuffNodeInfos>();
        auto* list = strip->AddComponent<UIBuffList>();
        list->m_UIBuffInfos = details;
        for (int i = 0; i < 30; ++i)
            MainCharacterBuffs::instance().Add(1000 + i, 600.0f + static_cast<float>(i), 3600);
        Engine::Loop::RunFrame(kDelta);
        strip->set_active(true);
        UIEM::instance().OnEvent(UIEventEnum::Buff_OnClick);

        // HP/MP and experience.
        Engine::SceneObject* hpmp = Child(nullptr, "HpMp");
        auto* display = hpmp->AddComponent<MinHpMp>();
        display->m_hp = Child(hpmp, "hp")->AddComponent<Engine::Renderer>();
        display->m_mp = Child(hpmp, "mp")->AddComponent<Engine::Renderer>();
        display->m_hpValue = Child(hpmp, "hpValue")->AddComponent<Engine::UI::Label>();
        display->m_mpValue = Child(hpmp, "mpValue")->AddComponent<Engine::UI::Label>();
        Engine::SceneObject* expObject = Child(nullptr, "Exp");
        auto* exp = expObject->AddComponent<MinExp>();
        exp->m_exp = Child(expObject, "bar")->AddComponent<Engine::UI::Sprite>();
        exp->m_value = Child(expObject, "value")->AddComponent<Engine::UI::Label>();

        // The scrolling notice line with a long queue.
        Engine::SceneObject* marquee = Child(nullptr, "Marquee");
        auto* strip2 = marquee->AddComponent<Marquee>();
        strip2->m_background = Child(marquee, "Background")->AddComponent<Engine::UI::Sprite>();
        Engine::SceneObject* line = Child(marquee, "Line");
        strip2->label = line->AddComponent<Engine::UI::Label>();
        strip2->labelPosition = line->AddComponent<Engine::UI::TweenPosition>();
        for (int i = 0; i < 1000; ++i)
            MarqueeData::instance().Push("A notice for everyone on the server");
        UIEM::instance().OnEvent(UIEventEnum::BLL_UI_MarqueeFlush);

        // The notice icon with three kinds waiting.
        Engine::SceneObject* tips = Child(nullptr, "NewTips");
        Engine::SceneObject* iconObject = Child(tips, "Icon");
        auto* icon = iconObject->AddComponent<MainItemTips>();
        icon->itemSpr = Child(iconObject, "Sprite")->AddComponent<Engine::UI::Sprite>();
        icon->numLabel = Child(iconObject, "Num")->AddComponent<Engine::UI::Label>();
        tips->AddComponent<NewTipsInfo>()->tipsObj = icon;
        for (auto type : {NewTipsType::Tips_Mall, NewTipsType::Tips_Friend, NewTipsType::Tips_Team})
            UIEM::instance().OnEvent(UIEventEnum::AddNewTips,
                                     std::make_shared<NewTipsData>(type, 1, NewTipsKey(std::int32_t{0})));

        // The joystick, dragged every frame.
        Engine::SceneObject* area = Child(nullptr, "Control");
        area->AddComponent<Engine::UI::Widget>()->SetDimensions(400, 300);
        Engine::SceneObject* base = Child(area, "Joy");
        Engine::SceneObject* knob = Child(base, "Key");
        knob->AddComponent<Engine::UI::Sprite>();
        joystick = area->AddComponent<ControlKey>();
        joystick->m_Joy = base;
        joystick->m_key = knob->transform();
        hud = true;
    }

    void Frame() {
        ++frame;
        WinMain::PinServerTime(1'000'000 + frame * 33);
        if (hud) {
            // About 100 changes a second: three or four a frame.
            for (int i = 0; i < 3 + (frame % 3 == 0); ++i) {
                UIEM::instance().OnEvent(UIEventEnum::MainHeadHpInfoChange,
                                         static_cast<std::int32_t>(500 + frame % 400), std::int32_t{900});
                UIEM::instance().OnEvent(UIEventEnum::MainPlayerExpChange,
                                         static_cast<std::int64_t>(frame * 4 + i));
            }
            if (frame == 1)
                joystick->PressAt(Engine::Vector2(0, 0));
            joystick->Drag(nullptr, Engine::Vector2(1, 2));
        }
        MessageProcesser::instance().Update();
        Engine::Loop::RunFrame(kDelta);
        TimeTaskManager::instance().Update();
    }

    Engine::TestWorld world;
    ControlKey* joystick = nullptr;
    bool hud = false;
    long long frame = 0;
};

void Run(benchmark::State& state, bool withHud) {
    const int units = static_cast<int>(state.range(0));
    Hud h(units, withHud);
    for (auto _ : state)
        h.Frame();
    state.counters["units"] = units;
}

void BM_WorldFrame_NoHud(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(BM_WorldFrame_NoHud)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_HudFrame(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_HudFrame)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
