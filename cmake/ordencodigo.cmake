# Code layout of the optimised g++ builds.
#
# Every function goes in a section of its own, and the gold linker lays the functions that the
# quick match and the season run most side by side, in the order cmake/orden_codigo.txt lists them:
# along their calls, each function after the caller that calls it most. The cold blocks g++ moves
# out of line, the start-up and the exit code go after them. The default layout scattered the
# match's hot code over the whole program among code that never runs: packed, it takes fewer
# instruction cache lines, a step's code lies together and spreads evenly over the cache's sets.
# No padding goes before jump targets and loops either: it only spreads the hot code (and runs as
# no-ops before a loop); functions keep their alignment. The layout changes no result, only
# addresses. The read-only data keep a segment of their own that cannot run, as with the default
# linker (gold's --rosegment).
#
# The list is made by tools/orden_codigo.py from callgrind profiles of the benchmarks. A function it
# names that a program lacks (renamed, removed, another program's) is passed over, so the list only
# has to be made again when the hot code has changed much. The sanitizer, fuzz and debug builds
# keep the default layout, and so does a machine without gold (the configuration says so).
option(KLB_ORDEN_CODIGO "Lay out the hot functions of optimised g++ builds together (gold linker)" ON)
set(KLB_ORDEN_SECCIONES ${PROJECT_SOURCE_DIR}/cmake/orden_codigo.txt)
set(KLB_ORDEN_ACTIVA OFF)

if(KLB_ORDEN_CODIGO AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_C_COMPILER_ID STREQUAL "GNU"
    AND NOT KLB_SANITIZE AND NOT KLB_FUZZ AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  include(CheckLinkerFlag)
  set(klb_enlace -fuse-ld=gold LINKER:--rosegment LINKER:--section-ordering-file,${KLB_ORDEN_SECCIONES})
  check_linker_flag(CXX "${klb_enlace}" KLB_ENLACE_ORDENADO)
  if(KLB_ENLACE_ORDENADO)
    add_compile_options(-ffunction-sections -falign-jumps=1 -falign-loops=1)
    add_link_options(${klb_enlace})
    set(KLB_ORDEN_ACTIVA ON)
  else()
    message(STATUS "The linker takes no order of the functions (gold): the default code layout")
  endif()
  unset(klb_enlace)
endif()

# klb_orden_codigo_dependencias(<folder>)
# Has every program below the folder linked again when the list changes (the linker reads it, the
# build does not know it otherwise).
function(klb_orden_codigo_dependencias carpeta)
  if(NOT KLB_ORDEN_ACTIVA)
    return()
  endif()
  get_property(objetivos DIRECTORY ${carpeta} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(objetivo IN LISTS objetivos)
    get_target_property(tipo ${objetivo} TYPE)
    if(tipo MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
      set_property(TARGET ${objetivo} APPEND PROPERTY LINK_DEPENDS ${KLB_ORDEN_SECCIONES})
    endif()
  endforeach()
  get_property(subcarpetas DIRECTORY ${carpeta} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subcarpetas)
    klb_orden_codigo_dependencias(${sub})
  endforeach()
endfunction()
