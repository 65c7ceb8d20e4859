#!/usr/bin/env python3
"""Fails when a folder of the game includes a folder above it, or breaks a rule inside the folders.

Usage: scripts/check_include_order.py [ROOT]

The order of the folders is the table of docs/architecture.md's "Layers" section, read from
ROOT (the checkout by default): its rows go from the bottom (engine/) to the top (app/), and a
folder may include only itself and the folders of the rows before its own. Every include of
every source and header of the listed folders is checked, resolved as the compiler finds it: a
quoted include beginning with ./ or ../, or naming a file beside the including one, from the
including file's folder; any other quoted or angle include from the checkout. An include that
resolves to nothing of a listed folder (a system or generated header) is not checked. A folder
with sources at the top of the tree that the table does not list fails as well, so that a new
folder finds its place in the table. The libraries' link lines in the top CMakeLists.txt follow
the same order (mz_<folder> links only the libraries of the folders below it). The tests,
benchmarks and fuzz targets are not layered (they include what they test).

The same section's rules table ("| Rule | Files | Include none of | Why |") adds rules inside
the folders, each with the reason printed beside every include that breaks it. A Files cell is
a folder (`gameflow/tutorial/`), a folder's every sub-folder (`features/<a>/`) or "a model";
an "Include none of" cell is a folder, another sub-folder of the same folder
(`features/<b>/`), "a view of `folder/`" or "a view of another subsystem". How a view and a
model are recognised is told by VIEW_* and PRESENTATION_* below and in the same section.

Prints one line per broken include (file, line, the include, what it breaks) and exits 1, or
prints a summary and exits 0.
"""

import os
import re
import sys

