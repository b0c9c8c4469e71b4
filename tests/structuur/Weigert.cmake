# Runs the include-direction check on a tree with known faults: it must fail
# and name each fault, and pass over the file that breaks no rule.
execute_process(COMMAND ${CMAKE_COMMAND} -DBRON=${BOOM} -P ${CONTROLE}
                RESULT_VARIABLE uitkomst ERROR_VARIABLE uitvoer OUTPUT_VARIABLE uitvoer)
if(uitkomst EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with upward includes:\n${uitvoer}")
endif()
foreach(verwacht "model/Omhoog.cpp: includes editor/Venster.h" "engine/Toolkit.cpp: includes the Qt header QPainter"
                 "platform/posix/Zijwaarts.cpp: includes platform/qt/QtVenster.h"
                 "commands/Breed.cpp: includes editor/Kurvel.h")
  string(FIND "${uitvoer}" "${verwacht}" plek)
  if(plek EQUAL -1)
    message(FATAL_ERROR "the check did not report \"${verwacht}\":\n${uitvoer}")
  endif()
endforeach()
foreach(onverwacht "Omhoog.cpp: includes geometry" "editor/Goed.cpp" "Zijwaarts.cpp: includes platform/Bestandssysteem.h"
                   "Breed.cpp: includes editor/Functieomgeving.h")
  string(FIND "${uitvoer}" "${onverwacht}" plek)
  if(NOT plek EQUAL -1)
    message(FATAL_ERROR "the check reported an allowed include (\"${onverwacht}\"):\n${uitvoer}")
  endif()
endforeach()
