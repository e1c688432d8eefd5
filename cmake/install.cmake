# Install rules, the desktop icons and the Debian package; the tests of the
# installed game run against one install and one package shared by them all.

set(FW_APP_ID org.fifthwheel.fifthwheel)

# The icons are painted by the game's own picture code when the game is built.
add_executable(fifthwheel_icons tools/app_icons.cpp)
target_link_libraries(fifthwheel_icons PRIVATE scenes)
set(FW_ICONS ${CMAKE_BINARY_DIR}/icons)
set(FW_ICON_FILES)
foreach(size 64 128 256)
  list(APPEND FW_ICON_FILES ${FW_ICONS}/${size}x${size}/apps/${FW_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${FW_ICON_FILES}
                   COMMAND fifthwheel_icons ${FW_ICONS} ${FW_APP_ID}
                   DEPENDS fifthwheel_icons
                   COMMENT "Painting the desktop icons")
add_custom_target(fifthwheel_desktop_icons ALL DEPENDS ${FW_ICON_FILES})

configure_file(packaging/${FW_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${FW_APP_ID}.metainfo.xml
               @ONLY)

# The game finds its data at ../share/fifthwheel from its own folder.
install(TARGETS fifthwheel RUNTIME DESTINATION bin)
install(DIRECTORY scenes/data/ DESTINATION share/fifthwheel)
install(FILES packaging/${FW_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/${FW_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${FW_ICONS}/ DESTINATION share/icons/hicolor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fifthwheel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "truck-driving game with a semi-truck and a city career")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "fifthwheel developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries it links (SDL2, Bullet, SQLite, GL, ...) by their packages,
# from dpkg-shlibdeps; beside them what SDL and the game open at run time: the GL
# libraries and their drivers (EGL for offscreen drawing) and the font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1, libgl1-mesa-dri, fonts-dejavu-core")
include(CPack)

if(FW_TESTS)
  target_compile_definitions(fifthwheel_tests PRIVATE FW_VERSION="${PROJECT_VERSION}")

  set(FW_TEST_PREFIX ${CMAKE_BINARY_DIR}/test-install)
  set(FW_TEST_PACKAGE ${CMAKE_BINARY_DIR}/test-package)
  add_test(NAME install_for_tests
           COMMAND sh -c "rm -rf '${FW_TEST_PREFIX}' && '${CMAKE_COMMAND}' --install \
'${CMAKE_BINARY_DIR}' --prefix '${FW_TEST_PREFIX}' >/dev/null")
  add_test(NAME package_for_tests
           COMMAND sh -c "rm -rf '${FW_TEST_PACKAGE}' && '${CMAKE_CPACK_COMMAND}' --config \
'${CMAKE_BINARY_DIR}/CPackConfig.cmake' -B '${FW_TEST_PACKAGE}' >/dev/null")
  # One fixture for both: a list would not survive gtest_discover_tests' PROPERTIES.
  set_tests_properties(install_for_tests package_for_tests PROPERTIES FIXTURES_SETUP installed)

  file(GLOB INSTALL_TEST_SOURCES CONFIGURE_DEPENDS tests/install/*.cpp)
  add_executable(fifthwheel_install_tests ${INSTALL_TEST_SOURCES}
                                          tests/support/game_process.cpp)
  target_link_libraries(fifthwheel_install_tests PRIVATE engine GTest::gtest GTest::gtest_main)
  target_compile_definitions(fifthwheel_install_tests PRIVATE
                             FW_GAME_BINARY="$<TARGET_FILE:fifthwheel>"
                             FW_TEST_PREFIX="${FW_TEST_PREFIX}" FW_TEST_PACKAGE="${FW_TEST_PACKAGE}"
                             FW_APP_ID="${FW_APP_ID}" FW_VERSION="${PROJECT_VERSION}")
  add_dependencies(fifthwheel_install_tests fifthwheel fifthwheel_desktop_icons)
  gtest_discover_tests(fifthwheel_install_tests DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT SDL_VIDEODRIVER=offscreen FIXTURES_REQUIRED installed)
endif()
