# Writes the checksum ccache trusts in place of a precompiled header (see
# cmake/PrecompiledHeaders.cmake): the hash of the build settings and of the
# donor's headers as preprocessed with its flags. Run at build time:
#   cmake -DPREPROCESSED=<probe output> -DSETTINGS=<settings file> -DCHECKSUM=<file>
#         -DHEADER_FOLDER=<the donor's precompiled header folder> -P PchChecksum.cmake
foreach(variable PREPROCESSED SETTINGS CHECKSUM HEADER_FOLDER)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "PchChecksum.cmake needs -D${variable}=...")
  endif()
endforeach()
if(NOT EXISTS "${HEADER_FOLDER}/cmake_pch.hxx")
  message(FATAL_ERROR "No precompiled header in ${HEADER_FOLDER}: CMake keeps it elsewhere now, "
                      "so ccache would not find its checksum. Update cmake/PrecompiledHeaders.cmake.")
endif()
file(SHA256 "${SETTINGS}" settings)
file(SHA256 "${PREPROCESSED}" content)
string(SHA256 checksum "${settings} ${content}")
# Written only when it changed, so an unchanged header leaves the files untouched.
foreach(file "${CHECKSUM}" "${HEADER_FOLDER}/cmake_pch.hxx.gch.sum")
  set(old "")
  if(EXISTS "${file}")
    file(READ "${file}" old)
  endif()
  if(NOT old STREQUAL "${checksum}\n")
    file(WRITE "${file}" "${checksum}\n")
  endif()
endforeach()
