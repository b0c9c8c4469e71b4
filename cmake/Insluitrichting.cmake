# Checks the direction of every #include "..." under a source tree: a layer
# uses only the layers below it, and only the Qt platform includes Qt.
#
#   cmake -DBRON=<src> [-DSTEMPEL=<file>] -P Insluitrichting.cmake
#
# The layers, lowest first: geometry, model, engine, persistence, editor,
# then commands, then app. The blending panel's plot knows only points and
# the drawing surface; the main window (editor) draws the panel with it, and
# the features beyond the window's own handlers (commands) sit above it. The
# interface headers directly in platform/ may be used from engine up;
# platform/headless, platform/posix and platform/qt use only those headers
# and their own folder, and only app wires an implementation in. The
# features (commands) reach the main window only through its narrow
# interface, never through editor/Kurvel.h itself. Any
# violation ends the run with an error, which fails the build or the test.
cmake_minimum_required(VERSION 3.25)
if(NOT BRON)
  message(FATAL_ERROR "BRON (the source tree to check) is not set")
endif()
get_filename_component(BRON "${BRON}" ABSOLUTE)

set(mag_geometry geometry)
set(mag_model geometry model)
set(mag_engine geometry model engine platform)
set(mag_persistence geometry model engine persistence platform)
set(mag_editor geometry model engine persistence editor blending platform)
set(mag_commands ${mag_editor} commands blending)
set(mag_blending geometry platform blending)
set(mag_app ${mag_editor} commands blending app platform/headless platform/posix platform/qt)
set(mag_platform platform)
set(mag_platform/headless platform platform/headless)
set(mag_platform/posix platform platform/posix)
set(mag_platform/qt platform platform/qt)

# The room of a path relative to the tree: its first folder, or for the
# platform's implementations the subfolder beneath platform/.
function(kamer pad uit)
  string(REGEX MATCH "^[^/]+" eerste "${pad}")
  if(eerste STREQUAL "platform" AND pad MATCHES "^platform/([^/]+)/")
    set(eerste "platform/${CMAKE_MATCH_1}")
  endif()
  set(${uit} "${eerste}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE bestanden RELATIVE "${BRON}" "${BRON}/*.h" "${BRON}/*.cpp")
list(SORT bestanden)
set(fouten "")
foreach(bestand IN LISTS bestanden)
  kamer("${bestand}" van)
  if(NOT DEFINED mag_${van})
    string(APPEND fouten "\n  ${bestand}: folder ${van} has no place among the layers")
    continue()
  endif()
  file(STRINGS "${BRON}/${bestand}" regels REGEX "^[ \t]*#[ \t]*include")
  foreach(regel IN LISTS regels)
    if(regel MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(doel "${CMAKE_MATCH_1}")
      kamer("${doel}" naar)
      if(NOT naar IN_LIST mag_${van})
        string(APPEND fouten "\n  ${bestand}: includes ${doel}, but ${van} may only use: ${mag_${van}}")
      elseif(van STREQUAL "commands" AND doel STREQUAL "editor/Kurvel.h")
        string(APPEND fouten "\n  ${bestand}: includes editor/Kurvel.h; a feature reaches the window through editor/Functieomgeving.h")
      endif()
    elseif(regel MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*)" AND NOT van STREQUAL "platform/qt")
      string(APPEND fouten "\n  ${bestand}: includes the Qt header ${CMAKE_MATCH_1}; only platform/qt may")
    endif()
  endforeach()
endforeach()

if(fouten)
  message(FATAL_ERROR "Includes against the direction of the layers:${fouten}")
endif()
list(LENGTH bestanden aantal)
message(STATUS "include direction: ${aantal} files checked")
if(STEMPEL)
  file(WRITE "${STEMPEL}" "")
endif()
