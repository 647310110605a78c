# The source files the tree's source checks read, for cmake -P scripts:
#   include(<this file>)
#   dvl_source_files("${SOURCE_DIR}" sources)
# Gives every *.h, *.hpp, *.cpp and *.cc outside the build folders, relative to
# the source tree and sorted; stops when there is none.
function(dvl_source_files source_dir result)
  file(GLOB top_entries RELATIVE "${source_dir}" "${source_dir}/*")
  set(sources)
  foreach(entry IN LISTS top_entries)
    if(entry MATCHES "^(build|scratch|\\.)" OR NOT IS_DIRECTORY "${source_dir}/${entry}")
      continue()
    endif()
    file(GLOB_RECURSE found RELATIVE "${source_dir}" "${source_dir}/${entry}/*.h" "${source_dir}/${entry}/*.hpp"
         "${source_dir}/${entry}/*.cpp" "${source_dir}/${entry}/*.cc")
    list(APPEND sources ${found})
  endforeach()
  list(SORT sources)
  if(NOT sources)
    message(FATAL_ERROR "No source files found in ${source_dir}")
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# True for test code: a tests/ or testkit/ folder anywhere, or the bench.
function(dvl_is_test_code path result)
  if("/${path}" MATCHES "/(tests|testkit)/" OR path MATCHES "^bench/")
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()
