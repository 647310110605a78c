# Runs cmake/PchChecksum.cmake on small fixtures, then looks at the checksums of
# the build it belongs to. Arguments: SCRIPT, WORK_DIR, BUILD_DIR, DONORS (the
# donor targets when precompiled headers are on, else empty).
file(REMOVE_RECURSE "${WORK_DIR}")

# Writes a fixture folder (a precompiled header's folder with the header CMake
# writes, the preprocessed text, the settings) and gives the checksum written
# beside the header, or "failed".
function(checksum_of name preprocessed settings out)
  set(folder "${WORK_DIR}/${name}")
  file(WRITE "${folder}/preprocessed.txt" "${preprocessed}")
  file(WRITE "${folder}/settings.txt" "${settings}")
  if(NOT name MATCHES "without-header")
    file(WRITE "${folder}/donor.dir/cmake_pch.hxx" "#include <vector>\n")
  endif()
  execute_process(
    COMMAND "${CMAKE_COMMAND}" "-DPREPROCESSED=${folder}/preprocessed.txt" "-DSETTINGS=${folder}/settings.txt"
            "-DCHECKSUM=${folder}/donor.sum" "-DHEADER_FOLDER=${folder}/donor.dir" -P "${SCRIPT}"
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(NOT result EQUAL 0)
    set(${out} "failed" PARENT_SCOPE)
    return()
  endif()
  file(READ "${folder}/donor.dir/cmake_pch.hxx.gch.sum" beside)
  file(READ "${folder}/donor.sum" kept)
  if(NOT beside STREQUAL kept)
    message(FATAL_ERROR "${name}: the checksum beside the header differs from the one kept")
  endif()
  set(${out} "${beside}" PARENT_SCOPE)
endfunction()

set(text "namespace std { template <class T> class vector; }\n")
set(release "GNU 12.2.0\n -O2 -g -DNDEBUG\n20 OFF OFF\n")
checksum_of(clone-a "${text}" "${release}" first)
checksum_of(clone-b "${text}" "${release}" second)
checksum_of(other-header "${text}// one more line\n" "${release}" changed_header)
checksum_of(debug "${text}" "GNU 12.2.0\n -g\n20 OFF OFF\n" debug)
checksum_of(without-header "${text}" "${release}" without_header)

if(NOT first STREQUAL second)
  message(FATAL_ERROR "Two clones of the same header get different checksums, so no clone reuses another's objects")
endif()
if(first STREQUAL changed_header)
  message(FATAL_ERROR "A header whose text changed keeps its checksum, so ccache would hand back stale objects")
endif()
if(first STREQUAL debug)
  message(FATAL_ERROR "Other build settings keep the checksum")
endif()
if(NOT without_header STREQUAL "failed")
  message(FATAL_ERROR "A checksum was written where no precompiled header lies")
endif()

# In this build: each donor's checksum lies beside its header, as ccache reads it.
foreach(donor IN LISTS DONORS)
  set(beside "${BUILD_DIR}/CMakeFiles/${donor}.dir/cmake_pch.hxx.gch.sum")
  set(kept "${BUILD_DIR}/generated/pch/${donor}.sum")
  if(NOT EXISTS "${beside}" OR NOT EXISTS "${kept}")
    message(FATAL_ERROR "No checksum of ${donor}'s precompiled header (${beside})")
  endif()
  file(READ "${beside}" beside_text)
  file(READ "${kept}" kept_text)
  if(NOT beside_text STREQUAL kept_text)
    message(FATAL_ERROR "The checksum beside ${donor}'s header is not the one made at build time")
  endif()
endforeach()
