#!/usr/bin/env python3
"""The compiled help files read as the help viewer reads them (xchm, through its library
chmlib): the contents in the code page of the file's language, every page of the contents
found and taken for HTML, and its text, once rendered, free of markup.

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


class Ancres(html.parser.HTMLParser):
    """The places the viewer's HTML view can scroll to: it knows only <a name="...">."""
    def __init__(self):
        super().__init__()
        self.noms = set()

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "a" and a.get("name"):
            self.noms.add(a["name"])


def pages_des_fenetres():
    """The pages F1 opens (docs/help/fenetres.tsv), as the program names them in the file."""
    pages = set()
    for ligne in (SOURCES / "docs" / "help" / "fenetres.tsv").read_text(encoding="utf-8").splitlines():
        champs = ligne.split("\t")
        if ligne.startswith("#") or len(champs) < 2 or champs[1].strip() == "-":
            continue
        page = champs[1].strip()
        nom, _, ancre = page.partition("#")
        pages.add((nom + "l" if nom.endswith(".htm") else nom, ancre))
    return sorted(pages)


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
                self.assertEqual(noms_lus, [n for n, _ in sommaire_source(langue)])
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
            self.assertEqual(len(pages), len(sommaire_source(langue)) + 1)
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

    def test_chaque_page_ouverte_par_F1_a_son_ancre_pour_le_visionneur(self):
        pages = pages_des_fenetres()
        self.assertIn(("lois_particulieres.html", "msh"), pages)
        for langue in FICHIERS:
            chm = self.ouvre(langue)
            for page, ancre in pages:
                if not ancre:
                    continue
                with self.subTest(langue=langue, page=page, ancre=ancre):
                    octets = chm.objet(page)
                    self.assertIsNotNone(octets, "not in the file")
                    ancres = Ancres()
                    ancres.feed(octets.decode("utf-8"))
                    self.assertIn(ancre, ancres.noms)


if __name__ == "__main__":
    unittest.main()
