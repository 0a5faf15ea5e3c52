#!/usr/bin/env python3
"""Plans the batched translation units of one target (see OrrinUnity.cmake).

The sources of a group (a folder, or a whole subsystem) are packed into batches of at most
--batch files such that no two files of a batch declare the same name at file scope with
internal linkage (an anonymous namespace, `static`) or define the same macro: such names are
what collide when two files share a unit. The first file that fits takes a place, so a plan
only changes where files were added, removed or renamed.

Input: a file of lines "GROUP<TAB>PATH<TAB>INCLUDE" (PATH readable from here, INCLUDE the text
to write in the batch). Output: the batches are written to --out (rewritten only when their
text changes, stale ones removed) and printed one per line, "GROUP<TAB>PATH".
"""
import argparse
import os
import re
import sys

KEYWORDS = set(
    "if for while switch return sizeof alignof decltype static_assert new delete operator "
    "template typename using namespace struct class enum union const constexpr static inline "
    "auto void int bool float double char long short unsigned signed explicit virtual override "
    "final noexcept throw try catch case default do else break continue goto public private "
    "protected friend typedef extern mutable volatile thread_local consteval constinit requires "
    "concept".split())


def _strip(src):
    """The source without comments, string or character literals, or preprocessor lines."""
    out = []
    i, n = 0, len(src)
    while i < n:
        if src.startswith("//", i):
            j = src.find("\n", i)
            i = n if j < 0 else j
            continue
        if src.startswith("/*", i):
            j = src.find("*/", i + 2)
            i = n if j < 0 else j + 2
            out.append(" ")
            continue
        c = src[i]
        raw = re.match(r'R"([^(\s]{0,16})\(', src[i:i + 20]) if c == "R" else None
        if raw and not (i > 0 and (src[i - 1].isalnum() or src[i - 1] == "_")):
            end = ")" + raw.group(1) + '"'
            j = src.find(end, i + len(raw.group(0)))
            i = n if j < 0 else j + len(end)
            out.append('""')
            continue
        # A quote after a digit is a digit separator (1'000), not a character literal.
        if c == '"' or (c == "'" and not (i > 0 and src[i - 1].isalnum())):
            j = i + 1
            while j < n and src[j] != c and src[j] != "\n":
                j += 2 if src[j] == "\\" else 1
            i = j + 1
            out.append('""')
            continue
        out.append(c)
        i += 1
    return re.sub(r"^[ \t]*#.*(?:\\\n.*)*$", "", "".join(out), flags=re.M)


def _declared(decl):
    """The name a file-scope declaration introduces, or None."""
    d = re.sub(r"\s+", " ", decl).strip()
    d = re.sub(r"^(?:\[\[[^\]]*\]\] ?)+", "", d)
    d = re.sub(r"^template ?<.*?> ?(?=[A-Za-z_])", "", d)
    m = re.match(r"(?:struct|class|union|enum(?: class| struct)?) (\w+)", d)
    if m:
        return m.group(1)
    m = re.match(r"using (\w+) ?=", d)
    if m:
        return m.group(1)
    m = re.match(r"using (?:typename )?((?:\w+)?(?:::\w+)*::(\w+))$", d)
    if m:
        return (m.group(2), m.group(1).lstrip(":"))
    if d.startswith("using ") or d.startswith("namespace "):
        return None
    if d.startswith("typedef "):
        m = re.search(r"(\w+)\s*$", d)
        return m.group(1) if m else None
    paren, equal = d.find("("), d.find("=")
    head = d[:paren] if paren >= 0 and (equal < 0 or paren < equal) else (d if equal < 0 else d[:equal])
    head = re.sub(r"\[.*?\]", "", head).split("{")[0].strip()
    # A qualified name (Panel::Show) defines a member or a namespace's function: nothing new.
    if re.search(r"::\s*~?\w+$", head):
        return None
    m = re.search(r"([A-Za-z_]\w*)$", head)
    if not m or m.group(1) in KEYWORDS:
        return None
    # TEST_F(...) { ... } and the like expand to names of their own arguments.
    if paren >= 0 and re.fullmatch(r"[A-Z][A-Z0-9_]*", m.group(1)):
        return None
    if paren >= 0 and (equal < 0 or paren < equal):
        return m.group(1)
    # `constexpr int kA = 1, kB = 2;` declares every name after a comma at the top level too.
    names = [m.group(1)]
    depth = 0
    for i, c in enumerate(d):
        if c in "([{<":
            depth += 1
        elif c in ")]}>":
            depth -= 1
        elif c == "," and depth == 0:
            more = re.match(r"\s*\**&?\s*([A-Za-z_]\w*)\s*(?:=|\{|\[|$|,)", d[i + 1:])
            if more and more.group(1) not in KEYWORDS:
                names.append(more.group(1))
    return names if len(names) > 1 else names[0]


