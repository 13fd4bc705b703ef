#!/usr/bin/env python3
"""What the guides say of a study and the law point file saved beside it, and of the range of
each linkage's table, in each language, against the code that does it: the record's name,
the questions the opening asks (quoted from the text table), the law reader's size limit,
and each mechanism window's table range."""
import csv
import html
import pathlib
import re
import sys
import unittest

SOURCES = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2])
LANGUES = {"fr": "Français", "en": "English", "es": "Español"}


def texte_page(langue, page):
    """A page's text as read: tags and line breaks gone, typographic apostrophes plain."""
    brut = (SOURCES / "docs" / "help" / langue / page).read_text(encoding="utf-8")
    return " ".join(html.unescape(re.sub(r"<[^>]+>", " ", brut)).replace("’", "'").split())


def paragraphe(langue, page, marque):
    brut = (SOURCES / "docs" / "help" / langue / page).read_text(encoding="utf-8")
    for p in re.findall(r"<p[^>]*>(.*?)</p>", brut, re.S):
        propre = " ".join(html.unescape(re.sub(r"<[^>]+>", "", p)).split())
        if marque in propre:
            return propre
    raise AssertionError(f"{langue}/{page}: no paragraph with {marque!r}")


def textes():
    with open(SOURCES / "data" / "Idiomas.tsv", encoding="utf-8", newline="") as f:
        return {int(l["Numero"]): l for l in csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE)}


def nombre_du_code(expression):
    """A constant of the code as the compiler computes it (digits, + - * and brackets)."""
    assert re.fullmatch(r"[\d\s()+*-]+", expression), expression
    return eval(expression)  # digits and operators only, checked above


def chiffres(texte):
    return int(re.sub(r"[\s\u00a0\u202f,.]", "", texte))


class AideEtudeEtLoi(unittest.TestCase):
    def setUp(self):
        self.textes = textes()
        entete = (SOURCES / "camdesign" / "calc" / "FichierLoi.h").read_text(encoding="utf-8")
        self.taille = nombre_du_code(re.search(r"TailleMaxiFichierLoi\s*=\s*([^;]+);", entete).group(1))
        code = (SOURCES / "camdesign" / "calc" / "FichierLoi.cpp").read_text(encoding="utf-8")
        self.suffixe = re.search(r'EmpreinteLoiJointe\(const QString& cheminEtude\).*?QStringLiteral\("([^"]+)"\)',
                                 code, re.S).group(1)

    def test_la_page_des_fichiers_dit_ce_que_le_programme_fait_de_la_paire(self):
        for langue, colonne in LANGUES.items():
            with self.subTest(langue=langue):
                t = texte_page(langue, "fichiers.htm")
                # The three files of the pair, the record under the name the code gives it.
                for nom in ("came.Cyl", "came.Cyl.Lmi", "came.Cyl.Lmi" + self.suffixe):
                    self.assertIn(nom + " ", t)
                # The questions and the refusal, in the window's own words.
                for n in (1342, 1343, 1344, 1345, 1060):
                    self.assertIn(" ".join(self.textes[n][colonne].replace("’", "'").split()), t, n)
                # The law under the name the segment grid gives it, never its key.
                self.assertIn(self.textes[755][colonne], t)
                self.assertNotRegex(t, r"[«“]\s*Fichier\s*[»”]")
                # Not only "copy or move the two files together".
                self.assertNotRegex(t, r"(?i)(deux|two|dos) (fichiers|files|archivos) (ensemble|together|juntos)")

    def test_la_limite_du_lecteur_de_loi_est_celle_du_code(self):
        octets = {"fr": "octets", "en": "bytes", "es": "bytes"}
        for langue, mot in octets.items():
            with self.subTest(langue=langue):
                p = paragraphe(langue, "fichiers.htm", " " + mot)
                tailles = [chiffres(m) for m in re.findall(r"\d{1,3}(?:[ ,\u00a0\u202f]\d{3})+(?= %s)" % mot, p)]
                self.assertEqual(tailles, [self.taille])


class AideTablesDesMecanismes(unittest.TestCase):
    TOUR = {"en": "from {a}° to {b}°", "fr": "de {a}° à {b}°", "es": "de {a}° a {b}°"}
    ENGAGEMENT = {"en": "180°/N", "fr": "180°/N", "es": "180°/N"}
    TABLE = {"en": "Table:", "fr": "Table :", "es": "Tabla:"}

    def plages(self):
        """Each window's table range as Mecanismes.cpp sets it: (debut, fin) or 'engagement'."""
        code = (SOURCES / "generators" / "mechanisms" / "Mecanismes.cpp").read_text(encoding="utf-8")
        plages = {}
        for bloc in re.split(r'(?=d\.nom = QStringLiteral\(")', code)[1:]:
            nom = re.match(r'd\.nom = QStringLiteral\("(\w+)"\)', bloc).group(1)
            m = re.search(r"d\.tableau\b[^;]*?Plage\{([^}]*)\}", bloc)
            champs = [c.strip() for c in m.group(1).split(",")]
            plages[nom.lower()] = "engagement" if len(champs) > 3 and champs[3] == "true" else (int(champs[0]), int(champs[1]))
        return plages

    def test_chaque_mecanisme_dit_l_etendue_de_sa_table(self):
        plages = self.plages()
        self.assertEqual(len(plages), 7)
        for langue in LANGUES:
            brut = (SOURCES / "docs" / "help" / langue / "mecanismes.htm").read_text(encoding="utf-8")
            for ident, plage in plages.items():
                with self.subTest(langue=langue, mecanisme=ident):
                    section = re.search(rf'<h2 id="{ident}">(.*?)(?=<h2|<p class="retour")', brut, re.S).group(1)
                    table = next(" ".join(re.sub(r"<[^>]+>", "", p).split()) for p in re.findall(r"<p>(.*?)</p>", section, re.S)
                                 if self.TABLE[langue] in re.sub(r"<[^>]+>", "", p))
                    if plage == "engagement":
                        self.assertIn(self.ENGAGEMENT[langue], table)
                    else:
                        a, b = plage
                        self.assertIn(self.TOUR[langue].format(a=str(a).replace("-", "−"), b=b), table)


if __name__ == "__main__":
    unittest.main()
