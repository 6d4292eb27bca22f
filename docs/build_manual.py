#!/usr/bin/python3
"""Builds one manual from its Markdown sources to HTML (and to PDF when
weasyprint is installed).

usage: build_manual.py SOURCE_DIR OUT_DIR [--pdf FILE.pdf]

SOURCE_DIR holds index.md and the chapters it links to, in the order the
index lists them, and an images/ folder. Every chapter becomes NAME.html
in OUT_DIR with the same style sheet, a title bar and links to the
previous and next chapters; links to .md files become links to .html
files. A warning (a chapter missing, a link to nothing) fails the build.
"""
import html
import os
import re
import shutil
import sys

import markdown

STYLE = """
body { font-family: "Liberation Serif", "Times New Roman", serif; max-width: 52em; margin: 2em auto;
       padding: 0 1em; line-height: 1.45; color: #111; }
h1, h2, h3 { font-family: "Liberation Sans", Arial, sans-serif; color: #123; }
h1 { border-bottom: 2px solid #345; padding-bottom: .2em; }
code, pre { font-family: "Liberation Mono", monospace; background: #f3f3f3; }
pre { padding: .6em; overflow-x: auto; }
table { border-collapse: collapse; margin: 1em 0; }
th, td { border: 1px solid #999; padding: .25em .6em; vertical-align: top; }
th { background: #e6ebf0; }
img { max-width: 100%; border: 1px solid #ccc; }
nav { font-family: "Liberation Sans", Arial, sans-serif; font-size: .9em; margin: 1em 0;
      padding: .4em 0; border-top: 1px solid #ccc; border-bottom: 1px solid #ccc; }
nav a { margin-right: 1.5em; }
"""

PAGE = """<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>{title} - {manual}</title>
<link rel="stylesheet" href="style.css"></head>
<body>
<nav>{nav}</nav>
{body}
<nav>{nav}</nav>
</body></html>
"""


def fail(message):
    sys.stderr.write("build_manual: %s\n" % message)
    sys.exit(1)


def chapters(source):
    """index.md, then every .md the index links to, in order, once each."""
    index = open(os.path.join(source, "index.md"), encoding="utf-8").read()
    order = ["index.md"]
    for target in re.findall(r"\]\(([A-Za-z0-9_\-]+\.md)(?:#[^)]*)?\)", index):
        if target not in order:
            order.append(target)
    for name in order:
        if not os.path.isfile(os.path.join(source, name)):
            fail("%s: the index links to %s, which does not exist" % (source, name))
    return order


def title_of(text, fallback):
    m = re.search(r"^# (.+)$", text, re.M)
    return m.group(1).strip() if m else fallback


def convert(text):
    text = re.sub(r"\]\(([A-Za-z0-9_\-]+)\.md(#[^)]*)?\)", lambda m: "](%s.html%s)" % (m.group(1), m.group(2) or ""), text)
    return markdown.markdown(text, extensions=["tables", "fenced_code", "toc", "attr_list"],
                             output_format="html5")


def main():
    args = sys.argv[1:]
    pdf = None
    if "--pdf" in args:
        at = args.index("--pdf")
        pdf = args[at + 1]
        del args[at:at + 2]
    if len(args) != 2:
        fail("usage: build_manual.py SOURCE_DIR OUT_DIR [--pdf FILE.pdf]")
    source, out = args
    os.makedirs(out, exist_ok=True)
    order = chapters(source)
    texts = [open(os.path.join(source, n), encoding="utf-8").read() for n in order]
    titles = [title_of(t, n) for t, n in zip(texts, order)]
    manual = titles[0]
    pages = []
    for i, (name, text) in enumerate(zip(order, texts)):
        nav = ['<a href="index.html">Contents</a>']
        if i > 0:
            nav.append('<a href="%s">Previous: %s</a>' % (order[i - 1][:-3] + ".html", html.escape(titles[i - 1])))
        if i + 1 < len(order):
            nav.append('<a href="%s">Next: %s</a>' % (order[i + 1][:-3] + ".html", html.escape(titles[i + 1])))
        body = convert(text)
        pages.append(body)
        with open(os.path.join(out, name[:-3] + ".html"), "w", encoding="utf-8") as f:
            f.write(PAGE.format(title=html.escape(titles[i]), manual=html.escape(manual), nav=" ".join(nav),
                                body=body))
    with open(os.path.join(out, "style.css"), "w", encoding="utf-8") as f:
        f.write(STYLE)
    images = os.path.join(source, "images")
    if os.path.isdir(images):
        shutil.copytree(images, os.path.join(out, "images"), dirs_exist_ok=True)
    if pdf:
        try:
            import weasyprint
        except ImportError:
            print("build_manual: weasyprint is not installed; no PDF of %s" % manual)
            return
        whole = "<html><head><meta charset='utf-8'><style>%s</style></head><body>%s</body></html>" % (
            STYLE, "\n".join('<section style="page-break-before: always">%s</section>' % p for p in pages))
        weasyprint.HTML(string=whole, base_url=out).write_pdf(pdf)


if __name__ == "__main__":
    main()
