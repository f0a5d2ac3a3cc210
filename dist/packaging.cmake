# The Debian package, made by CPack from the install rules:
#
#   cd build && cpack -G DEB    ->  vorn_<version>_<arch>.deb
#
# The package installs under /usr; its dependencies are worked out by
# dpkg-shlibdeps from the libraries the program links, and one more that no
# library names: a font with the Chinese and Japanese characters.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorn)
set(CPACK_PACKAGE_VENDOR "${VORN_MAKER_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${VORN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for sizing electric motors")
set(CPACK_PACKAGE_DESCRIPTION
    "Given any two of shaft speed, torque and mechanical power, Vorn Calculator
solves the third and shows all three in every unit at once: rpm and rad/s,
nine torque units from ounce-inch to newton-metre, watts, kilowatts and
horsepower.

It also estimates the electrical input of a DC, single-phase or three-phase
motor: supply current, input power, loss and yearly energy cost at 19
efficiencies from 100 % down to 10 %. It prints a one-page report and keeps
every choice for the next start.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Installed under /usr through DESTDIR, so that what the install rules write
# at install time (the desktop entry's path of the window program) names
# /usr, not the folder the package is put together in.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VORN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VORN_MAKER_WEB_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Chinese and Japanese translations need a font with their characters;
# Qt finds it through fontconfig. Noto Sans CJK has a face for each
# language, with that language's forms of the characters they share, and
# it is the font the texts were shortened to fit their controls in
# (tests/window/fit_test.cpp). No other CJK font is offered as an
# alternative: WenQuanYi, about a twentieth of its size, draws Japanese in
# Chinese forms, and a font of other widths could clip a text.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-noto-cjk)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Folders and files as Debian expects them, whatever the builder's umask.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)
