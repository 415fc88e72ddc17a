#!/usr/bin/env python3
"""Writes the translations of the .ts files as a C++ table, for the programs without Qt.

usage: TranslationTable.py OUTPUT FILE.ts...

Each file's language is its <TS language="..."> attribute (its first two letters). An unfinished
message is written with an empty translation, so a test can name it; Translate() then gives
the source text.
"""

import sys
import xml.etree.ElementTree as ElementTree


def cpp_string(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"')
    escaped = escaped.replace("\n", "\\n").replace("\r", "\\r").replace("\t", "\\t")
    return '"' + escaped + '"'


def messages(path):
    root = ElementTree.parse(path).getroot()
    language = root.get("language", "")[:2]
    if len(language) != 2:
        sys.exit(f"{path}: no language in <TS language=...>")
    rows = []
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                continue
            text = translation.text or "" if kind != "unfinished" else ""
            rows.append((name, message.findtext("source", ""), text))
    return language, sorted(rows)


def main():
    output, ts_files = sys.argv[1], sys.argv[2:]
    lines = ["// Generated from the .ts files by cmake/TranslationTable.py; do not edit.", ""]
    tables = []
    for path in ts_files:
        language, rows = messages(path)
        tables.append(language)
        lines.append(f"constexpr TranslationEntry kEntries_{language}[] = {{")
        for context, source, translation in rows:
            lines.append(f"    {{{cpp_string(context)}, {cpp_string(source)}, "
                         f"{cpp_string(translation)}}},")
        lines.append("};")
    lines.append("constexpr TranslationTable kTranslationTables[] = {")
    lines += [f'    {{"{language}", kEntries_{language}}},' for language in tables]
    lines.append("};")
    text = "\n".join(lines) + "\n"
    try:
        with open(output, encoding="utf-8") as existing:
            if existing.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(output, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main()