DOC = os.path.join("docs", "architecture.md")
# Top folders that are not game code.
UNLAYERED = {"tests", "bench", "fuzz", "docs", "assets", "scripts", "cmake", "build"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
ROW = re.compile(r"^\|\s*`([a-z_]+)/`\s*\|")
RULES_HEADER = re.compile(r"^\|\s*Rule\s*\|")

# A view: a file under a views/ folder, or one whose name ends in _view, _views, _popup or
# _pop_up. An interface (i_*.h) is a seam, not a view.
VIEW_FOLDER = "views"
VIEW_STEM = re.compile(r"_(view|views|popup|pop_up)$")
# Presentation code, which may include another subsystem's views and is no model: the views,
# their builders (*_prefab, *_prefabs, *_builder), and what plays over them (animations/,
# *_animation).
PRESENTATION_FOLDERS = {"animations"}
PRESENTATION_STEM = re.compile(r"_(prefab|prefabs|builder|animation)$")
# Folders whose every file composes views, and so holds no model.
COMPOSING = {"scenes", "app"}
# The UI toolkit's views (the common reward popup, its reward rows, the purchase failure popup)
# are the pieces every subsystem shows its results with: a model may include them.
SHARED_VIEWS = {"ui"}
# The live-event kit is the machinery every live event is built on (schedules, records,
# selectors, grants): another sub-folder that every part of its folder may include.
SHARED_PARTS = {"features/event_kit"}


def folder_order(root):
    """The folders of the Layers table, bottom first, and the rows of its rules table."""
    path = os.path.join(root, DOC)
    order = []
    rules = []
    in_layers = False
    in_rules = False
    with open(path, encoding="utf-8") as doc:
        for line in doc:
            if line.startswith("## "):
                if in_layers:
                    break
                in_layers = line.strip() == "## Layers"
                continue
            if not in_layers:
                continue
            if RULES_HEADER.match(line):
                in_rules = True
                continue
            if in_rules:
                if not line.startswith("|"):
                    in_rules = False
                    continue
                cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
                if all(set(cell) <= set("-: ") for cell in cells):
                    continue
                rules.append(cells)
                continue
            row = ROW.match(line)
            if row:
                order.append(row.group(1))
    if not order:
        raise SystemExit(f"include-order: no folder table in the Layers section of {path}")
    duplicates = {f for f in order if order.count(f) > 1}
    if duplicates:
        raise SystemExit(f"include-order: {path} lists {', '.join(sorted(duplicates))} twice")
    return order, [parse_rule(cells, path) for cells in rules]


FOLDER_CELL = re.compile(r"^`([a-z_/]+?)/(<[a-z]+>/)?`$")
VIEW_OF_CELL = re.compile(r"^a view of `([a-z_/]+?)/`$")


def parse_rule(cells, path):
    """A rule of the table: its name, which files it binds, what they may not include, why."""
    if len(cells) != 4:
        raise SystemExit(f"include-order: {path}: a rule has four cells (Rule, Files, Include none of, "
                         f"Why): {' | '.join(cells)}")
    name, files, banned, why = cells
    rule = {"name": name, "why": why}
    match = FOLDER_CELL.match(files)
    if files == "a model":
        rule["files"] = ("model",)
    elif match:
        rule["files"] = ("folder", match.group(1), bool(match.group(2)))
    else:
        raise SystemExit(f'include-order: {path}: rule "{name}": its files are a folder in backticks, '
                         f'a folder\'s sub-folders (`folder/<a>/`) or "a model", not {files}')
    match = FOLDER_CELL.match(banned)
    view_of = VIEW_OF_CELL.match(banned)
    if banned == "a view of another subsystem":
        rule["banned"] = ("view-elsewhere",)
    elif view_of:
        rule["banned"] = ("view-of", view_of.group(1))
    elif match:
        rule["banned"] = ("folder", match.group(1), bool(match.group(2)))
    else:
        raise SystemExit(f'include-order: {path}: rule "{name}": it bans a folder in backticks, another '
                         f'sub-folder (`folder/<b>/`), "a view of `folder/`" or "a view of another '
                         f'subsystem", not {banned}')
    if rule["banned"][0] == "folder" and rule["banned"][2] and not (
            rule["files"][0] == "folder" and rule["files"][2] and rule["files"][1] == rule["banned"][1]):
        raise SystemExit(f'include-order: {path}: rule "{name}": another sub-folder (`folder/<b>/`) is '
                         f'banned only to the sub-folders of the same folder (`folder/<a>/`)')
    return rule


def is_view(path):
    name = os.path.basename(path)
    if name.startswith("i_"):
        return False
    return VIEW_FOLDER in path.split("/")[:-1] or bool(VIEW_STEM.search(os.path.splitext(name)[0]))


def is_model(path):
    parts = path.split("/")
    if parts[0] in COMPOSING or is_view(path):
        return False
    if PRESENTATION_FOLDERS & set(parts[:-1]):
        return False
    return not PRESENTATION_STEM.search(os.path.splitext(parts[-1])[0])


def under(path, folder):
    return path.startswith(folder + "/")


def part_of(path, folder):
    """The sub-folder of folder that holds path ("features/rave_reviews"), or None."""
    if not under(path, folder):
        return None
    rest = path[len(folder) + 1:].split("/")
    return folder + "/" + rest[0] if len(rest) > 1 else None


def subsystem(path, split):
    """A top folder, or the sub-folder of one that the rules split into parts (one a feature)."""
    for folder in split:
        part = part_of(path, folder)
        if part:
            return part
    return path.split("/")[0]


def broken(rule, source, included, split):
    """What the include of the source breaks of the rule, or None."""
    kind = rule["files"]
    if kind[0] == "model":
        if not is_model(source):
            return None
        own = "a model"
    elif kind[2]:
        own = part_of(source, kind[1])
        if not own:
            return None
        own += "/"
    else:
        if not under(source, kind[1]):
            return None
        own = kind[1] + "/"
    banned = rule["banned"]
    if banned[0] == "view-elsewhere":
        theirs = subsystem(included, split)
        if (is_view(included) and theirs != subsystem(source, split)
                and included.split("/")[0] not in SHARED_VIEWS):
            return f"{own} includes a view of {theirs}/"
    elif banned[0] == "view-of":
        if is_view(included) and under(included, banned[1]):
            theirs = part_of(included, banned[1]) or banned[1]
            return f"{own} includes a view of {theirs}/"
    elif banned[2]:
        theirs = part_of(included, banned[1])
        if theirs and theirs != part_of(source, banned[1]) and theirs not in SHARED_PARTS:
            return f"{own} includes {theirs}/"
    elif under(included, banned[1]):
        return f"{own} includes {banned[1]}/"
    return None


def resolve(root, source, include):
    """The included file as a path of the checkout ("board/grid/cell.h"), or None outside it."""
    quoted, angled = include
    if angled is not None:
        spelled = angled
    else:
        spelled = quoted
        beside = os.path.normpath(os.path.join(os.path.dirname(source), spelled))
        if spelled.startswith(("./", "../")) or os.path.isfile(os.path.join(root, beside)):
            if beside == ".." or beside.startswith("../") or os.path.isabs(beside):
                return None
            return beside.replace(os.sep, "/")
    path = os.path.normpath(spelled).replace(os.sep, "/")
    return None if path.startswith("../") or os.path.isabs(path) else path


def has_sources(folder):
    for _, _, files in os.walk(folder):
        if any(f.endswith(SOURCE_SUFFIXES) for f in files):
            return True
    return False


def link_problems(root, rank):
    """The libraries' link lines of the top CMakeLists.txt follow the same order: mz_<folder>
    links only the libraries of the folders below it."""
    path = os.path.join(root, "CMakeLists.txt")
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as cmake:
        text = cmake.read()
    problems = []
    for match in re.finditer(r"target_link_libraries\(\s*mz_([a-z_]+)\s+(?:PUBLIC|PRIVATE|INTERFACE)([^)]*)\)", text):
        folder = match.group(1)
        if folder not in rank:
            continue
        line = text.count("\n", 0, match.start()) + 1
        for linked in re.findall(r"\bmz_([a-z_]+)", match.group(2)):
            if linked in rank and rank[linked] > rank[folder]:
                problems.append(f"CMakeLists.txt:{line}: mz_{folder} links mz_{linked}, whose folder is above it")
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    root = os.path.normpath(root)
    order, rules = folder_order(root)
    rank = {folder: i for i, folder in enumerate(order)}
    split = sorted({rule[side][1] for rule in rules for side in ("files", "banned")
                    if rule[side][0] == "folder" and rule[side][2]})
    problems = []

    for entry in sorted(os.listdir(root)):
        path = os.path.join(root, entry)
        if (os.path.isdir(path) and not entry.startswith(".") and not entry.startswith("build")
                and entry not in UNLAYERED and entry not in rank and has_sources(path)):
            problems.append(f"include-order: {entry}/ holds sources but is not a row of the "
                            f"Layers table of {DOC}")

    files = 0
    crossings = 0
    for folder in order:
        top = os.path.join(root, folder)
        for dirpath, dirnames, filenames in os.walk(top):
            dirnames.sort()
            for name in sorted(filenames):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                files += 1
                path = os.path.join(dirpath, name)
                shown = os.path.relpath(path, root).replace(os.sep, "/")
                with open(path, encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        included = resolve(root, shown, match.groups())
                        if not included or included.split("/")[0] not in rank:
                            continue
                        spelled = match.group(1) if match.group(1) is not None else match.group(2)
                        where = f"{shown}:{number}: {line.strip()}: "
                        if spelled != included:
                            where = f"{shown}:{number}: {line.strip()} ({included}): "
                        into = included.split("/")[0]
                        if into != folder:
                            crossings += 1
                            if rank[into] > rank[folder]:
                                problems.append(f"{where}{folder}/ includes {into}/, which is above it")
                        for rule in rules:
                            what = broken(rule, shown, included, split)
                            if what:
                                problems.append(f'{where}{what}: rule "{rule["name"]}": {rule["why"]}')

    problems += link_problems(root, rank)

    for problem in problems:
        print(problem)
    if problems:
        print(f"include-order: {len(problems)} problem(s); the folder order and the rules are the "
              f"Layers section of {DOC}")
        return 1
    print(f"include-order: {files} files of {len(order)} folders, {crossings} includes across "
          f"folders, none climbs, {len(rules)} rule(s) inside the folders kept")
    return 0


if __name__ == "__main__":
    sys.exit(main())
