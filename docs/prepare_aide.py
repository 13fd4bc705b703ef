#!/usr/bin/env python3
"""Writes a help guide in the form the help viewer reads, ready for the help compiler.

    prepare_aide.py <guide folder> <work folder>

- each page "x.htm" becomes "x.html", and every link to a page of the guide follows: the
  viewer (xchm on Debian) takes a page's type from its name and shows an ".htm" page as
  its HTML source;
- every section with an id ("<h2 id="msh">", up to the next section) becomes a page of its
  own, "x-msh.html", listed in the contents under its page, and the page keeps a link to it
  in its place: the viewer lays a page out and scrolls to its anchor before the contents
  panel narrows it, so a page opened at "x.html#msh" lands a screen or more away from the
  section; a page opens at its top. Links to "x.htm#msh" and "#msh" follow;
- the project (aide.hhp) and the contents (sommaire.hhc) are written in the Windows code
  page of the guide's language (its "Language=" line): the viewer reads them so, whatever
  their declared charset, and it drops character references there, so they are written as
  the characters themselves.
The pages themselves stay in UTF-8 (they declare it, and the viewer follows that)."""
import html
import pathlib
import re
import shutil
import sys

# Windows ANSI code page of each primary language of a Windows language id.
CODES_PAGES = {0x07: "cp1252", 0x09: "cp1252", 0x0A: "cp1252", 0x0C: "cp1252", 0x10: "cp1252", 0x16: "cp1252"}

LIEN = re.compile(r'((?:href|src|value)\s*=\s*")([^":#"]*)((?:#[^"]*)?)(")', re.I)
SECTION = re.compile(r'<h2\b[^>]*\sid\s*=\s*"([^"]+)"[^>]*>(.*?)</h2>', re.I | re.S)
FIN_SECTION = re.compile(r'<h2\b|<p class="retour">|</body>', re.I)
TITRE = re.compile(r"<title>.*?</title>", re.I | re.S)


def nom_compile(nom):
    return nom[:-4] + ".html" if nom.endswith(".htm") else nom


def nom_section(page, ancre):
    """The compiled page of the section "ancre" of the guide's page "page" (x.htm)."""
    return page[:-4] + "-" + ancre + ".html"


def texte_brut(fragment):
    return " ".join(html.unescape(re.sub(r"<[^>]+>", "", fragment)).split())


def sections(texte):
    """The sections of a page that have an id: (id, heading as written, start, end)."""
    resultat = []
    for m in SECTION.finditer(texte):
        fin = FIN_SECTION.search(texte, m.end())
        resultat.append((m.group(1), m.group(2), m.start(), fin.start() if fin else len(texte)))
    return resultat


def liens_compiles(texte, page, coupees):
    """Links as the compiled guide names their targets; coupees: page -> ids made pages."""
    def remplace(m):
        cible, ancre = m.group(2), m.group(3)[1:]
        if not cible and not ancre:
            return m.group(0)
        if cible and not cible.endswith(".htm"):
            return m.group(0)
        source = cible or page
        if ancre and ancre in coupees.get(source, ()):
            return m.group(1) + nom_section(source, ancre) + m.group(4)
        return m.group(1) + (nom_compile(cible) if cible else "") + m.group(3) + m.group(4)
    return LIEN.sub(remplace, texte)


def decoupe(page, texte):
    """The page without its sections that have an id, and those sections as pages:
    [(compiled name, heading text, html)], the page first."""
    morceaux = sections(texte)
    if not morceaux:
        return [(nom_compile(page), None, texte)]
    m_titre = re.search(r"<h1\b[^>]*>(.*?)</h1>", texte, re.I | re.S)
    titre_page = texte_brut(m_titre.group(1)) if m_titre else page
    retour = re.search(r'<p class="retour">.*?</p>', texte, re.I | re.S)
    retour = retour.group(0) if retour else ""
    debut = texte[:SECTION.search(texte).start()]
    pages, reste, position = [], [], 0
    for ancre, titre, a, b in morceaux:
        reste.append(texte[position:a])
        reste.append(f'<h2 class="renvoi"><a href="#{ancre}">{titre}</a></h2>\n')
        position = b
        # Its own links to a place of the page it came from.
        corps = re.sub(r'href="#', f'href="{page}#', texte[a:b])
        corps = re.sub(r"^<h2\b[^>]*>(.*?)</h2>", r"<h1>\1</h1>", corps, flags=re.I | re.S)
        tete = TITRE.sub(lambda _: "<title>" + html.escape(texte_brut(titre), quote=False) + "</title>",
                         debut[:debut.lower().index("<body")])
        lien_page = f'<a href="{page}">{html.escape(titre_page, quote=False)}</a>'
        pied = retour.replace('<p class="retour">', '<p class="retour">' + lien_page + " · ", 1) if retour \
            else f'<p class="retour">{lien_page}</p>'
        pages.append((nom_section(page, ancre), texte_brut(titre),
                      tete + "<body>\n" + corps.rstrip() + "\n" + pied + "\n</body>\n</html>\n"))
    reste.append(texte[position:])
    return [(nom_compile(page), None, "".join(reste))] + pages


