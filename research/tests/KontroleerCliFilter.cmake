# orvan-cli filter on a database of its own, for CTest:
#   cmake -DCLI=<orvan-cli> -DMAP=<empty work folder> -P KontroleerCliFilter.cmake
# Every step checks the exit status and the standard output; a refused step (status 2) must leave
# the three table files byte for byte as they were.

file(REMOVE_RECURSE "${MAP}")
file(MAKE_DIRECTORY "${MAP}")
set(ENV{ORVAN_HOME} "${MAP}/home")
set(DB "${MAP}/test.hor")
set(mislukt "")

function(inhoud db uit)
  set(h "")
  foreach(f natal event relat)
    if(EXISTS "${db}/${f}.db")
      file(SHA256 "${db}/${f}.db" s)
      string(APPEND h "${s}")
    endif()
  endforeach()
  set(${uit} "${h}" PARENT_SCOPE)
endfunction()

# stap(STATUS EXPECTED_OUTPUT ARG...): the command is orvan-cli ARG...; EXPECTED_OUTPUT is compared
# with the whole standard output ("-" skips the comparison).
function(stap status verwacht)
  inhoud("${DB}" voor)
  execute_process(COMMAND "${CLI}" ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE uit ERROR_VARIABLE fout)
  inhoud("${DB}" na)
  if(NOT rc STREQUAL status)
    string(APPEND mislukt "${ARGN}: exit status ${rc}, expected ${status}\n${fout}\n")
  endif()
  if(NOT verwacht STREQUAL "-" AND NOT uit STREQUAL verwacht)
    string(APPEND mislukt "${ARGN}: output\n${uit}expected\n${verwacht}\n")
  endif()
  if(status STREQUAL "2" AND NOT voor STREQUAL na)
    string(APPEND mislukt "${ARGN}: refused, but the files changed\n")
  endif()
  if(status STREQUAL "2" AND fout STREQUAL "")
    string(APPEND mislukt "${ARGN}: refused without a message\n")
  endif()
  set(mislukt "${mislukt}" PARENT_SCOPE)
endfunction()

# Three births: Ann and Cas on a summer morning (the Sun in house 10), Bob at midnight.
set(PLAATS --lat 52N22 --long 4E53)
stap(2 "" filter "${DB}")
stap(0 "" db create "${DB}")
stap(0 "1\n" db add "${DB}" --date 21.6.1980 --time 10:00 --ut ${PLAATS} --name Ann --sex female --keywords MUSICIAN)
stap(0 "2\n" db add "${DB}" --date 21.6.1980 --time 0:00 --ut ${PLAATS} --name Bob --sex male --keywords pianist)
stap(0 "3\n" db add "${DB}" --date 22.6.1981 --time 10:00 --ut ${PLAATS} --name Cas --sex female)

stap(0 "3\n" filter "${DB}")
stap(0 "2\n" filter "${DB}" --sex f)
stap(0 "1\n" filter "${DB}" --sex m,u,n)
stap(0 "1\n" filter "${DB}" --keyword sic)
stap(0 "2\n" filter "${DB}" --keyword -sic)
stap(0 "2\n" filter "${DB}" --criterion "SUN IN 10")
stap(0 "2\n" filter "${DB}" --criterion "SUN IN 10" --threads 1)
stap(0 "1\n" filter "${DB}" --criterion "SUN IN 10" --sex f --keyword mus --threads 2)
# The births were entered to the second, with a precision of an hour.
stap(0 "3\n" filter "${DB}" --precision ">30")
stap(0 "0\n" filter "${DB}" --precision "<=30")
stap(0 "3\n" filter "${DB}" --precision 60)
# Over the whole hour each way: Ann's Sun stays in house 10, her Moon leaves house 2 at 10:32:46.
stap(0 "2\n" filter "${DB}" --criterion "SUN IN 10" --whole-window)
stap(0 "1\n" filter "${DB}" --criterion "MOON IN 2")
stap(0 "0\n" filter "${DB}" --criterion "MOON IN 2" --whole-window)

# Refusals: none of them changes a selection (the last filter left one record selected).
stap(0 "1\n" filter "${DB}" --sex m)
stap(2 "" filter "${DB}" --criterion "SUN IN")
stap(2 "" filter "${DB}" --criterion "{SUN IN 10")
stap(2 "" filter "${DB}" --kind planets)
stap(2 "" filter "${DB}" --kind events --sex f)
stap(2 "" filter "${DB}" --sex x)
stap(2 "" filter "${DB}" --kind relationships --sex m)
stap(2 "" filter "${DB}" --keyword)
stap(2 "" filter "${DB}" --keyword -)
stap(2 "" filter "${DB}" --precision "<5")
stap(2 "" filter "${DB}" --property Score 1)
stap(2 "" filter "${DB}" --property Score 2 1)
stap(2 "" filter "${DB}" --property Nope 1 2)
stap(2 "" filter "${DB}" --threads 0)
stap(2 "" filter "${DB}" --unknown)
stap(2 "" filter "${DB}" --whole-window yes)
stap(2 "" filter "${MAP}/none.hor")

# Properties: a range of one value; a record without a value is never admitted.
stap(0 "" db property "${DB}" add Score)
stap(0 "" db set "${DB}" 1 Score 1)
stap(0 "" db set "${DB}" 2 Score 2)
stap(0 "1\n" filter "${DB}" --property Score 1 1)
stap(0 "2\n" filter "${DB}" --property Score 0.5 2.5)

# Events: one for every natal record; an event counts only while its natal record is selected,
# and the selection of the natal table stays between runs.
stap(0 "-" db generate-events "${DB}" --count 1 --days 10 --seed 5)
stap(0 "3\n" filter "${DB}" --kind events)
stap(0 "2\n" filter "${DB}" --sex f)
stap(0 "2\n" filter "${DB}" --kind events)
stap(0 "0\n" filter "${DB}" --kind events --keyword nothing-like-this)
stap(0 "0\n" filter "${DB}" --kind relationships --sex m+f,f+m)

# A damaged database is refused.
set(KAPOT "${MAP}/kapot.hor")
file(MAKE_DIRECTORY "${KAPOT}")
file(WRITE "${KAPOT}/natal.db" "this is not a database file at all, not even its header...........")
file(WRITE "${KAPOT}/event.db" "")
file(WRITE "${KAPOT}/relat.db" "")
file(SHA256 "${KAPOT}/natal.db" kapot_voor)
execute_process(COMMAND "${CLI}" filter "${KAPOT}" RESULT_VARIABLE rc OUTPUT_VARIABLE uit ERROR_VARIABLE fout)
file(SHA256 "${KAPOT}/natal.db" kapot_na)
if(NOT rc STREQUAL "2" OR NOT uit STREQUAL "" OR fout STREQUAL "" OR NOT kapot_voor STREQUAL kapot_na)
  string(APPEND mislukt "filter on a damaged database: status ${rc}, output \"${uit}\", message \"${fout}\"\n")
endif()

if(mislukt)
  message(FATAL_ERROR "${mislukt}")
endif()
