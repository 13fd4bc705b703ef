#!/usr/bin/env python3
"""What the builds hold, read from CMake's own model of the build folder. ./run.sh builds
the target "programmes" and every target it depends on, directly or not: a newcomer's
first window waits for these only, both programs, the database and the help files, and
no test, fuzz or benchmark program. ./test.sh compiles the test programs once, in the
sanitizer build: the ordinary build has none; a build that has them has one for every
folder of tests, its own sources compiled without optimisation. The calculation libraries
(laws and every calc/ folder) are built on one another and the platform's core only, the
programs' own code is compiled with the project's warnings as errors, and the source
folders include one another without a cycle."""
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
# they tell. The calculation libraries are laws and every library built from a calc/ folder,
# read from the targets' sources: what a library is named does not matter, nor what its
# files are named.
def relatif_de(chemin):
    if not os.path.isabs(chemin):
        chemin = os.path.join(sources, chemin)
    return os.path.relpath(chemin, sources)

def sources_de(cible):
    """The target's own files (not those generated in the build), relative to the sources."""
    fichiers = []
    for source in cible.get("sources", []):
        if source.get("isGenerated"):
            continue
        relatif = relatif_de(source["path"])
        if not relatif.startswith(".."):
            fichiers.append(relatif)
    return fichiers

def dossier_de_calcul(dossier):
    parties = dossier.split("/")
    return dossier == "laws" or (parties[-1] == "calc" and parties[0] not in ("tests", "bench", "tools", "docs"))

# A library with any source of such a folder is one (a program that compiles one of their
# files for a test is not).
calculs = sorted(n for n, c in par_nom.items() if c["type"].endswith("_LIBRARY")
                 and any(dossier_de_calcul(os.path.dirname(f)) for f in sources_de(c)))
# What a calculation may be built on besides the other calculations: Qt Core through the
# platform's core, no database, no window, no program state.
permises = set(calculs) | {"platform_core"}
for attendu in ("laws",):
    if attendu not in calculs:
        echecs.append("no calculation library " + attendu)
# Every calc/ folder of the sources is one calculation library, and a library is one folder.
for dossier, sous_dossiers, fichiers in os.walk(sources):
    relatif = os.path.relpath(dossier, sources).replace(os.sep, "/")
    if relatif != "." and relatif.split("/")[0].startswith((".", "build")):
        sous_dossiers[:] = []
        continue
    if dossier_de_calcul(relatif) and any(f.endswith(".cpp") for f in fichiers):
        if not any(os.path.dirname(f) == relatif for c in calculs for f in sources_de(par_nom[c])):
            echecs.append("no calculation library is built from " + relatif)
for calcul in calculs:
    dossiers = {os.path.dirname(f) for f in sources_de(par_nom[calcul])}
    if len(dossiers) > 1:
        echecs.append(calcul + " is built from several folders: " + ", ".join(sorted(dossiers)))

# Which target owns each file of the sources.
proprietaires = {}
for nom, cible in par_nom.items():
    for f in sources_de(cible):
        proprietaires.setdefault(f, set()).add(nom)

def sans_commentaires(texte):
    return re.sub(r"/\*.*?\*/", " ", re.sub(r"//[^\n]*", "", texte), flags=re.S)

