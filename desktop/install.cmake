# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installation: the program and its shipped Data/ folder in a folder of their own; a launcher
# on PATH, the menu entry and the icon. Data/Instalace.txt marks the folder as installed: the
# program then keeps every user's files (root's too) in $XDG_DATA_HOME/tempik/, never beside
# itself, so installing again, upgrading or removing touches no user's data.
set(TEMPIK_INSTALL_DIR lib/tempik)

# Qt comes from the system: the program needs no RPATH of its own (the one Qt's project
# set-up proposes cannot be written into a binary built without one).
set_target_properties(tempik tempik_sound tempik_graf PROPERTIES INSTALL_RPATH "")
install(TARGETS tempik RUNTIME DESTINATION ${TEMPIK_INSTALL_DIR})
# The sound and chart modules, which the program loads from beside itself when an alarm or
# the chart first needs them. They have a folder of their own: a shared object right in a
# folder of /usr/lib would have the package run ldconfig, which a private module does not need.
install(TARGETS tempik_sound tempik_graf LIBRARY DESTINATION ${TEMPIK_INSTALL_DIR}/modules
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
foreach(file IN LISTS TEMPIK_SHIPPED_DATA)
    cmake_path(GET file PARENT_PATH subdir)
    install(FILES ${CMAKE_SOURCE_DIR}/Data/${file} DESTINATION ${TEMPIK_INSTALL_DIR}/Data/${subdir})
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/desktop/Instalace.txt DESTINATION ${TEMPIK_INSTALL_DIR}/Data)

# A relative link, so the installed tree can be moved; the program resolves it through
# /proc/self/exe and finds Data/ beside the real executable.
install(CODE [[
    set(link "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/tempik")
    message(STATUS "Installing: ${link}")
    file(MAKE_DIRECTORY "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
    file(REMOVE "${link}")
    file(CREATE_LINK ../lib/tempik/tempik "${link}" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${link}")
]])

install(FILES ${CMAKE_SOURCE_DIR}/desktop/tempik.desktop DESTINATION share/applications)
# What the software centres list (AppStream); its screenshot is desktop/screenshots/.
install(FILES ${CMAKE_SOURCE_DIR}/desktop/example.tempik.tempik.metainfo.xml
        DESTINATION share/metainfo)
foreach(size 16 22 32 48 64 128 256)
    install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/hicolor/${size}x${size}/apps/tempik.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

# Shell completion of the options: bash-completion loads it by the command's name; zsh reads
# the vendor folder of a system install (/usr) and the site folder of any other prefix.
install(FILES ${CMAKE_SOURCE_DIR}/desktop/completion/tempik.bash
        DESTINATION share/bash-completion/completions RENAME tempik)
install(CODE "set(tempik_zsh_completion \"${CMAKE_SOURCE_DIR}/desktop/completion/_tempik\")")
install(CODE [[
    if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
        set(zsh_dir share/zsh/vendor-completions)
    else()
        set(zsh_dir share/zsh/site-functions)
    endif()
    file(INSTALL "${tempik_zsh_completion}"
         DESTINATION "${CMAKE_INSTALL_PREFIX}/${zsh_dir}")
]])
