#!/usr/bin/env python3
"""The header-only text tables, from the table declarations.

    refresh-headers.py                 rewrites data/ConfigFiles/<Table>.txt of every declared table
                                       that holds no rows (run it after a declaration changes)
    refresh-headers.py --out FOLDER    writes the whole set into FOLDER instead, leaving data/ alone:
                                       the tables with rows as they are, every other one as its
                                       current header (the build packs that folder)

A table with rows whose header no longer fits its declaration is left for the packer to name."""
import argparse
import glob
import os
import shutil
import sys

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(root, "tools", "tablegen"))
import tablegen  # noqa: E402


def has_rows(path):
    with open(path, encoding="utf-8") as f:
        return len([line for line in f.read().split("\n") if line.strip()]) > 1


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", help="folder to write the full set into")
    args = ap.parse_args()
    source = os.path.join(root, "data", "ConfigFiles")
    out = args.out or source
    os.makedirs(out, exist_ok=True)
    declared = set()
    written = 0
    for schema in sorted(glob.glob(os.path.join(root, "src", "config", "tables", "*.tables"))):
        _, tables = tablegen.parse(schema)
        for table in tables:
            if not table.declared:
                continue
            declared.add(table.name)
            name = table.name + ".txt"
            mine = os.path.join(source, name)
            target = os.path.join(out, name)
            if os.path.exists(mine) and has_rows(mine):
                if target != mine:
                    shutil.copyfile(mine, target)
                continue
            header = "\t".join(column for column, _ in table.columns) + "\n"
            if os.path.exists(target):
                with open(target, encoding="utf-8") as f:
                    if f.read() == header:
                        continue
            with open(target, "w", encoding="utf-8", newline="\n") as f:
                f.write(header)
            written += 1
    # Text tables of no declared table still reach the packer, which refuses them by name.
    if args.out:
        for path in glob.glob(os.path.join(source, "*.txt")):
            if os.path.splitext(os.path.basename(path))[0] not in declared:
                shutil.copyfile(path, os.path.join(out, os.path.basename(path)))
    print(f"refresh-headers: {written} header file(s) written to {out}")


main()
