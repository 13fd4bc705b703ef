# Runs the cam benchmark's comparison alone with one point shifted by DECALAGE of its field's
# size: with REFUS, the run must fail and name the shifted field; without, pass.
execute_process(COMMAND ${PROGRAMME} --benchmark_filter=^$ --decale=${DECALAGE}
  RESULT_VARIABLE code OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs)
message("${sortie}")
if(REFUS)
  if(code EQUAL 0)
    message(FATAL_ERROR "a point shifted by ${DECALAGE} of its size was accepted")
  endif()
  if(NOT sortie MATCHES "largest gap [^\n]*, loi\\.Position at point 1800")
    message(FATAL_ERROR "the refusal does not name the shifted field and point")
  endif()
elseif(NOT code EQUAL 0)
  message(FATAL_ERROR "a point shifted by ${DECALAGE} of its size, under the tolerance, was refused")
endif()
