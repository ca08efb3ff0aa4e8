# Installing and packaging the game: the executable in bin/ and the assets in the install's data
# folder (share/octile/assets), where the executable looks for them beside itself. CPack makes a
# relocatable .tar.gz of that tree and a .deb installed under /usr.
include(GNUInstallDirs)
set(OCTILE_INSTALL_ASSET_DIR ${CMAKE_INSTALL_DATADIR}/octile/assets)
install(TARGETS octile RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${OCTILE_INSTALL_ASSET_DIR})

set(CPACK_PACKAGE_NAME octile)
set(CPACK_PACKAGE_VENDOR "Octile")
set(CPACK_PACKAGE_CONTACT "Octile developers <octile@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Octile, a block-placing puzzle on an 8 x 8 board")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR "TGZ;DEB")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The runtime libraries of the Debian packages the game builds against.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6, libstdc++6, libsdl2-2.0-0 (>= 2.26), libpng16-16, libsdl2-ttf-2.0-0, libvorbisfile3, libfreetype6, libharfbuzz0b")
set(CPACK_DEBIAN_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
target_compile_definitions(octile PRIVATE OCTILE_INSTALLED_ASSETS="${OCTILE_INSTALL_ASSET_DIR}")
