# The Debian package: `cpack -G DEB` in the build folder makes orvan_VERSION_ARCH.deb from the
# install rules. Its dependencies are computed by dpkg-shlibdeps from the shared libraries the
# programs link; the Qt platform plugins and the fonts are loaded at run time and named here.

set(CPACK_PACKAGE_NAME "orvan")
set(CPACK_PACKAGE_VENDOR "The Orvan developers")
set(CPACK_PACKAGE_CONTACT "${ORVAN_CONTACT}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "astrology workstation: charts, reports, wheels and research")
set(CPACK_PACKAGE_DESCRIPTION "\
Orvan calculates horoscopes from birth data (the Sun to Pluto, the lunar
node, Chiron, Lilith and seven house systems), lists positions, aspects,
midpoints and Arabic parts, draws wheels and graphic ephemerides, follows a
chart through time, compares two charts, assembles interpretation texts,
keeps a database of charts, events and relationships and researches it with
criterion filters and statistics. Every text exists in Dutch, English,
French and German. The package holds the desktop program orvan and the
command-line tool orvan-cli.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libreoffice-writer")

include(CPack)
