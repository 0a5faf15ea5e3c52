#include "config/WordMatcher.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <utility>

namespace {

std::atomic<std::uint64_t> g_generations{0};

}  // namespace

void WordMatcher::Clear() {
    m_nodes.clear();
    m_edgeBytes.clear();
    m_edgeTargets.clear();
    m_sameText.clear();
    std::fill(std::begin(m_root), std::end(m_root), 0u);
    m_words = 0;
    m_generation = ++g_generations;
}

void WordMatcher::Build(const std::vector<std::string_view>& words) {
    Clear();
    m_words = words.size();
    m_sameText.assign(words.size(), kNoWord);
    // The trie first, with edges that can grow; then laid out flat, each node's edges by byte.
    std::vector<std::vector<std::pair<unsigned char, std::uint32_t>>> edges(1);
    std::vector<std::uint32_t> wordAt(1, kNoWord);
    std::vector<std::uint32_t> lastOfText(1, kNoWord);
    for (std::uint32_t w = 0; w < words.size(); ++w) {
        if (words[w].empty())
            continue;
        std::uint32_t node = 0;
        for (const char c : words[w]) {
            const auto byte = static_cast<unsigned char>(c);
            std::uint32_t next = 0;
            for (const auto& [b, target] : edges[node])
                if (b == byte) {
                    next = target;
                    break;
                }
            if (next == 0) {
                next = static_cast<std::uint32_t>(edges.size());
                edges[node].emplace_back(byte, next);
                edges.emplace_back();
                wordAt.push_back(kNoWord);
                lastOfText.push_back(kNoWord);
            }
            node = next;
        }
        if (wordAt[node] == kNoWord)
            wordAt[node] = w;
        else
            m_sameText[lastOfText[node]] = w;
        lastOfText[node] = w;
    }
    m_nodes.resize(edges.size());
    for (std::size_t n = 0; n < edges.size(); ++n) {
        auto& list = edges[n];
        std::sort(list.begin(), list.end());
        m_nodes[n].firstEdge = static_cast<std::uint32_t>(m_edgeBytes.size());
        m_nodes[n].edgeCount = static_cast<std::uint32_t>(list.size());
        m_nodes[n].word = wordAt[n];
        for (const auto& [b, target] : list) {
            m_edgeBytes.push_back(b);
            m_edgeTargets.push_back(target);
        }
    }
    for (const auto& [b, target] : edges[0])
        m_root[b] = target;
    // Fall-back links breadth first: a node's link is found from its parent's, which is shallower.
    std::vector<std::uint32_t> queue;
    queue.reserve(m_nodes.size());
    for (const auto& [b, target] : edges[0]) {
        m_nodes[target].fail = 0;
        queue.push_back(target);
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::uint32_t u = queue[head];
        Node& node = m_nodes[u];
        node.output = node.word != kNoWord ? u : m_nodes[node.fail].output;
        for (std::uint32_t e = node.firstEdge; e < node.firstEdge + node.edgeCount; ++e) {
            const std::uint32_t child = m_edgeTargets[e];
            m_nodes[child].fail = Step(m_nodes[u].fail, m_edgeBytes[e]);
            queue.push_back(child);
        }
    }
}

std::uint32_t WordMatcher::Child(std::uint32_t node, unsigned char byte) const {
    const Node& n = m_nodes[node];
    const unsigned char* first = m_edgeBytes.data() + n.firstEdge;
    const unsigned char* last = first + n.edgeCount;
    const unsigned char* at = n.edgeCount <= 8 ? std::find(first, last, byte) : std::lower_bound(first, last, byte);
    if (at == last || *at != byte)
        return 0;
    return m_edgeTargets[static_cast<std::size_t>(at - m_edgeBytes.data())];
}

std::uint32_t WordMatcher::Step(std::uint32_t node, unsigned char byte) const {
    while (node != 0) {
        if (const std::uint32_t next = Child(node, byte))
            return next;
        node = m_nodes[node].fail;
    }
    return m_root[byte];
}

bool WordMatcher::AnyIn(std::string_view text) const {
    if (m_nodes.empty())
        return false;
    std::uint32_t node = 0;
    for (const char c : text) {
        node = Step(node, static_cast<unsigned char>(c));
        if (m_nodes[node].output != 0)
            return true;
    }
    return false;
}

void WordMatcher::WordsIn(std::string_view text, std::vector<std::uint32_t>& out) const {
    out.clear();
    if (m_nodes.empty())
        return;
    std::uint32_t node = 0;
    for (const char c : text) {
        node = Step(node, static_cast<unsigned char>(c));
        for (std::uint32_t o = m_nodes[node].output; o != 0; o = m_nodes[m_nodes[o].fail].output)
            for (std::uint32_t w = m_nodes[o].word; w != kNoWord; w = m_sameText[w])
                out.push_back(w);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}
