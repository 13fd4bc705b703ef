#!/usr/bin/env python3
"""Checks the help guides before they are compiled.

- every language has the same files;
- each guide's project (aide.hhp) lists exactly the files of its folder;
- every link and picture of a page points to a file of the guide (anchors included);
- every page is reachable from the contents page (index.htm), and listed in sommaire.hhc;
- every window of both programs has its page (docs/help/fenetres.tsv), and that list names
  only windows that exist;
- every menu path a page quotes ("File > Languages > Working language") is one of the
  menus of that language, as the text table data/Idiomas.tsv names them;
- every range a page states for a value the user types is marked with the quantity it
  bounds and the fields it is typed in (<span class="plage" data-grandeur="Longueur"
  data-champ="indexers/Galets.cpp Text1">0.01 to 10,000</span>); each field named must be
  checked against that quantity by its window's source, and the text gives the quantity's
  bounds as the range table (platform/Plages.cpp) holds them: the lower bound, the upper one when it is stated, "whole number" for a count,
  "greater than" where the lower bound itself is refused, the 0 a quantity takes apart;
  a bound stated outside such a mark ("greater than 0", "from 1 to 99") is a fault;
- the statements of the pages that name what a window does agree with the window: the
  bounds a page gives come from the range table (platform/Plages.cpp), the captions it
  quotes from the text table as the window's code builds them, the state of a menu item
  from the code that greys it;
- a link that names a page by its title names it as the page's heading does;
- a window no command opens ("hors-menu" in fenetres.tsv) is not offered in the contents.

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
        # A comparison of symbols ("L > R", "Rg > R") is no menu path.
        if re.search(r"(?:^|\W)\w{1,2}$", avant) and re.match(r"\w{1,2}(?:\W|$)", texte[m.end():]):
            i = m.end()
            continue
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


# Where a page states a window's range: (page, how the row's first cell starts, by language,
# the quantity of the range table). The row must give the quantity's lower bound.
ENONCES_PLAGES = [
    ("unites.htm", {"en": r"lengths\s*:", "fr": r"longueurs\s*:", "es": r"longitudes\s*:"}, "Longueur"),
    ("unites.htm", {"en": r"speeds$", "fr": r"vitesses$", "es": r"velocidades$"}, "VitesseRotation"),
    ("unites.htm", {"en": "Roller radius", "fr": "Rayon du galet", "es": "Radio del rodillo"}, "LongueurNonNulle"),
    ("inerties.htm", {"en": "D, d, H, R", "fr": "D, d, H, R", "es": "D, d, H, R"}, "Longueur"),
]
# Sections that state the refusals of a window's fields: (page, section id, quantities).
SECTIONS_PLAGES = [
    ("resultats.htm", "recalcul", ["LongueurNonNulle", "VitesseRotation"]),
]
# A bound said as "greater than 0" where the range starts above it.
PLUS_QUE_ZERO = {"en": r"greater than 0\b", "fr": r"supérieure?s? à 0\b", "es": r"mayor(?:es)? que 0\b"}

# The captions a page quotes, as the window's code sets them: (page, source of the window's
# texts, text numbers). A button's caption is quoted in bold as the window shows it ("<< "
# and the text where the code writes it so, the text alone otherwise).
BOUTONS_CITES = [
    ("tambour.htm", "indexers/CylindriqueIndexeur.cpp", [308]),
    ("resultats.htm", "results/TraduitResultat.cpp", [308]),
    ("langues.htm", "localisation/Persona.cpp", [308]),
]
# Texts a window shows that its page must quote: (page, source that shows them, numbers).
TEXTES_CITES = [
    ("indexeur.htm", "generators/mechanisms/Indexeur.cpp", [283, 284, 821]),
]
# Menu items greyed by a window's code: (page, menu path as text numbers, source, the call
# that greys it, the word each language says it with). The page's row of that item says so.
MENUS_GRISES = [
    ("zezarododod.htm", [3, 34], "generators/mechanisms/ModeleMecanisme.cpp", "ActiveFicImprimer(false)",
     {"en": "greyed", "fr": "grisé", "es": "en gris"}),
]


def table_des_plages(racine):
    """The range table of platform/Plages.cpp: quantity -> its range (min, max and the flags
    minExclu, entier, zeroLaisse, zeroValide, in the order of PlagePhysique)."""
    source = (racine / "platform" / "Plages.cpp").read_text(encoding="utf-8")
    constantes = {m.group(1): float(m.group(2))
                  for m in re.finditer(r"constexpr\s+double\s+(\w+)\s*=\s*([-0-9.eE]+)\s*;", source)}
    source_h = (racine / "platform" / "Plages.h").read_text(encoding="utf-8")
    constantes.update({m.group(1): float(m.group(2))
                       for m in re.finditer(r"constexpr\s+(?:int|double)\s+(\w+)\s*=\s*([-0-9.eE]+)\s*;", source_h)})

    def valeur(v):
        signe = -1 if v.startswith("-") else 1
        v = v.lstrip("-")
        return signe * (constantes[v] if v in constantes else float(v))

    table = {}
    for m in re.finditer(r"\{GrandeurPhysique::(\w+),\s*\{([^{}]*)\}\s*\}", source):
        champs = [c.strip() for c in m.group(2).split(",") if c.strip()]
        drapeaux = [c == "true" for c in champs[2:]] + [False] * (6 - len(champs))
        table[m.group(1)] = {"min": valeur(champs[0]), "max": valeur(champs[1]), "minExclu": drapeaux[0],
                             "entier": drapeaux[1], "zeroLaisse": drapeaux[2], "zeroValide": drapeaux[3]}
    return table


def plages(racine):
    """The range table of platform/Plages.cpp: quantity -> lower bound."""
    return {g: p["min"] for g, p in table_des_plages(racine).items()}


def nombre(v):
    """A bound as the pages write it: "." as decimal point, no useless zero."""
    return f"{v:.6f}".rstrip("0").rstrip(".")


def lignes_de_tableau(texte):
    """The rows of the tables of a page, as lists of cell texts."""
    lignes = []
    for tr in re.findall(r"<tr\b.*?</tr>", texte, re.S | re.I):
        cellules = re.findall(r"<t[dh]\b[^>]*>(.*?)</t[dh]>", tr, re.S | re.I)
        lignes.append([" ".join(html.unescape(re.sub(r"<[^>]+>", "", c)).split()) for c in cellules])
    return lignes


def texte_brut(fragment):
    return " ".join(html.unescape(re.sub(r"<[^>]+>", "", fragment)).split())


def verifie_enonces(racine, aide, fautes):
    table = textes_du_tableau(racine)
    bornes = plages(racine)
    for langue, colonne in COLONNES_LANGUES.items():
        def page(nom):
            # A missing page is reported with the guide's files.
            chemin = aide / langue / nom
            return chemin.read_text(encoding="utf-8") if chemin.is_file() else ""

        for nom, etiquettes, grandeur in ENONCES_PLAGES:
            borne = nombre(bornes[grandeur])
            lignes = [l for l in lignes_de_tableau(page(nom)) if l and re.match(etiquettes[langue], l[0])]
            if not lignes and page(nom):
                fautes.append(f"{aide / langue / nom}: no row “{etiquettes[langue]}” giving the range of {grandeur}")
            for l in lignes:
                valeurs = " ".join(l[1:])
                if not re.search(r"(?<![\d.])" + re.escape(borne) + r"(?![\d])", valeurs) \
                        or re.search(PLUS_QUE_ZERO[langue], valeurs):
                    fautes.append(f"{aide / langue / nom}: “{l[0]}”: “{valeurs[:60]}” does not give the lower bound {borne} of the window")
        for nom, ancre, grandeurs in SECTIONS_PLAGES:
            m = re.search(r'<h2 id="' + ancre + r'">(.*?)(?=<h2|<p class="retour">|</body>)', page(nom), re.S)
            section = texte_brut(m.group(1)) if m else ""
            for g in grandeurs:
                if not re.search(r"(?<![\d.])" + re.escape(nombre(bornes[g])) + r"(?![\d])", section):
                    fautes.append(f"{aide / langue / nom}#{ancre}: does not give the lower bound {nombre(bornes[g])} ({g}) the window refuses below")

        for nom, source, numeros in BOUTONS_CITES:
            code = (racine / source).read_text(encoding="utf-8")
            gras = [texte_brut(b) for b in re.findall(r"<b>(.*?)</b>", page(nom), re.S)]
            for n in numeros:
                libelle = legende(table[n][colonne])
                prefixe = "<< " if re.search(r'"<< "\)\s*\+\s*Texte\(' + str(n) + r"\)", code) else ""
                for g in gras:
                    if g.endswith(libelle) and len(g) <= len(libelle) + 4 and g != prefixe + libelle:
                        fautes.append(f"{aide / langue / nom}: “{g}”: the window's button reads “{prefixe + libelle}”")

        for nom, source, numeros in TEXTES_CITES:
            code = (racine / source).read_text(encoding="utf-8")
            rendu = legende(texte_brut(page(nom)))
            for n in numeros:
                if not re.search(r"\b" + str(n) + r"\b", code):
                    fautes.append(f"{source}: no longer shows text {n}: correct TEXTES_CITES")
                elif legende(table[n][colonne]) not in rendu:
                    fautes.append(f"{aide / langue / nom}: does not quote “{legende(table[n][colonne])}”, which the window shows")

        for nom, chemin, source, appel, mot in MENUS_GRISES:
            if appel not in (racine / source).read_text(encoding="utf-8"):
                continue
            libelle = " > ".join(legende(table[n][colonne]) for n in chemin)
            lignes = [l for l in lignes_de_tableau(page(nom)) if l and l[0] == libelle]
            if not lignes or not any(mot[langue] in " ".join(l[1:]) for l in lignes):
                fautes.append(f"{aide / langue / nom}: “{libelle}” is greyed while a mechanism is open; the page does not say “{mot[langue]}”")


# How each language writes a number (thousands "10,000" in English, "10 000" in French and
# Spanish, "." as decimal point everywhere, as the fields take it) and the words of a range.
NOMBRE = {
    "en": r"[−-]?\d{1,3}(?:,\d{3})+(?:\.\d+)?|[−-]?\d+(?:\.\d+)?",
    "fr": r"[−-]?\d{1,3}(?:[ \u00a0\u202f]\d{3})+(?:\.\d+)?|[−-]?\d+(?:\.\d+)?",
    "es": r"[−-]?\d{1,3}(?:[ \u00a0\u202f]\d{3})+(?:\.\d+)?|[−-]?\d+(?:\.\d+)?",
}
# "Greater than" (the lower bound itself refused) and "whole number" (a count).
MOTS_PLAGE = {
    "en": {"exclu": r"\bgreater than\b|\bmore than\b", "entier": r"\bwhole\b", "maxi": r"^(?:at most|up to)\b"},
    "fr": {"exclu": r"\bsupérieure?s? à\b|\bplus de\b", "entier": r"\bentiers?\b", "maxi": r"^(?:au plus|jusqu'à)\b"},
    "es": {"exclu": r"\bmayor(?:es)? que\b|\bmás de\b", "entier": r"\benteros?\b", "maxi": r"^(?:como máximo|hasta)\b"},
}
# A bound stated in running text: a number after or before the words that bound a value.
BORNES_LIBRES = {
    "en": [r"\b(?:greater|more|less|smaller|larger) than\s+{n}", r"\bat (?:least|most)\s+{n}", r"\bup to\s+{n}",
           r"{n}\s+or (?:more|less)\b", r"\bbetween\s+{n}\s+and\s+{n}", r"(?<![\w.,])(?:from\s+)?{n}\s+to\s+{n}"],
    "fr": [r"\bsupérieure?s? à\s+{n}", r"\binférieure?s? à\s+{n}", r"\bau (?:moins|plus)\s+{n}",
           r"\bjusqu'à\s+{n}", r"{n}\s+ou plus\b", r"\bentre\s+{n}\s+et\s+{n}", r"\bde\s+{n}\s+à\s+{n}"],
    "es": [r"\bmayor(?:es)? que\s+{n}", r"\bmenor(?:es)? que\s+{n}", r"\bal (?:menos)\s+{n}", r"\bcomo (?:máximo|mínimo)\s+{n}",
           r"\bhasta\s+{n}", r"{n}\s+o más\b", r"\bentre\s+{n}\s+y\s+{n}", r"\bde\s+{n}\s+a\s+{n}"],
}
# Quoted messages are the window's own texts, checked as such: their words are not the page's.
# A message may quote the value refused within its own marks (« Valeur refusée : « 2.5 ». »).
CITATIONS = r"“(?:[^“”]|“[^“”]*”)*”|«(?:[^«»]|«[^«»]*»)*»"


def lit_nombre(texte):
    return float(re.sub(r"[,\s\u00a0\u202f]", "", texte).replace("−", "-"))


def faute_de_plage(texte, plage, langue):
    """What a range statement gets wrong against its quantity's range, or None."""
    nombres = [lit_nombre(n) for n in re.findall(NOMBRE[langue], texte)]
    mots = MOTS_PLAGE[langue]
    mini, maxi = plage["min"], plage["max"]
    if not nombres:
        return "gives no bound"
    # An upper bound alone ("at most 32,767 points").
    if re.search(mots["maxi"], texte, re.I) and len(nombres) == 1:
        return None if nombres[0] == maxi else f"gives the upper bound {nombre(nombres[0])}; the window's is {nombre(maxi)}"
    # The 0 a quantity takes apart ("0, or 0.0001 to 100,000": no mass at all).
    if plage["zeroValide"] and nombres[0] == 0 and mini != 0:
        if len(nombres) == 2 and nombres[1] != mini:
            return f"gives the lower bound 0; the window's is {nombre(mini)}, 0 itself taken apart"
        nombres = nombres[1:]
        if not nombres:
            return f"gives only the 0; the range starts at {nombre(mini)}"
    if nombres[0] != mini:
        return f"gives the lower bound {nombre(nombres[0])}; the window's is {nombre(mini)}"
    if len(nombres) > 2:
        return "gives more than two bounds"
    if len(nombres) == 2 and nombres[1] != maxi:
        return f"gives the upper bound {nombre(nombres[1])}; the window's is {nombre(maxi)}"
    exclu = re.search(mots["exclu"], texte, re.I)
    if plage["minExclu"] and not exclu:
        return f"does not say that {nombre(mini)} itself is refused (“greater than”)"
    if not plage["minExclu"] and exclu:
        return f"says “greater than” {nombre(mini)}, which the window takes"
    if plage["entier"] and not re.search(mots["entier"], texte, re.I):
        return "does not say that it is a whole number"
    return None


