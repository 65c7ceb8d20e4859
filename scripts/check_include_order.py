#!/usr/bin/env python3
"""Fails when a folder of the game includes a folder above it.

Usage: scripts/check_include_order.py [ROOT]

The order of the folders is the table of docs/architecture.md's "Layers" section, read from
ROOT (the checkout by default): its rows go from the bottom (engine/) to the top (app/), and a
folder may include only itself and the folders of the rows before its own. Every
`#include "folder/..."` of every source and header of the listed folders is checked; an
include of something that is not a listed folder (a system or generated header) is not. A
folder with sources at the top of the tree that the table does not list fails as well, so
that a new folder finds its place in the table. The libraries' link lines in the top
CMakeLists.txt follow the same order (mz_<folder> links only the libraries of the folders
below it). The tests, benchmarks and fuzz targets are not layered (they include what they
test).

Prints one line per climbing include (file, line, the include and the two folders) and
exits 1, or prints a summary and exits 0.
"""

import os
import re
import sys

DOC = os.path.join("docs", "architecture.md")
# Top folders that are not game code.
UNLAYERED = {"tests", "bench", "fuzz", "docs", "assets", "scripts", "cmake", "build"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/[^"]*"')
ROW = re.compile(r"^\|\s*`([a-z_]+)/`\s*\|")


def folder_order(root):
    """The folders of the Layers table, bottom first."""
    path = os.path.join(root, DOC)
    order = []
    in_layers = False
    with open(path, encoding="utf-8") as doc:
        for line in doc:
            if line.startswith("## "):
                if in_layers:
                    break
                in_layers = line.strip() == "## Layers"
                continue
            if in_layers:
                row = ROW.match(line)
                if row:
                    order.append(row.group(1))
    if not order:
        raise SystemExit(f"include-order: no folder table in the Layers section of {path}")
    duplicates = {f for f in order if order.count(f) > 1}
    if duplicates:
        raise SystemExit(f"include-order: {path} lists {', '.join(sorted(duplicates))} twice")
    return order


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
    order = folder_order(root)
    rank = {folder: i for i, folder in enumerate(order)}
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
                shown = os.path.relpath(path, root)
                with open(path, encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match or match.group(1) not in rank:
                            continue
                        included = match.group(1)
                        if included == folder:
                            continue
                        crossings += 1
                        if rank[included] > rank[folder]:
                            problems.append(
                                f"{shown}:{number}: {line.strip()}: {folder}/ includes {included}/, "
                                f"which is above it")

    problems += link_problems(root, rank)

    for problem in problems:
        print(problem)
    if problems:
        print(f"include-order: {len(problems)} problem(s); the folder order is the Layers table "
              f"of {DOC}")
        return 1
    print(f"include-order: {files} files of {len(order)} folders, {crossings} includes across "
          f"folders, none climbs")
    return 0


if __name__ == "__main__":
    sys.exit(main())
