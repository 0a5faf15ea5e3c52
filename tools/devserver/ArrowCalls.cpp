#include "ArrowCalls.h"

namespace DevServer {

ArrowCalls::Answer ArrowCalls::Take(std::int64_t caller, bool callerHere, std::int64_t guild,
                                    std::int64_t nowMs) {
    Answer answer;
    const auto it = m_calls.find(caller);
    if (!callerHere) {
        answer.code = kCallerGone;
        if (it != m_calls.end())
            m_calls.erase(it);
        return answer;
    }
    if (it == m_calls.end())
        return answer;
    Call& call = it->second;
    if (nowMs - call.madeMs >= kLifeMs) {
        m_calls.erase(it);
        return answer;
    }
    // Only the caller's guild was called, and the call takes so many.
    if (guild == 0 || guild != call.guild || call.answers >= kMostAnswers)
        return answer;
    ++call.answers;
    answer.code = kGo;
    answer.map = call.map;
    // A step beside the caller, not on top of it.
    answer.at = Ground{call.at.x + 1.5, call.at.z};
    return answer;
}

}  // namespace DevServer
