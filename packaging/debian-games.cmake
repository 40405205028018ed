# Run by CPack on the staged package before it is built: moves the programs from usr/bin to
# usr/games, where Debian keeps the programs of games.
set(stage ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
file(GLOB programs ${stage}/usr/bin/*)
if(NOT programs)
  message(FATAL_ERROR "debian-games: no programs in ${stage}/usr/bin")
endif()
file(MAKE_DIRECTORY ${stage}/usr/games)
foreach(p ${programs})
  get_filename_component(name ${p} NAME)
  file(RENAME ${p} ${stage}/usr/games/${name})
endforeach()
file(REMOVE_RECURSE ${stage}/usr/bin)