def code_page(hhp):
    m = re.search(r"^Language=0x([0-9a-f]+)", hhp, re.I | re.M)
    if not m:
        raise SystemExit("aide.hhp: no Language= line")
    langue = int(m.group(1), 16)
    try:
        return CODES_PAGES[langue & 0x3FF]
    except KeyError:
        raise SystemExit(f"aide.hhp: no code page known for the language 0x{langue:x}")


def sommaire_compile(texte, decoupes):
    """The contents with each page's sections as entries under it, and the characters
    themselves in place of references."""
    def entree(m):
        ligne = m.group(0)
        local = re.search(r'name="Local"\s+value="([^"]+)"', ligne)
        enfants = decoupes.get(local.group(1) if local else "", [])
        if not enfants:
            return ligne
        sous = "".join(f'<LI><OBJECT type="text/sitemap"><param name="Name" value="{titre}">'
                       f'<param name="Local" value="{nom}"></OBJECT>\n' for nom, titre in enfants)
        return ligne + "<UL>\n" + sous + "</UL>\n"
    texte = re.sub(r"<LI>\s*<OBJECT[^\n]*?</OBJECT>\n?", entree, texte, flags=re.I)

    def valeur(m):
        v = html.unescape(m.group(2))
        if '"' in v or "<" in v or "&" in v:
            raise SystemExit(f"sommaire.hhc: {v!r} holds a character the contents cannot carry")
        return m.group(1) + v + '"'
    return re.sub(r'(value=")([^"]*)"', valeur, texte)


def prepare(source, travail):
    if travail.exists():
        shutil.rmtree(travail)
    travail.mkdir(parents=True)
    hhp = (source / "aide.hhp").read_text(encoding="utf-8")
    code = code_page(hhp)
    pages = {f.name: f.read_text(encoding="utf-8") for f in sorted(source.glob("*.htm"))}
    coupees = {p: [s[0] for s in sections(t)] for p, t in pages.items()}
    decoupes = {}
    for nom, texte in pages.items():
        morceaux = decoupe(nom, texte)
        decoupes[nom] = [(n, titre) for n, titre, _ in morceaux[1:]]
        for n, _, t in morceaux:
            (travail / n).write_text(liens_compiles(t, nom, coupees), encoding="utf-8")
    for f in sorted(source.iterdir()):
        if not f.is_file() or f.name.endswith(".htm"):
            continue
        if f.name == "aide.hhp":
            lignes = []
            for l in hhp.splitlines():
                l = re.sub(r"^(Default topic=.*)$", lambda m: nom_compile(m.group(1)), l)
                if re.fullmatch(r"[\w.-]+\.htm", l.strip()):
                    lignes += [nom_compile(l.strip())] + [n for n, _ in decoupes.get(l.strip(), [])]
                else:
                    lignes.append(l)
            (travail / f.name).write_bytes(("\n".join(lignes) + "\n").encode(code))
        elif f.name.endswith(".hhc"):
            texte = sommaire_compile(f.read_text(encoding="utf-8"), decoupes)
            texte = liens_compiles(texte, "", coupees)
            texte = re.sub(r"charset=utf-8", "charset=windows-" + code[2:], texte, flags=re.I)
            (travail / f.name).write_bytes(texte.encode(code))
        else:
            shutil.copy(f, travail / f.name)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    prepare(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]))