class Plages(html.parser.HTMLParser):
    """The rendered text of a page, its range marks apart: (quantity, text, fields) of each
    mark, and the text outside them. A mark names the fields whose check it states, as the
    source of their window and their names (data-champ="indexers/Galets.cpp Text1 Text2").
    A bound the code sets apart from the range table (the parameter a box asks for, a count
    of points) is marked with the source that sets it
    (<span class="plage" data-source="camdesign/FenetreDonnees.cpp">1 to 99</span>): its
    quantity reads "@" and the source's name."""
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.marques, self.dehors, self.pile, self.cache = [], [], [], 0

    def handle_starttag(self, tag, attrs):
        self.cache += tag in ("head", "style", "script")
        if tag == "span":
            a = dict(attrs)
            est = "plage" in (a.get("class") or "").split()
            cle = a.get("data-grandeur") or ("@" + a["data-source"] if a.get("data-source") else "")
            self.pile.append([cle, [], (a.get("data-champ") or "").split()] if est else None)

    def handle_endtag(self, tag):
        self.cache -= tag in ("head", "style", "script")
        if tag == "span" and self.pile:
            m = self.pile.pop()
            if m is not None:
                self.marques.append((m[0], " ".join("".join(m[1]).split()), m[2]))

    def handle_data(self, data):
        if self.cache:
            return
        ouverte = next((m for m in reversed(self.pile) if m is not None), None)
        if ouverte is not None:
            ouverte[1].append(data)
        else:
            self.dehors.append(data)


