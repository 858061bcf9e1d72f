#!/usr/bin/env python3
"""Checks the layer checks on small trees: each tie the layers forbid makes its check fail.

Usage: checkchecks.py <cmake> <generator>
"""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CMAKE, GENERATOR = sys.argv[1:3] if len(sys.argv) == 3 else ('cmake', 'Ninja')


def write(root, files):
    for relative, text in files.items():
        path = os.path.join(root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as out:
            out.write(text)


def run(script, *arguments):
    done = subprocess.run([sys.executable, os.path.join(HERE, script), *arguments], capture_output=True, text=True)
    return done.returncode, done.stdout


class LayerTable(unittest.TestCase):
    # low/ and high/: high includes low.
    SOURCES = {'low/low.h': '#pragma once\n', 'high/high.cpp': '#include "low/low.h"\n'}

    def check(self, table, extra=None):
        with tempfile.TemporaryDirectory() as root:
            write(root, {**self.SOURCES, **(extra or {}), 'layers.txt': table})
            return run('checklayers.py', root, os.path.join(root, 'layers.txt'))

    def test_faults(self):
        cases = {
            'one way': ('low:\nhigh: low\n', None, None),
            'include the table lacks': ('low:\nhigh:\n', None, '"high" may include no other folder'),
            'each other': ('low: high\nhigh: low\n', None, 'folders that may include each other'),
            'round through a third': ('low: mid\nmid: high\nhigh: low\n', {'mid/mid.h': ''},
                                      'folders that may include each other'),
            'line for a file': ('low:\nhigh: low\nhigh/high: low\n', None, 'a line for a single file'),
            'folder without a line': ('low:\n', None, '"high" holds sources but has no line'),
            'line for no folder': ('low:\nhigh: low\ngone: low\n', None, 'a line for no folder'),
            'two every-folder lines': ('low:\nhigh: low\ntests: *\nbench: *\n',
                                       {'tests/t.cpp': '#include "bench/b.h"\n', 'bench/b.h': ''},
                                       '"tests" may include high low'),
        }
        for name, (table, extra, fault) in cases.items():
            with self.subTest(name):
                code, output = self.check(table, extra)
                if fault is None:
                    self.assertEqual(code, 0, output)
                else:
                    self.assertEqual(code, 1, output)
                    self.assertIn(fault, output)


class FolderLinks(unittest.TestCase):
    def test_folders_linking_round_fail_though_their_libraries_do_not(self):
        project = ('cmake_minimum_required(VERSION 3.16)\nproject(t LANGUAGES CXX)\n'
                   'add_subdirectory(a)\nadd_subdirectory(b)\n')
        a = ('add_library(lower STATIC lower.cpp)\n'
             'add_library(upper STATIC upper.cpp)\ntarget_link_libraries(upper PUBLIC middle)\n')
        for b, fault in (('add_library(middle STATIC middle.cpp)\n', None),
                         ('add_library(middle STATIC middle.cpp)\ntarget_link_libraries(middle PUBLIC lower)\n',
                          'link cycle between folders: a -> b -> a')):
            with self.subTest(fault or 'one way'), tempfile.TemporaryDirectory() as root:
                write(root, {'CMakeLists.txt': project, 'a/CMakeLists.txt': a, 'b/CMakeLists.txt': b,
                             'a/lower.cpp': '', 'a/upper.cpp': '', 'b/middle.cpp': ''})
                code, output = run('checklinkcycles.py', CMAKE, GENERATOR, root)
                self.assertEqual(code, 1 if fault else 0, output)
                if fault:
                    self.assertIn(fault, output)
                    self.assertNotIn('between static libraries', output)


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1])
