# dvl_find_translation_tool(<variable> <name>): Qt's own lrelease or lupdate,
# the one that comes with the Qt in use where it is, else the first on the path.
# Both come in the Debian package qt6-l10n-tools; Qt's LinguistTools package is
# not needed.
function(dvl_find_translation_tool variable name)
  find_program(${variable} NAMES ${name} ${name}-qt6
    HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}" NO_DEFAULT_PATH)
  find_program(${variable} NAMES ${name}-qt6 ${name})
  if(NOT ${variable})
    message(FATAL_ERROR "Qt's ${name} is missing: install the Debian package qt6-l10n-tools "
                        "(scripts/setup.sh lists it)")
  endif()
endfunction()