def _is_function(decl):
    paren, equal = decl.find("("), decl.find("=")
    return paren >= 0 and (equal < 0 or paren < equal)


def internal_names(path):
    """{name: what it names} for the names a file brings into its unit's file scope: its
    internal-linkage names, the targets of its using-declarations, the classes it defines and
    its macros. Two files clash where one name stands for two things."""
    with open(path, encoding="utf-8", errors="replace") as f:
        src = f.read()
    names = {m: path for m in re.findall(r"^[ \t]*#[ \t]*define[ \t]+(\w+)", src, re.M)}
    text = _strip(src)
    stack = []  # a namespace's name ("" when anonymous), or None for any other block
    pos = 0
    token = re.compile(r"\bnamespace\s*(\w+(?:::\w+)*)?\s*\{|\{|\}|;")
    while True:
        m = token.search(text, pos)
        if not m:
            break
        t = m.group(0)
        if None not in stack:
            decl = text[pos:m.start()]
            anonymous = "" in stack
            constant = re.match(r"\s*(?:constexpr|const)\b", decl) and not _is_function(decl)
            if decl.strip() and (anonymous or constant or re.match(r"\s*(?:(?:inline\s+)?static|using)\b", decl)):
                name = _declared(decl)
                if isinstance(name, tuple):
                    names[name[0]] = name[1]
                elif isinstance(name, list):
                    names.update((n, path) for n in name)
                elif name:
                    names[name] = path
            elif t == "{":
                # Two files that define a class of one name (a test fixture) cannot share a unit.
                name = _declared(decl)
                if isinstance(name, str) and re.match(
                        r"\s*(?:template\s*<.*?>\s*)?(?:struct|class|union|enum)\b", decl, re.S):
                    names["::".join(stack + [name])] = path
        if t.startswith("namespace"):
            stack.append(m.group(1) or "")
        elif t == "{":
            stack.append(None)
        elif t == "}" and stack:
            stack.pop()
        pos = m.end()
    return names


def _clash(a, b):
    if len(b) < len(a):
        a, b = b, a
    return any(b.get(name, what) != what for name, what in a.items())


def plan(entries, batch, names_of=None):
    """entries: [(group, path, include)] -> [(group, [include, ...])] in a stable order.

    The files that clash with the most others of their group are placed first (they need
    batches of their own); each file then joins the smallest batch it does not clash with."""
    names_of = names_of or (lambda p: internal_names(p) if os.path.exists(p) else {})
    groups = {}
    for group, path, include in sorted(entries, key=lambda e: (e[0], e[2])):
        groups.setdefault(group, []).append((path, include))
    # Sources generated during the build do not exist yet when the plan is made: they are
    # batched in their order, as the generator keeps their names apart.
    batches = []
    for group, files in groups.items():
        found = [names_of(path) for path, _ in files]
        degree = [sum(_clash(found[i], found[j]) for j in range(len(files)) if j != i)
                  for i in range(len(files))]
        order = sorted(range(len(files)), key=lambda i: (-degree[i], files[i][1]))
        open_batches = []  # [{name: what}, [index, ...]]
        for i in order:
            fits = [b for b in open_batches if len(b[1]) < batch and not _clash(b[0], found[i])]
            if fits:
                taken, members = min(fits, key=lambda b: len(b[1]))
                taken.update(found[i])
                members.append(i)
            else:
                open_batches.append([dict(found[i]), [i]])
        for _, members in open_batches:
            batches.append((group, [files[i][1] for i in sorted(members)]))
    return batches


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--batch", type=int, required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("sources")
    args = parser.parse_args()
    entries = []
    with open(args.sources, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line:
                entries.append(tuple(line.split("\t")))
    os.makedirs(args.out, exist_ok=True)
    written = set()
    index = {}
    for group, members in plan(entries, max(1, args.batch)):
        key = re.sub(r"[^A-Za-z0-9_]", "_", group)
        n = index.get(key, 0)
        index[key] = n + 1
        path = os.path.join(args.out, f"{key}_{n}.cpp")
        text = "".join(f'#include "{m}"\n' for m in members)
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old != text:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        written.add(os.path.abspath(path))
        print(f"{group}\t{path}")
    for name in os.listdir(args.out):
        full = os.path.abspath(os.path.join(args.out, name))
        if name.endswith(".cpp") and full not in written:
            os.remove(full)
    return 0


if __name__ == "__main__":
    sys.exit(main())
