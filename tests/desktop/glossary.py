#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""One thing, one name: the translations follow translations/glossary.md.

glossary.py <source dir>
    For each row of the glossary and each language with a translation of the program
    (translations/tempik_<language>.ts): every message whose Czech text holds the Czech term
    holds the language's term in its translation, and no text of the language (its .ts file,
    help page, manual page, desktop entry and metainfo) holds a word the row says to avoid.
    The translations quote with curly quotes, never with straight ones.
    The reading of the glossary's cells is checked on known cases first.
"""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

GLOSSARY = Path("translations") / "glossary.md"


def pattern(cell, whole_words):
    """A regular expression for one cell: forms separated by " / ", "*" the rest of a word,
    a space also a hyphen."""
    forms = []
    for form in cell.split(" / "):
        form = form.strip()
        if not form:
            continue
        words = [re.escape(w).replace(r"\*", r"\w*") for w in form.split(" ")]
        text = "[ -]".join(words)
        if whole_words:
            text = r"(?<!\w)" + text + r"(?!\w)"
        forms.append(text)
    return re.compile("|".join(forms), re.IGNORECASE) if forms else None


def read_glossary(root):
    """Rows as dicts: the column's language -> its cell, and "avoid" -> {language: [words]}."""
    lines = (root / GLOSSARY).read_text(encoding="utf-8").splitlines()
    table = [line for line in lines if line.startswith("|")]
    header = [c.strip() for c in table[0].strip("|").split("|")]
    rows = []
    for line in table[2:]:
        cells = [c.strip() for c in line.strip("|").split("|")]
        row = dict(zip(header, cells))
        avoid = {}
        for part in row.get("avoid", "").split(";"):
            if ":" in part:
                language, words = part.split(":", 1)
                avoid[language.strip()] = [w.strip() for w in words.split(",") if w.strip()]
        row["avoid"] = avoid
        rows.append(row)
    return rows


def shown(text):
    """A translation as the user reads it: the access key's ampersand left out."""
    return text.replace("&&", "\x01").replace("&", "").replace("\x01", "&")


def messages(root, language):
    """(context, Czech text, translation) of each message of the language's .ts file."""
    ts = ET.parse(root / "translations" / f"tempik_{language}.ts").getroot()
    for context in ts.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [f.text or "" for f in translation.iter("numerusform")] or \
                [translation.text or ""]
            for text in forms:
                yield name, message.findtext("source") or "", shown(text)


def groff_text(text):
    """A manual page's words: requests, fonts and escapes left out."""
    lines = []
    for line in text.splitlines():
        if line.startswith(".\\\"") or line.startswith("'\\\""):
            continue
        line = re.sub(r"^\.\w+\s*", "", line)
        line = line.replace("\\-", "-")
        line = re.sub(r"\\f[BIRP]", "", line)
        lines.append(line.replace('"', " "))
    return "\n".join(lines)


def desktop_texts(root, language):
    """The desktop entry's and the metainfo's texts in the language (English: the
    unmarked ones), keywords left out: they are for searching and list other words on
    purpose."""
    texts = []
    key = re.compile(r"^(\w+)(?:\[([\w@]+)\])?=(.*)$")
    for line in (root / "desktop" / "tempik.desktop").read_text(encoding="utf-8").splitlines():
        match = key.match(line)
        if not match or match.group(1) == "Keywords":
            continue
        if (match.group(2) or "en") == language:
            texts.append(match.group(3))
    lang_attribute = "{http://www.w3.org/XML/1998/namespace}lang"
    for path in (root / "desktop").glob("*.metainfo.xml"):
        for element in ET.parse(path).getroot().iter():
            if element.tag == "keyword" or not (element.text or "").strip():
                continue
            if element.get(lang_attribute, "en") == language:
                texts.append(element.text)
    return "\n".join(texts)


def documents(root, language):
    """(name, text) of the language's help page, manual page and desktop texts."""
    help_page = root / "Data" / ("Help.html" if language == "cs" else f"Help.{language}.html")
    manual = root / "desktop" / ("tempik.1" if language == "en" else f"tempik.{language}.1")
    found = []
    if help_page.exists():
        found.append((help_page.name, re.sub(r"<[^>]+>", " ", help_page.read_text(encoding="utf-8"))))
    if manual.exists():
        found.append((manual.name, groff_text(manual.read_text(encoding="utf-8"))))
    found.append((f"desktop entry and metainfo [{language}]", desktop_texts(root, language)))
    return found


def check(root):
    rows = read_glossary(root)
    languages = sorted(p.stem.split("_", 1)[1]
                       for p in (root / "translations").glob("tempik_*.ts"))
    problems = []
    for language in languages:
        whole_words = language != "de"  # German joins its words into compounds
        all_messages = list(messages(root, language))
        texts = [(f"tempik_{language}.ts [{context}] {source!r}", text)
                 for context, source, text in all_messages] + documents(root, language)
        for row in rows:
            # A Czech term in brackets only names the thing.
            czech = None if row["cs"].startswith("(") else pattern(row["cs"], True)
            term = pattern(row.get(language, ""), whole_words)
            if czech and term:
                for context, source, text in all_messages:
                    if czech.search(source) and not term.search(text):
                        problems.append(f"tempik_{language}.ts [{context}] {source!r}: "
                                        f"{text!r} does not say {row[language]!r}")
            for word in row["avoid"].get(language, []):
                avoided = pattern(word, True)
                for where, text in texts:
                    for match in avoided.finditer(text):
                        problems.append(f"{where}: {match.group(0)!r} where the glossary says "
                                        f"{row.get(language) or row['cs']!r}")
        for where, text in texts:
            if where.startswith("tempik_") and '"' in text:
                problems.append(f"{where}: {text!r} quotes with straight quotes")
    return problems


def self_test():
    cases = [
        ("záložk* / záložce", True, "v záložce alarm", True),
        ("záložk*", True, "nezáložka", False),
        ("run time", True, "run-time meter", True),
        ("run time", True, "runtime", False),
        ("Laufzeit*", False, "die Gesamtlaufzeit", True),
        ("log* out / logout", True, "You will be logged out", True),
        ("tab*", True, "Table of days tab", True),
        ("Reiter", True, "Bereiter", False),
    ]
    failed = [c for c in cases if bool(pattern(c[0], c[1]).search(c[2])) != c[3]]
    for cell, whole, text, expected in failed:
        print(f"{cell!r} in {text!r}: expected {expected}")
    return failed


def main():
    if self_test():
        return 1
    problems = check(Path(sys.argv[1]))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