dialogue = re.compile(r'#include\s*[<"](platform/Dialogues\.h|QMessageBox|QWidget|QtWidgets|QDialog)|\bMsgBox\s*\(')
inclusion = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
etat = re.compile(r'\bEtat(Programme)?\b')
qt_permis = {"QT_CORE_LIB"}
for calcul in calculs:
    # What it is built on, directly or not.
    vues, a_voir, par = set(), [calcul], {calcul: None}
    while a_voir:
        nom = a_voir.pop()
        if nom in vues:
            continue
        vues.add(nom)
        cible = par_nom[nom]
        for d in cible.get("dependencies", []):
            suivant = cibles[d["id"]]["name"]
            par.setdefault(suivant, nom)
            a_voir.append(suivant)
        for groupe in cible.get("compileGroups", []):
            definitions = {d["define"] for d in groupe.get("defines", [])}
            chemins = " ".join(i["path"] for i in groupe.get("includes", []))
            if "QT_WIDGETS_LIB" in definitions or "QtWidgets" in chemins:
                echecs.append(calcul + " is built on Qt Widgets (through " + nom + ")")
            for module in sorted(d for d in definitions if re.fullmatch(r"QT_\w+_LIB", d) and d not in qt_permis):
                echecs.append(calcul + " is built on " + module + " (through " + nom + ")")
            for chemin in groupe.get("includes", []):
                if relatif_de(chemin["path"]).replace(os.sep, "/") == "state":
                    echecs.append(calcul + " is compiled against state/ (through " + nom + ")")
        if nom.endswith(("_autogen", "_autogen_timestamp_deps")):
            continue
        if nom not in permises:
            chaine, n = [nom], nom
            while par.get(n):
                n = par[n]
                chaine.append(n)
            echecs.append(calcul + " links " + nom + " (" + " <- ".join(chaine) + ")")
            continue
        for relatif in sources_de(cible):
            chemin = os.path.join(sources, relatif)
            if not relatif.endswith((".cpp", ".h")) or not os.path.exists(chemin):
                continue
            texte = open(chemin, errors="replace").read()
            if dialogue.search(texte):
                echecs.append(calcul + " reaches a dialog in " + relatif)

    # Its own sources take their inputs as values: no header of the program state or of
    # anything but the calculations and the platform's core, no Etat.
    for relatif in sources_de(par_nom[calcul]):
        chemin = os.path.join(sources, relatif)
        if not relatif.endswith((".cpp", ".h")) or not os.path.exists(chemin):
            continue
        texte = sans_commentaires(open(chemin, errors="replace").read())
        if etat.search(texte):
            echecs.append(relatif + " reads the program state (" + calcul + " names Etat)")
        for inclus in inclusion.findall(texte):
            candidats = [os.path.normpath(os.path.join(os.path.dirname(relatif), inclus)), os.path.normpath(inclus)]
            trouve = next((c for c in candidats if os.path.exists(os.path.join(sources, c))), None)
            if inclus.startswith("state/") or (trouve or "").startswith("state" + os.sep):
                echecs.append(relatif + " includes " + inclus + " of the program state (" + calcul + ")")
                continue
            if trouve is None:
                continue
            etrangers = proprietaires.get(trouve.replace(os.sep, "/"), set()) - permises
            if proprietaires.get(trouve.replace(os.sep, "/")) and etrangers == proprietaires[trouve.replace(os.sep, "/")]:
                echecs.append(relatif + " includes " + inclus + " of " + ", ".join(sorted(etrangers)) + " (" + calcul + ")")

# The law editors' calculations read no program state either.
for relatif in ("laweditors/Calculs.cpp", "laweditors/Calculs.h"):
    chemin = os.path.join(sources, relatif)
    if not os.path.exists(chemin):
        echecs.append("no " + relatif)
    elif re.search(r'#include\s*[<"]state/Etat\.h|\bEtat\s*(\.|->)', sans_commentaires(open(chemin).read())):
        echecs.append(relatif + " reads the program state")

# The globoidal calculations name their quantities and refusals; the windows word them.
texte = re.compile(r'\b(Texte|MessagePlage)\s*\(|"(Text|Label)\d+"')
if "globoidal_calc" in par_nom:
    for source in par_nom["globoidal_calc"].get("sources", []):
        chemin = source["path"]
        if not os.path.isabs(chemin):
            chemin = os.path.join(sources, chemin)
        if chemin.endswith((".cpp", ".h")) and os.path.exists(chemin) and texte.search(open(chemin).read()):
            echecs.append("globoidal_calc words a text or names a control in " + os.path.relpath(chemin, sources))

# The calculations return their messages as values (Libelle): no text of a language is
# looked up in laws/ or any calc/ folder; the windows word them.
for dossier, sous_dossiers, fichiers in os.walk(sources):
    relatif = os.path.relpath(dossier, sources).replace(os.sep, "/")
    if relatif != "." and (relatif.split("/")[0].startswith((".", "build")) or relatif.split("/")[0] in ("tests", "bench", "tools")):
        sous_dossiers[:] = []
        continue
    if relatif != "laws" and os.path.basename(relatif) != "calc":
        continue
    for f in fichiers:
        if f.endswith((".cpp", ".h")) and re.search(r'\bTexte\s*\(', sans_commentaires(open(os.path.join(dossier, f), errors="replace").read())):
            echecs.append(relatif + "/" + f + " looks up a text: a calculation returns its messages as values")

