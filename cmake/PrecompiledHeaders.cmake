# Precompiled headers. Almost every source of the suite parses the same Qt and
# standard headers, which cost more than the source itself. Two donor libraries
# precompile them once, one with Qt Core and one with Qt Widgets, and every
# library of the suite reuses the donor that matches what it links, so a rules
# library never sees a widget header. Executables keep their plain compile (their
# position-independent flags differ from a library's, and gcc refuses a header
# precompiled with other ones).
#
# gcc only: the fuzz build (clang) and DVL_PRECOMPILE_HEADERS=OFF compile every
# source on its own. A donor's header that a library cannot use (other defines)
# is read as plain text, so the result never differs, only the time.
set(_DVL_PCH_CHECKSUM_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/PchChecksum.cmake")
option(DVL_PRECOMPILE_HEADERS "Precompile the Qt and standard headers every library parses" ON)

set(DVL_PCH_ENABLED OFF)
if(DVL_PRECOMPILE_HEADERS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(DVL_PCH_ENABLED ON)
  # ccache caches sources that use a precompiled header only when the compiler
  # names it in the preprocessed text (see cmake/CompilerCache.cmake).
  add_compile_options(-fpch-preprocess)
endif()

set(DVL_PCH_CORE_HEADERS
  <algorithm> <array> <functional> <map> <memory> <optional> <set> <string> <utility> <vector>
  <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QMap> <QObject> <QString>
  <QStringList> <QVariant>)
set(DVL_PCH_WIDGETS_HEADERS
  ${DVL_PCH_CORE_HEADERS}
  <QApplication> <QColor> <QFont> <QFontMetrics> <QKeyEvent> <QLabel> <QMouseEvent> <QPainter>
  <QPixmap> <QPushButton> <QTimer> <QWidget>)

# In `out`, the targets whose usage requirements (include folders, defines)
# reach the compile of `target`: what it links, and what those pass on.
function(_dvl_compile_closure target out)
  get_target_property(queue ${target} LINK_LIBRARIES)
  if(NOT queue)
    set(queue "")
  endif()
  set(seen "")
  while(queue)
    list(POP_FRONT queue current)
    # Generator expressions ($<LINK_ONLY:...>) and link options pass on nothing
    # to the compile.
    if(current MATCHES "^\\$<" OR current MATCHES "^-" OR current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    if(TARGET ${current})
      get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
      if(interface)
        list(APPEND queue ${interface})
      endif()
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(_dvl_collect_targets directory out)
  get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    _dvl_collect_targets("${subdirectory}" below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# ccache hashes a precompiled header through the checksum file beside it
# (sloppiness pch_external_checksum): the header itself holds the build folder's
# path, so another clone would never find the objects made with it. The checksum
# follows what the header is made of: a probe preprocesses the donor's headers
# with the donor's flags at build time (again whenever one of those headers
# changes, system headers included), and the settings that leave no trace in
# preprocessed text (optimisation, debug information, sanitizers) are added.
# Every library that reuses the header is built after the checksum, so none
# compiles against a header whose checksum is stale; the donor itself does not
# wait for it, so the header is made as early as ever.
function(_dvl_pch_checksum donor)
  set(folder "${CMAKE_BINARY_DIR}/generated/pch")
  set(probe_source "${folder}/${donor}_probe.cpp")
  get_target_property(headers ${donor} PRECOMPILE_HEADERS)
  set(text "// The donor's headers, preprocessed (not compiled) to checksum its precompiled header.\n")
  foreach(header IN LISTS headers)
    string(APPEND text "#include ${header}\n")
  endforeach()
  file(CONFIGURE OUTPUT "${probe_source}" CONTENT "${text}" @ONLY)

  add_library(${donor}_probe OBJECT "${probe_source}")
  # Its one output is the preprocessed text.
  set_target_properties(${donor}_probe PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  get_target_property(libraries ${donor} LINK_LIBRARIES)
  target_link_libraries(${donor}_probe PRIVATE ${libraries})
  # Directives kept, line markers (which hold paths) left out.
  target_compile_options(${donor}_probe PRIVATE -E -P -dD)

  # A file, so that a build after other settings makes the checksum again.
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  set(settings "${folder}/${donor}.settings")
  file(CONFIGURE OUTPUT "${settings}" CONTENT "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}
${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}
${CMAKE_CXX_STANDARD} ${DVL_SANITIZE} ${DVL_WERROR}
" @ONLY)
  # ccache reads the checksum beside the header, in the donor's folder of CMake's
  # making; the script stops the build if the header is not found there.
  get_target_property(donor_binary_dir ${donor} BINARY_DIR)
  set(header_folder "${donor_binary_dir}/CMakeFiles/${donor}.dir")
  set(checksum "${folder}/${donor}.sum")
  add_custom_command(
    OUTPUT "${checksum}"
    COMMAND "${CMAKE_COMMAND}" "-DPREPROCESSED=$<TARGET_OBJECTS:${donor}_probe>" "-DSETTINGS=${settings}"
            "-DCHECKSUM=${checksum}" "-DHEADER_FOLDER=${header_folder}"
            -P "${_DVL_PCH_CHECKSUM_SCRIPT}"
    DEPENDS ${donor}_probe "$<TARGET_OBJECTS:${donor}_probe>" "${settings}" "${_DVL_PCH_CHECKSUM_SCRIPT}"
    COMMENT "Checksum of the precompiled header of ${donor}"
    VERBATIM)
  add_custom_target(${donor}_checksum DEPENDS "${checksum}")
endfunction()

# Called once every target exists (the end of the top-level CMakeLists.txt).
function(dvl_precompile_common_headers)
  if(NOT DVL_PCH_ENABLED)
    return()
  endif()
  set(donor_source "${CMAKE_BINARY_DIR}/generated/pch_donor.cpp")
  file(WRITE "${donor_source}" "// Compiles nothing: its target only precompiles the common headers.\n")
  add_library(dvl_pch_core STATIC "${donor_source}")
  target_link_libraries(dvl_pch_core PRIVATE Qt6::Core)
  target_precompile_headers(dvl_pch_core PRIVATE ${DVL_PCH_CORE_HEADERS})
  add_library(dvl_pch_widgets STATIC "${donor_source}")
  target_link_libraries(dvl_pch_widgets PRIVATE Qt6::Widgets)
  target_precompile_headers(dvl_pch_widgets PRIVATE ${DVL_PCH_WIDGETS_HEADERS})

  foreach(donor dvl_pch_core dvl_pch_widgets)
    _dvl_pch_checksum(${donor})
  endforeach()

  _dvl_collect_targets("${PROJECT_SOURCE_DIR}" targets)
  set(reusing_core "")
  set(reusing_widgets "")
  set(compiled_alone "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "STATIC_LIBRARY" OR target MATCHES "^dvl_pch_")
      continue()
    endif()
    _dvl_compile_closure(${target} closure)
    # SDL2's flags define _REENTRANT, which no donor is built with.
    if("PkgConfig::SDL2" IN_LIST closure)
      list(APPEND compiled_alone ${target})
    elseif("Qt6::Widgets" IN_LIST closure)
      target_precompile_headers(${target} REUSE_FROM dvl_pch_widgets)
      add_dependencies(${target} dvl_pch_widgets_checksum)
      list(APPEND reusing_widgets ${target})
    elseif("Qt6::Core" IN_LIST closure)
      target_precompile_headers(${target} REUSE_FROM dvl_pch_core)
      add_dependencies(${target} dvl_pch_core_checksum)
      list(APPEND reusing_core ${target})
    else()
      list(APPEND compiled_alone ${target})
    endif()
  endforeach()
  foreach(list reusing_core reusing_widgets compiled_alone)
    list(SORT ${list})
    list(LENGTH ${list} count_${list})
    list(JOIN ${list} ", " text_${list})
  endforeach()
  message(STATUS "Precompiled Qt Core headers reused by ${count_reusing_core} libraries: ${text_reusing_core}")
  message(STATUS "Precompiled Qt Widgets headers reused by ${count_reusing_widgets} libraries: ${text_reusing_widgets}")
  message(STATUS "Libraries compiled without a precompiled header (${count_compiled_alone}): ${text_compiled_alone}")
endfunction()
