/*
 * Runs a one-layer state machine in which each state is a named clip with a length, a loop flag
 * and timed text events. Layout strings are turned into parameters and clips on first use, so the
 * public calls sync before they search. Setting a bool enters the clip of the same name, and
 * clearing it falls back to another raised state or the first clip. OnUpdate then advances the
 * clip time and sends the events it passes to m_onEvent. Clips are referred to by index, because
 * adding one can move the list.
 */
#include "platform/Animator.h"

#include <algorithm>

#include "platform/ClassRegistry.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace Engine {

// The layout fills plain string lists; Sync and SyncClips parse them later. A parameter reads like
// "walk:bool".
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

const std::string& Animator::NoName() noexcept {
    static const std::string none;
    return none;
}

// m_synced counts the entries already read, so repeated calls cost little. Refused entries are
// counted too, and a bad kind is logged once rather than on every access.
void Animator::Sync() const {
    if (m_synced > m_declared.size())
        m_synced = 0;  // the list was set again from a layout
    for (; m_synced < m_declared.size(); ++m_synced) {
        std::string_view item = m_declared[m_synced];
        const auto colon = item.find(':');
        Parameter p;
        // Without a colon the whole entry is the name and the type stays at its default.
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
    // Declared parameters are read first, so a name from the layout wins over one added in code.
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
    // Names are unique, so the first match settles it. A parameter of another type gives null,
    // which makes the setters do nothing and the getters return 0 or false. The pointer holds only
    // until a parameter is added.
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
    if (Parameter* p = Find(name, ParameterType::Bool)) {
        p->boolValue = value;
        // Runs even when the value is unchanged: setting true again renews the parameter's place
        // as the latest raised.
        OnBoolChanged(static_cast<std::size_t>(p - m_parameters.data()), value);
    }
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

namespace {

// "name:seconds[:loop][:Text@t,Text@t]"; false when the item cannot be read.
bool ParseClip(std::string_view item, Animator::Clip& c) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const auto colon = item.find(':', start);
        parts.push_back(item.substr(start, colon == std::string_view::npos ? colon : colon - start));
        if (colon == std::string_view::npos)
            break;
        start = colon + 1;
    }
    c.name = std::string(parts[0]);
    // std::stof throws on text that is no number or is out of range; the handler turns that into a
    // refused clip.
    try {
        if (parts.size() > 1)
            c.length = std::stof(std::string(parts[1]));
        for (std::size_t i = 2; i < parts.size(); ++i) {
            if (parts[i] == "loop") {
                c.loop = true;
                continue;
            }
            if (parts[i] == "once")
                continue;
            std::string_view events = parts[i];
            // The <= gives an empty last piece after a trailing comma, and an empty piece has no
            // '@', so such an item is refused.
            for (std::size_t start = 0; start <= events.size();) {
                auto comma = events.find(',', start);
                if (comma == std::string_view::npos)
                    comma = events.size();
                std::string_view one = events.substr(start, comma - start);
                const auto at = one.rfind('@');
                if (at == std::string_view::npos || at == 0)
                    return false;
                c.events.push_back(
                    {std::string(one.substr(0, at)), std::stof(std::string(one.substr(at + 1)))});
                start = comma + 1;
            }
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

}  // namespace

void Animator::SyncClips() const {
    if (m_clipsSynced > m_declaredClips.size())
        m_clipsSynced = 0;
    for (; m_clipsSynced < m_declaredClips.size(); ++m_clipsSynced) {
        std::string_view item = m_declaredClips[m_clipsSynced];
        Clip c;
        if (!ParseClip(item, c)) {
            Log::Error("Animator: clip \"" + std::string(item) + "\" has no length in seconds");
            continue;
        }
        // An earlier clip keeps its name; a later one with the same name is dropped, so a name
        // leads to one index.
        if (c.name.empty() || c.length < 0 ||
            std::any_of(m_clips.begin(), m_clips.end(), [&](const Clip& o) { return o.name == c.name; })) {
            Log::Error("Animator: clip \"" + std::string(item) + "\" refused");
            continue;
        }
        Append(std::move(c));
    }
}

void Animator::Append(Clip clip) const {
    // The first clip is the fallback state, so its figures are kept ready for OnBoolChanged.
    if (m_clips.empty())
        m_firstFigures = FiguresOf(clip);
    m_clips.push_back(std::move(clip));
    // A parameter that found no clip before may match the new one, so it is marked for another
    // lookup. Links already made stay valid, as clips are only appended and their indices do not
    // shift.
    for (Parameter& p : m_parameters)
        if (p.stateClip == kNoState)
            p.stateClip = kUnlinked;
}

const std::vector<Animator::Clip>& Animator::clips() const {
    SyncClips();
    return m_clips;
}

bool Animator::AddClip(std::string name, float length) {
    Clip c;
    c.name = std::move(name);
    c.length = length;
    return AddClip(std::move(c));
}

bool Animator::AddClip(Clip clip) {
    // Declared clips go in first, so they take the lower indices and the first of them stays the
    // default clip.
    SyncClips();
    if (clip.name.empty() || clip.length < 0 ||
        std::any_of(m_clips.begin(), m_clips.end(), [&](const Clip& c) { return c.name == clip.name; }))
        return false;
    Append(std::move(clip));
    return true;
}

bool Animator::HasParameter(std::string_view name) const {
    Sync();
    return std::any_of(m_parameters.begin(), m_parameters.end(),
                       [&](const Parameter& p) { return p.name == name; });
}

// The pointer is good only until the next clip is appended.
const Animator::Clip* Animator::FindClip(std::string_view name) const {
    SyncClips();
    for (const Clip& c : m_clips)
        if (c.name == name)
            return &c;
    return nullptr;
}

void Animator::Enter(std::size_t clip, ClipFigures figures, float fadeSeconds, float normalizedTime) {
    // The outgoing clip has to be noted before m_currentIndex is overwritten.
    m_fadingIndex = isPlaying() ? m_currentIndex : kNoClip;
    m_currentIndex = clip;
    m_clipHasEvents = figures.events;
    m_clipLength = figures.length;
    m_looping = figures.loop;
    // A normalized time of 0.25 in a 2 second clip starts at 0.5 seconds. Events before that point
    // are skipped on the first pass, since OnUpdate fires from m_clipTime onwards.
    m_clipTime = std::clamp(normalizedTime, 0.0f, 1.0f) * figures.length;
    m_passes = 0;
    m_fadeSeconds = std::max(0.0f, fadeSeconds);
}

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (layer != 0) {
        Log::Warning("Animator: no layer " + std::to_string(layer));
        return false;
    }
    const Clip* clip = FindClip(state);
    if (!clip) {
        Log::Warning("Animator: no state \"" + std::string(state) + "\"");
        return false;
    }
    Enter(*clip, 0, normalizedTime);
    return true;
}

float Animator::GetCurrentStateLength(int layer) const {
    return layer == 0 && m_currentIndex != kNoClip ? m_clipLength : 0;
}

// Finds the clip a parameter stands for and fills figures only when there is one. The link by name
// is cached in the parameter, including the result that no clip matches.
std::size_t Animator::StateFor(std::size_t parameter, ClipFigures& figures) const {
    Parameter& p = m_parameters[parameter];
    // With skillType 3 this looks for "skill3". It is searched anew on each call, as the number
    // can change; without such a clip the plain name "skill" is tried below.
    if (p.name == "skill")
        if (const Clip* c = FindClip("skill" + std::to_string(GetInteger("skillType")))) {
            figures = FiguresOf(*c);
            return static_cast<std::size_t>(c - m_clips.data());
        }
    // Must come before stateClip is read, because appending a clip can turn kNoState back into
    // kUnlinked.
    SyncClips();
    if (p.stateClip == kUnlinked) {
        const Clip* c = FindClip(p.name);
        p.stateClip = c ? static_cast<std::uint32_t>(c - m_clips.data()) : kNoState;
        if (c)
            p.state = FiguresOf(*c);
    }
    if (p.stateClip == kNoState)
        return kNoClip;
    figures = p.state;
    return p.stateClip;
}

// Hands out rising stamps that order the raised bools; 0 is kept for not raised.
std::uint32_t Animator::NextRaise() {
    // The highest stamp given is UINT32_MAX - 1, as the search in OnBoolChanged starts strictly
    // below UINT32_MAX.
    if (m_raiseClock >= UINT32_MAX - 1) {
        // Renumbered in their order before the clock wraps; none reaches the search's bound.
        std::vector<Parameter*> raised;
        for (Parameter& p : m_parameters)
            if (p.raisedAt != 0)
                raised.push_back(&p);
        std::sort(raised.begin(), raised.end(),
                  [](const Parameter* a, const Parameter* b) { return a->raisedAt < b->raisedAt; });
        m_raiseClock = 0;
        // Only the order matters, so stamps 7, 900 and 41 become 1, 3 and 2.
        for (Parameter* p : raised)
            p->raisedAt = ++m_raiseClock;
    }
    return ++m_raiseClock;
}

void Animator::OnBoolChanged(std::size_t parameter, bool value) {
    ClipFigures figures;
    const std::size_t clip = StateFor(parameter, figures);
    // A bool without a clip is a plain value: it gets no stamp and changes no state.
    if (clip == kNoClip)
        return;
    // Cleared before NextRaise, so that a renumbering there leaves this parameter out.
    m_parameters[parameter].raisedAt = 0;
    if (value) {
        m_parameters[parameter].raisedAt = NextRaise();
        // Raising the state already shown does not restart its clip.
        if (m_currentIndex != clip)
            Enter(clip, figures, 0, 0);
        return;
    }
    // Lowering a state that is not shown only removes its stamp; the current clip runs on.
    if (m_currentIndex != clip)
        return;
    // Back to the latest other state still raised, else to the first clip.
    std::size_t back = kNoClip;
    // Walks the stamps from the latest down, with below excluding those already tried. If stamps 4
    // and 6 remain, 6 is tried first, and 4 only if 6 yields no clip. That can happen to "skill"
    // when skillType has changed since it was raised.
    for (std::uint32_t below = UINT32_MAX; back == kNoClip;) {
        std::size_t latest = kNoClip;
        std::uint32_t at = 0;
        for (std::size_t i = 0; i < m_parameters.size(); ++i)
            if (m_parameters[i].raisedAt > at && m_parameters[i].raisedAt < below) {
                latest = i;
                at = m_parameters[i].raisedAt;
            }
        if (latest == kNoClip)
            break;
        below = at;
        if (m_parameters[latest].boolValue)
            back = StateFor(latest, figures);
    }
    if (back == kNoClip && !m_clips.empty()) {
        back = 0;
        figures = m_firstFigures;
    }
    if (back != kNoClip)
        Enter(back, figures, 0, 0);
}

// The range includes from but not to, so an event on the border between two updates fires once.
// inclusiveEnd adds the end point for the last stretch of a clip, which no later update would
// cover.
void Animator::FireEvents(std::size_t index, float from, float to, bool inclusiveEnd) {
    if (!m_clipHasEvents || !m_onEvent)
        return;
    // By place, read anew after each listener: one may switch the state, which ends this clip's
    // events, or add clips, which moves them. Nothing is copied unless an event fires.
    for (std::size_t k = 0; k < m_clips[index].events.size(); ++k) {
        if (m_currentIndex != index)
            return;
        const Event& e = m_clips[index].events[k];
        if (e.time >= from && (e.time < to || (inclusiveEnd && e.time <= to))) {
            // The listener may add clips and so move the event e refers to; it is given a copy of
            // the text.
            const std::string text = e.text;
            m_onEvent(text);
        }
    }
}

bool Animator::CrossFade(std::string_view clip, float fadeSeconds) {
    const Clip* c = FindClip(clip);
    if (!c) {
        Log::Warning("Animator: no clip \"" + std::string(clip) + "\"");
        return false;
    }
    Enter(*c, fadeSeconds, 0);
    return true;
}

// Leaves no current clip, so OnUpdate returns at once. Clips, parameter values and their stamps
// are kept.
void Animator::Stop() {
    m_looping = false;
    m_currentIndex = kNoClip;
    m_clipHasEvents = false;
    m_fadingIndex = kNoClip;
    m_clipTime = m_clipLength = m_fadeSeconds = 0;
    m_passes = 0;
}

void Animator::OnUpdate() {
    // A finished clip that does not loop stays current with its time at the end, and nothing more
    // fires.
    if (m_currentIndex == kNoClip || (!m_looping && m_clipTime >= m_clipLength))
        return;
    // The clip by its place, as a listener may add clips (which moves them) or switch the state.
    const std::size_t index = m_currentIndex;
    const auto switched = [&] { return m_currentIndex != index; };
    // A negative speed counts as 0, so clips never run backwards.
    float to = m_clipTime + Time::delta() * std::max(0.0f, m_speed);
    // A looping clip of length 0 must not enter the loop below, which would never end.
    if (m_looping && m_clipLength > 0) {
        // Each pass over the end fires the rest of the clip's events and starts over.
        while (to >= m_clipLength) {
            // For a 1 second clip at 0.9 with to = 1.2, this fires 0.9 to 1.0 inclusive; to then
            // becomes 0.2 and the call after the loop fires from 0 up to, but not including, 0.2.
            // A long frame can go round several times.
            FireEvents(index, m_clipTime, m_clipLength, true);
            if (switched())
                return;  // a listener switched the state
            to -= m_clipLength;
            m_clipTime = 0;
            ++m_passes;
        }
        FireEvents(index, m_clipTime, to, false);
        if (switched())
            return;
    } else {
        to = std::min(to, m_clipLength);
        // Reaching the end includes it, so an event placed exactly at the clip's length still
        // fires.
        FireEvents(index, m_clipTime, to, to >= m_clipLength);
    }
    // After a switch m_clipTime belongs to the new state and must not be overwritten.
    if (switched())
        return;
    m_clipTime = to;
    if (m_fadingIndex != kNoClip && m_clipTime >= m_fadeSeconds)
        m_fadingIndex = kNoClip;
}

std::string Animator::defaultClip() const {
    SyncClips();
    return m_clips.empty() ? std::string() : m_clips.front().name;
}

bool Animator::Play() {
    // A copy of the name, so it does not depend on the clip list. Without clips the result is
    // false and no warning is logged.
    const std::string clip = defaultClip();
    return !clip.empty() && CrossFade(clip, 0);
}

}  // namespace Engine
