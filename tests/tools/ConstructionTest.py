#!/usr/bin/env python3
"""What the builds hold, read from CMake's own model of the build folder. ./run.sh builds
the target "programmes" and every target it depends on, directly or not: a newcomer's
first window waits for these only, both programs, the database and the help files, and
no test, fuzz or benchmark program. ./test.sh compiles the test programs once, in the
sanitizer build: the ordinary build has none; a build that has them has one for every
folder of tests, its own sources compiled without optimisation."""
import glob, json, os, re, subprocess, sys

sources, construction = sys.argv[1], sys.argv[2]
echecs = []

# ./run.sh builds through scripts/construit.sh without an argument, which builds "programmes".
run = open(os.path.join(sources, "run.sh")).read()
if not re.search(r'scripts/construit\.sh"?\s*$', run, re.M):
    echecs.append("run.sh does not call scripts/construit.sh without an argument")
construit = open(os.path.join(sources, "scripts", "construit.sh")).read()
if not re.search(r'^cibles=\(--target programmes\)$', construit, re.M):
    echecs.append("scripts/construit.sh does not build the target programmes by default")

def modeles():
    return sorted(glob.glob(os.path.join(construction, ".cmake", "api", "v1", "reply", "codemodel-v2-*.json")))

# CMake answers a query written by the configuration from its next run on: the first
# configuration of a folder has none.
reponses = modeles()
if not reponses:
    subprocess.run(["cmake", construction], check=True, stdout=subprocess.DEVNULL)
    reponses = modeles()
if not reponses:
    sys.exit("no CMake code model in " + construction)
reponse = os.path.dirname(reponses[-1])
modele = json.load(open(reponses[-1]))
cibles = {}
for c in modele["configurations"][0]["targets"]:
    cibles[c["id"]] = json.load(open(os.path.join(reponse, c["jsonFile"])))
par_nom = {c["name"]: c for c in cibles.values()}

if "programmes" not in par_nom:
    echecs.append("no target programmes")
else:
    vues, a_voir = set(), ["programmes"]
    while a_voir:
        nom = a_voir.pop()
        if nom in vues:
            continue
        vues.add(nom)
        a_voir += [cibles[d["id"]]["name"] for d in par_nom[nom].get("dependencies", [])]
    for attendu in ("Tornavel", "Zezarododod", "base_donnees", "aide"):
        if attendu not in vues:
            echecs.append("programmes does not build " + attendu)
    for nom in sorted(vues):
        if re.match(r"(test|bench|fuzz|gtest|gmock|benchmark|captures)", nom, re.I):
            echecs.append("programmes builds " + nom)

# The test programs: none in a build configured without them (./test.sh's ordinary build),
# else one per folder of tests/ holding .cpp files.
cache = open(os.path.join(construction, "CMakeCache.txt")).read()
avec_tests = re.search(r"^TORNAVEL_TESTS:BOOL=(ON|TRUE|1)$", cache, re.M | re.I) is not None
programmes_tests = {n for n, c in par_nom.items() if c["type"] == "EXECUTABLE" and n.startswith("test_")
                    and n != "test_platform_ubsan"}
if not avec_tests:
    for nom in sorted(programmes_tests):
        echecs.append(nom + " is built where the tests are not run")
else:
    racine_tests = os.path.join(sources, "tests")
    for dossier, _, fichiers in os.walk(racine_tests):
        relatif = os.path.relpath(dossier, racine_tests)
        if relatif.split(os.sep)[0] in ("fuzz", "support") or relatif == os.path.join("platform", "ubsan"):
            continue
        if any(f.endswith(".cpp") for f in fichiers):
            nom = "test_" + relatif.replace(os.sep, "_")
            if nom not in programmes_tests:
                echecs.append("no test program " + nom + " for tests/" + relatif)
    for nom in sorted(programmes_tests):
        for groupe in par_nom[nom].get("compileGroups", []):
            options = " ".join(f["fragment"] for f in groupe.get("compileCommandFragments", []))
            niveaux = re.findall(r"(?<!\S)-O\S*", options)
            if niveaux and niveaux[-1] != "-O0":
                echecs.append(nom + " is compiled at " + niveaux[-1])

