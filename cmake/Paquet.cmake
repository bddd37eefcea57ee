# The Debian package of the game: `cpack -G DEB` from the build tree.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ivolane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Ivolane")
set(CPACK_PACKAGE_CONTACT "Ivolane <dev@ivolane.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "jeu de Yams, seul, à plusieurs ou contre l'ordinateur")
# Under the summary; CPack indents the lines, "." is an empty line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Ivolane est le jeu de Yams : cinq dés lancés au gobelet jusqu'à trois fois
par tour, une feuille de marque de treize lignes et d'une prime, un à huit
joueurs sur la même machine.
.
L'ordinateur joue sa colonne en déplaçant le pointeur ; sans partie en cours,
il joue une démonstration. Seul, on joue contre la colonne des records. La
partie quittée par son bouton reprend au lancement suivant.")
# The libraries the programs link, found by dpkg-shlibdeps. SDL2 is loaded at the first sound,
# FluidSynth by the music's synthesiser, which reads the MIDI bank: without them the game plays
# silent, so they are only recommended, as are the font the sheet's legends were measured in and
# Qt's Wayland platform for a desktop without XWayland; Qt's own translations put a field's menu
# or a box's button in the game's language.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "libsdl2-2.0-0, libfluidsynth3, timgm6mb-soundfont | fluid-soundfont-gm, fonts-urw-base35, qt6-wayland, qt6-translations-l10n")
# The launcher goes from bin to games in the package, as Debian's policy for games asks
# (/usr/games is on every user's PATH); an install by `cmake --install` keeps it in bin.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PaquetJeux.cmake)
include(CPack)