# The page of the quantities themselves: its marks state a quantity's range, no field's.
PAGE_DES_GRANDEURS = "unites.htm"


def grandeurs_du_champ(code, champ):
    """The quantities a window's source checks one of its fields against: the quantity named
    with the field in one expression ({Text5, GrandeurPhysique::Temps},
    ControleChamp(Text8, GrandeurPhysique::NbSegments), {"Text5", GrandeurPhysique::…},
    LitGrandeur(Text2->text(), GrandeurPhysique::…))."""
    if champ.endswith("()"):
        # A field built by a function of the window's code (Dimension(): every length of a
        # linkage): the quantities its body sets.
        corps = re.search(r"\b" + re.escape(champ[:-2]) + r"\s*\([^()]*\)\s*\{(.*?)\n\}", code, re.S)
        return set(re.findall(r"GrandeurPhysique::(\w+)", corps.group(1))) if corps else set()
    motif = (r"(?<![\w])" + re.escape(champ) + r"\b[^;{}]{0,120}?GrandeurPhysique::(\w+)"
             r"(?:\s*:\s*GrandeurPhysique::(\w+))?")
    return {g for paire in re.findall(motif, code) for g in paire if g}


def fautes_du_lien(page, texte, grandeur, champs, racine):
    """What a mark's fields say against its quantity: the quantity their checks use, or None
    when the mark names no field; each fault a line."""
    if not champs:
        return None, []
    source, noms = champs[0], champs[1:]
    chemin = racine / source
    if not chemin.is_file() or not noms:
        return None, [f"{page}: “{texte}”: data-champ names no source and field (“{' '.join(champs)}”)"]
    code = chemin.read_text(encoding="utf-8")
    fautes, trouvees = [], set()
    for nom in noms:
        g = grandeurs_du_champ(code, nom)
        if not g:
            fautes.append(f"{page}: “{texte}”: {source} checks no field {nom} against the range table")
        elif grandeur and grandeur not in g:
            fautes.append(f"{page}: “{texte}” ({grandeur}): {source} checks {nom} as {', '.join(sorted(g))}")
        trouvees |= g
    if not grandeur:
        if len(trouvees) != 1:
            fautes.append(f"{page}: “{texte}”: its fields are checked as {', '.join(sorted(trouvees)) or 'nothing'}; "
                          "name the quantity (data-grandeur)")
            return None, fautes
        grandeur = next(iter(trouvees))
    return grandeur, fautes


