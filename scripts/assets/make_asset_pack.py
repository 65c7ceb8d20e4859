#!/usr/bin/env python3
"""Packs the shipped text assets a start reads (the data assets, the terms and the sprite atlases)
into one file, so that a start reads them in one go instead of opening each.

    make_asset_pack.py ASSETS_FOLDER PACK

The pack names the folder it was made from and, for each file, its size and modification time
(in nanoseconds), which the game compares with the file before it takes the pack's copy: a file
changed since the pack was made is read from the folder (engine/assets/asset_pack.h).

    MZPACK 1
    <assets folder, absolute>
    <size> <mtime ns> <path below the assets folder>     one line a file
    <empty line>
    <the files' bytes, one after the other, in the order of their lines>
"""

import os
import sys
from pathlib import Path

# The folders whose JSON files are packed: (folder below the assets folder, walk its sub-folders).
PACKED = [("data", True), ("localisation", True), ("sprites", False)]


def packed_files(root):
    files = []
    for folder, deep in PACKED:
        base = root / folder
        if not base.is_dir():
            continue
        found = base.rglob("*.json") if deep else base.glob("*.json")
        files += [f for f in found if f.is_file() and "\n" not in str(f)]
    return sorted(files)


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    root = Path(argv[1]).resolve()
    pack = Path(argv[2])
    lines = ["MZPACK 1", str(root)]
    blobs = []
    for file in packed_files(root):
        data = file.read_bytes()
        status = file.stat()
        if status.st_size != len(data):
            sys.exit(f"{file} changed while it was packed")
        lines.append(f"{len(data)} {status.st_mtime_ns} {file.relative_to(root).as_posix()}")
        blobs.append(data)
    head = ("\n".join(lines) + "\n\n").encode()
    temporary = pack.with_name(pack.name + f".{os.getpid()}.part")
    temporary.write_bytes(head + b"".join(blobs))
    os.replace(temporary, pack)


if __name__ == "__main__":
    main(sys.argv)
