#!/usr/bin/env python3
"""The compiled help files read as the help viewer reads them (xchm, through its library
chmlib): the contents in the code page of the file's language, every page of the contents
found and taken for HTML, and its text, once rendered, free of markup; F1 opens, for every
window, a page whose first heading is the window's own.

    AideCompileeTest.py <program folder> <sources>"""
import ctypes
import html.parser
import pathlib
import re
import struct
import sys
import unittest

DOSSIER = pathlib.Path(sys.argv.pop(1))
SOURCES = pathlib.Path(sys.argv.pop(1))
FICHIERS = {"fr": "CamesFr.chm", "es": "CamesEs.chm", "en": "CamesUk.chm"}
# The viewer decodes the contents with the Windows code page of the file's language id.
CODES_PAGES = {0x09: "cp1252", 0x0A: "cp1252", 0x0C: "cp1252"}


class InfoObjet(ctypes.Structure):
    _fields_ = [("start", ctypes.c_ulonglong), ("length", ctypes.c_ulonglong), ("space", ctypes.c_int),
                ("flags", ctypes.c_int), ("path", ctypes.c_char * 513)]


chmlib = ctypes.CDLL("libchm.so.1")
chmlib.chm_open.restype = ctypes.c_void_p
chmlib.chm_open.argtypes = [ctypes.c_char_p]
chmlib.chm_close.argtypes = [ctypes.c_void_p]
chmlib.chm_resolve_object.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.POINTER(InfoObjet)]
chmlib.chm_retrieve_object.restype = ctypes.c_longlong
chmlib.chm_retrieve_object.argtypes = [ctypes.c_void_p, ctypes.POINTER(InfoObjet), ctypes.c_char_p,
                                       ctypes.c_ulonglong, ctypes.c_longlong]


class Chm:
    def __init__(self, chemin):
        self.h = chmlib.chm_open(str(chemin).encode())
        if not self.h:
            raise AssertionError(f"chmlib cannot open {chemin}")

    def close(self):
        chmlib.chm_close(self.h)

    def objet(self, nom):
        """The bytes of an object of the file, None when it has none of that name."""
        info = InfoObjet()
        if chmlib.chm_resolve_object(self.h, ("/" + nom.lstrip("/")).encode("cp1252"), ctypes.byref(info)) != 0:
            return None
        tampon = ctypes.create_string_buffer(info.length)
        lus = chmlib.chm_retrieve_object(self.h, ctypes.byref(info), tampon, 0, info.length)
        return tampon.raw[:lus]

    def systeme(self):
        """The entries of #SYSTEM by code: 0 contents file, 2 default topic, 4 language id..."""
        donnees = self.objet("#SYSTEM")
        entrees, i = {}, 4
        while i + 4 <= len(donnees):
            code, longueur = struct.unpack_from("<HH", donnees, i)
            entrees[code] = donnees[i + 4:i + 4 + longueur]
            i += 4 + longueur
        return entrees


