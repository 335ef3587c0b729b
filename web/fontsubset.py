#!/usr/bin/python3
"""Cuts the faces the games draw with down to the characters they can show, for the web build.

Qt for the web has no system fonts, and one whole Ming face is bigger than all five games. Each face
is subset with fontTools (Debian's python3-fonttools, hence Debian's python) to the characters of
the texts it can be asked to draw, always with printable ASCII for numbers and typed text:
  original  the original texts: every string literal of the games' and common sources and every
            source text of the translation files, with Qt's own words in Traditional Chinese
  LANGUAGE  the translations into that language (<game>_LANGUAGE.ts), with Qt's words in it
  all       every text of every language
  TEXTS@FOLDER  the same texts of one folder's sources and translations alone, without Qt's words:
            for a face that only that folder's game asks for
A face keeps its name table, so it registers under its real family name. A text whose character is
left out is seen by the browser tests, which ask the page for characters no face can draw.

fontsubset.py OUT_DIR SOURCE_ROOT FOLDER... [--qt LANGUAGE=QTBASE_TS...] -- FONT_FILE[#INDEX]=NAME:TEXTS...
A NAME may hold folders (zh-Hant/ming): the face is written to OUT_DIR/NAME.ttf.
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
ORIGINAL = "original"
ALL = "all"
# The language of Qt's words beside the original texts.
ORIGINAL_QT_LANGUAGE = "zh_TW"
# The classes whose words of Qt's translation the games show: the buttons of the message and input
# boxes, and the menu of the input box's text field. Key names in menu shortcuts stay Latin.
QT_CONTEXTS = {"QPlatformTheme", "QDialogButtonBox", "QMessageBox", "QInputDialog", "QLineEdit"}


def source_characters(path):
    text = path.read_text(encoding="utf-8")
    return {char for literal in STRING_LITERAL.findall(text) for char in literal}


def ts_characters(path, tags, contexts=None):
    characters = set()
    for context in ElementTree.parse(path).getroot().iter("context"):
        if contexts is not None and context.findtext("name") not in contexts:
            continue
        for element in context.iter():
            if element.tag in tags and element.text:
                characters.update(element.text)
    return characters


def language_of(ts_file):
    """The language of a game's translation file, <game>_<language>.ts, as "zh_CN" or "en"."""
    match = re.search(r"_([a-z]{2,3}(?:_[A-Z][A-Za-z]+)?)\.ts$", ts_file.name)
    return match.group(1) if match else None


def folder_texts(root, folder):
    """The characters of each language's texts in one folder, by the language's name."""
    groups = {ORIGINAL: set()}
    for path in sorted((root / folder).rglob("*")):
        if NOT_SHOWN.intersection(path.relative_to(root).parts):
            continue
        if path.suffix in (".cpp", ".h"):
            groups[ORIGINAL] |= source_characters(path)
        elif path.suffix == ".ts":
            groups[ORIGINAL] |= ts_characters(path, {"source"})
            translated = ts_characters(path, {"translation", "numerusform"})
            groups.setdefault(language_of(path), set()).update(translated)
    return groups


def collect(root, folders, qt_words):
    """The characters of each text group, by its name."""
    groups = {ORIGINAL: set()}
    for folder in folders:
        for name, characters in folder_texts(root, folder).items():
            groups.setdefault(name, set()).update(characters)
            groups[f"{name}@{folder}"] = characters
    for language, ts_file in qt_words.items():
        group = ORIGINAL if language == ORIGINAL_QT_LANGUAGE else language
        groups.setdefault(group, set()).update(
            ts_characters(ts_file, {"translation", "numerusform"}, QT_CONTEXTS))
    groups[ALL] = set().union(*groups.values())
    return {name: printable(characters | set(PRINTABLE_ASCII)) for name, characters in groups.items()}


def printable(characters):
    return "".join(sorted(char for char in characters if char.isprintable() or char == " "))


def subset_face(face_entry, groups, out_dir):
    source, _, target = face_entry.partition("=")
    name, _, texts = target.partition(":")
    if texts not in groups:
        sys.exit(f"fontsubset.py: {name}: no texts called {texts!r} (there are {', '.join(sorted(groups))})")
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
    subsetter.populate(text=groups[texts])
    subsetter.subset(font)
    out = out_dir / f"{name}.ttf"
    out.parent.mkdir(parents=True, exist_ok=True)
    subset.save_font(font, str(out), options)
    return out, texts


def main(argv):
    separator = argv.index("--")
    arguments, faces = argv[1:separator], argv[separator + 1:]
    qt_words = {}
    if "--qt" in arguments:
        qt_at = arguments.index("--qt")
        for pair in arguments[qt_at + 1:]:
            language, _, ts_file = pair.partition("=")
            qt_words[language] = pathlib.Path(ts_file)
        arguments = arguments[:qt_at]
    out_dir, root, *folders = arguments
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    out_dir = pathlib.Path(out_dir)
    out_dir.mkdir(parents=True, exist_ok=True)
    groups = collect(pathlib.Path(root), folders, qt_words)
    for name, text in groups.items():
        (out_dir / f"characters-{name}.txt").write_text(text, encoding="utf-8")
        han = sum(1 for char in text if ord(char) >= 0x2E80)
        print(f"{name} texts: {len(text)} characters, {han} of them CJK")
    for face_entry in faces:
        out, texts = subset_face(face_entry, groups, out_dir)
        font = TTFont(str(out))
        family = font["name"].getDebugName(1)
        glyphs = len(font.getGlyphOrder())
        print(f"{out.name}: {family}, for the {texts} texts: {glyphs} glyphs, {out.stat().st_size} bytes")


if __name__ == "__main__":
    main(sys.argv)
