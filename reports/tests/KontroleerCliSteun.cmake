# What the scripts that check orvan-cli's reports share (included after ORVAN_HOME and `mislukt` are
# set): run the tool and keep what it printed, and look for a pattern or a whole line in it. A
# failure is added to `mislukt`, which the script reports at its end.

# draai(UITVOER STATUS ARG...): runs "${CLI}" ARG..., expecting exit status STATUS; standard output
# goes into UITVOER, standard error into UITVOER_fout.
function(draai uitvoer status_verwacht)
  execute_process(COMMAND "${CLI}" ${ARGN} RESULT_VARIABLE status
                  OUTPUT_VARIABLE uit ERROR_VARIABLE fout)
  if(NOT status EQUAL ${status_verwacht})
    set(mislukt "${mislukt}${ARGN}: exit status ${status}: ${fout}\n" PARENT_SCOPE)
  endif()
  set(${uitvoer} "${uit}" PARENT_SCOPE)
  set(${uitvoer}_fout "${fout}" PARENT_SCOPE)
endfunction()

# bevat(TEKST PATROON): TEKST matches the regular expression PATROON.
function(bevat tekst patroon)
  if(NOT "${tekst}" MATCHES "${patroon}")
    set(mislukt "${mislukt}no match of \"${patroon}\" in:\n${tekst}\n" PARENT_SCOPE)
  endif()
endfunction()

# verwacht(TEKST REGEL): TEKST holds REGEL as a whole line.
function(verwacht tekst regel)
  string(FIND "\n${tekst}" "\n${regel}\n" positie)
  if(positie EQUAL -1)
    set(mislukt "${mislukt}missing line \"${regel}\" in:\n${tekst}\n" PARENT_SCOPE)
  endif()
endfunction()
