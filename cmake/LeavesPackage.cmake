# SPDX-License-Identifier: MIT
# `cmake --build <dir> --target package` makes a Debian package of what
# `cmake --install` puts under /usr. Library dependencies come from
# dpkg-shlibdeps, and libcups2, which the library loads only to print; the
# fonts are what the program measures and draws with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME leaves)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Leaves developers")
set(CPACK_PACKAGE_CONTACT "The Leaves developers <leaves@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Report layout and print preview component for Qt 6, with its demo program")
set(CPACK_PACKAGE_DESCRIPTION "Leaves lays out reports (text, tab stops, columns, headers and footers,
keep-together groups, pictures) page by page, previews them in a Qt widget, prints
them through CUPS and exports them as PDF. The package holds the shared library,
its headers, CMake and pkg-config files, the Leaves::Testing library and the
LeavesDemo program.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The library the program needs is in the package itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR})
# libcups2 is loaded when a job is printed, so dpkg-shlibdeps does not see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcups2, fonts-liberation, fontconfig")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-base-dev, libcups2-dev")
# Qt SQL loads its drivers as plugins, which dpkg-shlibdeps does not see: report
# programs read SQLite and PostgreSQL sources through them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6sql6-sqlite, libqt6sql6-psql")
include(CPack)
