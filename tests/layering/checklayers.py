#!/usr/bin/env python3
"""Checks that every #include "folder/..." of the sources follows the layer table.

Usage: checklayers.py <source root> <table> [README]
Prints each include that breaks the table, with its file and line, and exits 1 when there is one; with a README,
also when its "may include" table differs from the table file.
"""
import os
import re
import sys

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


def rule_for(relative, allowed):
    """The allowed folders of a file: its own line, else its top folder's line, else None."""
    stem = os.path.splitext(relative)[0]
    if stem in allowed:
        return allowed[stem]
    return allowed.get(relative.split('/', 1)[0])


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
    faults = []
    for top in sorted(folders):
        for folder, subfolders, files in os.walk(os.path.join(root, top)):
            subfolders.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_ENDINGS):
                    continue
                path = os.path.join(folder, name)
                relative = os.path.relpath(path, root).replace(os.sep, '/')
                rule = rule_for(relative, allowed)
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
                        elif '*' not in rule and target not in rule:
                            shown = ' '.join(sorted(rule)) or 'no other folder'
                            faults.append(f'{relative}:{number}: {line.strip()}: "{top}" may include {shown}')
    for fault in faults:
        print(fault)
    if faults:
        print(f'{len(faults)} include(s) break the layers in {os.path.relpath(table_path, root)}')
        return 1
    print('every include follows the layer table')
    return 0


if __name__ == '__main__':
    sys.exit(main())
