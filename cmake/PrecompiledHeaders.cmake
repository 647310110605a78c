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

  # ccache hashes a precompiled header through the checksum file beside it: the
  # header itself holds the build folder's path, so another clone would never
  # find the objects made with it. The checksum names what the header is made
  # of: the compiler, Qt, the flags and the headers.
  foreach(donor dvl_pch_core dvl_pch_widgets)
    string(SHA256 checksum "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} Qt ${Qt6_VERSION} \
${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${CMAKE_BUILD_TYPE}} ${DVL_SANITIZE} ${DVL_WERROR} \
${DVL_PCH_CORE_HEADERS} ${DVL_PCH_WIDGETS_HEADERS} ${donor}")
    file(WRITE "${CMAKE_BINARY_DIR}/CMakeFiles/${donor}.dir/cmake_pch.hxx.gch.sum" "${checksum}\n")
  endforeach()

  _dvl_collect_targets("${PROJECT_SOURCE_DIR}" targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "STATIC_LIBRARY" OR target MATCHES "^dvl_pch_")
      continue()
    endif()
    _dvl_compile_closure(${target} closure)
    # SDL2's flags define _REENTRANT, which no donor is built with.
    if("PkgConfig::SDL2" IN_LIST closure)
      continue()
    elseif("Qt6::Widgets" IN_LIST closure)
      target_precompile_headers(${target} REUSE_FROM dvl_pch_widgets)
    elseif("Qt6::Core" IN_LIST closure)
      target_precompile_headers(${target} REUSE_FROM dvl_pch_core)
    endif()
  endforeach()
endfunction()