def verifie_plages_enoncees(racine, aide, fautes):
    table = table_des_plages(racine)
    for langue in LANGUES:
        n = "(?:" + NOMBRE[langue] + ")"
        libres = [re.compile(m.replace("{n}", n), re.I) for m in BORNES_LIBRES[langue]]
        for page in sorted((aide / langue).glob("*.htm")):
            p = Plages()
            p.feed(page.read_text(encoding="utf-8"))
            for grandeur, texte, champs in p.marques:
                if not grandeur.startswith("@"):
                    # A field's range is the one its window checks: tied to the field, the
                    # mark is read against that check, not against what it says of itself.
                    if not champs and page.name != PAGE_DES_GRANDEURS:
                        fautes.append(f"{page}: “{texte}”: the mark names no field (data-champ)")
                    lue, f = fautes_du_lien(page, texte, grandeur, champs, racine)
                    fautes.extend(f)
                    if f:
                        continue
                    grandeur = lue or grandeur
                if grandeur.startswith("@"):
                    source = racine / grandeur[1:]
                    code = source.read_text(encoding="utf-8") if source.is_file() else ""
                    if not code:
                        fautes.append(f"{page}: “{texte}”: no source {grandeur[1:]}")
                    for v in re.findall(NOMBRE[langue], texte):
                        litteral = nombre(lit_nombre(v))
                        if not re.search(r"(?<![\w.])" + re.escape(litteral) + r"(?![\w.])", code):
                            fautes.append(f"{page}: “{texte}”: {grandeur[1:]} sets no bound {litteral}")
                    continue
                if grandeur not in table:
                    fautes.append(f"{page}: “{texte}”: no quantity “{grandeur}” in the range table")
                    continue
                faute = faute_de_plage(texte, table[grandeur], langue)
                if faute:
                    fautes.append(f"{page}: “{texte}” ({grandeur}) {faute}")
            dehors = re.sub(CITATIONS, " ", " ".join(" ".join(p.dehors).split()))
            for motif in libres:
                for m in motif.finditer(dehors):
                    contexte = dehors[max(0, m.start() - 40):m.end() + 10]
                    fautes.append(f"{page}: “…{contexte}…”: a range not marked with its quantity "
                                  f"(<span class=\"plage\" data-grandeur=\"…\">)")