class Sommaire(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.entrees, self.courante = [], {}

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "object":
            self.courante = {}
        elif tag == "param" and a.get("name") in ("Name", "Local"):
            self.courante[a["name"]] = a.get("value", "")

    def handle_endtag(self, tag):
        if tag == "object" and "Local" in self.courante:
            self.entrees.append((self.courante.get("Name", ""), self.courante["Local"]))


class Rendu(html.parser.HTMLParser):
    """What an HTML view shows of a page: its text, without head, style or script; its links."""
    def __init__(self):
        super().__init__()
        self.texte, self.titre1, self.liens, self.cache, self.dans_h1 = [], [], [], 0, False

    def handle_starttag(self, tag, attrs):
        if tag in ("head", "style", "script"):
            self.cache += 1
        self.dans_h1 = self.dans_h1 or tag == "h1"
        for cle, valeur in attrs:
            if cle in ("href", "src") and valeur:
                self.liens.append(valeur)

    def handle_endtag(self, tag):
        if tag in ("head", "style", "script"):
            self.cache -= 1
        if tag == "h1":
            self.dans_h1 = False

    def handle_data(self, data):
        if not self.cache:
            self.texte.append(data)
            if self.dans_h1:
                self.titre1.append(data)


def type_vu(nom):
    # xchm asks the system's types by the name's ending; on Debian only ".html" comes back
    # as HTML, and a page of another type is shown as its source text.
    return "text/html" if nom.lower().endswith(".html") else "text/plain"


def sommaire_source(langue):
    s = Sommaire()
    s.feed((SOURCES / "docs" / "help" / langue / "sommaire.hhc").read_text(encoding="utf-8"))
    return s.entrees


# Every window with a page, the page F1 asks the viewer for (ToucheAideTest checks that F1
# asks for it), and the heading the user must see first there, in English, French, Spanish.
# The viewer, opened at "page.html#section", lands a screen or more away from the section
# once its contents panel narrows the page: F1 opens pages, and each opens at its top.
FENETRES = [
    ("MdiCamA", "etude-fenetre.html", "The main window: Cam and mechanism design", "La fenêtre principale : Conception de cames et mécanismes", "La ventana principal: Diseño de levas y mecanismos"),
    ("CameType", "etude-type.html", "Choosing the cam type: Cam type", "Choisir le type de came : Type de came", "Elegir el tipo de leva: Tipo de leva"),
    ("Propos", "langues-propos.html", "About", "À propos", "Acerca de"),
    ("Persona", "langues-persona.html", "The text editor: Language texts", "L'éditeur de textes : Traduction des textes", "El editor de textos: Traducción de textos"),
    ("FenetreDonnees", "came_disque.html", "Disc cams: the data windows", "Cames plates : les fenêtres de données", "Levas de disco: las ventanas de datos"),
    ("DatoCama", "came_disque-oscillant.html", "Disc cam, oscillating roller follower", "Came disque, galet oscillant", "Leva de disco, seguidor oscilante de rodillo"),
    ("DoProfil", "came_disque-poussoir.html", "Disc cam, translating roller follower", "Came disque, galet en translation", "Leva de disco, seguidor de rodillo de traslación"),
    ("DoCyl", "came_cylindrique-poussoir.html", "Cylindrical cam, translating follower", "Came cylindrique, suiveur en translation", "Leva cilíndrica, seguidor de traslación"),
    ("DoCylOsc", "came_cylindrique-oscillant.html", "Cylindrical cam, oscillating follower", "Came cylindrique, suiveur oscillant", "Leva cilíndrica, seguidor oscilante"),
    ("CamesConjugeesOscillation", "conjuguees.html", "Conjugate cams, oscillating arm", "Cames conjuguées, bras oscillant", "Levas conjugadas, brazo oscilante"),
    ("Resultat", "resultats.html", "The results window: Results", "La fenêtre des résultats : Résultats", "La ventana de resultados: Resultados"),
    ("SeleSauv", "resultats-enregistrer.html", "Saving: File > Save...", "Enregistrer : Fichier > Enregistrer...", "Guardar: Archivo > Guardar..."),
    ("LoiMouv", "lois-fenetre.html", "The law window", "La fenêtre de loi", "La ventana de ley"),
    ("LoiMouv.MSH", "lois_particulieres-msh.html", "MSH law, MSHC 20 law, MSHC 33 law, MSHC 50 law", "Loi MSH, Loi MSHC 20, Loi MSHC 33, Loi MSHC 50", "Ley MSH, Ley MSHC 20, Ley MSHC 33, Ley MSHC 50"),
    ("QuelLoi", "lois-choix.html", "Choosing a law: Choose a law", "Choisir une loi : Choix de la loi", "Elegir una ley: Elección de la ley"),
    ("QuelLoiSpe", "lois_particulieres-choix.html", "Choosing a special law: Choose a law", "Choisir une loi spéciale : Choix de la loi", "Elegir una ley especial: Elección de la ley"),
    ("LoiHes", "lois_particulieres-hes.html", "Hesser law", "Loi de Hesser", "Ley de Hesser"),
    ("LoiMSHDis", "lois_particulieres-mshdis.html", "Asymmetric MSH", "MSH dissymétrique", "MSH asimétrica"),
    ("LoiSpe", "lois_particulieres-spe.html", "Fast advance, slow approach", "Avance rapide, approche lente", "Avance rápido, aproximación lenta"),
    ("LoisLiq", "lois_particulieres-liq.html", "Liquid laws", "Lois liquides", "Leyes líquidas"),
    ("Inerties", "inerties.html", "Inertia calculator", "Calcul d'inerties", "Cálculo de inercias"),
    ("CylindriqueIndexeur", "tambour.html", "Drum cam indexer", "Indexeur à came cylindrique", "Indexador de leva cilíndrica"),
    ("CamesConjugueesIndexeur", "arbres_paralleles.html", "Parallel-shaft conjugate cam indexer", "Indexeur à cames conjuguées, arbres parallèles", "Indexador de levas conjugadas, ejes paralelos"),
    ("FenetreGlobique", "globiques.html", "Globoidal cams: Globoidal cam indexer and Globoidal cam oscillator", "Cames globiques : Indexeur à came globique et Oscillateur à came globique", "Levas globoides: Indexador de leva globoide y Oscilador de leva globoide"),
    ("GlobiqueIndexeur", "globiques-indexeur.html", "Globoidal cam indexer", "Indexeur à came globique", "Indexador de leva globoide"),
    ("GlobiqueOscillateur", "globiques-oscillateur.html", "Globoidal cam oscillator", "Oscillateur à came globique", "Oscilador de leva globoide"),
    ("MdiGene", "zezarododod.html", "Zezarododod - mechanisms", "Zezarododod - mécanismes", "Zezarododod - mecanismos"),
    ("QuelGene", "zezarododod-choix.html", "Choose a mechanism", "Choix du mécanisme", "Elección del mecanismo"),
    ("FenetreMecanisme", "mecanismes.html", "Linkages", "Mécanismes", "Mecanismos"),
    ("DescriptionBielPist", "mecanismes-bielpist.html", "Slider-crank", "Bielle-manivelle", "Biela-manivela"),
    ("DescriptionGlissiere", "mecanismes-glissiere.html", "Crank with slotted guide", "Manivelle à coulisse", "Manivela con colisa"),
    ("DescriptionEtaulim", "mecanismes-etaulim.html", "Shaper lever", "Levier d'étau-limeur", "Palanca de limadora"),
    ("DescriptionExcentr", "mecanismes-excentr.html", "Eccentric", "Excentrique", "Excéntrica"),
    ("DescriptionCroixmal", "mecanismes-croixmal.html", "Geneva wheel", "Croix de Malte", "Cruz de Malta"),
    ("DescriptionManBiMan", "mecanismes-manbiman.html", "Crank-rocker", "Manivelle-balancier", "Manivela-balancín"),
    ("DescriptionBielcre", "mecanismes-bielcre.html", "Crank, rod and rack", "Manivelle, bielle et crémaillère", "Manivela, biela y cremallera"),
    ("Indexeur", "indexeur.html", "Indexing drive", "Entraînement d'indexage", "Accionamiento de indexación"),
]


class Titres(html.parser.HTMLParser):
    """The headings of a page in reading order, as text."""
    def __init__(self):
        super().__init__()
        self.titres, self.courant = [], None

    def handle_starttag(self, tag, attrs):
        if re.fullmatch(r"h[1-6]", tag):
            self.courant = []

    def handle_endtag(self, tag):
        if re.fullmatch(r"h[1-6]", tag) and self.courant is not None:
            self.titres.append(" ".join("".join(self.courant).split()))
            self.courant = None

    def handle_data(self, data):
        if self.courant is not None:
            self.courant.append(data)


def pages_des_fenetres():
    """docs/help/fenetres.tsv: each window and the page of the guide it names."""
    pages = {}
    for ligne in (SOURCES / "docs" / "help" / "fenetres.tsv").read_text(encoding="utf-8").splitlines():
        champs = ligne.split("\t")
        if ligne.startswith("#") or len(champs) < 2 or champs[1].strip() == "-":
            continue
        pages[champs[0].strip()] = champs[1].strip()
    return pages


class AideCompilee(unittest.TestCase):
    def ouvre(self, langue):
        chm = Chm(DOSSIER / FICHIERS[langue])
        self.addCleanup(chm.close)
        return chm

    def test_sommaire_dans_la_code_page_de_la_langue(self):
        for langue in FICHIERS:
            with self.subTest(langue=langue):
                chm = self.ouvre(langue)
                systeme = chm.systeme()
                lcid = struct.unpack_from("<I", systeme[4])[0]
                code = CODES_PAGES[lcid & 0x3FF]
                nom = systeme[0].rstrip(b"\0").decode(code)
                sommaire = Sommaire()
                sommaire.feed(chm.objet(nom).decode(code))
                noms_lus = [n for n, _ in sommaire.entrees]
                # The pages of the guide in their order, each section of a page made a page
                # of its own after it.
                self.assertEqual([n for n, l in sommaire.entrees if "-" not in l],
                                 [n for n, _ in sommaire_source(langue)])
                if langue != "en":
                    self.assertTrue(any(re.search("[éíèà]", n) for n in noms_lus), noms_lus)

    def test_chaque_page_du_sommaire_rendue_en_html(self):
        for langue in FICHIERS:
            chm = self.ouvre(langue)
            systeme = chm.systeme()
            code = CODES_PAGES[struct.unpack_from("<I", systeme[4])[0] & 0x3FF]
            sommaire = Sommaire()
            sommaire.feed(chm.objet(systeme[0].rstrip(b"\0").decode(code)).decode(code))
            pages = [systeme[2].rstrip(b"\0").decode(code)] + [l for _, l in sommaire.entrees]
            self.assertGreater(len(pages), len(sommaire_source(langue)) + 1)
            self.assertLessEqual({l[:-4] + ".html" for _, l in sommaire_source(langue)}, set(pages))
            for page in pages:
                with self.subTest(langue=langue, page=page):
                    self.assertEqual(type_vu(page), "text/html")
                    octets = chm.objet(page)
                    self.assertIsNotNone(octets, "not in the file")
                    rendu = Rendu()
                    rendu.feed(octets.decode("utf-8"))
                    texte = " ".join("".join(rendu.texte).split())
                    titre = " ".join("".join(rendu.titre1).split())
                    self.assertTrue(titre)
                    self.assertTrue(texte.startswith(titre), texte[:80])
                    self.assertNotRegex(texte, r"<\s*/?\s*(!DOCTYPE|html|head|body|p|h1|h2|table|a)\b")
                    if langue != "en":
                        self.assertNotIn("Ã", texte)
                    # A link between pages leads to a page the viewer takes for HTML.
                    for lien in rendu.liens:
                        if re.match(r"^[a-z][a-z0-9+.-]*:", lien, re.I) or lien.startswith("#"):
                            continue
                        cible = lien.partition("#")[0]
                        self.assertIsNotNone(chm.objet(cible), f"link to {lien}")
                        if not re.search(r"\.(png|css)$", cible):
                            self.assertEqual(type_vu(cible), "text/html", f"link to {lien}")

    def test_F1_ouvre_une_page_dont_le_premier_titre_est_celui_de_la_fenetre(self):
        self.assertEqual({f for f, *_ in FENETRES}, set(pages_des_fenetres()))
        for langue in FICHIERS:
            chm = self.ouvre(langue)
            for fenetre, page, *titres in FENETRES:
                titre = dict(zip(("en", "fr", "es"), titres))[langue]
                with self.subTest(langue=langue, fenetre=fenetre, page=page):
                    self.assertNotIn("#", page)
                    octets = chm.objet(page)
                    self.assertIsNotNone(octets, "not in the file")
                    self.assertEqual(type_vu(page), "text/html")
                    titres_lus = Titres()
                    titres_lus.feed(octets.decode("utf-8"))
                    self.assertTrue(titres_lus.titres)
                    self.assertEqual(titres_lus.titres[0], titre)
                    rendu = Rendu()
                    rendu.feed(octets.decode("utf-8"))
                    self.assertTrue(" ".join("".join(rendu.texte).split()).startswith(titre))

    def test_sommaire_sans_reference_de_caractere(self):
        # The viewer drops "&#x27;" in the contents: "Calcul d'inerties" read "Calcul dinerties".
        for langue in FICHIERS:
            with self.subTest(langue=langue):
                chm = self.ouvre(langue)
                systeme = chm.systeme()
                code = CODES_PAGES[struct.unpack_from("<I", systeme[4])[0] & 0x3FF]
                brut = chm.objet(systeme[0].rstrip(b"\0").decode(code)).decode(code)
                self.assertNotRegex(brut, r"&#?\w+;")
                if langue == "fr":
                    self.assertIn('value="Calcul d\'inerties"', brut)
                    self.assertIn('value="Entraînement d\'indexage"', brut)


if __name__ == "__main__":
    unittest.main()
