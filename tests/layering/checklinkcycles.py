#!/usr/bin/env python3
"""Checks that the static libraries link one way: no library reaches itself through the libraries it links, and no
folder reaches itself through the libraries of other folders its libraries link.

Usage: checklinkcycles.py <cmake> <generator> <source root>
Configures the sources into a temporary folder with --graphviz and the file API, reads the link graph and the folder
of each library, and exits 1 naming every set of static libraries, or of folders, that link each other round, as a
cycle such as "settings -> browserpages -> searchpages".
"""
import glob
import json
import os
import re
import subprocess
import sys
import tempfile

NODE = re.compile(r'"(node\d+)" \[ label = "([^"]+)", shape = (\w+)')
EDGE = re.compile(r'"(node\d+)" -> "(node\d+)"')
# The shape graphviz output gives a static library.
STATIC_SHAPE = 'octagon'


def static_link_graph(dot):
    names = {node: label for node, label, shape in NODE.findall(dot) if shape == STATIC_SHAPE}
    graph = {name: set() for name in names.values()}
    for source, target in EDGE.findall(dot):
        if source in names and target in names:
            graph[names[source]].add(names[target])
    return graph


def cycles(graph):
    """The strongly connected sets of more than one library (or a library linking itself), by Tarjan."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(name):
        index[name] = low[name] = len(index)
        stack.append(name)
        on_stack.add(name)
        for target in sorted(graph[name]):
            if target not in index:
                visit(target)
                low[name] = min(low[name], low[target])
            elif target in on_stack:
                low[name] = min(low[name], index[target])
        if low[name] == index[name]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == name:
                    break
            if len(component) > 1 or name in graph[name]:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for name in sorted(graph):
        if name not in index:
            visit(name)
    return found


def library_folders(build):
    """The top source folder of each target, from the file API's code model of the configuration."""
    with open(glob.glob(f'{build}/.cmake/api/v1/reply/index-*.json')[0], encoding='utf-8') as index_file:
        model_file = json.load(index_file)['reply']['codemodel-v2']['jsonFile']
    with open(f'{build}/.cmake/api/v1/reply/{model_file}', encoding='utf-8') as model:
        configuration = json.load(model)['configurations'][0]
    directories = [directory['source'].split('/', 1)[0] for directory in configuration['directories']]
    return {target['name']: directories[target['directoryIndex']] for target in configuration['targets']}


def folder_graph(graph, folders):
    """The links between folders: a library of one linking a library of another."""
    # graphviz labels an alias "name\n(alias)".
    folder = {name: folders[name.split('\\n', 1)[0]] for name in graph}
    linked = {folder[name]: set() for name in graph}
    for name, targets in graph.items():
        linked[folder[name]].update(folder[target] for target in targets if folder[target] != folder[name])
    return linked


def round_trip(component, graph):
    """One way round the set, from its first library back to it, for the message."""
    members = set(component)
    path = [component[0]]
    while True:
        step = sorted(graph[path[-1]] & members)
        following = next((name for name in step if name == component[0] or name not in path), None)
        if following is None:
            return ' <-> '.join(component)
        if following == component[0]:
            return ' -> '.join(path + [component[0]])
        path.append(following)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    cmake, generator, source = sys.argv[1:]
    with tempfile.TemporaryDirectory() as build:
        dot = f'{build}/links.dot'
        os.makedirs(f'{build}/.cmake/api/v1/query')
        open(f'{build}/.cmake/api/v1/query/codemodel-v2', 'w').close()
        configured = subprocess.run([cmake, '-S', source, '-B', build, '-G', generator, f'--graphviz={dot}'],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if configured.returncode != 0:
            sys.exit(f'configuring {source} failed:\n{configured.stderr}')
        with open(dot, encoding='utf-8') as graph_file:
            graph = static_link_graph(graph_file.read())
        folders = folder_graph(graph, library_folders(build))
    found = cycles(graph)
    for component in found:
        print(f'link cycle between static libraries: {round_trip(component, graph)}')
    folder_found = cycles(folders)
    for component in folder_found:
        print(f'link cycle between folders: {round_trip(component, folders)}')
    if found or folder_found:
        return 1
    print(f'{len(graph)} static libraries in {len(folders)} folders link one way')
    return 0


if __name__ == '__main__':
    sys.exit(main())
