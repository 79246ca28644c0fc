# What `cmake --install` puts on a Debian machine and the .deb that carries it
# (`cmake --build build --target package`). Included last, so every program
# target is known by now. On Windows scripts/windows-package.sh makes the zip
# and the installer; the build gives the program its icon.
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsResources.cmake)
endif()
if(WIN32 OR APPLE)
  return()
endif()

include(GNUInstallDirs)

if(TARGET Norvik)
  install(TARGETS Norvik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET norvik-check)
  install(TARGETS norvik-check RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# Found by norvik-check through the relative path uCheckCli compiles in.
if(TARGET norvik-check-documents)
  install(TARGETS norvik-check-documents RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/norvik)
endif()
if(TARGET norvik-check-word)
  install(TARGETS norvik-check-word RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/norvik)
endif()

# The desktop's database triggers (desktop-file-utils, shared-mime-info, the
# icon cache) pick these up on install; no maintainer scripts needed.
set(_norvik_pkg ${PROJECT_SOURCE_DIR}/packaging)
install(FILES ${_norvik_pkg}/norvik.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_norvik_pkg}/norvik.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${_norvik_pkg}/norvik-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

# The user guide (also inside the window: Pomoć → Upute), the examples, the
# copyright file and norvik-check's man page, where Debian keeps them.
set(_norvik_doc ${CMAKE_INSTALL_DATADIR}/doc/norvik)
install(FILES ${_norvik_pkg}/copyright DESTINATION ${_norvik_doc})
install(FILES ${PROJECT_SOURCE_DIR}/docs/UPUTE.md ${PROJECT_SOURCE_DIR}/docs/FILE-FORMAT.md
  ${PROJECT_SOURCE_DIR}/docs/window-1920x1080.png ${PROJECT_SOURCE_DIR}/docs/window-1366x768.png
  ${PROJECT_SOURCE_DIR}/docs/window-1024x600.png DESTINATION ${_norvik_doc})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${_norvik_doc}/examples)
if(TARGET norvik-check)
  # Man pages go compressed; the same bytes every build (no name or time stamp).
  set(_norvik_man ${PROJECT_BINARY_DIR}/norvik-check.1.gz)
  add_custom_command(OUTPUT ${_norvik_man}
    COMMAND gzip -9nc ${_norvik_pkg}/norvik-check.1 > ${_norvik_man}
    DEPENDS ${_norvik_pkg}/norvik-check.1 VERBATIM)
  add_custom_target(norvik_man ALL DEPENDS ${_norvik_man})
  install(FILES ${_norvik_man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME norvik)
set(CPACK_PACKAGE_VENDOR Norvik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Norvik <norvik@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "provjera čeličnog I-presjeka / steel I-section check (EN 1993-1-1)")
# CPack puts the summary first and indents the lines as Debian wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Norvik provjerava dvostruko simetrični čelični I-presjek (IPE, HEA, HEB, HEM
ili zavareni) prema HRN EN 1993-1-1: klasifikacija, otpornost presjeka,
izvijanje i bočno-torzijsko izvijanje. Piše hrvatski proračunski izvještaj
i izvozi ga u Word (.docx).

Norvik checks a doubly symmetric steel I section (IPE, HEA, HEB, HEM or
welded) against EN 1993-1-1: classification, cross-section resistance,
flexural and lateral-torsional buckling. It writes a Croatian calculation
report and exports it to Word (.docx).

The package holds the window (norvik) and the command-line checker
(norvik-check) for .norvik calculation files.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# dpkg-shlibdeps (dpkg-dev) reads the programs' libraries and names the Qt,
# libzip and C++ runtime packages they come from.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Word picture's font, read without fontconfig: Liberation Sans (Arial's
# metrics, what fontconfig gives for Arial), else DejaVu Sans.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation | fonts-dejavu-core")
# Qt's Croatian texts for the standard dialogs (open, save, print).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
# A RelWithDebInfo build carries debug info; the package does not need it.
set(CPACK_STRIP_FILES ON)
include(CPack)