def verifie_titres_des_liens(aide, fautes):
    """A link that names a page by its title ("Where files go") names it as the page does."""
    for langue in LANGUES:
        titres = {}
        for p in (aide / langue).glob("*.htm"):
            m = re.search(r"<h1\b[^>]*>(.*?)</h1>", p.read_text(encoding="utf-8"), re.S)
            if m:
                titres[p.name] = texte_brut(m.group(1))
        for p in sorted((aide / langue).glob("*.htm")):
            for cible, contenu in re.findall(r'<a href="([\w.-]+\.htm)">(.*?)</a>', p.read_text(encoding="utf-8"), re.S):
                lien, titre = texte_brut(contenu), titres.get(cible, "")
                # A title cut short is still the title; the same start with other words is not.
                mots, mots_titre = ([m.strip(":;,.") for m in x.split()] for x in (lien, titre))
                if len(mots) > 3 and mots[:3] == mots_titre[:3] and mots != mots_titre[:len(mots)]:
                    fautes.append(f"{p}: the link “{lien}” names the page “{titre}”")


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


def pages_hors_menu(aide):
    """The pages of the windows no command opens (a third field "hors-menu" in fenetres.tsv)."""
    pages = set()
    for ligne in (aide / "fenetres.tsv").read_text(encoding="utf-8").splitlines():
        champs = [c.strip() for c in ligne.split("\t")]
        if not ligne.startswith("#") and len(champs) >= 3 and champs[2] == "hors-menu":
            pages.add(champs[1].partition("#")[0])
    return pages


