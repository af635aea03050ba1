# Manual pages are installed compressed (gzip -9n: no name or time stamp inside, so the package
# is the same on every build); the uncompressed page stays in the build tree for the tests.
function(orvan_installeer_manpagina pagina)
  add_custom_command(OUTPUT "${pagina}.gz"
    COMMAND gzip -9nkf "${pagina}"
    DEPENDS "${pagina}"
    COMMENT "Compressing ${pagina}"
    VERBATIM)
  get_filename_component(naam "${pagina}" NAME)
  add_custom_target("${naam}_gz" ALL DEPENDS "${pagina}.gz")
  install(FILES "${pagina}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
endfunction()
