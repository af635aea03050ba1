# orvan-cli wheel --batch on a fresh program folder with the shipped data: good lines give their
# files under names from the pattern, a wrong line is reported with its number and gives no file
# while the others still do, and the exit status says that a line failed:
#   cmake -DCLI=<orvan-cli> -DHOME_MAP=<folder> -P KontroleerWielBatch.cmake

file(REMOVE_RECURSE "${HOME_MAP}")
file(MAKE_DIRECTORY "${HOME_MAP}/uit")
set(ENV{ORVAN_HOME} "${HOME_MAP}")
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
set(mislukt "")

# batch(STATUS PATTERN LINES...): the lines on standard input, the messages in batch_fout.
function(batch status_verwacht patroon)
  string(JOIN "\n" invoer ${ARGN})
  file(WRITE "${HOME_MAP}/invoer.txt" "${invoer}\n")
  execute_process(COMMAND "${CLI}" wheel --batch --size 300x200 --out "${patroon}"
                  INPUT_FILE "${HOME_MAP}/invoer.txt" RESULT_VARIABLE status
                  OUTPUT_VARIABLE uit ERROR_VARIABLE fout)
  if(NOT status EQUAL ${status_verwacht})
    set(mislukt "${mislukt}batch ${patroon}: exit status ${status}: ${fout}\n" PARENT_SCOPE)
  endif()
  set(batch_fout "${fout}" PARENT_SCOPE)
endfunction()

function(verwacht_melding tekst)
  string(FIND "${batch_fout}" "${tekst}" positie)
  if(positie EQUAL -1)
    set(mislukt "${mislukt}the messages \"${batch_fout}\" lack \"${tekst}\"\n" PARENT_SCOPE)
  endif()
endfunction()

set(plaats "--lat 47N22 --long 8E33")
set(goed1 "--date 12.3.1990 --time 14:35 --diff 1:00 ${plaats} --name \"Anna B\"")
set(goed2 "--date 3.8.1987 --time 6:10 --ut ${plaats} --name Bert/C --house K")
set(goed3 "--date 1.1.2000 --time 0:00 --ut ${plaats} --name Anna")

# Line 2 is blank, line 3 a comment, line 4 a date that does not exist, line 6 a chart far outside
# the ephemeris files, line 7 an unknown option; the others give files.
batch(1 "${HOME_MAP}/uit/{n}-{name}.svg"
      "${goed1}" "  " "# a comment" "--date 31.2.1990 --time 12:00 --ut ${plaats} --name X"
      "${goed2}" "--date 1.1.9000 --time 0:00 --ut ${plaats} --name Far" "${goed3} --colour red"
      "${goed3}")
verwacht_melding("wheel line 4: invalid --date")
verwacht_melding("wheel line 6: the chart cannot be calculated")
verwacht_melding("wheel line 7: unknown argument --colour")
file(GLOB geschreven RELATIVE "${HOME_MAP}/uit" "${HOME_MAP}/uit/*")
list(SORT geschreven)
if(NOT geschreven STREQUAL "1-Anna B.svg;5-Bert_C.svg;8-Anna.svg")
  string(APPEND mislukt "the files of the batch are ${geschreven}\n")
endif()
file(READ "${HOME_MAP}/uit/1-Anna B.svg" svg LIMIT 400)
if(NOT svg MATCHES "<svg" OR NOT svg MATCHES "<title>Anna B</title>")
  string(APPEND mislukt "1-Anna B.svg is not the wheel of Anna B\n")
endif()

# A name that an earlier line wrote, a line without the name the pattern needs, a folder that
# does not exist: reported, and nothing written or left half-way.
file(REMOVE_RECURSE "${HOME_MAP}/uit")
file(MAKE_DIRECTORY "${HOME_MAP}/uit")
batch(1 "${HOME_MAP}/uit/{name}.png" "${goed3}" "${goed3}" "--date 1.1.2000 --time 0:00 --ut ${plaats}")
verwacht_melding("wheel line 2: \"${HOME_MAP}/uit/Anna.png\" was written for an earlier line")
verwacht_melding("wheel line 3: the name pattern needs --name")
batch(1 "${HOME_MAP}/uit/nothing/{n}.png" "${goed3}")
verwacht_melding("wheel line 1: Cannot write")
file(GLOB geschreven RELATIVE "${HOME_MAP}/uit" "${HOME_MAP}/uit/*")
if(NOT geschreven STREQUAL "Anna.png")
  string(APPEND mislukt "after the refused lines the folder holds ${geschreven}\n")
endif()

# Every line good: status 0, one file a line, numbered.
batch(0 "${HOME_MAP}/uit/w{n}.gif" "${goed1}" "${goed2}")
foreach(n 1 2)
  if(NOT EXISTS "${HOME_MAP}/uit/w${n}.gif")
    string(APPEND mislukt "w${n}.gif is missing\n")
  endif()
endforeach()

# Invalid options: status 2 before any line is read.
batch(2 "${HOME_MAP}/uit/wheel.svg" "${goed1}")
verwacht_melding("holds neither {n} nor {name}")
batch(2 "${HOME_MAP}/uit/{n}.txt" "${goed1}")
verwacht_melding("invalid --out")

if(mislukt)
  message(FATAL_ERROR "${mislukt}")
endif()
