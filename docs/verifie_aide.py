#!/usr/bin/env python3
"""Checks the help guides before they are compiled.

- every language has the same files;
- each guide's project (aide.hhp) lists exactly the files of its folder;
- every link and picture of a page points to a file of the guide (anchors included);
- every page is reachable from the contents page (index.htm), and listed in sommaire.hhc;
- every window of both programs has its page (docs/help/fenetres.tsv), and that list names
  only windows that exist;
- every menu path a page quotes ("File > Languages > Working language") is one of the
  menus of that language, as the text table data/Idiomas.tsv names them.

Exits 1 with one line per fault, so the build stops on a broken guide."""
import csv
import html
import html.parser
import pathlib
import re
import sys

LANGUES = ("fr", "es", "en")
# Classes whose objects are windows or parts of windows: every class derived from one of
# them needs a line in fenetres.tsv (a page, or "-" for a part drawn inside a window).
BASES_FENETRES = {"QWidget", "QDialog", "QMainWindow"}


# The menus of both programs and of the inertia calculator, by text number (frame/MdiCamA.cpp
# and TraduitCadre.cpp, generators/frame/MdiGene.cpp, inertia/TraduitInerties.cpp): File,
# Print and Laws and inertia of Tornavel, File of Zezarododod, the calculator's menus.
MENUS = {
    3: {19: {}, 18: {}, 20: {}, 10: {11: {}, 12: {}}, 4: {}, 34: {}, 9: {}, 14: {}},
    21: {27: {}, 28: {}, 29: {}, 30: {}, 31: {}, 32: {}, 33: {}, 34: {}, 37: {}},
    35: {604: {}, 605: {}, 39: {}},
    315: {498: {}, 500: {}, 499: {}, 497: {}, 14: {}},
    316: {}, 327: {}, 333: {},
}
COLONNES_LANGUES = {"fr": "Français", "en": "English", "es": "Español"}


def textes_du_tableau(racine):
    with open(racine / "data" / "Idiomas.tsv", encoding="utf-8", newline="") as f:
        return {int(l["Numero"]): l for l in csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE)}


def legende(texte):
    """A caption as a page quotes it: no access-key mark, plain apostrophes and spaces."""
    return " ".join(texte.replace("&", "").replace("’", "'").split())


class TexteRendu(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.morceaux, self.cache = [], 0

    def handle_starttag(self, tag, attrs):
        self.cache += tag in ("head", "style", "script")

    def handle_endtag(self, tag):
        self.cache -= tag in ("head", "style", "script")

    def handle_data(self, data):
        if not self.cache:
            self.morceaux.append(data)


def chemins_de_menus_faux(texte, menus, legendes):
    """The menu paths ("A > B > C") of a text that name no menu item, each with its context."""
    texte = legende(texte)
    fautes = []

    def formes(n):
        l = legendes[n]
        return {l, l.rstrip(".…").rstrip()}

    def suivant(i, noeud):
        """The child of noeud named at position i: (its number, the position after it)."""
        meilleur = None
        for n in noeud:
            for f in formes(n):
                fin = i + len(f)
                if f and texte.startswith(f, i) and (fin == len(texte) or not texte[fin].isalnum()):
                    if meilleur is None or fin > meilleur[1]:
                        meilleur = (n, fin)
        return meilleur

    fleche = re.compile(r"(?<!>) > (?!>)")
    i = 0
    while True:
        m = fleche.search(texte, i)
        if not m:
            break
        avant = texte[:m.start()]
        depart = None
        for n in menus:
            for f in formes(n):
                if f and avant.endswith(f) and (len(avant) == len(f) or not avant[-len(f) - 1].isalnum()):
                    depart = n if depart is None or len(f) > len(legendes[depart]) else depart
        contexte = texte[max(0, m.start() - 30):m.end() + 30]
        if depart is None:
            fautes.append(f"“…{contexte}…”: no menu of that name before “>”")
            # The rest of the same path is not reported again.
            i = m.end()
            while (n := fleche.search(texte, i)) and n.start() - i < 40 and not re.search(r"[.,;:()«»“”]", texte[i:n.start()]):
                i = n.end()
            continue
        noeud, j = menus[depart], m.end()
        while True:
            trouve = suivant(j, noeud)
            if trouve is None:
                fautes.append(f"“…{contexte}…”: no such item in the menu “{legendes[depart]}”")
                break
            depart, j = trouve
            noeud = noeud[depart]
            if texte.startswith(" > ", j) and not texte.startswith(" >>", j):
                j += 3
                continue
            break
        i = max(j, m.end())
    return fautes


def verifie_menus(racine, aide, fautes):
    table = textes_du_tableau(racine)
    for langue, colonne in COLONNES_LANGUES.items():
        legendes = {}

        def nomme(arbre):
            for n, enfants in arbre.items():
                legendes[n] = legende(table[n][colonne])
                nomme(enfants)

        nomme(MENUS)
        for page in sorted((aide / langue).glob("*.htm")):
            p = TexteRendu()
            p.feed(page.read_text(encoding="utf-8"))
            for f in chemins_de_menus_faux(" ".join(p.morceaux), MENUS, legendes):
                fautes.append(f"{page}: {f}")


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
    for c in sorted({c.partition(".")[0] for c in pages} - code):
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
    verifie_menus(racine, aide, fautes)
    for f in fautes:
        print(f, file=sys.stderr)
    if fautes:
        print(f"{len(fautes)} fault(s) in the help guides", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
