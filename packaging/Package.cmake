# The Debian package: `cpack -G DEB` in a build folder makes mudlarks_<version>_<arch>.deb
# from the install tree. The libraries it needs come from dpkg-shlibdeps; what Qt loads at
# run time (the window-system plugins) and the fonts the pages use are named here.
set(CPACK_PACKAGE_NAME mudlarks)
set(CPACK_PACKAGE_VENDOR "The Mudlarks developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "football-management game for a children's six-a-side club")
set(CPACK_PACKAGE_DESCRIPTION
  "Coach a children's six-a-side football club through an eighteen-week season: pick\n"
  "the team by dragging names, give a team talk, read the scout's letter, watch the\n"
  "match as timed commentary with sound, and read the report, the results, the league\n"
  "table and the midweek news. The season is kept between runs; the game can be\n"
  "played with the keyboard alone and with a screen reader.")
string(CONCAT CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Mudlarks developers <developers@mudlarks.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The event-sound library is loaded when the game opens its sound, so the package's
# library scan cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core, libcanberra0")
# The sound server plays the cues through the event-sound library's PulseAudio driver
# (PipeWire speaks the same); without it the library falls back to ALSA.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcanberra-pulse, qt6-wayland, fonts-dejavu-extra")

set(CPACK_GENERATOR DEB)
include(CPack)
