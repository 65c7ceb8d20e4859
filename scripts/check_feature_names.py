#!/usr/bin/env python3
"""Fails when a core file names a class of a feature.

Usage: scripts/check_feature_names.py [ROOT]

A feature lives in its own folder, features/<feature>/, and the core reaches it only through
the seams of contracts/: its steps are registered where it wakes, its signals are subscribed
to, its views are found through an interface. So no source or header under board/, content/,
gameflow/ or scenes/ includes a header of features/<feature>/ or names a class, struct or
enumeration defined there, except the feature's own scene files, which compose it into the
main scene: scenes/main_scene_<feature>.cpp and scenes/main_scene_<feature>_views.cpp.

A name is a feature's when it is defined under its folder and nowhere else in the game code
(a name two subsystems both define says nothing of which one a file means; the include rule
still holds for it). Comments and string texts are not read.

Prints one line per include and per named class (file, line, the name and its feature) and
exits 1, or prints a summary and exits 0.
"""

import os
import re
import sys

CORE = ("board", "content", "gameflow", "scenes")
NOT_GAME_CODE = {"tests", "bench", "fuzz", "docs", "assets", "scripts", "cmake", "build", "app"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
# A definition, not a declaration: the name is followed by its body or its bases.
DEFINITION = re.compile(r"\b(?:class|struct|union|enum(?:\s+class|\s+struct)?)\s+(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)"
                        r"\s*(?:final\s*)?(?=[:{])")
FEATURE_INCLUDE = re.compile(r'^\s*#\s*include\s*[<"](?:\.\./)*features/([a-z_0-9]+)/[^">]*[">]')

# Files that still name a feature's class, each with the reason and the way out. Every entry
# is a debt: it is removed once its file reaches the feature through contracts/.
KNOWN = {}


def without_comments_and_texts(text):
    """The source with its comments and string and character texts blanked, lines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("\n" * text.count("\n", i, end))
            i = end
        elif c in "\"'":
            # A raw string's text ends at its own delimiter.
            raw = re.match(r'R"([^(\s]*)\(', text[i - 1:i + 18]) if c == '"' and i > 0 and text[i - 1] == "R" else None
            if raw:
                close = ")" + raw.group(1) + '"'
                end = text.find(close, i)
                end = n if end < 0 else end + len(close)
            else:
                end = i + 1
                while end < n and text[end] != c and text[end] != "\n":
                    end += 2 if text[end] == "\\" else 1
                end = min(end + 1, n)
            out.append(c + "\n" * text.count("\n", i, end) + c)
            i = end
        else:
            out.append(c)
            i += 1
    return "".join(out)


def namespace_level_definitions(text):
    """The names of the classes, structs and enumerations defined at namespace level (a nested
    one, such as a handler's enum, is its class's business)."""
    names = set()
    depth_of_other = 0
    stack = []
    last = 0
    marks = {m.start(): m.group(1) for m in DEFINITION.finditer(text)}
    for i, c in enumerate(text):
        if i in marks and depth_of_other == 0:
            names.add(marks[i])
        if c in ";{}":
            if c == "{":
                kind = "namespace" if re.search(r"\bnamespace\b[^;{}]*$|\bextern\s+\"C\"\s*$", text[last:i]) else "other"
                stack.append(kind)
                depth_of_other += kind == "other"
            elif c == "}" and stack:
                depth_of_other -= stack.pop() == "other"
            last = i + 1
    return names


def sources(folder):
    for parent, dirs, files in os.walk(folder):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(parent, name)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def feature_names(root):
    """Each name defined only under one feature's folder, with that feature."""
    features = {}
    elsewhere = set()
    for top in sorted(os.listdir(root)):
        folder = os.path.join(root, top)
        if top in NOT_GAME_CODE or top.startswith(".") or not os.path.isdir(folder):
            continue
        for path in sources(folder):
            names = namespace_level_definitions(without_comments_and_texts(read(path)))
            if top == "features":
                feature = os.path.relpath(path, folder).split(os.sep)[0]
                for name in names:
                    features.setdefault(name, set()).add(feature)
            else:
                elsewhere |= names
    return {name: next(iter(owners)) for name, owners in features.items() if len(owners) == 1 and name not in elsewhere}


def own_scene_files(feature):
    return {f"scenes/main_scene_{feature}.cpp", f"scenes/main_scene_{feature}_views.cpp"}


def problems_of(root, names):
    # A member reached through an object (record.VaultRecord, manager->RaceData()) names a
    # member of that object's class, not the feature's class of the same name.
    pattern = re.compile(r"(?<!\.)(?<!->)\b(" + "|".join(sorted(map(re.escape, names), key=len, reverse=True)) + r")\b") \
        if names else None
    problems = []
    for top in CORE:
        for path in sources(os.path.join(root, top)):
            relative = os.path.relpath(path, root).replace(os.sep, "/")
            if relative in KNOWN:
                continue
            text = read(path)
            for number, line in enumerate(text.splitlines(), 1):
                include = FEATURE_INCLUDE.match(line)
                if include and relative not in own_scene_files(include.group(1)):
                    problems.append(f"{relative}:{number}: {line.strip()}: includes features/{include.group(1)}/")
            if not pattern:
                continue
            for number, line in enumerate(without_comments_and_texts(text).splitlines(), 1):
                if line.lstrip().startswith("#"):
                    continue
                for name in dict.fromkeys(pattern.findall(line)):
                    feature = names[name]
                    if relative not in own_scene_files(feature):
                        problems.append(f"{relative}:{number}: names {name}, a class of features/{feature}/")
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    names = feature_names(root)
    problems = problems_of(root, names)
    for problem in problems:
        print(problem)
    if problems:
        print(f"feature-names: {len(problems)} problem(s); a feature's classes are named only in its scene files "
              "(scenes/main_scene_<feature>.cpp, scenes/main_scene_<feature>_views.cpp): the core reaches a feature "
              "through contracts/ (its registered rows, its signals, an interface)")
        return 1
    print(f"feature-names: {len(names)} classes of features/, named by no file of {', '.join(f + '/' for f in CORE)} "
          "but their own scene files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