# The cam engine's run state is its own: its private header is included by the engine's
# files and their tests only.
prive = re.compile(r'#include\s*"(camdesign/calc/)?MoteurCame\.h"')
for dossier, sous_dossiers, fichiers in os.walk(sources):
    relatif = os.path.relpath(dossier, sources).replace(os.sep, "/")
    if relatif != "." and relatif.split("/")[0].startswith((".", "build")):
        sous_dossiers[:] = []
        continue
    if relatif in ("camdesign/calc", "tests/camdesign/calc"):
        continue
    for f in fichiers:
        if f.endswith((".cpp", ".h")) and prive.search(open(os.path.join(dossier, f), errors="replace").read()):
            echecs.append(relatif + "/" + f + " includes the cam engine's private header")

# No folder of the sources includes, directly or not, a header of a folder that includes
# one of its own: the layers stack.
graphe = {}
for dossier, sous_dossiers, fichiers in os.walk(sources):
    relatif = os.path.relpath(dossier, sources)
    premier = relatif.split(os.sep)[0]
    if relatif != "." and (premier.startswith((".", "build")) or premier in ("tests", "bench", "tools", "docs", "data")):
        sous_dossiers[:] = []
        continue
    for f in fichiers:
        if not f.endswith((".cpp", ".h")):
            continue
        for inclus in inclusion.findall(open(os.path.join(dossier, f), errors="replace").read()):
            for candidat in (os.path.normpath(os.path.join(relatif, inclus)), os.path.normpath(inclus)):
                if os.path.isfile(os.path.join(sources, candidat)):
                    cible_dossier = os.path.dirname(candidat)
                    if cible_dossier != relatif:
                        graphe.setdefault(relatif, {}).setdefault(cible_dossier, os.path.join(relatif, f) + " -> " + inclus)
                    break
# Tarjan's strongly connected components: each of more than one folder is a cycle.
index, bas, pile, sur_pile, composantes = {}, {}, [], set(), []
def visite(v):
    index[v] = bas[v] = len(index)
    pile.append(v)
    sur_pile.add(v)
    for w in graphe.get(v, {}):
        if w not in index:
            visite(w)
            bas[v] = min(bas[v], bas[w])
        elif w in sur_pile:
            bas[v] = min(bas[v], index[w])
    if bas[v] == index[v]:
        composante = []
        while True:
            w = pile.pop()
            sur_pile.discard(w)
            composante.append(w)
            if w == v:
                break
        if len(composante) > 1:
            composantes.append(sorted(composante))
sys.setrecursionlimit(10000)
for v in sorted(graphe):
    if v not in index:
        visite(v)
for composante in composantes:
    liens = [graphe[a][b] for a in composante for b in graphe.get(a, {}) if b in composante]
    echecs.append("folder cycle among " + ", ".join(composante) + ": " + "; ".join(sorted(liens)))

# The programs' own code (everything "programmes" builds and compiles) is built with the
# project's warnings, each of them an error in the ordinary build.
sanitiseurs = re.search(r"^TORNAVEL_SANITISEURS:BOOL=(ON|TRUE|1)$", open(os.path.join(construction, "CMakeCache.txt")).read(),
                        re.M | re.I) is not None
if "programmes" in par_nom:
    for nom in sorted(vues):
        for groupe in par_nom[nom].get("compileGroups", []):
            if groupe.get("language") != "CXX":
                continue
            options = " ".join(f["fragment"] for f in groupe.get("compileCommandFragments", [])).split()
            requises = ["-Wall", "-Wextra"] + ([] if sanitiseurs else ["-Werror"])
            for o in requises:
                if o not in options:
                    echecs.append(nom + " is compiled without " + o)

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

# Every yes/no question states the answer Enter gives (Question, its default the answer that
# loses nothing): none is left to the toolkit's "Yes" through a message box with Yes and No.
oui_non = re.compile(r'\bMsgBox\s*\((?:[^;]|\n)*?Boutons::OuiNon')
for dossier, sous_dossiers, fichiers in os.walk(sources):
    relatif = os.path.relpath(dossier, sources)
    premier = relatif.split(os.sep)[0]
    if relatif != "." and (premier.startswith((".", "build")) or premier in ("tools", "tests")):
        sous_dossiers[:] = []
        continue
    for f in fichiers:
        chemin = os.path.join(dossier, f)
        if f.endswith(".cpp") and oui_non.search(sans_commentaires(open(chemin, errors="replace").read())):
            echecs.append("a yes/no question without its default in " + os.path.relpath(chemin, sources))

for e in echecs:
    print(e)
sys.exit(1 if echecs else 0)
