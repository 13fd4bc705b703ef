# The numbers of the texts the programs are built with, from the language table's source:
# cmake -DTABLE=data/Idiomas.tsv -DSORTIE=NumerosTextes.cpp -P NumerosTextes.cmake
# The start-up refuses a database that lacks any of them.
file(READ ${TABLE} texte)
string(REGEX MATCHALL "\n[0-9]+\t" debuts "${texte}")
set(numeros "")
foreach(d IN LISTS debuts)
  string(STRIP "${d}" n)
  string(APPEND numeros "${n},\n")
endforeach()
set(contenu "// Made by cmake/NumerosTextes.cmake from ${TABLE}.\n#include \"frame/ControleBase.h\"\n\n"
  "const std::vector<int>& NumerosTextesLivres()\n{\n    static const std::vector<int> numeros{\n${numeros}};\n"
  "    return numeros;\n}\n")
file(WRITE ${SORTIE} "${contenu}")
