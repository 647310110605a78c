# Checks every #include "..." of the source tree against the allowed directions
# between the folders, so that no layer grows a hidden tie to one above it.
#   cmake -DSOURCE_DIR=<source tree> -P CheckIncludeDirections.cmake
# Fails listing every include that goes the wrong way or that names no file.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "Give the source tree: cmake -DSOURCE_DIR=<folder> -P ${CMAKE_CURRENT_LIST_FILE}")
endif()

# Areas, most specific first, each with the areas its files may include. shared/
# is what every program links, so the main program and the activities stand side
# by side on it and on the layers below. Test
# code (a tests/ or testkit/ folder) may also include the test support (tests/).
# tools/ is reachable only from tools/ itself, so no program a learner runs
# includes it. In the main program, app/ is the composition root: the only place
# that puts the core, the users and the editor together. Within activities/, a
# program (activities/<group>/<program>/) includes no other program, and the
# framework none at all.
set(main_areas main/core/app main/core main/users main/editor)
set(areas shared main/core/app main/core main/users main/editor platform common activities tools tests bench)
set(allowed_platform platform)
set(allowed_common platform common)
set(allowed_shared platform common shared)
set(allowed_main/core platform common shared main/core)
set(allowed_main/users platform common shared main/core main/users)
set(allowed_main/editor platform common shared main/core main/editor)
set(allowed_main/core/app platform common shared ${main_areas})
set(allowed_activities platform common shared activities)
set(allowed_tools platform common tools)
set(allowed_tests platform common shared ${main_areas} activities tests)
set(allowed_bench platform common shared ${main_areas} activities tests bench)

# The area of a path relative to the source tree; "" when it lies in none.
function(area_of path result)
  foreach(area IN LISTS areas)
    string(LENGTH "${area}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL "${area}/")
      set(${result} "${area}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${result} "" PARENT_SCOPE)
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/../support/SourceTree.cmake")
dvl_source_files("${SOURCE_DIR}" sources)

# The program folder activities/<group>/<program> a path lies in; "" for the
# framework and everything outside the programs.
function(activity_program_of path result)
  if(path MATCHES "^activities/([^/]+)/([^/]+)/" AND NOT CMAKE_MATCH_1 STREQUAL "framework")
    set(${result} "activities/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}" PARENT_SCOPE)
  else()
    set(${result} "" PARENT_SCOPE)
  endif()
endfunction()

# Finds the file an include names: beside the including file, from the source
# tree, or (for folders a target adds to the include path) the one file of the
# tree whose path ends with it. A header the build makes from cmake/<name>.in
# counts as "generated".
function(resolve_include including name result)
  get_filename_component(folder "${including}" DIRECTORY)
  foreach(candidate "${folder}/${name}" "${name}")
    if(EXISTS "${SOURCE_DIR}/${candidate}" AND NOT IS_DIRECTORY "${SOURCE_DIR}/${candidate}")
      cmake_path(SET normal NORMALIZE "${candidate}")
      set(${result} "${normal}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(matches)
  foreach(source IN LISTS sources)
    string(FIND "/${source}" "/${name}" at REVERSE)
    string(LENGTH "/${source}" source_length)
    string(LENGTH "/${name}" name_length)
    math(EXPR end "${at} + ${name_length}")
    if(at GREATER_EQUAL 0 AND end EQUAL source_length)
      list(APPEND matches "${source}")
    endif()
  endforeach()
  list(LENGTH matches count)
  if(count EQUAL 1)
    set(${result} "${matches}" PARENT_SCOPE)
  elseif(count EQUAL 0 AND EXISTS "${SOURCE_DIR}/cmake/${name}.in")
    set(${result} "generated" PARENT_SCOPE)
  elseif(count EQUAL 0)
    set(${result} "" PARENT_SCOPE)
  else()
    set(${result} "ambiguous" PARENT_SCOPE)
  endif()
endfunction()

set(problems)
foreach(source IN LISTS sources)
  area_of("${source}" from)
  if(from STREQUAL "")
    list(APPEND problems "${source}: its folder has no row in the table of include directions")
    continue()
  endif()
  set(may ${allowed_${from}})
  activity_program_of("${source}" from_program)
  dvl_is_test_code("${source}" test_code)
  if(test_code)
    list(APPEND may tests)
  endif()
  file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" name "${line}")
    resolve_include("${source}" "${name}" target)
    if(target STREQUAL "generated")
      continue()
    elseif(target STREQUAL "")
      list(APPEND problems "${source}: \"${name}\" names no file of the source tree")
    elseif(target STREQUAL "ambiguous")
      list(APPEND problems "${source}: \"${name}\" names several files of the source tree")
    else()
      area_of("${target}" to)
      activity_program_of("${target}" to_program)
      if(NOT to IN_LIST may)
        string(REPLACE ";" "/, " may_text "${may}")
        list(APPEND problems "${source} includes ${target}: ${from}/ may include only ${may_text}/")
      elseif(from STREQUAL "activities" AND to_program AND NOT to_program STREQUAL from_program)
        set(rule "an activity program includes only itself, the framework and the layers below")
        list(APPEND problems "${source} includes ${target}: ${rule}, never another program")
      endif()
    endif()
  endforeach()
endforeach()

list(LENGTH sources checked)
if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Includes against the allowed directions:\n  ${text}")
endif()
message(STATUS "${checked} source files include only in the allowed directions")
