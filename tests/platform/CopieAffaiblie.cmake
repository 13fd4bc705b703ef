# A copy of the safe writer with one of its guards taken out, for a test to show that it
# sees the fault: cmake -DSOURCE=... -DSORTIE=... -DSANS=garde|verrou -P CopieAffaiblie.cmake
# The guard's text must be found, so that a rewrite of the writer cannot leave the copy
# silently whole.
file(READ ${SOURCE} texte)
if(SANS STREQUAL "garde")
  # A record's names may lead out of its folder.
  set(garde "if (!NomSimple(Nom(chemin)) || Dossier(chemin) != dossier)")
  set(affaiblie "if (Nom(chemin).isEmpty())")
elseif(SANS STREQUAL "verrou")
  # The folder's lock is taken at once, whoever holds it.
  set(garde "if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {")
  set(affaiblie "if (true) {")
else()
  message(FATAL_ERROR "SANS: garde or verrou")
endif()
string(FIND "${texte}" "${garde}" ou)
if(ou EQUAL -1)
  message(FATAL_ERROR "${SOURCE} no longer holds: ${garde}")
endif()
string(REPLACE "${garde}" "${affaiblie}" texte "${texte}")
file(WRITE ${SORTIE} "${texte}")
