# Writes the stamp of the shipped data, "datastempel" in its folder: the version of Orvan and a
# checksum over the name, size and time of every shipped file. A program folder that was filled
# from data with this stamp is not looked through again at the next start (shell/ProgrammaMap.h).
# The file is rewritten only when the stamp changes.
#   cmake -DMAP=<share/orvan> -DVERSIE=<version> -P SchrijfDataStempel.cmake

file(GLOB_RECURSE bestanden LIST_DIRECTORIES false RELATIVE "${MAP}" "${MAP}/*")
list(REMOVE_ITEM bestanden datastempel)
list(SORT bestanden)
set(lijst "")
foreach(naam IN LISTS bestanden)
  file(TIMESTAMP "${MAP}/${naam}" tijd "%s" UTC)
  file(SIZE "${MAP}/${naam}" grootte)
  string(APPEND lijst "${naam} ${grootte} ${tijd}\n")
endforeach()
string(SHA256 som "${lijst}")
set(stempel "orvan-data ${VERSIE} ${som}\n")
set(oud "")
if(EXISTS "${MAP}/datastempel")
  file(READ "${MAP}/datastempel" oud)
endif()
if(NOT oud STREQUAL stempel)
  file(WRITE "${MAP}/datastempel" "${stempel}")
endif()
