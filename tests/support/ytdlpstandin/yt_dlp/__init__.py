# Stands in for yt_dlp in the tests, where the engine's driver imports it. Links on the loopback interface or under
# a reserved name go to the real yt_dlp; every other request is written to "asked.jsonl" beside this folder and
# answered from "answer.json" there (yt-dlp's info of the link, or {"error": text}), or fails as on a machine without
# a network.
import importlib
import json
import os
import sys
from urllib.parse import urlsplit

_HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
_STATE = os.path.join(_HERE, 'ytdlp-standin')

sys.path[:] = [p for p in sys.path if os.path.abspath(p or '.') != _HERE]
del sys.modules[__name__]
_real = importlib.import_module('yt_dlp')
_extract_info = _real.YoutubeDL.extract_info


# Names under the reserved domains never leave the machine: the tests map them to a loopback server, or leave them
# unresolved on purpose, and the real yt_dlp must meet them as it would.
_RESERVED = ('.invalid', '.test', '.localhost', '.example')


def _stays_local(url):
    try:
        host = urlsplit(url).hostname or ''
    except ValueError:
        return False
    return host in ('127.0.0.1', 'localhost', '::1') or host.endswith(_RESERVED)


def _record(url, params):
    options = {k: v for k, v in params.items() if k != 'logger'}
    os.makedirs(_STATE, exist_ok=True)
    with open(os.path.join(_STATE, 'asked.jsonl'), 'a', encoding='utf-8') as log:
        log.write(json.dumps({'url': url, 'options': options}, default=str) + '\n')


def _answer():
    try:
        with open(os.path.join(_STATE, 'answer.json'), encoding='utf-8') as file:
            return json.load(file)
    except (OSError, ValueError):
        return {'error': 'stand-in: no answer for this link'}


def extract_info(self, url, *args, **kwargs):
    if _stays_local(url):
        return _extract_info(self, url, *args, **kwargs)
    _record(url, self.params)
    answer = _answer()
    if 'error' in answer:
        raise _real.utils.DownloadError('ERROR: ' + answer['error'])
    return answer


_real.YoutubeDL.extract_info = extract_info
