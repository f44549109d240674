# The Debian package (scripts/package runs CPack's DEB generator): the documents that
# Debian wants beside the programs, and what the package says of itself. The files come
# from the install rules of the folders that own them; the version is the project's.

set(TALLO_MAINTAINER "The Tallo developers <tallo-developers@example.org>")

# /usr/share/doc/tallo: the machine-readable copyright, and the changelog compressed as
# the manual pages are.
set(TALLO_CHANGELOG_GZ ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${TALLO_CHANGELOG_GZ}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${TALLO_CHANGELOG_GZ}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
add_custom_target(tallo_changelog ALL DEPENDS ${TALLO_CHANGELOG_GZ})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${TALLO_CHANGELOG_GZ}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tallo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TALLO_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small calculator for expressions with named values")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Tallo is a small, fast desktop calculator. Type or tap an arithmetic
expression with decimal numbers, + - * / ^, parentheses and pi, press =,
and read the result with up to 10 decimals, or Error or Overflow.
Named symbols that you define are replaced inside expressions, and
expressions can be saved to and loaded from files.

The command tallo-eval evaluates expressions with the same engine, for
scripts and batch work.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # tallo_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies are read off the programs: Qt's runtime libraries, never a -dev package.
# Qt's own translations (the standard buttons, the file dialog) are no library, so they
# are named; the libraries found are added after them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories as Debian wants them, whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# A package whose version has no changelog entry or release note is not built; the
# programs are stripped as Debian strips them.
set(CPACK_TALLO_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_TALLO_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/CheckPackageVersion.cmake
  ${PROJECT_SOURCE_DIR}/cmake/StripPackagePrograms.cmake)
include(CPack)
