#!/usr/bin/python3
"""Cuts the faces the games draw with down to the characters they can show, for the web build.

Qt for the web has no system fonts, and one whole Ming face is bigger than all five games: the
characters of every string literal of the games' and common sources and of every translation file
are collected, with printable ASCII for numbers and typed text, and each face is subset to them with
fontTools (Debian's python3-fonttools, hence Debian's python). A text whose character is left out
is seen by the browser tests, which ask the page for characters no face can draw.

fontsubset.py OUT_DIR CHARACTERS_FILE SOURCE_ROOT FOLDER... -- FONT_FILE[#INDEX]=NAME...
"""
import logging
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

from fontTools import subset
from fontTools.ttLib import TTFont

# A C++ string literal, with an optional encoding prefix; escapes are kept whole.
STRING_LITERAL = re.compile(r'(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"')
# Folders whose texts no player sees.
NOT_SHOWN = {"tests", "testing", "tools"}
PRINTABLE_ASCII = "".join(chr(code) for code in range(0x20, 0x7F))


def source_characters(path):
    text = path.read_text(encoding="utf-8")
    return {char for literal in STRING_LITERAL.findall(text) for char in literal}


def translation_characters(path):
    characters = set()
    for element in ElementTree.parse(path).iter():
        if element.tag in ("source", "translation", "numerusform", "comment") and element.text:
            characters.update(element.text)
    return characters


def collect(root, folders):
    characters = set(PRINTABLE_ASCII)
    for folder in folders:
        for path in sorted((root / folder).rglob("*")):
            if NOT_SHOWN.intersection(path.relative_to(root).parts):
                continue
            if path.suffix in (".cpp", ".h"):
                characters |= source_characters(path)
            elif path.suffix == ".ts":
                characters |= translation_characters(path)
    return "".join(sorted(char for char in characters if char.isprintable() or char == " "))


def subset_face(spec, text, out_dir):
    source, _, name = spec.partition("=")
    file_name, _, index = source.partition("#")
    options = subset.Options()
    options.font_number = int(index or 0)
    options.name_IDs = ["*"]  # the family name is how the games ask for the face
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = False
    options.layout_features = ["*"]
    font = subset.load_font(file_name, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    out = out_dir / f"{name}.ttf"
    subset.save_font(font, str(out), options)
    return out


def main(argv):
    separator = argv.index("--")
    out_dir, characters_file, root, *folders = argv[1:separator]
    faces = argv[separator + 1:]
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    out_dir = pathlib.Path(out_dir)
    out_dir.mkdir(parents=True, exist_ok=True)
    text = collect(pathlib.Path(root), folders)
    pathlib.Path(characters_file).write_text(text, encoding="utf-8")
    for spec in faces:
        out = subset_face(spec, text, out_dir)
        family = TTFont(str(out))["name"].getDebugName(1)
        print(f"{out.name}: {family}, {out.stat().st_size} bytes")
    han = sum(1 for char in text if ord(char) >= 0x2E80)
    print(f"{len(text)} characters, {han} of them CJK")


if __name__ == "__main__":
    main(sys.argv)