# The calculations take inputs and give back results or a refusal; the windows show what
# they tell. Neither they nor anything they are built on compiles against Qt Widgets, and
# none of their sources reaches a dialog.
calculs = ("laws", "camcalc", "globoidal_calc", "inertia_calc", "indexers_calc", "mecanismes_calc")
dialogue = re.compile(r'#include\s*[<"](platform/Dialogues\.h|QMessageBox|QWidget|QtWidgets|QDialog)|\bMsgBox\s*\(')
for calcul in calculs:
    if calcul not in par_nom:
        echecs.append("no calculation library " + calcul)
        continue
    vues, a_voir = set(), [calcul]
    while a_voir:
        nom = a_voir.pop()
        if nom in vues:
            continue
        vues.add(nom)
        cible = par_nom[nom]
        a_voir += [cibles[d["id"]]["name"] for d in cible.get("dependencies", [])]
        for groupe in cible.get("compileGroups", []):
            definitions = {d["define"] for d in groupe.get("defines", [])}
            chemins = " ".join(i["path"] for i in groupe.get("includes", []))
            if "QT_WIDGETS_LIB" in definitions or "QtWidgets" in chemins:
                echecs.append(calcul + " is built on Qt Widgets (through " + nom + ")")
        if nom.endswith("_autogen"):
            continue
        for source in cible.get("sources", []):
            chemin = source["path"]
            if not os.path.isabs(chemin):
                chemin = os.path.join(sources, chemin)
            if chemin.endswith((".cpp", ".h")) and os.path.exists(chemin) and dialogue.search(open(chemin).read()):
                echecs.append(calcul + " reaches a dialog in " + os.path.relpath(chemin, sources))

# The globoidal calculations name their quantities and refusals; the windows word them.
texte = re.compile(r'\b(Texte|MessagePlage)\s*\(|"(Text|Label)\d+"')
if "globoidal_calc" in par_nom:
    for source in par_nom["globoidal_calc"].get("sources", []):
        chemin = source["path"]
        if not os.path.isabs(chemin):
            chemin = os.path.join(sources, chemin)
        if chemin.endswith((".cpp", ".h")) and os.path.exists(chemin) and texte.search(open(chemin).read()):
            echecs.append("globoidal_calc words a text or names a control in " + os.path.relpath(chemin, sources))

# Calculations take their inputs as values and read no program state: every source of the
# calculation libraries, but for the adapters (named ...Etat) that run them on the state's
# study; and the law editors' calculations.
etat = re.compile(r'#include\s*[<"]state/Etat\.h|\bEtat\s*(\.|->)')
sans_etat = {"laweditors/Calculs.cpp", "laweditors/Calculs.h"}
for calcul in calculs:
    for source in par_nom.get(calcul, {}).get("sources", []):
        relatif = os.path.relpath(source["path"] if os.path.isabs(source["path"]) else os.path.join(sources, source["path"]), sources)
        if relatif.endswith((".cpp", ".h")) and not os.path.splitext(os.path.basename(relatif))[0].endswith("Etat"):
            sans_etat.add(relatif)
for relatif in sorted(sans_etat):
    chemin = os.path.join(sources, relatif)
    if not os.path.exists(chemin):
        echecs.append("no " + relatif)
    elif etat.search(re.sub(r"//[^\n]*", "", open(chemin).read())):
        echecs.append(relatif + " reads the program state")

# The database is reached through platform/ alone (and by the builder of the database).
sqlite = re.compile(r'#include\s*[<"]sqlite3\.h|\bsqlite3_\w+\s*\(')
for dossier, sous_dossiers, fichiers in os.walk(sources):
    relatif = os.path.relpath(dossier, sources)
    premier = relatif.split(os.sep)[0]
    if relatif != "." and (premier.startswith((".", "build")) or premier in ("platform", "tools", "tests")):
        sous_dossiers[:] = []
        continue
    for f in fichiers:
        chemin = os.path.join(dossier, f)
        if f.endswith((".cpp", ".h")) and sqlite.search(open(chemin, errors="replace").read()):
            echecs.append("SQLite reached outside platform/ in " + os.path.relpath(chemin, sources))

for e in echecs:
    print(e)
sys.exit(1 if echecs else 0)
