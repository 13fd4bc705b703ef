#!/usr/bin/env python3
"""What the guides say of the drum cam's arm and of the point file, in each language: the
arm swings in the plane tangent to the drum, 'a' measured from O1 to the roller's
generatrix; the point file holds the roller centre's path, not the profile."""
import html
import pathlib
import re
import sys
import unittest

SOURCES = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2])


def paragraphe(langue, page, debut):
    """The text of the paragraph of a page that holds `debut`, tags and line breaks removed."""
    texte = (SOURCES / "docs" / "help" / langue / page).read_text(encoding="utf-8")
    for p in re.findall(r"<p>(.*?)</p>", texte, re.S):
        propre = " ".join(html.unescape(re.sub(r"<[^>]+>", "", p)).split())
        if debut in propre:
            return propre
    raise AssertionError(f"{langue}/{page}: no paragraph with {debut!r}")


class AideCylindreOscillant(unittest.TestCase):
    # language: the pressure-angle paragraph's opening, what it must say, what it must no longer say
    ARM = {
        "en": ("The pressure angle is", ["plane tangent to the drum", "along a radius of the drum",
                                           "distance from O1 to the generatrix the roller runs along",
                                           "L cos(angle) − a round the drum"], ["through the cylinder axis"]),
        "fr": ("L'angle de pression est", ["plan tangent au tambour", "suit un rayon du tambour",
                                             "distance de O1 à la génératrice que suit le galet",
                                             "L cos(angle) − a autour du tambour"], ["passant par l'axe"]),
        "es": ("El ángulo de presión es", ["plano tangente al tambor", "sigue un radio del tambor",
                                             "distancia de O1 a la generatriz que sigue el rodillo",
                                             "L cos(ángulo) − a alrededor del tambor"], ["pasa por el eje"]),
    }
    POINTS = {
        "en": ("*.Pnt", ["roller centre", "pitch curve", "radius in mm", "angle round the drum"],
               ["the profile point by point"]),
        "fr": ("*.Pnt", ["centre du galet", "courbe primitive", "rayon en mm", "angle autour du tambour"],
               ["le profil point par point"]),
        "es": ("*.Pnt", ["centro del rodillo", "curva primitiva", "radio en mm", "ángulo alrededor del tambor"],
               ["el perfil punto a punto"]),
    }

    def verifie(self, page, table):
        for langue, (debut, dits, retires) in table.items():
            with self.subTest(langue=langue, page=page):
                p = paragraphe(langue, page, debut)
                for d in dits:
                    self.assertIn(d, p)
                for r in retires:
                    self.assertNotIn(r, p)

    def test_le_bras_oscille_dans_le_plan_tangent_au_tambour(self):
        self.verifie("etude.htm", self.ARM)

    def test_le_fichier_de_points_donne_le_centre_du_galet(self):
        self.verifie("resultats.htm", self.POINTS)


if __name__ == "__main__":
    unittest.main()
