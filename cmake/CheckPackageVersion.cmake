# Run by CPack before it builds the package: the version being packaged must be the
# one the Debian changelog and the AppStream metadata describe, so that a new version
# is not shipped with the last one's notes.
string(REPLACE "." "\\." version "${CPACK_PACKAGE_VERSION}")

file(STRINGS ${CPACK_TALLO_SOURCE_DIR}/packaging/changelog first LIMIT_COUNT 1)
if(NOT first MATCHES "^tallo \\(${version}\\) ")
  message(FATAL_ERROR "packaging/changelog does not begin with an entry for "
    "${CPACK_PACKAGE_VERSION}: '${first}'")
endif()

file(READ ${CPACK_TALLO_SOURCE_DIR}/res/io.github.tallo.Tallo.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"${version}\"")
  message(FATAL_ERROR "res/io.github.tallo.Tallo.metainfo.xml has no <release> for "
    "${CPACK_PACKAGE_VERSION}")
endif()
