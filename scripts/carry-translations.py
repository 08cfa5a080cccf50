#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Keeps the translation of a text that moved to another class.

lupdate files a text under the class that translates it, so a text that moved marks its new
place unfinished and its old one vanished. This takes the old translation into every
unfinished message of the same source text (and comment), then drops the vanished ones.
Usage: carry-translations.py FILE.ts..."""
import sys
import xml.etree.ElementTree as ET


def key(message):
    return (message.findtext("source"), message.findtext("comment") or "")


def carry(path):
    tree = ET.parse(path)
    root = tree.getroot()
    kept = {}
    for message in root.iter("message"):
        translation = message.find("translation")
        if translation is not None and translation.get("type") in ("vanished", "obsolete"):
            kept.setdefault(key(message), translation)
    for context in root.findall("context"):
        for message in list(context.findall("message")):
            translation = message.find("translation")
            if translation.get("type") in ("vanished", "obsolete"):
                context.remove(message)
            elif translation.get("type") == "unfinished" and key(message) in kept:
                old = kept[key(message)]
                message.remove(translation)
                new = ET.SubElement(message, "translation")
                new.text = old.text
                for form in old.findall("numerusform"):
                    ET.SubElement(new, "numerusform").text = form.text
        if not context.findall("message"):
            root.remove(context)
    with open(path, "rb") as f:
        head = f.read().split(b"<TS", 1)[0]
    body = ET.tostring(root, encoding="unicode")
    with open(path, "w", encoding="utf-8") as f:
        f.write(head.decode("utf-8") + body + "\n")


for ts in sys.argv[1:]:
    carry(ts)
