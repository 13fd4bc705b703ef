# The warnings the programs' own code is built with: any of them stops the ordinary build
# (the sanitizer build, unoptimised, sees fewer and only reports them). The test programs
# and the fuzz targets keep theirs as warnings.
set(TORNAVEL_AVERTISSEMENTS -Wall -Wextra $<$<NOT:$<BOOL:${TORNAVEL_SANITISEURS}>>:-Werror>)

# tornavel_library(target folder deps... [FICHIERS names...] [SAUF names...]): a static
# library of the .cpp files of one folder. FICHIERS keeps only the files of those names
# (without extension), SAUF leaves them out: one folder then gives two libraries, its
# calculation apart from its windows.
function(tornavel_library cible dossier)
  cmake_parse_arguments(PARSE_ARGV 2 choix "" "" "FICHIERS;SAUF")
  set(liens ${choix_UNPARSED_ARGUMENTS})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${dossier}/*.cpp ${CMAKE_SOURCE_DIR}/${dossier}/*.h
       ${CMAKE_SOURCE_DIR}/${dossier}/*.qrc)
  list(FILTER sources EXCLUDE REGEX "/\\.#")
  set(retenues)
  foreach(s ${sources})
    get_filename_component(nom ${s} NAME_WE)
    if(choix_FICHIERS AND NOT nom IN_LIST choix_FICHIERS)
      continue()
    endif()
    if(nom IN_LIST choix_SAUF)
      continue()
    endif()
    list(APPEND retenues ${s})
  endforeach()
  set(sources ${retenues})
  set(avecCpp FALSE)
  foreach(s ${sources})
    if(s MATCHES "\\.cpp$")
      set(avecCpp TRUE)
    endif()
  endforeach()
  if(avecCpp)
    add_library(${cible} STATIC ${sources})
    target_include_directories(${cible} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${dossier})
  else()
    add_library(${cible} INTERFACE)
    target_include_directories(${cible} INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${dossier})
  endif()
  if(avecCpp)
    target_link_libraries(${cible} PUBLIC ${liens})
    target_compile_options(${cible} PRIVATE ${TORNAVEL_AVERTISSEMENTS})
  else()
    target_link_libraries(${cible} INTERFACE ${liens})
  endif()
endfunction()

# The limit of each test program (or shard) in seconds.
set(TORNAVEL_DELAI_TEST 1500 CACHE STRING "Time limit of each test program or shard, in seconds")

# tornavel_tests(folder libs...): one test program of the .cpp files of tests/<folder>,
# compiled without optimisation (half the cost; the code under test stays optimised in
# its libraries).
function(tornavel_tests dossier)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dossier}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" nom "test_${dossier}")
  add_executable(${nom} ${sources})
  set_target_properties(${nom} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${nom} PRIVATE test_support ${ARGN})
  target_compile_options(${nom} PRIVATE -O0)
  add_dependencies(${nom} base_donnees)
  # A long program runs as TORNAVEL_PARTS_<name> shards, side by side, each under the limit.
  # The limit holds for the slowest machine the checks run on (two cores, a busy neighbour,
  # the sanitizer build): about five times what the longest shard takes there when quiet.
  set(parts 1)
  if(DEFINED TORNAVEL_PARTS_${nom})
    set(parts ${TORNAVEL_PARTS_${nom}})
  endif()
  # CTest starts the longest first (a new build folder has no times of its own yet), so that
  # no long program is left running alone at the end: TORNAVEL_DUREE_<name> is about what one
  # shard takes under the sanitizers on a quiet core, in seconds.
  set(duree 1)
  if(DEFINED TORNAVEL_DUREE_${nom})
    set(duree ${TORNAVEL_DUREE_${nom}})
  endif()
  if(parts EQUAL 1)
    add_test(NAME ${nom} COMMAND ${nom})
    set_tests_properties(${nom} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${TORNAVEL_DELAI_TEST}
      COST ${duree})
  else()
    math(EXPR dernier "${parts} - 1")
    foreach(i RANGE ${dernier})
      add_test(NAME ${nom}_${i} COMMAND ${nom})
      set_tests_properties(${nom}_${i} PROPERTIES TIMEOUT ${TORNAVEL_DELAI_TEST} COST ${duree} ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${parts};GTEST_SHARD_INDEX=${i}")
    endforeach()
  endif()
endfunction()

# tornavel_bench(file libs...): one benchmark program.
function(tornavel_bench fichier)
  get_filename_component(nom ${fichier} NAME_WE)
  string(REGEX REPLACE "^bench_" "" nom ${nom})
  add_executable(bench_${nom} ${fichier})
  set_target_properties(bench_${nom} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(bench_${nom} PRIVATE benchmark::benchmark ${ARGN})
endfunction()
