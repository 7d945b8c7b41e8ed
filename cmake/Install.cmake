# `cmake --install` lays out a prefix that can be moved anywhere: the game finds share/whisker-wits/
# beside its own bin/. WW_INSTALL_TOOLS adds the full build and the headless player with its layer.
option(WW_INSTALL_TOOLS "Install whisker-wits-full and playtest too" OFF)

install(TARGETS whisker-wits DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/whisker-wits DESTINATION share)
install(FILES packaging/whisker-wits.desktop DESTINATION share/applications)
install(FILES packaging/whisker-wits.svg DESTINATION share/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256 512)
  install(FILES packaging/icons/${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
          RENAME whisker-wits.png)
endforeach()

if(WW_INSTALL_TOOLS)
  install(TARGETS whisker-wits-full playtest DESTINATION bin)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/share/whisker-wits-tests DESTINATION share)
endif()

# `cpack -G DEB` in the build folder. The libraries come from what the program links, as
# dpkg-shlibdeps reads it; the fonts are found at run time, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME whisker-wits)
set(CPACK_PACKAGE_CONTACT "The Whisker Wits developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Portrait brain-teaser: rescue the cats by thinking sideways")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "An imp has carried off all of Grandma's cats and hidden each behind a riddle. Rescue them by "
    "tapping, dragging, shaking, tilting and thinking sideways. In English, Korean, Japanese and "
    "Traditional Chinese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-nanum, fonts-noto-cjk")
# For what those lack, such as Hebrew, Arabic or emoji in the name of a folder.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-symbola")
include(CPack)
