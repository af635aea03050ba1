# orvan-cli model on model files of its own, for CTest:
#   cmake -DCLI=<orvan-cli> -DMAP=<empty work folder> -P KontroleerCliModel.cmake
# Every step checks the exit status and the standard output; a failing step must print nothing on
# standard output and say why on standard error.

file(REMOVE_RECURSE "${MAP}")
file(MAKE_DIRECTORY "${MAP}")
set(ENV{ORVAN_HOME} "${MAP}/home")
set(mislukt "")

# stap(STATUS EXPECTED_OUTPUT ARG...): EXPECTED_OUTPUT is compared with the whole standard output
# ("-" skips the comparison).
function(stap status verwacht)
  execute_process(COMMAND "${CLI}" ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE uit ERROR_VARIABLE fout)
  if(NOT rc STREQUAL status)
    string(APPEND mislukt "${ARGN}: exit status ${rc}, expected ${status}\n${fout}\n")
  endif()
  if(NOT verwacht STREQUAL "-" AND NOT uit STREQUAL verwacht)
    string(APPEND mislukt "${ARGN}: output\n${uit}expected\n${verwacht}\n")
  endif()
  if(NOT status STREQUAL "0" AND (fout STREQUAL "" OR NOT uit STREQUAL ""))
    string(APPEND mislukt "${ARGN}: failed with output \"${uit}\" and message \"${fout}\"\n")
  endif()
  set(mislukt "${mislukt}" PARENT_SCOPE)
  set(uitvoer "${uit}" PARENT_SCOPE)
endfunction()

# A natal model that is 2 x 2.5 = 5 whatever the Sun does, and one of the Moon against the MC.
file(WRITE "${MAP}/vast.rmo" "Orvan 5.0\n-----\n1 highest harmonic\n2 # components\n1 0 planets\n2 weight\n2.5\n0\n0\n2 23 planets\n-0.5 weight\n0\n1\n90\n120 # data points\n0 10 normal graph minimum/maximum\nVast\nFixed\nFixe\nFest\n")
file(WRITE "${MAP}/zon.rmo" "Orvan 5.0\n-----\n1 highest harmonic\n1 # components\n1 0 planets\n2 weight\n2.5\n0\n0\n0 # data points\n0 10 normal graph minimum/maximum\n")
# A transit model of Jupiter against the natal Sun; a damaged model naming object 44.
file(WRITE "${MAP}/jup.tmo" "Orvan 5.0\n-----\n1 highest harmonic\n1 # components\n6 1 planets\n1 weight\n0\n1\n0\n0 # data points\n-1 1 normal graph minimum/maximum\n")
file(WRITE "${MAP}/kapot.rmo" "Orvan 5.0\n-----\n1\n1\n44 0\n1\n0\n1\n0\n0\n0 1\n")
file(WRITE "${MAP}/kort.rmo" "Orvan 5.0\n-----\n1\n2 # components\n1 0\n1\n0\n")
file(WRITE "${MAP}/model.txt" "Orvan 5.0\n-----\n1\n0\n0\n0 1\n")

set(PLAATS --lat 47N22 --long 8E33)
stap(0 "# data points   n = 120\nSun  2\nMoon - Midheaven  -0.5\nsigma = 0\n" model report "${MAP}/vast.rmo")
stap(0 "# data points   n = 120\nZon  2\nMaan - Midhemel  -0.5\nsigma = 0\n" model report "${MAP}/vast.rmo" --lang NL)
stap(0 "date,jd50,value\n1990-03-13 00:00,14681.500000,5\n1990-03-13 12:00,14682.000000,5\n1990-03-14 00:00,14682.500000,5\n"
     model predict "${MAP}/zon.rmo" --from 13.3.1990 --days 1 --step 0.5)
stap(0 - model predict "${MAP}/vast.rmo" --from 13.3.1990 --days 10 ${PLAATS})
string(REGEX MATCHALL "\n1990-03-" regels "${uitvoer}")
list(LENGTH regels n)
if(NOT n EQUAL 11)
  string(APPEND mislukt "predict over 10 days printed ${n} lines instead of 11\n${uitvoer}\n")
endif()
stap(0 - model predict "${MAP}/jup.tmo" --from 1.1.2000 --days 30 --step 10 --reference --date 12.3.1990
     --time 14:35 --diff 1:00 ${PLAATS})
string(REGEX MATCHALL "\n2000-0[12]-[0-9][0-9] 00:00,[0-9.]+,-?[0-9.e-]+" regels "${uitvoer}")
list(LENGTH regels n)
if(NOT n EQUAL 4)
  string(APPEND mislukt "the transit prediction printed ${n} value lines instead of 4\n${uitvoer}\n")
endif()

# Refusals: the wrong arguments (2), the models that cannot be used (1).
stap(2 "" model)
stap(2 "" model draw "${MAP}/vast.rmo")
stap(2 "" model predict "${MAP}/zon.rmo" --days 3)
stap(2 "" model predict "${MAP}/zon.rmo" --from 13.3.1990 --days 0)
stap(2 "" model predict "${MAP}/zon.rmo" --from 13.3.1990 --days 3 --step -1)
stap(2 "" model predict "${MAP}/zon.rmo" --from 13.3.1990 --days 3 --date 1.1.2000)
stap(2 "" model predict "${MAP}/zon.rmo" --from 31.2.1990 --days 3)
stap(2 "" model predict "${MAP}/jup.tmo" --from 1.1.2000 --days 3)
stap(2 "" model predict "${MAP}/zon.rmo" --from 1.1.2000 --days 3 --reference --date 12.3.1990 --time 14:35 --ut ${PLAATS})
stap(2 "" model predict "${MAP}/vast.rmo" --from 13.3.1990 --days 3)
stap(2 "" model report "${MAP}/vast.rmo" --lang XX)
stap(1 "" model report "${MAP}/kort.rmo")
stap(1 "" model report "${MAP}/model.txt")
stap(1 "" model report "${MAP}/bestaat-niet.rmo")
stap(1 "" model predict "${MAP}/kapot.rmo" --from 13.3.1990 --days 3)

if(mislukt)
  message(FATAL_ERROR "${mislukt}")
endif()
