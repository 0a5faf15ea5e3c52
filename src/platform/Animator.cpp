#include "platform/Animator.h"

#include <algorithm>

#include "platform/ClassRegistry.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace Engine {

const ClassInfo<Animator> Animator::s_class = ClassInfo<Animator>("Animator")
                                                  .Field("parameters", &Animator::m_declared)
                                                  .Field("speed", &Animator::m_speed)
                                                  .Field("clips", &Animator::m_declaredClips);

namespace {

bool ParseKind(std::string_view kind, Animator::ParameterType& type) {
    if (kind == "float")
        type = Animator::ParameterType::Float;
    else if (kind == "int")
        type = Animator::ParameterType::Int;
    else if (kind == "bool")
        type = Animator::ParameterType::Bool;
    else if (kind == "trigger")
        type = Animator::ParameterType::Trigger;
    else
        return false;
    return true;
}

}  // namespace

void Animator::Sync() const {
    if (m_synced > m_declared.size())
        m_synced = 0;  // the list was set again from a layout
    for (; m_synced < m_declared.size(); ++m_synced) {
        std::string_view item = m_declared[m_synced];
        const auto colon = item.find(':');
        Parameter p;
        p.name = std::string(item.substr(0, colon));
        if (colon != std::string_view::npos && !ParseKind(item.substr(colon + 1), p.type)) {
            Log::Error("Animator: unknown parameter kind in \"" + std::string(item) + "\"");
            continue;
        }
        const bool taken = std::any_of(m_parameters.begin(), m_parameters.end(),
                                       [&](const Parameter& q) { return q.name == p.name; });
        if (!p.name.empty() && !taken)
            m_parameters.push_back(std::move(p));
    }
}

const std::vector<Animator::Parameter>& Animator::parameters() const {
    Sync();
    return m_parameters;
}

bool Animator::AddParameter(std::string name, ParameterType type) {
    Sync();
    if (name.empty() || std::any_of(m_parameters.begin(), m_parameters.end(),
                                    [&](const Parameter& q) { return q.name == name; }))
        return false;
    Parameter p;
    p.name = std::move(name);
    p.type = type;
    m_parameters.push_back(std::move(p));
    return true;
}

Animator::Parameter* Animator::Find(std::string_view name, ParameterType type) {
    Sync();
    for (Parameter& p : m_parameters)
        if (p.name == name)
            return p.type == type ? &p : nullptr;
    return nullptr;
}

const Animator::Parameter* Animator::Find(std::string_view name, ParameterType type) const {
    return const_cast<Animator*>(this)->Find(name, type);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = Find(name, ParameterType::Float))
        p->floatValue = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* p = Find(name, ParameterType::Int))
        p->intValue = value;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = Find(name, ParameterType::Bool))
        p->boolValue = value;
}
void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = Find(name, ParameterType::Trigger))
        p->boolValue = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = Find(name, ParameterType::Trigger))
        p->boolValue = false;
}
float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Find(name, ParameterType::Float);
    return p ? p->floatValue : 0;
}
int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = Find(name, ParameterType::Int);
    return p ? p->intValue : 0;
}
bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Find(name, ParameterType::Bool);
    return p ? p->boolValue : false;
}

void Animator::SyncClips() const {
    if (m_clipsSynced > m_declaredClips.size())
        m_clipsSynced = 0;
    for (; m_clipsSynced < m_declaredClips.size(); ++m_clipsSynced) {
        std::string_view item = m_declaredClips[m_clipsSynced];
        const auto colon = item.find(':');
        Clip c;
        c.name = std::string(item.substr(0, colon));
        if (colon != std::string_view::npos) {
            try {
                c.length = std::stof(std::string(item.substr(colon + 1)));
            } catch (const std::exception&) {
                Log::Error("Animator: clip \"" + std::string(item) + "\" has no length in seconds");
                continue;
            }
        }
        if (c.name.empty() || c.length < 0 ||
            std::any_of(m_clips.begin(), m_clips.end(), [&](const Clip& o) { return o.name == c.name; })) {
            Log::Error("Animator: clip \"" + std::string(item) + "\" refused");
            continue;
        }
        m_clips.push_back(std::move(c));
    }
}

const std::vector<Animator::Clip>& Animator::clips() const {
    SyncClips();
    return m_clips;
}

bool Animator::AddClip(std::string name, float length) {
    SyncClips();
    if (name.empty() || length < 0 ||
        std::any_of(m_clips.begin(), m_clips.end(), [&](const Clip& c) { return c.name == name; }))
        return false;
    m_clips.push_back(Clip{std::move(name), length});
    return true;
}

bool Animator::CrossFade(std::string_view clip, float fadeSeconds) {
    SyncClips();
    auto it = std::find_if(m_clips.begin(), m_clips.end(), [&](const Clip& c) { return c.name == clip; });
    if (it == m_clips.end()) {
        Log::Warning("Animator: no clip \"" + std::string(clip) + "\"");
        return false;
    }
    m_fadingFrom = isPlaying() ? m_current : std::string();
    m_current = it->name;
    m_clipLength = it->length;
    m_clipTime = 0;
    m_fadeSeconds = std::max(0.0f, fadeSeconds);
    return true;
}

void Animator::Stop() {
    m_current.clear();
    m_fadingFrom.clear();
    m_clipTime = m_clipLength = m_fadeSeconds = 0;
}

void Animator::OnUpdate() {
    if (m_current.empty() || m_clipTime >= m_clipLength)
        return;
    m_clipTime += Time::delta() * m_speed;
    if (m_clipTime >= m_fadeSeconds)
        m_fadingFrom.clear();
}

std::string Animator::defaultClip() const {
    SyncClips();
    return m_clips.empty() ? std::string() : m_clips.front().name;
}

bool Animator::Play() {
    const std::string clip = defaultClip();
    return !clip.empty() && CrossFade(clip, 0);
}

}  // namespace Engine
