/*
 * Builds a trie of the words and walks it once per text, byte by byte. Build inserts the words
 * through temporary sibling lists, flattens these into the node and edge arrays, then links each
 * node to the longest proper suffix of its text that is also in the trie. AnyIn and WordsIn share
 * Step for moving and read the output links to see which words end at the current byte. Node 0 is
 * the root and also stands for "none" in child and output values.
 */
#include "config/WordMatcher.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <utility>

namespace {

// Shared by all matchers, so two of them never get the same number from a Clear. A matcher that
// was never cleared or built still has 0.
std::atomic<std::uint64_t> g_generations{0};

}  // namespace

// This leaves even the root node out, which is why both searches test m_nodes before they start.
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
    // The trie first, each node's children a list kept in byte order; then laid out flat.
    std::vector<std::uint32_t> firstChild(1, 0);
    // These lists run in parallel, indexed by node number, with entry 0 for the root.
    std::vector<std::uint32_t> nextSibling(1, 0);
    std::vector<unsigned char> byteOf(1, 0);
    std::vector<std::uint32_t> wordAt(1, kNoWord);
    std::vector<std::uint32_t> lastOfText(1, kNoWord);
    for (std::uint32_t w = 0; w < words.size(); ++w) {
        if (words[w].empty())
            continue;
        std::uint32_t node = 0;
        for (const char c : words[w]) {
            const auto byte = static_cast<unsigned char>(c);
            // 0 ends a list: the root is nobody's child.
            std::uint32_t before = 0;
            std::uint32_t at = firstChild[node];
            while (at != 0 && byteOf[at] < byte) {
                before = at;
                at = nextSibling[at];
            }
            // Linking the new node between before and at keeps the list sorted, as the binary
            // search in Child needs. With children a and c, adding b stops at c with before at a,
            // so b goes between them.
            if (at == 0 || byteOf[at] != byte) {
                const auto added = static_cast<std::uint32_t>(byteOf.size());
                firstChild.push_back(0);
                nextSibling.push_back(at);
                byteOf.push_back(byte);
                wordAt.push_back(kNoWord);
                lastOfText.push_back(kNoWord);
                (before == 0 ? firstChild[node] : nextSibling[before]) = added;
                at = added;
            }
            node = at;
        }
        // For the words "ab", "x", "ab" the node keeps word 0 and m_sameText[0] becomes 2, so both
        // indexes are reported.
        if (wordAt[node] == kNoWord)
            wordAt[node] = w;
        else
            m_sameText[lastOfText[node]] = w;
        lastOfText[node] = w;
    }
    const std::size_t count = byteOf.size();
    m_nodes.resize(count);
    m_edgeBytes.reserve(count - 1);
    m_edgeTargets.reserve(count - 1);
    for (std::size_t n = 0; n < count; ++n) {
        // A node's edges are all appended before the next node's, so a start and a count describe
        // them.
        m_nodes[n].firstEdge = static_cast<std::uint32_t>(m_edgeBytes.size());
        m_nodes[n].word = wordAt[n];
        for (std::uint32_t c = firstChild[n]; c != 0; c = nextSibling[c]) {
            m_edgeBytes.push_back(byteOf[c]);
            m_edgeTargets.push_back(c);
        }
        m_nodes[n].edgeCount = static_cast<std::uint32_t>(m_edgeBytes.size()) - m_nodes[n].firstEdge;
    }
    // This must be filled before the links are made, since Step ends in m_root.
    for (std::uint32_t c = firstChild[0]; c != 0; c = nextSibling[c])
        m_root[byteOf[c]] = c;
    // Fall-back links breadth first: a node's link is found from its parent's, which is shallower.
    std::vector<std::uint32_t> queue;
    queue.reserve(count);
    for (std::uint32_t c = firstChild[0]; c != 0; c = nextSibling[c])
        queue.push_back(c);
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::uint32_t u = queue[head];
        Node& node = m_nodes[u];
        // The fail node is shallower and so was handled earlier in the queue; its output is
        // already final.
        node.output = node.word != kNoWord ? u : m_nodes[node.fail].output;
        for (std::uint32_t e = node.firstEdge; e < node.firstEdge + node.edgeCount; ++e) {
            const std::uint32_t child = m_edgeTargets[e];
            // With "she" and "he", node "sh" links to "h", and stepping from there by e links
            // "she" to "he". Children of the root are queued beforehand and keep link 0.
            m_nodes[child].fail = Step(m_nodes[u].fail, m_edgeBytes[e]);
            queue.push_back(child);
        }
    }
}

std::uint32_t WordMatcher::Child(std::uint32_t node, unsigned char byte) const {
    const Node& n = m_nodes[node];
    const unsigned char* first = m_edgeBytes.data() + n.firstEdge;
    const unsigned char* last = first + n.edgeCount;
    const unsigned char* at =
        n.edgeCount <= 8 ? std::find(first, last, byte) : std::lower_bound(first, last, byte);
    if (at == last || *at != byte)
        return 0;
    return m_edgeTargets[static_cast<std::size_t>(at - m_edgeBytes.data())];
}

// Each fall-back drops leading bytes until some suffix can be extended. Links lead to shallower
// nodes, so the loop ends; a byte that starts no word gives 0, the root.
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
        // In "she" the last byte reports "she" and then, through its link, "he". Nodes where no
        // word ends are skipped.
        for (std::uint32_t o = m_nodes[node].output; o != 0; o = m_nodes[m_nodes[o].fail].output)
            for (std::uint32_t w = m_nodes[o].word; w != kNoWord; w = m_sameText[w])
                out.push_back(w);
    }
    // A word found at several places was pushed once for each, so sorting and unique leave one.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}
