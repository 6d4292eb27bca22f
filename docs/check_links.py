#!/usr/bin/python3
"""Checks that every link and image of the built HTML manuals resolves:
relative files exist, and #anchors exist in the page they point into.

usage: check_links.py HTML_DIR [HTML_DIR ...]
"""
import os
import re
import sys
from html.parser import HTMLParser
from urllib.parse import unquote, urlsplit


class Page(HTMLParser):
    def __init__(self):
        super().__init__()
        self.links, self.ids = [], set()

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if "id" in a:
            self.ids.add(a["id"])
        if tag == "a" and "name" in a:
            self.ids.add(a["name"])
        for key in ("href", "src"):
            if key in a and a[key]:
                self.links.append(a[key])


def parse(path, cache={}):
    if path not in cache:
        p = Page()
        p.feed(open(path, encoding="utf-8").read())
        cache[path] = p
    return cache[path]


def main():
    broken = []
    pages = 0
    for folder in sys.argv[1:]:
        for root, _, files in os.walk(folder):
            for name in files:
                if not name.endswith(".html"):
                    continue
                pages += 1
                path = os.path.join(root, name)
                for link in parse(path).links:
                    parts = urlsplit(link)
                    if parts.scheme or link.startswith("//"):
                        continue  # outside the manual
                    target = path if not parts.path else os.path.normpath(os.path.join(root, unquote(parts.path)))
                    if not os.path.exists(target):
                        broken.append("%s: %s (no such file)" % (path, link))
                    elif parts.fragment and target.endswith(".html") and parts.fragment not in parse(target).ids:
                        broken.append("%s: %s (no such anchor)" % (path, link))
    for b in broken:
        print(b)
    if pages == 0:
        print("no HTML pages found")
        return 1
    print("%d pages, %d broken links" % (pages, len(broken)))
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