def verifie_guide(dossier, fautes, hors_menu=frozenset()):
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
    for f in sorted(pages - vus - hors_menu):
        fautes.append(f"{dossier}/{f}: no link leads there from index.htm")
    for f in sorted(pages - graphe.get("sommaire.hhc", set()) - hors_menu):
        fautes.append(f"{dossier}/{f}: not in the table of contents sommaire.hhc")
    # A user guide offers what a user can open.
    for f in sorted(hors_menu & (graphe.get("sommaire.hhc", set()) | graphe.get("index.htm", set()))):
        fautes.append(f"{dossier}/{f}: no command opens its window, yet the contents or the index offer it")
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
        nom, _, ancre = page.partition("#")
        for langue in LANGUES:
            if not (aide / langue / nom).is_file():
                fautes.append(f"{table}: the page {page} of {c} is missing in {langue}")
            # The guide is compiled with each such section a page of its own (prepare_aide.py).
            elif ancre and not re.search(r'<h2\b[^>]*\sid="' + re.escape(ancre) + '"',
                                         (aide / langue / nom).read_text(encoding="utf-8")):
                fautes.append(f"{table}: the page {page} of {c} has no section <h2 id=\"{ancre}\"> in {langue}")


def main():
    racine = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[1])
    aide = racine / "docs" / "help"
    fautes = []
    hors_menu = pages_hors_menu(aide)
    ensembles = {l: verifie_guide(aide / l, fautes, hors_menu) for l in LANGUES}
    reference = ensembles["en"]
    for l, e in ensembles.items():
        for f in sorted(reference - e):
            fautes.append(f"{aide / l}: {f} is missing (the English guide has it)")
        for f in sorted(e - reference):
            fautes.append(f"{aide / l}: {f} is not in the English guide")
    verifie_fenetres(racine, aide, fautes)
    verifie_menus(racine, aide, fautes)
    verifie_enonces(racine, aide, fautes)
    verifie_plages_enoncees(racine, aide, fautes)
    verifie_titres_des_liens(aide, fautes)
    for f in fautes:
        print(f, file=sys.stderr)
    if fautes:
        print(f"{len(fautes)} fault(s) in the help guides", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
