#!/usr/bin/env python3
"""What ./run.sh builds, read from CMake's own model of the build folder: the target
"programmes" and every target it depends on, directly or not. A newcomer's first window
waits for these only: both programs, the database and the help files, and no test,
fuzz or benchmark program."""
import glob, json, os, re, sys

sources, construction = sys.argv[1], sys.argv[2]
echecs = []

# ./run.sh builds through scripts/construit.sh without an argument, which builds "programmes".
run = open(os.path.join(sources, "run.sh")).read()
if not re.search(r'scripts/construit\.sh"?\s*$', run, re.M):
    echecs.append("run.sh does not call scripts/construit.sh without an argument")
construit = open(os.path.join(sources, "scripts", "construit.sh")).read()
if not re.search(r'^cibles=\(--target programmes\)$', construit, re.M):
    echecs.append("scripts/construit.sh does not build the target programmes by default")

reponses = sorted(glob.glob(os.path.join(construction, ".cmake", "api", "v1", "reply", "codemodel-v2-*.json")))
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

for e in echecs:
    print(e)
sys.exit(1 if echecs else 0)
