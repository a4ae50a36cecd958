#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the page with the window of its start inside, so that the browser
shows the window as soon as it has read it, before the program has started:
the page is opened in Debian's headless Chromium, the window the program
builds is taken from it and written into the page at <!-- start window -->,
hidden until the page's script shows it and stands in for the program until
its own window takes the place.

The element that holds the focus as the program shows its window carries
data-start-focus, and the page's script gives the standing window's the
focus, so that it shows there too.

Of a hidden element (a page behind the first, say) it carries the element
alone, without its contents: nothing of them is seen or pressed, and the
elements after it keep their places. Fields come without their texts, which
the browser holds as properties, not attributes: the first page shows none.

The standing window carries no control numbers, and the window itself not
its name, by which the page's tests find the program's window. Its inline styles
become rules of the page's style sheet at /* start window */, as the page's
Content-Security-Policy allows no style attributes.

usage: write_start_window.py PAGE_IN PAGE_OUT"""

import html
import pathlib
import subprocess
import sys
import tempfile
from html.parser import HTMLParser

# The window is built once the page's fonts and WebAssembly are in; the budget
# is the page's virtual time, which runs as fast as the browser gets there.
CHROMIUM = ["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
            "--window-size=800,640", "--virtual-time-budget=30000", "--dump-dom"]

VOID_ELEMENTS = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr"}


class WindowWriter(HTMLParser):
    """Writes the page's element of class "window" again, its inline styles
    moved into rules, and leaves out the rest of the page."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.depth = 0
        # The depth of the hidden element whose contents are left out, while inside it.
        self.hidden_at = None
        self.window = []
        self.rules = []

    def handle_starttag(self, tag, attrs):
        classes = dict(attrs).get("class", "") or ""
        if self.depth == 0 and "window" not in classes.split():
            return
        if self.hidden_at is not None:
            self.depth += tag not in VOID_ELEMENTS
            return
        left_out = {"data-control", "style"} | ({"data-name"} if self.depth == 0 else set())
        attributes = [(name, value) for name, value in attrs if name not in left_out]
        style = dict(attrs).get("style")
        if self.depth == 0:
            attributes = [("id", "start-window")] + attributes + [("hidden", None)]
            selector = "#start-window"
        elif style:
            number = str(len(self.rules))
            attributes.append(("data-style", number))
            selector = f'#start-window [data-style="{number}"]'
        if style:
            self.rules.append(f"  {selector} {{ {style} }}\n")
        self.window.append(f"<{tag}" + "".join(f" {name}" if value is None else f' {name}="{html.escape(value)}"'
                                               for name, value in attributes) + ">")
        if tag not in VOID_ELEMENTS:
            self.depth += 1
            if "visibility: hidden" in (style or ""):
                self.hidden_at = self.depth

    def handle_endtag(self, tag):
        if self.depth == 0:
            return
        if self.hidden_at == self.depth:
            self.hidden_at = None
        self.depth -= 1
        if self.hidden_at is not None:
            return
        self.window.append(f"</{tag}>")
        if self.depth == 0:
            self.window.append("\n")

    def handle_data(self, data):
        if self.depth > 0 and self.hidden_at is None:
            self.window.append(html.escape(data, quote=False))


# Run with the page only, it marks the element that holds the focus when the
# program shows its window, so that the standing window shows the focus there.
MARK_FOCUS = """<script>
  const showWindow = showProgramWindow;
  showProgramWindow = () => {
    showWindow();
    document.activeElement.setAttribute('data-start-focus', '');
  };
</script>
"""


def built_window(page):
    """The page's document once its program has built the window."""
    with tempfile.TemporaryDirectory() as folder:
        run = pathlib.Path(folder, page.name)
        run.write_text(page.read_text(encoding="utf-8").replace("</body>", MARK_FOCUS + "</body>"), encoding="utf-8")
        profile = pathlib.Path(folder, "profile")
        return subprocess.run(CHROMIUM + [f"--user-data-dir={profile}", run.as_uri()],
                              check=True, capture_output=True, text=True, timeout=300).stdout


# The page's virtual time runs on while the WebAssembly compiles on the
# machine's own time: on a loaded machine a try can end before the window is
# built, and is made again.
ATTEMPTS = 3


def written_window(page):
    """The window of the page and its rules, as the program builds it."""
    for _ in range(ATTEMPTS):
        writer = WindowWriter()
        writer.feed(built_window(page))
        if writer.window and writer.depth == 0:
            return writer
    sys.exit(f"{page}: the program built no window in the headless browser")


def main():
    page_in, page_out = map(pathlib.Path, sys.argv[1:3])
    writer = written_window(page_in)
    window = "".join(writer.window)
    page = page_in.read_text(encoding="utf-8")
    for marker in ("<!-- start window -->", "/* start window */"):
        if page.count(marker) != 1:
            sys.exit(f"{page_in}: the page has no single {marker}")
    page = page.replace("<!-- start window -->", window.rstrip("\n")).replace("  /* start window */\n", "".join(writer.rules))
    page_out.parent.mkdir(parents=True, exist_ok=True)
    page_out.write_text(page, encoding="utf-8")


main()
