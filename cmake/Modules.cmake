# Every folder of the engine layer and of the game is one static library built
# from the .cpp files in it. Components register themselves by class name from
# static initialisers, so the libraries are linked whole into every program.
# Our own modules do not link each other (only the programs link them, whole);
# what they name of each other in DEPS is for the reader and for the test lists, and
# scripts/check-layers holds each list to the modules its files include.

set_property(GLOBAL PROPERTY GAME_MODULES "")

function(game_module target)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    set(sources "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${target} PUBLIC GAME_ASSETS_DIR="${GAME_ASSETS_DIR}")
  set(own "")
  foreach(d IN LISTS M_DEPS)
    if(d MATCHES "^(platform|game)_")
      list(APPEND own ${d})
    else()
      target_link_libraries(${target} PUBLIC ${d})
    endif()
  endforeach()
  set_property(TARGET ${target} PROPERTY GAME_OWN_DEPS "${own}")
  set_property(GLOBAL APPEND PROPERTY GAME_MODULES ${target})
endfunction()

# The module and every module it names, directly or further down.
function(module_closure out)
  set(result "")
  set(todo ${ARGN})
  while(todo)
    list(POP_FRONT todo m)
    if(m IN_LIST result)
      continue()
    endif()
    list(APPEND result ${m})
    get_property(deps TARGET ${m} PROPERTY GAME_OWN_DEPS)
    list(APPEND todo ${deps})
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Links modules, whole, into a program; with no list, every module.
function(link_modules target)
  if(ARGN)
    module_closure(modules ${ARGN})
  else()
    get_property(modules GLOBAL PROPERTY GAME_MODULES)
  endif()
  foreach(m IN LISTS modules)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${m}>")
  endforeach()
endfunction()

function(link_all_modules target)
  link_modules(${target})
endfunction()
