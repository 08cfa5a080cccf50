#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks of the program's translations.

translations.py complete <source dir>
    Every message of translations/tempik_*.ts is translated: no unfinished, vanished or
    obsolete entry, no empty translation, the same %1 %2 ... as the Czech text, and the texts
    marked "tray tip" within the 63 characters the tray allows.
translations.py untranslated <source dir>
    No Czech text of the program's code is outside the translation system: every string
    literal with a Czech letter stands inside tr(), QCoreApplication::translate(),
    QT_TR_NOOP() or QT_TRANSLATE_NOOP(), or on a line that says why it is not translated
    ("// untranslated: <why>", for the texts of a file format). The paths listed in
    translations/not-yet-translated.txt are left out while they wait for their turn; a path
    listed there that no longer holds such a text must leave the list.
"""
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

LANGUAGES = ("en", "de", "sk")
CODE_FOLDERS = ("app", "clock", "desktop", "platform", "schedule", "stopwatch", "TrayIkona", "ui")
CZECH = re.compile("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]")
TRANSLATING = {"tr", "translate", "QT_TR_NOOP", "QT_TRANSLATE_NOOP", "QT_TR_N_NOOP",
               "QT_TRANSLATE_N_NOOP", "qsTr"}
TRAY_TIP_LIMIT = 63


def complete(root):
    problems = []
    for language in LANGUAGES:
        path = root / "translations" / f"tempik_{language}.ts"
        ts = ET.parse(path).getroot()
        if ts.get("sourcelanguage") != "cs" or ts.get("language") != language:
            problems.append(f"{path.name}: sourcelanguage must be cs and language {language}")
        for context in ts.iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                source = message.findtext("source") or ""
                translation = message.find("translation")
                where = f"{path.name} [{name}] {source!r}"
                kind = translation.get("type") if translation is not None else "missing"
                if kind:
                    problems.append(f"{where}: {kind}")
                    continue
                forms = [f.text or "" for f in translation.iter("numerusform")] or \
                        [translation.text or ""]
                for text in forms:
                    if not text.strip():
                        problems.append(f"{where}: empty translation")
                    elif sorted(re.findall(r"%\d", text)) != sorted(re.findall(r"%\d", source)):
                        problems.append(f"{where}: the translation {text!r} has other %n")
                    elif "tray tip" in (message.findtext("comment") or "") and \
                            len(text) > TRAY_TIP_LIMIT:
                        problems.append(f"{where}: {len(text)} characters for the tray tip")
    return problems


def literals(code):
    """(line, start offset, text) of each string literal, comments left out."""
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'',
                         re.S)
    for match in pattern.finditer(code):
        token = match.group(0)
        if token.startswith('"'):
            yield code.count("\n", 0, match.start()) + 1, match.start(), token


def enclosing_call(code, offset):
    """The name before the innermost parenthesis open at offset."""
    depth = 0
    i = offset - 1
    while i >= 0:
        c = code[i]
        if c == '"':  # skip a literal before this one: "context", "text"
            i -= 1
            while i >= 0 and not (code[i] == '"' and code[i - 1] != "\\"):
                i -= 1
        elif c == ")":
            depth += 1
        elif c == "(":
            if depth == 0:
                name = re.search(r"([A-Za-z_][A-Za-z0-9_]*)\s*$", code[:i])
                return name.group(1) if name else ""
            depth -= 1
        elif c in ";{}":
            return ""
        i -= 1
    return ""


def untranslated(root):
    listed_file = root / "translations" / "not-yet-translated.txt"
    listed = [line.strip() for line in listed_file.read_text(encoding="utf-8").splitlines()
              if line.strip() and not line.startswith("#")]
    files = subprocess.run(["git", "-C", str(root), "ls-files", "--", *CODE_FOLDERS],
                           capture_output=True, text=True, check=True).stdout.split()
    problems, waiting = [], set()
    for name in files:
        if not name.endswith((".cpp", ".h")):
            continue
        code = (root / name).read_text(encoding="utf-8")
        lines = code.split("\n")
        for line, offset, text in literals(code):
            if not CZECH.search(text) or "// untranslated:" in lines[line - 1]:
                continue
            if enclosing_call(code, offset) in TRANSLATING:
                continue
            entry = next((p for p in listed if name == p or name.startswith(p.rstrip("/") + "/")),
                         None)
            if entry:
                waiting.add(entry)
            else:
                problems.append(f"{name}:{line}: {text} is not translated")
    for entry in listed:
        if entry not in waiting:
            problems.append(f"{listed_file.name}: {entry} holds no untranslated text any more: "
                            "take it off the list")
    return problems


def main():
    check, root = sys.argv[1], Path(sys.argv[2])
    problems = {"complete": complete, "untranslated": untranslated}[check](root)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
