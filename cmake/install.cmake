# The game looks for its assets in ../share/velarion, seen from itself, so the prefix can be moved.
install(TARGETS velarion DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/velarion)
install(FILES assets/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME velarion.svg)
install(FILES cmake/velarion.desktop DESTINATION share/applications)
