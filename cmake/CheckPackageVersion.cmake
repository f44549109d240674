# Run by CPack before it builds the package: the version being packaged must be the
# one the Debian changelog and the AppStream metadata describe, so that a new version
# is not shipped with the last one's notes, and the one the README tells to install.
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

file(READ ${CPACK_TALLO_SOURCE_DIR}/README.md readme)
if(NOT readme MATCHES "apt-get install \\./tallo_${version}_amd64\\.deb")
  message(FATAL_ERROR "README.md does not install tallo_${CPACK_PACKAGE_VERSION}_amd64.deb")
endif()
