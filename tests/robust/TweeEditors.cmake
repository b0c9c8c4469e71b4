# End to end: two kurvel programs at once under a virtual X server, each with
# a history directory of its own.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME e2e.TweeEditors
  COMMAND xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96"
          ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/twee_editors_e2e.py --kurvel $<TARGET_FILE:kurvel>
          --uitvoer ${PROJECT_BINARY_DIR}/tests/schermafdrukken/twee-editors)
set_tests_properties(e2e.TweeEditors PROPERTIES
  LABELS e2e TIMEOUT 180 RESOURCE_LOCK xvfb ENVIRONMENT "QT_QPA_PLATFORM=xcb")

# kurvel under a file size limit: a history entry past it is reported, and
# the editor runs on.
add_test(NAME e2e.Bestandsgrootte
  COMMAND xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96"
          ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/bestandsgrootte_e2e.py --kurvel $<TARGET_FILE:kurvel>
          --uitvoer ${PROJECT_BINARY_DIR}/tests/schermafdrukken/bestandsgrootte)
set_tests_properties(e2e.Bestandsgrootte PROPERTIES
  LABELS e2e TIMEOUT 180 RESOURCE_LOCK xvfb ENVIRONMENT "QT_QPA_PLATFORM=xcb")

# A split at a clicked point outside the curve's range is refused; every
# history entry stays finite.
add_test(NAME e2e.SplitsenBuitenDeKromme
  COMMAND xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96"
          ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/splitsen_e2e.py --kurvel $<TARGET_FILE:kurvel>
          --uitvoer ${PROJECT_BINARY_DIR}/tests/schermafdrukken/splitsen)
# After kill -9 the next start offers the last state and restores it byte for
# byte; after Exit nothing is offered.
add_test(NAME e2e.HerstellenNaKill
  COMMAND xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96"
          ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/herstel_e2e.py --kurvel $<TARGET_FILE:kurvel>
          --uitvoer ${PROJECT_BINARY_DIR}/tests/schermafdrukken/herstellen)
set_tests_properties(e2e.SplitsenBuitenDeKromme e2e.HerstellenNaKill PROPERTIES
  LABELS e2e TIMEOUT 180 RESOURCE_LOCK xvfb ENVIRONMENT "QT_QPA_PLATFORM=xcb")
