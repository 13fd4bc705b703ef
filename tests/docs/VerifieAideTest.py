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
        # The window headers, and the sources the checker reads the windows' ranges,
        # captions and menu states from.
        dossiers = [d for d in SOURCES.iterdir() if d.is_dir() and not d.name.startswith((".", "build"))
                    and d.name not in ("tests", "bench", "docs")]
        for h in [f for d in dossiers for motif in ("*.h", "*.cpp") for f in d.rglob(motif)]:
            rel = h.relative_to(SOURCES)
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
            # A word of two letters is a menu's start like any other; only symbols on both sides compare.
            ("en", "Re &gt; Print", "no menu of that name before “>”"),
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
        # A comparison of symbols is no menu path.
        self.ajoute_a_la_page("fr", "etude.htm", "<p>La règle L &gt; R, puis Rg &gt; R.</p>")
        code, sortie = self.verifie()
        self.assertEqual(code, 0, sortie)

    def remplace(self, langue, page, ancien, nouveau):
        chemin = self.racine / "docs" / "help" / langue / page
        texte = chemin.read_text(encoding="utf-8")
        self.assertIn(ancien, texte)
        chemin.write_text(texte.replace(ancien, nouveau, 1), encoding="utf-8")

    def test_enonces_qui_contredisent_la_fenetre(self):
        # Each statement the guides once made, against the window's range table, captions
        # or menu state.
        cas = [
            ("en", "unites.htm", '<td><span class="plage" data-grandeur="Longueur">0.01 to 10,000</span> mm</td>',
             "<td>greater than 0, up to 10,000 mm</td>",
             "“lengths: arms, diameters, distances, radii”: “greater than 0, up to 10,000 mm” does not give the lower bound 0.01"),
            ("es", "unites.htm", '<td><span class="plage" data-grandeur="VitesseRotation">de 0.01 a 10 000</span> rpm</td>',
             "<td>mayores que 0, hasta 10 000 rpm</td>",
             "“velocidades”: “mayores que 0, hasta 10 000 rpm” does not give the lower bound 0.01"),
            ("fr", "inerties.htm", '<span class="plage" data-grandeur="Longueur" data-champ="inertia/Solides.h grandeur">'
             'de 0.01 à 10 000</span> mm, d plus petit',
             "supérieurs à 0, d plus petit",
             "fr/inerties.htm: “D, d, H, R”"),
            ("en", "resultats.htm", "A roller radius below 0.5 mm", "A zero roller radius",
             "en/resultats.htm#recalcul: does not give the lower bound 0.5 (LongueurNonNulle)"),
            ("es", "tambour.htm", "<b>Volver</b> cierra", "<b>&lt;&lt; Volver</b> cierra",
             "es/tambour.htm: “<< Volver”: the window's button reads “Volver”"),
            ("en", "resultats.htm", "<b>&lt;&lt; Back</b> goes back", "<b>Back</b> goes back",
             "en/resultats.htm: “Back”: the window's button reads “<< Back”"),
            ("fr", "indexeur.htm", ", Inertie propre de la sortie ajoutée à celle de la charge\u00a0: 0.01 kg·m²", "",
             "fr/indexeur.htm: does not quote “Inertie propre de la sortie ajoutée"),
            ("en", "zezarododod.htm", "<td>greyed while a mechanism is open:", "<td>prints the open mechanism; otherwise:",
             "en/zezarododod.htm: “File > Print...” is greyed while a mechanism is open"),
            ("es", "index.htm", ">Dónde van los archivos</a>", ">Dónde van los ficheros</a>",
             "es/index.htm: the link “Dónde van los ficheros” names the page “Dónde van los archivos”"),
        ]
        for langue, page, ancien, nouveau, faute in cas:
            with self.subTest(page=page, langue=langue, faute=faute):
                self.tearDown()
                self.setUp()
                self.remplace(langue, page, ancien.replace("\\u00a0", "\u00a0"), nouveau)
                code, sortie = self.verifie()
                self.assertEqual(code, 1)
                self.assertIn(faute, sortie)

    def test_plages_enoncees_contre_la_table_des_plages(self):
        # Each range a page states, marked with its quantity, against the window's range
        # table; a range stated unmarked is a fault of its own.
        def S(grandeur, texte, champ=None):
            lien = f' data-champ="{champ}"' if champ else ""
            return f'<span class="plage" data-grandeur="{grandeur}"{lien}>{texte}</span>'
        CROIX = "generators/mechanisms/Mecanismes.cpp Text2"
        INDEXEUR = "generators/mechanisms/Indexeur.cpp "
        cas = [
            ("en", "mecanismes.htm", S("ArretsCroixMalte", "a whole number from 3 to 1,000", CROIX),
             S("ArretsCroixMalte", "a whole number from 2 to 1,000", CROIX),
             "“a whole number from 2 to 1,000” (ArretsCroixMalte) gives the lower bound 2; the window's is 3"),
            ("fr", "globiques.htm", S("ArretsIndexeurGlobique", "un nombre entier de 2 à 1 000", "globoidal/GlobiqueIndexeur.cpp Text5"),
             S("ArretsIndexeurGlobique", "de 2 à 1 000", "globoidal/GlobiqueIndexeur.cpp Text5"),
             "“de 2 à 1 000” (ArretsIndexeurGlobique) does not say that it is a whole number"),
            ("en", "unites.htm", S("Masse", "0 (none), or 0.0001 to 100,000"), S("Masse", "0 (none), or 0.0001 to 1,000"),
             "(Masse) gives the upper bound 1000; the window's is 100000"),
            ("es", "unites.htm", S("Masse", "0 (ninguna), o de 0.0001 a 100 000"), S("Masse", "de 0 a 100 000"),
             "“de 0 a 100 000” (Masse) gives the lower bound 0; the window's is 0.0001"),
            ("es", "indexeur.htm", S("Inertie", "de 0 a 1 000 000", INDEXEUR + "Text1"),
             S("Inertie", "mayor que 0 y hasta 1 000 000", INDEXEUR + "Text1"),
             "(Inertie) says “greater than” 0, which the window takes"),
            ("en", "indexeur.htm", S("TypeCame", "greater than 0 and up to 100", INDEXEUR + "Text9"),
             S("TypeCame", "0 to 100", INDEXEUR + "Text9"),
             "(TypeCame) does not say that 0 itself is refused"),
            ("fr", "unites.htm", S("Temps", "de 0.001 à 100 000"), S("Duree", "de 0.001 à 100 000"),
             "no quantity “Duree” in the range table"),
            ("en", "lois.htm", '<span class="plage" data-source="camdesign/FenetreDonnees.cpp">1 to 99</span>',
             '<span class="plage" data-source="camdesign/FenetreDonnees.cpp">1 to 98</span>',
             "camdesign/FenetreDonnees.cpp sets no bound 98"),
            # The statements the guides once made, unmarked.
            ("en", "mecanismes.htm", S("ArretsCroixMalte", "a whole number from 3 to 1,000", CROIX), "3 or more",
             "Number of stations: 3 or more"),
            ("fr", "came_disque.htm", S("VitesseRotation", "de 0.01 à 10 000", "camdesign/calc/EtudeCame.cpp VitesseCame"),
             "supérieure à 0",
             "fr/came_disque.htm: “…"),
            ("es", "unites.htm", S("Quantite", "un número entero de 1 a 100 000"), "de 0 a 100 000",
             "a range not marked with its quantity"),
        ]
        for langue, page, ancien, nouveau, faute in cas:
            with self.subTest(page=page, langue=langue, faute=faute):
                self.tearDown()
                self.setUp()
                self.remplace(langue, page, ancien, nouveau)
                code, sortie = self.verifie()
                self.assertEqual(code, 1)
                self.assertIn(faute, sortie)

    def test_plage_liee_au_controle_de_son_champ(self):
        # A mark is read against the check of the field it names, not against the quantity
        # it names itself: a page that says the drive's angle takes 0 to 360 while its field
        # refuses up to 0.5 is wrong, however right the quantity's own range.
        champ = 'data-champ="generators/mechanisms/Indexeur.cpp Text5"'
        cas = [
            ("en", "indexeur.htm", f'data-grandeur="AngleIndexage" {champ}>greater than 0.5 and at most 360<',
             f'data-grandeur="AngleTour" {champ}>0 to 360<',
             "“0 to 360” (AngleTour): generators/mechanisms/Indexeur.cpp checks Text5 as AngleIndexage"),
            # A mark that names no field, on a window's page.
            ("fr", "tambour.htm", ' data-champ="indexers/CylindriqueIndexeur.cpp Text5"', "",
             "fr/tambour.htm: “un nombre entier de 1 à 1 000”: the mark names no field (data-champ)"),
            # A field the window does not have, or a source that is not there.
            ("es", "globiques.htm", 'data-champ="globoidal/GlobiqueIndexeur.cpp Text5"',
             'data-champ="globoidal/GlobiqueIndexeur.cpp Text55"',
             "globoidal/GlobiqueIndexeur.cpp checks no field Text55 against the range table"),
            ("en", "came_disque.htm", 'data-champ="camdesign/calc/EtudeCame.cpp LongueurBrasA"',
             'data-champ="camdesign/calc/Absente.cpp LongueurBrasA"', "data-champ names no source and field"),
        ]
        for langue, page, ancien, nouveau, faute in cas:
            with self.subTest(page=page, langue=langue, faute=faute):
                self.tearDown()
                self.setUp()
                self.remplace(langue, page, ancien, nouveau)
                code, sortie = self.verifie()
                self.assertEqual(code, 1)
                self.assertIn(faute, sortie)

    def test_plage_suit_le_controle_du_champ(self):
        # The window changes the check of one field: the pages that state its range are
        # wrong in every language, though the range table did not change.
        cas = [
            ("generators/mechanisms/Indexeur.cpp", '{QStringLiteral("Text9"), GrandeurPhysique::TypeCame}',
             '{QStringLiteral("Text9"), GrandeurPhysique::Pourcentage}', "indexeur.htm", "checks Text9 as Pourcentage"),
            ("camdesign/calc/EtudeCame.cpp", "v == &E::EpaisseurCame)\n        return GrandeurPhysique::LongueurNonNulle",
             "v == &E::EpaisseurCame)\n        return GrandeurPhysique::Longueur", "came_disque.htm",
             "checks EpaisseurCame as Longueur"),
        ]
        for source, ancien, nouveau, page, faute in cas:
            with self.subTest(source=source):
                self.tearDown()
                self.setUp()
                chemin = self.racine / source
                texte = chemin.read_text(encoding="utf-8")
                self.assertIn(ancien, texte)
                chemin.write_text(texte.replace(ancien, nouveau), encoding="utf-8")
                code, sortie = self.verifie()
                self.assertEqual(code, 1)
                for langue in ("en", "fr", "es"):
                    self.assertIn(f"{langue}/{page}", sortie)
                self.assertIn(faute, sortie)

    def test_plage_enoncee_suit_la_table_des_plages(self):
        # A window that starts its Geneva wheels at 4 stations makes the pages' 3 wrong.
        chemin = self.racine / "platform" / "Plages.cpp"
        texte = chemin.read_text(encoding="utf-8")
        self.assertIn("{GrandeurPhysique::ArretsCroixMalte, {3, 1000, false, true}}", texte)
        chemin.write_text(texte.replace("{GrandeurPhysique::ArretsCroixMalte, {3, 1000, false, true}}",
                                        "{GrandeurPhysique::ArretsCroixMalte, {4, 1000, false, true}}"), encoding="utf-8")
        code, sortie = self.verifie()
        self.assertEqual(code, 1)
        for langue in ("en", "fr", "es"):
            self.assertIn(f"{langue}/mecanismes.htm", sortie)
        self.assertIn("(ArretsCroixMalte) gives the lower bound 3; the window's is 4", sortie)

    def test_plage_lue_dans_la_table_des_plages(self):
        # The bound comes from the range table: a window that takes 0.02 mm makes the
        # page's 0.01 wrong.
        chemin = self.racine / "platform" / "Plages.cpp"
        chemin.write_text(chemin.read_text(encoding="utf-8").replace(
            "constexpr double LongueurMini = 0.01;", "constexpr double LongueurMini = 0.02;"), encoding="utf-8")
        code, sortie = self.verifie()
        self.assertEqual(code, 1)
        self.assertIn("does not give the lower bound 0.02", sortie)

    def test_fenetre_hors_menu_absente_du_sommaire(self):
        self.remplace("fr", "sommaire.hhc", "</UL>",
                      '<LI><OBJECT type="text/sitemap"><param name="Name" value="Arbres parallèles">'
                      '<param name="Local" value="arbres_paralleles.htm"></OBJECT>\n</UL>')
        code, sortie = self.verifie()
        self.assertEqual(code, 1)
        self.assertIn("fr/arbres_paralleles.htm: no command opens its window, yet the contents or the index offer it", sortie)

    def test_section_de_F1_qui_n_est_pas_une_section(self):
        self.remplace("en", "langues.htm", '<h2 id="propos">', "<h2>")
        code, sortie = self.verifie()
        self.assertEqual(code, 1)
        self.assertIn('the page langues.htm#propos of Propos has no section <h2 id="propos"> in en', sortie)

    def test_langue_a_qui_manque_une_page(self):
        dossier = self.racine / "docs" / "help" / "es"
        (dossier / "inerties.htm").unlink()
        code, sortie = self.verifie()
        self.assertEqual(code, 1)
        self.assertIn("inerties.htm is missing (the English guide has it)", sortie)


if __name__ == "__main__":
    unittest.main()
