# Helpers shared by every folder's CMakeLists.

# The standard headers nearly every library source reads, compiled once for all the libraries: the
# first library made builds them and the others reuse its precompiled header (every C++ unit is
# compiled with the same flags and definitions, which that needs; see the top CMakeLists).
set(KLB_CABECERAS_BIBLIOTECAS <cstdint> <cstdio> <cstdlib> <cstring> <cmath> <new> <utility>
  <string> <vector> <map> <set> <algorithm> <memory> <functional>)
# The test programs' one: GoogleTest's headers, the heaviest part of every test source, with the
# standard ones the tests use most.
set(KLB_CABECERAS_PRUEBAS <gtest/gtest.h> <gmock/gmock.h> <cstdint> <cstring> <string> <vector>
  <map> <set> <algorithm> <memory> <filesystem> <fstream>)

# klb_cabecera_compartida(<target> <group> <headers>...)
# Gives the target the group's precompiled header: the first target of the group builds it, the
# others reuse it.
function(klb_cabecera_compartida name grupo)
  get_property(duena GLOBAL PROPERTY KLB_PCH_${grupo})
  if(duena)
    target_precompile_headers(${name} REUSE_FROM ${duena})
  else()
    target_precompile_headers(${name} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY KLB_PCH_${grupo} ${name})
  endif()
endfunction()

# klb_prueba_sin_instrumentar(<target>)
# In the sanitizer build, a test program's own sources (assertions, fixtures, tables of cases) are
# compiled without the sanitizers' instrumentation, which was most of their compile time; the program
# still links the sanitizers' runtimes, and the game's libraries it tests stay instrumented, so a fault
# in the game's code that a test drives is still reported.
function(klb_prueba_sin_instrumentar name)
  if(KLB_SANITIZE)
    target_compile_options(${name} PRIVATE -fno-sanitize=address,undefined)
  endif()
endfunction()

