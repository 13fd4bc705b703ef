#!/usr/bin/env python3
"""The help checker stops a broken guide: each fault is made on a copy of the guides and of
the window headers, and the checker must name it (and pass the copy left intact)."""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCES = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2])


class VerifieAide(unittest.TestCase):
    def setUp(self):
        self.dossier = tempfile.TemporaryDirectory()
        self.racine = pathlib.Path(self.dossier.name)
        shutil.copytree(SOURCES / "docs", self.racine / "docs")
        (self.racine / "data").mkdir()
        shutil.copy(SOURCES / "data" / "Idiomas.tsv", self.racine / "data" / "Idiomas.tsv")
        for h in SOURCES.rglob("*.h"):
            rel = h.relative_to(SOURCES)
            if rel.parts[0] in ("tests", "bench", "docs") or rel.parts[0].startswith("build"):
                continue
            (self.racine / rel).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy(h, self.racine / rel)

    def tearDown(self):
        self.dossier.cleanup()

    def verifie(self):
        r = subprocess.run([sys.executable, str(self.racine / "docs" / "verifie_aide.py"), str(self.racine)],
                           capture_output=True, text=True)
        return r.returncode, r.stderr

    def ajoute_a_la_page(self, langue, page, html):
        chemin = self.racine / "docs" / "help" / langue / page
        texte = chemin.read_text(encoding="utf-8")
        chemin.write_text(texte.replace("</body>", html + "\n</body>"), encoding="utf-8")

    def test_guides_intacts_acceptes(self):
        code, sortie = self.verifie()
        self.assertEqual(code, 0, sortie)

    def test_lien_mort(self):
        self.ajoute_a_la_page("en", "resultats.htm", '<a href="absente.htm">x</a>')
        code, sortie = self.verifie()
        self.assertEqual(code, 1)
        self.assertIn("resultats.htm: link to absente.htm, which does not exist", sortie)

    def test_ancre_morte(self):
        self.ajoute_a_la_page("fr", "index.htm", '<a href="lois.htm#nulle_part">x</a>')
        code, sortie = self.verifie()
        self.assertEqual(code, 1)
        self.assertIn("link to lois.htm#nulle_part, which has no such anchor", sortie)

    def test_image_manquante(self):
        self.ajoute_a_la_page("es", "lois.htm", '<img src="images/absente.png" alt="">')
        code, sortie = self.verifie()
        self.assertEqual(code, 1)
        self.assertIn("link to images/absente.png, which does not exist", sortie)

    def test_fenetre_sans_page(self):
        (self.racine / "frame" / "Nouvelle.h").write_text(
            "class FenetreNouvelle : public QDialog {\n};\n", encoding="utf-8")
        code, sortie = self.verifie()
        self.assertEqual(code, 1)
        self.assertIn("the window FenetreNouvelle has no help page", sortie)

    def test_chemin_de_menu_absent_des_menus_de_la_langue(self):
        cas = [
            ("en", "File &gt; Languages &gt; Edit", "no such item in the menu “Languages”"),
            ("es", "Fichero &gt; Abrir", "no menu of that name before “>”"),
            ("fr", "Imprimer &gt; Sauver les options", "no such item in the menu “Imprimer”"),
            # A caption of another language is not a menu of this one.
            ("fr", "Fichier &gt; Languages", "no such item in the menu “Fichier”"),
        ]
        for langue, chemin, faute in cas:
            with self.subTest(chemin=chemin):
                self.tearDown()
                self.setUp()
                self.ajoute_a_la_page(langue, "etude.htm", f"<p>Use <b>{chemin}</b> then.</p>")
                code, sortie = self.verifie()
                self.assertEqual(code, 1)
                self.assertIn(f"{langue}/etude.htm: ", sortie)
                self.assertIn(faute, sortie)

    def test_chemins_de_menus_exacts_acceptes(self):
        self.ajoute_a_la_page("es", "etude.htm", "<p><b>Archivo &gt; Idiomas &gt; Traducir textos...</b>, "
                              "(Leyes e inercias &gt; Leyes especiales) y Imprimir &gt; Imprimir.</p>")
        self.ajoute_a_la_page("en", "etude.htm", "<p>File &gt; Printer setup and Inertia &gt; Print, Next &gt;&gt;.</p>")
        code, sortie = self.verifie()
        self.assertEqual(code, 0, sortie)

    def test_langue_a_qui_manque_une_page(self):
        dossier = self.racine / "docs" / "help" / "es"
        (dossier / "inerties.htm").unlink()
        code, sortie = self.verifie()
        self.assertEqual(code, 1)
        self.assertIn("inerties.htm is missing (the English guide has it)", sortie)


if __name__ == "__main__":
    unittest.main()
