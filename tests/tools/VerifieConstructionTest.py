#!/usr/bin/env python3
"""The build check stops a calculation that reaches the program state: each fault is made on
a copy of the sources and of CMake's model of the build, and the check must name it (and pass
the copy left intact). Arguments: the sources, the build folder."""
import glob
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCES = pathlib.Path(sys.argv.pop(1))
CONSTRUCTION = pathlib.Path(sys.argv.pop(1))
VERIFICATEUR = SOURCES / "tests" / "tools" / "ConstructionTest.py"


class VerifieConstruction(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # The check itself answers CMake's query once the build folder has a model.
        subprocess.run([sys.executable, str(VERIFICATEUR), str(SOURCES), str(CONSTRUCTION)],
                       capture_output=True, text=True)

    def setUp(self):
        self.copie()

    def copie(self):
        """A fresh copy of the sources and of the model, for one fault."""
        dossier = tempfile.TemporaryDirectory()
        self.addCleanup(dossier.cleanup)
        racine = pathlib.Path(dossier.name)
        self.sources = racine / "sources"
        self.construction = racine / "construction"
        ignore = shutil.ignore_patterns("build*", ".*", "data", "docs", "tests", "bench", "*.png", "*.chm")
        shutil.copytree(SOURCES, self.sources, ignore=ignore)
        reponse = CONSTRUCTION / ".cmake" / "api" / "v1" / "reply"
        shutil.copytree(reponse, self.construction / ".cmake" / "api" / "v1" / "reply")
        shutil.copy(CONSTRUCTION / "CMakeCache.txt", self.construction / "CMakeCache.txt")
        # The test folders as the model knows them: one test program per folder.
        for dossier, _, fichiers in os.walk(SOURCES / "tests"):
            relatif = pathlib.Path(dossier).relative_to(SOURCES)
            (self.sources / relatif).mkdir(parents=True, exist_ok=True)
            for f in fichiers:
                if f.endswith(".cpp"):
                    (self.sources / relatif / f).touch()
        modele = sorted(glob.glob(str(self.construction / ".cmake/api/v1/reply/codemodel-v2-*.json")))[-1]
        self.reponse = pathlib.Path(modele).parent
        self.cibles = {}
        for c in json.loads(pathlib.Path(modele).read_text())["configurations"][0]["targets"]:
            self.cibles[c["name"]] = (c["id"], self.reponse / c["jsonFile"])
            # Every other file the model names under the sources (those generated in a build
            # folder among them), as it is.
            for source in json.loads((self.reponse / c["jsonFile"]).read_text()).get("sources", []):
                chemin = pathlib.Path(source["path"])
                if chemin.is_absolute() or (self.sources / chemin).exists() or not (SOURCES / chemin).is_file():
                    continue
                (self.sources / chemin).parent.mkdir(parents=True, exist_ok=True)
                shutil.copy(SOURCES / chemin, self.sources / chemin)

    def verifie(self):
        r = subprocess.run([sys.executable, str(VERIFICATEUR), str(self.sources), str(self.construction)],
                           capture_output=True, text=True)
        return r.returncode, r.stdout + r.stderr

    def change_cible(self, nom, changement):
        chemin = self.cibles[nom][1]
        cible = json.loads(chemin.read_text())
        changement(cible)
        chemin.write_text(json.dumps(cible))

    def test_la_copie_intacte_passe(self):
        code, sortie = self.verifie()
        self.assertEqual(code, 0, sortie)

    def test_un_calcul_lie_a_l_etat(self):
        # Directly, and through a calculation it links.
        for calcul, par in (("camcalc", "camcalc"), ("indexers_calc", "laws")):
            with self.subTest(calcul=calcul):
                self.copie()
                self.change_cible(par, lambda c: c.setdefault("dependencies", []).append(
                    {"id": self.cibles["state_core"][0]}))
                code, sortie = self.verifie()
                self.assertEqual(code, 1, sortie)
                self.assertIn(calcul + " links state_core", sortie)

    def test_un_calcul_lie_a_une_fenetre_ou_a_la_base(self):
        for ajoutee in ("localisation", "platform_base", "study"):
            with self.subTest(ajoutee=ajoutee):
                self.copie()
                self.change_cible("mecanismes_calc", lambda c: c.setdefault("dependencies", []).append(
                    {"id": self.cibles[ajoutee][0]}))
                code, sortie = self.verifie()
                self.assertEqual(code, 1, sortie)
                self.assertIn("mecanismes_calc links " + ajoutee, sortie)

    def test_une_source_de_calcul_qui_lit_l_etat_meme_nommee_etat(self):
        # Named as the old adapters were: the name no longer exempts it.
        cas = {
            "camdesign/calc/CalculEtat.cpp": '#include "state/Etat.h"\nvoid F() {}\n',
            "laws/LoisEtat.cpp": '#include "laws/Lois.h"\nint G() { return Etat.SegmentCourant; }\n',
            "inertia/calc/Textes.h": '#pragma once\n#include "state/Services.h"\n',
        }
        for fichier, contenu in cas.items():
            with self.subTest(fichier=fichier):
                self.copie()
                (self.sources / fichier).write_text(contenu)
                cible = {"camdesign": "camcalc", "laws": "laws", "inertia": "inertia_calc"}[fichier.split("/")[0]]
                self.change_cible(cible, lambda c: c["sources"].append({"path": fichier}))
                code, sortie = self.verifie()
                self.assertEqual(code, 1, sortie)
                self.assertIn(fichier, sortie)

    def test_une_source_de_calcul_qui_inclut_une_fenetre(self):
        (self.sources / "globoidal" / "calc" / "CalculGlobique.h").write_text(
            (SOURCES / "globoidal" / "calc" / "CalculGlobique.h").read_text()
            + '\n#include "study/EntreesOscillateurEtat.h"\n')
        code, sortie = self.verifie()
        self.assertEqual(code, 1, sortie)
        self.assertIn("globoidal/calc/CalculGlobique.h includes study/EntreesOscillateurEtat.h of study", sortie)

    def test_une_source_de_calcul_qui_cherche_un_texte(self):
        for fichier in ("laws/Lois.cpp", "inertia/calc/Calcul.cpp", "camdesign/calc/Forces.cpp"):
            with self.subTest(fichier=fichier):
                self.copie()
                chemin = self.sources / fichier
                chemin.write_text(chemin.read_text() + '\nQString Mot() { return Texte(1); }\n')
                code, sortie = self.verifie()
                self.assertEqual(code, 1, sortie)
                self.assertIn(fichier + " looks up a text", sortie)

    def test_l_en_tete_prive_du_moteur_de_came_inclus_ailleurs(self):
        chemin = self.sources / "results" / "Resultat.cpp"
        chemin.write_text('#include "camdesign/calc/MoteurCame.h"\n' + chemin.read_text())
        code, sortie = self.verifie()
        self.assertEqual(code, 1, sortie)
        self.assertIn("results/Resultat.cpp includes the cam engine's private header", sortie)

    def test_un_dossier_calc_sans_bibliotheque(self):
        (self.sources / "inertia" / "autre" / "calc").mkdir(parents=True)
        (self.sources / "inertia" / "autre" / "calc" / "Autre.cpp").write_text("int H() { return 1; }\n")
        code, sortie = self.verifie()
        self.assertEqual(code, 1, sortie)
        self.assertIn("no calculation library is built from inertia/autre/calc", sortie)

    def test_une_bibliotheque_de_calcul_de_plusieurs_dossiers(self):
        self.change_cible("camcalc", lambda c: c["sources"].append({"path": "camdesign/DatoCama.cpp"}))
        code, sortie = self.verifie()
        self.assertEqual(code, 1, sortie)
        self.assertIn("camcalc is built from several folders: camdesign, camdesign/calc", sortie)

    def test_une_question_oui_non_sans_sa_reponse_par_defaut(self):
        chemin = self.sources / "inertia" / "Inerties.cpp"
        chemin.write_text(chemin.read_text()
                          + '\nbool Perd() { return MsgBox(Texte(830), Icone::Question,\n Boutons::OuiNon) == Reponse::Oui; }\n')
        code, sortie = self.verifie()
        self.assertEqual(code, 1, sortie)
        self.assertIn("a yes/no question without its default in inertia/Inerties.cpp", sortie)

    def test_un_cycle_de_dossiers(self):
        (self.sources / "state" / "Boucle.h").write_text('#pragma once\n#include "camdesign/DatoCama.h"\n')
        code, sortie = self.verifie()
        self.assertEqual(code, 1, sortie)
        self.assertIn("folder cycle among", sortie)
        self.assertIn("state/Boucle.h -> camdesign/DatoCama.h", sortie)


if __name__ == "__main__":
    unittest.main()