# klb_library(<target> [DEPS <targets>...])
# One library per folder: every .cpp below the folder goes in, except those of a
# "main" subfolder (program entry points). A folder with no sources yet is an
# interface target, so that later work only has to add files.
function(klb_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main/[^/]*$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    klb_cabecera_compartida(${name} bibliotecas ${KLB_CABECERAS_BIBLIOTECAS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# klb_test(<program> <folder under tests/> DEPS <targets>... [PARTS <n>] [COST <seconds>]
#          [SOLOS <case>=<seconds>...] [GRAFICOS])
# One GoogleTest program per subsystem or group of subsystems; CTest runs each
# program as one test so that a program's shared fixtures are built once. A
# long program runs as PARTS tests instead, each taking every n-th of its test
# cases (GoogleTest's shards), so that CTest runs the parts side by side. A case
# much longer than the rest (SOLOS, "Suite.Case" with its rough run time) runs as
# a test of its own (<program>_<Suite.Case>) and the parts share the other cases,
# so that no part waits on two of them. Each
# test takes a core ("nucleos:1", see ./run-tests) while it runs. COST,
# the program's rough run time under the sanitizers, makes CTest start the long
# ones first on a fresh build, which has no timings of its own yet. GRAFICOS: the program's cases
# use the sample world's screen or club pictures, which CTest draws once for the whole run
# (tests/CMakeLists.txt) before the program starts.
function(klb_test name dir)
  cmake_parse_arguments(ARG "GRAFICOS" "PARTS;COST" "DEPS;SOLOS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  # Fixtures in anonymous namespaces end up as bases of GoogleTest's generated
  # classes; batched compilation makes g++ warn about that, harmlessly.
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  # The test sources themselves (assertions, fixtures, tables of cases) are compiled unoptimised:
  # optimising GoogleTest's expanded macros under the sanitizers took most of the build, and the
  # work the tests drive runs in the libraries, which keep the build type's optimisation.
  if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${name} PRIVATE -O0)
  endif()
  klb_prueba_sin_instrumentar(${name})
  klb_cabecera_compartida(${name} pruebas ${KLB_CABECERAS_PRUEBAS})
  # The software OpenGL driver draws in the calling thread and keeps no shader cache on disk: left
  # to itself it starts a pool of drawing threads and a cache writer with the first context, and
  # they live until the process ends, when the leak checker stops every thread to scan it; that
  # stop now and then crashed the checker's own tracer after every test had passed.
  set(entorno "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;KLB_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  string(APPEND entorno ";LP_NUM_THREADS=0;MESA_SHADER_CACHE_DISABLE=true")
  # Watched matches stay in the summary unless a test installs a machine that plays them in 3D: the
  # game offers 3D wherever a context can be made, which the headless one can, and matches drawn
  # frame by frame would slow every test that watches one.
  string(APPEND entorno ";KLB_SIMULADOR=0")
  # The texts start in Spanish whatever the locale of the machine that runs the tests (with no digit
  # held the game takes the locale's language).
  string(APPEND entorno ";LC_ALL=C")
  set(fijos "")
  if(ARG_GRAFICOS)
    string(APPEND entorno ";KLB_GRAFICOS_PRUEBA=${KLB_GRAFICOS_PRUEBA}")
    set(fijos graficos_prueba)
  endif()
  # Each program runs in an empty folder of its own, which is the game folder of the cases that set
  # none: every file the game looks for there (the simulator's clips, for one) is looked up by
  # reading the folder, and the build folder's many entries made that a third of loading a match.
  set(carpeta ${CMAKE_CURRENT_BINARY_DIR}/carpetas/${name})
  file(MAKE_DIRECTORY ${carpeta})
  set(opciones --gtest_brief=1)
  set(resto ${ARG_COST})
  set(fuera "")
  foreach(solo ${ARG_SOLOS})
    string(REPLACE "=" ";" par "${solo}")
    list(GET par 0 caso)
    list(GET par 1 coste)
    add_test(NAME ${name}_${caso} COMMAND ${name} --gtest_brief=1 --gtest_filter=${caso} WORKING_DIRECTORY ${carpeta})
    set_tests_properties(${name}_${caso} PROPERTIES ENVIRONMENT "${entorno}" TIMEOUT 900 RESOURCE_GROUPS nucleos:1
                         FIXTURES_REQUIRED "${fijos}" COST ${coste})
    list(APPEND fuera ${caso})
    if(resto)
      math(EXPR resto "${resto} - ${coste}")
    endif()
  endforeach()
  if(fuera)
    list(JOIN fuera ":" fuera)
    list(APPEND opciones --gtest_filter=-${fuera})
  endif()
  if(NOT ARG_PARTS OR ARG_PARTS LESS 2)
    add_test(NAME ${name} COMMAND ${name} ${opciones} WORKING_DIRECTORY ${carpeta})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${entorno}" TIMEOUT 900 RESOURCE_GROUPS nucleos:1
                         FIXTURES_REQUIRED "${fijos}")
    if(resto)
      set_tests_properties(${name} PROPERTIES COST ${resto})
    endif()
    return()
  endif()
  math(EXPR ultima "${ARG_PARTS} - 1")
  foreach(i RANGE ${ultima})
    add_test(NAME ${name}_${i} COMMAND ${name} ${opciones} WORKING_DIRECTORY ${carpeta})
    set_tests_properties(${name}_${i} PROPERTIES
      ENVIRONMENT "${entorno};GTEST_TOTAL_SHARDS=${ARG_PARTS};GTEST_SHARD_INDEX=${i}"
      TIMEOUT 900 RESOURCE_GROUPS nucleos:1 FIXTURES_REQUIRED "${fijos}")
    if(resto)
      math(EXPR parte "${resto} / ${ARG_PARTS}")
      set_tests_properties(${name}_${i} PROPERTIES COST ${parte})
    endif()
  endforeach()
endfunction()
