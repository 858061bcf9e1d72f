#!/usr/bin/env python3
"""Checks that every #include "folder/..." of the sources follows the layer table, and that the table points one way.

Usage: checklayers.py <source root> <table> [README]
Prints each include that breaks the table, with its file and line, and each fault of the table itself: a line for
a single file, a folder of sources without a line, a line for no folder, folders that may include each other
(directly or round through others). Exits 1 when there is one; with a README, also when its "may include" table
differs from the table file.
"""
import os
import re
import sys

from checklinkcycles import cycles, round_trip

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/[^"]*"')
SOURCE_ENDINGS = ('.h', '.cpp')


def read_table(path):
    allowed = {}
    with open(path, encoding='utf-8') as table:
        for number, line in enumerate(table, 1):
            line = line.split('#', 1)[0].strip()
            if not line:
                continue
            key, sep, targets = line.partition(':')
            if not sep:
                sys.exit(f'{path}:{number}: "{line}" lacks its ":"')
            allowed[key.strip()] = set(targets.split())
    return allowed


def reach(allowed):
    """What each line lets its folder include: "*" is every folder but those whose line is "*" too."""
    everyone = {key for key, targets in allowed.items() if '*' not in targets}
    return {key: (everyone - {key} if '*' in targets else targets & set(allowed)) for key, targets in allowed.items()}


def has_sources(folder):
    return any(name.endswith(SOURCE_ENDINGS) for _, _, files in os.walk(folder) for name in files)


def table_faults(allowed, root, folders):
    faults = [f'"{key}": a line for a single file; a folder has one line for all its files'
              for key in sorted(allowed) if '/' in key]
    faults += [f'"{key}": a line for no folder of the sources' for key in sorted(allowed)
               if '/' not in key and key not in folders]
    faults += [f'"{folder}" holds sources but has no line' for folder in sorted(folders - set(allowed))
               if has_sources(os.path.join(root, folder))]
    graph = reach(allowed)
    faults += [f'folders that may include each other: {round_trip(members, graph)}' for members in cycles(graph)]
    return faults


def readme_table(path):
    """The rows of the README's "| folder | may include |" table, as the table file has them."""
    rows = {}
    with open(path, encoding='utf-8') as readme:
        inside = False
        for line in readme:
            if line.startswith('| folder | may include |'):
                inside = True
            elif inside and line.startswith('|---'):
                continue
            elif inside and line.startswith('|'):
                key, targets = [cell.strip() for cell in line.strip().strip('|').split('|')]
                words = set(targets.replace('`', '').split())
                rows[key.strip('`')] = {'*'} if words == {'every', 'folder'} else words - {'none'}
            elif inside:
                break
    return rows


def main():
    root, table_path = sys.argv[1], sys.argv[2]
    allowed = read_table(table_path)
    if len(sys.argv) > 3 and readme_table(sys.argv[3]) != allowed:
        print(f'the layer table of {sys.argv[3]} differs from {table_path}')
        return 1
    # Build trees inside the checkout (build/, the sanitizers' build-asan/ …) hold generated code, not ours.
    folders = {entry for entry in os.listdir(root)
               if os.path.isdir(os.path.join(root, entry)) and not entry.startswith('.')
               and not os.path.exists(os.path.join(root, entry, 'CMakeCache.txt'))}
    faults = table_faults(allowed, root, folders)
    rules = reach(allowed)
    for top in sorted(folders):
        for folder, subfolders, files in os.walk(os.path.join(root, top)):
            subfolders.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_ENDINGS):
                    continue
                path = os.path.join(folder, name)
                relative = os.path.relpath(path, root).replace(os.sep, '/')
                rule = rules.get(top)
                with open(path, encoding='utf-8', errors='replace') as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        target = match.group(1)
                        if target == top or target not in folders:
                            continue
                        if rule is None:
                            faults.append(f'{relative}:{number}: {line.strip()}: the layer table has no line for '
                                          f'"{top}"')
                        elif target not in rule:
                            shown = ' '.join(sorted(rule)) or 'no other folder'
                            faults.append(f'{relative}:{number}: {line.strip()}: "{top}" may include {shown}')
    for fault in faults:
        print(fault)
    if faults:
        print(f'{len(faults)} fault(s) break the layers in {os.path.relpath(table_path, root)}')
        return 1
    print('every include follows the layer table')
    return 0


if __name__ == '__main__':
    sys.exit(main())
