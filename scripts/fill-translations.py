#!/usr/bin/env python3
"""Fills the unfinished messages of a translation file.

  fill-translations.py list resources/ts/de.ts > todo.json
      the unfinished messages, each {"id", "ctx", "src"}; ids number every message of the file in order
  fill-translations.py apply resources/ts/de.ts done.json
      writes the translations of done.json ({"id": value}) and marks them finished. A value is the translation,
      "=" for the source text as it stands (style sheets, object names), or {"r": [[from, to], ...]} for the
      source with those parts replaced, which keeps rich-text markup untouched. A message with a count (%n) takes
      a list: one text per plural form of the language, in the order of the file's numerus forms.

A translation whose placeholders (%1, %L1, %n) or markup tags differ from its source is reported and not written.
The file is normalised with lconvert afterwards, so that it reads as lupdate writes it."""
import json
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

FIXED = re.compile(r'%L?\d+|%n|<[^<>]*>')


def messages(root):
    for number, message in enumerate(root.iter('message')):
        yield number, message


def context_of(root):
    return {id(message): context.findtext('name') for context in root.iter('context') for message in context.iter('message')}


def resolve(value, source):
    if value == '=':
        return source
    if isinstance(value, dict):
        text = source
        for old, new in value['r']:
            if old not in text:
                raise ValueError(f'"{old}" is not in the source')
            text = text.replace(old, new)
        return text
    return value


def list_unfinished(root):
    contexts = context_of(root)
    todo = [{'id': number, 'ctx': contexts[id(message)], 'src': message.findtext('source')}
            for number, message in messages(root) if message.find('translation').get('type') == 'unfinished']
    json.dump(todo, sys.stdout, ensure_ascii=False, indent=0)


def apply(root, done):
    written = 0
    for number, message in messages(root):
        if str(number) not in done:
            continue
        source = message.findtext('source')
        value = done[str(number)]
        texts = [resolve(each, source) for each in value] if isinstance(value, list) else [resolve(value, source)]
        if any(sorted(FIXED.findall(text)) != sorted(FIXED.findall(source)) for text in texts):
            print(f'{number}: placeholders or tags differ: {texts!r}', file=sys.stderr)
            continue
        translation = message.find('translation')
        forms = translation.findall('numerusform')
        if len(forms) != (len(texts) if isinstance(value, list) else 0):
            print(f'{number}: {len(forms)} plural forms in the file, {len(texts)} given', file=sys.stderr)
            continue
        for form, text in zip(forms, texts):
            form.text = text
        if not forms:
            translation.text = texts[0]
        translation.attrib.pop('type', None)
        written += 1
    return written


def main():
    command, path = sys.argv[1], sys.argv[2]
    tree = ET.parse(path)
    if command == 'list':
        list_unfinished(tree.getroot())
        return
    with open(sys.argv[3], encoding='utf-8') as file:
        written = apply(tree.getroot(), json.load(file))
    tree.write(path, encoding='utf-8', xml_declaration=True)
    subprocess.run(['lconvert', '-i', path, '-o', path], check=True)
    print(f'{written} written', file=sys.stderr)


if __name__ == '__main__':
    main()
