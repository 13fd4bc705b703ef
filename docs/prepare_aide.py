#!/usr/bin/env python3
"""Writes a help guide in the form the help viewer reads, ready for the help compiler.

    prepare_aide.py <guide folder> <work folder>

- each page "x.htm" becomes "x.html", and every link to a page of the guide follows: the
  viewer (xchm on Debian) takes a page's type from its name and shows an ".htm" page as
  its HTML source;
- every element with an id ("<h2 id="msh">") gets an anchor of the old form inside it
  ("<a name="msh"></a>"): the viewer's HTML view scrolls only to those, so a page opened
  at "#msh" would stay at its top;
- the project (aide.hhp) and the contents (sommaire.hhc) are written in the Windows code
  page of the guide's language (its "Language=" line): the viewer reads them so, whatever
  their declared charset, and it drops character references there.
The pages themselves stay in UTF-8 (they declare it, and the viewer follows that)."""
import pathlib
import re
import shutil
import sys

# Windows ANSI code page of each primary language of a Windows language id.
CODES_PAGES = {0x07: "cp1252", 0x09: "cp1252", 0x0A: "cp1252", 0x0C: "cp1252", 0x10: "cp1252", 0x16: "cp1252"}

LIEN_PAGE = re.compile(r'((?:href|src|value)\s*=\s*")([^":#"]+)\.htm((?:#[^"]*)?")', re.I)


def nom_compile(nom):
    return nom[:-4] + ".html" if nom.endswith(".htm") else nom


ELEMENT_ID = re.compile(r'(<[a-z][a-z0-9]*\b[^>]*\sid\s*=\s*"([^"]+)"[^>]*>)', re.I)


def ancres_nommees(texte):
    return ELEMENT_ID.sub(lambda m: m.group(1) + '<a name="' + m.group(2) + '"></a>', texte)


def liens_compiles(texte):
    return LIEN_PAGE.sub(lambda m: m.group(1) + m.group(2) + ".html" + m.group(3), texte)


def code_page(hhp):
    m = re.search(r"^Language=0x([0-9a-f]+)", hhp, re.I | re.M)
    if not m:
        raise SystemExit("aide.hhp: no Language= line")
    langue = int(m.group(1), 16)
    try:
        return CODES_PAGES[langue & 0x3FF]
    except KeyError:
        raise SystemExit(f"aide.hhp: no code page known for the language 0x{langue:x}")


def prepare(source, travail):
    if travail.exists():
        shutil.rmtree(travail)
    travail.mkdir(parents=True)
    hhp = (source / "aide.hhp").read_text(encoding="utf-8")
    code = code_page(hhp)
    for f in sorted(source.iterdir()):
        if not f.is_file():
            continue
        if f.name == "aide.hhp":
            lignes = [re.sub(r"^(Default topic=.*)$", lambda m: nom_compile(m.group(1)), l) for l in hhp.splitlines()]
            lignes = [nom_compile(l) if re.fullmatch(r"[\w.-]+\.htm", l.strip()) else l for l in lignes]
            (travail / f.name).write_bytes(("\n".join(lignes) + "\n").encode(code))
        elif f.name.endswith(".hhc"):
            texte = liens_compiles(f.read_text(encoding="utf-8"))
            texte = re.sub(r"charset=utf-8", "charset=windows-" + code[2:], texte, flags=re.I)
            (travail / f.name).write_bytes(texte.encode(code))
        elif f.name.endswith(".htm"):
            texte = ancres_nommees(liens_compiles(f.read_text(encoding="utf-8")))
            (travail / nom_compile(f.name)).write_text(texte, encoding="utf-8")
        else:
            shutil.copy(f, travail / f.name)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    prepare(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]))
