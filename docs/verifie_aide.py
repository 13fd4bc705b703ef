#!/usr/bin/env python3
"""Checks the help guides before they are compiled.

- every language has the same files;
- each guide's project (aide.hhp) lists exactly the files of its folder;
- every link and picture of a page points to a file of the guide (anchors included);
- every page is reachable from the contents page (index.htm), and listed in sommaire.hhc;
- every window of both programs has its page (docs/help/fenetres.tsv), and that list names
  only windows that exist.

Exits 1 with one line per fault, so the build stops on a broken guide."""
import html.parser
import pathlib
import re
import sys

LANGUES = ("fr", "es", "en")
# Classes whose objects are windows or parts of windows: every class derived from one of
# them needs a line in fenetres.tsv (a page, or "-" for a part drawn inside a window).
BASES_FENETRES = {"QWidget", "QDialog", "QMainWindow"}


class Liens(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.liens = []
        self.ancres = set()

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        for cle in ("href", "src"):
            if a.get(cle):
                self.liens.append(a[cle])
        for cle in ("id", "name"):
            if a.get(cle) and tag != "param" and tag != "meta":
                self.ancres.add(a[cle])
        if tag == "param" and a.get("name") == "Local" and a.get("value"):
            self.liens.append(a["value"])


def analyse(chemin):
    p = Liens()
    p.feed(chemin.read_text(encoding="utf-8"))
    return p


def cible_locale(lien):
    return not re.match(r"^[a-z][a-z0-9+.-]*:", lien, re.I)


def verifie_guide(dossier, fautes):
    fichiers = {f.name for f in dossier.iterdir() if f.is_file()}
    hhp = (dossier / "aide.hhp").read_text(encoding="utf-8")
    listes = set()
    dans_fichiers = False
    for ligne in hhp.splitlines():
        ligne = ligne.strip()
        if ligne.startswith("["):
            dans_fichiers = ligne == "[FILES]"
        elif dans_fichiers and ligne:
            listes.add(ligne)
    for f in sorted(fichiers - listes - {"aide.hhp", "sommaire.hhc"}):
        fautes.append(f"{dossier}: {f} is not listed in aide.hhp")
    for f in sorted(listes - fichiers):
        fautes.append(f"{dossier}: aide.hhp lists {f}, which does not exist")

    pages = {f for f in fichiers if f.endswith(".htm")}
    analyses = {f: analyse(dossier / f) for f in pages | {"sommaire.hhc"}}
    graphe = {}
    for nom, a in analyses.items():
        graphe[nom] = set()
        for lien in a.liens:
            if not cible_locale(lien):
                continue
            cible, _, ancre = lien.partition("#")
            cible = cible or nom
            if cible not in fichiers:
                fautes.append(f"{dossier}/{nom}: link to {lien}, which does not exist")
                continue
            if ancre and cible in analyses and ancre not in analyses[cible].ancres:
                fautes.append(f"{dossier}/{nom}: link to {lien}, which has no such anchor")
            graphe[nom].add(cible)

    vus, pile = set(), ["index.htm"]
    while pile:
        n = pile.pop()
        if n in vus:
            continue
        vus.add(n)
        pile.extend(graphe.get(n, ()))
    for f in sorted(pages - vus):
        fautes.append(f"{dossier}/{f}: no link leads there from index.htm")
    for f in sorted(pages - graphe.get("sommaire.hhc", set())):
        fautes.append(f"{dossier}/{f}: not in the table of contents sommaire.hhc")
    return fichiers


def fenetres_du_code(racine):
    """Classes derived, directly or not, from a widget class; linkage descriptions."""
    derivees = {}
    descriptions = set()
    for h in racine.rglob("*.h"):
        rel = h.relative_to(racine).parts
        if rel[0] in ("tests", "build", "bench", "docs") or rel[0].startswith("build"):
            continue
        texte = h.read_text(encoding="utf-8", errors="replace")
        for m in re.finditer(r"\bclass\s+(\w+)\s*(?:final\s*)?:\s*public\s+(\w+)", texte):
            derivees[m.group(1)] = m.group(2)
        for m in re.finditer(r"const\s+DescriptionMecanisme&\s+(Description\w+)\s*\(\s*\)\s*;", texte):
            descriptions.add(m.group(1))

    def est_fenetre(c, vus=()):
        b = derivees.get(c)
        if b is None or c in vus:
            return False
        return b in BASES_FENETRES or est_fenetre(b, vus + (c,))

    return {c for c in derivees if est_fenetre(c)} | descriptions


def verifie_fenetres(racine, aide, fautes):
    table = aide / "fenetres.tsv"
    pages = {}
    for n, ligne in enumerate(table.read_text(encoding="utf-8").splitlines(), 1):
        if not ligne.strip() or ligne.startswith("#"):
            continue
        champs = ligne.split("\t")
        if len(champs) < 2:
            fautes.append(f"{table}:{n}: expected a window and its page separated by a tab")
            continue
        pages[champs[0].strip()] = champs[1].strip()
    code = fenetres_du_code(racine)
    for c in sorted(code - pages.keys()):
        fautes.append(f"{table}: the window {c} has no help page")
    for c in sorted(pages.keys() - code):
        fautes.append(f"{table}: {c} is not a window of the programs")
    for c, page in sorted(pages.items()):
        if page == "-":
            continue
        nom = page.partition("#")[0]
        for langue in LANGUES:
            if not (aide / langue / nom).is_file():
                fautes.append(f"{table}: the page {page} of {c} is missing in {langue}")


def main():
    racine = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[1])
    aide = racine / "docs" / "help"
    fautes = []
    ensembles = {l: verifie_guide(aide / l, fautes) for l in LANGUES}
    reference = ensembles["en"]
    for l, e in ensembles.items():
        for f in sorted(reference - e):
            fautes.append(f"{aide / l}: {f} is missing (the English guide has it)")
        for f in sorted(e - reference):
            fautes.append(f"{aide / l}: {f} is not in the English guide")
    verifie_fenetres(racine, aide, fautes)
    for f in fautes:
        print(f, file=sys.stderr)
    if fautes:
        print(f"{len(fautes)} fault(s) in the help guides", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
