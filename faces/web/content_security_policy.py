#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the smallest Content-Security-Policy under which the page runs: its
inline scripts and its style allowed by their SHA-256 hashes, WebAssembly
compiled from the page's own bytes ('wasm-unsafe-eval'), its fonts and its
icon as data URLs, and nothing else. The hashes change with every build, so
the policy belongs to the page it was written from.

usage: content_security_policy.py PAGE POLICY_OUT"""

import base64
import hashlib
import re
import sys


def hash_sources(page, tag):
    """Each inline element's text as a hash source; an element with
    attributes (an external script, say) would not be covered, so there must be none."""
    if len(re.findall(f"<{tag}\\b", page)) != len(re.findall(f"<{tag}>", page)):
        sys.exit(f"{tag} elements with attributes: the policy would not cover them")
    return [
        "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii") + "'"
        for text in re.findall(f"<{tag}>(.*?)</{tag}>", page, re.DOTALL)
    ]


def main():
    page_path, policy_path = sys.argv[1:3]
    with open(page_path, encoding="utf-8") as page_file:
        page = page_file.read()
    directives = [
        "default-src 'none'",
        "script-src " + " ".join(hash_sources(page, "script") + ["'wasm-unsafe-eval'"]),
        "style-src " + " ".join(hash_sources(page, "style")),
        "font-src data:",
        "img-src data:",
    ]
    with open(policy_path, "w", encoding="utf-8") as policy:
        policy.write("; ".join(directives) + "\n")


main()
