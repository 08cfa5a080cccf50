# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by CPack from the install rules (scripts/package.sh): the program
# under /usr/lib/tempik with its shipped Data/, the launcher, the menu entry and icons, the
# manual page and the package's own documents. The files the program writes live in each
# user's home, so the package never owns or removes them.

# Documents compressed as Debian keeps them; gzip -n leaves out the time, so builds agree.
set(doc_dir ${CMAKE_BINARY_DIR}/package-docs)
configure_file(${CMAKE_SOURCE_DIR}/desktop/debian/changelog.in ${doc_dir}/changelog @ONLY)
set(compressed)
foreach(pair "${CMAKE_SOURCE_DIR}/desktop/tempik.1|tempik.1.gz"
             "${CMAKE_SOURCE_DIR}/desktop/tempik.de.1|tempik.de.1.gz"
             "${CMAKE_SOURCE_DIR}/desktop/tempik.cs.1|tempik.cs.1.gz"
             "${CMAKE_SOURCE_DIR}/desktop/tempik.sk.1|tempik.sk.1.gz"
             "${doc_dir}/changelog|changelog.gz")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 source)
    list(GET pair 1 name)
    add_custom_command(OUTPUT ${doc_dir}/${name}
        COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" gzip ${source} ${doc_dir}/${name}
        DEPENDS ${source} VERBATIM)
    list(APPEND compressed ${doc_dir}/${name})
endforeach()
add_custom_target(tempik_docs ALL DEPENDS ${compressed})

install(FILES ${doc_dir}/tempik.1.gz DESTINATION share/man/man1)
# man picks the page of the session's language (LANGUAGE, LC_MESSAGES) from share/man/<ll>/.
install(FILES ${doc_dir}/tempik.de.1.gz DESTINATION share/man/de/man1 RENAME tempik.1.gz)
install(FILES ${doc_dir}/tempik.cs.1.gz DESTINATION share/man/cs/man1 RENAME tempik.1.gz)
install(FILES ${doc_dir}/tempik.sk.1.gz DESTINATION share/man/sk/man1 RENAME tempik.1.gz)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/debian/copyright ${doc_dir}/changelog.gz
        DESTINATION share/doc/tempik)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/debian/lintian-overrides
        DESTINATION share/lintian/overrides RENAME tempik)

# cpack builds the preinstall target first, which would build every test; scripts/package.sh
# builds what the package holds instead.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tempik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "tým Tempik <tym@tempik.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "desk clock, stopwatch, alarm and run-time meter in the tray")
set(CPACK_PACKAGE_DESCRIPTION
    "Tempik lives in the system tray and meters how long the computer has been
running across every logon. It offers an analog clock with exchangeable
faces, a stopwatch with saved times, an alarm with a melody, a timer that
powers the computer off, restarts it or logs the user off, and the history
of its runs. Its user interface speaks Czech, English, German and Slovak.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the program links come from dpkg-shlibdeps; what it loads or starts at run
# time is listed here: the Wayland platform plugin, the GStreamer elements (playbin, the
# sinks, the MIDI synthesiser of -bad) with the General MIDI sound font, the fonts its windows
# name, xdg-open for the help page and Qt's own translations (the texts Qt draws, in the
# session's language). scripts/setup.sh installs the same run-time list.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-wayland, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, \
gstreamer1.0-plugins-bad, gstreamer1.0-pulseaudio, timgm6mb-soundfont, fonts-liberation, \
fonts-dejavu-core, fonts-wine, xdg-utils, qt6-translations-l10n")
include(CPack)
